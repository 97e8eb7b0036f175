// Generator of the reopening of a closed period of the company's periodic events (S-1298): the
// event head only. Head offices registered in the system only, as the closing.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

class TevtReabreEvPerDorva : public TevtPadraoQDR {
public:
    explicit TevtReabreEvPerDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // Layout 1.3 is this document renamed by the base.
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override { return TVersaoLayout::tvl_eSocial_1_1; }
    // The company's earlier reopening of the same period.
    std::string GetSelectPosteriores() override;
};
