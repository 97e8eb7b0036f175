// PumpDB, PumpDBSetValor and PumpCSV as the scripts call them: the extra column given twice
// keeps its last value, a delimited file arrives whole in its code page, and a file outside the
// source folder is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImportacaoTeste.h"
#include "uEscritaParadox.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

class PumpDBScript : public ImportacaoTeste {
protected:
    // Runs prTexto as the only script of a layout that reads the database (no source files).
    bool Roda(const std::string& prTexto) {
        Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
        Arquivo("SCRIPTS/teste/CBANCO.pas", "");
        Arquivo("SCRIPTS/teste/CARGAS.pas", "//$01\n" + prTexto);
        TfrImportacaoConcorrentes f(nullptr, false);
        f.RaizOrigem = FOrigem;
        return RodaTodosComoNova(f, FErro);
    }
    std::string FErro;
};

}  // namespace

TEST_F(PumpDBScript, ValorExtraRepetidoFicaComOUltimoEArquivoForaDaOrigemRecusado) {
    PreparaBase();
    fs::create_directories(FOrigem + "px");
    EscreveTabelaParadox(FOrigem + "px/CARGOS.DB", {{"CODIGO", 'S'}, {"DESCRICAO", 'A', 20}},
                         {{"1", "CONFEITEIRA"}, {"2", "GERENTE"}});
    const std::string wArquivo = FOrigem + "px/CARGOS.DB";
    ASSERT_TRUE(
        Roda("begin\n  PumpDBSetValor('BDLOTE', 'INTEGER', '1');\n  PumpDBSetValor('bdlote', 'INTEGER', "
             "'7');\n  PumpDB('" +
             wArquivo + "', 'X_CARGOS');\nend.\n"))
        << FErro;
    EXPECT_EQ(
        Valor("select list(CODIGO || '/' || BDLOTE, ' ') from (select * from X_CARGOS order by CODIGO)").AsString(),
        "1/7 2/7");
    // The same table outside the source folder (the program folder is beside it).
    fs::copy_file(wArquivo, FPrograma + "CARGOS.DB");
    EXPECT_FALSE(Roda("begin\n  PumpDB('" + FOrigem + "../programa/CARGOS.DB', 'Y_CARGOS');\nend.\n"));
    EXPECT_NE(FErro.find("está fora da pasta de origem"), std::string::npos) << FErro;
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'Y_CARGOS'").AsInteger(), 0);
}

// PumpCSV as the scripts call it: a Windows-1252 file arrives in its letters, a field past 255
// characters whole (also from a second file of the same name), a value holding quotes as it is,
// and a file outside the source folder is refused.
TEST_F(PumpDBScript, CSVEmWindows1252CamposLongosEArquivoForaDaOrigemRecusado) {
    PreparaBase();
    fs::create_directories(FOrigem + "csv/a");
    fs::create_directories(FOrigem + "csv/b");
    const std::string wLongo(300, 'x'), wMaisLongo(700, 'y');
    std::ofstream(FOrigem + "csv/a/PESSOA.csv", std::ios::binary)
        << "1;Jo\xE3o Concei\xE7\xE3o;" + wLongo + "\r\n2;D'\xC1vila') or ('1'='1;\r\n";
    std::ofstream(FOrigem + "csv/b/PESSOA.csv", std::ios::binary) << "3;Jos\xC3\xA9;" + wMaisLongo + "\n";
    ASSERT_TRUE(Roda("begin\n  PumpCSV('" + FOrigem + "csv/a/PESSOA.csv', ';');\n  PumpCSV('" + FOrigem +
                     "csv/b/PESSOA.csv', ';');\nend.\n"))
        << FErro;
    EXPECT_EQ(Valor("select list(Col0 || '/' || Col1 || '/' || char_length(coalesce(Col2, '')), ' ') from (select * "
                    "from PESSOA order by Col0)")
                  .AsString(),
              "1/João Conceição/300 2/D'Ávila') or ('1'='1/0 3/José/700");
    // A file beside the source folder.
    std::ofstream(FPrograma + "FORA.csv") << "1;a\n";
    EXPECT_FALSE(Roda("begin\n  PumpCSV('" + FOrigem + "../programa/FORA.csv', ';');\nend.\n"));
    EXPECT_NE(FErro.find("PumpCSV: o arquivo"), std::string::npos) << FErro;
    EXPECT_NE(FErro.find("está fora da pasta de origem"), std::string::npos) << FErro;
    EXPECT_EQ(Valor("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'FORA'").AsInteger(), 0);
}
