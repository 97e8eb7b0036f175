// The table driver: the companies it runs for (the head office answering for its branches),
// the companies it skips, its progress window, and what the caller learns of a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>

#include "CicloTeste.h"
#include "DocumentosTeste.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "SQLTeste.h"
#include "uevtTesteTabelaCiclo.h"

namespace {

// The generation screen, a form, so that the driver makes its progress window on it.
class TTelaFormulario : public TComponent {
public:
    TTelaFormulario() : TComponent(nullptr) { SetName("frTelaTeste"); }
    bool IsForm() const override { return true; }
};

// A periodic-kind generator: ExecuteEvento has no driver for it.
class TevtTestePeriodico : public TevtTesteTabelaCiclo {
public:
    explicit TevtTestePeriodico(TComponent* AOwner) : TevtTesteTabelaCiclo(AOwner) {
        FTipoArquivoeSocial = taesS1200Remun;
    }
    void Execute() override { Chamadas.push_back("Execute"); }
};

class Drivers : public TesteCiclo {
protected:
    void TearDown() override {
        TRHMetodosClient::SetGanchoFalha({});
        TesteCiclo::TearDown();
    }
    static std::vector<std::string> EmpresasProcessadas(const TevtTesteTabelaCiclo& g) {
        std::vector<std::string> w;
        for (const std::string& c : g.Chamadas)
            if (c.rfind("BeforeExecuteTabelas", 0) == 0) w.push_back(c);
        return w;
    }
};

TEST_F(Drivers, MatrizRespondePelaFilialSalvoNosEstabelecimentosELotacoes) {
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        int SituacaoMatriz;
        std::vector<std::string> Processadas;
    };
    const std::vector<TCaso> wCasos = {
        {"empregador-matriz-ativa", taesS1000InfoEmpregador, 1, {"BeforeExecuteTabelas(1)"}},
        {"estabelecimento-fica-na-filial", taesS1005TabEstab, 1, {"BeforeExecuteTabelas(2)"}},
        {"empregador-matriz-inativa", taesS1000InfoEmpregador, 0, {"BeforeExecuteTabelas(2)"}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_ESOCIAL_TFASEAMENTO");
        Executar("delete from TEMPRESAS_REF");
        Executar("delete from TEMPRESAS");
        Empresa(1).SituacaoESocial(c.SituacaoMatriz).Criar();
        Faseamento(1).Criar();
        Empresa(2).Matriz(1).Criar();
        Faseamento(2).Criar();
        TevtTesteTabelaCiclo g(nullptr, c.Tipo);
        g.SetCodigoEmpresa(2);
        g.SetDataEvento(Mes(202403));
        g.ExecuteTabela(false);
        EXPECT_EQ(EmpresasProcessadas(g), c.Processadas);
        EXPECT_EQ(g.CodigoEmpresa(), 2);  // the caller's value again
        const int wEmpresaDoEvento = c.Processadas[0] == "BeforeExecuteTabelas(1)" ? 1 : 2;
        EXPECT_EQ(Linhas(wEmpresaDoEvento, c.Tipo).size(), 1u);
    }
}

// A run over every company reads the employer rows of all of them together: each company's
// documents are those of a run for that company alone (apart from the Id), the head office
// answering for its branch; and the same generator object run again after a registration
// changed reads it anew.
TEST_F(Drivers, TodasAsEmpresasComoCadaUmaEOutraRodadaLeDeNovo) {
    Empresa(1).Criar();
    Faseamento(1).Criar();
    Empresa(2).Matriz(1).Criar();
    Faseamento(2).Criar();
    for (int e : {3, 4}) {
        Empresa(e).Criar();
        Faseamento(e).Criar();
    }
    // Phase rows from another month: the employer query of company 4 reads another month.
    Executar(
        "update KRH_ESOCIAL_TFASEAMENTO set BDDATAINITABELA = '2024-05-01', BDREFINITABELA = 202405 where "
        "BDCODEMP = 4");
    const std::regex cId("Id=\"ID[0-9]+\"");
    auto wDocumentos = [&cId](TTipoArquivoeSocial prTipo) {
        std::vector<std::string> w;
        for (int e = 1; e <= 4; ++e)
            for (const TLinhaEvento& l : Linhas(e, prTipo))
                w.push_back(std::to_string(e) + ": " + std::regex_replace(l.Documento, cId, "Id=\"\""));
        return w;
    };
    for (const TTipoArquivoeSocial wTipo : {taesS1000InfoEmpregador, taesS1005TabEstab}) {
        SCOPED_TRACE(static_cast<int>(wTipo));
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        for (int e = 1; e <= 4; ++e) {
            TevtTesteTabelaCiclo g(nullptr, wTipo);
            g.SetCodigoEmpresa(e);
            g.SetDataEvento(Mes(202403));
            g.ExecuteTabela(false);
        }
        const std::vector<std::string> wUmaAUma = wDocumentos(wTipo);
        ASSERT_EQ(wUmaAUma.size(), wTipo == taesS1000InfoEmpregador ? 3u : 4u);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        TevtTesteTabelaCiclo g(nullptr, wTipo);
        g.SetDataEvento(Mes(202403));
        g.ExecuteTabela(false);
        EXPECT_EQ(wDocumentos(wTipo), wUmaAUma);

        // The establishment's registration changes; the same object's next run stores its
        // new document.
        if (wTipo != taesS1005TabEstab) continue;
        const std::string wNovo = CnpjValido(77);
        Executar("update TEMPRESAS set BDCNPJEMP = ? where BDCODEMP = 3", {Variant(wNovo)});
        g.ExecuteTabela(false);
        const std::vector<TLinhaEvento> wLinhas3 = Linhas(3, wTipo);
        ASSERT_EQ(wLinhas3.size(), 2u);
        const std::string wEstab = "<nrInsc>" + TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(wNovo) + "</nrInsc>";
        EXPECT_NE(wLinhas3.back().Documento.find(wEstab), std::string::npos) << wLinhas3.back().Documento;
    }
}

TEST_F(Drivers, EmpresasIgnoradasSemExportacaoInicial) {
    Empresa(1).Criar();
    Faseamento(1).Criar();
    Empresa(3).ExportacaoInicial(false).Criar();
    Faseamento(3).Criar();
    struct TCaso {
        const char* Id;
        bool ExportacaoInicial;
        bool SomenteAuditar;
        std::vector<std::string> Processadas;
    };
    const std::vector<TCaso> wCasos = {
        {"so-a-exportada", false, false, {"BeforeExecuteTabelas(1)"}},
        {"exportacao-inicial", true, false, {"BeforeExecuteTabelas(1)", "BeforeExecuteTabelas(3)"}},
        {"auditoria", false, true, {"BeforeExecuteTabelas(1)", "BeforeExecuteTabelas(3)"}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TevtTesteTabelaCiclo g(nullptr);
        g.SetDataEvento(Mes(202403));
        g.SetExportacaoInicial(c.ExportacaoInicial);
        g.SetProcessoAuditor(c.SomenteAuditar);
        g.ExecuteTabela(false);
        EXPECT_EQ(EmpresasProcessadas(g), c.Processadas);
        EXPECT_EQ(g.CodigoEmpresa(), 0);
    }
}

TEST_F(Drivers, ProgressoNaTelaDeGeracao) {
    EmpresaPadrao(1);
    EmpresaPadrao(2);
    TTelaFormulario wTela;
    auto* g = new TevtTesteTabelaCiclo(&wTela);
    g->SetDataEvento(Mes(202403));
    g->ExecuteTabela(false);
    ASSERT_NE(g->BarraProgressao(), nullptr);
    EXPECT_TRUE(g->BarraProgressao()->Finalizado());
    std::vector<std::string> wPrimarios;
    for (const TEstadoProgresso& p : FRespondedor->Progressos())
        if (!p.TextoPrimario.empty() &&
            (wPrimarios.empty() || wPrimarios.back() != p.TextoPrimario + " " + std::to_string(p.PosicaoPrimario)))
            wPrimarios.push_back(p.TextoPrimario + " " + std::to_string(p.PosicaoPrimario));
    const std::vector<std::string> wEsperados = {"Empresa 1 - EMPRESA 1 LTDA 1", "Empresa 2 - EMPRESA 2 LTDA 2"};
    EXPECT_EQ(wPrimarios, wEsperados);
    EXPECT_EQ(FRespondedor->Progressos().back().TextoSecundario, "Estabelecimento");
    EXPECT_TRUE(FRespondedor->Progressos().back().Finalizado);
}

TEST_F(Drivers, ConsultaVaziaNaoCriaJanelaNemChamaGanchos) {
    TTelaFormulario wTela;
    auto* g = new TevtTesteTabelaCiclo(&wTela);
    g->SetDataEvento(Mes(202403));
    g->ExecuteTabela(false);
    EXPECT_EQ(g->BarraProgressao(), nullptr);
    EXPECT_TRUE(g->Chamadas.empty());
    EXPECT_TRUE(FRespondedor->Progressos().empty());
}

TEST_F(Drivers, FalhaChegaAoChamadorComAviso) {
    EmpresaPadrao(1);
    for (const bool wServico : {false, true}) {
        SCOPED_TRACE(wServico ? "serviço" : "interativo");
        FRespondedor->Limpar();
        ContextoHost().ServicoDorva = wServico;
        TRHMetodosClient::SetGanchoFalha([](const std::string&) { throw Exception("Remote error: sem servidor"); });
        TevtTesteTabelaCiclo g(nullptr);
        g.SetCodigoEmpresa(0);
        g.SetCodCentroCusto(7);
        g.SetCodTpcc(8);
        g.SetDataEvento(Mes(202403));
        EXPECT_THROW(g.ExecuteTabela(false), Exception);
        EXPECT_EQ(g.CodigoEmpresa(), 0);
        EXPECT_EQ(g.CodCentroCusto(), 7);
        EXPECT_EQ(g.CodTpcc(), 8);
        if (wServico) {
            EXPECT_TRUE(FRespondedor->Dialogos().empty());
        } else {
            ASSERT_EQ(FRespondedor->Dialogos().size(), 1u);
            EXPECT_EQ(FRespondedor->Dialogos()[0].Texto, "sem servidor");
            EXPECT_EQ(FRespondedor->Dialogos()[0].Tipo, mtError);
        }
    }
    ContextoHost().ServicoDorva = false;
}

TEST_F(Drivers, FalhaDeUmaTabelaDentroDeOutraEAvisadaUmaVez) {
    EmpresaPadrao(1);
    TRHMetodosClient::SetGanchoFalha([](const std::string&) { throw Exception("Remote error: sem servidor"); });
    // A table run started by another generator's table run (an after-row hook).
    struct TExterno : public TevtTesteTabelaCiclo {
        using TevtTesteTabelaCiclo::TevtTesteTabelaCiclo;
        void BeforeExecuteTabelas(TDAOFactory*) override {
            TevtTesteTabelaCiclo wInterno(this, taesS1000InfoEmpregador);
            wInterno.SetCodigoEmpresa(1);
            wInterno.SetDataEvento(Mes(202403));
            wInterno.ExecuteTabela(false);
        }
    } g(nullptr);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    EXPECT_THROW(g.ExecuteTabela(false), Exception);
    EXPECT_EQ(FRespondedor->Dialogos().size(), 1u);
}

TEST_F(Drivers, ExecuteEventoSegueATabelaDeEventos) {
    EmpresaPadrao(1);
    TevtTestePeriodico wPeriodico(nullptr);
    wPeriodico.ExecuteEvento();
    EXPECT_TRUE(wPeriodico.Chamadas.empty());
    TevtTesteTabelaCiclo wTabela(nullptr);
    wTabela.SetDataEvento(Mes(202403));
    wTabela.ExecuteEvento();
    EXPECT_EQ(EmpresasProcessadas(wTabela), std::vector<std::string>{"BeforeExecuteTabelas(1)"});
}

}  // namespace
