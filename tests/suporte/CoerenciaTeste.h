// The cross-event reference check (esocial-coerencia) over a set of stored documents. The tool
// is not part of the repository: it is taken from DORVA_COERENCIA, else from shared/tools beside
// the source tree; a clone without it skips the check and says so.
#pragma once

#include <string>
#include <vector>

struct TResultadoCoerencia {
    bool Disponivel = false;  // the tool was found
    std::string Ferramenta;   // the path tried (or found)
    bool Executada = false;   // it ran and read the folder (exit 0 or 1)
    // Its finding lines ("RULE file: what") about the documents checked, the file named by
    // its number in prDocumentos ("documento-2.xml").
    std::vector<std::string> Achados;
    std::string Saida;  // its whole report, or why it could not run
};

// Writes prDocumentos and the documents they may refer to (prOutros) to a temporary folder,
// runs the tool over it and removes the folder.
TResultadoCoerencia ChecarCoerencia(const std::vector<std::string>& prDocumentos,
                                    const std::vector<std::string>& prOutros = {});
