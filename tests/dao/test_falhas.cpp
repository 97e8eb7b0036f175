// Failures of the embedded engine as the user reads them: each provoked for real (a writer of
// the same row on another attachment, a repeated key, a read-only copy, a damaged file, a file
// that is not a database, a missing file), the mapping of the status vectors that a test
// cannot provoke (disk full, a network that fails), paths with accents, and the database lock
// on the embedded engine.
#include <gtest/gtest.h>
#include <ibase.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "BancoDAO.h"
#include "ConexaoBruta.h"
#include "QDRPackagesComponents/uFirebirdInterno.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "QDRPackagesComponents/uPastaTravasFirebird.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "VCL/uRestaura.h"

namespace {

using TFalha = EDatabaseError::TFalha;

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// Runs one statement in a short-lived query. It joins the unit of work open at that moment, if
// there is one, and lets EDatabaseError pass to the caller, which the failure cases rely on.
void Rodar(const std::string& prSQL) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSQL, eaExecute);
}

// The argument is pasted after "from", so a condition can come along with the table name, as in
// "TLOG where BDLINHA = 'corte'".
int Contar(const std::string& prTabela) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) as N from " + prTabela, eaNone);
    return q->FN("N").AsInteger();
}

// The sentence each kind of failure starts with (what the user reads first).
const char* Frase(TFalha prFalha) {
    // There is no default branch, so compilers that check switches over enums can point out a new
    // kind that has no sentence yet. Entries without a final full stop are only the beginning of a
    // sentence, which is enough because the checks search for them inside the message.
    switch (prFalha) {
        case TFalha::Conflito:
            return "Outro usuário está alterando os mesmos dados neste momento.";
        case TFalha::Duplicidade:
            return "Já existe um registro com a mesma chave no banco de dados";
        case TFalha::DiscoCheio:
            return "Não há espaço livre no disco onde fica o banco de dados.";
        case TFalha::Gravacao:
            return "Houve uma falha do disco ao gravar no arquivo do banco de dados.";
        case TFalha::SomenteLeitura:
            return "O banco de dados está marcado como somente leitura";
        case TFalha::Danificado:
            return "O arquivo do banco de dados está danificado ou não é um banco de dados";
        case TFalha::ConexaoPerdida:
            return "A conexão com o banco de dados foi perdida";
        case TFalha::ServidorInacessivel:
            return "Não foi possível falar com o servidor do banco de dados.";
        case TFalha::LoginRecusado:
            return "O servidor do banco de dados recusou o usuário ou a senha.";
        case TFalha::ArquivoNaoEncontrado:
            return "O arquivo do banco de dados não foi encontrado.";
        case TFalha::EmUso:
            return "O banco de dados já está aberto por outro programa neste computador";
        case TFalha::SemPermissao:
            return "Este usuário não tem permissão para gravar no arquivo do banco de dados ou na pasta dele";
        case TFalha::PastaTravas:
            return "O Firebird não conseguiu usar a pasta de controle deste usuário";
        case TFalha::NaoEBanco:
            return "O arquivo informado não é um banco de dados do Firebird.";
        // A failure of no known kind gets the general sentence after the switch.
        case TFalha::Outra:
            break;
    }
    return "O banco de dados não aceitou a operação.";
}

// Checks the parts every engine failure has: the sentence of its kind, then the engine's
// text as detail.
void ConfereFalha(const EDatabaseError& e, TFalha prFalha, const std::string& prDetalhe, const std::string& prId) {
    // The sentence is searched for anywhere in the message and not just at its start, because
    // callers such as Abrir put their own text in front of it.
    const std::string m = e.what();
    EXPECT_EQ(e.Falha(), prFalha) << prId << ": " << m;
    EXPECT_TRUE(Contem(m, Frase(prFalha))) << prId << ": " << m;
    EXPECT_NE(e.Codigo(), 0) << prId;
    EXPECT_TRUE(Contem(e.Detalhe(), prDetalhe)) << prId << ": " << e.Detalhe();
    EXPECT_TRUE(Contem(m, "\nDetalhe do banco de dados: " + e.Detalhe())) << prId << ": " << m;
    // The checks above have already looked for both texts, so when they pass, the two positions
    // compared here are real ones.
    EXPECT_LT(m.find(Frase(prFalha)), m.find("Detalhe do banco de dados")) << prId << ": the sentence comes first";
}

