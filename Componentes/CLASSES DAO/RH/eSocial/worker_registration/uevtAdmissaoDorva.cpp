// Generator of the admission event (S-2200): construction, the framework hooks that decide
// whether and when a worker's admission is generated, the registration-field lists, the
// FGTS rule and the published properties.
#include "uevtAdmissaoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uArquivoEventos.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uaudCadInicialDorva.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

// Decides which workers get an admission event, for which date and from which day it may be sent,
// and runs the auditor over the data. PodeIniciarProcesso filters workers on facts read per
// company; SetDataEventoColCon fixes the initial month and the event date, which PodeExportar,
// GetDataEnviarEvt and the validation rely on later. The start of the company's non-periodic phase
// is the lower limit in nearly all of these date rules. The worker and company holders and
// FDataEvento are the shared state. The published properties hand the same getters out by name.
const char* const cDescricao = "S-2200 - Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador";

}  // namespace

TevtAdmissaoDorva::TevtAdmissaoDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2200Admissao;
    // The three lists own their objects, so clearing or destroying a list also frees what was put
    // in it; code that needs an entry for longer has to copy it.
    FDependentes = std::make_unique<TStringList>(true);
    FHorarios = std::make_unique<TStringList>(true);
    FTreinamentos = std::make_unique<TStringList>(true);
    FQtdValida = 0;
    // Bound to the generator again at every validation.
    FClassAud_TAdmissaoDorva = std::make_unique<TaudAdmissaoDorva>(this, FSCriptInconformidades.get());
    // Only accessors are registered here. Nothing is read until a property is asked for, so no
    // worker has to be loaded yet.
    PublicaPropriedadesAdmissao();
}

TevtAdmissaoDorva::~TevtAdmissaoDorva() {
    // The findings list is the caller's; the queries are the cache's; the auditor goes before
    // the lists it was handed.
    FInconformidade = nullptr;
    FClassAud_TAdmissaoDorva.reset();
}

TevtPadraoQDR* TevtAdmissaoDorva::Criar(TComponent* prOwner) {
    return new TevtAdmissaoDorva(prOwner);
}

std::string TevtAdmissaoDorva::GetDescricaoEvento() {
    return cDescricao;
}

TVersaoLayout TevtAdmissaoDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_3;
}

bool TevtAdmissaoDorva::GetExportarProd() {
    // Called for its effects only: its result is dropped and the answer is false whatever the base
    // decides.
    TevtPadraoQDR::GetExportarProd();
    return false;
}

void TevtAdmissaoDorva::SetCadastroInc() {
    // Replaces the whole set, leaving 2201 alone, the same code that PodeValidar passes to
    // GetRefInc.
    FCadastroInc = {2201};
}

// This and the next two tests compare the exact class name of the owner. Renaming one of those
// forms, or using a descendant with another name, makes the test false without any error, and
// DefineCamposMemoria then no longer fills the field list meant for that screen. A generator
// without owner belongs to none of them.
bool TevtAdmissaoDorva::IsCadastroColaborador() {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadColaboradores";
}
bool TevtAdmissaoDorva::IsCadastroContribuinte() {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadContribuintes";
}
bool TevtAdmissaoDorva::IsCadastroDependente() {
    return Owner() != nullptr && Owner()->ClassName() == "TfrCadDependentesCol";
}

void TevtAdmissaoDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    // Follows the inherited filling, so that the worker's name replaces any description set there.
    prEvento->SetDESCRICAO(GetNMTrab());
}

bool TevtAdmissaoDorva::PodeIniciarProcesso() {
    // An event being regenerated skips every check below, the date rules included.
    if (FRegerandoEvento) return true;
    // The driver asks twice for each worker: the facts are the run's, read per company.
    TFatosColaboradoresRodada& wFatos = GetDadosCache()->Fatos();
    const TFatosColaboradoresRodada::TAdmissao* a = wFatos.Admissao(FCodigoEmpresa, FCodigoColaborador);
    // A worker unknown to the run's facts, or one whose company or phase data is missing, is left
    // out before any date is compared.
    if (a == nullptr || !a->TemEmpresa || !a->TemFaseamento) return false;
    // SetDataEventoColCon overwrites FDataEvento, so the value is kept here and put back below.
    // ColConVinculado is called in between, while the worker's own date is in place. The initial
    // month written to the worker holder is not undone.
    const TDateTime wDataEvento = FDataEvento;
    SetDataEventoColCon();
    const bool wVinculado = ColConVinculado();
    const TDateTime wDataDoColaborador = FDataEvento;
    FDataEvento = wDataEvento;
    if (!wVinculado) return false;
    const TDateTime wInicio = a->InicioNaoPeriodicos;
    if (a->ExportacaoInicial) {
        // A transfer date takes the place of the admission date, and the non-periodic start is the
        // lower limit. Admitted on 2 May 2015 without transfer and with a start on 10 January
        // 2018, the worker is expected on 10 January 2018; a bond that gives any other day is
        // refused, so in an initial export only the matching bond goes on.
        const TDateTime wAdm = a->Transferencia > 0 ? a->Transferencia : a->Admissao;
        const TDateTime wEsperada = DateOf(wInicio) > DateOf(wAdm) ? wInicio : wAdm;
        if (DateOf(wDataDoColaborador) != DateOf(wEsperada)) return false;
    }
    // A transfer that keeps the registration number (reason mapped to 99): the worker as its
    // origin first, else as its destination.
    if (const auto* t = wFatos.TransferenciaMantida(FCodigoEmpresa, FCodigoColaborador)) {
        // For the same start date exactly one side passes. With a start on 10 January, a transfer
        // on that day or later leaves the event to the origin (side 1), and a transfer on 5
        // January leaves it to the destination. The equal day belongs to the origin; changing one
        // comparison without the other would give two events or none.
        const TDateTime wTransf = DateOf(t->Data);
        return t->Lado == 1 ? DateOf(wInicio) <= wTransf : DateOf(wInicio) > wTransf;
    }
    return true;
}

