// Choice of the layout's order table for untyped eSocial documents.
#include "uFabricaDocumentoeSocial.h"

#include "QDReSocial2PackagesComponents/uOrdemEsquema_1_2.h"
#include "uOrdemEsquema_1_3.h"

const TOrdemEsquemaeSocial& OrdemEsquemaeSocial(TVersaoLayout prLayout) {
    switch (prLayout) {
        case TVersaoLayout::tvl_eSocial_1_2:
            return OrdemEsquemaeSocial_1_2();
        case TVersaoLayout::tvl_eSocial_1_3:
            return OrdemEsquemaeSocial_1_3();
        default:
            throw Exception("O leiaute " + NomeLeiauteeSocial(prLayout) + " do eSocial não é mais gerado");
    }
}

bool EventoNoLeiauteeSocial(const std::string& prEvento, TVersaoLayout prLayout) {
    return OrdemEsquemaeSocial(prLayout).TipoRaiz(prEvento) >= 0;
}

std::unique_ptr<TXMLDocumentoeSocial> NovoDocumentoeSocial(const std::string& prEvento, TVersaoLayout prLayout) {
    return std::make_unique<TXMLDocumentoeSocial>(OrdemEsquemaeSocial(prLayout), prEvento);
}
