// "dorva importar relacao" and "dorva importar contas": the company relation and the account
// mapping of an import, driven as a clerk drives their screens: a relation or mapping file
// imported, a filter, a fill action, cells typed, then the close (or the export), which passes
// only when the screen's checks pass. The relation's rows are saved as the import form saves
// them when the screen closes; the account mapping stores itself on every close attempt.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandos.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "ufrAssociaContasImportacao.h"
#include "ufrSelecionaEmpresas.h"

namespace {

const int cSaidaParcial = 3;

const char* const cAjudaRelacao =
    "Uso:\n"
    "  dorva importar relacao --banco ARQ [--contabil] [--importar ARQ.csv | --importar-novo ARQ.csv]\n"
    "                         [--filtro-codigo N] [--filtro-nome TEXTO] [--preencher ACAO]\n"
    "                         [--definir \"ORIGEM[/FILIAL]=DESTINO[,PLANO_TRIB[,PLANO_CONT]];...\"]\n"
    "                         [--exportar ARQ.csv] [--sim|--nao]\n"
    "      o relacionamento das empresas do outro sistema com as empresas do sistema, como\n"
    "      na tela \"Seleção de empresas\", nesta ordem: --importar lê um arquivo no formato antigo\n"
    "      (campos separados por \"^\": matriz, filial, destino, nome, plano tributação, plano\n"
    "      contabilização[, documento]); --importar-novo um da configuração geral (\";\", com\n"
    "      cabeçalho: matriz, destino, nome, documento, regime, atividade, com participante; os\n"
    "      planos vêm dos parâmetros gerais); --filtro-codigo/--filtro-nome gravam e aplicam o\n"
    "      filtro; --preencher zerar|kestel|sequencial|ultima|planos-vazios|planos-todos é uma\n"
    "      opção de preenchimento; --definir digita nas células (destino 0 ou vazio: a empresa não\n"
    "      é importada; filial 0 quando omitida). Ao fechar (ou exportar) o relacionamento é\n"
    "      conferido: passando, as linhas são gravadas de uma vez (tudo ou nada) e --exportar grava\n"
    "      o arquivo no formato antigo; não passando, nada do que foi digitado é gravado (código de\n"
    "      saída 1). --contabil: importação de sistema contábil (sem plano de contabilização).\n"
    "      Só com --banco, lista o relacionamento sem conferir nada. Código de saída 3: o arquivo\n"
    "      importado tinha linhas recusadas (listadas).\n";

const char* const cAjudaContas =
    "Uso:\n"
    "  dorva importar contas --banco ARQ --layout NOME [--importar ARQ.csv] [--preencher-78]\n"
    "                        [--definir \"PLANO/CONTA_ORIGEM=CONTA;...\"] [--exportar ARQ.csv]\n"
    "      a associação das contas do outro sistema às contas analíticas do plano de contas\n"
    "      para os lançamentos contábeis do layout NOME, como na tela \"Associação\n"
    "      de contas\", nesta ordem: --importar lê um arquivo \"leiaute;conta de origem;plano;conta\"\n"
    "      (todos os layouts); --preencher-78 dá a conta 78 às contas ainda não configuradas;\n"
    "      --definir digita a conta de cada linha; --exportar grava o arquivo com todos os\n"
    "      layouts. Ao fechar, o que foi digitado é gravado e cada conta é conferida: uma conta\n"
    "      não configurada, inexistente no plano ou título recusa o fechamento (código de saída 1).\n";

// Splits a --definir text at ";" into trimmed entries and drops the empty ones, so "a=1; ;b=2;"
// gives "a=1" and "b=2", and an empty text gives an empty list. An entry can't contain ";" itself.
std::vector<std::string> Entradas(const std::string& prTexto) {
    std::vector<std::string> w;
    size_t i = 0;
    while (i <= prTexto.size()) {
        const size_t p = prTexto.find(';', i);
        const std::string e = Trim(prTexto.substr(i, p == std::string::npos ? std::string::npos : p - i));
        if (!e.empty()) w.push_back(e);
        if (p == std::string::npos) break;
        i = p + 1;
    }
    return w;
}

void Imprime(const std::string& prLinha) {
    std::printf("%s\n", TextoParaTerminal(prLinha, true).c_str());
}

// Turns a null column into an empty text, so the listing keeps its "^" separators and each column
// stays in its place.
std::string Campo(TClientDataSetQDR& d, const char* c) {
    return d.FieldByName(c).IsNull() ? std::string() : d.FieldByName(c).AsString();
}

}  // namespace

