// Literal forms of the S-5002 statements.
#include "uFormatos5002.h"

#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uReferencia_QDR.h"

// Statements are built here as text with "?" marks plus a list of values, and every joining step
// must keep both in the same order. The P functions give one mark with one value, operator+
// appends the right side's text and values after the left's, and Upsert and OrdemVigenteEm compose
// whole shapes from such fragments. Literal walks the finished text and puts the literal form of
// each value back in place of its mark. The parsing helpers turn unusable dates into 0 and
// unusable numbers into false instead of throwing.
TSQL5002 operator+(TSQL5002 a, const TSQL5002& b) {
    a.Texto += b.Texto;
    a.Valores.insert(a.Valores.end(), b.Valores.begin(), b.Valores.end());
    return a;
}

namespace formatos5002 {

TSQL5002 PInt(long long prValor) {
    return {"?", {Variant(static_cast<int64_t>(prValor))}};
}
TSQL5002 PTexto(const std::string& prTexto) {
    return {"?", {Variant(prTexto)}};
}
TSQL5002 PMoeda(Currency prValor) {
    return {"?", {Variant(prValor)}};
}
TSQL5002 PData(TDateTime prData) {
    return {"?", {Variant::FromDate(prData)}};
}
TSQL5002 PNulo() {
    return {"?", {Variant::Null()}};
}
TSQL5002 PDataISO(const std::string& prTexto) {
    const TDateTime w = DataDeISO(prTexto);
    return w > 0 ? PData(w) : PNulo();
}
TSQL5002 PPrimeiroDia(int prReferencia) {
    return PData(TReferencia_QDR::PriDia(prReferencia));
}

namespace {

// An unset variant and a null one both become a bare null; a type without its own case goes out as
// quoted text.
std::string LiteralDe(const Variant& v) {
    switch (v.Tipo()) {
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            return "null";
        case TVarTipo::varInteger:
            return Int(v.AsInt64());
        case TVarTipo::varCurrency:
            return Moeda(v.AsCurrency());
        case TVarTipo::varDate:
            return Data(v.AsDateTime());
        case TVarTipo::varBoolean:
            return v.AsBoolean() ? "TRUE" : "FALSE";
        default:
            return Texto(v.AsString());
    }
}

}  // namespace

std::string Literal(const TSQL5002& prSQL) {
    std::string w;
    w.reserve(prSQL.Texto.size() + 16 * prSQL.Valores.size());
    size_t k = 0;
    for (size_t i = 0; i < prSQL.Texto.size(); ++i) {
        const char c = prSQL.Texto[i];
        if (c == '\'') {
            // A quoted constant is copied whole: a "?" in it is not a value.
            const size_t f = prSQL.Texto.find('\'', i + 1);
            // Without a closing quote the rest of the text is copied. A doubled quote needs no
            // case of its own: 'D''Ávila' is copied as two adjacent constants.
            const size_t n = (f == std::string::npos ? prSQL.Texto.size() : f + 1) - i;
            w.append(prSQL.Texto, i, n);
            i += n - 1;
        } else if (c == '?' && k < prSQL.Valores.size()) {
            // Values are used up from left to right; a "?" left over after the last one stays in
            // the text as it is.
            w += LiteralDe(prSQL.Valores[k++]);
        } else {
            w += c;
        }
    }
    return w;
}

std::string Int(long long prValor) {
    return std::to_string(prValor);
}
std::string Texto(const std::string& prTexto) {
    return QuotedStr(prTexto);
}
std::string Moeda(Currency prValor) {
    return "'" + MoedaSQL(prValor) + "'";
}

std::string Data(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    char w[16];
    std::snprintf(w, sizeof w, "'%02d.%02d.%04d'", d, m, a);
    return w;
}

TDateTime DataDeISO(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    int a = 0, m = 0, d = 0;
    char c1 = 0, c2 = 0;
    // The separators are read as characters and compared afterwards, so "2025/01/31" fills five
    // fields and still gives 0; the length test drops texts with a time part.
    if (t.size() != 10 || std::sscanf(t.c_str(), "%4d%c%2d%c%2d", &a, &c1, &m, &c2, &d) != 5 || c1 != '-' || c2 != '-')
        return 0;
    try {
        return EncodeDate(a, m, d);
    } catch (const Exception&) {
        return 0;
    }
}

std::string DataISO(const std::string& prTexto) {
    const TDateTime w = DataDeISO(prTexto);
    return w > 0 ? Data(w) : "null";
}

std::string PrimeiroDia(int prReferencia) {
    return Data(TReferencia_QDR::PriDia(prReferencia));
}

TSQL5002 Upsert(const std::string& prTabela, const std::vector<std::pair<std::string, TSQL5002>>& prColunas,
                const std::string& prMatching) {
    std::string wCols;
    TSQL5002 wVals;
    for (const auto& [c, v] : prColunas) {
        if (!wCols.empty()) {
            wCols += ", ";
            wVals.Texto += ", ";
        }
        wCols += c;
        // Moving wVals into the by-value operand avoids copying the text built so far for each
        // column.
        wVals = std::move(wVals) + v;
    }
    return "update or insert into " + prTabela + " (" + wCols + ") values (" + wVals + ") matching (" + prMatching +
           ")";
}

// With prRef 202503 and rows 202501, 202503 and 202506, the first key puts 202506 last and the
// negated month puts 202503 ahead of 202501.
TSQL5002 OrdemVigenteEm(int prRef) {
    return " order by case when BDREFEMP <= " + PInt(prRef) +
           " then 0 else 1 end, case when BDREFEMP <= " + PInt(prRef) + " then -BDREFEMP else BDREFEMP end";
}

bool InteiroSemSinal(const std::string& prTexto, int& prValor) {
    const std::string t = Trim(prTexto);
    // Nine digits give at most 999999999, which fits a 32-bit int, so stoi cannot overflow.
    // prValor is left untouched on false.
    if (t.empty() || t.size() > 9) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    prValor = std::stoi(t);
    return true;
}

// Empty parts are kept ("a||b" gives three), so callers can check a key by its number of parts.
std::vector<std::string> Partes(const std::string& prTexto, char prSeparador) {
    std::vector<std::string> w;
    for (size_t i = 0, j;; i = j + 1) {
        j = prTexto.find(prSeparador, i);
        w.push_back(prTexto.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) break;
    }
    return w;
}

}  // namespace formatos5002

namespace {

std::string Mascarado(const std::string& prDoc, size_t prTamanho) {
    std::string w = SemPontuacao(prDoc);
    // Tested before the padding, which would otherwise turn an empty document into a row of zeros.
    if (w.empty()) return w;
    if (w.size() < prTamanho) w.insert(0, prTamanho - w.size(), '0');
    return TCNPJ_CPF_CEI_CAEPF_QDR::GetMascara_CCNPJ_CCPF_CCEI_CAEPF(w);
}

}  // namespace

std::string fTrataCPF(const std::string& prCPF) {
    return Mascarado(prCPF, 11);
}
std::string fTrataCNPJ(const std::string& prCNPJ) {
    return Mascarado(prCNPJ, 14);
}
