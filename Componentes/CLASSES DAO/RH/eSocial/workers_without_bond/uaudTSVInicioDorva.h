// Auditor of the events of workers without employment bond (S-2300, S-2306): the
// termination reason of a director (rule 98), whose finding concerns the end of the
// activity (S-2399) and is stored under that event, keyed by company and worker.
#pragma once

#include <memory>

#include "uaudPadraoQDR.h"

class TevtTSVInicioDorva;

class TaudTSVInicioDorva : public TaudPadraoQDR {
public:
    TaudTSVInicioDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTSVInicioDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // The base's phase check, then binds the generator.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Nothing while auditing is off or during an initial export.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // Rule 98: a director (721) with a termination date and no termination reason.
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_MotivoBaixa();

private:
    TevtTSVInicioDorva* FEvtTSVInicioDorva = nullptr;
};
