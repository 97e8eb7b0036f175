// Statements that write, gathered while an event is built and run when it is stored: each
// with its values as "?" parameters, so that no outside text (a CPF, a demonstrative id) and
// no event kind ever becomes part of the SQL text.
#pragma once

#include <string>
#include <vector>

#include "VCL/Variant.h"

struct TComandoParametrizado {
    std::string SQL;
    std::vector<Variant> Parametros;
};

class TScriptParametrizado {
public:
    void Add(std::string prSQL, std::vector<Variant> prParametros) {
        FComandos.push_back({std::move(prSQL), std::move(prParametros)});
    }
    void Clear() { FComandos.clear(); }
    int Count() const { return static_cast<int>(FComandos.size()); }
    bool Vazio() const { return FComandos.empty(); }
    const TComandoParametrizado& Item(int prIndice) const { return FComandos.at(static_cast<size_t>(prIndice)); }
    std::vector<TComandoParametrizado>& Comandos() { return FComandos; }

    // Runs the statements in order on one pooled query, inside the caller's unit of work when
    // one is open. The first failure raises EDatabaseError with the database's text (the
    // caller's unit of work then rolls everything back); nothing is ignored.
    void Executar() const;

private:
    std::vector<TComandoParametrizado> FComandos;
};
