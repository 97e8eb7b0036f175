// The Firebird literal formatters: their exact texts, and what a real embedded database reads
// back from them (texts with apostrophes and accents, dates whatever the day, money, nulls).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"

// Checks SQL literals twice: first as exact text, then by having a database evaluate them. The
// fixture creates one database and one table for its whole suite, and its helpers run a statement,
// read one expression or test one condition. The plain formatters refuse values they cannot write,
// while the OuNull forms turn an empty text, a zero or an empty date into the word null.
TEST(Formatadores, TextosEntreApostrofos) {
    struct Caso {
        const char* Texto;
        const char* Literal;
    };
    // Each apostrophe inside the text is doubled and one is put at each end, so a single
    // apostrophe becomes four. That keeps the semicolon and the delete of the fourth text inside
    // the literal.
    const Caso cCasos[] = {
        {"simples", "'simples'"}, {"D'Ávila São João", "'D''Ávila São João'"},           {"'", "''''"},
        {"''", "''''''"},         {"x'; delete from T; --", "'x''; delete from T; --'"}, {"", "''"},
    };
    for (const Caso& c : cCasos) EXPECT_EQ(QuotedStr(c.Texto), c.Literal) << c.Texto;
    EXPECT_EQ(QuotedStrOuNull(""), "null");
    EXPECT_EQ(QuotedStrOuNull("O'Neil"), "'O''Neil'");
    EXPECT_EQ(FBStringQuotedOrNull(""), "null");
    // The length 3 is needed: built from the pointer alone, the string would stop at the zero byte
    // and hold just "a", which is acceptable.
    EXPECT_THROW(QuotedStr(std::string("a\0b", 3)), EConvertError);
}

TEST(Formatadores, NumerosDatasEReferencias) {
    EXPECT_EQ(IntSQL(-42), "-42");
    // Zero means absent here, so a column where 0 is a real value needs IntSQL.
    EXPECT_EQ(IntOuNull(0), "null");
    EXPECT_EQ(IntOuNull(7), "7");
    // The order is month, day, year: 5 November is written 11-05.
    EXPECT_EQ(DataSQL(EncodeDate(2023, 11, 5)), "'11-05-2023'");
    EXPECT_EQ(DataSQL(EncodeDate(2024, 2, 29) + 0.75), "'02-29-2024'") << "a date literal drops the time";
    EXPECT_EQ(DataOuNull(0), "null");
    EXPECT_EQ(DataOuNull(-1), "null");
    EXPECT_EQ(DataHoraSQL(EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 58)), "'12-31-2024 23:59:58'");
    EXPECT_EQ(DataHoraOuNull(0), "null");
    EXPECT_EQ(ReferenciaSQL(202401), "202401");
    EXPECT_EQ(ReferenciaOuNull(0), "null");
    EXPECT_THROW(ReferenciaSQL(202413), EConvertError);
    // Only zero becomes null. Other numbers are still checked as year and month, and 2024 reads as
    // year 20, month 24.
    EXPECT_THROW(ReferenciaOuNull(2024), EConvertError);
    EXPECT_EQ(BoolSQL(true), "'TRUE'");
    EXPECT_EQ(BoolSQL(false), "'FALSE'");
}

TEST(Formatadores, DinheiroComPontoDecimal) {
    // Four decimals are written even when they are zeros, with a dot and no thousands separator,
    // whatever form the value was read from.
    EXPECT_EQ(MoedaSQL(Currency::FromString("1.234,56")), "1234.5600");
    EXPECT_EQ(MoedaSQL(Currency::FromString("-0,5")), "-0.5000");
    EXPECT_EQ(MoedaSQL(Currency::FromString("0.0001")), "0.0001");
    EXPECT_EQ(MoedaSQL(Currency()), "0.0000");
    EXPECT_EQ(MoedaOuNull(Currency()), "null");
    EXPECT_EQ(FBFormataValor(Currency(3)), "3.0000");
}

