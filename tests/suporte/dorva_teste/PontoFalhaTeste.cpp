// The test build of the host program: the shipped program's sources plus this handler of the
// crash points. DORVA_TESTE_FALHA="<name>" or "<name>:<n>": the n-th time (the first by
// default) the point of that name is reached, the process ends at once with exit code 86,
// without destructors, commit or rollback, as a crash or a kill would leave things.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QDRPackagesComponents/uPontoFalha.h"

namespace {

struct TAlvo {
    std::string Nome;
    long Vez = 1;
};

TAlvo sAlvo;
std::atomic<long> sVezes{0};

void Falhar(const char* prNome) {
    if (sAlvo.Nome != prNome) return;
    if (++sVezes == sAlvo.Vez) {
        std::fflush(nullptr);
        std::_Exit(86);
    }
}

// Before main: the points are armed before the program does anything.
const bool sInstalado = [] {
    const char* v = std::getenv("DORVA_TESTE_FALHA");
    if (v == nullptr || *v == '\0') return false;
    std::string w = v;
    const size_t p = w.find(':');
    if (p != std::string::npos) {
        sAlvo.Vez = std::strtol(w.c_str() + p + 1, nullptr, 10);
        w.resize(p);
    }
    sAlvo.Nome = w;
    if (sAlvo.Vez <= 0) return false;
    InstalarGatilhoFalha(Falhar);
    return true;
}();

}  // namespace
