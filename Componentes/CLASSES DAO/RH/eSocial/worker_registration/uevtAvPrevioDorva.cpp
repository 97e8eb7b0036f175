// Generator of the notice of termination (S-2250).
#include "uevtAvPrevioDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uArquivoEventos.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"

namespace {

// Handles the notice of termination and its cancellation for the terminations returned by one
// query. For each row the dates, notice type and, when cancelling, the cancellation data are
// loaded first; the export test and the search for earlier rows then work from those fields. No
// document text is produced: GerarXML returns an empty string, and the lasting effect of a
// cancellation is the change it makes to the stored rows of the notice. The same filter finds
// those rows for the export test and for the cancellation, so both speak of the same notice.
const char* const cDescricao = "S-2250 - Aviso Prévio";

// Turns a null into 0 and drops the time of day, so that the tests below can compare whole days
// and use "<= 0" for a missing date.
TDateTime DataOuZero(TDAOFactory& prDao, const char* prCampo) {
    TField& f = prDao.FN(prCampo);
    return f.IsNull() ? 0 : DateOf(f.AsDateTime());
}

}  // namespace

TevtAvPrevioDorva::TevtAvPrevioDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2250AvPrevio;
    FCancelamento = false;
    FQtdValida = 0;
    PublishProperty(
        "Cancelamento", [this] { return Variant(FCancelamento); },
        [this](const Variant& v) { SetCancelamento(v.AsBoolean()); });
    // When set, this date replaces the row's notification date as the event date, which lets a
    // notice stored under an earlier date be found again.
    PublishProperty(
        "DataNotificacaoAntiga", [this] { return Variant::FromDate(FDataNotificacaoAntiga); },
        [this](const Variant& v) { FDataNotificacaoAntiga = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
}

TevtAvPrevioDorva::~TevtAvPrevioDorva() {
    // Only lets go of the pointer before the base destructor runs; the object it refers to is not
    // deleted here.
    FInconformidade = nullptr;
}

TevtPadraoQDR* TevtAvPrevioDorva::Criar(TComponent* prOwner) {
    return new TevtAvPrevioDorva(prOwner);
}

std::string TevtAvPrevioDorva::GetDescricaoEvento() {
    return cDescricao;
}

// One row per termination with days worked above 0. Optional data come through left joins, so
// their absence does not lose the termination. The cancellation is also joined by termination
// date, which keeps two terminations of one worker apart. Its reason codes 0, 1, 2 and 3 become 1,
// 2, 3 and 9; another value gives null.
std::string TevtAvPrevioDorva::GetSqlColCon(bool) {
    std::string w =
        "select RES.BDCODEMP, RES.BDCODCOL, COL.BDCPFCOL, COL.BDMATRICULA, coalesce(COL.BDCONTRCOL, 0) as BDCONTRCOL, "
        "PAR.BDDATATRFCOL, coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, COL.BDDATAADMCOL, "
        "CAD.BDNOMCOL, RES.BDDATAAVPREVIO, RES.BDDATARESCISAO, RES.BDTIPOAVPREV, DOC.BDPISCOL, RES.BDDATANOTIF, "
        "CAN.BDDATACANCEL, CAN.BDOBSERVACAO, case CAN.BDMOTCANCEL when 0 then 1 when 1 then 2 when 2 then 3 when 3 "
        "then 9 end as BDMOTCANCEL, FG.BDCATEGORIAESOCIAL from KRH_EMP_TRESCISAO RES "
        "join KRH_EMP_TCOLCON COL on COL.BDCODEMP = RES.BDCODEMP and COL.BDCODCOL = RES.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCANCELAVPREV CAN on CAN.BDCODEMP = RES.BDCODEMP and CAN.BDCODCOL = RES.BDCODCOL and "
        "CAN.BDDATARESCISAO = RES.BDDATARESCISAO "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FG on FG.BDCODEMP = COL.BDCODEMP and FG.BDCODCOL = COL.BDCODCOL "
        "where RES.BDCODEMP = " +
        IntSQL(FCodigoEmpresa) + " and RES.BDDIASTRABALHADOS > 0";
    // A worker code of 0 means no restriction: the whole company is read.
    if (FCodigoColaborador > 0) w += " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
    return w + " order by RES.BDCODEMP, RES.BDCODCOL";
}

void TevtAvPrevioDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    TDAOFactory& d = *prDao;
    // Reset for every row, because a cancellation turns it on further down and the same object
    // goes on to the next row.
    FForcarInclusao = false;
    FDataNotificacao = DataOuZero(d, "BDDATANOTIF");
    FDataRescisao = DataOuZero(d, "BDDATARESCISAO");
    FTipoAvisoPrevio = d.FN("BDTIPOAVPREV").AsInteger();
    // The cancellation data are the row's own: none carried from another termination.
    FMotivoCancelamento = 0;
    FDataCancelamento = 0;
    FObservacaoCancelamento.clear();
    if (FCancelamento) {
        FMotivoCancelamento = d.FN("BDMOTCANCEL").AsInteger();
        FDataCancelamento = DataOuZero(d, "BDDATACANCEL");
        FObservacaoCancelamento = d.FN("BDOBSERVACAO").AsString();
        FForcarInclusao = true;
    }
    // The old notification date takes precedence for the event date only; FDataNotificacao keeps
    // the row's own date, which PodeExportar still checks.
    FDataEvento = FDataNotificacaoAntiga > 0 ? DateOf(FDataNotificacaoAntiga) : FDataNotificacao;
}

