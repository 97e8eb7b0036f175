// An archived event of a worker that a registration change may exclude or regenerate.
#pragma once

#include <vector>

#include "VCL/Classes.h"

class TevtDadosEventoExcluir : public TComponent {
public:
    explicit TevtDadosEventoExcluir(TComponent* prOwner) : TComponent(prOwner) {}

    int BDCODIGO = 0;
    TDateTime BDDATAEVENTO = 0;
    int BDCODTIPO{};                 // the TTipoArquivoeSocial value
    int BDREFCOL = 0;                // YYYYMM
    std::vector<int> ListaBDREFDPN;  // the dependants' references (YYYYMM)
    int BDREFST = 0;                 // YYYYMM
    TDateTime BDDATACOL = 0;
    TDateTime BDDATAENTRADA = 0;
    TDateTime BDDATACONTRATO = 0;
    int BDSTATUS = 0;
    int BDCODCOL = 0;
};
