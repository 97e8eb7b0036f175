// Auditor of the company's health-and-safety send configuration.
#include "uaudGeraIncManualDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uevtPadraoQDR.h"

namespace {

// These names are compared as exact text with the owner's ClassName(), so a screen class that is
// renamed without its string here falls through every branch of ProcessaInconformidades and runs
// no rule.
const char* const cAuditoria = "TfrProcessoAuditoreSocial";
const char* const cExportacaoInicial = "TfrProcessoExportacaoInicialeSocial";
const char* const cConfiguracao = "TfrProcessoConfiguracaoEventoSST";
const char* const cLancamento = "TfrLancamentoCondAmbTrab";
const char* const cColaboradores = "TfrCadColaboradores";
const char* const cTreinamento = "TfrProcessoConfiguracaoTreinamentoNR";

// A column absent from the result and a null both read as 0, which the rules take as "no date".
// DateOf drops the time, so comparisons are by whole day.
TDateTime DataOuZero(TSQLMGR& q, const char* prCampo) {
    TField* f = q.FindField(prCampo);
    return f == nullptr || f->IsNull() ? 0 : DateOf(f->AsDateTime());
}

// Absent and null both read as 0, so a caller can't tell a stored 0 from no value. RegraOpcao
// relies on this: an option left null counts as option 0.
int InteiroOuZero(TSQLMGR& q, const char* prCampo) {
    TField* f = q.FindField(prCampo);
    return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

std::string TextoOuVazio(TSQLMGR& q, const char* prCampo) {
    TField* f = q.FindField(prCampo);
    return f == nullptr || f->IsNull() ? "" : f->AsString();
}

// The field readers take a reference and check neither the query nor its cursor, so callers test
// this first or rely on a condition that already has. It is false for a null, closed or empty
// query and for a cursor past the last row.
bool Posicionada(const std::unique_ptr<TSQLMGR>& q) {
    return q && q->Active() && !q->IsEmpty() && !q->Eof();
}

}  // namespace

// Both queries are created with no component owner and held by unique_ptr, so they live exactly as
// long as the auditor. They stay closed until SetSQLConfigEventoSSTTR and SQLColaboradorSST give
// them their text.
TaudGeraIncManualDorva::TaudGeraIncManualDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades),
      FDAOColSST(TSQLMGR::CreateMgr(nullptr)),
      FDAOGeraIncManual(TSQLMGR::CreateMgr(nullptr)),
      FListaInconformidade(std::make_unique<TStringList>()) {}

// The list goes through ClearStringList while it still exists, as it does at the start of each
// run. The unique_ptr destroys the list itself afterwards.
TaudGeraIncManualDorva::~TaudGeraIncManualDorva() {
    TevtPadraoQDR::ClearStringList(FListaInconformidade.get());
}

// Gives an empty text when there is no owner. That matches none of the class names, so an auditor
// without an owner runs no rule.
std::string TaudGeraIncManualDorva::NomeClasseDono() const {
    return Owner() ? Owner()->ClassName() : "";
}

// Rules 448 and 465 report for these two process screens. Under any other owner their condition is
// false and they clear the worker's stored finding instead.
bool TaudGeraIncManualDorva::DonoProcesso() const {
    const std::string c = NomeClasseDono();
    return c == cAuditoria || c == cExportacaoInicial;
}

// A reference set by the caller wins. Otherwise the finding takes BDREFINISST of the configuration
// row, or 0 when there is no row or no value.
int TaudGeraIncManualDorva::ReferenciaAchados() {
    if (FReferencia != 0) return FReferencia;
    return Posicionada(FDAOGeraIncManual) ? InteiroOuZero(*FDAOGeraIncManual, "BDREFINISST") : 0;
}

// Company 12 and worker 345 give "12.345.1". Rules 448 and 465 use this same key to clear a
// finding and to build it. If the two formats ever differ, a corrected worker keeps his old
// finding.
std::string TaudGeraIncManualDorva::ChaveColaborador() const {
    return std::to_string(FCodigoEmpresa) + "." + std::to_string(FCodigoColaborador) + ".1";
}

