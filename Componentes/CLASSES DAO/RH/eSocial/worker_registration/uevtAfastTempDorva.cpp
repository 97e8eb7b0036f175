// Generator of the temporary leave (S-2230).
//
// The rows a run offers, by the state of a leave's links (LI start link, LF end link, 0 when
// none; F the filter date, the event date or the worker's later transfer date):
//   - start rows: the situation starts on or after F or is still open, and either it has
//     ended with LI = LF (not sent, or sent as one event: the row then also sends the end),
//     or it is open (or the run moves situations of a transfer) with LI = 0 or LI <> LF;
//   - end rows (not when moving situations): it ended on or after F, lasted more than 15
//     days or has LI <> LF or started before F, its start was sent (or started before F), and
//     its end was not (LF = 0) or was sent apart (LI <> LF);
//   - vacations: every enjoyment ending on or after the non-periodic start, motive 15.
// A row already sent is offered again: its linked event is found and, unchanged, nothing is
// stored.
#include "uevtAfastTempDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtafasttemp_1_2.h"
#include "Udadoscacheeventosesocial.h"
#include "uArquivoEventos.h"
#include "uGeracaoeSocial.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uaudAfastTempDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

const char* const cDescricao = "S-2230 - Afastamento Temporário";

TDateTime DataOuZero(TDAOFactory& prDao, const char* prCampo) {
    TField& f = prDao.FN(prCampo);
    return f.IsNull() ? 0 : DateOf(f.AsDateTime());
}

// The eSocial motive of situation S in force at its end (or, while open, at its start).
std::string MotivoEmVigor(const std::string& S) {
    return "(select first 1 P.BDCODMOTESSIT from KRH_BASE_TPREPSIT_DIA P where P.BDCODSIT = " + S +
           ".BDCODSIT and P.BDDATASTD <= coalesce(" + S + ".BDDATAFIMSIT, " + S +
           ".BDDATAINISIT) order by P.BDDATASTD desc)";
}

// The columns of the worker that every row source gives.
const char* const cColunasTrabalhador =
    "COL.BDCODEMP, COL.BDCODCOL, cast(coalesce(DOC.BDCPFCOL, COL.BDCPFCOL) as varchar(14)) as BDCPFCOL, "
    "cast(PIS.BDPISCOL as varchar(14)) as BDPISCOL, cast((select first 1 CAD.BDNOMCOL from KRH_EMP_TCOLCON_CAD CAD "
    "where CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL order by CAD.BDREFCOL desc) as varchar(150)) "
    "as BDNOMCOL, cast(case when FG.BDCATEGORIAESOCIAL in (901, 401) or coalesce(COL.BDCONTRCOL, 0) <> 0 then "
    "COL.BDMATRICULASEMVINC else COL.BDMATRICULA end as varchar(30)) as BDMATRICULA, coalesce(COL.BDCONTRCOL, 0) as "
    "BDCONTRCOL, COL.BDDATAADMCOL, PAR.BDDATATRFCOL, cast(coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as varchar(5)) as "
    "BDEXPINIESOCIALCOL, FG.BDCATEGORIAESOCIAL, ";

const char* const cJuncoesTrabalhador =
    " join KRH_EMP_TCOLCON COL on COL.BDCODEMP = X.BDCODEMP and COL.BDCODCOL = X.BDCODCOL"
    " left join KRH_EMP_TCOLCON_DOC DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL"
    " left join VW_KRH_EMP_TCOLCON_DOCREF PIS on PIS.BDCODEMP = COL.BDCODEMP and PIS.BDCODCOL = COL.BDCODCOL"
    " left join VW_KRHF_EMP_TCOLCON_FGTSGPS FG on FG.BDCODEMP = COL.BDCODEMP and FG.BDCODCOL = COL.BDCODCOL"
    " left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL";

}  // namespace

TevtAfastTempDorva::TevtAfastTempDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2230AfastTemp;
    FClassAud_TAfastTempDorva = std::make_unique<TAudAfastTempDorva>(this, SCriptInconformidades());
    FQtdValida = 0;
    Publica();
}

TevtAfastTempDorva::~TevtAfastTempDorva() {
    // The host's findings list is the caller's; the auditor goes with the generator.
    FInconformidade = nullptr;
    FClassAud_TAfastTempDorva.reset();
}

