// The host program's commands; each returns the process exit code and raises
// EUsoInvalido for bad usage.
#pragma once

#include <string>
#include <vector>

class TLinhaComando;

int ComandoDb(const std::vector<std::string>& prArgs);
int ComandoDemo(const std::vector<std::string>& prArgs);
int ComandoESocial(const std::vector<std::string>& prArgs);
// "esocial auditar": the audit of a registration as its registration screen runs it.
int ComandoAuditar(const std::vector<std::string>& prArgs);
// "esocial inconformidades": the stored findings.
int ComandoInconformidades(const std::vector<std::string>& prArgs);
// "dorva esocial excluir": exclusion of stored events (S-3000, S-3500), also by hand.
int ComandoExcluir(const std::vector<std::string>& prArgs);
// "dorva esocial gerar-manual": one event generated or excluded by hand, as the generation screen.
int ComandoGerarManual(const std::vector<std::string>& prArgs);
// "dorva esocial eventos-cadastrais": the worker events a registration or contract change needs.
int ComandoEventosCadastrais(const std::vector<std::string>& prArgs);
// "dorva esocial excluir-colaborador": the worker's events after a history row was deleted.
int ComandoExcluirColaborador(const std::vector<std::string>& prArgs);
// "dorva esocial excluir-remuneracao": the pay events after a payroll calculation was deleted.
int ComandoExcluirRemuneracao(const std::vector<std::string>& prArgs);
// "dorva esocial importar-s5002": S-5002 return files into the income-tax record.
int ComandoImportarS5002(const std::vector<std::string>& prArgs);
// "dorva importar": another payroll system's data through a layout of the script package.
int ComandoImportar(const std::vector<std::string>& prArgs);
// "dorva importar relacao" and "dorva importar contas": the company relation and the account mapping screens.
int ComandoImportarRelacao(const std::vector<std::string>& prArgs);
int ComandoImportarContas(const std::vector<std::string>& prArgs);
// "dorva importar associacoes": the code mappings (De-Para) of a layout, exported and imported.
int ComandoImportarAssociacoes(const std::vector<std::string>& prArgs);

// The demo company's workers without employment bond and their events (uDemoSemVinculo):
// one summary line per run.
std::vector<std::string> DemoSemVinculo(int prEmpresa);

// The demo's import of the sample layout package into company prEmpresa (uDemoImportacao):
// summary lines. prPasta is the demo's folder (ending in "/").
std::vector<std::string> DemoImportacao(int prEmpresa, const std::string& prPasta);

// Folder of the schema's SQL files: DORVA_BANCO_DIR in the environment, else the one the
// build knows.
std::string PastaEsquema();

// Opens --banco as the process's connection: a usage error (followed by prAjuda) when the
// option is missing, an error when a local database file does not exist.
void AbrirBancoComando(const TLinhaComando& prLinha, const std::string& prAjuda);
// After AbrirBancoComando: raises Exception (exit 1) when the company (0: none asked) or the
// worker (0: none asked; of the company, or of any company without one) is not registered.
void ExigirCadastro(int prEmpresa, int prColaborador);
// The event code ("S-1010") of a stored kind number; the number itself when it names no kind.
std::string CodigoDoTipo(int prCodTipo);
