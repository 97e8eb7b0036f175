// What the host program hands the user after recording: stored documents written to files
// only when whole, texts of the database filtered before the terminal, a document with a
// character XML cannot carry refused with a counted error, and database paths with accents.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "DorvaTeste.h"
#include "VCL/SysUtils.h"

namespace {

using TSaida = TSaidaDorva;

// Passes the arguments on as they are: no "@B" placeholder is used in these tests, so each one
// puts the database path into the line itself, quoted by EntreAspas.
TSaida Dorva(const std::string& prArgs) {
    return ExecutaDorva(prArgs);
}

// The tests hold no database connection of their own: they change and read data through the
// program alone, so nothing has to be closed before a run.
class HostGravacao : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so the template must be a writable array
        // and not a pointer to a literal.
        char wModelo[] = "/tmp/dorva-hostgrav-XXXXXX";
        FPasta = mkdtemp(wModelo);
    }
    // Runs even when an ASSERT ended the test early, and takes databases, scripts and exported
    // documents together, since all of them are made under FPasta.
    void TearDown() override { std::filesystem::remove_all(FPasta); }

    // The demo's database (its table events stored) in prPasta.
    std::string Demo(const std::string& prPasta) {
        const TSaida r = Dorva("demo --pasta " + EntreAspas(prPasta));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // After a failure the path is still returned and the test goes on.
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        return prPasta + "/dorva-demo.fdb";
    }
    TSaida Sql(const std::string& prBanco, const std::string& prScript) {
        // The script lies directly in FPasta, outside the export folders, so ArquivosEm does not
        // meet it.
        const std::string wArquivo = FPasta + "/script.sql";
        GravarArquivoTexto(wArquivo, prScript);
        return Dorva("db sql " + EntreAspas(prBanco) + " " + EntreAspas(wArquivo));
    }
    // Counts every entry of the folder and fails the test for one not ending in ".xml". A folder
    // that does not exist makes directory_iterator throw, which also fails the test.
    static int ArquivosEm(const std::string& prPasta) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(prPasta)) {
            EXPECT_EQ(e.path().extension(), ".xml") << "a temporary file was left: " << e.path();
            ++n;
        }
        return n;
    }
    std::string FPasta;
};

}  // namespace

// Exports the same database twice, whole and then with three documents damaged, and compares the
// second run with the first instead of with a fixed number of demo events.
TEST_F(HostGravacao, DocumentoDanificadoNaoViraArquivoEOCodigoDeSaidaDiz) {
    const std::string wBanco = Demo(FPasta + "/dados");
    const TSaida wInteiro =
        Dorva("esocial xml --banco " + EntreAspas(wBanco) + " --saida " + EntreAspas(FPasta + "/antes"));
    ASSERT_EQ(wInteiro.Codigo, 0) << wInteiro.Texto;
    const int wTodos = ArquivosEm(FPasta + "/antes");
    // With three documents damaged below, four is the least that still leaves one whole document
    // to export (4 - 3 = 1).
    ASSERT_GE(wTodos, 4);

    // Three documents tampered with: a zlib header and garbage (10 and 14 bytes), and empty.
    const TSaida s = Sql(wBanco,
                         "update KRH_ESOCIAL_TARQUIVO_XML set BDXML = x'789C0102030405060708' where BDCODIGO = "
                         "(select first 1 skip 0 BDCODIGO from KRH_ESOCIAL_TARQUIVO_XML order by BDCODIGO);\n"
                         "update KRH_ESOCIAL_TARQUIVO_XML set BDXML = x'789C0102030405060708090A0B0C' where BDCODIGO = "
                         "(select first 1 skip 1 BDCODIGO from KRH_ESOCIAL_TARQUIVO_XML order by BDCODIGO);\n"
                         "update KRH_ESOCIAL_TARQUIVO_XML set BDXML = '' where BDCODIGO = "
                         "(select first 1 skip 2 BDCODIGO from KRH_ESOCIAL_TARQUIVO_XML order by BDCODIGO);\n");
    // The updates leave BDCODIGO alone, so skip 0, 1 and 2 count over the same order each time and
    // reach three different codes.
    ASSERT_EQ(s.Codigo, 0) << s.Texto;

    const TSaida r = Dorva("esocial xml --banco " + EntreAspas(wBanco) + " --saida " + EntreAspas(FPasta + "/depois"));
    // The run goes on past the damaged documents: the whole ones are written, the others counted,
    // and code 3 tells this from a run that stopped.
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("3 documento(s) danificado(s)"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find(std::to_string(wTodos - 3) + " documento(s) gravado(s)"), std::string::npos) << r.Texto;
    EXPECT_EQ(ArquivosEm(FPasta + "/depois"), wTodos - 3);
    for (const auto& e : std::filesystem::directory_iterator(FPasta + "/depois"))
        EXPECT_GT(std::filesystem::file_size(e.path()), 100u) << e.path();
}

