// The host program as a user runs it: bad input ends with a Portuguese message and a
// non-zero exit, the database commands work, and the demo stores a valid S-1000 document.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DorvaTeste.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "VCL/SysUtils.h"

namespace {

struct TResultado {
    int Codigo;
    std::string Saida;  // stdout and stderr together
};

TResultado Rodar(const std::string& prArgs) {
    const TSaidaDorva r = ExecutaDorva(prArgs);
    return {r.Codigo, r.Texto};
}

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        char wModelo[] = "/tmp/dorva-host-XXXXXX";
        FPasta = mkdtemp(wModelo);
    }
    void TearDown() override { std::filesystem::remove_all(FPasta); }
    std::string FPasta;
};

}  // namespace

TEST_F(Host, EntradaRuimTerminaComMensagemEErro) {
    GravarArquivoTexto(FPasta + "/ok.sql", "select 1 from rdb$database;");
    struct Caso {
        const char* Id;
        std::string Args;
        int Codigo;
        const char* Mensagem;
    } const cCasos[] = {
        {"sem-argumentos", "", 2, "Uso:"},
        {"comando-desconhecido", "xpto", 2, "Comando desconhecido: xpto"},
        {"opcao-desconhecida", "demo --xpto", 2, "Opção desconhecida: --xpto"},
        {"opcao-sem-valor", "demo --pasta", 2, "exige um valor"},
        {"pasta-sem-escrita", "demo --pasta /proc/dorva-nao", 1, "Não foi possível"},
        {"script-inexistente", "db sql " + FPasta + "/b.fdb " + FPasta + "/nao.sql", 1, "não existe"},
        {"banco-inexistente", "db sql " + FPasta + "/nao.fdb " + FPasta + "/ok.sql", 1, "não existe"},
        {"criar-sem-pasta", "db criar " + FPasta + "/nao/existe/b.fdb", 1, "não existe"},
        {"db-sem-subcomando", "db", 2, "Falta o subcomando"},
    };
    for (const auto& c : cCasos) {
        const TResultado r = Rodar(c.Args);
        EXPECT_EQ(r.Codigo, c.Codigo) << c.Id << ": " << r.Saida;
        EXPECT_NE(r.Saida.find(c.Mensagem), std::string::npos) << c.Id << ": " << r.Saida;
        EXPECT_EQ(r.Saida.find("terminate called"), std::string::npos) << c.Id;
    }
    for (const char* a : {"--help", "db --help", "demo --help"}) EXPECT_EQ(Rodar(a).Codigo, 0) << a;
}

TEST_F(Host, ScriptComErroNomeiaOComandoEDesfazTudo) {
    const std::string wBanco = FPasta + "/b.fdb";
    ASSERT_EQ(Rodar("db criar " + wBanco).Codigo, 0);
    EXPECT_EQ(Rodar("db criar " + wBanco).Codigo, 1) << "an existing database is never overwritten";
    GravarArquivoTexto(FPasta + "/s.sql",
                       "insert into TEMPRESAS (BDCODEMP) values (5);\n"
                       "-- the next one fails\n"
                       "insert into TEMPRESAS (BDCODEMP) values (5);\n");
    TResultado r = Rodar("db sql " + wBanco + " " + FPasta + "/s.sql");
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_NE(r.Saida.find("linha 3"), std::string::npos) << r.Saida;
    EXPECT_NE(r.Saida.find("PK_TEMPRESAS"), std::string::npos) << r.Saida;
    GravarArquivoTexto(FPasta + "/c.sql", "insert into TEMPRESAS (BDCODEMP) values (5);\n");
    r = Rodar("db sql " + wBanco + " " + FPasta + "/c.sql");
    EXPECT_EQ(r.Codigo, 0) << "the failed script left nothing behind: " << r.Saida;
}

TEST_F(Host, DemoGravaUmS1000Valido) {
    const TResultado r = Rodar("demo --pasta " + FPasta + "/dados");
    ASSERT_EQ(r.Codigo, 0) << r.Saida;
    EXPECT_NE(r.Saida.find("Resumo da demonstração"), std::string::npos) << r.Saida;
    const std::string wXML = FPasta + "/dados/S-1000-demo.xml";
    ASSERT_TRUE(FileExists(wXML));
    const TResultadoEsquemaeSocial wCheck = TValidadorEsquemaeSocial::Validar(LerArquivoTexto(wXML));
    EXPECT_TRUE(wCheck.Valido) << wCheck.Texto();
    // Every event the demo stored passes the published schema.
    int wEventos = 0;
    for (const auto& f : std::filesystem::directory_iterator(FPasta + "/dados/eventos")) {
        ++wEventos;
        const TResultadoEsquemaeSocial wCheckEvento = TValidadorEsquemaeSocial::Validar(LerArquivoTexto(f.path()));
        EXPECT_TRUE(wCheckEvento.Valido) << f.path() << ": " << wCheckEvento.Texto();
    }
    EXPECT_GE(wEventos, 1) << r.Saida;
    EXPECT_NE(r.Saida.find("S-1000: 1 evento(s) gravado(s)"), std::string::npos) << r.Saida;
    // The leave and the later dependant's change follow the first worker's admission: the event
    // file by kind shows them where the admission run's own count does not.
    // The health and safety events come between them in code order: the CAT and its reopening
    // (S-2210), the health certificate (S-2220) and the toxicology exam (S-2221).
    // Company 2's admissions (two generated, one taken over) count with the demo company's eight
    // (the dismissed worker's and the intermittent worker's among them), and the change its previous system had left to
    // send with the demo company's two; the month's vacation leave with the first worker's leave.
    EXPECT_NE(r.Saida.find("S-2200 11, S-2205 3, S-2206 1, S-2210 2, S-2220 1, S-2221 1, S-2230 2"), std::string::npos)
        << r.Saida;
    // The manual exclusion of a remuneration the previous system sent: its S-3000 is stored
    // (and its document written and schema-checked above with the others).
    // The labour claim's S-2500 and S-2501 come before it in code order.
    EXPECT_NE(r.Saida.find(", S-2500 1, S-2501 1, S-3000 1"), std::string::npos) << r.Saida;
    EXPECT_EQ(Rodar("demo --pasta " + FPasta + "/dados").Codigo, 0) << "the demo runs again on the same folder";
}
