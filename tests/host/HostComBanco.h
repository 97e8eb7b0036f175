// Base of the host-program tests that build their own fixture database: runs dorva on it,
// with the test's connection closed meanwhile (one process per embedded file).
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "TesteComBanco.h"

struct TSaidaDorva {
    int Codigo = -1;
    std::string Texto;  // stdout and stderr together
};

class HostComBanco : public TesteComBanco {
protected:
    // prArgs with "@B" for the test's database, quoted.
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        std::string wArgs = prArgs;
        for (size_t i; (i = wArgs.find("@B")) != std::string::npos;) wArgs.replace(i, 2, "'" + Banco() + "'");
        const std::string wComando = std::string(DORVA_EXE) + " " + wArgs + " 2>&1";
        TSaidaDorva r;
        if (FILE* p = popen(wComando.c_str(), "r")) {
            std::array<char, 4096> wBuf{};
            size_t n;
            while ((n = fread(wBuf.data(), 1, wBuf.size(), p)) > 0) r.Texto.append(wBuf.data(), n);
            const int st = pclose(p);
            r.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        }
        TConexaoQDR::Abrir(Banco());
        return r;
    }
};
