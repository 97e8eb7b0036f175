// The text files of the import's relation and mappings: one record a line, fields joined by a
// separator. A field that holds the separator or the double quote is written between double
// quotes with its quotes doubled, so that every export reads back as it was written.
#pragma once

#include <string>
#include <vector>

// The fields of prLinha split at prSeparador; a field that begins with the double quote runs
// to the closing quote ("" inside it is one quote). A line ending in CR loses it.
std::vector<std::string> fExplode(const std::string& prLinha, char prSeparador);
// The fields joined by prSeparador, each quoted when it must be (see above).
std::string JuntaCampos(const std::vector<std::string>& prCampos, char prSeparador);
