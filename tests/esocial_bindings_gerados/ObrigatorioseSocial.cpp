// The namespace move of documents built with an S-1.2 unit for layout S-1.3.
#include "ObrigatorioseSocial.h"

std::string TrocarLeiauteeSocial(std::string prXML, const std::string& prDe, const std::string& prPara) {
    // Only the namespace URI carries the version: "…/evtX/v_S_01_02_00".
    const std::string wDe = "/" + prDe + "\"", wPara = "/" + prPara + "\"";
    for (size_t p = prXML.find(wDe); p != std::string::npos; p = prXML.find(wDe, p + wPara.size()))
        prXML.replace(p, wDe.size(), wPara);
    return prXML;
}