// Any finding already held in prInconformidade is replaced. The base fills the common part from
// the event, key and title type, and this method then adds the worker, company and reference. The
// worker is whatever FCodigoColaborador holds at that moment, so a rule has to settle it before
// calling.
void TaudGeraIncManualDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                       TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                       int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    TInconformidade& f = *prInconformidade;
    PreencheResultInconformidade(f, prEvento, prChave, prTipoTitulo);
    f.FCodColaborador = FCodigoColaborador;
    f.FReferencia = ReferenciaAchados();
    f.FCodEmpresa = FCodigoEmpresa;
    // This is the company's own flag, BDEXPINIESOCIAL. Rules 447 and 448 test a different column
    // of the same row, BDEXPINIESOCIAL2240.
    f.FInicial = Posicionada(FDAOGeraIncManual) && TextoOuVazio(*FDAOGeraIncManual, "BDEXPINIESOCIAL") == "TRUE";
    FGerouInconformidade = true;
}

// The order matters. The kind is stored before ProcessaInconformidades chooses the rules by it,
// the configuration row is opened before any rule reads it, and the previous run's findings are
// cleared before new ones are added.
void TaudGeraIncManualDorva::ExecuteInconformidade(TTipoInconformidade prTipoInc) {
    TaudPadraoQDR::ExecuteInconformidade(prTipoInc);
    FGerouInconformidade = false;
    FTipoInconformidade = prTipoInc;
    // Set after the base call, so it holds here whatever the base has left in it.
    FPodeFazerAuditoria = true;
    SetSQLConfigEventoSSTTR();
    TevtPadraoQDR::ClearStringList(FListaInconformidade.get());
    ProcessaInconformidades(FListaInconformidade.get());
}

void TaudGeraIncManualDorva::SetSQLConfigEventoSSTTR() {
    // The reference fills the first placeholder and the company the last. The phase and monthly
    // rows are left joins, so a company without them still gives its row, with nulls that the
    // readers turn into 0 or empty text. A company with no configuration row gives an empty
    // result. The category subquery takes one category from 101 to 399, and its null tells
    // ExisteColaborador that there is no such worker.
    const int wRef = FReferencia != 0 ? FReferencia : ContextoHost().WP_REFERENCIA;
    // The company's monthly row in force at the reference: the latest not after it (the
    // earliest one when every row is later).
    FDAOGeraIncManual->CommandTextParams(
        "select CFG.BDENVIOS2210, CFG.BDENVIOS2220, CFG.BDENVIOS2240, CFG.BDDATAINICIALTR, "
        "coalesce(CFG.BDEXPINIESOCIAL2240, 'FALSE') as BDEXPINIESOCIAL2240, coalesce(E.BDEXPINIESOCIAL, 'FALSE') as "
        "BDEXPINIESOCIAL, E.BDSITUACAOESOCIAL, case when coalesce(E.BDCODMATRIZ, 0) = 0 then E.BDCODEMP else "
        "E.BDCODMATRIZ end as BDCODMATRIZ, F.BDDATAINISST, F.BDOPCAOESOCIAL, F.BDREFINISST, coalesce(R.BDSITEMP, "
        "'FALSE') as BDSITEMP, R.BDNOMEMP, (select first 1 G.BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS G "
        "where G.BDCODEMP = E.BDCODEMP and G.BDCATEGORIAESOCIAL > 100 and G.BDCATEGORIAESOCIAL < 400) as "
        "BDCATEGORIAESOCIAL from KRH_EMP_ESOCIAL_TCONFIGSST CFG join TEMPRESAS E on E.BDCODEMP = CFG.BDCODEMP left "
        "join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = CFG.BDCODEMP left join TEMPRESAS_REF R on R.BDCODEMP = "
        "CFG.BDCODEMP and R.BDREFEMP = coalesce(" +
            RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = CFG.BDCODEMP", "?") +
            ", (select min(R3.BDREFEMP) from TEMPRESAS_REF R3 where R3.BDCODEMP = "
            "CFG.BDCODEMP)) where CFG.BDCODEMP = ?",
        {Variant(wRef), Variant(FCodigoEmpresa)}, eaNone);
}

