// The registration-change event (S-2205) on a real database: the event date a creator's
// date becomes, the dates from which a change may be exported, the linked rows of the date,
// the month or the later months with the validate-only entries of later changes, a new
// address of a later month in both layouts and the unchanged second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtAltCadastralDorva.h"

namespace {

std::vector<std::string> Documentos() {
    // Reads worker 1 alone, in the order of the event codes, so in tests that store a second
    // document d[1] is the later one.
    TSQLMGRPool q;
    q->CommandText(
        "select XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
        "ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = 25 and ARQ.BDCODCOL = 1 order by "
        "ARQ.BDCODIGO",
        eaNone);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(UnZipBlob(q->FN("BDXML").AsString()));
    return w;
}

bool Contem(const std::string& prTexto, const std::string& prTrecho) {
    return prTexto.find(prTrecho) != std::string::npos;
}

// Offers two ways to a generator: Novo sets the parameters for a full run, while NoColaborador
// also does by hand the steps that come before a worker's document, so that single methods can be
// called.
class S2205 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();  // admitted 2024-02-01
    }
    // The generator keeps pointers to FDono and FLista, which belong to the fixture and outlive
    // it. Tests that call the run straight on the returned pointer destroy the generator at the
    // end of that statement, so what they check comes from the database.
    std::unique_ptr<TevtAltCadastralDorva> Novo(TDateTime prData) {
        auto g = std::make_unique<TevtAltCadastralDorva>(&FDono);
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(1);
        g->SetDataEvento(prData);
        g->SetInconsistencia(&FLista);
        return g;
    }
    // A generator pointed at worker 1 on prData as the driver leaves it.
    std::unique_ptr<TevtAltCadastralDorva> NoColaborador(TDateTime prData) {
        // The worker's record is filled before the last hook because the event date depends on it:
        // a change in the month of the start takes the start date. After the hook DataEvento may
        // differ from prData.
        auto g = Novo(prData);
        g->SetSQLEmpregador();
        g->Colaborador()->BDCODCOL = 1;
        g->Colaborador()->BDCPFCOL = Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODCOL = 1").AsString();
        g->Colaborador()->BDDATAADMCOL = EncodeDate(2024, 2, 1);
        g->Colaborador()->BDDATAINI = EncodeDate(2024, 2, 1);
        g->SetDataEventoColCon();
        return g;
    }
    std::string Mensagens() {
        std::string w;
        for (int i = 0; i < FLista.Count(); ++i) w += FLista.Items(i)->Caption() + "\n";
        return w;
    }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S2205, DataDoEventoDoMesDoInicioDoMesDaFaseOuPrimeiroDia) {
    const TDateTime wInicio = EncodeDate(2024, 2, 1), wFase = EncodeDate(2018, 3, 1);
    struct TCaso {
        TDateTime Dada, Esperada;
    };
    // 17 May and 31 December become the first day of their months. 20 February falls in the month
    // of the start and 25 March 2018 in the month of the phase, so those two take the start and
    // the phase date.
    const TCaso wCasos[] = {{EncodeDate(2024, 5, 17), EncodeDate(2024, 5, 1)},
                            {EncodeDate(2024, 2, 20), wInicio},
                            {EncodeDate(2018, 3, 25), wFase},
                            {EncodeDate(2024, 12, 31), EncodeDate(2024, 12, 1)}};
    for (const TCaso& c : wCasos) EXPECT_EQ(DataAlteracaoNormalizada(c.Dada, wInicio, wFase), c.Esperada);
    // Through the driver's hook, whatever date the creator set.
    EXPECT_EQ(DateOf(NoColaborador(EncodeDate(2024, 5, 17))->DataEvento()), EncodeDate(2024, 5, 1));
}

TEST_F(S2205, QuandoPodeSerExportado) {
    struct TCaso {
        const char* Id;
        TDateTime Data;
        bool ExportacaoInicial;
        TDateTime Rescisao;  // 0: none
        bool Pode;
    };
    // The limits are tested on both sides. A termination on 31 March bars a change dated 1 April,
    // while one on 1 April itself does not. On the admission date the change may go out, except in
    // the initial export, where the admission document already carries the data.
    const TCaso wCasos[] = {
        {"na admissão, fora da exportação inicial", EncodeDate(2024, 2, 1), false, 0, true},
        {"na admissão, na exportação inicial", EncodeDate(2024, 2, 1), true, 0, false},
        {"antes da admissão", EncodeDate(2024, 1, 1), false, 0, false},
        {"rescindido antes da data", EncodeDate(2024, 4, 1), false, EncodeDate(2024, 3, 31), false},
        {"rescindido na data", EncodeDate(2024, 4, 1), false, EncodeDate(2024, 4, 1), true},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // The termination of one case must not reach the next, as all cases use the same worker.
        ExecutarSQL("delete from KRH_EMP_TRESCISAO");
        if (c.Rescisao > 0)
            ExecutarSQL(
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 1, ?, 1)",
                {Variant::FromDate(c.Rescisao)});
        auto g = NoColaborador(c.Data);
        g->SetExportacaoInicial(c.ExportacaoInicial);
        // Puts back the exact date of the case, which the hook in NoColaborador may have moved. It
        // has to come before SetSQLEvento, so that the worker is read for that date.
        g->SetDataEvento(c.Data);
        g->SetSQLEvento();
        EXPECT_EQ(g->PodeExportar(false), c.Pode);
    }
}

