// Test helpers for event documents: the published-schema check of one text, the structural
// comparison with golden documents, and the reading and rewriting of those golden files.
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

// The document one element a line, indented by two spaces a level (for golden files a reader
// can diff); elements, attributes and leaf texts unchanged.
std::string XMLIndentado(const std::string& prXML);

// The golden file prNome of a test folder: prPasta/golden/prNome.
std::string CaminhoGolden(const std::string& prPasta, const std::string& prNome);
// Its text ("" when the file does not exist).
std::string LerGolden(const std::string& prPasta, const std::string& prNome);
// Whether DORVA_REGERAR_GOLDEN is set: the golden tests then write what they got instead of
// comparing (run once by hand, then review the diff).
bool RegerarGolden();
// Writes prTexto as the golden file prNome of prPasta, creating golden/ when missing.
void GravarGolden(const std::string& prPasta, const std::string& prNome, const std::string& prTexto);
// The document with its Id (time of generation and the row's sequence) as Id="ID".
std::string SemId(const std::string& prXML);

// A path for a temporary file that no other test process uses.
std::string ArquivoTemporario(const std::string& prSufixo);
