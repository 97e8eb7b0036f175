// Date arithmetic, the replaceable clock and the small text and file helpers.
#include "SysUtils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {

// Civil-date conversion on the proleptic Gregorian calendar (days from 1970-01-01).
constexpr int64_t DiasDesdeEpoca(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void DataCivil(int64_t z, int& prAno, int& prMes, int& prDia) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    prDia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    prMes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    prAno = static_cast<int>(y + (prMes <= 2));
}

// 1899-12-30 is day 0 of TDateTime.
constexpr int64_t cDiaZeroEpoca = DiasDesdeEpoca(1899, 12, 30);
constexpr int64_t cMsPorDia = 86400000;

// Splits a date-time the host's way: rounded to the millisecond, the day is the integer part
// (toward zero, so -1.25 is 1899-12-29) and the time is the magnitude of the fraction (06:00).
// Rounding first keeps a sum that lands a hair below midnight on the next day at 00:00.
void PartesDataHora(TDateTime prData, int64_t& prDias, int64_t& prMs) {
    if (!std::isfinite(prData) || std::fabs(prData) > 1e9) throw EConvertError("Data inválida");
    const int64_t wTotal = std::llround(prData * static_cast<double>(cMsPorDia));
    prDias = wTotal / cMsPorDia;
    prMs = wTotal % cMsPorDia;
    if (prMs < 0) prMs = -prMs;
}

std::mutex gRelogioMutex;
std::function<TDateTime()> gRelogio;

TDateTime AgoraReal() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000;
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

const char* const cMaiusculas[][2] = {{"á", "Á"}, {"à", "À"}, {"â", "Â"}, {"ã", "Ã"}, {"ä", "Ä"}, {"é", "É"},
                                      {"è", "È"}, {"ê", "Ê"}, {"ë", "Ë"}, {"í", "Í"}, {"ì", "Ì"}, {"î", "Î"},
                                      {"ï", "Ï"}, {"ó", "Ó"}, {"ò", "Ò"}, {"ô", "Ô"}, {"õ", "Õ"}, {"ö", "Ö"},
                                      {"ú", "Ú"}, {"ù", "Ù"}, {"û", "Û"}, {"ü", "Ü"}, {"ç", "Ç"}, {"ñ", "Ñ"}};

std::string TrocaAcentuadas(const std::string& prTexto, int prDe, bool prAscii(char&)) {
    std::string r;
    r.reserve(prTexto.size());
    for (size_t i = 0; i < prTexto.size();) {
        const unsigned char c = static_cast<unsigned char>(prTexto[i]);
        if (c < 0x80) {
            char x = static_cast<char>(c);
            prAscii(x);
            r += x;
            ++i;
            continue;
        }
        bool trocou = false;
        for (const auto& par : cMaiusculas) {
            const char* de = par[prDe];
            const size_t n = std::strlen(de);
            if (prTexto.compare(i, n, de) == 0) {
                r += par[1 - prDe];
                i += n;
                trocou = true;
                break;
            }
        }
        if (!trocou) r += prTexto[i++];
    }
    return r;
}

}  // namespace

bool IsLeapYear(int prAno) {
    return (prAno % 4 == 0 && prAno % 100 != 0) || prAno % 400 == 0;
}

int DaysInMonth(int prAno, int prMes) {
    static const int cDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (prMes < 1 || prMes > 12) return 0;
    return prMes == 2 && IsLeapYear(prAno) ? 29 : cDias[prMes - 1];
}

bool TryEncodeDate(int prAno, int prMes, int prDia, TDateTime& prResultado) {
    if (prAno < 1 || prAno > 9999 || prMes < 1 || prMes > 12 || prDia < 1 || prDia > DaysInMonth(prAno, prMes))
        return false;
    prResultado = static_cast<double>(
        DiasDesdeEpoca(prAno, static_cast<unsigned>(prMes), static_cast<unsigned>(prDia)) - cDiaZeroEpoca);
    return true;
}

