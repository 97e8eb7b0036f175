// Initialization and finalization of the module's units, in dependency order.
#include "uModulo.h"

#include "uRegistroGeradoresExclusao.h"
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
}
void DorvaModulo_Finalizar() {
    RemoverGeradoresSST();
    RemoverGeradoresExclusao();
    RemoverGeradoresSemVinculo();
    RemoverGeradoresTrabalhadores();
    RemoverGeradoresTabelas();
}
}
