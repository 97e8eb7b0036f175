// "dorva importar associacoes" as a clerk runs it: a layout's pay-item pairs and the mapping
// screens' files out and back, the screens' checks on closing, and the usage errors.
#include <gtest/gtest.h>

#include <fstream>

#include "DorvaTeste.h"

namespace {

// Seeds one small set of rows per mapping table. Dorva closes the test's connection for each run
// and reopens it afterwards, so a test can change and query the same database between runs.
class HostAssociacoes : public HostComBanco {
protected:
    void SetUp() override {
        HostComBanco::SetUp();
        // Named after the running test, so that the tests of this fixture do not share a file.
        FArquivo =
            PastaTemporaria() + "/assoc_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv";
        // A file left by an earlier run must not pass for this run's export. There may be none, so
        // the result is ignored.
        std::remove(FArquivo.c_str());
        Executar("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO) values (2, 'DISPENSA')");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (10, 'SALARIO')");
        // The description holds both the ^ separator and double quotes, so the round trip has to
        // quote and unquote it.
        Executar(
            "insert into KRH_TASSPRES (BDLAYOUT, BDMOTIVO, BDDESCRICAO, BDCODPRES) values ('L1', '01', 'Sem ^ "
            "\"justa\"', 2)");
        Executar("insert into KRH_TASSPRES (BDLAYOUT, BDMOTIVO, BDDESCRICAO, BDCODPRES) values ('L2', '02', 'B', 0)");
        Executar(
            "insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values ('L1', '5', 'S', 10)");
        // The code 0 is what --verificar complains about until a test sets another one.
        Executar("insert into KRH_TASSSINTRAB (BDLAYOUT, BDORIGI, BDDESCRICAO, BDCODSINTRAB) values ('L1', 5, 'X', 0)");
    }
    // Binary mode keeps the \r\n line ends for the exact comparisons. A file that was not written
    // reads as an empty string.
    std::string Le() const {
        std::ifstream f(FArquivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string FArquivo;
};

}  // namespace

TEST_F(HostAssociacoes, ExportaEImportaAsTelas) {
    const std::string a = " --exportar " + EntreAspas(FArquivo);
    TSaidaDorva r = Dorva("importar associacoes --banco @B --layout L1 --tabela rescisao" + a);
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Arquivo gerado com sucesso!"), std::string::npos);
    // The L2 row is expected although the command names L1: the rescisao export is not limited to
    // the layout. Sem ^ "justa" is wrapped in quotes with its inner quotes doubled, while plain
    // fields stay bare.
    EXPECT_EQ(Le(), "L1^01^\"Sem ^ \"\"justa\"\"\"^2\r\nL2^02^B^0\r\n");
    // With the table emptied, the rows found afterwards can only have come from the file.
    Executar("delete from KRH_TASSPRES");
    r = Dorva("importar associacoes --banco @B --layout L1 --tabela rescisao --importar " + EntreAspas(FArquivo));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Importação concluída!"), std::string::npos);
    EXPECT_EQ(Valor("select BDDESCRICAO from KRH_TASSPRES where BDLAYOUT = 'L1'").AsString(), "Sem ^ \"justa\"");
    EXPECT_EQ(Valor("select count(*) from KRH_TASSPRES").AsInteger(), 2);

    // The layout's pay items: only its own lines.
    r = Dorva("importar associacoes --banco @B --layout L1" + a);
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Le(), "L1^5^S^10\r\n");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // dorva reads it. Its first line fits L1 and its second belongs to another layout.
    std::ofstream(FArquivo, std::ios::binary) << "L1^6^T^10\r\nL9^7^U^10\r\n";
    r = Dorva("importar associacoes --banco @B --layout L1 --importar " + EntreAspas(FArquivo));
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("Linha 2: é do layout \"L9\""), std::string::npos);
    // The seeded item 5 plus item 6 from the first line: the good line stays stored although the
    // run ends with code 1.
    EXPECT_EQ(Valor("select count(*) from KRH_TASSVERB").AsInteger(), 2);
}

TEST_F(HostAssociacoes, ConferenciaEUso) {
    // A failed check of the data ends with code 1, while the wrong command lines below end with
    // code 2.
    TSaidaDorva r = Dorva("importar associacoes --banco @B --layout L1 --tabela sindicatos --verificar");
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_NE(r.Texto.find("Informe um código para todos o sindicato dos trabalhadores"), std::string::npos);
    Executar("update KRH_TASSSINTRAB set BDCODSINTRAB = 5");
    r = Dorva("importar associacoes --banco @B --layout L1 --tabela sindicatos --verificar");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    struct TCaso {
        const char* Args;
        const char* Trecho;
    };
    // The first two cases give none and then two of the three actions, where exactly one is
    // required. The database exists in every case, so the code 2 comes from the arguments alone.
    const TCaso cCasos[] = {
        {"--layout L1", "Use uma só de --exportar, --importar ou --verificar"},
        {"--layout L1 --verificar --exportar x.csv", "Use uma só"},
        {"--exportar x.csv", "Falta a opção --layout"},
        {"--layout L1 --tabela contas --verificar", "Tabela inválida: contas"},
        {"--layout L1 --tabela sindicatos --exportar x.csv", "não exporta nem importa"},
        {"--layout L1 --tabela verbas --verificar", "--verificar vale para"},
        {"--layout L1 --verificar sobra", "sobra"},
        {"--layout L1 --verificar --sim", "--sim"},
    };
    for (const auto& c : cCasos) {
        r = Dorva(std::string("importar associacoes --banco @B ") + c.Args);
        EXPECT_EQ(r.Codigo, 2) << c.Args << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Trecho), std::string::npos) << c.Args << "\n" << r.Texto;
    }
}