TevtPadraoQDR* TevtAfastTempDorva::Criar(TComponent* prOwner) {
    return new TevtAfastTempDorva(prOwner);
}

void TevtAfastTempDorva::Publica() {
    auto wBool = [this](const std::string& prNome, bool TevtAfastTempDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsBoolean(); });
    };
    wBool("TransfGeraInicio", &TevtAfastTempDorva::FTransfGeraInicio);
    wBool("TransfGeraFim", &TevtAfastTempDorva::FTransfGeraFim);
    wBool("InformaRetificacao", &TevtAfastTempDorva::FInformaRetificacao);
    PublishProperty(
        "DataArquivo", [this] { return Variant::FromDate(FDataArquivo); },
        [this](const Variant& v) { FDataArquivo = v.IsNullOrEmpty() ? 0 : v.AsDateTime(); });
    PublishProperty("_RefEvento", [this] { return Variant(GetRefEvento()); }, {});
    PublishProperty("_Codigo_Colaborador", [this] { return Variant(GetCodFun()); }, {});
    PublishProperty("_CodigoSituacao", [this] { return Variant(FCodSit); }, {});
    PublishProperty("_DataFimAfastamento", [this] { return Variant::FromDate(FDtTermAfast); }, {});
    PublishProperty("_DataIniAfastamento", [this] { return Variant::FromDate(FDtIniAfast); }, {});
}

std::string TevtAfastTempDorva::GetDescricaoEvento() {
    return cDescricao;
}

TVersaoLayout TevtAfastTempDorva::VersaoLayoutGerar() {
    return static_cast<TVersaoLayout>(1);
}

bool TevtAfastTempDorva::FTrabalhadorComVinculo(int prCategoria) {
    return CategoriaComVinculo(prCategoria);
}

// ---- rows ----

