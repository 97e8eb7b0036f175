// The S-2210 of a worker's accident: the documents against golden/ in both layouts (initial,
// reopening, death notice, abroad), what the dates and the environment decide, the refusal of
// a reopening of an accident before the SST start, and the audit's rules by screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uAuditoriaCadastro.h"
#include "uaudCATDorva.h"
#include "uevtCATDorva.h"

namespace {

// Covers the plain initial CAT in the shared golden suite. The forms that need other rows, which
// are the reopening, the death notice and the accident abroad, are in GoldenS2210 below.
DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2210Inicial, taesS2210CAT, &TevtCATDorva::Criar);

// InicialIntegrada writes this receipt into the event of CAT 1, so that a CAT pointing to it has
// an already received event behind it.
const char* const cReciboInicial = "1.1.0000000000000000001";

// Base of the suites that need a database. A test calls Montar, changes single columns with
// ExecutarSQL, calls Gerar and then reads Documentos. The changes must come after Montar, because
// an update of a row that does not exist yet changes nothing and raises no error.
class S2210 : public TesteComContexto {
protected:
    // gtest builds a new fixture object for each test, so as a member this registration lasts for
    // exactly one test.
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2210CAT, &TevtCATDorva::Criar};

    // Leaves company 1, worker 1 and CAT 1, the keys that the SQL and the generators below rely
    // on. The company and the worker come before the accident that belongs to them.
    void Montar() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();
        CATInicialTeste();
    }
    // Runs a new generator on each call, so one run can affect the next only through the database.
    // The default date, 2024-03-20, is later than the SST start of 2024-03-10 used in the refusal
    // tests, so there the event date itself never causes a refusal.
    void Gerar(int prChave, TDateTime prData = EncodeDate(2024, 3, 20), const std::string& prDono = "") {
        TComponent wDono(nullptr);
        if (!prDono.empty()) wDono.SetClassName(prDono);
        // Declared after its owner and so destroyed before it. The generator holds the address of
        // wDono, which has to outlive it.
        TevtCATDorva g(&wDono);
        g.SetCodigoEmpresa(1);
        g.SetCodigoColaborador(1);
        g.SetChaveCAT(prChave);
        g.SetDataEvento(prData);
        g.ExecuteColCon_Terc(false);
    }
    std::vector<std::string> Documentos() { return DocumentosDoTipo(taesS2210CAT); }
    // The initial CAT's event, as the government's return leaves it: integrated, with its receipt.
    void InicialIntegrada() {
        // The event has to be stored first: the update below only marks an existing row, and on an
        // empty table it would silently do nothing.
        Gerar(1);
        ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = ? where BDCODTIPO = ? and BDCHAVECAT = 1",
                    {Variant(std::string(cReciboInicial)), Variant(static_cast<int>(taesS2210CAT))});
    }
    // CAT 2 of the same worker pointing to CAT 1; prTipo 1 reopening, 2 death notice.
    void CATDerivada(int prTipo) {
        // Copies CAT 1 as it stands now, so changes meant for both CATs must be made before this
        // call. The literals replace what has to differ: key 2, the accident of 2024-03-12 at
        // 15:00, the description and the origin, CAT 1. The three placeholders are the kind, the
        // death mark and the death date. For prTipo 2 they are 2, TRUE and 2024-03-14; for prTipo
        // 1 they are 1, FALSE and null.
        ExecutarSQL(
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDEMITENTE, BDDATAACIDENTE, BDHORAACIDENTE, "
            "BDTIPOCAT, BDTIPOAFAST, BDINICIATIVA, BDDESCACIDENTE, BDLOCALACIDENTE, BDLOGRADLOCACID, BDENDLOCACID, "
            "BDNUMLOCACID, BDHRSTRABANTESACID, BDCEPCAT, BDBAICAT, BDHOUVEOBITO, BDDATAOBITO, BDREGPOLICIAL, "
            "BDAFASTAMENTO, BDCODSITGER, BDCODCID, BDCATORIGEM) select BDCODEMP, BDCODCOL, 2, BDEMITENTE, "
            "'2024-03-12', '15:00:00', ?, BDTIPOAFAST, BDINICIATIVA, 'PIORA DO FERIMENTO', BDLOCALACIDENTE, "
            "BDLOGRADLOCACID, BDENDLOCACID, null, BDHRSTRABANTESACID, BDCEPCAT, BDBAICAT, ?, ?, BDREGPOLICIAL, "
            "BDAFASTAMENTO, BDCODSITGER, BDCODCID, 1 from KRH_EMP_TCAT where BDCHAVE = 1",
            {Variant(prTipo), Variant(std::string(prTipo == 2 ? "TRUE" : "FALSE")),
             prTipo == 2 ? Variant::FromDate(EncodeDate(2024, 3, 14)) : Variant::Null()});
        // The select above copies only the main row. The certificate, the body part and the
        // causing agent are in tables of their own and need a row each under key 2.
        ExecutarSQL(
            "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDDTATEND, BDHORAATEND, "
            "BDDIASTRAT, BDDESCLESAO, BDINDINTERN, BDCODNATLESAO, BDCODDOE, BDCODMED) values (1, 1, 2, 1, "
            "'2024-03-12', '16:00:00', 15, 'INFECÇÃO NO CORTE', 'TRUE', 1, 901, 1)");
        ExecutarSQL(
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, BDLATERALIDADE) "
            "values (1, 1, 2, 1, 1, 2)");
        ExecutarSQL(
            "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (1, 1, "
            "2, 1, 1)");
    }
};

