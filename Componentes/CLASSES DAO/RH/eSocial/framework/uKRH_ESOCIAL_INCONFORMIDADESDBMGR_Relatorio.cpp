// The findings manager's audit report (detail per company and branch, totals by type and by
// title, general summary) and the yes/no questions the host asks about companies and workers
// before it lets a user generate or export eSocial events.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"

namespace {

// Categories of workers without employment bond.
const std::vector<int> cCategoriasSemVinculo = {201, 202, 401, 410, 701, 711, 712, 721, 722, 723, 731,
                                                734, 738, 741, 751, 761, 771, 781, 901, 902, 903};

const std::string cRotuloTipo =
    "case when(INC.BDTIPO = 2) then 'Avisos' when(INC.BDTIPO = 1) then 'Erros' "
    "when(INC.BDTIPO = 3) then 'Informativos' else 'Legislação'";

// The worker's current eSocial category, -1 when the view has no row for the worker.
int CategoriaAtual(int prCodEmp, int prCodCol, int prReferencia) {
    TSQLMGRPool wQuery;
    wQuery->SetCompentencia(prReferencia);
    wQuery->CommandText(
        "select first 1 FGTS.BDCATEGORIAESOCIAL from VW_KRHF_EMP_TCOLCON_FGTSGPS_ATU FGTS "
        "where FGTS.BDCODEMP = " +
            IntSQL(prCodEmp) + " and FGTS.BDCODCOL = " + IntSQL(prCodCol),
        eaNone, false);
    if (wQuery->IsEmpty()) return -1;
    return wQuery->FN("BDCATEGORIAESOCIAL").AsInteger();
}

bool SemVinculo(int prCategoria) {
    return InInteger(prCategoria, cCategoriasSemVinculo);
}

// The current reference of the host, when it is a valid month; 0 otherwise.
int ReferenciaAtual() {
    const int wRef = ContextoHost().WP_REFERENCIA;
    return (wRef % 100 >= 1 && wRef % 100 <= 12 && wRef / 100 > 0) ? wRef : 0;
}

}  // namespace

