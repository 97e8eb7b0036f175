// "dorva importar" against hostile scripts and runs, through the host program: a statement
// that reaches outside the database, a source outside the origin folder, an endless loop
// stopped by a signal, and a second import while one runs.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ComandoImportarTeste.h"
#include "ModuloEnlace/uAcessoExclusivo.h"
#include "ProcessoTeste.h"
#include "VCL/uRestaura.h"
#include "uExecucaoImportacao.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// prTexto as a literal of the script language.
std::string LiteralPascal(const std::string& prTexto) {
    std::string w = "'";
    for (char c : prTexto) w += c == '\'' ? std::string("''") : std::string(1, c);
    return w + "'";
}

// The script that runs prSQL as its only statement (errors not shown: the refusal must not be
// one of them).
std::string ScriptDoComando(const std::string& prSQL) {
    return "begin\n  pSQL(" + LiteralPascal(prSQL) + ");\n  pExecutaSQL('False');\nend.\n";
}

// Copies a record into the queue of the holidays (never written while the queue is short),
// then loops forever.
const char* const cLacoSemFim =
    "var i: Integer;\n"
    "begin\n"
    "  pSetTabelaQDR('TFERIADOSNOVO');\n"
    "  pMove('BDCODFERI', 900);\n"
    "  pMove('BDTIPOFERI', '0');\n"
    "  pMove('BDMESDIAFERI', '12/31');\n"
    "  pMove('BDDESCFERI', 'Feriado do laço');\n"
    "  pGrava;\n"
    "  i := 0;\n"
    "  while true do\n"
    "    i := i + 1;\n"
    "end.\n";

}  // namespace

