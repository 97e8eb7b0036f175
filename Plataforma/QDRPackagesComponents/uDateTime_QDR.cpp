// Fixed-form date formatting and parsing, and the month and year arithmetic of the host.
#include "uDateTime_QDR.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace {

// The fields a pattern can hold. Tokeniza turns a pattern into these parts, FormatDateTime writes
// them and TryStrToDateFormat reads them, so a new part needs a case in both switches.
enum class TParte { Literal, Ano4, Ano2, Mes, Dia, Hora, Minuto, Segundo, Milissegundo };

struct TToken {
    TParte Parte = TParte::Literal;
    int Largura = 0;      // digits written, or the run length of the specifier
    std::string Literal;  // copied text of a Literal token
};

// Splits a Delphi-style pattern. "m" right after an hour specifier (separators between them
// allowed) is minutes, as in "hh:mm" or "HHMMSS".
std::vector<TToken> Tokeniza(const std::string& prFormato) {
    std::vector<TToken> r;
    // Stays set across literals, which leave the loop body early, and is renewed by each
    // specifier. In "hh:mm dd/mm" the first "mm" is minutes and the second is the month.
    bool ultimoFoiHora = false;
    size_t i = 0;
    auto literal = [&](const std::string& s) {
        // Neighbouring literals are joined, so a run of plain characters becomes one token.
        if (!r.empty() && r.back().Parte == TParte::Literal)
            r.back().Literal += s;
        else
            r.push_back({TParte::Literal, 0, s});
    };
    while (i < prFormato.size()) {
        const char c = prFormato[i];
        if (c == '"' || c == '\'') {
            const size_t fim = prFormato.find(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text.
            const size_t ate = fim == std::string::npos ? prFormato.size() : fim;
            literal(prFormato.substr(i + 1, ate - i - 1));
            i = fim == std::string::npos ? prFormato.size() : fim + 1;
            continue;
        }
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Takes the whole run of the same letter in either case, so "Yyyy" is one specifier.
        size_t j = i;
        while (j < prFormato.size() && std::tolower(static_cast<unsigned char>(prFormato[j])) == lc) ++j;
        const int n = static_cast<int>(j - i);
        TToken t;
        switch (lc) {
            case 'y':
                // Three or more letters give the four-digit year, one or two the two-digit year.
                t = {n >= 3 ? TParte::Ano4 : TParte::Ano2, n >= 3 ? 4 : 2, {}};
                break;
            case 'm':
                t = {ultimoFoiHora ? TParte::Minuto : TParte::Mes, n >= 2 ? 2 : 1, {}};
                break;
            case 'd':
                t = {TParte::Dia, n >= 2 ? 2 : 1, {}};
                break;
            case 'h':
                t = {TParte::Hora, n >= 2 ? 2 : 1, {}};
                break;
            case 'n':
                t = {TParte::Minuto, n >= 2 ? 2 : 1, {}};
                break;
            case 's':
                t = {TParte::Segundo, n >= 2 ? 2 : 1, {}};
                break;
            case 'z':
                t = {TParte::Milissegundo, n >= 3 ? 3 : 1, {}};
                break;
            default:
                // Anything that is not a specifier is copied as it is, one character at a time.
                literal(std::string(1, c));
                ++i;
                continue;
        }
        ultimoFoiHora = lc == 'h';
        r.push_back(t);
        i = j;
    }
    return r;
}

// The width is a minimum filled with zeros: 5 in width 2 gives "05", while 12 in width 1 still
// gives "12".
std::string Digitos(int prValor, int prLargura) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*d", prLargura, prValor);
    return b;
}

// True for day zero at any time of day, so a value holding only a time (0.5 is noon) counts as
// having no date.
bool EhDataZero(TDateTime prData) {
    return prData > -1.0 && prData < 1.0;
}

