// The establishment event (S-1005) on a real database: a head office with a branch and a
// service taker, the unchanged second run, a FAP from a process in force, the registration
// number written back once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BancoTeste.h"
#include "ConstrutoresEventos.h"
#include "DadosEmpregadorTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ProcessoJudAdmTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uMesEventoTabelaGravado.h"
#include "uaudTabEstabDorva.h"
#include "uevtTabEstabDorva.h"

namespace {

// Checks which S-1005 events a run stores and what their documents say, for head offices, branches
// and service takers. The fixture's helpers write the registration by SQL, Rodar runs a new
// generator dated January 2024, and Linhas reads the stored events back ordered by key. Most tests
// compare fragments of the unpacked XML, others count rows or read the findings table. Two groups
// go beyond a plain run: one calls the queries on a unit's stored events directly, and one makes a
// commit fail in the middle of a run to see what survives and what the next run completes.
struct TLinha {
    std::string Chave;
    int Centro;
    int Tpcc;
    std::string Documento;
};

class S1005 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        ExecutarSQL("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
    }
    void TearDown() override { TesteComContexto::TearDown(); }

    // A company active in eSocial from 2018 with its CNAE and payroll parameters.
    static void EmpresaComCnae(int prCod, int prMatriz = 0) {
        // prMatriz is the code of the head office, 0 for a company that has none.
        // EmpresaComCnae(13, 12) makes 13 a branch of 12, and a run for 12 then covers 13 too.
        Empresa(prCod).Matriz(prMatriz).Referencia(201801).Criar();
        Faseamento(prCod).Criar();
        ExecutarSQL("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(prCod)});
        ExecutarSQL("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                    {Variant(prCod)});
    }
    static void Tomador(int prEmp, int prCentro, int prTpcc, const std::string& prCnpj, int prCodLot = 1) {
        // Takers belong to a cost centre table, and the company reaches them through BDCODCENTROS.
        // Two calls with the same centre give the company two takers; a call with another centre
        // would point the company away from the earlier ones.
        ExecutarSQL("update TEMPRESAS set BDCODCENTROS = ? where BDCODEMP = ?", {Variant(prCentro), Variant(prEmp)});
        ExecutarSQL(
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) values (?, ?, "
            "'TOMADOR', ?, ?)",
            {Variant(prCentro), Variant(prTpcc), Variant(prCnpj), Variant(prCodLot)});
        // The taker's own reference row starts in 201801, the same month as the company's, which
        // is the start of validity the taker's event is expected to carry.
        ExecutarSQL(
            "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDDADPERTOM) values (?, ?, 201801, "
            "0)",
            {Variant(prCentro), Variant(prTpcc)});
    }
    static std::vector<TLinha> Linhas() {
        // Ordered by key as text, so positions depend on the company number and not on the order
        // of storing. Tests with several rows therefore search by key or compare the whole list.
        auto q = Consulta(
            "select ARQ.BDCHAVE, ARQ.BDCODCENTRO, ARQ.BDCODTPCC, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODTIPO = 2 order by ARQ.BDCHAVE");
        std::vector<TLinha> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCHAVE").AsString(), q->FN("BDCODCENTRO").AsInteger(), q->FN("BDCODTPCC").AsInteger(),
                         UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
    // prCentro and prTpcc are passed on to the generator as the cost centre and taker to run for;
    // the tests here leave them at 0 and name a company or, with prEmp 0, run for the companies at
    // large.
    static void Rodar(int prEmp, bool prInicial, int prCentro = 0, int prTpcc = 0) {
        TComponent wDono(nullptr);
        auto* g = static_cast<TevtTabEstabDorva*>(TevtTabEstabDorva::Criar(&wDono));
        g->SetCodigoEmpresa(prEmp);
        g->SetExportacaoInicial(prInicial);
        g->SetCodCentroCusto(prCentro);
        g->SetCodTpcc(prTpcc);
        g->SetDataEvento(EncodeDate(2024, 1, 1));
        g->ExecuteTabela(false);
    }
};

TEST_F(S1005, HeadOfficeBranchAndServiceTakerEachGetTheirEventAndASecondRunStoresNothing) {
    EmpresaComCnae(12);
    EmpresaComCnae(13, 12);
    const std::string wCnpjTom = CnpjValido(77, 1, false);
    Tomador(12, 2, 7, wCnpjTom);
    Tomador(12, 2, 8, CnpjValido(78, 1, false), 4);  // tax-unit type 04: never an establishment
    Rodar(12, true);
    const std::vector<TLinha> w = Linhas();
    struct TEsperado {
        const char* Id;
        std::string Chave;
        std::string NrInsc;
        int Centro;
    };
    // In the key, the company follows the event name, the centre and the taker stand before the
    // month, and the month ends it: S1005_12_2_1_2_7_201801 is taker 7 of centre 2, company 12,
    // from 2018-01. A company's own establishment has 0 and 0 there.
    const std::vector<TEsperado> wCasos = {
        {"matriz", "S1005_12_2_1_0_0_201801", SemPontuacao(CnpjValido(12)), 0},
        {"filial", "S1005_13_2_1_0_0_201801",
         SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 13").AsString()), 0},
        {"tomador", "S1005_12_2_1_2_7_201801", wCnpjTom, 2},
    };
    // Three events for four registered units: the equal size is what proves that taker 8 got none.
    // It is an ASSERT because the lookups below make no sense on a wrong set.
    ASSERT_EQ(w.size(), wCasos.size());
    for (const TEsperado& c : wCasos) {
        SCOPED_TRACE(c.Id);
        const auto it = std::find_if(w.begin(), w.end(), [&](const TLinha& l) { return l.Chave == c.Chave; });
        ASSERT_NE(it, w.end());
        EXPECT_EQ(it->Centro, c.Centro);
        // The number and the start month are searched as one string, so the month is known to
        // belong to this establishment's identification and not to another part of the document.
        EXPECT_NE(it->Documento.find("<nrInsc>" + c.NrInsc + "</nrInsc><iniValid>2018-01</iniValid>"),
                  std::string::npos)
            << it->Documento;
        EXPECT_NE(it->Documento.find("<cnaePrep>4711302</cnaePrep>"), std::string::npos);
    }
    // The registration numbers were written back.
    EXPECT_EQ(Valor("select BDCODESTAB from TEMPRESAS where BDCODEMP = 12").AsString(), SemPontuacao(CnpjValido(12)));
    // The taker's number goes back to the taker's own row, while the companies' numbers go to
    // TEMPRESAS.
    EXPECT_EQ(Valor("select BDCODESTAB from KRH_BASE_TCUSTOM where BDCODTPCC = 7").AsString(), wCnpjTom);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TESTAB").AsInteger(), 3);

    // The same run over unchanged data: the number of events and of establishment rows both stay
    // at 3, so neither table gains a duplicate.
    Rodar(12, true);
    EXPECT_EQ(Linhas().size(), wCasos.size());
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TESTAB").AsInteger(), 3);
}

// A unit's stored events as the table runs ask them: the month of its live event after a
// month (none when it has one at or before it), and whether it was ever sent.
TEST_F(S1005, EventoGravadoDaUnidade) {
    Empresa(1).Criar();
    Empresa(2).Criar();
    struct Linha {
        int Ref, Status, Centro, Tpcc;
    };
    // Company 1 gets two rows of its own, an excluded one for 202402 and a live one for 202403,
    // and an integrated row of taker 7/1 for 202405. They share one event type, so the queries
    // must separate them by status and unit.
    for (const Linha& l : {Linha{202402, 5, 0, 0}, Linha{202403, 0, 0, 0}, Linha{202405, 2, 7, 1}}) {
        const int c = EventoArquivo(1).Tipo(taesS1005TabEstab).Status(l.Status).Referencia(l.Ref).Criar();
        // The builder is given no taker, so centre and taker are written afterwards on the row it
        // returned.
        if (l.Centro)
            ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODCENTRO = ?, BDCODTPCC = ? where BDCODIGO = ?",
                        {Variant(l.Centro), Variant(l.Tpcc), Variant(c)});
    }
    struct Caso {
        const char* Id;
        int Mes, Centro, Tpcc, Esperado;
    };
    // From 202401 the company's own search passes over 202402 and answers 202403. From 202403 or
    // 202404 a live event lies at or before the month, so the answer is 0. The taker's row of
    // 202405 does not leak into the company's answers, nor the company's rows into the taker's.
    const Caso wCasos[] = {
        {"propria, antes", 202401, 0, 0, 202403},  // the excluded row of 202402 does not count
        {"propria, no mes", 202403, 0, 0, 0},     {"propria, depois", 202404, 0, 0, 0},
        {"tomador, antes", 202401, 7, 1, 202405}, {"tomador, no mes", 202405, 7, 1, 0},
        {"outro tomador", 202401, 7, 2, 0},       {"sem mes", 0, 0, 0, 0},
    };
    for (const Caso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(MesEventoTabelaGravadoPosterior(1, taesS1005TabEstab, c.Mes, c.Centro, c.Tpcc), c.Esperado);
        // The same question for another event type finds nothing, which shows that the type is
        // part of the filter.
        EXPECT_EQ(MesEventoTabelaGravadoPosterior(1, taesS1020TabLotacao, c.Mes, c.Centro, c.Tpcc), 0);
    }
    // Sent: only the taker's integrated row; a company's own unit counts any of its rows.
    using ArquivoEventos::Existe;
    // The row was stored for company 1 but is asked for with company 2: a taker is recognised by
    // its centre and code, whatever company is given. With taker 2 of the same centre the answer
    // is no.
    EXPECT_TRUE(Existe(EnviadosDaUnidade(taesS1005TabEstab, true, 2, 7, 1)));
    EXPECT_FALSE(Existe(EnviadosDaUnidade(taesS1005TabEstab, true, 1, 7, 2)));
    // For a company's own unit the company does count: company 1 has rows, company 2 has none.
    EXPECT_TRUE(Existe(EnviadosDaUnidade(taesS1005TabEstab, false, 1, 0, 0)));
    EXPECT_FALSE(Existe(EnviadosDaUnidade(taesS1005TabEstab, false, 2, 0, 0)));
    EXPECT_FALSE(Existe(EnviadosDaUnidade(taesS1020TabLotacao, true, 1, 7, 1)));
    // Back to status 0 the taker's row still exists but no longer counts as sent.
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 0 where BDCODCENTRO = 7");
    EXPECT_FALSE(Existe(EnviadosDaUnidade(taesS1005TabEstab, true, 2, 7, 1)));
}

// Each company's event commits while the next company's row is read and stored: one refused
// mid-run loses that event and the one written beside it, ends the run naming it, and the next
// run stores the rest.
TEST_F(S1005, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    for (int e = 1; e <= 5; ++e) EmpresaComCnae(e);
    // Makes the database refuse the commit for company 3 until the trigger TR_TESTE_RODADA is
    // dropped further down.
    RecusarConfirmacaoDaEmpresa(3);
    // Joins the keys in order, so one comparison checks which events exist, that none is repeated,
    // and that no other is present.
    const auto wChaves = [] {
        std::string w;
        for (const TLinha& l : Linhas()) w += l.Chave + ",";
        return w;
    };
    try {
        Rodar(0, true);
        // ADD_FAILURE records the failure without leaving the test, so the state of the tables is
        // still checked below.
        ADD_FAILURE() << "a rodada terminou apesar do commit recusado";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("Não foi possível gravar o evento S-1005 de chave S1005_3_2_1_0_0_201801"),
                  std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find("confirmação recusada pelo teste"), std::string::npos) << e.Message();
    }
    // Companies 1 and 2 were committed before the refusal. Company 3 is the refused one, 4 was
    // being written beside it and is lost with it, and 5 is not stored because the run has ended.
    // The establishment rows follow the events: 2 of each.
    EXPECT_EQ(wChaves(), "S1005_1_2_1_0_0_201801,S1005_2_2_1_0_0_201801,");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TESTAB").AsInteger(), 2);
    ExecutarSQL("drop trigger TR_TESTE_RODADA");
    // The second run has to fill in 3, 4 and 5 and leave 1 and 2 as they are, which gives five
    // keys and five establishment rows.
    Rodar(0, true);
    EXPECT_EQ(wChaves(),
              "S1005_1_2_1_0_0_201801,S1005_2_2_1_0_0_201801,S1005_3_2_1_0_0_201801,S1005_4_2_1_0_0_201801,"
              "S1005_5_2_1_0_0_201801,");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TESTAB").AsInteger(), 5);
}

TEST_F(S1005, FapOfAProcessInForceIsSentWithItsProcessGroup) {
    EmpresaComCnae(12);
    // In force from 201701 with no end month, so it covers the establishment's start in 201801.
    ProcessoJudAdm(12, 1).Vigencia(201701).Item(1, 2, 5).Criar();
    Rodar(12, false);
    const std::vector<TLinha> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    // The fragment runs from the opening to the closing of aliqGilrat, so it also proves that the
    // group holds nothing besides the FAP and its process: the BDRAT value of 2 registered with
    // the company is not sent.
    EXPECT_NE(w[0].Documento.find("<aliqGilrat><fap>1.2345</fap><procAdmJudFap><tpProc>2</tpProc><nrProc>"
                                  "00012345620238260001</nrProc><codSusp>5</codSusp></procAdmJudFap></aliqGilrat>"),
              std::string::npos)
        << w[0].Documento;
}

TEST_F(S1005, AProcessNoLongerInForceSendsNoFap) {
    EmpresaComCnae(12);
    // The process ends in 201712, one month before the establishment's validity starts in 201801,
    // so the FAP is left out although the company still has 1.2345 registered.
    ProcessoJudAdm(12, 1).Vigencia(201701, 201712).Item(1, 2, 5).Criar();
    Rodar(12, false);
    const std::vector<TLinha> w = Linhas();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Documento.find("<fap>"), std::string::npos) << w[0].Documento;
}

}  // namespace