class ComandoImportarSeguranca : public ComandoImportarTeste {
protected:
    // The package prPacote of one layout prLayout that reads the database, with the script X
    // (body prCorpo).
    void Pacote(const std::string& prPacote, const std::string& prLayout, const std::string& prCorpo) {
        const std::string wPasta = "pacotes/" + prLayout + "/SCRIPTS/";
        Arquivo(wPasta + "l/descricao.pas", prLayout + "\ntipo=folha\n");
        Arquivo(wPasta + "l/CBANCO.pas", "");
        Arquivo(wPasta + "l/X.pas", "//$01\n" + prCorpo);
        PacoteScripts::Criar(FPrograma + wPasta, prPacote, "SCRIPTS");
    }
    std::string Importar(const std::string& prLayout) const { return Base() + " --layout " + prLayout + " --nao"; }
    // The arguments of a run in the background (database prBanco, package prPacote).
    std::vector<std::string> Argumentos(const std::string& prBanco, const std::string& prPacote,
                                        const std::string& prLayout) const {
        return {"importar", "--banco", prBanco,    "--pacote", prPacote,
                "--origem", FOrigem,   "--layout", prLayout,   "--nao"};
    }
    // Waits (at most a minute) until the run's output holds prTrecho or the run ended.
    static bool AguardaSaida(const std::string& prArquivo, const std::string& prTrecho) {
        for (int i = 0; i < 3000; ++i) {
            if (LerArquivoTexto(prArquivo).find(prTrecho) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Waits (at most half a minute) for the run's end; a run still going is killed, -2.
    static int AguardaFim(TProcessoDorva& prRun) {
        const int r = prRun.EsperarNoMaximo(30000);
        prRun.Matar();
        return r;
    }
    std::string Pasta() const { return fs::path(Banco()).parent_path().string() + "/"; }
};

// Each statement is refused before it runs, naming the script and its line, and the run stops
// without success: nothing of the database file, no copy, no file outside.
TEST_F(ComandoImportarSeguranca, ComandoQueSaiDoBancoParaAImportacao) {
    const std::string d = Pasta() + "fora/";
    fs::create_directories(d);
    struct {
        const char* Id;
        std::string SQL;
        const char* Recusa;
    } const cCasos[] = {
        {"sombra", "create shadow 1 '" + d + "copia.shd'", "CREATE SHADOW"},
        {"diferenca", "alter database add difference file '" + d + "dif.delta'", "ALTER DATABASE"},
        {"outro_banco",
         "execute block as begin execute statement 'insert into TFERIADOSNOVO (BDCODFERI) values (901)' on "
         "external '" +
             d + "outro.fdb'; end",
         "EXTERNAL"},
        {"arquivo_externo", "create table T_FORA external file '" + d + "ext.txt' (L char(10))", "EXTERNAL"},
        {"permissao", "grant all on TEMPRESAS to public", "GRANT"},
        {"corpo", "create procedure P_FORA as begin alter database add difference file '" + d + "p.delta'; end",
         "ALTER DATABASE"},
        {"literal_do_bloco", "execute block as begin execute statement 'create shadow 2 ''" + d + "s2.shd'''; end",
         "CREATE SHADOW"},
        {"texto_montado", "execute block as begin execute statement 'create shadow 3 ' || '''" + d + "s3.shd'''; end",
         "EXECUTE STATEMENT"},
    };
    for (const auto& c : cCasos) {
        Pacote(FPacote, "Hostil", ScriptDoComando(c.SQL));
        const TSaidaDorva r = Dorva(Importar("Hostil"));
        EXPECT_EQ(r.Codigo, 1) << c.Id << "\n" << r.Texto;
        for (const std::string& t :
             {std::string("pExecutaSQL: o script X pede um comando que sai do banco de dados da importação (") +
                  c.Recusa,
              std::string("Linha : 4"), std::string("o comando não foi executado")})
            EXPECT_NE(r.Texto.find(t), std::string::npos) << c.Id << ": " << t << "\n" << r.Texto;
        EXPECT_EQ(r.Texto.find("sucesso"), std::string::npos) << c.Id;
    }
    EXPECT_TRUE(fs::is_empty(d));
    EXPECT_EQ(Valor("select count(*) from RDB$FILES").AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'T_FORA'").AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'P_FORA'").AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PUBLIC' and RDB$RELATION_NAME = "
                    "'TEMPRESAS'")
                  .AsInteger(),
              0);
}

// The script's own tables: created, filled through a literal run by an execute block, read.
TEST_F(ComandoImportarSeguranca, ComandosNoProprioBancoContinuam) {
    Pacote(
        FPacote, "Proprio",
        "begin\n"
        "  pSQL('create table ALFA_SEGURO (A integer, B varchar(20))');\n"
        "  pExecutaSQL;\n"
        "  pSQL('execute block as begin execute statement ''insert into ALFA_SEGURO values (1, ''''grant'''')'';');\n"
        "  pSQL('insert into ALFA_SEGURO values (2, ''create user''); end');\n"
        "  pExecutaSQL;\n"
        "  pSQL('select count(*) N from ALFA_SEGURO /* drop database */');\n"
        "  pExecutaSQL;\n"
        "end.\n");
    const TSaidaDorva r = Dorva(Importar("Proprio"));
    EXPECT_NE(r.Codigo, 1) << r.Texto;
    EXPECT_EQ(r.Texto.find("sai do banco"), std::string::npos) << r.Texto;
    EXPECT_EQ(Valor("select list(B, '|') from (select B from ALFA_SEGURO order by A)").AsString(), "grant|create user");
}

// A delimited source is read only under the origin folder: an absolute path, "..", a link to a
// file outside and a linked folder that leads outside are refused; a link that stays inside is read.
TEST_F(ComandoImportarSeguranca, PumpCSVSohDentroDaOrigem) {
    const std::string wFora = (fs::path(FOrigem).parent_path().parent_path() / "fora_csv").string() + "/";
    fs::create_directories(wFora + "pasta");
    std::ofstream(wFora + "SEGREDO.csv") << "a;b\n1;2\n";
    std::ofstream(wFora + "pasta/SEGREDO2.csv") << "a;b\n1;2\n";
    std::ofstream(FOrigem + "DENTRO.csv") << "a;b\n1;2\n";
    fs::create_symlink(wFora + "SEGREDO.csv", FOrigem + "LIGADO.csv");
    fs::create_directory_symlink(wFora + "pasta", FOrigem + "pastaligada");
    fs::create_symlink(FOrigem + "DENTRO.csv", FOrigem + "INTERNO.csv");
    struct {
        const char* Id;
        std::string Caminho;  // the path the script gives PumpCSV
        bool Aceito;
    } const cCasos[] = {
        {"absoluto", wFora + "SEGREDO.csv", false},
        {"pontos", FOrigem + "../fora_csv/SEGREDO.csv", false},
        {"ligacao", FOrigem + "LIGADO.csv", false},
        {"pasta_ligada", FOrigem + "pastaligada/SEGREDO2.csv", false},
        {"ligacao_interna", FOrigem + "INTERNO.csv", true},
    };
    // The copies as ordinary tables, whose rows are read here after the run.
    const TMarcadorTabelasComuns wComuns(Banco());
    for (const auto& c : cCasos) {
        Pacote(FPacote, "Fontes", "begin\n  PumpCSV(" + LiteralPascal(c.Caminho) + ", ';');\nend.\n");
        const TSaidaDorva r = Dorva(Importar("Fontes"));
        const bool wRecusou = r.Texto.find("está fora da pasta de origem") != std::string::npos;
        EXPECT_EQ(wRecusou, !c.Aceito) << c.Id << "\n" << r.Texto;
        EXPECT_EQ(r.Codigo, c.Aceito ? 3 : 1) << c.Id << "\n" << r.Texto;
    }
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME starting with 'SEGREDO'").AsInteger(),
              0);
    EXPECT_EQ(Valor("select count(*) from INTERNO").AsInteger(), 2);
}

