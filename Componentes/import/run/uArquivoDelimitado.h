// Text files of fields split by one separator character, as the import's forms export and
// import them: a field holding the separator, a double quote or a line break is written between
// double quotes with its quotes doubled, so that every field reads back as it was written.
#pragma once

#include <string>
#include <vector>

namespace ArquivoDelimitado {

// One line of fields (no line break at the end).
std::string Linha(const std::vector<std::string>& prCampos, char prSeparador);
// The fields of one line; quotes around a field are removed and doubled quotes undone.
std::vector<std::string> Campos(const std::string& prLinha, char prSeparador);
// Writes the lines ending each with "\r\n" (through a temporary file renamed into place).
void Grava(const std::string& prArquivo, const std::vector<std::vector<std::string>>& prLinhas, char prSeparador);
// The lines of the file (a quoted field may span lines), "\r\n" or "\n" ended; a last empty
// line is not returned. Raises Exception when the file cannot be read.
std::vector<std::vector<std::string>> Le(const std::string& prArquivo, char prSeparador);

}  // namespace ArquivoDelimitado
