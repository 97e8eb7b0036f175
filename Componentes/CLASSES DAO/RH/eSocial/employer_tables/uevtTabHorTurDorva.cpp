// Generator of the working-hours table event (S-1050): selection of the schedules in use, table
// code, the schedule's times and the regeneration of the worker events a schedule change touches.
#include "uevtTabHorTurDorva.h"

#include <cmath>
#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uevtTabCargoDorva.h"

namespace {

const char* const cDescricao = "S-1050 - Tabela de Horários/Turnos de Trabalho";
const char* const cAutomacao = "TAutoThreadGerarEventos";

// A time column: null when empty; "hh:mm" text or a time value otherwise.
Variant HoraDoCampo(TField& prCampo) {
    if (prCampo.IsNull()) return Variant::Null();
    const std::string w = Trim(prCampo.AsString());
    if (w.empty()) return Variant::Null();
    int h = 0, m = 0;
    char wSep = 0;
    if (std::sscanf(w.c_str(), "%d%c%d", &h, &wSep, &m) == 3 && wSep == ':' && h >= 0 && h < 24 && m >= 0 && m < 60)
        return Variant::FromDate(EncodeTime(h, m, 0));
    const TDateTime d = prCampo.AsDateTime();
    return Variant::FromDate(d - std::floor(d));
}

std::string HoraTexto(TDateTime prHora) {
    int h, m, s, ms;
    DecodeTime(prHora, h, m, s, ms);
    char w[8];
    std::snprintf(w, sizeof w, "%02d:%02d", h % 100, m);
    return w;
}

const char* const cMatriz = "coalesce(nullif(E.BDCODMATRIZ, 0), E.BDCODEMP)";

}  // namespace

// ---- THora ----
THora::THora(TComponent* AOwner, int ACodigo, const Variant& AEntrada, const Variant& ASaida)
    : TComponent(AOwner), FCodigo(ACodigo), FEntrada(AEntrada), FSaida(ASaida) {
    SetClassName("THora");
}

TDateTime THora::GetEntradaNotNull() const {
    return FEntrada.IsNullOrEmpty() ? 0 : FEntrada.AsDateTime();
}
TDateTime THora::GetSaidaNotNull() const {
    return FSaida.IsNullOrEmpty() ? 0 : FSaida.AsDateTime();
}
void THora::SetSaida(TDateTime prSaida) {
    FSaida = Variant::FromDate(prSaida);
}
std::string THora::ToString() const {
    return HoraTexto(GetEntradaNotNull()) + "-" + HoraTexto(GetSaidaNotNull());
}

// ---- the generator ----
TevtTabHorTurDorva::TevtTabHorTurDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    SetClassName("TevtTabHorTurDorva");
    FTipoArquivoeSocial = taesS1050TabHorTur;
    FQtdValida = 0;
    PublishProperty(
        "CodigoHorario", [this] { return Variant(FCodigoHorario); },
        [this](const Variant& v) { FCodigoHorario = v.AsInteger(); });
    PublishProperty(
        "CodigoQuadro", [this] { return Variant(FCodigoQuadro); },
        [this](const Variant& v) { FCodigoQuadro = v.AsInteger(); });
    PublishProperty(
        "CodigoPlano", [this] { return Variant(FCodigoPlano); },
        [this](const Variant& v) { FCodigoPlano = v.AsInteger(); });
}

TevtTabHorTurDorva::~TevtTabHorTurDorva() {
    FInconformidade = nullptr;
    LimpaHoras();
}

TevtPadraoQDR* TevtTabHorTurDorva::Criar(TComponent* prOwner) {
    return new TevtTabHorTurDorva(prOwner);
}

void TevtTabHorTurDorva::LimpaHoras() {
    for (THora* h : FListaHoras) delete h;
    FListaHoras.clear();
}

bool TevtTabHorTurDorva::IsCadHorario() {
    return Owner() != nullptr && (Owner()->ClassName() == "TfrCadQHHorario" || Owner()->ClassName() == cAutomacao);
}

bool TevtTabHorTurDorva::IsQuadroHorario() {
    return Owner() != nullptr && (Owner()->ClassName() == "TfrCadQH" || Owner()->ClassName() == cAutomacao);
}

