// Search for characters XML 1.0 cannot carry.
#include "uCaracteresXML.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Judges decoded code points, so raw characters and numeric references share one rule: 0x09
// passes, while 0x1F, the surrogate 0xD800 and anything above 0x10FFFF do not.
bool Proibido(unsigned long prCodigo) {
    return (prCodigo < 0x20 && prCodigo != 0x09 && prCodigo != 0x0A && prCodigo != 0x0D) ||
           (prCodigo >= 0xD800 && prCodigo <= 0xDFFF) || prCodigo == 0xFFFE || prCodigo == 0xFFFF ||
           prCodigo > 0x10FFFF;
}

// Length of the valid UTF-8 sequence at i, 0 when it is not one.
size_t SequenciaUTF8(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t n;
    unsigned long v, wMinimo;
    if ((c & 0xE0) == 0xC0) {
        n = 2, v = c & 0x1F, wMinimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, v = c & 0x0F, wMinimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, v = c & 0x07, wMinimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this test also keeps the loop
    // below from reading past it.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        v = (v << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Proibido rejects
    // well-formed bytes of a forbidden character, such as ED A0 80, which gives 0xD800; the caller
    // then reports them as invalid UTF-8 and not under their own code.
    return v < wMinimo || Proibido(v) ? 0 : n;
}

// Local name of the tag whose name starts at prInicio.
std::string NomeLocal(const std::string& prXML, size_t prInicio) {
    size_t f = prInicio;
    while (f < prXML.size() && prXML[f] != ' ' && prXML[f] != '>' && prXML[f] != '/' && prXML[f] != '\t' &&
           prXML[f] != '\n' && prXML[f] != '\r')
        ++f;
    const std::string w = prXML.substr(prInicio, f - prInicio);
    // Drops the namespace prefix: "ns:valor" gives "valor".
    const size_t c = w.find(':');
    return c == std::string::npos ? w : w.substr(c + 1);
}

// The element whose content (or start tag) holds position prPos, from the open elements
// before it.
std::string ElementoEm(const std::string& prXML, size_t prPos) {
    // A stack of the elements still open, replayed from the start of the document. In "<a><b/>x"
    // only "a" is on it when x is reached, so x belongs to "a".
    std::vector<std::string> wAbertos;
    size_t i = 0;
    while (i < prPos) {
        if (prXML[i] != '<') {
            ++i;
            continue;
        }
        // Declarations and comments open no element, so they are skipped up to the next '>'; a
        // position inside one belongs to the element around it.
        if (i + 1 < prXML.size() && (prXML[i + 1] == '?' || prXML[i + 1] == '!')) {
            const size_t f = prXML.find('>', i);
            if (f == std::string::npos || f >= prPos) return wAbertos.empty() ? "" : wAbertos.back();
            i = f + 1;
            continue;
        }
        const bool wFecha = i + 1 < prXML.size() && prXML[i + 1] == '/';
        const std::string wNome = NomeLocal(prXML, i + (wFecha ? 2 : 1));
        // The end of the tag, past quoted attribute values.
        size_t f = i + 1;
        char wAspas = 0;
        // A '>' between quotes does not end the tag, and only the quote character that opened the
        // value closes it.
        while (f < prXML.size() && (wAspas != 0 || prXML[f] != '>')) {
            if (wAspas == 0 && (prXML[f] == '"' || prXML[f] == '\''))
                wAspas = prXML[f];
            else if (prXML[f] == wAspas)
                wAspas = 0;
            ++f;
        }
        if (f >= prPos) return wNome;  // inside this tag
        if (wFecha) {
            // Names are not compared, so an end tag closes whatever was opened last; the test lets
            // a stray one pass on an empty stack.
            if (!wAbertos.empty()) wAbertos.pop_back();
        } else if (prXML[f - 1] != '/') {
            wAbertos.push_back(wNome);
        }
        i = f + 1;
    }
    return wAbertos.empty() ? "" : wAbertos.back();
}

}  // namespace

bool ProcuraCaractereInvalidoXML(const std::string& prXML, TCaractereInvalidoXML& prAchado) {
    const char* const d = prXML.data();
    const size_t wTamanho = prXML.size();
    for (size_t i = 0; i < wTamanho;) {
        // Nearly all of a document is printable ASCII other than '&': passed over in a tight loop.
        while (i < wTamanho && static_cast<unsigned char>(d[i]) - 0x20u < 0x60u && d[i] != '&') ++i;
        // The loop above relies on unsigned wraparound: a control such as 0x1F minus 0x20 becomes
        // a huge number and stops it, as do bytes from 0x80 up.
        if (i >= wTamanho) break;
        const unsigned char c = static_cast<unsigned char>(d[i]);
        unsigned long wCodigo = 0;
        bool wAchou = false;
        size_t n = 1;
        if (c == '&' && i + 2 < wTamanho && d[i + 1] == '#') {
            const bool wHexa = d[i + 2] == 'x';
            const size_t wInicio = i + (wHexa ? 3 : 2);
            // A reference has at most eight digits: the ';' is looked for no further.
            size_t wFim = wInicio;
            while (wFim < wTamanho && wFim - wInicio <= 8 && d[wFim] != ';') ++wFim;
            // At most eight digits get here, so the copy into the nine zeroed bytes stays
            // terminated. For "&#x1F;" the digits "1F" give 31, which is forbidden, and n becomes
            // 6, the whole reference.
            if (wFim < wTamanho && wFim - wInicio <= 8 && d[wFim] == ';' && wFim > wInicio) {
                char wNumero[9] = {};
                std::memcpy(wNumero, d + wInicio, wFim - wInicio);
                char* wResto = nullptr;
                wCodigo = std::strtoul(wNumero, &wResto, wHexa ? 16 : 10);
                // Text strtoul cannot read to its end is not reported as a forbidden character.
                wAchou = wResto != nullptr && *wResto == '\0' && Proibido(wCodigo);
                n = wFim - i + 1;
            }
        } else if (c < 0x80) {
            wCodigo = c;
            wAchou = Proibido(c);
        } else {
            n = SequenciaUTF8(prXML, i);
            if (n == 0) {
                wCodigo = cCodigoUTF8Invalido;
                wAchou = true;
                n = 1;
            }
        }
        if (wAchou) {
            // A reference beyond 0x10FFFF is no character, so it is reported with the same code as
            // broken UTF-8.
            prAchado.Codigo = static_cast<unsigned>(wCodigo > 0x10FFFF ? cCodigoUTF8Invalido : wCodigo);
            prAchado.Posicao = i;
            // The element is worked out only once something is found, so a document without
            // findings never pays for this second pass.
            prAchado.Elemento = ElementoEm(prXML, i);
            return true;
        }
        // n is at least 1 on every path, so the scan always advances; an '&' that starts no
        // complete numeric reference is passed as one ordinary character.
        i += n;
    }
    return false;
}
