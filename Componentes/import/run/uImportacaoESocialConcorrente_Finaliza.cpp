// The finishing step of the reader: event-file rows (KRH_ESOCIAL_TARQUIVO and its compressed
// document) from the work tables. Each event with its totalisers lands in one unit of work, keyed
// from the same sequence as the generated rows; a row that cannot be written is counted and
// named, and the others go on.
#include <memory>
#include <set>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "uArquivoEventosImportacao.h"
#include "uImportacaoESocialConcorrente.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uStatusEventoeSocial.h"

namespace {

// Turns each joined row of sent event and return into an event-file row, its document and the rows
// of its totalisers. pFinalizaImportacao drives the work: it filters and deduplicates the rows,
// then either completes a taken-over row through FinalizaAguardandoEnvio or writes a new one
// itself. In the second case the month and times come from the event Id, the lot from the
// protocol, and the totalisers are written after the event because they carry its code. The text
// below is stored as reason and origin of the rows written and is also passed when an earlier
// import is deleted, so both uses must stay in step.
const char* const cMotivo = "Importação concorrentes";

// Generation date-time and month from an event Id (ID + kind + 14 digits + YYYYMMDDHHMMSS + seq).
struct TDadosId {
    // Date and time together, taken from the Id and not from the return.
    TDateTime Gerado = 0;
    // Month as YYYYMM, such as 202403.
    int Referencia = 0;
};

// Positions count from 0: 2 for "ID", 1 for the kind and 14 digits put the year at 17. With
// 20240315103000 there, the result is 15 March 2024 10:30:00 and Referencia 2024 * 100 + 3 =
// 202403. The sequence at the end is not read.
TDadosId DadosDoId(const std::string& prId) {
    auto Num = [&](size_t i, size_t n) {
        // An Id too short for the part gives an empty text, which raises the same error as a part
        // that is not a number.
        const std::string s = prId.size() >= i + n ? prId.substr(i, n) : std::string();
        int v = 0;
        if (s.empty() || !TryStrToInt(s, v)) throw EConvertError("O Id " + prId + " não traz a data de geração.");
        return v;
    };
    TDadosId d;
    const int a = Num(17, 4), m = Num(21, 2), dia = Num(23, 2), h = Num(25, 2), n = Num(27, 2), s = Num(29, 2);
    if (!TryEncodeDate(a, m, dia, d.Gerado) || h > 23 || n > 59 || s > 59)
        throw EConvertError("O Id " + prId + " não traz a data de geração.");
    d.Gerado += EncodeTime(h, n, s);
    d.Referencia = a * 100 + m;
    return d;
}

// Events with the same protocol share one lot: the first one found is reused, and the stored
// procedure is called for a new one just when there is none with a code above 0.
int LoteDoProtocolo(int prCodEmp, const std::string& prProtocolo) {
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 BDCODLOTE from KRH_ESOCIAL_TLOTE_ARQUIVOS where BDPROTOCOLO = ?",
                         {Variant(prProtocolo)}, eaNone);
    if (!q->IsEmpty() && q->FN("BDCODLOTE").AsInteger() > 0) return q->FN("BDCODLOTE").AsInteger();
    q->CommandTextParams("select BDCODLOTE from SP_INS_KRH_ESOCIAL_TLOTE_ARQUIV(?, 201, null, null, ?)",
                         {Variant(prCodEmp), Variant(prProtocolo)}, eaNone);
    return q->FN("BDCODLOTE").AsInteger();
}

// What an event's row and its totalisers' rows share.
struct TDadosComuns {
    int Emp, Col, Lote, Versao;
    TDadosId Id;
    TDateTime Envio, Retorno, Data;
    std::string Recibo;
};

// Sets what an event and its totalisers have in common. Code, kind, key, event Id and links differ
// between them, so the caller sets those before Post.
void PreencheComuns(TKRH_ESOCIAL_TARQUIVOMGR& r, const TDadosComuns& c) {
    r.SetSTATUS(ValorStatus(TStatusEvento::seIntegrado));
    r.SetMOTIVO(cMotivo);
    r.SetCODEMP(c.Emp);
    r.SetCODCOL(c.Col);
    r.SetCODLOTE(c.Lote);
    // The date and the hour column get the same full date-time, here and for sending and return.
    r.SetDATAGERADO(c.Id.Gerado);
    r.SetHORAGERADO(c.Id.Gerado);
    r.SetDATAENVIADO(c.Envio);
    r.SetHORAENVIADO(c.Envio);
    r.SetDATARETORNO(c.Retorno);
    r.SetHORARETORNO(c.Retorno);
    r.SetREFARQ(c.Id.Referencia);
    r.SetDATAEVENTO(c.Data);
    r.SetDATAENVIAREVT(c.Data);
    r.SetORIGEM(cMotivo);
    r.SetVERSAOXML(c.Versao);
    r.SetRECIBO(c.Recibo);
}

