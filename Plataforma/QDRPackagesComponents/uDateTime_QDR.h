// Dates as the host writes and reads them: fixed text forms (never the machine locale),
// month arithmetic that keeps the day inside the month, and whole-year and day counts.
#pragma once

#include <string>

#include "../VCL/SysUtils.h"

// The host's date text forms, by the number the callers pass (GetParseToStr(date, 2, 0)).
// None of them carries quotes: a date spliced into SQL goes through the SQL formatters.
enum TTypeFormatoData : int {
    DDMMYYYY = 0,         // "31122024"
    MMDDYYYY = 1,         // "12312024"
    DDMMYYYY_SEP = 2,     // "31/12/2024", the host's standard date text
    YYYYMMDD = 3,         // "20241231", orders as text
    YYYYMM = 4,           // "202412"
    MMYYYY = 5,           // "122024"
    MMYYYY_SEP = 6,       // "12/2024"
    YYYY_MM_DD = 7,       // "2024-12-31", the eSocial date
    YYYY_MM = 8,          // "2024-12", the eSocial month
    DDMMYYYY_PONTO = 9,   // "31.12.2024"
    MMDDYYYY_BARRA = 10,  // "12/31/2024"
    DDMMYY_SEP = 11,      // "31/12/24"
    MMDDYYYY_SEP = 12,    // "12-31-2024", month first, as Firebird reads a literal
};

// Delphi-style date-time formatting with fixed separators. Specifiers (any case): yyyy, yy,
// mm/m (month, or minutes right after an hour specifier), dd/d, hh/h, nn/n, ss/s, zzz; text
// between single or double quotes is copied; every other character is copied as it is
// ("/" and ":" are never replaced by a locale's separators).
std::string FormatDateTime(const std::string& prFormato, TDateTime prData);

// Reads a text laid out as the pattern (specifiers yyyy, yy, mm, dd, hh, nn, ss; other
// characters must match). One- or two-digit day, month, hour, minute and second are accepted
// when a separator follows. False on any mismatch or impossible date.
bool TryStrToDateFormat(const std::string& prTexto, const std::string& prFormato, TDateTime& prData);
// The same, giving prPadrao when the text is not a date of that form.
TDateTime StrToDateFormat(const std::string& prTexto, const std::string& prFormato, TDateTime prPadrao);

// The host's standard date text "dd/mm/yyyy" and its reading (day first, an optional time
// "hh:nn[:ss]" after a blank; "yyyy-mm-dd" is also read). StrToDate raises EConvertError.
std::string DateToStr(TDateTime prData);
std::string DateTimeToStr(TDateTime prData);  // "dd/mm/yyyy hh:nn:ss"
bool TryStrToDate(const std::string& prTexto, TDateTime& prData);
TDateTime StrToDate(const std::string& prTexto);
TDateTime StrToDateDef(const std::string& prTexto, TDateTime prPadrao);

// Whole years from the earlier to the later date, counted by anniversaries: a birthday on
// 29 February is reached on 28 February in a common year. Order of the arguments is free;
// times of day are ignored.
int YearsBetween_QDR(TDateTime prData1, TDateTime prData2);
// Whole days between the two dates (never negative); prContarDiaFinal counts both ends.
int DaysBetween_QDR(TDateTime prData1, TDateTime prData2, bool prContarDiaFinal = false);

// Month and date operations of the host's date class. A YYYYMM reference is an int.
class TDateTime_QDR {
public:
    // The date in one of the host's forms, after adding prDiasSomar days; "" for the zero date.
    static std::string GetParseToStr(TDateTime prData, TTypeFormatoData prFormato, int prDiasSomar = 0);
    static std::string GetParseToStr(TDateTime prData, int prFormato, int prDiasSomar = 0);
    // Reads a text in one of the host's forms; false when it is not such a date.
    static bool TryGetStrToDate(const std::string& prTexto, TTypeFormatoData prFormato, TDateTime& prData);

    // "dd/mm/yyyy" (or "yyyy-mm-dd") text to the American "mm-dd-yyyy"; "" when not a date.
    static std::string GetDataFormatoAmericano(const std::string& prDataTexto);
    static std::string GetDataFormatoAmericano(TDateTime prData);

    static int GetAno(TDateTime prData);
    static int GetMes(TDateTime prData);
    static int GetDia(TDateTime prData);
    static int GetAnoMes(TDateTime prData);  // YYYYMM

    // prMeses months later (earlier when negative); the day is kept, or the month's last day
    // when the month is shorter (31/01 + 1 month = 28/02 or 29/02). The time of day is kept.
    static TDateTime GetIncMes(TDateTime prData, int prMeses = 1);
    static TDateTime GetDecMes(TDateTime prData, int prMeses = 1);
    static TDateTime DecMes(TDateTime prData, int prMeses = 1) { return GetDecMes(prData, prMeses); }
    static TDateTime GetIncAno(TDateTime prData, int prAnos = 1);

    static TDateTime GetDataPrimeiroDia(TDateTime prData);
    static TDateTime GetDataUltimoDia(TDateTime prData);

    // Reference arithmetic across year ends (202401 - 1 month = 202312); raises EConvertError
    // for a reference whose month is not 1 to 12.
    static int GetAddMesRef(int prReferencia, int prMeses);
    static int GetDecMesRef(int prReferencia, int prMeses = 1);
    static int GetDecRef(int prReferencia, int prAnos = 1);
};
