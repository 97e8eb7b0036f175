// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresExclusao();
    RegistrarGeradoresSST();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresSST();
    RemoverGeradoresExclusao();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
