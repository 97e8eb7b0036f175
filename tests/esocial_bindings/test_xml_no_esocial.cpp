// The untyped core of the eSocial bindings: order tables of every event kind, repeated groups,
// typed value formatting, the text produced, and the misuses it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "ComparacaoXMLTeste.h"
#include "QDReSocial2PackagesComponents/uXMLListaeSocial.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"

namespace {

const TVersaoLayout cLeiautes[] = {TVersaoLayout::tvl_eSocial_1_2, TVersaoLayout::tvl_eSocial_1_3};

TEST(OrdemEsquema, EveryEventKindOfTheSchemaFoldersHasATableWithItsNamespace) {
    for (TVersaoLayout wLayout : cLeiautes) {
        const std::filesystem::path wPasta = std::filesystem::path(DORVA_ESQUEMAS_DIR) / VersaoLeiauteeSocial(wLayout);
        std::set<std::string> wEsquemas, wTabela;
        for (const auto& wArquivo : std::filesystem::directory_iterator(wPasta)) {
            const std::string wNome = wArquivo.path().stem().string();
            if (wNome.rfind("evt", 0) == 0) wEsquemas.insert(wNome);
        }
        for (const TEventoEsquema& wEvento : OrdemEsquemaeSocial(wLayout).Eventos()) wTabela.insert(wEvento.Evento);
        EXPECT_EQ(wTabela, wEsquemas) << NomeLeiauteeSocial(wLayout);
        for (const std::string& wEvento : wEsquemas) {
            auto wDoc = NovoDocumentoeSocial(wEvento, wLayout);
            EXPECT_EQ(wDoc->NamespaceURI(),
                      "http://www.esocial.gov.br/schema/evt/" + wEvento + "/" + VersaoLeiauteeSocial(wLayout));
            EXPECT_EQ(wDoc->GetEvento()->NodeName(), wEvento);
        }
    }
}

TEST(OrdemEsquema, RootElementAndNamespaceByEventAndLayout) {
    const TRaizEventoeSocial w12 = RaizEventoeSocial("evtTabRubrica", TVersaoLayout::tvl_eSocial_1_2);
    const TRaizEventoeSocial w13 = RaizEventoeSocial("evtTabRubrica", TVersaoLayout::tvl_eSocial_1_3);
    EXPECT_EQ(w12.Elemento, "eSocial");
    EXPECT_EQ(w12.Namespace, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00");
    EXPECT_EQ(w13.Namespace, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_03_00");
    EXPECT_TRUE(EventoNoLeiauteeSocial("evtConsolidContProc", TVersaoLayout::tvl_eSocial_1_3));
    EXPECT_FALSE(EventoNoLeiauteeSocial("evtConsolidContProc", TVersaoLayout::tvl_eSocial_1_2));
}

TEST(OrdemEsquema, LayoutsBeforeS12HaveNoBindings) {
    for (TVersaoLayout wLayout : {TVersaoLayout::tvl_eSocila_Ate_1_0, TVersaoLayout::tvl_eSocial_1_1}) {
        EXPECT_THROW(NamespaceEventoeSocial("evtInfoEmpregador", wLayout), Exception);
        EXPECT_THROW(NovoDocumentoeSocial("evtInfoEmpregador", wLayout), Exception);
    }
}

// An item class as a typed binding declares one for a repeated group.
class IXMLRemunAvNP : public TXMLNoeSocial {
public:
    using TXMLNoeSocial::TXMLNoeSocial;
    void Set_CodLotacao(const std::string& prValor) { Set("codLotacao", prValor); }
};

// S-1270 through the core: three establishments (a repeated group), amounts, month.
std::string MontarS1270(TVersaoLayout prLayout) {
    auto wDoc = NovoDocumentoeSocial("evtContratAvNP", prLayout);
    TXMLNoeSocial* wEvt = wDoc->GetEvento();
    auto* wLista = wEvt->Colecao<TXMLListaeSocial<IXMLRemunAvNP>>("remunAvNP");
    EXPECT_EQ(wLista, wEvt->Colecao<TXMLListaeSocial<IXMLRemunAvNP>>("remunAvNP"));
    EXPECT_EQ(wLista->Count(), 0);
    IXMLRemunAvNP* wPrimeiro = wLista->Add();
    IXMLRemunAvNP* wSegundo = wLista->Add();
    wSegundo->SetInteiro("tpInsc", 1);
    wSegundo->Set("nrInsc", "12345678000272");
    IXMLRemunAvNP* wTerceiro = wEvt->Add<IXMLRemunAvNP>("remunAvNP");  // the same list, through the node
    EXPECT_EQ(wLista->Count(), 3);
    EXPECT_EQ(wEvt->Count("remunAvNP"), 3);
    EXPECT_EQ(wLista->Get_Item(1), wSegundo);
    EXPECT_EQ((*wLista)[2], wTerceiro);
    int wNumero = 0;
    for (IXMLRemunAvNP* wItem : {wTerceiro, wPrimeiro}) {  // filled out of order: the order of addition holds
        wItem->SetInteiro("tpInsc", 1);
        wItem->Set("nrInsc", "1234567800019" + std::to_string(++wNumero));
    }
    for (int i = 0; i < wLista->Count(); ++i) {
        IXMLRemunAvNP* wItem = wLista->Get_Item(i);
        for (const char* wValor : {"vrDescCP", "vrBcFgts", "vrBcCp13", "vrBcCp25", "vrBcCp20", "vrBcCp15"})
            wItem->SetValor(wValor, Currency(i));
        wItem->SetValor("vrBcCp00", Currency::FromScaled(12345678));  // 1234.5678
        wItem->Set_CodLotacao("LOT" + std::to_string(i));
    }
    wEvt->Set("Id", "ID1123456780000002023010112000000001");
    wEvt->Grupo("ideEmpregador")->SetInteiro("TpInsc", 1);  // accessor spelling finds tpInsc
    wEvt->Grupo("ideEmpregador")->Set("nrInsc", "12345678");
    TXMLNoeSocial* wIde = wEvt->Grupo("ideEvento");
    wIde->Set("verProc", "Dorva 1.0");
    wIde->SetInteiro("procEmi", 1);
    wIde->SetInteiro("tpAmb", 2);
    wIde->SetReferencia("perApur", EncodeDate(2023, 1, 31));
    wIde->SetInteiro("indRetif", 1);
    return wDoc->GetXMLComDeclaracao();
}

TEST(NoeSocial, RepeatedGroupsKeepTheOrderOfAdditionAndValuesAreFormattedBySchemaType) {
    for (TVersaoLayout wLayout : cLeiautes) {
        const std::string wXML = MontarS1270(wLayout);
        SCOPED_TRACE(wXML);
        const std::string wItem0 =
            "<remunAvNP><tpInsc>1</tpInsc><nrInsc>12345678000192</nrInsc><codLotacao>LOT0</codLotacao>"
            "<vrBcCp00>1234.57</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20>"
            "<vrBcCp25>0.00</vrBcCp25><vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts>"
            "<vrDescCP>0.00</vrDescCP></remunAvNP>";
        const std::string wIdeEvento =
            "<ideEvento><indRetif>1</indRetif><perApur>2023-01</perApur><tpAmb>2</tpAmb>"
            "<procEmi>1</procEmi><verProc>Dorva 1.0</verProc></ideEvento>";
        EXPECT_NE(wXML.find(wIdeEvento +
                            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                            "</ideEmpregador>" +
                            wItem0),
                  std::string::npos);
        const size_t w0 = wXML.find("12345678000192"), w1 = wXML.find("12345678000272"),
                     w2 = wXML.find("12345678000191");
        EXPECT_LT(w0, w1);
        EXPECT_LT(w1, w2);
        EXPECT_NE(wXML.find("<vrBcCp15>2.00</vrBcCp15>"), std::string::npos);
        const TResultadoEsquema wEsquema = ChecarEsquema(wXML);
        EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
    }
}

TEST(NoeSocial, TextHasTheDeclarationOnlyOnRequestAndNoLineBreaks) {
    const std::string wComDeclaracao = MontarS1270(TVersaoLayout::tvl_eSocial_1_2);
    EXPECT_EQ(wComDeclaracao.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=", 0), 0u);
    EXPECT_EQ(wComDeclaracao.find('\n'), std::string::npos);
    EXPECT_EQ(wComDeclaracao.find('\r'), std::string::npos);
    auto wDoc = NovoDocumentoeSocial("evtReabreEvPer", TVersaoLayout::tvl_eSocial_1_2);
    wDoc->GetEvento()->Grupo("ideEvento")->Set("verProc", "a\nb & <c> \"d\"");
    EXPECT_EQ(wDoc->GetXML(),
              "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtReabreEvPer/v_S_01_02_00\">"
              "<evtReabreEvPer><ideEvento><verProc>a\nb &amp; &lt;c&gt; \"d\"</verProc></ideEvento>"
              "</evtReabreEvPer></eSocial>");
}

// The tree written by pugixml as the documents were written before the node wrote its own text:
// the reference for every byte a value may hold.
void EscreverComPugixml(const TXMLNoeSocial& prNo, pugi::xml_node prDestino) {
    pugi::xml_node wElemento = prDestino.append_child(prNo.NodeName().c_str());
    if (!prNo.NamespaceURI().empty()) wElemento.append_attribute("xmlns").set_value(prNo.NamespaceURI().c_str());
    for (const auto& [wNome, wValor] : prNo.Atributos())
        wElemento.append_attribute(wNome.c_str()).set_value(wValor.c_str());
    if (prNo.EhValor()) {
        if (!prNo.Text().empty()) wElemento.text().set(prNo.Text().c_str());
        return;
    }
    for (const auto& wFilho : prNo.Filhos()) EscreverComPugixml(*wFilho, wElemento);
}

std::string TextoPugixml(const TXMLNoeSocial& prNo) {
    pugi::xml_document wDocumento;
    EscreverComPugixml(prNo, wDocumento);
    std::ostringstream wSaida;
    wDocumento.save(wSaida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return wSaida.str();
}

TEST(NoeSocial, EveryByteOfAValueIsWrittenAsPugixmlWritesIt) {
    std::vector<std::string> wValores;
    for (int b = 0; b < 256; ++b) wValores.push_back(std::string("a") + static_cast<char>(b) + "z");
    for (const char* v : {"", "&amp;", "<![CDATA[x]]>", "\"'\"'", "\r\n\t", "S\xc3\xa3o Jos\xc3\xa9", "\xff\xfe"})
        wValores.push_back(v);
    wValores.push_back(std::string("antes\0depois", 12));
    wValores.push_back(std::string("\0depois", 7));
    for (const std::string& v : wValores) {
        SCOPED_TRACE(::testing::PrintToString(v));
        auto wDoc = NovoDocumentoeSocial("evtReabreEvPer", TVersaoLayout::tvl_eSocial_1_3);
        TXMLNoeSocial* wEvento = wDoc->GetEvento();
        wEvento->Set("Id", v);
        wEvento->Grupo("ideEvento")->Set("verProc", v);
        wEvento->Grupo("ideEmpregador");  // a group left empty
        EXPECT_EQ(wDoc->GetXML(), TextoPugixml(*wDoc));
        EXPECT_EQ(wDoc->GetXMLComDeclaracao(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + TextoPugixml(*wDoc));
    }
}

TEST(NoeSocial, DatesAndMonthsAreWrittenInTheSchemaForm) {
    auto wDoc = NovoDocumentoeSocial("evtInfoEmpregador", TVersaoLayout::tvl_eSocial_1_3);
    TXMLNoeSocial* wInc = wDoc->GetEvento()->Grupo("infoEmpregador")->Grupo("inclusao");
    wInc->Grupo("idePeriodo")->SetReferencia("iniValid", 2024, 2);
    wInc->Grupo("idePeriodo")->SetReferencia("fimValid", EncodeDate(2024, 11, 30) + 0.75);
    wInc->Grupo("infoCadastro")->Grupo("dadosIsencao")->SetData("dtDou", EncodeDate(2024, 2, 29) + 0.5);
    EXPECT_EQ(wInc->Grupo("idePeriodo")->Get("iniValid"), "2024-02");
    EXPECT_EQ(wInc->Grupo("idePeriodo")->Get("fimValid"), "2024-11");
    EXPECT_EQ(wInc->Grupo("infoCadastro")->Grupo("dadosIsencao")->Get("dtDou"), "2024-02-29");
    EXPECT_THROW(wInc->Grupo("idePeriodo")->SetReferencia("iniValid", 2024, 13), EConvertError);
}

TEST(NoeSocial, SettingAValueAgainReplacesItsText) {
    auto wDoc = NovoDocumentoeSocial("evtInfoEmpregador", TVersaoLayout::tvl_eSocial_1_2);
    TXMLNoeSocial* wIde = wDoc->GetEvento()->Grupo("ideEvento");
    wIde->SetInteiro("tpAmb", 1);
    wIde->SetInteiro("tpAmb", 2);
    EXPECT_EQ(wIde->Get("tpAmb"), "2");
    EXPECT_EQ(wIde->Filhos().size(), 1u);
    EXPECT_TRUE(wIde->Existe("tpAmb"));
    EXPECT_FALSE(wIde->Existe("procEmi"));
}

struct TCasoRecusado {
    const char* Id;
    std::function<void(TXMLNoeSocial& prEvento)> Uso;
};
void PrintTo(const TCasoRecusado& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

const TCasoRecusado cRecusados[] = {
    {"elemento_desconhecido", [](TXMLNoeSocial& e) { e.Grupo("ideEventoX"); }},
    {"valor_desconhecido", [](TXMLNoeSocial& e) { e.Grupo("ideEvento")->Set("tpAmbiente", "1"); }},
    {"valor_como_grupo", [](TXMLNoeSocial& e) { e.Grupo("ideEvento")->Grupo("tpAmb"); }},
    {"grupo_como_valor", [](TXMLNoeSocial& e) { e.Set("ideEvento", "x"); }},
    {"grupo_como_valor_lido", [](TXMLNoeSocial& e) { (void)e.Get("ideEmpregador"); }},
    {"repetido_como_unico", [](TXMLNoeSocial& e) { e.Grupo("remunAvNP"); }},
    {"unico_como_repetido", [](TXMLNoeSocial& e) { e.Add("ideEvento"); }},
    {"colecao_de_unico", [](TXMLNoeSocial& e) { e.Colecao("ideEmpregador"); }},
    {"item_inexistente",
     [](TXMLNoeSocial& e) {
         e.Add("remunAvNP");
         e.Item("remunAvNP", 1);
     }},
    {"filho_de_valor",
     [](TXMLNoeSocial& e) {
         e.Grupo("ideEvento")->Set("tpAmb", "1");
         e.Grupo("ideEvento")->Filhos()[0]->Set("x", "1");
     }},
    {"outro_tipo_de_vinculo",
     [](TXMLNoeSocial& e) {
         e.Grupo("ideEvento");
         struct TOutro : TXMLNoeSocial {
             using TXMLNoeSocial::TXMLNoeSocial;
         };
         e.Grupo<TOutro>("ideEvento");
     }},
};

class NoeSocialRecusa : public ::testing::TestWithParam<TCasoRecusado> {};

TEST_P(NoeSocialRecusa, RaisesWithAMessageNamingTheElement) {
    auto wDoc = NovoDocumentoeSocial("evtContratAvNP", TVersaoLayout::tvl_eSocial_1_2);
    try {
        GetParam().Uso(*wDoc->GetEvento());
        FAIL() << "aceitou";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find('"'), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Usos, NoeSocialRecusa, ::testing::ValuesIn(cRecusados),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

TEST(NoeSocial, AnEventTheLayoutLacksIsRefused) {
    try {
        NovoDocumentoeSocial("evtConsolidContProc", TVersaoLayout::tvl_eSocial_1_2);
        FAIL() << "aceitou";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "O evento \"evtConsolidContProc\" não existe no leiaute S-1.2");
    }
}

}  // namespace
