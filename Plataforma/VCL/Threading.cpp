// The process's set of task threads: three, one for each of the checks a run puts beside its
// own work and one for the commit of the event before; the queue is unbounded because every
// caller waits for its task before going on.
#include "Threading.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class TConjuntoTarefas {
public:
    explicit TConjuntoTarefas(unsigned prThreads) {
        for (unsigned i = 0; i < prThreads; ++i) FThreads.emplace_back([this] { Atende(); });
    }
    ~TConjuntoTarefas() {
        {
            std::lock_guard<std::mutex> wTrava(FTrava);
            FEncerrando = true;
        }
        FAviso.notify_all();
        for (std::thread& t : FThreads) t.join();
    }
    TConjuntoTarefas(const TConjuntoTarefas&) = delete;
    TConjuntoTarefas& operator=(const TConjuntoTarefas&) = delete;

    void Despacha(std::function<void()> prTarefa) {
        {
            std::lock_guard<std::mutex> wTrava(FTrava);
            FFila.push_back(std::move(prTarefa));
        }
        FAviso.notify_one();
    }

private:
    // Takes tasks until the set closes; what is queued then still runs (its futures wait).
    void Atende() {
        for (;;) {
            std::function<void()> wTarefa;
            {
                std::unique_lock<std::mutex> wTrava(FTrava);
                FAviso.wait(wTrava, [this] { return FEncerrando || !FFila.empty(); });
                if (FFila.empty()) return;
                wTarefa = std::move(FFila.front());
                FFila.pop_front();
            }
            wTarefa();
        }
    }

    std::mutex FTrava;
    std::condition_variable FAviso;
    std::deque<std::function<void()>> FFila;
    bool FEncerrando = false;
    std::vector<std::thread> FThreads;
};

}  // namespace

namespace fbtarefas {

void Despacha(std::function<void()> prTarefa) {
    static TConjuntoTarefas sConjunto(3);
    sConjunto.Despacha(std::move(prTarefa));
}

}  // namespace fbtarefas
