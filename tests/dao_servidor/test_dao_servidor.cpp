// The data-access layer against a Firebird server on a loopback port (the multi-user
// setup): statements and units, the database lock between attachments and processes, the
// failures of a shared server in Portuguese (refused login, server out of reach, missing
// file, the attachment dropped by the administrator) and paths with accents. The test
// script starts the server and passes its address and the SYSDBA password file; without
// them the tests are skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "ConexaoBruta.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "QDRPackagesComponents/uTravaBanco.h"

namespace {

using TFalha = EDatabaseError::TFalha;

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// "host/port:" of the server address, and the path after it.
std::string Prefixo(const std::string& prBanco) {
    return prBanco.substr(0, prBanco.find(':') + 1);
}
std::string Caminho(const std::string& prBanco) {
    return prBanco.substr(prBanco.find(':') + 1);
}

// Deletes the server database prBanco when it exists (a run that stopped half way left it).
void ApagarSeExiste(const std::string& prBanco, const std::string& prSenha) {
    try {
        TConexaoBruta(prBanco, prSenha).ApagarBanco();
    } catch (const Firebird::FbException&) {
    }
}

// The column N of the first row of prSQL.
int Inteiro(const std::string& prSQL) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSQL, eaNone);
    return q->FN("N").AsInteger();
}

class Servidor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* wBanco = std::getenv("DORVA_TESTE_SERVIDOR");
        const char* wSenha = std::getenv("DORVA_TESTE_SENHA_ARQUIVO");
        if (!wBanco || !wSenha) return;
        FBanco = wBanco;
        FSenha = LerArquivoTexto(wSenha);
        TConexaoQDR::SetCredenciais("SYSDBA", FSenha);
        ApagarSeExiste(FBanco, FSenha);
        TConexaoQDR::CriarBanco(FBanco);
        TConexaoQDR::Abrir(FBanco);
        const std::string wTravas = std::string(DORVA_BANCO_DIR) + "/24_travas.sql";
        TEsquemaBanco::ExecutarScript(LerArquivoTexto(wTravas), wTravas);
        TConexaoQDR::Fechar();
    }
    static void TearDownTestSuite() {
        if (FBanco.empty()) return;
        TConexaoQDR::Fechar();
        ApagarSeExiste(FBanco, FSenha);
    }
    void SetUp() override {
        if (FBanco.empty()) GTEST_SKIP() << "sem servidor Firebird de teste (DORVA_TESTE_SERVIDOR)";
        TConexaoQDR::SetCredenciais("SYSDBA", FSenha);
        TConexaoQDR::Abrir(FBanco);
    }
    void TearDown() override {
        TTravaBanco::SetEsperaPadrao(-1);
        TConexaoQDR::Fechar();
    }
    static inline std::string FBanco;
    static inline std::string FSenha;
};

}  // namespace

TEST_F(Servidor, ConsultaScriptEUnidadeNoServidor) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("recreate table TSRV (BDCODIGO integer primary key, BDNOME varchar(40))", eaExecute);
    TStringList s;
    s.Add("insert into TSRV values (1, 'São João');");
    s.Add("insert into TSRV values (1, 'repetido');");
    EXPECT_NE(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    q->CommandText("select count(*) as N from TSRV", eaNone);
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
    {
        TUnidadeTrabalho u;
        q->CommandText("insert into TSRV values (2, 'D''Ávila')", eaExecute);
        u.Confirmar();
    }
    q->CommandText("select BDNOME from TSRV", eaNone);
    EXPECT_EQ(q->FN("BDNOME").AsString(), "D'Ávila");
}

// ---- failures of the server in Portuguese ----

TEST_F(Servidor, FalhasAoAbrirChegamEmPortuguesSemASenha) {
    TConexaoQDR::Fechar();
    const std::string wPasta = std::filesystem::path(Caminho(FBanco)).parent_path().string();
    struct TCaso {
        const char* Id;
        std::string Banco;
        std::string Senha;
        TFalha Falha;
        const char* Frase;
        const char* Detalhe;
    } const cCasos[] = {
        {"senha-errada", FBanco, "senha-errada-123", TFalha::LoginRecusado,
         "O servidor do banco de dados recusou o usuário ou a senha.", "user name and password"},
        {"servidor-fora-do-ar", "127.0.0.1/1:" + Caminho(FBanco), FSenha, TFalha::ServidorInacessivel,
         "Não foi possível falar com o servidor do banco de dados.", "Unable to complete network request"},
        {"arquivo-inexistente", Prefixo(FBanco) + wPasta + "/nao-existe.fdb", FSenha, TFalha::ArquivoNaoEncontrado,
         "O arquivo do banco de dados não foi encontrado.", "No such file or directory"},
    };
    for (const TCaso& c : cCasos) {
        TConexaoQDR::SetCredenciais("SYSDBA", c.Senha);
        try {
            TConexaoQDR::Abrir(c.Banco);
            ADD_FAILURE() << c.Id << ": opened";
        } catch (const EDatabaseError& e) {
            const std::string m = e.what();
            EXPECT_EQ(e.Falha(), c.Falha) << c.Id << ": " << m;
            EXPECT_EQ(m.rfind("Não foi possível abrir o banco de dados \"" + c.Banco + "\": " + c.Frase, 0), 0u)
                << c.Id << ": " << m;
            EXPECT_TRUE(Contem(m, "\nDetalhe do banco de dados: ")) << c.Id << ": " << m;
            EXPECT_TRUE(Contem(e.Detalhe(), c.Detalhe)) << c.Id << ": " << e.Detalhe();
            EXPECT_FALSE(Contem(m, c.Senha)) << c.Id << ": the password is never shown";
        }
        EXPECT_FALSE(TConexaoQDR::Aberta()) << c.Id;
    }
    TConexaoQDR::SetCredenciais("SYSDBA", FSenha);
}

