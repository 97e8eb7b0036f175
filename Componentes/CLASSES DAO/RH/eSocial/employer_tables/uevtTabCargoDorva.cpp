// Generator of the job table event (S-1030): selection of the jobs in use, table code,
// audit of the CBO and the regeneration of the worker events a job change touches.
#include "uevtTabCargoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uaudTabCargoDorva.h"

namespace {

const char* const cDescricao = "S-1030 - Tabela de Cargos/Empregos Públicos";
// Compared with the owner's class name as exact text. If the screen's class were renamed without
// changing this, the watched fields and the regeneration of worker events would silently stop.
const char* const cTelaFuncao = "TfrCadFuncaoPlanoFuncao";

}  // namespace

// Expects the aliases V and F in the surrounding query. With links dated 2015, 2017 and 2019 and
// tables starting in 2018, the limit is the 2017 link, so 2017 and 2019 stay and 2015 drops out.
// When no link is that old, the coalesce compares V.BDDATACOL with itself and the row passes.
std::string SqlJanelaVinculos() {
    return " and V.BDDATACOL >= coalesce(" +
           RefEmVigorSQL("KRH_EMP_TCOL_VINCDIA", "V2", "BDDATACOL",
                         "V2.BDCODEMP = V.BDCODEMP and V2.BDCODCOL = V.BDCODCOL", "F.BDDATAINITABELA") +
           ", V.BDDATACOL)";
}

// The comparison is strict: a termination on the very day the non-periodic phase starts still
// leaves the worker in.
std::string SqlSemRescisaoAnterior() {
    return " and not exists (select 1 from KRH_EMP_TRESCISAO R where R.BDCODEMP = V.BDCODEMP and R.BDCODCOL = "
           "V.BDCODCOL and R.BDDATARESCISAO < F.BDDATAININAOPERIOD)";
}

// The query must join TEMPRESAS as E. The parentheses keep the "or" from undoing the conditions
// appended before and after it.
std::string SqlDaEmpresaOuFiliais(const std::string& prColuna, int prEmpresa) {
    return " and (" + prColuna + " = " + IntSQL(prEmpresa) + " or E.BDCODMATRIZ = " + IntSQL(prEmpresa) + ")";
}

// Written as a scalar expression, so it can stand in a select list; "first 1" keeps it to one
// value should the procedure return several rows for the company.
std::string SqlEmpresaTabelas(const std::string& prColuna) {
    return "coalesce((select first 1 T.BDCODEMP from SP_ESOCIAL_TEMPRESA_TABELAS(" + prColuna +
           ") T where T.BDCODEMPORIGINAL = " + prColuna + "), " + prColuna + ")";
}

// For example, 45 with a size of 8 gives "00000045". The fixed width keeps plan and job apart once
// they are joined in a table code.
std::string ZerosEsquerda(int prValor, int prTamanho) {
    return TString_QDR::GetPreencheEsquerda(std::to_string(prValor), prTamanho, '0');
}

// Looks the column up in Firebird's system catalogue, with one query per call. The typed null
// keeps the select's column count and types the same whether or not the column exists.
std::string ColunaOuNula(const std::string& prTabela, const std::string& prAlias, const std::string& prColuna,
                         const std::string& prTipo) {
    TSQLMGRPool q;
    q->CommandText("select count(*) as QTD from RDB$RELATION_FIELDS where RDB$RELATION_NAME = " +
                       QuotedStr(IdentificadorSQL(prTabela)) +
                       " and RDB$FIELD_NAME = " + QuotedStr(IdentificadorSQL(prColuna)),
                   eaNone);
    if (q->FN("QTD").AsInteger() > 0) return prAlias + "." + prColuna;
    return "cast(null as " + prTipo + ")";
}

TevtTabCargoDorva::TevtTabCargoDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    SetClassName("TevtTabCargoDorva");
    FTipoArquivoeSocial = taesS1030TabCargo;
    FClassAud_TabCargoDorva = std::make_unique<TaudTabCargoDorva>(this, SCriptInconformidades());
    FQtdValida = 0;
    PublicaPropriedadesCargo();
}

TevtTabCargoDorva::~TevtTabCargoDorva() {
    // The findings list is the caller's.
    FInconformidade = nullptr;
    // The auditor was built with this object, so it is released while the object is still whole,
    // before the base is destroyed.
    FClassAud_TabCargoDorva.reset();
}

TevtPadraoQDR* TevtTabCargoDorva::Criar(TComponent* prOwner) {
    return new TevtTabCargoDorva(prOwner);
}

