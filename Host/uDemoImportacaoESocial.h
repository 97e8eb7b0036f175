// The demo's takeover of another system's eSocial events: company 3 comes from a previous
// payroll system, whose sent admission and its return are read and stored as integrated.
#pragma once

#include <string>

// Creates company 3 with the worker the other system admitted, writes that system's files
// (the sent S-2200, made from the demo's own admission document of prColaboradorModelo of
// prEmpresaModelo, and the batch return that accepted it) under prPasta + "concorrente/", takes
// them over and answers the summary line.
std::string DemoImportacaoESocial(const std::string& prPasta, int prEmpresaModelo, int prColaboradorModelo);

// Takes over the previous system's files under prPasta (its sent events and their returns)
// into company prEmpresa, as "dorva importar esocial" does: "" when exactly one event was
// taken over, else why not.
std::string AssumirEventosDeOutroSistema(int prEmpresa, const std::string& prPasta);