void ExcluiImportacaoAnterior(int prCodEmp, const std::string& prId) {
    ArquivoEventos::ApagarImportados(prCodEmp, prId, cMotivo);
}

// One joined row of the work tables: the event sent and what the row of its return keeps.
struct TEventoRetornado {
    int Empresa, Colaborador, Tipo, Centro, TPCC, Versao;
    // True just for S-1005 and S-1020 events whose centre and TPCC are both above 0; otherwise
    // neither value is written to the row.
    bool ComCentro;
    std::string Id, XML;
};
// An event another system left waiting to be sent: its taken-over row gets its centre, version
// and document, or goes when the document is unfit to be sent (never stored as one to send).
void FinalizaAguardandoEnvio(TComponent* prDono, const TEventoRetornado& e, TResultadoImportacaoESocial& prResultado) {
    TUnidadeTrabalho wUnidade;
    // The document is judged before the row is touched, so an unfit one never reaches
    // CompletarAssumido.
    const std::string wMotivo = TImportacaoESocialConcorrente::MotivoRecusaDocumento(e.XML);
    const ArquivoEventos::TEventoAssumido wAssumido{e.Empresa, e.Colaborador, e.Tipo, e.Id};
    if (!wMotivo.empty()) {
        ArquivoEventos::ApagarAssumidoAEnviar(wAssumido);
        // The deletion has to be confirmed before leaving. The refusal is reported as a line in
        // Falhas, not raised.
        wUnidade.Confirmar();
        prResultado.Falhas.push_back("Evento aguardando envio " + e.Id + " da empresa " + std::to_string(e.Empresa) +
                                     " não importado: " + wMotivo);
        return;
    }
    // Without a valid centre, empty Variants are passed in place of the numbers, so a 0 is never
    // handed over as a centre.
    const int wCodigo = ArquivoEventos::CompletarAssumido(wAssumido, e.ComCentro ? Variant(e.Centro) : Variant(),
                                                          e.ComCentro ? Variant(e.TPCC) : Variant(), e.Versao,
                                                          "TImportacaoESocialConcorrente");
    // Code 0 means there was no row to complete: no document is stored, and the event is counted
    // neither as written nor as a failure.
    if (wCodigo == 0) {
        wUnidade.Confirmar();
        return;
    }
    TImportacaoESocialConcorrente::GravaDocumentoEvento(prDono, e.Empresa, wCodigo, e.XML);
    wUnidade.Confirmar();
    ++prResultado.EventosGravados;
}

// The totalisers of an event's return (prCodRet), each written once (prFeitos), linked to the
// event's row prCodigo; how many were written.
int GravaTotalizadores(TComponent* prDono, int prCodRet, const TEventoRetornado& e, const TDadosComuns& prComuns,
                       int prCodigo, std::set<std::string>& prFeitos) {
    int wTotais = 0;
    TSQLMGRPool t;
    t->CommandTextParams(
        "select tot.BDCODRET, tot.BDCODTOT, tot.BDRETORNOXMLTOT, tot.BDTIPOTOT, tot.BDCHAVE, tot.BDID, "
        "tot.BDVALORTOTALCALC, tot.BDVALORTOTALENC from XTEMP_TOTALIZADORES_ESOCIAL tot where tot.BDCODRET = "
        "? order by tot.BDCODTOT",
        {Variant(prCodRet)}, eaNone);
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string wIdTot = t->FN("BDID").AsString();
        const std::string wChaveTot = t->FN("BDCHAVE").AsString();
        // The key joins company, event, totaliser kind and totaliser Id, so the same totaliser
        // read twice is written once. Two without an Id and of the same kind under one event also
        // count as one.
        if (!prFeitos.insert(std::to_string(e.Empresa) + "|" + e.Id + "|" + wChaveTot + "|" + wIdTot).second) continue;
        // Without an Id there is nothing to identify an earlier copy by, so the deletion is
        // skipped.
        if (!wIdTot.empty()) ExcluiImportacaoAnterior(e.Empresa, wIdTot);
        const int wCodTot = TImportacaoESocialConcorrente::NovoCodigoEvento(e.Empresa);
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> r(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(prDono, true));
        r->Append();
        r->SetCODIGO(wCodTot);
        r->SetCODTIPO(t->FN("BDTIPOTOT").AsInteger());
        // For kind S5001, company 12 and March 2024 the key is "S5001_12_202403". The month is
        // that of the event's Id, not one read from the totaliser.
        r->SetCHAVE(wChaveTot + "_" + std::to_string(e.Empresa) + "_" + std::to_string(prComuns.Id.Referencia));
        PreencheComuns(*r, prComuns);
        r->SetIDEVENTO(wIdTot);
        // Links the totaliser to its event, which is why the event's code must be known before
        // this function runs.
        r->SetCODEVENTOORIG(prCodigo);
        r->SetENVVALORTOTAL(t->FN("BDVALORTOTALENC").AsCurrency());
        r->SetRECVALORTOTAL(t->FN("BDVALORTOTALCALC").AsCurrency());
        r->Post();
        r->CommitRetanning();
        TImportacaoESocialConcorrente::GravaDocumentoEvento(prDono, e.Empresa, wCodTot,
                                                            t->FN("BDRETORNOXMLTOT").AsString());
        ++wTotais;
    }
    return wTotais;
}

}  // namespace

