// What a stored pay-item event writes beside its row, inside its unit of work: the ids back
// into the calculation headers, the demonstratives of the event and the calculation audit
// rows, numbered for the whole event; nothing for a worker whose event was not stored; and a
// failing write undoes it all.
#include <gtest/gtest.h>

#include "FolhaTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"

using namespace folha;

namespace {

class Gravacao : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        EmpresaMes();
        for (int c : {7, 8}) {
            Trabalhador(c);
            FolhaNormal(c, cRef, EncodeDate(2024, 2, 5));
            ItemFN(c, cRef, 10, 3000);
            ItemFN(c, cRef, 900, 300);
        }
        Ferias(7, EncodeDate(2023, 1, 2), 1, 30, EncodeDate(2024, 1, 10), 0);
        ItemFerias(7, EncodeDate(2023, 1, 2), 1, 400, 4000);
        Adiantamento13(7, cRef, EncodeDate(2024, 1, 20));
        ItemAd13(7, cRef, 500, 1500);
    }
    // As the run cycle does once the row is stored: the hook inside the event's unit of work.
    static void Grava(TGeradorVerbasTeste& g, int prCodigoEvento) {
        TUnidadeTrabalho u;
        g.FCodigoEvento = prCodigoEvento;
        g.AfterGravaXMLBanco();
        u.Confirmar();
    }
    static int Conta(const std::string& prSQL) { return Valor(prSQL).AsInteger(); }
};

}  // namespace

TEST_F(Gravacao, LinhasDeAuditoriaDeVariosTiposNumeradasNoEvento) {
    TGeradorVerbasTeste g;
    g.Montar(7);
    Grava(g, 77);
    auto q = Consulta(
        "select BDSEQUENCIAL, BDCODEVT, BDTIPOEVT, BDTIPOCALCULO, BDREFEVT, BDCODCOL, BDDATA from "
        "KRH_ESOCIAL_DEMONS_EVT order by BDSEQUENCIAL");
    // FN (two rows), FAD13, FER: every row kept, in one sequence.
    const std::vector<int> cTipos = {0, 0, 13, 10};
    ASSERT_EQ(q->RecordCount(), 4);
    for (int i = 0; i < 4; ++i, q->Next()) {
        EXPECT_EQ(q->FN("BDSEQUENCIAL").AsInteger(), i + 1);
        EXPECT_EQ(q->FN("BDCODEVT").AsInteger(), 77);
        EXPECT_EQ(q->FN("BDTIPOEVT").AsInteger(), static_cast<int>(taesS1200Remun));
        EXPECT_EQ(q->FN("BDTIPOCALCULO").AsInteger(), cTipos[static_cast<size_t>(i)]);
        EXPECT_EQ(q->FN("BDREFEVT").AsInteger(), cRef);
        EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 7);
    }
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_RUBRICAS_EVT where BDCODEVT = 77"), 4);
    EXPECT_EQ(Valor("select BDVALOR from KRH_ESOCIAL_RUBRICAS_EVT where BDSEQUENCIAL = 4").AsCurrency(),
              Currency(4000));
    // The FER row carries its payment date; an FN row none.
    EXPECT_FALSE(Valor("select BDDATA from KRH_ESOCIAL_DEMONS_EVT where BDSEQUENCIAL = 4").IsNull());
    EXPECT_TRUE(Valor("select BDDATA from KRH_ESOCIAL_DEMONS_EVT where BDSEQUENCIAL = 1").IsNull());
    // The demonstratives of the event and the ids written back.
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_TDMDEVREMUN where BDCODEVT = 77 and BDCODCOL = 7"), 3);
    EXPECT_EQ(Valor("select BDIDDEMONSTRATIVO from KRHF_EMP_TFOLHANORMAL where BDCODCOL = 7").AsString(), "FN_2401_1");
    EXPECT_EQ(Valor("select BDTIPOEVT from KRHF_EMP_TFOLHANORMAL where BDCODCOL = 7").AsInteger(),
              static_cast<int>(taesS1200Remun));
    EXPECT_EQ(Valor("select BDIDDEMONSTRATIVO from KRH_EMP_TFERIAS where BDCODCOL = 7").AsString(), "FER_230102_1_1");
    // Written once: the gathered rows are gone after the write.
    Grava(g, 78);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_DEMONS_EVT where BDCODEVT = 78"), 0);
}

TEST_F(Gravacao, TrabalhadorRecusadoNaoDeixaLinha) {
    TGeradorVerbasTeste g;
    g.Montar(7);
    Grava(g, 0);  // the event was not stored
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_DEMONS_EVT"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_TDMDEVREMUN"), 0);
    // The next worker's event holds its own rows only.
    g.Montar(8);
    Grava(g, 90);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_DEMONS_EVT"), 2);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_DEMONS_EVT where BDCODCOL = 8 and BDCODEVT = 90"), 2);
}

TEST_F(Gravacao, OutrosTiposDeEventoNaoJuntamLinhas) {
    TGeradorVerbasTeste g(taesS1210Pgtos);
    g.Montar(7);
    EXPECT_EQ(g.AuditoriaCalculo().Count(), 0);
}

TEST_F(Gravacao, FalhaAoGravarDesfazTudo) {
    TesteComBanco::Executar("create exception E_TESTE_FALHA 'falha de teste'");
    TesteComBanco::Executar(
        "create trigger T_TESTE_FALHA for KRH_ESOCIAL_RUBRICAS_EVT before insert as begin "
        "exception E_TESTE_FALHA; end");
    TGeradorVerbasTeste g;
    g.Montar(7);
    EXPECT_THROW(Grava(g, 77), Exception);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_TDMDEVREMUN"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_DEMONS_EVT"), 0);
    EXPECT_TRUE(Valor("select BDIDDEMONSTRATIVO from KRHF_EMP_TFOLHANORMAL where BDCODCOL = 7").IsNull());
}

TEST_F(Gravacao, PensaoComplementarUmaVezPorEvento) {
    // Monthly private pension of 150.00 posted, no pension pay item in the payroll: added once,
    // to the first link of the first normal demonstrative, and its S-1010 sent again.
    CriaVerba({40, "0.030.1.3.1", 2});
    ExecutarSQL("update KRH_BASE_TVERBAS_REF set BDCODINCIDIRRF = '46' where BDCODVER = 40");
    ExecutarSQL(
        "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDNATPREV, BDCNPJ) values (1, 0, "
        "'33.000.167/0001-01')");
    ExecutarSQL(
        "insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL, BDCODCADPREV, BDREFINI, BDVALMENSAL, "
        "BDVAL13SAL) values (1, 7, 1, 202301, 150, 0)");
    TGeradorVerbasTeste g;
    g.Montar(7);
    int n = 0;
    for (const TDemonstrativo* d : g.DemonstrativosList())
        if (TRubrica* r = g.Rubrica(d->FId, "40")) {
            ++n;
            EXPECT_EQ(r->FValor, Currency(150));
            EXPECT_EQ(d->FId, "FN_2401_1");
        }
    EXPECT_EQ(n, 1);
    // Marked, sent again once in the run (the key stays in the run's list) and the mark deleted.
    EXPECT_GE(g.GetListaVerbasRetificadas1010().IndexOf("40.1"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_ESOCIAL_RETIFICA_S_1010 where BDCODVER = 40"), 0);
}
