// Helpers of the pay-item event base: class levels, reference texts and tolerant field reads.
#include "uevtVerbasPadrao_Interno.h"

#include <algorithm>
#include <cstdio>

namespace verbas {

std::string ClaVerNivel(const std::string& prClasse, int prNiveis) {
    int n = 0;
    for (size_t i = 0; i < prClasse.size(); ++i)
        if (prClasse[i] == '.' && ++n == prNiveis) return prClasse.substr(0, i);
    return prClasse;
}

bool Contem(const std::vector<std::string>& prLista, const std::string& prItem) {
    return std::find(prLista.begin(), prLista.end(), prItem) != prLista.end();
}

std::pair<TDateTime, TDateTime> DiasDoMes(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    // Both ends are inclusive days; DaysInMonth settles leap years, so a date in February 2024
    // ends on the 29th.
    return {EncodeDate(a, m, 1), EncodeDate(a, m, DaysInMonth(a, m))};
}

int RefDe(TDateTime prData) {
    if (prData <= 0) return 0;
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

std::string Yymmdd(TDateTime prData) {
    if (prData <= 0) return "000000";
    int a, m, d;
    DecodeDate(prData, a, m, d);
    char w[16];
    // The modulo drops the century: 5 March 2024 gives "240305".
    std::snprintf(w, sizeof w, "%02d%02d%02d", a % 100, m, d);
    return w;
}

std::string Yymm(const std::string& prRef) {
    // "202403" gives "2403" here and "0324" in Mmyy; a text shorter than six characters passes
    // through unchanged.
    return prRef.size() >= 6 ? prRef.substr(2, 4) : prRef;
}
std::string Mmyy(const std::string& prRef) {
    return prRef.size() >= 6 ? prRef.substr(4, 2) + prRef.substr(2, 2) : prRef;
}

bool Tem(TDAOFactory& d, const char* prCampo) {
    return d.FindField(prCampo) != nullptr;
}
std::string Txt(TDAOFactory& d, const char* prCampo) {
    return Tem(d, prCampo) ? d.FN(prCampo).AsString() : "";
}
int Int(TDAOFactory& d, const char* prCampo) {
    // A missing column, a null and a text that is no number all give 0, so a caller cannot tell
    // them from a stored zero.
    if (!Tem(d, prCampo)) return 0;
    TField& f = d.FN(prCampo);
    if (f.IsNull()) return 0;
    return StrToIntDef(Trim(f.AsString()), 0);
}
Currency Cur(TDAOFactory& d, const char* prCampo) {
    return Tem(d, prCampo) ? d.FN(prCampo).AsCurrency() : Currency();
}
TDateTime Dat(TDAOFactory& d, const char* prCampo) {
    if (!Tem(d, prCampo)) return 0;
    TField& f = d.FN(prCampo);
    return f.IsNull() ? 0 : f.AsDateTime();
}

}  // namespace verbas