bool TevtAvPrevioDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    const TDateTime wData = GetDataEvento();
    if (wData <= 0 || DateOf(wData) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    // No notice is sent without a notification date, with notice type 0, or when notification and
    // termination fall on the same day.
    if (FDataNotificacao <= 0 || DateOf(FDataNotificacao) == DateOf(FDataRescisao) || FTipoAvisoPrevio == 0)
        return false;
    // The notification must be strictly before the technical note's date; one made on that very
    // day is already refused.
    if (DateOf(FDataNotificacao) >= DateOf(GetDataNotaTecnica())) return false;
    if (!FCancelamento) return true;
    // Only an integrated notice can be cancelled: the one of this event date.
    ArquivoEventos::TFiltroEvento f = NotificacaoNoArquivo();
    f.Status = {TStatusEvento::seIntegrado};
    return ArquivoEventos::Existe(f);
}

// Describes the notice by company, worker and event date and leaves the status to the caller. The
// condition skips rows that are themselves cancellations, and a null flag counts as not cancelled.
ArquivoEventos::TFiltroEvento TevtAvPrevioDorva::NotificacaoNoArquivo() {
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FDadosEmpresa->BDCODEMP;
    f.Tipo = taesS2250AvPrevio;
    f.Colaborador = FCodigoColaborador;
    f.Colunas = {{"BDDATAEVENTO", Variant::FromDate(DateOf(GetDataEvento()))}};
    f.Condicao = "coalesce(EVT.BDCANCELAMENTO, 'FALSE') = 'FALSE'";
    return f;
}

// Finds the most recently generated notice of the event date that is not linked by a sent or
// integrated row. FNaoGerarAlteracao changes which statuses are passed over: with it, rows waiting
// to be excluded are skipped too, while pending superseded rows remain eligible.
std::string TevtAvPrevioDorva::GetSelectPosteriores() {
    const std::string wStatus =
        FNaoGerarAlteracao
            ? ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao})
            : ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente});
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.Origem = ArquivoEventos::OrigemComRetificadaSQL("R");
    s.Linha = "R";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS2250AvPrevio) +
             " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
             " and coalesce(ARQ.BDCANCELAMENTO, 'FALSE') = 'FALSE' and ARQ.BDDATAEVENTO = " +
             DataSQL(DateOf(GetDataEvento())) + " and ARQ.BDSTATUS not in " + wStatus + " and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", {TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

void TevtAvPrevioDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // The linked entry is given the same date as the event, by the same choice as in
    // BeforeExecuteColCon. This runs after the base call, and the pointer is null when there is no
    // linked entry.
    if (FEventoVincAtual != nullptr)
        FEventoVincAtual->BDDATAEVENTO = FDataNotificacaoAntiga > 0 ? DateOf(FDataNotificacaoAntiga) : FDataNotificacao;
}

void TevtAvPrevioDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
    // The stored flag is what later searches test, so that a cancellation row is not taken for a
    // notice.
    prEvento->SetCANCELAMENTO(FCancelamento);
}

bool TevtAvPrevioDorva::ValidaCampos(int) {
    ClearStringList(Inconsistencias());
    return false;
}

std::string TevtAvPrevioDorva::GerarXML() {
    TevtPadraoQDR::GerarXML();
    // Stored rows may be changed only in a run that would really write: the company is enabled or
    // this is the initial export, and none of the auditor, validation or certificate modes is on.
    const bool wGravaria = (FDadosEmpresa->BDEXPINIESOCIAL || FExportacaoInicial) && !FProcessoAuditor &&
                           !FApenasValidar && !FSomenteValidacaoAudGerarManual && !FValidaCertificado;
    if (FCancelamento && wGravaria) AplicaCancelamento();
    return "";
}

void TevtAvPrevioDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    // Applied after storing as well as from GerarXML, so the result does not depend on which of
    // the two paths is taken.
    if (FCancelamento) AplicaCancelamento();
}

void TevtAvPrevioDorva::AplicaCancelamento() {
    // Only the rows of the notice being cancelled: an earlier notice of the same worker (a
    // former contract's) keeps its rows. Each statement touches rows of its own status, so a
    // second call changes nothing.
    auto wStatus = [](TStatusEvento prStatus) { return Variant(ValorStatus(prStatus)); };
    // The row of the cancellation itself is outside this filter, because it carries the
    // cancellation flag.
    ArquivoEventos::TFiltroEvento wNotificacao = NotificacaoNoArquivo();
    // The three steps form one unit: if one of them throws, Confirmar is not reached and the unit
    // stays unconfirmed.
    TUnidadeTrabalho wUnidade;
    // The treatment depends on how far a row got. Rows still held locally are deleted, sent ones
    // or those awaiting exclusion are marked as excluded, and integrated ones become excluded
    // after integration.
    wNotificacao.Status = {TStatusEvento::seAEnviar, TStatusEvento::seSelecionado, TStatusEvento::seRetido};
    ArquivoEventos::Apagar(wNotificacao);
    wNotificacao.Status = {TStatusEvento::seEnviado, TStatusEvento::seAExcluir};
    ArquivoEventos::Atualizar(wNotificacao, {{"BDSTATUS", wStatus(TStatusEvento::seExcluido)}});
    wNotificacao.Status = {TStatusEvento::seIntegrado};
    // Integrated rows also receive the key of the current event, which ties the notice to the
    // event that cancelled it.
    ArquivoEventos::Atualizar(wNotificacao, {{"BDSTATUS", wStatus(TStatusEvento::seExcluidoAposIntegracao)},
                                             {"BDCHAVEEVTORIGINAL", Variant(GetChaveArquivo())}});
    wUnidade.Confirmar();
}
