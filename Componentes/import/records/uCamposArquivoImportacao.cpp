// Fields of the import's relation and mapping files.
#include "uCamposArquivoImportacao.h"

// With ";" the line a;"b;""c""";d gives three fields: a, then b;"c", then d. An empty line gives
// one empty field, and "a;" gives two, the second empty.
std::vector<std::string> fExplode(const std::string& prLinha, char prSeparador) {
    std::string wLinha = prLinha;
    if (!wLinha.empty() && wLinha.back() == '\r') wLinha.pop_back();
    std::vector<std::string> wCampos;
    std::string wCampo;
    size_t i = 0;
    bool wInicio = true;
    while (i < wLinha.size()) {
        const char c = wLinha[i];
        if (wInicio && c == '"') {
            // Quoted: up to the closing quote; what follows it up to the separator is kept too.
            ++i;
            while (i < wLinha.size()) {
                if (wLinha[i] == '"') {
                    if (i + 1 < wLinha.size() && wLinha[i + 1] == '"') {
                        wCampo += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                wCampo += wLinha[i++];
            }
            wInicio = false;
            // The character after the closing quote is handled by the plain branch on the next
            // turn, so "ab"c gives abc. A quote that is never closed runs to the end of the line.
            continue;
        }
        wInicio = false;
        if (c == prSeparador) {
            wCampos.push_back(wCampo);
            wCampo.clear();
            wInicio = true;
        } else {
            wCampo += c;
        }
        ++i;
    }
    // No separator follows the last field, so it is added here, even when empty.
    wCampos.push_back(wCampo);
    return wCampos;
}

std::string JuntaCampos(const std::vector<std::string>& prCampos, char prSeparador) {
    std::string wLinha;
    for (size_t i = 0; i < prCampos.size(); ++i) {
        if (i > 0) wLinha += prSeparador;
        const std::string& f = prCampos[i];
        // A quote anywhere in the field forces quoting, not just one at its start; fExplode then
        // turns each doubled quote back into one.
        if (f.find(prSeparador) == std::string::npos && f.find('"') == std::string::npos) {
            wLinha += f;
            continue;
        }
        wLinha += '"';
        for (char c : f) {
            if (c == '"') wLinha += '"';
            wLinha += c;
        }
        wLinha += '"';
    }
    return wLinha;
}
