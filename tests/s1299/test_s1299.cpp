// The company's periodic events besides the pay (S-1299, S-1298, S-1260, S-1280, S-1270 and
// S-1250, S-1295, S-1300) as the generation command runs them, and the closing's questions.
#include <gtest/gtest.h>

#include <filesystem>

#include "ComparacaoXMLTeste.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uRegistroGeradoresVerbas.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtComProdDorva.h"
#include "uevtContratAvNPDorva.h"
#include "uevtFechaEvPerDorva.h"
#include "uevtInfoComplPerDorva.h"
#include "uevtPeriodicosSemDocumento.h"

namespace {

// Folder of this source file, taken from __FILE__. ConferirGolden receives it together with the
// golden file's name, so the golden documents are found relative to the source and not to the
// working directory of the run.
const std::string cPasta = std::filesystem::path(__FILE__).parent_path().string();
const int cMatriz = 1, cFilial = 2;

// Wraps a calendar date in a Variant so that it can be bound as a parameter of ExecutarSQL.
Variant D(int a, int m, int d) {
    return Variant::FromDate(EncodeDate(a, m, d));
}

// An event-file row of a kind, as another kind's run would have left it.
void LinhaArquivo(int prCodigo, int prEmp, TTipoArquivoeSocial prTipo, int prStatus, int prRef, bool prAnual = false,
                  bool prSemMovimento = false) {
    // The row's key is built from its code (9001 gives X_9001), so rows with different codes also
    // differ in BDCHAVE. BDREFARQ is the month as year times 100 plus month, such as 202401, and
    // the flags are stored as the texts TRUE and FALSE.
    ExecutarSQL(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDSTATUS, BDREFARQ, BDAPURACAOANUAL, "
        "BDCHAVE, BDSEMMOVIMENTO) values (?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(prCodigo), Variant(prEmp), Variant(static_cast<int>(prTipo)), Variant(prStatus), Variant(prRef),
         Variant(prAnual ? "TRUE" : "FALSE"), Variant("X_" + std::to_string(prCodigo)),
         Variant(prSemMovimento ? "TRUE" : "FALSE")});
}

// Fixture with one group of two companies, a head office and its branch, both with a phase-in
// schedule. The tests plant rows by SQL and then either run the whole generation command through
// Gerar or drive a single event object by hand.
class S1299 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        // The generators registered here are removed again in TearDown, so the two calls must stay
        // paired.
        RegistrarGeradoresVerbas();
        // Starts each test on the 1.3 layout. The golden tests then switch it through their
        // parameter, and TearDown resets it so that the 1.2 choice does not reach the next test.
        UsarLeiaute12(false);
        Empresa(cMatriz).Cnpj("11.222.333/0001-81").Criar();
        Faseamento(cMatriz).Criar();
        Empresa(cFilial).Cnpj("11.222.333/0002-62").Matriz(cMatriz).Criar();
        Faseamento(cFilial).Criar();
        // Only the head office gets a lotação; the update for the branch below sets just its
        // establishment. The S-1270 golden test depends on that gap, since the branch's worker
        // there must fall back to LOT01.
        ExecutarSQL(
            "update TEMPRESAS set BDCODLOTACAO = 'LOT01', BDCODESTAB = '11.222.333/0001-81' where BDCODEMP = 1");
        ExecutarSQL("update TEMPRESAS set BDCODESTAB = '11.222.333/0002-62' where BDCODEMP = 2");
        PersonalizacaoTeste(123);
    }
    void TearDown() override {
        UsarLeiaute12(false);
        TesteComContexto::TearDown();
        RemoverGeradoresVerbas();
    }
    // Runs the generation command for one kind, month and company, by default the head office and
    // a monthly period. A run that stores nothing still has to conclude, so tests of refused
    // events count rows with Linhas afterwards instead of expecting a failure here.
    static TResultadoGeracaoeSocial Gerar(TTipoArquivoeSocial prTipo, int prRef, int prEmpresa = cMatriz,
                                          bool prAnual = false) {
        TParametrosGeracaoeSocial p;
        p.Tipo = prTipo;
        p.Empresa = prEmpresa;
        p.Referencia = prRef;
        p.ApuracaoAnual = prAnual;
        p.Usuario = 1;
        TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A failed run is reported with its text and the test goes on with the result.
        EXPECT_TRUE(r.Concluida) << r.Falha;
        return r;
    }
    // Counts the rows of a kind over all companies, months and statuses. Rows planted with
    // LinhaArquivo count too, so a test that plants the kind it counts must include them in the
    // expected number.
    static int Linhas(TTipoArquivoeSocial prTipo) {
        auto q = Consulta("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                          {Variant(static_cast<int>(prTipo))});
        return q->FN("N").AsInteger();
    }
    // The stored findings' texts, for a failure's message.
    static std::string Textos() {
        auto q = Consulta("select BDNUMEROINC, BDDESCRICAO from KRH_ESOCIAL_INCONFORMIDADES order by 1");
        std::string w;
        for (q->First(); !q->Eof(); q->Next())
            w += "\n" + q->FN("BDNUMEROINC").AsString() + ": " + q->FN("BDDESCRICAO").AsString();
        return w;
    }
    static std::string Golden(TTipoArquivoeSocial prTipo, bool prLeiaute12) {
        std::string c = TipoArquivoeSocialToStr(prTipo);
        // Drops the second character, so a text like S-1299 gives S1299_1_3.xml, or S1299_1_2.xml
        // for the older layout.
        c.erase(1, 1);
        return c + (prLeiaute12 ? "_1_2.xml" : "_1_3.xml");
    }
};

// ---- the closing ----

// January 2024 with an S-1200 to send and an integrated S-1210 of the branch.
void MesComFolha() {
    LinhaArquivo(9001, cMatriz, taesS1200Remun, 0, 202401);
    // The payment belongs to the branch while the closing runs for the head office, so the month's
    // content has to be gathered over the whole group.
    LinhaArquivo(9002, cFilial, taesS1210Pgtos, 2, 202401);
}

// The parameter chooses the layout: false for 1.3 and true for 1.2. The other golden suites of
// this file use it the same way.
class S1299Golden : public S1299, public testing::WithParamInterface<bool> {};