// Each test starts with the scratch database open and one person, code 1, in TPESSOA. The conflict
// and repeated key cases aim at that row, so it has to be there for them to fail in the intended
// way.
class FalhasDoBanco : public BancoDAO {
protected:
    void SetUp() override {
        BancoDAO::SetUp();
        Rodar("insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'Ana')");
    }
    void TearDown() override {
        // The cases that open another file leave the scratch database open again.
        if (TConexaoQDR::Banco() != FArquivo) TConexaoQDR::Abrir(FArquivo);
        BancoDAO::TearDown();
    }
    // A closed copy of the scratch database, for the cases that spoil a file.
    static std::string Copia(const std::string& prNome) {
        // The database is closed before copying, so the engine is not writing to the file
        // meanwhile. It stays closed on return: the caller opens the copy, and the scratch
        // database has to be opened again afterwards.
        TConexaoQDR::Fechar();
        const std::string wCopia = FPasta + "/" + prNome;
        // copy_file fails when its target exists, while removing a file that is not there is no
        // error.
        std::filesystem::remove(wCopia);
        std::filesystem::copy_file(FArquivo, wCopia);
        return wCopia;
    }
    // Overwrites bytes in place: mode "r+b" keeps the file's size and the rest of its content. The
    // values come from a fixed formula (7, 38, 69 and so on), so each run damages the file in the
    // same way.
    static void Rabiscar(const std::string& prArquivo, long prInicio, int prBytes) {
        FILE* f = std::fopen(prArquivo.c_str(), "r+b");
        // A fatal assertion is possible here because the function returns void. It leaves only
        // this helper, and the calling case goes on.
        ASSERT_NE(f, nullptr);
        std::fseek(f, prInicio, SEEK_SET);
        for (int i = 0; i < prBytes; ++i) std::fputc((i * 31 + 7) % 256, f);
        std::fclose(f);
    }
    // The error that prAcao raises (a failed expectation when it raises none).
    static EDatabaseError Erro(const std::function<void()>& prAcao) {
        // Only EDatabaseError is caught; any other exception goes on to the test framework. The
        // error is returned by value so that it can be examined after the handler ends.
        try {
            prAcao();
        } catch (const EDatabaseError& e) {
            return e;
        }
        // ADD_FAILURE is used because FAIL returns without a value and would not compile in this
        // function. The blank error returned next lets the caller's remaining checks run and
        // report as well.
        ADD_FAILURE() << "no EDatabaseError";
        return EDatabaseError("");
    }
};

}  // namespace

