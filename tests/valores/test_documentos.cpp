// Check digits and masks of CPF, CNPJ, PIS, CEI/CNO and CAEPF numbers.
#include <gtest/gtest.h>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"

namespace {

// Runs tables of document numbers through the validators and compares each answer with the
// expected flag. In the CPF, CNPJ, PIS and CAEPF tests a row is checked twice, by a static call
// and by an object built from the same text, so the two routes must agree. The Id only labels a
// failing row. Later tests cover punctuation removal, masks, validity when the kind must be found
// from the number, and the CPF derived from a CAEPF.
struct Caso {
    const char* Id;
    const char* Numero;
    bool Valido;
};

using Doc = TCNPJ_CPF_CEI_CAEPF_QDR;

}  // namespace

TEST(Documentos, DigitosDoCPF) {
    // For 111444777 the weights 10 down to 2 give 162, remainder 8 modulo 11, so the first digit
    // is 11 - 8 = 3. Weights 11 down to 2 over the ten digits give 204, remainder 6, so the second
    // is 5. Eleven zeros satisfy the same sums and are accepted here.
    const Caso cCasos[] = {
        {"classico", "11144477735", true},
        {"pontuado", "111.444.777-35", true},
        {"outro", "529.982.247-25", true},
        {"zeros_a_esquerda", "000.000.001-91", true},
        {"sequencia", "12345678909", true},
        {"repetido_passa_nos_digitos", "000.000.000-00", true},
        {"primeiro_digito_errado", "111.444.777-45", false},
        {"segundo_digito_errado", "111.444.777-36", false},
        {"curto", "1114447773", false},
        {"longo", "111444777350", false},
        {"letra", "1114447773X", false},
        {"vazio", "", false},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(Doc::IsCPFValido(c.Numero), c.Valido) << c.Id;
        EXPECT_EQ(Doc(c.Numero).GetCPFEhValido(), c.Valido) << c.Id;
    }
}

TEST(Documentos, DigitosDoCNPJ) {
    // A letter counts as its character code minus 48, so A is 17 and E is 21. For 12ABC34501DE the
    // weighted sums are 459 and 424, remainders 8 and 6, which gives the pair 35. Lower case must
    // give the same result, and the two check positions take digits only.
    const Caso cCasos[] = {
        {"classico", "11222333000181", true},
        {"pontuado", "11.222.333/0001-81", true},
        {"outro", "12.345.678/0001-95", true},
        {"resto_menor_que_dois", "00.000.000/0001-91", true},
        {"alfanumerico", "12.ABC.345/01DE-35", true},
        {"alfanumerico_minusculo", "12abc34501de35", true},
        {"primeiro_digito_errado", "11.222.333/0001-91", false},
        {"segundo_digito_errado", "11.222.333/0001-82", false},
        {"alfanumerico_errado", "12ABC34501DE36", false},
        {"letra_no_digito", "1222333000181A", false},
        {"curto", "1122233300018", false},
        {"vazio", "", false},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(Doc::IsCNPJValido(c.Numero), c.Valido) << c.Id;
        EXPECT_EQ(Doc(c.Numero).GetCNPJEhValido(), c.Valido) << c.Id;
    }
}

TEST(Documentos, DigitoDoPIS) {
    // The weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 over 1203456789 add up to 189, remainder 2 modulo
    // 11, so the check digit is 9.
    const Caso cCasos[] = {
        {"simples", "12034567899", true},
        {"pontuado", "120.34567.89-9", true},
        {"outro", "170.12345.67-3", true},
        {"digito_onze_vira_zero", "10000000008", true},
        {"digito_errado", "12034567898", false},
        {"curto", "1203456789", false},
        {"vazio", "", false},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(Doc::IsPISValido(c.Numero), c.Valido) << c.Id;
        EXPECT_EQ(TDOCTO_Unificado(c.Numero).GetPISEhValido(), c.Valido) << c.Id;
    }
}

