// The source-cursor functions of the import's scripts: gathering and running statements on
// the three cursors, and numbers read from their fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "TesteComBanco.h"
#include "uDespachoFuncoesImportacao.h"
#include "uFuncoesFontesImportacao.h"
#include "uUtilImportadorConcorrentes.h"
#include "ufrImportacaoConcorrentes.h"

namespace {

namespace fs = std::filesystem;

// Calls one function as a script would and gives the answer as text. A null is written as
// "<null>", so that a null field cannot be mistaken for an empty one, and an exception becomes
// "ERRO: " and its text.
std::string Chama(TDespachoFuncoesImportacao& d, const std::string& prNome, const std::vector<Variant>& prArgs = {}) {
    TArgs a;
    a.Values = TValoresArgs(prArgs);
    a.Count = static_cast<int>(prArgs.size());
    Variant v;
    bool wDone = false;
    try {
        d.GetValue(nullptr, prNome, v, a, wDone);
    } catch (const std::exception& e) {
        return std::string("ERRO: ") + e.what();
    }
    return v.IsNull() ? "<null>" : fVarStr(v);
}

// Adds two things to the database and host context: an object that takes the place of the dialogs,
// and the table ORIGEM, whose four values are a decimal point, thousands with a comma, a null and
// a text that is no number.
class FuncoesFontes : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        FContexto = std::make_unique<TContextoHost::TGuarda>();
        const fs::path p = fs::path(PastaTemporaria()) /
                           ("fon_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(p);
        fs::create_directories(p);
        ContextoHost().SetPastaPrograma(p.string() + "/");
        ContextoHost().ProjectDebug = false;
        // In place before a test runs a function that may show a message. It keeps the texts
        // shown, which InstrucoesEErros counts.
        FDialogos = std::make_unique<TRespondedorRoteirizado>();
        Executar("create table ORIGEM (COD integer, VALOR varchar(20))");
        Executar("insert into ORIGEM values (1, '12.5')");
        Executar("insert into ORIGEM values (2, '1.234,56')");
        Executar("insert into ORIGEM values (3, null)");
        Executar("insert into ORIGEM values (4, 'abc')");
    }
    void TearDown() override {
        // Released in the reverse order of SetUp, with the database last.
        FDialogos.reset();
        FContexto.reset();
        TesteComBanco::TearDown();
    }
    std::unique_ptr<TContextoHost::TGuarda> FContexto;
    std::unique_ptr<TRespondedorRoteirizado> FDialogos;
};

// A lone point is read as the decimal mark, so "12.5" is 12.5. With a comma present the points
// separate thousands, so "1.234,56" is 1234.56. The other two arguments are the function and field
// names.
TEST(NumeroDoCampo, Casos) {
    using FontesImportacao::NumeroDoCampo;
    EXPECT_DOUBLE_EQ(NumeroDoCampo("12.5", "pCampoNum", "V"), 12.5);
    EXPECT_DOUBLE_EQ(NumeroDoCampo("12,5", "pCampoNum", "V"), 12.5);
    EXPECT_DOUBLE_EQ(NumeroDoCampo("1.234,56", "pCampoNum", "V"), 1234.56);
    EXPECT_DOUBLE_EQ(NumeroDoCampo("1.234.567,8", "pCampoNum", "V"), 1234567.8);
    EXPECT_DOUBLE_EQ(NumeroDoCampo("-3", "pCampoNum", "V"), -3);
    EXPECT_DOUBLE_EQ(NumeroDoCampo("", "pCampoNum", "V"), 0);
    // In "1.23,4" the group after the point has two digits instead of three, and "12," has no
    // digit after its comma. Both are refused rather than read as a nearby number.
    for (const char* t : {"abc", "1.23,4", "12,", "-", "1 2"})
        EXPECT_THROW(NumeroDoCampo(t, "pCampoNum", "V"), Exception) << t;
}