// Makes the fields reachable by name at run time. Plan and job go through their setters, so a
// value set this way also counts as given by the caller. _ChaveTabela reads the archived row's
// code when there is one but writes only the given code, and _RefEvento has no setter.
void TevtTabCargoDorva::PublicaPropriedadesCargo() {
    PublishProperty(
        "CodigoPlano", [this] { return Variant(FCodigoPlano); },
        [this](const Variant& v) { SetCodigoPlano(v.AsInteger()); });
    PublishProperty(
        "CodigoCargo", [this] { return Variant(FCodigoCargo); },
        [this](const Variant& v) { SetCodigoCargo(v.AsInteger()); });
    PublishProperty(
        "_DescricaoCargo", [this] { return Variant(FDescricaoCargo); },
        [this](const Variant& v) { FDescricaoCargo = v.AsString(); });
    PublishProperty(
        "_CBO", [this] { return Variant(FCBO); }, [this](const Variant& v) { FCBO = v.AsString(); });
    PublishProperty(
        "_ChaveTabela", [this] { return Variant(ChaveTabela()); },
        [this](const Variant& v) { FChaveTabela = v.AsString(); });
    PublishProperty(
        "_AtravesCBO", [this] { return Variant(FAtravesCBO); },
        [this](const Variant& v) { FAtravesCBO = v.AsBoolean(); });
    PublishProperty("_RefEvento", [this] { return Variant(GetRefEvento()); }, {});
}

// An object without an owner answers false, so runs started outside the screen skip the screen's
// extra work.
bool TevtTabCargoDorva::IsCadFuncao() {
    return Owner() != nullptr && Owner()->ClassName() == cTelaFuncao;
}

// The first source that has a code wins: the archived row of an exclusion, the code given for this
// very plan and job, the linked entry, then a made-up code. With personalisation 12, plan 3 and
// job 45 the last gives "QDRDV000012PLA0000000300000045"; a CBO-only job 252105 gives
// "QDRDV000012CBO00252105". The code identifies the job in the archive, so changing its layout
// would detach jobs from rows already stored.
std::string TevtTabCargoDorva::GetCodigoCargo() {
    if (!FChaveTabelaLinha.empty()) return FChaveTabelaLinha;
    // A code given from outside names one job: a run over other jobs makes up their own.
    if (!FChaveTabela.empty() && FCargoDado > 0 && FCodigoPlano == FPlanoDado && FCodigoCargo == FCargoDado)
        return FChaveTabela;
    // An entry whose table code is empty falls through to the made-up code.
    if (FEventoVincAtual != nullptr && !FEventoVincAtual->BDCHAVETABELA.empty()) return FEventoVincAtual->BDCHAVETABELA;
    const std::string wInicio = "QDRDV" + ZerosEsquerda(GetCodPersonalizacao(), 6);
    if (FAtravesCBO) return wInicio + "CBO" + ZerosEsquerda(FCodigoCargo, 8);
    return wInicio + "PLA" + ZerosEsquerda(FCodigoPlano, 8) + ZerosEsquerda(FCodigoCargo, 8);
}

// Asks the database on each call about the current plan and job, while FAtravesCBO holds what the
// selected row or the caller said. The selection uses this one because it runs before any row has
// been read.
bool TevtTabCargoDorva::GetAtravesCBO() {
    TSQLMGRPool q;
    q->CommandText("select count(*) as QTD from KRH_FUNCOES_TFUC where BDCODPLAFUC = " + IntSQL(FCodigoPlano) +
                       " and BDCODTFUC = " + IntSQL(FCodigoCargo),
                   eaNone);
    return q->FN("QTD").AsInteger() == 0;
}

std::string TevtTabCargoDorva::GetInfoChave() {
    return "_" + GetCodigoCargo();
}

// An exclusion needs only the base's consent. Other events must also be dated on or after the
// start of the company's tables; the start day itself passes.
bool TevtTabCargoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool wBase = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FDelete) return wBase;
    return wBase && GetDataEvento() >= Empresa()->BDDATAINITABELA;
}