TDateTime EncodeDate(int prAno, int prMes, int prDia) {
    TDateTime r = 0;
    if (!TryEncodeDate(prAno, prMes, prDia, r)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Data inválida: %02d/%02d/%04d", prDia, prMes, prAno);
        throw EConvertError(buf);
    }
    return r;
}

void DecodeDate(TDateTime prData, int& prAno, int& prMes, int& prDia) {
    int64_t wDias = 0, wMs = 0;
    PartesDataHora(prData, wDias, wMs);
    DataCivil(wDias + cDiaZeroEpoca, prAno, prMes, prDia);
}

TDateTime EncodeTime(int prHora, int prMinuto, int prSegundo, int prMilissegundo) {
    if (prHora < 0 || prHora > 23 || prMinuto < 0 || prMinuto > 59 || prSegundo < 0 || prSegundo > 59 ||
        prMilissegundo < 0 || prMilissegundo > 999)
        throw EConvertError("Hora inválida");
    return (((prHora * 60.0 + prMinuto) * 60.0 + prSegundo) * 1000.0 + prMilissegundo) / 86400000.0;
}

void DecodeTime(TDateTime prData, int& prHora, int& prMinuto, int& prSegundo, int& prMilissegundo) {
    int64_t wDias = 0, ms = 0;
    PartesDataHora(prData, wDias, ms);
    prMilissegundo = static_cast<int>(ms % 1000);
    ms /= 1000;
    prSegundo = static_cast<int>(ms % 60);
    ms /= 60;
    prMinuto = static_cast<int>(ms % 60);
    prHora = static_cast<int>(ms / 60);
}

TDateTime DateOf(TDateTime prData) {
    int64_t wDias = 0, wMs = 0;
    PartesDataHora(prData, wDias, wMs);
    return static_cast<double>(wDias);
}

int DayOfWeek(TDateTime prData) {
    // 1899-12-30 was a Saturday.
    int64_t d = 0, wMs = 0;
    PartesDataHora(prData, d, wMs);
    int r = static_cast<int>(((d % 7) + 7 + 6) % 7);  // 0 = Sunday
    return r + 1;
}

TDateTime Now() {
    std::function<TDateTime()> relogio;
    {
        std::lock_guard<std::mutex> trava(gRelogioMutex);
        relogio = gRelogio;
    }
    return relogio ? relogio() : AgoraReal();
}

TDateTime Date() {
    return DateOf(Now());
}

void SetRelogio(std::function<TDateTime()> prRelogio) {
    std::lock_guard<std::mutex> trava(gRelogioMutex);
    gRelogio = std::move(prRelogio);
}

void SetRelogioFixo(TDateTime prAgora) {
    SetRelogio([prAgora] { return prAgora; });
}

std::string IntToStr(int64_t prValor) {
    return std::to_string(prValor);
}

namespace {

// A whole decimal number, blanks around it allowed, an optional sign; no exception: an empty
// key or a non-number is an ordinary case of many callers, and raising it costs more than the
// conversion.
bool LeInteiro64(const std::string& prTexto, int64_t& prValor) {
    const std::string t = Trim(prTexto);
    const char* i = t.data();
    const char* const f = t.data() + t.size();
    if (i != f && *i == '+' && ++i != f && (*i == '-' || *i == '+')) return false;
    if (i == f) return false;
    int64_t v = 0;
    const auto r = std::from_chars(i, f, v, 10);
    if (r.ec != std::errc() || r.ptr != f) return false;
    prValor = v;
    return true;
}

}  // namespace

int64_t StrToInt64(const std::string& prTexto) {
    int64_t v = 0;
    if (!LeInteiro64(prTexto, v)) throw EConvertError("'" + prTexto + "' não é um valor inteiro válido");
    return v;
}

int StrToInt(const std::string& prTexto) {
    int v = 0;
    if (!TryStrToInt(prTexto, v)) throw EConvertError("'" + prTexto + "' não é um valor inteiro válido");
    return v;
}

bool TryStrToInt(const std::string& prTexto, int& prValor) {
    int64_t v = 0;
    if (!LeInteiro64(prTexto, v) || v < INT32_MIN || v > INT32_MAX) return false;
    prValor = static_cast<int>(v);
    return true;
}

