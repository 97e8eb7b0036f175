// Auditor of the closing (S-1299): it records no finding; regenerating the closing removes
// the company's findings 10162 and 10691 of the month.
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtFechaEvPerDorva;

class TaudFechaEvPerDorva : public TaudPadraoQDR {
public:
    TaudFechaEvPerDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudFechaEvPerDorva() override;

    void LoadClass(TComponent* prOwner, int prColaborador) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;

    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_Erro162();  // rule 10162
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_Erro691();  // rule 10691

private:
    std::unique_ptr<TInconformidade> ApagaAnteriores(int prRegra);
    TevtFechaEvPerDorva* FEvtFechaEvPerDorva = nullptr;
};
