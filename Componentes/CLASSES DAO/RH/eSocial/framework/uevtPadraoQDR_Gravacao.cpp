// Event-file recording of the generator base: the event row of KRH_ESOCIAL_TARQUIVO and its
// document row, the first status and its description, the dates from which the row may be
// sent, and the supersede transitions of the pending rows of the same key. Superseding,
// the event row and the document row land together or not at all.
#include <memory>

#include "ModuloEnlace/uDataSnapUtil.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "ModuloEnlace/udmQDRConnection.h"
#include "QDRPackagesBase/uXMLX_Doc.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uPontoFalha.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "VCL/uArquivoSeguro.h"
#include "VCL/uMedidaProcessador.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVO_XMLDBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

const char* const cPastaDepuracao = "c:\\SQLProject\\eSocial\\";

// Turns the kind into the integer stored in BDCODTIPO; the inserts and the query parameters both
// go through it, so they compare like with like.
int Codigo(TTipoArquivoeSocial prTipo) {
    return static_cast<int>(prTipo);
}

Variant Parametro(TStatusEvento prStatus) {
    return Variant(ValorStatus(prStatus));
}
Variant Parametro(TTipoArquivoeSocial prTipo) {
    return Variant(Codigo(prTipo));
}

// Kinds whose rows are the employer's alone: they never look at a worker's registration.
bool SemVinculoDeTrabalhador(TTipoArquivoeSocial prTipo) {
    // A kind the table does not list gives a null entry and counts as one that does look at the
    // worker, so the registration checks still run for it.
    const TEventoeSocial* e = TTabelaEventoseSocial::PorTipo(prTipo);
    return e && e->SemTrabalhador;
}

// Letters, digits, "_" and "-" of a text that becomes a file name (the key holds the
// registration number a user typed).
std::string NomeArquivoSeguro(const std::string& prTexto) {
    // Other characters are dropped, not replaced: "12/3 A" becomes "123A". Two different keys can
    // therefore end in the same name, and a key with nothing left becomes "evento".
    std::string w;
    for (const char c : prTexto)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') w += c;
    return w.empty() ? std::string("evento") : w;
}

// BDVERSAOXML by the first layout text the document names.
int VersaoDoDocumento(const std::string& prXML) {
    medida_documento::TTrecho wMedida;
    // The tests run in this order over the whole text, so a document holding two of these names
    // gets the number of the earlier test. For example "v_S_01_02_00" gives 1200, and a text with
    // none of them falls through to 2402.
    if (prXML.find("v_S_01_00_00") != std::string::npos) return 1000;
    if (prXML.find("v_S_01_01_00") != std::string::npos) return 1100;
    if (prXML.find("v_S_01_02_00") != std::string::npos) return 1200;
    if (prXML.find("v_S_01_03_00") != std::string::npos) return 1300;
    if (prXML.find("v02_05_00") != std::string::npos) return 2500;
    return 2402;
}

// The Id attribute of the event element (the document element's first child). A text the
// generation's well-formedness check passed is not checked again.
std::string IdDoDocumento(const std::string& prXML, bool prBemFormado) {
    medida_documento::TTrecho wMedida;
    TXMLX_Doc wDoc;
    try {
        // A parse failure is turned into an empty Id instead of an exception, the same answer as
        // for a document element without children. The caller then records the row with that empty
        // Id.
        wDoc.LoadFromText(prXML, prBemFormado);
    } catch (const EXMLX&) {
        return "";
    }
    const std::vector<TXMLX_Node> wFilhos = wDoc.DocumentElement().Children();
    return wFilhos.empty() ? std::string() : wFilhos.front().Attribute("Id");
}

}  // namespace

