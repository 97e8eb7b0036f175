// What the admission run costs the data layer per worker: every worker statement has one text
// for all workers (codes, dates and the procedures' filters go as parameters), so that a run
// over workers never seen prepares nothing new; and the event file's index statistics are
// refreshed by a run that stored many rows, so that its per-worker lookups take the
// selective index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdmissaoPreparada.h"
#include "ConexaoBruta.h"
#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAfastTempDorva.h"

namespace {

class CustoRodadaAdmissao : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
    }
    // Runs the admission of every worker of company 1; the events stored.
    int Rodar() { return RodarAdmissoesDaEmpresa(1); }
    // The selectivity the event file's key index has on record (0: never computed).
    static double SeletividadeChave() {
        TSQLMGRPool q;
        q->CommandText(
            "select RDB$STATISTICS as BDSEL from RDB$INDICES where RDB$INDEX_NAME = 'IX_KRH_ESOCIAL_TARQUIVO_CHAVE'",
            eaNone);
        return q->FN("BDSEL").AsFloat();
    }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
};

TEST_F(CustoRodadaAdmissao, TrabalhadoresNovosNaoPreparamComandoNovo) {
    AdmissaoTeste(1, 1).Admissao(EncodeDate(2024, 2, 1)).Criar();
    AdmissaoTeste(1, 2).Admissao(EncodeDate(2024, 2, 5)).Criar();
    ASSERT_EQ(Rodar(), 2);
    ASSERT_EQ(Rodar(), 0) << "the repeat run over stored admissions";
    // Other codes and other admission dates (the event date, the filter dates).
    AdmissaoTeste(1, 37).Admissao(EncodeDate(2024, 2, 9)).Criar();
    AdmissaoTeste(1, 412).Admissao(EncodeDate(2024, 2, 14)).Criar();
    const TContadoresBanco wAntes = TConexaoQDR::Contadores();
    ASSERT_EQ(Rodar(), 2);
    const TContadoresBanco wDepois = TConexaoQDR::Contadores();
    EXPECT_EQ(wDepois.Preparos - wAntes.Preparos, 0u) << "a worker statement holds a value of its worker";
}

TEST_F(CustoRodadaAdmissao, RodadaQueGravouMuitasLinhasRenovaAsEstatisticasDoArquivo) {
    // Computed on the empty table: 0, and the per-worker lookups would take the month index.
    ASSERT_EQ(SeletividadeChave(), 0.0);
    for (int c = 1; c <= 15; ++c) AdmissaoTeste(1, c).Criar();
    ASSERT_EQ(Rodar(), 15);
    EXPECT_EQ(SeletividadeChave(), 0.0) << "a run of a few events leaves them";
    for (int c = 16; c <= 31; ++c) AdmissaoTeste(1, c).Criar();
    ASSERT_EQ(Rodar(), 16);
    // Refreshed at the run's 16th event, with 31 keys stored.
    EXPECT_NEAR(SeletividadeChave(), 1.0 / 31, 1e-6);
}

TEST_F(CustoRodadaAdmissao, SeguimentoDeCadaTrabalhadorSemTransacaoPropriaETravaLiberadaNoFim) {
    // The leave follow-up of each admission runs nested in the admission's run.
    TTabelaEventoseSocial::TRegistroTemporario wSeguimento{taesS2230AfastTemp, &TevtAfastTempDorva::Criar};
    for (int c = 1; c <= 6; ++c) AdmissaoTeste(1, c).Criar();
    const TContadoresBanco wAntes = TConexaoQDR::Contadores();
    ASSERT_EQ(Rodar(), 6);
    const TContadoresBanco wDepois = TConexaoQDR::Contadores();
    // One unit of work an admission, the run's lock group and its one read transaction on each
    // attachment (the statements move to the second while a commit goes on): the follow-up's lock
    // goes into the run's group, not a transaction per worker.
    EXPECT_LE(wDepois.Transacoes - wAntes.Transacoes, 6u + 4u);
    // Both locks are given back when the run ends.
    TConexaoBruta wOutro(Banco());
    for (const TTipoArquivoeSocial t : {taesS2200Admissao, taesS2230AfastTemp})
        EXPECT_TRUE(wOutro.TravaLivre("esocial.geracao." + TipoArquivoeSocialToIntStr(t) + ".1"))
            << TipoArquivoeSocialToIntStr(t);
}

