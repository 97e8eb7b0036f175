// The findings manager: construction, the recording of one finding, the user's ignore mark,
// the deletions of stored findings and the product-version text.
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"

#include <algorithm>

#include "ModuloEnlace/uControleNomeSistema.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uLogEvent.h"
#include "QDRPackagesComponents/uPublicas.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"

namespace {

const char* const cTabela = "KRH_ESOCIAL_INCONFORMIDADES";
const char* const cCamposIgnoradas = "BDCODEMP;BDEVENTO;BDCAMPO;BDCHAVECAD";

// The first event kind whose description starts with prTexto ("S-2200"), as a sub-select.
std::string CodigoEventoPorTexto(const std::string& prTexto) {
    return "(select first 1 T.BDCODTIPO from KRH_ESOCIAL_TTIPO_ARQ T where T.BDDESCRICAO starting with " +
           QuotedStr(prTexto) + " order by T.BDCODTIPO)";
}

}  // namespace

TKRH_ESOCIAL_INCONFORMIDADESMGR::TKRH_ESOCIAL_INCONFORMIDADESMGR(TComponent* prOwner,
                                                                 const std::string& prDataModuleName,
                                                                 TTypePost prTypePost)
    : TKRH_ESOCIAL_INCONFORMIDADES(prOwner, prDataModuleName, prTypePost) {}

TKRH_ESOCIAL_INCONFORMIDADESMGR::~TKRH_ESOCIAL_INCONFORMIDADESMGR() = default;

TKRH_ESOCIAL_INCONFORMIDADESMGR* TKRH_ESOCIAL_INCONFORMIDADESMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Criar<TKRH_ESOCIAL_INCONFORMIDADESMGR>(prOwner, prCad ? "dmQDR" : "dmQDRConsulta", tpTable);
}

TKRH_ESOCIAL_INCONFORMIDADESMGR* TKRH_ESOCIAL_INCONFORMIDADESMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Criar<TKRH_ESOCIAL_INCONFORMIDADESMGR>(prOwner, prCad ? "dmQDR" : "dmQDRConsulta", tpFirst0);
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::Inicializa() {
    TKRH_ESOCIAL_INCONFORMIDADES::Inicializa();
    FFiltro = std::make_unique<TFiltroInconformidades_eSocial>();
    FTotalTipo.reset();
    FTotalTitulo.reset();
    FResumoGeral.reset();
    FIgnoradas.reset();
    FCientes.reset();
    return true;
}