std::string TevtAfastTempDorva::GetSqlColCon(bool) {
    // The date the caller gave (not one this class set for an earlier row) filters the run.
    if (DateOf(FDataEvento) != DateOf(FDataEventoAtribuida)) FDataEventoChamador = FDataEvento;
    FDataEvento = FDataEventoChamador;
    FDataEventoAtribuida = -1;

    const std::string F = DataSQL(DateOf(GetFiltroFerSit()));
    const std::string wInicio = DataSQL(DateOf(FDadosEmpresa->BDDATAININAOPERIOD));
    const bool wTS = FTransferenciaSituacao;
    const std::string LI = "coalesce(S.BDCODEVTINICIO, 0)";
    const std::string LF = "coalesce(S.BDCODEVTFIM, 0)";

    std::string wFiltroSit, wFiltroFer;
    if (FCodigoEmpresa > 0) {
        wFiltroSit += " and S.BDCODEMP = " + IntSQL(FCodigoEmpresa);
        wFiltroFer += " and FE.BDCODEMP = " + IntSQL(FCodigoEmpresa);
    }
    if (FCodigoColaborador > 0) {
        wFiltroSit += " and S.BDCODCOL = " + IntSQL(FCodigoColaborador);
        wFiltroFer += " and FE.BDCODCOL = " + IntSQL(FCodigoColaborador);
    }
    std::string wFiltroInicio = wFiltroSit, wFiltroFim = wFiltroSit;
    if (FDataEventoChamador > 0) {
        wFiltroInicio += FiltroData("S.BDDATAINISEFIP");
        wFiltroFim += FiltroData(TGeracaoeSocial::GeradorDoMes(*this) ? "S.BDDATAFIMSIT" : "S.BDDATAINISEFIP");
        wFiltroFer += FiltroData("FE.BDINIPERGOZOFE");
    }

    const std::string wSituacao =
        "S.BDCODEMP, S.BDCODCOL, S.BDCODSIT, S.BDDATAINISEFIP as BDDATAINI, S.BDDATAFIMSIT as BDDATAFIM, " +
        MotivoEmVigor("S") +
        " as BDCODMOTESSIT, (select max(S2.BDDATAFIMSIT) from KRH_EMP_TSITCOL S2 where S2.BDCODEMP = S.BDCODEMP and "
        "S2.BDCODCOL = S.BDCODCOL and S2.BDDATAINISEFIP < S.BDDATAINISEFIP and " +
        MotivoEmVigor("S2") + " = " + MotivoEmVigor("S") +
        ") as BDDATAANT, S.BDTIPOACID, cast(S.BDOBSERVACAO as varchar(255)) as BDOBSERVACAO, cast(SIN.BDCNPJSINTRAB as "
        "varchar(20)) as BDCNPJSINTRAB, S.BDINFONUSREMUN, " +
        LI + " as BDCODEVTINICIO, " + LF +
        " as BDCODEVTFIM, cast(null as date) as BDINIPERAQUISFE, cast(null as date) as BDFIMPERAQUISFE, S.BDDATAINISIT "
        "as BDCHAVEDATA, 0 as BDCHAVECODFE";
    const std::string wDeSituacao =
        " from KRH_EMP_TSITCOL S left join KRH_BASE_TSINDTRAB SIN on SIN.BDCODSINTRAB = S.BDCODSINTRAB where "
        "S.BDDATAINISEFIP is not null";

    // Starts (and whole leaves).
    const std::string wFechadaSemEnvioOuUnica = "(S.BDDATAFIMSIT is not null and " + LI + " = " + LF + ")";
    std::string wFimInicio = wTS ? "'FALSE'" : "case when " + wFechadaSemEnvioOuUnica + " then 'TRUE' else 'FALSE' end";
    std::string wInicios = "select " + wSituacao + ", cast('TRUE' as varchar(5)) as BDDATAINICIAL, cast(" + wFimInicio +
                           " as varchar(5)) as BDDATADFINAL, cast('FALSE' as varchar(5)) as BDFERIAS" + wDeSituacao +
                           " and (S.BDDATAINISEFIP >= " + F + " or S.BDDATAFIMSIT is null) and (" +
                           wFechadaSemEnvioOuUnica + " or ((S.BDDATAFIMSIT is null" + (wTS ? " or 1 = 1" : "") +
                           ") and (" + LI + " = 0 or " + LI + " <> " + LF + ")))" + wFiltroInicio;

    // Ends sent apart.
    std::string wFins = "select " + wSituacao +
                        ", cast('FALSE' as varchar(5)) as BDDATAINICIAL, cast('TRUE' as varchar(5)) as BDDATADFINAL, "
                        "cast('FALSE' as varchar(5)) as BDFERIAS" +
                        wDeSituacao + " and S.BDDATAFIMSIT is not null and S.BDDATAFIMSIT >= " + F +
                        " and (S.BDDATAFIMSIT - S.BDDATAINISEFIP > 15 or " + LI + " <> " + LF +
                        " or S.BDDATAINISEFIP < " + F + ") and (" + LI + " <> 0 or S.BDDATAINISEFIP < " + F +
                        ") and (" + LF + " = 0 or " + LI + " <> " + LF + ")" + wFiltroFim;

    // Vacations, as leaves of motive 15.
    std::string wFerias =
        "select FE.BDCODEMP, FE.BDCODCOL, 0 as BDCODSIT, FE.BDINIPERGOZOFE as BDDATAINI, FE.BDFIMPERGOZOFE as "
        "BDDATAFIM, 15 as BDCODMOTESSIT, cast(null as date) as BDDATAANT, cast(null as integer) as BDTIPOACID, "
        "cast(null as varchar(255)) as BDOBSERVACAO, cast(null as varchar(20)) as BDCNPJSINTRAB, 0 as BDINFONUSREMUN, "
        "coalesce(FE.BDCODEVT, 0) as BDCODEVTINICIO, 0 as BDCODEVTFIM, FE.BDINIPERAQUISFE, FE.BDFIMPERAQUISFE, "
        "FE.BDINIPERAQUISFE as BDCHAVEDATA, FE.BDCODFE as BDCHAVECODFE, cast('FALSE' as varchar(5)) as "
        "BDDATAINICIAL, cast('FALSE' as varchar(5)) as BDDATADFINAL, cast('TRUE' as varchar(5)) as BDFERIAS from "
        "KRH_EMP_TFERIAS FE where FE.BDINIPERGOZOFE is not null and FE.BDFIMPERGOZOFE >= " +
        wInicio + wFiltroFer;

    std::string wUniao = wInicios + (wTS ? "" : " union all " + wFins) + " union all " + wFerias;
    return std::string("select ") + cColunasTrabalhador + "X.* from (" + wUniao + ") X" + cJuncoesTrabalhador +
           " order by X.BDCODEMP, X.BDCODCOL, X.BDDATAINI, X.BDDATAINICIAL desc";
}

