// Small text tests shared by the admission auditor's rule units.
#pragma once

#include <string>

#include "VCL/SysUtils.h"

namespace AuditoriaAdmissao {

// Characters of a UTF-8 text (a name with accents counts each letter once).
inline size_t Caracteres(const std::string& prTexto) {
    size_t n = 0;
    for (unsigned char c : prTexto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// True when the text has prTamanho characters, all the same digit ("11111111111").
inline bool UmDigitoRepetido(const std::string& prTexto, size_t prTamanho) {
    if (prTexto.size() != prTamanho || prTexto.empty() || prTexto[0] < '0' || prTexto[0] > '9') return false;
    return prTexto.find_first_not_of(prTexto[0]) == std::string::npos;
}

// Blank at the start or two blanks in a row.
inline bool EspacosIndevidos(const std::string& prInicio, const std::string& prTexto) {
    return (!prInicio.empty() && prInicio[0] == ' ') || prTexto.find("  ") != std::string::npos;
}

}  // namespace AuditoriaAdmissao