// ---- report ----

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLCamposRelatorio() {
    return "select * from ("
           "select case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then MATRIZ.BDCODMATRIZ else INC.BDCODEMP end "
           "as BDCODEMP, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then PAI.BDNOMEMP else EMP.BDNOMEMP end as BDNOMEMEP, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then INC.BDCODEMP else null end as BDCODFILIAL, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then EMP.BDNOMEMP else null end as BDNOMFILIAL, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then MATRIZ.BDCNPJEMP else null end as BDCNPJFILIAL, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then CID.BDNOMCID else null end as BDCIDFILIAL, "
           "case when coalesce(MATRIZ.BDCODMATRIZ, 0) > 0 then UF.BDSIGLAUF else null end as BDUFFILIAL, "
           "INC.BDEVENTO, EVE.BDDESCRICAO as BDDESCEVENTO, INC.BDCAMPO, INC.BDCHAVE, INC.BDDESCRICAO, INC.BDTIPO, "
           "INC.BDTITULO, INC.BDCADASTRO, INC.BDCHAVECAD, INC.BDCAMINHO, INC.BDCODUSU, USU.BDNOMUSU, INC.BDREFINC, "
           "INC.BDIGNORAINC, INC.BDCODSIS, SIS.BDNOMSIS, INC.BDNUMEROINC, INC.BDNOMEINC, INC.BDDATAINC, "
           "AUD.BDREGRAVALID ";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLBase() {
    // The branch columns show the branch's own name, city and state; the head office heads
    // its group through BDCODEMP and BDNOMEMEP.
    return "from KRH_ESOCIAL_INCONFORMIDADES INC "
           "join VW_TEMPRESAS_REF EMP on EMP.BDCODEMP = INC.BDCODEMP "
           "join KRH_ESOCIAL_TTIPO_ARQ EVE on EVE.BDCODTIPO = INC.BDEVENTO "
           "left join TUSUARIO USU on USU.BDCODUSU = INC.BDCODUSU "
           "left join TSISTEMA SIS on SIS.BDCODSIS = INC.BDCODSIS "
           "inner join TEMPRESAS MATRIZ on MATRIZ.BDCODEMP = INC.BDCODEMP "
           "left join VW_TEMPRESAS_REF_ATUAL PAI on PAI.BDCODEMP = MATRIZ.BDCODMATRIZ "
           "left join TCIDADE CID on CID.BDCODCID = EMP.BDCODCID "
           "left join TUF UF on UF.BDCODUF = CID.BDCODUF "
           "left join KAUD_INTRANET_INCONFORMIDADE AUD on AUD.BDCODINCONFINTER = INC.BDNUMEROINC ";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLFiltroRelatorio() {
    std::vector<std::string> wCondicoes;
    if (!Empresas.empty()) wCondicoes.push_back("(" + Empresas + ")");
    std::vector<int> wTipos;
    if (Erro) wTipos.push_back(TInconformidade::cErro);
    if (Aviso) wTipos.push_back(TInconformidade::cAtencao);
    if (Informativo) wTipos.push_back(TInconformidade::cInformativo);
    if (Legislacao) wTipos.push_back(TInconformidade::cLegislacao);
    // With no type selected the type condition is left out rather than written empty.
    if (!wTipos.empty()) {
        std::string wLista;
        for (int t : wTipos) wLista += (wLista.empty() ? "" : ", ") + IntSQL(t);
        wCondicoes.push_back("(INC.BDTIPO in (" + wLista + " ))");
    }
    if (Divergente && Incompleto)
        wCondicoes.push_back("(INC.BDTITULO like " + QuotedStr("%divergente%") + " or INC.BDTITULO like " +
                             QuotedStr("%incompleto%") + ")");
    else if (Divergente)
        wCondicoes.push_back("(INC.BDTITULO like " + QuotedStr("%divergente%") + ")");
    else if (Incompleto)
        wCondicoes.push_back("(INC.BDTITULO like " + QuotedStr("%incompleto%") + ")");
    if (Evento > 0)
        wCondicoes.push_back("(INC.BDEVENTO = " + IntSQL(Evento) + ")");
    else if (!Eventos.empty())
        wCondicoes.push_back("(" + Eventos + ")");
    if (RefInicial > 0) wCondicoes.push_back("(INC.BDREFINC >= " + IntSQL(RefInicial) + ")");
    if (RefFinal > 0) wCondicoes.push_back("(INC.BDREFINC <= " + IntSQL(RefFinal) + ")");

    std::string wTexto;
    for (const std::string& c : wCondicoes) wTexto += (wTexto.empty() ? " where " : " and ") + c;
    return wTexto;
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLOrdemRelatorio() {
    return ")order by BDCODEMP,BDCODFILIAL,BDTIPO,BDEVENTO,BDCHAVECAD";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLRelatorio() {
    return GetSQLCamposRelatorio() + GetSQLBase() + GetSQLFiltroRelatorio() + GetSQLOrdemRelatorio();
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLCamposTotalTipo(bool ResumoGeral) {
    // In the summary the label meets the titles in one column: trimmed, so that the padding
    // of the label's fixed-length text does not reach the titles' column.
    if (ResumoGeral)
        return "select INC.BDTIPO as BDCODTIP,trim(" + cRotuloTipo + " end) as BDDESCRICAO," +
               "count(INC.BDTIPO) as BDTOTAL , 0 as BDRESUMO, 'Totais tipos' as BDTIPOTOTAL ";
    return "select INC.BDCODEMP, INC.BDTIPO," + cRotuloTipo + " end as BDDESCTIPO," + "count(INC.BDTIPO) as BDTOTAL ";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLGrupoTotalTipo(bool ResumoGeral) {
    return ResumoGeral ? " group by INC.BDTIPO" : " group by INC.BDCODEMP, INC.BDTIPO";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLCamposTotalTitulo(bool ResumoGeral) {
    if (ResumoGeral)
        return "select cast(null as integer) as BDCODTIP, INC.BDTITULO as BDDESCRICAO, count(INC.BDTIPO) as BDTOTAL, "
               "1 as BDRESUMO, 'Totais títulos' as BDTIPOTOTAL ";
    return "select INC.BDCODEMP, INC.BDTITULO, count(INC.BDTIPO) as BDTOTAL ";
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetSQLGrupoTotalTitulo(bool ResumoGeral) {
    return ResumoGeral ? " group by INC.BDTITULO" : " group by INC.BDCODEMP,INC.BDTITULO";
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::getRelatorioAuditoriaeSocial() {
    const std::string wDetalhe = GetSQLRelatorio();
    const std::string wOrigem = " from (" + wDetalhe + ") inc ";
    CommandText(wDetalhe, eaNone, false);
    const bool wTemLinhas = !IsEmpty();

    TSQLMGRPool wQuery;
    wQuery->SetCompentencia(GetCompentencia());
    wQuery->CommandText(GetSQLCamposTotalTipo(false) + wOrigem + GetSQLGrupoTotalTipo(false), eaNone, false);
    CopiaParaMemoria(FTotalTipo, *wQuery);
    wQuery->CommandText(GetSQLCamposTotalTitulo(false) + wOrigem + GetSQLGrupoTotalTitulo(false), eaNone, false);
    CopiaParaMemoria(FTotalTitulo, *wQuery);
    wQuery->CommandText("select * from (" + GetSQLCamposTotalTitulo(true) + wOrigem + GetSQLGrupoTotalTitulo(true) +
                            " union all " + GetSQLCamposTotalTipo(true) + wOrigem + GetSQLGrupoTotalTipo(true) +
                            ") order by bdCODTIP, BDDESCRICAO",
                        eaNone, false);
    CopiaParaMemoria(FResumoGeral, *wQuery);
    return wTemLinhas;
}

// ---- status questions ----

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::fPodeExportarColCon(TComponent* Sender, const std::string& EVENTO, int CODEMP,
                                                          int CODCOL) {
    if (Trim(EVENTO).empty() || CODCOL == 0) return false;
    // Every event text counts by its own code: an unknown text (code 0) finds no error.
    const TTipoArquivoeSocial wEvento = StrToTipoArquivoeSocial(EVENTO);
    auto wMgr = NovoMgr(Sender);
    wMgr->CommandText(
        "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where (BDEVENTO = " + IntSQL(static_cast<int>(wEvento)) +
            ") and (BDCODEMP = " + IntSQL(CODEMP) + ") and (BDCOLCON = " + IntSQL(CODCOL) + ") and (BDTIPO = 1)",
        eaNone, false);
    return wMgr->FN("N").AsInteger() == 0;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetColVinceSocial(TComponent* Sender, int CODEMP, int CODCOL) {
    auto wMgr = NovoMgr(Sender);
    const int wRef = ReferenciaAtual();
    wMgr->SetCompentencia(wRef);
    wMgr->CommandText("select COL.BDCONTRCOL from KRH_EMP_TCOLCON COL where COL.BDCODEMP = " + IntSQL(CODEMP) +
                          " and COL.BDCODCOL = " + IntSQL(CODCOL),
                      eaNone, false);
    if (wMgr->IsEmpty()) return false;
    const int wContrato = wMgr->FN("BDCONTRCOL").AsInteger();

    std::string wTransf = "select count(*) as N from KRH_EMP_TTRANSCOL T where T.BDCODEMPORIG = " + IntSQL(CODEMP) +
                          " and T.BDCODCOLORIG = " + IntSQL(CODCOL) + " and T.BDDATATRANS is not null";
    if (wRef > 0)
        wTransf +=
            " and T.BDDATATRANS <= " + DataSQL(TDateTime_QDR::GetDataUltimoDia(EncodeDate(wRef / 100, wRef % 100, 1)));
    wMgr->CommandText(wTransf, eaNone, false);
    const bool wTransferido = wMgr->FN("N").AsInteger() > 0;

    const int wCategoria = CategoriaAtual(CODEMP, CODCOL, wRef);
    if (wCategoria < 0) return false;
    return !SemVinculo(wCategoria) && wContrato == 0 && !wTransferido && wCategoria != 104 && wCategoria != 106;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetColaboradorExpoeSocial(TComponent* Sender, int CODEMP, int CODCOL) {
    auto wMgr = NovoMgr(Sender);
    wMgr->CommandText("select BDEXPINIESOCIALCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntSQL(CODEMP) +
                          " and BDCODCOL = " + IntSQL(CODCOL),
                      eaNone, false);
    return wMgr->FN("BDEXPINIESOCIALCOL").AsBoolean();
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetColSemVinceSocial(TComponent* Sender, int CODEMP, int CODCOL) {
    const int wCategoria = CategoriaAtual(CODEMP, CODCOL, ReferenciaAtual());
    if (!SemVinculo(wCategoria)) return false;
    auto wMgr = NovoMgr(Sender);
    wMgr->CommandText("select count(*) as N from KRH_EMP_TCON_DOC where BDCODEMP = " + IntSQL(CODEMP) +
                          " and BDCODCOL = " + IntSQL(CODCOL) + " and BDDATABAIXACOL is not null",
                      eaNone, false);
    return wMgr->FN("N").AsInteger() == 0;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetEmpresaeSocial(TComponent* Sender, int CODEMP, bool prCExpIni) {
    const int wRef = ReferenciaAtual();
    auto wMgr = NovoMgr(Sender);
    wMgr->SetCompentencia(wRef);
    wMgr->CommandText(
        "select E.BDEXPINIESOCIAL, E.BDDATAFIMATIVEMP, R.BDSITEMP, GPS.BDCODFPAS from TEMPRESAS E "
        "join TEMPRESAS_REF R on R.BDCODEMP = E.BDCODEMP and R.BDREFEMP = " +
            RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = E.BDCODEMP",
                          IntSQL(wRef > 0 ? wRef : 999999)) +
            " "
            "left join VW_KRHF_BASE_TEMPGPS GPS on GPS.BDCODEMP = E.BDCODEMP "
            "where E.BDCODEMP = " +
            IntSQL(CODEMP),
        eaNone, false);
    if (wMgr->IsEmpty()) return false;
    return (!prCExpIni || wMgr->FN("BDEXPINIESOCIAL").AsBoolean()) && wMgr->FN("BDDATAFIMATIVEMP").IsNull() &&
           wMgr->FN("BDCODFPAS").AsInteger() != 868 && !wMgr->FN("BDSITEMP").AsBoolean();
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetPlanoFuncaoEmpresaeSocial(TComponent* Sender, int PlanoFuncao) {
    auto wMgr = NovoMgr(Sender);
    wMgr->SetCompentencia(ReferenciaAtual());
    wMgr->CommandText(
        "select count(*) as N from VW_KRH_BASE_TEMPVINC V join TEMPRESAS E on E.BDCODEMP = V.BDCODEMP "
        "where V.BDCODPLAFUC = " +
            IntSQL(PlanoFuncao) + " and upper(E.BDEXPINIESOCIAL) = " + QuotedStr("TRUE"),
        eaNone, false);
    return wMgr->FN("N").AsInteger() > 0;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::GetTomadorEmpresaeSocial(TComponent* Sender, int PlanoCC, int CC) {
    (void)Sender;
    (void)PlanoCC;
    (void)CC;
    return true;
}
