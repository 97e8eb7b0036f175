// The end of a worker without employment bond (S-2399): the person's termination, its
// demonstratives (a director's pay items of the termination month) and the documents of both
// layouts.
#include "uevtTSVTerminoDorva.h"

#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uEstabelecimento.h"
#include "QDRPackagesComponents/uRubrica.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDRPackagesComponents/uVinculo.h"
#include "QDReSocial2PackagesComponents/Uevttsvtermino_1_2.h"
#include "QDReSocialPackagesComponents/Uevttsvtermino_1_3.h"
#include "uArquivoEventos.h"
#include "uCreditoConsignado.h"
#include "uFragmentosSQL.h"
#include "uGeracaoeSocial.h"
#include "uItensDocumentoVerbas.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uSeguimentosDesligamento.h"
#include "uaudTSVTerminoDorva.h"
#include "uevtExclusaoDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"
#include "uevtRemunDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

using ItensDocumentoVerbas::CodigoInteiro;
using ItensDocumentoVerbas::Curto;
using ItensDocumentoVerbas::Dinheiro;
using ItensDocumentoVerbas::IdentificaItem;

// Rows that no longer stand for the person's event: excluded (4, 5, 7) or superseded (6, 8, 11).
constexpr int cStatusFora[] = {4, 5, 6, 7, 8, 11};
// The later changes a termination excludes: pending, held, sent, integrated, waiting for the registration.
const std::vector<TStatusEvento> cStatusExcluir{TStatusEvento::seAEnviar, TStatusEvento::seRetido,
                                                TStatusEvento::seEnviado, TStatusEvento::seIntegrado,
                                                TStatusEvento::seAguardandoCadastro};
// The eSocial termination reason that is not reported here.
constexpr int cMotivoNaoInformado = 99;

// The array is taken by reference so that its length is deduced: a status added to the constant
// reaches the SQL list with no other change. The separator goes before the second and later values
// only, so {4, 5, 6} gives "4, 5, 6", ready to stand inside "not in (...)".
template <size_t N>
std::string Lista(const int (&prValores)[N]) {
    std::string w;
    for (int c : prValores) w += (w.empty() ? "" : ", ") + IntSQL(c);
    return w;
}

TDateTime Dia(int prAno, int prMes, int prDia) {
    return EncodeDate(prAno, prMes, prDia);
}

}  // namespace