// The cases run in order on one scratch database. After each, the loop opens that database again
// if needed, checks that no unit and no failed write is left, and deletes all rows but code 1. A
// new case must therefore leave row 1 unchanged or restore it.
TEST_F(FalhasDoBanco, FalhasProvocadasChegamEmPortuguesComODetalheDoBanco) {
    struct TCaso {
        const char* Id;
        std::function<void()> Provocar;
        TFalha Falha;
        std::string Detalhe;  // a piece of the engine's own text
        bool AoAbrir;         // raised by Abrir, which names the database first
    };
    // Only the read-only case needs the external gfix tool. Without it that case is skipped with a
    // printed notice and the others still run.
    const bool wTemGfix = std::system("command -v gfix >/dev/null 2>&1") == 0;
    const TCaso cCasos[] = {
        {"conflito-na-unidade",
         [] {
             // The other attachment changes row 1 and does not commit, so our update meets a row
             // version still in dispute. It is declared before the unit and therefore destroyed
             // after it, which keeps the rival change pending until our unit has been undone.
             TConexaoBruta wOutro(FArquivo);
             wOutro.Iniciar();
             wOutro.Executar("update TPESSOA set BDNOME = 'outro' where BDCODIGO = 1");
             TUnidadeTrabalho u;
             // This throws before any Confirmar, so the unit is undone while the exception
             // unwinds. The loop checks afterwards that no unit is left open.
             Rodar("update TPESSOA set BDNOME = 'meu' where BDCODIGO = 1");
         },
         TFalha::Conflito, "update conflicts with concurrent update", false},
        {"conflito-fora-de-unidade",
         [] {
             // The same clash without a unit of work, this time against a pending delete. The
             // delete is not confirmed, because the cases that follow still need row 1.
             TConexaoBruta wOutro(FArquivo);
             wOutro.Iniciar();
             wOutro.Executar("delete from TPESSOA where BDCODIGO = 1");
             Rodar("update TPESSOA set BDNOME = 'meu' where BDCODIGO = 1");
         },
         TFalha::Conflito, "deadlock", false},
        {"chave-repetida", [] { Rodar("insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'de novo')"); },
         TFalha::Duplicidade, "violation of PRIMARY or UNIQUE KEY constraint", false},
        {"chave-gravada-por-outro-usuario",
         [] {
             TConexaoBruta wOutro(FArquivo);
             wOutro.Iniciar();
             wOutro.Executar("insert into TPESSOA (BDCODIGO, BDNOME) values (2, 'outro')");
             // Confirming first is what makes this a repeated key. With the other insert still
             // pending there would be an open transaction to contend with, as in the conflict
             // cases. The committed row 2 is removed by the cleanup at the end of the loop.
             wOutro.Confirmar();
             Rodar("insert into TPESSOA (BDCODIGO, BDNOME) values (2, 'meu')");
         },
         TFalha::Duplicidade, "\"BDCODIGO\" = 2", false},
        {"somente-leitura",
         [] {
             const std::string wCopia = Copia("leitura.fdb");
             // gfix works on the closed copy from another process. If it fails, the assertion
             // leaves only this lambda, and Erro then also reports that no database error was
             // raised.
             ASSERT_EQ(std::system(("gfix -mode read_only -user SYSDBA " + wCopia).c_str()), 0);
             // Opening a read-only database succeeds and only the insert after it fails, so this
             // case is not marked AoAbrir.
             TConexaoQDR::Abrir(wCopia);
             Rodar("insert into TPESSOA (BDCODIGO) values (3)");
         },
         TFalha::SomenteLeitura, "read-only database", false},
        {"arquivo-danificado",
         [] {
             const std::string wCopia = Copia("danificado.fdb");
             // Bytes 8192 to 40959 are overwritten. The first 8192 are kept, so the file still
             // begins as a database and the damage is met further in.
             Rabiscar(wCopia, 8192, 4 * 8192);  // the page inventory and the pages after it
             TConexaoQDR::Abrir(wCopia);
             // The case expects Abrir to raise the error already, as AoAbrir says, so this query
             // is not reached when the test passes.
             Rodar("select count(*) from TPESSOA");
         },
         TFalha::Danificado, "", true},
        {"lixo-no-lugar-do-banco",
         [] {
             const std::string wArquivo = FPasta + "/lixo.fdb";
             // 64 KiB of one repeated byte is long enough to be read as a database header but has
             // the wrong content, which gives NaoEBanco.
             GravarArquivoTexto(wArquivo, std::string(65536, '\x5A'));
             TConexaoQDR::Abrir(wArquivo);
         },
         TFalha::NaoEBanco, "is not a valid database", true},
        {"texto-no-lugar-do-banco",
         [] {
             const std::string wArquivo = FPasta + "/texto.fdb";
             // A few dozen bytes of text, far less than a database page. This is reported as
             // Danificado, unlike the longer junk of the case above.
             GravarArquivoTexto(wArquivo, "isto não é um banco de dados\n");
             TConexaoQDR::Abrir(wArquivo);
         },
         TFalha::Danificado, "texto.fdb", true},
        {"arquivo-inexistente", [] { TConexaoQDR::Abrir(FPasta + "/nao-existe.fdb"); }, TFalha::ArquivoNaoEncontrado,
         "No such file or directory", true},
    };
    for (const TCaso& c : cCasos) {
        if (std::string(c.Id) == "somente-leitura" && !wTemGfix) {
            std::printf("%s: gfix (firebird3.0-utils) ausente, caso não executado\n", c.Id);
            continue;
        }
        const EDatabaseError e = Erro(c.Provocar);
        ConfereFalha(e, c.Falha, c.Detalhe, c.Id);
        if (c.AoAbrir) {
            // rfind with position 0 matches only at the very start, so this is a "begins with"
            // test: the sentence about opening comes before the sentence of the failure's kind.
            EXPECT_EQ(std::string(e.what()).rfind("Não foi possível abrir o banco de dados \"", 0), 0u) << c.Id;
        }
        // Some cases closed the scratch database or tried to open another file. The checks below
        // need it open again.
        if (TConexaoQDR::Banco() != FArquivo) TConexaoQDR::Abrir(FArquivo);
        // A unit left open by a failure would take in the statements of the next case.
        EXPECT_FALSE(TConexaoQDR::EmUnidade()) << c.Id;
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // These are the values that the failing statements tried to write: the names 'meu' and 'de
        // novo', and code 3. Rows written by the other attachment are not counted.
        q->CommandText("select count(*) as N from TPESSOA where BDNOME in ('meu', 'de novo') or BDCODIGO = 3", eaNone);
        EXPECT_EQ(q->FN("N").AsInteger(), 0) << c.Id << ": nothing of the failed statement stays";
        Rodar("delete from TPESSOA where BDCODIGO <> 1");
    }
}

