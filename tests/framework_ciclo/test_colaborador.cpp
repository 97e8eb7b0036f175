// The worker driver and the worker side of recording: one event per worker row, the first
// status of a worker without an integrated registration, a rectification of a sent event,
// and the driver's hooks and caller values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "CicloTeste.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "SQLTeste.h"
#include "uevtTesteColaboradorCiclo.h"
#include "uevtTesteTabelaCiclo.h"

namespace {

class ColaboradorCiclo : public TesteCiclo {
protected:
    void SetUp() override {
        TesteCiclo::SetUp();
        EmpresaPadrao(1);
        ColaboradorPadrao(1, 10);
        ColaboradorPadrao(1, 11);
    }
    void TearDown() override {
        TRHMetodosClient::SetGanchoFalha({});
        TesteCiclo::TearDown();
    }
    std::unique_ptr<TevtTesteColaboradorCiclo> Gerador(int prCodCol = 0) {
        auto g = std::make_unique<TevtTesteColaboradorCiclo>(nullptr);
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(prCodCol);
        g->SetDataEvento(Mes(202403));
        return g;
    }
    static void AdmissaoIntegrada(int prCodCol) {
        EventoArquivo(1)
            .Tipo(taesS2200Admissao)
            .Colaborador(prCodCol)
            .Status(2)
            .Chave("S2200_1_1-" + std::to_string(prCodCol))
            .Criar();
    }
};

TEST_F(ColaboradorCiclo, UmEventoPorColaboradorComAChaveDaMatricula) {
    auto g = Gerador();
    g->ExecuteColCon_Terc(false);
    const auto l = Linhas(1, taesS2230AfastTemp);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Chave, "S2230_1_1-10_01032024");
    EXPECT_EQ(l[1].Chave, "S2230_1_1-11_01032024");
    // The caller's company and worker are kept.
    EXPECT_EQ(g->CodigoEmpresa(), 1);
    EXPECT_EQ(g->CodigoColaborador(), 0);
    EXPECT_EQ(std::count(g->Chamadas.begin(), g->Chamadas.end(), "GerarXML"), 2);
}

// Each worker's commit goes on beside the next worker's event; what one worker's storing stored
// besides its own event (a follow-up of the employer) is seen by the next one's, which stores
// it no second time, and every commit has ended when the run returns.
TEST_F(ColaboradorCiclo, SeguimentoGravadoPorUmTrabalhadorEhVistoPeloSeguinte) {
    auto g = Gerador();
    int wSeguimentos = 0;
    std::vector<bool> wLeuComConfirmacaoPendente;
    g->AoGravar = [&] {
        TevtTesteTabelaCiclo t(nullptr, taesS1005TabEstab);
        t.SetCodigoEmpresa(1);
        t.SetDataEvento(Mes(202403));
        t.ExecuteTabela(false);
        wSeguimentos += t.QtdEventosGravados();
        wLeuComConfirmacaoPendente.push_back(TConexaoQDR::ConfirmacaoPendente());
    };
    g->ExecuteColCon_Terc(false);
    EXPECT_FALSE(TConexaoQDR::ConfirmacaoPendente());
    EXPECT_EQ(g->QtdEventosGravados(), 2);
    EXPECT_EQ(Linhas(1, taesS2230AfastTemp).size(), 2u);
    EXPECT_EQ(Linhas(1, taesS1005TabEstab).size(), 1u);
    EXPECT_EQ(wSeguimentos, 1);
    // The second worker's follow-up read once the first worker's commit had ended.
    EXPECT_EQ(wLeuComConfirmacaoPendente, std::vector<bool>({false, false}));
}

