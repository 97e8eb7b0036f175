// The pay-item kinds this folder provides, and their factories.
#include "uRegistroGeradoresVerbas.h"

#include "uTabelaEventoseSocial.h"
#include "uevtRemunDorva.h"

void RegistrarGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, &TevtRemunDorva::Criar);
}

void RemoverGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, nullptr);
}
