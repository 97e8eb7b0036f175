// The published-schema check of eSocial documents in tests, in process through the platform's
// checker (QDRPackagesBase/uValidaEsquemaeSocial.h) and the repository's esquemas/esocial.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesBase/uValidaEsquemaeSocial.h"

// The check of several documents.
struct TChecagemEsquemaeSocial {
    bool Valido = false;
    std::string Saida;                       // the checker's messages, one per line
    int Documentos = 0;                      // how many documents were checked
    std::vector<TErroEsquemaeSocial> Erros;  // the findings of every document, in order
};

// Checks every document; valid when every one is. With more than one document, each line of
// Saida starts with the document's number ("documento 2: …"). An empty list is valid.
TChecagemEsquemaeSocial ChecarEsquemaeSocial(const std::vector<std::string>& prDocumentos);
TChecagemEsquemaeSocial ChecarEsquemaeSocial(const std::string& prDocumento);
// Every document stored in KRH_ESOCIAL_TARQUIVO_XML of the open database, unpacked.
std::vector<std::string> DocumentosGravados();
