// The host program run as a user runs it, for the host tests: its exit code and what it
// printed, and a fixture on a fresh demo database that the test also reads and changes
// in process between runs.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TesteComBanco.h"

struct TSaidaDorva {
    int Codigo = -1;
    std::string Texto;  // stdout and stderr together
};

// Runs a shell command line (stderr joined to stdout).
inline TSaidaDorva ExecutaComando(const std::string& prComando) {
    TSaidaDorva r;
    FILE* p = popen((prComando + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> wBuf{};
    size_t n;
    while ((n = fread(wBuf.data(), 1, wBuf.size(), p)) > 0) r.Texto.append(wBuf.data(), n);
    const int st = pclose(p);
    r.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// prArgs as the shell reads them: quote paths with EntreAspas.
inline TSaidaDorva ExecutaDorva(const std::string& prArgs) {
    return ExecutaComando(std::string(DORVA_EXE) + " " + prArgs);
}

inline std::string EntreAspas(const std::string& prTexto) {
    return "'" + prTexto + "'";
}

// A demo database (dorva demo) in a folder of the test's own, open as the process's
// connection except while dorva runs on it (one process per embedded file).
class HostDemo : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        TConexaoQDR::Fechar();
        char wModelo[] = "/tmp/dorva-hostdemo-XXXXXX";
        FPasta = mkdtemp(wModelo);
        const TSaidaDorva r = ExecutaDorva("demo --pasta " + EntreAspas(FPasta + "/dados"));
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        FSaidaDemo = r.Texto;
        FDemo = FPasta + "/dados/dorva-demo.fdb";
        TConexaoQDR::Abrir(FDemo);
    }
    void TearDown() override {
        TConexaoQDR::Fechar();
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
        TesteComBanco::TearDown();
    }
    // Runs dorva with "@B" in prArgs replaced by the demo database.
    TSaidaDorva Dorva(const std::string& prArgs) {
        std::string wArgs = prArgs;
        for (size_t i; (i = wArgs.find("@B")) != std::string::npos;) wArgs.replace(i, 2, EntreAspas(FDemo));
        TConexaoQDR::Fechar();
        const TSaidaDorva r = ExecutaDorva(wArgs);
        TConexaoQDR::Abrir(FDemo);
        return r;
    }
    std::string FPasta, FDemo, FSaidaDemo;
};