TEST_F(HostGravacao, TextoComCaracteresDeControleERecusadoContadoENaoChegaCruAoTerminal) {
    const std::string wBanco = Demo(FPasta + "/dados");
    // ascii_char builds the control characters inside the database, so the script itself stays
    // printable text. The doubled quote in D''ÁVILA is one quote in SQL.
    const TSaida s = Sql(wBanco,
                         "update KRH_BASE_TVERBAS set BDDESCVER = 'SAL' || ascii_char(1) || 'ARIO ' || ascii_char(27) "
                         "|| '[31mVERMELHO' || ascii_char(27) || '[2J' where BDCODVER = 10;\n"
                         "update TEMPRESAS_REF set BDNOMEMP = 'PADARIA ' || ascii_char(27) || '[31mD''ÁVILA' || "
                         "ascii_char(7) where BDCODEMP = 1;\n");
    ASSERT_EQ(s.Codigo, 0) << s.Texto;
    const TSaida r =
        Dorva("esocial gerar --banco " + EntreAspas(wBanco) + " --evento S-1010 --empresa 1 --referencia 202401 --nao");
    EXPECT_EQ(r.Codigo, 3) << "a refused document is not a clean run\n" << r.Texto;
    EXPECT_NE(r.Texto.find("Geração concluída"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("1 documento(s) recusado(s)"), std::string::npos) << r.Texto;
    // The refusal must count as an error too. The leading space keeps a count such as "10 erro(s)"
    // from matching.
    EXPECT_EQ(r.Texto.find(" 0 erro(s)"), std::string::npos) << r.Texto;
    // Nothing of the database reaches the output raw; and written to a file (not a terminal),
    // the progress is plain lines: no carriage return, no escape of the program's own.
    EXPECT_EQ(r.Texto.find('\r'), std::string::npos);
    // This byte opens both sequences planted above, the colour and the clear-screen one.
    EXPECT_EQ(r.Texto.find('\x1b'), std::string::npos);
    EXPECT_NE(r.Texto.find("Geração do evento S-1010"), std::string::npos) << r.Texto;
    EXPECT_EQ(r.Texto.find('\x01'), std::string::npos);
    EXPECT_EQ(r.Texto.find('\x07'), std::string::npos);
    EXPECT_EQ(r.Texto.find("\x1b[31m"), std::string::npos);
    EXPECT_EQ(r.Texto.find("\x1b[2J"), std::string::npos);

    // A second run reads the finding back, so the refusal has to be stored and not just printed by
    // the generation.
    const TSaida i = Dorva("esocial inconformidades --banco " + EntreAspas(wBanco) + " --empresa 1");
    // The finding names the field by its registration label, not the document's element.
    EXPECT_NE(i.Texto.find("O texto do campo descrição da verba do evento S-1010"), std::string::npos) << i.Texto;
    EXPECT_EQ(i.Texto.find("dscRubr"), std::string::npos) << i.Texto;
    EXPECT_NE(i.Texto.find("código 0x01"), std::string::npos) << i.Texto;
}

// The paths mix accents with blanks, so both the quoting of the argument and its character set are
// put to the test.
TEST_F(HostGravacao, CaminhoComAcentosFuncionaEmTodosOsComandos) {
    const std::string wPasta = FPasta + "/Área de Trabalho/escritório";
    ASSERT_TRUE(ForceDirectories(wPasta));
    const std::string wBanco = wPasta + "/contábil.fdb";
    TSaida r = Dorva("db criar " + EntreAspas(wBanco));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    r = Sql(wBanco, "insert into TEMPRESAS (BDCODEMP) values (5);\n");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    // A second database beside the first: the one made by "db criar" got just one inserted row,
    // while the commands below need the demo's events.
    const std::string wDemo = Demo(wPasta + "/demonstração");
    for (const std::string& a :
         {"esocial eventos --banco " + EntreAspas(wDemo), "esocial inconformidades --banco " + EntreAspas(wDemo),
          "esocial xml --banco " + EntreAspas(wDemo) + " --saida " + EntreAspas(wPasta + "/xml ç"),
          "esocial gerar --banco " + EntreAspas(wDemo) + " --evento S-1010 --empresa 1 --referencia 202401 --nao"}) {
        r = Dorva(a);
        EXPECT_EQ(r.Codigo, 0) << a << "\n" << r.Texto;
        // Firebird uses this word in its error for text it cannot convert between character sets.
        EXPECT_EQ(r.Texto.find("transliterate"), std::string::npos) << a << "\n" << r.Texto;
    }
    // The folder is made by the "esocial xml" run of the loop, so this count has to come after it.
    EXPECT_GE(ArquivosEm(wPasta + "/xml ç"), 4);
}

TEST_F(HostGravacao, XmlComBancoInexistenteNaoCriaPasta) {
    const TSaida r =
        Dorva("esocial xml --banco " + EntreAspas(FPasta + "/nao.fdb") + " --saida " + EntreAspas(FPasta + "/saida"));
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("não existe"), std::string::npos) << r.Texto;
    // The database has to be checked before the output folder is made, or a mistyped path would
    // leave an empty folder behind.
    EXPECT_FALSE(std::filesystem::exists(FPasta + "/saida"));
}

TEST_F(HostGravacao, TodasAsEmpresasSemReferenciaEUsoInvalidoENaoSucessoVazio) {
    const std::string wBanco = Demo(FPasta + "/dados");
    // Neither --empresa nor --referencia is given, so no single company's start month can stand in
    // for the missing one, and the line is refused as wrong usage.
    const TSaida r = Dorva("esocial gerar --banco " + EntreAspas(wBanco) + " --evento S-1005 --nao");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    EXPECT_NE(r.Texto.find("--referencia AAAAMM"), std::string::npos) << r.Texto;
    EXPECT_EQ(r.Texto.find("Geração concluída"), std::string::npos) << r.Texto;
}
