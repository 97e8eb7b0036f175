// The event-archive writer (GravarArquivoExclusao):
// each entry of the batch becomes one event row of KRH_ESOCIAL_TARQUIVO and its document row,
// in one unit of work, after the published schema accepted the document. The exclusion
// generators call GravarArquivoExclusao to learn what was stored and what was refused.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/Classes.h"

struct TEntradaGravadaArquivo {
    int Codigo = 0;  // the new row's code (0 when refused)
    int Status = 0;
    std::string Chave;
    std::string Recusa;  // why the document was not stored ("" when stored)
};

// Exclusion mode (prExclusao true): the documents are S-3000 or S-3500 that exclude events of
// kind prTipoArq. Own-kind mode: the documents are events of kind prTipoArq, keyed from the
// document, superseding the key's rows not sent yet. Raises Exception for a key text that is
// not readable (nothing of that entry is stored); database errors go to the caller, with
// nothing of the failed entry kept.
std::vector<TEntradaGravadaArquivo> GravarArquivoExclusao(TComponent* Sender, TStringList* XMLs,
                                                          const std::string& Motivo, TTipoArquivoeSocial prTipoArq,
                                                          bool prExpInicial, bool prExclusao, TDateTime prDataEvento,
                                                          bool prEventoParado, bool prApuracaoAnual,
                                                          bool prExclusaoCadastro, bool prTerc);

// The event text "<?xml …?>" + document of a batch entry's object (a text list).
std::string TextoDocumentoEntrada(const TStringList* prDocumento);
