// The health-and-safety kinds this folder provides, and their factories.
#include "uRegistroGeradoresSST.h"

#include "uTabelaEventoseSocial.h"
#include "uevtCATDorva.h"
#include "uevtExpRiscoDorva.h"
#include "uevtMonitSaudTrabDorva.h"
#include "uevtToxicDorva.h"

// Binds each health-and-safety event kind to the function that creates its generator, and unbinds
// it again by storing a null factory. Both functions have to list the same kinds, or a kind would
// keep its factory after removal.
void RegistrarGeradoresSST() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2210CAT, &TevtCATDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2220Monit, &TMonitSaudTrabDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2221Toxic, &TevtToxicDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2240ExpRisco, &TevtExpRiscoDorva::Criar);
}

void RemoverGeradoresSST() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2210CAT, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2220Monit, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2221Toxic, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2240ExpRisco, nullptr);
}
