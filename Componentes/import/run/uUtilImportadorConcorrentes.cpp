// The script runner and the shared value functions.
#include "uUtilImportadorConcorrentes.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uString_QDR.h"

namespace {

// The exception's class name as the error dialog shows it ("Exception", "EConvertError").
std::string NomeDaClasse(const std::exception& e) {
    const char* wNome = typeid(e).name();
    int wStatus = 0;
    std::unique_ptr<char, void (*)(void*)> wLegivel(abi::__cxa_demangle(wNome, nullptr, nullptr, &wStatus), std::free);
    return wStatus == 0 && wLegivel ? std::string(wLegivel.get()) : std::string(wNome);
}

// Code points of the bytes 0x80-0x9F of code page 1252; the five it leaves undefined keep
// their own value, as Windows maps them.
const unsigned cAltos1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AcrescentaUtf8(std::string& s, unsigned c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text; false on an invalid sequence.
bool ProximoCodigo(const std::string& s, size_t& i, unsigned& c) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char u = b(i);
    size_t n;
    if (u < 0x80) {
        c = u;
        n = 1;
    } else if ((u & 0xE0) == 0xC0) {
        c = u & 0x1F;
        n = 2;
    } else if ((u & 0xF0) == 0xE0) {
        c = u & 0x0F;
        n = 3;
    } else if ((u & 0xF8) == 0xF0) {
        c = u & 0x07;
        n = 4;
    } else {
        return false;
    }
    if (i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return false;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    static const unsigned cMenor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < cMenor[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n;
    return true;
}

}  // namespace

TImportadorQDR::TImportadorQDR(TComponent* prOwner) : TComponent(prOwner), RAI(new TParserProgram(this)) {}

TImportadorQDR::~TImportadorQDR() = default;  // the interpreter goes with its owner

bool TImportadorQDR::LoadScript(const std::string& prScript) {
    try {
        if (!FileExists(prScript)) throw Exception("Arquivo de script não encontrado: " + prScript);
        // Packages written on Windows may hold 8-bit texts: read as code page 1252 then.
        std::string wTexto = LerArquivoTexto(prScript);
        if (wTexto.size() >= 3 && wTexto.compare(0, 3, "\xEF\xBB\xBF") == 0) wTexto.erase(0, 3);
        if (!fUtf8Valido(wTexto)) wTexto = fAnsiParaUtf8(wTexto);
        TStringList wLinhas;
        wLinhas.SetText(wTexto);
        RAI->Programa() = wLinhas;
        return true;
    } catch (const std::exception& e) {
        MessageDlgQDR("Erro em TImportadorQDR.LoadScript\r\n" + NomeDaClasse(e) + " " + e.what(), mtError, {mbOK}, 0);
        return false;
    }
}

void pInicializaBarra(const std::string& prTitulo, const std::string& prDescr) {
    (void)prTitulo;
    (void)prDescr;
}

void pFinalizaBarra() {}

std::string fVarStr(const Variant& prVar) {
    return prVar.IsNullOrEmpty() ? std::string() : prVar.AsString();
}

std::string fStringPuro(const std::string& prStr) {
    const std::string wSemAcentos = UpperCase(TString_QDR::GetTiraAcentos(prStr));
    std::string r;
    for (char c : wSemAcentos)
        if (c >= 'A' && c <= 'Z') r += c;
    return r;
}

Currency pFiltraNumero(const std::string& prNum) {
    Currency c;
    fFiltraNumeroValido(prNum, c);
    return c;
}

bool fFiltraNumeroValido(const std::string& prNum, Currency& prValor) {
    prValor = Currency();
    // Digits in order, "," or "." as the decimal mark, everything else dropped; a minus
    // before the first digit is kept (a debit must not turn into a credit).
    std::string wInteira, wFracao;
    bool wSeparador = false, wNegativo = false;
    for (char c : prNum) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (wSeparador ? wFracao : wInteira) += c;
        } else if (c == ',' || c == '.') {
            if (wSeparador) return false;  // "1.234,56": two marks, not a number
            wSeparador = true;
        } else if (c == '-' && wInteira.empty() && !wSeparador) {
            wNegativo = true;
        }
    }
    if (wInteira.empty() && wFracao.empty()) return Trim(prNum).empty();  // blank: 0; no digit: not a number
    while (wInteira.size() > 1 && wInteira[0] == '0') wInteira.erase(0, 1);
    if (wInteira.size() > 14) return false;  // beyond what money holds
    int64_t wEscalado = wInteira.empty() ? 0 : std::stoll(wInteira) * Currency::cEscala;
    int64_t wPeso = Currency::cEscala / 10;
    for (size_t k = 0; k < wFracao.size() && k < 4; ++k, wPeso /= 10) wEscalado += (wFracao[k] - '0') * wPeso;
    if (wFracao.size() > 4 && wFracao[4] >= '5') ++wEscalado;  // half away from zero
    prValor = Currency::FromScaled(wNegativo ? -wEscalado : wEscalado);
    return true;
}

bool fUtf8Valido(const std::string& prTexto) {
    unsigned c;
    for (size_t i = 0; i < prTexto.size();)
        if (!ProximoCodigo(prTexto, i, c)) return false;
    return true;
}

bool fUtf8ParaAnsi(const std::string& prUtf8, std::string& prAnsi) {
    prAnsi.clear();
    unsigned c;
    for (size_t i = 0; i < prUtf8.size();) {
        if (!ProximoCodigo(prUtf8, i, c)) return false;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            prAnsi += static_cast<char>(c);
            continue;
        }
        bool wAchou = false;
        for (unsigned k = 0; k < 32 && !wAchou; ++k)
            if (cAltos1252[k] == c) {
                prAnsi += static_cast<char>(0x80 + k);
                wAchou = true;
            }
        if (!wAchou) return false;
    }
    return true;
}

std::string fAnsiParaUtf8(const std::string& prAnsi) {
    std::string r;
    for (char ch : prAnsi) {
        const unsigned char u = static_cast<unsigned char>(ch);
        AcrescentaUtf8(r, u >= 0x80 && u < 0xA0 ? cAltos1252[u - 0x80] : u);
    }
    return r;
}
