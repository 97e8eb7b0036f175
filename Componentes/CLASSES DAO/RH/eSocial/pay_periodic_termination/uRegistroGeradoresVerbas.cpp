// The pay-item kinds this folder provides, and their factories.
#include "uRegistroGeradoresVerbas.h"

#include "uTabelaEventoseSocial.h"
#include "uevtPgtosDorva.h"
#include "uevtRemunDorva.h"

void RegistrarGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, &TevtRemunDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1210Pgtos, &TevtPgtosDorva::Criar);
}

void RemoverGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1210Pgtos, nullptr);
}