std::string TevtTabHorTurDorva::GetCodigoHorario() {
    if (!FChaveTabela.empty()) return FChaveTabela;
    if (FEventoVincAtual != nullptr && !FEventoVincAtual->BDCHAVETABELA.empty()) return FEventoVincAtual->BDCHAVETABELA;
    return "QDRDV" + ZerosEsquerda(GetCodPersonalizacao(), 6) + "PLA" + ZerosEsquerda(FCodigoPlano, 8) +
           ZerosEsquerda(FCodigoHorario, 8);
}

std::string TevtTabHorTurDorva::GetInfoChave() {
    return "_" + GetCodigoHorario();
}

bool TevtTabHorTurDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool wBase = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FDelete) return wBase;
    return wBase && GetDataEvento() >= Empresa()->BDDATAINITABELA;
}

std::string TevtTabHorTurDorva::GetSqlEmpresasUsandoTabela(bool prDemitidos) {
    if (FDelete) {
        // Only the schedule's own archived rows (not the worker events that also name it).
        ArquivoEventos::TSubselectEvento wProprias;
        wProprias.Colunas =
            "EVT.BDCODEMP, EVT.BDCODQHH, EVT.BDCHAVETABELA, EVT.BDDESCRICAO, EVT.BDDATAEVENTO, EVT.BDCODPQUA";
        wProprias.Tipo = taesS1050TabHorTur;
        wProprias.Iguais = {{"BDCODQHH", FCodigoHorario}, {"BDCODEMP", FCodigoEmpresa}};
        return "select A.BDCODEMP, A.BDCODQHH, A.BDCHAVETABELA, A.BDDESCRICAO as BDDESQHH, A.BDDATAEVENTO, "
               "A.BDCODPQUA from " +
               ArquivoEventos::SubselectSQL(wProprias) +
               " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP left join KRH_BASE_TQH_HORARIO H on H.BDCODQHH = "
               "A.BDCODQHH left join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = A.BDCODEMP group by A.BDCODEMP, "
               "A.BDCODQHH, A.BDCHAVETABELA, A.BDDESCRICAO, A.BDDATAEVENTO, A.BDCODPQUA";
    }
    const bool wQuadro = IsQuadroHorario();

    // 1. Schedules named by the boards of the job links.
    std::string wVinculos =
        "select " + std::string(cMatriz) +
        " as BDCODEMP, D.BDCODQHH, V.BDCODPQUA from KRH_BASE_TQH_DIAS D join KRH_EMP_TCOL_VINCDIA V on V.BDCODPQUA "
        "= D.BDCODPQUA and V.BDCODQH = D.BDCODQH join TEMPRESAS E on E.BDCODEMP = V.BDCODEMP join "
        "KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = V.BDCODEMP where E.BDSITUACAOESOCIAL = 1 and D.BDCODQHH is not "
        "null" +
        SqlJanelaVinculos();
    if (!prDemitidos) wVinculos += SqlSemRescisaoAnterior();
    if (FCodigoHorario > 0) wVinculos += " and D.BDCODQHH = " + IntSQL(FCodigoHorario);
    if (FCodigoEmpresa > 0) wVinculos += SqlDaEmpresaOuFiliais("V.BDCODEMP", FCodigoEmpresa);
    if (FCodigoColaborador > 0) wVinculos += " and V.BDCODCOL = " + IntSQL(FCodigoColaborador);
    if (FCodigoPlano > 0 && FCodigoQuadro > 0)
        wVinculos += " and V.BDCODPQUA = " + IntSQL(FCodigoPlano) + " and V.BDCODQH = " + IntSQL(FCodigoQuadro);
    std::string wUniao = "select " + SqlEmpresaTabelas("U1.BDCODEMP") +
                         " as BDCODEMP, U1.BDCODQHH, U1.BDCODPQUA from (" + wVinculos + ") U1";

    // 2. Schedules of the periods of intermittent workers (not for a board change).
    if (!wQuadro) {
        std::string wInterm =
            "select " + std::string(cMatriz) +
            " as BDCODEMP, I.BDCODQHH, (select first 1 TV.BDCODPQUA from KRHF_BASE_TEMPVINC TV where TV.BDCODEMP = "
            "I.BDCODEMP order by TV.BDREFEMP desc) as BDCODPQUA from KRH_EMP_TINTERMITENTE I join TEMPRESAS E on "
            "E.BDCODEMP = I.BDCODEMP join KRH_ESOCIAL_TFASEAMENTO F on F.BDCODEMP = I.BDCODEMP where "
            "E.BDSITUACAOESOCIAL = 1 and I.BDCODQHH is not null and (I.BDDATAFIMSERVTI is null or I.BDDATAFIMSERVTI "
            ">= coalesce(" +
            RefEmVigorSQL("KRH_EMP_TINTERMITENTE", "I2", "BDDATAFIMSERVTI",
                          "I2.BDCODEMP = I.BDCODEMP and I2.BDCODCOL = I.BDCODCOL", "F.BDDATAINITABELA") +
            ", I.BDDATAFIMSERVTI))";
        if (FCodigoEmpresa > 0) wInterm += SqlDaEmpresaOuFiliais("I.BDCODEMP", FCodigoEmpresa);
        if (FCodigoColaborador > 0) wInterm += " and I.BDCODCOL = " + IntSQL(FCodigoColaborador);
        if (FCodigoHorario > 0) wInterm += " and I.BDCODQHH = " + IntSQL(FCodigoHorario);
        if (FCodigoPlano > 0 && FCodigoHorario <= 0)
            wInterm +=
                " and exists (select 1 from VW_KRHF_BASE_TEMPVINC VT where VT.BDCODEMP = I.BDCODEMP and "
                "VT.BDCODPQUA = " +
                IntSQL(FCodigoPlano) + ")";
        wUniao += " union select U2.BDCODEMP, U2.BDCODQHH, U2.BDCODPQUA from (" + wInterm + ") U2";
    }

    // 3. Schedules of archived S-1050 rows, when no worker is given.
    if (FCodigoColaborador <= 0) {
        ArquivoEventos::TSubselectEvento wEmUso = ArquivoEventos::TabelaEmUso(taesS1050TabHorTur);
        wEmUso.Colunas = "EVT.BDCODEMP, EVT.BDCODQHH, EVT.BDCODPQUA";
        if (FCodigoHorario > 0) wEmUso.Iguais.emplace_back("BDCODQHH", FCodigoHorario);
        if (FCodigoPlano > 0 && (wQuadro || FCodigoHorario <= 0)) wEmUso.Iguais.emplace_back("BDCODPQUA", FCodigoPlano);
        std::string wArq = "select A.BDCODEMP, A.BDCODQHH, A.BDCODPQUA from " + ArquivoEventos::SubselectSQL(wEmUso) +
                           " A join TEMPRESAS E on E.BDCODEMP = A.BDCODEMP where E.BDSITUACAOESOCIAL = 1";
        if (FCodigoEmpresa > 0) wArq += SqlDaEmpresaOuFiliais("A.BDCODEMP", FCodigoEmpresa);
        wUniao += " union select " + SqlEmpresaTabelas("U3.BDCODEMP") +
                  " as BDCODEMP, U3.BDCODQHH, U3.BDCODPQUA from (" + wArq + ") U3";
    }

    const std::string wDescricao = ColunaOuNula("KRH_BASE_TQH_HORARIO", "H", "BDDESQHH", "varchar(100)");
    const std::string wIntervalo = ColunaOuNula("KRH_BASE_TQH_HORARIO", "H", "BDINTERVARIAVEL", "integer");
    return "select distinct U.BDCODEMP, U.BDCODQHH, cast(" + wDescricao +
           " as varchar(100)) as BDDESQHH, coalesce(H.BDHORFLEXIVEL, 0) as BDHORFLEXIVEL, coalesce(" + wIntervalo +
           ", 0) as BDINTERVARIAVEL, U.BDCODPQUA from (" + wUniao +
           ") U left join KRH_BASE_TQH_HORARIO H on H.BDCODQHH = U.BDCODQHH order by 1, 2";
}

void TevtTabHorTurDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    if (!FDelete) FDataEvento = Empresa()->BDDATAINITABELA;
    FCodigoHorario = prDao->FN("BDCODQHH").AsInteger();
    FCodigoPlano = prDao->FN("BDCODPQUA").AsInteger();
    FChaveTabela.clear();
    if (FDelete) {
        FChaveTabela = prDao->FN("BDCHAVETABELA").AsString();
        FDataEvento = prDao->FN("BDDATAEVENTO").AsDateTime();
        return;
    }
    FDescricaoHorario = prDao->FN("BDDESQHH").AsString();
    FHorarioFlexivel = prDao->FN("BDHORFLEXIVEL").AsInteger() == 1;
    FIntervaloVariavel = prDao->FN("BDINTERVARIAVEL").AsInteger() == 1;
    CarregaHoras();
}

void TevtTabHorTurDorva::CarregaHoras() {
    LimpaHoras();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select HS.BDCODQHHS, HS.BDQHHSENT, HS.BDQHHSSAI from KRH_BASE_TQH_HORAS HS join KRH_BASE_TQH_HORARIO H on "
        "H.BDCODQHH = HS.BDCODQHH where HS.BDCODQHH = " +
            IntSQL(FCodigoHorario) + " order by HS.BDCODQHHS",
        eaNone);
    for (q->First(); !q->Eof(); q->Next())
        FListaHoras.push_back(new THora(this, q->FN("BDCODQHHS").AsInteger(), HoraDoCampo(q->FN("BDQHHSENT")),
                                        HoraDoCampo(q->FN("BDQHHSSAI"))));
}

