// The drivers while another user holds a company's generation lock: the table driver leaves
// that company out with a notice and stores the others, the worker driver leaves its company
// out, the generation screen counts the company in its summary, a nested run of the same
// company does not wait for itself, and a run whose connection was dropped still answers
// its result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "BancoTeste.h"
#include "ConexaoBruta.h"
#include "EsquemaeSocialTeste.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "SQLTeste.h"
#include "ServidorTeste.h"
#include "TesteComContexto.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabEstabDorva.h"

namespace {

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

std::string Recurso(TTipoArquivoeSocial prTipo, int prEmpresa) {
    return "esocial.geracao." + TipoArquivoeSocialToIntStr(prTipo) + "." + std::to_string(prEmpresa);
}

std::string Aviso(int prEmpresa, const std::string& prEvento,
                  const std::string& prMotivo = "outro usuário está gerando este evento desta empresa") {
    return "Empresa " + std::to_string(prEmpresa) + " - EMPRESA " + std::to_string(prEmpresa) + " LTDA: o evento " +
           prEvento + " não foi gerado porque " + prMotivo + ". Gere-o novamente quando ele terminar.";
}

// A generator of any kind that only counts the runs its driver starts (Execute for the kinds
// run directly, each worker row for the others) and runs a probe there.
class TevtSondaDoTipo : public TevtPadraoQDR {
public:
    TevtSondaDoTipo(TComponent* AOwner, TTipoArquivoeSocial prTipo) : TevtPadraoQDR(AOwner) {
        SetClassName("TevtSondaDoTipo");
        FTipoArquivoeSocial = prTipo;
    }
    void Execute() override { Conta(); }
    void BeforeExecuteColCon(TDAOFactory* prDao) override {
        TevtPadraoQDR::BeforeExecuteColCon(prDao);
        Conta();
    }
    bool PodeIniciarProcesso() override { return false; }
    static inline int sExecucoes = 0;
    static inline std::function<void()> sSonda;

private:
    static void Conta() {
        ++sExecucoes;
        if (sSonda) sSonda();
    }
};

// A worker-event generator that only counts the worker rows its driver hands it.
class TevtSondaColaborador : public TevtPadraoQDR {
public:
    explicit TevtSondaColaborador(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
        SetClassName("TevtSondaColaborador");
        FTipoArquivoeSocial = taesS2230AfastTemp;
    }
    void BeforeExecuteColCon(TDAOFactory* prDao) override {
        TevtPadraoQDR::BeforeExecuteColCon(prDao);
        ++sLinhas;
    }
    bool PodeIniciarProcesso() override { return false; }
    static inline int sLinhas = 0;
};

class DriversComTrava : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        TTravaBanco::SetEsperaPadrao(1);
        ExecutarSQL("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
        for (int e : {7, 8}) {
            Empresa(e).Referencia(201801).Criar();
            Faseamento(e).Criar();
            ExecutarSQL("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(e)});
            ExecutarSQL(
                "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                {Variant(e)});
        }
    }
    void TearDown() override {
        TTravaBanco::SetEsperaPadrao(-1);
        TesteComContexto::TearDown();
    }
    static TResultadoGeracaoeSocial Gerar(TTipoArquivoeSocial prTipo, int prEmpresa = 0) {
        TParametrosGeracaoeSocial p;
        p.Tipo = prTipo;
        p.Empresa = prEmpresa;
        p.Referencia = 202401;
        return TGeracaoeSocial::Executar(p);
    }
    static int Eventos(int prEmpresa) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ?", {Variant(prEmpresa)}).AsInteger();
    }

    TTabelaEventoseSocial::TRegistroTemporario FEstab{taesS1005TabEstab, &TevtTabEstabDorva::Criar};
};

}  // namespace

TEST_F(DriversComTrava, TabelaDeUmaEmpresaDeOutroUsuarioNaoGeraNada) {
    TConexaoBruta wOutroUsuario(Banco());
    wOutroUsuario.SegurarTrava(Recurso(taesS1005TabEstab, 7));
    const TResultadoGeracaoeSocial r = Gerar(taesS1005TabEstab, 7);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 1);
    EXPECT_EQ(r.EventosGravados, 0);
    ASSERT_EQ(r.Mensagens.size(), 1u);
    EXPECT_EQ(r.Mensagens[0], Aviso(7, "S-1005"));
    EXPECT_EQ(Eventos(7), 0);
}

