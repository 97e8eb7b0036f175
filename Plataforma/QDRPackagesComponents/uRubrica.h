// One pay item of an employment link in a pay demonstrative (eSocial itensRemun).
#pragma once

#include <string>

#include "../VCL/Classes.h"
#include "../VCL/Currency.h"

class TRubrica : public TObject {
public:
    Currency FValor;  // sum of the rows of this pay item in the link
    Currency FValorUnitario;
    Currency FFator;             // factor or rate
    Currency FReferencia;        // quantity
    std::string FIdeTabRubrica;  // pay-item table identifier
    std::string FCodigoRubrica;  // pay-item code; key in the link
    std::string FClaVer;         // dotted class code, "9.010.0.2"
    std::string FNatRubr;        // eSocial nature of the pay item, when known
};