// Works out the Id, reference and first status before opening the unit of work, then supersedes
// the pending rows and inserts the event row and its document inside it. The counters and
// FGerouEventonaTabela change only after the unit is confirmed, so a failed recording leaves them
// as they were.
void TevtPadraoQDR::GravarXMLBanco(const std::string& prXML) {
    if (IsProjectDebug()) GravaCopiaDepuracao(prXML);
    // The S-2190 lookup counts for the remuneration only; the transfer one only for a row
    // that waits for its registration.
    const bool wSemEvtS = fSemEventoS2200();
    // For the remuneration both lookups must come back empty: one integrated S-2190 is enough to
    // let it go. Other kinds depend on fSemEventoS2200 alone.
    const bool w = FTipoArquivoeSocial == taesS1200Remun ? (wSemEvtS && fSemEventoS2190()) : wSemEvtS;

    // The document the generation checked: its Id as that check's parser read it.
    const bool wConferido = !FXMLBemFormado.empty() && prXML == FXMLBemFormado;
    // The document is parsed again when its text differs from the checked one or when the check
    // left no Id.
    const std::string wId = wConferido && !FIdBemFormado.empty() ? FIdBemFormado : IdDoDocumento(prXML, wConferido);
    const std::string wChave = GetChaveArquivo();
    int wRef = GetRefEvento();
    const TDateTime wInicioFase = GetDataExportacaoInicial();
    // An event dated before the start of its phase is filed under the year and month of that
    // start. Deletions, manual events and the reopening S-1298 keep their own reference.
    if (DateOf(wInicioFase) > DateOf(GetDataEvento()) && !FDelete && !IsEventoManual() &&
        FTipoArquivoeSocial != taesS1298ReabreEvPer)
        wRef = TDateTime_QDR::GetAnoMes(wInicioFase);
    DataEventoS2206();

    const bool wTransferencia = w && fEhTransferenciaDestinoMatrizFilial();
    // The order of the tests is the priority. An initial export is held whatever the lookups say;
    // next comes a missing registration, then an identical event still awaiting its return. In the
    // last two cases a transfer destination is left ready to send instead of waiting.
    TStatusEvento wStatus = TStatusEvento::seAEnviar;
    if (FExportacaoInicial) {
        wStatus = TStatusEvento::seRetido;
    } else if (w) {
        wStatus = wTransferencia ? TStatusEvento::seAEnviar : TStatusEvento::seAguardandoCadastro;
    } else if (fMesmoEventoAguardandoRetorno(wChave, wRef)) {
        wStatus =
            fEhTransferenciaDestinoMatrizFilial() ? TStatusEvento::seAEnviar : TStatusEvento::seAguardandoCadastro;
    }
    // Comes last on purpose: an event that waits for another one is held even if the tests above
    // made it ready to send.
    if (FAguardandoEvento) wStatus = TStatusEvento::seRetido;

    // Kept because FCodigoEvento is overwritten before the inserts; the catch block puts it back
    // so the object never carries the code of a row that was not recorded.
    const int wCodigoAnterior = FCodigoEvento;
    TUnidadeTrabalho wUnidade;
    try {
        // Must run before the new row is inserted: that row has the same company, kind and usually
        // the same key, with a status not yet sent, so a later run could drop or supersede it.
        // With a linked event, its key selects the old rows while wChave is what they will point
        // at.
        AtualizarRegistrosPendentes(
            wChave, (FEventoVincAtual && !FEventoVincAtual->BDCHAVE.empty()) ? FEventoVincAtual->BDCHAVE : wChave);
        PontoDeFalha("gravacao.substituicao");
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVOMGR> wArq(TKRH_ESOCIAL_TARQUIVOMGR::CreateMgr(this, true));
        std::unique_ptr<TKRH_ESOCIAL_TARQUIVO_XMLMGR> wArqXML(TKRH_ESOCIAL_TARQUIVO_XMLMGR::CreateMgr(this, true));
        // One code serves both rows: it identifies the event row and ties the document row to it.
        FCodigoEvento = GetChaveLancamento(wId);
        if (FTipoArquivoeSocial == taesS1200Remun || FTipoArquivoeSocial == taesS2299Deslig ||
            FTipoArquivoeSocial == taesS2399TSVTermino)
            ExcluiRemuneracaoAoGravar();

        // Read once so that the date and the hour belong to the same instant; two readings could
        // fall on either side of midnight.
        const TDateTime wAgora = Now();
        wArq->Append();
        wArq->SetCODIGO(FCodigoEvento);
        wArq->SetCODTIPO(Codigo(FTipoArquivoeSocial));
        wArq->SetCHAVE(wChave);
        wArq->SetCODEMP(FDadosEmpresa->BDCODEMP);
        wArq->SetCODCOL(FDadosColaborador->BDCODCOL);
        wArq->SetMOTIVO(GetMotivo());
        wArq->SetDATAGERADO(wAgora);
        wArq->SetHORAGERADO(wAgora);
        wArq->SetIDEVENTO(wId);
        wArq->SetREFARQ(wRef);
        wArq->SetAPURACAOANUAL(FApuracaoAnual);
        wArq->SetVERSAOXML(VersaoDoDocumento(prXML));
        wArq->SetCODTER(FCodigoTerceiro);
        wArq->SetCHAVEPROCRT(FDadosColaborador->BDCHAVEPROCRT);
        wArq->SetNUMEROPROCESSORT(FDadosColaborador->BDNUMEROPROCESSORT);
        wArq->SetCHAVETOXIC(FDadosColaborador->BDCHAVETOXIC);
        // An explicit recording date wins; zero means none was given and the event's own date is
        // used.
        wArq->SetDATAEVENTO(FDataGravarEvento > 0 ? FDataGravarEvento : GetDataEvento());
        wArq->SetDATAENVIAREVT(GetDataEnviarEvtGrupo());
        // The link is written only if the linked event has a recorded code and is flagged
        // BDRETALT; its key may still have been used above to select pending rows.
        if (FEventoVincAtual && FEventoVincAtual->BDCODIGO > 0 && FEventoVincAtual->BDRETALT)
            wArq->SetEVENTOVINC(FEventoVincAtual->BDCODIGO);
        wArq->SetORIGEM(GetOrigemEvento());
        // Runs after the common fields and before the optional ones, the description and the
        // status, so a value it sets for one of those can be overwritten below.
        PreencheEvento(wArq.get());
        // Zero means "not informed" for these optional codes: the column is left unset instead of
        // receiving 0.
        if (FCodCentroCusto != 0) wArq->SetCODCENTRO(FCodCentroCusto);
        if (FCodTpcc != 0) wArq->SetCODTPCC(FCodTpcc);
        // Both codes share the CODVER column, and FCodVerbaNeg takes precedence when the two are
        // filled.
        if (FCodVerbaNeg != 0)
            wArq->SetCODVER(FCodVerbaNeg);
        else if (FCodVerba != 0)
            wArq->SetCODVER(FCodVerba);
        if (FChaveCAT != 0) wArq->SetCHAVECAT(FChaveCAT);
        if (FChaveASO != 0) wArq->SetCHAVEASO(FChaveASO);
        if (FChavePPP != 0) wArq->SetCHAVEPPP(FChavePPP);
        if (FCodTreinamento != 0) wArq->SetCHAVETREINAMENTO(FCodTreinamento);
        if (FCodProcesso != 0) wArq->SetCODPROC(FCodProcesso);
        if (FTipoProcesso != 0) wArq->SetTIPOPROC(FTipoProcesso);
        // Depends on the missing registration, not on wStatus: a row held by the initial export
        // gets this text too, while one that waits for an identical sent event gets none here.
        if (w && !wTransferencia) {
            if (FTipoArquivoeSocial == taesS1200Remun)
                wArq->SetDESCSTATUS(
                    "Aguardando a integração do evento S-2190, S-2200 ou S-2300, o cadastro necessita estar integrado "
                    "para o envio deste evento.");
            else
                wArq->SetDESCSTATUS(
                    "Aguardando a integração do evento S-2200 ou S-2300, o cadastro necessita estar integrado para o "
                    "envio deste evento.");
            wArq->SetDescNaoEnvia(" Não possui S-2200 ou S-2300 integrado.");
        }
        wArq->SetSTATUS(ValorStatus(wStatus));
        // Only negative values are stored; zero and positive ones leave the column unset.
        if (FControlaEnvioEVTS2500 < 0) wArq->SetCONTRORDEMENVIOEVTS2500(FControlaEnvioEVTS2500);
        if (FNovaValidadeRefFim > 0) wArq->SetREFVALIDFIM(FNovaValidadeRefFim);
        if (FCodAgenBrenix != 0) wArq->SetCodAgenBrenix(FCodAgenBrenix);
        wArq->Post();
        wArq->CommitRetanning();
        PontoDeFalha("gravacao.evento");

        // The document follows its event row because its key refers to that row.
        wArqXML->Append();
        wArqXML->SetCODIGO(FCodigoEvento);
        wArqXML->SetCODEMP(FDadosEmpresa->BDCODEMP);
        wArqXML->SetXML(prXML);
        wArqXML->Post();
        wArqXML->CommitRetanning();
        PontoDeFalha("gravacao.documento");
        // Has to stay the last step of the block: an exception raised anywhere above leaves the
        // unit unconfirmed.
        wUnidade.Confirmar();
    } catch (...) {
        FCodigoEvento = wCodigoAnterior;
        throw;
    }
    FGerouEventonaTabela = true;
    ++FQtdEventosGravados;
    ++EventosGravadosNaThread();
}

