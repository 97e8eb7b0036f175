// The product names come from the host context.
#include "uControleNomeSistema.h"

#include "../QDRPackagesComponents/uContextoHost.h"

std::string TControleNomeSistema::getTextoSubstituindoSistema(const std::string& prTexto) {
    return ContextoHost().SubstituiNomeSistema(prTexto);
}

std::string TControleNomeSistema::getNomeSistema() {
    return ContextoHost().NomeProduto;
}