TEST_F(ColaboradorCiclo, PrimeiraSituacaoDoColaborador) {
    struct TCaso {
        const char* Id;
        std::function<void()> Prepara;
        bool ExportacaoInicial;
        int Status;
        bool Descricao;
    };
    const std::vector<TCaso> wCasos = {
        {"sem-admissao-integrada", [] {}, false, 9, true},
        {"com-admissao-integrada", [] { AdmissaoIntegrada(10); }, false, 0, false},
        {"autonomo-nunca-espera", [] { ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = 701"); },
         false, 0, false},
        {"exportacao-inicial-retida-mas-descrita", [] {}, true, -1, true},
        {"mesmo-evento-aguardando-retorno",
         [] {
             AdmissaoIntegrada(10);
             EventoArquivo(1)
                 .Tipo(taesS2230AfastTemp)
                 .Colaborador(10)
                 .Status(1)
                 .Chave("S2230_1_1-10_01032024")
                 .Referencia(202403)
                 .DataEvento(Mes(202403))
                 .Recibo("1.2.0000000000000000001")
                 .Criar();
         },
         false, 9, false},
        {"aguardando-retorno-apos-transferencia",
         [] {
             AdmissaoIntegrada(10);
             EventoArquivo(1)
                 .Tipo(taesS2230AfastTemp)
                 .Colaborador(10)
                 .Status(1)
                 .Chave("S2230_1_1-10_01032024")
                 .Referencia(202403)
                 .DataEvento(Mes(202403))
                 .Recibo("1.2.0000000000000000001")
                 .Criar();
             ExecutarSQL(
                 "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, "
                 "BDCODPTRAN) values (2, 5, 1, 10, 302)");
         },
         false, 0, false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        Executar("delete from KRH_EMP_TTRANSCOL");
        Executar("update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = 101");
        c.Prepara();
        auto g = Gerador(10);
        g->SetExportacaoInicial(c.ExportacaoInicial);
        g->ExecuteColCon_Terc(false);
        std::vector<TLinhaEvento> l = Linhas(1, taesS2230AfastTemp);
        l.erase(std::remove_if(l.begin(), l.end(), [](const TLinhaEvento& x) { return x.Status == 1; }), l.end());
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].Status, c.Status);
        if (c.Descricao) {
            EXPECT_EQ(l[0].DescStatus,
                      "Aguardando a integração do evento S-2200 ou S-2300, o cadastro necessita estar integrado para "
                      "o envio deste evento.");
            EXPECT_EQ(l[0].DescNaoEnvia, " Não possui S-2200 ou S-2300 integrado.");
        } else {
            EXPECT_EQ(l[0].DescStatus, "");
        }
    }
}

TEST_F(ColaboradorCiclo, RetificacaoDeEventoEnviadoLevaORecibo) {
    AdmissaoIntegrada(10);
    auto wAnterior = Gerador(10);
    wAnterior->CodMotAfast = "01";
    wAnterior->ExecuteColCon_Terc(false);
    const int wCodigo = Linhas(1, taesS2230AfastTemp).at(0).Codigo;
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.2.0000000000000000077' where BDCODIGO = ?",
             {Variant(wCodigo)});
    auto g = Gerador(10);
    g->ExecuteColCon_Terc(false);
    const auto l = Linhas(1, taesS2230AfastTemp);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].EventoVinc, wCodigo);
    EXPECT_EQ(l[1].Motivo, "Retificação");
    EXPECT_NE(l[1].Documento.find("<indRetif>2</indRetif><nrRecibo>1.2.0000000000000000077</nrRecibo>"),
              std::string::npos)
        << l[1].Documento;
    EXPECT_NE(g->Chamadas.end(), std::find(g->Chamadas.begin(), g->Chamadas.end(), "GravarExclusao(vinculado)"));
}

