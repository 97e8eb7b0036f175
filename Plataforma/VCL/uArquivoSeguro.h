// Files written whole or not at all: what the program hands to the user (stored documents,
// debug copies) never appears half-written, also on a full disk.
#pragma once

#include <string>

// Writes prTexto to prArquivo through a temporary file in the same folder, flushed to disk
// and renamed over the target. A failure (full disk, file size limit, no permission) removes
// the temporary file, leaves an existing prArquivo as it was, and raises Exception with the
// reason in Portuguese.
void GravarArquivoSeguro(const std::string& prArquivo, const std::string& prTexto);
