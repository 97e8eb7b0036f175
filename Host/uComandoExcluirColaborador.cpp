// "dorva esocial excluir-colaborador": what a registration screen runs after the user deleted a
// row of a worker's history: the worker's events that carried the row are excluded (S-3000),
// deleted (never sent), marked excluded before sending (waiting to be excluded) or generated
// again from the history that remains; --exportar also generates the admission again. One unit
// of work: all of it is stored, or nothing.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uAuditoriaCadastro.h"
#include "uComandos.h"
#include "uDiferencaEventos.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

// Checks the options, resolves --tela to a screen code, and runs the exclusion through a generator
// that has a stand-alone component as its owner. ComandoExcluirColaborador photographs the
// company's events before and after the run and prints the difference, so the report comes from
// the stored rows. The checks fall in two stages, because a screen given by class name gets its
// number only from the catalogue in the database. The exclusion, the demand for answers and the
// optional export happen in that order before the unit of work is confirmed.
const char* const cAjudaExcluirColaborador =
    "Uso:\n"
    "  dorva esocial excluir-colaborador --banco ARQ --empresa N --colaborador N --tela CLASSE\n"
    "                                    [--data-evento AAAA-MM-DD | --referencia AAAAMM] [--dependente N]\n"
    "                                    [--diario] [--nao-excluir-admissao] [--exportar] [--sim|--nao]\n"
    "      trata os eventos do colaborador depois que a tela CLASSE apagou uma linha do histórico\n"
    "      dele (do dia --data-evento ou do mês --referencia; sem data, todos os eventos vivos do\n"
    "      colaborador): o evento que só existia por aquela linha é excluído (S-3000 quando enviado,\n"
    "      apagado quando nunca enviado, excluído antes do envio quando aguardava a exclusão); os\n"
    "      outros que a levavam são gerados de novo com o histórico que ficou. CLASSE é a classe da\n"
    "      tela (TfrCadColaboradores, TfrCadDependentesCol) ou o número dela: 1007 (entrada da\n"
    "      preparação da folha), 2201 (cadastro por referência), 2202 (dependente, com --dependente),\n"
    "      2203 (sindicato), 2211 (cadastro por data) ou 2213 (contrato; precisa da data).\n"
    "      --diario: histórico de alterações diárias (vale a linha de qualquer dia do mês da data\n"
    "      informada); --nao-excluir-admissao: na tela 2213\n"
    "      a admissão é gerada de novo em vez de excluída; --exportar: gera de novo a admissão\n"
    "      (S-2200 ou S-2300) e relê a matrícula.\n"
    "\n"
    "Lista os eventos apagados, alterados e gravados. Tudo é gravado numa só transação: se algo\n"
    "falha, nada fica gravado (código de saída 1). Código 1 também para empresa, colaborador ou\n"
    "tela inexistente; 2 para uso inválido.\n";

// Zero means the option was not typed; a typed zero or a negative number is bad usage. The screen
// checks below rely on this to tell whether --dependente was given.
int Positivo(const TLinhaComando& prLinha, const std::string& prOpcao) {
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    if (w < 0 || (prLinha.Tem(prOpcao) && w == 0))
        throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

// True for one to six digits and nothing else. The limit keeps the later std::stoi within int, the
// largest value being 999999; an empty text is refused because std::stoi would throw on it.
bool SoDigitos(const std::string& prTexto) {
    if (prTexto.empty() || prTexto.size() > 6) return false;
    for (const char c : prTexto)
        if (c < '0' || c > '9') return false;
    return true;
}

// The screen code of --tela: its number, or the screen of the class in the catalogue.
int CodigoDaTela(const std::string& prTela) {
    // A number is taken as typed, without looking in the catalogue; the caller rejects it if the
    // screen has no worker history.
    if (SoDigitos(prTela)) return std::stoi(prTela);
    TSQLMGRPool q;
    // Both sides are put in upper case, so tfrcadcolaboradores finds TfrCadColaboradores. The name
    // travels as a parameter and not as part of the SQL text.
    q->CommandTextParams("select BDTELA from KAUD_ESOCIAL_TTELAS where upper(BDCLASSETELA) = upper(?)",
                         {Variant(prTela)}, eaNone);
    if (q->IsEmpty())
        throw Exception("A tela " + prTela + " não existe no catálogo das telas; informe a classe de uma tela de " +
                        "cadastro ou o número dela (veja excluir-colaborador --help)");
    return q->FN("BDTELA").AsInteger();
}

}  // namespace