TEST_F(FalhasDoBanco, ScriptDevolveAFraseODetalheEOComando) {
    TStringList s;
    // This statement is valid and runs first. It must be undone when the second one repeats the
    // key of Ana's row.
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (5, 'cinco');");
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'repetido');");
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    EXPECT_TRUE(Contem(wErro, Frase(TFalha::Duplicidade))) << wErro;
    EXPECT_TRUE(Contem(wErro, "\nDetalhe do banco de dados: violation of PRIMARY or UNIQUE KEY")) << wErro;
    EXPECT_TRUE(Contem(wErro, "\nComando: insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'repetido')")) << wErro;
    // The same script through the entry point that throws: the kind and the detail arrive as
    // fields of the exception, so the caller need not search the text.
    try {
        TDAOFactory::Executa_Script_ImportacaoConcorrentes(s);
        ADD_FAILURE() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Falha(), TFalha::Duplicidade);
        EXPECT_TRUE(Contem(e.Detalhe(), "PRIMARY")) << e.Detalhe();
    }
    // Only Ana remains after both calls, so neither of them kept row 5.
    EXPECT_EQ(Contar("TPESSOA"), 1);
}

// Status vectors as the engine (or a server on another system) builds them for failures that a
// test machine cannot produce on demand.
// A stop asked while a TCorteComandos lives cuts the statement the engine is busy with (one that
// would run for minutes), in a unit of work or on its own: it fails, its rows and the unit's
// are undone, and the attachment goes on as before (no cancel left for the next calls).
TEST_F(FalhasDoBanco, ParadaCortaOComandoQueOBancoExecuta) {
    // The loop runs inside the engine as one statement, so nothing on our side gets a turn until
    // it ends or is cancelled. Its first 100 passes insert rows, so there is something to undo
    // when it is cut.
    const std::string cLongo =
        "execute block as declare i integer = 0; begin while (i < 2000000000) do begin if (i < 100) then insert "
        "into TLOG values ('corte'); i = i + 1; end end";
    // The stop request is shared by the whole process. It is cleared on every way out of the test,
    // or later tests would begin with a stop already noted.
    const TAoSair wLimpa([] { Interrupcao::Limpar(); });
    for (const bool wNaUnidade : {false, true}) {
        Interrupcao::Limpar();
        // The number of cuts accumulates over the process, so each round compares it with the
        // value before.
        const int wAntes = TCorteComandos::Cortados();
        const auto t0 = std::chrono::steady_clock::now();
        {
            // Declared first and so destroyed last: it is still alive while the thread asks for
            // the stop and until that thread has been joined.
            const TCorteComandos wCorte;
            // The main thread will be blocked inside the engine, so the stop has to come from
            // another one. The 300 ms give the statement time to start.
            std::thread wPede([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Interrupcao::Pedir(SIGINT);
            });
            // Joins the thread even when something throws. It is declared after wPede so that it
            // runs first, because destroying a thread that was not joined ends the process.
            const TAoSair wEspera([&] { wPede.join(); });
            const EDatabaseError e = Erro([&] {
                TUnidadeTrabalho u;
                // Both rounds open a unit. In the second one this earlier insert means that the
                // unit already has a row of its own when the cut comes, and that row has to
                // disappear together with those of the long statement.
                if (wNaUnidade) Rodar("insert into TLOG values ('corte')");
                Rodar(cLongo);
                u.Confirmar();
            });
            EXPECT_TRUE(Contem(e.Detalhe(), "cancel")) << wNaUnidade << ": " << e.Message();
        }
        // Left alone the statement would take minutes, so finishing within 20 seconds shows that
        // it was interrupted. The wide margin allows for slow machines.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20)) << wNaUnidade;
        EXPECT_EQ(TCorteComandos::Cortados(), wAntes + 1) << wNaUnidade;
        // Zero covers both the rows of the cut statement and, in the second round, the one
        // inserted before it.
        EXPECT_EQ(Contar("TLOG where BDLINHA = 'corte'"), 0) << wNaUnidade;
        // With the stop still noted but none alive, statements and units run as usual.
        TUnidadeTrabalho u;
        Rodar("update TPESSOA set BDNOME = 'Ana' where BDCODIGO = 1");
        u.Confirmar();
        EXPECT_EQ(Contar("TPESSOA"), 1);
    }
}

