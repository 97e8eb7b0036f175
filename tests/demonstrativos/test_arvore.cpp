// The demonstrative tree of one worker and month, built from each calculation kind: ids, the
// levels, summed pay items, quantities and factors, the net pay, the pay items the system
// makes up and what the production marker leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FolhaTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"

using namespace folha;

namespace {

class Arvore : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        EmpresaMes();
        Trabalhador(7);
    }
};

}  // namespace

// One case per calculation kind: the rows it needs, then the demonstrative id, its kind, the
// pay item looked at and its value.
TEST_F(Arvore, UmDemonstrativoPorTipoDeCalculo) {
    struct TCaso {
        const char* Id;
        void (*Prepara)();
        const char* IdDemonstrativo;
        int Tipo;
        const char* Verba;
        double Valor;
    };
    const TCaso cCasos[] = {
        {"normal",
         [] {
             FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
             ItemFN(7, cRef, 10, 3000);
         },
         "FN_2401_1", 1, "10", 3000},
        {"ferias",
         [] {
             Ferias(7, EncodeDate(2023, 1, 2), 1, 30, EncodeDate(2024, 1, 10), 0);
             ItemFerias(7, EncodeDate(2023, 1, 2), 1, 400, 4000);
         },
         "FER_230102_1_1", 7, "400", 4000},
        {"adiantamento-13",
         [] {
             Adiantamento13(7, cRef, EncodeDate(2024, 1, 20));
             ItemAd13(7, cRef, 500, 1500);
         },
         "FAD13_2401_1", 4, "500", 1500},
        {"adiantamento-salarial",
         [] {
             ExecutarSQL(
                 "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 7, "
                 "'2024-01-15', 202401)");
             ExecutarSQL(
                 "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDCODVER, BDVALVAD) "
                 "values (1, 7, '2024-01-15', 202401, 10, 1200)");
         },
         "FAD_240115_1", 3, "10", 1200},
        {"avulsa",
         [] {
             FolhaAvulsa(7, 4, EncodeDate(2024, 1, 15));
             ItemFA(7, 4, EncodeDate(2024, 1, 15), 10, 800);
         },
         "FA_240115_4_1", 11, "10", 800},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ExecutarSQL("delete from KRHF_EMP_TVERBAFN");
        ExecutarSQL("delete from KRHF_EMP_TVERBAFE");
        ExecutarSQL("delete from KRHF_EMP_TVERBAA13");
        ExecutarSQL("delete from KRHF_EMP_TVERBAFA");
        ExecutarSQL("delete from KRHF_EMP_TVERBAAD");
        c.Prepara();
        TGeradorVerbasTeste g;
        g.Montar(7);
        ASSERT_EQ(g.Ids(), std::vector<std::string>{c.IdDemonstrativo});
        const TDemonstrativo* d = g.DemonstrativosList()[0];
        EXPECT_EQ(d->FTipoDemonstrativo, c.Tipo);
        EXPECT_EQ(d->FMatricula, "MAT-7");
        ASSERT_EQ(d->FEstabelecimentosList.Count(), 1);
        EXPECT_EQ(d->FEstabelecimentosList[0]->FCodigoLotacao, "LOT01");
        EXPECT_EQ(d->FEstabelecimentosList[0]->FNrInscricao, "11.222.333/0001-81");
        TRubrica* r = g.Rubrica(c.IdDemonstrativo, c.Verba);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->FValor, Currency::FromDouble(c.Valor));
        EXPECT_EQ(r->FIdeTabRubrica, "ZQ000123");
    }
}

TEST_F(Arvore, SomaLinhasQuantidadeLimiteEVerbaNaoEnviada) {
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 1000, 10000);  // a quantity of 10,000 is not sent
    ItemFN(7, cRef, 10, 500);
    ItemFN(7, cRef, 20, 200, 9999.99);
    ItemFN(7, cRef, 900, 150);
    ItemFN(7, cRef, 855, 40);  // moves the net, never sent
    TGeradorVerbasTeste g;
    g.Montar(7);
    ASSERT_EQ(g.Ids().size(), 1u);
    const TDemonstrativo* d = g.DemonstrativosList()[0];
    TRubrica* s = g.Rubrica(d->FId, "10");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FValor, Currency(1500));
    EXPECT_EQ(s->FReferencia, Currency());
    EXPECT_EQ(g.Rubrica(d->FId, "20")->FReferencia, Currency::FromString("9999.99"));
    EXPECT_EQ(g.Rubrica(d->FId, "855"), nullptr);
    EXPECT_EQ(d->FLiquido, Currency(1500 + 200 - 150 + 40));
}