int ComandoExcluirColaborador(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(
        prArgs, {"--banco", "--empresa", "--colaborador", "--tela", "--data-evento", "--referencia", "--dependente"},
        {"--diario", "--nao-excluir-admissao", "--exportar", "--sim", "--nao"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaExcluirColaborador, stdout);
        return 0;
    }
    // The message names the first missing option in this order.
    for (const char* o : {"--empresa", "--colaborador", "--tela"})
        if (!wLinha.Tem(o)) throw EUsoInvalido(std::string("Falta a opção ") + o + "\n\n" + cAjudaExcluirColaborador);
    const int wEmpresa = Positivo(wLinha, "--empresa");
    const int wColaborador = Positivo(wLinha, "--colaborador");
    const int wDependente = Positivo(wLinha, "--dependente");
    const std::string wTela = wLinha.Valor("--tela");
    // A text that is neither a number nor an acceptable class name stops here, before the database
    // is opened.
    if (!SoDigitos(wTela) && !TAuditoriaCadastro::ClasseValida(wTela))
        throw EUsoInvalido("Tela inválida: " + wTela +
                           " (use o nome da classe, como TfrCadColaboradores, ou o número)");
    // Both would set the same date, so only one may be typed.
    if (wLinha.Tem("--data-evento") && wLinha.Tem("--referencia"))
        throw EUsoInvalido(std::string("Use --data-evento ou --referencia, não as duas\n\n") +
                           cAjudaExcluirColaborador);
    TDateTime wData = DataDaOpcao(wLinha, "--data-evento");
    if (wLinha.Tem("--referencia")) {
        const int r = ReferenciaDaOpcao(wLinha);
        // The month becomes its first day: 202403 gives 2024-03-01.
        wData = EncodeDate(r / 100, r % 100, 1);
    }

    AbrirBancoComando(wLinha, cAjudaExcluirColaborador);
    ExigirCadastro(wEmpresa, wColaborador);
    const int wCodigoTela = CodigoDaTela(wTela);
    // An empty column name marks a screen this command does not handle. This is also where an
    // unsupported number such as 1234 typed in --tela is caught.
    if (TevtPadraoQDR::ColunaHistoricoDaTela(wCodigoTela).empty())
        throw Exception("A tela " + wTela + " (" + std::to_string(wCodigoTela) +
                        ") não tem histórico de colaborador tratado aqui: use 1007, 2201, 2202, 2203, 2211 ou 2213");
    // These three usage checks wait until now because they depend on the screen number, which a
    // class name yields only through the catalogue.
    if (wCodigoTela == 2202 && wDependente == 0)
        throw EUsoInvalido("A tela de dependentes (2202) precisa de --dependente N");
    if (wCodigoTela != 2202 && wDependente > 0)
        throw EUsoInvalido("A opção --dependente é da tela de dependentes (2202)");
    // These two screens cannot run without a date; for the other accepted ones a zero date is
    // passed on.
    if ((wCodigoTela == 2202 || wCodigoTela == 2213) && wData == 0)
        throw EUsoInvalido("A tela " + std::to_string(wCodigoTela) +
                           " precisa da data da linha apagada: --data-evento AAAA-MM-DD ou --referencia AAAAMM");

    TRespondedorComando wTerminal(prArgs);
    // Questions raised during the run go to wTerminal while this object lives, so it must be in
    // place before the generator executes.
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    // The registration screen, owner of the generator it made for this call.
    TComponent wDono(nullptr);
    wDono.SetName("frCadColaboradores");
    // A screen typed by number has no class name to give, so the worker registration class is
    // used; a typed class is passed as written.
    wDono.SetClassName(SoDigitos(wTela) ? std::string("TfrCadColaboradores") : wTela);
    TInconsistencias_QDR wAchados(nullptr);
    // Taken before anything is changed, since it is the base of the comparison printed at the end.
    const auto wAntes = FotoEventos(wEmpresa);
    {
        // The block makes the unit of work and then the generator end before the second photograph
        // is taken.
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
        g->SetCodigoEmpresa(wEmpresa);
        g->SetCodigoColaborador(wColaborador);
        g->SetCodigoDependente(wDependente);
        g->SetDataEvento(wData);
        // This and the next option are passed on whatever the screen; the command does not check
        // that they suit it.
        g->SetAltDiario(wLinha.Tem("--diario"));
        g->SetNaoExcluirAdmissao(wLinha.Tem("--nao-excluir-admissao"));
        g->SetInconsistencia(&wAchados);
        g->SetNaoMostrarBarra(true);
        // Opened before the exclusion so that the export below falls in the same unit.
        TUnidadeTrabalho wUnidade;
        g->ExecuteExclusaoColCon(wCodigoTela);
        // Stands before the confirmation: if a question went unanswered and this raises, Confirmar
        // is not reached.
        wTerminal.ExigirRespostas();
        // Runs after the exclusion, so the admission is generated from what the exclusion left
        // behind.
        if (wLinha.Tem("--exportar")) g->ExportaColaborador();
        wUnidade.Confirmar();
    }
    // Pushes out what was written through cout before printf continues, to keep the output in
    // order.
    std::cout.flush();
    ImprimeDiferencas(wAntes, FotoEventos(wEmpresa));
    // At most 20 findings are printed; they do not alter the exit code, which is 0 once this point
    // is reached.
    for (int i = 0; i < wAchados.Count() && i < 20; ++i)
        std::printf("  * %s\n", TextoParaTerminal(wAchados.Items(i)->Caption(), true).c_str());
    TConexaoQDR::Fechar();
    return 0;
}
