// "dorva importar esocial": the eSocial events another payroll system sent, with their returns
// and totalisers, taken over as integrated event-file rows of a company.
#pragma once

#include <string>
#include <vector>

// prArgs: the words after "importar esocial". Exit 0 done, 1 failure, 2 bad usage, 3 some file
// or event was not taken over (the others were).
int ComandoImportarESocial(const std::vector<std::string>& prArgs);
