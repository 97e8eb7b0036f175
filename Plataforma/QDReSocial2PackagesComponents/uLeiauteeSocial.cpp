// Version names and namespaces of the eSocial layouts.
#include "uLeiauteeSocial.h"

std::string NomeLeiauteeSocial(TVersaoLayout prLayout) {
    switch (prLayout) {
        case TVersaoLayout::tvl_eSocila_Ate_1_0:
            return "S-1.0";
        case TVersaoLayout::tvl_eSocial_1_1:
            return "S-1.1";
        case TVersaoLayout::tvl_eSocial_1_2:
            return "S-1.2";
        case TVersaoLayout::tvl_eSocial_1_3:
            return "S-1.3";
    }
    return "S-?";
}

std::string VersaoLeiauteeSocial(TVersaoLayout prLayout) {
    switch (prLayout) {
        case TVersaoLayout::tvl_eSocial_1_2:
            return "v_S_01_02_00";
        case TVersaoLayout::tvl_eSocial_1_3:
            return "v_S_01_03_00";
        default:
            throw Exception("O leiaute " + NomeLeiauteeSocial(prLayout) + " do eSocial não é mais gerado");
    }
}

std::string NamespaceEventoeSocial(const std::string& prEvento, TVersaoLayout prLayout) {
    return "http://www.esocial.gov.br/schema/evt/" + prEvento + "/" + VersaoLeiauteeSocial(prLayout);
}

TRaizEventoeSocial RaizEventoeSocial(const std::string& prEvento, TVersaoLayout prLayout) {
    return {"eSocial", NamespaceEventoeSocial(prEvento, prLayout)};
}
