// Date texts in the host's fixed forms, their reading, month arithmetic and year counts.
#include <gtest/gtest.h>

#include "QDRPackagesComponents/uDateTime_QDR.h"

namespace {

// A function, not a constant: a namespace-scope date would be computed before the run-time
// library's own constants are.
TDateTime Momento() {
    return EncodeDate(2024, 3, 7) + EncodeTime(9, 5, 4, 30);
}

}  // namespace

TEST(DatasQDR, FormatDateTimeDosPadroesUsados) {
    struct Caso {
        const char* Id;
        const char* Padrao;
        const char* Esperado;
    };
    const Caso cCasos[] = {
        {"arquivo", "yyyymmdd-HHMMSS", "20240307-090504"},
        {"sublinhado", "yyyy_mm_dd_hh_mm_ss", "2024_03_07_09_05_04"},
        {"tracos", "dd-mm-yyyy", "07-03-2024"},
        {"barras", "dd/mm/yyyy", "07/03/2024"},
        {"mes", "yyyy-mm", "2024-03"},
        {"mes_maiusculo", "YYYY-MM", "2024-03"},
        {"hora", "hh:nn:ss", "09:05:04"},
        {"hora_mm", "hh:mm", "09:05"},
        {"curtos", "d/m/yy", "7/3/24"},
        {"milissegundos", "hh:nn:ss.zzz", "09:05:04.030"},
        {"literal", "yyyy-mm-dd'T'hh:nn", "2024-03-07T09:05"},
    };
    for (const Caso& c : cCasos) EXPECT_EQ(FormatDateTime(c.Padrao, Momento()), c.Esperado) << c.Id;
}

TEST(DatasQDR, GetParseToStrDeCadaForma) {
    const TDateTime d = EncodeDate(2024, 12, 5);
    struct Caso {
        TTypeFormatoData Forma;
        const char* Esperado;
    };
    const Caso cCasos[] = {
        {DDMMYYYY, "05122024"},
        {MMDDYYYY, "12052024"},
        {DDMMYYYY_SEP, "05/12/2024"},
        {YYYYMMDD, "20241205"},
        {YYYYMM, "202412"},
        {MMYYYY, "122024"},
        {MMYYYY_SEP, "12/2024"},
        {YYYY_MM_DD, "2024-12-05"},
        {YYYY_MM, "2024-12"},
        {DDMMYYYY_PONTO, "05.12.2024"},
        {MMDDYYYY_BARRA, "12/05/2024"},
        {DDMMYY_SEP, "05/12/24"},
        {MMDDYYYY_SEP, "12-05-2024"},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(TDateTime_QDR::GetParseToStr(d, c.Forma), c.Esperado) << c.Forma;
        TDateTime lida = 0;
        if (c.Forma != YYYYMM && c.Forma != MMYYYY && c.Forma != MMYYYY_SEP && c.Forma != YYYY_MM) {
            ASSERT_TRUE(TDateTime_QDR::TryGetStrToDate(c.Esperado, c.Forma, lida)) << c.Forma;
            EXPECT_EQ(lida, d) << c.Forma;
        }
    }
    EXPECT_EQ(TDateTime_QDR::GetParseToStr(d, 2, 0), "05/12/2024") << "the kind may be given by its number";
    EXPECT_EQ(TDateTime_QDR::GetParseToStr(d, DDMMYYYY_SEP, 27), "01/01/2025") << "days are added first";
    EXPECT_EQ(TDateTime_QDR::GetParseToStr(0, YYYY_MM_DD), "") << "the zero date has no text";
    EXPECT_THROW(TDateTime_QDR::GetParseToStr(d, 99), EConvertError);
}

TEST(DatasQDR, LeituraPorPadrao) {
    struct Caso {
        const char* Id;
        const char* Texto;
        const char* Padrao;
        bool Valida;
        TDateTime Esperada;
    };
    const Caso cCasos[] = {
        {"esocial", "2021-07-19", "yyyy-mm-dd", true, EncodeDate(2021, 7, 19)},
        {"ddmmyyyy", "19072021", "ddmmyyyy", true, EncodeDate(2021, 7, 19)},
        {"americana", "07-19-2021", "mm-dd-yyyy", true, EncodeDate(2021, 7, 19)},
        {"dia_curto", "1/5/2021", "dd/mm/yyyy", true, EncodeDate(2021, 5, 1)},
        {"com_hora", "19/07/2021 13:45:10", "dd/mm/yyyy hh:nn:ss", true,
         EncodeDate(2021, 7, 19) + EncodeTime(13, 45, 10)},
        {"brancos_em_volta", "  2021-07-19 ", "yyyy-mm-dd", true, EncodeDate(2021, 7, 19)},
        {"dia_impossivel", "2021-02-30", "yyyy-mm-dd", false, 0},
        {"mes_13", "13-01-2021", "mm-dd-yyyy", false, 0},
        {"sobra_texto", "2021-07-19x", "yyyy-mm-dd", false, 0},
        {"separador_errado", "2021/07/19", "yyyy-mm-dd", false, 0},
        {"colado_curto", "1972021", "ddmmyyyy", false, 0},
        {"vazio", "", "yyyy-mm-dd", false, 0},
    };
    for (const Caso& c : cCasos) {
        TDateTime d = -7;
        EXPECT_EQ(TryStrToDateFormat(c.Texto, c.Padrao, d), c.Valida) << c.Id;
        if (c.Valida) {
            EXPECT_DOUBLE_EQ(d, c.Esperada) << c.Id;
        }
        EXPECT_DOUBLE_EQ(StrToDateFormat(c.Texto, c.Padrao, -1), c.Valida ? c.Esperada : -1) << c.Id;
    }
}

