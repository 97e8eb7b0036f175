// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresProcTrabDorva.h"
#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresSemVinculo.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uRegistroGeradoresVerbas.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSemVinculo();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresSST();
    RegistrarGeradoresProcTrab();
    RegistrarGeradoresVerbas();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresVerbas();
    RemoverGeradoresProcTrab();
    RemoverGeradoresSST();
    RemoverGeradoresExclusao();
    RemoverGeradoresSemVinculo();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
