// Generator of the registration-change event (S-2205): the worker's personal data (name,
// nationality, address, disability, dependants, contact) at the event date, read through
// the admission generator's accessors over the change variant of its queries. The event
// date is the first day of its month, or the worker's start or the company's non-periodic
// start when they fall in that month.
#pragma once

#include <string>

#include "uevtAdmissaoDorva.h"
#include "uevtAlteracoesDorva_Comum.h"

class TevtAltCadastralDorva : public TevtAdmissaoDorva {
public:
    explicit TevtAltCadastralDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The company takes part, the date is on or after the non-periodic start (or a later
    // transfer) and the admission (after it in an initial export), the worker not terminated
    // before it.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // A worker with or without employment bond.
    bool PodeIniciarProcesso() override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;  // the 1.2 document in the 1.3 namespace
    // The framework's check of the document (well-formed and accepted by the layout), without
    // the admission's follow-ups.
    std::string GerarXML() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // Every S-2205 row of the event date (or month, or later months).
    std::string GetSelectPosteriores() override;
    // Later change dates of the worker, validated only.
    std::string getSelectPosterioresAuditor() override;
    void SetSQLEvento() override;
    void SetCadastroInc() override;  // 2201, 0, 2208, 2200, 2209, 0, 2202
    void BeforeGerarXML() override {}
    void DefineCamposMemoria() override;
    bool ValidacaoDadoMensalouDiario(TComponent*) override { return true; }
    std::string GetDescricaoEvento() override;
    void SetDataEventoColCon() override;
};
