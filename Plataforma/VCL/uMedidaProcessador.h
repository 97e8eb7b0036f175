// Processor time the event documents cost (their build, their checks, their stored form and
// the comparison with the stored twin), summed over every thread that runs a part of them. Off
// unless a bench turns it on: then each measured stretch reads the thread's processor clock at
// its two ends; off, it costs the read of one flag.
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
};

}  // namespace medida_documento