TEST_F(ColaboradorCiclo, DocumentoGravadoEOTextoUTF8Construido) {
    auto g = Gerador(10);
    g->Observacao = "Afastamento por doença — São João & Cia <filial>";
    g->ExecuteColCon_Terc(false);
    const auto l = Linhas(1, taesS2230AfastTemp);
    ASSERT_EQ(l.size(), 1u);
    ASSERT_FALSE(g->UltimoDocumento.empty());
    EXPECT_EQ(l[0].Documento, g->UltimoDocumento);
    EXPECT_NE(l[0].Documento.find("doença — São João &amp; Cia &lt;filial&gt;"), std::string::npos);
    EXPECT_NE(l[0].Documento.find("S\xC3\xA3o"), std::string::npos);  // UTF-8, as declared
    // Built again unchanged, it is recognised and nothing more is written.
    auto h = Gerador(10);
    h->Observacao = g->Observacao;
    h->ExecuteColCon_Terc(false);
    EXPECT_EQ(Linhas(1, taesS2230AfastTemp).size(), 1u);
}

TEST_F(ColaboradorCiclo, PodeIniciarProcessoEPerguntadoDuasVezesNaRegeracao) {
    struct TCaso {
        bool Regerando;
        std::vector<bool> Respostas;
        int Perguntas;
        size_t Linhas;
    };
    const TCaso wCasos[] = {
        {false, {false}, 1, 0}, {true, {false, false}, 2, 0}, {true, {false, true}, 2, 1}, {false, {true, true}, 2, 1}};
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(std::to_string(c.Perguntas) + (c.Regerando ? " regerando" : ""));
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        auto g = Gerador(10);
        g->SetRegerandoEvento(c.Regerando);
        g->RespostasPodeIniciar = c.Respostas;
        g->ExecuteColCon_Terc(false);
        EXPECT_EQ(g->QtdPodeIniciar, c.Perguntas);
        EXPECT_EQ(Linhas(1, taesS2230AfastTemp).size(), c.Linhas);
    }
}

TEST_F(ColaboradorCiclo, CpfJaGeradoPulaOColaboradorSemGanchos) {
    auto g = Gerador();
    g->CpfsJaGerados = {Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODCOL = 10").AsString()};
    g->ExecuteColCon_Terc(false);
    const auto l = Linhas(1, taesS2230AfastTemp);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Chave, "S2230_1_1-11_01032024");
    EXPECT_EQ(std::count(g->Chamadas.begin(), g->Chamadas.end(), "BeforeExecuteColCon(10)"), 0);
    EXPECT_EQ(std::count(g->Chamadas.begin(), g->Chamadas.end(), "BeforeExecuteColCon(11)"), 1);
}

TEST_F(ColaboradorCiclo, ValoresDoChamadorVoltamAposUmaFalha) {
    TRHMetodosClient::SetGanchoFalha([](const std::string& m) {
        if (m == "GetIdEventoeSocial") throw Exception("Remote error: servidor indisponível");
    });
    auto g = Gerador();
    EXPECT_THROW(g->ExecuteColCon_Terc(false), Exception);
    EXPECT_EQ(g->CodigoEmpresa(), 1);
    EXPECT_EQ(g->CodigoColaborador(), 0);
    EXPECT_EQ(g->EventoVincAtual(), nullptr);
    EXPECT_EQ(Linhas(1, taesS2230AfastTemp).size(), 0u);
}

TEST_F(ColaboradorCiclo, CabecalhoDasInconformidadesDoColaborador) {
    auto g = Gerador(10);
    g->SetProcessoAuditor(true);
    g->Auditor()->Regras = {cRegraErroS2230};
    g->Auditor()->RegrasComAchado = {cRegraErroS2230};
    g->ExecuteColCon_Terc(false);
    const TIndexFieldsKey wEsperado = {"Empresa: 1 - EMPRESA 1 LTDA", "Colaborador: 10 - COLABORADOR 10"};
    EXPECT_EQ(g->IndexFieldKeysInc(), wEsperado);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCHAVECAD = '1.10' and BDCOLCON = 10")
                  .AsInteger(),
              1);
    EXPECT_EQ(Linhas(1, taesS2230AfastTemp).size(), 0u);
}

