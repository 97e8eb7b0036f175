// A process's follow-up runs through the real establishment (S-1005), pay-item (S-1010) and
// tax-unit (S-1020) generators: the documents they store carry the process, and an unchanged
// second run stores nothing more, also when the tables phase starts in the middle of a month.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BancoTeste.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaRefTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ProcessoJudAdmTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "VigenciaRubricaTeste.h"
#include "uGeracaoeSocial.h"
#include "uRegistroGeradoresTabelas.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabEstabDorva.h"
#include "uevtTabLotacaoDorva.h"
#include "uevtTabProcessoDorva.h"
#include "uevtTabRubricaDorva.h"

namespace {

struct TLinhaEvento {
    int Codigo = 0;
    int Status = 0;
    int Referencia = 0;
    std::string Documento;
};

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

class S1070Vinculados : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        TContextoHost& c = ContextoHost();
        c.WP_CODIGOUSUARIO = 7;
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        Executar("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
        Executar(
            "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', 'Mensal', '')");
        Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'São Paulo')");
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)");
    }
    void TearDown() override {
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }

    // Company prEmpresa with its tables phase from prInicioTabelas, CNAE, RAT/FAP, FPAS and pay
    // item 100 (nature 1000, made with the first company) from 201801.
    static void EmpresaCompleta(TDateTime prInicioTabelas, int prEmpresa = 1) {
        const Variant e(prEmpresa);
        Empresa(prEmpresa).Referencia(201801).Criar();
        Faseamento(prEmpresa).Tabelas(prInicioTabelas).Criar();
        DadosEmpregador(prEmpresa, 201801).Fpas(515, 1).Criar();
        Executar("update KRHF_BASE_TEMPGPS set BDFAP = 1.2345, BDRAT = 2 where BDCODEMP = ?", {e});
        Executar("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {e});
        if (Valor("select count(*) from KRH_BASE_TRUBRICAESOCIAL").AsInteger() == 0) {
            Rubrica(100).Classe("1.001.001.001").Descricao("RUBRICA 100").Criar();
            VigenciaRubrica(100, 201801).Criar();
            Executar("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')");
            Executar("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (100, 1000)");
        }
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (?, 100, 201801, 100)",
                 {e});
    }
    // Process 10 from prRefIni suspending the FAP (S-1005), the social security of pay item
    // 100 (S-1010) and SENAI (S-1020), each decided on prDecisao.
    static void ProcessoComTresSuspensoes(int prRefIni, TDateTime prDecisao) {
        ProcessoJudAdm(1, 10)
            .Vigencia(prRefIni)
            .Item(1, 2, 5, 1, prDecisao)
            .Item(2, 1, 6, 1, prDecisao)
            .Item(3, 0, 7, 1, prDecisao)
            .Verba(100)
            .Criar();
        Executar(
            "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = 1 where "
            "BDCODEMP = 1 and BDCODPROCESSO = 10");
        Executar("update TPROCESSO_JUDADM_ITEM set BDSENAI = 'TRUE' where BDCODEMP = 1 and BDCODEVT = 3");
    }
    template <class T>
    static void Rodar(TDateTime prData) {
        T g(nullptr);
        g.SetCodigoEmpresa(1);
        g.SetDataEvento(prData);
        g.ExecuteTabela(false);
    }
    static void RodarProcessos() {
        TevtTabProcessoDorva g(nullptr);
        g.SetCodigoEmpresa(1);
        g.ExecuteTabela(false);
    }
    static std::vector<TLinhaEvento> Linhas(TTipoArquivoeSocial prTipo) {
        auto q = Consulta(
            "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDREFARQ, XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ left join "
            "KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where "
            "ARQ.BDCODEMP = 1 and ARQ.BDCODTIPO = ? and ARQ.BDSTATUS <> 1000 order by ARQ.BDCODIGO",
            {Variant(static_cast<int>(prTipo))});
        std::vector<TLinhaEvento> w;
        for (q->First(); !q->Eof(); q->Next())
            w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDSTATUS").AsInteger(), q->FN("BDREFARQ").AsInteger(),
                         q->FN("BDXML").IsNull() ? std::string() : UnZipBlob(q->FN("BDXML").AsString())});
        return w;
    }
    static int QtdEventos() { return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(); }
    static void IntegrarTodos() {
        Executar(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001', BDDATARETORNO = "
            "'2024-03-01', BDHORARETORNO = '09:00:00' where BDSTATUS in (0, 1)");
    }
    // Some stored document of the kind carries the process number.
    static bool AlgumCarregaOProcesso(TTipoArquivoeSocial prTipo) {
        for (const TLinhaEvento& l : Linhas(prTipo))
            if (Contem(l.Documento, "00012345620238260001")) return true;
        return false;
    }
};

