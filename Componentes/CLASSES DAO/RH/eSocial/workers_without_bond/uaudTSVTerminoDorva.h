// Auditor of the end of a worker without employment bond (S-2399): the termination reason of
// a director (rule 98), on the end's own data, stored and deleted under the end with the key
// company.worker (the same finding the start's auditor stores ahead of the end).
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtTSVTerminoDorva;

// Whether a director's termination reason is informed: a digit other than 0 and nothing but
// digits (and blanks).
bool MotivoBaixaInformado(const std::string& prMotivo);

class TaudTSVTerminoDorva : public TaudPadraoQDR {
public:
    TaudTSVTerminoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTSVTerminoDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // The base's phase check, then binds the generator.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Nothing while auditing is off or during an initial export.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // Rule 98: a director (721) ended without a termination reason (empty, "00" or not a
    // number counts as none).
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_MotivoBaixa();

private:
    TevtTSVTerminoDorva* FEvtTSVTerminoDorva = nullptr;
};