// The switch has no default, so a value outside the cases, which the int overload of GetParseToStr
// may bring, falls through to the exception.
const char* PadraoDoFormato(TTypeFormatoData prFormato) {
    switch (prFormato) {
        case DDMMYYYY:
            return "ddmmyyyy";
        case MMDDYYYY:
            return "mmddyyyy";
        case DDMMYYYY_SEP:
            return "dd/mm/yyyy";
        case YYYYMMDD:
            return "yyyymmdd";
        case YYYYMM:
            return "yyyymm";
        case MMYYYY:
            return "mmyyyy";
        case MMYYYY_SEP:
            return "mm/yyyy";
        case YYYY_MM_DD:
            return "yyyy-mm-dd";
        case YYYY_MM:
            return "yyyy-mm";
        case DDMMYYYY_PONTO:
            return "dd.mm.yyyy";
        case MMDDYYYY_BARRA:
            return "mm/dd/yyyy";
        case DDMMYY_SEP:
            return "dd/mm/yy";
        case MMDDYYYY_SEP:
            return "mm-dd-yyyy";
    }
    throw EConvertError("Formato de data desconhecido: " + IntToStr(static_cast<int>(prFormato)));
}

// Adds a time of day to a date the host's way (the time is the magnitude of the fraction).
TDateTime ComHora(TDateTime prDia, TDateTime prOrigem) {
    int h, n, s, ms;
    DecodeTime(prOrigem, h, n, s, ms);
    const TDateTime t = EncodeTime(h, n, s, ms);
    // Before day zero the fraction still counts forward in the day, so it is subtracted: day -2 at
    // 06:00 is -2.25, not -1.75.
    return prDia >= 0 ? prDia + t : prDia - t;
}

// Splits YYYYMM: 202403 gives 2024 and 3, while 202413 raises. The outputs are already written
// when it raises.
void DecompoeReferencia(int prReferencia, int& prAno, int& prMes) {
    prAno = prReferencia / 100;
    prMes = prReferencia % 100;
    if (prReferencia <= 0 || prMes < 1 || prMes > 12)
        throw EConvertError("Referência inválida: " + IntToStr(prReferencia));
}

}  // namespace

std::string FormatDateTime(const std::string& prFormato, TDateTime prData) {
    int ano, mes, dia, h, n, s, ms;
    DecodeDate(prData, ano, mes, dia);
    DecodeTime(prData, h, n, s, ms);
    std::string r;
    // Each part is written on its own, with no check that the pattern makes a full date.
    for (const TToken& t : Tokeniza(prFormato)) {
        switch (t.Parte) {
            case TParte::Literal:
                r += t.Literal;
                break;
            case TParte::Ano4:
                r += Digitos(ano, 4);
                break;
            case TParte::Ano2:
                // Drops the century: 2005 gives "05".
                r += Digitos(ano % 100, 2);
                break;
            case TParte::Mes:
                r += Digitos(mes, t.Largura);
                break;
            case TParte::Dia:
                r += Digitos(dia, t.Largura);
                break;
            case TParte::Hora:
                r += Digitos(h, t.Largura);
                break;
            case TParte::Minuto:
                r += Digitos(n, t.Largura);
                break;
            case TParte::Segundo:
                r += Digitos(s, t.Largura);
                break;
            case TParte::Milissegundo:
                r += Digitos(ms, t.Largura);
                break;
        }
    }
    return r;
}

