// The S-1000 document built through its typed bindings of both layouts: every variant, with its
// values set in several orders, must equal its golden document and pass the published schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <type_traits>

#include "ComparacaoXMLTeste.h"
#include "QDReSocial2PackagesComponents/Uevtinfoempregador_1_2.h"
#include "QDReSocialPackagesComponents/Uevtinfoempregador_1_3.h"

namespace {

// The folder of this source file, taken from __FILE__, is the base for finding the golden
// documents.
std::string LerGoldenS1000(const std::string& prNome) {
    return LerGolden(std::filesystem::path(__FILE__).parent_path().string(), prNome);
}

using TDoc12 = Uevtinfoempregador_1_2::IXMLESocial_InfoEmpregador_1_2;
using TDoc13 = Uevtinfoempregador_1_3::IXMLESocial_InfoEmpregador_1_3;

// A document is described as a list of independent setters so that Montar can reorder them; no
// step may count on another having run before it.
template <class TDoc>
using TPassos = std::vector<std::function<void(TDoc&)>>;

// Every step reaches its group again from the document, so groups are reached many times.
template <class TDoc>
TPassos<TDoc> Cabecalho(int prTpAmb) {
    // The steps run after this function has returned, so prTpAmb is captured by copy; a reference
    // would dangle.
    return {
        [](TDoc& d) { d.Get_EvtInfoEmpregador()->Set_Id("ID1123456780000002023010112000000001"); },
        [=](TDoc& d) { d.Get_EvtInfoEmpregador()->Get_IdeEvento()->Set_TpAmb(prTpAmb); },
        [](TDoc& d) { d.Get_EvtInfoEmpregador()->Get_IdeEvento()->Set_ProcEmi(1); },
        [](TDoc& d) { d.Get_EvtInfoEmpregador()->Get_IdeEvento()->Set_VerProc("Dorva 1.0"); },
        [](TDoc& d) { d.Get_EvtInfoEmpregador()->Get_IdeEmpregador()->Set_TpInsc(1); },
        [](TDoc& d) { d.Get_EvtInfoEmpregador()->Get_IdeEmpregador()->Set_NrInsc("12345678"); },
    };
}

// Builds the fullest variant, with the optional groups dadosIsencao and infoOrgInternacional, so
// the order of elements is tested at several depths.
template <class TDoc>
TPassos<TDoc> Inclusao() {
    TPassos<TDoc> w = Cabecalho<TDoc>(2);
    // These helpers walk from the document to a group on each call. They are captured by copy, one
    // inside the other, so the stored steps stay valid after this function ends.
    const auto inc = [](TDoc& d) { return d.Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Inclusao(); };
    const auto cad = [=](TDoc& d) { return inc(d)->Get_InfoCadastro(); };
    const auto isen = [=](TDoc& d) { return cad(d)->Get_DadosIsencao(); };
    // Values are given as text, integers and dates, so the setters' different argument types are
    // exercised together. The text for ideMinLei holds accents, an ampersand and angle brackets,
    // which must be escaped for the document to stay well formed.
    TPassos<TDoc> wCorpo = {
        [=](TDoc& d) { inc(d)->Get_IdePeriodo()->Set_IniValid("2023-01"); },
        [=](TDoc& d) { inc(d)->Get_IdePeriodo()->Set_FimValid(EncodeDate(2023, 12, 31)); },
        [=](TDoc& d) { cad(d)->Set_ClassTrib("99"); },
        [=](TDoc& d) { cad(d)->Set_IndCoop(0); },
        [=](TDoc& d) { cad(d)->Set_IndConstr(0); },
        [=](TDoc& d) { cad(d)->Set_IndDesFolha(0); },
        [=](TDoc& d) { cad(d)->Set_IndOpcCP(1); },
        [=](TDoc& d) { cad(d)->Set_IndPorte("S"); },
        [=](TDoc& d) { cad(d)->Set_IndOptRegEletron(1); },
        [=](TDoc& d) { cad(d)->Set_CnpjEFR("12345678000195"); },
        [=](TDoc& d) { cad(d)->Set_DtTrans11096(EncodeDate(2010, 5, 1)); },
        [=](TDoc& d) { isen(d)->Set_IdeMinLei("Ministério da Saúde & Lei <12.101>"); },
        [=](TDoc& d) { isen(d)->Set_NrCertif("CEBAS-123"); },
        [=](TDoc& d) { isen(d)->Set_DtEmisCertif(EncodeDate(2022, 3, 15)); },
        [=](TDoc& d) { isen(d)->Set_DtVencCertif("2025-03-14"); },
        [=](TDoc& d) { isen(d)->Set_NrProtRenov("PR-9"); },
        [=](TDoc& d) { isen(d)->Set_DtProtRenov("2024-12-01"); },
        [=](TDoc& d) { isen(d)->Set_DtDou(EncodeDate(2022, 3, 20)); },
        [=](TDoc& d) { isen(d)->Set_PagDou(42); },
        [=](TDoc& d) { cad(d)->Get_InfoOrgInternacional()->Set_IndAcordoIsenMulta(1); },
    };
    // The two layouts have different setters here. The branch not taken is never instantiated, so
    // each setter needs to exist in its own layout alone; a plain if would not compile for either
    // type.
    if constexpr (std::is_same_v<TDoc, TDoc12>) {
        wCorpo.push_back([=](TDoc& d) { cad(d)->Set_IndTribFolhaPisCofins("S"); });
    } else {
        wCorpo.push_back([=](TDoc& d) { cad(d)->Set_IndTribFolhaPisPasep("S"); });
        wCorpo.push_back([=](TDoc& d) { cad(d)->Set_IndPertIRRF("S"); });
    }
    // The header steps stay in front, so TOrdem::Escrita sets the header first and then the body.
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

template <class TDoc>
TPassos<TDoc> Alteracao() {
    // This variant passes 1 for tpAmb where the other two pass 2, so the golden documents cover
    // both values.
    TPassos<TDoc> w = Cabecalho<TDoc>(1);
    const auto alt = [](TDoc& d) { return d.Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Alteracao(); };
    // iniValid is set in two groups with different values, "2023-01" in idePeriodo and 1 February
    // 2023 in novaValidade; mixing up the groups would show in the golden comparison.
    TPassos<TDoc> wCorpo = {
        [=](TDoc& d) { alt(d)->Get_IdePeriodo()->Set_IniValid("2023-01"); },
        [=](TDoc& d) { alt(d)->Get_InfoCadastro()->Set_ClassTrib("05"); },
        [=](TDoc& d) { alt(d)->Get_InfoCadastro()->Set_IndCoop(0); },
        [=](TDoc& d) { alt(d)->Get_InfoCadastro()->Set_IndConstr(1); },
        [=](TDoc& d) { alt(d)->Get_InfoCadastro()->Set_IndDesFolha(0); },
        [=](TDoc& d) { alt(d)->Get_InfoCadastro()->Set_IndOptRegEletron(0); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_IniValid(EncodeDate(2023, 2, 1)); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_FimValid("2023-06"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

template <class TDoc>
TPassos<TDoc> Exclusao() {
    TPassos<TDoc> w = Cabecalho<TDoc>(2);
    // An exclusion carries the period and no infoCadastro. Its start is given as a full date, 10
    // March 2023, while the other variants pass "2023-01" as text.
    w.push_back([](TDoc& d) {
        d.Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Exclusao()->Get_IdePeriodo()->Set_IniValid(
            EncodeDate(2023, 3, 10));
    });
    return w;
}

// Escrita runs the steps as listed, Inversa from last to first, and Embaralhada in a shuffled
// order.
enum class TOrdem { Escrita, Inversa, Embaralhada };

// The steps are taken by value, so reordering them leaves the caller's list alone. The factory is
// a template parameter because each layout returns its own document type.
template <class TDoc, class TNovo>
std::string Montar(TNovo prNovo, TPassos<TDoc> prPassos, TOrdem prOrdem) {
    if (prOrdem == TOrdem::Inversa) std::reverse(prPassos.begin(), prPassos.end());
    // The constant seed gives the same shuffle on each run with a given standard library, so a
    // failure can be reproduced.
    if (prOrdem == TOrdem::Embaralhada) std::shuffle(prPassos.begin(), prPassos.end(), std::mt19937(20230101));
    // Each call starts from a new document, so nothing set under one order can leak into the next.
    auto wDoc = prNovo();
    for (auto& wPasso : prPassos) wPasso(*wDoc);
    return wDoc->GetXMLComDeclaracao();
}

// The two layouts are unrelated types to the compiler; a function that returns the finished text
// lets one table and one test body serve both.
struct TCasoS1000 {
    const char* Id;
    const char* Golden;
    std::function<std::string(TOrdem)> Montar;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCasoS1000; otherwise failures would print the struct's raw bytes.
void PrintTo(const TCasoS1000& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

// The Id becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
const TCasoS1000 cCasos[] = {
    {"inclusao_1_2", "S1000_inclusao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevtinfoempregador_1_2::NeweSocial, Inclusao<TDoc12>(), o); }},
    {"inclusao_1_3", "S1000_inclusao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevtinfoempregador_1_3::NeweSocial, Inclusao<TDoc13>(), o); }},
    {"alteracao_1_2", "S1000_alteracao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevtinfoempregador_1_2::NeweSocial, Alteracao<TDoc12>(), o); }},
    {"alteracao_1_3", "S1000_alteracao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevtinfoempregador_1_3::NeweSocial, Alteracao<TDoc13>(), o); }},
    {"exclusao_1_2", "S1000_exclusao_1_2.xml",
     [](TOrdem o) { return Montar<TDoc12>(&Uevtinfoempregador_1_2::NeweSocial, Exclusao<TDoc12>(), o); }},
    {"exclusao_1_3", "S1000_exclusao_1_3.xml",
     [](TOrdem o) { return Montar<TDoc13>(&Uevtinfoempregador_1_3::NeweSocial, Exclusao<TDoc13>(), o); }},
};

class S1000 : public ::testing::TestWithParam<TCasoS1000> {};

TEST_P(S1000, EqualsGoldenAndPassesSchemaWhateverTheOrderOfSetting) {
    const TCasoS1000& wCaso = GetParam();
    const std::string wGolden = LerGoldenS1000(wCaso.Golden);
    // For Escrita the second build repeats the first, so that pass also shows that building twice
    // gives the same text.
    for (TOrdem wOrdem : {TOrdem::Escrita, TOrdem::Inversa, TOrdem::Embaralhada}) {
        const std::string wXML = wCaso.Montar(wOrdem);
        SCOPED_TRACE(wXML);
        // An empty string means no structural difference; anything else describes the first
        // mismatch in the failure message.
        EXPECT_EQ(DiferencaEstrutural(wGolden, wXML), "");
        // identical text, not only the same structure, whatever the order
        EXPECT_EQ(wXML, wCaso.Montar(TOrdem::Escrita));
    }
    // One order is enough for the schema check, since the loop has already compared the text of
    // the three orders.
    const TResultadoEsquema wEsquema = ChecarEsquema(wCaso.Montar(TOrdem::Embaralhada));
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Variantes, S1000, ::testing::ValuesIn(cCasos),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

// A control for the other tests: if the checker accepted everything, their schema checks would
// prove nothing.
TEST(S1000Binding, TheSchemaCheckRejectsAGoldenDocumentWithTwoElementsSwapped) {
    std::string wTexto = LerGoldenS1000("S1000_exclusao_1_3.xml");
    const std::string wTpAmb = "<tpAmb>2</tpAmb>", wProcEmi = "<procEmi>1</procEmi>";
    const size_t wPos = wTexto.find(wTpAmb);
    // The test must stop here when the element is missing, because erase with npos would throw.
    ASSERT_NE(wPos, std::string::npos);
    wTexto.erase(wPos, wTpAmb.size());
    // procEmi is looked up after the erase because its position has moved; adding its length puts
    // tpAmb just after the closing tag, which reverses the two siblings.
    wTexto.insert(wTexto.find(wProcEmi) + wProcEmi.size(), wTpAmb);
    EXPECT_FALSE(ChecarEsquema(wTexto).Valido);
    // The untouched document passes, so the rejection above comes from the swap.
    EXPECT_TRUE(ChecarEsquema(LerGoldenS1000("S1000_exclusao_1_3.xml")).Valido);
}

TEST(S1000Binding, RootIsESocialInTheLayoutNamespaceAndEventHasId) {
    auto wDoc12 = Uevtinfoempregador_1_2::NeweSocial();
    auto wDoc13 = Uevtinfoempregador_1_3::NeweSocial();
    wDoc12->Get_EvtInfoEmpregador()->Set_Id("ID1");
    wDoc13->Get_EvtInfoEmpregador()->Set_Id("ID1");
    // GetXML gives the text without the XML declaration, and an event with just its Id is written
    // as a self-closed element. The two layouts differ here only in the namespace's version.
    EXPECT_EQ(wDoc12->GetXML(),
              "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
              "<evtInfoEmpregador Id=\"ID1\"/></eSocial>");
    EXPECT_EQ(wDoc13->GetXML(),
              "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
              "<evtInfoEmpregador Id=\"ID1\"/></eSocial>");
    EXPECT_EQ(wDoc13->NodeName(), "eSocial");
    EXPECT_EQ(wDoc13->Layout(), TVersaoLayout::tvl_eSocial_1_3);
}

TEST(S1000Binding, AccessorsWriteTheSchemaElementWithLowerCaseFirstLetterAndReadItBack) {
    auto wDoc = Uevtinfoempregador_1_3::NeweSocial();
    // The group is a raw pointer obtained through the document, so it is used only while wDoc is
    // alive.
    auto* wCad = wDoc->Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Inclusao()->Get_InfoCadastro();
    EXPECT_EQ(wCad->Get_ClassTrib(), "");  // never set reads as empty
    wCad->Set_ClassTrib("05");
    wCad->Set_IndDesFolha(2);
    EXPECT_EQ(wCad->Get_ClassTrib(), "05");
    // An integer goes in and text comes out: 2 is read back as "2".
    EXPECT_EQ(wCad->Get_IndDesFolha(), "2");
    EXPECT_NE(wDoc->GetXML().find("<infoCadastro><classTrib>05</classTrib><indDesFolha>2</indDesFolha>"),
              std::string::npos);
    // a second access from the root gives the same group
    EXPECT_EQ(wCad, wDoc->Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Inclusao()->Get_InfoCadastro());
}

TEST(S1000Binding, GroupsNeverAskedForAreAbsentAndAnEmptyGroupAskedForIsWrittenEmpty) {
    auto wDoc = Uevtinfoempregador_1_2::NeweSocial();
    auto* wInc = wDoc->Get_EvtInfoEmpregador()->Get_InfoEmpregador()->Get_Inclusao();
    wInc->Get_IdePeriodo()->Set_IniValid("2023-01");
    // The result is dropped on purpose: asking for the group is what creates it, and it is then
    // written as an empty element.
    wInc->Get_InfoCadastro();
    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<inclusao><idePeriodo><iniValid>2023-01</iniValid></idePeriodo><infoCadastro/></inclusao>"),
              std::string::npos)
        << wXML;
    // fimValid is the telling case: its group idePeriodo exists, yet an element never set is left
    // out instead of being written empty.
    for (const char* wAusente : {"ideEvento", "ideEmpregador", "alteracao", "exclusao", "fimValid", "dadosIsencao"})
        EXPECT_EQ(wXML.find(wAusente), std::string::npos) << wAusente;
}

}  // namespace
