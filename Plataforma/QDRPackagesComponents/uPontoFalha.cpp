// Crash points for the tests of crash safety.
#include "uPontoFalha.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct TAlvo {
    std::string Nome;
    long Vez = 1;
    bool Ativo = false;
};

const TAlvo& Alvo() {
    static const TAlvo wAlvo = [] {
        TAlvo a;
        const char* v = std::getenv("DORVA_TESTE_FALHA");
        if (v == nullptr || *v == '\0') return a;
        std::string w = v;
        const size_t p = w.find(':');
        if (p != std::string::npos) {
            a.Vez = std::strtol(w.c_str() + p + 1, nullptr, 10);
            w.resize(p);
        }
        a.Nome = w;
        a.Ativo = a.Vez > 0;
        return a;
    }();
    return wAlvo;
}

std::atomic<long> sVezes{0};

}  // namespace

void PontoDeFalha(const char* prNome) {
    const TAlvo& a = Alvo();
    if (!a.Ativo || a.Nome != prNome) return;
    if (++sVezes == a.Vez) {
        std::fflush(nullptr);
        std::_Exit(86);
    }
}
