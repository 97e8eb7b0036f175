// The named database lock: waiting, retrying and nesting over the lock rows that the
// connection keeps (uFirebirdInterno.h), alone or in groups (uConexaoQDRTravas.h).
#include "uTravaBanco.h"

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "uConexaoQDRTravas.h"
#include "uFirebirdInterno.h"

namespace {

const int cEsperaPadrao = 120;
std::atomic<int> gEsperaDefinida{-1};

// A holder that commits at every try would keep a waiter going forever.
const int cMaximoTentativas = 1000;

// Waits up to prSegundos for prRecurso in a transaction of its own; true once held.
bool EsperarTrava(const std::string& prRecurso, int prSegundos, uint64_t& prGeracao) {
    using namespace std::chrono;
    const steady_clock::time_point wLimite = steady_clock::now() + seconds(prSegundos > 0 ? prSegundos : 0);
    for (int i = 0; i < cMaximoTentativas; ++i) {
        // Each try waits what is left of the time, in whole seconds as the engine counts them
        // (rounded, so that a wait the engine ends a little early is not waited again); once
        // the time is over, one try that does not wait still takes a lock freed meanwhile.
        const auto wResta = duration_cast<milliseconds>(wLimite - steady_clock::now()).count();
        const int wSegundos = wResta > 0 ? static_cast<int>((wResta + 500) / 1000) : 0;
        switch (fbinterno::TentarTrava(prRecurso, wSegundos, prGeracao)) {
            case fbinterno::TTentativaTrava::Obtida:
                return true;
            case fbinterno::TTentativaTrava::Ocupada:
                return false;
            case fbinterno::TTentativaTrava::Repetir:
                if (wSegundos == 0) return false;
                break;
        }
    }
    return false;
}

}  // namespace

bool TTravaBanco::Adquirir(int prSegundos) {
    if (FAdquirida) return true;
    if (fbinterno::AninharTrava(FRecurso, FGeracao)) return FAdquirida = true;
    return FAdquirida = EsperarTrava(FRecurso, prSegundos, FGeracao);
}

void TTravaBanco::Liberar() noexcept {
    if (!FAdquirida) return;
    FAdquirida = false;
    fbinterno::LiberarTrava(FRecurso, FGeracao);
}

int TTravaBanco::EsperaPadrao() {
    const int wDefinida = gEsperaDefinida.load();
    if (wDefinida >= 0) return wDefinida;
    const char* wAmbiente = std::getenv("DORVA_ESPERA_TRAVA_SEGUNDOS");
    if (wAmbiente && *wAmbiente) {
        char* wFim = nullptr;
        const long wValor = std::strtol(wAmbiente, &wFim, 10);
        if (*wFim == '\0' && wValor >= 0 && wValor <= 86400) return static_cast<int>(wValor);
    }
    return cEsperaPadrao;
}

void TTravaBanco::SetEsperaPadrao(int prSegundos) {
    gEsperaDefinida = prSegundos < 0 ? -1 : prSegundos;
}

bool TTravasBanco::Adquirir(const std::string& prRecurso, int prSegundos) {
    if (Adquirida(prRecurso)) return true;
    uint64_t wGeracao = 0;
    bool wObtida = fbinterno::AninharTrava(prRecurso, wGeracao) ||
                   fbinterno::TentarTravaNoGrupo(prRecurso, FGrupo, wGeracao) == fbinterno::TTentativaTrava::Obtida;
    if (!wObtida && prSegundos > 0) wObtida = EsperarTrava(prRecurso, prSegundos, wGeracao);
    if (wObtida) FRecursos.emplace(prRecurso, wGeracao);
    return wObtida;
}

void TTravasBanco::Liberar() noexcept {
    for (const auto& r : FRecursos) fbinterno::LiberarTrava(r.first, r.second);
    FRecursos.clear();
    FGrupo = 0;
}
