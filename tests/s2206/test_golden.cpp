// The contract change document (S-2206) of its golden fixture against golden/, in both layouts.
#include <gtest/gtest.h>

#include "GoldenTrabalhadorTeste.h"
#include "uevtAltContratualDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2206, taesS2206AltContratual, &TevtAltContratualDorva::Criar);

}  // namespace
