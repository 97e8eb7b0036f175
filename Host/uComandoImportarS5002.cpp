// "dorva esocial importar-s5002": the import of S-5002 return files (single downloaded
// returns or batch returns) into the income-tax record, as the transmission screen runs it:
// the replace question answered at the terminal or by --sim/--nao, a finding per return and a
// summary, exit code 3 when some file or return was refused (the others imported).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandos.h"
#include "uImportaFichaFinanceiraIRRF5002.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"

namespace {

const int cSaidaParcial = 3;

const char* const cAjudaImportarS5002 =
    "Uso:\n"
    "  dorva esocial importar-s5002 --banco ARQ (--arquivo X.xml ... | --pasta DIR) [--empresa N]\n"
    "                               [--modo download|relatorio] [--sim|--nao]\n"
    "      importa os retornos S-5002 (evtIrrfBenef, um por arquivo ou em lote de retorno) na ficha\n"
    "      financeira de IRRF (--modo download, o padrão) ou nas tabelas do relatório de conferência\n"
    "      (--modo relatorio). --pasta lê todos os arquivos .xml da pasta. A empresa de cada retorno\n"
    "      é a do CNPJ do empregador, matriz ou filial em que o CPF é trabalhador (--empresa N exige\n"
    "      que seja a empresa N) e o trabalhador, o do CPF. --sim substitui a ficha que já tem dados\n"
    "      no mês; --nao não substitui (sem nenhum dos dois, a pergunta é feita no terminal quando\n"
    "      alguma ficha já tem dados; sem terminal, é uso inválido, código 2). Cada arquivo entra\n"
    "      inteiro ou não entra; o mesmo retorno\n"
    "      repetido na execução entra uma vez só. Código de saída 3 (feito em parte): algum arquivo\n"
    "      ou retorno foi recusado (XML mal formado, com DOCTYPE ou aninhado demais, que não é\n"
    "      retorno S-5002, ou empresa/trabalhador não cadastrado) e nada do seu arquivo foi gravado\n";

const char* NomeTipo(TTipoItemInconsistencia prTipo) {
    // There is no default case, so a compiler can warn when a new kind is added. Until it gets a
    // case of its own, it would be shown as "informativo".
    switch (prTipo) {
        case tiiErro:
            return "erro";
        case tiiAtencao:
            return "atenção";
        case tiiInformativo:
            break;
    }
    return "informativo";
}

bool EhXml(const std::filesystem::path& prArquivo) {
    // The extension is compared in lower case, so "RET.XML" is taken, while "ret.xml.bak" is not
    // because its extension is ".bak".
    return LowerCase(prArquivo.extension().string()) == ".xml";
}

}  // namespace

