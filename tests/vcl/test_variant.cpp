// The variant's conversions between null, numbers, money, text, Booleans and dates, and its equality.
#include <gtest/gtest.h>

#include "VCL/Variant.h"

namespace {

TEST(Variant, NuloEVazioLemComoZeroTextoVazioOuFalso) {
    // An empty variant and Null are different values, but every conversion must treat them alike
    // and give a neutral result without throwing.
    for (const Variant& v : {Variant(), Variant::Null()}) {
        EXPECT_TRUE(v.IsNullOrEmpty());
        EXPECT_EQ(v.AsInt64(), 0);
        EXPECT_EQ(v.AsFloat(), 0.0);
        EXPECT_TRUE(v.AsCurrency().IsZero());
        EXPECT_EQ(v.AsString(), "");
        EXPECT_FALSE(v.AsBoolean());
        EXPECT_EQ(v.AsDateTime(), 0.0);
    }
}

TEST(Variant, TextoViraNumeroQuandoContemUm) {
    // Either a point or a comma marks the decimals, and blanks around the number are ignored. Read
    // as an integer, a half rounds away from zero: "12.5" gives 13 and "-2.5" gives -3.
    const struct {
        const char* Texto;
        int64_t Inteiro;
        double Real;
    } cCasos[] = {{"12", 12, 12},      {" -7 ", -7, -7},   {"12.5", 13, 12.5},
                  {"12,50", 13, 12.5}, {"-2.5", -3, -2.5}, {"", 0, 0}};
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Texto);
        const Variant v(c.Texto);
        EXPECT_EQ(v.AsInt64(), c.Inteiro);
        EXPECT_DOUBLE_EQ(v.AsFloat(), c.Real);
    }
    EXPECT_EQ(Variant("1234,5678").AsCurrency(), Currency::FromString("1234.5678"));
    EXPECT_THROW(Variant("doze").AsInt64(), EConvertError);
    EXPECT_THROW(Variant("doze").AsFloat(), EConvertError);
    // This is a valid number but far beyond 64 bits, so the conversion throws instead of wrapping
    // or clamping.
    EXPECT_THROW(Variant("1e30").AsInt64(), EConvertError);
}

TEST(Variant, NumerosEntreSi) {
    EXPECT_EQ(Variant(2.5).AsInt64(), 3);
    EXPECT_EQ(Variant(-2.5).AsInt64(), -3);
    EXPECT_EQ(Variant(Currency::FromString("2.5")).AsInteger(), 3);
    // Scaled counts ten-thousandths: 1.00005 is 10000.5 of them, which rounds up to 10001.
    EXPECT_EQ(Variant(1.00005).AsCurrency().Scaled(), 10001);
    EXPECT_EQ(Variant(7).AsCurrency(), Currency(7));
    EXPECT_EQ(Variant(true).AsInteger(), 1);
    // Money loses its trailing zeros as text, and the decimal mark is a point even though input
    // may use a comma.
    EXPECT_EQ(Variant(Currency::FromString("10.5000")).AsString(), "10.5");
    EXPECT_EQ(Variant(Currency::FromString("-3")).AsString(), "-3");
    EXPECT_EQ(Variant(0.25).AsString(), "0.25");
    // The value does not fit in 32 bits, so this catches any narrowing on the way to text.
    EXPECT_EQ(Variant(int64_t{9000000000}).AsString(), "9000000000");
}

TEST(Variant, Booleanos) {
    for (const char* t : {"TRUE", "true", "T", "s", "Sim", "1", "-1"}) EXPECT_TRUE(Variant(t).AsBoolean()) << t;
    // Unrecognised text such as "x" reads as false and does not throw, unlike the numeric
    // conversions.
    for (const char* t : {"FALSE", "F", "N", "0", "", "x"}) EXPECT_FALSE(Variant(t).AsBoolean()) << t;
    // Any value other than zero is true; cutting 0.5 down to an integer first would wrongly give
    // false.
    EXPECT_TRUE(Variant(0.5).AsBoolean());
    EXPECT_FALSE(Variant(0).AsBoolean());
    EXPECT_EQ(Variant(true).AsString(), "True");
}