int ComandoImportarRelacao(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs,
                         {"--banco", "--importar", "--importar-novo", "--filtro-codigo", "--filtro-nome", "--preencher",
                          "--definir", "--exportar"},
                         {"--sim", "--nao", "--contabil"}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaRelacao, stdout);
        return 0;
    }
    if (!wLinha.Posicionais().empty())
        throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais().front() + "\n\n" + cAjudaRelacao);
    if (!wLinha.Tem("--banco")) throw EUsoInvalido(std::string("Falta a opção --banco\n\n") + cAjudaRelacao);
    // Both files would fill the same relation in two different formats, so a run takes only one of
    // them.
    if (wLinha.Tem("--importar") && wLinha.Tem("--importar-novo"))
        throw EUsoInvalido("Use --importar ou --importar-novo, não os dois");
    const std::string wPreencher = wLinha.Valor("--preencher");
    // An action must be both in this list and in the chain of tests that clicks the menu items.
    // One that is only in the list would be accepted and then do nothing.
    static const std::vector<std::string> cAcoes = {"zerar",  "kestel",        "sequencial",
                                                    "ultima", "planos-vazios", "planos-todos"};
    // The option's presence is tested first, so leaving out --preencher is fine while an empty or
    // misspelt action is bad usage, found before the database is opened.
    if (wLinha.Tem("--preencher") && std::find(cAcoes.begin(), cAcoes.end(), wPreencher) == cAcoes.end())
        throw EUsoInvalido("Ação de preenchimento inválida: " + wPreencher +
                           " (use zerar, kestel, sequencial, ultima, planos-vazios ou planos-todos)");
    const TRespostaLote wLote = TRespondedorTerminal::RespostaDosArgumentos(prArgs);

    TSessaoComando wSessao(wLinha, cAjudaRelacao, wLote);
    // Set before the form is created, and in both cases, so that the form doesn't work with a kind
    // of import left in the shared context.
    ContextoHost().TipoImportacaoConcorrentes = wLinha.Tem("--contabil") ? 1 : 0;

    // Declared before the form, which is given the bare pointer. Locals are destroyed in reverse
    // order, so the query outlives the form that uses it.
    std::unique_ptr<TSQLMGR> wDAO(TSQLMGR::CreateMgr(nullptr));
    wDAO->CommandText(TfrSelecionaEmpresas::SQLRelacao(), eaNone);
    auto wForm = std::make_unique<TfrSelecionaEmpresas>(nullptr);
    wForm->SetDAO(wDAO.get());
    wForm->Show();
    bool wRecusas = false;
    if (wLinha.Tem("--importar")) wForm->mmImpRelacionamentoPadraoClick(wLinha.Valor("--importar"));
    if (wLinha.Tem("--importar-novo")) wForm->mmImpRelacionamentoConfGeralClick(wLinha.Valor("--importar-novo"));
    // Counted right after the import, so only findings present at this point lead to exit code 3.
    // Findings added by later steps, such as the checks on closing, don't change it.
    wRecusas = wForm->Inconsistencias->Count() > 0;
    // One filter is enough; the other field is then filled with whatever Valor gives for the
    // absent option. The window gets the form as its owner, which is why it isn't deleted here.
    if (wLinha.Tem("--filtro-codigo") || wLinha.Tem("--filtro-nome")) {
        TfrFiltroEmpresasImportacao* wFiltro = new TfrFiltroEmpresasImportacao(wForm.get());
        wFiltro->edCODEMP->SetText(wLinha.Valor("--filtro-codigo"));
        wFiltro->edDESCEMP->SetText(wLinha.Valor("--filtro-nome"));
        // A refused filter ends the run before any fill action or typed cell, and before
        // GravaRelacao.
        if (!wFiltro->spConfirmarClick()) return 1;
    }
    // The fill runs after the filter and before --definir, so typed cells can correct what the
    // fill produced. At most one of these tests matches.
    if (wPreencher == "zerar") wForm->mmZerarCodigos->Click();
    if (wPreencher == "kestel") wForm->mmCodigoKMAR->Click();
    if (wPreencher == "sequencial") wForm->mmCodigoSeqInicio->Click();
    if (wPreencher == "ultima") wForm->mmCodigoSeqFim->Click();
    if (wPreencher == "planos-vazios" || wPreencher == "planos-todos") {
        // The menu item may be hidden. Clicking its sub-items anyway would do something the screen
        // doesn't offer, so the run stops with the item's own caption.
        if (!wForm->mmPreencheTribECont->Visible())
            throw Exception("A opção \"" + wForm->mmPreencheTribECont->Caption() +
                            "\" não está disponível nesta instalação.");
        (wPreencher == "planos-vazios" ? wForm->pmPreencheSomenteVazios : wForm->pmSobrescreverTodos)->Click();
    }
    // Each entry finds its row and then types up to three cells in it. "10/2=5,3,7" goes to origin
    // 10, branch 2, and types destination 5, tax plan 3 and accounting plan 7. A bad entry stops
    // the run, and cells typed before it are not saved because GravaRelacao comes much later.
    for (const std::string& e : Entradas(wLinha.Valor("--definir"))) {
        const size_t wIgual = e.find('=');
        if (wIgual == std::string::npos) throw EUsoInvalido("Entrada de --definir sem \"=\": " + e);
        const std::string wChave = Trim(e.substr(0, wIgual));
        const size_t wBarra = wChave.find('/');
        const std::string wOrigem = Trim(wChave.substr(0, wBarra));
        // Without "/" the branch is "0". In that case wBarra is npos and the substr above took the
        // whole key as the origin, so "10=5" means origin 10, branch 0.
        const std::string wFilial = wBarra == std::string::npos ? "0" : Trim(wChave.substr(wBarra + 1));
        // DigitaCelula is given no row, only a column and a value, so the row must be found first.
        if (!wForm->LocalizaLinha(wOrigem, wFilial))
            throw Exception("O relacionamento não tem a empresa " + wOrigem + ", filial " + wFilial + ".");
        std::vector<std::string> wValores;
        std::string wResto = e.substr(wIgual + 1);
        // Cuts at each comma and leaves the last piece for the push_back below. Empty pieces are
        // kept because position matters: "5,,7" gives "5", "" and "7", and "10=" gives one empty
        // destination.
        for (size_t p; (p = wResto.find(',')) != std::string::npos; wResto = wResto.substr(p + 1))
            wValores.push_back(Trim(wResto.substr(0, p)));
        wValores.push_back(Trim(wResto));
        // The limit matches the three columns below; a fourth value would index past the end of
        // the array.
        if (wValores.size() > 3) throw EUsoInvalido("Entrada de --definir com valores demais: " + e);
        // The order is that of the values in --definir. Values left out at the end leave their
        // columns untouched.
        static const char* const cColunas[] = {"BDDESTINO", "BDPLATRIB", "BDCODPLACONT"};
        for (size_t i = 0; i < wValores.size(); ++i) wForm->DigitaCelula(cColunas[i], wValores[i]);
    }

    // A reference into the form's own dataset, so it is valid only while wForm lives. Listing
    // moves the dataset's current row to the end.
    TClientDataSetQDR& d = *wForm->Dados();
    const auto Lista = [&] {
        Imprime("Matriz^Filial^Destino^Nome^Documento^Plano tributação^Plano contabilização");
        for (d.First(); !d.Eof(); d.Next())
            Imprime(Campo(d, "BDCODORI") + "^" + Campo(d, "BDMATORI") + "^" + Campo(d, "BDDESTINO") + "^" +
                    Campo(d, "EDNOMEMP") + "^" + Campo(d, "EDCNPJEMP") + "^" + Campo(d, "BDPLATRIB") + "^" +
                    Campo(d, "BDCODPLACONT"));
        Imprime("Empresas: " + wForm->lbTotEmps->Caption() + "; empresas selecionadas: " + wForm->lbEmpsSel->Caption());
    };
    // Only listing: nothing typed, nothing to save, so no close and none of its checks.
    const bool wSoLista = !wLinha.Tem("--importar") && !wLinha.Tem("--importar-novo") &&
                          !wLinha.Tem("--filtro-codigo") && !wLinha.Tem("--filtro-nome") &&
                          !wLinha.Tem("--preencher") && !wLinha.Tem("--definir") && !wLinha.Tem("--exportar");
    if (wSoLista) {
        Lista();
        return 0;
    }

    // The close, or the export: the relation is saved only when the checks pass.
    bool wFechou;
    if (wLinha.Tem("--exportar")) {
        wForm->spExportacaoClick();
        wFechou = wForm->wFechou == 1;
    } else {
        wForm->Close();
        wFechou = wForm->wFechou == 0;
    }
    // Called after the close, which may ask questions, and before the save, so that a question
    // without an answer is dealt with before any row is written.
    wSessao.ExigirRespostas();
    // Printed even when the checks failed, so the user sees the rows that have to be corrected.
    Lista();
    if (!wFechou) {
        Imprime("O relacionamento não foi gravado.");
        return 1;
    }
    // The one place where the rows are saved; each refusal above returns or throws before reaching
    // it.
    TfrSelecionaEmpresas::GravaRelacao(d);
    Imprime("Relacionamento gravado.");
    if (wLinha.Tem("--exportar")) {
        // As the import form does: a fresh screen over the saved rows writes the file.
        wDAO->CommandText(TfrSelecionaEmpresas::SQLRelacao(), eaNone);
        auto wNovo = std::make_unique<TfrSelecionaEmpresas>(nullptr);
        wNovo->SetDAO(wDAO.get());
        wNovo->ExportaCSV(wLinha.Valor("--exportar"));
    }
    // Refused lines in the imported file don't block the save: if the remaining relation passes
    // the checks, it is stored and the result is 3. When the checks fail, the 1 returned above
    // takes precedence.
    return wRecusas ? cSaidaParcial : 0;
}

