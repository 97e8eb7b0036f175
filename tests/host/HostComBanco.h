// Base of the host-program tests that build their own fixture database: runs dorva on it,
// with the test's connection closed meanwhile (one process per embedded file).
#pragma once

#include <string>

#include "DorvaTeste.h"
#include "TesteComBanco.h"

class HostComBanco : public TesteComBanco {
protected:
    // prArgs with "@B" for the test's database, quoted.
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        std::string wArgs = prArgs;
        for (size_t i; (i = wArgs.find("@B")) != std::string::npos;) wArgs.replace(i, 2, EntreAspas(Banco()));
        const TSaidaDorva r = ExecutaDorva(wArgs);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
};