bool TevtAdmissaoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    // Two ways to be at the worker's beginning: the event month is the initial month set by
    // SetDataEventoColCon, or the day of the loaded contract data is its initial day. The > 0 test
    // keeps two unset dates from counting as equal.
    const bool wReferencia = GetRefEvento() == FDadosColaborador->BDREFINICIAL ||
                             (GetDataCol() > 0 && DateOf(GetDataCol()) == DateOf(GetDataColInicial()));
    if (!wReferencia) return false;
    // Admission type 7 also needs a transfer date strictly before the non-periodic start; a
    // missing date or one on the start day itself gives no event.
    if (GetTipoAdm() == 7)
        return GetDtTransf() > 0 && DateOf(GetDtTransf()) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    return true;
}

TDateTime TevtAdmissaoDorva::GetDataEnviarEvt() {
    // Kinds other than S-2200 keep this inherited date, limited only by the present moment at the
    // end.
    const TDateTime wBase = TevtPadraoQDR::GetDataEnviarEvt();
    TDateTime x = wBase;
    if (FTipoArquivoeSocial == taesS2200Admissao) {
        // Thirty days before the event, but not before the non-periodic start. With a start on 10
        // January, an event on 20 May gives 20 April, while one on 25 January would give 26
        // December and is raised to 10 January.
        const TDateTime d = DateOf(GetDataEvento()) - 30;
        const TDateTime wInicio = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
        if (d > wInicio)
            x = d;
        else if (d < wInicio)
            x = wInicio;
    }
    // The clock is read once, so the moment compared is also the moment returned. A date already
    // past becomes now.
    const TDateTime wAgora = Now();
    return wAgora > x ? wAgora : x;
}

std::string TevtAdmissaoDorva::GetSelectPosteriores() {
    // Used twice below: for the status a row that is itself linked to another event must have, and
    // for the linked rows that hide the one they rectify. Both places have to agree on what counts
    // as live.
    const std::vector<TStatusEvento> cVigentes{TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                                               TStatusEvento::seIntegrado};
    // A rectification of the same worker, kind and month hides the row it rectifies.
    const std::vector<std::string> cMesmaChave{"BDCODCOL", "BDCODTIPO", "BDREFARQ"};
    const std::string wVigentes = ListaStatusSQL(cVigentes);
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    // A row linked to another event must have one of the live statuses; a row without link needs
    // only to be outside the excluded and replaced ones, so a held event can be found too.
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODCOL = " + IntSQL(FDadosColaborador->BDCODCOL) +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDSTATUS not in " +
             ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                             TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente}) +
             " and ((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in " + wVigentes + ") or (ARQ.BDEVENTOVINC is null)) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", cVigentes, cMesmaChave);
    // With only one row returned, this order decides which: the lowest status first, and within it
    // the one generated last.
    s.Ordem = " order by BDSTATUS, BDDATAGERADO desc, BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

bool TevtAdmissaoDorva::PodeValidar() {
    // An admission is validated whatever its month; the comparison below is for the other kinds
    // that use this class.
    if (FTipoArquivoeSocial == taesS2200Admissao) return true;
    // Both sides are year and month in one number, so they compare in time order: with an initial
    // month of 201801, contract data of 201803 is validated and data of 201712 is not.
    return GetRefInc(2201) >= FDadosColaborador->BDREFINICIAL;
}

bool TevtAdmissaoDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    // Emptied after the inherited call, so the count at the end covers only what the auditor adds
    // for this worker.
    ClearStringList(FInconsistencias.get());
    if (PodeValidar()) {
        // LoadClass has to come before the processing, because the auditor is kept between
        // workers. The method returns true when there are findings.
        FClassAud_TAdmissaoDorva->LoadClass(this, GetCodFun());
        FClassAud_TAdmissaoDorva->ProcessaInconformidades(FInconsistencias.get());
    }
    return FInconsistencias->Count() > 0;
}

