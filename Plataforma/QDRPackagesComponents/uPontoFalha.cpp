// Named points for the crash-safety tests: a call of the installed handler, or nothing.
#include "uPontoFalha.h"

#include <atomic>

namespace {
std::atomic<TGatilhoFalha> sGatilho{nullptr};
}  // namespace

void InstalarGatilhoFalha(TGatilhoFalha prGatilho) {
    sGatilho = prGatilho;
}

void PontoDeFalha(const char* prNome) {
    if (const TGatilhoFalha g = sGatilho.load(std::memory_order_relaxed)) g(prNome);
}