TEST_F(DriversComTrava, TabelaDeixaDeForaAEmpresaDeOutroUsuarioEGeraAsDemais) {
    TConexaoBruta wOutroUsuario(Banco());
    wOutroUsuario.SegurarTrava(Recurso(taesS1005TabEstab, 7));
    TResultadoGeracaoeSocial r = Gerar(taesS1005TabEstab);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 1);
    EXPECT_EQ(r.EventosGravados, 1);
    ASSERT_EQ(r.Mensagens.size(), 1u);
    EXPECT_EQ(r.Mensagens[0], Aviso(7, "S-1005"));
    EXPECT_TRUE(Contem(r.Resumo(), "Geração concluída.")) << r.Resumo();
    EXPECT_TRUE(Contem(r.Resumo(), "\nEmpresas não geradas porque outro usuário gerava o mesmo evento: 1"))
        << r.Resumo();
    EXPECT_EQ(Eventos(7), 0);
    EXPECT_EQ(Eventos(8), 1);

    // The other user is done: the next run stores what was left out, and nothing again.
    wOutroUsuario.Desfazer();
    r = Gerar(taesS1005TabEstab);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 0);
    EXPECT_EQ(r.EventosGravados, 1);
    EXPECT_FALSE(Contem(r.Resumo(), "Empresas não geradas")) << r.Resumo();
    EXPECT_EQ(Eventos(7), 1);
    EXPECT_EQ(Eventos(8), 1);
    EXPECT_TRUE(wOutroUsuario.TravaLivre(Recurso(taesS1005TabEstab, 7))) << "the run gave the company back";
    EXPECT_TRUE(wOutroUsuario.TravaLivre(Recurso(taesS1005TabEstab, 8)));
}

TEST_F(DriversComTrava, OutroEventoDaMesmaEmpresaNaoEsperaPelaTrava) {
    TConexaoBruta wOutroUsuario(Banco());
    wOutroUsuario.SegurarTrava(Recurso(taesS1000InfoEmpregador, 7));
    const TResultadoGeracaoeSocial r = Gerar(taesS1005TabEstab, 7);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 0);
    EXPECT_EQ(Eventos(7), 1);
}

// The run already holds the company (a generator calling another run of the same kind for it).
TEST_F(DriversComTrava, RodadaAninhadaDaMesmaEmpresaNaoEsperaPorSiMesma) {
    TTravaBanco wRodadaExterna(Recurso(taesS1005TabEstab, 7));
    ASSERT_TRUE(wRodadaExterna.Adquirir(0));
    TTravaBanco::SetEsperaPadrao(0);
    const TResultadoGeracaoeSocial r = Gerar(taesS1005TabEstab, 7);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 0);
    EXPECT_EQ(Eventos(7), 1);
    TConexaoBruta wOutroUsuario(Banco());
    EXPECT_FALSE(wOutroUsuario.TravaLivre(Recurso(taesS1005TabEstab, 7))) << "the outer hold stays";
}

TEST_F(DriversComTrava, ColaboradorDeixaDeForaAEmpresaDeOutroUsuario) {
    TTabelaEventoseSocial::TRegistroTemporario wSonda{
        taesS2230AfastTemp, [](TComponent* o) -> TevtPadraoQDR* { return new TevtSondaColaborador(o); }};
    Colaborador(7, 10).Criar();
    TConexaoBruta wOutroUsuario(Banco());
    wOutroUsuario.SegurarTrava(Recurso(taesS2230AfastTemp, 7));
    TevtSondaColaborador::sLinhas = 0;
    TResultadoGeracaoeSocial r = Gerar(taesS2230AfastTemp, 7);
    EXPECT_TRUE(r.Concluida) << r.Falha;
    EXPECT_EQ(r.EmpresasIgnoradas, 1);
    ASSERT_EQ(r.Mensagens.size(), 1u);
    EXPECT_EQ(r.Mensagens[0], Aviso(7, "S-2230"));
    EXPECT_EQ(TevtSondaColaborador::sLinhas, 0) << "no worker row was read";
    wOutroUsuario.Desfazer();
    r = Gerar(taesS2230AfastTemp, 7);
    EXPECT_EQ(r.EmpresasIgnoradas, 0);
    EXPECT_EQ(TevtSondaColaborador::sLinhas, 1);
}