// A status vector is a flat list of tagged items: isc_arg_gds with an error code, isc_arg_string
// with a text pointer, isc_arg_unix or isc_arg_win32 with a system error number, and isc_arg_end
// to close it. The vectors are built by hand, so no connection is needed.
TEST(VetorDeStatus, CadaFalhaTemSuaFraseECodigo) {
    const char* cArquivo = "/dados/escritorio.fdb";
    const char* cHost = "servidor";
    struct TCaso {
        const char* Id;
        // Texts are held as bare pointers, so what they point to must outlive the table. That is
        // why the lock folder paths are kept in named strings and not built inside the entries.
        std::vector<intptr_t> Vetor;
        TFalha Falha;
        const char* Detalhe;
    };
    const auto S = [](const char* p) { return reinterpret_cast<intptr_t>(p); };
    // The path decides the kind. EACCES on a file inside the lock folder in use is PastaTravas,
    // while EACCES on the database path is SemPermissao, so these cases take the real folder of
    // this process.
    const std::string wTravas = pastatravas::PastaTravasEmUso() + "/";
    const std::string wInicioTravas = wTravas + "fb_init";
    // Near-identical vectors must be told apart. A failed write is DiscoCheio with ENOSPC or
    // EDQUOT but Gravacao with EIO. Windows numbers 112, 2 and 5 give DiscoCheio,
    // ArquivoNaoEncontrado and SemPermissao. Some entries carry the system error only as
    // interpreted text, so the wording has to be recognised. Missing privilege is SemPermissao for
    // the database but Outra for a table.
    const std::vector<TCaso> cCasos = {
        {"disco-cheio",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("write"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_write_err, isc_arg_unix, ENOSPC, isc_arg_end},
         TFalha::DiscoCheio,
         "I/O error during \"write\" operation for file \"/dados/escritorio.fdb\""},
        {"cota-do-usuario-esgotada",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("write"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_write_err, isc_arg_unix, EDQUOT, isc_arg_end},
         TFalha::DiscoCheio,
         "Error while trying to write to file"},
        {"disco-cheio-servidor-windows",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("WriteFile"), isc_arg_string, S("C:\\DADOS\\E.FDB"), isc_arg_gds,
          isc_io_write_err, isc_arg_win32, 112, isc_arg_end},
         TFalha::DiscoCheio,
         "C:\\DADOS\\E.FDB"},
        {"espaco-temporario-esgotado", {isc_arg_gds, isc_out_of_temp_space, isc_arg_end}, TFalha::DiscoCheio, "temp"},
        {"falha-de-gravacao",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("write"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_write_err, isc_arg_unix, EIO, isc_arg_end},
         TFalha::Gravacao,
         "Input/output error"},
        {"sistema-de-arquivos-somente-leitura",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("open"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_open_err, isc_arg_unix, EROFS, isc_arg_end},
         TFalha::SomenteLeitura,
         "Read-only file system"},
        {"rede-caiu",
         {isc_arg_gds, isc_network_error, isc_arg_string, S(cHost), isc_arg_gds, isc_net_read_err, isc_arg_unix,
          ECONNRESET, isc_arg_end},
         TFalha::ConexaoPerdida,
         "Error reading data from the connection"},
        {"conexao-com-o-banco-perdida",
         {isc_arg_gds, isc_lost_db_connection, isc_arg_end},
         TFalha::ConexaoPerdida,
         "connection lost to database"},
        {"conexao-encerrada-pelo-administrador",
         {isc_arg_gds, isc_att_shutdown, isc_arg_end},
         TFalha::ConexaoPerdida,
         "connection shutdown"},
        {"servidor-recusou-a-conexao",
         {isc_arg_gds, isc_network_error, isc_arg_string, S(cHost), isc_arg_gds, isc_net_connect_err, isc_arg_unix,
          ECONNREFUSED, isc_arg_end},
         TFalha::ServidorInacessivel,
         "Unable to complete network request to host \"servidor\""},
        {"login-recusado", {isc_arg_gds, isc_login, isc_arg_end}, TFalha::LoginRecusado, "user name and password"},
        {"arquivo-inexistente-no-servidor",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("open"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_open_err, isc_arg_interpreted, S("No such file or directory"), isc_arg_end},
         TFalha::ArquivoNaoEncontrado,
         "No such file or directory"},
        {"disco-cheio-no-servidor",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("write"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_write_err, isc_arg_interpreted, S("No space left on device"), isc_arg_end},
         TFalha::DiscoCheio,
         "No space left on device"},
        {"arquivo-inexistente-servidor-windows",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("CreateFile (open)"), isc_arg_string, S("C:\\DADOS\\E.FDB"),
          isc_arg_gds, isc_io_open_err, isc_arg_win32, 2, isc_arg_end},
         TFalha::ArquivoNaoEncontrado,
         "C:\\DADOS\\E.FDB"},
        {"aberto-por-outro-processo",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("lock"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_already_opened, isc_arg_end},
         TFalha::EmUso,
         "Database already opened with engine instance"},
        {"pasta-de-travas-sem-gravacao",
         {isc_arg_gds, isc_sys_request, isc_arg_string, S("access"), isc_arg_unix, EACCES, isc_arg_gds, isc_random,
          isc_arg_string, S(wTravas.c_str()), isc_arg_end},
         TFalha::PastaTravas,
         "operating system directive access failed"},
        {"arquivo-de-travas-de-outro-usuario",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("open"), isc_arg_string, S(wInicioTravas.c_str()), isc_arg_gds,
          isc_io_open_err, isc_arg_unix, EACCES, isc_arg_end},
         TFalha::PastaTravas,
         "fb_init"},
        {"arquivo-sem-permissao-de-gravacao",
         {isc_arg_gds, isc_no_priv, isc_arg_string, S("read-write"), isc_arg_string, S("database"), isc_arg_string,
          S(cArquivo), isc_arg_end},
         TFalha::SemPermissao,
         "no permission for read-write access to database"},
        {"pasta-sem-permissao-de-gravacao",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("open O_CREAT"), isc_arg_string, S(cArquivo), isc_arg_gds,
          isc_io_create_err, isc_arg_unix, EACCES, isc_arg_end},
         TFalha::SemPermissao,
         "Error while trying to create file"},
        {"acesso-negado-servidor-windows",
         {isc_arg_gds, isc_io_error, isc_arg_string, S("CreateFile (open)"), isc_arg_string, S("C:\\DADOS\\E.FDB"),
          isc_arg_gds, isc_io_open_err, isc_arg_win32, 5, isc_arg_end},
         TFalha::SemPermissao,
         "C:\\DADOS\\E.FDB"},
        {"privilegio-de-tabela-nao-e-falta-de-permissao-no-arquivo",
         {isc_arg_gds, isc_no_priv, isc_arg_string, S("INSERT"), isc_arg_string, S("TABLE"), isc_arg_string,
          S("TPESSOA"), isc_arg_end},
         TFalha::Outra,
         "no permission for INSERT access to TABLE TPESSOA"},
        {"arquivo-que-nao-e-banco",
         {isc_arg_gds, isc_bad_db_format, isc_arg_string, S(cArquivo), isc_arg_end},
         TFalha::NaoEBanco,
         "is not a valid database"},
        {"estrutura-de-outra-versao",
         {isc_arg_gds, isc_wrong_ods, isc_arg_string, S(cArquivo), isc_arg_number, 13, isc_arg_number, 0,
          isc_arg_number, 12, isc_arg_end},
         TFalha::Danificado,
         "unsupported on-disk structure"},
        {"espera-esgotada", {isc_arg_gds, isc_lock_timeout, isc_arg_end}, TFalha::Conflito, "lock time-out"},
        {"outra-falha-mantem-o-texto",
         {isc_arg_gds, isc_random, isc_arg_string, S("algo inesperado"), isc_arg_end},
         TFalha::Outra,
         "algo inesperado"},
    };
    for (const TCaso& c : cCasos) {
        const EDatabaseError e = fbinterno::ErroDoBanco(c.Vetor.data(), "Ao gravar: ");
        ConfereFalha(e, c.Falha, c.Detalhe, c.Id);
        // Item 0 is the tag and item 1 the code. For the full disk this is isc_io_error, although
        // the kind can only be told from the items further on.
        EXPECT_EQ(e.Codigo(), c.Vetor[1]) << c.Id << ": the first GDS code";
        EXPECT_EQ(std::string(e.what()).rfind("Ao gravar: ", 0), 0u) << c.Id << ": the caller's prefix stays in front";
    }
}