struct TCasoVinculado {
    const char* Id;
    TDateTime InicioTabelas;
    int RefProcesso;
    TDateTime Decisao;
};

const TCasoVinculado cCasosVinculados[] = {
    // A process that starts years after the tables phase.
    {"processo_depois_das_tabelas", EncodeDate(2018, 1, 1), 202301, EncodeDate(2023, 1, 15)},
    {"processo_depois_das_tabelas_iniciadas_no_meio_do_mes", EncodeDate(2018, 1, 8), 202301, EncodeDate(2023, 1, 15)},
};

class S1070VinculadosReais : public S1070Vinculados, public ::testing::WithParamInterface<TCasoVinculado> {};

// The tables were sent when the phase began; the process, stored later, reaches the three
// events it suspends, and a second run with nothing changed stores nothing.
TEST_P(S1070VinculadosReais, OsTresEventosSuspensosCarregamOProcesso) {
    const TCasoVinculado& c = GetParam();
    EmpresaCompleta(c.InicioTabelas);
    Rodar<TevtTabEstabDorva>(c.InicioTabelas);
    Rodar<TevtTabRubricaDorva>(c.InicioTabelas);
    Rodar<TevtTabLotacaoDorva>(c.InicioTabelas);
    ASSERT_EQ(Linhas(taesS1005TabEstab).size(), 1u);
    ASSERT_EQ(Linhas(taesS1010TabRubrica).size(), 1u);
    ASSERT_EQ(Linhas(taesS1020TabLotacao).size(), 1u);
    IntegrarTodos();

    ProcessoComTresSuspensoes(c.RefProcesso, c.Decisao);
    RodarProcessos();
    ASSERT_EQ(Linhas(taesS1070TabProcesso).size(), 1u);
    EXPECT_TRUE(AlgumCarregaOProcesso(taesS1005TabEstab));
    EXPECT_TRUE(AlgumCarregaOProcesso(taesS1010TabRubrica));
    EXPECT_TRUE(AlgumCarregaOProcesso(taesS1020TabLotacao));
    for (const TLinhaEvento& l : Linhas(taesS1005TabEstab)) {
        if (Contem(l.Documento, "00012345620238260001")) {
            EXPECT_TRUE(Contem(l.Documento,
                               "<procAdmJudFap><tpProc>2</tpProc><nrProc>00012345620238260001</nrProc>"
                               "<codSusp>5</codSusp></procAdmJudFap>"))
                << l.Documento;
        }
    }
    for (const TLinhaEvento& l : Linhas(taesS1020TabLotacao)) {
        if (Contem(l.Documento, "00012345620238260001")) {
            EXPECT_TRUE(Contem(l.Documento, "<procJudTerceiro><codTerc>0004</codTerc>")) << l.Documento;
        }
    }

    // Nothing changed: nothing more is stored, before and after the new events are integrated.
    const int wQtd = QtdEventos();
    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
    IntegrarTodos();
    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
}

INSTANTIATE_TEST_SUITE_P(Casos, S1070VinculadosReais, ::testing::ValuesIn(cCasosVinculados),
                         [](const ::testing::TestParamInfo<TCasoVinculado>& i) { return std::string(i.param.Id); });