TevtTSVTerminoDorva::TevtTSVTerminoDorva(TComponent* AOwner) : TevtVerbasPadrao(AOwner) {
    FTipoArquivoeSocial = taesS2399TSVTermino;
    // Exposes the end date under a property name for callers that work through Variants. A null or
    // empty value is stored as 0, which the tests "FDataTermino > 0" below read as no date given.
    PublishProperty(
        "DataTermino", [this] { return Variant::FromDate(FDataTermino); },
        [this](const Variant& v) { FDataTermino = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    // The auditor keeps company with this object through raw pointers: it receives this and an
    // object held by the base. As a member of the derived class it is destroyed before the base
    // part, so the base's object outlives it.
    FClassAud_TSVTerminoDorva = std::make_unique<TaudTSVTerminoDorva>(this, FSCriptInconformidades.get());
}

// Defaulted here and not in the header because the header only forward-declares the auditor, and
// unique_ptr needs the complete type to delete it.
TevtTSVTerminoDorva::~TevtTSVTerminoDorva() = default;

// True means that findings exist, not that the fields are valid. The base's return value is
// dropped and the list is cleared after its call, so only what this class's own auditor adds
// decides the result.
bool TevtTSVTerminoDorva::ValidaCampos(int prCadastro) {
    TevtVerbasPadrao::ValidaCampos(prCadastro);
    ClearStringList(FInconsistencias.get());
    if (PodeValidar()) {
        // The auditor is loaded with FCodcol, the code BeforeExecuteColCon reads from the current
        // row, not with FCodigoColaborador, which is 0 when the whole company is selected.
        FClassAud_TSVTerminoDorva->LoadClass(this, FCodcol);
        FClassAud_TSVTerminoDorva->ProcessaInconformidades(FInconsistencias.get());
    }
    return FInconsistencias->Count() > 0;
}

// In a month run with the event date 2024-03-15 this gives 202403; otherwise 0. The value must be
// fixed before the first row is handled, because BeforeExecuteColCon then overwrites FDataEvento.
int TevtTSVTerminoDorva::ReferenciaDaSelecao() {
    if (FRefSelecao < 0)
        FRefSelecao = TGeracaoeSocial::GeradorDoMes(*this) && FDataEvento > 0 ? RefDe(DateOf(FDataEvento)) : 0;
    return FRefSelecao;
}

TevtPadraoQDR* TevtTSVTerminoDorva::Criar(TComponent* prOwner) {
    return new TevtTSVTerminoDorva(prOwner);
}

std::string TevtTSVTerminoDorva::GetDescricaoEvento() {
    return "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término";
}

std::string TevtTSVTerminoDorva::CondicaoPessoa(const std::string& prAlias) {
    // A third party and a worker may share a code: each is matched on its own column.
    if (GetIsTerceiro()) return prAlias + ".BDCODTER = " + IntSQL(FCodigoTerceiro);
    // PreencheEvento stores a third party's code in both BDCODCOL and BDCODTER, so the worker's
    // condition also demands an empty or zero BDCODTER. Without it, worker 15 would match the
    // events of third party 15. The coalesce lets rows with a null BDCODTER count as the worker's.
    return prAlias + ".BDCODCOL = " + IntSQL(FCodigoColaborador) + " and coalesce(" + prAlias + ".BDCODTER, 0) = 0";
}

// Builds one of two selects. The third-party one aliases its columns to the worker's names
// (BDCODTER as BDCODCOL, BDCGCTER as BDCPFCOL) and fills others with typed nulls, so the same
// row-reading code serves both. It returns no termination date; BeforeExecuteColCon takes that
// from the object.
std::string TevtTSVTerminoDorva::GetSqlColCon(bool /*prDemitidos*/) {
    if (FCodigoTerceiro > 0) {
        // The end date is the caller's (DataTermino, or the event date given); the row only
        // identifies the third party with a service to the company.
        const TDateTime wFim = DateOf(FDataTermino > 0 ? FDataTermino : FDataEvento);
        // The join yields one row per service, and the grouping folds them into one person whose
        // start is the earliest service date. A third party with no service to this company gives
        // no row. Without an end date the reference 999999, later than any real month, stands in
        // for the category lookup.
        return "select S.BDCODEMP, T.BDCODTER as BDCODCOL, T.BDCODTER, T.BDCGCTER as BDCPFCOL, T.BDNOMETER as "
               "BDNOMCOL, cast(null as varchar(30)) as BDMATRICULA, min(S.BDDATASERV) as BDDATAADMCOL, "
               "cast(null as date) as BDDATATRFCOL, coalesce(T.BDEXPINIESOCIALTER, 'FALSE') as BDEXPINIESOCIALCOL, "
               "0 as BDCONTRCOL, cast(null as varchar(20)) as BDPISCOL, (" +
               LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "F", "BDREFTERC",
                               "F.BDCODTER = T.BDCODTER", IntSQL(wFim > 0 ? RefDe(wFim) : 999999)) +
               ") as BDCATEGORIAESOCIAL from TTERCEIRO T join KRH_BASE_TSERVTERC S on "
               "S.BDCODTER = T.BDCODTER where S.BDCODEMP = " +
               IntSQL(FCodigoEmpresa) + " and T.BDCODTER = " + IntSQL(FCodigoTerceiro) +
               " group by S.BDCODEMP, T.BDCODTER, T.BDCGCTER, T.BDNOMETER, T.BDEXPINIESOCIALTER";
    }
    // The category in force in the termination month; a termination month with a normal or
    // service-taker payroll is one the director's pay items can be read from.
    const std::string wRefResc =
        "(extract(year from RES.BDDATARESCISAO) * 100 + extract(month from RES.BDDATARESCISAO))";
    // The category is a computed column, which a where clause at the same level can't use by its
    // alias; hence the wrapping as X to filter on it and as Y to choose the registration by it.
    // The left joins keep a termination whose document, registration or transfer rows are absent.
    // BDFNCALC comes back as the text 'TRUE' or 'FALSE'.
    std::string w =
        "select X.* from (select COL.BDCODEMP, COL.BDCODCOL, COL.BDCPFCOL, COL.BDDATAADMCOL, "
        "coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, COL.BDCONTRCOL, COL.BDMATRICULA as "
        "BDMATRICULA_VINC, COL.BDMATRICULASEMVINC, DOC.BDPISCOL, CAD.BDNOMCOL, PAR.BDDATATRFCOL, "
        "RES.BDDATARESCISAO, RES.BDNUMEROPROCESSORT, CON.BDCODMOTBAIXA, CON.BDINDPENALIM, CON.BDPERFGTSRESC, "
        "CON.BDVALFGTSRESC, coalesce(ESOC.BDCODMOTESRESC, 0) as BDCODMOTESRESC, "
        "(" +
        LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "F", "BDREFCOL",
                        "F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL", wRefResc) +
        ") as BDCATEGORIAESOCIAL, "
        "case when exists (select 1 from KRHF_EMP_TFOLHANORMAL FN where FN.BDCODEMP = COL.BDCODEMP and "
        "FN.BDCODCOL = COL.BDCODCOL and FN.BDREFFN = " +
        wRefResc +
        ") or exists (select 1 from KRHF_EMP_TFOLHATOMADOR FT where FT.BDCODEMP = COL.BDCODEMP and "
        "FT.BDCODCOL = COL.BDCODCOL and FT.BDREFTOMADOR = " +
        wRefResc +
        ") then 'TRUE' else 'FALSE' end as BDFNCALC "
        "from KRH_EMP_TRESCISAO RES join KRH_EMP_TCOLCON COL on COL.BDCODEMP = RES.BDCODEMP and COL.BDCODCOL = "
        "RES.BDCODCOL "
        "left join KRH_EMP_TCON_DOC CON on CON.BDCODEMP = COL.BDCODEMP and CON.BDCODCOL = COL.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
        "left join KRH_BASE_TPREPRESC ESOC on ESOC.BDCODPRES = RES.BDCODPRES "
        "where RES.BDCODEMP = " +
        IntSQL(FCodigoEmpresa) + " and RES.BDDATARESCISAO is not null";
    // Without a worker code the select covers the terminations of the whole company.
    if (FCodigoColaborador > 0) w += " and RES.BDCODCOL = " + IntSQL(FCodigoColaborador);
    if (const int wRef = ReferenciaDaSelecao(); wRef > 0) w += " and " + wRefResc + " = " + IntSQL(wRef);
    // These filters sit outside X because both columns are computed inside it. A reason that is
    // missing was already turned into 0 there, so it passes the inequality; a null would have
    // dropped the row.
    w += ") X where X.BDCATEGORIAESOCIAL is not null and X.BDCODMOTESRESC <> " + IntSQL(cMotivoNaoInformado);
    // The registration a worker without bond is known by.
    return "select Y.*, case when Y.BDCATEGORIAESOCIAL in (901, 401) or coalesce(Y.BDCONTRCOL, 0) <> 0 then "
           "Y.BDMATRICULASEMVINC else Y.BDMATRICULA_VINC end as BDMATRICULA from (" +
           w + ") Y order by Y.BDCODCOL";
}