bool TevtAdmissaoDorva::ValidacaoDadoMensalouDiario(TComponent* prComponent) {
    // Runs in every case, even when the list below then gives the answer, so that its effects are
    // not lost.
    const bool wHerdado = TevtPadraoQDR::ValidacaoDadoMensalouDiario(prComponent);
    if (prComponent == nullptr || !(IsCadastroColaborador() || IsCadastroContribuinte())) return wHerdado;
    // Names of screen controls, matched exactly and with case. A control that is renamed on the
    // form drops out of the rule and gets the inherited answer.
    static const std::vector<std::string> cMensais = {
        "edBAICOL",      "edCODCID",    "edDDDCOL",     "edENDCOL",         "cbLOGRCOL",    "edCOMPLCOL",  "edNUMCOL",
        "edEMAILCOL",    "edDDDCELCOL", "edCODPAISRES", "edCODPOSTESTRCOL", "edEMAIL2COL",  "edFONECOL",   "edCELCOL",
        "edDATAEMICNH",  "edCNHCOL",    "cbUFCNH",      "edCATCNHCOL",      "dtVENCCNHCOL", "edDTPRIMCNH", "edCEPCOL",
        "cbGRAUINSTCOL", "cbESTCIVCOL", "cbTIPOCOL",    "edNOMCOL"};
    // For a listed control the month alone decides: with a limit of 201801, an event in 201801
    // gives true and one in 201802 gives false.
    for (const std::string& n : cMensais)
        if (prComponent->Name() == n) return AnoMes(GetDataEvento()) <= FRefInicioValidacaoAlteracao;
    return wHerdado;
}

int TevtAdmissaoDorva::GetRefInicialDadoMensal() {
    TSQLMGRPool q;
    q->CommandText(
        "select COL.BDDATAADMCOL, PAR.BDDATATRFCOL, FAS.BDDATAININAOPERIOD from KRH_EMP_TCOLCON COL "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
        "left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = COL.BDCODEMP where COL.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador),
        eaNone);
    // 0 stands for a worker that does not exist; an existing worker gets the month computed below.
    if (q->IsEmpty()) return 0;
    // The left joins leave nulls when the company has no phase row or the worker no transfer; as 0
    // they lose the comparisons that follow.
    const TDateTime wInicio = q->FN("BDDATAININAOPERIOD").IsNull() ? 0 : q->FN("BDDATAININAOPERIOD").AsDateTime();
    const TDateTime wTransf = q->FN("BDDATATRFCOL").IsNull() ? 0 : q->FN("BDDATATRFCOL").AsDateTime();
    const TDateTime wAdm = q->FN("BDDATAADMCOL").IsNull() ? 0 : q->FN("BDDATAADMCOL").AsDateTime();
    // A transfer date replaces the admission date even when it is the later one.
    const TDateTime wBase = wTransf > 0 ? wTransf : wAdm;
    // The later of the two dates gives the month: with a start on 10 January 2018, an admission in
    // 2015 gives 201801 and a transfer on 15 March 2019 gives 201903.
    return AnoMes(DateOf(wInicio) >= DateOf(wBase) ? wInicio : wBase);
}

