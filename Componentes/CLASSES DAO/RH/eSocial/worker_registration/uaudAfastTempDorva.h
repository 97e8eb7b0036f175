// Auditor of the temporary leave (S-2230): one rule, run only when the leave is generated
// from the audit screen or the situation-entry screen: a leave without its end while the
// worker already has a later situation or vacation (rule 27).
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtAfastTempDorva;

class TAudAfastTempDorva : public TaudPadraoQDR {
public:
    TAudAfastTempDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TAudAfastTempDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the generator (a leave generator), then the base's phase check.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Rule 27 for a run from the audit screen (0) or the situation-entry screen (1); nothing
    // from anywhere else, during an initial export or while auditing is off.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // 0 the audit screen, 1 the situation-entry screen, -1 any other owner of the generator.
    int GetNumeroTelaOwner() const;

    std::unique_ptr<TInconformidade> Get_Inc_Aud_Valida_DataFinalAfastamento();  // rule 27

private:
    TevtAfastTempDorva* FGerador27 = nullptr;
};
