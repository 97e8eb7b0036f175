// Small text functions shared by every unit of the host.
#include "uStringUtil_QDR.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "../VCL/SysUtils.h"
#include "uContextoHost.h"

namespace {}  // namespace

std::string StrTran(const std::string& prTexto, const std::string& prProcura, const std::string& prTroca) {
    if (prProcura.empty()) return prTexto;
    std::string r;
    size_t inicio = 0;
    for (size_t p = prTexto.find(prProcura); p != std::string::npos; p = prTexto.find(prProcura, inicio)) {
        r.append(prTexto, inicio, p - inicio);
        r += prTroca;
        inicio = p + prProcura.size();
    }
    r.append(prTexto, inicio, std::string::npos);
    return r;
}

std::string fSohNumeros(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string SemBrancosFinais(std::string prTexto) {
    prTexto.erase(prTexto.find_last_not_of(' ') + 1);
    return prTexto;
}

std::string GetReplaceCaracteres(const std::string& prTexto) {
    static const std::string cMascara = ".-/\\,()_ \t";
    std::string r;
    for (char c : prTexto)
        if (cMascara.find(c) == std::string::npos) r += c;
    return r;
}

std::string RetornaSemEnterTab(const std::string& prTexto) {
    std::string r;
    r.reserve(prTexto.size());
    for (size_t i = 0; i < prTexto.size(); ++i) {
        const char c = prTexto[i];
        if (c == '\r' && i + 1 < prTexto.size() && prTexto[i + 1] == '\n') {
            r += ' ';
            ++i;
        } else if (c == '\r' || c == '\n' || c == '\t') {
            r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

std::string BoolToStrQDR(bool prValor) {
    return prValor ? "TRUE" : "FALSE";
}

bool StrToBoolQDR(const std::string& prTexto) {
    const std::string t = UpperCase(Trim(prTexto));
    return t == "TRUE" || t == "T" || t == "S" || t == "SIM" || t == "1";
}

bool InString(const std::string& prValor, const std::vector<std::string>& prLista) {
    return std::find(prLista.begin(), prLista.end(), prValor) != prLista.end();
}

bool InInteger(int prValor, const std::vector<int>& prLista) {
    return std::find(prLista.begin(), prLista.end(), prValor) != prLista.end();
}

void pLimpaStringList(TStringList* prLista) {
    if (prLista == nullptr) return;
    if (prLista->OwnsObjects()) {
        prLista->Clear();
        return;
    }
    // The same object may hang on several lines; it is freed once.
    std::set<TObject*> wObjetos;
    for (int i = 0; i < prLista->Count(); ++i)
        if (prLista->Objects(i) != nullptr) wObjetos.insert(prLista->Objects(i));
    prLista->Clear();
    for (TObject* o : wObjetos) delete o;
}

std::string GetTextoSubstituindoSistema(const std::string& prTexto, const std::string& prNomeSistema) {
    return StrTran(StrTran(prTexto, "#SISTEMAESR#", prNomeSistema), "#SISTEMA#", prNomeSistema);
}

// The product names come from the host context, which every shown text also uses.
std::string GetTextoSubstituindoSistema(const std::string& prTexto) {
    return ContextoHost().SubstituiNomeSistema(prTexto);
}

std::string GetNomeSistemaPadrao() {
    return ContextoHost().NomeProduto;
}

namespace {

// Length of the UTF-8 sequence that starts at prTexto[i] (0 when it is not valid UTF-8).
size_t SequenciaUTF8(const std::string& prTexto, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(prTexto[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    unsigned wMinimo = 0, wValor = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2, wMinimo = 0x80, wValor = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, wMinimo = 0x800, wValor = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, wMinimo = 0x10000, wValor = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > prTexto.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        wValor = (wValor << 6) | (b(i + k) & 0x3F);
    }
    if (wValor < wMinimo || wValor > 0x10FFFF || (wValor >= 0xD800 && wValor <= 0xDFFF)) return 0;
    if (wValor >= 0x80 && wValor <= 0x9F) return 0;  // C1 controls
    return n;
}

}  // namespace

std::string TextoParaTerminal(const std::string& prTexto, bool prLinhaUnica) {
    std::string w;
    w.reserve(prTexto.size());
    for (size_t i = 0; i < prTexto.size();) {
        const unsigned char c = static_cast<unsigned char>(prTexto[i]);
        if (c == 0x1B) {
            // An escape sequence goes whole: ESC [ parameters final-byte, or ESC and one more.
            size_t j = i + 1;
            if (j < prTexto.size() && prTexto[j] == '[') {
                ++j;
                while (j < prTexto.size() &&
                       (static_cast<unsigned char>(prTexto[j]) < 0x40 || static_cast<unsigned char>(prTexto[j]) > 0x7E))
                    ++j;
            }
            i = std::min(j + 1, prTexto.size());
            continue;
        }
        if (c == '\n') {
            w += prLinhaUnica ? ' ' : '\n';
            ++i;
            continue;
        }
        if (c == '\t') {
            w += ' ';
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            ++i;
            continue;
        }
        const size_t n = SequenciaUTF8(prTexto, i);
        if (n == 0) {
            // Not UTF-8, or a C1 control encoded as UTF-8: skip the whole code point if it is one.
            if (c == 0xC2 && i + 1 < prTexto.size() && (static_cast<unsigned char>(prTexto[i + 1]) & 0xE0) == 0x80)
                i += 2;
            else {
                w += '?';
                ++i;
            }
            continue;
        }
        w.append(prTexto, i, n);
        i += n;
    }
    return w;
}
