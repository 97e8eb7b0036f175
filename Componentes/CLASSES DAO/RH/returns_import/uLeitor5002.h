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

// The trees of the document, owned by the caller. Missing elements leave fields empty or 0; a
// document that is neither shape gives one empty tree under "S5002Download". Raises
// EConvertError for a number element whose text is not a number.
TListaEvt5002 fCarregaObj5002(const TXMLX_Doc& prXML);

// Why the document is not an S-5002 return, in Portuguese; empty when it is one (a batch with
// at least one "evento", or a document holding an "evtIrrfBenef"), every "evtIrrfBenef" in the
// namespace of the published layout.
std::string fMotivoNaoEhRetorno5002(const TXMLX_Doc& prXML);
