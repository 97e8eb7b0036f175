// Text helpers: accents, padding, zero-filled numbers, replacements, mask and line clean-up,
// the host's Boolean text and the product name in shown texts.
#include <gtest/gtest.h>

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"

// Feeds short texts to the string helpers and compares the exact results. The helpers count
// characters of UTF-8 text, keep values that are wider than asked, and answer odd input with a
// plain result instead of an exception. The last tests depend on more than their arguments: the
// product name comes from a shared host context, and the list clean-up must free objects that may
// be shared between entries.
TEST(Textos, RemocaoDeAcentos) {
    struct Caso {
        const char* Texto;
        const char* SemAcento;
    };
    // The ordinal signs in Nº and 3ª are not accented letters and stay, as does the apostrophe.
    const Caso cCasos[] = {
        {"D'Ávila São João", "D'Avila Sao Joao"},
        {"ação, coração, pães", "acao, coracao, paes"},
        {"ÁÀÂÃÄ ÉÈÊË ÍÌÎÏ ÓÒÔÕÖ ÚÙÛÜ ÇÑ", "AAAAA EEEE IIII OOOOO UUUU CN"},
        {"áàâãä éèêë íìîï óòôõö úùûü çñ", "aaaaa eeee iiii ooooo uuuu cn"},
        {"Nº 12, 3ª série", "Nº 12, 3ª serie"},
        {"sem acento", "sem acento"},
        {"", ""},
    };
    for (const Caso& c : cCasos) EXPECT_EQ(TString_QDR::GetTiraAcentos(c.Texto), c.SemAcento) << c.Texto;
    EXPECT_EQ(TString_QDR::GetMaiusculo("São João"), "SÃO JOÃO");
    EXPECT_EQ(TString_QDR::GetMaiusculo("São João", true), "SAO JOAO");
}

TEST(Textos, PreenchimentoContaCaracteres) {
    EXPECT_EQ(TString_QDR::GetPreencheEsquerda("2231", 6, '0'), "002231");
    EXPECT_EQ(TStrings_Padrao_QDR_Unificado::GetPreencheEsquerda("1234567", 6, '0'), "1234567")
        << "a longer text is kept whole";
    // The ã takes two bytes in UTF-8, so João has four characters in five bytes. Counting bytes
    // would add one space instead of two.
    EXPECT_EQ(TString_QDR::GetPreencheDireita("João", 6), "João  ") << "widths count characters, not bytes";
    EXPECT_EQ(TString_QDR::GetPreencheDireita("", 3, '*'), "***");
    EXPECT_EQ(TString_QDR::GetTamanho("ação"), 4);
}

TEST(Textos, NumerosComZeros) {
    EXPECT_EQ(TString_QDR::GetStrZero(int64_t{7}, 2), "07");
    EXPECT_EQ(TString_QDR::GetStrZero(int64_t{123}, 2), "123");
    // The minus sign counts in the width and goes before the zeros.
    EXPECT_EQ(TString_QDR::GetStrZero(int64_t{-5}, 4), "-005");
    EXPECT_EQ(TString_QDR::GetStrZero(int64_t{42}, 11), "00000000042");
    // The width covers the whole text: seven digits, the point and four decimals make 12. The
    // fifth decimal is rounded, from 1234.56789 to 1234.5679.
    EXPECT_EQ(TString_QDR::GetStrZero(Currency::FromString("1234.56789"), 12, 4), "0001234.5679");
    EXPECT_EQ(TString_QDR::GetStrZero(49.998, 2, 0), "50") << "decimals are rounded, not cut";
    EXPECT_EQ(TString_QDR::GetStrZero(int64_t{3}, 6, 2), "003.00");
}

TEST(Textos, DigitosSinaisESubstituicoes) {
    EXPECT_EQ(fSohNumeros("(11) 98765-4321"), "11987654321");
    EXPECT_EQ(TString_QDR::GetTiraTodosSinais("0001234-56.2024.5.02.0001"), "00012345620245020001");
    EXPECT_EQ(TString_QDR::GetRemoveCaracteres("123.456.789-09"), "12345678909");
    EXPECT_EQ(StrTran("a.b.c", ".", ""), "abc");
    EXPECT_EQ(StrTran("aaa", "a", "aa"), "aaaaaa") << "replacements are not searched again";
    // An empty search text matches nothing and returns the input; searching for it would otherwise
    // match at each position without moving on.
    EXPECT_EQ(StrTran("abc", "", "x"), "abc");
    EXPECT_EQ(StrTran("x'y'z", "'", "''"), "x''y''z");
}

