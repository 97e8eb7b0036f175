// The value forms of the statements the S-5002 import writes: integers unquoted, texts and
// money quoted (money with "." and four decimals, whatever the machine's locale), dates as
// 'dd.mm.yyyy', CPF and CNPJ in the form the registration keeps them, null for no value.
#pragma once

#include <string>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

namespace formatos5002 {

std::string Int(long long prValor);
std::string Texto(const std::string& prTexto);        // 'D''Ávila'
std::string TextoOuNull(const std::string& prTexto);  // null for ""
std::string Moeda(Currency prValor);                  // '1234.5600'
std::string Data(TDateTime prData);                   // '31.01.2025'
// A "yyyy-mm-dd" text as a date literal; null when empty or not a date.
std::string DataISO(const std::string& prTexto);
// The date of a "yyyy-mm-dd" text; 0 when empty or not a date.
TDateTime DataDeISO(const std::string& prTexto);
// The first day of a YYYYMM month as a date literal.
std::string PrimeiroDia(int prReferencia);

}  // namespace formatos5002

// The CPF as the registration keeps it ("123.456.789-09"): the digits, left-padded with zeros
// to 11, masked; "" for an empty text.
std::string fTrataCPF(const std::string& prCPF);
// The CNPJ as the registration keeps it ("12.345.678/0001-95"), padded to 14; "" for "".
std::string fTrataCNPJ(const std::string& prCNPJ);