// The leave follow-up as a stand-in: its worker rows are worker 3's only. It records for which
// worker each run read them (0: the whole company) and the rows it took.
class TAfastamentoSoDo3 : public TevtPadraoQDR {
public:
    explicit TAfastamentoSoDo3(TComponent* prDono) : TevtPadraoQDR(prDono) { FTipoArquivoeSocial = taesS2230AfastTemp; }
    std::string GetSqlColCon(bool prDemitidos) override {
        Lidos().push_back(FCodigoColaborador);
        return "select * from (" + TevtPadraoQDR::GetSqlColCon(prDemitidos) + ") where BDCODCOL = 3";
    }
    void BeforeExecuteColCon(TDAOFactory* prDao) override { Tomados().push_back(prDao->FN("BDCODCOL").AsInteger()); }
    bool PodeIniciarProcesso() override { return false; }
    static std::vector<int>& Lidos() {
        static std::vector<int> w;
        return w;
    }
    static std::vector<int>& Tomados() {
        static std::vector<int> w;
        return w;
    }
};

TEST_F(CustoRodadaAdmissao, SeguimentoLidoUmaVezPelaEmpresaSoRodaParaQuemTemLinhas) {
    TTabelaEventoseSocial::TRegistroTemporario wSeguimento{
        taesS2230AfastTemp, [](TComponent* o) -> TevtPadraoQDR* { return new TAfastamentoSoDo3(o); }};
    TAfastamentoSoDo3::Lidos().clear();
    TAfastamentoSoDo3::Tomados().clear();
    for (int c = 1; c <= 5; ++c) AdmissaoTeste(1, c).Criar();
    // A single worker's run reads the follow-up's rows for that worker, as always.
    {
        TComponent wDono(nullptr);
        std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(4);
        g->ExecuteColCon_Terc(false);
        ASSERT_EQ(g->QtdEventosGravados(), 1);
    }
    EXPECT_EQ(TAfastamentoSoDo3::Lidos(), std::vector<int>({4}));
    EXPECT_TRUE(TAfastamentoSoDo3::Tomados().empty());
    // The company's run reads them once for the company; only worker 3 has a follow-up run, which
    // takes the same row a run of its own would.
    TAfastamentoSoDo3::Lidos().clear();
    ASSERT_EQ(Rodar(), 4);
    EXPECT_EQ(TAfastamentoSoDo3::Lidos(), std::vector<int>({0, 3}));
    EXPECT_EQ(TAfastamentoSoDo3::Tomados(), std::vector<int>({3}));
    // Each run reads them anew.
    TAfastamentoSoDo3::Lidos().clear();
    ASSERT_EQ(Rodar(), 0);
    EXPECT_EQ(TAfastamentoSoDo3::Lidos(), std::vector<int>({0, 3}));
}

TEST_F(CustoRodadaAdmissao, RodadaRepetidaSemMudancaNaoAbreTransacaoPorTrabalhador) {
    for (int c = 1; c <= 6; ++c) AdmissaoTeste(1, c).Criar();
    ASSERT_EQ(Rodar(), 6);
    auto escritas = [] {
        const TContadoresBanco c = TConexaoQDR::Contadores();
        return c.Transacoes - c.TransacoesLeitura;
    };
    const uint64_t wAntes = escritas();
    ASSERT_EQ(Rodar(), 0);
    // The run's lock group and its locks; nothing per worker: the record of what each event
    // sent already holds its values and no finding is left to clear.
    EXPECT_LE(escritas() - wAntes, 3u);
    // A record that no longer holds what the event sent is written again.
    const std::string wRef = Valor("select list(BDREFCOL) from KRH_ESOCIAL_TCOLABORADOR where BDCODCOL = 2").AsString();
    ExecutarSQL("update KRH_ESOCIAL_TCOLABORADOR set BDREFCOL = 190001 where BDCODCOL = 2");
    ASSERT_EQ(Rodar(), 0);
    EXPECT_EQ(Valor("select list(BDREFCOL) from KRH_ESOCIAL_TCOLABORADOR where BDCODCOL = 2").AsString(), wRef);
}