// The six parameters follow the placeholders as they appear in the text: reference for the name,
// date for the motive, date twice for the situation's period, then company and reference for the
// worker's row. A new placeholder must get its value at the same position. Entry, rescission and
// situation are left joins, so a worker with none of them still has a row, with those columns
// null.
void TaudGeraIncManualDorva::SQLColaboradorSST() {
    const int wRef = ContextoHost().WP_REFERENCIA;
    // The host's current date may be unset, and then its Hoje() is used. The same day serves the
    // motive and both ends of the situation's period.
    TDateTime wHoje = ContextoHost().DataAtual();
    if (wHoje <= 0) wHoje = ContextoHost().Hoje();
    const Variant wData = Variant::FromDate(DateOf(wHoje));
    FDAOColSST->CommandTextParams(
        "select F.BDCODCOL, F.BDOCORRENCIACOL, F.BDREFCOL, F.BDCATEGORIAESOCIAL, F.BDREGPREV, COL.BDMATRICULA, "
        "COL.BDCPFCOL, (" +
            LinhaEmVigorSQL("CAD.BDNOMCOL", "KRH_EMP_TCOLCON_CAD", "CAD", "BDREFCOL",
                            "CAD.BDCODEMP = F.BDCODEMP and CAD.BDCODCOL = F.BDCODCOL", "?") +
            ") as BDNOMCOL, CA.BDCHAVE, CA.BDDATAINI, RES.BDDATARESCISAO, SIT.BDCODSIT, (select first 1 "
            "P.BDCODMOTESSIT from KRH_BASE_TPREPSIT_DIA P where P.BDCODSIT = SIT.BDCODSIT and P.BDDATASTD <= ? order "
            "by P.BDDATASTD desc) as BDCODMOTESSIT from KRHF_EMP_TCOLCON_FGTSGPS F join KRH_EMP_TCOLCON COL on "
            "COL.BDCODEMP = F.BDCODEMP and COL.BDCODCOL = F.BDCODCOL left join KSST_EMP_CONDAMB CA on CA.BDCODEMP = "
            "F.BDCODEMP and CA.BDCODCOL = F.BDCODCOL left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = F.BDCODEMP "
            "and RES.BDCODCOL = F.BDCODCOL left join KRH_EMP_TSITCOL SIT on SIT.BDCODEMP = F.BDCODEMP and SIT.BDCODCOL "
            "= F.BDCODCOL and SIT.BDDATAINISIT <= ? and "
            "(SIT.BDDATAFIMSIT is null or SIT.BDDATAFIMSIT >= ?) where F.BDCODEMP = ? and F.BDREFCOL = " +
            RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "F2", "BDREFCOL",
                          "F2.BDCODEMP = F.BDCODEMP and F2.BDCODCOL = F.BDCODCOL", "?") +
            " order by F.BDCODCOL, CA.BDCHAVE",
        {Variant(wRef), wData, wData, wData, Variant(FCodigoEmpresa), Variant(wRef)}, eaNone);
}

// The answer comes from the category column of the configuration row and not from the worker
// query, so the option rules can use it before SQLColaboradorSST has run.
bool TaudGeraIncManualDorva::ExisteColaborador() {
    return Posicionada(FDAOGeraIncManual) && InteiroOuZero(*FDAOGeraIncManual, "BDCATEGORIAESOCIAL") > 0;
}

// A company without a monthly row reads as 'FALSE' through the query's coalesce, so it counts as
// active.
bool TaudGeraIncManualDorva::IsEmpresaInativa() {
    return Posicionada(FDAOGeraIncManual) && TextoOuVazio(*FDAOGeraIncManual, "BDSITEMP") == "TRUE";
}

// This and SiteSocial give 0 when there is no configuration row. Rule 446 looks for 2 and 1, so it
// gives no finding then.
int TaudGeraIncManualDorva::AmbienteESocial() {
    return Posicionada(FDAOGeraIncManual) ? InteiroOuZero(*FDAOGeraIncManual, "BDOPCAOESOCIAL") : 0;
}

int TaudGeraIncManualDorva::SiteSocial() {
    return Posicionada(FDAOGeraIncManual) ? InteiroOuZero(*FDAOGeraIncManual, "BDSITUACAOESOCIAL") : 0;
}

// Occurrences 0, 1 and 5 mean no exposure here, and a null reads as 0. With any other value, such
// as 4, the test is true and also moves FCodigoColaborador and FChave to the current row, which
// the finding's key then uses.
bool TaudGeraIncManualDorva::TemAgNocivo() {
    if (!Posicionada(FDAOColSST)) return false;
    const int wOcorrencia = InteiroOuZero(*FDAOColSST, "BDOCORRENCIACOL");
    if (wOcorrencia == 0 || wOcorrencia == 1 || wOcorrencia == 5) return false;
    FCodigoColaborador = InteiroOuZero(*FDAOColSST, "BDCODCOL");
    FChave = InteiroOuZero(*FDAOColSST, "BDCHAVE");
    return true;
}