int ComandoImportarContas(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--layout", "--importar", "--definir", "--exportar"}, {"--preencher-78"},
                         false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaContas, stdout);
        return 0;
    }
    if (!wLinha.Posicionais().empty())
        throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais().front() + "\n\n" + cAjudaContas);
    for (const char* o : {"--banco", "--layout"})
        if (!wLinha.Tem(o)) throw EUsoInvalido(std::string("Falta a opção ") + o + "\n\n" + cAjudaContas);
    const std::string wLayout = wLinha.Valor("--layout");
    // Exactly 30 is accepted and 31 is bad usage, found before the session is started.
    if (wLayout.size() > 30) throw EUsoInvalido("O nome do layout tem mais de 30 caracteres: " + wLayout);

    TSessaoComando wSessao(wLinha, cAjudaContas);

    std::unique_ptr<TDAOFactory> wDAO(TfrAssociaContasImportacao::CriaDAO(nullptr));
    wDAO->CommandText(TfrAssociaContasImportacao::SQLContas(wLayout), eaNone);
    auto wForm = std::make_unique<TfrAssociaContasImportacao>(nullptr);
    wForm->SetDAO(wDAO.get());
    wForm->Show();
    // The imported file comes first, then the fill with account 78, which is for accounts not
    // configured yet, and the typed cells last, so each step builds on the one before.
    if (wLinha.Tem("--importar")) wForm->btImportarClick(wLinha.Valor("--importar"));
    if (wLinha.Tem("--preencher-78")) wForm->Label1Click();
    for (const std::string& e : Entradas(wLinha.Valor("--definir"))) {
        // The last "=" and the first "/" are used so that the origin account may contain both
        // signs: "3/1.1=A=45" is plan 3, origin "1.1=A", account "45".
        const size_t wIgual = e.rfind('=');
        const size_t wBarra = e.find('/');
        int wPlano = 0;
        // The "/" has to come before the "=", as in "3/10=45". For "3=1/2" the length computed
        // below would wrap around, since size_t is unsigned, so such an entry is refused here.
        if (wIgual == std::string::npos || wBarra == std::string::npos || wBarra > wIgual ||
            !TryStrToInt(Trim(e.substr(0, wBarra)), wPlano))
            throw EUsoInvalido("Entrada de --definir fora do formato PLANO/CONTA_ORIGEM=CONTA: " + e);
        // Searched for exactly as typed, blanks included; it is trimmed only for the error
        // message.
        const std::string wOrigem = e.substr(wBarra + 1, wIgual - wBarra - 1);
        if (!wForm->LocalizaLinha(wOrigem, wPlano))
            throw Exception("O layout não tem a conta de origem \"" + Trim(wOrigem) + "\" no plano " +
                            IntToStr(wPlano) + ".");
        wForm->DigitaCelula("BDCONTA", e.substr(wIgual + 1));
    }
    // Runs before the close, so it doesn't depend on the close being accepted, unlike the
    // relation's export, which waits for the checks.
    if (wLinha.Tem("--exportar")) wForm->btExportarClick(wLinha.Valor("--exportar"));
    wForm->Close();
    TClientDataSetQDR& d = *wForm->Dados();
    Imprime("Plano^Conta de origem^Conta");
    for (d.First(); !d.Eof(); d.Next())
        Imprime(Campo(d, "BDCODTPLA") + "^" + Campo(d, "BDCONTAORI") + "^" + Campo(d, "BDCONTA"));
    // Here a true wFechou means the close was accepted. Exit code 1 doesn't mean the typed
    // accounts were lost, so a next run can go on from them.
    if (!wForm->wFechou) {
        Imprime("A associação foi gravada, mas tem contas a configurar.");
        return 1;
    }
    Imprime("Associação de contas gravada.");
    return 0;
}