std::string TevtTSVTerminoDorva::GetSqlTerceiros() {
    // Only FDataTermino counts here, with no fallback to the event date as in GetSqlColCon, so it
    // has to be set before this select is asked for. Its month picks both the category and the PIS
    // number.
    const TDateTime wFim = DateOf(FDataTermino);
    const int wRef = RefDe(wFim);
    return "select TER.*, RH.BDCPFMEITER, RH.BDNIF, RH.BDDISPNIF, RH.BDDISPPAISNIF, RH.BDTRIBUTACAOEXTERIOR, "
           "(" +
           LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_BASE_TTERC_FGTSGPS", "F", "BDREFTERC",
                           "F.BDCODTER = TER.BDCODTER", IntSQL(wRef)) +
           ") as BDCATEGORIAESOCIAL, (" +
           LinhaEmVigorSQL("D.BDPISTER", "KRH_BASE_TTERC_DOCREF", "D", "BDREFTERC", "D.BDCODTER = TER.BDCODTER",
                           IntSQL(wRef)) +
           ") as BDPISTER from VW_TTERCEIRO TER left join TTERCEIRO_RH RH on "
           "RH.BDCODTER = TER.BDCODTER where TER.BDCODTER = " +
           IntSQL(FCodigoTerceiro);
}

void TevtTSVTerminoDorva::SetDataEventoColCon() {
    // The event is dated by the termination, which BeforeExecuteColCon reads from the row.
}

