// The findings manager's side of the host's audit screen: the findings and expiry-alerts
// queries built from the screen's filter, the cache of acknowledged alerts, the
// acknowledgement write and the deletion of old alerts.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uLogEvent.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"

namespace {

const char* const cCamposCientes = "BDCODEMP;BDCOLCON;BDTIPOALERTA";

// Conditions appended one at a time, each in parentheses: the first opens the "where". (A
// flag, not a search for "where" in the text: a ready condition may hold a sub-select.)
class TCondicoes {
public:
    void Add(const std::string& prCondicao) {
        if (prCondicao.empty()) return;
        FTexto += FTexto.empty() ? " where " : " and ";
        FTexto += "(" + prCondicao + ")";
    }
    const std::string& Texto() const { return FTexto; }

private:
    std::string FTexto;
};

// The company condition shared by both queries.
void CondicaoEmpresa(TCondicoes& prCondicoes, const TFiltroInconformidades_eSocial& prFiltro) {
    if (prFiltro.Empresa != 0)
        prCondicoes.Add("INC.BDCODEMP = " + IntSQL(prFiltro.Empresa));
    else if (!prFiltro.Empresas.empty())
        prCondicoes.Add(prFiltro.Empresas);
}

// The key as the screen shows it (column BDCHAVEEXIBICAO; BDCHAVECAD stays as stored, the
// ignore mark is found by it). A company's key is its code, or its code, the rule number and
// the month run together ("1228202403"), which nobody can read back: they are spelt out from
// the row's own columns. Any other key is shown as stored. Mirrors ChaveExibicao.
const char* const cColunaChaveExibicao =
    "  case when INC.BDCHAVECAD = cast(INC.BDCODEMP as varchar(11)) then 'Empresa ' || INC.BDCODEMP"
    " when INC.BDREFINC > 0 and INC.BDCHAVECAD = INC.BDCODEMP || INC.BDNUMEROINC || INC.BDREFINC"
    " then 'Empresa ' || INC.BDCODEMP || ' - regra ' || INC.BDNUMEROINC || ' - ref. '"
    " || lpad(mod(INC.BDREFINC, 100), 2, '0') || '/' || (INC.BDREFINC / 100)"
    " else INC.BDCHAVECAD end as BDCHAVEEXIBICAO";

// The text of prLinhas, one a line.
std::string Linhas(const std::vector<std::string>& prLinhas) {
    TStringList wLista;
    for (const std::string& l : prLinhas) wLista.Add(l);
    return wLista.Text();
}

}  // namespace

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::ChaveExibicao(int prEmpresa, int prRegra, int prReferencia,
                                                           const std::string& prChave) {
    const std::string wEmpresa = "Empresa " + IntToStr(prEmpresa);
    if (prChave == IntToStr(prEmpresa)) return wEmpresa;
    if (prReferencia > 0 && prChave == IntToStr(prEmpresa) + IntToStr(prRegra) + IntToStr(prReferencia)) {
        const int wMes = prReferencia % 100;
        return wEmpresa + " - regra " + IntToStr(prRegra) + " - ref. " + (wMes < 10 ? "0" : "") + IntToStr(wMes) + "/" +
               IntToStr(prReferencia / 100);
    }
    return prChave;
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::ClearFiltro() {
    TFiltroInconformidades_eSocial& f = *FFiltro;
    const bool wExclusaoCadastro = f.FExclusaoCadastro;
    f = TFiltroInconformidades_eSocial();
    f.FExclusaoCadastro = wExclusaoCadastro;
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetFiltro(bool prOrder) {
    const TFiltroInconformidades_eSocial& f = *FFiltro;
    TCondicoes c;
    if (f.FRefInicial > 0) c.Add("INC.BDREFINC >= " + IntSQL(f.FRefInicial));
    if (f.FRefFinal > 0) c.Add("INC.BDREFINC <= " + IntSQL(f.FRefFinal));
    CondicaoEmpresa(c, f);
    if (f.Evento >= 1) {
        c.Add("INC.BDEVENTO = " + IntSQL(f.Evento));
        if (f.Evento == taesS2200Admissao) c.Add("INC.BDNUMEROINC not in (289, 290)");
        if (f.Evento == taesS1000InfoEmpregador) c.Add("INC.BDNUMEROINC <> 446");
    } else if (f.Evento == -1) {
        c.Add("INC.BDCADASTRO in (35, 43, 5)");
    } else if (f.Evento == -2) {
        c.Add("INC.BDNUMEROINC = 446 and INC.BDCADASTRO = 5");
    } else if (!f.Eventos.empty()) {
        c.Add(f.Eventos);
    }
    if (f.Inconformidade > 0)
        c.Add("INC.BDNUMEROINC = " + IntSQL(f.Inconformidade));
    else if (!f.Inconformidades.empty())
        c.Add(f.Inconformidades);
    if (f.COLCON != 0)
        c.Add("INC.BDCOLCON = " + IntSQL(f.COLCON) + " or INC.BDCODTER = " + IntSQL(f.COLCON));
    else if (!f.Colaboradores.empty())
        c.Add(f.Colaboradores);
    if (f.Empresa > 0 && f.CODVER != 0) c.Add("INC.BDCODVER = " + IntSQL(f.CODVER));

    // Each type that is not shown excludes itself; the shown ones form one alternative.
    const std::string wNaoIgnorada = "(INC.BDIGNORAINC is null or upper(INC.BDIGNORAINC) = 'FALSE')";
    const std::string wIgnorada = "(upper(INC.BDIGNORAINC) = 'TRUE')";
    std::vector<std::string> wMostrados;
    auto wTipo = [&](int prTipo, bool prMostra, bool prIgnorados) {
        const std::string wCodigo = "INC.BDTIPO = " + IntSQL(prTipo);
        if (prMostra && prIgnorados)
            wMostrados.push_back("(" + wCodigo + ")");
        else if (prMostra)
            wMostrados.push_back("(" + wCodigo + " and " + wNaoIgnorada + ")");
        else if (prIgnorados)
            wMostrados.push_back("(" + wCodigo + " and " + wIgnorada + ")");
        else
            c.Add("INC.BDTIPO<>" + IntSQL(prTipo));
    };
    wTipo(TInconformidade::cErro, f.Erros, f.Erros);
    wTipo(TInconformidade::cAtencao, f.Avisos, f.AvisosIgnorados);
    wTipo(TInconformidade::cInformativo, f.Informativos, f.InformativosIgnorados);
    wTipo(TInconformidade::cLegislacao, f.Legislacao, f.Legislacao);
    if (!wMostrados.empty()) {
        std::string wAlternativa;
        for (const std::string& m : wMostrados) wAlternativa += (wAlternativa.empty() ? "" : " or ") + m;
        c.Add(wAlternativa);
    }

    std::vector<std::string> wSQL = {
        "select INC.BDCODEMP, EMP.BDNOMEMP, coalesce(COL.BDCODCOL, TER.BDCODTER) as BDCODCOL,",
        "  coalesce(COL.BDNOMCOL, TER.BDNOMETER) as BDNOMCOL, 2 as BDTIPOAUDITORIA, INC.BDTIPO, INC.BDEVENTO,",
        "  EVE.BDDESCRICAO as BDDESCEVT, INC.BDCAMPO, INC.BDDESCRICAO, INC.BDACAO,",
        "  AUD.BDCODINCONF || ' - ' || INC.BDTITULO as BDTITULO, INC.BDCADASTRO, TEL.BDCLASSETELA, INC.BDCHAVECAD,",
        "  INC.BDCODUSU, USU.BDNOMUSU, INC.BDNOMEINC, INC.BDCAMINHO, INC.BDREFINC, INC.BDIGNORAINC, INC.BDCHAVE,",
        "  cast('12/31/1899' as date) as BDDATAALERTA, '' as BDHORAALERTA, '' as BDCIENTE,",
        "  cast('12/31/1899' as date) as BDDATAVENC, INC.BDCOLCON, INC.BDCODVER, INC.BDNUMEROINC,",
        "  INC.BDCODSINDICATO, INC.BDDATAINC,",
        cColunaChaveExibicao,
        "from KRH_ESOCIAL_INCONFORMIDADES INC",
        "join KAUD_INTRANET_INCONFORMIDADE AUD on AUD.BDCODINCONFINTER = INC.BDNUMEROINC",
        "join KRH_ESOCIAL_TTIPO_ARQ EVE on EVE.BDCODTIPO = INC.BDEVENTO",
        "join VW_TEMPRESAS_REF EMP on EMP.BDCODEMP = INC.BDCODEMP",
        "join TEMPRESAS E on E.BDCODEMP = INC.BDCODEMP",
        "left join VW_KRH_EMP_TCOLCON_CAD COL on COL.BDCODEMP = INC.BDCODEMP and COL.BDCODCOL = INC.BDCOLCON",
        "left join TTERCEIRO_REF TER on TER.BDCODTER = INC.BDCODTER and TER.BDREFEMP = "
        "(select max(T2.BDREFEMP) from TTERCEIRO_REF T2 where T2.BDCODTER = INC.BDCODTER)",
        "left join TUSUARIO USU on USU.BDCODUSU = INC.BDCODUSU",
        "join KAUD_ESOCIAL_TTELAS TEL on TEL.BDTELA = INC.BDCADASTRO",
    };
    if (!c.Texto().empty()) wSQL.push_back(c.Texto());
    if (prOrder) wSQL.push_back(" ORDER BY INC.BDCODEMP, INC.BDTIPO, INC.BDEVENTO, INC.BDCHAVECAD");
    return Linhas(wSQL);
}

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetFiltroAlertaVencimentos(bool prOrder, bool prCentralNotificacao) {
    const TFiltroInconformidades_eSocial& f = *FFiltro;
    std::string wTipos;
    if (f.Avisos && f.Informativos)
        wTipos = " and (INC.BDTIPO in (2,3)) ";
    else if (f.Avisos)
        wTipos = " and (INC.BDTIPO in (2)) ";
    else if (f.Informativos)
        wTipos = " and (INC.BDTIPO in (3)) ";
    else
        wTipos = " and (INC.BDTIPO in (0)) ";

    TCondicoes c;
    if (f.FRefInicial > 0) {
        const TDateTime wInicio = EncodeDate(f.FRefInicial / 100, f.FRefInicial % 100, 1);
        c.Add("INC.BDDATAVENC >= " + DataSQL(wInicio));
    }
    if (f.FRefFinal > 0) {
        const TDateTime wFim = TDateTime_QDR::GetDataUltimoDia(EncodeDate(f.FRefFinal / 100, f.FRefFinal % 100, 1));
        c.Add("INC.BDDATAVENC <= " + DataSQL(wFim));
    }
    CondicaoEmpresa(c, f);
    if (f.Evento > 0) c.Add("INC.BDTIPOALERTA = " + IntSQL(f.Evento));
    if (f.COLCON != 0) c.Add("INC.BDCOLCON = " + IntSQL(f.COLCON));
    // An acknowledged alert stays on the list only when it is a warning.
    c.Add("((INC.BDCIENTE = 'FALSE') or (INC.BDCIENTE = 'TRUE' and INC.BDTIPO = 2)) " + wTipos);
    if (prCentralNotificacao)
        c.Add(
            "(INC.BDTIPO = 2 and coalesce(upper(PAV.BDAVISO), 'FALSE') = 'TRUE') or "
            "(INC.BDTIPO = 3 and coalesce(upper(PAV.BDINFORMATIVO), 'FALSE') = 'TRUE')");

    std::vector<std::string> wSQL = {
        "select INC.BDCODEMP, EMP.BDNOMEMP, COL.BDCODCOL, COL.BDNOMCOL, 1 as BDTIPOAUDITORIA, INC.BDTIPO,",
        "  INC.BDTIPOALERTA as BDEVENTO, TAV.BDDESCRICAO as BDDESCEVT, INC.BDCAMPO, INC.BDDESCRICAO,",
        "  '' as BDACAO, '' as BDTITULO, INC.BDCADASTRO, TEL.BDCLASSETELA, INC.BDCHAVECAD, INC.BDCODUSU,",
        "  USU.BDNOMUSU, '' as BDNOMEINC, INC.BDCAMINHO, '' as BDREFINC, cast(null as varchar(5)) as BDIGNORAINC,",
        "  '' as BDCHAVE, INC.BDDATAALERTA, INC.BDHORAALERTA, INC.BDCIENTE, INC.BDDATAVENC, INC.BDCOLCON,",
        "  cast(null as integer) as BDCODVER, cast(null as integer) as BDNUMEROINC,",
        "  cast(null as integer) as BDCODSINDICATO, cast(null as date) as BDDATAINC,",
        "  INC.BDCHAVECAD as BDCHAVEEXIBICAO",
        "from KRH_BASE_ALERTA_VENC INC",
        "join KRH_BASE_TIPO_ALERTA_VENC TAV on TAV.BDCODTIPO = INC.BDTIPOALERTA",
        "join KRH_BASE_PLANO_ALERTA_VENC PAV on PAV.BDCODPAV = INC.BDCODPAV",
        "left join TUSUARIO USU on USU.BDCODUSU = INC.BDCODUSU",
        "join VW_TEMPRESAS_REF EMP on EMP.BDCODEMP = INC.BDCODEMP",
        "left join VW_KRH_EMP_TCOLCON_CAD COL on COL.BDCODEMP = INC.BDCODEMP and COL.BDCODCOL = INC.BDCOLCON",
        "join TEMPRESAS E on E.BDCODEMP = INC.BDCODEMP",
        "left join KAUD_ESOCIAL_TTELAS TEL on TEL.BDTELA = INC.BDCADASTRO",
        c.Texto(),
    };
    if (prOrder) wSQL.push_back(" ORDER BY INC.BDCODEMP, INC.BDTIPOALERTA");
    return Linhas(wSQL);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::LoadInstanceFactoryCientes() {
    FCientes.reset();
    TSQLMGRPool wQuery;
    wQuery->CommandText(
        "select BDCODEMP,BDCOLCON,BDTIPOALERTA,BDCIENTE from KRH_BASE_ALERTA_VENC where(Upper(BDCIENTE)=" +
            QuotedStr("TRUE") + ")",
        eaNone, false);
    CopiaParaMemoria(FCientes, *wQuery);
    FCientes->AddIndex("ID", cCamposCientes, true);
    FCientes->SetIndexName("ID");
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::getCiente(int ACODEMP, int ACODCOL, int ATIPOALERTA) {
    if (!FCientes || ACODEMP == 0 || ACODCOL == 0 || ATIPOALERTA == 0) return false;
    if (!FCientes->Locate(cCamposCientes, {ACODEMP, ACODCOL, ATIPOALERTA}, true)) return false;
    return FCientes->FieldByName("BDCIENTE").AsBoolean();
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::setCiente(TComponent* Sender, int ACODEMP, int ACODCOL, int ATIPOALERTA,
                                                bool Value) {
    if (!((ACODEMP != 0 || ACODCOL != 0) && ATIPOALERTA != 0)) return;
    if (!FCientes) LoadInstanceFactoryCientes();

    TStringList wScript;
    wScript.Add("update KRH_BASE_ALERTA_VENC set BDCIENTE=" + BoolSQL(Value) + " where(BDCODEMP=" + IntSQL(ACODEMP) +
                ")and(BDCOLCON=" + IntSQL(ACODCOL) + ")and(BDTIPOALERTA=" + IntSQL(ATIPOALERTA) + ");");
    ExecutaScript(wScript, "setCiente");

    if (FCientes->Locate(cCamposCientes, {ACODEMP, ACODCOL, ATIPOALERTA}, true)) {
        FCientes->Edit();
    } else {
        FCientes->Append();
        FCientes->FieldByName("BDCODEMP").SetValue(ACODEMP);
        FCientes->FieldByName("BDCOLCON").SetValue(ACODCOL);
        FCientes->FieldByName("BDTIPOALERTA").SetValue(ATIPOALERTA);
    }
    FCientes->FieldByName("BDCIENTE").SetValue(BoolToStrQDR(Value));
    FCientes->Post();

    TSQLMGRPool wQuery;
    wQuery->CommandText(
        "select TAV.BDDESCRICAO as BDDESCTIPO, INC.BDCAMINHO, INC.BDDESCRICAO, INC.BDDATAVENC, INC.BDCOLCON "
        "from KRH_BASE_ALERTA_VENC INC left join KRH_BASE_TIPO_ALERTA_VENC TAV on TAV.BDCODTIPO = INC.BDTIPOALERTA "
        "where (INC.BDCODEMP = " +
            IntSQL(ACODEMP) + ") and (INC.BDCOLCON = " + IntSQL(ACODCOL) +
            ") and (INC.BDTIPOALERTA = " + IntSQL(ATIPOALERTA) + ") order by INC.BDDATAVENC",
        eaNone, false);
    std::string wDescricao = wQuery->FN("BDDESCRICAO").AsString();
    const size_t wPonto = wDescricao.find('.');
    if (wPonto != std::string::npos) wDescricao = wDescricao.substr(0, wPonto);

    TLogEvent wLog(nullptr, Sender, logAlter);
    wLog.SetDadosPrincipais("BDCODCOL", wQuery->FN("BDCOLCON").AsInteger());
    wLog.AddAcao("Alerta: " + wQuery->FN("BDDESCTIPO").AsString());
    wLog.AddAcao("Descrição: " + wDescricao + ".");
    wLog.AddAcao("Data de vencimento: " +
                 TDateTime_QDR::GetParseToStr(wQuery->FN("BDDATAVENC").AsDateTime(), DDMMYYYY_SEP));
    wLog.AddAcao(Value ? "Selecionado ciente" : "Removida seleção ciente");
    wLog.Logger("KRH_BASE_ALERTA_VENC");
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::DeleteAlertaVencimento(TComponent* Sender, int CodEmp, int CodCol, int TipoAlerta,
                                                             const std::string& DataVencimento) {
    TDateTime wData;
    if (!TDateTime_QDR::TryGetStrToDate(Trim(DataVencimento), DDMMYYYY_SEP, wData) &&
        !TryStrToDate(Trim(DataVencimento), wData))
        throw EConvertError("DeleteAlertaVencimento: data de vencimento inválida: " + DataVencimento);
    NovoMgr(Sender)->CommandText(
        "delete from KRH_BASE_ALERTA_VENC where (BDCODEMP = " + IntSQL(CodEmp) + ") and (BDCOLCON = " + IntSQL(CodCol) +
            ") and (BDTIPOALERTA = " + IntSQL(TipoAlerta) + ") and (BDDATAVENC < " + DataSQL(DateOf(wData)) + ")",
        eaExecute, false);
}
