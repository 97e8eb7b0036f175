// The locks of a run taken together: one transaction for all the resources that are free, a
// wait of its own only for one another attachment holds, nesting with the holds the process
// already has, and everything given back at once. And the table driver with them: a run over
// several companies holds every one of them from before the first is worked on to its end.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "BancoTeste.h"
#include "ConexaoBruta.h"
#include "EsquemaeSocialTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabEstabDorva.h"

namespace {

std::string Recurso(int prEmpresa) {
    return "esocial.geracao." + TipoArquivoeSocialToIntStr(taesS1005TabEstab) + "." + std::to_string(prEmpresa);
}

class TravasDaRodada : public TesteComContexto {
protected:
    void TearDown() override {
        TTravaBanco::SetEsperaPadrao(-1);
        TesteComContexto::TearDown();
    }
};

TEST_F(TravasDaRodada, RecursosLivresNumaSoTransacaoELiberadosJuntos) {
    TConexaoBruta wOutro(Banco());
    wOutro.SegurarTrava("rodada.3");
    TTravaBanco wJaMinha("rodada.2");
    ASSERT_TRUE(wJaMinha.Adquirir(0));
    {
        TTravasBanco wGrupo;
        const uint64_t wTransacoes = TConexaoQDR::Contadores().Transacoes;
        for (const char* r : {"rodada.1", "rodada.2", "rodada.4", "rodada.5"}) EXPECT_TRUE(wGrupo.Adquirir(r, 0)) << r;
        EXPECT_EQ(TConexaoQDR::Contadores().Transacoes - wTransacoes, 1u) << "one transaction for the group";
        EXPECT_FALSE(wGrupo.Adquirir("rodada.3", 0)) << "held by the other attachment";
        EXPECT_FALSE(wGrupo.Adquirida("rodada.3"));
        EXPECT_TRUE(wGrupo.Adquirida("rodada.4"));
        wOutro.Desfazer();
        for (const char* r : {"rodada.1", "rodada.2", "rodada.4", "rodada.5"})
            EXPECT_FALSE(wOutro.TravaLivre(r)) << r << " is held by the group";
    }
    for (const char* r : {"rodada.1", "rodada.3", "rodada.4", "rodada.5"})
        EXPECT_TRUE(wOutro.TravaLivre(r)) << r << " was given back with the group";
    EXPECT_FALSE(wOutro.TravaLivre("rodada.2")) << "the process's own hold stays";
    wJaMinha.Liberar();
    EXPECT_TRUE(wOutro.TravaLivre("rodada.2"));
}

// A resource another attachment holds: a try that does not wait leaves it; one that waits
// gets it once the other gives it back (in a transaction of its own), and it goes back with
// the group.
TEST_F(TravasDaRodada, EsperaPeloRecursoDeOutroEOLiberaComOGrupo) {
    TConexaoBruta wOutro(Banco());
    wOutro.SegurarTrava("rodada.espera");
    TTravasBanco wGrupo;
    ASSERT_TRUE(wGrupo.Adquirir("rodada.antes", 0));
    EXPECT_FALSE(wGrupo.Adquirir("rodada.espera", 0));
    std::thread wLibera([&wOutro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        wOutro.Desfazer();
    });
    const bool wObtida = wGrupo.Adquirir("rodada.espera", 60);
    wLibera.join();
    EXPECT_TRUE(wObtida);
    EXPECT_FALSE(wOutro.TravaLivre("rodada.espera"));
    EXPECT_FALSE(wOutro.TravaLivre("rodada.antes"));
    wGrupo.Liberar();
    EXPECT_TRUE(wOutro.TravaLivre("rodada.espera"));
    EXPECT_TRUE(wOutro.TravaLivre("rodada.antes"));
}

// The connection closed under the group (the attachment and its locks went with it): the
// group's release does nothing to the next attachment's holds, and a new group starts afresh.
TEST_F(TravasDaRodada, GrupoDeUmaConexaoFechadaNaoLiberaADaSeguinte) {
    TTravasBanco wAntigo;
    ASSERT_TRUE(wAntigo.Adquirir("rodada.f", 0));
    TConexaoQDR::Fechar();
    TConexaoQDR::Abrir(Banco());
    TTravaBanco wNova("rodada.f");
    ASSERT_TRUE(wNova.Adquirir(0));
    wAntigo.Liberar();
    TConexaoBruta wOutro(Banco());
    EXPECT_FALSE(wOutro.TravaLivre("rodada.f")) << "the new hold stays";
    TTravasBanco wNovo;
    EXPECT_TRUE(wNovo.Adquirir("rodada.g", 0));
    EXPECT_FALSE(wOutro.TravaLivre("rodada.g"));
}

// An establishment generator that notes, while each company is worked on, which of the run's
// companies another attachment could take.
class TevtEstabSonda : public TevtTabEstabDorva {
public:
    using TevtTabEstabDorva::TevtTabEstabDorva;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override {
        TevtTabEstabDorva::BeforeExecuteTabelas(prDao);
        std::vector<bool> wLivres;
        for (const int e : {7, 8}) wLivres.push_back(sOutro->TravaLivre(Recurso(e)));
        sLivres.push_back(wLivres);
    }
    static inline TConexaoBruta* sOutro = nullptr;
    static inline std::vector<std::vector<bool>> sLivres;
};

TEST_F(TravasDaRodada, TabelaSeguraTodasAsEmpresasAteOFim) {
    ExecutarSQL("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
    for (int e : {7, 8}) {
        Empresa(e).Referencia(201801).Criar();
        Faseamento(e).Criar();
        ExecutarSQL("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(e)});
        ExecutarSQL("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                    {Variant(e)});
    }
    TTabelaEventoseSocial::TRegistroTemporario wSonda{
        taesS1005TabEstab, [](TComponent* o) -> TevtPadraoQDR* { return new TevtEstabSonda(o); }};
    TConexaoBruta wOutro(Banco());
    TevtEstabSonda::sOutro = &wOutro;
    TevtEstabSonda::sLivres.clear();
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS1005TabEstab;
    p.Referencia = 202401;
    const TResultadoGeracaoeSocial r = TGeracaoeSocial::Executar(p);
    TevtEstabSonda::sOutro = nullptr;
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EventosGravados, 2);
    // Company 8 is held while 7 is worked on, and 7 still while 8 is.
    EXPECT_EQ(TevtEstabSonda::sLivres, (std::vector<std::vector<bool>>{{false, false}, {false, false}}));
    EXPECT_TRUE(wOutro.TravaLivre(Recurso(7)));
    EXPECT_TRUE(wOutro.TravaLivre(Recurso(8)));
}

}  // namespace
