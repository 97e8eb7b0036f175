// Name searches over the element tree, depth first in document order.
#include "uXMLX_Busca.h"

#include <cstdint>

namespace {

void Coletar(const TXMLX_Node& prNo, const std::string& prNome, std::vector<TXMLX_Node>& prAchados, bool prSoPrimeiro) {
    for (const TXMLX_Node& f : prNo.Children()) {
        if (prSoPrimeiro && !prAchados.empty()) return;
        if (f.LocalName() == prNome) {
            prAchados.push_back(f);
            if (prSoPrimeiro) return;
        }
        Coletar(f, prNome, prAchados, prSoPrimeiro);
    }
}

}  // namespace

TXMLX_Node GetFirstNodeName(const TXMLX_Node& prNo, const std::string& prNome) {
    std::vector<TXMLX_Node> w;
    if (prNo) Coletar(prNo, prNome, w, true);
    return w.empty() ? TXMLX_Node() : w.front();
}

TXMLX_Node GetFirstNodeName(const TXMLX_Doc& prDoc, const std::string& prNome) {
    const TXMLX_Node wRaiz = prDoc.DocumentElement();
    if (!wRaiz) return TXMLX_Node();
    if (wRaiz.LocalName() == prNome) return wRaiz;
    return GetFirstNodeName(wRaiz, prNome);
}

std::vector<TXMLX_Node> GetListNodes(const TXMLX_Node& prNo, const std::string& prNome) {
    std::vector<TXMLX_Node> w;
    if (prNo) Coletar(prNo, prNome, w, false);
    return w;
}

std::vector<TXMLX_Node> GetListNodes(const TXMLX_Doc& prDoc, const std::string& prNome) {
    const TXMLX_Node wRaiz = prDoc.DocumentElement();
    std::vector<TXMLX_Node> w;
    if (!wRaiz) return w;
    if (wRaiz.LocalName() == prNome) w.push_back(wRaiz);
    Coletar(wRaiz, prNome, w, false);
    return w;
}

std::string GetFirstNodeValueByName_Str(const TXMLX_Node& prNo, const std::string& prNome) {
    const TXMLX_Node n = GetFirstNodeName(prNo, prNome);
    return n ? Trim(n.Text()) : std::string();
}

int GetFirstNodeValueByName_Int(const TXMLX_Node& prNo, const std::string& prNome) {
    const std::string t = GetFirstNodeValueByName_Str(prNo, prNome);
    if (t.empty()) return 0;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    int64_t v = 0;
    if (i == t.size()) throw EConvertError("Valor inteiro inválido em <" + prNome + ">: '" + t + "'");
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9' || v > 2147483647)
            throw EConvertError("Valor inteiro inválido em <" + prNome + ">: '" + t + "'");
        v = v * 10 + (t[i] - '0');
    }
    if (t[0] == '-') v = -v;
    if (v > 2147483647 || v < -2147483648LL)
        throw EConvertError("Valor inteiro inválido em <" + prNome + ">: '" + t + "'");
    return static_cast<int>(v);
}

Currency GetFirstNodeValueByName_Cur(const TXMLX_Node& prNo, const std::string& prNome) {
    const std::string t = GetFirstNodeValueByName_Str(prNo, prNome);
    if (t.empty()) return Currency();
    try {
        return DecimalXMLParaMoeda(t);
    } catch (const EConvertError&) {
        throw EConvertError("Valor decimal inválido em <" + prNome + ">: '" + t + "'");
    }
}

Currency DecimalXMLParaMoeda(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    const auto falha = [&]() { return EConvertError("'" + prTexto + "' não é um número decimal"); };
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    __int128 inteiro = 0;
    int64_t fracao = 0;
    int casas = 0;
    bool digitos = false, ponto = false, arredonda = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !ponto) {
            ponto = true;
            continue;
        }
        if (c < '0' || c > '9') throw falha();
        digitos = true;
        if (!ponto) {
            inteiro = inteiro * 10 + (c - '0');
            if (inteiro > INT64_MAX / Currency::cEscala) throw falha();
        } else if (casas < 4) {
            fracao = fracao * 10 + (c - '0');
            ++casas;
        } else if (casas == 4) {
            arredonda = c >= '5';  // the fifth decimal decides, half away from zero
            ++casas;
        }
    }
    if (!digitos) throw falha();
    for (int k = casas; k < 4; ++k) fracao *= 10;
    __int128 v = inteiro * Currency::cEscala + fracao + (arredonda ? 1 : 0);
    if (v > INT64_MAX) throw falha();
    return Currency::FromScaled(static_cast<int64_t>(negativo ? -v : v));
}
