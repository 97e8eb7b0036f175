// Generator of the contract-change event (S-2206): the worker's contract (regimes, job,
// category, pay, duration, place of work, hours, remarks, trainings certified during the
// contract) at the event date, with the date a salary raise takes effect (dtEf) when the
// creator says the change is one (AumentoADC with DataEfeito). The event row records that
// effect date, and a new row supersedes only the pending rows of the same effect date: a
// back-dated raise and the ordinary change of the same day are two events.
#pragma once

#include <string>

#include "uevtAdmissaoDorva.h"

class TevtAltContratualDorva : public TevtAdmissaoDorva {
public:
    explicit TevtAltContratualDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // ---- published ----
    bool AumentoADC() const { return FAumentoADC; }
    void SetAumentoADC(bool v) { FAumentoADC = v; }
    TDateTime DataEfeito() const { return FDataEfeito; }
    void SetDataEfeito(TDateTime v) { FDataEfeito = v; }

    // The company takes part, the date is after the admission and on or after the
    // non-periodic start (or a later transfer); a terminated worker only up to the
    // termination, or for a raise whose effect date is on or before it.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    bool PodeIniciarProcesso() override;  // an employee with a bond
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    std::string GerarXML() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // The S-2206 rows of the event date (or month, or later months) of the same effect date.
    std::string GetSelectPosteriores() override;
    std::string getSelectPosterioresAuditor() override;
    void SetSQLEvento() override;
    void SetCadastroInc() override;  // 2201, 2203, 2208, 2200, 2209, 2211, 0
    void DefineCamposMemoria() override;
    // The admission's columns, and BDDATAEFEITO: the effect date sent, else the event date.
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidacaoDadoMensalouDiario(TComponent*) override { return true; }
    std::string GetDescricaoEvento() override;
    void SetDataEventoColCon() override;
    // The effect date of the row about to be stored, for the supersede of its pending rows.
    void DataEventoS2206() override;
    TDateTime GetDtTerm() override;

    // ---- public services ----
    // Whether this entry is a raise: the creator said so, or a regeneration asks an effect
    // date other than the entry's date. Decided again for every entry.
    bool IsAumento();
    // A raise whose earlier event (when there is one) also carried an effect date.
    bool IsGerarDataEfeito();
    // The effect date as the layout writes it ("yyyy-mm-dd"), or "".
    std::string GetDtEf();
    // The effect date sent (never before the admission), or 0 when none is sent.
    TDateTime GetDataEfeitoEnviada();
    std::string GetAdmissao();
    std::string GetDscAlt() { return ""; }
    int GetMtvAlter() { return 0; }
    // The agreed reduction of working time and salary in force at the event date, or "".
    std::string GetObservacao();
    std::string GetSubSelectKRH_EMP_TCOLCON_CALCDIA();
    std::string UnionAumentoSalarial();

protected:
    std::string SqlSalario() override;

private:
    TDateTime DataEfeitoNaData();
    bool FAumentoADC = false;
    TDateTime FDataEfeito = 0;
};
