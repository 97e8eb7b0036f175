// Event-kind codes and phases, the employer inscription rules and the eSocial text forms.
#include "Uutilesocial.h"

#include <array>

#include "uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "uDateTime_QDR.h"
#include "uReferencia_QDR.h"

namespace {

struct TDadosTipo {
    const char* Codigo;  // "" when the kind has no event code
    TTipoFasesEventoeSocial Fase;
};

// Indexed by the kind's ordinal; the single list of event codes of the platform.
constexpr std::array<TDadosTipo, cQuantidadeTiposArquivoeSocial> cTipos = {{
    {"", tfeNenhuma},              // 0
    {"S-1000", tfeTabelas},        // 1
    {"S-1005", tfeTabelas},        // 2
    {"S-1010", tfeTabelas},        // 3
    {"S-1020", tfeTabelas},        // 4
    {"S-1030", tfeTabelas},        // 5
    {"S-1040", tfeTabelas},        // 6
    {"S-1050", tfeTabelas},        // 7
    {"S-1060", tfeTabelas},        // 8
    {"S-1070", tfeTabelas},        // 9
    {"S-1080", tfeTabelas},        // 10
    {"S-1200", tfePeriodicos},     // 11
    {"S-1202", tfePeriodicos},     // 12
    {"S-1207", tfePeriodicos},     // 13
    {"S-1210", tfePeriodicos},     // 14
    {"S-1250", tfePeriodicos},     // 15
    {"S-1260", tfePeriodicos},     // 16
    {"S-1270", tfePeriodicos},     // 17
    {"S-1280", tfePeriodicos},     // 18
    {"S-1298", tfePeriodicos},     // 19
    {"S-1299", tfePeriodicos},     // 20
    {"S-1300", tfePeriodicos},     // 21
    {"S-2100", tfeNaoPeriodicos},  // 22
    {"S-2190", tfeNaoPeriodicos},  // 23
    {"S-2200", tfeNaoPeriodicos},  // 24
    {"S-2205", tfeNaoPeriodicos},  // 25
    {"S-2206", tfeNaoPeriodicos},  // 26
    {"S-2210", tfeSST},            // 27
    {"S-2220", tfeSST},            // 28
    {"S-2230", tfeNaoPeriodicos},  // 29
    {"S-2240", tfeSST},            // 30
    {"S-2241", tfeSST},            // 31
    {"S-2250", tfeNaoPeriodicos},  // 32
    {"S-2298", tfeNaoPeriodicos},  // 33
    {"S-2299", tfeNaoPeriodicos},  // 34
    {"S-2300", tfeNaoPeriodicos},  // 35
    {"S-2306", tfeNaoPeriodicos},  // 36
    {"S-2399", tfeNaoPeriodicos},  // 37
    {"S-3000", tfeNenhuma},        // 38
    {"S-4000", tfeNenhuma},        // 39
    {"S-5001", tfeNenhuma},        // 40
    {"S-5002", tfeNenhuma},        // 41
    {"S-5011", tfeNenhuma},        // 42
    {"S-5012", tfeNenhuma},        // 43
    {"S-1295", tfePeriodicos},     // 44
    {"S-2260", tfeNaoPeriodicos},  // 45
    {"S-5003", tfeNenhuma},        // 46
    {"S-5013", tfeNenhuma},        // 47
    {"", tfeNenhuma},              // 48 return event
    {"S-2500", tfeTrabalhista},    // 49
    {"S-2501", tfeTrabalhista},    // 50
    {"S-3500", tfeTrabalhista},    // 51
    {"S-5501", tfeNenhuma},        // 52
    {"S-5503", tfeNenhuma},        // 53
    {"S-2221", tfeSST},            // 54
}};

const TDadosTipo& Dados(TTipoArquivoeSocial prTipo) {
    const int i = static_cast<int>(prTipo);
    if (i < 0 || i >= cQuantidadeTiposArquivoeSocial)
        throw EConvertError("Tipo de evento eSocial inválido: " + IntToStr(i));
    return cTipos[static_cast<size_t>(i)];
}

// Legal natures (public-law bodies) whose events carry the whole CNPJ.
bool NaturezaComCNPJCompleto(int prNatureza) {
    return prNatureza == 1015 || prNatureza == 1040 || prNatureza == 1074 || prNatureza == 1163 || prNatureza == 1341;
}

}  // namespace