// The generation screen's summary of a process run counts the S-1070 and the establishment,
// pay-item and tax-unit events its follow-ups stored; an unchanged second run counts none.
TEST_F(S1070Vinculados, OResumoDaGeracaoContaOsEventosVinculadosGravados) {
    EmpresaCompleta(EncodeDate(2018, 1, 1));
    Rodar<TevtTabEstabDorva>(EncodeDate(2018, 1, 1));
    Rodar<TevtTabRubricaDorva>(EncodeDate(2018, 1, 1));
    Rodar<TevtTabLotacaoDorva>(EncodeDate(2018, 1, 1));
    IntegrarTodos();
    ProcessoComTresSuspensoes(202301, EncodeDate(2023, 1, 15));
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1070TabProcesso;
    p.Empresa = 1;
    p.Usuario = 7;
    const int wAntes = QtdEventos();
    TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    const int wGravados = QtdEventos() - wAntes;
    EXPECT_GE(wGravados, 4);  // the S-1070 and one event of each suspended kind at least
    EXPECT_EQ(r.EventosGravados, wGravados);
    EXPECT_NE(r.Resumo().find("Eventos gravados: " + std::to_string(wGravados)), std::string::npos) << r.Resumo();

    r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 0);
    EXPECT_EQ(QtdEventos(), wAntes + wGravados);
}

// Each company's process event commits while the next company's row is read and stored; one
// whose follow-ups stored events commits at once. A commit refused mid-run ends the run: the
// event and the one written beside it are undone, and the run counts what stayed stored, the
// follow-ups of the events kept and none of the event undone.
struct TCasoRecusaProcessos {
    const char* Id;
    int ComSeguimento;             // the company whose process suspends its FAP (an S-1005 follow-up)
    bool AoLado;                   // the refused commit went on beside the next row
    bool QuartaEscrita;            // the fourth company's event was written before the refusal
    const char* Estabelecimentos;  // S-1005 rows of each company after the refused run
};

const TCasoRecusaProcessos cCasosRecusaProcessos[] = {
    // The third company's event was going on beside the fourth's when it was refused.
    {"recusado_ao_lado_depois_de_um_com_seguimentos", 2, true, true, "12111"},
    // The third company's event and its follow-up committed at once, and were refused.
    {"recusado_com_seguimentos", 3, false, false, "11111"},
    // The fourth company's row, which runs follow-ups, waited for the third's commit first.
    {"recusado_antes_de_um_com_seguimentos", 4, true, false, "11111"},
};

class S1070Recusa : public S1070Vinculados, public ::testing::WithParamInterface<TCasoRecusaProcessos> {};

TEST_P(S1070Recusa, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    const TCasoRecusaProcessos& c = GetParam();
    for (int e = 1; e <= 5; ++e) {
        EmpresaCompleta(EncodeDate(2018, 1, 1), e);
        TevtTabEstabDorva t(nullptr);
        t.SetCodigoEmpresa(e);
        t.SetDataEvento(EncodeDate(2018, 1, 1));
        t.ExecuteTabela(false);
        TProcessoJudAdmTeste p = ProcessoJudAdm(e, 10).Vigencia(202301);
        if (e == c.ComSeguimento) p.Item(1, 2, 5, 1, EncodeDate(2023, 1, 15));
        p.Criar();
        Executar(
            "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = 1 where "
            "BDCODEMP = ? and BDCODPROCESSO = 10",
            {Variant(e)});
    }
    IntegrarTodos();
    const int wAntes = Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger();
    RecusarConfirmacaoDaEmpresa(3);
    AnotarEventosEscritos();

    TevtTabProcessoDorva g(nullptr);
    const std::string wFalha = FalhaDaRodada([&g] { g.ExecuteTabela(false); });
    EXPECT_TRUE(Contem(wFalha, "confirmação recusada pelo teste")) << wFalha;
    if (c.AoLado) {
        EXPECT_TRUE(Contem(wFalha, "Não foi possível gravar o evento S-1070 de chave S1070_3_")) << wFalha;
    }
    EXPECT_EQ(EventosPorEmpresa(taesS1070TabProcesso, 5), "11000");
    EXPECT_EQ(EventosPorEmpresa(taesS1005TabEstab, 5), c.Estabelecimentos);
    EXPECT_EQ(Contem(EmpresasDosEventosEscritos(), "4"), c.QuartaEscrita) << EmpresasDosEventosEscritos();
    // The run's counts are the rows that stayed: two processes and the second's follow-up, if any.
    const int wGravados = Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger() - wAntes;
    EXPECT_EQ(g.QtdEventosGravados(), 2);
    EXPECT_EQ(g.QtdEventosGravados() + g.QtdVinculadosMantidos(), wGravados);

    // The next run stores the rest, the refused company's follow-up with it.
    DeixarDeRecusarConfirmacao();
    TevtTabProcessoDorva h(nullptr);
    h.ExecuteTabela(false);
    EXPECT_EQ(EventosPorEmpresa(taesS1070TabProcesso, 5), "11111");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODEMP = ?",
                    {Variant(static_cast<int>(taesS1005TabEstab)), Variant(c.ComSeguimento)})
                  .AsInteger(),
              2);
    EXPECT_EQ(h.QtdEventosGravados(), 3);
    EXPECT_EQ(h.QtdVinculadosMantidos(), c.ComSeguimento >= 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, S1070Recusa, ::testing::ValuesIn(cCasosRecusaProcessos),
                         [](const ::testing::TestParamInfo<TCasoRecusaProcessos>& i) {
                             return std::string(i.param.Id);
                         });