// Each admission's commit goes on while the next worker is read and stored: one refused mid-run loses that
// event alone, says so, and the counts and stored rows are those of the events kept.
TEST_F(CustoRodadaAdmissao, CommitRecusadoNoMeioDaRodadaSoPerdeOProprioEvento) {
    for (int c = 1; c <= 5; ++c) AdmissaoTeste(1, c).Criar();
    RecusarConfirmacaoDoColaborador(3);
    TComponent wDono(nullptr);
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
    g->SetCodigoEmpresa(1);
    g->SetCodigoColaborador(0);
    try {
        g->ExecuteColCon_Terc(false);
        ADD_FAILURE() << "the run ended as if every event had been kept";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("Não foi possível gravar o evento S-2200 do trabalhador 3"), std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find("confirmação recusada pelo teste"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(g->QtdEventosGravados(), 2);
    const auto wLista = [](const std::string& prTabela) {
        return Valor("select list(BDCODCOL, ',') from (select BDCODCOL from " + prTabela +
                     " where BDCODEMP = 1 order by BDCODCOL)")
            .AsString();
    };
    EXPECT_EQ(wLista("KRH_ESOCIAL_TARQUIVO"), "1,2");
    EXPECT_EQ(wLista("KRH_ESOCIAL_TCOLABORADOR"), "1,2");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO_XML").AsInteger(), 2);
    // With the refusal gone the next run stores the rest, and the connection is as before.
    ExecutarSQL("drop trigger TR_TESTE_RODADA");
    EXPECT_EQ(Rodar(), 3);
    EXPECT_EQ(wLista("KRH_ESOCIAL_TARQUIVO"), "1,2,3,4,5");
}

// What one worker's statements read must not grow with the rows of other workers: the
// health-plan agreements of the company's other workers and the names of the street types.
TEST_F(CustoRodadaAdmissao, LeiturasDoTrabalhadorNaoCrescemComAsLinhasDosOutros) {
    // The run's attachments: its own and the one its statements move to while a commit goes on.
    TConexaoBruta wMonitor(Banco());
    const auto wLidos = [&] {
        return wMonitor.Inteiro(
            "select coalesce(sum(r.MON$RECORD_SEQ_READS + r.MON$RECORD_IDX_READS), 0) from MON$ATTACHMENTS a join "
            "MON$RECORD_STATS r on r.MON$STAT_ID = a.MON$STAT_ID where a.MON$ATTACHMENT_ID <> current_connection and "
            "a.MON$SYSTEM_FLAG = 0");
    };
    // Each measured pair has a health plan of its own, in force at the event month.
    const auto wPar = [&](int prPrimeiro) {
        for (int c = prPrimeiro; c <= prPrimeiro + 1; ++c) {
            AdmissaoTeste(1, c).Admissao(EncodeDate(2024, 2, 1)).Criar();
            ExecutarSQL(
                "insert into KRH_EMP_TVINC_CONVSAU (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDREFINI) values (1, " +
                std::to_string(c) + ", " + std::to_string(c) + ", 201801)");
        }
        const int64_t wAntes = wLidos();
        EXPECT_EQ(Rodar(), 2);
        return wLidos() - wAntes;
    };
    wPar(1);  // the first run also reads the structures of what it uses
    const int64_t wSemOutros = wPar(3);
    const int cOutros = 2000;
    wMonitor.Iniciar();
    wMonitor.Executar(
        "execute block as declare i integer = 0; begin while (i < " + std::to_string(cOutros) +
        ") do begin insert into KRH_EMP_TVINC_CONVSAU (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDREFINI) values (1, "
        "1000 + :i, 1, 201801); insert into TLOGRADOURO (BDDESCLOGR, BDSIGLALOGR) values ('Tipo ' || :i, 'T'); i = "
        "i + 1; end end");
    wMonitor.Confirmar();
    const int64_t wComOutros = wPar(5);
    // Some hundreds more come from the company's workers stored before (the run lists them);
    // reading the company's agreements and the street types for each worker is thousands.
    EXPECT_LT(wComOutros - wSemOutros, cOutros / 4) << wSemOutros << " records read, then " << wComOutros;
    // Each worker still gets its own plan, and only its own.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(Valor("select count(*) from SP_KRHM_EMP_VINC_DEP_CONV_ATU('BDCODEMP = 1', 202402, 'BDCODCOL = " +
                        std::to_string(c) + "') where BDCODPLACONVSAU = " + std::to_string(c))
                      .AsInteger(),
                  1)
            << c;
    EXPECT_EQ(Valor("select count(*) from SP_KRHM_EMP_VINC_DEP_CONV_ATU('BDCODEMP = 1', 202402, null)").AsInteger(),
              cOutros + 6);
    EXPECT_EQ(
        Valor("select count(*) from SP_KRHM_EMP_VINC_DEP_CONV_ATU('BDCODEMP = 1', 202402, 'BDCODCOL = 1')").AsInteger(),
        1);
}

}  // namespace
