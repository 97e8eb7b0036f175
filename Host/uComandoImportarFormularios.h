// "dorva importar parametros" and "dorva importar relatorio": the import's general parameters
// form and its report form, driven as a clerk does.
#pragma once

#include <string>
#include <vector>

// prArgs: the words after "importar parametros". Exit 0 done, 1 refused or failed, 2 bad usage.
int ComandoImportarParametros(const std::vector<std::string>& prArgs);
// prArgs: the words after "importar relatorio". Exit 0 done, 1 no such import or failure, 2 bad usage.
int ComandoImportarRelatorio(const std::vector<std::string>& prArgs);
// The summary that ends a run of "dorva importar", "\r" ended lines made terminal lines.
std::string TextoResumoTerminal(const std::string& prTexto);
