// The preliminary registration document (S-2190) of its golden fixture against golden/, in both layouts.
#include <gtest/gtest.h>

#include "GoldenTrabalhadorTeste.h"
#include "uevtAdmPrelimDorva.h"

namespace {

DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2190, taesS2190AdmPrelim, &TevtAdmPrelimDorva::Criar);

}  // namespace