TEST(Formatadores, ListasParaIn) {
    EXPECT_EQ(ListaIntSQL(std::vector<int>{25, 26}), "25, 26");
    // An empty list becomes null because "in ()" is not valid SQL.
    EXPECT_EQ(ListaIntSQL(std::vector<int>{}), "null");
    EXPECT_EQ(ListaQuotedSQL({"a", "b'c"}), "'a', 'b''c'");
    EXPECT_EQ(ListaQuotedSQL({}), "null");
}

TEST(Formatadores, IdentificadoresDeFora) {
    for (const char* nome : {"TEMPRESAS", "tmp_func_2024", "RDB$DATABASE", "A"})
        EXPECT_EQ(IdentificadorSQL(nome), nome) << nome;
    // A name cannot be quoted like a value, so it is refused unless it starts with an ASCII letter
    // and goes on with letters, digits, underscore or dollar sign. The limit checked below is 63
    // characters.
    for (const char* nome : {"", "2024FUNC", "_X", "T EMP", "T;drop table X", "TAB'", "\"TAB\"", "T-1", "Ção"}) {
        EXPECT_FALSE(IsIdentificadorSQLValido(nome)) << nome;
        EXPECT_THROW(IdentificadorSQL(nome), Exception) << nome;
    }
    EXPECT_TRUE(IsIdentificadorSQLValido(std::string(63, 'A')));
    EXPECT_FALSE(IsIdentificadorSQLValido(std::string(64, 'A')));
}

// A scratch embedded database for the literals: created once for the suite, removed after it.
class FormatadoresNoBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char wModelo[] = "/tmp/dorva-valores-XXXXXX";
        FPasta = mkdtemp(wModelo);
        const std::string wArquivo = FPasta + "/valores.fdb";
        TConexaoQDR::CriarBanco(wArquivo);
        TConexaoQDR::Abrir(wArquivo);
        Executa("create table TTEXTO (BDCODIGO integer not null primary key, BDTEXTO varchar(200))");
    }
    static void TearDownTestSuite() {
        // The connection is closed before the folder goes, since the open database file lives in
        // it. The error_code form keeps a failed removal from throwing during teardown.
        TConexaoQDR::Fechar();
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    static void Executa(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, eaExecute);
    }
    // The value the database gives for one expression.
    static Variant Le(const std::string& prExpressao) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // RDB$DATABASE has exactly one row, so the select gives the expression's value once.
        q->CommandText("select " + prExpressao + " as V from RDB$DATABASE", eaNone);
        return q->FN("V").Value();
    }
    // The number of rows of RDB$DATABASE (one) that satisfy prCondicao.
    static int Conta(const std::string& prCondicao) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // The result is 1 when the condition holds and 0 when it is false or unknown, as in a
        // comparison with null.
        q->CommandText("select count(*) as N from RDB$DATABASE where " + prCondicao, eaNone);
        return q->FN("N").AsInteger();
    }
    static inline std::string FPasta;
};

TEST_F(FormatadoresNoBanco, TextoVoltaIgual) {
    const char* cTextos[] = {"D'Ávila São João", "'", "''", "x'; delete from TTEXTO; --", "ação e pão", "fim '"};
    int codigo = 0;
    for (const char* texto : cTextos) {
        ++codigo;
        Executa("insert into TTEXTO (BDCODIGO, BDTEXTO) values (" + IntSQL(codigo) + ", " + QuotedStr(texto) + ")");
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // The literal serves in the insert and again in the search, so the row is found only if
        // both are read as the same text.
        q->CommandText("select BDCODIGO, BDTEXTO from TTEXTO where BDTEXTO = " + QuotedStr(texto), eaNone);
        ASSERT_FALSE(q->IsEmpty()) << texto;
        EXPECT_EQ(q->FN("BDCODIGO").AsInteger(), codigo) << texto;
        EXPECT_EQ(q->FN("BDTEXTO").AsString(), texto);
    }
    // Six texts make codigo 6, and the condition holds only if six rows are still there after the
    // text that contains a delete.
    EXPECT_EQ(Conta("(select count(*) from TTEXTO) = " + IntSQL(codigo)), 1) << "nothing was deleted";
    EXPECT_TRUE(Le("cast(" + QuotedStrOuNull("") + " as varchar(10))").IsNull());
}