// ---- the golden documents of the other forms ----

struct TCasoGolden {
    // Selects the rows to prepare and is also part of the golden file's name: "obito" with
    // Leiaute12 false is compared with S2210_obito_1_3.xml.
    const char* Nome;
    bool Leiaute12;
};
// gtest finds this function by the argument's type and uses it in failure messages. Without it a
// struct is printed as raw bytes.
void PrintTo(const TCasoGolden& c, std::ostream* o) {
    *o << c.Nome << (c.Leiaute12 ? " S-1.2" : " S-1.3");
}

// S2210 brings the fixture and WithParamInterface adds GetParam, so the same helpers serve both
// TEST_F and TEST_P. The other parameterised suites below are built in the same way.
class GoldenS2210 : public S2210, public testing::WithParamInterface<TCasoGolden> {};

TEST_P(GoldenS2210, DocumentoIgualAoGolden) {
    const TCasoGolden& c = GetParam();
    // The layout is chosen before any event is generated, so in the derived cases the initial CAT
    // and the CAT under test both use it.
    UsarLeiaute12(c.Leiaute12);
    Montar();
    const std::string wNome = c.Nome;
    if (wNome == "exterior") {
        // A city abroad has no state and no IBGE code, only a country.
        ExecutarSQL(
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE, BDCODPAIS) values (9001, 'BUENOS "
            "AIRES', null, null, 63)");
        // The foreign postal code goes in BDCODPOST, and BDCEPCAT is emptied so that the row does
        // not carry a Brazilian code as well.
        ExecutarSQL(
            "update KRH_EMP_TCAT set BDLOCALACIDENTE = 6, BDCODCID = 9001, BDCEPCAT = null, BDCODPOST = "
            "'C1002AAP', BDNUMLOCACID = null, BDESPLOCALACIDENTE = 'FEIRA DE PANIFICAÇÃO' where BDCHAVE = 1");
        Gerar(1);
    } else {
        // The order matters: CAT 1 gets its event and receipt before CAT 2, which points to it, is
        // generated.
        InicialIntegrada();
        CATDerivada(wNome == "reabertura" ? 1 : 2);
        Gerar(2);
    }
    const std::vector<std::string> d = Documentos();
    // ASSERT stops the test here, since back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(d.empty());
    const std::string wArquivo = std::string("S2210_") + c.Nome + (c.Leiaute12 ? "_1_2.xml" : "_1_3.xml");
    // In the derived cases the event of CAT 1 is stored too, so the last document is the one
    // compared. ConferirGolden gives an empty text when they match, and any other text is printed
    // by the failed check. The folder is taken from this source file's own path.
    EXPECT_EQ(ConferirGolden(std::filesystem::path(__FILE__).parent_path().string(), wArquivo, d.back()), "");
}

