// The pay-item kinds this folder provides, and their factories.
#include "uRegistroGeradoresVerbas.h"

#include "uTabelaEventoseSocial.h"
#include "uevtDesligDorva.h"
#include "uevtReintegrDorva.h"
#include "uevtRemunDorva.h"

void RegistrarGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, &TevtRemunDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2299Deslig, &TevtDesligDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2298Reintegr, &TevtReintegrDorva::Criar);
}

void RemoverGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2298Reintegr, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2299Deslig, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, nullptr);
}