std::string TevtTabCargoDorva::GetSqlEmpresasUsandoTabela(bool prDemitidos) {
    if (FDelete) {
        // Only the job's own archived rows (not the worker events that also name the job).
        ArquivoEventos::TSubselectEvento wProprias;
        // The table code is selected because the exclusion has to name the job by the code it was
        // archived under, which may differ from the one made up today.
        wProprias.Colunas = "EVT.BDCODEMP, EVT.BDCODPLAFUC, EVT.BDCODTFUC, EVT.BDCHAVETABELA";
        wProprias.Tipo = taesS1030TabCargo;
        wProprias.Iguais = {{"BDCODPLAFUC", FCodigoPlano}, {"BDCODTFUC", FCodigoCargo}, {"BDCODEMP", FCodigoEmpresa}};
        // The grouping turns several archived rows with the same code into one exclusion, while a
        // job archived under two codes gives two.
        return "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC, A.BDCHAVETABELA, FUC.BDDESCTFUC, FUC.BDCODCBO from " +
               ArquivoEventos::SubselectSQL(wProprias) +
               " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP join KRH_FUNCOES_TFUC FUC on FUC.BDCODPLAFUC = "
               "A.BDCODPLAFUC and FUC.BDCODTFUC = A.BDCODTFUC group by A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC, "
               "A.BDCHAVETABELA, FUC.BDDESCTFUC, FUC.BDCODCBO";
    }
    // Both codes are needed to narrow the selection to one job; a plan alone does not narrow it.
    const bool wCargoDado = FCodigoPlano > 0 && FCodigoCargo > 0;

    // 1. Jobs in use: the job links, and (without a worker) the archived S-1030 rows.
    std::string wVinculos =
        "select V.BDCODEMP, V.BDCODPLAFUC, V.BDCODTFUC from KRH_EMP_TCOL_VINCDIA V join TEMPRESAS E on E.BDCODEMP = "
        "V.BDCODEMP join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = V.BDCODEMP where E.BDSITUACAOESOCIAL = 1 and "
        "V.BDCODPLAFUC is not null and V.BDCODTFUC is not null" +
        SqlJanelaVinculos();
    // Without dismissed workers, a job held only by people who left before the non-periodic start
    // is not selected through its links.
    if (!prDemitidos) wVinculos += SqlSemRescisaoAnterior();
    if (FCodigoEmpresa > 0) wVinculos += SqlDaEmpresaOuFiliais("V.BDCODEMP", FCodigoEmpresa);
    if (FCodigoColaborador > 0) wVinculos += " and V.BDCODCOL = " + IntSQL(FCodigoColaborador);
    if (wCargoDado)
        wVinculos += " and V.BDCODPLAFUC = " + IntSQL(FCodigoPlano) + " and V.BDCODTFUC = " + IntSQL(FCodigoCargo);
    std::string wUsados = wVinculos;
    // Archived rows keep a job in the selection even when no link in the window uses it any more.
    // With a worker given they are left out, as they would add jobs that worker does not hold.
    if (FCodigoColaborador <= 0) {
        ArquivoEventos::TSubselectEvento wEmUso = ArquivoEventos::TabelaEmUso(taesS1030TabCargo);
        wEmUso.Colunas = "EVT.BDCODEMP, EVT.BDCODPLAFUC, EVT.BDCODTFUC";
        wEmUso.ForaExclusoes = true;
        if (wCargoDado) wEmUso.Iguais = {{"BDCODPLAFUC", FCodigoPlano}, {"BDCODTFUC", FCodigoCargo}};
        // The always-true condition lets the company filter, which begins with "and", be appended.
        // The join supplies the alias E that this filter uses.
        std::string wArquivados = "select A.BDCODEMP, A.BDCODPLAFUC, A.BDCODTFUC from " +
                                  ArquivoEventos::SubselectSQL(wEmUso) +
                                  " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP where 1 = 1";
        if (FCodigoEmpresa > 0) wArquivados += SqlDaEmpresaOuFiliais("A.BDCODEMP", FCodigoEmpresa);
        // A plain union, so a job found both in the links and in the archive counts once.
        wUsados += " union " + wArquivados;
    }
    // These two columns may be absent from the installed schema; naming them directly would make
    // the whole statement fail there.
    const std::string wSinonimo = ColunaOuNula("KRH_FUNCOES_TFUC", "FUC", "BDCODCBOTSIN", "integer");
    const std::string wInativa = ColunaOuNula("KRH_FUNCOES_TFUC", "FUC", "BDINATIVA", "varchar(5)");
    // Each company is replaced by the one that sends its tables, and the grouping then merges
    // repeats: if branches 2 and 3 both send through company 1, job 45 of plan 3 comes out once.
    // The nine columns must keep the order and types of the second half below, because the two are
    // joined by a union.
    std::string wSql =
        "select M.BDCODEMP, M.BDCODPLAFUC, M.BDCODTFUC, cast(FUC.BDDESCTFUC as varchar(200)) as BDDESCTFUC, "
        "cast(FUC.BDCODCBO as integer) as BDCODCBO, cast(" +
        wSinonimo + " as integer) as BDCODCBOTSIN, cast(FUC.BDDESCFUNCDET as varchar(255)) as BDDESCFUNCDET, cast(" +
        wInativa + " as varchar(5)) as BDINATIVA, cast('FALSE' as varchar(5)) as BDATRAVESCBO from (select " +
        SqlEmpresaTabelas("U.BDCODEMP") + " as BDCODEMP, U.BDCODPLAFUC, U.BDCODTFUC from (" + wUsados +
        ") U) M join KRH_FUNCOES_TFUC FUC on FUC.BDCODPLAFUC = M.BDCODPLAFUC and FUC.BDCODTFUC = M.BDCODTFUC "
        "group by 1, 2, 3, 4, 5, 6, 7, 8, 9";

    // 2. Jobs known only by their CBO: the occupations of cooperative self-employed workers.
    // A job given that is a registered job of its plan leaves them out.
    if ((FCodigoPlano > 0 || FCodigoCargo > 0) && !GetAtravesCBO()) return wSql + " order by 1, 2, 3";
    // Here the CBO itself serves as the job code, and the plan comes from the company's latest
    // KRH_BASE_TEMPVINC row. The worker's category is the one in force in the session's month
    // W_ANOMES; when that is not set, 999999 stands above any real month, so the latest one
    // applies.
    std::string wCbo =
        "select S.BDCODEMP, EV.BDCODPLAFUC, cast(TV.BDCODCBO as integer) as BDCODTFUC, cast(CBO.BDDESCCBO as "
        "varchar(200)) as BDDESCTFUC, cast(TV.BDCODCBO as integer) as BDCODCBO, cast(CBO.BDCODCBOTSIN as integer) as "
        "BDCODCBOTSIN, cast('' as varchar(255)) as BDDESCFUNCDET, cast('FALSE' as varchar(5)) as BDINATIVA, "
        "cast('TRUE' as varchar(5)) as BDATRAVESCBO from KRH_BASE_TSERVTERC S join TEMPRESAS E on E.BDCODEMP = "
        "S.BDCODEMP join VW_KRH_BASE_TTERC_VINC TV on TV.BDCODTER = S.BDCODTER join KRHF_BASE_TTERC_FGTSGPS G on "
        "G.BDCODTER = S.BDCODTER and G.BDREFTERC = " +
        RefEmVigorSQL("KRHF_BASE_TTERC_FGTSGPS", "G2", "BDREFTERC", "G2.BDCODTER = S.BDCODTER",
                      "coalesce(cast(rdb$get_context('USER_SESSION', 'W_ANOMES') as integer), 999999)") +
        " join KRH_BASE_TEMPVINC EV on EV.BDCODEMP = S.BDCODEMP and EV.BDREFEMP = (select "
        "max(EV2.BDREFEMP) from KRH_BASE_TEMPVINC EV2 where EV2.BDCODEMP = S.BDCODEMP) join KRH_BASE_TCBO CBO on "
        "CBO.BDCODCBO = TV.BDCODCBO where G.BDCATEGORIAESOCIAL in (731, 734, 738)";
    if (FCodigoEmpresa > 0) wCbo += SqlDaEmpresaOuFiliais("S.BDCODEMP", FCodigoEmpresa);
    if (FCodigoTerceiro > 0) wCbo += " and S.BDCODTER = " + IntSQL(FCodigoTerceiro);
    wCbo += " group by 1, 2, 3, 4, 5, 6, 7, 8, 9";
    // The halves cannot repeat each other, since the last column is 'FALSE' in one and 'TRUE' in
    // the other, so "union all" loses nothing. The order goes by position because it covers both
    // halves.
    return wSql + " union all " + wCbo + " order by 1, 2, 3";
}

