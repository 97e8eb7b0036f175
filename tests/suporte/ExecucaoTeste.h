// A program run as a user runs it from the shell: its exit code and what it printed. The
// one runner of the tests that start the host program (DORVA_EXE, set by the binary's
// CMakeLists) or another process.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct TSaidaDorva {
    int Codigo = -1;    // -1 when the program did not exit (a signal) or could not start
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

inline std::string EntreAspas(const std::string& prTexto) {
    return "'" + prTexto + "'";
}

#ifdef DORVA_EXE
// prArgs as the shell reads them: quote paths with EntreAspas. prAntes goes before the
// program: environment settings (NOME='valor') or a command that runs it as another user.
inline TSaidaDorva ExecutaDorva(const std::string& prArgs, const std::string& prAntes = "") {
    return ExecutaComando((prAntes.empty() ? "" : prAntes + " ") + EntreAspas(DORVA_EXE) + " " + prArgs);
}
#endif
