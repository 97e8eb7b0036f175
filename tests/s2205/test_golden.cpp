// The registration change document (S-2205) of its golden fixture against golden/, in both layouts.
#include <gtest/gtest.h>

#include "GoldenTrabalhadorTeste.h"
#include "uevtAltCadastralDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2205, taesS2205AltCadastral, &TevtAltCadastralDorva::Criar);

}  // namespace
