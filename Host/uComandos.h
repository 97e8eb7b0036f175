// The host program's commands; each returns the process exit code and raises
// EUsoInvalido for bad usage.
#pragma once

#include <string>
#include <vector>

int ComandoDb(const std::vector<std::string>& prArgs);
int ComandoDemo(const std::vector<std::string>& prArgs);
int ComandoESocial(const std::vector<std::string>& prArgs);
// "esocial auditar": the audit of a registration as its registration screen runs it.
int ComandoAuditar(const std::vector<std::string>& prArgs);
// "esocial inconformidades": the stored findings.
int ComandoInconformidades(const std::vector<std::string>& prArgs);
// "dorva esocial importar-s5002": S-5002 return files into the income-tax record.
int ComandoImportarS5002(const std::vector<std::string>& prArgs);

// Folder of the schema's SQL files: DORVA_BANCO_DIR in the environment, else the one the
// build knows.
std::string PastaEsquema();