// Sets two results that must not be mixed up: the initial month, which may look back to a change
// before the non-periodic start, and the event date, which does not go before that start. The
// first lookup for a bond costs a query over several histories; after that the month comes from
// the worker's cache entry.
void TevtAdmissaoDorva::SetDataEventoColCon() {
    TevtDadosColCon& c = *FDadosColaborador;
    // The cache is addressed either by third party or by worker, with 0 in the place that does not
    // apply.
    TCacheColaboradores* wCache = GetIsTerceiro()
                                      ? GetDadosCache()->getCacheColaborador(FCodigoEmpresa, 0, FCodigoTerceiro)
                                      : GetDadosCache()->getCacheColaborador(FCodigoEmpresa, FCodigoColaborador, 0);
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    // The key is the start of the bond, so a worker with several bonds keeps one month for each.
    const auto wAchou = wCache->wRefDataEventoColCon.find(c.BDDATAINI);
    int wRefInicial = 0;
    // A bond from the non-periodic start on needs no look back: the month the query below
    // finds is at most the start's, so the bond's own month is the answer.
    const bool wDesdeOInicio = c.BDDATAINI > 0 && DateOf(c.BDDATAINI) >= DateOf(wInicio);
    // Three cases: a bond from the non-periodic start on skips both branches and keeps 0, a known
    // bond takes the cached month, and any other runs the query.
    if (!wDesdeOInicio && wAchou != wCache->wRefDataEventoColCon.end()) {
        wRefInicial = wAchou->second;
    } else if (!wDesdeOInicio) {
        // The newest month before the non-periodic start in which a monthly history of the
        // worker changed (contract, dependants, union), or a daily change or an allocation.
        const std::string e = IntSQL(FCodigoEmpresa), w = IntSQL(FCodigoColaborador);
        // The same limit in two forms, since the daily tables are filtered by date and the monthly
        // ones by a year-and-month number. Both comparisons are strict, so changes on or after the
        // start, or in its month for the monthly tables, are not counted.
        const std::string wData = DataSQL(wInicio), wRef = IntSQL(AnoMes(wInicio));
        // Drops a monthly row when the worker has a daily row in the same month. The function is
        // called on the spot with the column of the inner union and yields only the condition
        // text.
        const std::string wSemDiaNoMes = [](const std::string& prColuna, const std::string& prE,
                                            const std::string& prW) {
            return " and not exists (select 1 from KRH_EMP_TCOLCON_DIA D where D.BDCODEMP = " + prE +
                   " and D.BDCODCOL = " + prW + " and " + MesDeSQL("D.BDDATACOL") + " = " + prColuna + ")";
        }("X.BDREF", e, w);
        TSQLMGRPool q;
        // Monthly references are turned into the first day of the month so that max works on
        // dates: 201803 becomes 03-01-2018, month first, and is parsed back to 201803. Each of the
        // three outer selects returns one row, with 0 when it finds nothing. The union history
        // belongs to no worker, so it is tied to the last union the worker had before the limit.
        q->CommandText(
            "select coalesce(SP_PARSE_DATE(max(X.BDDATA), 'YYYYMM'), 0) as BDREFINICIAL from ("
            "select R.BDREFCOL as BDREF, cast(right(R.BDREFCOL, 2) || '-01-' || left(R.BDREFCOL, 4) as date) as BDDATA "
            "from KRH_EMP_TCOLCON_REF R where R.BDCODEMP = " +
                e + " and R.BDCODCOL = " + w + " and R.BDREFCOL > 0 and R.BDREFCOL < " + wRef +
                " union all select R.BDREFDPN, cast(right(R.BDREFDPN, 2) || '-01-' || left(R.BDREFDPN, 4) as date) "
                "from KRH_EMP_TDEP_REF R where R.BDCODEMP = " +
                e + " and R.BDCODCOL = " + w + " and R.BDREFDPN > 0 and R.BDREFDPN < " + wRef +
                " union all select R.BDREFST, cast(right(R.BDREFST, 2) || '-01-' || left(R.BDREFST, 4) as date) "
                "from KRH_BASE_TSINDTREF R where R.BDREFST > 0 and R.BDREFST < " +
                wRef +
                " and R.BDCODSINTRAB = (select first 1 V.BDCODSINTRAB from KRH_EMP_TCOL_VINC V where V.BDCODEMP = " +
                e + " and V.BDCODCOL = " + w + " and V.BDREFCOL < " + wRef +
                " order by V.BDREFCOL desc)"
                ") X where 1 = 1" +
                wSemDiaNoMes +
                " union all select coalesce(SP_PARSE_DATE(max(D.BDDATACOL), 'YYYYMM'), 0) from KRH_EMP_TCOLCON_DIA D "
                "where D.BDCODEMP = " +
                e + " and D.BDCODCOL = " + w + " and D.BDDATACOL < " + wData +
                " union all select coalesce(SP_PARSE_DATE(max(P.BDDATAENTRADA), 'YYYYMM'), 0) from KRHF_EMP_TPREPFN P "
                "where P.BDCODEMP = " +
                e + " and P.BDCODCOL = " + w + " and P.BDDATAENTRADA < " + wData,
            eaNone);
        // Takes the greatest over the rows of the three sources: 201706, 201711 and 0 give 201711.
        for (q->First(); !q->Eof(); q->Next()) wRefInicial = std::max(wRefInicial, q->FN("BDREFINICIAL").AsInteger());
        // A result of 0 is stored as well, so a worker without earlier changes is not queried
        // again.
        wCache->wRefDataEventoColCon[c.BDDATAINI] = wRefInicial;
    }
    const int wRefIni = AnoMes(c.BDDATAINI);
    // The initial month does not fall before the bond's own. For a bond from 201503, a change
    // found in 201711 gives 201711, while 0 or 201412 gives 201503.
    c.BDREFINICIAL = wRefInicial >= wRefIni ? wRefInicial : wRefIni;
    // Built from the bond and the phase start only; the month found above has no part in it.
    FDataEvento = DataEventoAdmissao(c.BDDATAINI, wInicio);
    FNaoMostrarInc = false;
}

TDateTime TevtAdmissaoDorva::DataEventoAdmissao(TDateTime prInicioVinculo, TDateTime prInicioNaoPeriodicos) {
    // The comparison ignores the time of day, but the chosen date is returned as it came. On equal
    // days the non-periodic start is returned.
    return DateOf(prInicioVinculo) > DateOf(prInicioNaoPeriodicos) ? prInicioVinculo : prInicioNaoPeriodicos;
}