// Only a construction company's service takers carry the substitution indicator of the works.
TEST_F(S1005, IndicativoDeSubstituicaoSoParaConstrutora) {
    struct TCaso {
        const char* Id;
        bool Construtora;
        bool Desonerada;
        const char* Esperado;  // "" = no infoObra
    };
    // The first case has the relief flag set and still expects no infoObra, because the company is
    // not a construction company. For a construction company the flag chooses the value: TRUE
    // gives 1, FALSE gives 2.
    const TCaso wCasos[] = {
        {"nao_construtora", false, true, ""},
        {"construtora_desonerada", true, true, "1"},
        {"construtora_nao_desonerada", true, false, "2"},
    };
    // Each case takes a company of its own, 21 to 23, since the events of the earlier cases stay
    // in the database.
    int wEmpresa = 20;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaComCnae(wEmpresa);
        DadosEmpregador(wEmpresa, 201801).ClassificacaoTributaria(99).Construtora(c.Construtora).Criar();
        // The company number serves as the centre too, so the update of BDDESONOBRA below, which
        // filters by centre alone, touches this case's taker and no other.
        Tomador(wEmpresa, wEmpresa, 7, CnpjValido(wEmpresa + 50, 1, false));
        ExecutarSQL("update KRH_BASE_TCUSTOM set BDDESONOBRA = ? where BDCODCENTRO = ?",
                    {Variant(std::string(c.Desonerada ? "TRUE" : "FALSE")), Variant(wEmpresa)});
        Rodar(wEmpresa, true);
        bool wAchouTomador = false;
        for (const TLinha& l : Linhas()) {
            // Linhas returns the events of all companies so far. The centre picks out this case's
            // taker: the company's own establishment has centre 0, and earlier takers have the
            // earlier company numbers.
            if (l.Centro != wEmpresa) continue;
            wAchouTomador = true;
            const std::string wEsperado =
                *c.Esperado ? std::string("<infoObra><indSubstPatrObra>") + c.Esperado + "</indSubstPatrObra>" : "";
            if (wEsperado.empty())
                EXPECT_EQ(l.Documento.find("<infoObra>"), std::string::npos) << l.Documento;
            else
                EXPECT_NE(l.Documento.find(wEsperado), std::string::npos) << l.Documento;
        }
        // Without this check the case would pass when no taker event was stored, because the loop
        // would have compared nothing.
        EXPECT_TRUE(wAchouTomador);
    }
}

