// Auditor of the work-accident communication (S-2210): forty rules over the accident entry its
// generator has loaded. A run applies four of them, chosen by the screen the audit runs for
// (the generator's own run and the audit process: 136, 137, 139, 141; the CAT screen: 136,
// 137; its accident-place page: 139, 141); the other rules are offered one by one to the
// screens. A rule that finds nothing clears its earlier finding of the entry.
//
// Ownership: the generator it audits is its own member, set by LoadClass (no binding shared by
// instances); without one, nothing runs and nothing is cleared. The findings script list is
// the generator's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uaudPadraoQDR.h"

class TevtCATDorva;

class TaudCATDorva : public TaudPadraoQDR {
public:
    TaudCATDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudCATDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the generator (an S-2210 generator), then the base's phase check.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Audits whatever the phase; the generator must have been bound.
    void ExecuteInconformidade(TTipoInconformidade prTipoInc) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // Characters 1-2, ":" and 3-4 of prTexto make a time of day (00:00 to 23:59).
    static bool StrIsTime(const std::string& prTexto);

    // A rule of the catalogue: its number, name, title kind and test (true: a finding).
    struct TRegraCAT {
        int Numero;
        const char* Nome;
        int Titulo;
        bool (TaudCATDorva::*Condicao)();
    };
    static const std::vector<TRegraCAT>& Regras();
    static const TRegraCAT* Regra(int prNumero);
    // The rule numbers a run applies for a screen class ("TevtCATDorva" for the generator's
    // run); empty for a screen that runs none.
    static std::vector<int> RegrasDaTela(const std::string& prClasse);
    // Runs one rule on the entry: its finding, or none (and its stored finding cleared).
    std::unique_ptr<TInconformidade> Aplicar(int prNumero);

    TevtCATDorva* GeradorAuditado() const { return FGerador2210; }
    // The screen class whose rules the run applies: the generator's owner when it is one of
    // the screens, else this auditor's owner.
    std::string ClasseDaTela() const;

    // The rules' conditions on the bound generator.
    bool CondHouveObito();
    bool CondComunicaObito();
    bool CondSituacaoGeradora();
    bool CondEnderAcidente();
    bool CondCodigoPostal();
    bool CondParteAtingida();
    bool CondAgenteCausador();
    bool CondDuracaoTratamento();
    bool CondLesao();
    bool CondCodCID();
    bool CondMedEmitente();
    bool CondNumeroEmit();
    bool CondDivCodPostal();
    bool CondDivMedEmitente();
    bool CondDataAcidente();
    bool CondDataTipo();
    bool CondTipoAcidente();
    bool CondHrAcidente();
    bool CondDivHrAcidente();
    bool CondTipoCAT();
    bool CondDataObito();
    bool CondIniciativa();
    bool CondLocalAcidente();
    bool CondDivNumLocal();
    bool CondCEPLocalAcid();
    bool CondDivCEPLocalAcid();
    bool CondCidAcidente();
    bool CondUF();
    bool CondLateralidade();
    bool CondDivLateralidade();
    bool CondDataAtendimento();
    bool CondDivDataAtendimento();
    bool CondHoraAtendimento();
    bool CondDivHrAtendimento();

private:
    std::string Chave() const;

    TevtCATDorva* FGerador2210 = nullptr;
};
