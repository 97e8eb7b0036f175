// The event file's listings and counts.
#include "uArquivoEventosConsultas.h"

#include "QDRPackagesComponents/Usqldbmgr.h"

namespace ArquivoEventos {

namespace {

// Null and a stored 0 come out the same here, so callers can't tell them apart.
int InteiroOuZero(TSQLMGR& q, const char* prColuna) {
    return q.FN(prColuna).IsNull() ? 0 : q.FN(prColuna).AsInteger();
}

}  // namespace

// The company goes in as a column value, not through Empresa, where 0 would lift the restriction:
// DaEmpresa(0) asks for the rows whose BDCODEMP is 0.
TFiltroEvento DaEmpresa(int prEmpresa) {
    TFiltroEvento f;
    f.Colunas.emplace_back("BDCODEMP", Variant(prEmpresa));
    return f;
}

int Quantos(const TFiltroEvento& prFiltro) {
    const TConsultaEvento c = Consulta(prFiltro, "count(*) as N");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    // An aggregate without "group by" gives one row even when nothing passes, so the field is read
    // without testing for an empty result.
    return q->FN("N").AsInteger();
}

std::map<int, int> QuantosPorTipo(const TFiltroEvento& prFiltro) {
    const TConsultaEvento c = Consulta(prFiltro, "EVT.BDCODTIPO, count(*) as N");
    TSQLMGRPool q;
    // The grouping is added at the end of the text, which works because no order was asked of
    // Consulta. A kind with no passing row gets no entry in the map.
    q->CommandTextParams(c.Texto + " group by EVT.BDCODTIPO", c.Parametros, eaNone);
    std::map<int, int> w;
    for (q->First(); !q->Eof(); q->Next()) w[q->FN("BDCODTIPO").AsInteger()] = q->FN("N").AsInteger();
    return w;
}

int PrimeiroCodigo(const TFiltroEvento& prFiltro, const std::string& prOrdem) {
    const TConsultaEvento c = Consulta(prFiltro, "EVT.BDCODIGO", prOrdem, true);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    return q->IsEmpty() ? 0 : q->FN("BDCODIGO").AsInteger();
}

std::vector<TLinhaEvento> Linhas(const TFiltroEvento& prFiltro, const std::string& prOrdem) {
    const TConsultaEvento c = Consulta(prFiltro,
                                       "EVT.BDCODEMP, EVT.BDCODIGO, EVT.BDCODTIPO, EVT.BDCODCOL, EVT.BDSTATUS, "
                                       "EVT.BDEVTEXCLUIDO, EVT.BDIDEVENTO, EVT.BDRECIBO",
                                       prOrdem);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    std::vector<TLinhaEvento> w;
    // The values are listed in the order TLinhaEvento declares its fields. Most are plain
    // integers, so a swapped pair would still compile.
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({InteiroOuZero(*q, "BDCODEMP"), InteiroOuZero(*q, "BDCODIGO"), InteiroOuZero(*q, "BDCODTIPO"),
                     InteiroOuZero(*q, "BDCODCOL"), InteiroOuZero(*q, "BDSTATUS"), InteiroOuZero(*q, "BDEVTEXCLUIDO"),
                     q->FN("BDIDEVENTO").AsString(), q->FN("BDRECIBO").AsString()});
    return w;
}

std::vector<TDocumentoEvento> DocumentosComId(const TFiltroEvento& prFiltro, const std::string& prOrdem) {
    const std::string cDoDocumento =
        " from KRH_ESOCIAL_TARQUIVO_XML XML where XML.BDCODEMP = EVT.BDCODEMP and XML.BDCODIGO = EVT.BDCODIGO";
    // The copy keeps the caller's parameters, and the added "exists" has no "?", so they still
    // line up with their marks.
    TFiltroEvento wComDocumento = prFiltro;
    // The parentheses hold an "or" together: "a or b" becomes "(a or b) and exists (...)".
    wComDocumento.Condicao =
        (prFiltro.Condicao.empty() ? "" : "(" + prFiltro.Condicao + ") and ") + "exists (select 1" + cDoDocumento + ")";
    const TConsultaEvento c = Consulta(
        wComDocumento, "EVT.BDCODEMP, EVT.BDCODIGO, EVT.BDIDEVENTO, (select XML.BDXML" + cDoDocumento + ") as BDXML",
        prOrdem);
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    std::vector<TDocumentoEvento> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({InteiroOuZero(*q, "BDCODEMP"), InteiroOuZero(*q, "BDCODIGO"), q->FN("BDIDEVENTO").AsString(),
                     q->FN("BDXML").AsString()});
    return w;
}

}  // namespace ArquivoEventos