// A process that starts after the tables phase suspending INCRA and SEBRAE at a service
// taker's tax unit: its run reaches that unit's S-1020, sent at the tables phase, with a new
// validity from the decision month citing the process for each suspended entity (as the
// establishment and pay-item events of a later process get theirs).
TEST_F(S1070Vinculados, SuspensaoDeTerceirosNoTomadorChegaAoS1020DoTomador) {
    EmpresaCompleta(EncodeDate(2018, 1, 1));
    Executar("insert into CENTROS_TPCC (BDCODCENTRO, BDNOMCENTRO, BDTIPO) values (2, 'Plano', 1)");
    Executar(
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) "
        "values (2, 7, 'Tomador', '11.222.333/0001-81', 3)");
    Executar(
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC) values (1, 100, 201801, "
        "2, 7)");
    TevtTabLotacaoDorva t(nullptr);
    t.SetCodigoEmpresa(1);
    t.SetCodCentroCusto(2);
    t.SetCodTpcc(7);
    t.SetDataEvento(EncodeDate(2018, 1, 1));
    t.ExecuteTabela(false);
    ASSERT_EQ(Linhas(taesS1020TabLotacao).size(), 1u);
    IntegrarTodos();

    ProcessoJudAdm(1, 10).Vigencia(202403).Item(3, 0, 7, 1, EncodeDate(2024, 3, 10)).Criar();
    Executar(
        "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = 1 where "
        "BDCODEMP = 1 and BDCODPROCESSO = 10");
    Executar(
        "update TPROCESSO_JUDADM_ITEM set BDINCRA = 'TRUE', BDSEBRAE = 'TRUE', BDCODCENTRO = 2, BDCODTPCC = 7 "
        "where BDCODEMP = 1 and BDCODPROCESSO = 10");
    RodarProcessos();

    const auto wLotacoes = Linhas(taesS1020TabLotacao);
    ASSERT_EQ(wLotacoes.size(), 2u);
    const TLinhaEvento& l = wLotacoes[1];
    EXPECT_EQ(l.Referencia, 202403);
    EXPECT_EQ(Valor("select BDCODCENTRO || '.' || BDCODTPCC from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?",
                    {Variant(l.Codigo)})
                  .AsString(),
              "2.7");
    EXPECT_TRUE(Contem(l.Documento,
                       "<ideLotacao><codLotacao>ZQ000123PLANO0000020000000007</codLotacao>"
                       "<iniValid>2024-03</iniValid>"))
        << l.Documento;
    EXPECT_TRUE(Contem(l.Documento, "<codTercsSusp>0066</codTercsSusp>")) << l.Documento;
    EXPECT_TRUE(Contem(l.Documento,
                       "<infoProcJudTerceiros><procJudTerceiro><codTerc>0002</codTerc><nrProcJud>"
                       "00012345620238260001</nrProcJud><codSusp>7</codSusp></procJudTerceiro><procJudTerceiro>"
                       "<codTerc>0064</codTerc><nrProcJud>00012345620238260001</nrProcJud><codSusp>7</codSusp>"
                       "</procJudTerceiro></infoProcJudTerceiros>"))
        << l.Documento;

    // Run again with nothing changed, before and after the new event is integrated: nothing more.
    const int wQtd = QtdEventos();
    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
    IntegrarTodos();
    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
}

