// Auditor of the work-environment generator (S-1060): it has no rule, and a generation never
// creates it; it exists for direct callers that bind it to a generator.
#pragma once

#include <memory>

#include "uaudPadraoQDR.h"

class TevtTabAmbTrabalhoDorva;

class TaudTabAmbTrabalhoDorva : public TaudPadraoQDR {
public:
    TaudTabAmbTrabalhoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabAmbTrabalhoDorva() override;

    // A finding of the company: no reference month, no worker.
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Adds nothing.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    TevtTabAmbTrabalhoDorva* Gerador_() const { return FEvtTabAmbTrabalhoDorva; }

private:
    TevtTabAmbTrabalhoDorva* FEvtTabAmbTrabalhoDorva = nullptr;
};