TEST(Variant, DatasEmTextoNosDoisFormatos) {
    const TDateTime wDia = EncodeDate(2024, 2, 29);
    EXPECT_EQ(Variant("29/02/2024").AsDateTime(), wDia);
    EXPECT_EQ(Variant("2024-02-29").AsDateTime(), wDia);
    EXPECT_EQ(Variant("2024-02-29 13:30").AsDateTime(), wDia + EncodeTime(13, 30, 0));
    EXPECT_EQ(Variant("29/02/2024 13:30:15").AsDateTime(), wDia + EncodeTime(13, 30, 15));
    // Before 1899-12-30 the time still reads as the hour of that day.
    const TDateTime wAntes = Variant("29/12/1899 06:00").AsDateTime();
    // Day -1 is 29/12/1899 and 06:00 is a quarter of a day. For negative days the fraction is
    // taken away from the day, -1 - 0.25 = -1.25; adding it would give -0.75, which is another
    // moment.
    EXPECT_DOUBLE_EQ(wAntes, -1.25);
    EXPECT_EQ(Variant::FromDate(wAntes).AsString(), "29/12/1899 06:00:00");
    // Refused in turn: a day that does not exist, a month without its leading zero, extra text
    // after a valid date, and a word.
    for (const char* t : {"30/02/2024", "2024-2-29", "29/02/2024 x", "amanhã"})
        EXPECT_THROW(Variant(t).AsDateTime(), EConvertError) << t;
    // A date with no time part prints the day alone; the time appears, with seconds, only when
    // there is one.
    EXPECT_EQ(Variant::FromDate(wDia).AsString(), "29/02/2024");
    EXPECT_EQ(Variant::FromDate(wDia + EncodeTime(8, 5, 9)).AsString(), "29/02/2024 08:05:09");
    EXPECT_EQ(Variant::FromDate(wDia).Tipo(), TVarTipo::varDate);
}

TEST(Variant, Igualdade) {
    // The pair 1 and 1.00001 would match if both were rounded to money's four decimals, so the
    // comparison must not do that. Null equals an empty variant but not 0, even though it converts
    // to 0. "doze" makes the comparison false, while converting it to a number throws. 1e20 is
    // beyond the 64-bit integers and must still compare without an error.
    const struct {
        const char* Id;
        Variant A, B;
        bool Igual;
    } cCasos[] = {
        {"int-int", Variant(3), Variant(3), true},
        {"int-double", Variant(3), Variant(3.0), true},
        {"int-currency", Variant(3), Variant(Currency(3)), true},
        {"currency-double", Variant(Currency::FromString("0.1")), Variant(0.1), true},
        {"int-double-diferente", Variant(1), Variant(1.00001), false},
        {"data-double", Variant::FromDate(45351), Variant(45351.0), true},
        {"data-texto", Variant::FromDate(45351), Variant("29/02/2024"), true},
        {"int-texto-com-casas", Variant(12), Variant("12.0"), true},
        {"int-texto-diferente", Variant(12), Variant("13"), false},
        {"int-texto-nao-numerico", Variant(12), Variant("doze"), false},
        {"texto-caixa", Variant("a"), Variant("A"), false},
        {"nulo-vazio", Variant::Null(), Variant(), true},
        {"nulo-zero", Variant::Null(), Variant(0), false},
        {"double-grande", Variant(1e20), Variant(1e20), true},
        {"double-grande-int", Variant(1e20), Variant(1), false},
        {"bool-texto", Variant(true), Variant("True"), true},
    };
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        // Each pair is compared both ways round, because the operands may have different types and
        // the answer must not depend on which one stands on the left.
        EXPECT_EQ(c.A == c.B, c.Igual);
        EXPECT_EQ(c.B == c.A, c.Igual);
    }
}

}  // namespace
