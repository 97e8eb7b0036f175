// "dorva esocial gerar-manual" and "dorva esocial eventos-cadastrais": the generation screen's
// event generated (or excluded) by hand, its settings typed as NOME=VALOR by their published
// names, and the cadastral events the registration screens run after a worker change.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uGerarEventoManual.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "uevtCadastraleSocial.h"

namespace {

// Two commands share the helpers here: one drives a TGerarEvento whose settings arrive as named
// properties, the other runs the chain of cadastral events for one worker and date. Both count the
// company's rows before and after the work, since the counts reveal what was really deleted or
// added. In the manual command the property pairs are taken out before the ordinary option parser
// runs, converted by the type each property currently holds, and set before the database is
// opened. The value 3 below is returned only by the manual command.
const int cSaidaParcial = 3;

const char* const cAjudaGerarManual =
    "Uso:\n"
    "  dorva esocial gerar-manual --banco ARQ --evento S-XXXX --empresa N [--excluir]\n"
    "                             [--propriedade NOME=VALOR ...] [--sim|--nao]\n"
    "      gera (ou, com --excluir, exclui) um evento como a tela de geração de eventos: primeiro\n"
    "      audita, e havendo inconformidade em produção pergunta se gera mesmo assim (--sim/--nao\n"
    "      respondem). NOME é uma propriedade da geração manual (CodigoColaborador, DataEvento,\n"
    "      ReferenciaCalculo, ChaveCAT, ChaveProcRT, AumentoADC, ...); datas como AAAA-MM-DD,\n"
    "      sim/não como true/false. Eventos: S-1000 a S-1070 (tabelas), S-1200 a S-1300, S-1295,\n"
    "      S-2190 a S-2399, S-2500, S-2501 e S-2221.\n"
    "\n"
    "Lista as inconformidades e diz se um evento foi gravado; na exclusão, o evento nunca enviado\n"
    "é apagado. Código de saída 3: nenhum evento gravado e há inconformidades, ou a exclusão não\n"
    "gravou nem apagou nada; 2: uso inválido (também a pergunta sem terminal e sem --sim/--nao);\n"
    "1: empresa inexistente ou falha.\n";

// Shown for the help request and appended to this command's errors about missing options.
const char* const cAjudaEventosCadastrais =
    "Uso:\n"
    "  dorva esocial eventos-cadastrais --banco ARQ --empresa N --colaborador N --data AAAA-MM-DD\n"
    "                                   [--tipo todos|cadastral|contratual] [--aumento --data-efeito\n"
    "                                   AAAA-MM-DD]\n"
    "      gera os eventos que uma alteração do colaborador pede, na ordem: S-2200 ou S-2300 (se a\n"
    "      alteração vale até o mês de início do colaborador no eSocial), S-2205 (todos e\n"
    "      cadastral), S-2206 e S-2306 (todos e contratual); --aumento: aumento com efeito retroativo\n"
    "      a --data-efeito no S-2206.\n";

// "--propriedade NOME=VALOR" pairs taken out of the arguments (the option repeats).
std::vector<std::pair<std::string, std::string>> Propriedades(std::vector<std::string>& prArgs) {
    // Splits the arguments in two: the pairs are returned in typed order, and prArgs is rewritten
    // with what is left, so the normal parser does not meet a repeated option.
    std::vector<std::pair<std::string, std::string>> w;
    std::vector<std::string> wResto;
    for (size_t i = 0; i < prArgs.size(); ++i) {
        std::string a = prArgs[i], v;
        if (a == "--propriedade") {
            // The next argument is taken as the value whatever it looks like, so only the end of
            // the line counts as missing here.
            if (i + 1 >= prArgs.size()) throw EUsoInvalido("Falta o valor de --propriedade (NOME=VALOR)");
            v = prArgs[++i];
        } else if (a.rfind("--propriedade=", 0) == 0) {
            // The prefix with its equals sign has 14 characters. From
            // --propriedade=DataEvento=2024-05-10 the rest is DataEvento=2024-05-10.
            v = a.substr(14);
        } else {
            wResto.push_back(a);
            // Skips the splitting below, which is meant only for property texts.
            continue;
        }
        const size_t p = v.find('=');
        // An equals sign at position 0 would leave an empty name. An empty value is accepted, and
        // further equals signs stay in the value, because only the first one splits.
        if (p == std::string::npos || p == 0)
            throw EUsoInvalido("Propriedade inválida: \"" + v + "\" (use --propriedade NOME=VALOR)");
        w.emplace_back(v.substr(0, p), v.substr(p + 1));
    }
    // Replaced only after the loop, which was still reading prArgs.
    prArgs = wResto;
    return w;
}

// The typed text as the property's type: a whole number, a date, true/false or a text.
Variant ValorDaPropriedade(const TGerarEvento& prGerador, const std::string& prNome, const std::string& prTexto) {
    // The type is taken from the value the property holds now, so the property must exist; the
    // caller checks that with HasProperty first.
    const Variant wAtual = prGerador.GetPropValue(prNome);
    const std::string wErro = "Valor inválido para a propriedade " + prNome + ": \"" + prTexto + "\"";
    switch (wAtual.Tipo()) {
        case TVarTipo::varInteger: {
            int w = 0;
            // The conversion reports failure instead of raising, so the error can name the
            // property.
            if (!TryStrToInt(prTexto, w)) throw EUsoInvalido(wErro + " (use um número inteiro)");
            return Variant(w);
        }
        case TVarTipo::varBoolean: {
            // Lower case lets True, SIM and similar spellings pass; what is in neither list is
            // refused, not taken as false.
            const std::string t = LowerCase(prTexto);
            if (t == "true" || t == "sim" || t == "1") return Variant(true);
            if (t == "false" || t == "nao" || t == "não" || t == "0") return Variant(false);
            throw EUsoInvalido(wErro + " (use true ou false)");
        }
        case TVarTipo::varDate: {
            // A small command line with a single option is built so that the date goes through
            // DataDaOpcao, as the dates of real options do.
            TLinhaComando wData({"--data", prTexto}, {"--data"}, {});
            try {
                return Variant::FromDate(DataDaOpcao(wData, "--data"));
            } catch (const EUsoInvalido&) {
                // The first error would speak of --data, which the user did not type, so it is
                // replaced by one that names the property.
                throw EUsoInvalido(wErro + " (use AAAA-MM-DD)");
            }
        }
        // Properties of the remaining types receive the text unchanged.
        default:
            return Variant(prTexto);
    }
}

int PositivoObrigatorio(const TLinhaComando& prLinha, const std::string& prOpcao, const char* prAjuda) {
    // Unlike a plain numeric option, this one must be present, and it must be greater than zero.
    // The help of the calling command is added only when it is missing.
    if (!prLinha.Tem(prOpcao)) throw EUsoInvalido("Falta a opção " + prOpcao + " N\n\n" + prAjuda);
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    if (w <= 0) throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

int QtdEventos(int prEmpresa) {
    // The whole company is counted, whatever the kind, because the caller needs only the
    // difference between two counts.
    return ArquivoEventos::Quantos(ArquivoEventos::DaEmpresa(prEmpresa));
}

// The company's event rows by kind code.
std::map<int, int> EventosPorTipo(int prEmpresa) {
    return ArquivoEventos::QuantosPorTipo(ArquivoEventos::DaEmpresa(prEmpresa));
}

void ListaInconformidades(const TInconsistencias_QDR& prLista) {
    // Prints each finding in list order, without a limit.
    for (int i = 0; i < prLista.Count(); ++i)
        std::printf("  inconformidade: %s\n", prLista.getItemObjeto(i)->Caption().c_str());
}

}  // namespace

int ComandoGerarManual(const std::vector<std::string>& prArgs) {
    // A copy is needed because Propriedades changes its argument while prArgs is constant and is
    // used again below.
    std::vector<std::string> wArgs = prArgs;
    // Runs before the help request is looked at, so a malformed property is reported even when
    // help was also asked for.
    const auto wPropriedades = Propriedades(wArgs);
    TLinhaComando wLinha(wArgs, {"--banco", "--evento", "--empresa"}, {"--excluir", "--sim", "--nao"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaGerarManual, stdout);
        return 0;
    }
    if (!wLinha.Tem("--evento"))
        throw EUsoInvalido(std::string("Falta a opção --evento S-XXXX\n\n") + cAjudaGerarManual);
    TEvento wEvento = TEvento::SNenhum;
    // The table answers through wEvento; a false result means the event is not one of the manual
    // generation.
    if (!TTabelaGerarEventoManual::PorCodigo(wLinha.Valor("--evento"), wEvento))
        throw EUsoInvalido("Evento desconhecido da geração manual: " + wLinha.Valor("--evento") + "\n\n" +
                           cAjudaGerarManual);
    const int wEmpresa = PositivoObrigatorio(wLinha, "--empresa", cAjudaGerarManual);

    // The generation screen owns the manual generator, as on the host.
    TComponent wTela(nullptr);
    wTela.SetClassName("TfrProcessoGerarEventos");
    TGerarEvento wGerador(&wTela);
    // Applied in typed order, so when a name is repeated the last value stays. A wrong name or
    // value stops the command before the database is opened.
    for (const auto& [n, v] : wPropriedades) {
        // These three are set from the command's own options further down, which would overwrite
        // whatever was typed here.
        if (n == "Evento" || n == "CodigoEmpresa" || n == "Delete")
            throw EUsoInvalido("A propriedade " + n + " vem de --evento, --empresa e --excluir");
        // Has to come before the conversion, which reads the current value of the property to
        // learn its type.
        if (!wGerador.HasProperty(n))
            throw EUsoInvalido("Propriedade desconhecida da geração manual: " + n + "\n\n" + cAjudaGerarManual);
        wGerador.SetPropValue(n, ValorDaPropriedade(wGerador, n, v));
    }
    AbrirBancoComando(wLinha, cAjudaGerarManual);
    // The worker is whatever the CodigoColaborador property holds after the pairs were applied.
    ExigirCadastro(wEmpresa, wGerador.CodigoColaborador);

    // Receives the arguments as they were typed, property pairs included.
    TRespondedorComando wTerminal(prArgs);
    // Installed before GerarEvento, which may ask whether to go on despite findings.
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    TInconsistencias_QDR wInconformidades(nullptr);
    wGerador.Evento = wEvento;
    wGerador.CodigoEmpresa = wEmpresa;
    wGerador.Delete = wLinha.Tem("--excluir");
    wGerador.Inconsistencias = &wInconformidades;
    // Counted just before the run; an exclusion compares it with the count afterwards.
    const int wAntes = QtdEventos(wEmpresa);
    wGerador.GerarEvento();
    // Comes before any result is printed, so a run with an unanswered question is not reported as
    // finished.
    wTerminal.ExigirRespostas();
    const std::string wCodigo = TTabelaGerarEventoManual::Codigo(wEvento);
    ListaInconformidades(wInconformidades);
    // A stored event settles the outcome at once, for generation and exclusion alike, and the exit
    // code is 0 even when findings were listed.
    if (wGerador.GerouEventoBanco) {
        // Only the values 1 and 2 add an environment to the message.
        const int a = wGerador.TipoAmbiente;
        const std::string wAmbiente = a == 1   ? " (ambiente de produção)"
                                      : a == 2 ? " (ambiente de produção restrita)"
                                               : "";
        std::printf("%s %s: evento gravado%s\n", wCodigo.c_str(), wGerador.Delete ? "excluído" : "gerado",
                    wAmbiente.c_str());
        return 0;
    }
    if (wGerador.Delete) {
        // What was deleted is what the event rows of the company lost: an exclusion that found
        // nothing to delete did not happen, whatever the generator ran.
        const int wApagados = wAntes - QtdEventos(wEmpresa);
        // With 40 rows before and 38 after, 2 were deleted and the exclusion succeeded without an
        // exclusion event.
        if (wApagados > 0) {
            std::printf("%s: exclusão concluída: %d evento(s) nunca enviado(s) apagado(s), sem evento de exclusão\n",
                        wCodigo.c_str(), wApagados);
            return 0;
        }
        std::printf("%s: nada foi excluído: nenhum evento de exclusão gravado e nenhum evento apagado\n",
                    wCodigo.c_str());
        // Neither a stored event nor a lost row: a script can tell this result from success by the
        // exit code.
        return cSaidaParcial;
    }
    std::printf("%s: nenhum evento gravado\n", wCodigo.c_str());
    // Generating nothing is partial only when findings explain it; with an empty list the exit
    // code is 0.
    return wInconformidades.Count() > 0 ? cSaidaParcial : 0;
}

int ComandoEventosCadastrais(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--colaborador", "--data", "--tipo", "--data-efeito"},
                         {"--aumento"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaEventosCadastrais, stdout);
        return 0;
    }
    const int wEmpresa = PositivoObrigatorio(wLinha, "--empresa", cAjudaEventosCadastrais);
    const int wColaborador = PositivoObrigatorio(wLinha, "--colaborador", cAjudaEventosCadastrais);
    if (!wLinha.Tem("--data"))
        throw EUsoInvalido(std::string("Falta a opção --data AAAA-MM-DD\n\n") + cAjudaEventosCadastrais);
    const TDateTime wData = DataDaOpcao(wLinha, "--data");
    const std::string wTipoTexto = wLinha.Valor("--tipo", "todos");
    TEventoGerarTrabalhador wTipo = tegtTodos;
    if (wTipoTexto == "cadastral")
        wTipo = tegtCadastral;
    else if (wTipoTexto == "contratual")
        wTipo = teftContratural;
    else if (wTipoTexto != "todos")
        throw EUsoInvalido("Valor inválido para --tipo: " + wTipoTexto + " (todos, cadastral ou contratual)");
    // The test fails when exactly one of the two was typed, since neither has a use without the
    // other.
    if (wLinha.Tem("--aumento") != wLinha.Tem("--data-efeito"))
        throw EUsoInvalido("--aumento e --data-efeito AAAA-MM-DD vão juntos");
    AbrirBancoComando(wLinha, cAjudaEventosCadastrais);
    ExigirCadastro(wEmpresa, wColaborador);
    TInconsistencias_QDR wInconformidades(nullptr);
    TevtCadastraleSocial wCadastral(nullptr);
    // The generator takes its input through these fields, so they all have to be set before
    // GerarEventosNecessarios.
    wCadastral.CodEmp = wEmpresa;
    wCadastral.CodCol = wColaborador;
    wCadastral.DataInicio = wData;
    wCadastral.AumentoADC = wLinha.Tem("--aumento");
    wCadastral.DataEfeito = DataDaOpcao(wLinha, "--data-efeito");
    wCadastral.Inconsistencia = &wInconformidades;
    // Counted by kind, not in total, so that the report can name which events were added.
    const std::map<int, int> wAntes = EventosPorTipo(wEmpresa);
    wCadastral.GerarEventosNecessarios(wTipo);
    ListaInconformidades(wInconformidades);
    int wGravados = 0;
    std::string wTipos;
    // Only kinds present after the run are visited; one whose rows all disappeared is not
    // mentioned.
    for (const auto& [t, n] : EventosPorTipo(wEmpresa)) {
        const auto it = wAntes.find(t);
        // A kind absent before the run counts as 0. One that went from 3 rows to 5 gives 2 new
        // ones.
        const int wNovos = n - (it == wAntes.end() ? 0 : it->second);
        // A kind with as many rows as before, or fewer, adds nothing to the total.
        if (wNovos <= 0) continue;
        wGravados += wNovos;
        // The first kind is preceded by a colon and the others by a comma, and the number in
        // brackets appears only above 1. With no new rows the text stays empty and the message
        // ends after the total.
        wTipos +=
            (wTipos.empty() ? ": " : ", ") + CodigoDoTipo(t) + (wNovos > 1 ? " (" + std::to_string(wNovos) + ")" : "");
    }
    std::printf("Eventos cadastrais do colaborador %d (%s): %d evento(s) gravado(s)%s\n", wColaborador,
                wTipoTexto.c_str(), wGravados, wTipos.c_str());
    // Findings and a total of zero also end here: in this command they are reported in the text,
    // not in the exit code.
    return 0;
}