// A company without its CNAE classification makes an establishment document with an empty
// cnaePrep, which the published schema refuses: nothing is stored, the event gets an error
// finding naming the field (the element in its field column).
TEST_F(S1005, CnaeVazioNaoGravaOEventoEDeixaUmErroNoCampo) {
    EmpresaComCnae(12);
    // The company keeps its link to the CNAE row and the row loses its classification, so the run
    // gets as far as building a document and the refusal comes from the schema.
    ExecutarSQL("update TCNAE set BDCLASSIFICACAO = ''");
    Rodar(12, true);
    EXPECT_TRUE(Linhas().empty()) << "a refused document was stored";
    auto q = Consulta(
        "select BDCAMPO, BDTIPO, BDDESCRICAO from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = 2 and BDNOMEINC = "
        "'Documento rejeitado pelo leiaute do eSocial'");
    // The fields are read from the first row, so the test stops here if the finding is not there.
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDCAMPO").AsString(), "cnaePrep");
    EXPECT_EQ(q->FN("BDTIPO").AsInteger(), TInconformidade::cErro);
    // The clerk's text names the field as the registration does, not the element nor its path.
    const std::string wDescricao = q->FN("BDDESCRICAO").AsString();
    EXPECT_NE(wDescricao.find("O campo CNAE preponderante tem o valor"), std::string::npos) << wDescricao;
    EXPECT_EQ(wDescricao.find("/eSocial"), std::string::npos) << wDescricao;
}

