// Creation of an eSocial document for one event kind of one layout.
#include "uXMLDocumentoeSocial.h"

namespace {

TDefinicaoNoeSocial DefinicaoRaiz(const TOrdemEsquemaeSocial& prOrdem, const std::string& prEvento) {
    const int wTipo = prOrdem.TipoRaiz(prEvento);
    if (wTipo < 0)
        throw Exception("O evento \"" + prEvento + "\" não existe no leiaute " + NomeLeiauteeSocial(prOrdem.Layout()));
    return {&prOrdem, wTipo, "eSocial", -1};
}

}  // namespace

TXMLDocumentoeSocial::TXMLDocumentoeSocial(const TOrdemEsquemaeSocial& prOrdem, const std::string& prEvento)
    : TXMLNoeSocial(DefinicaoRaiz(prOrdem, prEvento)), FEvento(prEvento) {
    SetNamespaceURI(NamespaceEventoeSocial(prEvento, prOrdem.Layout()));
}

std::string TXMLDocumentoeSocial::GetXMLComDeclaracao() const {
    std::string w = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    EscreverEm(w);
    return w;
}
