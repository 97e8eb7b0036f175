// A collective agreement paid in a complementary demonstrative (infoPerAnt/ideADC) with its periods.
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "uListaChaveada.h"
#include "uPeriodo.h"

class TComplementar : public TObject {
public:
    TComplementar() = default;
    TComplementar(const TComplementar&) = delete;
    TComplementar& operator=(const TComplementar&) = delete;

    std::string FId;  // agreement date "yyyymmdd"; key in the demonstrative
    TDateTime FDataOcorrencia = 0;
    std::string FTipoAcordo;
    std::string FCompPagamento;  // "yyyy-mm"
    TDateTime FDataEfeito = 0;
    std::string FDetalhamento;  // at most 255 characters
    TListaChaveada<TPeriodo> FPeriodosList;
    TListaChaveada<TPeriodo>& FPeriodosDic = FPeriodosList;
};