// A table event run without a month (the company's tables phase gives it) after a run for
// 202401: the unit's event stored then is found, whatever month the run starts from. Nothing
// new for an unchanged unit; an alteration of that event, at its month, for a changed one.
struct TCasoSemReferencia {
    const char* Id;
    TTipoArquivoeSocial Tipo;
    const char* Mudanca;  // the change to the unit's registration
};

const TCasoSemReferencia cCasosSemReferencia[] = {
    {"s1000", taesS1000InfoEmpregador, "update KRHF_BASE_TEMPESOCIAL set BDCODCLATRI = 1 where BDCODEMP = 1"},
    {"s1005", taesS1005TabEstab, "update TEMPRESAS_REF set BDCODCNAE = 2 where BDCODEMP = 1"},
    {"s1010", taesS1010TabRubrica, "update KRH_BASE_TVERBAS set BDDESCVER = 'RUBRICA NOVA' where BDCODVER = 100"},
    {"s1020", taesS1020TabLotacao, "update KRH_BASE_TFPAS_TERCEIROS set BDCODFPAS = 507"},
    {"s1070", taesS1070TabProcesso, "update TPROCESSO_JUDADM set BDCODVARA = 13 where BDCODPROCESSO = 10"},
};

// Runs through the generation screen's path, for company 1, with or without a month.
class S1070GeracaoPorMes : public S1070Vinculados {
protected:
    // Company 1 as the follow-up tests have it, named anew from 202301, with a process from
    // 202301, the pay item used in 202401 and its tax classification and time-record option.
    static void Cenario();
    static void Gerar(TTipoArquivoeSocial prTipo, int prReferencia) {
        TParametrosGeracaoeSocial p;
        p.Tipo = prTipo;
        p.Empresa = 1;
        p.Usuario = 7;
        p.Referencia = prReferencia;
        const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
        ASSERT_TRUE(r.Concluida) << r.Falha;
        for (const std::string& m : r.Mensagens) ADD_FAILURE() << m;
    }
};

class S1070SemReferencia : public S1070GeracaoPorMes, public ::testing::WithParamInterface<TCasoSemReferencia> {};

TEST_P(S1070SemReferencia, AchaOEventoGravadoEmOutroMes) {
    const TCasoSemReferencia& c = GetParam();
    Cenario();
    Gerar(c.Tipo, 202401);
    const auto wPrimeiros = Linhas(c.Tipo);
    ASSERT_EQ(wPrimeiros.size(), 1u);
    Gerar(c.Tipo, 0);
    EXPECT_EQ(Linhas(c.Tipo).size(), 1u) << Linhas(c.Tipo).back().Documento;

    IntegrarTodos();
    Executar(c.Mudanca);
    Gerar(c.Tipo, 0);
    const auto wDepois = Linhas(c.Tipo);
    ASSERT_EQ(wDepois.size(), 2u);
    EXPECT_EQ(wDepois[1].Referencia, wPrimeiros[0].Referencia);
    EXPECT_TRUE(Contem(wDepois[1].Documento, "<alteracao>")) << wDepois[1].Documento;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1070SemReferencia, ::testing::ValuesIn(cCasosSemReferencia),
                         [](const ::testing::TestParamInfo<TCasoSemReferencia>& i) { return std::string(i.param.Id); });

