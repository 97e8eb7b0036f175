// Every event kind of both layouts, built with only its required elements through its typed
// binding (filled in reverse schema order, the first branch of each choice), passes the published
// schema; the table of kinds is the schema folders' list.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "EsquemaeSocialTeste.h"
#include "ObrigatorioseSocial.h"
#include "QDReSocial2PackagesComponents/uLeiauteeSocial.h"

namespace {

const TVersaoLayout cLeiautes[] = {TVersaoLayout::tvl_eSocial_1_2, TVersaoLayout::tvl_eSocial_1_3};

class DocumentoObrigatorios : public testing::TestWithParam<TCasoObrigatorioseSocial> {};

TEST_P(DocumentoObrigatorios, FilledThroughTheTypedAccessorsPassesThePublishedSchema) {
    const TCasoObrigatorioseSocial& wCaso = GetParam();
    const std::string wXML = wCaso.Montar();
    SCOPED_TRACE(wXML);
    const std::string wInicio =
        "<eSocial xmlns=\"" + NamespaceEventoeSocial(wCaso.Evento, wCaso.Layout) + "\"><" + wCaso.Evento + " Id=\"ID";
    EXPECT_EQ(wXML.rfind(wInicio, 0), 0u);
    const TChecagemEsquemaeSocial wChecagem = ChecarEsquemaeSocial(wXML);
    EXPECT_TRUE(wChecagem.Valido) << wChecagem.Saida;
}

std::string NomeCaso(const testing::TestParamInfo<TCasoObrigatorioseSocial>& prInfo) {
    return std::string(prInfo.param.Evento) +
           (prInfo.param.Layout == TVersaoLayout::tvl_eSocial_1_2 ? "_S_1_2" : "_S_1_3");
}

INSTANTIATE_TEST_SUITE_P(TodosOsEventos, DocumentoObrigatorios,
                         testing::ValuesIn(CasosObrigatorioseSocial().begin(), CasosObrigatorioseSocial().end()),
                         NomeCaso);

TEST(TabelaObrigatorios, HoldsEveryEventKindOfBothSchemaFoldersOnce) {
    for (TVersaoLayout wLayout : cLeiautes) {
        std::set<std::string> wEsquemas;
        const auto wPasta = std::filesystem::path(DORVA_ESQUEMAS_DIR) / VersaoLeiauteeSocial(wLayout);
        for (const auto& wArquivo : std::filesystem::directory_iterator(wPasta))
            if (wArquivo.path().stem().string().rfind("evt", 0) == 0) wEsquemas.insert(wArquivo.path().stem().string());
        std::multiset<std::string> wTabela;
        for (const TCasoObrigatorioseSocial& wCaso : CasosObrigatorioseSocial())
            if (wCaso.Layout == wLayout) wTabela.insert(wCaso.Evento);
        EXPECT_EQ(std::set<std::string>(wTabela.begin(), wTabela.end()), wEsquemas) << NomeLeiauteeSocial(wLayout);
        EXPECT_EQ(wTabela.size(), wEsquemas.size()) << NomeLeiauteeSocial(wLayout);
    }
}

// The S-1.3 documents that the builders take from units of their own; the others of S-1.3
// come from the S-1.2 unit where the content is the same.
TEST(TabelaObrigatorios, KindsWhoseS13DocumentDiffersHaveTheirOwnS13Unit) {
    std::map<std::string, std::string> wUnidade13;
    for (const TCasoObrigatorioseSocial& wCaso : CasosObrigatorioseSocial()) {
        if (wCaso.Layout == TVersaoLayout::tvl_eSocial_1_2)
            EXPECT_EQ(std::string(wCaso.Unidade).substr(std::string(wCaso.Unidade).size() - 4), "_1_2") << wCaso.Evento;
        else
            wUnidade13[wCaso.Evento] = wCaso.Unidade;
    }
    for (const char* wEvento : {"Admissao", "ContProc", "Deslig", "FechaEvPer", "InfoEmpregador", "Pgtos", "ProcTrab",
                                "Remun", "TabRubrica", "TSVTermino", "ConsolidContProc"}) {
        std::string wMinusculo = wEvento;
        for (char& c : wMinusculo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(wUnidade13["evt" + std::string(wEvento)], "Uevt" + wMinusculo + "_1_3");
    }
    for (const char* wEvento : {"evtTabEstab", "evtTabLotacao", "evtTabProcesso", "evtAltCadastral", "evtExclusao"})
        EXPECT_EQ(wUnidade13[wEvento].substr(wUnidade13[wEvento].size() - 4), "_1_2") << wEvento;
}

}  // namespace