// The statements of two cursors are gathered in turns, so a buffer shared between them would show
// up in the texts compared below.
TEST_F(FuncoesFontes, CursoresIndependentesECampos) {
    TfrImportacaoConcorrentes f(nullptr, false);
    TDespachoFuncoesImportacao& d = *f.Despacho;
    Chama(d, "pSQL", {"select * from ORIGEM"});
    Chama(d, "pSQLAux", {"select COD from ORIGEM where COD > 2"});
    Chama(d, "pSQL", {"order by COD"});
    // Each piece is added with a carriage return in front, which also keeps ORIGEM and order from
    // running together.
    EXPECT_EQ(f.wpSQL, "\rselect * from ORIGEM\rorder by COD");
    EXPECT_EQ(Chama(d, "pExecutaSQL"), "True");
    EXPECT_EQ(f.wpSQL, "");
    EXPECT_EQ(f.wpSQLAux, "\rselect COD from ORIGEM where COD > 2");  // untouched by the main cursor
    // Running the main cursor sets the progress bar's maximum to the number of records, the four
    // rows of ORIGEM.
    EXPECT_EQ(f.pbAtual->Max, 4);
    EXPECT_EQ(Chama(d, "pCampoNum", {"VALOR"}), "12.5");
    Chama(d, "pProximo");
    EXPECT_EQ(Chama(d, "pCampoNum", {"VALOR"}), "1234.56");
    Chama(d, "pProximo");
    EXPECT_EQ(Chama(d, "pCampoNum", {"VALOR"}), "0");  // null
    Chama(d, "pProximo");
    EXPECT_EQ(Chama(d, "pCampoNum", {"VALOR"}).rfind("ERRO: pCampoNum: o campo VALOR tem o valor 'abc'", 0), 0u);

    // The select yields COD 3 and 4: the first step moves to 4, and the second goes past the last
    // record.
    EXPECT_EQ(Chama(d, "pExecutaSQLAux"), "True");
    EXPECT_EQ(f.wpSQLAux, "");
    EXPECT_EQ(Chama(d, "pFimArquivoImportacaoAux"), "False");
    EXPECT_EQ(Chama(d, "pCampoImpAux", {"COD"}), "3");
    EXPECT_EQ(Chama(d, "pCampoNumAux", {"COD"}), "3");
    EXPECT_EQ(Chama(d, "pProximoAux"), "True");
    EXPECT_EQ(Chama(d, "pCampoImpAux", {"COD"}), "4");
    Chama(d, "pProximoAux");
    EXPECT_EQ(Chama(d, "pFimArquivoImportacaoAux"), "True");
    // The second auxiliary cursor has run nothing yet, so the field is reported as missing.
    EXPECT_EQ(Chama(d, "pCampoImpAux2", {"COD"}).rfind("ERRO: Erro em pCampoImpAux2: Não existe o campo COD", 0), 0u);

    Chama(d, "pSQLAux2", {"select VALOR from ORIGEM where COD = 3"});
    EXPECT_EQ(Chama(d, "pExecutaSQLAux2"), "True");
    EXPECT_EQ(Chama(d, "pCampoImpAux2", {"VALOR"}), "<null>");
    EXPECT_EQ(Chama(d, "pSetFormatoData", {"dd/mm/yyyy"}), "dd/mm/yyyy");
    EXPECT_EQ(f.wFormatoData, "dd/mm/yyyy");

    // Blanks around the name are ignored. In the next call the quotes count as part of the name,
    // and no table is called that.
    EXPECT_EQ(Chama(d, "pVerificaSeTabelaExiste", {" origem "}), "True");
    EXPECT_EQ(Chama(d, "pVerificaSeTabelaExiste", {"ORIGEM' or '1'='1"}), "False");
    EXPECT_EQ(Chama(d, "pVerificaSeTabelaExiste", {}),
              "ERRO: pVerificaSeTabelaExiste: Número de parâmetros inválidos!");
    // The answer describes the table as it was before the call, so the same function answers
    // differently the second time.
    EXPECT_EQ(Chama(d, "pBancoVazio"), "0");  // empty: seeded now
    EXPECT_GT(Valor("select count(*) from TBANCOS").AsInteger(), 200);
    EXPECT_NE(Chama(d, "pBancoVazio"), "0");
}

// Follows what the script receives, what is left in the buffer and how many messages are shown,
// for statements that succeed and statements that fail.
TEST_F(FuncoesFontes, InstrucoesEErros) {
    TfrImportacaoConcorrentes f(nullptr, false);
    TDespachoFuncoesImportacao& d = *f.Despacho;
    Chama(d, "pSQL", {"update ORIGEM set VALOR = '0' where COD = 1"});
    // A statement without a result set also answers True, and its change is visible to the query
    // that follows.
    EXPECT_EQ(Chama(d, "pExecutaSQL"), "True");
    EXPECT_EQ(Valor("select VALOR from ORIGEM where COD = 1").AsString(), "0");

    // An index that already exists: no message, an empty result.
    Chama(d, "pSQL", {"create index IX_ORIGEM on ORIGEM (COD)"});
    EXPECT_EQ(Chama(d, "pExecutaSQL"), "True");
    Chama(d, "pSQL", {"create index IX_ORIGEM on ORIGEM (COD)"});
    // The number of messages so far is the base for the checks below, which look at whether it
    // grows.
    const size_t wAntes = FDialogos->Textos().size();
    EXPECT_EQ(Chama(d, "pExecutaSQL"), "");
    EXPECT_EQ(FDialogos->Textos().size(), wAntes);

    // The flag False: the error is not shown, the result is empty, the buffer emptied.
    Chama(d, "pSQLAux", {"select * from TABELA_QUE_NAO_EXISTE"});
    EXPECT_EQ(Chama(d, "pExecutaSQLAux", {"False"}), "");
    EXPECT_EQ(f.wpSQLAux, "");
    EXPECT_EQ(FDialogos->Textos().size(), wAntes);

    // Otherwise the error is shown and the script goes on.
    Chama(d, "pSQLAux", {"delete from TABELA_QUE_NAO_EXISTE"});
    EXPECT_EQ(Chama(d, "pExecutaSQLAux", {"True"}), "");
    // Exactly one message more than before: the two silent failures above added none.
    ASSERT_EQ(FDialogos->Textos().size(), wAntes + 1);
}

}  // namespace
