// The kinds of workers without employment bond this folder provides, and their factories.
#include "uRegistroGeradoresSemVinculo.h"

#include "uTabelaEventoseSocial.h"
#include "uevtTSVInicioDorva.h"
#include "uevtTSVTerminoDorva.h"

// Ties each kind to the static Criar of its class; AfterGravaXML of the start skips a follow-up
// kind that has no factory.
void RegistrarGeradoresSemVinculo() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2300TSVInicio, &TevtTSVInicioDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2306TSVAltContr, &TevtTSVAltContratualDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2399TSVTermino, &TevtTSVTerminoDorva::Criar);
}

// Hands in null for the same three kinds, so a kind added above has to be added here too.
void RemoverGeradoresSemVinculo() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2300TSVInicio, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2306TSVAltContr, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2399TSVTermino, nullptr);
}