TEST_P(S1299Golden, FechamentoEReaberturaDoMes) {
    UsarLeiaute12(GetParam());
    MesComFolha();
    Gerar(taesS1299FechaEvPer, 202401);
    Gerar(taesS1298ReabreEvPer, 202401);
    for (const TTipoArquivoeSocial t : {taesS1299FechaEvPer, taesS1298ReabreEvPer}) {
        const auto d = DocumentosDoTipo(t);
        // ASSERT stops the test when the document is missing or doubled, because the next line
        // reads d[0]. ConferirGolden answers an empty text on a match, and otherwise its text
        // becomes the failure message.
        ASSERT_EQ(d.size(), 1u) << TipoArquivoeSocialToStr(t);
        EXPECT_EQ(ConferirGolden(cPasta, Golden(t, GetParam()), d[0]), "");
    }
    // No filter by month is needed, as this test stores a single closing. It is read after the
    // reopening has run, so the check also shows that the reopening leaves the closing's row in
    // the table.
    auto q = Consulta("select BDSEMMOVIMENTO, BDINDTRANSDCTFWEB from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                      {Variant(static_cast<int>(taesS1299FechaEvPer))});
    EXPECT_FALSE(q->FN("BDSEMMOVIMENTO").AsBoolean());
    EXPECT_FALSE(q->FN("BDINDTRANSDCTFWEB").AsBoolean());
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1299Golden, testing::Values(false, true));

// A reopened month closes again, and a month closed again reopens again; each repeated run
// stores nothing more.
TEST_F(S1299, MesReabertoFechaDeNovo) {
    MesComFolha();
    // Each entry holds the totals expected after its step, not the increase. The steps share one
    // database, so their order matters: the fifth entry reaches 2 closings only because the third
    // one reopened the month, while the second entry stays at 1.
    const struct {
        TTipoArquivoeSocial Tipo;
        int Fechamentos, Reaberturas;
    } cPassos[] = {{taesS1299FechaEvPer, 1, 0},  {taesS1299FechaEvPer, 1, 0}, {taesS1298ReabreEvPer, 1, 1},
                   {taesS1298ReabreEvPer, 1, 1}, {taesS1299FechaEvPer, 2, 1}, {taesS1299FechaEvPer, 2, 1},
                   {taesS1298ReabreEvPer, 2, 2}};
    int wPasso = 0;
    for (const auto& p : cPassos) {
        // Adds the step number, counted from 1, to any failure inside Gerar or the two checks, as
        // several entries of the table look alike.
        SCOPED_TRACE(++wPasso);
        Gerar(p.Tipo, 202401);
        EXPECT_EQ(Linhas(taesS1299FechaEvPer), p.Fechamentos);
        EXPECT_EQ(Linhas(taesS1298ReabreEvPer), p.Reaberturas);
    }
}

// Which rows count for the remuneration and the payments indicators, by status.
struct TCasoStatus {
    // Also becomes the name of the test case through the lambda of the instantiation, so it must
    // be unique in the suite and use only letters, digits and underscores. The other case
    // structures of this file follow the same rule.
    const char* Id;
    int Status;
    const char* Remun;
    const char* Pgtos;
};

class S1299Status : public S1299, public testing::WithParamInterface<TCasoStatus> {};

TEST_P(S1299Status, IndicadoresPorSituacao) {
    const TCasoStatus& c = GetParam();
    // Both rows are the branch's and the questions below are asked for the head office, so an S
    // also proves that the indicators cover the group. The two kinds get the same status, which
    // lets one case show where they differ.
    LinhaArquivo(9001, cFilial, taesS1200Remun, c.Status, 202401);
    LinhaArquivo(9002, cFilial, taesS1210Pgtos, c.Status, 202401);
    EXPECT_EQ(TevtFechaEvPerDorva::GetEvtRemun(nullptr, 0, cMatriz, 202401, false, false), c.Remun) << c.Id;
    EXPECT_EQ(TevtFechaEvPerDorva::GetEvtPgtos(nullptr, 0, cMatriz, 202401, false), c.Pgtos) << c.Id;
    // Another month does not count.
    EXPECT_EQ(TevtFechaEvPerDorva::GetEvtRemun(nullptr, 0, cMatriz, 202402, false, false), "N") << c.Id;
}

// Statuses 0, 1 and 2 count for both indicators, and 5 and 7 for neither. Status 6 is the one that
// splits them: it still counts for remuneration but not for payments.
INSTANTIATE_TEST_SUITE_P(Casos, S1299Status,
                         testing::Values(TCasoStatus{"a_enviar", 0, "S", "S"}, TCasoStatus{"enviado", 1, "S", "S"},
                                         TCasoStatus{"integrado", 2, "S", "S"}, TCasoStatus{"excluido", 5, "N", "N"},
                                         TCasoStatus{"substituido", 6, "S", "N"},
                                         TCasoStatus{"excluido_integrado", 7, "N", "N"}),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST_F(S1299, AnualOlhaSoARemuneracaoAnualEZeraOsDemais) {
    // An S-1200 of December that is not marked annual. The annual question must ignore it and
    // answer N, although the month is the same; only row 9004, marked annual, turns the answer
    // into S.
    LinhaArquivo(9001, cMatriz, taesS1200Remun, 0, 202312, false);
    LinhaArquivo(9002, cMatriz, taesS1210Pgtos, 0, 202312);
    LinhaArquivo(9003, cMatriz, taesS1260ComProd, 0, 202312);
    EXPECT_EQ(TevtFechaEvPerDorva::GetEvtRemun(nullptr, 0, cMatriz, 202312, false, true), "N");
    LinhaArquivo(9004, cMatriz, taesS1200Remun, 0, 202312, true);
    EXPECT_EQ(TevtFechaEvPerDorva::GetEvtRemun(nullptr, 0, cMatriz, 202312, false, true), "S");
    // The payment and rural sale rows of December are still there, so the N expected for them in
    // the document comes from the annual period and not from an empty month.
    Gerar(taesS1299FechaEvPer, 202312, cMatriz, true);
    const auto d = DocumentosDoTipo(taesS1299FechaEvPer);
    ASSERT_EQ(d.size(), 1u);
    // For an annual closing the period is the year alone: reference 202312 is written as 2023,
    // with indApuracao 2.
    for (const char* e : {"<indApuracao>2</indApuracao>", "<perApur>2023</perApur>", "<evtRemun>S</evtRemun>",
                          "<evtPgtos>N</evtPgtos>", "<evtComProd>N</evtComProd>"})
        EXPECT_NE(d[0].find(e), std::string::npos) << e;
}

TEST_F(S1299, SoAquisicaoRuralNaoESemMovimento) {
    // The only content of January is a rural purchase (S-1250). That is enough for the closing to
    // be stored as one with movement, even without pay or payments.
    LinhaArquivo(9001, cMatriz, taesS1250AqProd, 0, 202401);
    Gerar(taesS1299FechaEvPer, 202401);
    auto q = Consulta("select BDSEMMOVIMENTO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                      {Variant(static_cast<int>(taesS1299FechaEvPer))});
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_FALSE(q->FN("BDSEMMOVIMENTO").AsBoolean());
    // With the purchase row gone and another month chosen, nothing is left to report and the
    // closing is marked as without movement.
    ExecutarSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = 9001");
    Gerar(taesS1299FechaEvPer, 202402);
    // Filters by month because January's closing is still stored and has the opposite flag.
    auto s = Consulta("select BDSEMMOVIMENTO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDREFARQ = 202402",
                      {Variant(static_cast<int>(taesS1299FechaEvPer))});
    ASSERT_FALSE(s->IsEmpty());
    EXPECT_TRUE(s->FN("BDSEMMOVIMENTO").AsBoolean());
}

// The document's elements that depend on the month and on the employer.
struct TCasoLimite {
    const char* Id;
    // Month as year times 100 plus month. The test splits it again for the event date: 202106 /
    // 100 is 2021 and 202106 % 100 is 6.
    int Ref;
    int ClaTri;
    const char* IndExc;  // the property EvtIndExcApur1250
    bool TemIndExc;
    bool TemTransDCTFWeb;
};

class S1299Limites : public S1299, public testing::WithParamInterface<TCasoLimite> {};

// Builds the document from the event object directly, without the generation command, so that the
// property for S-1250 can be set by hand. Company, date and property are set before the employer
// is loaded and the document is built.
TEST_P(S1299Limites, ElementosPorMes) {
    const TCasoLimite& c = GetParam();
    // The employer's data starts at 200001, long before the months tested, so the classification
    // applies in each case.
    DadosEmpregador(cMatriz, 200001).ClassificacaoTributaria(c.ClaTri).Criar();
    TevtFechaEvPerDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(c.Ref / 100, c.Ref % 100, 1));
    g.SetEvtIndExcApur1250(c.IndExc);
    g.SetSQLEmpregador();
    g.BeforeGerarXML();
    const std::string x = g.GerarXML_eSocial_1_3();
    // Compares presence with the expected flag, so the same line checks both that the element
    // appears when due and that it is absent otherwise.
    EXPECT_EQ(x.find("<indExcApur1250>S</indExcApur1250>") != std::string::npos, c.TemIndExc) << c.Id;
    EXPECT_EQ(x.find("<transDCTFWeb>S</transDCTFWeb>") != std::string::npos, c.TemTransDCTFWeb) << c.Id;
    EXPECT_NE(x.find("<naoValid>N</naoValid>"), std::string::npos) << c.Id;
    // The schema check runs for each case, so leaving out either optional element must also give a
    // valid document. The checker's output is added to the failure message.
    EXPECT_TRUE(ChecarEsquema(x).Valido) << c.Id << ChecarEsquema(x).Saida;
}

// The cases sit on both sides of a change of month. The S-1250 exclusion is written for June 2021
// but not for July, even with the property at S. The DCTFWeb element for classification 22 is
// absent in September 2021 and present in October, when classification 4 has it too and 99 does
// not.
INSTANTIATE_TEST_SUITE_P(Casos, S1299Limites,
                         testing::Values(TCasoLimite{"jun2021_com_1250", 202106, 99, "S", true, false},
                                         TCasoLimite{"jun2021_sem_1250", 202106, 99, "N", false, false},
                                         TCasoLimite{"jul2021_com_1250", 202107, 99, "S", false, false},
                                         TCasoLimite{"set2021_domestico", 202109, 22, "N", false, false},
                                         TCasoLimite{"out2021_domestico", 202110, 22, "N", false, true},
                                         TCasoLimite{"out2021_classe4", 202110, 4, "N", false, true},
                                         TCasoLimite{"out2021_classe99", 202110, 99, "N", false, false}),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST_F(S1299, RegerarDiscoOFechamentoQuePediuADCTFWeb) {
    LinhaArquivo(9001, cMatriz, taesS1299FechaEvPer, 2, 202401);
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDINDTRANSDCTFWEB = 'TRUE' where BDCODIGO = 9001");
    TevtFechaEvPerDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(2024, 1, 1));
    g.SetSQLEmpregador();
    EXPECT_TRUE(g.GetTransmitirDCTFWEB());
    // Only the date changes and the employer is not loaded again, so the answer must follow the
    // event's month: the request stored for January says nothing about February.
    g.SetDataEvento(EncodeDate(2024, 2, 1));
    EXPECT_FALSE(g.GetTransmitirDCTFWEB());
}

TEST_F(S1299, FilialENaoCadastradaNaoFecham) {
    // Gives the branch itself an S-1210 in the month, so the absence of both events comes from its
    // being a branch and not from a month without content.
    MesComFolha();
    Gerar(taesS1299FechaEvPer, 202401, cFilial);
    Gerar(taesS1298ReabreEvPer, 202401, cFilial);
    EXPECT_EQ(Linhas(taesS1299FechaEvPer), 0);
    EXPECT_EQ(Linhas(taesS1298ReabreEvPer), 0);
}

// ---- the closing's questions ----

void Fechamento(int prEmp, int prCodigo, int prRef, bool prReaberto, bool prAnual = false) {
    // A null BDDATAREAB is what marks a closing as not reopened. The closing date is the same in
    // all rows, so two closings of one month differ only in their code and in the reopening date.
    ExecutarSQL(
        "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDCODIGO, BDREF, BDANUAL, BDDATA, BDDATAREAB) values (?, ?, ?, "
        "?, ?, ?)",
        {Variant(prEmp), Variant(prCodigo), Variant(prRef), Variant(prAnual ? "TRUE" : "FALSE"), D(2024, 2, 5),
         prReaberto ? D(2024, 2, 10) : Variant()});
}

// The checks build on each other in one database: no closing, closed, reopened, closed again.
// Moving a step changes what the later ones prove.
TEST_F(S1299, EstaFechadoSegueOFechamentoMaisNovo) {
    EXPECT_FALSE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, false)) << "sem fechamento";
    Fechamento(cMatriz, 1, 202401, false);
    EXPECT_TRUE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, false)) << "fechado";
    // The branch has no closing row of its own, so the answer has to come from the head office's
    // row.
    EXPECT_TRUE(TevtFechaEvPerDorva::EstaFechado(nullptr, cFilial, 202401, false)) << "filial pela matriz";
    EXPECT_FALSE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202402, false)) << "outro mês";
    EXPECT_FALSE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, true)) << "período anual";
    ExecutarSQL("update KRH_ESOCIAL_FECHAMENTO set BDDATAREAB = ? where BDCODIGO = 1", {D(2024, 2, 10)});
    EXPECT_FALSE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, false)) << "reaberto";
    // The reopened closing stays in the table next to this newer one with code 2. The month counts
    // as closed again, so the old reopening must not outweigh the later closing.
    Fechamento(cMatriz, 2, 202401, false);
    EXPECT_TRUE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, false)) << "fechado de novo";
    // The annual closing is stored under December, yet the question below is asked with 202305.
    // Only the year, 2023, is matched for an annual period.
    Fechamento(cMatriz, 3, 202312, false, true);
    EXPECT_TRUE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202305, true)) << "anual pelo ano";
}

