// The pay-item kinds this folder provides, and their factories.
#include "uRegistroGeradoresVerbas.h"

#include "uTabelaEventoseSocial.h"
#include "uevtDesligDorva.h"
#include "uevtPgtosDorva.h"
#include "uevtReintegrDorva.h"
#include "uevtRemunDorva.h"
// The company's periodic events (closing, reopening, rural production, casual workers, ...).
#include "uevtComProdDorva.h"
#include "uevtContratAvNPDorva.h"
#include "uevtFechaEvPerDorva.h"
#include "uevtInfoComplPerDorva.h"
#include "uevtPeriodicosSemDocumento.h"
#include "uevtReabreEvPerDorva.h"

// Only the addresses of the factory functions are handed over, so no generator is created here. A
// kind added by name in this function needs its counterpart in RemoverGeradoresVerbas; the
// company's periodic kinds need none, as both functions walk the same list.
void RegistrarGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, &TevtRemunDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2299Deslig, &TevtDesligDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2298Reintegr, &TevtReintegrDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1210Pgtos, &TevtPgtosDorva::Criar);
    // The company's periodic events.
    for (const auto& [t, f] : GeradoresPeriodicosEmpresa()) TTabelaEventoseSocial::RegistrarFabrica(t, f);
}

// A kind is withdrawn by registering a null factory for it. The order differs from the
// registration, but the four named kinds are the same.
void RemoverGeradoresVerbas() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2298Reintegr, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2299Deslig, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1200Remun, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS1210Pgtos, nullptr);
    for (const auto& [t, f] : GeradoresPeriodicosEmpresa()) TTabelaEventoseSocial::RegistrarFabrica(t, nullptr);
}

// The single list of the company's periodic kinds, each paired with its factory. An entry added
// here is both registered and removed with no other change in these functions. The list is built
// anew at each call, so a caller may change its copy freely.
std::vector<std::pair<TTipoArquivoeSocial, TFabricaGeradoreSocial>> GeradoresPeriodicosEmpresa() {
    return {
        {taesS1250AqProd, &TevtAqProdDorva::Criar},           {taesS1260ComProd, &TevtComProdDorva::Criar},
        {taesS1270ContratAvNP, &TevtContratAvNPDorva::Criar}, {taesS1280InfoComplPer, &TevtInfoComplPerDorva::Criar},
        {taesS1295TotConting, &TevtTotContingDorva::Criar},   {taesS1298ReabreEvPer, &TevtReabreEvPerDorva::Criar},
        {taesS1299FechaEvPer, &TevtFechaEvPerDorva::Criar},   {taesS1300ContrSindPatr, &TevtContrSindPatrDorva::Criar}};
}
