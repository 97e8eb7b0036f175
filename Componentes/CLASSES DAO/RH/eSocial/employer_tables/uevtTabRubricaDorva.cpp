// The S-1010 generator: construction, loading of a selection row, the run hooks and the
// bookkeeping of the pay items sent (KRH_ESOCIAL_TRUBRICAS).
#include "uevtTabRubricaDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "VCL/SysUtils.h"
#include "uArquivoEventos.h"
#include "uArquivoEventosGeradores.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uaudTabRubricaDorva.h"

namespace {

// A column of the selection row as text; empty when the row's form has no such column.
std::string Texto(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return (f == nullptr || f->IsNull()) ? std::string() : Trim(f->AsString());
}

int Inteiro(TDAOFactory* prDao, const char* prCampo) {
    return StrToIntDef(Texto(prDao, prCampo), 0);
}

// The first day of a YYYYMM month; month digits above 12 (YYYY13) count as December.
TDateTime PrimeiroDiaRef(int prRef) {
    const int wMes = prRef % 100;
    return EncodeDate(prRef / 100, wMes > 12 ? 12 : (wMes < 1 ? 1 : wMes), 1);
}

}  // namespace

TevtTabRubricaDorva::TevtTabRubricaDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    SetClassName("TevtTabRubricaDorva");
    FTipoArquivoeSocial = taesS1010TabRubrica;
    FClassAud_TabRubricaDorva = std::make_unique<TaudTabRubricaDorva>(this, SCriptInconformidades());
    PublicaPropriedadesRubrica();
}

TevtTabRubricaDorva::~TevtTabRubricaDorva() = default;

TevtPadraoQDR* TevtTabRubricaDorva::Criar(TComponent* prOwner) {
    return new TevtTabRubricaDorva(prOwner);
}

void TevtTabRubricaDorva::PublicaPropriedadesRubrica() {
    auto wInt = [this](const std::string& prNome, int TevtTabRubricaDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsInteger(); });
    };
    auto wBool = [this](const std::string& prNome, bool TevtTabRubricaDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsBoolean(); });
    };
    auto wTexto = [this](const std::string& prNome, std::string TevtTabRubricaDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsString(); });
    };
    auto wLeitura = [this](const std::string& prNome, std::function<bool()> prGet) {
        PublishProperty(prNome, [prGet] { return Variant(prGet()); }, {});
    };
    wTexto("FiltroVerbaPreAuditor", &TevtTabRubricaDorva::FFiltroVerbaPreAuditor);
    wBool("ApenasRubricasIntegradas", &TevtTabRubricaDorva::FApenasRubricasIntegradas);
    wInt("_Natureza", &TevtTabRubricaDorva::FNatureza);
    wTexto("RefAlt", &TevtTabRubricaDorva::FRefAlt);
    wTexto("RefIniExclusao", &TevtTabRubricaDorva::FRefIniExclusao);
    wTexto("RefFimExclusao", &TevtTabRubricaDorva::FRefFimExclusao);
    wInt("_ReferenciaInc", &TevtTabRubricaDorva::FReferenciaInc);
    wTexto("_CodRubr", &TevtTabRubricaDorva::FCodRubr);
    wTexto("_IdeTabRubr", &TevtTabRubricaDorva::FIdeTabRubr);
    wTexto("_IniValid", &TevtTabRubricaDorva::FIniValid);
    wTexto("_FimValid", &TevtTabRubricaDorva::FFimValid);
    wTexto("_DscRubr", &TevtTabRubricaDorva::FDscRubr);
    wInt("NatRubr", &TevtTabRubricaDorva::FNatRubr);
    wInt("_TpRubr", &TevtTabRubricaDorva::FTpRubr);
    wInt("_TpRubrInversa", &TevtTabRubricaDorva::FTpRubrInversa);
    wTexto("_CodIncCP", &TevtTabRubricaDorva::FCodIncCP);
    wTexto("_CodIncCPRP", &TevtTabRubricaDorva::FCodIncCPRP);
    wTexto("_CodIncIRRF", &TevtTabRubricaDorva::FCodIncIRRF);
    wTexto("_CodIncFGTS", &TevtTabRubricaDorva::FCodIncFGTS);
    wTexto("_CodIncSIND", &TevtTabRubricaDorva::FCodIncSIND);
    wTexto("_CodIncPIS", &TevtTabRubricaDorva::FCodIncPIS);
    wInt("_TetoRemun", &TevtTabRubricaDorva::FTetoRemun);
    wInt("_ExtDecisao", &TevtTabRubricaDorva::FExtDecisao);
    wTexto("_ClaVerba", &TevtTabRubricaDorva::FClaVerba);
    wInt("_MaxRefVer", &TevtTabRubricaDorva::FMaxRefVer);
    wInt("_InssVer", &TevtTabRubricaDorva::FInssVer);
    wInt("_IrrfVer", &TevtTabRubricaDorva::FIrrfVer);
    wInt("_FgtsVer", &TevtTabRubricaDorva::FFgtsVer);
    wBool("_RendIsentoIR", &TevtTabRubricaDorva::FRendIsentoIR);
    wInt("_RefIni", &TevtTabRubricaDorva::FRefIni);
    wBool("IncVerbaNegat", &TevtTabRubricaDorva::FIncVerbaNegat);
    wBool("VerbaSendoIncluidaPorControleInterno", &TevtTabRubricaDorva::FVerbaSendoIncluidaPorControleInterno);
    wBool("RubricaManual", &TevtTabRubricaDorva::FRubricaManual);
    // The pay item of the run: the base's own field.
    PublishProperty(
        "CodVerba", [this] { return Variant(FCodVerba); }, [this](const Variant& v) { FCodVerba = v.AsInteger(); });
    wLeitura("_NaoExisteIncidenciaIRRF", [this] { return GetNaoExisteIncidenciaIRRF(); });
    wLeitura("_RubricaESocialExcluida", [this] { return GetRubricaESocialExcluida(); });
    wLeitura("_IncidenciaIRRFExcluida", [this] { return GetIncidenciaIRRFExcluida(); });
    wLeitura("_ExisteProcesso", [this] { return GetExisteProcesso(); });
    wLeitura("_InativaVer", [this] { return GetInativaVer(); });
    wLeitura("_IncidINSSExcluida", [this] { return GetIncidINSSExcluida(); });
    wLeitura("_IncidFGTSExcluida", [this] { return GetIncidFGTSExcluida(); });
    wLeitura("_IncidIRRFExcluida", [this] { return GetIncidIRRFExcluida(); });
    PublishProperty("_RefEvento", [this] { return Variant(GetRefEvento()); }, {});
}

