// The fixture of the rule tables: one case runs one rule on the case's worker, after a
// finding of that rule stored by an earlier run, and checks the answer, its key and texts,
// and what became of the stored finding.
#pragma once

#include "AdmissaoTeste.h"
#include "CasosTeste.h"

class TTesteRegras : public TAuditoriaAdmissaoTeste, public ::testing::WithParamInterface<TCasoRegra> {
protected:
    void Rodar(const TCasoRegra& c);
};

#define TABELA_DE_REGRAS(Suite, Casos)                                 \
    class Suite : public TTesteRegras {};                              \
    TEST_P(Suite, Caso) {                                              \
        Rodar(GetParam());                                             \
    }                                                                  \
    INSTANTIATE_TEST_SUITE_P(Casos, Suite, ::testing::ValuesIn(Casos), \
                             [](const ::testing::TestParamInfo<TCasoRegra>& i) { return std::string(i.param.Id); })