std::string TevtAfastTempDorva::FiltroData(const std::string& prColuna) const {
    const TDateTime d = DateOf(FDataEventoChamador);
    // A month run takes the month's rows, each by the date it is sent on (a start by its
    // start, an end by its end); any other caller names one leave by its start.
    if (!TGeracaoeSocial::GeradorDoMes(*this)) return " and " + prColuna + " = " + DataSQL(d);
    return " and " + prColuna + " between " + DataSQL(DateOf(TDateTime_QDR::GetDataPrimeiroDia(d))) + " and " +
           DataSQL(DateOf(TDateTime_QDR::GetDataUltimoDia(d)));
}

void TevtAfastTempDorva::LimpaLinha() {
    // Every field of a leave is the row's own: nothing of the previous leave is carried.
    FCpfTrab.clear();
    FMatricula.clear();
    FCategoria = 0;
    FDtIniAfast = FDtTermAfast = FDtIniPerAquis = FDtFimPerAquis = FDataAnt = 0;
    FCodMotAfast.clear();
    FInfoMesmoMtv = "N";
    FTpAcidTransito = 0;
    FObservacao.clear();
    FCnpjSind.clear();
    FInfOnusRemun = 0;
    FIsFerias = FIsDataInicial = FIsDataFim = false;
    FCodSit = FCodEvtInicio = FCodEvtFim = 0;
    FChaveData = 0;
    FChaveCodFe = 0;
    FCodEvtOrigem = FCodEmpOrigem = FCodColOrigem = 0;
    FEvtOrigem = false;
    FGravouNestaPassagem = false;
}

void TevtAfastTempDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    LimpaLinha();
    TDAOFactory& d = *prDao;
    FCpfTrab = fSohNumeros(d.FN("BDCPFCOL").AsString());
    FMatricula = d.FN("BDMATRICULA").AsString();
    FCategoria = d.FN("BDCATEGORIAESOCIAL").AsInteger();
    FDtIniAfast = DataOuZero(d, "BDDATAINI");
    FDtTermAfast = DataOuZero(d, "BDDATAFIM");
    FDtIniPerAquis = DataOuZero(d, "BDINIPERAQUISFE");
    FDtFimPerAquis = DataOuZero(d, "BDFIMPERAQUISFE");
    const std::string wMotivo = d.FN("BDCODMOTESSIT").AsString();
    FCodMotAfast = wMotivo.size() < 2 ? std::string(2 - wMotivo.size(), '0') + wMotivo : wMotivo;
    FDataAnt = DataOuZero(d, "BDDATAANT");
    FTpAcidTransito = d.FN("BDTIPOACID").AsInteger();
    FObservacao = Trim(d.FN("BDOBSERVACAO").AsString());
    FCnpjSind = fSohNumeros(d.FN("BDCNPJSINTRAB").AsString());
    if (!d.FN("BDINFONUSREMUN").IsNull()) {
        const int wOnus = d.FN("BDINFONUSREMUN").AsInteger();
        if (wOnus >= 0 && wOnus <= 2) FInfOnusRemun = wOnus + 1;
    }
    FIsFerias = d.FN("BDFERIAS").AsBoolean();
    FIsDataInicial = d.FN("BDDATAINICIAL").AsBoolean();
    FIsDataFim = d.FN("BDDATADFINAL").AsBoolean();
    FCodSit = d.FN("BDCODSIT").AsInteger();
    FChaveData = DataOuZero(d, "BDCHAVEDATA");
    FChaveCodFe = d.FN("BDCHAVECODFE").AsInteger();
    // The links as they are now: an earlier row of this run (a follow-up leave run from a
    // hook) may have written them after the rows were read.
    TSQLMGRPool q;
    if (FIsFerias) {
        q->CommandTextParams(
            "select coalesce(BDCODEVT, 0) as LI, 0 as LF from KRH_EMP_TFERIAS where BDCODEMP = ? and BDCODCOL = ? and "
            "BDINIPERAQUISFE = ? and BDCODFE = ?",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant::FromDate(FChaveData), Variant(FChaveCodFe)},
            eaNone);
    } else {
        q->CommandTextParams(
            "select coalesce(BDCODEVTINICIO, 0) as LI, coalesce(BDCODEVTFIM, 0) as LF from KRH_EMP_TSITCOL where "
            "BDCODEMP = ? and BDCODCOL = ? and BDDATAINISIT = ?",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant::FromDate(FChaveData)}, eaNone);
    }
    FCodEvtInicio = q->IsEmpty() ? d.FN("BDCODEVTINICIO").AsInteger() : q->FN("LI").AsInteger();
    FCodEvtFim = q->IsEmpty() ? d.FN("BDCODEVTFIM").AsInteger() : q->FN("LF").AsInteger();
    FInfoMesmoMtv = isMesmoMotivo();

    FDataEvento = FDtIniAfast;
    const bool wSomenteFim = FIsDataFim && !FIsDataInicial;
    if (wSomenteFim || DateOf(FDtIniAfast) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) {
        FDataEvento = FDtTermAfast;
        if (FEventoVincAtual != nullptr) FEventoVincAtual->BDDATAEVENTO = FDtTermAfast;
    }
    FDataEventoAtribuida = FDataEvento;
}