TEST(Documentos, DigitoDoCEIEDoCNO) {
    // CEI and CNO must give the same answer for each row. For 11583002498 the weighted sum is 214;
    // its tens and units digits add up to 1 + 4 = 5, and 10 - 5 = 5 is the check digit. Twelve
    // zeros would pass that sum, yet they are refused, unlike the zeros of the CPF table.
    const Caso cCasos[] = {
        {"cei", "115830024985", true},         {"cei_pontuado", "11.583.00249/85", true},
        {"digito_zero", "401800097960", true}, {"cno", "11.084.01680/62", true},
        {"cno_outro", "111130137368", true},   {"digito_errado", "110840168063", false},
        {"repetido", "000000000000", false},   {"curto", "11583002498", false},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(Doc::IsCEIValido(c.Numero), c.Valido) << c.Id;
        EXPECT_EQ(Doc::IsCNOValido(c.Numero), c.Valido) << c.Id;
    }
}

TEST(Documentos, DigitosDoCAEPF) {
    // The pair found modulo 11 has 12 added to it: 293118610001 gives 72, and 84 is what is
    // written. A remainder of 10 counts as 0, and the addition wraps past 99: 701801963001 gives
    // 90, and 90 + 12 = 102 is written 02.
    const Caso cCasos[] = {
        {"pontuado", "293.118.610/001-84", true},       {"simples", "29311861000184", true},
        {"outro", "411.422.600/001-01", true},          {"exemplo_cadastro", "00000002500171", true},
        {"primeiro_resto_dez", "82620035200115", true}, {"segundo_resto_dez", "70180196300102", true},
        {"sem_os_doze", "29311861000172", false},       {"digito_errado", "29311861000185", false},
        {"base_repetida", "00000000000012", false},     {"cnpj_nao_e_caepf", "11222333000181", false},
    };
    for (const Caso& c : cCasos) {
        EXPECT_EQ(Doc::IsCAEPFValido(c.Numero), c.Valido) << c.Id;
        EXPECT_EQ(Doc(c.Numero).GetCAEPFEhValido(), c.Valido) << c.Id;
    }
    EXPECT_FALSE(Doc::IsCNPJValido("29311861000184")) << "a CAEPF's check pair never makes a CNPJ";
}

TEST(Documentos, SemPontuacaoEMascaras) {
    EXPECT_EQ(Doc::SemPontuacao("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(TCNPJ_CPF_CGC_Unificado::SemPontuacao(" 111.444.777-35 "), "11144477735");
    // Letters survive the clean-up and come back in upper case, which an alphanumeric CNPJ needs.
    EXPECT_EQ(SemPontuacao("12.abc.345/01de-35"), "12ABC34501DE35");
    struct Mascara {
        const char* Numero;
        const char* Mascarado;
    };
    // Fourteen digits fit both a CNPJ and a CAEPF, so the check pair decides the mask.
    // 11222333000182 has a wrong digit and still gets the CNPJ mask; a length that fits no
    // document comes back unchanged.
    const Mascara cMascaras[] = {
        {"11144477735", "111.444.777-35"},        {"11222333000181", "11.222.333/0001-81"},
        {"29311861000184", "293.118.610/001-84"}, {"115830024985", "11.583.00249/85"},
        {"11222333000182", "11.222.333/0001-82"}, {"123", "123"},
        {"111.444.777-35", "111.444.777-35"},
    };
    for (const Mascara& m : cMascaras)
        EXPECT_EQ(Doc::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(m.Numero), m.Mascarado) << m.Numero;
    EXPECT_EQ(Doc("11222333000181").GetMascara(), "11.222.333/0001-81");
}

TEST(Documentos, ValidoPeloTamanhoECPFDoCAEPF) {
    EXPECT_TRUE(Doc("111.444.777-35").GetEhValido());
    EXPECT_TRUE(Doc("11.222.333/0001-81").GetEhValido());
    EXPECT_TRUE(Doc("293.118.610/001-84").GetEhValido());
    EXPECT_TRUE(Doc("11.084.01680/62").GetEhValido());
    EXPECT_FALSE(Doc("11.222.333/0001-82").GetEhValido());
    EXPECT_FALSE(Doc("123456").GetEhValido());
    // The CAEPF holds the nine base digits of the CPF but not its check digits. Here 293118610
    // gives the sums 205 and 244, remainders 7 and 2, hence 49.
    EXPECT_EQ(GetCPF_Do_CAEPF("293.118.610/001-84"), "29311861049");
    EXPECT_TRUE(Doc::IsCPFValido(GetCPF_Do_CAEPF("293.118.610/001-84")));
    EXPECT_EQ(GetCPF_Do_CAEPF("111.444.777-35"), "") << "a CPF is not a CAEPF";
}