// The unit changed between the tables phase and the month of its stored event, which carries
// the later data: a run from the tables phase reads the unit at that month, and so finds it
// unchanged, instead of altering the stored event back to the data of the tables phase.
struct TCasoHistorico {
    const char* Id;
    TTipoArquivoeSocial Tipo;
    std::vector<const char*> Historia;  // the registration from 202301 on
};

const TCasoHistorico cCasosHistorico[] = {
    {"s1000",
     taesS1000InfoEmpregador,
     {"insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values (1, 202301, 1, "
      "1)"}},
    {"s1005", taesS1005TabEstab, {"update TEMPRESAS_REF set BDCODCNAE = 2 where BDCODEMP = 1 and BDREFEMP = 202301"}},
    {"s1020",
     taesS1020TabLotacao,
     {"insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) select 2, 507, BDCODTERC from "
      "KRH_BASE_TFPAS_TERCEIROS where BDCODFPASTERC = 1",
      "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDSIMPLESGPS, BDFAP, BDRAT) values "
      "(1, 202301, 507, 2, 0, 1.2345, 2)"}},
};

class S1070SemReferenciaHistorico : public S1070GeracaoPorMes, public ::testing::WithParamInterface<TCasoHistorico> {};

TEST_P(S1070SemReferenciaHistorico, LeAUnidadeNoMesDoEventoGravado) {
    const TCasoHistorico& c = GetParam();
    Cenario();
    for (const char* wSql : c.Historia) Executar(wSql);
    Gerar(c.Tipo, 202401);
    ASSERT_EQ(Linhas(c.Tipo).size(), 1u);
    IntegrarTodos();
    Gerar(c.Tipo, 0);
    EXPECT_EQ(Linhas(c.Tipo).size(), 1u) << Linhas(c.Tipo).back().Documento;
}

INSTANTIATE_TEST_SUITE_P(Casos, S1070SemReferenciaHistorico, ::testing::ValuesIn(cCasosHistorico),
                         [](const ::testing::TestParamInfo<TCasoHistorico>& i) { return std::string(i.param.Id); });

void S1070GeracaoPorMes::Cenario() {
    EmpresaCompleta(EncodeDate(2018, 1, 1));
    // A new name from 202301 (the month of the units at 202401); a process from 202301.
    EmpresaRef(1, 202301).Nome("EMPRESA 1 NOVA LTDA").Criar();
    Executar("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = 1");
    Executar("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (2, '1091-1/02', '2.00')");
    ProcessoJudAdm(1, 10).Vigencia(202301).Criar();
    Executar(
        "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = 1 where "
        "BDCODEMP = 1 and BDCODPROCESSO = 10");
    Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202401, 100)");
    Executar(
        "update or insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values "
        "(1, "
        "201801, 99, 1) matching (BDCODEMP, BDREFEMP)");
}

// A process from before a phase that starts in the middle of a month: the event and its
// follow-ups are stored once, whatever is run again.
TEST_F(S1070Vinculados, ProcessoAnteriorAsTabelasIniciadasNoMeioDoMesGravaUmaVez) {
    EmpresaCompleta(EncodeDate(2018, 1, 8));
    ProcessoComTresSuspensoes(201705, EncodeDate(2017, 5, 10));
    RodarProcessos();
    const auto wProcesso = Linhas(taesS1070TabProcesso);
    ASSERT_EQ(wProcesso.size(), 1u);
    EXPECT_EQ(wProcesso[0].Referencia, 201801);
    const int wQtd = QtdEventos();
    const int wLotacoes = static_cast<int>(Linhas(taesS1020TabLotacao).size());

    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
    EXPECT_EQ(static_cast<int>(Linhas(taesS1020TabLotacao).size()), wLotacoes);
    for (const TLinhaEvento& l : Linhas(taesS1070TabProcesso)) EXPECT_NE(l.Status, 8);

    // After the first event is integrated no second inclusion of the same process.
    IntegrarTodos();
    RodarProcessos();
    EXPECT_EQ(QtdEventos(), wQtd);
    EXPECT_EQ(Linhas(taesS1070TabProcesso).size(), 1u);
}

}  // namespace
