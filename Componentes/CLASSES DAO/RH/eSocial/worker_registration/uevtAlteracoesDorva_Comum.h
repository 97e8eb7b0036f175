// What the worker change events S-2205 and S-2206 share beyond the admission generator they
// derive from: the query of their earlier rows, the query of the worker's later change dates,
// the normalised change date, and the texts the worker documents write for a CBO and for hours.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

// The earlier rows of a change event (kind prTipo) of the worker that become its linked
// entries: every row of the event date; with prAltPosteriores those from its month on; with
// prAltDiario those of its month. Not the superseded rows nor the rows another row links to.
std::string SelectPosterioresAlteracao(int prCodEmp, int prCodCol, TTipoArquivoeSocial prTipo, TDateTime prData,
                                       bool prAltPosteriores, bool prAltDiario, const std::string& prColunasExtras,
                                       const std::string& prCondicaoExtra);
// Dates of the worker's changes from prData on (monthly and daily histories, the database's
// own list, allocations), newest first, each once.
std::string SelectDatasPosterioresAuditor(int prCodEmp, int prCodCol, TDateTime prData);
// The worker's start, else the company's non-periodic start when prData falls in its month,
// else the first day of prData's month.
TDateTime DataAlteracaoNormalizada(TDateTime prData, TDateTime prInicioColaborador, TDateTime prInicioNaoPeriodico);
// A CBO code as the six digits the layout wants: a code stored as a number lost its leading zeros.
std::string TextoCBO(int prCodigo);
// "44.00": hours with two decimals and a point, whatever the process's locale.
std::string TextoHoras(double prHoras);