int ComandoImportarS5002(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--arquivo", "--pasta", "--empresa", "--modo"}, {"--sim", "--nao"}, true);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaImportarS5002, stdout);
        return 0;
    }
    // Every --arquivo counts, and the words after one are further files.
    std::vector<std::string> wArquivos;
    // The raw words are scanned to collect each --arquivo. The bound i + 1 keeps a final --arquivo
    // without a value from reading past the end. "--arquivo a.xml b.xml --arquivo c.xml" gives a,
    // c and then b, as the loose words are added afterwards.
    for (size_t i = 0; i + 1 < prArgs.size(); ++i)
        if (prArgs[i] == "--arquivo") wArquivos.push_back(prArgs[i + 1]);
    if (wLinha.Tem("--arquivo"))
        for (const std::string& p : wLinha.Posicionais()) wArquivos.push_back(p);
    else if (!wLinha.Posicionais().empty())
        throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais().front() + "\n\n" + cAjudaImportarS5002);
    // The two answers are equal when both options are given or when neither is, so one comparison
    // refuses both cases.
    if (wLinha.Tem("--arquivo") == wLinha.Tem("--pasta"))
        throw EUsoInvalido(std::string("Informe os retornos com --arquivo X.xml ... ou com --pasta DIR (um dos "
                                       "dois)\n\n") +
                           cAjudaImportarS5002);
    if (!wLinha.Tem("--banco")) throw EUsoInvalido(std::string("Falta a opção --banco ARQ\n\n") + cAjudaImportarS5002);
    const std::string wModo = wLinha.Valor("--modo", "download");
    if (wModo != "download" && wModo != "relatorio")
        throw EUsoInvalido("Modo inválido: " + wModo + " (use --modo download ou --modo relatorio)");
    // 0, the default, asks for no particular company, so "--empresa 0" equals leaving it out; only
    // negative numbers are refused.
    const int wEmpresa = wLinha.ValorInteiro("--empresa", 0);
    if (wEmpresa < 0) throw EUsoInvalido("Empresa inválida: " + wLinha.Valor("--empresa"));
    const TRespostaLote wLote = TRespondedorTerminal::RespostaDosArgumentos(prArgs);

    if (wLinha.Tem("--pasta")) {
        const std::string wPasta = wLinha.Valor("--pasta");
        if (!DirectoryExists(wPasta)) throw Exception("A pasta \"" + wPasta + "\" não existe");
        std::vector<std::string> w;
        // Reads this folder only, not its sub-folders. The iterator's order is unspecified, so the
        // names are sorted to make repeated runs process the files in the same order.
        for (const auto& e : std::filesystem::directory_iterator(wPasta))
            if (e.is_regular_file() && EhXml(e.path())) w.push_back(e.path().string());
        std::sort(w.begin(), w.end());
        wArquivos = w;
        if (wArquivos.empty()) throw Exception("A pasta \"" + wPasta + "\" não tem arquivos .xml");
    }

    const std::string wBanco = wLinha.Valor("--banco");
    // A name with ":" is not looked for as a local file and goes to the connection as it is. For
    // the others, a mistyped path is refused here instead of being passed on.
    if (wBanco.find(':') == std::string::npos && !FileExists(wBanco))
        throw Exception("O banco \"" + wBanco + "\" não existe");
    // An unreadable file is refused like a malformed one; the others are still imported.
    std::vector<TArquivoRetorno5002> wRetornos;
    std::vector<std::string> wIlegiveis;
    // All the files are read into memory before the database is opened, so a slow or failing read
    // doesn't happen in the middle of the import.
    for (const std::string& a : wArquivos) {
        try {
            // The return carries only the file name, while an unreadable file is reported with the
            // path as given.
            wRetornos.push_back({ExtractFileName(a), LerArquivoTexto(a)});
        } catch (const std::exception& e) {
            wIlegiveis.push_back(a + ": " + e.what());
        }
    }

    TConexaoQDR::Abrir(wBanco);
    // Declared before the installation object, which holds its address; reverse destruction then
    // removes the installation while the responder still exists.
    TRespondedorComando wTerminal(wLote);
    TDialogosQDR::TInstalacao wInstalacao(&wTerminal);
    TInconsistencias_QDR wAchados(nullptr);
    // Every return's outcome is shown, however many there are.
    wAchados.SetLimiteQuantidadeInconsistencias(1000000);
    TImportaFichaFinanceiraIRRF5002 wDriver(nullptr);
    // The driver reports through this list, so it must be set before ExecuteArquivos. The list is
    // printed after the connection is closed.
    wDriver.Inconsistencia = &wAchados;
    // Only the report mode names a table; in download mode the driver keeps the one it starts
    // with.
    if (wModo == "relatorio") wDriver.Tabela = "KRH_ESOCIAL_CONSOLIDIRRF";
    // Skipped when no file could be read. The run still goes on to the report, where the
    // unreadable files give exit code 3.
    if (!wRetornos.empty()) wDriver.ExecuteArquivos(wRetornos, wEmpresa);
    wTerminal.ExigirRespostas();
    std::cout.flush();
    TConexaoQDR::Fechar();

    for (const std::string& i : wIlegiveis)
        std::printf("[erro] Arquivo não lido: %s\n", TextoParaTerminal(i, true).c_str());
    for (int i = 0; i < wAchados.Count(); ++i) {
        const TItemInconsistencia* a = wAchados.Items(i);
        std::string wChave;
        // Starts at 1, so the first key is left out, and empty keys are skipped: "x", "12", "",
        // "Maio" gives "12; Maio". With nothing left to show, the parentheses are dropped too.
        for (size_t k = 1; k < a->FChaves.size(); ++k)
            if (!a->FChaves[k].empty()) wChave += (wChave.empty() ? "" : "; ") + a->FChaves[k];
        // The temporary texts behind these c_str() calls live until the printf call is complete.
        // Storing such a pointer in a variable first would leave it dangling.
        std::printf("[%s] %s%s\n", NomeTipo(a->FTipo), TextoParaTerminal(a->FDescricao, true).c_str(),
                    wChave.empty() ? "" : (" (" + TextoParaTerminal(wChave, true) + ")").c_str());
    }
    // Unreadable files never reached the driver, so they are added to its count: 2 refused returns
    // and 1 unreadable file give 3.
    const int wRecusados = wDriver.QtdRecusados() + static_cast<int>(wIlegiveis.size());
    if (wDriver.Cancelado()) {
        std::printf("\nImportação cancelada: nada foi gravado\n");
    } else {
        std::printf("\n%d retorno(s) importado(s), %d não importado(s) por já haver dados na ficha, %d recusado(s)",
                    wDriver.QtdImportados(), wDriver.QtdNaoImportados(), wRecusados);
        if (wDriver.QtdRepetidos() > 0) std::printf(", %d repetido(s) na execução", wDriver.QtdRepetidos());
        std::printf("\n");
    }
    // Returns skipped because the record already had data, and repeated ones, are not refusals: a
    // run with only those ends with 0.
    return wRecusados > 0 ? cSaidaParcial : 0;
}