INSTANTIATE_TEST_SUITE_P(Formas, GoldenS2210,
                         testing::Values(TCasoGolden{"reabertura", true}, TCasoGolden{"reabertura", false},
                                         TCasoGolden{"obito", true}, TCasoGolden{"obito", false},
                                         TCasoGolden{"exterior", true}, TCasoGolden{"exterior", false}),
                         [](const testing::TestParamInfo<TCasoGolden>& i) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // hence "_1_2" and not the "S-1.2" of PrintTo. The suffix also keeps
                             // the names unique, as each form appears once per layout.
                             return std::string(i.param.Nome) + (i.param.Leiaute12 ? "_1_2" : "_1_3");
                         });

// ---- the hours of a commuting accident ----

struct TCasoHoras {
    const char* Nome;
    // In the cases below 0 is a typical accident, 1 a disease and 2 a commuting accident, so a
    // stored 2 is sent as tpAcid 3.
    int TipoAfast;  // stored: tpAcid - 1
    const char* Data;
    // Whether the document must have the hour of the accident and the hours worked before it.
    bool HrAcid, HrsTrab;
};
void PrintTo(const TCasoHoras& c, std::ostream* o) {
    *o << c.Nome;
}

class HorasS2210 : public S2210, public testing::WithParamInterface<TCasoHoras> {};

TEST_P(HorasS2210, DocumentoTrazAsHoras) {
    const TCasoHoras& c = GetParam();
    Montar();
    // The last working day is emptied because it would otherwise keep the date set by Montar while
    // the accident moves to 2022.
    ExecutarSQL("update KRH_EMP_TCAT set BDTIPOAFAST = ?, BDDATAACIDENTE = ?, BDDATAULTIMODIA = null where BDCHAVE = 1",
                {Variant(c.TipoAfast), Variant(std::string(c.Data))});
    // The attendance moves with the accident, so the two dates stay equal in each case.
    ExecutarSQL("update KRH_EMP_TCAT_ATESTADO set BDDTATEND = ? where BDCHAVE = 1", {Variant(std::string(c.Data))});
    // The event date is 2024-03-20 in all the cases, so the differences between their documents
    // come from the accident's row.
    Gerar(1);
    const std::vector<std::string> d = Documentos();
    ASSERT_EQ(d.size(), 1u);
    // Comparing "found" with the expected flag checks presence and absence in one line. The hours
    // are searched as hhmm, without a colon.
    EXPECT_EQ(d[0].find("<hrAcid>0830</hrAcid>") != std::string::npos, c.HrAcid) << d[0];
    EXPECT_EQ(d[0].find("<hrsTrabAntesAcid>0430</hrsTrabAntesAcid>") != std::string::npos, c.HrsTrab) << d[0];
}

// A commuting accident of 2022-07-19 is sent with its hour but without the hours worked; from
// 2022-07-20 on it has both. A typical accident has both already on the 19th, and a disease has
// neither, even on the 20th.
INSTANTIATE_TEST_SUITE_P(Casos, HorasS2210,
                         testing::Values(TCasoHoras{"TrajetoAntesDe20Jul2022", 2, "2022-07-19", true, false},
                                         TCasoHoras{"TrajetoEm20Jul2022", 2, "2022-07-20", true, true},
                                         TCasoHoras{"TipicoAntesDe20Jul2022", 0, "2022-07-19", true, true},
                                         TCasoHoras{"Doenca", 1, "2022-07-20", false, false}),
                         [](const testing::TestParamInfo<TCasoHoras>& i) { return std::string(i.param.Nome); });

// ---- the last working day by environment and date ----

struct TCasoUltimoDia {
    const char* Nome;
    // Stored in BDOPCAOESOCIAL: 1 is production and 2 is restricted production, as the case names
    // show.
    int Ambiente;
    const char* Acidente;
    // Covers two elements that come and go together: the last working day and houveAfast with S.
    bool Envia;
};
void PrintTo(const TCasoUltimoDia& c, std::ostream* o) {
    *o << c.Nome;
}

