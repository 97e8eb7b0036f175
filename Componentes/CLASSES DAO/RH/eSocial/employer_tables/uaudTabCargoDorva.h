// Auditor of the job table generator (S-1030): one rule, the job's CBO (rule 8).
#pragma once

#include <memory>

#include "uaudPadraoQDR.h"

class TevtTabCargoDorva;

class TaudTabCargoDorva : public TaudPadraoQDR {
public:
    TaudTabCargoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabCargoDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the generator (a job generator) after the base's phase check.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Rule 8, unless auditing is off or the run is an initial export.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // Rule 8: the job has no CBO (empty, zero or shorter than six digits). Deletes the job's
    // earlier finding first; key company.plan.job, no worker.
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CBO();

private:
    TevtTabCargoDorva* FEvtTabCargoDorva = nullptr;
};
