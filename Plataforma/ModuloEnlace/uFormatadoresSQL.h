// Firebird literals for values spliced into SQL text. Every value that enters a statement by
// concatenation goes through one of these (or is a "?" parameter), and every table or column
// name that comes from outside the code goes through IdentificadorSQL.
//
// Forms: texts in single quotes with each apostrophe doubled; dates as 'mm-dd-yyyy' and
// date-times as 'mm-dd-yyyy hh:nn:ss' (month first, which Firebird reads whatever the
// machine's locale); integers and YYYYMM references in decimal; money with "." as the decimal
// separator and four decimals; the "OuNull" forms give the SQL word null for an empty text, a
// zero number or a date that is not above 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../VCL/Currency.h"
#include "../VCL/SysUtils.h"

// 'D''Ávila' — raises EConvertError for a text holding a NUL byte, which would cut the statement.
std::string QuotedStr(const std::string& prTexto);
std::string QuotedStrOuNull(const std::string& prTexto);
// The connection module's name for QuotedStrOuNull.
inline std::string FBStringQuotedOrNull(const std::string& prTexto) {
    return QuotedStrOuNull(prTexto);
}

std::string IntSQL(int64_t prValor);
std::string IntOuNull(int64_t prValor);

// 'mm-dd-yyyy'; the zero date is written as the date it is (12-30-1899): use DataOuNull for "no date".
std::string DataSQL(TDateTime prData);
// null for a date that is not above 0: the host's "no date" (0) and "unreadable date" (-1);
// a date before 30/12/1899 is negative too, so such a date goes through DataSQL.
std::string DataOuNull(TDateTime prData);
std::string DataHoraSQL(TDateTime prData);
std::string DataHoraOuNull(TDateTime prData);

// A YYYYMM reference in decimal; raises EConvertError when the month is not 1 to 12.
std::string ReferenciaSQL(int prReferencia);
std::string ReferenciaOuNull(int prReferencia);  // null for 0

// 1234.5600, -0.5000: exact, "." as separator, no grouping.
std::string MoedaSQL(Currency prValor);
std::string MoedaOuNull(Currency prValor);  // null for zero
// The connection module's number text of a money value (the same form as MoedaSQL).
inline std::string FBFormataValor(Currency prValor) {
    return MoedaSQL(prValor);
}

// The host's Boolean text columns: 'TRUE' or 'FALSE'.
std::string BoolSQL(bool prValor);

// Items of an "in (...)" list separated by ", "; an empty list gives null, so that
// "in (null)" matches no row instead of being a syntax error.
std::string ListaIntSQL(const std::vector<int64_t>& prValores);
std::string ListaIntSQL(const std::vector<int>& prValores);
std::string ListaQuotedSQL(const std::vector<std::string>& prValores);

// A table, column, procedure or generator name from outside (a script, a file, a setting):
// a letter, then letters, digits, "_" or "$", at most 63 characters. Returned unchanged when
// it is one; raises Exception "Identificador SQL inválido: ..." otherwise.
std::string IdentificadorSQL(const std::string& prNome);
bool IsIdentificadorSQLValido(const std::string& prNome);