// A script that never ends stops at the signal, within the wait, with its message and the
// signal's exit code; the record it had queued is not written.
TEST_F(ComandoImportarSeguranca, SinalParaUmLacoSemFim) {
    Pacote(FPacote, "Laco", cLacoSemFim);
    const struct {
        int Sinal, Codigo;
        const char* Como;
    } cCasos[] = {{SIGTERM, 143, "(sinal de término)"}, {SIGINT, 130, "(Ctrl+C)"}};
    for (const auto& c : cCasos) {
        TConexaoQDR::Fechar();
        const std::string wSaida = Pasta() + "laco.txt";
        TProcessoDorva wRun(Argumentos(Banco(), FPacote, "Laco"), wSaida);
        TAoSair wMata([&] { wRun.Matar(); });
        ASSERT_TRUE(AguardaSaida(wSaida, "[1/1] Importando X")) << LerArquivoTexto(wSaida);
        kill(wRun.Pid(), c.Sinal);
        EXPECT_EQ(AguardaFim(wRun), c.Codigo) << wRun.Saida();
        TConexaoQDR::Abrir(Banco());
        const std::string t = wRun.Saida();
        EXPECT_NE(t.find(std::string("Importação interrompida pelo usuário ") + c.Como + " no script X, linha "),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("sucesso"), std::string::npos) << t;
        EXPECT_EQ(Valor("select count(*) from TFERIADOSNOVO where BDCODFERI = 900").AsInteger(), 0);
    }
}

// Ctrl+C while the engine runs one long statement of the script (minutes, uncut) cuts that
// statement: the run ends soon after with the stop's message and exit code, not with an error
// of the statement, and the rows the statement had written are not kept.
TEST_F(ComandoImportarSeguranca, SinalCortaUmComandoLongoDoScript) {
    Pacote(FPacote, "Longo",
           "begin\n"
           "  pSQL('create table ALFA_LONGA (A integer)');\n"
           "  pExecutaSQL;\n"
           "  pSQL('execute block as declare i integer = 0; begin while (i < 2000000000) do begin if (i < 1000) then "
           "insert into ALFA_LONGA values (:i); i = i + 1; end end');\n"
           "  pExecutaSQL;\n"
           "end.\n");
    TConexaoQDR::Fechar();
    const std::string wSaida = Pasta() + "longo.txt";
    TProcessoDorva wRun(Argumentos(Banco(), FPacote, "Longo"), wSaida);
    TAoSair wMata([&] { wRun.Matar(); });
    ASSERT_TRUE(AguardaSaida(wSaida, "[1/1] Importando X")) << LerArquivoTexto(wSaida);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto wSinal = std::chrono::steady_clock::now();
    kill(wRun.Pid(), SIGINT);
    EXPECT_EQ(AguardaFim(wRun), 130) << wRun.Saida();
    EXPECT_LT(std::chrono::steady_clock::now() - wSinal, std::chrono::seconds(20));
    TConexaoQDR::Abrir(Banco());
    const std::string t = wRun.Saida();
    EXPECT_NE(t.find("Importação interrompida pelo usuário (Ctrl+C) no script X, linha "), std::string::npos) << t;
    EXPECT_EQ(t.find("Erro executando SQL"), std::string::npos) << t;
    EXPECT_EQ(t.find("sucesso"), std::string::npos) << t;
    EXPECT_EQ(Valor("select count(*) from ALFA_LONGA").AsInteger(), 0);
}

