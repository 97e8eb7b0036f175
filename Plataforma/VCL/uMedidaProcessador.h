// Processor time the event documents cost (their build, their checks, their stored form and
// the comparison with the stored twin), summed over every thread that runs a part of them. Off
// unless a bench turns it on: then each measured stretch reads the thread's processor clock at
// its two ends; off, it costs the read of one flag. A database statement a stretch runs (a
// builder reading the pay data) is the data layer's time, not the document's: TPausa leaves it
// out.
#pragma once

#include <atomic>
#include <cstdint>

namespace medida_documento {

extern std::atomic<bool> gLigada;

// Turns the measure on or off for the whole process (a bench, before its cycle).
void Ligar(bool prLigada);
// Nanoseconds of processor time measured since the process started.
int64_t Nanos();

// A measured stretch: from its construction to its end, on this thread. A stretch inside
// another of the same thread counts once, in the outer one.
class TTrecho {
public:
    TTrecho() {
        if (gLigada.load(std::memory_order_relaxed)) Inicia();
    }
    ~TTrecho() { Encerra(); }
    // Ends the stretch before its scope does (what follows is not the document's).
    void Encerra() {
        if (FMedindo) Termina();
    }
    TTrecho(const TTrecho&) = delete;
    TTrecho& operator=(const TTrecho&) = delete;

private:
    void Inicia();
    void Termina();
    bool FMedindo = false;
    int64_t FInicio = -1;  // the thread's clock at the start; -1 inside an outer stretch
    int64_t FPausadoAntes = 0;
};

// What runs from its construction to its end on this thread is left out of the stretch around
// it (none: nothing to do).
class TPausa {
public:
    TPausa() {
        if (gLigada.load(std::memory_order_relaxed)) Inicia();
    }
    ~TPausa() {
        if (FContando) Termina();
    }
    TPausa(const TPausa&) = delete;
    TPausa& operator=(const TPausa&) = delete;

private:
    void Inicia();
    void Termina();
    bool FContando = false;
    int64_t FInicio = -1;  // -1 inside an outer pause
};

}  // namespace medida_documento