// Loads one row into the object's fields, and runs again for each row on the same object, so
// whatever an earlier person left must be overwritten or cleared. The order matters: the category
// and FEhAutonomo come first because the later choices test them, and PodeExportar at the end
// relies on FDataRescisao and FFNCalc.
void TevtTSVTerminoDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TDAOFactory& d = *prDao;
    FCategoriaeSocial = Int(d, "BDCATEGORIAESOCIAL");
    FEhAutonomo = GetIsTerceiro();
    FMatriculaTerceiro = FEhAutonomo ? LeMatriculaTerceiro() : std::string();
    FDataRescisao =
        FEhAutonomo ? DateOf(FDataTermino > 0 ? FDataTermino : FDataEvento) : DateOf(Dat(d, "BDDATARESCISAO"));
    // Only a director (category 721) needs a payroll in the termination month. For other workers
    // and third parties the flag is true, so PodeExportar doesn't hold them back on this account.
    FFNCalc = ValidaCategoria() && !FEhAutonomo ? Txt(d, "BDFNCALC") == "TRUE" : true;
    const std::string wMotivo = Trim(Txt(d, "BDCODMOTBAIXA"));
    // Pads a one-character reason to two: "1" becomes "01", and "0" becomes "00", which MontaXML
    // leaves out just like an empty one.
    FMotivoDesligamento = wMotivo.empty() ? "" : (wMotivo.size() < 2 ? "0" + wMotivo : wMotivo);
    // A null indicator becomes -1, which keeps it apart from a recorded 0. The third-party select
    // has no such column, hence the Tem test before the field is touched.
    FPensAlimenticia = Tem(d, "BDINDPENALIM") && !d.FN("BDINDPENALIM").IsNull() ? Int(d, "BDINDPENALIM") : -1;
    FPercFGTSResc = Cur(d, "BDPERFGTSRESC");
    FValFGTSResc = Cur(d, "BDVALFGTSRESC");
    FCodcol = Int(d, "BDCODCOL");
    FNumeroProcessoRT = Trim(Txt(d, "BDNUMEROPROCESSORT"));
    if (FDataRescisao > 0) FDataEvento = FDataRescisao;
    // Clears what the previous row built. A leftover demonstrative would put one person's pay
    // items into the next one's document, and would also stop AfterGravaXMLBanco from marking a
    // termination without pay items.
    LimpaVinculosCreditoTrab();
    FDemonstrativos.Clear();
    FDemonstrativosList.clear();
    FInfoMV.reset();
    const TDateTime wPeriodico = DateOf(FDadosEmpresa->BDDATAINIPERIOD);
    // Pay items are assembled only for a director terminated on or after the start of the periodic
    // events, and only if the event may be exported. In the other cases the list stays empty,
    // which later decides both the pay section of the document and the mark for a month without
    // items.
    if (!FEhAutonomo && ValidaCategoria() && wPeriodico > 0 && FDataRescisao >= wPeriodico && PodeExportar(true)) {
        MontarDemonstrativos(0);
        MontarMultiplosVinculos();
    }
}

