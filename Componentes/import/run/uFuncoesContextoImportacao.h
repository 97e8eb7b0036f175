// The script functions of the company, worker and reference context: destination company
// codes and names from the company relation, reference months, date and time texts, and the
// find-or-create reference rows of unions, companies and workers. Every argument that reaches
// a statement is read as a number first (a non-number raises the function's error) and goes
// to the database as a parameter.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;

void RegistraFuncoesContextoImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace ContextoImportacao {

// True when prData (YYYYMMDD; non-digits read as 0) is a calendar date from 1902 to 2100.
bool DataValida(const std::string& prData);
// prTexto as HH:MM when it is a time of day ("7:5" → "07:05"); empty otherwise.
std::string HoraCorretaOrNada(const std::string& prTexto);
// Minutes as "HH:MM:00", in whole minutes (50 → "00:50:00"); a negative count keeps its sign.
std::string IntToTimeStr(int prMinutos);
// Days from prData1 to prData2 (YYYYMMDD) counting both; 0 when either has no digit. Raises
// EConvertError for an impossible date.
double DiminuiDatas(const std::string& prData1, const std::string& prData2);
// The date a day/month/year text holds, as YYYYMMDD; empty for the empty-date placeholders
// and for anything that is not a date.
std::string AAAAMMDD(const std::string& prTexto);
// The same as YYYYMM; empty for "", "0" or a text that is not a date.
std::string AAAAMM(const std::string& prTexto);

}  // namespace ContextoImportacao