// BDCHAVE comes from a left join, so a worker without an environmental-condition entry reads as 0
// and gives false. When there is an entry, the current worker and key move to this row as a side
// effect.
bool TaudGeraIncManualDorva::TemPPP() {
    if (!Posicionada(FDAOColSST) || InteiroOuZero(*FDAOColSST, "BDCHAVE") == 0) return false;
    FCodigoColaborador = InteiroOuZero(*FDAOColSST, "BDCODCOL");
    FChave = InteiroOuZero(*FDAOColSST, "BDCHAVE");
    return true;
}

// The category has to be in the list, or be one of 300 to 399 with BDREGPREV at 0 or null. For
// 301, the integer division 301 / 100 gives 3, so BDREGPREV decides; for 410 it gives 4 and the
// answer is false.
bool TaudGeraIncManualDorva::TemCategoriaeSocialValida() {
    if (!Posicionada(FDAOColSST)) return false;
    const int c = InteiroOuZero(*FDAOColSST, "BDCATEGORIAESOCIAL");
    static const int cValidas[] = {101, 102, 103, 105, 106, 107, 108, 111, 201, 202, 731, 734, 738};
    for (const int v : cValidas)
        if (c == v) return true;
    if (c / 100 == 3) return InteiroOuZero(*FDAOColSST, "BDREGPREV") == 0;
    return false;
}

// Both queries must stand on a row, since their fields are read with no check here. The row is
// matched by head office, reference, CPF and error code, so a worker with two early entries has
// one row, updated the second time. BDCODTIPO comes from FInconformidade, which rule 447 prepares
// beforehand.
void TaudGeraIncManualDorva::SetColaboradoresErro(TTipoArquivoeSocial prEvento, int prCodInc) {
    TSQLMGRPool q;
    // Names and documents go as parameters: an apostrophe in a name is a name, not SQL.
    q->CommandTextParams(
        "UPDATE OR INSERT INTO KRH_ESOCIAL_ERRO_COL (BDCODMATRIZ, BDREFERENCIA, BDCPF, BDMATRICULA, BDCATEGORIA, "
        "BDCODERRO, BDCODEVENTO, BDCODTIPO, BDCODEMP, BDCODCOL, BDNOMEMP, BDNOMCOL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?) MATCHING (BDCODMATRIZ, BDREFERENCIA, BDCPF, BDCODERRO)",
        {Variant(InteiroOuZero(*FDAOGeraIncManual, "BDCODMATRIZ")),
         Variant(InteiroOuZero(*FDAOGeraIncManual, "BDREFINISST")), Variant(TextoOuVazio(*FDAOColSST, "BDCPFCOL")),
         Variant(TextoOuVazio(*FDAOColSST, "BDMATRICULA")), Variant(InteiroOuZero(*FDAOColSST, "BDCATEGORIAESOCIAL")),
         Variant(prCodInc), Variant(static_cast<int>(prEvento)), Variant(FInconformidade.FTipo),
         Variant(FCodigoEmpresa), Variant(InteiroOuZero(*FDAOColSST, "BDCODCOL")),
         Variant(TextoOuVazio(*FDAOGeraIncManual, "BDNOMEMP")), Variant(TextoOuVazio(*FDAOColSST, "BDNOMCOL"))},
        eaExecute);
}

bool TaudGeraIncManualDorva::DataIniCondicao(TTipoArquivoeSocial prEvento, int prCodInc) {
    // The finding of this check belongs to the company. With the worker at 0,
    // MontaResultInconformidade stores no worker and FIndexFields adds no worker line.
    FCodigoColaborador = 0;
    if (!Posicionada(FDAOGeraIncManual) || !FDAOColSST->Active()) return false;
    const TDateTime wInicioSST = DataOuZero(*FDAOGeraIncManual, "BDDATAINISST");
    // The rule's earlier rows go first, under the head-office code the rows are written with:
    // a worker whose entry was corrected leaves no row behind.
    {
        // The block ends this query's life before the loop, where each SetColaboradoresErro takes
        // one of its own.
        TSQLMGRPool q;
        q->CommandTextParams("delete from KRH_ESOCIAL_ERRO_COL where BDCODMATRIZ = ? and BDCODERRO = ?",
                             {Variant(InteiroOuZero(*FDAOGeraIncManual, "BDCODMATRIZ")), Variant(prCodInc)}, eaExecute);
    }
    bool wResultado = false;
    // First() is needed because the per-worker loop has left the cursor past the last row.
    for (FDAOColSST->First(); !FDAOColSST->Eof(); FDAOColSST->Next()) {
        const TDateTime wIni = DataOuZero(*FDAOColSST, "BDDATAINI");
        // Skips workers with no entry or no start date, and entries that start on the SST start
        // day or later. With a start of 2023-01-01, an entry of 2022-12-31 is written and one of
        // 2023-01-01 is not. With no SST start the limit is 0, so every dated entry is skipped.
        if (wIni <= 0 || wIni >= wInicioSST) continue;
        SetColaboradoresErro(prEvento, prCodInc);
        wResultado = true;
    }
    return wResultado;
}