// The administrator ends the attachment (as a server restart or a network failure would):
// every statement says so in Portuguese, the unit, the lock and the connection close without
// a crash or a hang, and the database opens again with the lock free.
TEST_F(Servidor, ConexaoDerrubadaPeloAdministrador) {
    TTravaBanco wTrava("teste.derrubada");
    ASSERT_TRUE(wTrava.Adquirir(0));
    const int wMinha = Inteiro("select current_connection as N from rdb$database");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("recreate table TDERRUBADA (BDCODIGO integer)", eaExecute);
    TConexaoQDR::IniciarUnidade();
    q->CommandText("insert into TDERRUBADA values (0)", eaExecute);
    {
        TConexaoBruta wAdministrador(FBanco, FSenha);
        wAdministrador.Iniciar();
        wAdministrador.Executar("delete from mon$attachments where mon$attachment_id = " + std::to_string(wMinha));
        wAdministrador.Confirmar();
    }
    for (const char* wComando : {"select count(*) from rdb$database", "insert into TDERRUBADA values (1)"}) {
        try {
            q->CommandText(wComando, eaNone);
            ADD_FAILURE() << wComando << ": the dropped attachment still answered";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Falha(), TFalha::ConexaoPerdida) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("A conexão com o banco de dados foi perdida", 0), 0u) << e.what();
            EXPECT_TRUE(Contem(e.what(), "\nDetalhe do banco de dados: ")) << e.what();
            EXPECT_FALSE(Contem(e.what(), FSenha)) << "the password is never shown";
        }
    }
    try {
        TConexaoQDR::ConfirmarUnidade();
        ADD_FAILURE() << "the unit was committed";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Falha(), TFalha::ConexaoPerdida) << e.what();
    }
    EXPECT_FALSE(TConexaoQDR::EmUnidade());
    wTrava.Liberar();
    TConexaoQDR::Fechar();
    EXPECT_FALSE(TConexaoQDR::Aberta());
    ASSERT_NO_THROW(TConexaoQDR::Abrir(FBanco));
    EXPECT_EQ(Inteiro("select count(*) as N from TDERRUBADA"), 0);
    EXPECT_TRUE(TTravaBanco("teste.derrubada").Adquirir(30)) << "the server released the lock with the attachment";
}

TEST_F(Servidor, CaminhoComAcentos) {
    TConexaoQDR::Fechar();
    const std::filesystem::path wBase = std::filesystem::path(Caminho(FBanco)).replace_extension("");
    const std::string wPasta = wBase.string() + "-acentos/Área de Trabalho";
    std::filesystem::create_directories(wPasta);
    const std::string wBanco = Prefixo(FBanco) + wPasta + "/escritório.fdb";
    struct TLimpeza {
        const std::string &Banco, &Senha, Pasta;
        ~TLimpeza() {
            TConexaoQDR::Fechar();
            ApagarSeExiste(Banco, Senha);
            std::error_code ec;
            std::filesystem::remove_all(Pasta, ec);
        }
    } const wLimpeza{wBanco, FSenha, wBase.string() + "-acentos"};
    ApagarSeExiste(wBanco, FSenha);
    ASSERT_NO_THROW(TConexaoQDR::CriarBanco(wBanco));
    EXPECT_TRUE(std::filesystem::exists(wPasta + "/escritório.fdb"));
    ASSERT_NO_THROW(TConexaoQDR::Abrir(wBanco));
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select mon$database_name as ARQUIVO from mon$database", eaNone);
        EXPECT_EQ(q->FN("ARQUIVO").AsString(), wPasta + "/escritório.fdb");
    }
}

// ---- the database lock between attachments and processes ----