// The kinds run directly take turns per company as the others do, and the payments and the
// closing wait for the runs of the kinds whose rows they read (remunerations, terminations,
// the pay kinds of the group): a run still going at the end of the wait leaves the company
// out, naming that run. Those runs' locks are only waited for, not kept.
TEST_F(DriversComTrava, RodadasDiretasEAsQueDependemDeOutrasSeRevezam) {
    const int cFilial = 9;
    Empresa(cFilial).Matriz(7).Referencia(201801).Criar();
    Colaborador(7, 10).Criar();
    struct TCaso {
        const char* Id;
        TTipoArquivoeSocial Tipo;
        TTipoArquivoeSocial TipoDoOutro;
        int EmpresaDoOutro;
        std::string Motivo;  // empty: the run goes on
    } const cCasos[] = {
        {"remuneracao-de-outro-usuario", taesS1200Remun, taesS1200Remun, 7,
         "outro usuário está gerando este evento desta empresa"},
        {"processo-trabalhista-de-outro-usuario", taesS2500ProcTrab, taesS2500ProcTrab, 7,
         "outro usuário está gerando este evento desta empresa"},
        {"fechamento-de-outro-usuario", taesS1299FechaEvPer, taesS1299FechaEvPer, 7,
         "outro usuário está gerando este evento desta empresa"},
        {"fechamento-durante-remuneracao", taesS1299FechaEvPer, taesS1200Remun, 7,
         "outro usuário está gerando o evento S-1200 da empresa 7, de que este depende"},
        {"fechamento-durante-pagamentos-da-filial", taesS1299FechaEvPer, taesS1210Pgtos, cFilial,
         "outro usuário está gerando o evento S-1210 da empresa 9, de que este depende"},
        {"fechamento-durante-desligamento", taesS1299FechaEvPer, taesS2299Deslig, 7,
         "outro usuário está gerando o evento S-2299 da empresa 7, de que este depende"},
        {"pagamentos-durante-remuneracao", taesS1210Pgtos, taesS1200Remun, 7,
         "outro usuário está gerando o evento S-1200 da empresa 7, de que este depende"},
        {"pagamentos-durante-termino-sem-vinculo", taesS1210Pgtos, taesS2399TSVTermino, 7,
         "outro usuário está gerando o evento S-2399 da empresa 7, de que este depende"},
        {"fechamento-durante-remuneracao-de-outro-grupo", taesS1299FechaEvPer, taesS1200Remun, 8, ""},
        {"remuneracao-durante-fechamento", taesS1200Remun, taesS1299FechaEvPer, 7, ""},
        {"remuneracao-durante-pagamentos", taesS1200Remun, taesS1210Pgtos, 7, ""},
    };
    for (const TCaso& c : cCasos) {
        const TTipoArquivoeSocial wTipo = c.Tipo;
        TTabelaEventoseSocial::TRegistroTemporario wSonda{
            wTipo, [wTipo](TComponent* o) -> TevtPadraoQDR* { return new TevtSondaDoTipo(o, wTipo); }};
        TConexaoBruta wOutroUsuario(Banco());
        wOutroUsuario.SegurarTrava(Recurso(c.TipoDoOutro, c.EmpresaDoOutro));
        // While it runs, the locks of the kinds it waited for are free for others.
        bool wLivres = true;
        TevtSondaDoTipo::sExecucoes = 0;
        TevtSondaDoTipo::sSonda = [&] {
            TConexaoBruta wTerceiro(Banco());
            for (const TTipoArquivoeSocial t : {taesS1200Remun, taesS2299Deslig})
                if (t != c.TipoDoOutro && t != c.Tipo) wLivres = wLivres && wTerceiro.TravaLivre(Recurso(t, 7));
        };
        const TResultadoGeracaoeSocial r = Gerar(c.Tipo, 7);
        TevtSondaDoTipo::sSonda = nullptr;
        EXPECT_TRUE(r.Concluida) << c.Id << ": " << r.Falha;
        if (c.Motivo.empty()) {
            EXPECT_EQ(r.EmpresasIgnoradas, 0) << c.Id;
            EXPECT_GT(TevtSondaDoTipo::sExecucoes, 0) << c.Id;
            EXPECT_TRUE(r.Mensagens.empty()) << c.Id << ": " << r.Mensagens[0];
        } else {
            EXPECT_EQ(r.EmpresasIgnoradas, 1) << c.Id;
            EXPECT_EQ(TevtSondaDoTipo::sExecucoes, 0) << c.Id << ": nothing of the company was read";
            ASSERT_EQ(r.Mensagens.size(), 1u) << c.Id;
            EXPECT_EQ(r.Mensagens[0], Aviso(7, TipoArquivoeSocialToStr(c.Tipo), c.Motivo)) << c.Id;
        }
        EXPECT_TRUE(wLivres) << c.Id;
    }
}