// Registers the finding with the inconsistencies manager under readable lines such as "Empresa: 12
// - name". The worker line is added for a positive code, so a company-level finding shows the
// company alone.
void TaudGeraIncManualDorva::FIndexFields(const TInconformidade& prInconformidade) {
    if (FCodigoEmpresa == 0 && FCodigoColaborador == 0) return;
    TIndexFieldsKey wChaves;
    wChaves.push_back("Empresa: " + std::to_string(FCodigoEmpresa) + " - " +
                      (Posicionada(FDAOGeraIncManual) ? TextoOuVazio(*FDAOGeraIncManual, "BDNOMEMP") : ""));
    if (FCodigoColaborador > 0)
        wChaves.push_back("Colaborador: " + std::to_string(FCodigoColaborador) + " - " +
                          (Posicionada(FDAOColSST) ? TextoOuVazio(*FDAOColSST, "BDNOMCOL") : ""));
    FGerouInconformidade = true;
    TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Owner(), &prInconformidade, wChaves, FInconsistencia, false,
                                                       nullptr);
}

// ---- rules ----

std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::RegraOpcao(int prNumero, TTipoArquivoeSocial prEvento,
                                                                    const char* prColuna, int prValor) {
    // An empty pointer means "no finding" in all the rules. The stored finding is cleared before
    // any test, so a corrected option, a company that became inactive or a missing catalogue entry
    // leaves none behind.
    std::unique_ptr<TInconformidade> w;
    DeleteInconformidadesManual(FCodigoEmpresa, prNumero, static_cast<int>(prEvento), 0, "");
    const int wOpcao = Posicionada(FDAOGeraIncManual) ? InteiroOuZero(*FDAOGeraIncManual, prColuna) : 0;
    // Each option column has a rule for 0 and one for 2. With BDENVIOS2210 at 2, rule 291 clears
    // and stops here while 292 goes on to report; with 1, both stop. Without a configuration row
    // the option reads as 0, but ExisteColaborador is then false, so nothing is reported.
    if (wOpcao != prValor || !ExisteColaborador() || IsEmpresaInativa()) return w;
    if (!SearchDescricaoInconformidade(prNumero, {Variant(FCodigoEmpresa)})) return w;
    MontaResultInconformidade(w, prEvento, std::to_string(FCodigoEmpresa), 1);
    return w;
}

std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoCatInvalido() {
    return RegraOpcao(291, taesS2210CAT, "BDENVIOS2210", 0);
}
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoCatInvalido2() {
    return RegraOpcao(292, taesS2210CAT, "BDENVIOS2210", 2);
}
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoAsoInvalido() {
    return RegraOpcao(293, taesS2220Monit, "BDENVIOS2220", 0);
}
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoAsoInvalido2() {
    return RegraOpcao(294, taesS2220Monit, "BDENVIOS2220", 2);
}
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoPPPInvalido() {
    return RegraOpcao(295, taesS2240ExpRisco, "BDENVIOS2240", 0);
}
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoPPPInvalido2() {
    return RegraOpcao(296, taesS2240ExpRisco, "BDENVIOS2240", 2);
}

// Pairs with rule 290: this one takes the missing date and that one a date outside the span, so
// one row can't give both. It asks in addition that BDSITUACAOESOCIAL is not 0.
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoDataEmBranco() {
    std::unique_ptr<TInconformidade> w;
    DeleteInconformidadesManual(FCodigoEmpresa, 289, static_cast<int>(taesS2200Admissao), 0, "");
    if (!Posicionada(FDAOGeraIncManual) || DataOuZero(*FDAOGeraIncManual, "BDDATAINICIALTR") > 0) return w;
    if (!ExisteColaborador() || SiteSocial() == 0 || IsEmpresaInativa()) return w;
    if (!SearchDescricaoInconformidade(289, {Variant(FCodigoEmpresa)})) return w;
    MontaResultInconformidade(w, taesS2200Admissao, std::to_string(FCodigoEmpresa), 2);
    return w;
}