// Returns a reference to a counter that each thread owns and that starts at 0, so a caller can
// read it or assign to it without locking and without seeing other threads' recordings.
int& EventosGravadosNaThread() {
    static thread_local int tGravados = 0;
    return tGravados;
}

// Same pattern: one default-initialised instance per thread, handed out by reference and living
// until the thread ends.
TColaboradorConfirmando& ColaboradorConfirmandoNaThread() {
    static thread_local TColaboradorConfirmando tConfirmando;
    return tConfirmando;
}

void TevtPadraoQDR::GravaCopiaDepuracao(const std::string& prXML) {
    // A copy for the developer only: a failure to write it never stops the recording.
    try {
        const std::string wPasta = ContextoHost().CaminhoLocal(cPastaDepuracao);
        ForceDirectories(wPasta);
        // Breaks the line between adjacent tags, so "<a><b>" becomes two lines. The copy is for
        // reading and is not byte for byte the text that was recorded.
        const std::string wTexto = StrTran(prXML, "><", ">\n<");
        // The name comes from the key alone, so recording the same key again targets the same
        // file.
        GravarArquivoSeguro(IncludeTrailingPathDelimiter(wPasta) + NomeArquivoSeguro(GetChaveArquivo()) + ".xml",
                            wTexto);
    } catch (const Exception&) {
    }
}