TEST_F(ColaboradorCiclo, CopiaDeDepuracaoSoComDepuracaoENomeSeguro) {
    Executar("update KRH_EMP_TCOLCON set BDMATRICULA = '../../x y' where BDCODCOL = 10");
    for (const bool wDepuracao : {false, true}) {
        SCOPED_TRACE(wDepuracao ? "com depuração" : "sem depuração");
        Executar("delete from KRH_ESOCIAL_TARQUIVO");
        ContextoHost().ProjectDebug = wDepuracao;
        auto g = Gerador(10);
        g->ExecuteColCon_Terc(false);
        const std::string wArquivo = ContextoHost().PastaUnidadeC() + "SQLProject/eSocial/S2230_1_xy_01032024.xml";
        EXPECT_EQ(FileExists(wArquivo), wDepuracao);
        if (wDepuracao) {
            EXPECT_NE(LerArquivoTexto(wArquivo).find(">\n<ideEvento>"), std::string::npos);
        }
        EXPECT_FALSE(DirectoryExists(ContextoHost().PastaUnidadeC() + "x y"));
    }
    ContextoHost().ProjectDebug = false;
}

}  // namespace

namespace {

// The manual generator's S-2399 run: the third party comes from the kind's query, or from
// the third-party view when that query has no row.
class TevtTesteTerceiro : public TevtTesteColaboradorCiclo {
public:
    explicit TevtTesteTerceiro(TComponent* AOwner) : TevtTesteColaboradorCiclo(AOwner) {
        FTipoArquivoeSocial = taesS2399TSVTermino;
    }
    std::string SqlTerceiros;
    std::string GetSqlTerceiros() override { return SqlTerceiros; }
    void BeforeExecuteTerc(TDAOFactory*) override {
        Chamadas.push_back("BeforeExecuteTerc(" + std::to_string(CodigoTerceiro()) + ")");
    }
    void Execute() override { Chamadas.push_back("Execute"); }
};

TEST_F(ColaboradorCiclo, TerceiroDoGeradorManual) {
    Executar("insert into TTERCEIRO (BDCODTER, BDCGCTER, BDNOMETER) values (44, '123.456.789-09', 'AUTÔNOMO 44')");
    struct TCaso {
        const char* Id;
        std::string Sql;
        bool Regerando;
        std::vector<std::string> Chamadas;
        int Avisos;
    };
    const std::vector<TCaso> wCasos = {
        {"da-consulta-do-evento",
         "select 44 as BDCODTER, 'AUTÔNOMO 44' as BDNOMETER, '12345678909' as BDCGCTER, 731 as BDCATEGORIAESOCIAL "
         "from RDB$DATABASE",
         false,
         {"BeforeExecuteTerc(44)"},
         0},
        {"da-consulta-regerando",
         "select 44 as BDCODTER, 'AUTÔNOMO 44' as BDNOMETER from RDB$DATABASE",
         true,
         {"BeforeExecuteTerc(44)", "Execute"},
         0},
        {"do-cadastro-com-aviso", "", false, {"BeforeExecuteTerc(44)"}, 1},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TComponent wGerador(nullptr);
        wGerador.SetClassName("TGerarEvento");
        TInconsistencias_QDR wLista(nullptr);
        auto* g = new TevtTesteTerceiro(&wGerador);
        g->SetCodigoEmpresa(1);
        g->SetCodigoTerceiro(44);
        g->SetDataEvento(Mes(202403));
        g->SetRegerandoEvento(c.Regerando);
        g->SetInconsistencia(&wLista);
        g->SqlTerceiros = c.Sql;
        g->ExecuteColCon_Terc(false);
        EXPECT_EQ(g->Chamadas, c.Chamadas);
        EXPECT_EQ(g->Terceiro()->BDNOMETER, "AUTÔNOMO 44");
        ASSERT_EQ(wLista.Count(), c.Avisos);
        if (c.Avisos > 0) {
            EXPECT_EQ(wLista.Items(0)->Caption(),
                      "Autônomo com inconsistência. Verifique o cadastro do autônomo e confirme em uma data anterior "
                      "à informada no campo data do término. Autônomo: 44 - AUTÔNOMO 44.");
        }
    }
}

}  // namespace
