// Generator of the hiring of non-port casual workers (S-1270, "S-1270 - Contratação de
// Trabalhadores Avulsos Não Portuários") of a head office for a month: the contribution bases
// the company group hired in the month, one entry per company, establishment and lotação.
#pragma once

#include <string>
#include <vector>

#include "VCL/Currency.h"
#include "uevtPadraoQDR.h"

// One remunAvNP entry.
struct TRemunAvNP {
    int TpInsc = 0;
    std::string NrInsc;  // digits only
    std::string CodLotacao;
    Currency VrBcCp00, VrBcCp15, VrBcCp20, VrBcCp25, VrBcCp13, VrBcFgts, VrDescCP;
};

class TevtContratAvNPDorva : public TevtPadraoQDR {
public:
    explicit TevtContratAvNPDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The base's answer (the company in eSocial), the event date on or after the periodic start,
    // a head office, and casual work in the month.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // Layout 1.3 is this document renamed by the base.
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override { return TVersaoLayout::tvl_eSocial_1_2; }
    std::string GetSelectPosteriores() override;
    // Builds the entries of the month.
    void SetSQLEvento() override;
    std::string GetDescricaoEvento() override { return "S-1270 - Contratação de Trabalhadores Avulsos Não Portuários"; }

    // The entries of the head office prEmp (0: every company) and month prRef (0: every month).
    static std::vector<TRemunAvNP> Select_eSocial(int prEmp, int prRef);
    const std::vector<TRemunAvNP>& ListaRemunAvNP() const { return FListaRemenunAvNP; }

private:
    std::vector<TRemunAvNP> FListaRemenunAvNP;
};
