// The run of a kind as the host's generation screen starts it: the kind's generator from
// the table of kinds, through its driver, with the progress window and a summary.
#include <gtest/gtest.h>

#include "CicloTeste.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTesteColaboradorCiclo.h"
#include "uevtTesteTabelaCiclo.h"

namespace {

class Geracao : public TesteCiclo {
protected:
    void SetUp() override {
        TesteCiclo::SetUp();
        EmpresaPadrao(1);
        EmpresaPadrao(2);
        ColaboradorPadrao(1, 10);
    }
    void TearDown() override {
        TRHMetodosClient::SetGanchoFalha({});
        TesteCiclo::TearDown();
    }
    TTabelaEventoseSocial::TRegistroTemporario FTabela{taesS1005TabEstab, [](TComponent* o) -> TevtPadraoQDR* {
                                                           auto* g = new TevtTesteTabelaCiclo(o);
                                                           g->Auditor()->Regras = {cRegraAtencaoS1005};
                                                           g->Auditor()->RegrasComAchado = {cRegraAtencaoS1005};
                                                           return g;
                                                       }};
    TTabelaEventoseSocial::TRegistroTemporario FColaborador{
        taesS2230AfastTemp, [](TComponent* o) -> TevtPadraoQDR* { return new TevtTesteColaboradorCiclo(o); }};
};

TEST_F(Geracao, TabelaDeTodasAsEmpresasComResumo) {
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1005TabEstab;
    p.Referencia = 202403;
    p.Usuario = 12;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 2);
    EXPECT_EQ(r.Atencoes, 2);
    EXPECT_EQ(r.Erros, 0);
    EXPECT_EQ(r.Mensagens.size(), 2u);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODUSU = 12").AsInteger(), 2);
    EXPECT_NE(r.Resumo().find("Eventos gravados: 2"), std::string::npos);
    // Drawn in the screen's progress window, which the run closes.
    ASSERT_FALSE(FRespondedor->Progressos().empty());
    EXPECT_EQ(FRespondedor->Progressos().front().Caption, "Geração do evento S-1005");
    EXPECT_TRUE(FRespondedor->Progressos().back().Finalizado);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).at(0).Origem, "frGeracaoEventoseSocial");
}

TEST_F(Geracao, SomenteAuditarNaoGravaEventos) {
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1005TabEstab;
    p.Empresa = 1;
    p.Referencia = 202403;
    p.SomenteAuditar = true;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida);
    EXPECT_EQ(r.EventosGravados, 0);
    EXPECT_EQ(r.Atencoes, 1);
    EXPECT_EQ(QtdLinhas("KRH_ESOCIAL_TARQUIVO"), 0);
}

TEST_F(Geracao, ColaboradorPorEmpresa) {
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2230AfastTemp;
    p.Empresa = 1;
    p.Colaborador = 10;
    p.Referencia = 202403;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 1);
    // Every company needs the run's month.
    p.Empresa = 0;
    p.Referencia = 0;
    EXPECT_THROW(TGeracaoeSocial::Executar(p), Exception);
}

TEST_F(Geracao, FalhaEDevolvidaComOMotivo) {
    ContextoHost().ServicoDorva = true;
    TRHMetodosClient::SetGanchoFalha([](const std::string&) { throw Exception("Remote error: servidor parado"); });
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1005TabEstab;
    p.Referencia = 202403;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    EXPECT_FALSE(r.Concluida);
    EXPECT_NE(r.Falha.find("servidor parado"), std::string::npos);
    EXPECT_NE(r.Resumo().find("Geração interrompida"), std::string::npos);
    ContextoHost().ServicoDorva = false;
}

TEST_F(Geracao, TipoSemGeradorEListado) {
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1010TabRubrica;
    EXPECT_THROW(TGeracaoeSocial::Executar(p), Exception);
    EXPECT_EQ(TTabelaEventoseSocial::CodigosComGerador(), "S-1005, S-2230");
}

}  // namespace