std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoDataInvalido() {
    std::unique_ptr<TInconformidade> w;
    DeleteInconformidadesManual(FCodigoEmpresa, 290, static_cast<int>(taesS2200Admissao), 0, "");
    if (!Posicionada(FDAOGeraIncManual)) return w;
    // A missing date reads as 0 and is left to rule 289. Both ends of the span below are valid:
    // 2021-07-19 and 2022-05-23 pass, while 2021-07-18 and 2022-05-24 are reported.
    const TDateTime d = DataOuZero(*FDAOGeraIncManual, "BDDATAINICIALTR");
    if (d <= 0 || !ExisteColaborador() || IsEmpresaInativa()) return w;
    // A start outside the span of the training obligation's dates is invalid.
    if (d >= EncodeDate(2021, 7, 19) && d <= EncodeDate(2022, 5, 23)) return w;
    if (!SearchDescricaoInconformidade(290, {Variant(FCodigoEmpresa)})) return w;
    MontaResultInconformidade(w, taesS2200Admissao, std::to_string(FCodigoEmpresa), 1);
    return w;
}

// Unlike the option rules, the stored finding is cleared at the end, when there is no early entry
// or no catalogue entry to describe it. The finding is one for the company, while the workers
// concerned go to the error table through DataIniCondicao.
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoDataPPP() {
    std::unique_ptr<TInconformidade> w;
    // The error rows take the type of this rule's own entry.
    const bool wCatalogo = SearchDescricaoInconformidade(447, {Variant(FCodigoEmpresa)});
    // FInconformidade is shared by the rules, so without this reset the error rows could carry the
    // type of an entry that an earlier rule had looked up.
    if (!wCatalogo) FInconformidade = TDBRegistroInconformidade();
    const bool wExpIni =
        Posicionada(FDAOGeraIncManual) && TextoOuVazio(*FDAOGeraIncManual, "BDEXPINIESOCIAL2240") == "TRUE";
    bool wAchou = false;
    if (ExisteColaborador() && wExpIni && !IsEmpresaInativa()) wAchou = DataIniCondicao(taesS2240ExpRisco, 447);
    if (!wAchou || !wCatalogo) {
        DeleteInconformidadesManual(FCodigoEmpresa, 447, static_cast<int>(taesS2240ExpRisco), 0, "");
        return w;
    }
    MontaResultInconformidade(w, taesS2240ExpRisco, std::to_string(FCodigoEmpresa), 1);
    FIndexFields(*w);
    return w;
}

// Looks for a worker exposed to a harmful agent who has no environmental-condition entry.
// Occurrence 4 with a null BDCHAVE, for example, is reported, and the same worker with an entry
// has his finding cleared.
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_ConfigEventoVerificaPPP() {
    std::unique_ptr<TInconformidade> w;
    const bool wExpIni =
        Posicionada(FDAOGeraIncManual) && TextoOuVazio(*FDAOGeraIncManual, "BDEXPINIESOCIAL2240") == "TRUE";
    // The tests stop at the first false one, and TemAgNocivo and TemPPP may move the current
    // worker. The key is therefore built after this line, from whichever worker is then current.
    const bool wCondicao =
        DonoProcesso() && ExisteColaborador() && wExpIni && TemAgNocivo() && !TemPPP() && !IsEmpresaInativa();
    if (!wCondicao) {
        DeleteInconformidadesManual(FCodigoEmpresa, 448, static_cast<int>(taesS2240ExpRisco), FCodigoColaborador,
                                    ChaveColaborador());
        return w;
    }
    if (!SearchDescricaoInconformidade(448, {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)})) return w;
    MontaResultInconformidade(w, taesS2240ExpRisco, ChaveColaborador(), 1);
    FIndexFields(*w);
    return w;
}

