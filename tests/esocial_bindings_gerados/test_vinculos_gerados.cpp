// What the builders rely on from a generated binding: a group reached again from the root is the
// same group, repeated groups keep the order of addition, a value never set is absent, the
// element order is the schema's whatever the order of filling, and values take the schema's form.
#include <gtest/gtest.h>

#include <type_traits>

#include "EsquemaeSocialTeste.h"
#include "QDReSocial2PackagesComponents/Uevtremun_1_2.h"
#include "QDReSocial2PackagesComponents/Uevttabestab_1_2.h"
#include "QDReSocialPackagesComponents/Uevtadmissao_1_3.h"

namespace {

TEST(BindingGerado, GroupReachedTwiceIsOneGroupItemsKeepTheOrderOfAdditionAndUnsetValuesAreAbsent) {
    auto wDoc = Uevtremun_1_2::NeweSocial();
    // Each value reached again from the root, later elements first.
    wDoc->Get_EvtRemun()->Get_IdeEvento()->Set_VerProc("Dorva 1.0");
    wDoc->Get_EvtRemun()->Get_IdeEvento()->Set_PerApur("2024-03");
    wDoc->Get_EvtRemun()->Get_IdeEvento()->Set_IndRetif(1);
    EXPECT_EQ(wDoc->Get_EvtRemun()->Get_IdeEvento(), wDoc->Get_EvtRemun()->Get_IdeEvento());
    EXPECT_EQ(wDoc->Get_EvtRemun()->Get_IdeEvento()->Get_NrRecibo(), "");

    Uevtremun_1_2::IXMLDmDevList* wDemonstrativos = wDoc->Get_EvtRemun()->Get_DmDev();
    EXPECT_EQ(wDemonstrativos, wDoc->Get_EvtRemun()->Get_DmDev());
    Uevtremun_1_2::IXMLDmDev* wA = wDemonstrativos->Add();
    Uevtremun_1_2::IXMLDmDev* wB = wDemonstrativos->Add();
    Uevtremun_1_2::IXMLDmDev* wC = wDemonstrativos->Add();
    wC->Set_IdeDmDev("C");
    wA->Set_CodCateg(101);
    wA->Set_IdeDmDev("A");
    wB->Set_IdeDmDev("B");
    ASSERT_EQ(wDemonstrativos->Count(), 3);
    EXPECT_EQ(wDemonstrativos->Get_Item(1), wB);
    EXPECT_EQ((*wDemonstrativos)[2]->Get_IdeDmDev(), "C");

    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<evtRemun><ideEvento><indRetif>1</indRetif><perApur>2024-03</perApur>"
                        "<verProc>Dorva 1.0</verProc></ideEvento><dmDev><ideDmDev>A</ideDmDev>"
                        "<codCateg>101</codCateg></dmDev><dmDev><ideDmDev>B</ideDmDev></dmDev>"
                        "<dmDev><ideDmDev>C</ideDmDev></dmDev></evtRemun>"),
              std::string::npos)
        << wXML;
    // Neither the receipt never set nor the worker group never asked for is written.
    EXPECT_EQ(wXML.find("nrRecibo"), std::string::npos);
    EXPECT_EQ(wXML.find("ideTrabalhador"), std::string::npos);
}

// One element name, two contents in one event: the first met keeps IXML<Name>, the later one is
// named after the group it is in.
TEST(BindingGerado, SameElementNameWithAnotherContentGetsItsParentsNameInFront) {
    using namespace Uevtremun_1_2;
    static_assert(std::is_same_v<decltype(std::declval<IXMLInfoPerApur&>().Get_IdeEstabLot()), IXMLIdeEstabLotList*>);
    static_assert(
        std::is_same_v<decltype(std::declval<IXMLIdePeriodo&>().Get_IdeEstabLot()), IXMLIdePeriodoIdeEstabLotList*>);
    static_assert(!std::is_same_v<IXMLIdeEstabLot, IXMLIdePeriodoIdeEstabLot>);
    auto wDoc = NeweSocial();
    IXMLDmDev* wDm = wDoc->Get_EvtRemun()->Get_DmDev()->Add();
    wDm->Get_InfoPerApur()->Get_IdeEstabLot()->Add()->Set_QtdDiasAv(3);
    IXMLIdePeriodoIdeEstabLot* wAnterior =
        wDm->Get_InfoPerAnt()->Get_IdeADC()->Add()->Get_IdePeriodo()->Add()->Get_IdeEstabLot()->Add();
    wAnterior->Set_CodLotacao("LOT1");
    EXPECT_NE(wDoc->GetXML().find("<idePeriodo><ideEstabLot><codLotacao>LOT1</codLotacao></ideEstabLot>"),
              std::string::npos);
}

TEST(BindingGerado, ValuesTakeTheSchemasForm) {
    auto wEstab = Uevttabestab_1_2::NeweSocial();
    auto* wDados = wEstab->Get_EvtTabEstab()->Get_InfoEstab()->Get_Inclusao()->Get_DadosEstab();
    // A code of fixed width takes its text with the leading zero; a number is written as it is,
    // so that a short one reaches the schema check instead of passing as zeros.
    wDados->Set_CnaePrep("0111301");
    EXPECT_EQ(wDados->Get_CnaePrep(), "0111301");
    wDados->Set_CnaePrep(0);
    EXPECT_EQ(wDados->Get_CnaePrep(), "0");
    wDados->Get_AliqGilrat()->Get_ProcAdmJudRat()->Set_CodSusp(int64_t{12345678901234});
    EXPECT_EQ(wDados->Get_AliqGilrat()->Get_ProcAdmJudRat()->Get_CodSusp(), "12345678901234");

    auto wAdm = Uevtadmissao_1_3::NeweSocial();
    auto* wCeletista = wAdm->Get_EvtAdmissao()->Get_Vinculo()->Get_InfoRegimeTrab()->Get_InfoCeletista();
    wCeletista->Set_DtAdm(EncodeDate(2024, 2, 29) + 0.75);
    wCeletista->Set_DtBase(5);
    EXPECT_EQ(wCeletista->Get_DtAdm(), "2024-02-29");
    EXPECT_EQ(wCeletista->Get_DtBase(), "5");
    EXPECT_NE(wAdm->GetXML().find("xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\""),
              std::string::npos);
}

}  // namespace
