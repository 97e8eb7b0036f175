// Pure work run beside the caller's own, on a few threads kept for the whole process: the
// compression of a document and the commit of the event before go on while the run does its
// other work. A task gets what it reads by value (or reads what its
// future's owner keeps alive until the future goes), and touches neither the caller's objects
// nor the database, but for a commit, which touches its own transaction alone.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace fbtarefas {
// Queues prTarefa for the next free thread of the process's set (started on first use). It must
// not raise: Paralelo wraps each task so that its exception reaches the future.
void Despacha(std::function<void()> prTarefa);
}  // namespace fbtarefas

// The result of one task. Going away waits for the task, so a task never outlives what its
// owner lent it; Valor waits and gives the result or raises the task's exception.
template <class T>
class TFuturo {
public:
    TFuturo() = default;
    explicit TFuturo(std::future<T> prFuturo) : FFuturo(std::move(prFuturo)) {}
    TFuturo(TFuturo&&) noexcept = default;
    TFuturo& operator=(TFuturo&& prOutro) noexcept {
        Espera();
        FFuturo = std::move(prOutro.FFuturo);
        return *this;
    }
    ~TFuturo() { Espera(); }

    bool Pendente() const { return FFuturo.valid(); }
    T Valor() { return FFuturo.get(); }
    void Espera() {
        if (FFuturo.valid()) FFuturo.wait();
    }

private:
    std::future<T> FFuturo;
};

// Runs prTarefa on the process's threads; its result (or exception) comes through the future.
template <class F>
TFuturo<std::invoke_result_t<F>> Paralelo(F prTarefa) {
    using T = std::invoke_result_t<F>;
    auto wTarefa = std::make_shared<std::packaged_task<T()>>(std::move(prTarefa));
    TFuturo<T> wFuturo(wTarefa->get_future());
    fbtarefas::Despacha([wTarefa] { (*wTarefa)(); });
    return wFuturo;
}
