// The reader of S-5002 returns: turns one loaded document into the trees of uEvt5002.h. Two
// shapes are read: a batch return ("retornoEventos/evento/tot/evtIrrfBenef", one tree per
// "evento", keys "S5002Processado0", "S5002Processado1", ...) and a single downloaded
// "evtIrrfBenef" (one tree, key "S5002Download").
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesBase/uXMLX_Doc.h"
#include "uEvt5002.h"

using TListaEvt5002 = std::vector<std::pair<std::string, std::unique_ptr<TEvt5002>>>;

// Deepest element nesting a return may have: far beyond what the layout nests, and low enough
// for the element searches, which go one call deeper per level.
constexpr int cProfundidadeMaxima5002 = 100;

// The trees of the document, owned by the caller. Missing elements leave fields empty or 0; a
// document that is neither shape gives one empty tree under "S5002Download". Raises
// EConvertError for a number element whose text is not a number, and Exception for a
// document nested deeper than cProfundidadeMaxima5002.
TListaEvt5002 fCarregaObj5002(const TXMLX_Doc& prXML);
// The same from an element read as a document's element (a batch's event, say), its
// document kept alive by the caller.
TListaEvt5002 fCarregaObj5002(const TXMLX_Node& prRaiz);

// Why the text must not even be loaded as a return, in Portuguese; empty when it may be. A
// DOCTYPE is refused whatever it declares: its entities would reach names and codes as text.
std::string fMotivoTextoRecusado5002(const std::string& prXML);

// The Portuguese message of a text that is not well-formed XML (prOriginal: the parser's text,
// kept at the end as the detail): what is wrong, where, and what to do.
std::string fMensagemXMLMalFormado5002(const std::string& prOriginal);

// Why the document is not an S-5002 return, in Portuguese; empty when it is one (a batch with
// at least one "evento", or a document holding an "evtIrrfBenef"), every "evtIrrfBenef" in the
// namespace of the published layout, nested no deeper than cProfundidadeMaxima5002.
std::string fMotivoNaoEhRetorno5002(const TXMLX_Doc& prXML);
std::string fMotivoNaoEhRetorno5002(const TXMLX_Node& prRaiz);
