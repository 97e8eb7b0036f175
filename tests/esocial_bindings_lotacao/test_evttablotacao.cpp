// The S-1020 document built through its typed binding: inclusion with every optional group,
// alteration with a new validity and exclusion, each with its values set in several orders,
// must equal its golden document and pass the published schema; renamed to layout S-1.3 (the
// event has no document of its own there) it passes that layout's schema too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "ComparacaoXMLTeste.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttablotacao_1_2.h"
#include "VCL/SysUtils.h"

namespace {

using TDoc = Uevttablotacao_1_2::IXMLESocial_TabLotacao_1_2;
using TPassos = std::vector<std::function<void(TDoc&)>>;

std::string LerGoldenLotacao(const std::string& prNome) {
    return LerGolden(std::filesystem::path(__FILE__).parent_path().string(), prNome);
}

template <class L>
auto Item(L* prLista, int prIndice) {
    while (prLista->Count() <= prIndice) prLista->Add();
    return prLista->Get_Item(prIndice);
}

TPassos Cabecalho(int prTpAmb) {
    return {
        [](TDoc& d) { d.Get_EvtTabLotacao()->Set_Id("ID1123456780000002023010112000000004"); },
        [=](TDoc& d) { d.Get_EvtTabLotacao()->Get_IdeEvento()->Set_TpAmb(prTpAmb); },
        [](TDoc& d) { d.Get_EvtTabLotacao()->Get_IdeEvento()->Set_ProcEmi(1); },
        [](TDoc& d) { d.Get_EvtTabLotacao()->Get_IdeEvento()->Set_VerProc("Dorva 1.0"); },
        [](TDoc& d) { d.Get_EvtTabLotacao()->Get_IdeEmpregador()->Set_TpInsc(1); },
        [](TDoc& d) { d.Get_EvtTabLotacao()->Get_IdeEmpregador()->Set_NrInsc("12345678"); },
    };
}

TPassos Inclusao() {
    TPassos w = Cabecalho(2);
    const auto inc = [](TDoc& d) { return d.Get_EvtTabLotacao()->Get_InfoLotacao()->Get_Inclusao(); };
    const auto ide = [=](TDoc& d) { return inc(d)->Get_IdeLotacao(); };
    const auto dad = [=](TDoc& d) { return inc(d)->Get_DadosLotacao(); };
    const auto fpas = [=](TDoc& d) { return dad(d)->Get_FpasLotacao(); };
    const auto proc = [=](TDoc& d, int i) {
        return Item(fpas(d)->Get_InfoProcJudTerceiros()->Get_ProcJudTerceiro(), i);
    };
    const auto parc = [=](TDoc& d) { return dad(d)->Get_InfoEmprParcial(); };
    TPassos wCorpo = {
        [=](TDoc& d) { ide(d)->Set_CodLotacao("ZQ000123PLANO0000020000000007"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2023, 1, 15)); },
        [=](TDoc& d) { ide(d)->Set_FimValid("2023-12"); },
        [=](TDoc& d) { dad(d)->Set_TpLotacao("02"); },
        [=](TDoc& d) { dad(d)->Set_TpInsc(4); },
        [=](TDoc& d) { dad(d)->Set_NrInsc("123456789012"); },
        [=](TDoc& d) { fpas(d)->Set_Fpas(515); },
        [=](TDoc& d) { fpas(d)->Set_CodTercs("0115"); },
        [=](TDoc& d) { fpas(d)->Set_CodTercsSusp("0012"); },
        [=](TDoc& d) { proc(d, 0)->Set_CodTerc("0004"); },
        [=](TDoc& d) { proc(d, 0)->Set_NrProcJud("00012345620238260001"); },
        [=](TDoc& d) { proc(d, 0)->Set_CodSusp(1); },
        [=](TDoc& d) { proc(d, 1)->Set_CodTerc("0008"); },
        [=](TDoc& d) { proc(d, 1)->Set_NrProcJud("00012345620238260001"); },
        [=](TDoc& d) { proc(d, 1)->Set_CodSusp(1); },
        [=](TDoc& d) { parc(d)->Set_TpInscContrat(1); },
        [=](TDoc& d) { parc(d)->Set_NrInscContrat("11222333000181"); },
        [=](TDoc& d) { parc(d)->Set_TpInscProp(2); },
        [=](TDoc& d) { parc(d)->Set_NrInscProp("12345678909"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

TPassos Alteracao() {
    TPassos w = Cabecalho(1);
    const auto alt = [](TDoc& d) { return d.Get_EvtTabLotacao()->Get_InfoLotacao()->Get_Alteracao(); };
    TPassos wCorpo = {
        [=](TDoc& d) { alt(d)->Get_IdeLotacao()->Set_CodLotacao("QDRDV000123MATRIZ000045"); },
        [=](TDoc& d) { alt(d)->Get_IdeLotacao()->Set_IniValid("2023-01"); },
        [=](TDoc& d) { alt(d)->Get_DadosLotacao()->Set_TpLotacao("01"); },
        [=](TDoc& d) { alt(d)->Get_DadosLotacao()->Get_FpasLotacao()->Set_Fpas(507); },
        [=](TDoc& d) { alt(d)->Get_DadosLotacao()->Get_FpasLotacao()->Set_CodTercs("0000"); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_IniValid(EncodeDate(2023, 2, 1)); },
        [=](TDoc& d) { alt(d)->Get_NovaValidade()->Set_FimValid("2023-09"); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

TPassos Exclusao() {
    TPassos w = Cabecalho(2);
    const auto ide = [](TDoc& d) { return d.Get_EvtTabLotacao()->Get_InfoLotacao()->Get_Exclusao()->Get_IdeLotacao(); };
    TPassos wCorpo = {
        [=](TDoc& d) { ide(d)->Set_CodLotacao("QDRDV000123FILIAL000002"); },
        [=](TDoc& d) { ide(d)->Set_IniValid(EncodeDate(2023, 3, 10)); },
    };
    w.insert(w.end(), wCorpo.begin(), wCorpo.end());
    return w;
}

enum class TOrdem { Escrita, Inversa, Embaralhada };

std::string Montar(TPassos prPassos, TOrdem prOrdem) {
    if (prOrdem == TOrdem::Inversa) std::reverse(prPassos.begin(), prPassos.end());
    if (prOrdem == TOrdem::Embaralhada) std::shuffle(prPassos.begin(), prPassos.end(), std::mt19937(20230101));
    auto wDoc = Uevttablotacao_1_2::NeweSocial();
    for (auto& wPasso : prPassos) wPasso(*wDoc);
    return wDoc->GetXMLComDeclaracao();
}

struct TCasoS1020 {
    const char* Id;
    const char* Golden;
    std::function<TPassos()> Passos;
};
void PrintTo(const TCasoS1020& c, std::ostream* o) {
    *o << c.Id;
}

const TCasoS1020 cCasos[] = {
    {"inclusao", "S1020_inclusao_1_2.xml", &Inclusao},
    {"alteracao", "S1020_alteracao_1_2.xml", &Alteracao},
    {"exclusao", "S1020_exclusao_1_2.xml", &Exclusao},
};

class S1020 : public ::testing::TestWithParam<TCasoS1020> {};

TEST_P(S1020, EqualsGoldenAndPassesSchemaWhateverTheOrderOfSetting) {
    const TCasoS1020& c = GetParam();
    const std::string wGolden = LerGoldenLotacao(c.Golden);
    const TResultadoEsquema wGoldenEsquema = ChecarEsquema(wGolden);
    ASSERT_TRUE(wGoldenEsquema.Valido) << wGoldenEsquema.Saida;
    for (TOrdem o : {TOrdem::Escrita, TOrdem::Inversa, TOrdem::Embaralhada}) {
        const std::string wXML = Montar(c.Passos(), o);
        SCOPED_TRACE(wXML);
        EXPECT_EQ(DiferencaEstrutural(wGolden, wXML), "");
        EXPECT_EQ(wXML, Montar(c.Passos(), TOrdem::Escrita));
    }
    const TResultadoEsquema wEsquema = ChecarEsquema(Montar(c.Passos(), TOrdem::Embaralhada));
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

// Layout S-1.3 takes the S-1.2 document with only the namespace renamed, as the framework
// sends it.
TEST_P(S1020, RenamedToLayout13PassesItsSchema) {
    const std::string wXML = StrTran(Montar(GetParam().Passos(), TOrdem::Escrita), "/v_S_01_02_00", "/v_S_01_03_00");
    ASSERT_NE(wXML.find("evtTabLotacao/v_S_01_03_00"), std::string::npos);
    const TResultadoEsquema wEsquema = ChecarEsquema(wXML);
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Variantes, S1020, ::testing::ValuesIn(cCasos),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST(S1020Binding, GroupsNeverAskedForAreAbsentAndTheOrderIsTheSchemas) {
    auto wDoc = Uevttablotacao_1_2::NeweSocial();
    auto* wDados = wDoc->Get_EvtTabLotacao()->Get_InfoLotacao()->Get_Inclusao()->Get_DadosLotacao();
    wDados->Get_FpasLotacao()->Set_CodTercs("0000");
    wDados->Set_TpLotacao("01");  // set last, written first
    wDados->Get_FpasLotacao()->Set_Fpas(515);
    const std::string wXML = wDoc->GetXML();
    EXPECT_NE(wXML.find("<dadosLotacao><tpLotacao>01</tpLotacao><fpasLotacao><fpas>515</fpas><codTercs>0000"
                        "</codTercs></fpasLotacao></dadosLotacao>"),
              std::string::npos)
        << wXML;
    for (const char* wAusente : {"ideEvento", "infoEmprParcial", "dadosOpPort", "codTercsSusp", "alteracao"})
        EXPECT_EQ(wXML.find(wAusente), std::string::npos) << wAusente;
    EXPECT_EQ(wDoc->Layout(), TVersaoLayout::tvl_eSocial_1_2);
    EXPECT_EQ(wDoc->Evento(), "evtTabLotacao");
}

}  // namespace