TEST_F(S2205, EventosVinculadosDaDataDoMesOuDosMesesSeguintes) {
    // The four stored events get codes 501 to 504. The reference is cut from the date text:
    // 2024-03-20 gives 2024 and 03, so 202403. The January event precedes the date asked for and
    // is expected in none of the cases.
    int wCodigo = 500;
    for (const char* d : {"2024-03-01", "2024-03-20", "2024-04-01", "2024-01-01"})
        ExecutarSQL(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDREFARQ, "
            "BDDATAEVENTO, BDCHAVE, BDDATAGERADO, BDHORAGERADO) values (?, 1, 1, 25, 1, ?, ?, 'S2205_1_X', "
            "'2024-03-20', '10:00:00')",
            {Variant(++wCodigo), Variant(std::stoi(std::string(d).substr(0, 4) + std::string(d).substr(5, 2))),
             Variant(std::string(d))});
    // Later changes of the worker: a daily one and a monthly one.
    ExecutarSQL("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 1, '2024-04-10')");
    // A monthly row has no day, so 202406 is expected below as 2024-06-01, while the daily row
    // keeps its 10 April.
    ExecutarSQL("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 1, 202406)");
    struct TCaso {
        const char* Id;
        bool Posteriores, Diario;
        std::vector<TDateTime> Vinculados, SomenteAuditoria;
    };
    // The case without flags takes the very date, the daily flag widens this to the month, and the
    // later-months flag adds April. Only the last one also brings the changes that have no stored
    // event, as entries to validate.
    const std::vector<TCaso> wCasos = {
        {"só a data", false, false, {EncodeDate(2024, 3, 1)}, {}},
        {"o mês", false, true, {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 20)}, {}},
        {"o mês e os seguintes",
         true,
         false,
         {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 20), EncodeDate(2024, 4, 1)},
         {EncodeDate(2024, 6, 1), EncodeDate(2024, 4, 10)}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        auto g = NoColaborador(EncodeDate(2024, 3, 1));
        g->SetAltPosteriores(c.Posteriores);
        g->SetAltDiario(c.Diario);
        std::vector<TDateTime> wVinc, wAud;
        // Splits the list by status: entries that exist just for validation go to wAud, the stored
        // events to wVinc.
        for (const TevtDadosEventoVinc* e : g->GetEventosVinc())
            (e->BDSTATUS == TevtDadosEventoVinc::cStatusSomenteAuditoria ? wAud : wVinc)
                .push_back(DateOf(e->BDDATAEVENTO));
        // Only the linked events are sorted, so their order is left open. The validate-only
        // entries are compared as they come: the monthly change first and then the daily one,
        // although its date is earlier.
        std::sort(wVinc.begin(), wVinc.end());
        EXPECT_EQ(wVinc, c.Vinculados);
        EXPECT_EQ(wAud, c.SomenteAuditoria);
    }
}

TEST_F(S2205, NovoEnderecoNumMesSeguinteNosDoisLeiautes) {
    NovoEnderecoTeste();
    Novo(EncodeDate(2024, 5, 17))->ExecuteColCon_Terc(false);
    auto d = Documentos();
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_TRUE(Contem(d[0], "/evtAltCadastral/v_S_01_03_00")) << d[0];
    EXPECT_TRUE(Contem(d[0], "<dtAlteracao>2024-05-01</dtAlteracao>")) << d[0];
    EXPECT_TRUE(Contem(d[0], "<dscLograd>DOS IPÊS D'OESTE</dscLograd><nrLograd>250</nrLograd>")) << d[0];
    EXPECT_TRUE(Contem(d[0], "<cep>04002010</cep>")) << d[0];
    EXPECT_EQ(Valor("select BDDATAEVENTO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 25").AsDateTime(),
              EncodeDate(2024, 5, 1));
    // What was sent: the month of the registration row only.
    EXPECT_EQ(Valor("select BDREFCOL from KRH_ESOCIAL_TCOLABORADOR where BDCODCOL = 1").AsInteger(), 202405);
    // Nothing changed: nothing stored, even dated otherwise in the same month.
    Novo(EncodeDate(2024, 5, 2))->ExecuteColCon_Terc(false);
    // 2 May becomes 1 May just as 17 May did, so the run meets the document already stored for
    // that date and finds it equal.
    EXPECT_EQ(Documentos().size(), 1u);
    // The same change in layout S-1.2, for another worker.
    std::filesystem::create_directories(Pasta() + "/c");
    std::ofstream(ContextoHost().CaminhoLocal("c:\\layout_1_2.qdr")) << "";
    // Changes the house number from 250 to 251, so that the run has something new to send; with
    // equal data the new layout file alone could leave nothing to store.
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDNUMCOL = '251' where BDCODCOL = 1 and BDREFCOL = 202405");
    Novo(EncodeDate(2024, 5, 17))->ExecuteColCon_Terc(false);
    d = Documentos();
    ASSERT_EQ(d.size(), 2u) << Mensagens();
    EXPECT_TRUE(Contem(d[1], "/evtAltCadastral/v_S_01_02_00")) << d[1];
    EXPECT_TRUE(Contem(d[1], "<nrLograd>251</nrLograd>")) << d[1];
}

