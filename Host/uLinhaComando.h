// Command-line arguments of the host program: --options and, for the commands that take them,
// positional words, with a clear Portuguese error for an unknown option, a single-dash option,
// a stray word, a missing value or an empty one.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

class EUsoInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TLinhaComando {
public:
    // prComValor: options that take a value (--pasta DIR); prSemValor: flags (--sim).
    // prAceitaPosicionais: words that are not options are kept in Posicionais; otherwise the
    // first one is a usage error.
    TLinhaComando(const std::vector<std::string>& prArgs, const std::set<std::string>& prComValor,
                  const std::set<std::string>& prSemValor, bool prAceitaPosicionais = false);
    const std::vector<std::string>& Posicionais() const { return FPosicionais; }
    bool Tem(const std::string& prOpcao) const { return FOpcoes.count(prOpcao) > 0; }
    std::string Valor(const std::string& prOpcao, const std::string& prPadrao = "") const;
    int ValorInteiro(const std::string& prOpcao, int prPadrao) const;
    bool PediuAjuda() const { return FAjuda; }

private:
    std::vector<std::string> FPosicionais;
    std::map<std::string, std::string> FOpcoes;
    bool FAjuda = false;
};

// A date option written AAAA-MM-DD, as a day of the host's calendar; 0 when absent. A bad date
// is a usage error.
TDateTime DataDaOpcao(const TLinhaComando& prLinha, const std::string& prOpcao);
// A month option written AAAAMM (--referencia), as that number; 0 when absent. Anything else,
// "2024-01" too, is a usage error that shows the format.
int ReferenciaDaOpcao(const TLinhaComando& prLinha, const std::string& prOpcao = "--referencia");
