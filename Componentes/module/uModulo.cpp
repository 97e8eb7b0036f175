// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresProcTrabDorva.h"
#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresSemVinculo.h"
#include "uRegistroGeradoresTrabalhadores.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSemVinculo();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresSST();
    RegistrarGeradoresProcTrab();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresProcTrab();
    RemoverGeradoresSST();
    RemoverGeradoresExclusao();
    RemoverGeradoresSemVinculo();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