// On the server: the administrator drops the run's connection before it starts; the screen
// still answers a result that says so, and the database opens again.
TEST_F(DriversComTrava, ConexaoPerdidaDevolveResultadoComAFalha) {
    TServidorTeste wServidor;
    if (!wServidor.Disponivel()) GTEST_SKIP() << "sem servidor Firebird de teste (DORVA_TESTE_SERVIDOR)";
    TConexaoQDR::Fechar();
    const std::string wBanco = wServidor.Copiar(Banco(), "geracao-derrubada");
    TConexaoQDR::SetCredenciais("SYSDBA", wServidor.Senha());
    TConexaoQDR::Abrir(wBanco);
    const int wMinha = Valor("select current_connection from rdb$database").AsInteger();
    {
        TConexaoBruta wAdministrador(wBanco, wServidor.Senha());
        wAdministrador.Iniciar();
        wAdministrador.Executar("delete from mon$attachments where mon$attachment_id = " + std::to_string(wMinha));
        wAdministrador.Confirmar();
    }
    TResultadoGeracaoeSocial r;
    ASSERT_NO_THROW(r = Gerar(taesS1005TabEstab));
    EXPECT_FALSE(r.Concluida);
    EXPECT_EQ(r.Falha.rfind("A conexão com o banco de dados foi perdida", 0), 0u) << r.Falha;
    EXPECT_TRUE(Contem(r.FalhaInconformidades, "A conexão com o banco de dados foi perdida")) << r.FalhaInconformidades;
    EXPECT_TRUE(Contem(r.Resumo(), "Geração interrompida: A conexão com o banco de dados foi perdida")) << r.Resumo();
    EXPECT_TRUE(Contem(r.Resumo(), "Inconformidades gravadas do evento: não foi possível contá-las")) << r.Resumo();
    ASSERT_NO_THROW(TConexaoQDR::Fechar());
    ASSERT_NO_THROW(TConexaoQDR::Abrir(wBanco));
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 0);
    TConexaoQDR::Fechar();
    TConexaoQDR::SetCredenciais("SYSDBA", "");
    TConexaoQDR::Abrir(Banco());
}

// What the summary tells of a run that others got in the way of: the events stored before a
// failure stay stored, and the companies left out are counted.
TEST(ResumoDaGeracao, DizOQueFicouGravadoEOQueFicouDeFora) {
    struct TCaso {
        const char* Id;
        bool Concluida;
        int Gravados;
        int Ignoradas;
        std::string FalhaContagem;
        std::vector<std::string> Tem;
        std::vector<std::string> NaoTem;
    } const cCasos[] = {
        {"concluida", true, 2, 0, "", {"Geração concluída.", "\nEventos gravados: 2", " 0 erro(s)"}, {"Empresas não"}},
        {"com-empresas-de-fora",
         true,
         1,
         2,
         "",
         {"Geração concluída.", "\nEventos gravados: 1",
          "\nEmpresas não geradas porque outro usuário gerava o mesmo evento: 2 (gere-as novamente quando ele "
          "terminar)"},
         {}},
        {"interrompida-sem-eventos", false, 0, 0, "", {"Geração interrompida: falhou", "\nEventos gravados: 0"}, {}},
        {"interrompida-depois-de-gravar",
         false,
         3,
         0,
         "",
         {"Geração interrompida: falhou", "\nEventos gravados antes da interrupção: 3 (continuam gravados"},
         {"\nEventos gravados: 3"}},
        {"sem-contagem-das-inconformidades",
         false,
         0,
         0,
         "conexão perdida",
         {"\nInconformidades gravadas do evento: não foi possível contá-las: conexão perdida"},
         {"0 erro(s)"}},
    };
    for (const TCaso& c : cCasos) {
        TResultadoGeracaoeSocial r;
        r.Concluida = c.Concluida;
        r.Falha = c.Concluida ? "" : "falhou";
        r.EventosGravados = c.Gravados;
        r.EmpresasIgnoradas = c.Ignoradas;
        r.FalhaInconformidades = c.FalhaContagem;
        const std::string w = r.Resumo();
        for (const std::string& t : c.Tem) EXPECT_TRUE(Contem(w, t)) << c.Id << ": " << w;
        for (const std::string& t : c.NaoTem) EXPECT_FALSE(Contem(w, t)) << c.Id << ": " << w;
    }
}
