// "dorva esocial excluir-remuneracao": what the payroll screens run after a calculation was
// deleted or recalculated: the remuneration (S-1200, S-2299, S-2399) built from the deleted
// demonstrative is excluded (S-3000) with the payments (S-1210) that paid it, or, for a
// termination's calculation, generated again; the other demonstratives of those events are to be
// sent again; a deleted calculation of another kind only leaves its recalculation mark for the
// next S-1200 of the month; closed periods give the notice. One unit of work.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandos.h"
#include "uDiferencaEventos.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

// Validates the description of a payroll calculation, hands it to ExecuteExclusaoRemun and reports
// what changed in the company's event rows. The same generator kind serves the three accepted
// events: the real event travels as a number in the call, beside the demonstrative, the
// calculation type and the month. The events are photographed before and after the run, and the
// difference between the photographs is the main output. Questions asked during the run are
// answered through the installed terminal responder.
const char* const cAjudaExcluirRemuneracao =
    "Uso:\n"
    "  dorva esocial excluir-remuneracao --banco ARQ --empresa N (--colaborador N | --terceiro N)\n"
    "                                    --demonstrativo ID --tipo-calculo T --evento S-1200|S-2299|S-2399\n"
    "                                    [--referencia AAAAMM] [--anual] [--sim|--nao]\n"
    "      trata os eventos depois que o cálculo da folha do demonstrativo ID (o ideDmDev) foi apagado\n"
    "      ou refeito: o evento de remuneração que o levava é excluído (S-3000), com os pagamentos\n"
    "      (S-1210) enviados dele, e os outros demonstrativos desses eventos voltam a ser enviados;\n"
    "      num cálculo de rescisão (--tipo-calculo 2 ou mais) do S-2299/S-2399 o término é gerado\n"
    "      de novo, e o complemento do 13º da rescisão (ID com RFC13) retifica o S-2299.\n"
    "      --referencia: o mês do cálculo apagado; com --evento S-1200 só fica a marca de recálculo\n"
    "      (o próximo S-1200 do mês o leva). --anual: a apuração anual (13º salário), para o aviso de\n"
    "      período fechado.\n"
    "\n"
    "Lista os eventos apagados, alterados e gravados e avisa dos meses fechados. Tudo é gravado\n"
    "numa só transação: se algo falha, nada fica gravado (código de saída 1). Código 1 também\n"
    "para empresa ou colaborador inexistente; 2 para uso inválido.\n";

// Returns 0 for an option that was not typed, which is how the worker or the third party left out
// is passed to the generator.
int Positivo(const TLinhaComando& prLinha, const std::string& prOpcao) {
    const int w = prLinha.ValorInteiro(prOpcao, 0);
    if (w < 0 || (prLinha.Tem(prOpcao) && w == 0))
        throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + prLinha.Valor(prOpcao));
    return w;
}

// A demonstrative id as the system stores it: letters, digits and "_-./", up to 60 characters.
bool IdValido(const std::string& prId) {
    // Both ends of the length are checked first; 60 characters pass and 61 do not. The letters are
    // plain ASCII, so an accented one is refused.
    if (prId.empty() || prId.size() > 60) return false;
    for (const char c : prId)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c == '/'))
            return false;
    return true;
}

}  // namespace

