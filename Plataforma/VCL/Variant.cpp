// Variant conversions.
#include "Variant.h"

#include <cmath>
#include <cstdio>

namespace {

std::string DataParaTexto(TDateTime prData) {
    int a, m, d, h, n, s, ms;
    DecodeDate(prData, a, m, d);
    DecodeTime(prData, h, n, s, ms);
    char buf[40];
    if (h == 0 && n == 0 && s == 0)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, a);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d, m, a, h, n, s);
    return buf;
}

TDateTime TextoParaData(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    int lidos = 0;
    if (std::sscanf(t.c_str(), "%4d-%2d-%2d%n", &a, &m, &d, &lidos) == 3 && lidos == 10) {
    } else if (std::sscanf(t.c_str(), "%2d/%2d/%4d%n", &d, &m, &a, &lidos) == 3) {
    } else {
        throw EConvertError("'" + prTexto + "' não é uma data válida");
    }
    TDateTime r = EncodeDate(a, m, d);
    const std::string resto = Trim(t.substr(static_cast<size_t>(lidos)));
    if (!resto.empty()) {
        if (std::sscanf(resto.c_str(), "%d:%d:%d", &h, &n, &s) < 2)
            throw EConvertError("'" + prTexto + "' não é uma data válida");
        // Before 1899-12-30 the time is the magnitude of the fraction: -1.25 is 1899-12-29 06:00.
        const TDateTime wHora = EncodeTime(h, n, s, 0);
        r = r < 0 ? r - wHora : r + wHora;
    }
    return r;
}

}  // namespace

Variant Variant::Null() {
    Variant v;
    v.FTipo = TVarTipo::varNull;
    return v;
}

Variant Variant::FromDate(TDateTime prData) {
    Variant v(prData);
    v.FTipo = TVarTipo::varDate;
    return v;
}

bool Variant::IsNumeric() const {
    return FTipo == TVarTipo::varInteger || FTipo == TVarTipo::varDouble || FTipo == TVarTipo::varCurrency;
}

int64_t Variant::AsInt64() const {
    switch (FTipo) {
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            return 0;
        case TVarTipo::varInteger:
            return std::get<int64_t>(FDado);
        case TVarTipo::varDouble:
        case TVarTipo::varDate:
            return std::llround(std::get<double>(FDado));
        case TVarTipo::varCurrency:
            return Currency(std::get<Currency>(FDado)).Round(0).Trunc();
        case TVarTipo::varBoolean:
            return std::get<bool>(FDado) ? 1 : 0;
        case TVarTipo::varString: {
            const std::string& s = std::get<std::string>(FDado);
            if (Trim(s).empty()) return 0;
            int64_t wInteiro = 0;
            try {
                wInteiro = StrToInt64(s);
            } catch (const EConvertError&) {
                // A text with decimals ("12.5", "12,50") is a number too: rounded half away from zero.
                const double wReal = StrToFloat(s);
                if (std::fabs(wReal) >= 9.2e18) throw EConvertError("'" + s + "' não é um valor inteiro válido");
                wInteiro = std::llround(wReal);
            }
            return wInteiro;
        }
    }
    return 0;
}

double Variant::AsFloat() const {
    switch (FTipo) {
        case TVarTipo::varDouble:
        case TVarTipo::varDate:
            return std::get<double>(FDado);
        case TVarTipo::varCurrency:
            return std::get<Currency>(FDado).ToDouble();
        case TVarTipo::varString: {
            const std::string& s = std::get<std::string>(FDado);
            return Trim(s).empty() ? 0.0 : StrToFloat(s);
        }
        default:
            return static_cast<double>(AsInt64());
    }
}

Currency Variant::AsCurrency() const {
    switch (FTipo) {
        case TVarTipo::varCurrency:
            return std::get<Currency>(FDado);
        case TVarTipo::varDouble:
        case TVarTipo::varDate:
            return Currency::FromDouble(std::get<double>(FDado));
        case TVarTipo::varString: {
            const std::string& s = std::get<std::string>(FDado);
            return Trim(s).empty() ? Currency() : Currency::FromString(s);
        }
        default:
            return Currency::FromScaled(AsInt64() * Currency::cEscala);
    }
}

std::string Variant::AsString() const {
    switch (FTipo) {
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            return std::string();
        case TVarTipo::varInteger:
            return std::to_string(std::get<int64_t>(FDado));
        case TVarTipo::varDouble:
            return FloatToStr(std::get<double>(FDado));
        case TVarTipo::varCurrency: {
            // Shortest exact text: trailing zeros of the four decimals dropped.
            std::string s = std::get<Currency>(FDado).ToString(4);
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        }
        case TVarTipo::varBoolean:
            return std::get<bool>(FDado) ? "True" : "False";
        case TVarTipo::varDate:
            return DataParaTexto(std::get<double>(FDado));
        case TVarTipo::varString:
            return std::get<std::string>(FDado);
    }
    return std::string();
}

bool Variant::AsBoolean() const {
    switch (FTipo) {
        case TVarTipo::varBoolean:
            return std::get<bool>(FDado);
        case TVarTipo::varString: {
            const std::string s = UpperCase(Trim(std::get<std::string>(FDado)));
            return s == "TRUE" || s == "T" || s == "S" || s == "1" || s == "SIM" || s == "-1";
        }
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            return false;
        default:
            return AsFloat() != 0.0;
    }
}

TDateTime Variant::AsDateTime() const {
    switch (FTipo) {
        case TVarTipo::varString: {
            const std::string& s = std::get<std::string>(FDado);
            return Trim(s).empty() ? 0.0 : TextoParaData(s);
        }
        default:
            return AsFloat();
    }
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.FTipo == b.FTipo) return a.FDado == b.FDado;
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty();
    // Dates are numbers of days; integers and money compare exactly, anything with a float as floats.
    const auto numerico = [](const Variant& v) { return v.IsNumeric() || v.FTipo == TVarTipo::varDate; };
    const auto real = [](const Variant& v) { return v.FTipo == TVarTipo::varDouble || v.FTipo == TVarTipo::varDate; };
    const auto escalado = [](const Variant& v) -> __int128 {
        return v.FTipo == TVarTipo::varCurrency ? std::get<Currency>(v.FDado).Scaled()
                                                : static_cast<__int128>(std::get<int64_t>(v.FDado)) * Currency::cEscala;
    };
    if (numerico(a) && numerico(b)) return real(a) || real(b) ? a.AsFloat() == b.AsFloat() : escalado(a) == escalado(b);
    // A number and a text holding a number compare as numbers ("12.0" equals 12).
    const Variant* wNumero = numerico(a) ? &a : (numerico(b) ? &b : nullptr);
    const Variant* wTexto = a.FTipo == TVarTipo::varString ? &a : (b.FTipo == TVarTipo::varString ? &b : nullptr);
    if (wNumero && wTexto) {
        try {
            return wNumero->AsFloat() == StrToFloat(std::get<std::string>(wTexto->FDado));
        } catch (const EConvertError&) {
            // not a number ("05/01/2024" beside a date): compared as texts below
        }
    }
    return a.AsString() == b.AsString();
}
