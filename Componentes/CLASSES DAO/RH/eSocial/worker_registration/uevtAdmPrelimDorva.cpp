// Generator of the preliminary registration of a worker (S-2190).
#include "uevtAdmPrelimDorva.h"

#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtadmprelim_1_2.h"
#include "uArquivoEventos.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uaudAdmPrelimDorva.h"
#include "uevtAlteracoesDorva_Comum.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// Registers a worker ahead of the full admission: the code reads one preliminary-admission row,
// decides whether an S-2190 may exist for it and writes the document. BeforeExecuteColCon has
// Carrega fill the worker holder and the contract fields, and the date test in PodeExportar, the
// contract checks and MontaXML read that state, so the load has to come first. The published
// properties expose the same fields by name. DataEvento travels both ways: a caller may leave the
// day of the job link in it, and the load replaces it with the admission date.
const char* const cDescricao = "S-2190 - Registro Preliminar de Trabalhador";

// A null column becomes 0, which the class treats as "no date" in its > 0 tests; a filled one
// loses its time of day, so later comparisons work on whole days.
TDateTime DataOuZero(TField& prCampo) {
    return prCampo.IsNull() ? 0 : DateOf(prCampo.AsDateTime());
}

}  // namespace

TevtAdmPrelimDorva::TevtAdmPrelimDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2190AdmPrelim;
    FQtdValida = 0;
    // The same -1 comes from Carrega when the worker has no row, which keeps that state apart from
    // a 0 read from an existing row.
    FTipoCol = -1;
    FClassAud_AdmPrelim = std::make_unique<TaudAdmPrelimDorva>(this, SCriptInconformidades());
    Publica();
}

TevtAdmPrelimDorva::~TevtAdmPrelimDorva() {
    // The host's findings list is the caller's; the auditor goes with the generator.
    FInconformidade = nullptr;
    // Declared first among the fields, this member would otherwise be destroyed last, after the
    // others. The reset ends the auditor, which was given a pointer to this generator, while every
    // field still exists.
    FClassAud_AdmPrelim.reset();
}

TevtPadraoQDR* TevtAdmPrelimDorva::Criar(TComponent* prOwner) {
    return new TevtAdmPrelimDorva(prOwner);
}

// The accessors hold this and no copied values, so a property read after the next Carrega shows
// the new worker, and a write lands directly in the field that the checks and the document use.
void TevtAdmPrelimDorva::Publica() {
    // A member pointer lets one helper serve all the integer fields. It is captured by value
    // because the parameter is gone once wInt returns, while the accessors are called later.
    auto wInt = [this](const std::string& prNome, int TevtAdmPrelimDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsInteger(); });
    };
    wInt("CodClasse", &TevtAdmPrelimDorva::FCodCla);
    wInt("TipoCol", &TevtAdmPrelimDorva::FTipoCol);
    wInt("CategoriaESocial", &TevtAdmPrelimDorva::FCategoriaESocial);
    wInt("CodTFuc", &TevtAdmPrelimDorva::FCodTFuc);
    wInt("CodPlanoFuc", &TevtAdmPrelimDorva::FCodPlanoFuc);
    wInt("CodCBO", &TevtAdmPrelimDorva::FCodCBO);
    wInt("CodTipoContrato", &TevtAdmPrelimDorva::FCodTipoContrato);
    wInt("DiasPrazo", &TevtAdmPrelimDorva::FDiasPrazo);
    wInt("QualificacaoCad", &TevtAdmPrelimDorva::FQualificacao);
    wInt("CodTipoAdmCol", &TevtAdmPrelimDorva::FTipoAdmCol);
    // Null or empty text is stored as 0, so a cleared deadline counts as absent in the contract
    // checks and no end date is written.
    PublishProperty(
        "DataFimPrazo", [this] { return Variant::FromDate(FDataFimPrazo); },
        [this](const Variant& v) { FDataFimPrazo = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    // The salary crosses as text with four decimals, the full precision of Currency, so it does
    // not pass through a floating-point number.
    PublishProperty(
        "SalBaseCol", [this] { return Variant(FSalBaseCol.ToString(4)); },
        [this](const Variant& v) { FSalBaseCol = Currency::FromString(v.AsString()); });
    PublishProperty(
        "Matricula", [this] { return Variant(FMatricula); }, [this](const Variant& v) { FMatricula = v.AsString(); });
    // These three have no setter, and each read runs its query with the field values of that
    // moment, including values just written through the properties above.
    PublishProperty("NaoExisteCatESocial", [this] { return Variant(GetNaoExisteCatESocial()); }, {});
    PublishProperty("NaoExisteFuncao", [this] { return Variant(GetNaoExisteFuncao()); }, {});
    PublishProperty("NaoExisteCBO", [this] { return Variant(GetNaoExisteCBO()); }, {});
}

TVersaoLayout TevtAdmPrelimDorva::VersaoLayoutGerar() {
    return static_cast<TVersaoLayout>(1);
}

std::string TevtAdmPrelimDorva::GetDescricaoEvento() {
    return cDescricao;
}

// ---- data load ----

void TevtAdmPrelimDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    // A date the caller put in DataEvento (not the admission date this class put there for
    // the previous worker) is the day of the job link.
    if (DateOf(FDataEvento) != DateOf(FDataEventoAtribuida)) FDataVinculoChamador = FDataEvento;
    // The link day outlives the worker. Say the caller puts 10 March in DataEvento and the first
    // worker was admitted on 20 March: Carrega leaves 20 March in both DataEvento and
    // FDataEventoAtribuida, so for the second worker the test finds no difference and 10 March is
    // used again.
    Carrega(FDataVinculoChamador);
}

