// Small helpers shared by the admission auditor's rule units: text tests and the host's date.
#pragma once

#include <string>

#include "QDRPackagesComponents/uContextoHost.h"
#include "VCL/SysUtils.h"

namespace AuditoriaAdmissao {

// Today as the host shows it; the clock when the host's date is not one.
inline TDateTime HojeDoHost() {
    const TDateTime w = TContextoHost::Atual().DataAtual();
    return w != 0 ? w : TContextoHost::Atual().Hoje();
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
