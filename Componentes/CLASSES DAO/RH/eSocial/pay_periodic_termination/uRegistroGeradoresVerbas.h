// Registers the pay-item kinds of this folder in the table of event kinds (and removes them).
#pragma once

#include <utility>
#include <vector>

#include "uTabelaEventoseSocial.h"

void RegistrarGeradoresVerbas();
void RemoverGeradoresVerbas();

// The company's periodic kinds of this folder (S-1250 to S-1300, S-1295) with their factories.
std::vector<std::pair<TTipoArquivoeSocial, TFabricaGeradoreSocial>> GeradoresPeriodicosEmpresa();