std::string TevtAfastTempDorva::isMesmoMotivo() {
    if (FDataAnt <= 0 || FDtIniAfast - FDataAnt > 60) return "N";
    return SelectMesmoMotivo(FCodigoEmpresa, FCodigoColaborador, FDtIniAfast) ? "S" : "N";
}

bool TevtAfastTempDorva::SelectMesmoMotivo(int prCodEmp, int prCodCol, TDateTime prData) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 1 as X from KRH_EMP_TSITCOL_DEC where BDCODEMP = ? and BDCODCOL = ? and BDDATAINISEFIP = ?",
        {Variant(prCodEmp), Variant(prCodCol), Variant::FromDate(DateOf(prData))}, eaNone);
    return !q->IsEmpty();
}

bool TevtAfastTempDorva::AfastamentoPosterior(TDateTime prDataInicial, int prEmpresa, int prColaborador) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 1 as X from RDB$DATABASE where exists (select 1 from KRH_EMP_TSITCOL where BDCODEMP = ? and "
        "BDCODCOL = ? and BDDATAINISEFIP > ?) or exists (select 1 from KRH_EMP_TFERIAS where BDCODEMP = ? and "
        "BDCODCOL = ? and BDINIPERGOZOFE > ?)",
        {Variant(prEmpresa), Variant(prColaborador), Variant::FromDate(DateOf(prDataInicial)), Variant(prEmpresa),
         Variant(prColaborador), Variant::FromDate(DateOf(prDataInicial))},
        eaNone);
    return !q->IsEmpty();
}

bool TevtAfastTempDorva::DeveGerarPerAquis() {
    if (FCodMotAfast != "15") return false;
    static const int cCategorias[] = {301, 302, 303, 304, 305, 306, 307, 309, 310, 312, 401, 410};
    bool wCategoria = FCategoria / 100 == 1 && FCategoria < 200;
    for (const int c : cCategorias) wCategoria = wCategoria || FCategoria == c;
    if (!wCategoria) return false;
    const int wOpcao = FDadosEmpresa->GetOpcaoESocial();
    if (wOpcao == 1) return DateOf(FDtIniAfast) >= EncodeDate(2021, 7, 19);
    if (wOpcao == 2) return DateOf(FDtIniAfast) >= EncodeDate(2020, 7, 19);
    return false;
}

// ---- run cycle ----

bool TevtAfastTempDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    const TDateTime wInicioFase = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    const TDateTime wTransf = DateOf(FDadosColaborador->BDDATATRANSCOL);
    const TDateTime T = wTransf > wInicioFase ? wTransf : wInicioFase;
    if (GetDataEvento() <= 0 || DateOf(GetDataEvento()) < wInicioFase) return false;
    return (FDtIniAfast > 0 && DateOf(FDtIniAfast) >= T) || (FDtTermAfast > 0 && DateOf(FDtTermAfast) >= T);
}

std::string TevtAfastTempDorva::GetRefChaveCad() {
    const bool wSomenteFim = FIsDataFim && !FIsDataInicial;
    if (wSomenteFim && FDataArquivo > 0 && FEventoVincAtual == nullptr)
        return "_" + fSohNumeros(TDateTime_QDR::GetParseToStr(FDataArquivo, DDMMYYYY));
    return TevtPadraoQDR::GetRefChaveCad();
}

