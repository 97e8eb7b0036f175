// The S-1000 auditor: sixteen rules on the company registration behind the employer
// information (tax classification, legal nature, cooperative and construction indicators,
// rural option, electronic time record, documents, exemption certificate). Each rule stores
// its finding or removes the one it stored before for the company and month.
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"

class TevtInfoEmpregadorDorva;

class TaudInfoEmpregadorDorva : public TaudPadraoQDR {
public:
    // prOwner: the generator; prListaDeleteInconformidades: its findings script list.
    TaudInfoEmpregadorDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudInfoEmpregadorDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Nothing while auditing is off, in an initial export or for a branch company.
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    // The inherited binding and phase check, then the generator under audit.
    void LoadClass(TComponent* prOwner, int prColaborador) override;

private:
    using TAchado = std::unique_ptr<TInconformidade>;
    TAchado Get_Inc_aud_Valida_DocumentoAuxiliarECAEPF();  // rule 3
    TAchado Get_Inc_aud_Valida_ClassificacaoTributaria();  // rule 28
    TAchado Get_Inc_aud_Valida_MEI_ClassTributaria();      // rule 47
    TAchado Get_Inc_aud_Valida_Simples_ClassTributaria();  // rule 48
    TAchado Get_Inc_aud_Valida_Cooper_NatJuridica();       // rule 50
    TAchado Get_Inc_aud_Valida_NatJur_ClassTributaria();   // rule 49
    TAchado Get_Inc_aud_Valida_ClassTributaria_NatJur();   // rule 51
    TAchado Get_Inc_aud_Valida_NatJur();                   // rule 52
    TAchado Get_Inc_aud_Valida_Info_ProdutorRural();       // rule 58
    TAchado Get_Inc_aud_Valida_IndRegistroEletronico();    // rule 59
    TAchado Get_Inc_aud_Valida_ClassTri_IsencoesRecEmp();  // rule 56
    TAchado Get_Inc_aud_valida_ClassTri();                 // rule 53
    TAchado Get_Inc_aud_valida_VencimentoCertificado();    // rule 57
    TAchado Get_Inc_aud_Valida_Coop_NatJur();              // rule 54
    TAchado Get_Inc_aud_Valida_CNPJ();                     // rule 55
    TAchado Get_Inc_aud_valida_ClassTri_CNPJ();            // rule 152

    // The common frame of a rule: when prCondicao holds and the catalogue has the rule, a
    // finding with prChave and prTipoTitulo; otherwise the rule's earlier findings go. A
    // failure propagates to ExecutaRegra. prApagaAntes deletes once before the test.
    TAchado Regra(int prNumero, bool prCondicao, const std::vector<Variant>& prCaminho, const std::string& prChave,
                  int prTipoTitulo, bool prApagaAntes = false);
    std::string Empresa() const;
    std::string ChaveMes(int prNumero) const;  // company + rule number + yyyymm

    TevtInfoEmpregadorDorva* FEvtInfoEmpregadorDorva = nullptr;
};
