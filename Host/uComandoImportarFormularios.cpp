// The import's parameters and report forms on the command line: the parameters shown, cleared,
// set one by one or from a file, stored with the form's checks, and written to a file; the
// report of the latest import, or of one by its code, shown and written to a file.
#include "uComandoImportarFormularios.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "VCL/uArquivoSeguro.h"
#include "uComandos.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "ufrParametrosImportacao.h"
#include "ufrRelatorioImportacao.h"

namespace {

const char* const cAjudaParametros =
    "Uso:\n"
    "  dorva importar parametros --banco ARQ [--limpar] [--importar ARQ]\n"
    "                            [--definir NOME=VALOR[,NOME=VALOR...]] [--exportar ARQ]\n"
    "      mostra e altera os parâmetros gerais da importação (a tela \"Parâmetros gerais para\n"
    "      importação de concorrentes\"); valem para todos os layouts. --limpar faz o que o botão\n"
    "      de limpar faz (as escolhas de Sim ou Não ficam em branco: informe-as com --definir);\n"
    "      --importar lê um arquivo exportado (linhas Parametro;Valor;Descrição); --definir muda\n"
    "      parâmetros pelo nome (PROPADMEMP=1, RelacionaSinTrab=Sim, CALCFCNAFNEMP=True, SNPT=11;\n"
    "      um valor que não serve mostra as opções); depois o botão de confirmar grava, com as\n"
    "      mesmas verificações da tela. Uma linha do arquivo que não serve é mostrada e nada é\n"
    "      gravado. --exportar grava os valores (depois das alterações) nesse formato. Código de\n"
    "      saída 1 quando a tela recusou gravar ou o arquivo tem linhas com erro.\n";

const char* const cAjudaRelatorio =
    "Uso:\n"
    "  dorva importar relatorio --banco ARQ [--codigo N] [--exportar ARQ]\n"
    "      mostra o relatório de uma importação (o registro da execução, as empresas gravadas e as\n"
    "      verbas associadas por empresa, colaborador e sindicato): da última importação realizada,\n"
    "      ou da de código N. --exportar grava o mesmo texto no arquivo. Código de saída 1 quando\n"
    "      não há essa importação.\n";

void Imprime(const std::string& s) {
    std::printf("%s\n", TextoParaTerminal(s).c_str());
}

// Walks the parameters in their declared order and prints a page or group heading when its name
// differs from the previous one. Parameters of one page and group therefore have to stay next to
// each other in Parametros(), or their heading is printed again.
void ListaParametros(const TfrParGerImportacaoConcorrentes& f) {
    std::string wPagina, wGrupo;
    for (const auto& p : TfrParGerImportacaoConcorrentes::Parametros()) {
        // The assignment inside the call remembers the new page while printing it, so the next
        // parameter of the same page prints no heading.
        if (p.Pagina != wPagina) Imprime("[" + (wPagina = p.Pagina) + "]");
        if (p.Grupo != wGrupo) Imprime(" " + Trim(wGrupo = p.Grupo));
        std::string wLinha = "   " + p.Nome + " = " + f.ValorTexto(p);
        // Numbers and plans are listed by value alone; the other types also show, in parentheses,
        // the text the form displays for that value.
        if (p.Tipo != TTipoParametroImportacao::tpNumero && p.Tipo != TTipoParametroImportacao::tpPlano)
            wLinha += "  (" + f.TextoExibido(p) + ")";
        Imprime(wLinha + "  " + p.Rotulo);
    }
}

}  // namespace

std::string TextoResumoTerminal(const std::string& prTexto) {
    std::string w;
    // Each "\r" becomes one "\n", so "A\rB" prints as two lines. A "\r\n" pair would give a blank
    // line, so the input is expected to end its lines with "\r" alone.
    for (char c : prTexto) w += c == '\r' ? '\n' : c;
    return TextoParaTerminal(w);
}

