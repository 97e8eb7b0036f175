// The note is a lock-free atomic, the only thing a signal handler may touch.
#include "uInterrupcao.h"

#include <atomic>
#include <string>

namespace {

std::atomic<int> gSinal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void AoReceber(int prSinal) {
    // The first asks the run to stop; a second one (the run did not) ends the process.
    if (gSinal.exchange(prSinal) != 0) {
        std::signal(prSinal, SIG_DFL);
        std::raise(prSinal);
    }
}

}  // namespace

namespace Interrupcao {

bool Pedida() {
    return gSinal.load(std::memory_order_relaxed) != 0;
}

int Sinal() {
    return gSinal.load(std::memory_order_relaxed);
}

void Pedir(int prSinal) {
    gSinal.store(prSinal == 0 ? SIGINT : prSinal);
}

void Limpar() {
    gSinal.store(0);
}

std::string ComoFoiPedida() {
    const int s = Sinal();
    return s == 0         ? ""
           : s == SIGINT  ? " (Ctrl+C)"
           : s == SIGTERM ? " (sinal de término)"
                          : " (sinal " + std::to_string(s) + ")";
}

void Verificar() {
    if (Pedida()) throw EInterrupcao("Interrompido pelo usuário" + ComoFoiPedida());
}

TCaptura::TCaptura() {
    struct sigaction wAcao {};
    wAcao.sa_handler = AoReceber;
    // The engine's reads and writes under way go on as if nothing happened.
    wAcao.sa_flags = SA_RESTART;
    sigemptyset(&wAcao.sa_mask);
    sigaction(SIGINT, &wAcao, &FAnteriorInt);
    sigaction(SIGTERM, &wAcao, &FAnteriorTerm);
}

TCaptura::~TCaptura() {
    sigaction(SIGINT, &FAnteriorInt, nullptr);
    sigaction(SIGTERM, &FAnteriorTerm, nullptr);
}

}  // namespace Interrupcao
