// The leave document (S-2230) of its golden fixture against golden/, in both layouts.
#include <gtest/gtest.h>

#include "GoldenTrabalhadorTeste.h"
#include "uevtAfastTempDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2230, taesS2230AfastTemp, &TevtAfastTempDorva::Criar);

}  // namespace
