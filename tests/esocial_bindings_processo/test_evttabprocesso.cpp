// The S-1070 document built through its typed binding: inclusion with court data and two
// suspensions, alteration with a new validity, and exclusion, each with its values set in
// several orders, must equal its golden document and pass the published schema of layout
// S-1.2 and, renamed, of layout S-1.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "ComparacaoXMLTeste.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttabprocesso_1_2.h"
#include "VCL/SysUtils.h"

namespace {

using TDoc = Uevttabprocesso_1_2::IXMLESocial_TabProcesso_1_2;
using TPassos = std::vector<std::function<void(TDoc&)>>;

std::string LerGoldenProcesso(const std::string& prNome) {
    return LerGolden(std::filesystem::path(__FILE__).parent_path().string(), prNome);
}

// Item prIndice of the suspension list, adding items up to it, so that any step order fills
// the items in index order.
Uevttabprocesso_1_2::IXMLInfoSusp* Susp(Uevttabprocesso_1_2::IXMLDadosProc* prDados, int prIndice) {
    while (prDados->Get_InfoSusp()->Count() <= prIndice) prDados->Get_InfoSusp()->Add();
    return prDados->Get_InfoSusp()->Get_Item(prIndice);
}

TPassos Cabecalho(int prTpAmb) {
    return {
        [](TDoc& d) { d.Get_EvtTabProcesso()->Set_Id("ID1123456780000002023010112000000009"); },
        [=](TDoc& d) { d.Get_EvtTabProcesso()->Get_IdeEvento()->Set_TpAmb(prTpAmb); },
        [](TDoc& d) { d.Get_EvtTabProcesso()->Get_IdeEvento()->Set_ProcEmi(1); },
        [](TDoc& d) { d.Get_EvtTabProcesso()->Get_IdeEvento()->Set_VerProc("Dorva 1.0"); },
        [](TDoc& d) { d.Get_EvtTabProcesso()->Get_IdeEmpregador()->Set_TpInsc(1); },
        [](TDoc& d) { d.Get_EvtTabProcesso()->Get_IdeEmpregador()->Set_NrInsc("12345678"); },
    };
}

TPassos Inclusao() {
    TPassos w = Cabecalho(2);
    const auto inc = [](TDoc& d) { return d.Get_EvtTabProcesso()->Get_InfoProcesso()->Get_Inclusao(); };
    const auto ide = [=](TDoc& d) { return inc(d)->Get_IdeProcesso(); };
    const auto dad = [=](TDoc& d) { return inc(d)->Get_DadosProc(); };
    const TPassos wCorpo = {
        [=](TDoc& d) { ide(d)->Set_TpProc(2); },
        [=](TDoc& d) { ide(d)->Set_NrProc("00012345620238260001"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2023, 1, 20)); },
        [=](TDoc& d) { ide(d)->Set_FimValid("2023-12"); },
        [=](TDoc& d) { dad(d)->Set_IndAutoria(1); },
        [=](TDoc& d) { dad(d)->Set_IndMatProc(1); },
        [=](TDoc& d) { dad(d)->Get_DadosProcJud()->Set_UfVara("SP"); },
        [=](TDoc& d) { dad(d)->Get_DadosProcJud()->Set_CodMunic(3550308); },
        [=](TDoc& d) { dad(d)->Get_DadosProcJud()->Set_IdVara(12); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_CodSusp(1); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_IndSusp("05"); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_DtDecisao(EncodeDate(2023, 1, 15)); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_IndDeposito("S"); },
        [=](TDoc& d) { Susp(dad(d), 1)->Set_CodSusp(12345678901234); },  // the widest code the schema takes
        [=](TDoc& d) { Susp(dad(d), 1)->Set_IndSusp("92"); },
        [=](TDoc& d) { Susp(dad(d), 1)->Set_DtDecisao("2023-02-01"); },
        [=](TDoc& d) { Susp(dad(d), 1)->Set_IndDeposito("N"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

TPassos Alteracao() {
    TPassos w = Cabecalho(1);
    const auto alt = [](TDoc& d) { return d.Get_EvtTabProcesso()->Get_InfoProcesso()->Get_Alteracao(); };
    const auto dad = [=](TDoc& d) { return alt(d)->Get_DadosProc(); };
    const TPassos wCorpo = {
        [=](TDoc& d) { alt(d)->Get_IdeProcesso()->Set_TpProc(1); },
        [=](TDoc& d) { alt(d)->Get_IdeProcesso()->Set_NrProc("12345678901234567"); },
        [=](TDoc& d) { alt(d)->Get_IdeProcesso()->Set_IniValid("2023-01"); },
        [=](TDoc& d) { dad(d)->Set_IndMatProc(7); },
        [=](TDoc& d) { dad(d)->Set_Observacao("Processo administrativo de contribuições"); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_CodSusp(3); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_IndSusp("01"); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_DtDecisao(EncodeDate(2023, 3, 10)); },
        [=](TDoc& d) { Susp(dad(d), 0)->Set_IndDeposito("N"); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_IniValid("2023-02"); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_FimValid(EncodeDate(2024, 6, 30)); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

TPassos Exclusao() {
    TPassos w = Cabecalho(1);
    const auto ide = [](TDoc& d) {
        return d.Get_EvtTabProcesso()->Get_InfoProcesso()->Get_Exclusao()->Get_IdeProcesso();
    };
    const TPassos wCorpo = {
        [=](TDoc& d) { ide(d)->Set_TpProc(4); },
        [=](TDoc& d) { ide(d)->Set_NrProc("0001234562023826"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2022, 11, 1)); },
        [=](TDoc& d) { ide(d)->Set_FimValid("2023-10"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

std::string Construir(const TPassos& prPassos) {
    auto wDoc = Uevttabprocesso_1_2::NeweSocial();
    for (const auto& p : prPassos) p(*wDoc);
    return wDoc->GetXMLComDeclaracao();
}

struct TCaso {
    const char* Id;
    TPassos (*Passos)();
    const char* Golden;
};

const TCaso cCasos[] = {
    {"inclusao", &Inclusao, "S1070_inclusao_1_2.xml"},
    {"alteracao", &Alteracao, "S1070_alteracao_1_2.xml"},
    {"exclusao", &Exclusao, "S1070_exclusao_1_2.xml"},
};

class BindingProcesso : public ::testing::TestWithParam<TCaso> {};

TEST_P(BindingProcesso, IgualAoGoldenEmQualquerOrdemDosValores) {
    const TCaso& c = GetParam();
    const std::string wEsperado = LerGoldenProcesso(c.Golden);
    TPassos wPassos = c.Passos();
    EXPECT_EQ(DiferencaEstrutural(wEsperado, Construir(wPassos)), "");
    std::reverse(wPassos.begin(), wPassos.end());
    EXPECT_EQ(DiferencaEstrutural(wEsperado, Construir(wPassos)), "") << "ordem inversa";
    std::mt19937 wSorteio(1070);
    for (int i = 0; i < 3; ++i) {
        std::shuffle(wPassos.begin(), wPassos.end(), wSorteio);
        EXPECT_EQ(DiferencaEstrutural(wEsperado, Construir(wPassos)), "") << "embaralhada " << i;
    }
}

TEST_P(BindingProcesso, PassaNoEsquemaDosDoisLeiautes) {
    const std::string wXML = Construir(GetParam().Passos());
    const TResultadoEsquema r12 = ChecarEsquema(wXML);
    EXPECT_TRUE(r12.Valido) << r12.Saida;
    // Layout S-1.3 has no document of its own: the S-1.2 one in the S-1.3 namespace.
    const TResultadoEsquema r13 = ChecarEsquema(StrTran(wXML, "/v_S_01_02_00", "/v_S_01_03_00"));
    EXPECT_TRUE(r13.Valido) << r13.Saida;
}

INSTANTIATE_TEST_SUITE_P(Variantes, BindingProcesso, ::testing::ValuesIn(cCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Id); });

TEST(BindingProcessoEstrutura, NomeDesconhecidoDoGrupoFalha) {
    auto wDoc = Uevttabprocesso_1_2::NeweSocial();
    auto* wIde = wDoc->Get_EvtTabProcesso()->Get_InfoProcesso()->Get_Inclusao()->Get_IdeProcesso();
    EXPECT_THROW(wIde->Set("codSusp", "1"), Exception);
}

}  // namespace
