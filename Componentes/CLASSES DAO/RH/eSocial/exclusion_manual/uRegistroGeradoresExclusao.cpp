// The exclusion kinds this folder provides, and their factories.
#include "uRegistroGeradoresExclusao.h"

#include "uTabelaEventoseSocial.h"
#include "uevtExclusaoDorva.h"
#include "uevtExclusaoProcRT.h"

// Binds the S-3000 and S-3500 kinds to their generators' factories in the event table; removal
// sets both factories to null, so the two functions must name the same kinds.
void RegistrarGeradoresExclusao() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS3000Exclusao, &TevtExclusaoDorva::Criar);
    TTabelaEventoseSocial::RegistrarFabrica(taesS3500ExcProcTrab, &TevtExclusaoProcRT::Criar);
}

void RemoverGeradoresExclusao() {
    TTabelaEventoseSocial::RegistrarFabrica(taesS3000Exclusao, nullptr);
    TTabelaEventoseSocial::RegistrarFabrica(taesS3500ExcProcTrab, nullptr);
}