TEST(Textos, LimpezaDeMascaraELinhas) {
    EXPECT_EQ(GetReplaceCaracteres("___.___.___-__"), "") << "an untouched CPF mask is empty";
    EXPECT_EQ(GetReplaceCaracteres("   .   .   -  "), "");
    EXPECT_EQ(GetReplaceCaracteres("123.456.789-09"), "12345678909");
    // A carriage return with its line feed gives one space, not two; each of them alone, or a tab,
    // also gives one.
    EXPECT_EQ(RetornaSemEnterTab("linha 1\r\nlinha 2\nlinha 3\rfim\tx"), "linha 1 linha 2 linha 3 fim x");
    EXPECT_EQ(RetornaSemEnterTab("sem quebra"), "sem quebra");
}

TEST(Textos, BooleanoDoHostEListas) {
    EXPECT_EQ(BoolToStrQDR(true), "TRUE");
    EXPECT_EQ(BoolToStrQDR(false), "FALSE");
    for (const char* t : {"TRUE", "true", " T ", "S", "sim", "1"}) EXPECT_TRUE(StrToBoolQDR(t)) << t;
    // A word that is not recognised counts as false and does not throw, so a typing error cannot
    // be told from a real false.
    for (const char* t : {"FALSE", "F", "N", "", "0", "talvez"}) EXPECT_FALSE(StrToBoolQDR(t)) << t;
    EXPECT_TRUE(InString("S-2205", {"S-2200", "S-2205"}));
    // Unlike the Boolean texts above, this comparison depends on upper and lower case.
    EXPECT_FALSE(InString("s-2205", {"S-2200", "S-2205"}));
    EXPECT_TRUE(InInteger(26, {25, 26}));
    EXPECT_FALSE(InInteger(27, {}));
}

TEST(Textos, NomeDoSistemaNosTextos) {
    EXPECT_EQ(GetTextoSubstituindoSistema("Bem-vindo ao #SISTEMA#!", "Dorva RH"), "Bem-vindo ao Dorva RH!");
    EXPECT_EQ(GetTextoSubstituindoSistema("#SISTEMAESR# 1.16.16.0", "Dorva"), "Dorva 1.16.16.0");
    EXPECT_EQ(GetTextoSubstituindoSistema("#SISTEMA# e #SISTEMA#", "X"), "X e X");
    EXPECT_EQ(GetNomeSistemaPadrao(), "Dorva");
    EXPECT_EQ(GetTextoSubstituindoSistema("Feche o #SISTEMA#."), "Feche o Dorva.");
    // The guard must be set up before the name is changed, because the host context is shared and
    // other checks expect the default name.
    TContextoHost::TGuarda wGuarda;
    ContextoHost().NomeProduto = "Outro";
    EXPECT_EQ(GetTextoSubstituindoSistema("#SISTEMA#"), "Outro") << "the name comes from the host context";
}

TEST(Textos, LimpaListaLiberaCadaObjetoUmaVez) {
    struct Contado : TObject {
        explicit Contado(int& prVivos) : FVivos(prVivos) { ++FVivos; }
        // The destructor overrides a virtual one, so deleting through a TObject pointer still
        // reaches it and lowers the count.
        ~Contado() override { --FVivos; }
        int& FVivos;
    };
    int vivos = 0;
    TStringList lista;
    auto* compartilhado = new Contado(vivos);
    lista.AddObject("a", new Contado(vivos));
    lista.AddObject("b", compartilhado);
    // Two entries hold the same pointer. Freeing once per entry would delete it twice, so the
    // clean-up has to recognise repeats; the two objects created must bring the count from 2 to
    // exactly 0.
    lista.AddObject("c", compartilhado);
    lista.Add("sem objeto");
    pLimpaStringList(&lista);
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(vivos, 0);
    // A null list is accepted and nothing happens.
    pLimpaStringList(nullptr);
}