bool TevtAfastTempDorva::GetCodEvtOrigem() {
    // A leave of that start already integrated here needs no origin.
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FCodigoEmpresa;
    f.Tipo = taesS2230AfastTemp;
    f.Colaborador = FCodigoColaborador;
    f.Status = {TStatusEvento::seIntegrado};
    f.Colunas = {{"BDDATAEVENTO", Variant::FromDate(DateOf(FDtIniAfast))}};
    if (ArquivoEventos::Existe(f)) return false;
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 S.BDCODEMP, S.BDCODCOL, coalesce(S.BDCODEVTINICIO, 0) as LI, coalesce(S.BDCODEVTFIM, 0) as LF "
        "from KRH_EMP_TTRANSCOL TR join KRH_EMP_TSITCOL S on S.BDCODEMP = TR.BDCODEMPORIG and S.BDCODCOL = "
        "TR.BDCODCOLORIG where TR.BDCODEMPDEST = ? and TR.BDCODCOLDEST = ? and TR.BDCODPTRAN in (302, 303) and "
        "S.BDDATAINISEFIP = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant::FromDate(DateOf(FDtIniAfast))}, eaNone);
    if (q->IsEmpty()) return false;
    const int LI = q->FN("LI").AsInteger();
    const int LF = q->FN("LF").AsInteger();
    if (LI == LF || FTransfGeraInicio) {
        FCodEvtOrigem = LI;
        if (LI != LF) {
            FIsDataFim = false;
            FDtTermAfast = 0;
        }
    } else if (FTransfGeraFim) {
        FCodEvtOrigem = LF;
        FIsDataInicial = false;
        FDataEvento = FDtTermAfast;
        FDataEventoAtribuida = FDataEvento;
    } else {
        FCodEvtOrigem = FIsDataInicial ? LI : LF;
    }
    FCodEmpOrigem = q->FN("BDCODEMP").AsInteger();
    FCodColOrigem = q->FN("BDCODCOL").AsInteger();
    // An origin leave never sent there gives nothing to link to.
    return FCodEvtOrigem != 0;
}

std::string TevtAfastTempDorva::GetSelectPosteriores() {
    FCodEvtOrigem = FCodEmpOrigem = FCodColOrigem = 0;
    FEvtOrigem = false;
    const int wCodigo = (FIsFerias || FIsDataInicial) ? FCodEvtInicio : FCodEvtFim;
    // A leave with a row of its own in this company links to it; only one without takes the
    // origin company's row of a transfer (SetSQLEvento), and then no earlier row is looked up.
    if (wCodigo == 0 && FDadosColaborador->BDDATATRANSCOL > 0 && GetCodEvtOrigem()) {
        FEvtOrigem = true;
        return "";
    }
    // A row waiting for the worker's registration (9) is still this leave's event: an
    // unchanged run leaves it alone instead of replacing it with the same document.
    const std::string wStatus =
        FNaoGerarAlteracao
            ? ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente})
            : ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente});
    const std::string wTipo = TipoSQL(taesS2230AfastTemp);
    // ARQ3 stands for ARQ: ARQ itself when sent or integrated, the row it rectifies when pending.
    TSelectEventosAnteriores s;
    s.Origem = ArquivoEventos::OrigemComRetificadaSQL("ARQ3");
    s.Linha = "ARQ3";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = " + wTipo +
             " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) + " and ARQ.BDCODIGO = " + IntSQL(wCodigo) +
             " and ARQ.BDSTATUS not in " + wStatus + " and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", {TStatusEvento::seEnviado, TStatusEvento::seIntegrado},
                                             {"BDCODCOL", "BDCODTIPO"});
    return SelectEventosAnteriores(s);
}

void TevtAfastTempDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    if (FEventoVincAtual == nullptr) return;
    FEventoVincAtual->BDDATAEVENTO = FDataEvento;
    if (!FEvtOrigem || FEventoVincAtual->BDCODIGO != 0) return;
    // The origin company's event of the leave: this event rectifies it (its receipt), and
    // the row stored here stays unlinked (the entry keeps code 0).
    TSQLMGRPool q;
    q->CommandTextParams(
        "select ARQ3.BDSTATUS, ARQ3.BDRECIBO from " + ArquivoEventos::OrigemComRetificadaSQL("ARQ3") +
            " where ARQ.BDCODEMP = ? and ARQ.BDCODCOL = ? and ARQ.BDCODTIPO = ? and ARQ.BDCODIGO = ? and "
            "ARQ.BDSTATUS not in (?, ?, ?, ?, ?)",
        {Variant(FCodEmpOrigem), Variant(FCodColOrigem), Variant(static_cast<int>(taesS2230AfastTemp)),
         Variant(FCodEvtOrigem), Variant(ValorStatus(TStatusEvento::seExcluido)),
         Variant(ValorStatus(TStatusEvento::seSubstituido)),
         Variant(ValorStatus(TStatusEvento::seExcluidoAposIntegracao)),
         Variant(ValorStatus(TStatusEvento::seSubstituidoPendente)),
         Variant(ValorStatus(TStatusEvento::seAguardandoCadastro))},
        eaNone);
    if (q->IsEmpty()) return;
    const int wStatus = q->FN("BDSTATUS").AsInteger();
    FEventoVincAtual->BDRETALT = EhEnviadoOuIntegrado(wStatus);
    FEventoVincAtual->BDRECIBO = q->FN("BDRECIBO").AsString();
}

bool TevtAfastTempDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_TAfastTempDorva->LoadClass(this, GetCodFun());
        FClassAud_TAfastTempDorva->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}

void TevtAfastTempDorva::AfterGravaXMLBanco() {
    TevtPadraoQDR::AfterGravaXMLBanco();
    FGravouNestaPassagem = true;
}

void TevtAfastTempDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    if (FGravouNestaPassagem && FCodigoEvento > 0) GravaVinculo(FCodigoEvento);
    FGravouNestaPassagem = false;
    if (FDadosColaborador->BDEXPINIESOCIALCOL && !FIsFerias && FCodSit != 0) GeraAfastamentosSeguintes();
}

void TevtAfastTempDorva::GravaVinculo(int prCodigo) {
    TSQLMGRPool q;
    std::string wOnde;
    if (FIsFerias) {
        q->CommandTextParams(
            "update KRH_EMP_TFERIAS set BDCODEVT = ? where BDCODEMP = ? and BDCODCOL = ? and BDINIPERAQUISFE = ? and "
            "BDCODFE = ?",
            {Variant(prCodigo), Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant::FromDate(FChaveData),
             Variant(FChaveCodFe)},
            eaExecute);
        wOnde = "as férias";
    } else {
        const bool wInicio = FIsDataInicial;
        // A row that sent the start of a leave not yet sent apart also sent its end.
        const bool wTambemFim = wInicio && FIsDataFim && FCodEvtInicio == FCodEvtFim;
        const std::string wColunas = !wInicio     ? "BDCODEVTFIM = ?"
                                     : wTambemFim ? "BDCODEVTINICIO = ?, BDCODEVTFIM = ?"
                                                  : "BDCODEVTINICIO = ?";
        const std::string wSql =
            "update KRH_EMP_TSITCOL set " + wColunas + " where BDCODEMP = ? and BDCODCOL = ? and BDDATAINISIT = ?";
        if (wTambemFim)
            q->CommandTextParams(wSql,
                                 {Variant(prCodigo), Variant(prCodigo), Variant(FCodigoEmpresa),
                                  Variant(FCodigoColaborador), Variant::FromDate(FChaveData)},
                                 eaExecute);
        else
            q->CommandTextParams(wSql,
                                 {Variant(prCodigo), Variant(FCodigoEmpresa), Variant(FCodigoColaborador),
                                  Variant::FromDate(FChaveData)},
                                 eaExecute);
        wOnde = "a situação";
    }
    // The link is what keeps the next run from sending the leave again: without it the event
    // must not stay stored (the unit of work of the event is undone).
    if (q->LinhasAfetadas() != 1)
        throw EDatabaseError("AfterGravaXML: o evento S-2230 gravado (código " + std::to_string(prCodigo) +
                             ") não pôde ser ligado a" + wOnde + " do colaborador " +
                             std::to_string(FCodigoColaborador) + " iniciada em " +
                             FormatDateTime("dd/mm/yyyy", FDtIniAfast) + ": " + std::to_string(q->LinhasAfetadas()) +
                             " registro(s) atualizado(s).");
    if (FIsFerias)
        FCodEvtInicio = prCodigo;
    else if (!FIsDataInicial)
        FCodEvtFim = prCodigo;
    else if (FIsDataFim && FCodEvtInicio == FCodEvtFim)
        FCodEvtInicio = FCodEvtFim = prCodigo;
    else
        FCodEvtInicio = prCodigo;
}