// The published FAP switch sends the company's FAP without a FAP process, in an inclusion
// and in an alteration; without it (and without a process) no FAP goes.
TEST_F(S1005, ChaveGerarFapEnviaOFapSemProcesso) {
    struct TCaso {
        const char* Id;
        bool Alteracao;
        bool GerarFap;
        bool Esperado;
    };
    const TCaso wCasos[] = {
        {"inclusao_sem_chave", false, false, false},
        {"inclusao_com_chave", false, true, true},
        {"alteracao_com_chave", true, true, true},
    };
    // Companies 41 to 43, one for each case, so a case does not meet events stored by an earlier
    // one.
    int wEmpresa = 40;
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        ++wEmpresa;
        EmpresaComCnae(wEmpresa);
        // A run of its own, because the fixture's Rodar has no parameter for the FAP switch.
        auto wRodar = [&](bool prGerarFap) {
            TComponent wDono(nullptr);
            auto* g = static_cast<TevtTabEstabDorva*>(TevtTabEstabDorva::Criar(&wDono));
            g->SetCodigoEmpresa(wEmpresa);
            g->SetGerarFAPEvtTabEstab(prGerarFap);
            g->SetDataEvento(EncodeDate(2024, 1, 1));
            g->ExecuteTabela(false);
        };
        if (c.Alteracao) {
            // The alteration case first stores an inclusion without the FAP, marks it as
            // integrated and changes the CNAE classification, so that the run under test finds a
            // sent event that differs from the registration.
            wRodar(false);
            ExecutarSQL(
                "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001', BDDATARETORNO = "
                "'2024-01-02', BDHORARETORNO = '09:00:00' where BDCODEMP = ?",
                {Variant(wEmpresa)});
            ExecutarSQL("update TCNAE set BDCLASSIFICACAO = '4712-1/00'");
        }
        wRodar(c.GerarFap);
        // Takes the newest event of the company: in the alteration case the earlier inclusion is
        // stored as well and carries no FAP.
        auto q = Consulta(
            "select first 1 XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on "
            "XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODEMP = ? and ARQ.BDCODTIPO = 2 "
            "order by ARQ.BDCODIGO desc",
            {Variant(wEmpresa)});
        ASSERT_FALSE(q->IsEmpty());
        const std::string wDoc = UnZipBlob(q->FN("BDXML").AsString());
        EXPECT_NE(wDoc.find(c.Alteracao ? "<alteracao>" : "<inclusao>"), std::string::npos) << wDoc;
        // Compares presence with the expected value, so the check works both ways: the case
        // without the switch fails if a FAP appears.
        EXPECT_EQ(wDoc.find("<fap>1.2345</fap>") != std::string::npos, c.Esperado) << wDoc;
        EXPECT_EQ(wDoc.find("procAdmJudFap"), std::string::npos);
        // The CNAE row is shared by all the companies of the test, so the classification is put
        // back before the next case.
        ExecutarSQL("update TCNAE set BDCLASSIFICACAO = '4711-3/02'");
    }
}
