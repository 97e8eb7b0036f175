// Names that SQL and XML must carry as they are: a head office, a branch, a service taker, a
// plan and a pay item whose names hold apostrophes, accents, "&" and "<". Every table event
// (S-1000, S-1005, S-1010, S-1020, S-1070 with its follow-ups) is stored through the
// generation screen's run, every document passes the published schema, and a second run of
// each kind with nothing changed stores nothing, also with a tables phase that starts in the
// middle of a month.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BancoTeste.h"
#include "DadosEmpregadorTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "ProcessoJudAdmTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "RubricaTeste.h"
#include "TesteComContexto.h"
#include "VigenciaRubricaTeste.h"
#include "uGeracaoeSocial.h"
#include "uRegistroGeradoresTabelas.h"

namespace {

const char* const cNomeMatriz = "PADARIA D'OURO & FILHOS <MATRIZ> LTDA";
const char* const cNomeFilial = "FILIAL SÃO JOSÉ D'ÁGUA & CIA <2>";
const char* const cNomeTomador = "TOMADOR D'ÁVILA & <SÓCIOS>";
const char* const cNomePlano = "PLANO D'OBRA & <AÇÃO>";
const char* const cDescricaoRubrica = "SALÁRIO D'HORA & <EXTRA>";

struct TCasoNomes {
    const char* Id;
    TDateTime InicioTabelas;
};

class NomesEspeciais : public TesteComContexto, public ::testing::WithParamInterface<TCasoNomes> {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
    }
    void TearDown() override {
        EXPECT_GT(DocumentosGravados().size(), 0u);
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }

    // Head office 1 and its branch 2, both with the tables phase from prInicio, CNAE, RAT/FAP
    // and FPAS; service taker 7 of plan 2 with a worker allocated to it; pay item 100; and
    // process 10 suspending the FAP, pay item 100 and SENAI.
    static void Cenario(TDateTime prInicio) {
        Executar("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
        Executar(
            "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', 'Mensal', '')");
        Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (35, 'SP', 'São Paulo')");
        Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)");
        const std::pair<int, const char*> wEmpresas[] = {{1, cNomeMatriz}, {2, cNomeFilial}};
        for (const auto& [wCod, wNome] : wEmpresas) {
            Empresa(wCod).Nome(wNome).Matriz(wCod == 2 ? 1 : 0).Referencia(201801).Criar();
            Faseamento(wCod).Tabelas(prInicio).Criar();
            DadosEmpregador(wCod, 201801).ClassificacaoTributaria(99).RegistroEletronico(1).Fpas(515, 1).Criar();
            Executar("update KRHF_BASE_TEMPGPS set BDFAP = 1.2345, BDRAT = 2 where BDCODEMP = ?", {Variant(wCod)});
            Executar("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(wCod)});
        }
        Executar("update TEMPRESAS set BDCODCENTROS = 2 where BDCODEMP = 1");
        Executar("insert into CENTROS_TPCC (BDCODCENTRO, BDNOMCENTRO, BDTIPO) values (2, ?, 1)",
                 {Variant(std::string(cNomePlano))});
        Executar(
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMTPCC, BDCNPJTOM, BDCODLOT) values (2, 7, ?, "
            "'11.222.333/0001-81', 3)",
            {Variant(std::string(cNomeTomador))});
        Executar(
            "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDDADPERTOM) values (2, 7, 201801, "
            "0)");
        Executar(
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODCENTRO, BDCODTPCC) values (1, 1, 201801, "
            "2, 7)");
        Rubrica(100).Classe("1.001.001.001").Descricao(cDescricaoRubrica).Criar();
        VigenciaRubrica(100, 201801).Criar();
        Executar("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')");
        Executar("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (100, 1000)");
        Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 1, 201801, 100)");
        ProcessoJudAdm(1, 10)
            .Vigencia(202301)
            .Item(1, 2, 5, 1, EncodeDate(2023, 1, 15))
            .Item(2, 1, 6, 1, EncodeDate(2023, 1, 15))
            .Item(3, 0, 7, 1, EncodeDate(2023, 1, 15))
            .Verba(100)
            .Criar();
        Executar(
            "update TPROCESSO_JUDADM set BDCODCID = 1, BDCODVARA = 12, BDCODAUTPROC = 1, BDCODMATPROC = 1 where "
            "BDCODEMP = 1 and BDCODPROCESSO = 10");
        Executar("update TPROCESSO_JUDADM_ITEM set BDSENAI = 'TRUE' where BDCODEMP = 1 and BDCODEVT = 3");
    }
    // The generation screen's run of the kind for every company, in the phase's month.
    static TResultadoGeracaoeSocial Gerar(TTipoArquivoeSocial prTipo) {
        TParametrosGeracaoeSocial p;
        p.Tipo = prTipo;
        p.Referencia = 201801;
        p.Usuario = 7;
        return TGeracaoeSocial::Executar(p);
    }
    static int Qtd(TTipoArquivoeSocial prTipo, int prCodEmp) {
        return Valor(
                   "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODEMP = ? and BDSTATUS <> "
                   "1000",
                   {Variant(static_cast<int>(prTipo)), Variant(prCodEmp)})
            .AsInteger();
    }
    static int QtdEventos() { return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(); }
    static void IntegrarTodos() {
        Executar(
            "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.0000000000000000001', BDDATARETORNO = "
            "'2024-03-01', BDHORARETORNO = '09:00:00' where BDSTATUS in (0, 1)");
    }
    static std::string Documentos(TTipoArquivoeSocial prTipo) {
        auto q = Consulta(
            "select XML.BDXML from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = "
            "ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO where ARQ.BDCODTIPO = ?",
            {Variant(static_cast<int>(prTipo))});
        std::string w;
        for (q->First(); !q->Eof(); q->Next()) w += UnZipBlob(q->FN("BDXML").AsString());
        return w;
    }
};

