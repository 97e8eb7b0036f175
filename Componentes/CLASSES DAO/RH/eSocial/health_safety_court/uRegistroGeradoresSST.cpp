// The health-and-safety kinds this folder provides, and their factories.
#include "uRegistroGeradoresSST.h"

#include "uTabelaEventoseSocial.h"
#include "uevtExpRiscoDorva.h"
#include "uevtMonitSaudTrabDorva.h"

void RegistrarGeradoresSST() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2220Monit, &TMonitSaudTrabDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2240ExpRisco, &TevtExpRiscoDorva::Criar);
}

void RemoverGeradoresSST() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2220Monit, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2240ExpRisco, nullptr);
}