// Gives the month from which the data of a given record counts, read from the worker queries
// already open and positioned. PodeValidar compares the result for 2201 with the initial month, so
// a 0 from an empty query fails that test once an initial month is set.
int TevtAdmissaoDorva::GetRefInc(int prCadastro) {
    // A date of 0 falls back to the start of the bond, which is how the cases below express "no
    // date found".
    auto wRef = [this](TDateTime prData) { return AnoMes(prData > 0 ? prData : FDadosColaborador->BDDATAINI); };
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    // The later of the admission and the non-periodic start, with the admission taken on equal
    // days.
    const TDateTime wBase = DateOf(GetDtAdm()) >= DateOf(wInicio) ? GetDtAdm() : wInicio;
    // A query that was not opened, is empty or stands past its last row gives 0 instead of a read
    // on a missing record.
    auto wCampo = [](TSQLMGR* q, const char* c) {
        return (q != nullptr && !q->IsEmpty() && !q->Eof()) ? q->FN(c).AsInteger() : 0;
    };
    switch (prCadastro) {
        case 2201:
            return wCampo(wSQLInfoColaborador, "BDREFCOL");
        case 2202:
            return wCampo(wSQLInfoColaboradorDep, "BDREFDPN");
        case 2203:
            // Comes from the same row as 2201 but from another column, so the two months can
            // differ for one worker.
            return wCampo(wSQLInfoColaborador, "BDREFST");
        case 2208:
        case 2209:
            return wRef(wBase);
        case 2211:
            // Checked for a null column too, because this case needs a date; without one, 0 makes
            // wRef use the start of the bond.
            return wRef((wSQLInfoColaboradorHor != nullptr && !wSQLInfoColaboradorHor->IsEmpty() &&
                         !wSQLInfoColaboradorHor->FN("BDDATACOL").IsNull())
                            ? wSQLInfoColaboradorHor->FN("BDDATACOL").AsDateTime()
                            : 0);
        case 1007:
            return wRef(GetDataEntradaLotacao());
        default:
            // Codes without a rule of their own use the month of the event.
            return GetRefEvento();
    }
}

int TevtAdmissaoDorva::GetRefIniCol() {
    // Without a worker holder the month of the event stands in for the initial one.
    return FDadosColaborador != nullptr ? FDadosColaborador->BDREFINICIAL : GetRefEvento();
}

void TevtAdmissaoDorva::pSetEmpresas() {
    // Collects the company, the one named as its head and those that name it as theirs. Companies
    // that only share the same head are not included.
    TSQLMGRPool q;
    q->CommandText("select bdcodemp from tempresas e where e.bdcodemp = " + IntSQL(FDadosEmpresa->BDCODMATRIZ) +
                       " or e.bdcodemp = " + IntSQL(FDadosEmpresa->BDCODEMP) +
                       " or bdcodmatriz = " + IntSQL(FDadosEmpresa->BDCODEMP),
                   eaNone);
    // Builds a comma-separated text such as "1, 5, 7". The query has no order, so nothing should
    // depend on the position of a code in it.
    for (q->First(); !q->Eof(); q->Next())
        FEmpresasGrupo += (FEmpresasGrupo.empty() ? "" : ", ") + IntSQL(q->FN("BDCODEMP").AsInteger());
}

void TevtAdmissaoDorva::SetArrayDependentesAuditor() {
    // Frees the dependants of the previous worker along with the entries, as the list owns them;
    // pointers taken from it earlier are no longer valid.
    FDependentes->Clear();
    GetDependentes(FDependentes.get());
    FArrayDepAuditor.clear();
    // Copies each dependant by value, so the array does not depend on the list's objects. An entry
    // without a TDependente is passed over, so the array can be shorter than the list and an index
    // in one need not fit the other.
    for (int i = 0; i < FDependentes->Count(); ++i)
        if (const auto* d = dynamic_cast<const TDependente*>(FDependentes->Objects(i))) FArrayDepAuditor.push_back(*d);
}

std::string TevtAdmissaoDorva::ComplementoInconformidade(const std::string& prDescricao) {
    // Appends code and name to the finding, so that a list covering several workers shows whose it
    // is.
    return prDescricao + " Colaborador: " + std::to_string(GetCodFun()) + " - " + GetNMTrab();
}

bool TevtAdmissaoDorva::DeveGerarFGTS() {
    // Comes first because it overrides the rest: admission type 6 gives false even for category
    // 104 or an old admission date.
    if (GetTpAdmissao() == 6) return false;
    // Category 104 qualifies at any date. For the others the limit is 5 October 1988, the day of
    // the Brazilian constitution: an admission on the 4th qualifies, one on the 5th does not. The
    // > 0 test matters because an unset date would otherwise count as older than 1988.
    return GetCodCateg() == 104 || (GetDtAdm() > 0 && DateOf(GetDtAdm()) < EncodeDate(1988, 10, 5));
}

void TevtAdmissaoDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    // Both lists are emptied after the inherited call, so they hold only what is added from here
    // on. An owner that is none of the three known screens leaves without names from the two
    // branches below.
    ListaCamposDevemGerarEventos()->Clear();
    ListaCamposNAODevemGerarEventos()->Clear();
    if (IsCadastroColaborador() || IsCadastroContribuinte()) {
        // On the worker and contributor screens the rule is given by exclusion: these controls are
        // named as not generating an event.
        for (const char* c :
             {"edRESERVISTACOL", "cbCABELOSCOL",      "cbOLHOSCOL",        "edPESOCOL",         "edALTURACOL",
              "ckSINAISCOL",     "edCODCIDNASCCONJ",  "edNOMCONJCOL",      "dtDATANASCCONJCOL", "edPERCADISAL",
              "ckCONTSINDICAL",  "edCODCOLPONTO",     "edLIVROREGCOL",     "edCTAFGTSCOL",      "cbTIPOSANGUECOL",
              "edCODEMP",        "edCARTAOSALCOL",    "edCODAG",           "edCTADEPCOL",       "edDIGCTADEPCOL",
              "cbMODOPAGTOCOL",  "edCODBAN",          "cbTIPOCTACOL",      "ckCALCADIANTACOL",  "ckCALCDSRHECOL",
              "ckCALCVALREFCOL", "ckCALCVALTRANSCOL", "edCARTAOVA",        "edCARTAOVR",        "edCARTAOVT",
              "edCODCOL",        "edCONTRCOL",        "edNRODEPSALFAMCOL", "edNRODEPIRCOL",     "edEMAILCOL",
              "edEMAIL2COL"})
            ListaCamposNAODevemGerarEventos()->Add(c);
        ExcluiCamposDocumentosColaborador();
        // These five also stand in the monthly list of ValidacaoDadoMensalouDiario, so a renamed
        // control has to be changed in both places.
        for (const char* c : {"edCNHCOL", "edCATCNHCOL", "edDATAEMICNH", "dtVENCCNHCOL", "edDTPRIMCNH"})
            ListaCamposNAODevemGerarEventos()->Add(c);
        ExcluiCamposRegistrosColaborador();
        for (const char* c : {"cbVINCEMPCOL", "edCODCENTRO"}) ListaCamposNAODevemGerarEventos()->Add(c);
    } else if (IsCadastroDependente()) {
        // The dependants screen works the other way round and names the controls that do generate
        // an event.
        for (const char* c :
             {"edNOMEDPN", "dtDATANASCDPN", "edCPFDPN", "ckINVALIDODPN", "cbPARENESCODPN", "dtDATAENTREDPN",
              "dtDATABAUXADPN", "ckSALFAMDPN", "ckDEPIRDPN", "edREFIRDPN", "edDESCRDEPDPN"})
            ListaCamposDevemGerarEventos()->Add(c);
    }
}

