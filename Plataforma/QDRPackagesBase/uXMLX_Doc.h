// A loaded XML document for reading (returns, stored events, files): loading checks
// well-formedness and raises EXMLX with the parser's reason; the text is kept as UTF-8.
#pragma once

#include <memory>
#include <string>

#include "VCL/SysUtils.h"
#include "uXMLX_Node.h"

// Raised when a text or file is not a well-formed XML document.
class EXMLX : public Exception {
public:
    using Exception::Exception;
};

class TXMLX_Doc {
public:
    TXMLX_Doc();
    ~TXMLX_Doc();
    TXMLX_Doc(const TXMLX_Doc&) = delete;
    TXMLX_Doc& operator=(const TXMLX_Doc&) = delete;

    // Replaces the document. Raises EXMLX ("XML mal formado: … (linha L, coluna C)") and
    // keeps nothing when the text is not well-formed.
    // prConferido: the text already passed ValidaXML, so only the tree is built (pugixml still
    // refuses what it cannot read).
    void LoadFromText(const std::string& prXML, bool prConferido = false);
    // As LoadFromText; raises Exception when the file cannot be read.
    void LoadFromFile(const std::string& prArquivo);
    bool Active() const { return FCarregado; }
    // The document element; the null node before a successful load.
    TXMLX_Node DocumentElement() const;
    TXMLX_Node Root() const { return DocumentElement(); }
    std::string XML() const;  // the document as UTF-8 text, without declaration or added line breaks

private:
    std::unique_ptr<pugi::xml_document> FDocumento;
    bool FCarregado = false;
};