TEST_F(S1299, EstaFechadoPeloSocioOstensivo) {
    Empresa(3).Cnpj("44.555.666/0001-03").Criar();
    // Links company 4 to company 3. The closing is stored for 3 alone and must also answer for 4,
    // while the head office, which has no such link, stays open.
    ExecutarSQL("insert into TEMPRESAS_SCP (BDCODEMP, BDCODEMPSCP) values (3, 4)");
    Empresa(4).Cnpj("55.666.777/0001-08").Criar();
    Fechamento(3, 1, 202401, false);
    EXPECT_TRUE(TevtFechaEvPerDorva::EstaFechado(nullptr, 4, 202401, false));
    EXPECT_FALSE(TevtFechaEvPerDorva::EstaFechado(nullptr, cMatriz, 202401, false));
}

// The same object is asked three times while rows are added between the calls, so each answer has
// to be read from the table anew.
TEST_F(S1299, PrimeiroMesSemMovimento) {
    TevtFechaEvPerDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(2024, 4, 1));
    g.SetSQLEmpregador();
    // Without closings the answer is the event's own month, here April 2024.
    EXPECT_EQ(g.GetUltimaRefSemMovimentacao(), "2024-04") << "sem fechamentos";
    LinhaArquivo(9001, cMatriz, taesS1299FechaEvPer, 2, 202401, false, false);
    LinhaArquivo(9002, cMatriz, taesS1299FechaEvPer, 2, 202402, false, true);
    LinhaArquivo(9003, cMatriz, taesS1299FechaEvPer, 2, 202403, false, true);
    LinhaArquivo(9004, cMatriz, taesS1299FechaEvPer, 0, 202404, false, false);  // not integrated
    // January is the last integrated closing with movement, so the run of months without it starts
    // in February. The April row has movement but status 0, and is ignored until it is integrated.
    EXPECT_EQ(g.GetUltimaRefSemMovimentacao(), "2024-02");
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2 where BDCODIGO = 9004");
    // Now April itself has movement and no later closing exists, so the answer falls back to the
    // event's month and not to February.
    EXPECT_EQ(g.GetUltimaRefSemMovimentacao(), "2024-04") << "abril com movimento";
}