TEST_F(Arvore, ComplementarDeAcordoFicaNoAcordoENoPeriodo) {
    Acordo(5, EncodeDate(2023, 11, 20), EncodeDate(2024, 1, 25));
    FolhaComplementar(7, 202310, 202401, 3, 5, EncodeDate(2024, 1, 25));
    ItemFC(7, 202310, 202401, 600, 120);
    TGeradorVerbasTeste g;
    g.Montar(7);
    ASSERT_EQ(g.Ids(), std::vector<std::string>{"COMPFN_240125_5_1"});
    const TDemonstrativo* d = g.DemonstrativosList()[0];
    EXPECT_EQ(d->FEstabelecimentosList.Count(), 0);
    ASSERT_EQ(d->FComplementaresList.Count(), 1);
    const TComplementar* c = d->FComplementaresList[0];
    EXPECT_EQ(c->FId, "20231120");
    EXPECT_EQ(c->FTipoAcordo, "A");
    EXPECT_EQ(c->FDetalhamento, "Reajuste da convenção");
    ASSERT_EQ(c->FPeriodosList.Count(), 1);
    EXPECT_EQ(c->FPeriodosList[0]->FReferencia, "2023-10");
    EXPECT_EQ(c->FPeriodosList[0]->FEstabelecimentosList[0]->FVinculosList[0]->FRubricasList.Find("600")->FValor,
              Currency(120));
    // The id goes back into the header only when the event is stored.
    ASSERT_EQ(g.ScriptIds().Count(), 1);
    EXPECT_EQ(g.ScriptIds().Item(0).SQL.find("update KRHF_EMP_TFOLHACOMP set BDIDDEMONSTRATIVO = ?"), 0u);
    EXPECT_TRUE(Valor("select BDIDDEMONSTRATIVO from KRHF_EMP_TFOLHACOMP").IsNull());
}

TEST_F(Arvore, RRADividePartesIsentaETributavel) {
    // An RRA complement of December 2022 paid under an agreement in January 2024: the taxable
    // and the exempt pay items go to two demonstratives.
    Acordo(6, EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 10));
    FolhaComplementar(7, 202212, 202401, 1, 6, EncodeDate(2024, 1, 10), 1);
    ItemFC(7, 202212, 202401, 600, 300);
    ItemFC(7, 202212, 202401, 601, 100);
    TGeradorVerbasTeste g;
    g.Montar(7);
    std::vector<std::string> w = g.Ids();
    std::sort(w.begin(), w.end());
    ASSERT_EQ(w, (std::vector<std::string>{"COMPFNIS_240110_6_1", "COMPFNRRA_240110_6_1"}));
    EXPECT_NE(g.Rubrica("COMPFNRRA_240110_6_1", "600"), nullptr);
    EXPECT_NE(g.Rubrica("COMPFNIS_240110_6_1", "601"), nullptr);
    const TDemonstrativo* rra = g.Demonstrativos().Find("COMPFNRRA_240110_6_1");
    EXPECT_EQ(rra->FInfoRRA.FIndRRA, "S");
    EXPECT_EQ(rra->FInfoRRA.FQtdMesesRRA, Currency(2));  // December counts two months
    EXPECT_EQ(rra->FInfoRRA.FNrProcRRA, "0001234");
}

// Ids stay unique across the calculation kinds of one month and are the same on a rebuild.
TEST_F(Arvore, IdsUnicosEntreTiposDoMes) {
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 3000);
    Ferias(7, EncodeDate(2023, 1, 2), 1, 30, EncodeDate(2024, 1, 10), 0);
    ItemFerias(7, EncodeDate(2023, 1, 2), 1, 400, 4000);
    Ferias(7, EncodeDate(2023, 1, 2), 2, 10, EncodeDate(2024, 1, 28), 0);
    ItemFerias(7, EncodeDate(2023, 1, 2), 2, 400, 1000);
    Adiantamento13(7, cRef, EncodeDate(2024, 1, 20));
    ItemAd13(7, cRef, 500, 1500);
    Acordo(5, EncodeDate(2023, 11, 20), EncodeDate(2024, 1, 25));
    FolhaComplementar(7, 202310, 202401, 3, 5, EncodeDate(2024, 1, 25));
    ItemFC(7, 202310, 202401, 600, 120);
    TGeradorVerbasTeste g;
    g.Montar(7);
    const std::vector<std::string> w = g.Ids();
    EXPECT_EQ(w.size(), 5u);
    EXPECT_EQ(std::set<std::string>(w.begin(), w.end()).size(), w.size());
    g.Montar(7);
    EXPECT_EQ(g.Ids(), w);
    // Sorted by registration, then id.
    EXPECT_TRUE(std::is_sorted(w.begin(), w.end()));
}

