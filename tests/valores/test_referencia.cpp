// Reference months: arithmetic across year ends, first and last day, text forms, refusal of
// invalid months.
#include <gtest/gtest.h>

#include <memory>

#include "QDRPackagesComponents/uReferencia_QDR.h"

// Treats a month as the integer year * 100 + month and checks that steps, dates and texts keep it
// valid. The same sums are made on an object and through static functions, which must agree.
// Setting an invalid month throws and keeps the old value, while an empty reference gives empty
// text but throws when a date or a step is asked of it.
TEST(Referencia, AritmeticaAtravessaOAno) {
    struct Caso {
        const char* Id;
        int De;
        int Meses;
        int Esperada;
    };
    // Counting months from zero, 202401 is 2024 * 12 + 0 = 24288. Less 13 that is 24275, which is
    // year 2022 with 11 left over, so December: 202212. Plain subtraction on the integer would
    // give 202388.
    const Caso cCasos[] = {
        {"dez_mais_um", 202312, 1, 202401},        {"jan_menos_um", 202401, -1, 202312},
        {"mais_doze", 202405, 12, 202505},         {"menos_treze", 202401, -13, 202212},
        {"mais_vinte_e_tres", 202402, 23, 202601}, {"zero", 202407, 0, 202407},
    };
    TComponent dono(nullptr);
    for (const Caso& c : cCasos) {
        // Passing dono makes it the owner, which frees the references at the end of the test; they
        // must not be deleted here.
        auto* r = new TReferencia_QDR(&dono, c.De);
        r->IncMes(c.Meses);
        EXPECT_EQ(r->GetReferencia(), c.Esperada) << c.Id;
        r->DecMes(c.Meses);
        EXPECT_EQ(r->GetReferencia(), c.De) << c.Id << ": back where it started";
        EXPECT_EQ(TReferencia_QDR::IncRef(c.De, c.Meses), c.Esperada) << c.Id;
        // The distance is signed, from the first month to the second: 202401 to 202212 is -13.
        EXPECT_EQ(TReferencia_QDR::MesesEntre(c.De, c.Esperada), c.Meses) << c.Id;
    }
    EXPECT_EQ(dono.ComponentCount(), 6) << "each reference belongs to its owner";
}

TEST(Referencia, PrimeiroEUltimoDia) {
    TReferencia_QDR r(nullptr, 202402);
    EXPECT_EQ(r.GetPriDiaToDate(), EncodeDate(2024, 2, 1));
    EXPECT_EQ(r.GetUltDiaToDate(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(r.GetPriDiaToStr(MMDDYYYY_SEP), "02-01-2024");
    EXPECT_EQ(r.GetUltDiaToStr(MMDDYYYY_SEP), "02-29-2024");
    // The same month in a year that is not a leap year, so the last day has to depend on the year
    // too.
    r.SetReferencia(202302);
    EXPECT_EQ(r.GetUltDiaToDate(), EncodeDate(2023, 2, 28));
    r.IncAno();
    EXPECT_EQ(r.GetReferencia(), 202402);
    // Noon on the last day still belongs to December; the time part must not push it into the next
    // month.
    r.SetData(EncodeDate(2025, 12, 31) + 0.5);
    EXPECT_EQ(r.GetReferencia(), 202512);
    EXPECT_EQ(TReferencia_QDR::UltDia(202412), EncodeDate(2024, 12, 31));
}

TEST(Referencia, FormasDeTexto) {
    TReferencia_QDR r(nullptr, 202407);
    EXPECT_EQ(r.GetCompetenciaeSocial(), "2024-07");
    EXPECT_EQ(r.GetRefComBarras(), "07/2024");
    EXPECT_EQ(r.GetParseToStr(YYYYMM), "202407");
    EXPECT_EQ(GetRefComBarras(202407), "07/2024");
    // This function answers an invalid month with an empty text, while SetReferencia throws for
    // it.
    EXPECT_EQ(GetRefComBarras(202413), "");
    for (const char* texto : {"202311", "2023-11", "11/2023", " 2023-11 "}) {
        r.SetReferencia(std::string(texto));
        EXPECT_EQ(r.GetReferencia(), 202311) << texto;
    }
    EXPECT_THROW(r.SetReferencia(std::string("2023-13")), EConvertError);
    EXPECT_THROW(r.SetReferencia(std::string("novembro")), EConvertError);
}

TEST(Referencia, ComparaERecusaMesesInvalidos) {
    TReferencia_QDR r(nullptr, 202401);
    EXPECT_EQ(r.Compara(202312), 1);
    EXPECT_EQ(r.Compara(202401), 0);
    // The sign is that of the object against the argument: 202401 is earlier than 202402, hence
    // -1.
    EXPECT_EQ(r.Compara(202402), -1);
    // 12 ends in a valid month but its year is 0, so the year is checked as well as the month.
    for (int invalida : {202400, 202413, 12, -202401, 99}) {
        EXPECT_FALSE(TReferencia_QDR::IsReferenciaValida(invalida)) << invalida;
        EXPECT_THROW(r.SetReferencia(invalida), EConvertError) << invalida;
    }
    EXPECT_EQ(r.GetReferencia(), 202401) << "a refused month leaves the object as it was";
    TReferencia_QDR vazia(nullptr);
    EXPECT_TRUE(vazia.IsVazia());
    EXPECT_EQ(vazia.GetPriDiaToStr(YYYY_MM_DD), "");
    EXPECT_THROW(vazia.GetPriDiaToDate(), EConvertError);
    EXPECT_THROW(vazia.IncMes(), EConvertError);
}
