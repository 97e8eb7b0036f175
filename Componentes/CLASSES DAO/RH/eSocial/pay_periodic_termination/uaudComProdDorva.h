// Auditor of the sale of rural production (S-1260): the first invoice of the month without
// kind of sale (rule 60) or without value (rule 61).
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtComProdDorva;

class TaudComProdDorva : public TaudPadraoQDR {
public:
    TaudComProdDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudComProdDorva() override;

    void LoadClass(TComponent* prOwner, int prColaborador) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;

    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TipoComercializacao();  // rule 60
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ValorNF();              // rule 61

private:
    std::unique_ptr<TInconformidade> Regra(int prNumero, int prTipoTitulo, bool prCondicao);
    TevtComProdDorva* FEvtComProdDorva = nullptr;
};