TEST_F(S1299, PrimeiroMesAposOUltimoMovimento) {
    TevtFechaEvPerDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(2024, 4, 1));
    g.SetSQLEmpregador();
    EXPECT_EQ(g.GetUlimatRefComMovimentacao(), "2018-05") << "início dos periódicos";
    // Status 5 keeps a row out of the closing's indicators, but here it still counts as movement.
    // The answer is the month after it, and from 202312 that crosses into the next year: 2024-01.
    LinhaArquivo(9001, cMatriz, taesS1200Remun, 5, 202312);
    EXPECT_EQ(g.GetUlimatRefComMovimentacao(), "2024-01");
    // A later row of another kind takes over: February 2024 with an S-1280 gives March, so S-1200
    // is not the only kind that counts as movement.
    LinhaArquivo(9002, cMatriz, taesS1280InfoComplPer, 0, 202402);
    EXPECT_EQ(g.GetUlimatRefComMovimentacao(), "2024-03");
}

TEST_F(S1299, NovoFechamentoApagaAchados10162E10691) {
    // The three findings share company and month. Numbers 10162 and 10691 are stored under event
    // 20 and number 60 under event 16, so the last one shows that the new closing does not wipe
    // out findings of other events.
    for (const int n : {10162, 10691, 60})
        ExecutarSQL(
            "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDNUMEROINC, "
            "BDTIPO) values (?, ?, 202401, ?, '1', ?, 1)",
            {Variant(cMatriz), Variant(n == 60 ? 16 : 20), Variant("Regra" + std::to_string(n)), Variant(n)});
    Gerar(taesS1299FechaEvPer, 202401);
    auto q = Consulta("select BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? order by 1",
                      {Variant(cMatriz)});
    std::vector<int> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDNUMEROINC").AsInteger());
    EXPECT_EQ(w, std::vector<int>{60});
    EXPECT_EQ(Linhas(taesS1299FechaEvPer), 1);
}

// ---- rural production (S-1260) ----

void Nota(int prCodigo, int prTipo, const char* prValor, int prEmp = cMatriz, const char* prAdq = "",
          bool prIntermediario = false) {
    // The month is fixed at 202401, so the tests that use these notes must generate January 2024.
    // The value comes as text and goes through Currency, which keeps amounts such as 0.01 exact.
    ExecutarSQL(
        "insert into KRH_EMP_TCOMERCNFPRODRURAL (BDCODEMP, BDCODIGO, BDREFNF, BDTPCOMERC, BDVALNF, BDCNPJADQ, "
        "BDINTERMEDIARIO) values (?, ?, 202401, ?, ?, ?, ?)",
        {Variant(prEmp), Variant(prCodigo), Variant(prTipo), Variant(Currency::FromString(prValor)), Variant(prAdq),
         Variant(prIntermediario ? "TRUE" : "FALSE")});
}

// The head office as a rural producer person (a CPF, as the sale's layout asks) with a CAEPF.
void ProdutorComCaepf() {
    // Replaces the CNPJ that SetUp gave to company 1, so it must run before the event is
    // generated.
    ExecutarSQL(
        "update TEMPRESAS set BDCNPJEMP = '529.982.247-25', BDDOCAUXILIARCAEPF = '123.456.789/012-34', BDTIPOCAEPF = "
        "1 where BDCODEMP = 1");
}