// Asks the server on each call, and each row takes its own key: an event with two totalisers uses
// three.
int TImportacaoESocialConcorrente::NovoCodigoEvento(int prCodEmp) {
    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    return wServidor->GetChaveEvtESocial(prCodEmp);
}

void TImportacaoESocialConcorrente::GravaDocumentoEvento(TComponent* prOwner, int prCodEmp, int prCodigo,
                                                         const std::string& prXML) {
    std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> x(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(prOwner, true));
    // An existing document is edited in place; the two key columns are set just for a new one.
    // Calling this again for the same row therefore replaces the document.
    if (x->AbrirDocumento(prCodEmp, prCodigo)) {
        x->Edit();
    } else {
        x->Append();
        x->SetCODIGO(prCodigo);
        x->SetCODEMP(prCodEmp);
    }
    x->SetXML(prXML);
    x->Post();
    x->CommitRetanning();
}

TResultadoImportacaoESocial TImportacaoESocialConcorrente::pFinalizaImportacao(bool prEvtsAgRef) {
    TResultadoImportacaoESocial wResultado;
    // Data that did not come from files is left alone, and the result has zero counts and no
    // failures.
    if (FTipoImportacao != TTipoImportacaoeSocial::tiArquivo) return wResultado;

    TSQLMGRPool wLinhas;
    // An event awaiting sending may have no return, so that mode needs the left join; the import
    // takes just events with one. Within a company, worker and kind, rows come by processing time,
    // so an original processed earlier is written before the rectification that looks for its
    // receipt.
    wLinhas->CommandText(
        std::string("select ENVIO.BDCODEMP, ENVIO.BDCODCOL, ENVIO.BDIDEVT, ENVIO.BDTIPO, ENVIO.BDXML, ENVIO.BDVERSAO, "
                    "ENVIO.BDCHAVE, ENVIO.BDDATA, ENVIO.BDISRETIF, ENVIO.BDRECIBORETIF, ENVIO.BDCODCENTRO, "
                    "ENVIO.BDCODTPCC, RETORNO.BDCODRET, RETORNO.BDIDRETORNO, RETORNO.BDRECIBO, RETORNO.BDRESPOSTA, "
                    "RETORNO.BDPROTOCOLO, RETORNO.BDDATAHORAENVIO, RETORNO.BDDATAHORACONSULTA from XTEMP_ENVIO_EVT "
                    "ENVIO ") +
            (prEvtsAgRef ? "left join" : "join") +
            " XTEMP_RETORNO_EVT RETORNO on ENVIO.BDIDEVT = RETORNO.BDIDRETORNO order by ENVIO.BDCODEMP, "
            "ENVIO.BDCODCOL, ENVIO.BDTIPO, RETORNO.BDDATAHORACONSULTA",
        eaNone);

    // One pass per event: a return repeated in the files (the same batch read twice) is the same event.
    std::set<std::string> wFeitos;
    // Lives across the whole loop, so the check for repeated totalisers covers all events of the
    // run.
    std::set<std::string> wTotalizadoresFeitos;
    for (wLinhas->First(); !wLinhas->Eof(); wLinhas->Next()) {
        const int wEmp = wLinhas->FN("BDCODEMP").AsInteger();
        const int wCol = wLinhas->FN("BDCODCOL").AsInteger();
        const int wResposta = wLinhas->FN("BDRESPOSTA").AsInteger();
        const std::string wId = wLinhas->FN("BDIDEVT").AsString();
        const int wTipo = wLinhas->FN("BDTIPO").AsInteger();
        // A row without a company is passed over silently, with no line in Falhas.
        if (wEmp <= 0) continue;
        // This test must come before the event is marked as done: if a refused return comes first
        // and a 201 follows for the same event, the 201 is still taken.
        if (!prEvtsAgRef && wResposta != 201 && wResposta != 202) continue;
        if (!wFeitos.insert(std::to_string(wEmp) + "|" + wId).second) continue;
        const std::string wXML = wLinhas->FN("BDXML").AsString();
        const int wCentro = wLinhas->FN("BDCODCENTRO").AsInteger();
        const int wTPCC = wLinhas->FN("BDCODTPCC").AsInteger();
        const bool wComCentro =
            (wTipo == static_cast<int>(taesS1005TabEstab) || wTipo == static_cast<int>(taesS1020TabLotacao)) &&
            wCentro > 0 && wTPCC > 0;
        const TEventoRetornado wEvento{wEmp,       wCol, wTipo, wCentro, wTPCC, wLinhas->FN("BDVERSAO").AsInteger(),
                                       wComCentro, wId,  wXML};
        try {
            if (prEvtsAgRef) {
                FinalizaAguardandoEnvio(this, wEvento, wResultado);
                continue;
            }
            // Declared inside the try, so the unit is destroyed before the handler below runs, and
            // an event that raised never reaches Confirmar.
            TUnidadeTrabalho wUnidade;
            const std::string wIdRet = wLinhas->FN("BDIDRETORNO").AsString();
            // Raises on a malformed Id before anything is deleted or a key is taken.
            const TDadosId wDadosId = DadosDoId(wIdRet);
            // Must precede the new row, so that importing the same event again replaces it and
            // does not add a second one.
            ExcluiImportacaoAnterior(wEmp, wId);
            const int wLote = LoteDoProtocolo(wEmp, wLinhas->FN("BDPROTOCOLO").AsString());
            const int wCodigo = NovoCodigoEvento(wEmp);
            // A null date-time becomes 0, here and in the two dates that follow.
            const TDateTime wEnvio =
                wLinhas->FN("BDDATAHORAENVIO").IsNull() ? 0 : wLinhas->FN("BDDATAHORAENVIO").AsDateTime();
            const TDateTime wRetorno =
                wLinhas->FN("BDDATAHORACONSULTA").IsNull() ? 0 : wLinhas->FN("BDDATAHORACONSULTA").AsDateTime();
            const TDateTime wData = wLinhas->FN("BDDATA").IsNull() ? 0 : wLinhas->FN("BDDATA").AsDateTime();
            const std::string wRecibo = wLinhas->FN("BDRECIBO").AsString();

            const TDadosComuns wComuns{wEmp,     wCol,  wLote,  wLinhas->FN("BDVERSAO").AsInteger(), wDadosId, wEnvio,
                                       wRetorno, wData, wRecibo};
            std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> a(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(this, true));
            a->Append();
            a->SetCODIGO(wCodigo);
            a->SetCODTIPO(wTipo);
            a->SetCHAVE(wLinhas->FN("BDCHAVE").AsString());
            PreencheComuns(*a, wComuns);
            if (wComCentro) {
                a->SetCODCENTRO(wCentro);
                a->SetCODTPCC(wTPCC);
            }
            a->SetCODSTATUS(wResposta);
            // Just 201 and 202 get this far, so whatever is not 201 is success with a warning.
            a->SetDESCSTATUS(wResposta == 201 ? "Sucesso." : "Sucesso com advertência");
            a->SetIDEVENTO(wIdRet);
            // A rectification points at the row of the receipt it rectifies.
            bool wRetificou = false;
            const std::string wReciboRetif = wLinhas->FN("BDRECIBORETIF").AsString();
            if (wLinhas->FN("BDISRETIF").AsBoolean() && !wReciboRetif.empty()) {
                const int wRetificado = ArquivoEventos::CodigoDoRecibo(wEmp, wReciboRetif, true);
                // When the rectified receipt has no row, the event is still written, without the
                // link, and is not counted as a rectification.
                if (wRetificado != 0) {
                    a->SetEVENTOVINC(wRetificado);
                    wRetificou = true;
                }
            }
            a->Post();
            a->CommitRetanning();
            GravaDocumentoEvento(this, wEmp, wCodigo, wXML);

            const int wTotais = GravaTotalizadores(this, wLinhas->FN("BDCODRET").AsInteger(), wEvento, wComuns, wCodigo,
                                                   wTotalizadoresFeitos);
            wUnidade.Confirmar();
            // The counts go up after Confirmar, so an event that fails halfway adds nothing to
            // them, not even the totalisers already written for it.
            ++wResultado.EventosGravados;
            wResultado.TotalizadoresGravados += wTotais;
            if (wRetificou) ++wResultado.Retificacoes;
        } catch (const Exception& e) {
            // The failure is kept as text and the loop goes on with the next event.
            wResultado.Falhas.push_back("Evento " + wId + " da empresa " + std::to_string(wEmp) +
                                        " não foi gravado: " + e.Message());
        }
    }
    return wResultado;
}
