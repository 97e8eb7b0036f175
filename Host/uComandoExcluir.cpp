// "dorva esocial excluir": the host's exclusion screens on the command line. The stored events
// of a row code or of a kind (of a worker, a month or a day) are excluded as the screens do: a
// row never sent is deleted, a sent one gets its S-3000 (S-3500 for the labour-court events),
// and one a later event refers to is left waiting; --manual excludes an event known only by
// what the user types (kind, worker, receipt, year and month).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uArquivoEventosConsultas.h"
#include "uComandos.h"
#include "uLinhaComando.h"
#include "uTabelaEventoseSocial.h"
#include "uevtExclusaoDorva.h"
#include "uevtExclusaoProcRT.h"

namespace {

// Turns the typed options into one exclusion run and into an exit code. ComandoExcluir first
// settles every usage rule that needs no data, then opens the database, learns the kind of a row
// chosen by code, picks the generator and fills it in, and Relata prints the items the generator
// collected. Zero and taesNenhum stand for "not given" all the way through, so the helpers refuse
// a typed zero. Usage mistakes leave as EUsoInvalido and a missing row as Exception, and the value
// 3 below is returned when some item was not done.
const int cSaidaParcial = 3;

// Printed whole by the help request and appended to several usage errors, so it has to stay in
// step with the options that ComandoExcluir accepts and refuses.
const char* const cAjudaExcluir =
    "Uso:\n"
    "  dorva esocial excluir --banco ARQ --empresa N (--codigo C | --evento S-XXXX [--colaborador N]\n"
    "                        [--referencia AAAAMM] [--data-evento AAAA-MM-DD] [--processo N] [--cat N]\n"
    "                        [--aso N] [--condicao-ambiental N] [--exame-toxicologico N])\n"
    "      exclui os eventos gravados do código (veja esocial eventos) ou do tipo (do colaborador e,\n"
    "      nos eventos com data na chave, do dia --data-evento ou do mês --referencia): o evento\n"
    "      nunca enviado é apagado; o enviado com recibo ganha o S-3000 (S-3500 no S-2500 e no\n"
    "      S-2501, com a chave do processo em --processo e, no S-2501, o mês em --referencia); o\n"
    "      enviado ainda sem recibo não é excluído (exclua-o quando o recibo for registrado); o que\n"
    "      um evento posterior integrado cita fica aguardando a exclusão desse evento. Pelo tipo, o\n"
    "      S-2210 pede a chave da CAT (--cat), o S-2220 a do ASO (--aso), o S-2240 a da condição\n"
    "      ambiental (--condicao-ambiental) e o S-2221 a do exame toxicológico (--exame-toxicologico)\n"
    "  dorva esocial excluir --manual --banco ARQ --evento S-XXXX --empresa N [--colaborador N]\n"
    "                        --recibo R --ano AAAA --mes MM [--processo N]\n"
    "      grava a exclusão de um evento informado à mão: tipo, colaborador, recibo, ano e mês\n"
    "\n"
    "Lista o que foi excluído, apagado ou ficou aguardando. Código de saída 3: algo não pôde ser\n"
    "feito (o motivo é listado); 1: empresa, colaborador ou código de evento inexistente.\n";

// The separator goes before each code except the first, so the list has no comma at either end.
std::string TodosOsCodigos() {
    std::string w;
    for (const TEventoeSocial& e : TTabelaEventoseSocial::Eventos()) w += (w.empty() ? "" : ", ") + e.Codigo;
    return w;
}

// Gives 0 when the option is absent and refuses a typed zero or a negative number, so a caller can
// read 0 as "not given". For example, no --codigo gives 0, --codigo 15 gives 15 and --codigo 0 is
// bad usage.
int Positivo(const TLinhaComando& prLinha, const std::string& prOpcao) {
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    // The test with Tem is what separates a typed 0 from the default 0 of the line above.
    if (w < 0 || (prLinha.Tem(prOpcao) && w == 0))
        throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

// Options that do not go with the way of excluding chosen.
void Recusa(const TLinhaComando& prLinha, const std::vector<std::string>& prOpcoes, const std::string& prModo) {
    // Stops at the first refused option in the order of the list, so the message names one option
    // even when several are wrong.
    for (const std::string& o : prOpcoes)
        if (prLinha.Tem(o)) throw EUsoInvalido("A opção " + o + " não se usa " + prModo + "\n\n" + cAjudaExcluir);
}

// These two kinds share the need for a process key and are handled by TevtExclusaoProcRT; the
// checks, the choice of generator and the messages rely on this one test.
bool EhProcessoTrabalhista(TTipoArquivoeSocial prTipo) {
    return prTipo == taesS2500ProcTrab || prTipo == taesS2501ValoresProcTrabahistas;
}

// The health-and-safety kinds are stored one event per entry: their key names it.
struct TOpcaoChave {
    // Tipo is compared with the chosen kind, Opcao is the option as typed, and Nome goes into the
    // error text with its Portuguese article.
    TTipoArquivoeSocial Tipo;
    const char* Opcao;
    const char* Nome;
};
// ChaveDaOpcao and OpcoesChave both walk this table, so a new entry is at once required for its
// kind and refused elsewhere. ComandoExcluir must also list the option among those that take a
// value and hand the key to a setter of the generator.
const TOpcaoChave cOpcoesChave[] = {
    {taesS2210CAT, "--cat", "da CAT"},
    {taesS2220Monit, "--aso", "do ASO"},
    {taesS2240ExpRisco, "--condicao-ambiental", "da condição ambiental"},
    {taesS2221Toxic, "--exame-toxicologico", "do exame toxicológico"},
};

// Only the option names of the table, in the form Recusa takes, for the ways of excluding where no
// entry key may be typed.
std::vector<std::string> OpcoesChave() {
    std::vector<std::string> w;
    for (const TOpcaoChave& k : cOpcoesChave) w.emplace_back(k.Opcao);
    return w;
}

// The entry key of a health-and-safety kind chosen by kind (0 for the other kinds); an entry
// option of another kind, or such a kind without its option, is bad usage.
int ChaveDaOpcao(const TLinhaComando& prLinha, TTipoArquivoeSocial prTipo) {
    // Stays 0 for a kind that is not in the table. The loop does not stop at the match, because
    // the remaining entries still have to be checked for options of other kinds.
    int wChave = 0;
    for (const TOpcaoChave& k : cOpcoesChave) {
        if (k.Tipo == prTipo) {
            // Without the key the selection by kind would not say which entry is meant, so the
            // message also points to --codigo as the other way to name it.
            if (!prLinha.Tem(k.Opcao))
                throw EUsoInvalido("O " + TipoArquivoeSocialToStr(prTipo) +
                                   " é gravado um por registro: informe a chave " + k.Nome + " com " + k.Opcao +
                                   " N (ou o evento com --codigo)");
            // With --evento S-2220 --aso 7 the second entry matches and the key becomes 7; adding
            // --cat 3 would already have failed on the first entry.
            wChave = Positivo(prLinha, k.Opcao);
        } else if (prLinha.Tem(k.Opcao)) {
            throw EUsoInvalido(std::string("A opção ") + k.Opcao + " é do " + TipoArquivoeSocialToStr(k.Tipo) +
                               ", não do " + TipoArquivoeSocialToStr(prTipo));
        }
    }
    return wChave;
}

// The kind of the row --codigo of the company; raises Exception (exit 1) when there is none.
TTipoArquivoeSocial TipoDoEvento(int prEmpresa, int prCodigo) {
    // The company filter comes first and the code is added to it, so a code typed with the wrong
    // company is reported as nonexistent.
    ArquivoEventos::TFiltroEvento wFiltro = ArquivoEventos::DaEmpresa(prEmpresa);
    wFiltro.Colunas.emplace_back("BDCODIGO", Variant(prCodigo));
    const std::vector<ArquivoEventos::TLinhaEvento> wLinhas = ArquivoEventos::Linhas(wFiltro);
    if (wLinhas.empty())
        throw Exception("O evento de código " + std::to_string(prCodigo) + " não existe na empresa " +
                        std::to_string(prEmpresa) + " (veja esocial eventos)");
    // The list is known not to be empty here, which front() requires.
    const int c = wLinhas.front().Tipo;
    // The stored number is checked against the range before it is converted to the enumeration. A
    // number outside it gives taesNenhum, and the caller then uses the general generator.
    return c >= 0 && c < cQuantidadeTiposArquivoeSocial ? IntToTipoArquivoeSocial(c) : taesNenhum;
}

// The words are printed before the item's own text, and Relata also compares them with the start
// of that text, so a change of wording here can change which lines are shortened.
std::string TextoAcao(TAcaoExclusao prAcao) {
    switch (prAcao) {
        case TAcaoExclusao::aeExcluido:
            return "excluído";
        case TAcaoExclusao::aeApagado:
            return "apagado";
        case TAcaoExclusao::aeMarcadoExcluido:
            return "excluído antes do envio";
        case TAcaoExclusao::aeAguardando:
            return "aguardando";
        case TAcaoExclusao::aeJaExcluido:
            return "já excluído";
        // Covers aeNaoFeito and whatever other value has no case of its own.
        default:
            return "não feito";
    }
}

// Prints one line per item, then the totals, and returns the exit code of the command. It reads
// the generator's item list, so it must run while the generator is alive.
int Relata(const TevtExclusaoDorva& prGerador, bool prManual) {
    int wExcluidos = 0, wApagados = 0, wAguardando = 0, wNaoFeitos = 0;
    for (const TItemExclusao& i : prGerador.Itens()) {
        // An item with a row code is named by it, as in "evento 15". Without a code it is called a
        // manual exclusion when the run is manual or the item was excluded, and a selection
        // otherwise, which is the case of a message about the choice as a whole.
        std::string wEvento = i.Codigo > 0                                      ? "evento " + std::to_string(i.Codigo)
                              : prManual || i.Acao == TAcaoExclusao::aeExcluido ? std::string("exclusão manual")
                                                                                : std::string("seleção");
        if (i.Tipo != taesNenhum) wEvento += " (" + TipoArquivoeSocialToStr(i.Tipo) + ")";
        // A text that already starts with the action ("apagado (…)") says it once.
        const std::string wAcao = TextoAcao(i.Acao);
        const std::string wTexto = TextoParaTerminal(i.Texto, true);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. With the action "apagado", a text beginning "apagado (" is printed alone, while
        // "sem recibo" would get the action in front of it.
        if (wTexto.rfind(wAcao, 0) == 0)
            std::printf("  - %s: %s\n", wEvento.c_str(), wTexto.c_str());
        else
            std::printf("  - %s: %s: %s\n", wEvento.c_str(), wAcao.c_str(), wTexto.c_str());
        // Rows marked before sending count as excluded.
        switch (i.Acao) {
            case TAcaoExclusao::aeExcluido:
            case TAcaoExclusao::aeMarcadoExcluido:
                ++wExcluidos;
                break;
            case TAcaoExclusao::aeApagado:
                ++wApagados;
                break;
            case TAcaoExclusao::aeAguardando:
                ++wAguardando;
                break;
            case TAcaoExclusao::aeNaoFeito:
                ++wNaoFeitos;
                break;
            // An item already excluded is listed but enters no total, so the four totals can add
            // up to less than the number of lines.
            default:
                break;
        }
    }
    if (prGerador.Itens().empty()) std::printf("Nenhum evento a excluir.\n");
    std::printf("\n%d excluído(s), %d apagado(s), %d aguardando, %d não feito(s)\n", wExcluidos, wApagados, wAguardando,
                wNaoFeitos);
    // Only items not done change the exit code; waiting items still give 0.
    return wNaoFeitos > 0 ? cSaidaParcial : 0;
}

}  // namespace

int ComandoExcluir(const std::vector<std::string>& prArgs) {
    // The first list holds the options that take a value and the second the flags. Options
    // belonging to either way of excluding are all accepted here and sorted out by the checks
    // further down.
    TLinhaComando wLinha(
        prArgs,
        {"--banco", "--empresa", "--codigo", "--evento", "--colaborador", "--referencia", "--data-evento", "--processo",
         "--recibo", "--ano", "--mes", "--cat", "--aso", "--condicao-ambiental", "--exame-toxicologico"},
        {"--manual"});
    // Answered before any check, so help needs neither a company nor a database.
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaExcluir, stdout);
        return 0;
    }
    const bool wManual = wLinha.Tem("--manual");
    if (!wLinha.Tem("--empresa")) throw EUsoInvalido(std::string("Falta a opção --empresa N\n\n") + cAjudaExcluir);
    // Tem was checked just above and Positivo refuses a typed zero, so the company is positive
    // from here on; the next three numbers may be 0, meaning absent.
    const int wEmpresa = Positivo(wLinha, "--empresa");
    const int wColaborador = Positivo(wLinha, "--colaborador");
    const int wCodigo = Positivo(wLinha, "--codigo");
    const int wProcesso = Positivo(wLinha, "--processo");
    const int wReferencia = ReferenciaDaOpcao(wLinha);
    const TDateTime wData = DataDaOpcao(wLinha, "--data-evento");
    TTipoArquivoeSocial wTipo = taesNenhum;
    if (wLinha.Tem("--evento")) {
        // The pointer is null for an unknown code, and the error then lists the known ones to
        // choose from.
        const TEventoeSocial* e = TTabelaEventoseSocial::PorCodigo(wLinha.Valor("--evento"));
        if (!e)
            throw EUsoInvalido("Evento desconhecido: " + wLinha.Valor("--evento") + ". Eventos: " + TodosOsCodigos());
        wTipo = e->Tipo;
    }
    // Remains 0 in the manual way and with --codigo, where the key options are refused.
    int wChave = 0;
    if (wManual) {
        // The manual way describes one event by its receipt, year and month, so what selects
        // stored rows has no place in it.
        Recusa(wLinha, {"--codigo", "--referencia", "--data-evento"}, "na exclusão manual");
        Recusa(wLinha, OpcoesChave(), "na exclusão manual");
        if (wTipo == taesNenhum) throw EUsoInvalido(std::string("Falta a opção --evento S-XXXX\n\n") + cAjudaExcluir);
        for (const char* o : {"--recibo", "--ano", "--mes"})
            if (!wLinha.Tem(o))
                throw EUsoInvalido(std::string("Falta a opção ") + o + " da exclusão manual\n\n" + cAjudaExcluir);
        // An empty text means the three values were accepted; otherwise the text is the message
        // shown to the user.
        const std::string wErro = TevtExclusaoDorva::ConfereDadosManuais(wLinha.Valor("--recibo"),
                                                                         wLinha.Valor("--ano"), wLinha.Valor("--mes"));
        if (!wErro.empty()) throw EUsoInvalido(wErro);
        if (EhProcessoTrabalhista(wTipo) && wProcesso == 0)
            throw EUsoInvalido("A exclusão manual do " + TipoArquivoeSocialToStr(wTipo) +
                               " precisa da chave do processo: --processo N");
    } else {
        Recusa(wLinha, {"--recibo", "--ano", "--mes"}, "sem --manual");
        // The row code already identifies the event, so the other selectors are refused instead of
        // being silently ignored. --evento may still accompany it.
        if (wCodigo > 0) {
            Recusa(wLinha, {"--colaborador", "--referencia", "--data-evento", "--processo"}, "com --codigo");
            Recusa(wLinha, OpcoesChave(), "com --codigo");
        } else if (wTipo == taesNenhum) {
            throw EUsoInvalido(std::string("Informe o evento a excluir: --codigo C ou --evento S-XXXX\n\n") +
                               cAjudaExcluir);
        } else if (EhProcessoTrabalhista(wTipo) && wProcesso == 0) {
            // The order of this chain matters: S-2501 is first asked for the process and, once
            // that is given, for the month by the next branch. --evento S-2501 --processo 9 alone
            // therefore stops at the missing --referencia.
            throw EUsoInvalido("A exclusão do " + TipoArquivoeSocialToStr(wTipo) +
                               " pelo tipo precisa da chave do processo: --processo N (ou o evento com --codigo)");
        } else if (wTipo == taesS2501ValoresProcTrabahistas && wReferencia == 0) {
            throw EUsoInvalido("A exclusão do S-2501 pelo tipo precisa do mês do pagamento: --referencia AAAAMM");
        } else if (!EhProcessoTrabalhista(wTipo) && wProcesso > 0) {
            throw EUsoInvalido("A opção --processo é do S-2500 e do S-2501, não do " + TipoArquivoeSocialToStr(wTipo));
        }
        // Reached by code as well, hence the test: ChaveDaOpcao would demand an entry key that was
        // refused a few lines above.
        if (wCodigo == 0) wChave = ChaveDaOpcao(wLinha, wTipo);
    }
    // Opened only after the checks that depend on the typed options alone, so a badly typed
    // command stops before it.
    AbrirBancoComando(wLinha, cAjudaExcluir);
    // The worker is 0 here when --colaborador was not given.
    ExigirCadastro(wEmpresa, wColaborador);
    if (wCodigo > 0) {
        // Called even when --evento was typed, because it also raises the error for a row that
        // does not exist. The kind read from the row is used only when none was typed.
        const TTipoArquivoeSocial wDoEvento = TipoDoEvento(wEmpresa, wCodigo);
        if (wTipo == taesNenhum) wTipo = wDoEvento;
    }

    // The screen the rows are excluded from: the origin of the exclusion rows.
    TComponent wTela(nullptr);
    // Set before the component is handed to either way of running below.
    wTela.SetName("frExclusaoEventoseSocial");
    // Must come after the kind of a --codigo row is known, since that row may belong to a
    // labour-court event and need the derived generator.
    std::unique_ptr<TevtExclusaoDorva> g(EhProcessoTrabalhista(wTipo)
                                             ? static_cast<TevtExclusaoDorva*>(new TevtExclusaoProcRT(nullptr))
                                             : new TevtExclusaoDorva(nullptr));
    std::printf("Leiaute %s\n", g->GetVersaoeSocial() == layout_eSocial_1_2 ? "S-1.2" : "S-1.3");
    if (wManual) {
        // The manual run gets everything as arguments, with receipt, year and month as the texts
        // checked above; the setters of the other branch are not used.
        g->ExecuteManual(&wTela, wEmpresa, wColaborador, static_cast<int>(wTipo), wLinha.Valor("--recibo"),
                         wLinha.Valor("--ano"), wLinha.Valor("--mes"), wProcesso);
    } else {
        // The generator holds a pointer to a local component, which is taken back before the
        // generator is released.
        g->SetOwner(&wTela);
        g->SetCodigoEmpresa(wEmpresa);
        g->SetCodigoColaborador(wColaborador);
        g->SetCodigoEvento(wCodigo);
        g->SetReferencia(wReferencia);
        // At most one of these four setters receives the key, chosen by kind; the others are
        // explicitly given 0.
        g->SetCodigoCAT(wTipo == taesS2210CAT ? wChave : 0);
        g->SetCodigoASO(wTipo == taesS2220Monit ? wChave : 0);
        g->SetCodigoPPP(wTipo == taesS2240ExpRisco ? wChave : 0);
        g->SetChaveEToxic(wTipo == taesS2221Toxic ? wChave : 0);
        // A typed day wins over the month. It goes to all three date properties, so the command
        // need not know which of them the chosen kind reads.
        if (wData > 0) {
            g->SetDataEvento(wData);
            g->SetDataAfastamento(wData);
            g->SetDataReintegracao(wData);
        } else if (wReferencia > 0) {
            // The periodic kinds are keyed by the month.
            g->SetDataEvento(EncodeDate(wReferencia / 100, wReferencia % 100, 1));
        }
        // The cast gives null for the general generator, so these settings are skipped for the
        // other kinds.
        if (auto* p = dynamic_cast<TevtExclusaoProcRT*>(g.get())) {
            p->SetChaveProcRT(wProcesso);
            p->SetEhEvt_S2501(wTipo == taesS2501ValoresProcTrabahistas);
            // Carries the month itself, besides the first-day date set above.
            p->SetRefArquivoS2501(wReferencia);
        }
        g->Execute(wTipo);
    }
    // Has to come before the release below, because the items belong to the generator.
    const int wSaida = Relata(*g, wManual);
    g->SetOwner(nullptr);
    // Released explicitly so that its destructor runs before the connection is closed.
    g.reset();
    TConexaoQDR::Fechar();
    return wSaida;
}
