// Generator of the intermittent worker's call for work (S-2260): one pass of the run cycle
// per call of KRH_EMP_TINTERMITENTE whose service ends on or after the company's
// non-periodic start, with the call's start as event date. It builds no document, so the
// run stores no event row; calls starting on or after 11 November 2019 and the code 999999
// are not exportable.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

class TevtConvIntermDorva : public TevtPadraoQDR {
public:
    explicit TevtConvIntermDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // "_" and the payroll code of the current call.
    std::string GetRefChaveCad() override;
    std::string GetSelectPosteriores() override;
    // The calls of the company (or of the worker; of the call FiltroConvocacao when set).
    std::string GetSqlColCon(bool prDemitidos) override;
    // The event date less one day, not before now.
    TDateTime GetDataEnviarEvt() override;
    // Reads the current call row; the start moves up to the non-periodic start.
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    std::string GetDescricaoEvento() override;
    std::string GerarXML() override { return ""; }
    bool InsertSignature() const { return false; }

    // The call's eSocial code a run is restricted to ("" for every call); kept across runs
    // only as the caller sets it.
    const std::string& FiltroConvocacao() const { return FFiltroConvocacao; }
    void SetFiltroConvocacao(const std::string& v) { FFiltroConvocacao = v; }
    const std::string& CodConv() const { return FCodConv; }
    const std::string& CodConvocacao() const { return FCodConvocacao; }
    TDateTime DtInicio() const { return FDtInicio; }
    TDateTime DtFim() const { return FDtFim; }

private:
    std::string FCodConv;        // BDCODCONTTI of the current call
    std::string FCodConvocacao;  // its eSocial code, else its payroll code
    TDateTime FDtInicio = 0;
    TDateTime FDtFim = 0;
    std::string FFiltroConvocacao;
};
