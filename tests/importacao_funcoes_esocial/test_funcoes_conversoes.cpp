// Value conversions, the script list and the accounting entries.
#include <gtest/gtest.h>

#include "FuncoesTeste.h"
#include "uFuncoesConversoesImportacao.h"

// Each row is one call, and Confere names its Id when it fails. A row with a fifth value expects
// an error containing that text, and its fourth value is then not compared.
TEST_F(FuncoesTeste, ConversoesTabelaDeCasos) {
    Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (26, 'SP', 'SAO PAULO')");
    // The city points to state 26, so "SAO PAULO@SP" needs both rows: SP leads to 26, and the name
    // within 26 leads to 3550. The IBGE code 3550308 leads to the same 3550, the table's own code.
    Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (3550, 'SAO PAULO', 26, 3550308)");
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (105, 'BRASIL')");
    // Ç and Ã of a word written as UTF-8 and read back one byte per character.
    const std::string wQuebrado = "CONCEI\u00C3\u2021\u00C3\u0192O \u00C3\u2030 \u00C3\u201D \u00C3\u0081";
    // Decimals are cut, not rounded: 12,3456 with two places is 12,34. IndexOf counts from 0 and
    // in characters, so B in "ÁAB" is at 2 although Á takes two bytes in UTF-8.
    // fAddCaracteresDireitaOUEsquerda trims first: " 12 " with three zeros on the left is 00012, a
    // size of 5 gives the same, and a size of 2 adds nothing.
    const TCasoFuncao cCasos[] = {
        {"decimais cortados", "pCasasDecimais", {"12,3456", 2}, "12,34"},
        {"decimais sem virgula", "pCasasDecimais", {"12", 2}, ""},
        {"decimais so virgula", "pCasasDecimais", {"12,", 2}, "12,"},
        {"decimais vazio", "pCasasDecimais", {"", 2}, ""},
        {"decimais nao numero", "pCasasDecimais", {"12,3", "x"}, "", "não é um número inteiro"},
        {"zeros vazio", "pSohZeros", {""}, "True"},
        {"zeros 000", "pSohZeros", {"000"}, "True"},
        {"zeros com virgula", "pSohZeros", {"0,0"}, "False"},
        {"indexof achou", "IndexOf", {"B", "ABC"}, "1"},
        {"indexof nao achou", "IndexOf", {"X", "ABC"}, "-1"},
        {"indexof conta caracteres", "IndexOf", {"B", "\u00C1AB"}, "2"},
        {"completa pela contagem", "fAddCaracteresDireitaOUEsquerda", {" 12 ", "0", true, 3, 0}, "00012"},
        {"completa pelo tamanho", "fAddCaracteresDireitaOUEsquerda", {" 12 ", "0", true, 3, 5}, "00012"},
        {"ja do tamanho", "fAddCaracteresDireitaOUEsquerda", {" 12 ", "0", true, 3, 2}, "12"},
        {"completa a direita", "fAddCaracteresDireitaOUEsquerda", {"12", "x", false, 2, 0}, "12xx"},
        {"completa sem todos",
         "fAddCaracteresDireitaOUEsquerda",
         {"12", "x", false},
         "",
         "fAddCaracteresDireitaOUEsquerda: Número de parâmetros inválidos!"},
        {"acentos recuperados", "pCaracteresInvalidos", {wQuebrado}, "CONCEIÇÃO É Ó Á"},
        {"acentos intactos", "pCaracteresInvalidos", {"AÇÃO"}, "AÇÃO"},
        {"so numeros", "pSohNumeros", {"11.444.777/0001-61"}, "11444777000161"},
        {"strzero", "StrZero", {7, 4}, "0007"},
        {"strzero nao numero", "StrZero", {"x", 3}, "000"},
        {"troca com caixa", "pStrTran", {"aAa", "a", "b"}, "bAb"},
        {"troca vazio", "pStrTran", {"abc", "", "x"}, "abc"},
        {"inc", "Inc", {41}, "42"},
        {"inc nao numero", "Inc", {"x"}, "", "não é um número inteiro"},
        {"cei valido", "pValidaCNPJ", {"12.345.67890/10"}, "True"},
        {"cei invalido", "pValidaCNPJ", {"12.345.67890/11"}, "False"},
        {"cnpj valido", "pValidaCNPJ", {"11444777000161"}, "True"},
        {"cpf valido", "pValidaCNPJ", {"529.982.247-25"}, "True"},
        {"invalido", "pValidaCNPJ", {"11444777000162"}, "False"},
        {"mascara cnpj", "pFormataCNPJCEICPF", {"11444777000161"}, "11.444.777/0001-61"},
        {"mascara cpf", "pFormataCNPJCEICPF", {"52998224725"}, "529.982.247-25"},
        {"trata cnpj", "pTrataCNPJ", {"11444777000161"}, "11.444.777/0001-61"},
        {"trata cnpj invalido", "pTrataCNPJ", {"123"}, "000.000.000/000-00"},
        {"pais sem texto", "fTrataPais", {}, "", "fTrataPais: Parâmetros inválidos!"},
        {"cidade com dois", "fTrataCidade", {"X", true}, "", "fTrataCidade: Parâmetros inválidos!"},
        {"cidade desconhecida", "fTrataCidade", {"NENHUMA@XX"}, "0"},
        {"cidade pelo ibge", "fTrataCidade", {"3550308"}, "3550"},
        {"cidade pelo nome e uf", "fTrataCidade", {"SAO PAULO@SP"}, "3550"},
        {"uf", "fTrataUf", {"SP"}, "26"},
        {"uf desconhecida", "fTrataUf", {"XX"}, ""},
        {"pais pelo numero", "fTrataPais", {"105"}, "105"},
        {"pais pelo nome", "fTrataPais", {"BRASIL"}, "105"},
    };
    Confere(cCasos);
}

