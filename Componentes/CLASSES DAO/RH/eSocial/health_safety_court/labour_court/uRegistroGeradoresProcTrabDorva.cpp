// The labour-court kinds this folder provides, and their factories.
#include "uRegistroGeradoresProcTrabDorva.h"

#include "uTabelaEventoseSocial.h"
#include "uevtContProcDorva.h"
#include "uevtProcTrabDorva.h"

void RegistrarGeradoresProcTrab() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2500ProcTrab, &TevtProcTrabDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS2501ValoresProcTrabahistas, &TevtContProcDorva::Criar);
}

// An empty factory takes the place of each Criar pointer under the same two kinds, so a kind added
// to RegistrarGeradoresProcTrab needs its matching line here, or its pointer stays in the table.
void RemoverGeradoresProcTrab() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS2500ProcTrab, {});
    TTabelaEventoseSocial::RegistrarFabrica(taesS2501ValoresProcTrabahistas, {});
}
