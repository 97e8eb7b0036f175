// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uRegistroGeradoresVerbas.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresVerbas();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresVerbas();
    RemoverGeradoresExclusao();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
