// A schedule or board change on its screen regenerates, through the real admission (S-2200) and
// contract-change (S-2206) generators, the stored events of the workers whose job link uses it:
// one new row per archived key, the contract change with its own effect date, none for a worker
// on another board, and nothing on a second run with nothing changed since.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "RegeneracaoRealTeste.h"
#include "uevtTabHorTurDorva.h"

namespace {

class S1050RegeneracaoReal : public TesteRegeneracaoReal {
protected:
    void TabelasDoCaso() override {
        // Board 2 of plan 1 with schedule 2 on weekdays, used by worker 2 only.
        ExecutarSQL("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 1, 'TARDE')");
        ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDHORFLEXIVEL) values (2, 0)");
        ExecutarSQL(
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 1, '10:00', "
            "'14:00')");
        ExecutarSQL(
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 2, '15:00', "
            "'19:00')");
        for (int d = 0; d <= 6; ++d)
            ExecutarSQL(
                "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (2, 1, "
                "?, ?, ?)",
                {Variant(d), d >= 1 && d <= 5 ? Variant(2) : Variant::Null(), Variant(d == 0 ? 1 : (d == 6 ? 2 : 0))});
    }
    void SegundoTrabalhador() override {
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 2 where BDCODEMP = 1 and BDCODCOL = 2");
    }
    // Schedule 1 saved on its screen; answers the worker event rows it rebuilt. With prFalha,
    // the run's failure goes there instead of being raised.
    int RodarNaTelaDoHorario(std::string* prFalha = nullptr) {
        FDono.SetClassName("TfrCadQHHorario");
        TevtTabHorTurDorva g(&FDono);
        g.SetInconsistencia(&FLista);
        g.SetNaoMostrarBarra(true);
        g.SetCodigoEmpresa(1);
        g.SetCodigoHorario(1);
        if (prFalha != nullptr)
            *prFalha = FalhaDaRodada([&g] { g.ExecuteTabela(false); });
        else
            g.ExecuteTabela(false);
        return g.QtdEventosVinculadosGravados();
    }
};

class S1050RecusaNaRegeneracao : public S1050RegeneracaoReal,
                                 public ::testing::WithParamInterface<TCasoRecusaRegeneracao> {};

// Schedule 1 saved on its screen: workers 1, 3 and 4 use its board.
TEST_P(S1050RecusaNaRegeneracao, CommitRecusadoNoMeioDaRodadaEncerraARodadaNomeandoOEvento) {
    ConfereRecusaNoMeioDaRegeneracao(
        GetParam(), "update KRH_BASE_TQH_HORAS set BDQHHSSAI = '18:00' where BDCODQHH = 1 and BDCODQHHS = 2",
        [this](std::string& prFalha) { return RodarNaTelaDoHorario(&prFalha); });
}

INSTANTIATE_TEST_SUITE_P(Casos, S1050RecusaNaRegeneracao, ::testing::ValuesIn(cCasosRecusaRegeneracao),
                         [](const ::testing::TestParamInfo<TCasoRecusaRegeneracao>& i) {
                             return std::string(i.param.Id);
                         });

