// The takeover's rows of the event file.
#include "uArquivoEventosImportacao.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uArquivoEventosConsultas.h"
#include "uStatusEventoeSocial.h"

namespace ArquivoEventos {

namespace {

// Company prEmpresa's rows whose columns prColunas hold the values given.
TFiltroEvento DaEmpresaCom(int prEmpresa, std::vector<std::pair<std::string, Variant>> prColunas) {
    TFiltroEvento f = DaEmpresa(prEmpresa);
    // The columns are added to the one DaEmpresa already placed, so the company restriction stays,
    // even for company 0.
    f.Colunas.insert(f.Colunas.end(), prColunas.begin(), prColunas.end());
    return f;
}

// Worker, Id and kind must all match within the company. Status is left open, so a caller that may
// touch only rows still to be sent has to add it.
TFiltroEvento DoAssumido(const TEventoAssumido& e) {
    return DaEmpresaCom(
        e.Empresa,
        {{"BDCODCOL", Variant(e.Colaborador)}, {"BDIDEVENTO", Variant(e.Id)}, {"BDCODTIPO", Variant(e.Tipo)}});
}

}  // namespace

int CodigoDoId(int prEmpresa, const std::string& prId) {
    // If several rows share the Id, the lowest code is returned; 0 means there is none.
    return PrimeiroCodigo(DaEmpresaCom(prEmpresa, {{"BDIDEVENTO", Variant(prId)}}), "EVT.BDCODIGO");
}

int CodigoDoRecibo(int prEmpresa, const std::string& prRecibo, bool prMaisNova) {
    // For a receipt held by codes 4 and 9, prMaisNova gives 9 and otherwise 4.
    return PrimeiroCodigo(DaEmpresaCom(prEmpresa, {{"BDRECIBO", Variant(prRecibo)}}),
                          prMaisNova ? "EVT.BDCODIGO desc" : "EVT.BDCODIGO");
}

void ReservarCodigo(int prEmpresa, int prCodigo) {
    TSQLMGRPool q;
    // The event row is written before its document row, which depends on it through the key.
    // Because of "matching", a pair that already exists is only given its own two values again and
    // keeps its other columns.
    for (const char* t : {"KRH_ESOCIAL_TARQUIVO", "KRH_ESOCIAL_TARQUIVO_XML"})
        q->CommandTextParams(std::string("update or insert into ") + t +
                                 " (BDCODIGO, BDCODEMP) values (?, ?) matching (BDCODIGO, BDCODEMP)",
                             {Variant(prCodigo), Variant(prEmpresa)}, eaExecute);
}

// The documents go with their rows (cascading key).
void ApagarImportados(int prEmpresa, const std::string& prId, const std::string& prMotivo) {
    Apagar(DaEmpresaCom(prEmpresa, {{"BDIDEVENTO", Variant(prId)}, {"BDMOTIVO", Variant(prMotivo)}}));
}

void ApagarPendenteImportado(int prEmpresa, int prCodigo, const std::string& prMotivo) {
    TFiltroEvento f = DaEmpresaCom(prEmpresa, {{"BDCODIGO", Variant(prCodigo)}, {"BDMOTIVO", Variant(prMotivo)}});
    // An imported row that has moved on to another status is left in place.
    f.Status = {TStatusEvento::seAEnviar};
    Apagar(f);
}

void ApagarComDocumento(int prEmpresa, int prCodigo) {
    // Neither status nor motive is tested: the row goes whatever its state.
    Apagar(DaEmpresaCom(prEmpresa, {{"BDCODIGO", Variant(prCodigo)}}));
}

void ApagarAssumidoAEnviar(const TEventoAssumido& prEvento) {
    TFiltroEvento f = DoAssumido(prEvento);
    f.Status = {TStatusEvento::seAEnviar};
    // A row that already has a receipt is kept, even when its status is still to send.
    f.Condicao = "EVT.BDRECIBO is null";
    Apagar(f);
}

int CompletarAssumido(const TEventoAssumido& prEvento, const Variant& prCentro, const Variant& prTpcc, int prVersao,
                      const std::string& prOrigem) {
    const TFiltroEvento f = DoAssumido(prEvento);
    // Variant() writes null, clearing the receipt and the linked event. None of the columns
    // written belongs to the filter, so the same filter finds the rows again below. Every matching
    // row is updated, but only the highest code is returned, or 0 when there was none.
    Atualizar(f, {{"BDCODCENTRO", prCentro},
                  {"BDCODTPCC", prTpcc},
                  {"BDVERSAOXML", Variant(prVersao)},
                  {"BDRECIBO", Variant()},
                  {"BDEVENTOVINC", Variant()},
                  {"BDORIGEM", Variant(prOrigem)}});
    return PrimeiroCodigo(f, "EVT.BDCODIGO desc");
}

std::vector<TPendenteImportado> PendentesSemVersao(const std::string& prMotivo) {
    TSQLMGRPool q;
    // The left join keeps a pending row that has no document; its BDXML is then null. The null and
    // not-null tests narrow the result to rows that were generated but have neither a version nor
    // a status answer.
    q->CommandTextParams(
        "select A.BDCODIGO, A.BDCODEMP, X.BDXML from KRH_ESOCIAL_TARQUIVO A left join KRH_ESOCIAL_TARQUIVO_XML X "
        "on X.BDCODEMP = A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDMOTIVO = ? and A.BDSTATUS = ? and "
        "A.BDVERSAOXML is null and A.BDDATAGERADO is not null and A.BDHORAGERADO is not null and "
        "A.BDCODSTATUS is null and A.BDDESCSTATUS is null order by A.BDCODEMP, A.BDCODIGO",
        {Variant(prMotivo), Variant(ValorStatus(TStatusEvento::seAEnviar))}, eaNone);
    std::vector<TPendenteImportado> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODIGO").AsInteger(), q->FN("BDXML").AsString()});
    return w;
}

void ColaboradorNuloParaZero() {
    TSQLMGRPool q;
    // In SQL "= 0" does not match null, so a filter on worker 0, such as the one DoAssumido
    // builds, would miss these rows. The update covers every company, and repeating it changes
    // nothing more.
    q->CommandText("update KRH_ESOCIAL_TARQUIVO set BDCODCOL = 0 where BDCODCOL is null", eaExecute);
}

}  // namespace ArquivoEventos