// A second import on the machine (here another database of the same folder, which shares the
// program's folder) is refused before it unpacks its package: the running import's scripts
// stay, and it goes on until it is stopped.
TEST_F(ComandoImportarSeguranca, SegundaImportacaoNaoTocaNosScriptsDaPrimeira) {
    Pacote(FPacote, "Laco", cLacoSemFim);
    const std::string wOutroPacote = Pasta() + "OUTRO.PAK";
    Pacote(wOutroPacote, "Outro", "begin\nend.\n");
    TConexaoQDR::Fechar();
    const std::string wOutroBanco = Pasta() + "segundo.fdb";
    fs::copy_file(Banco(), wOutroBanco, fs::copy_options::overwrite_existing);
    const std::string wScripts = Pasta() + "programa/SCRIPTS/";
    TProcessoDorva wPrimeira(Argumentos(Banco(), FPacote, "Laco"), Pasta() + "primeira.txt");
    TAoSair wMata([&] { wPrimeira.Matar(); });
    ASSERT_TRUE(AguardaSaida(Pasta() + "primeira.txt", "[1/1] Importando X"));
    TProcessoDorva wSegunda(Argumentos(wOutroBanco, wOutroPacote, "Outro"), Pasta() + "segunda.txt");
    EXPECT_EQ(AguardaFim(wSegunda), 1) << wSegunda.Saida();
    EXPECT_NE(wSegunda.Saida().find("Outra importação está em andamento nesta máquina"), std::string::npos)
        << wSegunda.Saida();
    EXPECT_EQ(wSegunda.Saida().find("Relatório de Importação"), std::string::npos) << wSegunda.Saida();
    EXPECT_TRUE(fs::exists(wScripts + "l/X.pas"));
    EXPECT_NE(LerArquivoTexto(wScripts + "l/descricao.pas").find("Laco"), std::string::npos);
    // The first still runs its own script.
    EXPECT_EQ(wPrimeira.EsperarNoMaximo(0), -2);
    kill(wPrimeira.Pid(), SIGTERM);
    EXPECT_EQ(AguardaFim(wPrimeira), 143) << wPrimeira.Saida();
    fs::remove(wOutroBanco);
    TConexaoQDR::Abrir(Banco());
}

// The import screen opened while another import holds the machine leaves the installed scripts
// as they are (the running import reads them) and says why; once it ended, the package goes in.
TEST_F(ComandoImportarSeguranca, TelaAbertaDuranteOutraImportacaoNaoDesempacota) {
    Arquivo("fonte/alfa/descricao.pas", "Alfa\ntipo=folha\n");
    Arquivo("SCRIPTS/velho/descricao.pas", "Velho\ntipo=folha\n");
    PacoteScripts::Criar(FPrograma + "fonte", FPrograma + "SCRIPTS.PAK", "SCRIPTS");
    {
        const std::unique_ptr<TAcessoExclusivo> wOutra = TExecucaoImportacao::TomaAcessoExclusivo();
        TfrImportacaoConcorrentes f(nullptr, true);
        EXPECT_TRUE(fs::exists(FPrograma + "SCRIPTS/velho/descricao.pas"));
        EXPECT_FALSE(fs::exists(FPrograma + "SCRIPTS/alfa"));
        EXPECT_TRUE(Mostrou("Outra importação está em andamento nesta máquina"));
    }
    TfrImportacaoConcorrentes f(nullptr, true);
    EXPECT_TRUE(fs::exists(FPrograma + "SCRIPTS/alfa/descricao.pas"));
    EXPECT_FALSE(fs::exists(FPrograma + "SCRIPTS/velho"));
}