// Registers the getters under the names by which the values are looked up as text. A misspelt or
// changed name is not noticed by the compiler. Each read calls the getter again, so the value
// follows the worker loaded at that moment.
void TevtAdmissaoDorva::PublicaPropriedadesAdmissao() {
    // The helpers differ only in the type they pass on. Each copies its function into the
    // accessor, because the parameter ends with the call, and gives an empty setter, which makes
    // the property read-only.
    auto wInt = [this](const char* prNome, std::function<int()> f) {
        PublishProperty(prNome, [f] { return Variant(f()); }, {});
    };
    auto wTexto = [this](const char* prNome, std::function<std::string()> f) {
        PublishProperty(prNome, [f] { return Variant(f()); }, {});
    };
    auto wBool = [this](const char* prNome, std::function<bool()> f) {
        PublishProperty(prNome, [f] { return Variant(f()); }, {});
    };
    auto wData = [this](const char* prNome, std::function<TDateTime()> f) {
        PublishProperty(prNome, [f] { return Variant::FromDate(f()); }, {});
    };
    wInt("_Codigo_Colaborador", [this] { return GetCodFun(); });
    wInt("_RefEvento", [this] { return GetRefEvento(); });
    wTexto("_CEP_Endereco", [this] { return GetCEPBRA(); });
    wInt("_PaisNascimento", [this] { return GetCodPaisNas(); });
    wTexto("_NrRg", [this] { return GetNrRG(); });
    wTexto("_NrCPF", [this] { return GetCPFTrab(); });
    wTexto("_NrPIS", [this] { return GetNisTrab(); });
    wTexto("_NrCTPS", [this] { return GetNrCTPS(); });
    wTexto("_NrCNH", [this] { return GetNrRegCNH(); });
    wTexto("_OrgaoEmissorRG", [this] { return GetOrgaoEmissorRG(); });
    wData("_DataExpedicaoRG", [this] { return GetDtExpedRG(); });
    wInt("_CodigoTFuncao", [this] { return GetCodTFuc(); });
    wInt("_CodigoCidade", [this] { return GetCidadeEnd(); });
    wTexto("_CodigoPaisResid", [this] { return GetPaisResid(); });
    wTexto("_DescEnderecoResid", [this] { return GetDscLogradBRA(); });
    wInt("_TipoJornada", [this] { return GetTpJornada(); });
    wTexto("_DescTipoJornada", [this] { return GetDscTpJorn(); });
    wData("_DataAdmissao", [this] { return GetDtAdm(); });
    wData("_DataNascimento", [this] { return GetDtNascto(); });
    wInt("_TipoContratoTrab", [this] { return GetTipoContrato(); });
    wData("_FimPrazoExperiencia", [this] { return GetDtFimPrazo(); });
    wTexto("_UFCNH", [this] { return GetUFCNH(); });
    wData("_DataValidadeCNH", [this] { return GetDtValidCNH(); });
    wTexto("_CategoriaCNH", [this] { return GetCategoriaCNH(); });
    wTexto("_UFCTPS", [this] { return GetUFCTPS(); });
    wTexto("_SerieCTPS", [this] { return GetSerieCTPS(); });
    wInt("_QuadroHorario", [this] { return GetCodigoEscala(); });
    wTexto("_Telefone", [this] { return GetFonePrinc(); });
    wTexto("_DDDTelefone", [this] { return GetDDDPrinc(); });
    wTexto("_emailCol", [this] { return GetEmailPrinc(); });
    wData("_DataColaborador", [this] { return GetDataCol(); });
    wInt("_TipoAdmissao", [this] { return GetTipoAdm(); });
    wData("_DataTransferencia", [this] { return GetDtTransf(); });
    // The dependants handed to the auditor: the list under their CPFs, each with its TDependente.
    PublishObjectProperty("_Dependentes", [this] { return static_cast<TObject*>(FDependentes.get()); }, {});
    wInt("_RegimeJornTrabalho", [this] { return GetTpRegJor(); });
    wInt("_DataBaseSind", [this] { return GetDtBase(); });
    wInt("_CodigoSindicato", [this] { return GetCodSindTrab(); });
    wInt("_CategoriaeSocial", [this] { return GetCodCateg(); });
    wBool("_PessoaComDeficiencia", [this] { return GetMarcadoDef(); });
    wTexto("_CotaDeficiencia", [this] { return GetInfoCota(); });
    // One of the two properties here with a setter; the value is kept in a field of the generator
    // and not computed from the worker.
    PublishProperty(
        "_ReciboPreliminarCad", [this] { return Variant(FReciboPreliminarCad); },
        [this](const Variant& v) { FReciboPreliminarCad = v.AsString(); });
    wBool("_IRFFDepCheck", [this] { return GetIRFFDepCheck(); });
    wInt("_CodCBO", [this] { return GetCodCBO(); });
    wTexto("_IndicativoContrat", [this] { return GetObjDet(); });
    wInt("_Categoria", [this] { return GetCategoria(); });
    wInt("_RegimePrev", [this] { return GetTpRegPrev(); });
    wInt("_PaisOrigem", [this] { return GetPaisOrigem(); });
    wTexto("_SexoColaborador", [this] { return GetSexo(); });
    wInt("_RacaCor", [this] { return GetRacaCor(); });
    wTexto("_GrauInstrucao", [this] { return GetGrauInstr(); });
    wInt("_PaisResidencia", [this] { return GetPaisResidencia(); });
    wInt("_CodIBGECidade", [this] { return GetCodMunicDOM(); });
    wTexto("_SiglaUF", [this] { return GetUFBRA(); });
    wInt("_CodUF", [this] { return GetCodUFBRA(); });
    wInt("_TempoResidencia", [this] { return GetTempoResidencia(); });
    wInt("_CondicaoIngresso", [this] { return GetCondicaoIngresso(); });
    wBool("_DeficienciasEmBranco", [this] { return GetDefEmBranco(); });
    wTexto("_MatriculaCol", [this] { return GetMatricula(); });
    wInt("_IndicativoAdmissao", [this] { return GetIndAdmissao(); });
    wTexto("_CNPJSindicato", [this] { return GetCNPJSindCategProf(); });
    wTexto("_IndicativoHorNot", [this] { return GetIndHorarioNoturno(); });
    wData("_DataOpcao", [this] { return GetdtOpcFGTS(); });
    wInt("_HipoteseLegal", [this] { return GetHipLeg(); });
    wTexto("_JustDetalhada", [this] { return GetJustContr(); });
    wTexto("_CPFColSubstituido", [this] { return GetCPFTrabSubst(); });
    // The cents are cut off, not rounded: 1999.90 is read as 1999, and a salary below 1 as 0. Code
    // that needs the exact amount has to use GetSalarioBase.
    wInt("_SalarioBase", [this] { return static_cast<int>(GetSalarioBase().Trunc()); });
    wInt("_TipoColaborador", [this] { return GetTipoCol(); });
    wTexto("_PercBaseComissao", [this] { return GetPercBaseComiss(); });
    // Published without a helper, so the getter's own type reaches the Variant without passing
    // through one of the four helper types.
    PublishProperty("_HorasSemanaisCol", [this] { return Variant(GetQtdHrsSem()); }, {});
    wBool("_AlvaraJudicial", [this] { return GetAlvaraJudicial(); });
    wBool("_NaoExisteFuncao", [this] { return GetNaoExisteFuncao(); });
    wTexto("_NumeroProcessoJud", [this] { return GetNrProcJud(); });
    wTexto("_CNPJEmpAnterior", [this] { return GetCNPJEmpregAnt(); });
    wTexto("_MatriculaAnterior", [this] { return GetMatricAnt(); });
    wInt("_CodigoProcesso", [this] { return GetCodProcesso(); });
    wBool("_NaoExisteProcesso", [this] { return GetNaoExisteProcesso(); });
    wInt("_CodSitAfastamento", [this] { return GetCodSituacao(); });
    wData("_DataIniAfastamento", [this] { return GetDtIniAfastamento(); });
    wData("_DataIniSefip", [this] { return GetDtIniSefip(); });
    wInt("_MotivoESocial", [this] { return GetMotivoESocial(); });
    wBool("_NaoExisteMotESocial", [this] { return GetNaoExisteMotivoESocial(); });
    wBool("_NaoExistePaisNasc", [this] { return GetNaoExistePaisNasc(); });
    wBool("_NaoExistePaisResid", [this] { return GetNaoExistePaisResid(); });
    wBool("_NaoExistePaisOrigem", [this] { return GetNaoExistePaisOrigem(); });
    wBool("_NaoExisteTipoDNP", [this] { return GetNaoExisteTipoDNP(); });
    wBool("_NaoExisteCatESocial", [this] { return GetNaoExisteCatESocial(); });
    wTexto("_NomeColaborador", [this] { return GetNMTrab(); });
    wTexto("_CNPJParticipante", [this] { return GetNrInscESTAB(); });
    wInt("_VinculoEmpregatico", [this] { return GetVinculoEmpregatico(); });
    wTexto("_NumeroLogradouroBRA", [this] { return GetNrLogradBRA(); });
    wTexto("_NomeCidadeEXT", [this] { return GetNmCidEXT(); });
    wBool("_ExisteTemporario", [this] { return GetExisteTemporario(); });
    wBool("_ExisteRescisao", [this] { return GetExisteRescisao(); });
    wData("_DataDesligamentoCol", [this] { return GetDtDeslig(); });
    // The same list as _Dependentes under a second name. Both give out the generator's own object
    // and not a copy, so SetArrayDependentesAuditor changes what a holder sees.
    PublishObjectProperty("_FDependentes", [this] { return static_cast<TObject*>(FDependentes.get()); }, {});
    wData("_FimPrazoExpProrr", [this] { return GetDtFimPrazoProrr(); });
    wTexto("_MotivoProrrogacao", [this] { return GetJustProrr(); });
    wData("_HorIniNotST", [this] { return GetIniHorNotST(); });
    wData("_HorFimNotST", [this] { return GetFimHorNotST(); });
    wBool("_ExisteHorario", [this] { return GetExisteHorarios(); });
    wBool("_MatriculaDuplicada", [this] { return GetMatriculaDuplicada(); });
    wInt("_DiaSemana", [this] { return GetDia(); });
    wInt("_DiaSemanaQH", [this] { return GetDiaSemana(); });
    wInt("_TipoDSRQH", [this] { return GetTipoDSR(); });
    wBool("_HorNotCompativel", [this] { return GetHorNotCompativel(); });
    wInt("_PlanoCentro", [this] { return GetPlanoCusto(); });
    wTexto("_CodTomador", [this] { return GetCodTomador(); });
    wTexto("_CodContratante", [this] { return GetCodContratante(); });
    wTexto("_SiglaUFRG", [this] { return GetUFRG(); });
    wInt("_PlanoHor", [this] { return GetPlanoHor(); });
    wInt("_OrdemColSubs", [this] { return GetOrdemColSubs(); });
    wInt("_TipoContratante", [this] { return GetTipoContratante(); });
    wInt("_CodCidade", [this] { return GetCodCidade(); });
    wData("_DtTerminoContFato", [this] { return GetDtTerminoContFato(); });
    wData("_DtFimContrAprendiz", [this] { return GetFimContrAprend(); });
    wInt("_RefIniCol", [this] { return GetRefIniCol(); });
    // Same getter as _CodUF, so the two names give the same value.
    wInt("_UFCidade", [this] { return GetCodUFBRA(); });
    wBool("_MatriculaNInformada", [this] { return GetMatriculaNInformada(); });
    wBool("_ExisteHorNaoPreench", [this] { return GetExisteHorariosNaoPreenchidos(); });
    // The other property that can be written; an assignment is converted to an integer and stays
    // until the next one.
    PublishProperty(
        "_CodCategESocVelnor", [this] { return Variant(FCodCategESocialVelnor); },
        [this](const Variant& v) { FCodCategESocialVelnor = v.AsInteger(); });
    wBool("_Aulista", [this] { return GetAulista(); });
}
