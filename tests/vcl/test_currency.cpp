// Money: text in both decimal marks, rounding half away from zero, products and quotients.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

namespace {

// Escalado is the amount times 10000, the integer that Scaled() returns: 1234.56 is 12345600.
struct TCasoTexto {
    const char* Texto;
    int64_t Escalado;
};

TEST(Currency, LeTextoComPontoOuVirgula) {
    // With both marks present, the last one is the decimal mark. A mark that repeats only groups
    // digits, so "1.234.567" is over a million, while a single mark is decimal, so "1.234" is
    // 1.2340 and scales to 12340. A fifth decimal of 5 rounds away from zero: "0.00005" gives 1
    // and "0.00004999" gives 0.
    const TCasoTexto cCasos[] = {
        {"1234.56", 12345600},
        {"-0,5", -5000},
        {"1.234,56", 12345600},
        {"1,234.56", 12345600},
        {"1.234.567", 12345670000},
        {"1.234", 12340},
        {"+7", 70000},
        {" 3,14159 ", 31416},
        {"0.00005", 1},
        {"-0.00005", -1},
        {"0.00004999", 0},
        {"9.99995", 100000},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
    };
    for (const TCasoTexto& c : cCasos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Currency::FromString(c.Texto).Scaled(), c.Escalado);
    }
}

TEST(Currency, RecusaTextoQueNaoEhValor) {
    // Spaces are accepted around a number but not inside it. The two long values with decimals lie
    // one ten-thousandth beyond each end of the range.
    for (const char* t : {"", "-", ".", "1a", "1 234", "--1", "922337203685477.5808", "-922337203685477.5809",
                          "99999999999999999999"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(Currency::FromString(t), EConvertError);
    }
}

TEST(Currency, DeDoubleArredondaPeloValorDecimal) {
    // Binary cannot hold 1.00005 exactly, but the expected result treats it as the decimal tie it
    // looks like and gives 10001. In the same way 0.1 + 0.2 gives exactly 3000 despite its binary
    // residue.
    const struct {
        double Valor;
        int64_t Escalado;
    } cCasos[] = {{1.00005, 10001},
                  {-1.00005, -10001},
                  {2.675, 26750},
                  {0.1 + 0.2, 3000},
                  {1234.56789, 12345679},
                  {0.00004, 0},
                  {-0.00006, -1},
                  {1e-20, 0},
                  {123456789.12345, 1234567891235}};
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(Currency::FromDouble(c.Valor).Scaled(), c.Escalado);
    }
    EXPECT_THROW(Currency::FromDouble(1e20), EConvertError);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), EConvertError);
}

TEST(Currency, FormataComCasasArredondadas) {
    // A value that rounds to zero loses its minus sign, so "-0.004" prints as "0.00". Asking for 9
    // places yields the 4 that are stored. The last row is INT64_MIN, whose magnitude does not fit
    // in int64_t, so formatting cannot simply negate it.
    const struct {
        const char* Valor;
        int Casas;
        char Separador;
        const char* Texto;
    } cCasos[] = {{"1234.5", 2, '.', "1234.50"},
                  {"1234.565", 2, ',', "1234,57"},
                  {"-1234.565", 2, '.', "-1234.57"},
                  {"-0.004", 2, '.', "0.00"},
                  {"0.5", 0, '.', "1"},
                  {"-0.5", 0, '.', "-1"},
                  {"1.23456", 4, '.', "1.2346"},
                  {"7", 9, '.', "7.0000"},
                  {"-922337203685477.5808", 4, '.', "-922337203685477.5808"}};
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(Currency::FromString(c.Valor).ToString(c.Casas, c.Separador), c.Texto);
    }
}

TEST(Currency, ArredondaMeioParaLongeDoZero) {
    EXPECT_EQ(Currency::FromString("2.345").Round(2), Currency::FromString("2.35"));
    EXPECT_EQ(Currency::FromString("-2.345").Round(2), Currency::FromString("-2.35"));
    EXPECT_EQ(Currency::FromString("2.3449").Round(2), Currency::FromString("2.34"));
    EXPECT_EQ(Currency::FromString("2.5").Round(0), Currency(3));
    EXPECT_EQ(Currency::FromString("-2.5").Round(0), Currency(-3));
    // Rounding up at the top of the range is refused, not wrapped around.
    EXPECT_THROW(Currency::FromScaled(INT64_MAX).Round(0), EConvertError);
    // Two places still fit because .5807 rounds down to .58, whereas rounding to a whole number
    // would go up past the maximum.
    EXPECT_EQ(Currency::FromScaled(INT64_MAX).Round(2).ToString(2), "922337203685477.58");
}

TEST(Currency, MultiplicaEDivideComQuatroCasas) {
    const Currency a = Currency::FromString("10.0001");
    const Currency b = Currency::FromString("0.5");
    // In scaled terms this is 100001 * 5000 / 10000 = 50000.5, an exact tie.
    EXPECT_EQ((a * b).Scaled(), 50001);  // 5.00005 rounded away from zero
    EXPECT_EQ((-a * b).Scaled(), -50001);
    EXPECT_EQ(Currency(10) / Currency(3), Currency::FromString("3.3333"));
    EXPECT_EQ(Currency(20) / Currency(3), Currency::FromString("6.6667"));
    EXPECT_EQ(Currency(-20) / Currency(3), Currency::FromString("-6.6667"));
    // Half of the smallest unit is also a tie, so the quotient goes back up to 0.0001 instead of
    // vanishing.
    EXPECT_EQ(Currency::FromString("0.0001") / int64_t{2}, Currency::FromString("0.0001"));
    EXPECT_EQ(Currency(7) * int64_t{3}, Currency(21));
    EXPECT_THROW(Currency(1) / Currency(0), EConvertError);
    EXPECT_THROW(Currency(1) / int64_t{0}, EConvertError);
    // A product beyond the range is refused, not wrapped around.
    EXPECT_THROW(Currency::FromString("900000000000000") * Currency(100), EConvertError);
}

TEST(Currency, ComparaEConverte) {
    EXPECT_LT(Currency::FromString("-0.0001"), Currency(0));
    EXPECT_TRUE(Currency().IsZero());
    EXPECT_EQ(Currency::FromString("12.9").Trunc(), 12);
    // Trunc cuts toward zero; a floor would give -13.
    EXPECT_EQ(Currency::FromString("-12.9").Trunc(), -12);
    EXPECT_DOUBLE_EQ(Currency::FromString("12.25").ToDouble(), 12.25);
    // These two are checked at compile time, so a change to the conversions breaks the build
    // rather than a test run.
    static_assert(!std::is_convertible_v<double, Currency>, "a double must go through FromDouble");
    static_assert(std::is_convertible_v<int, Currency>);
}

}  // namespace