// One list lives through the whole test, so each check depends on the calls before it.
TEST_F(FuncoesTeste, ListaDoScript) {
    // A list that does not exist reads as empty.
    EXPECT_EQ(Texto("pSLCount"), "0");
    // With no list an index is answered as empty, while further down, with a list of three, index
    // 3 is an error.
    EXPECT_EQ(Texto("pSLValue", {0}), "");
    EXPECT_EQ(Texto("pSLIndexOf", {"a"}), "-1");
    EXPECT_EQ(Texto("pSLText"), "");
    // Sorting and clearing a list that does not exist must simply do nothing; an exception here
    // would fail the test.
    ChamaFuncao(*FForm, "pSLSort");
    ChamaFuncao(*FForm, "pSLClear");

    // No pSLCreate came before, so pSLAdd makes the list itself when there is none.
    ChamaFuncao(*FForm, "pSLAdd", {"b"});
    ChamaFuncao(*FForm, "pSLAdd", {"abc"});
    ChamaFuncao(*FForm, "pSLAdd", {"b"});  // duplicates kept
    EXPECT_EQ(Texto("pSLCount"), "3");
    // The search ignores case and counts from 0: "ABC" finds "abc", the second item.
    EXPECT_EQ(Texto("pSLIndexOf", {"ABC"}), "1");
    EXPECT_EQ(Texto("pSLValue", {2}), "b");
    // With three items the last index is 2, so 3 is the first one out of bounds.
    EXPECT_NE(ErroFuncao(*FForm, "pSLValue", {3}).find("List index out of bounds"), std::string::npos);
    EXPECT_NE(ErroFuncao(*FForm, "pSLValue", {"x"}).find("não é um número inteiro"), std::string::npos);
    ChamaFuncao(*FForm, "pSLSort");
    // Sorting moves "abc" ahead of both "b" items. Each item ends with a line break, the last one
    // included.
    EXPECT_EQ(Texto("pSLText"), "abc\r\nb\r\nb\r\n");
    ChamaFuncao(*FForm, "pSLCreate");  // an existing list stays as it is
    EXPECT_EQ(Texto("pSLCount"), "3");
    ChamaFuncao(*FForm, "pSLClear");
    EXPECT_EQ(Texto("pSLCount"), "0");
    ChamaFuncao(*FForm, "pSLAdd", {"a"});
    ChamaFuncao(*FForm, "pSLAdd", {"b"});
    EXPECT_EQ(Texto("pSLText"), "a\r\nb\r\n");
    // After being freed the list reads as empty again, just as before it was first created.
    ChamaFuncao(*FForm, "pSLFree");
    EXPECT_EQ(Texto("pSLCount"), "0");
    EXPECT_NE(ErroFuncao(*FForm, "pSLAdd", {}).find("pSLAdd: Número de parâmetros inválido!"), std::string::npos);
}

