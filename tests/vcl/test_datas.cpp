// Dates and times: the day numbering from 1899-12-30, leap years, week days and the split
// of a value into day and time.
#include <gtest/gtest.h>

#include <cmath>

#include "VCL/SysUtils.h"

namespace {

// Serial counts days from 1899-12-30, with negative values before it. The same row serves
// encoding, decoding and the week day.
struct TCasoData {
    const char* Id;
    int Ano, Mes, Dia;
    double Serial;
    int DiaSemana;  // 1 = Sunday
};

// Day zero is a Saturday, hence 7. 1900 is not a leap year, so 28 February is 60 and 1 March is 61
// with nothing between them. The last two rows are the ends of the accepted range, years 1 and
// 9999.
const TCasoData cCasosData[] = {
    {"dia-zero", 1899, 12, 30, 0, 7},       {"dia-um", 1899, 12, 31, 1, 1},
    {"antes-do-zero", 1899, 12, 29, -1, 6}, {"1800", 1800, 1, 1, -36522, 4},
    {"1900-01-01", 1900, 1, 1, 2, 2},       {"1900-sem-29-fev", 1900, 2, 28, 60, 4},
    {"1900-03-01", 1900, 3, 1, 61, 5},      {"1904-29-fev", 1904, 2, 29, 1521, 2},
    {"2000-29-fev", 2000, 2, 29, 36585, 3}, {"2000-03-01", 2000, 3, 1, 36586, 4},
    {"2023-03-01", 2023, 3, 1, 44986, 4},   {"2024-29-fev", 2024, 2, 29, 45351, 5},
    {"2100-03-01", 2100, 3, 1, 73110, 2},   {"menor", 1, 1, 1, -693593, 2},
    {"maior", 9999, 12, 31, 2958465, 6},
};

TEST(Datas, CodificaEDecodificaNosDoisSentidos) {
    for (const TCasoData& c : cCasosData) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(EncodeDate(c.Ano, c.Mes, c.Dia), c.Serial);
        int a = 0, m = 0, d = 0;
        DecodeDate(c.Serial, a, m, d);
        EXPECT_EQ(a, c.Ano);
        EXPECT_EQ(m, c.Mes);
        EXPECT_EQ(d, c.Dia);
        EXPECT_EQ(DayOfWeek(c.Serial), c.DiaSemana);
        // Before day zero a time is the fraction's magnitude: 18:00 of day -1 is -1.75.
        EXPECT_EQ(DayOfWeek(c.Serial < 0 ? c.Serial - 0.75 : c.Serial + 0.75), c.DiaSemana)
            << "the time does not change the day";
    }
}

TEST(Datas, DatasInvalidasSaoRecusadas) {
    // 1900 and 2100 divide by 100 but not by 400, so they have no 29 February. The last two rows
    // fall just outside the accepted years.
    const int cInvalidas[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2100, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                                 {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& d : cInvalidas) {
        SCOPED_TRACE(std::to_string(d[0]) + "-" + std::to_string(d[1]) + "-" + std::to_string(d[2]));
        // 123 is an arbitrary marker that shows whether a refused call wrote to its output.
        TDateTime r = 123;
        EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], r));
        EXPECT_EQ(r, 123) << "a refused date leaves the result alone";
        EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError);
    }
}

TEST(Datas, AnosBissextosEDiasDoMes) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    // A month outside 1 to 12 yields 0 instead of an exception, so a day checked against it can
    // never be valid.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(Datas, CadaDiaDeQuatrocentosAnosVoltaAoMesmoDia) {
    // The Gregorian cycle, crossing 1899-12-30 and two century years that are not leap years.
    const TDateTime wInicio = EncodeDate(1800, 1, 1);
    const TDateTime wFim = EncodeDate(2200, 1, 1);
    // 400 years of 365 days plus 97 leap days: 146000 + 97.
    EXPECT_EQ(wFim - wInicio, 146097);
    // Starts at the eve of wInicio, so the first pass of the loop goes through the same check as
    // the others.
    int wAnoAnterior = 1799, wMesAnterior = 12, wDiaAnterior = 31;
    for (TDateTime d = wInicio; d < wFim; d += 1) {
        int a = 0, m = 0, dia = 0;
        DecodeDate(d, a, m, dia);
        // The decoded date must be the successor of the previous one: either the next day of the
        // same month, or day 1 after the last day of the previous month, where the month advances
        // by one or the year advances into January. After 28 February 1900 this accepts 1 March
        // and nothing else.
        const bool wDiaSeguinte = (a == wAnoAnterior && m == wMesAnterior && dia == wDiaAnterior + 1) ||
                                  (dia == 1 && wDiaAnterior == DaysInMonth(wAnoAnterior, wMesAnterior) &&
                                   ((a == wAnoAnterior && m == wMesAnterior + 1) || (a == wAnoAnterior + 1 && m == 1)));
        // ASSERT rather than EXPECT, so that one wrong day ends the test instead of repeating the
        // failure over the rest of 146097 days.
        ASSERT_TRUE(wDiaSeguinte) << a << "-" << m << "-" << dia;
        ASSERT_EQ(EncodeDate(a, m, dia), d);
        wAnoAnterior = a;
        wMesAnterior = m;
        wDiaAnterior = dia;
    }
}