class UltimoDiaS2210 : public S2210, public testing::WithParamInterface<TCasoUltimoDia> {};

TEST_P(UltimoDiaS2210, DocumentoTrazUltimoDia) {
    const TCasoUltimoDia& c = GetParam();
    Montar();
    ExecutarSQL("update KRH_ESOCIAL_TFASEAMENTO set BDOPCAOESOCIAL = ? where BDCODEMP = 1", {Variant(c.Ambiente)});
    // The last working day is filled in every case, so when it is absent from the document the
    // reason is the cut-off date and not an empty column.
    ExecutarSQL("update KRH_EMP_TCAT set BDDATAACIDENTE = ?, BDDATAULTIMODIA = ? where BDCHAVE = 1",
                {Variant(std::string(c.Acidente)), Variant(std::string(c.Acidente))});
    ExecutarSQL("update KRH_EMP_TCAT_ATESTADO set BDDTATEND = ? where BDCHAVE = 1", {Variant(std::string(c.Acidente))});
    Gerar(1);
    const std::vector<std::string> d = Documentos();
    ASSERT_EQ(d.size(), 1u);
    const std::string wUltimo = std::string("<ultDiaTrab>") + c.Acidente + "</ultDiaTrab>";
    EXPECT_EQ(d[0].find(wUltimo) != std::string::npos, c.Envia) << d[0];
    EXPECT_EQ(d[0].find("<houveAfast>S</houveAfast>") != std::string::npos, c.Envia) << d[0];
}

// The first day counts: 2023-01-16 in production and 2022-01-16 in restricted production. The last
// case repeats 2022-01-16 in production, where it is still a year too early, which shows that the
// environment decides and not the date alone.
INSTANTIATE_TEST_SUITE_P(Casos, UltimoDiaS2210,
                         testing::Values(TCasoUltimoDia{"ProducaoAntesDe16Jan2023", 1, "2023-01-15", false},
                                         TCasoUltimoDia{"ProducaoEm16Jan2023", 1, "2023-01-16", true},
                                         TCasoUltimoDia{"RestritaAntesDe16Jan2022", 2, "2022-01-15", false},
                                         TCasoUltimoDia{"RestritaEm16Jan2022", 2, "2022-01-16", true},
                                         TCasoUltimoDia{"Restrita16Jan2022EmProducao", 1, "2022-01-16", false}),
                         [](const testing::TestParamInfo<TCasoUltimoDia>& i) { return std::string(i.param.Nome); });

// ---- refusals ----

// A reopening of an accident before the SST start goes by the CATWeb, with a message; one of an
// accident on the start day itself goes here.
struct TCasoReabertura {
    const char* Nome;
    const char* Acidente;
    // True when the run must store nothing and show one message; false when it must store the
    // event and show none.
    bool Recusada;
};
void PrintTo(const TCasoReabertura& c, std::ostream* o) {
    *o << c.Nome;
}

class ReaberturaS2210 : public S2210, public testing::WithParamInterface<TCasoReabertura> {};

TEST_P(ReaberturaS2210, AntesDoInicioSSTRecusadaComAviso) {
    const TCasoReabertura& c = GetParam();
    Montar();
    // Both columns describe the same start, the day 2024-03-10 and its month 202403, so they have
    // to be changed together.
    ExecutarSQL(
        "update KRH_ESOCIAL_TFASEAMENTO set BDDATAINISST = '2024-03-10', BDREFINISST = 202403 where "
        "BDCODEMP = 1");
    CATDerivada(1);
    // Replaces the 2024-03-12 that CATDerivada has just written, so it must come after that call.
    ExecutarSQL("update KRH_EMP_TCAT set BDDATAACIDENTE = ? where BDCHAVE = 2", {Variant(std::string(c.Acidente))});
    Gerar(2);
    // Read before CAT 1 is generated below, so the list holds only what the run of the reopening
    // said.
    const std::vector<std::string> t = FRespondedor->Textos();
    if (c.Recusada) {
        EXPECT_TRUE(Documentos().empty());
        ASSERT_EQ(t.size(), 1u);
        // The message shows the company's SST start, 2024-03-10, written as day/month/year.
        EXPECT_NE(t[0].find("(10/03/2024)"), std::string::npos) << t[0];
        EXPECT_NE(t[0].find("CATWeb"), std::string::npos) << t[0];
    } else {
        EXPECT_EQ(Documentos().size(), 1u);
        EXPECT_TRUE(t.empty());
    }
    // The initial CAT of that accident is sent either way.
    const size_t wAntes = Documentos().size();
    // The count goes from 0 to 1 after a refused reopening and from 1 to 2 after an accepted one.
    Gerar(1);
    EXPECT_EQ(Documentos().size(), wAntes + 1);
}