// A company run commits each worker's change while the next worker's is read and stored: one
// refused mid-run ends the run naming it, the next worker's change, written beside it, is undone
// with it, and a new run stores the rest.
TEST_F(S2205, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    // Worker 1 comes from SetUp, so four more are created. Each gets a second registration row
    // copied from 202402, with the address columns replaced, so all five have a change to send in
    // May.
    for (int c = 1; c <= 5; ++c) {
        if (c > 1) AdmissaoTeste(1, c).Nome("TRABALHADOR " + std::to_string(c)).Criar();
        // A new address from 202405.
        ExecutarSQL(
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, "
            "BDESTCIVCOL, BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, "
            "BDFONECOL, BDEMAILCOL) select BDCODEMP, BDCODCOL, 202405, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
            "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, 'DAS PALMEIRAS', '250', 'VILA NOVA', '04002-010', BDDDDCOL, "
            "BDFONECOL, BDEMAILCOL from KRH_EMP_TCOLCON_CAD where BDCODCOL = ? and BDREFCOL = 202402",
            {Variant(c)});
    }
    // The helper receives the run as a function that returns how many events were stored and hands
    // back the failure text through prFalha, so the helper can run it more than once.
    ConfereRecusaNaRodadaDeCinco(static_cast<int>(taesS2205AltCadastral), "S-2205", [this](std::string& prFalha) {
        auto g = Novo(EncodeDate(2024, 5, 17));
        // Zero selects every worker of the company and replaces the 1 that Novo sets.
        g->SetCodigoColaborador(0);
        // The failure is turned into text here, so the generator is still alive when its count of
        // stored events is read in the next line.
        prFalha = FalhaDaRodada([&g] { g->ExecuteColCon_Terc(false); });
        return g->QtdEventosGravados();
    });
}

// A Brazilian born abroad keeps paisNac 105 and sends no immigration data; the address
// complement is cut at 30 characters, accents counted as one.
TEST_F(S2205, BrasileiroNascidoNoExteriorEComplementoComAcentos) {
    ExecutarSQL("update KRH_EMP_TCOL_HIST set BDCODPAISNAS = 63 where BDCODCOL = 1");
    // Copies the February registration to 202405 with a complement added, so the complement is the
    // change that makes the run send a document.
    ExecutarSQL(
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDCOMPLCOL, BDBAICOL, BDCEPCOL, BDDDDCOL, "
        "BDFONECOL, BDEMAILCOL) select BDCODEMP, BDCODCOL, 202405, BDNOMCOL, BDCODCID, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODPAISRES, BDLOGRCOL, BDENDCOL, BDNUMCOL, 'CASA DOS FUNDOS, ÀS MARGENS DO CÓRREGO', "
        "BDBAICOL, BDCEPCOL, BDDDDCOL, BDFONECOL, BDEMAILCOL from KRH_EMP_TCOLCON_CAD where BDCODCOL = 1 and "
        "BDREFCOL = 202402");
    Novo(EncodeDate(2024, 5, 17))->ExecuteColCon_Terc(false);
    const auto d = Documentos();
    ASSERT_EQ(d.size(), 1u) << Mensagens();
    EXPECT_TRUE(Contem(d[0], "<paisNac>105</paisNac>")) << d[0];
    // The country of birth is 63, so this fails if the immigration group were decided by birth and
    // not by nationality.
    EXPECT_FALSE(Contem(d[0], "<trabImig>")) << d[0];
    // The text kept has 30 characters and 31 bytes, as one letter takes two. A cut at 30 bytes
    // would lose the final O.
    EXPECT_TRUE(Contem(d[0], "<complemento>CASA DOS FUNDOS, ÀS MARGENS DO</complemento>")) << d[0];
}

}  // namespace