// Everything is read in one query whose left joins cost only the plan and CBO columns when the
// link or the job is missing. Parameters bind in the order of the question marks: the link day
// stands in the join and comes first, then company and worker. A day of 0 is passed as null, so
// that the coalesce falls back to the admission date. Values set earlier through the properties
// are overwritten.
void TevtAdmPrelimDorva::Carrega(TDateTime prDataVinculo) {
    TSQLMGRPool q;
    // The job link in force at the caller's day; without one, at the preliminary admission.
    q->CommandTextParams(
        "select ADM.BDNOMCOL, ADM.BDCPFCOL, ADM.BDDATANASCCOL, ADM.BDDATAADMCOL, ADM.BDCODCLA, "
        "ADM.BDCATEGORIAESOCIAL, ADM.BDCODTFUC, ADM.BDMATRICULA, ADM.BDCODTIPOCONTRATO, ADM.BDDIASPRAZO1COL, "
        "ADM.BDDATAFIMPRAZO1COL, ADM.BDSALBASECOL, ADM.BDTIPOCOL, ADM.BDSTATUSQC, ADM.BDTIPOADMCOL, VD.BDCODPLAFUC, "
        "FUC.BDCODCBO from KRH_EMP_TCOL_ADMPREL ADM "
        "left join KRH_EMP_TCOL_VINCDIA VD on VD.BDCODEMP = ADM.BDCODEMP and VD.BDCODCOL = ADM.BDCODCOL and "
        "VD.BDDATACOL = " +
            RefEmVigorSQL("KRH_EMP_TCOL_VINCDIA", "V2", "BDDATACOL",
                          "V2.BDCODEMP = ADM.BDCODEMP and V2.BDCODCOL = ADM.BDCODCOL",
                          "coalesce(cast(? as date), ADM.BDDATAADMCOL)") +
            " left join KRH_FUNCOES_TFUC FUC on FUC.BDCODPLAFUC = VD.BDCODPLAFUC and FUC.BDCODTFUC = ADM.BDCODTFUC "
            "where ADM.BDCODEMP = ? and ADM.BDCODCOL = ?",
        {prDataVinculo > 0 ? Variant::FromDate(DateOf(prDataVinculo)) : Variant::Null(), Variant(FCodigoEmpresa),
         Variant(FCodigoColaborador)},
        eaNone);
    TevtDadosColCon& c = *FDadosColaborador;
    c.BDCODCOL = FCodigoColaborador;
    c.BDNOMCOL = q->FN("BDNOMCOL").AsString();
    c.BDCPFCOL = fSohNumeros(q->FN("BDCPFCOL").AsString());
    c.BDDATANASCCOL = DataOuZero(q->FN("BDDATANASCCOL"));
    c.BDDATAADMCOL = DataOuZero(q->FN("BDDATAADMCOL"));
    FCodCla = q->FN("BDCODCLA").AsInteger();
    FCategoriaESocial = q->FN("BDCATEGORIAESOCIAL").AsInteger();
    FCodTFuc = q->FN("BDCODTFUC").AsInteger();
    FMatricula = q->FN("BDMATRICULA").AsString();
    FCodTipoContrato = q->FN("BDCODTIPOCONTRATO").AsInteger();
    FDiasPrazo = q->FN("BDDIASPRAZO1COL").AsInteger();
    FDataFimPrazo = DataOuZero(q->FN("BDDATAFIMPRAZO1COL"));
    FSalBaseCol = q->FN("BDSALBASECOL").AsCurrency();
    // The explicit test is needed because an empty result would otherwise read as 0 and look like
    // a stored pay type.
    FTipoCol = q->IsEmpty() ? -1 : q->FN("BDTIPOCOL").AsInteger();
    FQualificacao = q->FN("BDSTATUSQC").AsInteger();
    FTipoAdmCol = q->FN("BDTIPOADMCOL").AsInteger();
    FCodPlanoFuc = q->FN("BDCODPLAFUC").AsInteger();
    FCodCBO = q->FN("BDCODCBO").AsInteger();

    // A job without plan and CBO on its link: the company's job plan (the company itself
    // when it names none) gives the CBO.
    if (FCodCBO == 0 && FCodPlanoFuc == 0 && FCodTFuc > 0) {
        // The company holder may still describe another company; without the reload the job would
        // be looked up in that company's plan.
        if (FDadosEmpresa->BDCODEMP != FCodigoEmpresa) SetSQLEmpregador();
        // Company 12 with plan 3 searches plan 3; with plan 0 it searches plan 12.
        FCodPlanoFuc = FDadosEmpresa->BDCODPLAFUC >= 1 ? FDadosEmpresa->BDCODPLAFUC : FCodigoEmpresa;
        TSQLMGRPool f;
        f->CommandTextParams("select BDCODCBO from KRH_FUNCOES_TFUC where BDCODTFUC = ? and BDCODPLAFUC = ?",
                             {Variant(FCodTFuc), Variant(FCodPlanoFuc)}, eaNone);
        // When the job is not in that plan the CBO stays 0, but FCodPlanoFuc keeps the plan just
        // derived, and GetNaoExisteFuncao searches with it.
        if (!f->IsEmpty()) FCodCBO = f->FN("BDCODCBO").AsInteger();
    }
    FDataEvento = c.BDDATAADMCOL;
    // Must equal DataEvento when the load ends: BeforeExecuteColCon takes any difference between
    // the two as a new date from the caller.
    FDataEventoAtribuida = FDataEvento;
}