// The two dates lie on either side of the rule: 2024-03-05 is before the start and refused, while
// 2024-03-10 is the start itself and accepted.
INSTANTIATE_TEST_SUITE_P(Casos, ReaberturaS2210,
                         testing::Values(TCasoReabertura{"acidente_antes_do_inicio", "2024-03-05", true},
                                         TCasoReabertura{"acidente_no_dia_do_inicio", "2024-03-10", false}),
                         [](const testing::TestParamInfo<TCasoReabertura>& i) { return std::string(i.param.Nome); });

// A run dated before the company's SST start stores nothing, and says why in the run's list.
TEST_F(S2210, DataAntesDoInicioSSTDizPorQueNaoGerou) {
    Montar();
    ExecutarSQL(
        "update KRH_ESOCIAL_TFASEAMENTO set BDDATAINISST = '2024-03-10', BDREFINISST = 202403 where "
        "BDCODEMP = 1");
    {
        // Gerar has no parameter for the list, so the generator is set up by hand. The list is
        // declared before the generator and therefore outlives it.
        TComponent wDono(nullptr);
        TInconsistencias_QDR wLista(nullptr);
        TevtCATDorva g(&wDono);
        g.SetCodigoEmpresa(1);
        g.SetCodigoColaborador(1);
        g.SetChaveCAT(1);
        // Nine days before the start of 2024-03-10. The reopening test differs: there the event
        // date is valid and the accident is too early.
        g.SetDataEvento(EncodeDate(2024, 3, 1));
        g.SetInconsistencia(&wLista);
        g.ExecuteColCon_Terc(false);
        EXPECT_TRUE(Documentos().empty());
        // ASSERT, because the next line reads item 0.
        ASSERT_EQ(wLista.Count(), 1);
        const std::string t = wLista.Items(0)->Caption();
        EXPECT_NE(t.find("CAT 1: o evento S-2210 não foi gerado"), std::string::npos) << t;
        EXPECT_NE(t.find("(01/03/2024)"), std::string::npos) << t;
        EXPECT_NE(t.find("(10/03/2024)"), std::string::npos) << t;
    }
    // The same CAT with the default date, 2024-03-20, is stored, so the date alone held back the
    // first run.
    Gerar(1);
    EXPECT_EQ(Documentos().size(), 1u);
}

// The certificate group is mandatory: without a certificate the document is refused, not sent
// with empty or -1 placeholders.
TEST_F(S2210, SemAtestadoNaoGravaDocumentoComMarcadores) {
    Montar();
    ExecutarSQL("delete from KRH_EMP_TCAT_ATESTADO");
    Gerar(1);
    // This loop only helps to explain a failure: if a document was stored, it shows which
    // placeholder got into it. The check after the loop is the one that requires that nothing is
    // stored.
    for (const std::string& d : Documentos()) {
        EXPECT_EQ(d.find(">-1<"), std::string::npos) << d;
        EXPECT_EQ(d.find("<dtAtendimento></dtAtendimento>"), std::string::npos) << d;
    }
    EXPECT_TRUE(Documentos().empty());
}

TEST_F(S2210, SegundaExecucaoSemChaveNaoGravaDeNovo) {
    Montar();
    // Key 0 names no CAT, yet CAT 1 is sent, so such a run looks for the CATs itself. The second
    // run finds nothing more to store.
    Gerar(0);
    ASSERT_EQ(Documentos().size(), 1u);
    Gerar(0);
    EXPECT_EQ(Documentos().size(), 1u);
}