int StrToIntDef(const std::string& prTexto, int prPadrao) {
    int v = 0;
    return TryStrToInt(prTexto, v) ? v : prPadrao;
}

double StrToFloat(const std::string& prTexto) {
    std::string t = Trim(prTexto);
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) throw EConvertError("'" + prTexto + "' não é um valor numérico válido");
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (in.fail() || !in.eof()) throw EConvertError("'" + prTexto + "' não é um valor numérico válido");
    return v;
}

std::string FloatToStr(double prValor) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << prValor;
    return out.str();
}

std::string Trim(const std::string& prTexto) {
    size_t i = 0, j = prTexto.size();
    while (i < j && static_cast<unsigned char>(prTexto[i]) <= ' ') ++i;
    while (j > i && static_cast<unsigned char>(prTexto[j - 1]) <= ' ') --j;
    return prTexto.substr(i, j - i);
}

std::string UpperCase(const std::string& prTexto) {
    return TrocaAcentuadas(prTexto, 0, [](char& c) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return true;
    });
}

std::string LowerCase(const std::string& prTexto) {
    return TrocaAcentuadas(prTexto, 1, [](char& c) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return true;
    });
}

bool SameText(const std::string& prA, const std::string& prB) {
    // An accented letter keeps its byte count in either case: texts of other sizes differ.
    if (prA.size() != prB.size()) return false;
    // Plain ASCII is compared in place; a text with other bytes goes the whole way.
    for (size_t i = 0; i < prA.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(prA[i]), b = static_cast<unsigned char>(prB[i]);
        if (a >= 0x80 || b >= 0x80) return UpperCase(prA) == UpperCase(prB);
        const auto wMaiuscula = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
        if (a != b && wMaiuscula(a) != wMaiuscula(b)) return false;
    }
    return true;
}

std::string StringOfChar(char prCaractere, int prQuantidade) {
    return prQuantidade > 0 ? std::string(static_cast<size_t>(prQuantidade), prCaractere) : std::string();
}

bool FileExists(const std::string& prArquivo) {
    std::error_code ec;
    return std::filesystem::is_regular_file(prArquivo, ec);
}

bool DirectoryExists(const std::string& prPasta) {
    std::error_code ec;
    return std::filesystem::is_directory(prPasta, ec);
}

bool ForceDirectories(const std::string& prPasta) {
    std::error_code ec;
    std::filesystem::create_directories(prPasta, ec);
    return DirectoryExists(prPasta);
}

bool DeleteFile(const std::string& prArquivo) {
    std::error_code ec;
    return std::filesystem::remove(prArquivo, ec);
}

std::string IncludeTrailingPathDelimiter(const std::string& prPasta) {
    if (!prPasta.empty() && prPasta.back() == '/') return prPasta;
    return prPasta + "/";
}

std::string ExtractFilePath(const std::string& prArquivo) {
    const size_t p = prArquivo.find_last_of('/');
    return p == std::string::npos ? std::string() : prArquivo.substr(0, p + 1);
}

std::string ExtractFileName(const std::string& prArquivo) {
    const size_t p = prArquivo.find_last_of('/');
    return p == std::string::npos ? prArquivo : prArquivo.substr(p + 1);
}

std::string LerArquivoTexto(const std::string& prArquivo) {
    // A folder opens as a stream on this system and would read as an empty text.
    if (DirectoryExists(prArquivo)) throw Exception("Não foi possível ler o arquivo \"" + prArquivo + "\"");
    std::ifstream in(prArquivo, std::ios::binary);
    if (!in) throw Exception("Não foi possível ler o arquivo \"" + prArquivo + "\"");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void GravarArquivoTexto(const std::string& prArquivo, const std::string& prTexto) {
    std::ofstream out(prArquivo, std::ios::binary | std::ios::trunc);
    if (!out) throw Exception("Não foi possível gravar o arquivo \"" + prArquivo + "\"");
    out << prTexto;
    out.close();
    if (!out) throw Exception("Não foi possível gravar o arquivo \"" + prArquivo + "\"");
}