// ---- contract data ----

bool TevtAdmPrelimDorva::AlgumDadoContratualPreenchido() const {
    // One filled value is enough. MontaXML writes the contract block on this answer, not on the
    // completeness test below.
    return FCodTFuc != 0 || FTipoCol != 0 || FCodTipoContrato != 0 || FDiasPrazo != 0 || !FSalBaseCol.IsZero() ||
           FDataFimPrazo > 0 || FCodCBO != 0;
}

bool TevtAdmPrelimDorva::TodosDadosContratuaisPreenchidos() const {
    if (FCodTFuc == 0 || FCodCBO == 0 || FTipoCol == 0 || FCodTipoContrato == 0) return false;
    // Contract type 1 needs no term; every other type needs both the days and the end date. Type 2
    // with 45 days and no end date is therefore incomplete.
    if (FCodTipoContrato != 1 && (FDiasPrazo == 0 || FDataFimPrazo <= 0)) return false;
    // Pay type 3 is complete without a base salary; all other types need one.
    if (FTipoCol != 3 && FSalBaseCol.IsZero()) return false;
    return true;
}

bool TevtAdmPrelimDorva::FaltaCamposDadosContratuais() const {
    // False both when nothing is filled and when all that is required is filled; only the state in
    // between counts as missing data.
    return AlgumDadoContratualPreenchido() && !TodosDadosContratuaisPreenchidos();
}

bool TevtAdmPrelimDorva::CategoriaeSocialInvalida() const {
    // Codes are matched one by one, not by range: 711 and 712 are listed, 731 is not.
    static const int cInvalidas[] = {305, 308, 311, 701, 711, 712, 741, 751, 781, 903};
    return std::find(std::begin(cInvalidas), std::end(cInvalidas), FCategoriaESocial) != std::end(cInvalidas);
}

