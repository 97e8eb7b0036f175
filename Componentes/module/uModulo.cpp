// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresSST.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSST();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresSST();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
