// Well-formedness check and the XML reader (TXMLX_Doc / TXMLX_Node).
#include <gtest/gtest.h>

#include <filesystem>

#include "ComparacaoXMLTeste.h"
#include "QDRPackagesBase/uValidaXML.h"
#include "QDRPackagesBase/uXMLX_Doc.h"

namespace {

// Id names the generated test, so it must be unique and hold only letters, digits and underscores.
struct TCasoXML {
    const char* Id;
    const char* Texto;
    bool BemFormado;
};
void PrintTo(const TCasoXML& prCaso, std::ostream* prSaida) {
    *prSaida << prCaso.Id;
}

// Each rejected text breaks one rule. In utf8_invalido, C3 opens a two-byte sequence but 28 is not
// a continuation byte; &nbsp; fails because XML predefines just five entities and that is not one
// of them. Blank space after the root is allowed, other text is not.
const TCasoXML cCasos[] = {
    {"declaracao_e_namespace", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"urn:x\"><a>1</a></eSocial>",
     true},
    {"acentos_utf8", "<a>Saúde, ação</a>", true},
    {"prefixo_declarado", "<ds:a xmlns:ds=\"urn:ds\"><ds:b/></ds:a>", true},
    {"cdata_e_entidades", "<a><![CDATA[<x>&]]> &amp; &lt; &#233;</a>", true},
    {"espaco_depois_da_raiz", "<a/>\n  ", true},
    {"vazio", "", false},
    {"so_espacos", "   ", false},
    {"tag_trocada", "<a><b></a></b>", false},
    {"sem_fechar", "<a><b></b>", false},
    {"duas_raizes", "<a/><b/>", false},
    {"texto_depois_da_raiz", "<a/>x", false},
    {"e_comercial_solto", "<a>x & y</a>", false},
    {"entidade_desconhecida", "<a>&nbsp;</a>", false},
    {"menor_no_atributo", "<a b=\"<\"/>", false},
    {"atributo_repetido", "<a b=\"1\" b=\"2\"/>", false},
    {"prefixo_sem_declaracao", "<ds:a/>", false},
    {"utf8_invalido", "<a>\xC3\x28</a>", false},
    {"declaracao_dupla", "<?xml version=\"1.0\"?><?xml version=\"1.0\"?><a/>", false},
};

class ValidaXMLCaso : public ::testing::TestWithParam<TCasoXML> {};

TEST_P(ValidaXMLCaso, AnswersWellFormednessAndGivesTheParserReason) {
    const TCasoXML& wCaso = GetParam();
    // The message starts non-empty so that a well-formed text proves it is cleared, not merely
    // left alone.
    std::string wMensagem = "anterior";
    EXPECT_EQ(ValidaXML(wCaso.Texto, wMensagem), wCaso.BemFormado);
    EXPECT_EQ(ValidaXML(wCaso.Texto), wCaso.BemFormado);
    if (wCaso.BemFormado) {
        EXPECT_EQ(wMensagem, "");
    } else {
        // rfind with position 0 tests for a prefix, so the parser's own reason may follow freely.
        EXPECT_EQ(wMensagem.rfind("XML mal formado: ", 0), 0u) << wMensagem;
        EXPECT_NE(wMensagem.find("(linha "), std::string::npos) << wMensagem;
        TXMLX_Doc wDoc;
        // The reader must refuse what the check refuses, and a failed load leaves no half-built
        // tree behind.
        EXPECT_THROW(wDoc.LoadFromText(wCaso.Texto), EXMLX);
        EXPECT_FALSE(wDoc.Active());
        EXPECT_TRUE(wDoc.Root().IsNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, ValidaXMLCaso, ::testing::ValuesIn(cCasos),
                         [](const auto& prInfo) { return std::string(prInfo.param.Id); });

TEST(ValidaXML, ThePositionOfTheFaultIsReported) {
    std::string wMensagem;
    EXPECT_FALSE(ValidaXML("<a>\n<b>\n</a>", wMensagem));
    // Lines and columns count from 1: the third line is "</a>", and column 3 is the name after
    // "</", where b was expected.
    EXPECT_EQ(wMensagem, "XML mal formado: mismatched tag (linha 3, coluna 3)");
}

// The sample mixes a default namespace, a prefixed one declared on an inner element, an escaped
// ampersand, CDATA and indentation, so one text serves several reader tests.
const char* const cRetorno =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">\n"
    "  <retornoEvento Id=\"ID1\" versao=\"1.0\">\n"
    "    <ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>\n"
    "    <processamento><cdResposta>201</cdResposta><descResposta>Sucesso &amp; ação</descResposta></processamento>\n"
    "    <ocorrencias><ocorrencia><codigo>1</codigo></ocorrencia>\n"
    "      <ocorrencia><codigo>2</codigo></ocorrencia></ocorrencias>\n"
    "    <ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">\n"
    "      <ds:SignedInfo><![CDATA[a<b]]></ds:SignedInfo></ds:Signature>\n"
    "  </retornoEvento>\n"
    "</eSocial>\n";

TEST(LeitorXML, NamesNamespacesTextAttributesAndChildren) {
    TXMLX_Doc wDoc;
    wDoc.LoadFromText(cRetorno);
    ASSERT_TRUE(wDoc.Active());
    const TXMLX_Node wRaiz = wDoc.Root();
    EXPECT_EQ(wRaiz.NodeName(), "eSocial");
    EXPECT_EQ(wRaiz.NamespaceURI(), "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0");
    const TXMLX_Node wRetorno = wRaiz.ChildByName("retornoEvento");
    EXPECT_EQ(wRetorno.Attribute("Id"), "ID1");
    EXPECT_TRUE(wRetorno.HasAttribute("versao"));
    // Attribute names are case-sensitive, as XML requires.
    EXPECT_FALSE(wRetorno.HasAttribute("Versao"));
    EXPECT_EQ(wRetorno.Attribute("ausente"), "");
    // The four are ideEmpregador, processamento, ocorrencias and ds:Signature; the indentation
    // between them does not count as children.
    EXPECT_EQ(wRetorno.Children().size(), 4u);
    // A path starts at the children of the node it is called on, so the root's own name is not
    // part of it.
    EXPECT_EQ(wRaiz.Find("retornoEvento/processamento/descResposta").Text(), "Sucesso & ação");
    EXPECT_EQ(wRaiz.Find("retornoEvento/ideEmpregador/nrInsc").Text(), "12345678");
    // The text of a group joins that of its descendants: "1" and "12345678" give "112345678". Read
    // the leaf when a single value is wanted.
    EXPECT_EQ(wRaiz.Find("retornoEvento/ideEmpregador").Text(), "112345678");
    const auto wOcorrencias = wRetorno.ChildByName("ocorrencias").ChildrenByName("ocorrencia");
    ASSERT_EQ(wOcorrencias.size(), 2u);
    EXPECT_EQ(wOcorrencias[1].ChildByName("codigo").Text(), "2");
    EXPECT_EQ(wOcorrencias[1].Parent().LocalName(), "ocorrencias");

    const TXMLX_Node wAssinatura = wRetorno.ChildByName("Signature");  // by local name
    EXPECT_EQ(wAssinatura.NodeName(), "ds:Signature");
    EXPECT_EQ(wAssinatura.LocalName(), "Signature");
    EXPECT_EQ(wAssinatura.Prefix(), "ds");
    EXPECT_EQ(wAssinatura.NamespaceURI(), "http://www.w3.org/2000/09/xmldsig#");
    // A child can be asked for by its prefixed name as well as by its local one, and CDATA is read
    // as plain text.
    EXPECT_EQ(wAssinatura.ChildByName("ds:SignedInfo").Text(), "a<b");
    EXPECT_EQ(wAssinatura.ChildByName("SignedInfo").NamespaceURI(), "http://www.w3.org/2000/09/xmldsig#");
    // Writing a node escapes the ampersand again and does not repeat the namespace inherited from
    // the root.
    EXPECT_EQ(wRaiz.Find("retornoEvento/processamento").XML(),
              "<processamento><cdResposta>201</cdResposta><descResposta>Sucesso &amp; ação</descResposta>"
              "</processamento>");
}

TEST(LeitorXML, MissingNodesAreNullAndAnswerEmpty) {
    TXMLX_Doc wDoc;
    EXPECT_TRUE(wDoc.Root().IsNull());
    wDoc.LoadFromText(cRetorno);
    // The path breaks at its second step; the null node carries through the rest, so callers can
    // chain lookups and test once at the end.
    const TXMLX_Node wNada = wDoc.Root().Find("retornoEvento/naoExiste/codigo");
    EXPECT_TRUE(wNada.IsNull());
    EXPECT_FALSE(static_cast<bool>(wNada));
    EXPECT_EQ(wNada.Text(), "");
    EXPECT_EQ(wNada.Attribute("Id"), "");
    EXPECT_TRUE(wNada.Children().empty());
    EXPECT_TRUE(wNada.ChildByName("x").IsNull());
    // The root's parent is a null node, so a climb through Parent ends there.
    EXPECT_TRUE(wDoc.Root().Parent().IsNull());
    // An empty path answers the node itself.
    EXPECT_EQ(wDoc.Root().Find("").NodeName(), "eSocial");
}

TEST(LeitorXML, LoadsAFileWithByteOrderMarkAndAFailedLoadDropsThePreviousDocument) {
    const std::string wArquivo = ArquivoTemporario(".xml");
    // The three leading bytes are the UTF-8 byte order mark; they are accepted on loading and do
    // not come back in XML().
    GravarArquivoTexto(wArquivo, std::string("\xEF\xBB\xBF") + "<a><b>ç</b></a>");
    TXMLX_Doc wDoc;
    wDoc.LoadFromFile(wArquivo);
    // The tree is read after the file is gone, so loading must not depend on it later; the last
    // check of this test needs it absent too.
    std::filesystem::remove(wArquivo);
    EXPECT_EQ(wDoc.Root().Find("b").Text(), "ç");
    EXPECT_EQ(wDoc.XML(), "<a><b>ç</b></a>");
    EXPECT_THROW(wDoc.LoadFromText("<a>"), EXMLX);
    EXPECT_FALSE(wDoc.Active());
    EXPECT_TRUE(wDoc.Root().IsNull());
    // A missing file is expected as an Exception, a wider type than the EXMLX expected for
    // malformed text.
    EXPECT_THROW(wDoc.LoadFromFile(wArquivo), Exception);  // gone
}

// A text the well-formedness check already passed loads into the same tree without that check
// run again; what the tree parser cannot read is still refused.
TEST(LeitorXML, TextoJaConferidoCarregaAMesmaArvore) {
    TXMLX_Doc wConferido, wComum;
    // The second argument states that the text has already been checked, so a caller should pass
    // true only after that check has succeeded.
    wConferido.LoadFromText(cRetorno, true);
    wComum.LoadFromText(cRetorno);
    EXPECT_EQ(wConferido.XML(), wComum.XML());
    EXPECT_EQ(wConferido.Root().ChildByName("retornoEvento").Attribute("Id"), "ID1");
    // The flag does not make loading lenient: the unclosed element is refused, and the tree loaded
    // before is dropped.
    EXPECT_THROW(wConferido.LoadFromText("<a>", true), EXMLX);
    EXPECT_FALSE(wConferido.Active());
}

}  // namespace