void TevtTSVTerminoDorva::BeforeExecuteTerc(TDAOFactory* prDao) {
    const bool wComAchados = FInconformidade != nullptr && FInconformidade->Count() > 0;
    // With findings already listed, the category is set to 0 and the column is not read.
    FCategoriaeSocial = wComAchados ? 0 : Int(*prDao, "BDCATEGORIAESOCIAL");
    FDataRescisao = DateOf(FDataTermino);
    FDataEvento = FDataRescisao;
    // Set without asking GetIsTerceiro. From here on PodeExportar looks at the date alone,
    // MontaXML omits the pay section and AfterGravaXML generates no S-1200.
    FEhAutonomo = true;
    FMatriculaTerceiro = LeMatriculaTerceiro();
}

std::string TevtTSVTerminoDorva::LeMatriculaTerceiro() {
    // Read when the end runs: the start may have given the number in this very run.
    TSQLMGRPool q;
    q->CommandTextParams("select RH.BDMATRICULATERC from TTERCEIRO_RH RH where RH.BDCODTER = ?",
                         {Variant(FCodigoTerceiro)}, eaNone);
    // A missing row, a null and a blank number all end as an empty string, the value on which
    // MontaXML sends the category instead of a registration.
    return q->IsEmpty() || q->FN("BDMATRICULATERC").IsNull() ? "" : Trim(q->FN("BDMATRICULATERC").AsString());
}

bool TevtTSVTerminoDorva::PodeIniciarProcesso() {
    return FDataRescisao > 0;
}

bool TevtTSVTerminoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    // A third party skips the base checks and the company's start date: having an end date is
    // enough.
    if (FEhAutonomo) return FDataRescisao > 0;
    if (!TevtVerbasPadrao::PodeExportar(prDeveOlharSemExpInicial)) return false;
    // A termination on the start day itself is accepted; the day before is not.
    if (FDataRescisao <= 0 || FDataRescisao < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    if (!FFNCalc) return false;
    return ColConNVinculado();
}

// Returns a single row. The order puts the lowest status number first and the newest generation
// only within it, so a status 1 row from yesterday comes before a status 3 row from today.
// Changing the order changes which event is taken as the person's earlier one.
std::string TevtTSVTerminoDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and " + CondicaoPessoa("ARQ") +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDSTATUS not in (" +
             Lista(cStatusFora) + ")";
    s.Ordem = " order by ARQ.BDSTATUS, ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

// The cases are tried in order, and the flag wins over the date windows, whose two ends are
// inclusive. For a company of group 3, a termination on 2021-05-03 gives 2021-05-10, while one on
// 2021-05-11 falls through to the base rule.
TDateTime TevtTSVTerminoDorva::GetDataEnviarEvt() {
    if (FDeveGerarVerbRescGp3) return Dia(2021, 7, 19);
    const TDateTime d = DateOf(FDataRescisao);
    if (d >= Dia(2021, 5, 1) && d <= Dia(2021, 5, 10) && FDadosEmpresa->BDGRUPO == 3) return Dia(2021, 5, 10);
    if (d >= Dia(2018, 5, 1) && d <= Dia(2018, 5, 8) && FDadosEmpresa->GetOpcaoESocial() == 1) return Dia(2018, 5, 8);
    return TevtVerbasPadrao::GetDataEnviarEvt();
}

