// The admission document (S-2200) of its golden fixture against golden/, in both layouts.
#include <gtest/gtest.h>

#include "GoldenTrabalhadorTeste.h"
#include "uevtAdmissaoDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2200, taesS2200Admissao, &TevtAdmissaoDorva::Criar);

}  // namespace