TEST_F(Arvore, ComplementoDo13FazItemDoSistema) {
    // A 13th complement whose net is negative with the deduction setting on: DLIQC13N.
    ExecutarSQL(
        "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDCALCC13NAFNEMP, BDDESCCOMPL13NEG) values (1, "
        "201801, 'FALSE', 'TRUE')");
    ExecutarSQL(
        "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13, BDLIQUIDO) "
        "values (1, 7, 202312, 202401, '2024-01-20', -35)");
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAC13 (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDCODVER, BDVALVC13) values "
        "(1, 7, 202312, 202401, 500, 10)");
    TGeradorVerbasTeste g;
    g.Montar(7);
    ASSERT_EQ(g.Ids(), std::vector<std::string>{"FC13_2401_1"});
    TRubrica* r = g.Rubrica("FC13_2401_1", "DLIQC13N");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FValor, Currency(35));
    ASSERT_EQ(g.Pedidos.size(), 1u);
    EXPECT_EQ(g.Pedidos[0].CodRubr, "DLIQC13N");
    EXPECT_EQ(g.Pedidos[0].CodVerba, 1000001);
    EXPECT_EQ(g.Pedidos[0].NatRubr, 9989);
}

TEST_F(Arvore, EmpresaOuTrabalhadorQueNaoQualificamDaoListaVazia) {
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 3000);
    TGeradorVerbasTeste g;
    g.Montar(0);
    EXPECT_TRUE(g.Ids().empty());
}

// Which calculation kinds a run reads: the annual run only the 13th salary; an S-1200 of a
// worker reinstated in the month no normal payroll, but the vacation.
TEST_F(Arvore, TiposLidosPorApuracaoEReintegracao) {
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 3000);
    Ferias(7, EncodeDate(2023, 1, 2), 1, 30, EncodeDate(2024, 1, 10), 0);
    ItemFerias(7, EncodeDate(2023, 1, 2), 1, 400, 4000);
    ExecutarSQL(
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, 7, 202412, "
        "'2024-12-20')");
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (1, 7, 202412, "
        "500, 3000)");
    {
        TGeradorVerbasTeste g;
        g.SetApuracaoAnual(true);
        g.Montar(7);
        EXPECT_EQ(g.Ids(), std::vector<std::string>{"F13_2412_1"});
        EXPECT_EQ(g.DemonstrativosList()[0]->FTipoDemonstrativo, 10);
    }
    ExecutarSQL(
        "insert into KRH_EMP_TRESCISAO_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 7, "
        "'2024-01-05')");
    ExecutarSQL("insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO) values (1, 7, '2024-01-25')");
    {
        TGeradorVerbasTeste g;
        g.Montar(7);
        EXPECT_EQ(g.Ids(), std::vector<std::string>{"FER_230102_1_1"});
    }
}

// A complementary payroll whose INSS comes back negative: the system's net-pay item DLIQCOMP
// (and its S-1010), and the refund taken from the normal payroll's INSS.
TEST_F(Arvore, ComplementarComINSSNegativoFazDLIQCOMP) {
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    ItemFN(7, cRef, 10, 3000);
    ItemFN(7, cRef, 900, 300);
    FolhaComplementar(7, cRef, 202312, 1, 0, EncodeDate(2024, 1, 20));
    ExecutarSQL("update KRHF_EMP_TFOLHACOMP set BDLIQUIDO = 80");
    ItemFC(7, cRef, 202312, 600, 30);
    ItemFC(7, cRef, 202312, 900, -50);
    TGeradorVerbasTeste g;
    g.Montar(7);
    EXPECT_EQ(g.Ids(), (std::vector<std::string>{"COMPFN_240120_0124_1", "FN_2401_1"}));
    // DLIQCOMP, then the inverse item of the negative INSS left in the complementary payroll.
    ASSERT_EQ(g.Pedidos.size(), 2u);
    EXPECT_EQ(g.Pedidos[1].CodVerba, 9000900);
    EXPECT_EQ(g.Pedidos[0].CodRubr, "DLIQCOMP");
    EXPECT_EQ(g.Pedidos[0].CodVerba, 1000002);
    EXPECT_EQ(g.Pedidos[0].TpRubr, 1);
    ASSERT_NE(g.Rubrica("COMPFN_240120_0124_1", "DLIQCOMP"), nullptr);
    EXPECT_EQ(g.Rubrica("COMPFN_240120_0124_1", "DLIQCOMP")->FValor, Currency(80));
    EXPECT_EQ(g.Rubrica("FN_2401_1", "900")->FValor, Currency(250));
}

