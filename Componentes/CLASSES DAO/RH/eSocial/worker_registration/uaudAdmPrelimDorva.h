// Auditor of the preliminary registration (S-2190): twenty-seven rules on the qualification
// status, CPF, dates, category, registration number and contract data of the worker's
// preliminary-admission row, run in a fixed order. Each rule first deletes its own earlier
// findings, so a rule whose condition no longer holds loses its finding.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uaudPadraoQDR.h"

class TevtAdmPrelimDorva;

class TaudAdmPrelimDorva : public TaudPadraoQDR {
public:
    TaudAdmPrelimDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudAdmPrelimDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // The base's phase check, then binds the generator (a preliminary-admission generator).
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // The rules in their order (RegrasEmOrdem); nothing while auditing is off or during an
    // initial export.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // The rule numbers in the order they run (rule 18 has no number: it never fires).
    static std::vector<int> RegrasEmOrdem();

    using TAchado = std::unique_ptr<TInconformidade>;
    TAchado Get_Inc_aud_Valida_Qualificacao();          // rule 79
    TAchado Get_Inc_aud_Valida_CPFCol();                // rule 80
    TAchado Get_Inc_aud_Valida_CPF();                   // rule 81
    TAchado Get_Inc_aud_Valida_DataNasc();              // rule 82
    TAchado Get_Inc_aud_Valida_DataAdm();               // rule 83
    TAchado Get_Inc_aud_Valida_FimPrazo();              // rule 84
    TAchado Get_Inc_aud_Valida_CBO();                   // rule 85
    TAchado Get_Inc_aud_Valida_Salario();               // rule 86
    TAchado Get_Inc_aud_Valida_CategoriaESocial();      // rule 87
    TAchado Get_Inc_aud_Valida_FimPrazo1();             // rule 88
    TAchado Get_Inc_aud_Valida_DadosContratuais();      // rule 89
    TAchado Get_Inc_aud_Valida_QualificacaoPendente();  // rule 90
    TAchado Get_Inc_aud_Valida_TipoCol();               // rule 100
    TAchado Get_Inc_aud_Valida_TipoContr();             // rule 101
    TAchado Get_Inc_aud_Valida_CategoriaESocialInv();   // rule 102
    TAchado Get_Inc_aud_Valida_FimPrazo2();             // rule 131
    TAchado Get_Inc_aud_Valida_TamanhoCPFRepetido();    // rule 132
    TAchado Get_Inc_aud_Valida_DataNascInvalido();      // no number: never fires
    TAchado Get_Inc_aud_Valida_DataAdmInvalido();       // rule 134
    TAchado Get_Inc_aud_Valida_MatriculaInvalida();     // rule 251
    TAchado Get_Inc_aud_Valida_CatESocialEmBranco();    // rule 252
    TAchado Get_Inc_aud_Valida_FuncaoInvalida();        // rule 253
    TAchado Get_Inc_aud_Valida_CBOEmBranco();           // rule 254
    TAchado Get_Inc_aud_Valida_CBOInvalida();           // rule 255
    TAchado Get_Inc_aud_Valida_SalarioInvalido();       // rule 256
    TAchado Get_Inc_aud_Valida_TipoColInvalido();       // rule 257
    TAchado Get_Inc_aud_Valida_TipoContrInvalido();     // rule 258

private:
    // The common pattern: delete the rule's earlier findings of the worker, test, look the
    // rule up with the path keys, build the finding with the key.
    TAchado Regra(int prNumero, bool prCondicao, const std::vector<Variant>& prCaminho, const std::string& prChave,
                  int prTipoTitulo);
    // Keys of most rules (company.worker) and of the job rules (plan.job).
    TAchado RegraDoTrabalhador(int prNumero, bool prCondicao, int prTipoTitulo);
    TAchado RegraDaFuncao(int prNumero, bool prCondicao, int prTipoTitulo);

    TevtAdmPrelimDorva* FevtAdmPrelimDorva = nullptr;
};
