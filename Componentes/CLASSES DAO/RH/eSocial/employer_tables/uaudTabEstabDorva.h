// Auditor of the establishment generator (S-1005): fifteen rules on the establishment being
// generated, each callable on its own. A generation runs none of them.
#pragma once

#include <memory>

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "uaudPadraoQDR.h"

class TevtTabEstabDorva;

class TaudTabEstabDorva : public TaudPadraoQDR {
public:
    TaudTabEstabDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabEstabDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the generator (an establishment generator) after the base's phase check.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Runs no rule: an S-1005 generation stores and deletes no finding through this auditor.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // The rules: a finding, or nullptr. Each first deletes the stored findings of its number.
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_AprendizEntidade();              // rule 43
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_AprendizProcesso();              // rule 42
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CEITomador();                    // rule 45
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CEITomadorDivergente();          // rule 46
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNAEEmpresa();                   // rule 34
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNAETomador();                   // rule 33
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ContratacaoPCDProcesso();        // rule 44
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FAPEmpresaDivergente();          // rule 41
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FAPTomador();                    // rule 39
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FAPTomadorDivergente();          // rule 40
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProcessoRATEmpresa();            // rule 35
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProcessoRATEmpresaDivergente();  // rule 37
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProcessoRATTomador();            // rule 36
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_ProcessoRATTomadorDivergente();  // rule 38
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TamanhoCAEPF();                  // rule 103

    // Non-null only while rule 46 runs.
    const TCNPJ_CPF_CEI_CAEPF_QDR* ValidaDocs() const { return FValidaDocs.get(); }

private:
    // The common pattern: delete the rule's stored findings, test, look the rule up, build.
    // prNome: the calling rule's name, for the error finding of a rule that raises.
    std::unique_ptr<TInconformidade> Regra(int prNumero, int prTipoTitulo, const std::function<bool()>& prCondicao,
                                           const char* prNome = __builtin_FUNCTION());

    TevtTabEstabDorva* FEvtTabEstabDorva = nullptr;
    std::unique_ptr<TCNPJ_CPF_CEI_CAEPF_QDR> FValidaDocs;
};