TEST(Datas, HoraCodificadaEDecodificada) {
    // A moment is the day number plus a fraction of a day. The decoded parts must come back exact
    // to the millisecond although the fraction is not exact in binary.
    const TDateTime wData = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 250);
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(wData, h, n, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(n, 45);
    EXPECT_EQ(s, 30);
    EXPECT_EQ(ms, 250);
    EXPECT_EQ(DateOf(wData), EncodeDate(2024, 2, 29));
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0), EConvertError);
}

TEST(Datas, SomaQueFicaUmTrizAntesDaMeiaNoiteEhODiaSeguinte) {
    // 24 hours added one by one do not land exactly on the next day in binary.
    TDateTime wData = EncodeDate(2024, 12, 31);
    for (int i = 0; i < 24; ++i) wData += 1.0 / 24;
    // Guards the premise of the test: if the sum did land exactly on midnight, the checks below
    // would prove nothing.
    ASSERT_NE(wData, EncodeDate(2025, 1, 1));
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(wData, a, m, d);
    DecodeTime(wData, h, n, s, ms);
    // Packs year, month and day into one number, so a single comparison covers all three. Day and
    // time must round together; otherwise the result could be 31 December at 00:00 or 1 January at
    // 23:59.
    EXPECT_EQ(a * 10000 + m * 100 + d, 20250101);
    EXPECT_EQ(h + n + s + ms, 0);
    EXPECT_EQ(DateOf(wData), EncodeDate(2025, 1, 1));
    EXPECT_EQ(DayOfWeek(wData), 4);  // 2025-01-01 was a Wednesday
}

TEST(Datas, AntesDoDiaZeroAHoraEhAFracaoSemSinal) {
    // -1.25 is 1899-12-29 at 06:00, as the host stores it.
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(-1.25, a, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(a * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(h, 6);
    // The day comes from cutting toward zero, not from a floor, which would give -2.
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(DayOfWeek(-1.25), 6);
    // With a whole part of zero, the sign has no day to apply to: -0.5 is noon of day zero, the
    // same moment as 0.5.
    DecodeDate(-0.5, a, m, d);
    DecodeTime(-0.5, h, n, s, ms);
    EXPECT_EQ(a * 10000 + m * 100 + d, 18991230);
    EXPECT_EQ(h, 12);
}

TEST(Datas, RelogioFixadoPeloTeste) {
    const TDateTime wAgora = EncodeDate(2024, 5, 17) + EncodeTime(8, 30, 0);
    SetRelogioFixo(wAgora);
    EXPECT_EQ(Now(), wAgora);
    EXPECT_EQ(Date(), EncodeDate(2024, 5, 17));
    // The fixed clock is shared by the whole program, so it has to be removed here or later tests
    // would still read 2024-05-17. The check after it only needs a real clock that runs past the
    // start of 2024.
    SetRelogio(nullptr);
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
}

TEST(Textos, NumerosEMaiusculas) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_THROW(StrToInt("4 2"), EConvertError);
    // Above INT32_MAX, so it is refused rather than wrapped; StrToInt64 takes the same number.
    EXPECT_THROW(StrToInt("3000000000"), EConvertError);
    EXPECT_EQ(StrToIntDef("x", -1), -1);
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_THROW(StrToFloat("1,5x"), EConvertError);
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(UpperCase("ação é ñ"), "AÇÃO É Ñ");
    EXPECT_EQ(LowerCase("AÇÃO"), "ação");
    EXPECT_TRUE(SameText("Coração", "CORAÇÃO"));
}

TEST(Textos, InteiroTentadoSemExcecao) {
    struct TCaso {
        const char* Texto;
        bool Valido;
        int Valor;
    };
    const TCaso cCasos[] = {
        {"", false, 0},
        {"  ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+7", true, 7},
        {" -7 ", true, -7},
        {"+-7", false, 0},
        {"++7", false, 0},
        {"7x", false, 0},
        {"0x10", false, 0},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"-2147483648", true, INT32_MIN},
    };
    for (const TCaso& c : cCasos) {
        // -99 appears in no row, so finding it afterwards proves that a refused text left the
        // output untouched. Valor is not used in the rows marked as invalid.
        int v = -99;
        EXPECT_EQ(TryStrToInt(c.Texto, v), c.Valido) << "'" << c.Texto << "'";
        EXPECT_EQ(v, c.Valido ? c.Valor : -99) << "'" << c.Texto << "'";
        // The throwing form has to refuse exactly the texts that the trying form refuses.
        if (!c.Valido) {
            EXPECT_THROW(StrToInt(c.Texto), EConvertError) << "'" << c.Texto << "'";
        }
    }
    EXPECT_EQ(StrToInt64(" 3000000000"), 3000000000LL);
}

TEST(Arquivos, PastaNaoSeLeComoTextoVazio) {
    // On some platforms a folder opens as a stream and fails only when read, which could pass for
    // an empty file. Both a folder and a missing path must raise an error.
    EXPECT_THROW(LerArquivoTexto(::testing::TempDir()), Exception);
    EXPECT_THROW(LerArquivoTexto(::testing::TempDir() + "/nao-existe.txt"), Exception);
}

}  // namespace