TEST(DatasQDR, TextoPadraoDoHostDiaPrimeiro) {
    EXPECT_EQ(DateToStr(EncodeDate(1890, 1, 1)), "01/01/1890");
    EXPECT_EQ(StrToDate("04/10/1988"), EncodeDate(1988, 10, 4)) << "day first, never the machine locale";
    EXPECT_EQ(StrToDate("2024-02-29"), EncodeDate(2024, 2, 29));
    EXPECT_EQ(StrToDateDef("31/02/2024", 0), 0);
    EXPECT_EQ(StrToDateDef("", 0), 0);
    EXPECT_THROW(StrToDate("hoje"), EConvertError);
    EXPECT_EQ(DateTimeToStr(Momento()), "07/03/2024 09:05:04");
    EXPECT_EQ(TDateTime_QDR::GetDataFormatoAmericano("05/11/2023"), "11-05-2023");
    EXPECT_EQ(TDateTime_QDR::GetDataFormatoAmericano("31/13/2023"), "");
}

TEST(DatasQDR, MesesMantemODiaDentroDoMes) {
    struct Caso {
        const char* Id;
        TDateTime De;
        int Meses;
        TDateTime Esperada;
    };
    const Caso cCasos[] = {
        {"fim_de_janeiro", EncodeDate(2023, 1, 31), 1, EncodeDate(2023, 2, 28)},
        {"bissexto", EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
        {"vira_o_ano", EncodeDate(2023, 12, 15), 1, EncodeDate(2024, 1, 15)},
        {"volta_o_ano", EncodeDate(2024, 1, 15), -1, EncodeDate(2023, 12, 15)},
        {"volta_longe", EncodeDate(2024, 3, 31), -13, EncodeDate(2023, 2, 28)},
        {"zero", EncodeDate(2024, 3, 31), 0, EncodeDate(2024, 3, 31)},
    };
    for (const Caso& c : cCasos) EXPECT_EQ(TDateTime_QDR::GetIncMes(c.De, c.Meses), c.Esperada) << c.Id;
    EXPECT_EQ(TDateTime_QDR::GetDecMes(EncodeDate(2024, 3, 31)), EncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(TDateTime_QDR::GetIncMes(Momento(), 1), EncodeDate(2024, 4, 7) + EncodeTime(9, 5, 4, 30))
        << "the time of day is kept";
    EXPECT_EQ(TDateTime_QDR::GetIncAno(EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
    EXPECT_EQ(TDateTime_QDR::GetDataPrimeiroDia(Momento()), EncodeDate(2024, 3, 1));
    EXPECT_EQ(TDateTime_QDR::GetDataUltimoDia(EncodeDate(2024, 2, 10)), EncodeDate(2024, 2, 29));
    EXPECT_EQ(TDateTime_QDR::GetAnoMes(Momento()), 202403);
    EXPECT_EQ(TDateTime_QDR::GetAno(Momento()), 2024);
}

TEST(DatasQDR, ReferenciasEmInteiros) {
    EXPECT_EQ(TDateTime_QDR::GetAddMesRef(202312, 1), 202401);
    EXPECT_EQ(TDateTime_QDR::GetAddMesRef(202401, -1), 202312);
    EXPECT_EQ(TDateTime_QDR::GetAddMesRef(202406, 24), 202606);
    EXPECT_EQ(TDateTime_QDR::GetDecMesRef(202403, 5), 202310);
    EXPECT_EQ(TDateTime_QDR::GetDecRef(202403), 202303);
    EXPECT_THROW(TDateTime_QDR::GetAddMesRef(202413, 1), EConvertError);
    EXPECT_THROW(TDateTime_QDR::GetAddMesRef(0, 1), EConvertError);
}

TEST(DatasQDR, AnosInteirosPorAniversario) {
    struct Caso {
        const char* Id;
        TDateTime Nascimento;
        TDateTime Data;
        int Anos;
    };
    const Caso cCasos[] = {
        {"vespera", EncodeDate(2010, 5, 20), EncodeDate(2024, 5, 19), 13},
        {"no_dia", EncodeDate(2010, 5, 20), EncodeDate(2024, 5, 20), 14},
        {"mes_antes", EncodeDate(2010, 5, 20), EncodeDate(2024, 4, 30), 13},
        {"29_fev_ano_comum", EncodeDate(2004, 2, 29), EncodeDate(2022, 2, 28), 18},
        {"29_fev_vespera", EncodeDate(2004, 2, 29), EncodeDate(2022, 2, 27), 17},
        {"29_fev_bissexto", EncodeDate(2004, 2, 29), EncodeDate(2024, 2, 28), 19},
        {"mesmo_dia", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1) + 0.9, 0},
        {"ordem_inversa", EncodeDate(2024, 5, 20), EncodeDate(2010, 5, 20), 14},
    };
    for (const Caso& c : cCasos) EXPECT_EQ(YearsBetween_QDR(c.Nascimento, c.Data), c.Anos) << c.Id;
    EXPECT_EQ(DaysBetween_QDR(EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1)), 29);
    EXPECT_EQ(DaysBetween_QDR(EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1) + 0.99, true), 1);
}
