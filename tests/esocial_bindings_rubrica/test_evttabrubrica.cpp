// The S-1010 document built through its typed bindings of both layouts: inclusion with several
// process groups, alteration with a new validity and exclusion, each with its values set in
// several orders, must equal its golden document and pass the published schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <type_traits>

#include "ComparacaoXMLTeste.h"
#include "QDReSocial2PackagesComponents/Uevttabrubrica_1_2.h"
#include "QDReSocialPackagesComponents/Uevttabrubrica_1_3.h"
#include "VCL/SysUtils.h"

namespace {

using TDoc12 = Uevttabrubrica_1_2::IXMLESocial_TabRubrica_1_2;
using TDoc13 = Uevttabrubrica_1_3::IXMLESocial_TabRubrica_1_3;

std::string LerGoldenRubrica(const std::string& prNome) {
    return LerGolden(std::filesystem::path(__FILE__).parent_path().string(), prNome);
}

template <class TDoc>
using TPassos = std::vector<std::function<void(TDoc&)>>;

// Item prIndice of a repeated group, adding items up to it: whatever order the steps run in,
// the items are added in index order and each step fills its own item.
template <class L>
auto Item(L* prLista, int prIndice) {
    while (prLista->Count() <= prIndice) prLista->Add();
    return prLista->Get_Item(prIndice);
}

// Every step reaches its group again from the document, so groups are reached many times.
template <class TDoc>
TPassos<TDoc> Cabecalho(int prTpAmb) {
    return {
        [](TDoc& d) { d.Get_EvtTabRubrica()->Set_Id("ID1123456780000002023010112000000003"); },
        [=](TDoc& d) { d.Get_EvtTabRubrica()->Get_IdeEvento()->Set_TpAmb(prTpAmb); },
        [](TDoc& d) { d.Get_EvtTabRubrica()->Get_IdeEvento()->Set_ProcEmi(1); },
        [](TDoc& d) { d.Get_EvtTabRubrica()->Get_IdeEvento()->Set_VerProc("Dorva 1.0"); },
        [](TDoc& d) { d.Get_EvtTabRubrica()->Get_IdeEmpregador()->Set_TpInsc(1); },
        [](TDoc& d) { d.Get_EvtTabRubrica()->Get_IdeEmpregador()->Set_NrInsc("12345678"); },
    };
}

template <class TDoc>
TPassos<TDoc> Inclusao() {
    TPassos<TDoc> w = Cabecalho<TDoc>(2);
    const auto inc = [](TDoc& d) { return d.Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Inclusao(); };
    const auto ide = [=](TDoc& d) { return inc(d)->Get_IdeRubrica(); };
    const auto dad = [=](TDoc& d) { return inc(d)->Get_DadosRubrica(); };
    const auto cp = [=](TDoc& d, int i) { return Item(dad(d)->Get_IdeProcessoCP(), i); };
    const auto ir = [=](TDoc& d, int i) { return Item(dad(d)->Get_IdeProcessoIRRF(), i); };
    TPassos<TDoc> wCorpo = {
        [=](TDoc& d) { ide(d)->Set_CodRubr("1001"); },
        [=](TDoc& d) { ide(d)->Set_IdeTabRubr("ZQ000123"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2023, 1, 15)); },
        [=](TDoc& d) { ide(d)->Set_FimValid("2023-12"); },
        [=](TDoc& d) { dad(d)->Set_DscRubr("Horas extras 50% & adicional <noturno> – pagas"); },
        [=](TDoc& d) { dad(d)->Set_NatRubr(1003); },
        [=](TDoc& d) { dad(d)->Set_TpRubr(1); },
        [=](TDoc& d) { dad(d)->Set_CodIncCP("91"); },
        [=](TDoc& d) { dad(d)->Set_CodIncIRRF(9011); },
        [=](TDoc& d) { dad(d)->Set_CodIncFGTS("91"); },
        [=](TDoc& d) { dad(d)->Set_CodIncCPRP("11"); },
        [=](TDoc& d) { dad(d)->Set_TetoRemun("S"); },
        [=](TDoc& d) { dad(d)->Set_Observacao("Rubrica com incidências suspensas"); },
        [=](TDoc& d) { cp(d, 0)->Set_TpProc(2); },
        [=](TDoc& d) { cp(d, 0)->Set_NrProc("00012345620238260001"); },
        [=](TDoc& d) { cp(d, 0)->Set_ExtDecisao(1); },
        [=](TDoc& d) { cp(d, 0)->Set_CodSusp(1); },
        [=](TDoc& d) { cp(d, 1)->Set_TpProc(1); },
        [=](TDoc& d) { cp(d, 1)->Set_NrProc("12345678901234567"); },
        [=](TDoc& d) { cp(d, 1)->Set_ExtDecisao(2); },
        [=](TDoc& d) { cp(d, 1)->Set_CodSusp(12345678901234); },  // the widest code the schema takes
        [=](TDoc& d) { cp(d, 2)->Set_TpProc(2); },
        [=](TDoc& d) { cp(d, 2)->Set_NrProc("000987654202350300011"); },
        [=](TDoc& d) { cp(d, 2)->Set_ExtDecisao(2); },
        [=](TDoc& d) { cp(d, 2)->Set_CodSusp(7); },
        [=](TDoc& d) { ir(d, 0)->Set_NrProc("00012345620238260001"); },
        [=](TDoc& d) { ir(d, 0)->Set_CodSusp(2); },
        [=](TDoc& d) { ir(d, 1)->Set_NrProc("00055555520228260002"); },
        [=](TDoc& d) { ir(d, 1)->Set_CodSusp(3); },
        [=](TDoc& d) { Item(dad(d)->Get_IdeProcessoFGTS(), 0)->Set_NrProc("00012345620238260001"); },
    };
    if constexpr (std::is_same_v<TDoc, TDoc13>) {
        wCorpo.push_back([=](TDoc& d) { dad(d)->Set_CodIncPisPasep("91"); });
        wCorpo.push_back(
            [=](TDoc& d) { Item(dad(d)->Get_IdeProcessoPisPasep(), 0)->Set_NrProc("00077777720218260003"); });
        wCorpo.push_back([=](TDoc& d) { Item(dad(d)->Get_IdeProcessoPisPasep(), 0)->Set_CodSusp(4); });
    }
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

template <class TDoc>
TPassos<TDoc> Alteracao() {
    TPassos<TDoc> w = Cabecalho<TDoc>(1);
    const auto alt = [](TDoc& d) { return d.Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Alteracao(); };
    const auto dad = [=](TDoc& d) { return alt(d)->Get_DadosRubrica(); };
    const auto cp = [=](TDoc& d, int i) { return Item(dad(d)->Get_IdeProcessoCP(), i); };
    TPassos<TDoc> wCorpo = {
        [=](TDoc& d) { alt(d)->Get_IdeRubrica()->Set_CodRubr("9001001"); },
        [=](TDoc& d) { alt(d)->Get_IdeRubrica()->Set_IdeTabRubr("ZQ000123"); },
        [=](TDoc& d) { alt(d)->Get_IdeRubrica()->Set_IniValid("2023-01"); },
        [=](TDoc& d) { alt(d)->Get_IdeRubrica()->Set_FimValid(EncodeDate(2023, 6, 30)); },
        [=](TDoc& d) { dad(d)->Set_DscRubr("Desconto de adiantamento"); },
        [=](TDoc& d) { dad(d)->Set_NatRubr(9200); },
        [=](TDoc& d) { dad(d)->Set_TpRubr(2); },
        [=](TDoc& d) { dad(d)->Set_CodIncCP("00"); },
        [=](TDoc& d) { dad(d)->Set_CodIncIRRF(9); },
        [=](TDoc& d) { dad(d)->Set_CodIncFGTS("00"); },
        [=](TDoc& d) { cp(d, 0)->Set_TpProc(1); },
        [=](TDoc& d) { cp(d, 0)->Set_NrProc("12345678901234567"); },
        [=](TDoc& d) { cp(d, 0)->Set_ExtDecisao(1); },
        [=](TDoc& d) { cp(d, 0)->Set_CodSusp(5); },
        [=](TDoc& d) { cp(d, 1)->Set_TpProc(2); },
        [=](TDoc& d) { cp(d, 1)->Set_NrProc("00012345620238260001"); },
        [=](TDoc& d) { cp(d, 1)->Set_ExtDecisao(1); },
        [=](TDoc& d) { cp(d, 1)->Set_CodSusp(6); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_IniValid(EncodeDate(2023, 2, 1)); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_FimValid("2023-09"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

template <class TDoc>
TPassos<TDoc> Exclusao() {
    TPassos<TDoc> w = Cabecalho<TDoc>(2);
    const auto ide = [](TDoc& d) { return d.Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Exclusao()->Get_IdeRubrica(); };
    TPassos<TDoc> wCorpo = {
        [=](TDoc& d) { ide(d)->Set_CodRubr("SINT_ARRED"); },
        [=](TDoc& d) { ide(d)->Set_IdeTabRubr("ZQ000123"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2023, 3, 10)); },
        [=](TDoc& d) { ide(d)->Set_FimValid("2023-10"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

enum class TOrdem { Escrita, Inversa, Embaralhada };

template <class TDoc, class TNovo>
std::string Montar(TNovo prNovo, TPassos<TDoc> prPassos, TOrdem prOrdem) {
    if (prOrdem == TOrdem::Inversa) std::reverse(prPassos.begin(), prPassos.end());
    if (prOrdem == TOrdem::Embaralhada) std::shuffle(prPassos.begin(), prPassos.end(), std::mt19937(20230101));
    auto wDoc = prNovo();
    for (auto& wPasso : prPassos) wPasso(*wDoc);
    return wDoc->GetXMLComDeclaracao();
}

struct TCasoS1010 {
    const char* Id;
    const char* Golden;
    std::function<std::string(TOrdem)> Montar;
};
void PrintTo(const TCasoS1010& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

const TCasoS1010 cCasos[] = {
    {"inclusao_1_2", "S1010_inclusao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevttabrubrica_1_2::NeweSocial, Inclusao<TDoc12>(), o); }},
    {"inclusao_1_3", "S1010_inclusao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevttabrubrica_1_3::NeweSocial, Inclusao<TDoc13>(), o); }},
    {"alteracao_1_2", "S1010_alteracao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevttabrubrica_1_2::NeweSocial, Alteracao<TDoc12>(), o); }},
    {"alteracao_1_3", "S1010_alteracao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevttabrubrica_1_3::NeweSocial, Alteracao<TDoc13>(), o); }},
    {"exclusao_1_2", "S1010_exclusao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevttabrubrica_1_2::NeweSocial, Exclusao<TDoc12>(), o); }},
    {"exclusao_1_3", "S1010_exclusao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevttabrubrica_1_3::NeweSocial, Exclusao<TDoc13>(), o); }},
};

class S1010 : public ::testing::TestWithParam<TCasoS1010> {};

TEST_P(S1010, EqualsGoldenAndPassesSchemaWhateverTheOrderOfSetting) {
    const TCasoS1010& wCaso = GetParam();
    const std::string wGolden = LerGoldenRubrica(wCaso.Golden);
    const TResultadoEsquema wGoldenEsquema = ChecarEsquema(wGolden);
    ASSERT_TRUE(wGoldenEsquema.Valido) << wGoldenEsquema.Saida;
    for (TOrdem wOrdem : {TOrdem::Escrita, TOrdem::Inversa, TOrdem::Embaralhada}) {
        const std::string wXML = wCaso.Montar(wOrdem);
        SCOPED_TRACE(wXML);
        EXPECT_EQ(DiferencaEstrutural(wGolden, wXML), "");
        // identical text, not only the same structure, whatever the order
        EXPECT_EQ(wXML, wCaso.Montar(TOrdem::Escrita));
    }
    const TResultadoEsquema wEsquema = ChecarEsquema(wCaso.Montar(TOrdem::Embaralhada));
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Variantes, S1010, ::testing::ValuesIn(cCasos),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

TEST(S1010Binding, RootIsESocialInTheLayoutNamespaceAndEventHasId) {
    auto wDoc12 = Uevttabrubrica_1_2::NeweSocial();
    auto wDoc13 = Uevttabrubrica_1_3::NeweSocial();
    wDoc12->Get_EvtTabRubrica()->Set_Id("ID1");
    wDoc13->Get_EvtTabRubrica()->Set_Id("ID1");
    EXPECT_EQ(wDoc12->GetXML(),
              "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\">"
              "<evtTabRubrica Id=\"ID1\"/></eSocial>");
    EXPECT_EQ(wDoc13->GetXML(),
              "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_03_00\">"
              "<evtTabRubrica Id=\"ID1\"/></eSocial>");
    EXPECT_EQ(wDoc12->Layout(), TVersaoLayout::tvl_eSocial_1_2);
    EXPECT_EQ(wDoc13->Layout(), TVersaoLayout::tvl_eSocial_1_3);
    EXPECT_EQ(wDoc13->Evento(), "evtTabRubrica");
}

TEST(S1010Binding, ProcessItemsKeepTheOrderOfAdditionAndAreReachedAgainThroughTheList) {
    auto wDoc = Uevttabrubrica_1_3::NeweSocial();
    auto* wDados = wDoc->Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Inclusao()->Get_DadosRubrica();
    auto* wLista = wDados->Get_IdeProcessoCP();
    EXPECT_EQ(wLista, wDados->Get_IdeProcessoCP());  // one list object per group
    EXPECT_EQ(wLista->Count(), 0);
    auto* wPrimeiro = wLista->Add();
    auto* wSegundo = wLista->Add();
    wSegundo->Set_NrProc("B");  // filled before the first one: the order of addition holds
    wPrimeiro->Set_NrProc("A");
    wDados->Set_DscRubr("X");  // a value set last is still written before the process groups
    EXPECT_EQ(wLista->Count(), 2);
    EXPECT_EQ(wLista->Get_Item(1), wSegundo);
    EXPECT_EQ((*wLista)[0]->Get_NrProc(), "A");
    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<dadosRubrica><dscRubr>X</dscRubr><ideProcessoCP><nrProc>A</nrProc></ideProcessoCP>"
                        "<ideProcessoCP><nrProc>B</nrProc></ideProcessoCP></dadosRubrica>"),
              std::string::npos)
        << wXML;
    EXPECT_THROW(wLista->Get_Item(2), Exception);
}

TEST(S1010Binding, GroupsNeverAskedForAreAbsent) {
    auto wDoc = Uevttabrubrica_1_2::NeweSocial();
    auto* wExc = wDoc->Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Exclusao();
    wExc->Get_IdeRubrica()->Set_CodRubr("10");
    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<infoRubrica><exclusao><ideRubrica><codRubr>10</codRubr></ideRubrica></exclusao>"),
              std::string::npos)
        << wXML;
    for (const char* wAusente : {"ideEvento", "ideEmpregador", "inclusao", "alteracao", "dadosRubrica", "fimValid"})
        EXPECT_EQ(wXML.find(wAusente), std::string::npos) << wAusente;
}

// S-1.2 has no PIS/PASEP incidence: its document refuses those names, S-1.3 takes them.
TEST(S1010Binding, PisPasepElementsExistOnlyInLayout13) {
    auto wDoc12 = Uevttabrubrica_1_2::NeweSocial();
    auto wDoc13 = Uevttabrubrica_1_3::NeweSocial();
    TXMLNoeSocial* wDados12 = wDoc12->Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Inclusao()->Get_DadosRubrica();
    TXMLNoeSocial* wDados13 = wDoc13->Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Inclusao()->Get_DadosRubrica();
    EXPECT_THROW(wDados12->Set("codIncPisPasep", "00"), Exception);
    EXPECT_THROW(wDados12->Add("ideProcessoPisPasep"), Exception);
    EXPECT_NO_THROW(wDados13->Set("codIncPisPasep", "00"));
    EXPECT_NO_THROW(wDados13->Add("ideProcessoPisPasep"));
}

// The published schema wants codSusp in every social-security and income-tax process group;
// a builder that leaves it out gets a document the schema rejects.
TEST(S1010Binding, TheSchemaRejectsAProcessGroupWithoutSuspensionCode) {
    for (const char* wGrupo : {"ideProcessoCP", "ideProcessoIRRF"}) {
        SCOPED_TRACE(wGrupo);
        std::string wTexto = LerGoldenRubrica("S1010_inclusao_1_3.xml");
        const size_t wInicio = wTexto.find(std::string("<") + wGrupo + ">");
        ASSERT_NE(wInicio, std::string::npos);
        const size_t wCodSusp = wTexto.find("<codSusp>", wInicio);
        const size_t wFim = wTexto.find("</codSusp>", wCodSusp) + std::string("</codSusp>").size();
        wTexto.erase(wCodSusp, wFim - wCodSusp);
        EXPECT_FALSE(ChecarEsquema(wTexto).Valido);
    }
}

TEST(S1010Binding, NumbersAreWrittenAsDecimalDigitsAndCodesAsGiven) {
    auto wDoc = Uevttabrubrica_1_2::NeweSocial();
    auto* wDados = wDoc->Get_EvtTabRubrica()->Get_InfoRubrica()->Get_Alteracao()->Get_DadosRubrica();
    wDados->Set_CodIncIRRF(9);
    wDados->Set_CodIncCP("05");
    wDados->Set_NatRubr(1003);
    EXPECT_EQ(wDados->Get_CodIncIRRF(), "9");
    EXPECT_EQ(wDados->Get_CodIncCP(), "05");
    EXPECT_EQ(wDados->Get_NatRubr(), "1003");
    EXPECT_EQ(wDados->Get_TetoRemun(), "");  // never set reads as empty
}

}  // namespace