// Takes the job from the driver's current row before the event is built. The fields are assigned
// directly, not through the setters, so FPlanoDado and FCargoDado still tell which job the
// caller's table code belongs to.
void TevtTabCargoDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    // Automatic runs date the event at the start of the company's tables; exclusions and manual
    // events keep their own date.
    if (!FDelete && !IsEventoManual()) FDataEvento = Empresa()->BDDATAINITABELA;
    FCodigoPlano = prDao->FN("BDCODPLAFUC").AsInteger();
    FCodigoCargo = prDao->FN("BDCODTFUC").AsInteger();
    // Cleared for each row, otherwise GetCodigoCargo would answer the code of the row before.
    FChaveTabelaLinha.clear();
    // The exclusion select has no BDATRAVESCBO column, so the reading stops before that field.
    if (FDelete) {
        FChaveTabelaLinha = prDao->FN("BDCHAVETABELA").AsString();
        return;
    }
    FDescricaoCargo = prDao->FN("BDDESCTFUC").AsString();
    // The select casts the CBO to an integer, which loses leading zeros: 10205 becomes "010205"
    // again.
    FCBO = TString_QDR::GetPreencheEsquerda(prDao->FN("BDCODCBO").AsString(), 6, '0');
    FAtravesCBO = prDao->FN("BDATRAVESCBO").AsBoolean();
}

