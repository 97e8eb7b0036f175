// Generator of the toxicology exam of professional drivers (S-2221): one exam
// (KRH_EMP_TCOL_EXAME_TOX, key ChaveEToxic) of a worker, run by Execute with the company, the
// worker and the key set. An exam goes when its row asks for it (BDGERAEVENTO2221) and its date
// is in the company's sending period: from the company's toxicology start, or in restricted
// production from 01/07/2023.
//
// Ownership: the exam query belongs to the generator.
#pragma once

#include <memory>
#include <string>

#include "uevtSSTDorva.h"

class TevtToxicDorva : public TevtSSTDorva<TevtToxicDorva> {
public:
    explicit TevtToxicDorva(TComponent* AOwner);
    ~TevtToxicDorva() override;

    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // An employee with an employment bond.
    bool PodeIniciarProcesso() override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GetSelectPosteriores() override;
    // The exam date.
    TDateTime GetDataEnviarEvt() override;
    void SetSQLEmpregador() override;
    // The event row's description is the worker's name.
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;

    // Opens the exam query for the current key; again only when the key changed.
    void ConsultaDAO();
    // The event date as "yyyy-mm-dd"; empty when zero.
    std::string GetDataEToxic();
    // The first exam date of the sending period for the company's start and environment; 0
    // when the company sends none.
    static TDateTime InicioEnvio(TDateTime prDataEToxic, int prAmbiente);

private:
    std::string MontaXML();

    std::unique_ptr<TSQLMGR> FExamToxic;
    int FChaveLida = 0;  // the key FExamToxic was read for
};
