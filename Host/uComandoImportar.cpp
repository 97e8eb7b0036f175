// "dorva importar": the import of a previous payroll system's data through a layout of the
// script package, as the import form's OK button runs it: the package unpacked beside the
// host program, the layout chosen, every script of it marked, the sources read under
// --origem, one progress line per script and a summary.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "uComandoImportarFormularios.h"
#include "uComandos.h"
#include "uExecucaoImportacao.h"
#include "uLinhaComando.h"
#include "uPacoteScripts.h"
#include "uSessaoComando.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

const int cSaidaParcial = 3;

const char* const cAjudaImportar =
    "Uso:\n"
    "  dorva importar --banco ARQ --pacote SCRIPTS.PAK --layout NOME --origem PASTA [--tipo 0|1|2]\n"
    "                 [--fichas-a-partir AAAA] [--calculos-a-partir MM/AAAA] [--sim|--nao]\n"
    "      importa os dados de outro sistema de folha pelo layout NOME do pacote de scripts (um zip\n"
    "      de pastas de layout, desempacotado na pasta \"programa\" ao lado do banco). Todos os\n"
    "      scripts do layout são marcados e executados em ordem; os arquivos de origem das linhas\n"
    "      //@ARQ= dos scripts são procurados em PASTA (que faz o papel da unidade do programa).\n"
    "      --tipo 0 (o padrão): importação nova, os registros do layout são gravados por cima dos\n"
    "      que já existem (o histórico do eSocial e o que o layout não traz ficam como estão);\n"
    "      --tipo 1: o cliente já está usando o sistema, nada do que já existe é alterado;\n"
    "      --tipo 2: só relaciona as empresas (roda o script EMPRESAS, sem registro de\n"
    "      importação). --fichas-a-partir: o primeiro ano das fichas financeiras importadas (de\n"
    "      2005 a 2050; o padrão é o ano atual menos 3); --calculos-a-partir: o mês a partir do qual\n"
    "      os cálculos de férias e rescisões são refeitos (\"Cálculos a partir de\"). --sim/--nao\n"
    "      respondem às perguntas do layout (manual). O relacionamento\n"
    "      das empresas (dorva importar relacao), os parâmetros gerais (dorva importar parametros)\n"
    "      e a mensagem de aniversário 1 precisam estar cadastrados. Código de saída 1 quando a\n"
    "      importação não terminou (o motivo é mostrado; os scripts já executados ficam gravados);\n"
    "      3 quando terminou mas recusou registros (cada um é listado com o motivo, por exemplo a\n"
    "      empresa de origem sem relacionamento) ou não gravou nenhum. Ctrl+C ou o sinal de término\n"
    "      param a importação no passo seguinte do script, desfazendo o lote em gravação: código\n"
    "      130 (Ctrl+C) ou 143 (término). Enquanto outra importação roda na máquina ou no banco, a\n"
    "      importação é recusada antes de desempacotar o pacote (código 1).\n";

}  // namespace