// ---- document values ----

bool TevtAdmPrelimDorva::DeveGerarNatAtividade() const {
    // Integer division leaves the hundreds digit, so 305 gives 3 and qualifies while 410 gives 4
    // and does not. Beyond 100 to 399 only the four codes of the last line qualify.
    const int wPrimeiro = FCategoriaESocial / 100;
    if (FCategoriaESocial >= 100 && FCategoriaESocial <= 999 && wPrimeiro >= 1 && wPrimeiro <= 3) return true;
    return FCategoriaESocial == 401 || FCategoriaESocial == 731 || FCategoriaESocial == 734 || FCategoriaESocial == 738;
}

int TevtAdmPrelimDorva::GetNatAtividade() {
    TSQLMGRPool q;
    q->CommandTextParams(LinhaEmVigorSQL("BDCATSEFIPEMP", "KRHF_BASE_TEMPSEFIP", "", "BDREFEMP", "BDCODEMP = ?", "?"),
                         {Variant(FCodigoEmpresa), Variant(ContextoHost().WP_REFERENCIA)}, eaNone);
    // No category row in force gives the same 1 as any category other than 4 and 5, so MontaXML
    // has a value to write in either case.
    if (q->IsEmpty()) return 1;
    const int wCategoria = q->FN("BDCATSEFIPEMP").AsInteger();
    return (wCategoria == 4 || wCategoria == 5) ? 2 : 1;
}

int TevtAdmPrelimDorva::GetUndSalFixo() const {
    // The 7 shared by types 4 and 5 also makes MontaXML write the salary as 0; type 5 then has its
    // unit replaced there.
    switch (FTipoCol) {
        case 1:
            return 5;
        case 2:
            return 2;
        case 3:
            return 1;
        case 4:
        case 5:
            return 7;
        default:
            return 0;
    }
}

int TevtAdmPrelimDorva::GetTipoContrato() const {
    if (FCodTipoContrato == 2 || FCodTipoContrato == 3) return 2;
    if (FCodTipoContrato == 4 || FCodTipoContrato == 5) return 3;
    return 1;
}

std::string TevtAdmPrelimDorva::GetCBOTexto() const {
    return TextoCBO(FCodCBO);
}

std::string TevtAdmPrelimDorva::GetSalarioTexto() const {
    return FSalBaseCol.ToString(2, '.');
}

// ---- blocking conditions ----

bool TevtAdmPrelimDorva::EhTransferencia() {
    // Asks the stored row and not FTipoAdmCol, so a value written through CodTipoAdmCol does not
    // change the answer.
    return TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_EMP_TCOL_ADMPREL where BDCODEMP = ? and BDCODCOL = ? and BDTIPOADMCOL in (3, "
        "4, 5, 7)",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)});
}

// The second list leaves out S-1200: a live remuneration blocks the registration, but the
// exclusion of one does not. The query runs again at each call, from PodeExportar and from
// GetSelectPosteriores.
bool TevtAdmPrelimDorva::ExisteEventosS1200S2200S2300() {
    // A live remuneration, admission or start of a worker without bond, or the exclusion of an
    // admission or start not done yet.
    return ArquivoEventos::ExisteVivoOuExclusao(FCodigoEmpresa, FCodigoColaborador,
                                                {taesS1200Remun, taesS2200Admissao, taesS2300TSVInicio},
                                                {taesS2200Admissao, taesS2300TSVInicio});
}

// ---- lookups ----

bool TevtAdmPrelimDorva::GetNaoExisteCatESocial() {
    return !TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_ESOCIAL_TCATEGORIA where BDCODIGO = ?",
                                     {Variant(FCategoriaESocial)});
}

bool TevtAdmPrelimDorva::GetNaoExisteFuncao() {
    // Plan and job must match together; the same job code in another plan does not count.
    return !TSQLMGRPool::ExisteLinha(
        "select first 1 1 as X from KRH_FUNCOES_TFUC where BDCODPLAFUC = ? and BDCODTFUC = ?",
        {Variant(FCodPlanoFuc), Variant(FCodTFuc)});
}

bool TevtAdmPrelimDorva::GetNaoExisteCBO() {
    // The plan is not part of this search: a job that has the CBO in any plan is found, even when
    // FCodPlanoFuc names a different one.
    return !TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_FUNCOES_TFUC where BDCODTFUC = ? and BDCODCBO = ?",
                                     {Variant(FCodTFuc), Variant(FCodCBO)});
}