int ComandoExcluirRemuneracao(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs,
                         {"--banco", "--empresa", "--colaborador", "--terceiro", "--demonstrativo", "--tipo-calculo",
                          "--evento", "--referencia"},
                         {"--anual", "--sim", "--nao"});
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaExcluirRemuneracao, stdout);
        return 0;
    }
    // --referencia is not in this list because it may be left out; the month is then treated as 0
    // below.
    for (const char* o : {"--empresa", "--demonstrativo", "--tipo-calculo", "--evento"})
        if (!wLinha.Tem(o)) throw EUsoInvalido(std::string("Falta a opção ") + o + "\n\n" + cAjudaExcluirRemuneracao);
    // Equal answers mean both or neither were typed, and either case is bad usage. Exactly one
    // passes.
    if (wLinha.Tem("--colaborador") == wLinha.Tem("--terceiro"))
        throw EUsoInvalido(std::string("Informe --colaborador N ou --terceiro N (um dos dois)\n\n") +
                           cAjudaExcluirRemuneracao);
    const int wEmpresa = Positivo(wLinha, "--empresa");
    // One of these two is positive and the other is 0, by the check above.
    const int wColaborador = Positivo(wLinha, "--colaborador");
    const int wTerceiro = Positivo(wLinha, "--terceiro");
    const std::string wId = wLinha.Valor("--demonstrativo");
    if (!IdValido(wId))
        throw EUsoInvalido("Demonstrativo inválido: " + wId + " (letras, dígitos e _ - . /, até 60 caracteres)");
    // The default is -1 and not 0 because 0 is an accepted calculation type here, which is why
    // Positivo is not used.
    const int wTipoCalculo = wLinha.ValorInteiro("--tipo-calculo", -1);
    if (wTipoCalculo < 0) throw EUsoInvalido("Valor inválido para --tipo-calculo: " + wLinha.Valor("--tipo-calculo"));
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorCodigo(wLinha.Valor("--evento"));
    // The null test comes first, so an unknown code does not reach the comparisons of Tipo.
    if (!wEvento ||
        (wEvento->Tipo != taesS1200Remun && wEvento->Tipo != taesS2299Deslig && wEvento->Tipo != taesS2399TSVTermino))
        throw EUsoInvalido("Evento inválido: " + wLinha.Valor("--evento") + " (use S-1200, S-2299 ou S-2399)");
    const int wReferencia = ReferenciaDaOpcao(wLinha);

    // Everything that can be judged from the options alone has been checked by now.
    AbrirBancoComando(wLinha, cAjudaExcluirRemuneracao);
    // With --terceiro the worker passed here is 0.
    ExigirCadastro(wEmpresa, wColaborador);
    TRespondedorComando wTerminal(prArgs);
    // Must exist before the generator runs, so that its questions reach the terminal responder,
    // and it stays until the function returns.
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    // The payroll calculation screen, owner of the generator it made for this call.
    TComponent wDono(nullptr);
    wDono.SetName("frCalculoFolha");
    TInconsistencias_QDR wAchados(nullptr);
    // The state before the run, without which the changes could not be listed.
    const auto wAntes = FotoEventos(wEmpresa);
    {
        // Created for S-1200 even when --evento names a termination; the event that matters goes
        // to ExecuteExclusaoRemun. The block releases the generator before the second photograph.
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS1200Remun, &wDono));
        g->SetCodigoEmpresa(wEmpresa);
        g->SetCodigoColaborador(wColaborador);
        g->SetCodigoTerceiro(wTerceiro);
        g->SetApuracaoAnual(wLinha.Tem("--anual"));
        // Set in every run, not by an option, so the generator is asked for the closed-period
        // notice each time.
        g->SetMostrarMensagemFechamento(true);
        // The list is declared outside the block, so its findings can still be printed after the
        // generator is gone.
        g->SetInconsistencia(&wAchados);
        g->SetNaoMostrarBarra(true);
        // The month is 0 when --referencia was not typed. The number comes from the catalogue
        // entry, not from the typed text.
        g->ExecuteExclusaoRemun(wId, wTipoCalculo, wEvento->Numero(), wReferencia);
        // Checked after the run, because only then is it known whether a question was left without
        // an answer.
        wTerminal.ExigirRespostas();
    }
    // Text already sent through cout goes out before the printf lines that follow.
    std::cout.flush();
    ImprimeDiferencas(wAntes, FotoEventos(wEmpresa));
    // Without --referencia the month is 0 and this line is not printed.
    if (wReferencia > 0 && wEvento->Tipo == taesS1200Remun)
        std::printf("Marca de recálculo do mês %d gravada: o próximo S-1200 do mês leva o cálculo.\n", wReferencia);
    // Shows the first 20 findings at most, and they leave the exit code at 0.
    for (int i = 0; i < wAchados.Count() && i < 20; ++i)
        std::printf("  * %s\n", TextoParaTerminal(wAchados.Items(i)->Caption(), true).c_str());
    TConexaoQDR::Fechar();
    return 0;
}
