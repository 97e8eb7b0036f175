// The worker-registration kinds this folder provides, and their factories.
#include "uRegistroGeradoresTrabalhadores.h"

#include <vector>

#include "uTabelaEventoseSocial.h"
#include "uevtAdmPrelimDorva.h"
#include "uevtAdmissaoDorva.h"
#include "uevtAfastTempDorva.h"
#include "uevtAltCadastralDorva.h"
#include "uevtAltContratualDorva.h"
#include "uevtAvPrevioDorva.h"
#include "uevtConvIntermDorva.h"

namespace {

// Pairs an event kind with the static method that creates its generator; the type stays local to
// this unit.
struct TGeradorTrabalhador {
    TTipoArquivoeSocial Tipo;
    TFabricaGeradoreSocial Fabrica;
};

// The registering and the removing function both walk this one list, so a kind added here is also
// undone on removal. It returns a new vector on each call.
std::vector<TGeradorTrabalhador> GeradoresTrabalhadores() {
    return {
        {taesS2190AdmPrelim, &TevtAdmPrelimDorva::Criar},
        {taesS2200Admissao, &TevtAdmissaoDorva::Criar},
        {taesS2205AltCadastral, &TevtAltCadastralDorva::Criar},
        {taesS2206AltContratual, &TevtAltContratualDorva::Criar},
        {taesS2230AfastTemp, &TevtAfastTempDorva::Criar},
        {taesS2250AvPrevio, &TevtAvPrevioDorva::Criar},
        {taesS2260ConvInterm, &TevtConvIntermDorva::Criar},
    };
}

}  // namespace

void RegistrarGeradoresTrabalhadores() {
    for (const TGeradorTrabalhador& g : GeradoresTrabalhadores())
        TTabelaEventoseSocial::RegistrarFabrica(g.Tipo, g.Fabrica);
}

// Passes a null factory for the same kinds that were registered, through the same call, so the two
// functions must go on reading the same list.
void RemoverGeradoresTrabalhadores() {
    for (const TGeradorTrabalhador& g : GeradoresTrabalhadores())
        TTabelaEventoseSocial::RegistrarFabrica(g.Tipo, nullptr);
}