TEST(VetorDeStatus, SenhaNuncaApareceNoDetalhe) {
    // The password must be set before the error is built, because ErroDoBanco can only remove from
    // the engine's text a password that it knows.
    TConexaoQDR::SetCredenciais("SYSDBA", "s3gr3d0-Xy");
    const char* cTexto = "login com s3gr3d0-Xy recusado";
    const intptr_t v[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<intptr_t>(cTexto), isc_arg_end};
    const EDatabaseError e = fbinterno::ErroDoBanco(v);
    // Credentials are shared by the whole process, so they are replaced before the checks and the
    // made-up password does not reach later tests.
    TConexaoQDR::SetCredenciais("SYSDBA", "");
    EXPECT_FALSE(Contem(e.what(), "s3gr3d0-Xy")) << e.what();
    // The words around the password must survive, which shows that it was cut out and the detail
    // was not simply dropped.
    EXPECT_TRUE(Contem(e.Detalhe(), "login com ")) << e.Detalhe();
}

// A folder such as the desktop of a Portuguese system: created, opened, queried and closed;
// the file is where the path says, and the process's locale is left as it was.
TEST(CaminhoComAcentos, CriaAbreConsultaEFechaNoEmbarcado) {
    // mkdtemp writes the generated name into its argument, so this has to be a modifiable array
    // and not a string literal.
    char wModelo[] = "/tmp/dorva-acentos-XXXXXX";
    struct TPasta {
        std::string Caminho;
        // Closes the database before deleting its folder. As a destructor it also runs when an
        // ASSERT leaves the test early.
        ~TPasta() {
            TConexaoQDR::Fechar();
            std::error_code ec;
            std::filesystem::remove_all(Caminho, ec);
        }
    } const wTemporaria{mkdtemp(wModelo)};
    const std::string wPasta = wTemporaria.Caminho + "/Área de Trabalho";
    std::filesystem::create_directories(wPasta);
    const std::string wBanco = wPasta + "/escritório.fdb";
    // Copied into a string at once, since the text returned by setlocale may be overwritten by a
    // later call.
    const std::string wLocaleAntes = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NO_THROW(TConexaoQDR::CriarBanco(wBanco));
    // Looks the file up by its exact UTF-8 name. Had the engine converted the path to another
    // character set, the file would exist under a different name and this would fail.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(wBanco)));
    ASSERT_NO_THROW(TConexaoQDR::Abrir(wBanco));
    Rodar("create table TCIDADE (BDNOME varchar(20))");
    Rodar("insert into TCIDADE values ('João')");
    {
        // The inner block frees the query before the connection is closed. The engine reports the
        // path it believes it opened, which must equal the UTF-8 one given. The name can be a
        // subselect because TCIDADE has a single row.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select mon$database_name as ARQUIVO, (select BDNOME from TCIDADE) as NOME from mon$database",
                       eaNone);
        EXPECT_EQ(q->FN("ARQUIVO").AsString(), wBanco);
        EXPECT_EQ(q->FN("NOME").AsString(), "João");
    }
    TConexaoQDR::Fechar();
    EXPECT_NO_THROW(TConexaoQDR::Abrir(wBanco)) << "opened again after closing";
    TConexaoQDR::Fechar();
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), wLocaleAntes);
}

