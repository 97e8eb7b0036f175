// The documents' processor-time measure (uMedidaProcessador.h).
#include "uMedidaProcessador.h"

#include <time.h>

namespace medida_documento {

std::atomic<bool> gLigada{false};

namespace {

std::atomic<int64_t> sNanos{0};
thread_local int tProfundidade = 0;  // stretches open on this thread
thread_local int tPausas = 0;        // pauses open on this thread
thread_local int64_t tPausado = 0;   // nanoseconds paused on this thread, ever

int64_t RelogioDaThread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

void Ligar(bool prLigada) {
    gLigada.store(prLigada);
}

int64_t Nanos() {
    return sNanos.load();
}

void TTrecho::Inicia() {
    FMedindo = true;
    if (tProfundidade++ == 0) {
        FInicio = RelogioDaThread();
        FPausadoAntes = tPausado;
    }
}

void TTrecho::Termina() {
    FMedindo = false;
    --tProfundidade;
    if (FInicio >= 0)
        sNanos.fetch_add(RelogioDaThread() - FInicio - (tPausado - FPausadoAntes), std::memory_order_relaxed);
}

void TPausa::Inicia() {
    if (tProfundidade == 0) return;
    FContando = true;
    // Only the outermost pause counts.
    if (tPausas++ == 0) FInicio = RelogioDaThread();
}

void TPausa::Termina() {
    --tPausas;
    if (FInicio >= 0) tPausado += RelogioDaThread() - FInicio;
}

}  // namespace medida_documento
