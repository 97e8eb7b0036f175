// The documents the demonstration's table events store, against the ones kept in documentos/
// (one per event element, taken before the run cycle was made faster): byte for byte but for
// the Id, whose form is checked on its own, and whose sequence is its row's key. The worker
// events of the demo have golden documents of their own elsewhere; here only their Ids count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "EsquemaeSocialTeste.h"
#include "ExecucaoTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"

namespace {

std::string LerArquivo(const std::filesystem::path& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(DocumentosDemo, IguaisAosGuardadosAMenosDoId) {
    const std::filesystem::path wPasta =
        std::filesystem::temp_directory_path() / ("dorva-demo-documentos-" + std::to_string(getpid()));
    std::filesystem::remove_all(wPasta);
    const TSaidaDorva wDemo = ExecutaDorva("demo --pasta " + EntreAspas(wPasta.string()));
    ASSERT_EQ(wDemo.Codigo, 0) << wDemo.Texto;

    const std::regex cId("Id=\"(ID[12][0-9]{14}[0-9]{14}([0-9]{5}))\"");
    const std::regex cElemento("<(evt[A-Za-z]+) ");
    // Event element -> its documents without their Id (the pay-item table has one per pay item).
    std::map<std::string, std::set<std::string>> wDocumentos;
    std::map<std::string, std::string> wSequencias;  // Id -> its sequence
    std::vector<std::string> wTextos;
    int wArquivos = 0;
    for (const auto& a : std::filesystem::directory_iterator(wPasta / "eventos")) {
        const std::string wXML = LerArquivo(a.path());
        wTextos.push_back(wXML);
        ++wArquivos;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(wXML, m, cId)) << a.path();
        EXPECT_EQ(m[1].str().size(), 36u);
        EXPECT_TRUE(wSequencias.emplace(m[1].str(), m[2].str()).second) << "Id repetido: " << m[1].str();
        std::smatch e;
        ASSERT_TRUE(std::regex_search(wXML, e, cElemento)) << a.path();
        wDocumentos[e[1].str()].insert(std::regex_replace(wXML, cId, "Id=\"ID\""));
    }
    const TChecagemEsquemaeSocial wChecagem = ChecarEsquemaeSocial(wTextos);
    EXPECT_TRUE(wChecagem.Valido) << wChecagem.Saida;

    std::set<std::string> wGuardados;
    for (const auto& a : std::filesystem::directory_iterator(DORVA_DOCUMENTOS_DIR)) {
        const std::string wElemento = a.path().stem().string();
        wGuardados.insert(wElemento);
        ASSERT_TRUE(wDocumentos.count(wElemento)) << wElemento << " não foi gravado";
        const std::string wGuardado = LerArquivo(a.path());
        EXPECT_EQ(wDocumentos[wElemento].count(wGuardado), 1u) << wElemento << ": guardado\n"
                                                               << wGuardado << "\ngravado(s)\n"
                                                               << *wDocumentos[wElemento].begin();
    }
    for (const auto& [wElemento, wTexto] : wDocumentos) {
        const bool wTabela = wElemento.rfind("evtTab", 0) == 0 || wElemento == "evtInfoEmpregador";
        if (wTabela) {
            EXPECT_TRUE(wGuardados.count(wElemento)) << wElemento << ": no kept counterpart";
        }
    }

    // Each stored row's Id ends with the last five digits of the row's own key (an event taken
    // over from the previous system keeps that system's Id).
    TConexaoQDR::Abrir((wPasta / "dorva-demo.fdb").string());
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(
            "select BDCODIGO, BDIDEVENTO, coalesce(BDORIGEM, '') as BDORIGEM, coalesce(BDMOTIVO, '') as BDMOTIVO "
            "from KRH_ESOCIAL_TARQUIVO where BDIDEVENTO is not null",
            eaNone);
        int wLinhas = 0;
        for (q->First(); !q->Eof(); q->Next(), ++wLinhas) {
            // Taken over by the other systems' reader (its origin) or from the pending folder (its motive).
            if (q->FN("BDORIGEM").AsString() == "Importação concorrentes" ||
                q->FN("BDMOTIVO").AsString().rfind("Importação concorrentes", 0) == 0)
                continue;
            char wSequencia[8];
            std::snprintf(wSequencia, sizeof wSequencia, "%05d", q->FN("BDCODIGO").AsInteger() % 100000);
            EXPECT_EQ(q->FN("BDIDEVENTO").AsString().substr(31), wSequencia);
        }
        EXPECT_EQ(wLinhas, wArquivos);
    }
    TConexaoQDR::Fechar();
    std::filesystem::remove_all(wPasta);
}

}  // namespace
