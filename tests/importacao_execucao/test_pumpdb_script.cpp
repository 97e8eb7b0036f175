// PumpDB and PumpDBSetValor as the scripts call them: the extra column given twice keeps its
// last value, and a file outside the source folder is refused.
#include <gtest/gtest.h>

#include <filesystem>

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
        f.cbTipoImportacao->SetItemIndex(0);
        f.cbTipoImportacaoChange();
        f.ckSelectAllEmp->SetChecked(true);
        f.ckSelectAllEmpClick();
        const bool r = f.btOKClick();
        FErro = f.ErroExecucao();
        return r;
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
