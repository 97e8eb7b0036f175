// "dorva importar associacoes": the code mappings of a layout as the import's association
// screens keep them: the pay items' pairs of the layout exported or imported, and the
// termination-reason, situation-reason and class screens driven as a clerk does (their export
// and import buttons, and their checks on closing, which also the union and itinerary
// screens have); and the pay-item screen's conversion of the older product's tables, which
// links their pay items automatically.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ModuloEnlace/uAcessoExclusivo.h"
#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uRespondedorTerminal.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "VCL/uRestaura.h"
#include "uComandos.h"
#include "uExecucaoImportacao.h"
#include "uLinhaComando.h"
#include "uSessaoComando.h"
#include "ufrAssociaVerbasImportacao.h"
#include "ufrImportacaoConcorrentes.h"
#include "ufrMapeamentoCodigos.h"

namespace {

const char* const cAjudaAssociacoes =
    "Uso:\n"
    "  dorva importar associacoes --banco ARQ --layout NOME (--exportar ARQ | --importar ARQ | --verificar |\n"
    "                 --origem PASTA) [--tabela verbas|rescisao|situacao|sindicatos|itinerarios|classes]\n"
    "      as associações (De-Para) do layout NOME. --tabela verbas (o padrão): as verbas do layout,\n"
    "      exportadas para ARQ ou importadas de ARQ (só as linhas do layout). --tabela rescisao,\n"
    "      situacao ou classes: a tela de associação exporta todas as associações (de todos os\n"
    "      layouts) ou importa o arquivo, como seus botões fazem, e fecha com a sua conferência.\n"
    "      --verificar: só a conferência ao fechar da tela (rescisao, situacao, sindicatos,\n"
    "      itinerarios, classes), com a sua mensagem; sem --tabela, a de cada uma dessas telas.\n"
    "      --origem (só verbas): a tela de associação de verbas converte as tabelas do sistema\n"
    "      anterior de PASTA (que faz o papel da unidade do programa): QDR/KMAR/Base/TVERBAS.DB e\n"
    "      TVERBAUX.DB, e as tabelas de pagamento (IMPFOL, IMPFER, ...) de cada pasta de empresa de\n"
    "      QDR/KMAR/Empresas (as relacionadas, ou todas enquanto nenhuma estiver); cada verba\n"
    "      encontrada é associada à verba de mesmo código e descrição, ou fica com 0 para associar.\n"
    "      Uma tabela ausente ou danificada é recusada antes de qualquer cópia (código 1).\n"
    "      Arquivos: uma linha por associação, campos\n"
    "      separados por \"^\" (layout, código de origem, descrição, código no sistema); um campo\n"
    "      com \"^\" ou aspas vai entre aspas. Código de saída 1 quando a conferência recusa ou uma\n"
    "      linha do arquivo não foi gravada (as outras ficam gravadas).\n";

struct TTabelaOpcao {
    const char* Nome;
    bool Verbas;
    TTipoMapeamentoCodigos Tipo;
};

const TTabelaOpcao cTabelas[] = {
    {"verbas", true, TTipoMapeamentoCodigos::Rescisao},
    {"rescisao", false, TTipoMapeamentoCodigos::Rescisao},
    {"situacao", false, TTipoMapeamentoCodigos::Situacao},
    {"sindicatos", false, TTipoMapeamentoCodigos::Sindicato},
    {"itinerarios", false, TTipoMapeamentoCodigos::Itinerario},
    {"classes", false, TTipoMapeamentoCodigos::Classe},
};

void Mostra(const std::string& prTexto) {
    std::printf("%s\n", TextoParaTerminal(prTexto).c_str());
}

int Resultado(const std::vector<std::string>& prRecusadas, int prLinhas, int prGravadas) {
    for (const auto& r : prRecusadas) Mostra(r);
    std::printf("%d linha(s) lida(s), %d gravada(s), %zu recusada(s)\n", prLinhas, prGravadas, prRecusadas.size());
    return prRecusadas.empty() ? 0 : 1;
}

struct TResultadoTela {
    int Linhas = 0;
    bool Recusou = false;  // the screen's check refused to close
    bool Importou = false;
    TfrAssociaCodigos::TResultadoImportacao Importacao;
};

// The screen as the clerk works it: the file button (the dialog answered with the file),
// then closing it, which runs its checks.
TResultadoTela DirigeTela(const TTabelaOpcao& prTabela, const std::string& prLayout, const TLinhaComando& prLinha) {
    const std::string wArquivo = prLinha.Tem("--exportar") ? prLinha.Valor("--exportar") : prLinha.Valor("--importar");
    const auto wManipulador = TDialogoArquivoQDR::Manipulador;
    TDialogoArquivoQDR::Manipulador = [&](TDialogoArquivoQDR& d) {
        d.FileName = wArquivo;
        return true;
    };
    TAoSair wRestaura([&] { TDialogoArquivoQDR::Manipulador = wManipulador; });
    int wPasso = 0;
    TResultadoTela r;
    r.Linhas = AbreMapeamentoCodigos(nullptr, prTabela.Tipo, prLayout, [&](TfrAssociaCodigos& f) {
        if (wPasso++ > 0) return false;  // a refused close: the clerk stops there
        if (prLinha.Tem("--exportar")) f.spExportacao->Click();
        if (prLinha.Tem("--importar")) {
            f.spImportacao->Click();
            r.Importacao = f.UltimaImportacao();
            r.Importou = true;
        }
        f.Close();
        return true;
    });
    r.Recusou = wPasso > 1;
    return r;
}

// The pay-item mapping form over the layout's pairs converts the older product's tables of
// prOrigem, as the import form opens it; the work tables it fills are the import's, so no
// import may run meanwhile.
int ConverteVerbas(const std::string& prLayout, const std::string& prOrigem) {
    const std::unique_ptr<TAcessoExclusivo> wAcesso = TExecucaoImportacao::TomaAcessoExclusivo();
    const std::unique_ptr<TTravaBanco> wMigracao = TExecucaoImportacao::TomaTravaMigracao();
    // The query outlives the forms that show it.
    std::unique_ptr<TDAOFactory> q(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dmImportacao", "cdsVerbas", "KRH_TASSVERB", dtFireBird, tpTable, ""));
    q->CommandTextParams("select * from KRH_TASSVERB where BDLAYOUT = ? order by BDVERBADORVA", {prLayout}, eaNone);
    std::unique_ptr<TfrImportacaoConcorrentes> wDono;
    {
        // The layout's scripts play no part here: what the form says of them on opening is not shown.
        TDialogosQDR::TInstalacao wSemAvisos(nullptr);
        wDono = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
    }
    TfrImportacaoConcorrentes& wImportacao = *wDono;
    wImportacao.RaizOrigem = prOrigem;
    wImportacao.cbLayout->SetText(prLayout);
    auto* wForm = new TfrAssociaVerbasImportacao(&wImportacao);
    wForm->SetDataSource(q.get());
    const int wArquivos = wForm->ConverteTabelasOrigem();
    int wAssociadas = 0, wPendentes = 0;
    TClientDataSetQDR& d = *q->GetInstanceFactory();
    for (d.First(); !d.Eof(); d.Next()) ++(d.FieldByName("BDVERBADORVA").AsInteger() > 0 ? wAssociadas : wPendentes);
    wForm->Close();
    for (const std::string& l : wImportacao.FListaDivergencias) Mostra(l);
    std::printf("%d tabela(s) convertida(s); verbas do layout: %d associada(s), %d sem associação\n", wArquivos,
                wAssociadas, wPendentes);
    ForceDirectories(ContextoHost().PastaPrograma());
    wImportacao.Close();  // its divergences file is written, as after an import
    return 0;
}

}  // namespace

int ComandoImportarAssociacoes(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--layout", "--exportar", "--importar", "--tabela", "--origem"},
                         {"--verificar"}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaAssociacoes, stdout);
        return 0;
    }
    if (!wLinha.Tem("--layout")) throw EUsoInvalido(std::string("Falta a opção --layout\n\n") + cAjudaAssociacoes);
    const int wAcoes =
        wLinha.Tem("--exportar") + wLinha.Tem("--importar") + wLinha.Tem("--verificar") + wLinha.Tem("--origem");
    if (wAcoes != 1)
        throw EUsoInvalido(std::string("Use uma só de --exportar, --importar ou --verificar (ou --origem)\n\n") +
                           cAjudaAssociacoes);
    const std::string wLayout = wLinha.Valor("--layout");
    if (wLayout.size() > 30) throw EUsoInvalido("O nome do layout tem no máximo 30 caracteres: " + wLayout);
    const TTabelaOpcao* wTabela = nullptr;
    for (const auto& t : cTabelas)
        if (wLinha.Valor("--tabela", "verbas") == t.Nome) wTabela = &t;
    if (!wTabela) throw EUsoInvalido("Tabela inválida: " + wLinha.Valor("--tabela") + "\n\n" + cAjudaAssociacoes);
    const bool wArquivos = !wTabela->Verbas && *MembroMapeamentoCodigos(wTabela->Tipo).ArquivoPadrao != '\0';
    if (wTabela->Verbas && wLinha.Tem("--verificar") && wLinha.Tem("--tabela"))
        throw EUsoInvalido("--verificar vale para as telas de rescisao, situacao, sindicatos, itinerarios e classes");
    if (!wTabela->Verbas && wLinha.Tem("--origem"))
        throw EUsoInvalido("--origem vale só para a tabela de verbas\n\n" + std::string(cAjudaAssociacoes));
    if (!wTabela->Verbas && !wArquivos && !wLinha.Tem("--verificar"))
        throw EUsoInvalido(std::string("A tela de ") + wTabela->Nome + " não exporta nem importa; use --verificar");
    if (wLinha.Tem("--importar") && !FileExists(wLinha.Valor("--importar")))
        throw Exception("O arquivo \"" + wLinha.Valor("--importar") + "\" não existe");

    if (wLinha.Tem("--origem") && !DirectoryExists(wLinha.Valor("--origem")))
        throw Exception("A pasta de origem \"" + wLinha.Valor("--origem") + "\" não existe");

    TSessaoComando wSessao(wLinha, cAjudaAssociacoes);
    if (wLinha.Tem("--origem")) return ConverteVerbas(wLayout, wLinha.Valor("--origem"));

    if (wLinha.Tem("--verificar") && !wLinha.Tem("--tabela")) {
        // Every screen with a check on closing, one after the other.
        bool wRecusou = false;
        for (const auto& t : cTabelas) {
            if (t.Verbas) continue;
            const TResultadoTela r = DirigeTela(t, wLayout, wLinha);
            // The screen by its caption, as the clerk knows it.
            std::printf("Tela \"%s\": %d associação(ões) do layout%s\n",
                        GetTextoSubstituindoSistema(MembroMapeamentoCodigos(t.Tipo).Caption).c_str(), r.Linhas,
                        r.Recusou ? "; a conferência recusou" : "");
            wRecusou = wRecusou || r.Recusou;
        }
        return wRecusou ? 1 : 0;
    }
    if (wTabela->Verbas) {
        if (wLinha.Tem("--exportar")) {
            std::string wTexto;
            const auto wLinhas = TfrAssociaVerbasImportacao::LinhasExportacao(wLayout);
            for (const auto& l : wLinhas) wTexto += l + "\r\n";
            GravarArquivoTexto(wLinha.Valor("--exportar"), wTexto);
            std::printf("%zu associação(ões) de verbas do layout exportada(s)\n", wLinhas.size());
            return 0;
        }
        const auto r = TfrAssociaVerbasImportacao::ImportaArquivo(wLinha.Valor("--importar"), wLayout);
        return Resultado(r.Recusadas, r.Linhas, r.Gravadas);
    }

    const TResultadoTela r = DirigeTela(*wTabela, wLayout, wLinha);
    std::printf("%d associação(ões) do layout na tela\n", r.Linhas);
    if (r.Importou && !r.Importacao.Recusadas.empty()) return 1;
    return r.Recusou ? 1 : 0;
}