// Uses FOrigem when filled; otherwise climbs from this component through its owners to the first
// one with a name. If none has a name the result is empty. The cut at 100 applies to both sources.
std::string TevtPadraoQDR::GetOrigemEvento() {
    std::string wOrigem = FOrigem;
    if (wOrigem.empty())
        for (const TComponent* c = this; c != nullptr; c = c->Owner())
            if (!c->Name().empty()) {
                wOrigem = c->Name();
                break;
            }
    return wOrigem.substr(0, 100);
}

// Raises the computed sending date to the floor of the company's group and the event's class; it
// never brings a date forward. Group 3, non-periodic: 1 February 2019 becomes 10 April 2019, while
// 2 May 2019 is returned unchanged.
TDateTime TevtPadraoQDR::GetDataEnviarEvtGrupo() {
    const TDateTime d = GetDataEnviarEvt();
    const bool wNaoPeriodico = IsNaoPeriodico(false) || IsNaoPeriodico(true);
    const bool wPeriodico = IsPeriodico();
    struct TPiso {
        int Grupo;
        bool Aplica;
        TDateTime Data;
    };
    // The first row that applies and lies after the date wins, so the order matters. The last row
    // covers group 3 events that are neither periodic nor non-periodic, except deletions; groups
    // not listed have no floor.
    const TPiso wPisos[] = {
        {2, wNaoPeriodico, EncodeDate(2018, 10, 10)},
        {2, wPeriodico, EncodeDate(2019, 1, 10)},
        {3, wNaoPeriodico, EncodeDate(2019, 4, 10)},
        {3, wPeriodico, EncodeDate(2019, 7, 10)},
        {3, !wNaoPeriodico && !wPeriodico && !FDelete, EncodeDate(2019, 1, 10)},
    };
    for (const TPiso& p : wPisos)
        if (FDadosEmpresa->BDGRUPO == p.Grupo && p.Aplica && p.Data > d) return p.Data;
    return d;
}

