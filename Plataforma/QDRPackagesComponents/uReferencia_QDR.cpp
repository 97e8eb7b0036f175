// Reference month object and YYYYMM arithmetic.
#include "uReferencia_QDR.h"

TReferencia_QDR::TReferencia_QDR(TComponent* prOwner, int prReferencia) : TComponent(prOwner) {
    SetReferencia(prReferencia);
}

void TReferencia_QDR::SetReferencia(int prReferencia) {
    if (prReferencia != 0 && !IsReferenciaValida(prReferencia))
        throw EConvertError("Referência inválida: " + IntToStr(prReferencia));
    FReferencia = prReferencia;
}

void TReferencia_QDR::SetReferencia(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    TDateTime d;
    if (TryStrToDateFormat(t, "yyyymm", d) || TryStrToDateFormat(t, "yyyy-mm", d) ||
        TryStrToDateFormat(t, "mm/yyyy", d)) {
        SetData(d);
        return;
    }
    throw EConvertError("'" + prTexto + "' não é uma referência válida");
}

void TReferencia_QDR::SetData(TDateTime prData) {
    FReferencia = DaData(prData);
}

void TReferencia_QDR::IncMes(int prMeses) {
    ExigeMes();
    FReferencia = IncRef(FReferencia, prMeses);
}

TDateTime TReferencia_QDR::GetPriDiaToDate() const {
    ExigeMes();
    return PriDia(FReferencia);
}

TDateTime TReferencia_QDR::GetUltDiaToDate() const {
    ExigeMes();
    return UltDia(FReferencia);
}

std::string TReferencia_QDR::GetPriDiaToStr(TTypeFormatoData prFormato) const {
    return IsVazia() ? "" : TDateTime_QDR::GetParseToStr(PriDia(FReferencia), prFormato);
}

std::string TReferencia_QDR::GetUltDiaToStr(TTypeFormatoData prFormato) const {
    return IsVazia() ? "" : TDateTime_QDR::GetParseToStr(UltDia(FReferencia), prFormato);
}

std::string TReferencia_QDR::GetParseToStr(TTypeFormatoData prFormato) const {
    return GetPriDiaToStr(prFormato);
}

int TReferencia_QDR::Compara(int prReferencia) const {
    return FReferencia < prReferencia ? -1 : FReferencia > prReferencia ? 1 : 0;
}

bool TReferencia_QDR::IsReferenciaValida(int prReferencia) {
    const int mes = prReferencia % 100;
    return prReferencia >= 100 && mes >= 1 && mes <= 12 && prReferencia / 100 <= 9999;
}

int TReferencia_QDR::IncRef(int prReferencia, int prMeses) {
    return TDateTime_QDR::GetAddMesRef(prReferencia, prMeses);
}

int TReferencia_QDR::MesesEntre(int prDe, int prAte) {
    if (!IsReferenciaValida(prDe)) throw EConvertError("Referência inválida: " + IntToStr(prDe));
    if (!IsReferenciaValida(prAte)) throw EConvertError("Referência inválida: " + IntToStr(prAte));
    return (prAte / 100 - prDe / 100) * 12 + (prAte % 100 - prDe % 100);
}

int TReferencia_QDR::DaData(TDateTime prData) {
    return TDateTime_QDR::GetAnoMes(prData);
}

TDateTime TReferencia_QDR::PriDia(int prReferencia) {
    if (!IsReferenciaValida(prReferencia)) throw EConvertError("Referência inválida: " + IntToStr(prReferencia));
    return EncodeDate(prReferencia / 100, prReferencia % 100, 1);
}

TDateTime TReferencia_QDR::UltDia(int prReferencia) {
    return TDateTime_QDR::GetDataUltimoDia(PriDia(prReferencia));
}

void TReferencia_QDR::ExigeMes() const {
    if (IsVazia()) throw EConvertError("Referência não informada");
}

std::string GetRefComBarras(int prReferencia) {
    return TReferencia_QDR::IsReferenciaValida(prReferencia)
               ? TDateTime_QDR::GetParseToStr(TReferencia_QDR::PriDia(prReferencia), MMYYYY_SEP)
               : "";
}