void TevtAfastTempDorva::GeraAfastamentosSeguintes() {
    // The next entry of the same situation within 60 days of this start runs at once.
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 BDCODEMP, BDCODCOL, BDDATAINISEFIP from KRH_EMP_TSITCOL where BDCODEMP = ? and BDCODCOL = ? "
        "and BDCODSIT = ? and BDDATAINISEFIP > ? and BDDATAINISEFIP < ? order by BDDATAINISEFIP",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(FCodSit), Variant::FromDate(DateOf(FDtIniAfast)),
         Variant::FromDate(DateOf(FDtIniAfast) + 60)},
        eaNone);
    if (q->IsEmpty()) return;
    const int wEmp = q->FN("BDCODEMP").AsInteger();
    const int wCol = q->FN("BDCODCOL").AsInteger();
    const TDateTime wInicio = DateOf(q->FN("BDDATAINISEFIP").AsDateTime());
    auto wSeguinte = std::make_unique<TevtAfastTempDorva>(this);
    wSeguinte->SetDadosCache(GetDadosCache());
    wSeguinte->SetCodigoEmpresa(wEmp);
    wSeguinte->SetCodigoColaborador(wCol);
    wSeguinte->SetDataEvento(wInicio);
    wSeguinte->SetExportacaoInicial(FExportacaoInicial);
    wSeguinte->SetInconsistencia(FInconformidade);
    wSeguinte->SetNaoMostrarBarra(true);
    wSeguinte->ExecuteColCon_Terc(false);
    FQtdVinculadosGravados += wSeguinte->QtdEventosGravados() + wSeguinte->QtdVinculadosMantidos();
}

// ---- document ----

std::string TevtAfastTempDorva::GerarXML_eSocial_1_2() {
    // The run cycle checks the text and rebuilds it (counted per event); a document that
    // stays refused is never stored.
    return MontaXML();
}

std::string TevtAfastTempDorva::MontaXML() {
    auto wDoc = Uevtafasttemp_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtAfastTemp();
    PreencheCabecalho(*this, *e);

    auto* vin = e->Get_IdeVinculo();
    vin->Set_CpfTrab(FCpfTrab);
    if (!FMatricula.empty())
        vin->Set_Matricula(FMatricula);
    else
        vin->Set_CodCateg(FCategoria);

    auto* info = e->Get_InfoAfastamento();
    const bool wNoInicio = DateOf(GetDataEvento()) == DateOf(FDtIniAfast);
    if ((wNoInicio || FIsFerias) && DateOf(FDtIniAfast) >= DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) {
        auto* ini = info->Get_IniAfastamento();
        ini->Set_DtIniAfast(GetDataToString(FDtIniAfast));
        ini->Set_CodMotAfast(FCodMotAfast);
        const int wMotivo = StrToIntDef(FCodMotAfast, 0);
        if (wMotivo == 1 || wMotivo == 3 || wMotivo == 35) ini->Set_InfoMesmoMtv(FInfoMesmoMtv);
        if ((wMotivo == 1 || wMotivo == 3) && FTpAcidTransito >= 1 && FTpAcidTransito <= 3)
            ini->Set_TpAcidTransito(FTpAcidTransito);
        if (!FObservacao.empty()) ini->Set_Observacao(FObservacao);
        if (DeveGerarPerAquis()) {
            auto* per = ini->Get_PerAquis();
            per->Set_DtInicio(GetDataToString(FDtIniPerAquis));
            if (FDtFimPerAquis > 0) per->Set_DtFim(FDtFimPerAquis);
        }
        if (!FCnpjSind.empty()) {
            auto* sind = ini->Get_InfoMandSind();
            sind->Set_CnpjSind(FCnpjSind);
            // Who pays the mandate is the entry's own; a document without it is refused by the
            // layout and reported, never sent with another leave's answer.
            if (FInfOnusRemun > 0) sind->Set_InfOnusRemun(FInfOnusRemun);
        }
    }
    const bool wLinksIguais = FCodEvtInicio == FCodEvtFim && !FTransferenciaSituacao;
    if (FDtTermAfast > 0 && (wLinksIguais || FIsFerias || FIsDataFim))
        info->Get_FimAfastamento()->Set_DtTermAfast(FDtTermAfast);
    return wDoc->GetXMLComDeclaracao();
}
