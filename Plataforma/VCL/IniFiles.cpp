// Parsing of ini files: "[section]" lines open a section, "key=value" lines fill it, lines
// starting with ";" or "#" are comments. The first occurrence of a repeated key wins, as
// the Windows profile functions answer.
#include "IniFiles.h"

#include <fstream>
#include <sstream>

#include "SysUtils.h"

TIniFile::TIniFile(const std::string& prArquivo) : FArquivo(prArquivo) {
    std::ifstream wEntrada(prArquivo, std::ios::binary);
    if (!wEntrada) return;
    std::stringstream wBuffer;
    wBuffer << wEntrada.rdbuf();
    std::string wTexto = wBuffer.str();
    if (wTexto.compare(0, 3, "\xEF\xBB\xBF") == 0) wTexto.erase(0, 3);

    TChaves* wSecao = nullptr;
    std::istringstream wLinhas(wTexto);
    std::string wLinha;
    while (std::getline(wLinhas, wLinha)) {
        const std::string wLimpa = Trim(wLinha);
        if (wLimpa.empty() || wLimpa[0] == ';' || wLimpa[0] == '#') continue;
        if (wLimpa.front() == '[') {
            const size_t wFim = wLimpa.find(']');
            if (wFim == std::string::npos) continue;
            wSecao = &FSecoes[UpperCase(Trim(wLimpa.substr(1, wFim - 1)))];
            continue;
        }
        const size_t wIgual = wLimpa.find('=');
        if (!wSecao || wIgual == std::string::npos) continue;  // keys before any section are ignored
        const std::string wChave = UpperCase(Trim(wLimpa.substr(0, wIgual)));
        std::string wValor = Trim(wLimpa.substr(wIgual + 1));
        if (wValor.size() >= 2 && wValor.front() == '"' && wValor.back() == '"')
            wValor = wValor.substr(1, wValor.size() - 2);
        wSecao->emplace(wChave, wValor);
    }
}

const std::string* TIniFile::Valor(const std::string& prSecao, const std::string& prChave) const {
    const auto wSecao = FSecoes.find(UpperCase(Trim(prSecao)));
    if (wSecao == FSecoes.end()) return nullptr;
    const auto wValor = wSecao->second.find(UpperCase(Trim(prChave)));
    return wValor == wSecao->second.end() ? nullptr : &wValor->second;
}

bool TIniFile::SectionExists(const std::string& prSecao) const {
    return FSecoes.count(UpperCase(Trim(prSecao))) > 0;
}

bool TIniFile::ValueExists(const std::string& prSecao, const std::string& prChave) const {
    return Valor(prSecao, prChave) != nullptr;
}

std::string TIniFile::ReadString(const std::string& prSecao, const std::string& prChave,
                                 const std::string& prPadrao) const {
    const std::string* wValor = Valor(prSecao, prChave);
    return wValor ? *wValor : prPadrao;
}

int TIniFile::ReadInteger(const std::string& prSecao, const std::string& prChave, int prPadrao) const {
    const std::string* wValor = Valor(prSecao, prChave);
    int wNumero = 0;
    return wValor && TryStrToInt(*wValor, wNumero) ? wNumero : prPadrao;
}

bool TIniFile::ReadBool(const std::string& prSecao, const std::string& prChave, bool prPadrao) const {
    const std::string* wValor = Valor(prSecao, prChave);
    if (!wValor) return prPadrao;
    int wNumero = 0;
    if (TryStrToInt(*wValor, wNumero)) return wNumero != 0;
    if (SameText(*wValor, "true")) return true;
    if (SameText(*wValor, "false")) return false;
    return prPadrao;
}
