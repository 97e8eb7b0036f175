// A reference month (competência) YYYYMM as an object of the component model: month
// arithmetic across year ends, its first and last day, and its text forms.
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "uDateTime_QDR.h"

class TReferencia_QDR : public TComponent {
public:
    // prReferencia 0 leaves the object without a month; any other value must be a valid YYYYMM.
    explicit TReferencia_QDR(TComponent* prOwner, int prReferencia = 0);

    // Raises EConvertError for a month outside 1 to 12 or a year below 1 (0 clears the month).
    void SetReferencia(int prReferencia);
    // Accepts "yyyymm", "yyyy-mm" and "mm/yyyy"; raises EConvertError otherwise.
    void SetReferencia(const std::string& prTexto);
    void SetData(TDateTime prData);  // the month of a date
    int GetReferencia() const { return FReferencia; }
    bool IsVazia() const { return FReferencia == 0; }
    int GetAno() const { return FReferencia / 100; }
    int GetMes() const { return FReferencia % 100; }

    // Months forward (negative: backward); raise EConvertError on an empty object.
    void IncMes(int prMeses = 1);
    void DecMes(int prMeses = 1) { IncMes(-prMeses); }
    void IncReferencia(int prMeses) { IncMes(prMeses); }
    void IncAno(int prAnos = 1) { IncMes(12 * prAnos); }
    void DecAno(int prAnos = 1) { IncMes(-12 * prAnos); }

    TDateTime GetPriDiaToDate() const;
    TDateTime GetUltDiaToDate() const;
    // The first (last) day in one of the host's forms ("" for an empty object).
    std::string GetPriDiaToStr(TTypeFormatoData prFormato) const;
    std::string GetUltDiaToStr(TTypeFormatoData prFormato) const;
    // The month in one of the host's forms (YYYYMM, YYYY_MM, MMYYYY_SEP, ...).
    std::string GetParseToStr(TTypeFormatoData prFormato) const;
    std::string GetCompetenciaeSocial() const { return GetParseToStr(YYYY_MM); }  // "yyyy-mm"
    std::string GetRefComBarras() const { return GetParseToStr(MMYYYY_SEP); }     // "mm/yyyy"

    // -1, 0 or 1 as this month is before, equal to or after prReferencia.
    int Compara(int prReferencia) const;

    // The same operations on plain YYYYMM integers.
    static bool IsReferenciaValida(int prReferencia);
    static int IncRef(int prReferencia, int prMeses);  // raises EConvertError on an invalid reference
    static int MesesEntre(int prDe, int prAte);        // prAte - prDe in months
    static int DaData(TDateTime prData);
    static TDateTime PriDia(int prReferencia);
    static TDateTime UltDia(int prReferencia);

private:
    void ExigeMes() const;
    int FReferencia = 0;
};

// "mm/yyyy" of a YYYYMM reference, "" when it is not a valid reference.
std::string GetRefComBarras(int prReferencia);