namespace {

// Sets up a small accounting origin, with its chart of accounts, entries and cost-centre splits,
// and the destination company 2. The tests run the import and look at what reaches the
// KTRE_EMPRESAS tables. The origin's columns are text, so dates, values and codes must be
// converted on the way.
class Lancamentos : public FuncoesTeste {
protected:
    void SetUp() override {
        FuncoesTeste::SetUp();
        // Later than the month of the first entry, so the 202401 found in that entry's
        // BDREFERENCIA cannot have come from here.
        ContextoHost().WP_REFERENCIA = 202403;
        // User 3 is inserted before user 1, yet the booked entry carries 1, so insertion order
        // does not decide which user is taken.
        Executar("insert into TUSUARIO (BDCODUSU) values (3)");
        Executar("insert into TUSUARIO (BDCODUSU) values (1)");
        // Cost-centre plan 4 and chart of accounts 5 belong to company 2. They return below as
        // BDCODCENTROS in the splits and BDCODTPLA in the account relation.
        Executar(
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCENTROS, BDCODPLAPADRAO) values (2, 202401, 4, 5)");
        Executar("create table TEMP (BDCODEMP varchar(10), BDCODPLA varchar(10))");
        Executar("create table IMPPLA (BDCONTA varchar(10), BDNOME varchar(60))");
        Executar(
            "create table IMPTLAN (BDCODEMP varchar(10), BDFILIAL varchar(10), BDNUMLAN varchar(10), BDDATA "
            "varchar(10), BDDEBITO varchar(10), BDCREDITO varchar(10), BDVALOR varchar(20), BDHISTORICO varchar(60), "
            "BDTIPO varchar(1))");
        Executar(
            "create table IMPTLCC (BDCODEMP varchar(10), BDFILIAL varchar(10), BDNUMLAN varchar(10), BDCENTRO "
            "varchar(10), BDVALOR varchar(20), BDDC varchar(1))");
        // Chart 77 of origin company 1 is the first part of the relation's key, as in
        // '77_100_CAIXA'.
        Executar("insert into TEMP values ('1', '77')");
        Executar("insert into IMPPLA values ('100', 'CAIXA')");
        Executar("insert into IMPPLA values ('200', 'BANCO')");
        // The three entries differ on purpose: L1 is complete, L2 has '0' as its debit account,
        // and L3 has a date of six digits, without a day.
        Executar("insert into IMPTLAN values ('1', null, 'L1', '20240115', '100', '200', '150,50', 'PAGTO', null)");
        Executar("insert into IMPTLAN values ('1', null, 'L2', '20240220', '0', '100', '10', 'AJUSTE', null)");
        Executar("insert into IMPTLAN values ('1', null, 'L3', '202402', '100', '200', '1', 'SEM DATA', null)");
        // Both splits belong to L1, and together they make up its 150,50.
        Executar("insert into IMPTLCC values ('1', null, 'L1', '9', '100,50', 'C')");
        Executar("insert into IMPTLCC values ('1', null, 'L1', '8', '50', 'D')");
        FForm->wpSetEmpresa = 2;
        // Replaces the LAYOUT1 chosen by the base class, so it must come after that SetUp. The
        // account relation is stored under this layout name.
        FForm->cbLayout->SetText("CONTABIL");
    }
    // Relates the origin's accounts to the destination's: 100 to 1001 and 200 to 1002. The key
    // joins chart, account and name. It is not part of SetUp because ContasAssociadasAntesDeGravar
    // needs the relation to be missing.
    void Mapeia() {
        Executar(
            "insert into KRH_TASSCONTAS (BDLAYOUT, BDCODTPLA, BDCONTAORI, BDCONTA) values ('CONTABIL', 5, "
            "'77_100_CAIXA', 1001)");
        Executar(
            "insert into KRH_TASSCONTAS (BDLAYOUT, BDCODTPLA, BDCONTAORI, BDCONTA) values ('CONTABIL', 5, "
            "'77_200_BANCO', 1002)");
    }
};

}  // namespace

