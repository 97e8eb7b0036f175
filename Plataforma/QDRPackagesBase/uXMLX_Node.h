// Read access to one element of a loaded XML document (TXMLX_Doc): names, namespace, text,
// attributes and child elements. A light handle: valid while its document lives.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

class TXMLX_Node {
public:
    TXMLX_Node() = default;  // the null node, which answers empty to everything
    explicit TXMLX_Node(pugi::xml_node prNo) : FNo(prNo) {}

    bool IsNull() const { return !FNo; }
    explicit operator bool() const { return !IsNull(); }

    std::string NodeName() const;   // as written, with its prefix: "ds:Signature"
    std::string LocalName() const;  // without the prefix: "Signature"
    std::string Prefix() const;     // "" when none
    // The namespace of the element, from the xmlns declarations in scope ("" when none).
    std::string NamespaceURI() const;
    // Text content: every text and CDATA under the element, in document order.
    std::string Text() const;
    bool HasAttribute(const std::string& prNome) const;
    std::string Attribute(const std::string& prNome) const;  // "" when absent
    // Every attribute as written (namespace declarations included), in document order.
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    // First child element with that name, as written or, for a name without prefix, by local
    // name; the null node when there is none.
    TXMLX_Node ChildByName(const std::string& prNome) const;
    std::vector<TXMLX_Node> Children() const;  // child elements in document order
    std::vector<TXMLX_Node> ChildrenByName(const std::string& prNome) const;
    // Path of child names separated by "/", from this element ("" is the element itself);
    // each step as in ChildByName. The null node when a step is missing.
    TXMLX_Node Find(const std::string& prCaminho) const;
    TXMLX_Node Parent() const;  // the null node for the document element
    std::string XML() const;    // the element's text, without line breaks added

private:
    bool TemNome(pugi::xml_node prNo, const std::string& prNome) const;
    pugi::xml_node FNo;
};
