// The value forms of the statements the S-5002 import writes: integers unquoted, texts and
// money quoted (money with "." and four decimals, whatever the machine's locale), dates as
// 'dd.mm.yyyy', CPF and CNPJ in the form the registration keeps them, null for no value; and
// the few statement shapes and key texts the importer, its writers and its driver share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VCL/Currency.h"
#include "VCL/SysUtils.h"
#include "VCL/Variant.h"

// A statement, or a fragment of one, with "?" where each of its values goes, in order: its text
// stays the same whatever the values, so the connection prepares it once for all of them. A
// plain text (a column name, a constant) converts to a fragment without values.
struct TSQL5002 {
    std::string Texto;
    std::vector<Variant> Valores;

    TSQL5002() = default;
    TSQL5002(std::string prTexto) : Texto(std::move(prTexto)) {}
    TSQL5002(const char* prTexto) : Texto(prTexto) {}
    TSQL5002(std::string prTexto, std::vector<Variant> prValores)
        : Texto(std::move(prTexto)), Valores(std::move(prValores)) {}
};

TSQL5002 operator+(TSQL5002 a, const TSQL5002& b);

namespace formatos5002 {

// One value as a parameter ("?"); the statement's column gives it its type.
TSQL5002 PInt(long long prValor);
TSQL5002 PTexto(const std::string& prTexto);
TSQL5002 PMoeda(Currency prValor);
TSQL5002 PData(TDateTime prData);
TSQL5002 PNulo();
// A "yyyy-mm-dd" text as a date; null when empty or not a date.
TSQL5002 PDataISO(const std::string& prTexto);
// The first day of a YYYYMM month.
TSQL5002 PPrimeiroDia(int prReferencia);
// The fragment with its values written in as literals, as a script would hold it: the statement's
// identity (two equal ones are one), and what a message shows of it.
std::string Literal(const TSQL5002& prSQL);

std::string Int(long long prValor);
std::string Texto(const std::string& prTexto);  // 'D''Ávila'
std::string Moeda(Currency prValor);            // '1234.5600'
std::string Data(TDateTime prData);             // '31.01.2025'
// A "yyyy-mm-dd" text as a date literal; null when empty or not a date.
std::string DataISO(const std::string& prTexto);
// The date of a "yyyy-mm-dd" text; 0 when empty or not a date.
TDateTime DataDeISO(const std::string& prTexto);
// The first day of a YYYYMM month as a date literal.
std::string PrimeiroDia(int prReferencia);

// "update or insert into T (c1, ...) values (v1, ...) matching (prMatching)", the columns and
// their values in the order given.
TSQL5002 Upsert(const std::string& prTabela, const std::vector<std::pair<std::string, TSQL5002>>& prColunas,
                const std::string& prMatching);
// The order that puts first the row of BDREFEMP in force at prRef: the greatest BDREFEMP not
// after it, else the earliest one (" order by ...").
TSQL5002 OrdemVigenteEm(int prRef);

// A whole number written with digits only (blanks around ignored, at most 9 digits); false
// for an empty text, a sign or any other character.
bool InteiroSemSinal(const std::string& prTexto, int& prValor);
// The parts of prTexto between the separators; one part, the whole text, when it has none.
std::vector<std::string> Partes(const std::string& prTexto, char prSeparador);

}  // namespace formatos5002

// The CPF as the registration keeps it ("123.456.789-09"): the digits, left-padded with zeros
// to 11, masked; "" for an empty text.
std::string fTrataCPF(const std::string& prCPF);
// The CNPJ as the registration keeps it ("12.345.678/0001-95"), padded to 14; "" for "".
std::string fTrataCNPJ(const std::string& prCNPJ);
