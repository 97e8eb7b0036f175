// Element reading over pugixml, with the namespace resolution pugixml leaves to its users.
#include "uXMLX_Node.h"

#include <sstream>

namespace {

// Answers questions about one pugixml element by walking the tree at each call and copying the
// result out; nothing is cached. Lookups among children share TemNome for the name test, and Find
// is a chain of ChildByName steps. A null FNo mostly needs no special case, because pugixml gives
// it an empty name and no children.
std::string DepoisDosDoisPontos(const char* prNome) {
    const std::string wNome = prNome;
    const auto wPos = wNome.find(':');
    return wPos == std::string::npos ? wNome : wNome.substr(wPos + 1);
}

// Goes depth first, so text around a child keeps its place: "x", a child holding "y", then "z"
// give "xyz". Nodes of other types, such as comments, add nothing.
void JuntarTexto(pugi::xml_node prNo, std::string& prTexto) {
    for (pugi::xml_node wFilho : prNo.children()) {
        if (wFilho.type() == pugi::node_pcdata || wFilho.type() == pugi::node_cdata)
            prTexto += wFilho.value();
        else if (wFilho.type() == pugi::node_element)
            JuntarTexto(wFilho, prTexto);
    }
}

}  // namespace

std::string TXMLX_Node::NodeName() const {
    return FNo.name();
}

std::string TXMLX_Node::LocalName() const {
    return DepoisDosDoisPontos(FNo.name());
}

std::string TXMLX_Node::Prefix() const {
    const std::string wNome = FNo.name();
    const auto wPos = wNome.find(':');
    return wPos == std::string::npos ? std::string() : wNome.substr(0, wPos);
}

std::string TXMLX_Node::NamespaceURI() const {
    if (!FNo) return "";
    const std::string wPrefixo = Prefix();
    if (wPrefixo == "xml") return "http://www.w3.org/XML/1998/namespace";
    const std::string wAtributo = wPrefixo.empty() ? "xmlns" : "xmlns:" + wPrefixo;
    // Climbs from the element itself, so the nearest declaration wins, even an empty one that
    // cancels an outer default. The document node above the root is not an element and ends the
    // climb.
    for (pugi::xml_node wNo = FNo; wNo && wNo.type() == pugi::node_element; wNo = wNo.parent())
        if (pugi::xml_attribute wDeclaracao = wNo.attribute(wAtributo.c_str())) return wDeclaracao.value();
    return "";
}

std::string TXMLX_Node::Text() const {
    std::string wTexto;
    JuntarTexto(FNo, wTexto);
    return wTexto;
}

bool TXMLX_Node::HasAttribute(const std::string& prNome) const {
    return static_cast<bool>(FNo.attribute(prNome.c_str()));
}

std::string TXMLX_Node::Attribute(const std::string& prNome) const {
    // The attribute name must match as written, prefix included, unlike the element lookups.
    return FNo.attribute(prNome.c_str()).value();
}

std::vector<std::pair<std::string, std::string>> TXMLX_Node::Attributes() const {
    std::vector<std::pair<std::string, std::string>> wAtributos;
    for (pugi::xml_attribute wAtributo : FNo.attributes()) wAtributos.emplace_back(wAtributo.name(), wAtributo.value());
    return wAtributos;
}

bool TXMLX_Node::TemNome(pugi::xml_node prNo, const std::string& prNome) const {
    if (prNome == prNo.name()) return true;
    // "Signature" finds "ds:Signature", but "ds:Signature" finds neither "Signature" nor
    // "x:Signature".
    return prNome.find(':') == std::string::npos && prNome == DepoisDosDoisPontos(prNo.name());
}

TXMLX_Node TXMLX_Node::ChildByName(const std::string& prNome) const {
    for (pugi::xml_node wFilho : FNo.children())
        if (wFilho.type() == pugi::node_element && TemNome(wFilho, prNome)) return TXMLX_Node(wFilho);
    return {};
}

std::vector<TXMLX_Node> TXMLX_Node::Children() const {
    std::vector<TXMLX_Node> wFilhos;
    for (pugi::xml_node wFilho : FNo.children())
        if (wFilho.type() == pugi::node_element) wFilhos.emplace_back(wFilho);
    return wFilhos;
}

std::vector<TXMLX_Node> TXMLX_Node::ChildrenByName(const std::string& prNome) const {
    std::vector<TXMLX_Node> wFilhos;
    for (pugi::xml_node wFilho : FNo.children())
        if (wFilho.type() == pugi::node_element && TemNome(wFilho, prNome)) wFilhos.emplace_back(wFilho);
    return wFilhos;
}

TXMLX_Node TXMLX_Node::Find(const std::string& prCaminho) const {
    TXMLX_Node wAtual = *this;
    size_t wInicio = 0;
    while (wAtual && wInicio < prCaminho.size()) {
        size_t wFim = prCaminho.find('/', wInicio);
        if (wFim == std::string::npos) wFim = prCaminho.size();
        // Empty steps are skipped, so "/a//b" walks the same way as "a/b".
        if (wFim > wInicio) wAtual = wAtual.ChildByName(prCaminho.substr(wInicio, wFim - wInicio));
        wInicio = wFim + 1;
    }
    return wAtual;
}

TXMLX_Node TXMLX_Node::Parent() const {
    pugi::xml_node wPai = FNo.parent();
    // The parent of the root is the document node, which is no element and must not be handed out
    // as one.
    return wPai.type() == pugi::node_element ? TXMLX_Node(wPai) : TXMLX_Node();
}

std::string TXMLX_Node::XML() const {
    if (!FNo) return "";
    std::ostringstream wSaida;
    // Prints what is written on the element itself: an xmlns inherited from an ancestor is not
    // added to the text.
    FNo.print(wSaida, "", pugi::format_raw, pugi::encoding_utf8);
    return wSaida.str();
}