int ComandoImportar(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(
        prArgs, {"--banco", "--pacote", "--layout", "--origem", "--tipo", "--fichas-a-partir", "--calculos-a-partir"},
        {"--sim", "--nao"}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaImportar, stdout);
        return 0;
    }
    if (!wLinha.Posicionais().empty())
        throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais().front() + "\n\n" + cAjudaImportar);
    for (const char* o : {"--banco", "--pacote", "--layout", "--origem"})
        if (!wLinha.Tem(o)) throw EUsoInvalido(std::string("Falta a opção ") + o + "\n\n" + cAjudaImportar);
    const std::string wTipoTexto = wLinha.Valor("--tipo", "0");
    if (wTipoTexto != "0" && wTipoTexto != "1" && wTipoTexto != "2")
        throw EUsoInvalido("Tipo inválido: " + wTipoTexto + " (use --tipo 0, 1 ou 2)");
    const int wTipo = wTipoTexto[0] - '0';
    int wAnoFichas = 0;
    if (wLinha.Tem("--fichas-a-partir")) {
        const std::string w = wLinha.Valor("--fichas-a-partir");
        if (!TryStrToInt(w, wAnoFichas) || w.size() != 4 || wAnoFichas < 2005 || wAnoFichas > 2050)
            throw EUsoInvalido("Ano inválido em --fichas-a-partir: " + w + " (use um ano de 2005 a 2050)");
    }
    const std::string wCalculos = wLinha.Valor("--calculos-a-partir", "");
    if (wLinha.Tem("--calculos-a-partir")) {
        int wMes = 0, wAno = 0;
        if (wCalculos.size() != 7 || wCalculos[2] != '/' || !TryStrToInt(wCalculos.substr(0, 2), wMes) ||
            !TryStrToInt(wCalculos.substr(3), wAno) || wMes < 1 || wMes > 12 || wAno < 1900)
            throw EUsoInvalido("Mês inválido em --calculos-a-partir: " + wCalculos + " (use MM/AAAA)");
    }
    const std::string wPacote = wLinha.Valor("--pacote"), wOrigem = wLinha.Valor("--origem");
    if (!FileExists(wPacote)) throw Exception("O pacote de scripts \"" + wPacote + "\" não existe");
    if (!DirectoryExists(wOrigem)) throw Exception("A pasta de origem \"" + wOrigem + "\" não existe");
    const TRespostaLote wLote = TRespondedorTerminal::RespostaDosArgumentos(prArgs);

    TSessaoComando wSessao(wLinha, cAjudaImportar, wLote);
    // Ctrl+C and SIGTERM stop the run at its next step, the batch being written undone; taken
    // once the database is open, so that the engine's own handlers do not only drop the
    // connection under a script that goes on.
    Interrupcao::TCaptura wCaptura;
    // Nothing of this import is installed while another one runs: the running one reads its
    // scripts from the program's folder script by script.
    std::unique_ptr<TAcessoExclusivo> wAcesso = TExecucaoImportacao::TomaAcessoExclusivo();
    const std::unique_ptr<TTravaBanco> wMigracao = TExecucaoImportacao::TomaTravaMigracao();
    const std::string wPrograma = ContextoHost().PastaPrograma();
    ForceDirectories(wPrograma);
    PacoteScripts::Desempacotar(wPacote, wPrograma);

    TfrImportacaoConcorrentes wForm(nullptr, false);
    wForm.Show();  // as the clerk opens it (the temporary-table marker is read then)
    wForm.RaizOrigem = wOrigem;
    if (wAnoFichas > 0) wForm.AnoFichas = wAnoFichas;
    if (!wCalculos.empty()) wForm.edRefFeriasRescisao->SetText(wCalculos);
    const int wLayout = wForm.cbLayout->Items().IndexOf(wLinha.Valor("--layout"));
    if (wLayout < 0) {
        std::string wLista;
        for (const auto& n : wForm.cbLayout->Items()) wLista += "\n  " + n;
        throw Exception("O pacote não tem o layout \"" + wLinha.Valor("--layout") +
                        "\". Layouts do pacote:" + (wLista.empty() ? std::string(" nenhum") : wLista));
    }
    if (wLayout != wForm.cbLayout->ItemIndex()) {
        wForm.cbLayout->SetItemIndex(wLayout);
        wForm.cbLayoutChange();
    }
    if (wForm.ckScripts->Count() == 0)
        throw Exception("O layout \"" + wLinha.Valor("--layout") + "\" não tem scripts.");
    wForm.cbTipoImportacao->SetItemIndex(wTipo == 1 ? 1 : 0);
    wForm.cbTipoImportacaoChange();
    wForm.wAnalisandoCodigosEmpresa = wTipo == 2;
    wForm.ckSelectAllEmp->SetChecked(true);
    wForm.ckSelectAllEmpClick();
    wForm.OnProgresso = [](const std::string& s) {
        std::printf("%s\n", TextoParaTerminal(s, true).c_str());
        std::fflush(stdout);
    };
    const bool wOk = TExecucaoImportacao(wForm, std::move(wAcesso)).Executa();
    wForm.Close();  // as the clerk closes the form after the run (its divergences file is written)
    std::cout.flush();
    // Stopped by the user (the run said where): the shell's code of the signal.
    if (Interrupcao::Pedida()) return 128 + Interrupcao::Sinal();
    // The summary ends every run: what it added, and what it did not write per table.
    std::printf("\n%s%s", TextoResumoTerminal(wForm.pRelatorioImportacao()).c_str(),
                TextoResumoTerminal(RelatorioImportacao::TextoRegistrosIgnorados(wForm.IgnoradosPorScript)).c_str());
    // Each record refused, with why.
    const auto& g = wForm.Gravador;
    if (!g.Recusados.empty()) {
        std::printf("\nRegistros recusados (%d):\n", g.RegistrosRecusados);
        for (const std::string& r : g.Recusados) std::printf(" - %s\n", TextoParaTerminal(r, true).c_str());
        if (g.RegistrosRecusados > static_cast<int>(g.Recusados.size()))
            std::printf(" … e mais %d registro(s)\n", g.RegistrosRecusados - static_cast<int>(g.Recusados.size()));
    }
    if (!g.SemAssociacao.empty()) {
        std::printf("\nCódigos sem associação (%zu):\n", g.SemAssociacao.size());
        for (const std::string& s : g.SemAssociacao) std::printf(" - %s\n", TextoParaTerminal(s, true).c_str());
    }
    // The reason was shown by the form's message.
    if (!wOk) return 1;
    std::printf("\n%zu script(s) executado(s)", wForm.ScriptsExecutados().size());
    if (wForm.CodigoLog() > 0) std::printf("; registro de importação %d", wForm.CodigoLog());
    std::printf("; registros gravados de %d empresa(s) e %d colaborador(es)", wForm.Gravador.EmpresasGravadas(),
                wForm.Gravador.ColaboradoresGravados());
    const int wMantidos = g.RegistrosIgnorados - g.RegistrosRecusados;
    if (wMantidos > 0) std::printf("; %d registro(s) mantidos como estavam", wMantidos);
    if (g.RegistrosRecusados > 0) std::printf("; %d registro(s) recusados", g.RegistrosRecusados);
    std::printf("\n");
    const bool wNada = wTipo != 2 && g.RegistrosGravados == 0 && g.RegistrosIgnorados == 0;
    return g.RegistrosRecusados > 0 || wNada ? cSaidaParcial : 0;
}