// Looks for a worker with no entry although option BDENVIOS2240 is 1. His category must be valid,
// his contract must reach past 2022 and his situation must be accepted. Exposure isn't tested,
// unlike in rule 448.
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_LancPPP() {
    std::unique_ptr<TInconformidade> w;
    bool wCondicao = DonoProcesso() && Posicionada(FDAOGeraIncManual) &&
                     InteiroOuZero(*FDAOGeraIncManual, "BDENVIOS2240") == 1 && !TemPPP() && TemCategoriaeSocialValida();
    // A true condition implies that TemCategoriaeSocialValida found the worker query on a row, so
    // the fields below can be read with no further test.
    if (wCondicao) {
        const TDateTime wRescisao = DataOuZero(*FDAOColSST, "BDDATARESCISAO");
        const int wSit = InteiroOuZero(*FDAOColSST, "BDCODSIT");
        const int wMotivo = InteiroOuZero(*FDAOColSST, "BDCODMOTESSIT");
        // No rescission counts as active, and so does one from 2023-01-01 on. A rescission dated
        // 2022-12-31 or earlier leaves the worker out.
        const bool wAtivo = wRescisao <= 0 || wRescisao > EncodeDate(2022, 12, 31);
        // No situation in force on the day reads as 0 and is accepted. A worker in a situation is
        // accepted when its motive is 15, 16, 17 or 20; a situation without a motive reads as
        // motive 0 and is not.
        const bool wSituacao =
            wSit == 0 || (wSit > 0 && (wMotivo == 15 || wMotivo == 16 || wMotivo == 17 || wMotivo == 20));
        wCondicao = wAtivo && wSituacao;
    }
    if (!wCondicao) {
        DeleteInconformidadesManual(FCodigoEmpresa, 465, static_cast<int>(taesS2240ExpRisco), FCodigoColaborador,
                                    ChaveColaborador());
        return w;
    }
    if (!SearchDescricaoInconformidade(465, {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)})) return w;
    MontaResultInconformidade(w, taesS2240ExpRisco, ChaveColaborador(), 2);
    FIndexFields(*w);
    return w;
}

// Depends on the company's registration and phase alone. Workers aren't asked for, so a company
// without any can still have this finding.
std::unique_ptr<TInconformidade> TaudGeraIncManualDorva::Get_Inc_aud_Valida_TipoAmbienteTransmissao() {
    std::unique_ptr<TInconformidade> w;
    DeleteInconformidadesManual(FCodigoEmpresa, 446, static_cast<int>(taesS1000InfoEmpregador), 0, "");
    if (AmbienteESocial() != 2 || SiteSocial() != 1 || IsEmpresaInativa()) return w;
    if (!SearchDescricaoInconformidade(446, {Variant(FCodigoEmpresa)})) return w;
    MontaResultInconformidade(w, taesS1000InfoEmpregador, std::to_string(FCodigoEmpresa), 1);
    return w;
}

// ---- run ----

void TaudGeraIncManualDorva::Roda(int prNumero, const char* prNome, TRegra prRegra, TStringList* prLista) {
    // Recorded before the call, so a rule that throws is still listed among those that ran.
    FRegrasExecutadas.push_back(prNumero);
    std::unique_ptr<TInconformidade> w;
    // A rule that fails gives nothing; the run goes on with the next one.
    try {
        // The rule is called through a member pointer on this same auditor, so rules share its
        // queries and current worker, and what one leaves there is seen by the next.
        w = (this->*prRegra)();
    } catch (const std::exception&) {
        w.reset();
    }
    (void)prNome;
    // Called for an empty result too, so the base's AddInconformidade has to accept a null
    // finding.
    AddInconformidade(std::move(w), prLista);
}

