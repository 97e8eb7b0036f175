// Well-formedness check through expat, with namespace processing so that an undeclared
// prefix is an error, as it is for the host's parser.
#include "uValidaXML.h"

#include <expat.h>

#include <limits>
#include <memory>

namespace {

struct TLiberaParser {
    void operator()(XML_Parser prParser) const { XML_ParserFree(prParser); }
};

}  // namespace

bool ValidaXML(const std::string& prXML, std::string& prMensagem) {
    prMensagem.clear();
    if (prXML.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        prMensagem = "XML mal formado: texto grande demais";
        return false;
    }
    std::unique_ptr<XML_ParserStruct, TLiberaParser> wParser(XML_ParserCreateNS(nullptr, '\x01'));
    if (!wParser) throw std::bad_alloc();
    if (XML_Parse(wParser.get(), prXML.data(), static_cast<int>(prXML.size()), XML_TRUE) == XML_STATUS_OK) return true;
    prMensagem = std::string("XML mal formado: ") + XML_ErrorString(XML_GetErrorCode(wParser.get())) + " (linha " +
                 std::to_string(XML_GetCurrentLineNumber(wParser.get())) + ", coluna " +
                 std::to_string(XML_GetCurrentColumnNumber(wParser.get()) + 1) + ")";
    return false;
}

bool ValidaXML(const std::string& prXML) {
    std::string wMensagem;
    return ValidaXML(prXML, wMensagem);
}