const TTipoArquivoeSocial cTabelas[] = {taesS1000InfoEmpregador, taesS1005TabEstab, taesS1010TabRubrica,
                                        taesS1020TabLotacao, taesS1070TabProcesso};

TEST_P(NomesEspeciais, TodosOsEventosDeTabelaGravamEUmaSegundaGeracaoNaoGravaNada) {
    Cenario(GetParam().InicioTabelas);
    for (const TTipoArquivoeSocial wTipo : cTabelas) {
        SCOPED_TRACE(static_cast<int>(wTipo));
        const int wAntes = QtdEventos();
        const TResultadoGeracaoeSocial r = Gerar(wTipo);
        EXPECT_TRUE(r.Concluida) << r.Falha;
        EXPECT_EQ(r.DocumentosRejeitados, 0) << r.Resumo();
        EXPECT_GT(r.EventosGravados, 0) << r.Resumo();
        EXPECT_EQ(r.EventosGravados, QtdEventos() - wAntes) << r.Resumo();
    }
    // The employer event is the head office's (the branch shares its root); the head office
    // and the branch have their establishment, the service taker its establishment and tax unit.
    EXPECT_EQ(Qtd(taesS1000InfoEmpregador, 1), 1);
    EXPECT_EQ(Qtd(taesS1000InfoEmpregador, 2), 0);
    EXPECT_GE(Qtd(taesS1005TabEstab, 1), 2);
    EXPECT_GE(Qtd(taesS1005TabEstab, 2), 1);
    EXPECT_GE(Qtd(taesS1010TabRubrica, 1), 1);
    EXPECT_GE(Qtd(taesS1020TabLotacao, 1), 2);
    EXPECT_EQ(Qtd(taesS1070TabProcesso, 1), 1);
    // The pay item's description reaches the document escaped.
    EXPECT_NE(Documentos(taesS1010TabRubrica).find("<dscRubr>SALÁRIO D'HORA &amp; &lt;EXTRA&gt;</dscRubr>"),
              std::string::npos)
        << Documentos(taesS1010TabRubrica);
    EXPECT_EQ(
        Valor("select first 1 BDDESCRICAO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 1 and BDCODEMP = 1").AsString(),
        cNomeMatriz);

    // Nothing changed: no kind stores anything, before and after the events are integrated.
    for (const bool wIntegrados : {false, true}) {
        SCOPED_TRACE(wIntegrados ? "integrados" : "pendentes");
        if (wIntegrados) IntegrarTodos();
        for (const TTipoArquivoeSocial wTipo : cTabelas) {
            SCOPED_TRACE(static_cast<int>(wTipo));
            const int wAntes = QtdEventos();
            const TResultadoGeracaoeSocial r = Gerar(wTipo);
            EXPECT_TRUE(r.Concluida) << r.Falha;
            EXPECT_EQ(r.EventosGravados, 0) << r.Resumo();
            EXPECT_EQ(QtdEventos(), wAntes);
        }
    }
}

const TCasoNomes cCasosNomes[] = {
    {"tabelas_no_primeiro_dia", EncodeDate(2018, 1, 1)},
    {"tabelas_no_meio_do_mes", EncodeDate(2018, 1, 8)},
};

INSTANTIATE_TEST_SUITE_P(Casos, NomesEspeciais, ::testing::ValuesIn(cCasosNomes),
                         [](const ::testing::TestParamInfo<TCasoNomes>& i) { return std::string(i.param.Id); });

}  // namespace