// Another attachment holds the lock row in an open transaction; whatever it ends with (undo
// or commit, before the wait or during it), the lock is taken once it ends.
TEST_F(Servidor, TravaEsperaOutroUsuarioTerminar) {
    struct TCaso {
        const char* Id;
        bool LinhaGravada;   // a committed row of the resource already exists
        bool Confirma;       // the other ends with commit (else rollback)
        bool DuranteEspera;  // it ends while this one waits
    } const cCasos[] = {
        {"nova-desfeita-antes", false, false, false},      {"nova-confirmada-antes", false, true, false},
        {"nova-desfeita-na-espera", false, false, true},   {"nova-confirmada-na-espera", false, true, true},
        {"gravada-desfeita-antes", true, false, false},    {"gravada-confirmada-antes", true, true, false},
        {"gravada-desfeita-na-espera", true, false, true}, {"gravada-confirmada-na-espera", true, true, true},
    };
    int n = 0;
    for (const TCaso& c : cCasos) {
        const std::string wRecurso = "teste.espera." + std::to_string(++n);
        TConexaoBruta wOutro(FBanco, FSenha);
        if (c.LinhaGravada) {
            wOutro.SegurarTrava(wRecurso);
            wOutro.Confirmar();
        }
        wOutro.SegurarTrava(wRecurso);
        TTravaBanco t(wRecurso);
        EXPECT_FALSE(t.Adquirir(1)) << c.Id << ": held by the other";
        std::thread wFim;
        auto wTerminar = [&wOutro, c] {
            if (c.Confirma)
                wOutro.Confirmar();
            else
                wOutro.Desfazer();
        };
        if (c.DuranteEspera)
            wFim = std::thread([wTerminar] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                wTerminar();
            });
        else
            wTerminar();
        EXPECT_TRUE(t.Adquirir(60)) << c.Id;
        if (wFim.joinable()) wFim.join();
        EXPECT_FALSE(wOutro.TravaLivre(wRecurso)) << c.Id << ": now this process holds it";
        t.Liberar();
        EXPECT_TRUE(wOutro.TravaLivre(wRecurso)) << c.Id;
    }
}

TEST_F(Servidor, TravaAninhaNoMesmoProcesso) {
    TConexaoBruta wOutro(FBanco, FSenha);
    TTravaBanco a("teste.aninhada");
    ASSERT_TRUE(a.Adquirir(0));
    {
        TTravaBanco b("teste.aninhada");
        EXPECT_TRUE(b.Adquirir(0)) << "a nested hold does not wait for the process itself";
        TTravaBanco c("teste.aninhada");
        EXPECT_TRUE(c.Adquirir(0));
    }
    EXPECT_FALSE(wOutro.TravaLivre("teste.aninhada")) << "the outer hold is still there";
    a.Liberar();
    a.Liberar();
    EXPECT_TRUE(wOutro.TravaLivre("teste.aninhada"));
}

TEST_F(Servidor, FecharLiberaAsTravas) {
    TConexaoBruta wOutro(FBanco, FSenha);
    TTravaBanco a("teste.fechar.1"), b("teste.fechar.2");
    ASSERT_TRUE(a.Adquirir(0));
    ASSERT_TRUE(b.Adquirir(0));
    TConexaoQDR::Fechar();
    EXPECT_TRUE(wOutro.TravaLivre("teste.fechar.1"));
    EXPECT_TRUE(wOutro.TravaLivre("teste.fechar.2"));
}

// A process that dies holding the lock (no destructor, no rollback) leaves it free: the
// server undoes its transactions when its connection goes.
TEST_F(Servidor, ProcessoQueMorreLiberaATrava) {
    TConexaoQDR::Fechar();  // the child makes a connection of its own
    int wPegou[2], wMorrer[2];
    ASSERT_EQ(pipe(wPegou), 0);
    ASSERT_EQ(pipe(wMorrer), 0);
    const pid_t wFilho = fork();
    ASSERT_GE(wFilho, 0);
    if (wFilho == 0) {
        char r = '0';
        try {
            TConexaoQDR::Abrir(FBanco);
            TTravaBanco t("teste.processo");
            if (t.Adquirir(10)) r = '1';
            (void)!write(wPegou[1], &r, 1);
            char x;
            (void)!read(wMorrer[0], &x, 1);
        } catch (...) {
            (void)!write(wPegou[1], &r, 1);
        }
        _exit(0);
    }
    char r = 0;
    ASSERT_EQ(read(wPegou[0], &r, 1), 1);
    ASSERT_EQ(r, '1') << "the child took the lock";
    TConexaoQDR::Abrir(FBanco);
    EXPECT_FALSE(TTravaBanco("teste.processo").Adquirir(0)) << "held by the child";
    const char x = 'x';
    ASSERT_EQ(write(wMorrer[1], &x, 1), 1);
    int wStatus = 0;
    waitpid(wFilho, &wStatus, 0);
    for (int f : {wPegou[0], wPegou[1], wMorrer[0], wMorrer[1]}) close(f);
    TTravaBanco t("teste.processo");
    EXPECT_TRUE(t.Adquirir(60)) << "freed by the child's death";
}
