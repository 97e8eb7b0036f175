// The reinstatement (S-2298): its golden documents in both layouts (amnesty, with the law's
// number), the type and amnesty maps, the send date by the return to work, and the earlier
// rows found newest first without touching the caller's choice about rectifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EsquemaeSocialTeste.h"
#include "FolhaTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtReintegrDorva.h"

using namespace folha;

namespace {

// The folder of golden/, beside the Banco folder the build names (absolute whatever the cache does).
const std::string cPasta = (std::filesystem::path(DORVA_BANCO_DIR).parent_path() / "tests" / "s2299").string();

class Reintegracao : public TesteComContexto, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        Trabalhador(1);
        UsarLeiaute12(false);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
    }
    // Worker 1 reinstated by amnesty (recorded type 1, law code 2) with effect on 2024-02-01 and
    // the return on 2024-02-05.
    static void Reintegrado(int prTipo = 1, int prLei = 2) {
        ExecutarSQL(
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO, "
            "BDLEIANISTIA, BDINDPAGTOJUIZO) values (?, 1, '2024-02-01', '2024-02-05', ?, ?, 'TRUE')",
            {Variant(cEmpresa), Variant(prTipo), Variant(prLei)});
    }
    void Rodar() {
        TevtReintegrDorva g(&FDono);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(1);
        g.SetInconsistencia(&FLista);
        g.ExecuteColCon_Terc(true);
        g.SetInconsistencia(nullptr);
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_P(Reintegracao, Documento) {
    const bool wLeiaute12 = GetParam();
    UsarLeiaute12(wLeiaute12);
    Reintegrado();
    Rodar();
    const auto d = DocumentosDoTipo(taesS2298Reintegr);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(ConferirGolden(cPasta, std::string("S2298_anistia") + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), d[0]), "");
    const TChecagemEsquemaeSocial k = ChecarEsquemaeSocial(DocumentosGravados());
    EXPECT_TRUE(k.Valido) << k.Saida;
    Rodar();
    EXPECT_EQ(DocumentosDoTipo(taesS2298Reintegr).size(), 1u) << Mensagens();
}

INSTANTIATE_TEST_SUITE_P(Leiautes, Reintegracao, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "1_2" : "1_3"; });

TEST(ReintegracaoMapas, TipoELei) {
    const std::pair<int, int> cTipos[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 9}, {6, 0}, {-1, 0}};
    for (const auto& [wGravado, wTpReint] : cTipos)
        EXPECT_EQ(TevtReintegrDorva::TipoReintegracao(wGravado), wTpReint) << wGravado;
    const std::pair<int, const char*> cLeis[] = {{0, "66831979"},  {1, "86321993"},  {2, "105592002"},
                                                 {3, "107902003"}, {4, "112822006"}, {5, ""}};
    for (const auto& [wCodigo, wLei] : cLeis) EXPECT_EQ(TevtReintegrDorva::LeiAnistia(wCodigo), wLei) << wCodigo;
}

// Another type with the same law code sends no law number; an effect before the company's
// non-periodic phase is not exported.
TEST_F(Reintegracao, SemLeiForaDaAnistiaENadaAntesDaFase) {
    Reintegrado(0, 2);
    Rodar();
    const auto d = DocumentosDoTipo(taesS2298Reintegr);
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_EQ(d[0].find("nrLeiAnistia"), std::string::npos);
    EXPECT_NE(d[0].find("<tpReint>1</tpReint>"), std::string::npos);
    ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO");
    ExecutarSQL("update KRH_EMP_TCOL_REINTEGRACAO set BDDTEFEITO = '2018-01-10'");
    Rodar();
    EXPECT_TRUE(DocumentosDoTipo(taesS2298Reintegr).empty());
}

// The send date: a return 40 days ago is sent as of the return minus 29 days; one 10 days ago,
// by the framework's rule.
TEST_F(Reintegracao, DataDeEnvio) {
    TevtReintegrDorva g(&FDono);
    g.SetDataEfeitoRet(Date() - 40);
    EXPECT_EQ(DateOf(g.GetDataEnviarEvt()), Date() - 40 - 29);
    g.SetDataEfeitoRet(Date() - 10);
    EXPECT_NE(DateOf(g.GetDataEnviarEvt()), Date() - 10 - 29);
}

// The earlier rows' query leaves the caller's flag as it was and is ordered newest first.
TEST_F(Reintegracao, ConsultaAnterioresNaoMudaOPedido) {
    TevtReintegrDorva g(&FDono);
    g.SetCodigoEmpresa(cEmpresa);
    g.SetCodigoColaborador(1);
    g.SetNaoGerarAlteracao(true);
    const std::string w = g.GetSelectPosteriores();
    EXPECT_TRUE(g.NaoGerarAlteracao());
    EXPECT_NE(w.find("order by ARQ.BDDATAGERADO desc"), std::string::npos) << w;
}

}  // namespace