void TevtTSVTerminoDorva::BeforeGerarXML() {
    TevtVerbasPadrao::BeforeGerarXML();
    // An audit stores nothing: the exclusions wait for the real run.
    if (FProcessoAuditor || FDataRescisao <= 0) return;
    // No person: nothing of his to exclude.
    if (FCodigoTerceiro <= 0 && FCodigoColaborador <= 0) return;
    ArquivoEventos::TFiltroEvento f = ArquivoEventos::DaPessoa(FCodigoEmpresa, {FCodigoColaborador, FCodigoTerceiro},
                                                               taesS2205AltCadastral, {taesS2206AltContratual});
    f.Status = cStatusExcluir;
    // Strictly later: for a termination on 2024-03-15, a change dated that same day stays and one
    // dated 2024-03-16 is excluded.
    f.Condicao = "EVT.BDDATAEVENTO > ?";
    f.ParametrosCondicao = {Variant::FromDate(DateOf(FDataRescisao))};
    const ArquivoEventos::TConsultaEvento c =
        ArquivoEventos::Consulta(f, "EVT.BDCODEMP, EVT.BDCODCOL, EVT.BDCODIGO, EVT.BDCODTIPO", "EVT.BDCODIGO");
    TSQLMGRPool q;
    q->CommandTextParams(c.Texto, c.Parametros, eaNone);
    // The matches are copied to memory first, so no exclusion starts while the query is still
    // being walked.
    std::vector<TEventoAExcluir> wEventos;
    for (q->First(); !q->Eof(); q->Next())
        wEventos.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(), q->FN("BDCODIGO").AsInteger(),
                            q->FN("BDCODTIPO").AsInteger()});
    ExcluirEventos(this, wEventos);
}

void TevtTSVTerminoDorva::AfterGravaXMLBanco() {
    TevtVerbasPadrao::AfterGravaXMLBanco();
    // The mark needs the code of the stored event, so it can't be written before the event has
    // one. The list is also empty for workers outside category 721, whose pay items are never
    // assembled, so they are marked too.
    if (FCodigoEvento <= 0 || !FDemonstrativosList.empty()) return;
    // A termination without pay items: its demonstrative is the month's mark, written in the
    // event's unit of work so that a failure leaves no event without it.
    TScriptParametrizado s;
    VinculaDemonstrativoSemVerba(s, FCodigoEmpresa, FCodigoColaborador, FCodigoEvento, RefDe(FDataRescisao));
    s.Executar();
}

void TevtTSVTerminoDorva::AfterGravaXML() {
    TevtVerbasPadrao::AfterGravaXML();
    if (FProcessoAuditor || FEhAutonomo || !ValidaCategoria()) return;
    GeraEventoS1200(FCodigoEmpresa, FCodcol, FDataRescisao);
}

void TevtTSVTerminoDorva::GeraEventoS1200(int prCodEmp, int prCodCol, TDateTime prDataDeslig) {
    int a, m, d;
    DecodeDate(prDataDeslig, a, m, d);
    // A termination on 2024-03-04 leads to the S-1200 of 202402, dated on the first day of that
    // month; one on 2024-03-05 leads to nothing. In January the month before belongs to the
    // previous year: 2024-01-03 gives 202312.
    if (d >= 5) return;
    const TMesAnterior wAnterior = MesAnterior(prDataDeslig);
    const int wRef = wAnterior.Referencia;
    ArquivoEventos::TPessoaEvento wPessoa;
    wPessoa.Colaborador = prCodCol;
    if (ArquivoEventos::ExisteDaPessoaNoMes(prCodEmp, wPessoa, wRef)) return;
    ExecutarS1200(prCodEmp, prCodCol, wAnterior.PrimeiroDia, wRef);
}

// Runs a second generator to its end inside this one. The person, date and month must be set
// before the execute call. It receives this object's FInconformidade, so both work with the same
// list of findings.
void TevtTSVTerminoDorva::ExecutarS1200(int prCodEmp, int prCodCol, TDateTime prData, int prRef) {
    auto g = std::make_unique<TevtRemunDorva>(this);
    g->SetCodigoEmpresa(prCodEmp);
    g->SetCodigoColaborador(prCodCol);
    g->SetDataEvento(prData);
    g->SetReferenciaCalculo(prRef);
    g->SetInconsistencia(FInconformidade);
    g->ExecuteColCon_Terc(true);
}

void TevtTSVTerminoDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    // The base goes first because the lines below replace what it filled in for a third party.
    TevtVerbasPadrao::PreencheEvento(prEvento);
    if (!GetIsTerceiro()) return;
    prEvento->SetCODCOL(FCodigoTerceiro);
    prEvento->SetCODTER(FCodigoTerceiro);
    prEvento->SetDESCRICAO(FDadosTerceiro->BDNOMETER.empty() ? FDadosColaborador->BDNOMCOL : FDadosTerceiro->BDNOMETER);
}