void TevtPadraoQDR::ExcluiRemuneracaoAoGravar() {
    ExecuteExclusaoRemun("", 0, 0, 0);
}

int TevtPadraoQDR::GetChaveLancamento() {
    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    return wServidor->GetChaveEvtESocial(FDadosEmpresa->BDCODEMP);
}

// Asks the server for the code, as the overload without an Id does, but also passes the event's
// Id.
int TevtPadraoQDR::GetChaveLancamento(const std::string& prIdEvento) {
    auto wServidor = TDataSnapUtil::CriaMetodosClient<TRHMetodosClient>(dmQDRConnection().GetConexao());
    return wServidor->GetChaveEvtESocial(FDadosEmpresa->BDCODEMP, prIdEvento);
}

// Company and kind come from the caller, but the starting reference is this object's own: rows of
// that reference and of later ones are deleted, earlier ones stay.
void TevtPadraoQDR::pExcluiEventoTabelaAguardandoReferencia(int prCodEmp, int prCodTipoEvt) {
    // Only rows not yet sent: a sent or integrated row keeps its receipt for rectifications.
    // The documents go with their rows (cascading key).
    TSQLMGRPool q;
    q->CommandTextParams(
        "delete from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODTIPO = ? and BDREFARQ >= ? and BDSTATUS in "
        "(?, ?, ?)",
        {Variant(prCodEmp), Variant(prCodTipoEvt), Variant(GetRefEvento()), Parametro(TStatusEvento::seRetido),
         Parametro(TStatusEvento::seAEnviar), Parametro(TStatusEvento::seAguardandoCadastro)},
        eaExecute);
}

// prChaveEventoVinc selects the rows to change; prChave is only written into them as the key that
// replaces them.
void TevtPadraoQDR::AtualizarRegistrosPendentes(const std::string& prChave, const std::string& prChaveEventoVinc) {
    // Rows of the key not yet sent are dropped (held, superseded pending) or superseded
    // (StatusAoSubstituir), pointing at the new key; in the caller's unit.
    std::string wOnde = " where BDCODEMP = ? and BDCODTIPO = ? and BDCHAVE = ?";
    // The values must stay in the order of the question marks in wOnde, since both statements
    // below bind them by position.
    std::vector<Variant> wValores{Variant(FDadosEmpresa->BDCODEMP), Variant(Codigo(FTipoArquivoeSocial)),
                                  Variant(prChaveEventoVinc)};
    // For a contract change the effect date narrows the match, so pending changes of the same key
    // with another effect date are left alone.
    if (FTipoArquivoeSocial == taesS2206AltContratual && !FDataEfeitoS2206.empty()) {
        wOnde += " and BDDATAEFEITO = ?";
        wValores.push_back(Variant(FDataEfeitoS2206));
    }
    try {
        TUnidadeTrabalho wUnidade;
        TSQLMGRPool q;
        // The dropped statuses first: a superseded pending row made below stays. One statement
        // each way: no supersedable status is the result of another one's transition.
        std::vector<Variant> wExclusao = wValores;
        std::string wDescartaveis;
        // Placeholders and values grow together, one per status. The list must not be empty, or
        // the "in ()" would be invalid SQL.
        for (TStatusEvento d : StatusDescartaveis()) {
            wDescartaveis += wDescartaveis.empty() ? "?" : ", ?";
            wExclusao.push_back(Parametro(d));
        }
        q->CommandTextParams("delete from KRH_ESOCIAL_TARQUIVO" + wOnde + " and BDSTATUS in (" + wDescartaveis + ")",
                             wExclusao, eaExecute);
        // Parameters follow the text of the update: the status pairs of the case, the new key, the
        // values of wOnde, then the status list. With two supersedable statuses and no effect date
        // that makes 4 + 1 + 3 + 2 = 10.
        std::vector<Variant> wSubstituicao;
        std::string wCaso, wSubstituiveis;
        for (TStatusEvento p : StatusSubstituiveis()) {
            // The cast gives the result parameter a type, which a bare question mark in a "then"
            // branch does not have.
            wCaso += " when ? then cast(? as integer)";
            wSubstituicao.push_back(Parametro(p));
            wSubstituicao.push_back(Parametro(StatusAoSubstituir(p)));
        }
        wSubstituicao.push_back(Variant(prChave));
        wSubstituicao.insert(wSubstituicao.end(), wValores.begin(), wValores.end());
        // The case has no "else" and would yield null for an unlisted status; filtering by the
        // same list that built its branches keeps such rows out of the update.
        for (TStatusEvento p : StatusSubstituiveis()) {
            wSubstituiveis += wSubstituiveis.empty() ? "?" : ", ?";
            wSubstituicao.push_back(Parametro(p));
        }
        q->CommandTextParams("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = case BDSTATUS" + wCaso +
                                 " end, BDCHAVEEVTORIGINAL = ?" + wOnde + " and BDSTATUS in (" + wSubstituiveis + ")",
                             wSubstituicao, eaExecute);
        wUnidade.Confirmar();
    } catch (const EDatabaseError& e) {
        // Only database errors get the key added to their message; they still propagate, so the
        // caller's recording is abandoned as well.
        throw e.ComPrefixo("AtualizarRegistrosPendentes: não foi possível atualizar os eventos pendentes da chave " +
                           prChaveEventoVinc + ": ");
    }
}