// Works in three stages: reset the run's records, run the rules that the kind and the owner's
// class choose, then write the findings in one script. The configuration query must be open
// already, which ExecuteInconformidade sees to.
void TaudGeraIncManualDorva::ProcessaInconformidades(TStringList* prListaInconformidadeArg) {
    TStringList* prLista = prListaInconformidadeArg;
    FRegrasExecutadas.clear();
    // Statements still in the caller's script list are dropped here, so the script run at the end
    // holds this run's alone.
    if (FScriptInconformidades) FScriptInconformidades->Clear();
    using A = TaudGeraIncManualDorva;
    const std::string wDono = NomeClasseDono();
    auto wOpcoes = [&] {
        Roda(291, "ConfigEventoCatInvalido", &A::Get_Inc_aud_Valida_ConfigEventoCatInvalido, prLista);
        Roda(292, "ConfigEventoCatInvalido2", &A::Get_Inc_aud_Valida_ConfigEventoCatInvalido2, prLista);
        Roda(293, "ConfigEventoAsoInvalido", &A::Get_Inc_aud_Valida_ConfigEventoAsoInvalido, prLista);
        Roda(294, "ConfigEventoAsoInvalido2", &A::Get_Inc_aud_Valida_ConfigEventoAsoInvalido2, prLista);
        Roda(295, "ConfigEventoPPPInvalido", &A::Get_Inc_aud_Valida_ConfigEventoPPPInvalido, prLista);
        Roda(296, "ConfigEventoPPPInvalido2", &A::Get_Inc_aud_Valida_ConfigEventoPPPInvalido2, prLista);
    };
    // Opens the worker query and runs both worker rules on each row. The query stays open
    // afterwards, with its cursor past the end.
    auto wPorColaborador = [&] {
        SQLColaboradorSST();
        for (FDAOColSST->First(); !FDAOColSST->Eof(); FDAOColSST->Next()) {
            // Set before the rules because either may stop before its own tests reach the worker,
            // and it then clears by FCodigoColaborador. Without this line it would clear the
            // previous row's worker.
            FCodigoColaborador = InteiroOuZero(*FDAOColSST, "BDCODCOL");
            Roda(448, "ConfigEventoVerificaPPP", &A::Get_Inc_aud_Valida_ConfigEventoVerificaPPP, prLista);
            Roda(465, "LancPPP", &A::Get_Inc_aud_Valida_LancPPP, prLista);
        }
    };
    if (FTipoInconformidade == tpConfigSSTTR) {
        if (wDono == cConfiguracao) {
            wOpcoes();
        } else if (wDono == cAuditoria) {
            wOpcoes();
            wPorColaborador();
            Roda(289, "ConfigEventoDataEmBranco", &A::Get_Inc_aud_Valida_ConfigEventoDataEmBranco, prLista);
            Roda(290, "ConfigEventoDataInvalido", &A::Get_Inc_aud_Valida_ConfigEventoDataInvalido, prLista);
        } else if (wDono == cExportacaoInicial) {
            wOpcoes();
            wPorColaborador();
            // Must come after wPorColaborador, which opens the worker query: DataIniCondicao gives
            // false on a closed one.
            Roda(447, "ConfigEventoDataPPP", &A::Get_Inc_aud_Valida_ConfigEventoDataPPP, prLista);
        } else if (wDono == cLancamento) {
            wOpcoes();
            Roda(465, "LancPPP", &A::Get_Inc_aud_Valida_LancPPP, prLista);
            Roda(448, "ConfigEventoVerificaPPP", &A::Get_Inc_aud_Valida_ConfigEventoVerificaPPP, prLista);
        } else if (wDono == cColaboradores) {
            wOpcoes();
            Roda(447, "ConfigEventoDataPPP", &A::Get_Inc_aud_Valida_ConfigEventoDataPPP, prLista);
        } else if (wDono == cTreinamento) {
            Roda(289, "ConfigEventoDataEmBranco", &A::Get_Inc_aud_Valida_ConfigEventoDataEmBranco, prLista);
            Roda(290, "ConfigEventoDataInvalido", &A::Get_Inc_aud_Valida_ConfigEventoDataInvalido, prLista);
        }
    } else if (FTipoInconformidade == tpPorEvento) {
        // The environment rule belongs to the per-event kind, so a configuration run doesn't
        // include it, even for the audit and initial-export screens.
        if (wDono == "TfrCadEmpresas" || wDono == cAuditoria || wDono == cExportacaoInicial)
            Roda(446, "TipoAmbienteTransmissao", &A::Get_Inc_aud_Valida_TipoAmbienteTransmissao, prLista);
    }

    TStringList wScriptLocal;
    // Without a script list from the caller, a local one serves, so the findings are written in
    // either case.
    TStringList* wScript = FScriptInconformidades ? FScriptInconformidades : &wScriptLocal;
    for (int i = 0; i < prLista->Count(); ++i) {
        // An object of another type, or an entry with no object, gives null and is skipped.
        const auto* wInc = dynamic_cast<const TInconformidade*>(prLista->Objects(i));
        if (wInc != nullptr) TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(this, wInc, wScript);
    }
    if (wScript->Count() > 0) {
        TDAOFactory::Executa_Script(*wScript, false, false, "", 0, false);
        // The list may be the caller's, so it is emptied once executed; otherwise a later
        // execution of it would repeat these statements.
        wScript->Clear();
    }
}
