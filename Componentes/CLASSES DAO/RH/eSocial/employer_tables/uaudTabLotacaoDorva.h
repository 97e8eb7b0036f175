// The auditor of the S-1020 generator: sixteen rules on a tax unit (the contractor's and
// owner's documents each service-taker type requires, the FPAS and other-entities data of the
// company and of a service taker, the fit between the unit type and the tax classification).
// An S-1020 run runs none of them (ProcessaInconformidades is empty); a caller binds the
// auditor to a generator with LoadClass and calls the rules one by one. Each rule deletes the
// stored findings of its number for the generator's event, then answers one finding or none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uaudPadraoQDR.h"

class TevtTabLotacaoDorva;

class TaudTabLotacaoDorva : public TaudPadraoQDR {
public:
    TaudTabLotacaoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudTabLotacaoDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Runs no rule: adds nothing and deletes nothing.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    // The base's binding and phase check; prOwner must be an S-1020 generator.
    void LoadClass(TComponent* prOwner, int prColaborador) override;

    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont1Tom();         // rule 70
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont2Tom();         // rule 72
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJContIncTom();       // rule 67
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJPropTom();          // rule 68
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJProp1Tom();         // rule 69
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJProp2Tom();         // rule 71
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont3Tom();         // rule 73
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont4Tom();         // rule 74
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont5Tom();         // rule 75
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_CNPJCont6Tom();         // rule 76
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FPASEmpresaInvalido();  // rule 64
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FPASEmpresaEmBranco();  // rule 62
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FPASTom();              // rule 78
    // A unit without FPAS cannot be sent: rule 78 for a service taker, else rule 62, always
    // as an error, built with texts of its own when the catalogue gives none; nil when the
    // unit has an FPAS.
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_FPASLotacaoSemFPAS();
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TerceirosEmpresa();  // rule 63
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TercTom();           // rule 77
    std::unique_ptr<TInconformidade> Get_Inc_aud_Valida_TipoLotacaoTom();    // rule 66

    // FPAS codes whose contribution goes to no other entity: their other-entities code must
    // be "0000" (rules 63 and 77).
    static bool FPASSemTerceiros(int prFPAS);

private:
    enum class TChaves { Centro, Empresa };
    // The common frame: deletes the rule's stored findings, tests prCondicao and, when it
    // holds and the catalogue has the rule, builds its finding. An exception becomes the error
    // finding of the rule prNome (the calling rule).
    std::unique_ptr<TInconformidade> Regra(int prNumero, TChaves prChaves, int prTipoTitulo,
                                           const std::function<bool(TevtTabLotacaoDorva&)>& prCondicao,
                                           const char* prNome = __builtin_FUNCTION());
    TevtTabLotacaoDorva* FEvtTabLotacaoDorva = nullptr;
};
