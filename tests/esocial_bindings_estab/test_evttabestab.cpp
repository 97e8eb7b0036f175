// The S-1005 document built through its typed binding: inclusion with every group, alteration
// with a new validity and exclusion, each equal to its golden document and accepted by the
// published schema of layout 1.2 and, under the 1.3 namespace, of layout 1.3.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ComparacaoXMLTeste.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttabestab_1_2.h"
#include "VCL/SysUtils.h"

namespace {

using namespace Uevttabestab_1_2;

std::string LerGoldenEstab(const std::string& prNome) {
    return LerGolden(std::filesystem::path(__FILE__).parent_path().string(), prNome);
}

void Cabecalho(IXMLEvtTabEstab* prEvt, const std::string& prId, int prTpAmb, int prTpInsc, const std::string& prNr) {
    prEvt->Set_Id(prId);
    prEvt->Get_IdeEvento()->Set_TpAmb(prTpAmb);
    prEvt->Get_IdeEvento()->Set_ProcEmi(1);
    prEvt->Get_IdeEvento()->Set_VerProc("Dorva 1.0");
    prEvt->Get_IdeEmpregador()->Set_TpInsc(prTpInsc);
    prEvt->Get_IdeEmpregador()->Set_NrInsc(prNr);
}

void Inclusao(IXMLESocial_TabEstab_1_2& d) {
    IXMLEvtTabEstab* e = d.Get_EvtTabEstab();
    // Data groups first, header last: the binding writes the schema's order whatever the order of the calls.
    IXMLInclusao* inc = e->Get_InfoEstab()->Get_Inclusao();
    IXMLDadosEstab* dad = inc->Get_DadosEstab();
    IXMLInfoApr* apr = dad->Get_InfoTrab()->Get_InfoApr();
    apr->Get_InfoEntEduc()->Add()->Set_NrInsc("11222333000181");
    dad->Get_InfoTrab()->Get_InfoPCD()->Set_NrProcJud("00012345620238260003");
    apr->Get_InfoEntEduc()->Add()->Set_NrInsc("44555666000181");
    apr->Set_NrProcJud("00012345620238260002");
    dad->Get_InfoObra()->Set_IndSubstPatrObra(1);
    IXMLAliqGilrat* g = dad->Get_AliqGilrat();
    g->Get_ProcAdmJudFap()->Set_CodSusp(12345678901234);
    g->Get_ProcAdmJudFap()->Set_NrProc("12345678901234567");
    g->Get_ProcAdmJudFap()->Set_TpProc(1);
    g->Get_ProcAdmJudRat()->Set_TpProc(2);
    g->Get_ProcAdmJudRat()->Set_NrProc("00012345620238260001");
    g->Get_ProcAdmJudRat()->Set_CodSusp(1);
    g->Set_Fap("1.2345");
    g->Set_AliqRat(2);
    dad->Set_CnaePrep("4711302");
    inc->Get_IdeEstab()->Set_FimValid("2024-12");
    inc->Get_IdeEstab()->Set_IniValid(EncodeDate(2024, 1, 20));
    inc->Get_IdeEstab()->Set_NrInsc("12345678000195");
    inc->Get_IdeEstab()->Set_TpInsc(1);
    Cabecalho(e, "ID1123456780000002024010112000000001", 2, 1, "12345678");
}

void Alteracao(IXMLESocial_TabEstab_1_2& d) {
    IXMLEvtTabEstab* e = d.Get_EvtTabEstab();
    Cabecalho(e, "ID1123456780000002024010112000000002", 1, 2, "12345678909");
    IXMLAlteracao* alt = e->Get_InfoEstab()->Get_Alteracao();
    alt->Get_NovaValidade()->Set_FimValid("2024-06");
    alt->Get_NovaValidade()->Set_IniValid("2024-02");
    alt->Get_DadosEstab()->Get_InfoCaepf()->Set_TpCaepf(2);
    alt->Get_DadosEstab()->Get_AliqGilrat()->Set_Fap("0.5000");
    alt->Get_DadosEstab()->Set_CnaePrep("0111301");
    alt->Get_IdeEstab()->Set_TpInsc(3);
    alt->Get_IdeEstab()->Set_NrInsc("12345678901234");
    alt->Get_IdeEstab()->Set_IniValid("2024-02");
}

void Exclusao(IXMLESocial_TabEstab_1_2& d) {
    IXMLEvtTabEstab* e = d.Get_EvtTabEstab();
    IXMLIdeEstab* ide = e->Get_InfoEstab()->Get_Exclusao()->Get_IdeEstab();
    ide->Set_IniValid("2024-03");
    ide->Set_NrInsc("123456789012");
    ide->Set_TpInsc(4);
    Cabecalho(e, "ID1123456780000002024010112000000003", 2, 1, "12345678");
}

struct TCaso {
    const char* Id;
    std::function<void(IXMLESocial_TabEstab_1_2&)> Montar;
    const char* Golden;
};

class S1005Binding : public ::testing::TestWithParam<TCaso> {};

TEST_P(S1005Binding, EqualsItsGoldenAndPassesTheSchemaOfBothLayouts) {
    auto wDoc = NeweSocial();
    GetParam().Montar(*wDoc);
    const std::string wXML = wDoc->GetXMLComDeclaracao();
    EXPECT_EQ(DiferencaEstrutural(LerGoldenEstab(GetParam().Golden), wXML), "");
    const TResultadoEsquema r12 = ChecarEsquema(wXML);
    EXPECT_TRUE(r12.Valido) << r12.Saida;
    // Layout 1.3 has no S-1005 document of its own: the same document under its namespace.
    const TResultadoEsquema r13 = ChecarEsquema(StrTran(wXML, "/v_S_01_02_00", "/v_S_01_03_00"));
    EXPECT_TRUE(r13.Valido) << r13.Saida;
}

INSTANTIATE_TEST_SUITE_P(Variantes, S1005Binding,
                         ::testing::Values(TCaso{"inclusao", Inclusao, "S1005_inclusao_1_2.xml"},
                                           TCaso{"alteracao", Alteracao, "S1005_alteracao_1_2.xml"},
                                           TCaso{"exclusao", Exclusao, "S1005_exclusao_1_2.xml"}),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

TEST(S1005BindingGrupos, GroupsNeverAskedForAreAbsentAndEntitiesKeepTheirOrder) {
    auto wDoc = NeweSocial();
    auto* wApr =
        wDoc->Get_EvtTabEstab()->Get_InfoEstab()->Get_Inclusao()->Get_DadosEstab()->Get_InfoTrab()->Get_InfoApr();
    auto* wLista = wApr->Get_InfoEntEduc();
    auto* a = wLista->Add();
    auto* b = wLista->Add();
    b->Set_NrInsc("2");
    a->Set_NrInsc("1");
    EXPECT_EQ(wLista->Count(), 2);
    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<infoApr><infoEntEduc><nrInsc>1</nrInsc></infoEntEduc><infoEntEduc><nrInsc>2</nrInsc>"),
              std::string::npos)
        << wXML;
    for (const char* wAusente : {"ideEvento", "aliqGilrat", "infoPCD", "alteracao", "exclusao"})
        EXPECT_EQ(wXML.find(wAusente), std::string::npos) << wAusente;
}

}  // namespace