std::string TevtTabHorTurDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS1050TabHorTur) +
             " and ARQ.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) +
             " and ARQ.BDCODQHH = " + IntSQL(FCodigoHorario) + " and ARQ.BDCODPQUA = " + IntSQL(FCodigoPlano) +
             " and ARQ.BDREFARQ " + (FAltPosteriores ? ">= " : "= ") + IntSQL(GetRefEvento());
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

std::string TevtTabHorTurDorva::GetDescBarra(TDAOFactory* prDao) {
    return prDao->FN("BDCODQHH").AsString() + " - " + prDao->FN("BDDESQHH").AsString();
}

std::string TevtTabHorTurDorva::GetDescricaoEvento() {
    return cDescricao;
}

std::string TevtTabHorTurDorva::GerarXML() {
    return "";
}

void TevtTabHorTurDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetCODQHH(FCodigoHorario);
    prEvento->SetCODPQUA(FCodigoPlano);
    prEvento->SetDESCRICAO(FDescricaoHorario);
    prEvento->SetCHAVETABELA(GetCodigoHorario());
}

bool TevtTabHorTurDorva::ValidaCampos(int) {
    ClearStringList(Inconsistencias());
    return false;
}

void TevtTabHorTurDorva::AfterExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::AfterExecuteTabelas(prDao);
    if (FProcessoAuditor || !(IsCadHorario() || IsQuadroHorario())) return;
    // The boards of the plan that the change touches: the given board, else those whose days
    // name the schedule, else every board of the plan.
    std::string wQuadros = "select Q.BDCODQH from KRH_BASE_TQH Q where Q.BDCODPQUA = " + IntSQL(FCodigoPlano);
    if (FCodigoQuadro > 0)
        wQuadros += " and Q.BDCODQH = " + IntSQL(FCodigoQuadro);
    else if (FCodigoHorario > 0)
        wQuadros +=
            " and exists (select 1 from KRH_BASE_TQH_DIAS D where D.BDCODPQUA = Q.BDCODPQUA and D.BDCODQH = "
            "Q.BDCODQH and D.BDCODQHH = " +
            IntSQL(FCodigoHorario) + ")";
    // The worker's job link in force at the row's event date uses one of those boards.
    const std::string wSql = SelectEventosTrabalhadoresRegeneraveis(
        Empresa()->BDCODEMP,
        " and exists (select 1 from KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = ARQ.BDCODEMP and V.BDCODCOL = "
        "ARQ.BDCODCOL and V.BDCODPQUA = " +
            IntSQL(FCodigoPlano) + " and V.BDCODQH in (" + wQuadros + ") and V.BDDATACOL = " +
            RefEmVigorSQL("KRH_EMP_TCOL_VINCDIA", "V2", "BDDATACOL",
                          "V2.BDCODEMP = V.BDCODEMP and V2.BDCODCOL = V.BDCODCOL", "ARQ.BDDATAEVENTO") +
            ")");
    RegeneraEventosTrabalhadores(*this, wSql, GetDadosCache(), FQtdRegenerados);
}
