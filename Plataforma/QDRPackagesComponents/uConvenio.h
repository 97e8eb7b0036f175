// A health plan of a worker: operator, ANS registration, what the holder paid and, per
// dependant CPF, what each dependant paid (planSaude).
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "../VCL/Currency.h"
#include "uDependenteConvenio.h"

class TConvenio : public TObject {
public:
    TConvenio() : FDependentes(true) {}
    std::string FCNPJ;         // operator CNPJ, digits only
    std::string FRegANS;       // six digits, zero-filled
    Currency FValor;           // the holder's total
    TStringList FDependentes;  // dependant CPF -> TDependenteConvenio (owned)
};