int ComandoImportarParametros(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--importar", "--exportar", "--definir"}, {"--limpar"}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaParametros, stdout);
        return 0;
    }
    // The pairs are checked before the database is opened: a malformed one is bad usage.
    std::vector<std::pair<std::string, std::string>> wPares;
    if (wLinha.Tem("--definir")) {
        std::string wResto = wLinha.Valor("--definir");
        size_t p = 0;
        // The test is <= so that an empty last piece is seen too. "A=1,B=2" gives the pieces at 0
        // and 4, then p is 8 and the loop ends; "A=1," gives "A=1" and then an empty piece, which
        // is refused as bad usage.
        while (p <= wResto.size()) {
            // Without a further comma, find gives npos and min turns it into the end of the text.
            // A value therefore can't contain a comma.
            const size_t q = std::min(wResto.find(',', p), wResto.size());
            const std::string wPar = wResto.substr(p, q - p);
            // The first "=" separates, so a value may contain others. The name is trimmed below,
            // but the value is passed on exactly as typed.
            const size_t wIgual = wPar.find('=');
            if (wIgual == std::string::npos || Trim(wPar.substr(0, wIgual)).empty())
                throw EUsoInvalido("--definir espera NOME=VALOR, não \"" + wPar + "\"\n\n" + cAjudaParametros);
            wPares.emplace_back(Trim(wPar.substr(0, wIgual)), wPar.substr(wIgual + 1));
            p = q + 1;
        }
    }
    // Tested before the session is started, so a wrong path ends the run before the form exists.
    if (wLinha.Tem("--importar") && !FileExists(wLinha.Valor("--importar")))
        throw Exception("O arquivo \"" + wLinha.Valor("--importar") + "\" não existe");
    TSessaoComando wSessao(wLinha, cAjudaParametros);

    TfrParGerImportacaoConcorrentes wForm(nullptr);
    wForm.Show();
    // Decides whether the confirm button is pressed at all. With only --banco or --exportar
    // nothing was changed, so the form is just closed.
    const bool wAltera = wLinha.Tem("--limpar") || wLinha.Tem("--importar") || !wPares.empty();
    // The order is clear, file, then single values, so a later step has the last word: a parameter
    // present in the file and in --definir ends with the value from --definir.
    if (wLinha.Tem("--limpar")) wForm.spLimpaCampos->Click();
    if (wLinha.Tem("--importar")) {
        const auto wFalhas = wForm.ImportaArquivo(wLinha.Valor("--importar"));
        // One refused line is enough to stop. Lines already accepted are only in the form, and
        // returning before spOKClick leaves them unstored.
        if (!wFalhas.empty()) {
            for (const auto& f : wFalhas) Imprime(f);
            Imprime(IntToStr(int64_t(wFalhas.size())) + " linha(s) de \"" + wLinha.Valor("--importar") +
                    "\" não importada(s); nada foi gravado.");
            return 1;
        }
    }
    // The first pair the form refuses ends the run, and the pairs before it are dropped with the
    // form for the same reason.
    for (const auto& [n, v] : wPares) {
        std::string wMotivo;
        if (!wForm.DefineValor(n, v, wMotivo)) {
            Imprime("Parâmetro não alterado: " + wMotivo + "; nada foi gravado.");
            return 1;
        }
    }
    if (wAltera) {
        // The form's own checks decide here. After --limpar the Yes or No choices are blank, hence
        // the extra hint in the message.
        if (!wForm.spOKClick()) {
            // The form's message said why.
            Imprime(std::string("Parâmetros não gravados.") +
                    (wLinha.Tem("--limpar") ? " Depois de --limpar, escolha com --definir os parâmetros de Sim ou Não "
                                              "(RelacionaSinTrab=Sim|Nao, RelacionaItiTrab=Sim|Nao)."
                                            : ""));
            return 1;
        }
        Imprime("Parâmetros gravados.");
    } else {
        wForm.Close();
    }
    // What is stored, as the form shows it when opened again.
    TfrParGerImportacaoConcorrentes wGravado(nullptr);
    if (wLinha.Tem("--exportar")) {
        wGravado.ExportaArquivo(wLinha.Valor("--exportar"));
        Imprime("Parâmetros exportados para \"" + wLinha.Valor("--exportar") + "\".");
    }
    ListaParametros(wGravado);
    wGravado.Close();
    return 0;
}

int ComandoImportarRelatorio(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--codigo", "--exportar"}, {}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaRelatorio, stdout);
        return 0;
    }
    // 0 means the latest import, so a typed 0 is refused rather than quietly taken as that.
    int wCodigo = 0;
    if (wLinha.Tem("--codigo") && (!TryStrToInt(wLinha.Valor("--codigo"), wCodigo) || wCodigo <= 0))
        throw EUsoInvalido("Código de importação inválido: " + wLinha.Valor("--codigo") + "\n\n" + cAjudaRelatorio);
    TSessaoComando wSessao(wLinha, cAjudaRelatorio);

    TfrRelImportacao wForm(nullptr);
    wForm.Show();
    if (wCodigo > 0) {
        // The latest-import box is clicked before the code is filled in. Without --codigo both
        // steps are skipped and the form keeps the selection it opened with.
        wForm.ckUltimaImportacao->Click();
        wForm.edCODIMP->SetText(IntToStr(wCodigo));
    }
    wForm.spPreviaImpressao->Click();
    std::fputs(TextoParaTerminal(wForm.Previa()).c_str(), stdout);
    // The form gives no success flag, so success is read from the selected code and from its text.
    // Rewording "não encontrada" in the form would change the exit code here.
    const bool wAchou = wForm.CodigoSelecionado() > 0 && wForm.Previa().find("não encontrada") == std::string::npos;
    // The file is written only for a report that was found, so a failed search doesn't replace an
    // earlier export.
    if (wAchou && wLinha.Tem("--exportar")) {
        GravarArquivoSeguro(wLinha.Valor("--exportar"), wForm.Previa());
        Imprime("Relatório exportado para \"" + wLinha.Valor("--exportar") + "\".");
    }
    wForm.Close();
    // Only the case of no selected code needs a message here; for an unknown code, the preview
    // printed above already says it was not found.
    if (!wAchou && wForm.CodigoSelecionado() == 0) Imprime("Nenhuma importação registrada.");
    return wAchou ? 0 : 1;
}
