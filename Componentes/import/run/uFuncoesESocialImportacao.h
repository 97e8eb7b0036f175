// The script functions of eSocial and RRA: the older product's pending eSocial events taken
// over (row codes reserved from the sequence of the generated events, documents stored
// compressed, the rows that ended without a document removed), lookups of event rows and
// batches, the layout version of a document, and the numbering and clean-up of the income-tax
// record's RRA periods. Every argument that reaches a statement goes as a parameter; the
// older product's folders are confined under the folder that stands for the program's drive.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;
class TfrImportacaoConcorrentes;

void RegistraFuncoesESocialImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace ESocialImportacao {

// Motive of the rows taken over from the older product's pending folder.
extern const char* const cMotivoPendentes;

// The key's identifiers joined by "." again, each part reduced to its text after the first ":".
std::string fRetornaSomenteId(const std::string& prChave);
// The name (without extension) under which the older product saved an event's document.
std::string fRetornaNomeArquivoXML(const std::string& prEvento, const std::string& prChave, const std::string& prRef,
                                   int prIndRetif, const std::string& prData);
// The folder that stands for the program's drive of prForm (its source root, else drive C:).
std::string RaizUnidade(const TfrImportacaoConcorrentes* prForm);
// The document the older product saved for an event of company prCodEmp, "" when there is
// none. Raises Exception when the name would leave the company's folder.
std::string fBuscaXMLArquivoXMLSalvo(const std::string& prRaiz, int prCodEmp, const std::string& prEvento,
                                     const std::string& prChave, const std::string& prRef, const std::string& prData,
                                     int prIndRetif);
// The layout version an event-file row stores for a document (1000 … 1300, 2500; 2402 when no
// marker is found), markers compared ignoring case.
int pGetVersaoXML(const std::string& prXML);

}  // namespace ESocialImportacao
