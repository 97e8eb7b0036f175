// Parsing of the host program's arguments.
#include "uLinhaComando.h"

#include "VCL/SysUtils.h"

namespace {

bool EhAjuda(const std::string& a) {
    return a == "--help" || a == "-h" || a == "ajuda";
}

// "-empresa" or "-x": a typo of an option, never a value or a word of the command.
bool EhTracoSimples(const std::string& a) {
    return a.size() > 1 && a[0] == '-' && a[1] != '-';
}

}  // namespace

TLinhaComando::TLinhaComando(const std::vector<std::string>& prArgs, const std::set<std::string>& prComValor,
                             const std::set<std::string>& prSemValor, bool prAceitaPosicionais) {
    for (size_t i = 0; i < prArgs.size(); ++i) {
        const std::string& a = prArgs[i];
        if (Trim(a).empty()) {
            throw EUsoInvalido("Argumento vazio na linha de comando (um valor entre aspas vazio?)");
        } else if (EhAjuda(a)) {
            FAjuda = true;
        } else if (a.rfind("--", 0) == 0) {
            std::string wNome = a, wValor;
            const size_t wIgual = a.find('=');
            const bool wTemIgual = wIgual != std::string::npos;
            if (wTemIgual) {
                wNome = a.substr(0, wIgual);
                wValor = a.substr(wIgual + 1);
            }
            if (prComValor.count(wNome)) {
                if (!wTemIgual) {
                    // The next option is not this one's value: "--saida --banco B" lacks the folder.
                    if (i + 1 >= prArgs.size() || prComValor.count(prArgs[i + 1]) || prSemValor.count(prArgs[i + 1]))
                        throw EUsoInvalido("A opção " + wNome + " exige um valor");
                    wValor = prArgs[++i];
                }
                if (Trim(wValor).empty()) throw EUsoInvalido("A opção " + wNome + " exige um valor não vazio");
                FOpcoes[wNome] = wValor;
            } else if (prSemValor.count(wNome) && !wTemIgual) {
                FOpcoes[wNome] = "";
            } else {
                throw EUsoInvalido("Opção desconhecida: " + a);
            }
        } else if (EhTracoSimples(a)) {
            throw EUsoInvalido("Opção desconhecida: " + a + " (as opções começam com dois traços, como -" + a + ")");
        } else if (prAceitaPosicionais) {
            FPosicionais.push_back(a);
        } else {
            throw EUsoInvalido("Argumento inesperado: " + a + " (as opções começam com --)");
        }
    }
}

std::string TLinhaComando::Valor(const std::string& prOpcao, const std::string& prPadrao) const {
    auto it = FOpcoes.find(prOpcao);
    return it == FOpcoes.end() ? prPadrao : it->second;
}

int TLinhaComando::ValorInteiro(const std::string& prOpcao, int prPadrao) const {
    auto it = FOpcoes.find(prOpcao);
    if (it == FOpcoes.end()) return prPadrao;
    int v = 0;
    if (!TryStrToInt(it->second, v)) throw EUsoInvalido("Valor inválido para " + prOpcao + ": " + it->second);
    return v;
}

TDateTime DataDaOpcao(const TLinhaComando& prLinha, const std::string& prOpcao) {
    if (!prLinha.Tem(prOpcao)) return 0;
    const std::string v = prLinha.Valor(prOpcao);
    int wAno = 0, wMes = 0, wDia = 0;
    TDateTime w = 0;
    if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !TryStrToInt(v.substr(0, 4), wAno) ||
        !TryStrToInt(v.substr(5, 2), wMes) || !TryStrToInt(v.substr(8, 2), wDia) || wAno < 1900 ||
        !TryEncodeDate(wAno, wMes, wDia, w))
        throw EUsoInvalido("Data inválida para " + prOpcao + ": " + v + " (use AAAA-MM-DD)");
    return w;
}

int ReferenciaDaOpcao(const TLinhaComando& prLinha, const std::string& prOpcao) {
    if (!prLinha.Tem(prOpcao)) return 0;
    const std::string v = prLinha.Valor(prOpcao);
    int w = 0;
    if (!TryStrToInt(v, w) || w < 190001 || w > 999912 || w % 100 < 1 || w % 100 > 12)
        throw EUsoInvalido("Referência inválida para " + prOpcao + ": " + v + " (use AAAAMM, como 202401)");
    return w;
}
