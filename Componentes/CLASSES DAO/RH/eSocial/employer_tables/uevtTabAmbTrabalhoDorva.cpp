// Generator of the work-environment table event (S-1060): the environment's data from the
// registration screen or the database, and a run that stores nothing.
#include "uevtTabAmbTrabalhoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"

// The four reference values can be read and set by name. The getter and setter lambdas capture
// this, so they work on the live fields of this instance.
TevtTabAmbTrabalhoDorva::TevtTabAmbTrabalhoDorva(TComponent* AOwner) : TevtTabAmbTrabalhoQDR(AOwner) {
    SetClassName("TevtTabAmbTrabalhoDorva");
    // No event code of its own: the kind stays the base's until a caller sets it.
    PublishProperty(
        "RefAlt", [this] { return Variant(FRefAlt); }, [this](const Variant& v) { FRefAlt = v.AsString(); });
    PublishProperty(
        "RefIniExclusao", [this] { return Variant(FRefIniExclusao); },
        [this](const Variant& v) { FRefIniExclusao = v.AsString(); });
    PublishProperty(
        "RefFimExclusao", [this] { return Variant(FRefFimExclusao); },
        [this](const Variant& v) { FRefFimExclusao = v.AsString(); });
    PublishProperty(
        "ReferenciaInc", [this] { return Variant(FReferenciaInc); },
        [this](const Variant& v) { FReferenciaInc = v.AsInteger(); });
}

TevtTabAmbTrabalhoDorva::~TevtTabAmbTrabalhoDorva() = default;

TevtPadraoQDR* TevtTabAmbTrabalhoDorva::Criar(TComponent* prOwner) {
    return new TevtTabAmbTrabalhoDorva(prOwner);
}

// Refuses whatever the argument is, and does not consult the inherited decision.
bool TevtTabAmbTrabalhoDorva::PodeExportar(bool) {
    return false;
}

// A company with several environments appears once, because of the distinct, and only while its
// BDSITUACAOESOCIAL is 1.
std::string TevtTabAmbTrabalhoDorva::GetSqlEmpresasUsandoTabela(bool) {
    std::string w =
        "select distinct A.BDCODEMP from KRH_BASE_TAMBIENTETRABALHO A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP "
        "where E.BDSITUACAOESOCIAL = 1";
    // With FCodigoEmpresa = 7 the filter keeps company 7 and the companies whose BDCODMATRIZ is 7;
    // zero or less leaves the list unrestricted. The parentheses matter: without them the "or"
    // would let the second group past the BDSITUACAOESOCIAL condition.
    if (FCodigoEmpresa > 0)
        w += " and (A.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " or E.BDCODMATRIZ = " + IntSQL(FCodigoEmpresa) + ")";
    return w + " order by A.BDCODEMP";
}

// The inherited load runs first, then this query overwrites the six fields below. The getters for
// registration, legal nature and eSocial option read them from FDadosEmpresa, so this must run
// before those are called.
void TevtTabAmbTrabalhoDorva::SetDadosEmpresa(int prCodEmp, int prRef) {
    TevtPadraoQDR::SetDadosEmpresa(prCodEmp, prRef);
    const std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(prRef);
    // The left join keeps a company that has no KRH_ESOCIAL_TFASEAMENTO row, with the F columns
    // null; a company absent from VW_TEMPRESAS_REF returns no row at all.
    q->CommandTextParams(
        "select E.BDCODEMP, E.BDCNPJEMP, F.BDOPCAOESOCIAL, R.BDCODNATJUR, F.BDDATAINISST, E.BDMATRIZNAOCADSIS from "
        "TEMPRESAS E join VW_TEMPRESAS_REF R on R.BDCODEMP = E.BDCODEMP left join KRH_ESOCIAL_TFASEAMENTO F on "
        "F.BDCODEMP = E.BDCODEMP where E.BDCODEMP = ?",
        {Variant(prCodEmp)}, eaNone);
    FDadosEmpresa->BDCODEMP = q->FN("BDCODEMP").AsInteger();
    FDadosEmpresa->BDCNPJEMP = q->FN("BDCNPJEMP").AsString();
    FDadosEmpresa->_BDOPCAOESOCIAL = q->FN("BDOPCAOESOCIAL").AsInteger();
    FDadosEmpresa->BDCODNATJUR = q->FN("BDCODNATJUR").AsInteger();
    // A missing date becomes 0, which stands for "no date" in this field.
    FDadosEmpresa->BDDATAINISST = q->FN("BDDATAINISST").IsNull() ? 0 : q->FN("BDDATAINISST").AsDateTime();
    FDadosEmpresa->BDMATRIZNAOCADSIS = q->FN("BDMATRIZNAOCADSIS").AsBoolean();
}

// Empties the findings list and adds nothing to it; the result is the same for any argument.
bool TevtTabAmbTrabalhoDorva::ValidaCampos(int) {
    ClearStringList(FInconsistencias.get());
    return false;
}

std::string TevtTabAmbTrabalhoDorva::GetVersao() {
    return TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva();
}
std::string TevtTabAmbTrabalhoDorva::GetInscEmp() {
    return FDadosEmpresa->BDCNPJEMP;
}
int TevtTabAmbTrabalhoDorva::GetNatJur() {
    return FDadosEmpresa->BDCODNATJUR;
}
int TevtTabAmbTrabalhoDorva::GetOpcaoESoc() {
    return FDadosEmpresa->GetOpcaoESocial();
}
// Answers with the host's current reference at the time of the call, not with FRefAlt.
std::string TevtTabAmbTrabalhoDorva::GetRefAlt() {
    return std::to_string(ContextoHost().WP_REFERENCIA);
}
std::string TevtTabAmbTrabalhoDorva::GetRefIniExclusao() {
    return FRefIniExclusao;
}
std::string TevtTabAmbTrabalhoDorva::GetRefFimExclusao() {
    return FRefFimExclusao;
}