std::string TevtTabRubricaDorva::GetInfoChave() {
    return "_" + FCodRubr;
}

bool TevtTabRubricaDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool wBase = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FDelete) return wBase;
    const bool wAlgumaOrigem =
        FDadosEmpresa->BDEXPINIESOCIAL || FExportacaoInicial || FProcessoAuditor || FMostrarIncCadastro;
    return wBase && wAlgumaOrigem && FClaVerba.rfind("0.855.0", 0) != 0;
}

TVersaoLayout TevtTabRubricaDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_3;
}

bool TevtTabRubricaDorva::PodeValidar() {
    return true;
}

std::string TevtTabRubricaDorva::GetSelectPosteriores() {
    int wRef = TDateTime_QDR::GetAnoMes(GetDataEvento());
    const TDateTime wInicial = GetDataExportacaoInicial();
    if (wInicial > GetDataEvento()) wRef = TDateTime_QDR::GetAnoMes(wInicial);
    const std::string wCondRef = std::string(FAltPosteriores ? " >= " : " = ") + IntSQL(wRef);
    // Only S-1010 rows: other kinds may name a pay item too.
    const std::vector<TStatusEvento> wStatus = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                                                TStatusEvento::seIntegrado};
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS1010TabRubrica) +
             " and ARQ.BDSTATUS in " + ListaStatusSQL(wStatus) + " and ARQ.BDCODVER = " + IntSQL(FCodVerba) +
             " and ARQ.BDREFARQ" + wCondRef + " and " +
             ArquivoEventos::NovaDoMesSQL("ARQ", taesS1010TabRubrica, wStatus, {"BDCODVER"});
    s.Ordem = " order by ARQ.BDCODIGO desc";
    const std::string wSQL = SelectEventosAnteriores(s);
    GeraLog("SQLVerbas_" + std::to_string(FCodVerba), wSQL);
    return wSQL;
}

std::string TevtTabRubricaDorva::GetDescBarra(TDAOFactory* prDao) {
    return GetDescricaoEvento() + " - " + Texto(prDao, "BDCODVER") + " - " + Texto(prDao, "BDDESCVER");
}

std::string TevtTabRubricaDorva::GetDescricaoEvento() {
    return "S-1010 - Tabela de Rubricas";
}

void TevtTabRubricaDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    if (!wSQLInfoProcessos) wSQLInfoProcessos.reset(TSQLMGR::CreateMgr(nullptr));
    const std::string wRef = IntSQL(GetRefEvento());
    wSQLInfoProcessos->CommandText(
        "select PV.BDCODEMP, PV.BDCODVERBA, PV.BDCODPROCESSO, I.BDCODEVT, I.BDCODOBJ, P.BDTIPOPROCESSO, "
        "P.BDNROPROCESSO, case when I.BDCODOBJ in (1, 2) then I.BDCODOBJ else 0 end as BDEXTSENTENCA, "
        "I.BDCODITEMPROC, I.BDCODINDPROCESSO from KRH_EMP_TPROCESSOS_VERBAS PV "
        "join TPROCESSO_JUDADM P on P.BDCODEMP = PV.BDCODEMP and P.BDCODPROCESSO = PV.BDCODPROCESSO "
        "join TPROCESSO_JUDADM_ITEM I on I.BDCODEMP = P.BDCODEMP and I.BDCODPROCESSO = P.BDCODPROCESSO "
        "and I.BDCODEVT = 2 where PV.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and PV.BDCODVERBA = " + IntSQL(FCodVerba) +
            " and P.BDREFINIPROCESSO <= " + wRef + " and (" + wRef +
            " <= P.BDREFFIMPROCESSO or coalesce(P.BDREFFIMPROCESSO, 0) = 0) "
            "order by PV.BDCODEMP, I.BDCODOBJ, P.BDNROPROCESSO",
        eaNone);
    wSQLInfoProcessos->First();
    FExtDecisao = wSQLInfoProcessos->IsEmpty() ? 0 : wSQLInfoProcessos->FN("BDEXTSENTENCA").AsInteger();
}

void TevtTabRubricaDorva::BeforeGerarXML() {
    TevtPadraoQDR::BeforeGerarXML();
}

void TevtTabRubricaDorva::SetValuesValidationClass() {
    TevtPadraoQDR::SetValuesValidationClass();
}

void TevtTabRubricaDorva::DefineCamposMemoria() {
    TevtPadraoQDR::DefineCamposMemoria();
    for (const char* wCampo :
         {"edCODRES", "edDESCVER", "cbTIPOCODVER", "edCODINCIDINSS", "edCODINCIDFGTS", "edCODINCIDIRRF", "cbTETOREMUN"})
        ListaCamposDevemGerarEventos()->Add(wCampo);
}

bool TevtTabRubricaDorva::IsCampoTabelaPrincipal(TComponent* prComponent) {
    return TevtPadraoQDR::IsCampoTabelaPrincipal(prComponent) ||
           (prComponent != nullptr && prComponent->Name() == "edDESCVER");
}

bool TevtTabRubricaDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    FClassAud_TabRubricaDorva->LoadClass(this, 0);
    FClassAud_TabRubricaDorva->ProcessaInconformidades(Inconsistencias());
    return Inconsistencias()->Count() > 0;
}

void TevtTabRubricaDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetCODVER(StrToIntDef(FCodRubr, 0));
    prEvento->SetDESCRICAO(FDscRubr);
    prEvento->SetCHAVETABELA(FCodRubr);
    if (GetEmpresaGrupo4()) prEvento->SetTETOREMUNRUB(TetoRemunRubrica() == "S");
}

void TevtTabRubricaDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    // A ceiling flag recovered for the previous pay item belongs to that item only.
    if (FTetoRecuperado) {
        FTetoRecuperado = false;
        SetTetoRemunRubrica(FTetoAntesRecuperar);
        FMudouTetoRemunRubrica = FMudouTetoAntesRecuperar;
    }
    if (FRubricaManual) {
        FDataEvento = FDadosEmpresa->BDDATAINITABELA;
        return;
    }
    FCodVerba = Inteiro(prDao, "BDCODVER");
    FCodRubr = IntToStr(FCodVerba);
    // The requested pay item comes back in BDCODVER_NEG. Only a code other than the row's own
    // is a negative counterpart: a run asked for one pay item still keeps its event date and
    // its record of the validities sent.
    const int wPedida = Inteiro(prDao, "BDCODVER_NEG");
    FCodVerbaNeg = wPedida != FCodVerba ? wPedida : 0;
    if (wPedida != 0) {
        FCodRubr = IntToStr(wPedida);
        FCodVerba = wPedida;
    }
    std::string wPersonalizacao = IntToStr(GetCodPersonalizacao());
    if (wPersonalizacao.size() < 6) wPersonalizacao.insert(0, 6 - wPersonalizacao.size(), '0');
    FIdeTabRubr = "ZQ" + wPersonalizacao;
    const int wRefVer = Inteiro(prDao, "BDREFVER");
    if (!FDelete) {
        FClaVerba = Texto(prDao, "BDCLAVER");
        FIniValid = Texto(prDao, "BDREFVER");
        FFimValid.clear();
        FDscRubr = Texto(prDao, "BDDESCVER");
        FNatRubr = GetNatRubrInterno(GetRefEvento(), FClaVerba);
        FTpRubr = Inteiro(prDao, "BDTIPOCODVER") + 1;
        FInssVer = Inteiro(prDao, "BDINSSVER");
        FIrrfVer = Inteiro(prDao, "BDIRVER");
        FFgtsVer = Inteiro(prDao, "BDFGTSVER");
        FRendIsentoIR = UpperCase(Texto(prDao, "BDRENDISENTOIRVER")) == "TRUE";
        if (FTpRubrInversa > 0) {
            static const int cInverso[] = {0, 2, 1, 4, 3};
            if (FTpRubr >= 1 && FTpRubr <= 4) FTpRubr = cInverso[FTpRubr];
        }
    }
    if (!IsEventoManual() && FCodVerbaNeg == 0 && wRefVer > 0) {
        if (FNatRubr == 1619) {
            FDataEvento = EncodeDate(2020, 4, 1);
            FIniValid = "202004";
        } else if (FNatRubr == 9253 && wRefVer <= 202505) {
            FDataEvento = EncodeDate(2025, 5, 1);
            FIniValid = "202505";
        } else {
            FDataEvento = PrimeiroDiaRef(wRefVer);
            if (FDadosEmpresa->BDDATAINITABELA > FDataEvento) FDataEvento = FDadosEmpresa->BDDATAINITABELA;
        }
        // The validity in force when the process starts is sent from that month.
        if (FDataProcesso > FDataEvento) FDataEvento = FDataProcesso;
    }
    if (FDelete) return;
    FCodIncCP = GetCodIncCP(prDao);
    FCodIncCPRP = GetCodIncCPRP(prDao);
    FCodIncIRRF = GetCodIncIRRF(prDao);
    FCodIncFGTS = GetCodIncFGTS(prDao);
    FCodIncSIND = GetCodIncSIND(prDao);
    FTetoRemun = Inteiro(prDao, "BDTETOREMUN");
    FCodIncPIS = GetCodIncPIS(prDao);
}

void TevtTabRubricaDorva::AfterExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::AfterExecuteTabelas(prDao);
    if (FFiltroVerbaPreAuditor.empty() || FCodigoEmpresa <= 0 || FCodVerba <= 0) return;
    TSQLMGRPool q;
    q->CommandText("delete from KRH_ESOCIAL_RUBRICAS_PREAUDITOR where BDCODEMP = " + IntSQL(FCodigoEmpresa) +
                       " and BDCODVER = " + IntSQL(FCodVerba),
                   eaExecute);
}

void TevtTabRubricaDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    if (FCodVerbaNeg > 0) return;
    const std::string wEmpresa = IntSQL(FDadosEmpresa->BDCODEMP);
    if (FNatRubr == 1619) {
        ArquivoEventos::TFiltroEvento f;
        f.Empresa = FDadosEmpresa->BDCODEMP;
        f.Colunas = {{"BDCODVER", Variant(FCodVerba)}};
        f.Status = {TStatusEvento::seSelecionado, TStatusEvento::seAExcluir};
        f.Condicao = "EVT.BDREFARQ < ? and EVT.BDREFARQ <> ?";
        f.ParametrosCondicao = {Variant(202004), Variant(TDateTime_QDR::GetAnoMes(GetDataEvento()))};
        ArquivoEventos::Apagar(f);
    }
    const bool wAlteracao = FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT;
    if (!FDelete && !wAlteracao && !FRubricaManual) {
        TSQLMGRPool q;
        q->CommandText("update or insert into KRH_ESOCIAL_TRUBRICAS (BDCODEMP, BDCODVERBA, BDREFVER) values (" +
                           wEmpresa + ", " + IntSQL(StrToIntDef(FCodRubr, 0)) + ", " + IntSQL(FRefIni) + ")",
                       eaExecute);
    }
    if (FDelete) {
        if (FRefIniExclusao.empty()) FRefIniExclusao = IntToStr(GetRefEvento());
        TSQLMGRPool q;
        q->CommandText("delete from KRH_ESOCIAL_TRUBRICAS where BDCODEMP = " + wEmpresa + " and BDCODVERBA = " +
                           IntSQL(FCodVerba) + " and BDREFVER = " + IntSQL(StrToIntDef(FRefIniExclusao, 0)),
                       eaExecute);
    }
}

void TevtTabRubricaDorva::Retifica1010(TDAOFactory* prDao) {
    SetSQLEmpregador();
    SetAltPosteriores(true);
    BeforeExecuteTabelas(prDao);
    Execute();
    AfterExecuteTabelas(prDao);
}
