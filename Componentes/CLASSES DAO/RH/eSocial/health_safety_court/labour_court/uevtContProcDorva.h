// Generator of the labour-court contributions event (S-2501, evtContProc): one event for one
// labour claim and one payment month (the event's reference), with the workers paid in that
// month, their contribution bases and amounts and the income tax per revenue code with its
// deductions, alimony, lawyers and dependants. Run by Execute with the company, the claim key
// (published ChaveProcRT) and the month (DataEvento) set; layouts S-1.2 and S-1.3.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

class TevtContProcDorva : public TevtPadraoQDR {
public:
    explicit TevtContProcDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // Without a claim key, runs once for each claim of the company paid in the month.
    void Execute() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSelectPosteriores() override;
    TDateTime GetDataEnviarEvt() override;
    void SetSQLEmpregador() override;
    void BeforeGerarXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;

    int ChaveProcRT() const { return FChaveProcRT; }
    void SetChaveProcRT(int v) { FChaveProcRT = v; }
    // The process number of the event row; the payment month's own when empty.
    const std::string& NumeroProcessoRT() const { return FNumeroProcessoRT; }
    void SetNumeroProcessoRT(const std::string& v) { FNumeroProcessoRT = v; }
    void Clear() {
        FChaveProcRT = 0;
        FNumeroProcessoRT.clear();
    }

private:
    // The process number and remark of the claim's payment month; false when no worker was
    // paid in it.
    bool CarregaPagamento();
    bool TemFaseamento(TDateTime* prInicioRT);
    std::string MontaXML(TVersaoLayout prLayout);

    int FChaveProcRT = 0;
    std::string FNumeroProcessoRT;
    bool FTemPagamento = false;
    std::string FNumeroPagamento;
    std::string FObsPagamento;
};