// ---- the database lock on the embedded engine ----

class TravaEmbarcada : public BancoDAO {
protected:
    void TearDown() override {
        // The wait setting and the environment variable outlive a single test because they belong
        // to the process; -1 means that no setting is made.
        TTravaBanco::SetEsperaPadrao(-1);
        unsetenv("DORVA_ESPERA_TRAVA_SEGUNDOS");
        // A test may end with the connection closed, as FecharLiberaEUmaTravaAntigaNaoSoltaANova
        // does, so it is opened again before the base class cleans up.
        if (!TConexaoQDR::Aberta()) TConexaoQDR::Abrir(FArquivo);
        BancoDAO::TearDown();
    }
};

TEST_F(TravaEmbarcada, OutraConexaoSeguraEDepoisLibera) {
    TConexaoBruta wOutro(FArquivo);
    wOutro.SegurarTrava("teste.a");
    TTravaBanco t("teste.a");
    // A wait of 0 tries once and answers false when another connection holds the resource; it does
    // not throw.
    EXPECT_FALSE(t.Adquirir(0));
    EXPECT_FALSE(t.Adquirida());
    EXPECT_TRUE(TTravaBanco("teste.b").Adquirir(0)) << "another resource is free";
    // The other side's hold lasts as long as its transaction, so rolling that back is what frees
    // the resource.
    wOutro.Desfazer();
    EXPECT_TRUE(t.Adquirir(0));
    // Asked from the other connection, because the point of a hold is what it does to others.
    EXPECT_FALSE(wOutro.TravaLivre("teste.a"));
    t.Liberar();
    EXPECT_TRUE(wOutro.TravaLivre("teste.a"));
}

