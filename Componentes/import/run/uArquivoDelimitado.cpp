// Delimited text files with quoting.
#include "uArquivoDelimitado.h"

#include "VCL/SysUtils.h"
#include "VCL/uArquivoSeguro.h"

namespace ArquivoDelimitado {

// Quotes only the fields that need it. With ';' as separator the fields a;b, c and d"e become
// "a;b";c;"d""e". An empty field is written bare, so an empty list and a list of one empty field
// both give an empty string.
std::string Linha(const std::vector<std::string>& prCampos, char prSeparador) {
    std::string w;
    for (size_t i = 0; i < prCampos.size(); ++i) {
        if (i) w += prSeparador;
        const std::string& c = prCampos[i];
        if (c.find_first_of(std::string(1, prSeparador) + "\"\r\n") == std::string::npos) {
            w += c;
            continue;
        }
        w += '"';
        for (char ch : c) {
            if (ch == '"') w += '"';
            w += ch;
        }
        w += '"';
    }
    return w;
}

namespace {

// Splits the text into lines of fields, honouring quotes across separators and line breaks.
std::vector<std::vector<std::string>> Divide(const std::string& prTexto, char prSeparador) {
    std::vector<std::vector<std::string>> wLinhas;
    std::vector<std::string> wCampos;
    std::string wCampo;
    // wAspas lives across line breaks, which lets a quoted field span lines. wTemConteudo marks a
    // line that has begun even though its text may still be empty, as after an opening quote.
    bool wAspas = false, wTemConteudo = false;
    auto FimLinha = [&] {
        wCampos.push_back(wCampo);
        wLinhas.push_back(wCampos);
        wCampos.clear();
        wCampo.clear();
        wTemConteudo = false;
    };
    for (size_t i = 0; i < prTexto.size(); ++i) {
        const char c = prTexto[i];
        if (wAspas) {
            if (c == '"') {
                if (i + 1 < prTexto.size() && prTexto[i + 1] == '"') {
                    wCampo += '"';
                    ++i;
                } else {
                    wAspas = false;
                }
            } else {
                wCampo += c;
            }
            continue;
        }
        // A quote opens a quoted field only while the field is empty; later it is plain text, so
        // ab"c keeps its quote.
        if (c == '"' && wCampo.empty()) {
            wAspas = true;
            wTemConteudo = true;
        } else if (c == prSeparador) {
            wCampos.push_back(wCampo);
            wCampo.clear();
            wTemConteudo = true;
        } else if (c == '\r' && i + 1 < prTexto.size() && prTexto[i + 1] == '\n') {
            // "\r\n": the "\n" ends the line.
        } else if (c == '\n') {
            FimLinha();
        } else {
            wCampo += c;
            wTemConteudo = true;
        }
    }
    // Closes a last line that has no line break. Text ending in "\n" has everything cleared by
    // then, so no extra line appears, while a final "" still counts through wTemConteudo.
    if (wTemConteudo || !wCampo.empty() || !wCampos.empty()) FimLinha();
    return wLinhas;
}

}  // namespace

std::vector<std::string> Campos(const std::string& prLinha, char prSeparador) {
    auto w = Divide(prLinha, prSeparador);
    // An empty text gives no lines at all, so one empty field stands in for it and the caller
    // always gets at least one. Only the first line is returned.
    return w.empty() ? std::vector<std::string>{std::string()} : w.front();
}

void Grava(const std::string& prArquivo, const std::vector<std::vector<std::string>>& prLinhas, char prSeparador) {
    std::string w;
    for (const auto& l : prLinhas) w += Linha(l, prSeparador) + "\r\n";
    GravarArquivoSeguro(prArquivo, w);
}

std::vector<std::vector<std::string>> Le(const std::string& prArquivo, char prSeparador) {
    return Divide(LerArquivoTexto(prArquivo), prSeparador);
}

}  // namespace ArquivoDelimitado
