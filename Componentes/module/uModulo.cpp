// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresSemVinculo.h"
#include "uRegistroGeradoresTrabalhadores.h"

extern "C" {
void DorvaModulo_Inicializar() {
    RegistrarGeradoresTabelas();
    RegistrarGeradoresTrabalhadores();
    RegistrarGeradoresSemVinculo();
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresSemVinculo();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