// The factor and the quantity a row gives its pay item, alike in the monthly and in the
// complementary payroll: the auxiliary quantity is the factor only for the classes that take
// one, an INSS item (class 9.010.0.x) takes its reference as the factor and reports no quantity.
TEST_F(Arvore, FatorEQuantidadeNasDuasFolhas) {
    CriaVerba({21, "1.0.002.0.1", 0});
    struct TCaso {
        const char* Id;
        int Verba;
        double Referencia, Auxiliar;
        const char* Fator;
        const char* Quantidade;
    };
    const TCaso cCasos[] = {
        {"auxiliar-de-classe-sem-fator", 10, 0, 5, "0", "0"},
        {"auxiliar-de-classe-com-fator", 21, 0, 5, "5", "0"},
        {"inss-referencia-e-o-fator", 900, 11, 0, "11", "0"},
    };
    FolhaNormal(7, cRef, EncodeDate(2024, 2, 5));
    FolhaComplementar(7, cRef, 202312, 1, 0, EncodeDate(2024, 1, 20));
    for (const TCaso& c : cCasos) {
        ExecutarSQL(
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN, "
            "BDREFAUXVFN) values (1, 7, ?, ?, 100, ?, ?)",
            {Variant(cRef), Variant(c.Verba), Variant(Currency::FromDouble(c.Referencia)),
             Variant(Currency::FromDouble(c.Auxiliar))});
        ExecutarSQL(
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCODVER, BDVALVFC, BDREFVFC, "
            "BDREFAUXVFC) values (1, 7, ?, 202312, ?, 100, ?, ?)",
            {Variant(cRef), Variant(c.Verba), Variant(Currency::FromDouble(c.Referencia)),
             Variant(Currency::FromDouble(c.Auxiliar))});
    }
    TGeradorVerbasTeste g;
    g.Montar(7);
    ASSERT_EQ(g.Ids(), (std::vector<std::string>{"COMPFN_240120_0124_1", "FN_2401_1"}));
    for (const TCaso& c : cCasos)
        for (const std::string& wId : g.Ids()) {
            SCOPED_TRACE(std::string(c.Id) + " " + wId);
            TRubrica* r = g.Rubrica(wId, std::to_string(c.Verba));
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->FFator, Currency::FromString(c.Fator));
            EXPECT_EQ(r->FReferencia, Currency::FromString(c.Quantidade));
        }
}

// With the production marker file, a complementary payroll leaves out, as the monthly one does,
// the income-tax items and the alimony items of a class not sent; an alimony of a class sent
// stays.
TEST_F(Arvore, ComplementarComMarcadorDeixaImpostoEPensao) {
    CriaVerba({31, "0.030.0.0.1", 1, 0, 1, false, 9213});
    FolhaComplementar(7, cRef, 202312, 1, 0, EncodeDate(2024, 1, 20));
    for (int wVerba : {10, 30, 31, 910}) ItemFC(7, cRef, 202312, wVerba, 50);
    struct TCaso {
        const char* Id;
        int Verba;
        bool SemMarcador, ComMarcador;
    };
    const TCaso cCasos[] = {{"salario", 10, true, true},
                            {"pensao-de-classe-nao-enviada", 30, true, false},
                            {"pensao-de-classe-enviada", 31, true, true},
                            {"imposto-de-renda", 910, true, false}};
    const std::string wMarcador = ContextoHost().CaminhoLocal("C:\\esocial2.5.qdr");
    for (const bool wComMarcador : {false, true}) {
        if (wComMarcador) {
            ForceDirectories(ExtractFilePath(wMarcador));
            GravarArquivoTexto(wMarcador, "");
        }
        TGeradorVerbasTeste g;
        g.Montar(7);
        if (wComMarcador) DeleteFile(wMarcador);
        ASSERT_EQ(g.Ids(), std::vector<std::string>{"COMPFN_240120_0124_1"});
        for (const TCaso& c : cCasos) {
            SCOPED_TRACE(std::string(c.Id) + (wComMarcador ? " com marcador" : " sem marcador"));
            EXPECT_EQ(g.Rubrica(g.Ids()[0], std::to_string(c.Verba)) != nullptr,
                      wComMarcador ? c.ComMarcador : c.SemMarcador);
        }
    }
}
