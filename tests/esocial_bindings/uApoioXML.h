// Test helpers for event documents: the published-schema check and the structural comparison
// with golden documents.
#pragma once

#include <string>

struct TResultadoEsquema {
    bool Valido;
    std::string Saida;  // the checker's messages, one per line
};

// Checks the text against the published schema of its layout and event (in process, the
// repository's esquemas/esocial).
TResultadoEsquema ChecarEsquema(const std::string& prXML);

// "" when both documents have the same elements (local name and namespace), attributes and
// leaf texts in the same order; otherwise the path and nature of the first difference.
// Whitespace between elements does not count, so golden files may be indented.
std::string DiferencaEstrutural(const std::string& prEsperado, const std::string& prObtido);

// Text of a file under tests/esocial_bindings/golden/.
std::string LerGolden(const std::string& prNome);

// A path for a temporary file that no other test process uses.
std::string ArquivoTemporario(const std::string& prSufixo);
