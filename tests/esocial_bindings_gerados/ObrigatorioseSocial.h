// The table of every eSocial event kind of both layouts with the function that builds its
// document with only the required elements, through the kind's typed binding (the functions
// and the table are generated into gerados/ by tools/gerar_bindings_esocial.py).
#pragma once

#include <span>
#include <string>

#include "QDRPackagesComponents/Uutilesocial.h"

struct TCasoObrigatorioseSocial {
    const char* Evento;  // root event element, e.g. "evtAdmissao"
    TVersaoLayout Layout;
    const char* Unidade;      // the binding unit that builds it, e.g. "Uevtadmissao_1_3"
    std::string (*Montar)();  // the document text, without declaration
};

std::span<const TCasoObrigatorioseSocial> CasosObrigatorioseSocial();

// The text of a document built with the S-1.2 unit of a kind whose S-1.3 document has the same
// content, moved to the S-1.3 namespace (prDe, prPara: "v_S_01_02_00", "v_S_01_03_00").
std::string TrocarLeiauteeSocial(std::string prXML, const std::string& prDe, const std::string& prPara);