// Finds this job's rows still to be sent, sent or integrated, newest first. FAltPosteriores widens
// the search from the event's own month to that month and later ones.
std::string TevtTabCargoDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS1030TabCargo) +
             " and ARQ.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) +
             " and ARQ.BDCODPLAFUC = " + IntSQL(FCodigoPlano) + " and ARQ.BDCODTFUC = " + IntSQL(FCodigoCargo) +
             " and ARQ.BDREFARQ " + (FAltPosteriores ? ">= " : "= ") + IntSQL(GetRefEvento());
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

std::string TevtTabCargoDorva::GetDescBarra(TDAOFactory* prDao) {
    return prDao->FN("BDCODTFUC").AsString() + " - " + prDao->FN("BDDESCTFUC").AsString();
}

std::string TevtTabCargoDorva::GetDescricaoEvento() {
    return cDescricao;
}

std::string TevtTabCargoDorva::GerarXML() {
    return "";
}

// On the job registration screen, the CBO and description controls replace whatever list the base
// set up. The entries are control names and must follow the screen's.
void TevtTabCargoDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    if (!IsCadFuncao()) return;
    TStringList* w = ListaCamposDevemGerarEventos();
    w->Clear();
    w->Add("edCODCBO");
    w->Add("edDESCTFUC");
}

// The base fills the common columns first. The table code stored here is the one a later exclusion
// reads back as BDCHAVETABELA.
void TevtTabCargoDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetCODPLAFUC(FCodigoPlano);
    prEvento->SetCODTFUC(FCodigoCargo);
    prEvento->SetDESCRICAO(FDescricaoCargo);
    prEvento->SetCHAVETABELA(GetCodigoCargo());
}

// True means that findings exist, not that the job is valid. The list is emptied first so that
// findings of an earlier job do not mix in; when validation is not allowed, it stays empty and the
// answer is false.
bool TevtTabCargoDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_TabCargoDorva->LoadClass(this, 0);
        FClassAud_TabCargoDorva->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}

void TevtTabCargoDorva::AfterExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::AfterExecuteTabelas(prDao);
    // An audit run must not regenerate anything, and only a change made on the registration screen
    // touches worker events.
    if (FProcessoAuditor || !IsCadFuncao()) return;
    // The link is matched at each event's own date. For a worker with job 45 from January 2020 and
    // job 50 from March 2021, a change to job 45 regenerates an event of May 2020 but not one of
    // April 2021.
    const std::string wCargo =
        " and V.BDCODPLAFUC = " + IntSQL(FCodigoPlano) + " and V.BDCODTFUC = " + IntSQL(FCodigoCargo);
    // The worker's job link in force at the row's event date is this job.
    const std::string wSql = SelectEventosTrabalhadoresRegeneraveis(
        Empresa()->BDCODEMP,
        " and exists (select 1 from KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = ARQ.BDCODEMP and V.BDCODCOL = "
        "ARQ.BDCODCOL" +
            wCargo + " and V.BDDATACOL = " +
            RefEmVigorSQL("KRH_EMP_TCOL_VINCDIA", "V2", "BDDATACOL",
                          "V2.BDCODEMP = V.BDCODEMP and V2.BDCODCOL = V.BDCODCOL", "ARQ.BDDATAEVENTO") +
            ")");
    // The regenerations share the row's cache, as the schedule's do: they are runs inside this
    // one, which leave the findings of the workers a run could not take to the workers' own runs
    // (a statement written outside a unit would wait for each worker's commit going on).
    RegeneraEventosTrabalhadores(*this, wSql, GetDadosCache(), FQtdRegenerados);
}