// ---- run cycle ----

bool TevtAdmPrelimDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    const TDateTime wAdmissao = FDadosColaborador->BDDATAADMCOL;
    // A missing admission date, also the result of a worker without a row, ends here. The start
    // day itself is accepted: with a start on 10 January, an admission on the 9th is refused and
    // one on the 10th goes on.
    if (wAdmissao <= 0 || DateOf(wAdmissao) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    // The queries come last, so they run only for workers that passed the date tests.
    return !ExisteEventosS1200S2200S2300() && !EhTransferencia();
}

std::string TevtAdmPrelimDorva::GetSelectPosteriores() {
    // Assigned on every call and not only set to true, so a flag raised for one worker does not
    // stay for the next.
    FNaoGerarAlteracao = ExisteEventosS1200S2200S2300();
    // Sent or integrated rows make the new event their rectification; a row still pending
    // (held, to send, waiting for the registration) is compared with the new document, so
    // that an unchanged run does not replace it with the same event.
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                             TStatusEvento::seIntegrado, TStatusEvento::seAguardandoCadastro}) +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS2190AdmPrelim) +
             " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador);
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

TDateTime TevtAdmPrelimDorva::GetDataEnviarEvt() {
    // A TDateTime counts days, so 30 can be subtracted directly. For an event on 20 May the limit
    // is 20 April: asked on 1 April the answer is 20 April, asked on 1 May it is the present
    // moment.
    return std::max(Now(), GetDataEvento() - 30);
}

void TevtAdmPrelimDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    // Comes after the inherited filling, so that the worker's name is the description that
    // remains.
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
}

bool TevtAdmPrelimDorva::ValidaCampos(int prCadastro) {
    (void)prCadastro;
    // A deletion is not validated, and the return comes before the clearing, so the findings list
    // stays as it was.
    if (FDelete) return false;
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        // The auditor must take over the current values before it judges them; it lives as long as
        // the generator and would otherwise work on the previous worker. True from this method
        // means that findings exist, not that the fields are valid.
        FClassAud_AdmPrelim->LoadClass(this, 0);
        FClassAud_AdmPrelim->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}

// ---- document ----

std::string TevtAdmPrelimDorva::GerarXML_eSocial_1_2() {
    // The run cycle checks the text and rebuilds it (counted per event) while it is not
    // well-formed; a document that stays refused is never stored.
    return MontaXML();
}

std::string TevtAdmPrelimDorva::MontaXML() {
    auto wDoc = Uevtadmprelim_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtAdmPrelim();
    PreencheCabecalho(*this, *e);

    const TevtDadosColCon& c = *FDadosColaborador;
    auto* reg = e->Get_InfoRegPrelim();
    reg->Set_CpfTrab(fSohNumeros(c.BDCPFCOL));
    reg->Set_DtNascto(GetDataToString(c.BDDATANASCCOL));
    reg->Set_DtAdm(GetDataToString(c.BDDATAADMCOL));
    reg->Set_Matricula(FMatricula);
    reg->Set_CodCateg(FCategoriaESocial);
    // The test comes first, so the query behind the value runs only for categories that carry it.
    if (DeveGerarNatAtividade()) reg->Set_NatAtividade(GetNatAtividade());
    if (AlgumDadoContratualPreenchido()) {
        auto* ctps = reg->Get_InfoRegCTPS();
        ctps->Set_CBOCargo(GetCBOTexto());
        const int wUnidade = GetUndSalFixo();
        // Unit 7 writes "0" whatever salary is stored. With 1500 as base salary, type 1 gives unit
        // 5 and "1500.00", type 4 gives unit 7 and "0", and type 5 also gets "0" here before its
        // unit becomes 1 below.
        ctps->Set_VrSalFx(wUnidade == 7 ? std::string("0") : GetSalarioTexto());
        // Variable pay sends unit 1 with the value 0.
        ctps->Set_UndSalFixo(FTipoCol == 5 ? 1 : wUnidade);
        ctps->Set_TpContr(GetTipoContrato());
        // The end date depends only on being filled, not on the contract type written above.
        if (FDataFimPrazo > 0) ctps->Set_DtTerm(FDataFimPrazo);
    }
    return wDoc->GetXMLComDeclaracao();
}
