// The header every event document opens with: the event's Id, ideEvento and ideEmpregador.
// Each document builder writes it through PreencheCabecalho, so the identification of the event
// and of the employer is written by one program (uevtPadraoQDR_XML.cpp) for every kind.
#pragma once

#include <string>

#include "QDReSocial2PackagesComponents/uXMLNoeSocial.h"

class TevtPadraoQDR;

// Writes Id on prEvento (the evt… element), then ideEvento (indRetif and, for a rectification,
// nrRecibo when prRetificavel; tpAmb, procEmi, verProc) and ideEmpregador (tpInsc, nrInsc),
// with the generator's values. Raises as the nodes do when the schema lacks an element.
void PreencheCabecalho(TevtPadraoQDR& prGerador, TXMLNoeSocial& prEvento, TXMLNoeSocial& prIdeEvento,
                       TXMLNoeSocial& prIdeEmpregador, bool prRetificavel);

// The same over a typed binding's event element: a kind whose ideEvento has indRetif gets it.
template <class TEvento>
void PreencheCabecalho(TevtPadraoQDR& prGerador, TEvento& prEvento) {
    auto* wIde = prEvento.Get_IdeEvento();
    constexpr bool wRetificavel = requires(decltype(wIde) p) {
        p->Set_IndRetif(1);
    };
    PreencheCabecalho(prGerador, prEvento, *wIde, *prEvento.Get_IdeEmpregador(), wRetificavel);
}
