// Loading of an XML document: expat judges well-formedness, pugixml keeps the tree.
#include "uXMLX_Doc.h"

#include <sstream>

#include "uValidaXML.h"

// Holds one pugixml tree and hands out handles into it. FCarregado, set as the last step of a
// load, decides whether DocumentElement and XML answer from the tree or empty.
TXMLX_Doc::TXMLX_Doc() : FDocumento(std::make_unique<pugi::xml_document>()) {}

TXMLX_Doc::~TXMLX_Doc() = default;

void TXMLX_Doc::LoadFromText(const std::string& prXML, bool prConferido) {
    FDocumento->reset();
    FCarregado = false;
    std::string wMensagem;
    if (!prConferido && !ValidaXML(prXML, wMensagem)) throw EXMLX(wMensagem);
    // load_buffer parses a private copy of the bytes, so prXML need not outlive the call.
    const pugi::xml_parse_result wResultado =
        FDocumento->load_buffer(prXML.data(), prXML.size(), pugi::parse_default, pugi::encoding_auto);
    if (!wResultado) {
        FDocumento->reset();
        throw EXMLX(std::string("XML mal formado: ") + wResultado.description());
    }
    FCarregado = true;
}

void TXMLX_Doc::LoadFromFile(const std::string& prArquivo) {
    // The file is read before the current document is touched: when reading raises, that document
    // stays loaded.
    LoadFromText(LerArquivoTexto(prArquivo));
}

TXMLX_Node TXMLX_Doc::DocumentElement() const {
    return FCarregado ? TXMLX_Node(FDocumento->document_element()) : TXMLX_Node();
}

std::string TXMLX_Doc::XML() const {
    if (!FCarregado) return "";
    std::ostringstream wSaida;
    FDocumento->save(wSaida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return wSaida.str();
}
