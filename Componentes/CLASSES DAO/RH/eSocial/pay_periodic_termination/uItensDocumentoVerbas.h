// How the pay events' documents write a pay item's identification and amounts: one program for
// the remuneration (S-1200), the termination (S-2299) and the end of a worker without bond
// (S-2399).
#pragma once

#include <exception>
#include <string>

#include "QDRPackagesComponents/uRubrica.h"
#include "VCL/Currency.h"

namespace ItensDocumentoVerbas {

// An amount with two decimals and a point ("1234.50").
inline std::string Dinheiro(Currency prValor) {
    return prValor.ToString(2, '.');
}

// The shortest decimal text of a value ("1.5", "12").
inline std::string Curto(Currency prValor) {
    std::string s = prValor.ToString(4, '.');
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The code as a number, -1 when it is not one.
inline int CodigoInteiro(const std::string& prCodigo) {
    try {
        return std::stoi(prCodigo);
    } catch (const std::exception&) {
        return -1;
    }
}

// codRubr, ideTabRubr, qtdRubr and fatorRubr of a pay item; with prQtdSoComFator (the
// remuneration, a loan's split lines) the quantity goes only with a factor.
template <class TItem>
void IdentificaItem(TItem& i, const TRubrica& r, bool prQtdSoComFator) {
    i.Set_CodRubr(r.FCodigoRubrica);
    i.Set_IdeTabRubr(r.FIdeTabRubrica);
    if (r.FReferencia > Currency() && (!prQtdSoComFator || r.FFator > Currency()))
        i.Set_QtdRubr(Dinheiro(r.FReferencia));
    if (r.FFator > Currency() && Curto(r.FFator).size() <= 5) i.Set_FatorRubr(Dinheiro(r.FFator));
}

}  // namespace ItensDocumentoVerbas