// One body serves both layouts. L13 is a template parameter so that the loan branch, under "if
// constexpr", is not instantiated for the 1.2 document, whose classes then need not have the
// members it uses. It relies on the fields the BeforeExecute methods set and changes none of them.
template <bool L13, class TDoc>
std::string TevtTSVTerminoDorva::MontaXML(TDoc& prDoc) {
    const bool wIndApurIR = fExportarIndApurIf(GetRefEvento());
    auto* e = prDoc.Get_EvtTSVTermino();
    PreencheCabecalho(*this, *e);
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) e->Get_IdeEvento()->Set_IndGuia(1);
    auto* t = e->Get_IdeTrabSemVinculo();
    std::string wCpf = FDadosColaborador->BDCPFCOL;
    // The third party's own record takes precedence when it has a number; otherwise the number
    // from the selected row stands.
    if (FEhAutonomo && !FDadosTerceiro->BDCGCTER.empty()) wCpf = FDadosTerceiro->BDCGCTER;
    t->Set_CpfTrab(TString_QDR::GetTiraTodosSinais(wCpf));
    // The person is known by the registration number his start sent, a third party's too;
    // the category only stands in for a start sent without one.
    const std::string wMatricula = FEhAutonomo ? FMatriculaTerceiro : Trim(FDadosColaborador->BDMATRICULA);
    if (!wMatricula.empty())
        t->Set_Matricula(wMatricula);
    else
        t->Set_CodCateg(FCategoriaeSocial);
    auto* i = e->Get_InfoTSVTermino();
    i->Set_DtTerm(FDataRescisao);
    if (ValidaCategoria()) {
        if (!FEhAutonomo && !FMotivoDesligamento.empty() && FMotivoDesligamento != "00")
            i->Set_MtvDesligTSV(FMotivoDesligamento);
        // An indicator not informed is sent as "no alimony".
        const int wPens = FEhAutonomo || FPensAlimenticia < 0 ? 0 : FPensAlimenticia;
        i->Set_PensAlim(wPens);
        // Indicator 1 carries the percentage, 2 the amount and 3 both. A percentage of zero is
        // left out, whereas the amount is written for 2 and 3 whatever its value.
        if ((wPens == 1 || wPens == 3) && FPercFGTSResc > Currency()) i->Set_PercAliment(Dinheiro(FPercFGTSResc));
        if (wPens == 2 || wPens == 3) i->Set_VrAlim(Dinheiro(FValFGTSResc));
    }
    // Getting the pay section from the document is put off until there is something to fill it: at
    // least one demonstrative, or a multiple-bond indicator above zero.
    if (!FEhAutonomo && ValidaCategoria() && (!FDemonstrativosList.empty() || (FInfoMV && FInfoMV->FIndMV > 0))) {
        auto* vr = i->Get_VerbasResc();
        const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
        for (TDemonstrativo* d : FDemonstrativosList) {
            auto* dm = vr->Get_DmDev()->Add();
            dm->Set_IdeDmDev(d->FId);
            for (TEstabelecimento* es : d->FEstabelecimentosList) {
                auto* el = dm->Get_IdeEstabLot()->Add();
                const std::string wNr = SemPontuacao(es->FNrInscricao);
                // Type 3 is used when the establishment's number equals the company's CAEPF, both
                // without punctuation. The test for an empty CAEPF comes first because an empty
                // establishment number would otherwise equal it.
                el->Set_TpInsc(!wCaepf.empty() && wNr == wCaepf ? 3 : GetTipoInscricaoEmpregador(wNr));
                el->Set_NrInsc(wNr);
                el->Set_CodLotacao(es->FCodigoLotacao);
                // An establishment without bonds keeps its identification but gets no pay items.
                // For the others, the items and the Simples indicator come from the first bond.
                if (es->FVinculosList.Count() == 0) continue;
                TVinculo* v = es->FVinculosList[0];
                for (TRubrica* r : v->FRubricasList) {
                    const std::string w4 = ClaVerNivel(r->FClaVer, 4);
                    bool wSimples = r->FValor > Currency();
                    if constexpr (L13) {
                        const bool wConsignado = EhClasseConsignado(w4);
                        // In layout 1.3 an item is written as a single line unless its class is a
                        // loan class and it has either nature 9253 or no positive value. So a
                        // positive loan-class item of another nature still takes the simple path.
                        wSimples = (r->FValor > Currency() && r->FNatRubr != "9253") || !wConsignado;
                        if (!wSimples) {
                            // Of the items left over, only those of nature 9253 with a value other
                            // than zero are split among instalments; the rest are dropped.
                            if (r->FValor.IsZero() || r->FNatRubr != "9253") continue;
                            // One line per loan instalment, each up to its open amount.
                            TStringList& wLista = GetQtdRubrEConsignado(w4, *v, CodigoInteiro(r->FCodigoRubrica),
                                                                        d->FCodigoEmpresa, d->FCodigoColaborador);
                            // These pointers only borrow the entries of wLista, so they must not
                            // be deleted here. An entry of another type fails the cast and is
                            // passed over.
                            std::vector<TObjItemRemunCredTrab*> wParcelas;
                            for (int p = 0; p < wLista.Count(); ++p)
                                if (auto* x = dynamic_cast<TObjItemRemunCredTrab*>(wLista.Objects(p)))
                                    wParcelas.push_back(x);
                            for (const TDescontoConsignado& c : DistribuirConsignado(r->FValor, w4, wParcelas)) {
                                auto* it = el->Get_DetVerbas()->Add();
                                IdentificaItem(*it, *r, true);
                                it->Set_VrRubr(Dinheiro(c.Valor));
                                if (wIndApurIR) it->Set_IndApurIR(0);
                                auto* df = it->Get_DescFolha();
                                df->Set_TpDesc(1);
                                df->Set_InstFinanc(c.Parcela->FCodBanco);
                                df->Set_NrDoc(c.Parcela->FContratoParc);
                                if (!c.Parcela->FDescricaoPar.empty()) df->Set_Observacao(c.Parcela->FDescricaoPar);
                            }
                            // Ends the item here; falling through would add it a second time as a
                            // whole line.
                            continue;
                        }
                    }
                    // Stops items without a positive value in layout 1.2. In 1.3 the branch above
                    // has already skipped each item that is not simple.
                    if (!wSimples) continue;
                    auto* it = el->Get_DetVerbas()->Add();
                    IdentificaItem(*it, *r, false);
                    it->Set_VrRubr(Dinheiro(r->FValor));
                    if (wIndApurIR) it->Set_IndApurIR(0);
                }
                if (v->FIndSimples > 0) el->Get_InfoSimples()->Set_IndSimples(v->FIndSimples);
            }
        }
        // The multiple-bond data also requires the company's start date for periodic events, so
        // the section opened above can hold demonstratives alone.
        if (FInfoMV && FInfoMV->FIndMV > 0 && FDadosEmpresa->BDDATAINIPERIOD > 0) {
            auto* mv = vr->Get_InfoMV();
            mv->Set_IndMV(FInfoMV->FIndMV);
            for (const auto& o : FInfoMV->FRemuneracaoOutrasEmpresas) {
                auto* r = mv->Get_RemunOutrEmpr()->Add();
                r->Set_TpInsc(GetTipoInscricaoEmpregador(o->FNrInsc));
                r->Set_NrInsc(SemPontuacao(o->FNrInsc));
                r->Set_CodCateg(o->FCodigoCategoria);
                r->Set_VlrRemunOE(Dinheiro(o->FValorRemuneracao));
            }
        }
    }
    return prDoc.GetXMLComDeclaracao();
}

std::string TevtTSVTerminoDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevttsvtermino_1_2::NeweSocial();
    return MontaXML<false>(*wDoc);
}

std::string TevtTSVTerminoDorva::GerarXML_eSocial_1_3() {
    auto wDoc = Uevttsvtermino_1_3::NeweSocial();
    return MontaXML<true>(*wDoc);
}