// Without the relation the import stops before booking anything, but it records both accounts with
// a destination of 0, ready to be filled in.
TEST_F(Lancamentos, ContasAssociadasAntesDeGravar) {
    EXPECT_NE(ErroFuncao(*FForm, "pImportaLancamentos").find("Associe as contas"), std::string::npos);
    EXPECT_EQ(Contagem("select count(*) from KRH_TASSCONTAS where BDLAYOUT = 'CONTABIL' and BDCODTPLA = 5 and "
                       "BDCONTA = 0"),
              2);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLAN"), 0);
    EXPECT_EQ(FForm->lbpb->Caption(), "");  // the label restored
}

// Follows L1 and L2 field by field into the destination, then repeats the import on the same data.
TEST_F(Lancamentos, GravadosUmaVez) {
    Mapeia();
    EXPECT_EQ(Texto("pImportaLancamentos"), "True");
    // Sorted by key, so L1 is read first and Next moves on to L2.
    auto q = Consulta("select * from KTRE_EMPRESAS_TLAN where BDCODEMP = 2 order by BDCHAVE");
    // An ASSERT, because the field reads below need these records to exist.
    ASSERT_EQ(q->RecordCount(), 2);  // the entry without a whole date is not booked
    const int wPrimeira = q->FN("BDCHAVE").AsInteger();
    EXPECT_EQ(q->FN("BDNUMLANORI").AsString(), "L1");
    EXPECT_EQ(q->FN("BDCONTADEB").AsInteger(), 1001);
    EXPECT_EQ(q->FN("BDCONTACRE").AsInteger(), 1002);
    // The comma of '150,50' is read as the decimal mark. The comparison is made in Currency, so no
    // binary rounding enters into it.
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency::FromString("150.5"));
    EXPECT_EQ(q->FN("BDREFERENCIA").AsInteger(), 202401);
    EXPECT_EQ(q->FN("BDTIPOLAN").AsInteger(), 300);
    EXPECT_EQ(q->FN("BDCODUSU").AsInteger(), 1);
    q->Next();
    // The entries of one import get consecutive keys.
    EXPECT_EQ(q->FN("BDCHAVE").AsInteger(), wPrimeira + 1);
    // The origin's account '0' means no account and is stored as null, while the credit account
    // 100 became 1001.
    EXPECT_TRUE(q->FN("BDCONTADEB").IsNull());
    EXPECT_EQ(q->FN("BDCONTACRE").AsInteger(), 1001);
    // Both splits hang on the key of L1 and carry the company's cost-centre plan.
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLCC where BDCHAVE = ? and BDCODCENTROS = 4", {wPrimeira}),
              2);
    // Contagem gives the first value of a query as an integer, here the flag itself and not a
    // count: 1 for the split marked C, and 0 on the next line for the one marked D.
    EXPECT_EQ(Contagem("select BDCREDITO from KTRE_EMPRESAS_TLCC where BDCODCENTRO = 9"), 1);
    EXPECT_EQ(Contagem("select BDCREDITO from KTRE_EMPRESAS_TLCC where BDCODCENTRO = 8"), 0);

    // The same entries imported again are not booked a second time.
    EXPECT_EQ(Texto("pImportaLancamentos"), "True");
    // The totals stay at two entries and two splits, while the function still answers True.
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLAN"), 2);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLCC"), 2);
}

// The cost-centre plan is needed when there are splits to book: the same company is refused while
// IMPTLCC has rows and accepted once they are gone.
TEST_F(Lancamentos, SemPlanoDeCentrosDeCusto) {
    Mapeia();
    Executar("update TEMPRESAS_REF set BDCODCENTROS = null");
    EXPECT_EQ(ErroFuncao(*FForm, "pImportaLancamentos"),
              "A empresa 2 no Dorva não tem plano de centro de custo associado! Para continuar, inclua o plano de "
              "centro de custo e refaça a importação! A importação continuará a partir desta empresa.");
    Executar("delete from IMPTLCC");
    EXPECT_EQ(Texto("pImportaLancamentos"), "True");
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLAN"), 2);
}

