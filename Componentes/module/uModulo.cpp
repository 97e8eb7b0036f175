// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresProcTrabDorva.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresProcTrab();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresProcTrab();
    RemoverGeradoresExclusao();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
