// The script functions that hand out the product's codes: of workers, contributors,
// partners, third parties, interns and doctors; of the payroll tables (classes, unions,
// schedules, jobs, occupations, itineraries, health plans); and of companies, banks, cost
// centres and accounting plans. Each finds its row by the identifying columns the script
// gives and, for most, creates it with the next code when it is missing, through the one
// find-or-create of TCodigosImportacao. Numbers reach the database as parameters, read
// strictly first (a non-number raises the function's error).
#pragma once

#include <string>

#include "VCL/Classes.h"
#include "VCL/Variant.h"

class TDespachoFuncoesImportacao;
struct TChamadaFuncaoImportacao;

// Registers the three families (people; payroll tables; companies and accounting).
void RegistraFuncoesCodigosImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace CodigosImportacao {

// The families, one per source file.
void RegistraPessoas(TDespachoFuncoesImportacao& prDespacho);
void RegistraTabelas(TDespachoFuncoesImportacao& prDespacho);

// The call's result (out of line: the inlined variant assignment misleads the compiler's
// uninitialised-use warning).
[[gnu::noinline]] void Define(Variant& prDestino, const Variant& prValor);
// A day/month/year text of the host's locale; the zero date (30/12/1899) when it is not one.
TDateTime DataSistema(const std::string& prTexto);
// A YYYYMMDD text; prEstrita raises EConvertError for an impossible date, otherwise prPadrao.
TDateTime DataAAAAMMDD(const std::string& prTexto, bool prEstrita, TDateTime prPadrao = 0);
// The company of a source file: the number in the name of the folder that holds it
// ("…\dados\0007\FUNC.db" and ".../emp0007/FUNC.db" are company 7); digits elsewhere in the
// path (a drive, a version folder) do not count. 0 when that folder has none.
int CodEmpArquivo(const std::string& prArquivo);
// The current target table of the run, upper case ("" without the form).
std::string Alvo(const TChamadaFuncaoImportacao& c);
// The running script's name, upper case and trimmed ("" without the form).
std::string Script(const TChamadaFuncaoImportacao& c);

}  // namespace CodigosImportacao