TEST_F(S2210, EmpresaQueNaoEnviaNaoGrava) {
    Montar();
    // The company's setting wins even when the CAT is asked for by its key.
    ExecutarSQL("update KRH_EMP_ESOCIAL_TCONFIGSST set BDENVIOS2210 = 2 where BDCODEMP = 1");
    Gerar(1);
    EXPECT_TRUE(Documentos().empty());
}

// ---- the audit ----

struct TCasoAuditoria {
    // Class name of the screen, passed to the audit as ClasseTela; it decides which rules are
    // applied.
    const char* Tela;
    // Must be in ascending order, because it is compared as a whole with the sorted list from
    // Achados.
    std::vector<int> Regras;
};
void PrintTo(const TCasoAuditoria& c, std::ostream* o) {
    *o << c.Tela;
}

class AuditoriaS2210 : public S2210, public testing::WithParamInterface<TCasoAuditoria> {
protected:
    // Reads the stored findings, not the audit's return value, so it also serves the test where
    // the generator runs the rules.
    std::vector<int> Achados() {
        std::vector<int> w;
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams(
            "select BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDCHAVECAD = '1.1.1' order "
            "by BDNUMEROINC",
            {Variant(static_cast<int>(taesS2210CAT))}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDNUMEROINC").AsInteger());
        return w;
    }
    // Returns void because gtest allows ASSERT_TRUE only in void functions. A failure leaves this
    // helper but not the test that called it.
    void Auditar(const std::string& prTela) {
        TParametrosAuditoriaCadastro p;
        p.Tipo = taesS2210CAT;
        p.Empresa = 1;
        p.Colaborador = 1;
        p.Usuario = 1;
        p.Referencia = 202403;
        p.ClasseTela = prTela;
        const TResultadoAuditoriaCadastro r = TAuditoriaCadastro::Executar(p);
        ASSERT_TRUE(r.Concluida) << r.Falha;
    }
};

// A reopening marked with a death, no generating situation and no street: each screen applies
// its own rules.
TEST_P(AuditoriaS2210, TelaAplicaSuasRegras) {
    Montar();
    ExecutarSQL(
        "update KRH_EMP_TCAT set BDTIPOCAT = 1, BDHOUVEOBITO = 'TRUE', BDDATAOBITO = '2024-03-06', "
        "BDCODSITGER = null, BDENDLOCACID = null where BDCHAVE = 1");
    Auditar(GetParam().Tela);
    EXPECT_EQ(Achados(), GetParam().Regras);
}

// On this data the process screen finds exactly what the two CAT screens find between them: 136
// from one, 139 and 141 from the other.
INSTANTIATE_TEST_SUITE_P(Telas, AuditoriaS2210,
                         testing::Values(TCasoAuditoria{"TfrProcessoAuditoreSocial", {136, 139, 141}},
                                         TCasoAuditoria{"TfrLancamentoCAT", {136}},
                                         TCasoAuditoria{"TfrLancamentoCATLocalAcidente", {139, 141}}),
                         [](const testing::TestParamInfo<TCasoAuditoria>& i) { return std::string(i.param.Tela); });

TEST_F(AuditoriaS2210, RegraSemAchadoApagaOAnterior) {
    Montar();
    // A death notice with no death marked breaks rule 137. Marking the death below cures it, and
    // the second audit must remove the stored finding, not just add none.
    ExecutarSQL("update KRH_EMP_TCAT set BDTIPOCAT = 2 where BDCHAVE = 1");
    Auditar("TfrProcessoAuditoreSocial");
    EXPECT_EQ(Achados(), std::vector<int>({137}));
    ExecutarSQL("update KRH_EMP_TCAT set BDHOUVEOBITO = 'TRUE', BDDATAOBITO = '2024-03-06' where BDCHAVE = 1");
    Auditar("TfrProcessoAuditoreSocial");
    EXPECT_TRUE(Achados().empty());
}

TEST_F(AuditoriaS2210, FilialNaoEAuditada) {
    Montar();
    // The missing street gives the audit something to find, so that the empty result comes from
    // the company being a branch.
    ExecutarSQL("update KRH_EMP_TCAT set BDENDLOCACID = null where BDCHAVE = 1");
    // A head office code makes company 1 a branch. Auditar still requires Concluida, so passing
    // over a branch counts as a finished audit and not as a failure.
    ExecutarSQL("update TEMPRESAS set BDCODMATRIZ = 9 where BDCODEMP = 1");
    Auditar("TfrProcessoAuditoreSocial");
    EXPECT_TRUE(Achados().empty());
}

// From the generator's own run the four rules run too, and their findings are stored.
TEST_F(AuditoriaS2210, ExecucaoDoGeradorGravaAchados) {
    Montar();
    ExecutarSQL("update KRH_EMP_TCAT set BDTIPOCAT = 2 where BDCHAVE = 1");
    // Auditar is not called here: finding 137 can only have been stored by this run.
    Gerar(1);
    EXPECT_EQ(Achados(), std::vector<int>({137}));
}

// Rule 433: a street number of more than 10 characters; an empty one is sent as "S/N".
struct TCasoNumero {
    const char* Numero;  // nullptr: empty
    bool Achado;
};

TEST_F(AuditoriaS2210, NumeroDoLocalDeMaisDeDezCaracteres) {
    Montar();
    // Ten characters are still accepted and eleven are a finding. "KM 12 S/N" has nine with its
    // spaces, and letters are no problem.
    const TCasoNumero cCasos[] = {{nullptr, false}, {"1234567890", false}, {"12345678901", true}, {"KM 12 S/N", false}};
    for (const TCasoNumero& c : cCasos) {
        ExecutarSQL("update KRH_EMP_TCAT set BDNUMLOCACID = ? where BDCHAVE = 1",
                    {c.Numero ? Variant(std::string(c.Numero)) : Variant::Null()});
        TComponent wDono(nullptr);
        TevtCATDorva g(&wDono);
        g.SetCodigoEmpresa(1);
        g.SetCodigoColaborador(1);
        // No event is executed here, so the steps are done by hand and in order: the keys, the
        // query that reads the CAT, and then LoadClass, which hands the generator's data to the
        // auditor. Only then can a single rule be asked.
        g.Empresa()->BDCODEMP = 1;
        g.Colaborador()->BDCODCOL = 1;
        g.SetChaveCAT(1);
        g.SetDataEvento(EncodeDate(2024, 3, 20));
        g.SetSQLEvento();
        g.Auditor()->LoadClass(&g, 1);
        EXPECT_EQ(g.Auditor()->CondDivNumLocal(), c.Achado) << (c.Numero ? c.Numero : "vazio");
    }
}

// The text is hhmm without a colon. 2359 is the last valid minute, 2400 fails on the hour, 1260 on
// the minutes, and an empty text is no time.
TEST(AuditorS2210, StrIsTime) {
    EXPECT_TRUE(TaudCATDorva::StrIsTime("0000"));
    EXPECT_TRUE(TaudCATDorva::StrIsTime("2359"));
    EXPECT_FALSE(TaudCATDorva::StrIsTime("2400"));
    EXPECT_FALSE(TaudCATDorva::StrIsTime("1260"));
    EXPECT_FALSE(TaudCATDorva::StrIsTime(""));
}

// The run's rules are a choice among the forty of the catalogue.
TEST(AuditorS2210, RegrasDaTelaEstaoNoCatalogo) {
    // Adding or removing a rule in the catalogue means changing this number too.
    EXPECT_EQ(TaudCATDorva::Regras().size(), 40u);
    // Takes the generator's own class as well as the three screens. A null rule means that a list
    // names a number the catalogue does not have.
    for (const char* t :
         {"TevtCATDorva", "TfrProcessoAuditoreSocial", "TfrLancamentoCAT", "TfrLancamentoCATLocalAcidente"})
        for (const int n : TaudCATDorva::RegrasDaTela(t)) EXPECT_NE(TaudCATDorva::Regra(n), nullptr) << n;
}

}  // namespace
