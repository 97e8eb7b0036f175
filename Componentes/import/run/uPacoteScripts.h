// The layout package "SCRIPTS.PAK": a zip of layout folders that the import form unpacks
// beside the host program before it lists the layouts. An entry that would land outside the
// destination (absolute path, drive letter, "..", a link) refuses the whole package before
// anything is written.
#pragma once

#include <string>
#include <vector>

namespace PacoteScripts {

// Whether an entry name of the package is a safe relative path ("\" counts as "/"):
// not empty, not absolute, no drive letter, no ".." component.
bool NomeEntradaSeguro(const std::string& prNome);

// Unpacks prPacote into prDestino (created when missing), folder names kept, existing files
// overwritten. Raises Exception with a Portuguese text when the package cannot be read or an
// entry is unsafe; then nothing is written.
void Extrair(const std::string& prPacote, const std::string& prDestino);

// Empties the folder "SCRIPTS" (any case) of prPastaPrograma and unpacks prPacote there.
void Desempacotar(const std::string& prPacote, const std::string& prPastaPrograma);

// Writes the files under prPasta (relative names, "/" separators, folders first) as the zip
// prPacote; prRaiz is the folder name the entries start with ("SCRIPTS"). Used to build a
// package from its files.
void Criar(const std::string& prPasta, const std::string& prPacote, const std::string& prRaiz);

}  // namespace PacoteScripts
