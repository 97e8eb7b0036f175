// Auditor of the pay-item table event (S-1010). A run binds it and calls
// ProcessaInconformidades, which checks nothing: the fifteen rules stay available to callers
// that bind the auditor and call them one by one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtTabRubricaDorva;

class TaudTabRubricaDorva : public TaudPadraoQDR {
public:
    TaudTabRubricaDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabRubricaDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    void LoadClass(TComponent* prOwner, int prColaborador) override;

    // ---- the rules: each answers one finding or none ----
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_INSS_eSocial();      // 92
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_IRRF_eSocial();      // 93
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FGTS_eSocial();      // 94
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_IRRF1_eSocial();     // 95
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_Rubrica2_eSocial();  // 97
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProvDescEmBranco();  // 259
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_INSSESInvalido();    // 260
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_INSSESInvalido4();   // 309
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FGTSESInvalido();    // 261
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FGTSESInvalido4();   // 310
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProvDescInvalido();  // 264
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_INSSESInvalido3();   // 267
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FGTSESInvalido3();   // 268
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_IRRFESInvalido3();   // 269
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_Rubrica_eSocial();   // 7

private:
    // The common frame of a rule: evaluate, look the rule up and build the finding, or delete
    // the rule's stored findings for the pay item; an exception becomes the error finding of
    // the rule prNome (the calling rule).
    std::unique_ptr<TInconformidade> Regra(int prNumero, int prTipoTitulo, const std::function<bool()>& prCondicao,
                                           bool prApagaAntes = false, const char* prNome = __builtin_FUNCTION());
    TevtTabRubricaDorva* FEvtTabRubricaDorva = nullptr;
};