// True when the worker has no integrated S-2190 in this company. Kinds without a worker answer
// false, meaning nothing to wait for.
bool TevtPadraoQDR::fSemEventoS2190() {
    if (SemVinculoDeTrabalhador(FTipoArquivoeSocial)) return false;
    const int wTrab = FCodigoColaborador != 0 ? FCodigoColaborador : FCodigoTerceiro;
    return !TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODCOL = ? and BDCODTIPO = ? and "
        "BDSTATUS = ?",
        {Variant(FDadosEmpresa->BDCODEMP), Variant(wTrab), Parametro(taesS2190AdmPrelim),
         Parametro(TStatusEvento::seIntegrado)});
}

// Answers whether the event must wait for a registration. The cheap exits come first (kind, then
// category), followed by the search for an integrated S-2200, S-2206 or S-2300, and last the
// admission type.
bool TevtPadraoQDR::fSemEventoS2200() {
    if (SemVinculoDeTrabalhador(FTipoArquivoeSocial)) return false;
    // Every answer below is false for a kind that never waits, but for the contract change.
    if (!TTabelaEventoseSocial::AguardaCadastro(FTipoArquivoeSocial) && FTipoArquivoeSocial != taesS2206AltContratual)
        return false;
    const int wTrab = FCodigoColaborador != 0 ? FCodigoColaborador : FCodigoTerceiro;
    const int wRef = GetRefEvento();
    // Equal codes, or a third-party code alone, mean a third party. This choice decides the
    // category table, the column matched in the event search and whether the admission is looked
    // at.
    const bool wTerceiro = FCodigoColaborador == FCodigoTerceiro || (FCodigoColaborador == 0 && FCodigoTerceiro != 0);
    std::string wCategoria;
    // The round's cached facts serve workers only; a third party, or a worker missing from the
    // cache for that month, has the category read from the database at the same reference.
    const TFatosColaboradoresRodada::TNoMes* wNoMes =
        wTerceiro ? nullptr : GetDadosCache()->Fatos().NoMes(FCodigoEmpresa, wTrab, wRef);
    if (wNoMes != nullptr) {
        wCategoria = wNoMes->Categoria ? std::to_string(*wNoMes->Categoria) : "";
    } else {
        TSQLMGRPool q;
        if (wTerceiro)
            q->CommandTextParams(
                LinhaEmVigorSQL("BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "", "BDREFTERC", "BDCODTER = ?", "?"),
                {Variant(wTrab), Variant(wRef)}, eaNone);
        else
            q->CommandTextParams(LinhaEmVigorSQL("BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "", "BDREFCOL",
                                                 "BDCODEMP = ? and BDCODCOL = ?", "?"),
                                 {Variant(FCodigoEmpresa), Variant(wTrab), Variant(wRef)}, eaNone);
        wCategoria = Trim(q->FN("BDCATEGORIAESOCIAL").AsString());
    }
    // Self-employed categories never wait, whatever has been integrated. An empty category simply
    // goes on to the next test.
    for (const std::string& c : CategoriasAutonomos)
        if (wCategoria == c) return false;
    // A third party and a worker may share a code: each is matched on its own column.
    if (TSQLMGRPool::ExisteLinha(
            "select first 1 1 as X from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and " +
                std::string(wTerceiro ? "BDCODTER = ?" : "BDCODCOL = ? and coalesce(BDCODTER, 0) = 0") +
                " and BDCODTIPO in (?, ?, ?) and BDSTATUS = ?",
            {Variant(FDadosEmpresa->BDCODEMP), Variant(wTrab), Parametro(taesS2200Admissao),
             Parametro(taesS2206AltContratual), Parametro(taesS2300TSVInicio), Parametro(TStatusEvento::seIntegrado)}))
        return false;
    // Stays 0 for a third party or a worker without an admission row, which skips the type 7 rule
    // and leaves the answer to the kind's own setting.
    int wTipoAdm = 0;
    TDateTime wDataTransferencia = 0;
    if (!wTerceiro) {
        // The transfer date only with the worker's admission row.
        const TFatosColaboradoresRodada::TAdmissao* a = GetDadosCache()->Fatos().Admissao(FCodigoEmpresa, wTrab);
        if (a != nullptr && a->TemLinhaAdmissao) {
            wTipoAdm = a->TipoAdmissao;
            wDataTransferencia = a->Transferencia;
        }
    }
    // With admission type 7 only a contract change can wait, and not on the transfer day itself:
    // for a transfer on 1 March, an S-2206 dated 1 March gives false and one dated 1 May gives
    // true.
    if (wTipoAdm == 7)
        return FTipoArquivoeSocial == taesS2206AltContratual && DateOf(FDataEvento) != DateOf(wDataTransferencia);
    return TTabelaEventoseSocial::AguardaCadastro(FTipoArquivoeSocial);
}

// Looks for a sent row with no outcome yet for the same company, person, kind, key and reference.
// The coalesce lets a null worker or third-party column match the 0 that stands for "none" here.
bool TevtPadraoQDR::fMesmoEventoAguardandoRetorno(const std::string& prChave, int prRef) {
    // The key is compared whole: it holds "_" (a wildcard of like) and user-typed text.
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and coalesce(BDCODCOL, 0) = ? and "
        "coalesce(BDCODTER, 0) = ? and BDCODTIPO = ? and BDCHAVE = ? and BDREFARQ = ? and BDSTATUS = ?",
        {Variant(FDadosEmpresa->BDCODEMP), Variant(FDadosColaborador->BDCODCOL), Variant(FCodigoTerceiro),
         Parametro(FTipoArquivoeSocial), Variant(prChave), Variant(prRef), Parametro(TStatusEvento::seEnviado)});
}

// True when a transfer row with code 302 or 303 names this company and worker as its destination
// and has an origin company; a null or zero origin does not count.
bool TevtPadraoQDR::fEhTransferenciaDestinoMatrizFilial() {
    if (SemVinculoDeTrabalhador(FTipoArquivoeSocial)) return false;
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_EMP_TTRANSCOL where BDCODEMPDEST = ? and BDCODCOLDEST = ? and BDCODPTRAN in "
        "(302, 303) and BDCODEMPORIG is not null and BDCODEMPORIG <> 0",
        {Variant(FDadosEmpresa->BDCODEMP), Variant(FDadosColaborador->BDCODCOL)});
}