class S1260Golden : public S1299, public testing::WithParamInterface<bool> {};

// The note of kind 5 has the lowest code but must not come first, which separates the order by
// kind from the order of entry. Kind 1 adds up three notes: 100.00 + 50.10 + 0.01 = 150.11.
TEST_P(S1260Golden, TotaisPorTipoEmOrdem) {
    UsarLeiaute12(GetParam());
    ProdutorComCaepf();
    Nota(1, 5, "10.00");
    Nota(2, 1, "100.00");
    Nota(3, 1, "50.10");
    Nota(4, 1, "0.01");
    Nota(5, 9, "999.00");  // no kind of sale: left out
    Gerar(taesS1260ComProd, 202401);
    const auto d = DocumentosDoTipo(taesS1260ComProd);
    // A finding keeps the document from being stored, so the texts of the findings are printed to
    // explain a missing one.
    ASSERT_EQ(d.size(), 1u) << Textos();
    EXPECT_EQ(ConferirGolden(cPasta, Golden(taesS1260ComProd, GetParam()), d[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1260Golden, testing::Values(false, true));

TEST_F(S1299, S1260EmpregadorCnpjSemCaepfNaoGera) {
    Nota(1, 1, "100.00");
    TevtComProdDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(2024, 1, 1));
    g.SetSQLEmpregador();
    g.SetSQLEvento();
    EXPECT_FALSE(g.PodeExportar(true));
    ExecutarSQL("update TEMPRESAS set BDDOCAUXILIARCAEPF = '123.456.789/012-34' where BDCODEMP = 1");
    // A new object is built after the update so that the employer's row is read again. The company
    // still has its CNPJ, so the CAEPF alone makes the difference.
    TevtComProdDorva h(nullptr);
    h.SetCodigoEmpresa(cMatriz);
    h.SetDataEvento(EncodeDate(2024, 1, 1));
    h.SetSQLEmpregador();
    h.SetSQLEvento();
    EXPECT_TRUE(h.PodeExportar(true));
    // The number is given as digits only, without the dots, slash and dash of the stored text.
    EXPECT_EQ(h.GetNrInscEstabRural(), "12345678901234");
}

struct TCasoAchado {
    const char* Id;
    int Tipo;
    const char* Valor;
    std::vector<int> Achados;
    int IndComerc = 0;  // when set, the stored document's kind of sale
};

class S1260Achados : public S1299, public testing::WithParamInterface<TCasoAchado> {};

TEST_P(S1260Achados, RegrasDaPrimeiraNota) {
    const TCasoAchado& c = GetParam();
    ProdutorComCaepf();
    Nota(1, c.Tipo, c.Valor);
    Gerar(taesS1260ComProd, 202401);
    // Reads only the findings of event 16 with a positive number, sorted so that they can be
    // compared directly with the expected list.
    auto q = Consulta(
        "select BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 16 and BDNUMEROINC > 0 order by 1");
    std::vector<int> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDNUMEROINC").AsInteger());
    EXPECT_EQ(w, c.Achados) << c.Id << Textos();
    // A single finding is enough to hold the document back: one row is expected without findings
    // and none with them.
    EXPECT_EQ(Linhas(taesS1260ComProd), c.Achados.empty() ? 1 : 0) << c.Id;
    if (c.IndComerc == 0) return;
    const auto d = DocumentosDoTipo(taesS1260ComProd);
    ASSERT_EQ(d.size(), 1u) << c.Id;
    EXPECT_NE(d[0].find("<indComerc>" + std::to_string(c.IndComerc) + "</indComerc>"), std::string::npos) << d[0];
}

// The limit for the value lies between 0.00, which raises finding 61, and 0.01, which passes. The
// last case shows that the stored kind is not copied as it is: kind 3 leaves as indComerc 7.
INSTANTIATE_TEST_SUITE_P(Casos, S1260Achados,
                         testing::Values(TCasoAchado{"tipo_0_regra_60", 0, "10.00", {60}},
                                         TCasoAchado{"valor_0_regra_61", 1, "0.00", {61}},
                                         TCasoAchado{"valor_1_centavo", 1, "0.01", {}},
                                         TCasoAchado{"tipo_3_indcomerc_7", 3, "10.00", {}, 7}),
                         [](const auto& i) { return std::string(i.param.Id); });

// A CPF producer of classification 21.
struct TCasoCpf {
    const char* Id;
    int TribRur;
    int Ref;
    int Tipo;
    bool Gera;
};

class S1260Cpf : public S1299, public testing::WithParamInterface<TCasoCpf> {};

TEST_P(S1260Cpf, RegrasDoProdutorPessoaFisica) {
    const TCasoCpf& c = GetParam();
    Empresa(5).Cnpj("529.982.247-25").Criar();
    Faseamento(5).Criar();
    DadosEmpregador(5, 200001).ClassificacaoTributaria(21).Criar();
    // BDCODTRIBRUR is the value that the cases vary. The note stored below is worth 100 in each
    // case, so a refusal cannot come from an empty amount.
    ExecutarSQL("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODTRIBRUR) values (5, 200001, ?)",
                {Variant(c.TribRur)});
    ExecutarSQL(
        "insert into KRH_EMP_TCOMERCNFPRODRURAL (BDCODEMP, BDCODIGO, BDREFNF, BDTPCOMERC, BDVALNF) values (5, 1, ?, "
        "?, 100)",
        {Variant(c.Ref), Variant(c.Tipo)});
    TevtComProdDorva g(nullptr);
    g.SetCodigoEmpresa(5);
    g.SetDataEvento(EncodeDate(c.Ref / 100, c.Ref % 100, 1));
    g.SetSQLEmpregador();
    g.SetSQLEvento();
    EXPECT_EQ(g.PodeExportar(true), c.Gera) << c.Id;
}

// With code 2 the answer depends on the month: refused in May 2023 and accepted from the June case
// on. With code 1 it depends on the kind of sale in the same month: kind 2 is refused and kind 1
// accepted.
INSTANTIATE_TEST_SUITE_P(Casos, S1260Cpf,
                         testing::Values(TCasoCpf{"trib2_maio2023", 2, 202305, 1, false},
                                         TCasoCpf{"trib2_junho2023", 2, 202306, 1, true},
                                         TCasoCpf{"trib1_tipo2", 1, 202401, 2, false},
                                         TCasoCpf{"trib1_tipo1", 1, 202401, 1, true}),
                         [](const auto& i) { return std::string(i.param.Id); });

// ---- complementary information (S-1280) ----

void Pbm(int prRef, const char* prFaturamento, const char* prBase) {
    // One revenue row of company 1: the month's total revenue and the part of it that forms the
    // substituted base.
    ExecutarSQL(
        "insert into KRH_EMP_TBASEPBM (BDCODEMP, BDREF, BDCODREC, BDSEQ, BDBASEFATMES, BDBASEPBM) values (1, ?, "
        "2985, 1, ?, ?)",
        {Variant(prRef), Variant(Currency::FromString(prFaturamento)), Variant(Currency::FromString(prBase))});
}

class S1280Golden : public S1299, public testing::WithParamInterface<bool> {};

TEST_P(S1280Golden, ReceitaSubstituida) {
    UsarLeiaute12(GetParam());
    // S-1280 is generated only when the group has an S-1200 or S-1210 in the month, so the revenue
    // row alone would give no document.
    MesComFolha();
    Pbm(202401, "1000.00", "400.00");
    Gerar(taesS1280InfoComplPer, 202401);
    const auto d = DocumentosDoTipo(taesS1280InfoComplPer);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(ConferirGolden(cPasta, Golden(taesS1280InfoComplPer, GetParam()), d[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1280Golden, testing::Values(false, true));

struct TCasoS1280 {
    const char* Id;
    const char* Faturamento;  // "" without revenue rows
    const char* Base;
    int ConfBloco;
    const char* Perc;
    int Ind;
};

class S1280Casos : public S1299, public testing::WithParamInterface<TCasoS1280> {};

TEST_P(S1280Casos, PercentualEIndicador) {
    const TCasoS1280& c = GetParam();
    MesComFolha();
    // A text without characters means that no revenue row is stored, which is different from a row
    // with zero amounts.
    if (*c.Faturamento) Pbm(202401, c.Faturamento, c.Base);
    if (c.ConfBloco > 0)
        ExecutarSQL("insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) values (1, 200001, ?)",
                    {Variant(c.ConfBloco)});
    Gerar(taesS1280InfoComplPer, 202401);
    const auto d = DocumentosDoTipo(taesS1280InfoComplPer);
    ASSERT_EQ(d.size(), 1u) << c.Id;
    EXPECT_NE(d[0].find(std::string("<percRedContrib>") + c.Perc + "</percRedContrib>"), std::string::npos)
        << c.Id << d[0];
    EXPECT_NE(d[0].find("<indSubstPatr>" + std::to_string(c.Ind) + "</indSubstPatr>"), std::string::npos)
        << c.Id << d[0];
}

// The percentage is the share of revenue outside the base: (100 - 40) / 100 = 0.6, written 060.00.
// With 40 of 1000 the same sum would give 096.00, but 100.00 is expected, so a base as small as 4
// percent is disregarded. In the last case the block setting alone gives 000.00 with indicator 1.
INSTANTIATE_TEST_SUITE_P(Casos, S1280Casos,
                         testing::Values(TCasoS1280{"quatro_por_cento", "1000.00", "40.00", 0, "100.00", 2},
                                         TCasoS1280{"quarenta_sessenta", "100.00", "40.00", 0, "060.00", 2},
                                         TCasoS1280{"bloco_sem_receita", "", "", 1, "000.00", 1}),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST_F(S1299, S1280SemRemuneracaoNoGrupoOuNaFilialNaoGera) {
    Pbm(202401, "100.00", "40.00");
    Gerar(taesS1280InfoComplPer, 202401);
    EXPECT_EQ(Linhas(taesS1280InfoComplPer), 0) << "sem S-1200/S-1210";
    // A row of status 6 is enough here, although the closing's payments indicator does not count
    // that status. The branch's row serves the head office's event, while the run for the branch
    // itself stores nothing.
    LinhaArquivo(9001, cFilial, taesS1210Pgtos, 6, 202401);
    Gerar(taesS1280InfoComplPer, 202401, cFilial);
    EXPECT_EQ(Linhas(taesS1280InfoComplPer), 0) << "filial";
    Gerar(taesS1280InfoComplPer, 202401);
    EXPECT_EQ(Linhas(taesS1280InfoComplPer), 1) << "S-1210 da filial basta";
}

// Concomitant activities (classification 3): the month's factor from the simplified-regime rows.
struct TCasoFator {
    const char* Id;
    const char* Receita1;  // not substituted
    const char* Receita2;  // substituted
    const char* FatorMes;
};

class S1280Fatores : public S1299, public testing::WithParamInterface<TCasoFator> {};

TEST_P(S1280Fatores, FatorDoMes) {
    const TCasoFator& c = GetParam();
    MesComFolha();
    DadosEmpregador(cMatriz, 200001).ClassificacaoTributaria(3).Criar();
    // Both annex flags are set, which marks the activities as concomitant together with
    // classification 3.
    ExecutarSQL(
        "insert into KEF_BASE_TEMPITEMSATV (BDCODEMP, BDREFEMP, BDANEXOIV, BDANEXOIII) values (1, 200001, 'TRUE', "
        "'TRUE')");
    ExecutarSQL(
        "insert into KRH_EMP_TTRIBUTACAO_SN (BDCODEMP, BDREFERENCIA, BDRECEITA1, BDRECEITA2) values (1, 202401, ?, ?)",
        {Variant(Currency::FromString(c.Receita1)), Variant(Currency::FromString(c.Receita2))});
    Gerar(taesS1280InfoComplPer, 202401);
    const auto d = DocumentosDoTipo(taesS1280InfoComplPer);
    ASSERT_EQ(d.size(), 1u) << c.Id << Textos();
    EXPECT_NE(d[0].find(std::string("<fatorMes>") + c.FatorMes + "</fatorMes>"), std::string::npos) << c.Id << d[0];
    // With concomitant activities the document carries the month's factor in place of the
    // substitution group, so both must not appear together.
    EXPECT_EQ(d[0].find("<infoSubstPatr>"), std::string::npos) << c.Id << d[0];
}

// The factor is the substituted revenue over the total: 700 / (300 + 700) = 0.7, written 070.00.
// When both amounts are zero there is nothing to divide by, and the factor is 000.00.
INSTANTIATE_TEST_SUITE_P(Casos, S1280Fatores,
                         testing::Values(TCasoFator{"so_substituida", "0", "500.00", "100.00"},
                                         TCasoFator{"so_nao_substituida", "500.00", "0", "000.00"},
                                         TCasoFator{"sem_receita", "0", "0", "000.00"},
                                         TCasoFator{"trinta_setenta", "300.00", "700.00", "070.00"}),
                         [](const auto& i) { return std::string(i.param.Id); });

struct TCasoJanela {
    const char* Id;
    int Ref;
    bool Anual;
    bool Acumulada;
    int Ini, Fim;
};

// Needs no database fixture, because the windows are computed by static functions from the month
// and the annual flag alone.
class S1280Janelas : public testing::TestWithParam<TCasoJanela> {};

TEST_P(S1280Janelas, MesesLidos) {
    const TCasoJanela& c = GetParam();
    const auto w = c.Acumulada ? TevtInfoComplPerDorva::JanelaAcumulada(c.Ref, c.Anual)
                               : TevtInfoComplPerDorva::JanelaPeriodo(c.Ref, c.Anual);
    EXPECT_EQ(w.first, c.Ini) << c.Id;
    EXPECT_EQ(w.second, c.Fim) << c.Id;
}

// Windows are first and last month, both included. The annual one runs from December of the year
// before to November, so 2022 reads 202112 to 202211. The year 2021 starts in January instead,
// 202101 to 202111, and its December falls into the 2022 window. The accumulated window starts at
// the same month but ends at the month asked for.
INSTANTIATE_TEST_SUITE_P(Casos, S1280Janelas,
                         testing::Values(TCasoJanela{"acumulada_2023_05", 202305, false, true, 202212, 202305},
                                         TCasoJanela{"acumulada_2021_05", 202105, false, true, 202101, 202105},
                                         TCasoJanela{"anual_2023", 202312, true, false, 202212, 202311},
                                         TCasoJanela{"anual_2021", 202112, true, false, 202101, 202111},
                                         TCasoJanela{"anual_2022", 202212, true, false, 202112, 202211},
                                         TCasoJanela{"acumulada_2022_03", 202203, false, true, 202112, 202203},
                                         TCasoJanela{"mensal", 202305, false, false, 202305, 202305}),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST(S1280Formato, PercentualTresDigitosEArredondamentoParaPar) {
    // Percentual takes a fraction and writes it as a percentage with three digits before the
    // point, padded with zeros, so 0.6 becomes 060.00.
    EXPECT_EQ(TevtInfoComplPerDorva::Percentual(Currency::FromString("0.6")), "060.00");
    EXPECT_EQ(TevtInfoComplPerDorva::Percentual(Currency(1)), "100.00");
    EXPECT_EQ(TevtInfoComplPerDorva::Percentual(Currency()), "000.00");
    // 1/8 = 0.125 -> 0.1250; 1/3 -> 0.3333; ties: 0.00005 -> 0.0000, 0.00015 -> 0.0002.
    EXPECT_EQ(TevtInfoComplPerDorva::Fracao(Currency(1), Currency(3)), Currency::FromString("0.3333"));
    EXPECT_EQ(TevtInfoComplPerDorva::Fracao(Currency::FromString("0.5"), Currency(10000)), Currency());
    EXPECT_EQ(TevtInfoComplPerDorva::Fracao(Currency::FromString("1.5"), Currency(10000)),
              Currency::FromString("0.0002"));
    // A zero divisor gives zero instead of an error, which covers months without any revenue.
    EXPECT_EQ(TevtInfoComplPerDorva::Fracao(Currency(1), Currency()), Currency());
}

// ---- casual non-port workers (S-1270) ----

void Avulso(int prEmp, int prTrab, const char* prBase, const char* prFgts, int prTpcc = 0) {
    // Without a service taker (prTpcc 0) both cost centre columns are stored as null. Otherwise
    // the centre is 1, which has to match the row that the test adds to KRH_BASE_TCUSTOM.
    ExecutarSQL(
        "insert into KRH_EMP_TTRABAVULSO (BDCODEMP, BDCODTRAB, BDREFAVULSO, BDREF, BDCODCENTRO, BDCODTPCC, "
        "BDCONTPATRONAL, BDFGTS, BDTOTALCONTRDESC) values (?, ?, 202401, 202401, ?, ?, ?, ?, 0)",
        {Variant(prEmp), Variant(prTrab), prTpcc ? Variant(1) : Variant(), prTpcc ? Variant(prTpcc) : Variant(),
         Variant(Currency::FromString(prBase)), Variant(Currency::FromString(prFgts))});
}

class S1270Golden : public S1299, public testing::WithParamInterface<bool> {};

TEST_P(S1270Golden, SomasPorEstabelecimentoELotacao) {
    UsarLeiaute12(GetParam());
    ExecutarSQL(
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCODESTAB, BDCODLOTACAO) values (1, 7, "
        "'TOMADOR', '33.444.555/0001-07', 'LOTTOM')");
    // Workers 1 and 2 share the head office's establishment and LOT01, so their rows add up to
    // 150.50 with FGTS 12.04. The branch has its own establishment but the same lotação, and must
    // stay a separate group.
    Avulso(cMatriz, 1, "100.00", "8.00");
    Avulso(cMatriz, 2, "50.50", "4.04");
    Avulso(cMatriz, 3, "0.00", "0.00", 7);  // through the service taker: its establishment and lotação
    Avulso(cFilial, 4, "200.00", "16.00");  // the branch has no lotação: the head office's
    Gerar(taesS1270ContratAvNP, 202401);
    const auto d = DocumentosDoTipo(taesS1270ContratAvNP);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(ConferirGolden(cPasta, Golden(taesS1270ContratAvNP, GetParam()), d[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, S1270Golden, testing::Values(false, true));

TEST_F(S1299, S1270SoDaMatrizEComTrabalho) {
    Gerar(taesS1270ContratAvNP, 202401);
    EXPECT_EQ(Linhas(taesS1270ContratAvNP), 0) << "sem trabalho avulso";
    // Now there is work in the month, and it is the branch's own, so the second zero can only come
    // from the run being made for a branch.
    Avulso(cFilial, 4, "200.00", "16.00");
    Gerar(taesS1270ContratAvNP, 202401, cFilial);
    EXPECT_EQ(Linhas(taesS1270ContratAvNP), 0) << "filial";
}

// ---- a second run with nothing changed ----

class SegundaRodada : public S1299, public testing::WithParamInterface<TTipoArquivoeSocial> {};

TEST_P(SegundaRodada, NaoGravaDeNovo) {
    // Stores content for all the kinds of the suite at once, so each kind finds something to
    // report and a 0 in the second run means unchanged, not empty.
    MesComFolha();
    ProdutorComCaepf();
    Nota(1, 1, "100.00");
    Pbm(202401, "100.00", "40.00");
    Avulso(cMatriz, 1, "100.00", "8.00");
    const TTipoArquivoeSocial t = GetParam();
    EXPECT_EQ(Gerar(t, 202401).EventosGravados, 1);
    EXPECT_EQ(Gerar(t, 202401).EventosGravados, 0);
    // One row after two runs shows that the second neither added a copy nor removed the first,
    // which the count of stored events alone would not tell.
    EXPECT_EQ(Linhas(t), 1);
}

INSTANTIATE_TEST_SUITE_P(Tipos, SegundaRodada,
                         testing::Values(taesS1299FechaEvPer, taesS1298ReabreEvPer, taesS1260ComProd,
                                         taesS1280InfoComplPer, taesS1270ContratAvNP),
                         [](const auto& i) {
                             // Names of parameterized tests may hold only letters, digits and
                             // underscores, so the hyphen of a text like S-1299 has to go.
                             std::string c = TipoArquivoeSocialToStr(i.param);
                             c.erase(1, 1);
                             return c;
                         });

// ---- the kinds without a document ----

TEST_F(S1299, SemDocumentoNaoGravamLinha) {
    ExecutarSQL("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (1, '529.982.247-25', 'PRODUTOR')");
    ExecutarSQL(
        "insert into KRHF_EMP_TNFPRODRURAL (BDCODEMP, BDCODIGO, BDCODTER, BDREFNF, BDVALOR) values (1, 1, 1, "
        "201812, 100)");
    ExecutarSQL("insert into KRHF_BASE_TSINDPATRONAL (BDCODSINPAT, BDCNPJSINPAT) values (1, '33.444.555/0001-07')");
    ExecutarSQL(
        "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDANO, BDCOD, BDCODSINPAT, BDVALOR) values (1, 2018, 1, 1, "
        "50)");
    // December 2018 is used because S-1300 is refused from 2019 on, as S1300Casos shows. The rural
    // note and the union contribution stored above make sure that the absence of rows is not due
    // to absence of data.
    for (const TTipoArquivoeSocial t : {taesS1250AqProd, taesS1295TotConting, taesS1300ContrSindPatr}) {
        const TResultadoGeracaoeSocial r = Gerar(t, 201812);
        // The run concludes and reports these kinds in SemDocumento, so the user is told about
        // them although nothing goes into the event file.
        EXPECT_FALSE(r.SemDocumento.empty()) << TipoArquivoeSocialToStr(t);
        EXPECT_EQ(Linhas(t), 0) << TipoArquivoeSocialToStr(t);
    }
}

TEST_F(S1299, S1250ContaAsNotasDoParticipante) {
    ExecutarSQL("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (1, '529.982.247-25', 'A')");
    ExecutarSQL("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (2, '111.444.777-35', 'B')");
    for (const int t : {1, 2})
        ExecutarSQL(
            "insert into KRHF_EMP_TNFPRODRURAL (BDCODEMP, BDCODIGO, BDCODTER, BDREFNF, BDVALOR) values (1, ?, ?, "
            "201812, 100)",
            {Variant(t), Variant(t)});
    TevtAqProdDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(2018, 12, 1));
    g.SetSQLEmpregador();
    g.SetSQLEvento();
    EXPECT_EQ(g.QtdNotas(), 2);
    EXPECT_TRUE(g.PodeExportar(true));
    g.SetCodParticipante(2);
    // The participant takes part in the event's query, so the query is prepared again after the
    // change. Of the two notes, one per participant, only participant 2's remains.
    g.SetSQLEvento();
    EXPECT_EQ(g.QtdNotas(), 1);
}

struct TCasoS1300 {
    const char* Id;
    int Ref;
    bool Gera;
};

class S1300Casos : public S1299, public testing::WithParamInterface<TCasoS1300> {};

TEST_P(S1300Casos, SoAntesDe2019EComOAnoDoEvento) {
    const TCasoS1300& c = GetParam();
    ExecutarSQL("insert into KRHF_BASE_TSINDPATRONAL (BDCODSINPAT, BDCNPJSINPAT) values (1, '33.444.555/0001-07')");
    ExecutarSQL(
        "insert into KRH_EMP_TVALCONTRIBSINDPAT (BDCODEMP, BDANO, BDCOD, BDCODSINPAT, BDVALOR) values (1, ?, 1, 1, "
        "50)",
        {Variant(c.Ref / 100)});
    TevtContrSindPatrDorva g(nullptr);
    g.SetCodigoEmpresa(cMatriz);
    g.SetDataEvento(EncodeDate(c.Ref / 100, c.Ref % 100, 1));
    g.SetSQLEmpregador();
    g.SetSQLEvento();
    // The contribution is stored for the year of the event in both cases and is found in both. The
    // refusal in January 2019 therefore comes from the month and not from missing data.
    EXPECT_EQ(g.QtdContribuicoes(), 1) << c.Id;
    EXPECT_EQ(g.PodeExportar(true), c.Gera) << c.Id;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1300Casos,
                         testing::Values(TCasoS1300{"dez2018", 201812, true}, TCasoS1300{"jan2019", 201901, false}),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST_F(S1299, S1295FilialSoComMatrizNaoCadastrada) {
    TevtTotContingDorva g(nullptr);
    g.SetCodigoEmpresa(cFilial);
    g.SetDataEvento(EncodeDate(2024, 1, 1));
    g.SetSQLEmpregador();
    g.SetSQLEvento();
    EXPECT_FALSE(g.PodeExportar(true));
    ExecutarSQL("update TEMPRESAS set BDMATRIZNAOCADSIS = 'TRUE' where BDCODEMP = 2");
    // A second object reads the company again after the flag has been set. Nothing else changes
    // between the two, so the flag for a head office that is not registered is what lets the
    // branch send its own event.
    TevtTotContingDorva h(nullptr);
    h.SetCodigoEmpresa(cFilial);
    h.SetDataEvento(EncodeDate(2024, 1, 1));
    h.SetSQLEmpregador();
    h.SetSQLEvento();
    EXPECT_TRUE(h.PodeExportar(true));
}

}  // namespace
