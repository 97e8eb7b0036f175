// Small helpers shared by the source files of the pay-item event base.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "VCL/Currency.h"
#include "VCL/SysUtils.h"

namespace verbas {

// A class code cut to prNiveis dotted levels ("9.010.0.2.1", 3 -> "9.010.0").
std::string ClaVerNivel(const std::string& prClasse, int prNiveis);
bool Contem(const std::vector<std::string>& prLista, const std::string& prItem);
// YYYYMM of a date (0 for a date not above 0).
int RefDe(TDateTime prData);
// First and last day of the month of prData.
std::pair<TDateTime, TDateTime> DiasDoMes(TDateTime prData);
// "yymmdd" of a date.
std::string Yymmdd(TDateTime prData);
// Characters 3-6 ("yymm") and 5-6 then 3-4 ("mmyy") of a YYYYMM text.
std::string Yymm(const std::string& prRef);
std::string Mmyy(const std::string& prRef);

// Fields of the current row that the query may lack: "" / 0 / zero date when it does.
bool Tem(TDAOFactory& d, const char* prCampo);
std::string Txt(TDAOFactory& d, const char* prCampo);
int Int(TDAOFactory& d, const char* prCampo);
Currency Cur(TDAOFactory& d, const char* prCampo);
TDateTime Dat(TDAOFactory& d, const char* prCampo);

// The categories whose termination pay goes to the termination event.
inline const std::vector<std::string> CategoriasValidaResc = {"101", "102", "103", "104", "105", "106",
                                                              "107", "108", "111", "721", "410", "501"};

}  // namespace verbas