// The third argument is how many keys to reserve. The first call takes three, so the next one
// begins at wPrimeira + 3. The company is the origin's and may be given as number or text.
TEST_F(Lancamentos, ChavesDoServidor) {
    const int wPrimeira = Inteiro("fNovaChaveLancamento", {1, 0, 3});
    EXPECT_GT(wPrimeira, 0);
    EXPECT_EQ(Inteiro("fNovaChaveLancamento", {"1", 0, 1}), wPrimeira + 3);
    // Origin company 5 has no destination, so there is no company to reserve keys for.
    EXPECT_NE(ErroFuncao(*FForm, "fNovaChaveLancamento", {5, 0, 1}).find("não está relacionada"), std::string::npos);
    EXPECT_NE(ErroFuncao(*FForm, "pImportaLancamentosFiliais", {})
                  .find("pImportaLancamentosFiliais: Informe o código da empresa!"),
              std::string::npos);
}

// One call spreads the entries of origin company 1 over the head office, 2, and its branch, 3.
// Mapeia is not called: this function books without the account relation.
TEST_F(Lancamentos, FiliaisComEncerramento) {
    Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (3, 2, '11.444.777/0002-42')");
    // Origin company 1 with branch 2 leads to destination 3, so B1 below lands there, while A1,
    // without a branch, goes to company 2.
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '2', 3)");
    Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCENTROS, BDCODPLAPADRAO) values (3, 202401, 4, 5)");
    // The entries of the fixture are removed so that the counts below come from the rows of this
    // test.
    Executar("delete from IMPTLAN");
    Executar("delete from IMPTLCC");
    Executar("insert into IMPTLAN values ('1', null, 'A1', '20241231', '100', '200', '5', 'MATRIZ', null)");
    Executar("insert into IMPTLAN values ('1', '2', 'B1', '20241231', '300', '400', '7', 'FILIAL', 'Z')");
    // Has the same branch and accounts as B1 but another origin company. It must stay out, since
    // the call asks for company 1.
    Executar("insert into IMPTLAN values ('9', '2', 'X1', '20241231', '300', '400', '7', 'OUTRA ORIGEM', null)");
    Executar("insert into IMPTLCC values ('1', '2', 'B1', '9', '7', 'C')");
    // The closing balances have a table of their own, created in this test alone; the other
    // imports here run without it.
    Executar(
        "create table IMPTZER (BDCODEMP varchar(10), BDFILIAL varchar(10), BDDATA varchar(10), BDCONTA varchar(10), "
        "BDVALOR varchar(20))");
    // The two balances, 7 and -7, cancel out, and their accounts are the two sides of B1.
    Executar("insert into IMPTZER values ('1', '2', '20241231', '300', '7')");
    Executar("insert into IMPTZER values ('1', '2', '20241231', '400', '-7')");
    EXPECT_EQ(Texto("pImportaLancamentosFiliais", {1}), "True");
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLAN where BDCODEMP = 2"), 1);
    auto q = Consulta("select * from KTRE_EMPRESAS_TLAN where BDCODEMP = 3");
    // One record means that X1 was left out; it would have made a second one here.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCONTADEB").AsInteger(), 300);  // the origin's accounts as they are
    // The entry marked Z gets type 10, where the unmarked L1 in GravadosUmaVez got 300.
    EXPECT_EQ(q->FN("BDTIPOLAN").AsInteger(), 10);
    // This key ties the entry to its closing: one row in KTRE_EMPRESAS_TENCEXE and, below it, one
    // row for each of the two balances in KTRE_EMPRESAS_TENCEXECT.
    const int wZer = q->FN("BDCHAVEZER").AsInteger();
    EXPECT_GT(wZer, 0);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TENCEXE where BDCODEMP = 3 and BDCHAVEZER = ?", {wZer}), 1);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TENCEXECT where BDCODEMP = 3 and BDCHAVEZER = ?", {wZer}),
              2);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLCC where BDCODEMP = 3"), 1);

    // Again: each destination already has its entries.
    EXPECT_EQ(Texto("pImportaLancamentosFiliais", {1}), "True");
    // The two are A1 in company 2 and B1 in company 3. The closing is not written again either.
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TLAN"), 2);
    EXPECT_EQ(Contagem("select count(*) from KTRE_EMPRESAS_TENCEXE"), 1);
}