// Walks the tokens and the trimmed text side by side and must use up both. prData is written only
// on success, so a caller can try one pattern after another on the same variable.
bool TryStrToDateFormat(const std::string& prTexto, const std::string& prFormato, TDateTime& prData) {
    const std::string texto = Trim(prTexto);
    const std::vector<TToken> tokens = Tokeniza(prFormato);
    // Month and day start at 1, so "yyyymm" with "202403" gives 01/03/2024. The year starts at -1
    // to show whether the pattern supplied one.
    int ano = -1, mes = 1, dia = 1, h = 0, n = 0, s = 0, ms = 0;
    size_t pos = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const TToken& t = tokens[k];
        if (t.Parte == TParte::Literal) {
            // A text that ends early compares as different and fails here. pos moves only over
            // matched text, so it never passes the end.
            if (texto.compare(pos, t.Literal.size(), t.Literal) != 0) return false;
            pos += t.Literal.size();
            continue;
        }
        // A field followed by a separator (or by nothing) may be written with fewer digits.
        const bool seguidoDeSeparador = k + 1 == tokens.size() || tokens[k + 1].Parte == TParte::Literal;
        // The most digits a field may take: 4 for a full year, 3 for "zzz" and 2 for the others.
        const int maximo = t.Parte == TParte::Ano4 ? 4 : t.Largura == 3 ? 3 : 2;
        // Fields with no separator between them need all their digits, or the split would be
        // ambiguous. "1/3/2024" fits "dd/mm/yyyy", but "132024" fails "ddmmyyyy": it reads 13,
        // then 20, and leaves two digits for the year.
        const int minimo = t.Parte == TParte::Ano4 || !seguidoDeSeparador ? maximo : 1;
        int lidos = 0, valor = 0;
        while (lidos < maximo && pos < texto.size() && std::isdigit(static_cast<unsigned char>(texto[pos]))) {
            valor = valor * 10 + (texto[pos] - '0');
            ++pos;
            ++lidos;
        }
        if (lidos < minimo) return false;
        switch (t.Parte) {
            case TParte::Ano4:
                ano = valor;
                break;
            case TParte::Ano2:
                // Two-digit years turn at 50: "49" is 2049 and "50" is 1950.
                ano = valor < 50 ? 2000 + valor : 1900 + valor;
                break;
            case TParte::Mes:
                mes = valor;
                break;
            case TParte::Dia:
                dia = valor;
                break;
            case TParte::Hora:
                h = valor;
                break;
            case TParte::Minuto:
                n = valor;
                break;
            case TParte::Segundo:
                s = valor;
                break;
            case TParte::Milissegundo:
                ms = valor;
                break;
            case TParte::Literal:
                break;
        }
    }
    // Text left over after the last token is a failure, and so is a pattern with no year.
    if (pos != texto.size() || ano < 0) return false;
    // The time is checked before EncodeTime gets it. Day and month are left to TryEncodeDate,
    // which knows the length of the month.
    if (h > 23 || n > 59 || s > 59) return false;
    TDateTime d;
    if (!TryEncodeDate(ano, mes, dia, d)) return false;
    prData = ComHora(d, EncodeTime(h, n, s, ms));
    return true;
}

TDateTime StrToDateFormat(const std::string& prTexto, const std::string& prFormato, TDateTime prPadrao) {
    TDateTime d;
    // d has no value until the parse succeeds, and is read only then.
    return TryStrToDateFormat(prTexto, prFormato, d) ? d : prPadrao;
}

std::string DateToStr(TDateTime prData) {
    return FormatDateTime("dd/mm/yyyy", prData);
}

std::string DateTimeToStr(TDateTime prData) {
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", prData);
}

bool TryStrToDate(const std::string& prTexto, TDateTime& prData) {
    // Tried in order, and the first that takes the whole text wins. "05/03/24" fails the first
    // form, which needs four year digits, and is taken by the last. Day comes before month in
    // every form with bars.
    static const char* const cFormas[] = {"dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss", "dd/mm/yyyy hh:nn",
                                          "yyyy-mm-dd", "yyyy-mm-dd hh:nn:ss", "yyyy-mm-dd'T'hh:nn:ss",
                                          "dd/mm/yy"};
    for (const char* forma : cFormas)
        if (TryStrToDateFormat(prTexto, forma, prData)) return true;
    return false;
}

TDateTime StrToDate(const std::string& prTexto) {
    TDateTime d;
    if (!TryStrToDate(prTexto, d)) throw EConvertError("'" + prTexto + "' não é uma data válida");
    return d;
}

TDateTime StrToDateDef(const std::string& prTexto, TDateTime prPadrao) {
    TDateTime d;
    return TryStrToDate(prTexto, d) ? d : prPadrao;
}

// Counts completed years in either order of the dates, with the time of day left out.
int YearsBetween_QDR(TDateTime prData1, TDateTime prData2) {
    TDateTime a = DateOf(prData1), b = DateOf(prData2);
    if (a > b) std::swap(a, b);
    int aa, ma, da, ab, mb, db;
    DecodeDate(a, aa, ma, da);
    DecodeDate(b, ab, mb, db);
    int anos = ab - aa;
    // Someone born on 29/02 completes the year on 28/02 when the later year has no 29th: from
    // 29/02/2020 to 28/02/2023 are 3 years, not 2.
    const int diaAniversario = std::min(da, DaysInMonth(ab, ma));
    if (mb < ma || (mb == ma && db < diaAniversario)) --anos;
    return anos;
}

// The order of the dates does not matter and times are dropped first. From 01/03 to 31/03 are 30
// days, or 31 when the final day counts; the same day gives 0 or 1.
int DaysBetween_QDR(TDateTime prData1, TDateTime prData2, bool prContarDiaFinal) {
    const double d = DateOf(prData2) - DateOf(prData1);
    const int dias = static_cast<int>(d < 0 ? -d : d);
    return prContarDiaFinal ? dias + 1 : dias;
}

