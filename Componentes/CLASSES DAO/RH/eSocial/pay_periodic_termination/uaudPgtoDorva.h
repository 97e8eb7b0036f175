// Auditor of the payments event (S-1210): no rule runs for S-1210, so it adds no finding; it
// keeps the generator it was loaded with and builds a finding as every auditor does when asked.
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtPgtosDorva;

class TaudPgtoDorva : public TaudPadraoQDR {
public:
    TaudPgtoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudPgtoDorva() override;

    void LoadClass(TComponent* prOwner, int prColaborador) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;

    TevtPgtosDorva* Gerador() const { return FEvtPgtosDorva; }

private:
    TevtPgtosDorva* FEvtPgtosDorva = nullptr;
};
