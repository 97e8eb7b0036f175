// Auditor of the working-hours table generator (S-1050): it has no rule, and a generation
// creates none; it exists for direct callers that bind it to a generator.
#pragma once

#include <memory>

#include "uaudPadraoQDR.h"

class TevtTabHorTurDorva;

class TaudTabHorTurDorva : public TaudPadraoQDR {
public:
    TaudTabHorTurDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabHorTurDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Adds nothing.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    TevtTabHorTurDorva* Gerador_() const { return FEvtTabHorTurDorva; }

private:
    TevtTabHorTurDorva* FEvtTabHorTurDorva = nullptr;
};