TEST_F(S1050RegeneracaoReal, MudancaDoHorarioOuDoQuadroRegeraQuemOUsa) {
    for (int c : {1, 2}) {
        Gerar(taesS2200Admissao, c, cAdmissao);
        AdmissaoAceita(c);
        Gerar(taesS2206AltContratual, c, cAlteracao);
        Gerar(taesS2206AltContratual, c, cAlteracao, cEfeito);
    }
    const std::map<std::pair<int, int>, int> wArquivadas = {{{1, 24}, 1}, {{1, 26}, 2}, {{2, 24}, 1}, {{2, 26}, 2}};
    ASSERT_EQ(Contagem(), wArquivadas) << Mensagens();

    struct TCaso {
        const char* Id;
        const char* Dono;
        int Horario, Plano, Quadro;
        const char* Mudanca;  // the change saved on the screen
        int Trabalhador;      // the only worker whose events it touches
        const char* Saida;    // the afternoon's new end, in the journey description
    };
    const TCaso wCasos[] = {
        {"tela do horário 1", "TfrCadQHHorario", 1, 0, 0,
         "update KRH_BASE_TQH_HORAS set BDQHHSSAI = '18:00' where BDCODQHH = 1 and BDCODQHHS = 2", 1, "18:00"},
        {"tela do quadro 2", "TfrCadQH", 0, 1, 2,
         "update KRH_BASE_TQH_HORAS set BDQHHSSAI = '20:00' where BDCODQHH = 2 and BDCODQHHS = 2", 2, "20:00"},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        const auto wAntes = Contagem();
        const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();
        for (int t : {24, 26})
            for (const TLinha& l : Novas(c.Trabalhador, t, 0)) ASSERT_FALSE(Contem(l.XML, c.Saida)) << l.XML;
        ExecutarSQL(c.Mudanca);
        FDono.SetClassName(c.Dono);
        auto wRodar = [&] {
            TevtTabHorTurDorva g(&FDono);
            g.SetInconsistencia(&FLista);
            g.SetNaoMostrarBarra(true);
            g.SetCodigoEmpresa(1);
            g.SetCodigoHorario(c.Horario);
            g.SetCodigoPlano(c.Plano);
            g.SetCodigoQuadro(c.Quadro);
            g.ExecuteTabela(false);
            return g.QtdEventosVinculadosGravados();
        };
        EXPECT_EQ(wRodar(), 3) << Mensagens();
        auto wEsperadas = wAntes;
        wEsperadas[{c.Trabalhador, 24}] += 1;
        wEsperadas[{c.Trabalhador, 26}] += 2;
        EXPECT_EQ(Contagem(), wEsperadas) << Mensagens();

        const auto wAdm = Novas(c.Trabalhador, 24, wUltima);
        ASSERT_EQ(wAdm.size(), 1u);
        EXPECT_TRUE(Contem(wAdm[0].XML, c.Saida)) << wAdm[0].XML;
        // Each contract change again with its archived effect date and the new journey.
        const auto wAlt = Novas(c.Trabalhador, 26, wUltima);
        ASSERT_EQ(wAlt.size(), 2u);
        std::vector<std::pair<TDateTime, bool>> wEfeitos;
        for (const TLinha& l : wAlt) {
            EXPECT_EQ(l.Evento, cAlteracao);
            EXPECT_TRUE(Contem(l.XML, c.Saida)) << l.XML;
            EXPECT_TRUE(
                Contem(l.XML, l.Efeito == cEfeito ? "<vrSalFx>2700.00</vrSalFx>" : "<vrSalFx>2600.00</vrSalFx>"))
                << l.XML;
            wEfeitos.emplace_back(l.Efeito, Contem(l.XML, "<dtEf>2024-02-26</dtEf>"));
        }
        std::sort(wEfeitos.begin(), wEfeitos.end());
        const std::vector<std::pair<TDateTime, bool>> wEfeitosEsperados = {{cEfeito, true}, {cAlteracao, false}};
        EXPECT_EQ(wEfeitos, wEfeitosEsperados);

        // Nothing changed since: a second run stores nothing new.
        EXPECT_EQ(wRodar(), 0);
        EXPECT_EQ(Contagem(), wEsperadas);
    }
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)").AsInteger(), 0);
}

// A contract change stored while the admission is not yet accepted waits for it (status 9): a
// schedule change rebuilds it too, so that it goes out with the new hours once the admission is in.
TEST_F(S1050RegeneracaoReal, AlteracaoAguardandoAdmissaoTambemERegerada) {
    Gerar(taesS2200Admissao, 1, cAdmissao);
    Gerar(taesS2206AltContratual, 1, cAlteracao);
    ASSERT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 26 and BDCODCOL = 1 and BDSTATUS = 9")
                  .AsInteger(),
              1)
        << Mensagens();
    const int wUltima = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO").AsInteger();

    ExecutarSQL("update KRH_BASE_TQH_HORAS set BDQHHSSAI = '18:00' where BDCODQHH = 1 and BDCODQHHS = 2");
    RodarNaTelaDoHorario();
    const auto wAlt = Novas(1, 26, wUltima);
    ASSERT_EQ(wAlt.size(), 1u) << Mensagens();
    EXPECT_EQ(wAlt[0].Evento, cAlteracao);
    EXPECT_TRUE(Contem(wAlt[0].XML, "18:00")) << wAlt[0].XML;
}

}  // namespace
