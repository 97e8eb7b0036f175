// The table-event kinds this folder provides, and their factories.
#include "uRegistroGeradoresTabelas.h"

#include "uTabelaEventoseSocial.h"
#include "uevtInfoEmpregadorDorva.h"
#include "uevtTabAmbTrabalhoDorva.h"
#include "uevtTabCargoDorva.h"
#include "uevtTabEstabDorva.h"
#include "uevtTabHorTurDorva.h"
#include "uevtTabLotacaoDorva.h"
#include "uevtTabProcessoDorva.h"
#include "uevtTabRubricaDorva.h"

namespace {

struct TGeradorTabela {
    TTipoArquivoeSocial Tipo;
    TFabricaGeradoreSocial Fabrica;
};

std::vector<TGeradorTabela> GeradoresTabelas() {
    return {
        {taesS1000InfoEmpregador, &TevtInfoEmpregadorDorva::Criar},
        {taesS1005TabEstab, &TevtTabEstabDorva::Criar},
        {taesS1010TabRubrica, &TevtTabRubricaDorva::Criar},
        {taesS1020TabLotacao, &TevtTabLotacaoDorva::Criar},
        {taesS1030TabCargo, &TevtTabCargoDorva::Criar},
        {taesS1050TabHorTur, &TevtTabHorTurDorva::Criar},
        {taesS1060TabAmbiente, &TevtTabAmbTrabalhoDorva::Criar},
        {taesS1070TabProcesso, &TevtTabProcessoDorva::Criar},
    };
}

}  // namespace

void RegistrarGeradoresTabelas() {
    for (const TGeradorTabela& g : GeradoresTabelas()) TTabelaEventoseSocial::RegistrarFabrica(g.Tipo, g.Fabrica);
}

void RemoverGeradoresTabelas() {
    for (const TGeradorTabela& g : GeradoresTabelas()) TTabelaEventoseSocial::RegistrarFabrica(g.Tipo, nullptr);
}
