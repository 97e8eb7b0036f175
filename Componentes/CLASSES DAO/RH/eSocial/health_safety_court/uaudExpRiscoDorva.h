// Auditor of the exposure to risk agents (S-2240): 25 rules over the environmental-condition
// entry that its generator has loaded. The entry's rules run once, the agent's rules for every
// agent of the entry (the key of a finding carries the agent's order), and the entry's earlier
// findings of these rules are cleared first, so an agent removed or corrected leaves none.
// Runs for a company that is no branch, from the generator or from the audit or
// condition-entry screens that own it.
//
// Ownership: the generator it audits is its own member, set by LoadClass; the findings script
// list is the generator's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uaudPadraoQDR.h"

class TevtExpRiscoDorva;

class TaudExpRiscoDorva : public TaudPadraoQDR {
public:
    TaudExpRiscoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudExpRiscoDorva() override;

    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    // Binds the generator (an S-2240 generator), then the base's phase check.
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    // Audits whatever the phase; the generator must have been bound.
    void ExecuteInconformidade(TTipoInconformidade prTipoInc) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;

    // The current agent's code is one of the generic codes.
    bool TemAgentesNocivos();

    // A rule of the table: its number, name and test (true: a finding).
    struct TRegraExpRisco {
        int Numero;
        const char* Nome;
        int Titulo;
        bool PorAgente;  // run for every agent (else once per entry)
        bool (TaudExpRiscoDorva::*Condicao)();
    };
    // The 25 rules that run, in their order.
    static const std::vector<TRegraExpRisco>& Regras();

    TevtExpRiscoDorva* GeradorAuditado() const { return FGerador2240; }

    // The conditions of the rules, on the bound generator's current rows.
    bool CondIniCond();
    bool CondDivIniCond();
    bool CondLocal();
    bool CondDivLocal();
    bool CondDescSetor();
    bool CondDescAtiv();
    bool CondAgNocivo();
    bool CondDescAgNoc();
    bool CondTpAval();
    bool CondDivTpAval();
    bool CondIntensidade();
    bool CondLimTolerancia();
    bool CondDivLimTol();
    bool CondUniMedida();
    bool CondTecniUtil();
    bool CondDivTecniUtil();
    bool CondUtiEPC();
    bool CondDivUtiEPC();
    bool CondEficEPC();
    bool CondDivEficEPC();
    bool CondUtilEPIEmBranco();
    bool CondUtilEPIInvalido();
    bool CondEPIEficazEmBranco();
    bool CondEPIEficazInvalido();
    bool CondOrdemEmBranco();

private:
    // Runs one rule on the current rows: a finding, or its stored finding cleared.
    std::unique_ptr<TInconformidade> Regra(const TRegraExpRisco& prRegra);
    std::string Chave(int prNumero) const;
    void LimpaAchadosDoLancamento();
    bool Lancamento();
    bool Agente();
    bool NaoAusencia();

    TevtExpRiscoDorva* FGerador2240 = nullptr;
};