// A unit of work and a lock live in separate transactions: committing or undoing one leaves
// the other as it was.
TEST_F(TravaEmbarcada, UnidadeETravaNaoSeCruzam) {
    TConexaoBruta wOutro(FArquivo);
    {
        TTravaBanco t("teste.unidade");
        ASSERT_TRUE(t.Adquirir(0));
        {
            // Ends without Confirmar, so its insert is undone while the lock taken before it must
            // stay.
            TUnidadeTrabalho u;
            Rodar("insert into TLOG values ('desfeita')");
        }
        EXPECT_FALSE(wOutro.TravaLivre("teste.unidade")) << "undoing the unit keeps the lock";
        TUnidadeTrabalho u;
        Rodar("insert into TLOG values ('confirmada')");
        // Releasing the lock ends the lock's transaction in the middle of an open unit. If the two
        // shared one transaction, the insert just above would be committed or lost at this point.
        t.Liberar();
        EXPECT_TRUE(wOutro.TravaLivre("teste.unidade"));
        u.Confirmar();
    }
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDLINHA from TLOG", eaNone);
    ASSERT_EQ(q->RecordCount(), 1) << "releasing the lock did not undo the unit";
    EXPECT_EQ(q->FN("BDLINHA").AsString(), "confirmada");
}

TEST_F(TravaEmbarcada, FecharLiberaEUmaTravaAntigaNaoSoltaANova) {
    TConexaoBruta wOutro(FArquivo);
    TTravaBanco wAntiga("teste.f");
    ASSERT_TRUE(wAntiga.Adquirir(0));
    // Closing the connection frees its locks on the server side, yet the object wAntiga lives on
    // and does not know of the new connection opened next.
    TConexaoQDR::Fechar();
    EXPECT_TRUE(wOutro.TravaLivre("teste.f"));
    TConexaoQDR::Abrir(FArquivo);
    TTravaBanco wNova("teste.f");
    ASSERT_TRUE(wNova.Adquirir(0));
    // The old object names the same resource that wNova now holds. Releasing by name alone would
    // free the new hold, so a release must only touch a hold of the connection that took it.
    wAntiga.Liberar();
    EXPECT_FALSE(wOutro.TravaLivre("teste.f")) << "the hold of the closed connection was already gone";
    TConexaoQDR::Fechar();
    // With no connection this throws. Answering false would wrongly tell the caller that somebody
    // else holds the lock.
    EXPECT_THROW(TTravaBanco("teste.g").Adquirir(0), EDatabaseError) << "no connection";
}

// The setting made in the program wins over the environment, and 120 seconds apply when neither
// gives a usable number. Zero is a valid wait, while text such as "dez" and negative values are
// ignored.
TEST_F(TravaEmbarcada, EsperaPadraoVemDoAjusteDoAmbienteOuEDoisMinutos) {
    struct TCaso {
        const char* Id;
        const char* Ambiente;  // nullptr: unset
        int Ajuste;            // -1: none
        int Esperada;
    } const cCasos[] = {
        {"padrao", nullptr, -1, 120},         {"ambiente", "7", -1, 7},
        {"ambiente-zero", "0", -1, 0},        {"ambiente-invalido", "dez", -1, 120},
        {"ambiente-negativo", "-5", -1, 120}, {"ajuste-vence-o-ambiente", "7", 3, 3},
    };
    for (const TCaso& c : cCasos) {
        // Each case sets or removes the variable explicitly, so a value from the previous case
        // does not carry over. The wait must follow these changes within one process, so it cannot
        // be read once and kept.
        if (c.Ambiente)
            setenv("DORVA_ESPERA_TRAVA_SEGUNDOS", c.Ambiente, 1);
        else
            unsetenv("DORVA_ESPERA_TRAVA_SEGUNDOS");
        TTravaBanco::SetEsperaPadrao(c.Ajuste);
        EXPECT_EQ(TTravaBanco::EsperaPadrao(), c.Esperada) << c.Id;
    }
}
