// Firebird literal formatters.
#include "uFormatadoresSQL.h"

#include "../QDRPackagesComponents/uDateTime_QDR.h"
#include "../QDRPackagesComponents/uReferencia_QDR.h"

namespace {

constexpr const char* cNull = "null";

bool EhLetra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string QuotedStr(const std::string& prTexto) {
    std::string r;
    r.reserve(prTexto.size() + 2);
    r += '\'';
    for (char c : prTexto) {
        if (c == '\0') throw EConvertError("Texto com caractere nulo não pode ser usado em SQL");
        if (c == '\'') r += '\'';
        r += c;
    }
    r += '\'';
    return r;
}

std::string QuotedStrOuNull(const std::string& prTexto) {
    return prTexto.empty() ? cNull : QuotedStr(prTexto);
}

std::string IntSQL(int64_t prValor) {
    return IntToStr(prValor);
}

std::string IntOuNull(int64_t prValor) {
    return prValor == 0 ? cNull : IntSQL(prValor);
}

std::string DataSQL(TDateTime prData) {
    return "'" + FormatDateTime("mm-dd-yyyy", prData) + "'";
}

std::string DataOuNull(TDateTime prData) {
    return prData > 0 ? DataSQL(prData) : cNull;
}

std::string DataHoraSQL(TDateTime prData) {
    return "'" + FormatDateTime("mm-dd-yyyy hh:nn:ss", prData) + "'";
}

std::string DataHoraOuNull(TDateTime prData) {
    return prData > 0 ? DataHoraSQL(prData) : cNull;
}

std::string ReferenciaSQL(int prReferencia) {
    if (!TReferencia_QDR::IsReferenciaValida(prReferencia))
        throw EConvertError("Referência inválida: " + IntToStr(prReferencia));
    return IntToStr(prReferencia);
}

std::string ReferenciaOuNull(int prReferencia) {
    return prReferencia == 0 ? cNull : ReferenciaSQL(prReferencia);
}

std::string MoedaSQL(Currency prValor) {
    return prValor.ToString(4, '.');
}

std::string MoedaOuNull(Currency prValor) {
    return prValor.IsZero() ? cNull : MoedaSQL(prValor);
}

std::string BoolSQL(bool prValor) {
    return prValor ? "'TRUE'" : "'FALSE'";
}

std::string ListaIntSQL(const std::vector<int64_t>& prValores) {
    if (prValores.empty()) return cNull;
    std::string r;
    for (int64_t v : prValores) {
        if (!r.empty()) r += ", ";
        r += IntSQL(v);
    }
    return r;
}

std::string ListaIntSQL(const std::vector<int>& prValores) {
    return ListaIntSQL(std::vector<int64_t>(prValores.begin(), prValores.end()));
}

std::string ListaQuotedSQL(const std::vector<std::string>& prValores) {
    if (prValores.empty()) return cNull;
    std::string r;
    for (const std::string& v : prValores) {
        if (!r.empty()) r += ", ";
        r += QuotedStr(v);
    }
    return r;
}

bool IsIdentificadorSQLValido(const std::string& prNome) {
    if (prNome.empty() || prNome.size() > 63 || !EhLetra(prNome[0])) return false;
    for (char c : prNome)
        if (!EhLetra(c) && !EhDigito(c) && c != '_' && c != '$') return false;
    return true;
}

std::string IdentificadorSQL(const std::string& prNome) {
    if (!IsIdentificadorSQLValido(prNome)) throw Exception("Identificador SQL inválido: \"" + prNome + "\"");
    return prNome;
}