std::string TipoArquivoeSocialToStr(TTipoArquivoeSocial prTipo) {
    return Dados(prTipo).Codigo;
}

bool TryStrToTipoArquivoeSocial(const std::string& prTexto, TTipoArquivoeSocial& prTipo) {
    std::string t = UpperCase(Trim(prTexto));
    if (t.size() == 5 && t[0] == 'S') t.insert(1, "-");
    if (t.empty()) return false;
    for (int i = 0; i < cQuantidadeTiposArquivoeSocial; ++i) {
        if (t == cTipos[static_cast<size_t>(i)].Codigo) {
            prTipo = static_cast<TTipoArquivoeSocial>(i);
            return true;
        }
    }
    return false;
}

TTipoArquivoeSocial StrToTipoArquivoeSocial(const std::string& prTexto) {
    TTipoArquivoeSocial t = taesNenhum;
    return TryStrToTipoArquivoeSocial(prTexto, t) ? t : taesNenhum;
}

TTipoArquivoeSocial IntToTipoArquivoeSocial(int prCodigo) {
    if (prCodigo < 0 || prCodigo >= cQuantidadeTiposArquivoeSocial)
        throw EConvertError("Código de evento eSocial inválido: " + IntToStr(prCodigo));
    return static_cast<TTipoArquivoeSocial>(prCodigo);
}

std::string TipoArquivoeSocialToIntStr(TTipoArquivoeSocial prTipo) {
    Dados(prTipo);
    return IntToStr(static_cast<int>(prTipo));
}

std::string TipoArquivoeSocialToIntStr(const std::vector<TTipoArquivoeSocial>& prTipos) {
    std::string r;
    for (TTipoArquivoeSocial t : prTipos) {
        if (!r.empty()) r += ",";
        r += TipoArquivoeSocialToIntStr(t);
    }
    return r;
}

TTipoFasesEventoeSocial GetFaseEventoAtravesTipoEvento(TTipoArquivoeSocial prTipo) {
    return Dados(prTipo).Fase;
}

int GetTipoInscricaoEmpregador(const std::string& prDocumento) {
    const std::string d = SemPontuacao(prDocumento);
    switch (d.size()) {
        case 14:
            if (TCNPJ_CPF_CEI_CAEPF_QDR::IsCNPJValido(d)) return 1;
            return TCNPJ_CPF_CEI_CAEPF_QDR::IsCAEPFValido(d) ? 3 : 1;
        case 12:
            return 4;
        case 11:
            return 2;
        case 8:
            return 1;
        default:
            return 0;
    }
}

std::string GetInscricaoEmpregador(const std::string& prDocumento, int prNaturezaJuridica,
                                   const std::string& prCNPJSocioOstensivo) {
    const std::string socio = SemPontuacao(prCNPJSocioOstensivo);
    const std::string d = socio.empty() ? SemPontuacao(prDocumento) : socio;
    if (d.size() == 14 && GetTipoInscricaoEmpregador(d) == 1 && !NaturezaComCNPJCompleto(prNaturezaJuridica))
        return d.substr(0, 8);
    return d;
}

std::string GetInscricaoEmpregador(const std::string& prDocumento, const std::string& prNaturezaJuridica,
                                   const std::string& prCNPJSocioOstensivo) {
    return GetInscricaoEmpregador(prDocumento, StrToIntDef(fSohNumeros(prNaturezaJuridica), 0), prCNPJSocioOstensivo);
}

std::string GetDataToString(TDateTime prData) {
    return TDateTime_QDR::GetParseToStr(prData, YYYY_MM_DD);
}

std::string GetCompetenciaToStringeSocial(int prReferencia) {
    if (!TReferencia_QDR::IsReferenciaValida(prReferencia)) return "";
    return TDateTime_QDR::GetParseToStr(TReferencia_QDR::PriDia(prReferencia), YYYY_MM);
}

std::string GetValorToStringeSocial(Currency prValor) {
    return prValor.ToString(2, '.');
}

std::string GetIntBooleanToStringSN(int prValor) {
    return prValor == 1 ? "S" : prValor == 0 ? "N" : "";
}
