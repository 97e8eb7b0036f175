// The layout package "SCRIPTS.PAK": a zip of layout folders that the import form unpacks
// beside the host program before it lists the layouts. An entry that would land outside the
// destination (absolute path, drive letter, "..", a link) refuses the whole package before
// anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PacoteScripts {

// Whether an entry name of the package is a safe relative path ("\" counts as "/"):
// not empty, not absolute, no drive letter, no ".." component.
bool NomeEntradaSeguro(const std::string& prNome);

// How much a package may unpack: scripts are text, so an entry past these is a damaged or
// hostile package (a small zip inflating to gigabytes), refused before the disk fills.
struct TLimitesPacote {
    uint64_t PorEntrada = 64ull << 20;  // 64 MiB
    uint64_t Total = 256ull << 20;      // 256 MiB
};

// Unpacks prPacote into prDestino (created when missing), folder names kept, existing files
// overwritten. Raises Exception with a Portuguese text naming the package when it cannot be
// read, an entry is unsafe or an entry declares more than the limits (then nothing is written),
// or when an entry turns out damaged or bigger than the limits while it is unpacked (then what
// was written stays in prDestino: Desempacotar unpacks into a folder of its own).
void Extrair(const std::string& prPacote, const std::string& prDestino, const TLimitesPacote& prLimites = {});

// Replaces the folder "SCRIPTS" (any case) of prPastaPrograma with the one of prPacote: the
// package is unpacked whole into a temporary folder beside it first, and only then the installed
// scripts are swapped for it, so a package refused for any reason leaves them as they were.
void Desempacotar(const std::string& prPacote, const std::string& prPastaPrograma,
                  const TLimitesPacote& prLimites = {});

// Writes the files under prPasta (relative names, "/" separators, folders first) as the zip
// prPacote; prRaiz is the folder name the entries start with ("SCRIPTS"). Used to build a
// package from its files.
void Criar(const std::string& prPasta, const std::string& prPacote, const std::string& prRaiz);

}  // namespace PacoteScripts
