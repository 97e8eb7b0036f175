// Generator of the notice of termination (S-2250).
#include "uevtAvPrevioDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"

namespace {

const char* const cDescricao = "S-2250 - Aviso Prévio";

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
    PublishProperty(
        "DataNotificacaoAntiga", [this] { return Variant::FromDate(FDataNotificacaoAntiga); },
        [this](const Variant& v) { FDataNotificacaoAntiga = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
}

TevtAvPrevioDorva::~TevtAvPrevioDorva() {
    FInconformidade = nullptr;
}

TevtPadraoQDR* TevtAvPrevioDorva::Criar(TComponent* prOwner) {
    return new TevtAvPrevioDorva(prOwner);
}

std::string TevtAvPrevioDorva::GetDescricaoEvento() {
    return cDescricao;
}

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
    if (FCodigoColaborador > 0) w += " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
    return w + " order by RES.BDCODEMP, RES.BDCODCOL";
}

void TevtAvPrevioDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    TDAOFactory& d = *prDao;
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
    FDataEvento = FDataNotificacaoAntiga > 0 ? DateOf(FDataNotificacaoAntiga) : FDataNotificacao;
}

bool TevtAvPrevioDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    const TDateTime wData = GetDataEvento();
    if (wData <= 0 || DateOf(wData) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    if (FDataNotificacao <= 0 || DateOf(FDataNotificacao) == DateOf(FDataRescisao) || FTipoAvisoPrevio == 0)
        return false;
    if (DateOf(FDataNotificacao) >= DateOf(GetDataNotaTecnica())) return false;
    if (!FCancelamento) return true;
    // Only an integrated notice can be cancelled: the one of this event date.
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 1 as X from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ? and BDCODCOL = ? and BDCODTIPO = ? and "
        "BDSTATUS = ? and coalesce(BDCANCELAMENTO, 'FALSE') = 'FALSE' and BDDATAEVENTO = ?",
        {Variant(FDadosEmpresa->BDCODEMP), Variant(FCodigoColaborador), Variant(static_cast<int>(taesS2250AvPrevio)),
         Variant(ValorStatus(TStatusEvento::seIntegrado)), Variant::FromDate(DateOf(wData))},
        eaNone);
    return !q->IsEmpty();
}

std::string TevtAvPrevioDorva::GetSelectPosteriores() {
    const std::string wStatus =
        FNaoGerarAlteracao
            ? ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao})
            : ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente});
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.Origem =
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO R on R.BDCODEMP = ARQ.BDCODEMP and R.BDCODIGO = "
        "case when ARQ.BDSTATUS in " +
        ListaStatusSQL({TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seSelecionado,
                        TStatusEvento::seAExcluir}) +
        " and ARQ.BDEVENTOVINC > 0 then ARQ.BDEVENTOVINC else ARQ.BDCODIGO end";
    s.Linha = "R";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS2250AvPrevio) +
             " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
             " and coalesce(ARQ.BDCANCELAMENTO, 'FALSE') = 'FALSE' and ARQ.BDDATAEVENTO = " +
             DataSQL(DateOf(GetDataEvento())) + " and ARQ.BDSTATUS not in " + wStatus +
             " and not exists (select 1 from KRH_ESOCIAL_TARQUIVO V where V.BDCODEMP = ARQ.BDCODEMP and V.BDEVENTOVINC "
             "= ARQ.BDCODIGO and V.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) + ")";
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

void TevtAvPrevioDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    if (FEventoVincAtual != nullptr)
        FEventoVincAtual->BDDATAEVENTO = FDataNotificacaoAntiga > 0 ? DateOf(FDataNotificacaoAntiga) : FDataNotificacao;
}

void TevtAvPrevioDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
    prEvento->SetCANCELAMENTO(FCancelamento);
}

bool TevtAvPrevioDorva::ValidaCampos(int) {
    ClearStringList(Inconsistencias());
    return false;
}

std::string TevtAvPrevioDorva::GerarXML() {
    TevtPadraoQDR::GerarXML();
    const bool wGravaria = (FDadosEmpresa->BDEXPINIESOCIAL || FExportacaoInicial) && !FProcessoAuditor &&
                           !FApenasValidar && !FSomenteValidacaoAudGerarManual && !FValidaCertificado;
    if (FCancelamento && wGravaria) AplicaCancelamento();
    return "";
}

void TevtAvPrevioDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    if (FCancelamento) AplicaCancelamento();
}

void TevtAvPrevioDorva::AplicaCancelamento() {
    // Only the rows of the notice being cancelled: an earlier notice of the same worker (a
    // former contract's) keeps its rows. Each statement touches rows of its own status, so a
    // second call changes nothing.
    const std::vector<Variant> wNotificacao{Variant(FDadosEmpresa->BDCODEMP), Variant(FCodigoColaborador),
                                            Variant(static_cast<int>(taesS2250AvPrevio)),
                                            Variant::FromDate(DateOf(GetDataEvento()))};
    const std::string wOnde =
        " where BDCODEMP = ? and BDCODCOL = ? and BDCODTIPO = ? and coalesce(BDCANCELAMENTO, 'FALSE') = 'FALSE' and "
        "BDDATAEVENTO = ?";
    auto wStatus = [](TStatusEvento prStatus) { return Variant(ValorStatus(prStatus)); };
    std::vector<Variant> wExclusao = wNotificacao;
    wExclusao.insert(wExclusao.end(), {wStatus(TStatusEvento::seAEnviar), wStatus(TStatusEvento::seSelecionado),
                                       wStatus(TStatusEvento::seRetido)});
    std::vector<Variant> wEnviados{wStatus(TStatusEvento::seExcluido)};
    wEnviados.insert(wEnviados.end(), wNotificacao.begin(), wNotificacao.end());
    wEnviados.insert(wEnviados.end(), {wStatus(TStatusEvento::seEnviado), wStatus(TStatusEvento::seAExcluir)});
    std::vector<Variant> wIntegrado{wStatus(TStatusEvento::seExcluidoAposIntegracao), Variant(GetChaveArquivo())};
    wIntegrado.insert(wIntegrado.end(), wNotificacao.begin(), wNotificacao.end());
    wIntegrado.push_back(wStatus(TStatusEvento::seIntegrado));
    TUnidadeTrabalho wUnidade;
    TSQLMGRPool q;
    q->CommandTextParams("delete from KRH_ESOCIAL_TARQUIVO" + wOnde + " and BDSTATUS in (?, ?, ?)", wExclusao,
                         eaExecute);
    q->CommandTextParams("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?" + wOnde + " and BDSTATUS in (?, ?)", wEnviados,
                         eaExecute);
    q->CommandTextParams(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDCHAVEEVTORIGINAL = ?" + wOnde + " and BDSTATUS = ?",
        wIntegrado, eaExecute);
    wUnidade.Confirmar();
}
