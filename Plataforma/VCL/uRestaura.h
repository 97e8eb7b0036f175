// Guards for the host's try/finally: what a block changes for its own use is put back when the
// block is left, by its end, a return or an exception alike.
//
//     TRestaura wModal(FModal, true);        // FModal is true inside, its old value after
//     TAoSair wFim([&] { FLista.clear(); });  // runs once, however the block ends
//
// Neither is copied or moved: each belongs to the block that declares it.
#pragma once

#include <utility>

// Saves a variable's value on construction (optionally giving it a new one) and writes the
// saved value back on destruction. The variable must outlive the guard.
template <class T>
class TRestaura {
public:
    explicit TRestaura(T& prVariavel) : FVariavel(prVariavel), FAnterior(prVariavel) {}
    TRestaura(T& prVariavel, T prNovo) : FVariavel(prVariavel), FAnterior(prVariavel) { FVariavel = std::move(prNovo); }
    ~TRestaura() { FVariavel = std::move(FAnterior); }
    TRestaura(const TRestaura&) = delete;
    TRestaura& operator=(const TRestaura&) = delete;

    // The value the variable had when the guard was made (and will have again).
    const T& Anterior() const { return FAnterior; }

private:
    T& FVariavel;
    T FAnterior;
};

// Runs prAcao on destruction. The action must not throw: it runs while an exception may be
// unwinding the block.
template <class F>
class TAoSair {
public:
    explicit TAoSair(F prAcao) : FAcao(std::move(prAcao)) {}
    ~TAoSair() { FAcao(); }
    TAoSair(const TAoSair&) = delete;
    TAoSair& operator=(const TAoSair&) = delete;

private:
    F FAcao;
};