std::unique_ptr<TKRH_ESOCIAL_INCONFORMIDADESMGR> TKRH_ESOCIAL_INCONFORMIDADESMGR::NovoMgr(TComponent* Sender) {
    return std::unique_ptr<TKRH_ESOCIAL_INCONFORMIDADESMGR>(CreateMgr(Sender, true));
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::ExecutaScript(const TStringList& prScript, const std::string& prOperacao) {
    const std::string wErro = TDAOFactory::Executa_Script(prScript, false, false, "", 0, false);
    if (!wErro.empty()) throw EDatabaseError(prOperacao + ": " + wErro);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::CopiaParaMemoria(std::unique_ptr<TClientDataSetQDR>& prDestino,
                                                       TDAOFactory& prOrigem) {
    if (!prDestino) prDestino = std::make_unique<TClientDataSetQDR>(nullptr);
    prDestino->CopiarDe(*prOrigem.GetInstanceFactory(), true);
}

// ---- recording ----

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GravarScript(TComponent* Sender, const TInconformidade* Inconformidade) {
    (void)Sender;
    const TInconformidade& f = *Inconformidade;
    const std::vector<std::string> wValores = {
        IntSQL(f.FCodEmpresa),
        IntSQL(static_cast<int>(f.FEvento)),
        IntSQL(f.FReferencia),
        QuotedStr(f.FCampo),
        QuotedStr(f.FChave),
        " 0",
        QuotedStr(f.FDescricao),
        QuotedStr(f.FAcao),
        IntSQL(f.FTipo),
        QuotedStr(f.FTitulo),
        IntSQL(f.FCadastro),
        QuotedStr(f.FCaminho),
        IntSQL(ContextoHost().WP_CODIGOUSUARIO),
        IntSQL(TPublicas::GetSistema()),
        IntSQL(f.FCodigo),
        QuotedStr(f.FInconformidade),
        f.FCodColaborador != 0 ? IntSQL(f.FCodColaborador) : std::string("NULL"),
        IntSQL(f.FCodVerba),
        IntSQL(f.FCodSindicato),
        f.FDataInc > 0 ? QuotedStr(FormatDateTime("mm/dd/yyyy", f.FDataInc)) : std::string("NULL"),
    };
    std::string wSQL =
        "UPDATE OR INSERT INTO KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, "
        "BDCHAVE, BDDESCRICAO, BDACAO, BDTIPO, BDTITULO, BDCADASTRO, BDCAMINHO, BDCODUSU, BDCODSIS, BDNUMEROINC, "
        "BDNOMEINC, BDCOLCON, BDCODVER, BDCODSINDICATO, BDDATAINC) VALUES (";
    for (size_t i = 0; i < wValores.size(); ++i) {
        if (i > 0) wSQL += ", ";
        wSQL += wValores[i];
    }
    return wSQL + ") " + " MATCHING (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD)";
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(TComponent* Sender, const TInconformidade* Inconformidade,
                                             TStringList* prSCriptExecutar) {
    // The import writes its own data and must not be slowed or disturbed by audit rows.
    if (EstaImportandoConcorrentes()) return;
    const std::string wSQL = GravarScript(Sender, Inconformidade);
    if (prSCriptExecutar) {
        prSCriptExecutar->Add(wSQL + ";");
        return;
    }
    TSQLMGRPool wQuery;
    wQuery->CommandText(wSQL, eaExecute, false);
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(TComponent* Sender, const TInconformidade* Inconformidade,
                                                        const TIndexFieldsKey& IndexFieldKeys,
                                                        TInconsistencias_QDR* Inconsistencia,
                                                        bool prMostraIncPorCabecalho, TStringList* prScriptGravar) {
    if (!Inconformidade) return false;
    const TInconformidade& f = *Inconformidade;
    TTipoItemInconsistencia wTipoLista;
    switch (f.FTipo) {
        case TInconformidade::cErro:
            wTipoLista = tiiErro;
            break;
        case TInconformidade::cAtencao:
            wTipoLista = tiiAtencao;
            break;
        case TInconformidade::cInformativo:
        case TInconformidade::cLegislacao:
            wTipoLista = tiiInformativo;
            break;
        default:
            return false;
    }
    const bool wErro = wTipoLista == tiiErro;
    if (!wErro && Ignorada(Sender, f.FCodEmpresa, f.FEventoDescReduz, f.FCampo, f.FChave)) return false;

    Gravar(Sender, Inconformidade, prScriptGravar);

    // The same finding met again in one run (each linked entry of an event audits again) is
    // on the user's list once.
    std::string wIdentidade = std::to_string(f.FCodEmpresa) + '\x1f' + std::to_string(f.FCodColaborador) + '\x1f' +
                              std::to_string(static_cast<int>(f.FEvento)) + '\x1f' + f.FCampo + '\x1f' + f.FChave +
                              '\x1f' + f.FDescricao + '\x1f' + (prMostraIncPorCabecalho ? "c" : "");
    for (const std::string& k : IndexFieldKeys) wIdentidade += '\x1f' + k;
    if (Inconsistencia && !IsServicoDorvaConsole() && !Inconsistencia->MostraAchado(wIdentidade)) {
        const int wAntes = Inconsistencia->Count();
        auto wAdiciona = [&](auto&&... prArgs) {
            switch (wTipoLista) {
                case tiiErro:
                    Inconsistencia->Add_Erro(prArgs...);
                    break;
                case tiiAtencao:
                    Inconsistencia->Add_Atencao(prArgs...);
                    break;
                case tiiInformativo:
                    Inconsistencia->Add_Informativo(prArgs...);
                    break;
            }
        };
        if (!IndexFieldKeys.empty()) {
            Inconsistencia->SetLimiteQuantidadeInconsistencias(Inconsistencia->GetLimiteQuantidadeInconsistencias() +
                                                               1);
            wAdiciona(f.FDescricao, IndexFieldKeys);
        } else if (wErro && prMostraIncPorCabecalho) {
            const std::string wCabecalho = f.FEvento == taesS1010TabRubrica ? f.FDescricaoComCabec : std::string();
            Inconsistencia->Add_Erro(wCabecalho, f.FDescricao);
        } else {
            wAdiciona(f.FDescricao);
        }
        if (Inconsistencia->Count() > wAntes)
            Inconsistencia->Items(Inconsistencia->Count() - 1)->FIdentidade = wIdentidade;
    }
    return wErro;
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::Ignorada(TComponent* Sender, int ACODEMP, const std::string& AEVENTO,
                                               const std::string& ACAMPO, const std::string& ACHAVECAD) {
    (void)Sender;
    // An empty event text would match the descriptions of every kind.
    if (Trim(AEVENTO).empty()) return false;
    const std::string wEvento = QuotedStr(AEVENTO);
    TSQLMGRPool wQuery;
    wQuery->CommandText(
        "select inc.bdignorainc from KRH_ESOCIAL_INCONFORMIDADES inc "
        "join KRH_ESOCIAL_TTIPO_ARQ eve on eve.bdcodtipo = inc.bdevento "
        "where (inc.bdcodemp = " +
            IntSQL(ACODEMP) +
            ") "
            "and(substring(eve.bddescricao from 1 for strlen(" +
            wEvento + ")) = " + wEvento +
            ") "
            "and (inc.bdcampo = " +
            QuotedStr(ACAMPO) + ") and (inc.bdchavecad = " + QuotedStr(ACHAVECAD) + ")",
        eaNone, false);
    if (wQuery->IsEmpty()) return false;
    return wQuery->FN("bdignorainc").AsBoolean();
}

// ---- ignore mark ----

void TKRH_ESOCIAL_INCONFORMIDADESMGR::LoadInstanceFactoryIgnoradas() {
    FIgnoradas.reset();
    TSQLMGRPool wQuery;
    wQuery->CommandText(
        "select BDCODEMP, BDEVENTO, BDCAMPO, BDCHAVECAD, BDIGNORAINC from KRH_ESOCIAL_INCONFORMIDADES "
        "where upper(BDIGNORAINC) = " +
            QuotedStr("TRUE"),
        eaNone, false);
    CopiaParaMemoria(FIgnoradas, *wQuery);
    FIgnoradas->AddIndex("ID", cCamposIgnoradas, true);
    FIgnoradas->SetIndexName("ID");
}

bool TKRH_ESOCIAL_INCONFORMIDADESMGR::getIgnorada(int ACODEMP, int AEVENTO, const std::string& ACAMPO,
                                                  const std::string& ACHAVE) {
    if (!FIgnoradas || ACODEMP == 0 || AEVENTO == 0 || Trim(ACAMPO).empty() || Trim(ACHAVE).empty()) return false;
    if (!FIgnoradas->Locate(cCamposIgnoradas, {ACODEMP, AEVENTO, ACAMPO, ACHAVE}, true)) return false;
    return FIgnoradas->FieldByName("BDIGNORAINC").AsBoolean();
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::setIgnorada(TComponent* Sender, int ACODEMP, int AEVENTO,
                                                  const std::string& ACAMPO, const std::string& ACHAVE, bool Value) {
    if (ACODEMP == 0 || AEVENTO == 0 || Trim(ACAMPO).empty() || Trim(ACHAVE).empty()) return;
    if (!FIgnoradas) LoadInstanceFactoryIgnoradas();

    const std::string wChave = " where (BDCODEMP = " + IntSQL(ACODEMP) + ") and (BDEVENTO = " + IntSQL(AEVENTO) +
                               ") and (BDCAMPO = " + QuotedStr(ACAMPO) + ") and (BDCHAVECAD = " + QuotedStr(ACHAVE) +
                               ")";
    std::string wDescEvento, wTitulo, wNome;
    int wTipo = 0;
    {
        TSQLMGRPool wQuery;
        wQuery->CommandText(
            "select eve.bddescricao as BDDESCEVT, inc.bdtitulo, inc.bdnomeinc, inc.bdcaminho, inc.bddescricao, "
            "inc.bdacao, inc.bdcodver, inc.bdtipo from KRH_ESOCIAL_INCONFORMIDADES inc "
            "join KRH_ESOCIAL_TTIPO_ARQ eve on eve.bdcodtipo = inc.bdevento "
            "where (inc.BDCODEMP = " +
                IntSQL(ACODEMP) + ") and (inc.BDEVENTO = " + IntSQL(AEVENTO) +
                ") and (inc.BDCAMPO = " + QuotedStr(ACAMPO) + ") and (inc.BDCHAVECAD = " + QuotedStr(ACHAVE) + ")",
            eaNone, false);
        wDescEvento = wQuery->FN("BDDESCEVT").AsString();
        wTitulo = wQuery->FN("bdtitulo").AsString();
        wNome = wQuery->FN("bdnomeinc").AsString();
        wTipo = wQuery->FN("bdtipo").AsInteger();
    }

    // Legislation findings of the closing event are what the user accepts by ignoring them:
    // they then count as information.
    const bool wViraInformativo = AEVENTO == taesS1299FechaEvPer && wTipo == TInconformidade::cLegislacao && Value;
    TStringList wScript;
    wScript.Add("update KRH_ESOCIAL_INCONFORMIDADES set BDIGNORAINC = " + BoolSQL(Value) +
                (wViraInformativo ? ", BDTIPO = 3" : "") + wChave + ";");
    ExecutaScript(wScript, "setIgnorada");

    if (FIgnoradas->Locate(cCamposIgnoradas, {ACODEMP, AEVENTO, ACAMPO, ACHAVE}, true)) {
        FIgnoradas->Edit();
    } else {
        FIgnoradas->Append();
        FIgnoradas->FieldByName("BDCODEMP").SetValue(ACODEMP);
        FIgnoradas->FieldByName("BDEVENTO").SetValue(AEVENTO);
        FIgnoradas->FieldByName("BDCAMPO").SetValue(ACAMPO);
        FIgnoradas->FieldByName("BDCHAVECAD").SetValue(ACHAVE);
    }
    FIgnoradas->FieldByName("BDIGNORAINC").SetValue(BoolToStrQDR(Value));
    FIgnoradas->Post();

    TLogEvent wLog(nullptr, Sender, logAlter);
    wLog.AddAcao("Evento: " + wDescEvento);
    wLog.AddAcao("Título: " + wTitulo);
    wLog.AddAcao("Inconformidade: " + wNome);
    wLog.AddAcao(Value ? "Alterado para ignorar inconformidade" : "Alterado para não ignorar inconformidade");
    wLog.Logger(cTabela);
}

// ---- deletions ----

void TKRH_ESOCIAL_INCONFORMIDADESMGR::DeleteInconformidades(TComponent* Sender, int CodEmp, int Cadastro,
                                                            const std::string& Evento) {
    if (Cadastro == 0) return;
    std::string wSQL = "delete from KRH_ESOCIAL_INCONFORMIDADES where (BDCODEMP = " + IntSQL(CodEmp) +
                       ") and (BDCADASTRO = " + IntSQL(Cadastro) + ")";
    if (!Trim(Evento).empty()) wSQL += " and (BDEVENTO = " + CodigoEventoPorTexto(Trim(Evento)) + ")";
    NovoMgr(Sender)->CommandText(wSQL, eaExecute, false);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::DeleteInconformidadesPorEvento(TComponent* Sender, int CodEmp, int CodCol,
                                                                     int Evento) {
    if (Evento == 0) return;
    NovoMgr(Sender)->CommandText("delete from KRH_ESOCIAL_INCONFORMIDADES where (BDCODEMP = " + IntSQL(CodEmp) +
                                     ") and (BDCOLCON = " + IntSQL(CodCol) + ") and (BDEVENTO = " + IntSQL(Evento) +
                                     ")",
                                 eaExecute, false);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::DeleteCorrigidas(TComponent* Sender,
                                                       const std::vector<const TInconformidade*>& Inconformidades) {
    std::vector<const TInconformidade*> wLista;
    for (const TInconformidade* f : Inconformidades)
        if (f) wLista.push_back(f);
    if (wLista.empty()) return;

    std::string wCondicao;
    std::vector<std::string> wChaves;
    for (const TInconformidade* f : wLista) {
        const std::string wEvento = Trim(f->FEventoDescReduz).empty()
                                        ? IntSQL(static_cast<int>(f->FEvento))
                                        : "(select first 1 T.BDCODTIPO from KRH_ESOCIAL_TTIPO_ARQ T where "
                                          "upper(T.BDDESCRICAO) starting with " +
                                              QuotedStr(UpperCase(Trim(f->FEventoDescReduz))) +
                                              " order by T.BDCODTIPO)";
        wCondicao += (wCondicao.empty() ? " WHERE " : " AND ");
        wCondicao += "((BDCODEMP = " + IntSQL(f->FCodEmpresa) + ") AND (BDEVENTO = " + wEvento +
                     ") AND NOT ((BDCADASTRO = " + IntSQL(f->FCadastro) + ") AND (BDCAMPO = " + QuotedStr(f->FCampo) +
                     ")))";
        if (std::find(wChaves.begin(), wChaves.end(), f->FChave) == wChaves.end()) wChaves.push_back(f->FChave);
    }
    if (wChaves.size() > 1)
        wCondicao += " and bdchavecad in (" + ListaQuotedSQL(wChaves) + ")";
    else
        wCondicao += " and bdchavecad = (" + QuotedStr(wChaves.front()) + ")";

    // Only the reference of the screen, or, when that reference is not after the month the
    // company's tables phase starts, every earlier one too (the first export sends them all).
    const TInconformidade& wUltima = *wLista.back();
    const std::string wRef = IntSQL(wUltima.FReferencia);
    wCondicao += " and ((BDREFINC = " + wRef + ") or ((" + wRef +
                 " <= (select extract(year from F.BDDATAINITABELA) * 100 + extract(month from F.BDDATAINITABELA) "
                 "from KRH_ESOCIAL_TFASEAMENTO F where F.BDCODEMP = " +
                 IntSQL(wUltima.FCodEmpresa) + ")) and (BDREFINC <= " + wRef + ")))";
    NovoMgr(Sender)->CommandText("delete from KRH_ESOCIAL_INCONFORMIDADES" + wCondicao, eaExecute, false);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::RemoveIncColaborador(TComponent* Sender, int CODEMP, int CODCOL) {
    // The worker's own key or one that continues it after a ".": worker 1 never matches
    // the keys of workers 10, 11 or 100.
    const std::string wChave = IntToStr(CODEMP) + "." + IntToStr(CODCOL);
    NovoMgr(Sender)->CommandText("delete from KRH_ESOCIAL_INCONFORMIDADES where (BDCODEMP = " + IntSQL(CODEMP) +
                                     ") and (BDEVENTO in (24, 25, 26)) and ((BDCHAVECAD = " + QuotedStr(wChave) +
                                     ") or (BDCHAVECAD like " + QuotedStr(wChave + ".%") + "))",
                                 eaExecute, false);
}

void TKRH_ESOCIAL_INCONFORMIDADESMGR::RemoveIncEmpresa(TComponent* Sender, int CODEMP) {
    NovoMgr(Sender)->CommandText("delete from KRH_ESOCIAL_INCONFORMIDADES where (BDCODEMP = " + IntSQL(CODEMP) + ")",
                                 eaExecute, false);
}

// ---- version text ----

std::string TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva() {
    const TContextoHost& wContexto = ContextoHost();
    std::string wVersao = "#SISTEMAESR# 1.16.16.0";
    if (FileExists(wContexto.ArquivoPrograma("dorva.ver"))) wVersao = "#SISTEMAESR# " + wContexto.VersaoProduto();
    wVersao = StrTran(StrTran(StrTran(wVersao, ".", ""), " ", ""), "/", "");
    return TControleNomeSistema::getTextoSubstituindoSistema(wVersao);
}