TEST_F(FormatadoresNoBanco, DatasLidasComoAMesmaData) {
    // 5 November and 11 May are both valid with day and month swapped, so a wrong order would show
    // as a different date and not as an error.
    const TDateTime cDatas[] = {EncodeDate(2023, 11, 5),  EncodeDate(2023, 5, 11), EncodeDate(2024, 2, 29),
                                EncodeDate(1999, 12, 31), EncodeDate(1890, 1, 1),  EncodeDate(2024, 1, 1)};
    for (TDateTime d : cDatas) {
        EXPECT_EQ(Le("cast(" + DataSQL(d) + " as date)").AsDateTime(), d) << DataSQL(d);
        // 1 January 1890 is negative as a TDateTime. DataSQL writes it, but DataOuNull gives null
        // for the negative value tested below, so this row skips that form.
        if (d > 0) {
            EXPECT_EQ(Le("cast(" + DataOuNull(d) + " as date)").AsDateTime(), d) << DataSQL(d);
        }
    }
    const TDateTime momento = EncodeDate(2024, 3, 7) + EncodeTime(9, 5, 4);
    // A time of day is a fraction of a day and is seldom exact in binary, hence the comparison
    // with a small tolerance.
    EXPECT_DOUBLE_EQ(Le("cast(" + DataHoraSQL(momento) + " as timestamp)").AsDateTime(), momento);
    EXPECT_TRUE(Le("cast(" + DataOuNull(0) + " as date)").IsNull());
    EXPECT_TRUE(Le("cast(" + DataOuNull(-1) + " as date)").IsNull()) << "-1 is the host's unreadable date";
    EXPECT_TRUE(Le("cast(" + DataHoraOuNull(0) + " as timestamp)").IsNull());
}

TEST_F(FormatadoresNoBanco, DinheiroEInteirosLidosSemPerda) {
    // At 922337203685.4775 neighbouring double values lie about 0.00012 apart, more than the
    // fourth decimal, so a conversion through double could change it.
    for (const char* valor : {"1234.5678", "-0.5", "0.0001", "922337203685.4775", "0"}) {
        const Currency c = Currency::FromString(valor);
        EXPECT_EQ(Le("cast(" + MoedaSQL(c) + " as numeric(18,4))").AsCurrency(), c) << valor;
    }
    EXPECT_TRUE(Le("cast(" + MoedaOuNull(Currency()) + " as numeric(18,4))").IsNull());
    // The sum is plain integer arithmetic, not a step to the next month; it shows that the literal
    // is a number and not a quoted text.
    EXPECT_EQ(Le("cast(" + ReferenciaSQL(202312) + " as integer) + 1").AsInteger(), 202313);
    EXPECT_TRUE(Le("cast(" + IntOuNull(0) + " as integer)").IsNull());
    EXPECT_EQ(Le(BoolSQL(true)).AsString(), "TRUE");
}

TEST_F(FormatadoresNoBanco, ListaVaziaNaoQuebraOIn) {
    // Comparing with null is unknown, so no row matches. "not in" over the same empty list would
    // match no row either.
    EXPECT_EQ(Conta("1 in (" + ListaIntSQL(std::vector<int>{}) + ")"), 0);
    EXPECT_EQ(Conta("26 in (" + ListaIntSQL(std::vector<int>{25, 26}) + ")"), 1);
    EXPECT_EQ(Conta("'b''c' in (" + ListaQuotedSQL({"a", "b'c"}) + ")"), 1);
}