// The pointer is tested first because no query exists until SetDadosAmbTrabalho has run. An open
// query without rows also counts as not loaded.
bool TevtTabAmbTrabalhoDorva::AmbienteCarregado() const {
    return FSQLAmbiente && FSQLAmbiente->Active() && !FSQLAmbiente->IsEmpty();
}

// An attached screen control wins over the database, even when its text is blank. Without a
// control the loaded row answers, and without a row the result is empty. GetDesc follows the same
// order.
std::string TevtTabAmbTrabalhoDorva::GetCodAmb() {
    if (FCCodAmb != nullptr) return Trim(FCCodAmb->Text());
    return AmbienteCarregado() ? FSQLAmbiente->FN("BDCODAMB").AsString() : "";
}

std::string TevtTabAmbTrabalhoDorva::GetDesc() {
    if (FCDesc != nullptr) return Trim(FCDesc->Text());
    return AmbienteCarregado() ? FSQLAmbiente->FN("BDDESCAMB").AsString() : "";
}

// Unlike the code and description, the screen text is not trimmed here.
std::string TevtTabAmbTrabalhoDorva::GetTomador() {
    if (FCTomador != nullptr) return FCTomador->Text();
    return AmbienteCarregado() ? FSQLAmbiente->FN("BDCODTPCC").AsString() : "";
}

// Builds a new list that the caller owns, empty when no query is open. First() rewinds the cursor,
// so repeated calls return the same codes.
std::unique_ptr<TStringList> TevtTabAmbTrabalhoDorva::GetCodFR() {
    auto w = std::make_unique<TStringList>();
    if (FSQLFatoresRisco && FSQLFatoresRisco->Active())
        for (FSQLFatoresRisco->First(); !FSQLFatoresRisco->Eof(); FSQLFatoresRisco->Next())
            w->Add(FSQLFatoresRisco->FN("BDCODROCUPES").AsString());
    return w;
}

// Screen index and stored value both count from 0 and the result from 1: the first item gives 1,
// and no selection (-1) gives 0. FLocal, the fallback, is returned without the shift.
int TevtTabAmbTrabalhoDorva::GetLocal() {
    if (FCLocal != nullptr) return FCLocal->ItemIndex() + 1;
    if (!AmbienteCarregado()) return FLocal;
    return FSQLAmbiente->FN("BDLOCALAMB").AsInteger() + 1;
}

std::string TevtTabAmbTrabalhoDorva::GetInscAmb() {
    std::string w;
    // A control holding only spaces is not empty, so it takes the second branch. There, with no
    // environment loaded, w stays empty.
    if (FCTomador == nullptr || FCTomador->Text().empty())
        w = GetInscEmp();
    else if (AmbienteCarregado())
        w = FSQLAmbiente->FN("BDCNPJTOM").AsString();
    return TDOCTO_Unificado::SemPontuacao(w);
}

bool TevtTabAmbTrabalhoDorva::GetEmpExpInicial() {
    return false;
}
bool TevtTabAmbTrabalhoDorva::InsertSignature() {
    return false;
}

void TevtTabAmbTrabalhoDorva::SetDadosAmbTrabalho(int prEmp, int prCodAmbTrabalho) {
    SetDadosEmpresa(prEmp, ContextoHost().WP_REFERENCIA);
    // Both earlier queries are dropped before either new one runs, so a failure in the first
    // cannot leave another environment's risk factors behind for GetCodFR.
    FSQLAmbiente.reset();
    FSQLFatoresRisco.reset();
    FSQLAmbiente.reset(TSQLMGR::CreateMgr(this));
    // The left join keeps an environment that has no matching KRH_BASE_TCUSTOM row; BDCNPJTOM is
    // then null. The match needs both the centre and the BDCODTPCC code.
    FSQLAmbiente->CommandTextParams(
        "select A.BDCODAMB, A.BDDESCAMB, A.BDLOCALAMB, A.BDCODCENTRO, A.BDCODTPCC, C.BDCNPJTOM from "
        "KRH_BASE_TAMBIENTETRABALHO A left join KRH_BASE_TCUSTOM C on C.BDCODCENTRO = A.BDCODCENTRO and "
        "C.BDCODTPCC = A.BDCODTPCC where A.BDCODEMP = ? and A.BDCODAMB = ?",
        {Variant(prEmp), Variant(prCodAmbTrabalho)}, eaNone);
    FSQLFatoresRisco.reset(TSQLMGR::CreateMgr(this));
    // A factor without a KRH_BASE_TROCUPACIONAL row is left out. The order follows BDCODFR, not
    // the BDCODROCUPES code that GetCodFR returns.
    FSQLFatoresRisco->CommandTextParams(
        "select R.BDCODROCUPES from KRH_BASE_TAMBTRAB_FR F join KRH_BASE_TROCUPACIONAL R on R.BDCODROCUP = F.BDCODFR "
        "where F.BDCODEMP = ? and F.BDCODAMB = ? order by F.BDCODFR",
        {Variant(prEmp), Variant(prCodAmbTrabalho)}, eaNone);
}
