// The shape of the rule tables: a case states what differs from the clean worker, which
// rule runs and what it must answer.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AdmissaoTeste.h"

using TAjuste = std::function<void(TGeradorAdmissaoTeste&)>;

struct TCasoRegra {
    const char* Id;
    const char* Regra;  // name without "Get_Inc_aud_Valida_"
    TAjuste Ajuste;
    int Numero;                   // the finding's rule number; 0: no finding (the stored one goes)
    std::string Chave = "1.100";  // the finding's registration key
    TTipoArquivoeSocial Tipo = taesS2200Admissao;
};

inline void PrintTo(const TCasoRegra& c, std::ostream* o) {
    *o << c.Id;
}

// Worker columns set to the given literals.
inline TAjuste Col(std::vector<std::pair<std::string, std::string>> prColunas) {
    return [prColunas](TGeradorAdmissaoTeste& g) {
        for (const auto& [c, v] : prColunas) g.FColaborador[c] = v;
    };
}
inline TAjuste Nada() {
    return [](TGeradorAdmissaoTeste&) {};
}
inline TAjuste E(TAjuste a, TAjuste b) {
    return [a, b](TGeradorAdmissaoTeste& g) {
        a(g);
        b(g);
    };
}
