// A job change on its screen regenerates, through the real admission (S-2200) and contract-change
// (S-2206) generators, the stored events of the workers holding that job: one new row per archived
// key, the contract change with its own effect date, none for a worker on another job, and
// nothing on a second run with nothing changed since.
#include <gtest/gtest.h>

#include "RegeneracaoRealTeste.h"
#include "uevtTabCargoDorva.h"

namespace {

class S1030RegeneracaoReal : public TesteRegeneracaoReal {
protected:
    void TabelasDoCaso() override {
        // Job 20 of plan 1, held by worker 2 only.
        ExecutarSQL(
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 20, "
            "'AUXILIAR', 411005)");
    }
    void SegundoTrabalhador() override {
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODTFUC = 20 where BDCODEMP = 1 and BDCODCOL = 2");
    }
    // Job 10 of plan 1 saved on its screen; answers the worker event rows it rebuilt. With
    // prFalha, the run's failure goes there instead of being raised.
    int RodarNaTelaDoCargo(std::string* prFalha = nullptr) {
        FDono.SetClassName("TfrCadFuncaoPlanoFuncao");
        TevtTabCargoDorva g(&FDono);
        g.SetInconsistencia(&FLista);
        g.SetNaoMostrarBarra(true);
        g.SetCodigoEmpresa(1);
        g.SetCodigoPlano(1);
        g.SetCodigoCargo(10);
        if (prFalha != nullptr)
            *prFalha = FalhaDaRodada([&g] { g.ExecuteTabela(false); });
        else
            g.ExecuteTabela(false);
        return g.QtdEventosVinculadosGravados();
    }
};

class S1030RecusaNaRegeneracao : public S1030RegeneracaoReal,
                                 public ::testing::WithParamInterface<TCasoRecusaRegeneracao> {};

TEST_P(S1030RecusaNaRegeneracao, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    ConfereRecusaNoMeioDaRegeneracao(
        GetParam(),
        "update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODPLAFUC = 1 and BDCODTFUC = 10",
        [this](std::string& prFalha) { return RodarNaTelaDoCargo(&prFalha); });
}

INSTANTIATE_TEST_SUITE_P(Casos, S1030RecusaNaRegeneracao, ::testing::ValuesIn(cCasosRecusaRegeneracao),
                         [](const ::testing::TestParamInfo<TCasoRecusaRegeneracao>& i) {
                             return std::string(i.param.Id);
                         });

TEST_F(S1030RegeneracaoReal, MudancaDoCargoRegeraAdmissaoEAlteracoesDeQuemOOcupa) {
    for (int c : {1, 2}) {
        Gerar(taesS2200Admissao, c, cAdmissao);
        AdmissaoAceita(c);
        Gerar(taesS2206AltContratual, c, cAlteracao);
        Gerar(taesS2206AltContratual, c, cAlteracao, cEfeito);
    }
    const auto wAntes = Contagem();
    const std::map<std::pair<int, int>, int> wArquivadas = {{{1, 24}, 1}, {{1, 26}, 2}, {{2, 24}, 1}, {{2, 26}, 2}};
    ASSERT_EQ(wAntes, wArquivadas) << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    // Job 10 is renamed on its screen: only worker 1 holds it.
    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODPLAFUC = 1 and BDCODTFUC = 10");
    const int wRegerados = RodarNaTelaDoCargo();
    const std::map<std::pair<int, int>, int> wEsperadas = {{{1, 24}, 2}, {{1, 26}, 4}, {{2, 24}, 1}, {{2, 26}, 2}};
    EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();
    EXPECT_EQ(wRegerados, 3);

    const auto wAdm = Novas(1, 24, wUltima);
    ASSERT_EQ(wAdm.size(), 1u);
    EXPECT_TRUE(Contem(wAdm[0].XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << wAdm[0].XML;
    // Each contract change again with its archived effect date: the ordinary change on its own day,
    // the raise back-dated with its salary.
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 2u);
    struct TCaso {
        TDateTime Efeito;
        const char* Salario;
        bool DtEf;
    };
    const TCaso wCasos[] = {{cAlteracao, "2600.00", false}, {cEfeito, "2700.00", true}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Salario);
        int wAchadas = 0;
        for (const TLinha& l : wAlt) {
            if (l.Efeito != c.Efeito) continue;
            ++wAchadas;
            EXPECT_EQ(l.Evento, cAlteracao);
            EXPECT_TRUE(Contem(l.XML, "<dtAlteracao>2024-03-05</dtAlteracao>")) << l.XML;
            EXPECT_TRUE(Contem(l.XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << l.XML;
            EXPECT_TRUE(Contem(l.XML, std::string("<vrSalFx>") + c.Salario + "</vrSalFx>")) << l.XML;
            EXPECT_EQ(Contem(l.XML, "<dtEf>2024-02-26</dtEf>"), c.DtEf) << l.XML;
        }
        EXPECT_EQ(wAchadas, 1);
    }

    // Nothing changed since: a second run stores nothing new.
    EXPECT_EQ(RodarNaTelaDoCargo(), 0);
    EXPECT_EQ(Contagem(), wEsperadas);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)").AsInteger(), 0);
}

// A contract change stored while the admission is not yet accepted waits for it (status 9): a
// job change rebuilds it too, so that it goes out with the new job once the admission is in.
TEST_F(S1030RegeneracaoReal, AlteracaoAguardandoAdmissaoTambemERegerada) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    const std::string wEspera =
        "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDSTATUS = 9";
    ASSERT_EQ(Valor(wEspera).AsInteger(), 1) << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    ExecutarSQL("update KRH_FUNCOES_TFUC set BDDESCTFUC = 'ANALISTA SENIOR' where BDCODPLAFUC = 1 and BDCODTFUC = 10");
    RodarNaTelaDoCargo();
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 1u) << Mensagens();
    EXPECT_EQ(wAlt[0].Evento, cAlteracao);
    EXPECT_TRUE(Contem(wAlt[0].XML, "<nmCargo>ANALISTA SENIOR</nmCargo>")) << wAlt[0].XML;
    // Still waiting for the admission, the new one in place of the old.
    EXPECT_EQ(Valor(wEspera).AsInteger(), 1);
    EXPECT_EQ(Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDCODIGO > ?",
                    {Variant(wUltima)})
                  .AsInteger(),
              9);
}

}  // namespace