std::string TDateTime_QDR::GetParseToStr(TDateTime prData, TTypeFormatoData prFormato, int prDiasSomar) {
    // Looked up before the zero test, so an unknown format raises even for an empty date.
    const char* padrao = PadraoDoFormato(prFormato);
    // Tested before prDiasSomar is added: a zero date stays an empty text whatever the days to
    // add.
    if (EhDataZero(prData)) return "";
    return FormatDateTime(padrao, prData + prDiasSomar);
}

std::string TDateTime_QDR::GetParseToStr(TDateTime prData, int prFormato, int prDiasSomar) {
    return GetParseToStr(prData, static_cast<TTypeFormatoData>(prFormato), prDiasSomar);
}

bool TDateTime_QDR::TryGetStrToDate(const std::string& prTexto, TTypeFormatoData prFormato, TDateTime& prData) {
    return TryStrToDateFormat(prTexto, PadraoDoFormato(prFormato), prData);
}

// The text is read by TryStrToDate, day first when written with bars, and comes out month first:
// "05/03/2024" gives "03-05-2024". Text that is not a date gives an empty one.
std::string TDateTime_QDR::GetDataFormatoAmericano(const std::string& prDataTexto) {
    TDateTime d;
    if (!TryStrToDate(prDataTexto, d)) return "";
    return GetDataFormatoAmericano(d);
}

std::string TDateTime_QDR::GetDataFormatoAmericano(TDateTime prData) {
    return GetParseToStr(prData, MMDDYYYY_SEP);
}

int TDateTime_QDR::GetAno(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return a;
}

int TDateTime_QDR::GetMes(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return m;
}

int TDateTime_QDR::GetDia(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return d;
}

// Gives the YYYYMM form that GetAddMesRef and its kin take.
int TDateTime_QDR::GetAnoMes(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

TDateTime TDateTime_QDR::GetIncMes(TDateTime prData, int prMeses) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    // Months are counted from year 0 with January as 0, so that division and remainder carry over
    // the year's end.
    const int total = a * 12 + (m - 1) + prMeses;
    const int ano = total / 12, mes = total % 12 + 1;
    // The day is cut to the length of the new month: 31/01/2024 plus one month is 29/02/2024.
    // Going back then gives 29/01, so the step is not always reversible. The time of day is kept.
    return ComHora(EncodeDate(ano, mes, std::min(d, DaysInMonth(ano, mes))), prData);
}

TDateTime TDateTime_QDR::GetDecMes(TDateTime prData, int prMeses) {
    return GetIncMes(prData, -prMeses);
}

// Goes through the month step, so 29/02/2024 plus one year is 28/02/2025.
TDateTime TDateTime_QDR::GetIncAno(TDateTime prData, int prAnos) {
    return GetIncMes(prData, 12 * prAnos);
}

// The time of day is dropped here, as in GetDataUltimoDia, whereas GetIncMes keeps it.
TDateTime TDateTime_QDR::GetDataPrimeiroDia(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return EncodeDate(a, m, 1);
}

TDateTime TDateTime_QDR::GetDataUltimoDia(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    return EncodeDate(a, m, DaysInMonth(a, m));
}

int TDateTime_QDR::GetAddMesRef(int prReferencia, int prMeses) {
    int a, m;
    DecompoeReferencia(prReferencia, a, m);
    // 202411 plus 3 is 2024 * 12 + 10 + 3 = 24301, which gives year 2025 and remainder 1, so
    // 202502.
    const int total = a * 12 + (m - 1) + prMeses;
    // Below 12 the result would lie before year 1. The message names the reference received, not
    // the result.
    if (total < 12) throw EConvertError("Referência inválida: " + IntToStr(prReferencia));
    return (total / 12) * 100 + total % 12 + 1;
}

// 202401 less 1 gives 202312.
int TDateTime_QDR::GetDecMesRef(int prReferencia, int prMeses) {
    return GetAddMesRef(prReferencia, -prMeses);
}

// prAnos counts years, not months: 202403 less 1 gives 202303.
int TDateTime_QDR::GetDecRef(int prReferencia, int prAnos) {
    return GetAddMesRef(prReferencia, -12 * prAnos);
}
