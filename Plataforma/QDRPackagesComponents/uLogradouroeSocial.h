// The eSocial street-type codes (tpLograd): the code table the registrations' street types
// are checked against, with each code's description.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The 178 codes in the table's order, each with its description.
const std::vector<std::pair<std::string, std::string>>& Logradouro();

// prCodigo is one of the codes (compared exactly, as the layout sends it).
bool LogradouroeSocialValido(const std::string& prCodigo);
