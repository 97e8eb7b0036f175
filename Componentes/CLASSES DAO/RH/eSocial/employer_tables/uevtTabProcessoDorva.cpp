// Generator of the processes table event (S-1070).
#include "uevtTabProcessoDorva.h"

#include <algorithm>
#include <cmath>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttabprocesso_1_2.h"
#include "uArquivoEventos.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

using namespace Uevttabprocesso_1_2;

// Matters of a process that the event does not carry.
bool MateriaNaoEnviada(int prMateria) {
    switch (prMateria) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 99:
            return true;
        default:
            return false;
    }
}

// An end of validity that is neither empty nor "0".
bool ValidadeInformada(const std::string& prRef) {
    const std::string w = Trim(prRef);
    return !w.empty() && w != "0";
}

// A YYYYMM text as its number; anything else raises EConvertError.
int RefInteira(const std::string& prRef) {
    const std::string w = Trim(prRef);
    bool wSoDigitos = w.size() == 6;
    for (const char c : w) wSoDigitos = wSoDigitos && c >= '0' && c <= '9';
    const int wRef = wSoDigitos ? std::stoi(w) : 0;
    if (!wSoDigitos || wRef % 100 < 1 || wRef % 100 > 12)
        throw EConvertError("'" + prRef + "' não é uma referência válida (AAAAMM)");
    return wRef;
}

// "yyyy-mm" of a YYYYMM text.
std::string RefFormatada(const std::string& prRef) {
    const std::string w = std::to_string(RefInteira(prRef));
    return w.substr(0, 4) + "-" + w.substr(4, 2);
}

// The first day of the month YYYYMM, built from its numbers (never through a date text).
TDateTime PrimeiroDia(int prRef) {
    TDateTime wData = 0;
    if (!TryEncodeDate(prRef / 100, prRef % 100, 1, wData))
        throw EConvertError("'" + std::to_string(prRef) + "' não é uma referência válida (AAAAMM)");
    return wData;
}

std::string SoDigitos(const std::string& prTexto) {
    std::string w;
    for (const char c : prTexto)
        if (c >= '0' && c <= '9') w += c;
    return w;
}

void PreencheIdeProcesso(IXMLIdeProcesso* prIde, int prTpProc, const std::string& prNrProc, const std::string& prIni,
                         const std::string& prFim) {
    prIde->Set_TpProc(prTpProc);
    prIde->Set_NrProc(SoDigitos(Trim(prNrProc)));
    prIde->Set_IniValid(RefFormatada(prIni));
    if (ValidadeInformada(prFim)) prIde->Set_FimValid(RefFormatada(prFim));
}

}  // namespace

// ---- TSuspensao ----

TevtTabProcessoDorva::TSuspensao::TSuspensao(TComponent* AOwner, int prCodSusp, int prIndSusp, TDateTime prDtDecisao,
                                             bool prIndDeposito, int prCodEvt, int prCodCentro, int prCodTpcc)
    : TComponent(AOwner),
      FCodSusp(prCodSusp),
      FIndSusp(prIndSusp >= 0 && prIndSusp < 10 ? "0" + std::to_string(prIndSusp) : std::to_string(prIndSusp)),
      FDtDecisao(prDtDecisao),
      FIndDeposito(prIndDeposito),
      FCodEvt(prCodEvt),
      FCodCentro(prCodCentro),
      FCodTpcc(prCodTpcc) {}

// ---- construction ----

TevtTabProcessoDorva::TevtTabProcessoDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1070TabProcesso;
    FQtdValida = 0;
    FApenasRetVinc = false;
    PublicaPropriedadesProcesso();
}

// The items are children of the generator: the list frees them first, so the owner tree
// never sees them again.
TevtTabProcessoDorva::~TevtTabProcessoDorva() = default;

TevtPadraoQDR* TevtTabProcessoDorva::Criar(TComponent* prOwner) {
    return new TevtTabProcessoDorva(prOwner);
}

void TevtTabProcessoDorva::PublicaPropriedadesProcesso() {
    auto wTexto = [this](const std::string& prNome, std::string TevtTabProcessoDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsString(); });
    };
    auto wBool = [this](const std::string& prNome, bool TevtTabProcessoDorva::*prCampo) {
        PublishProperty(
            prNome, [this, prCampo] { return Variant(this->*prCampo); },
            [this, prCampo](const Variant& v) { this->*prCampo = v.AsBoolean(); });
    };
    wBool("NovaValid", &TevtTabProcessoDorva::FNovaValid);
    wBool("ApenasRetifVinc", &TevtTabProcessoDorva::FApenasRetVinc);
    // The host's older name of the same flag.
    wBool("RetificaEvtVinc", &TevtTabProcessoDorva::FApenasRetVinc);
    wTexto("NrProc", &TevtTabProcessoDorva::FNrProc);
    wTexto("IniValid", &TevtTabProcessoDorva::FIniValid);
    wTexto("FimValid", &TevtTabProcessoDorva::FFimValid);
    wTexto("IniValidAnt", &TevtTabProcessoDorva::FIniValidAnt);
    wTexto("FimValidAnt", &TevtTabProcessoDorva::FFimValidAnt);
    PublishProperty(
        "TpProc", [this] { return Variant(FTpProc); }, [this](const Variant& v) { FTpProc = v.AsInteger(); });
}

// ---- hooks ----

std::string TevtTabProcessoDorva::GetInfoChave() {
    if (FEventoVincAtual != nullptr && !Trim(FEventoVincAtual->BDCHAVETABELA).empty())
        return "_" + FEventoVincAtual->BDCHAVETABELA;
    return "_" + std::to_string(FCodProcesso);
}

TVersaoLayout TevtTabProcessoDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

std::string TevtTabProcessoDorva::GetDescricaoEvento() {
    return "S-1070 - Tabela de Processos Administrativos/Judiciais";
}

bool TevtTabProcessoDorva::ValidaCampos(int) {
    // The processes event has no auditor.
    ClearStringList(Inconsistencias());
    return false;
}

std::string TevtTabProcessoDorva::GetSqlEmpresasUsandoTabela(bool) {
    FCodProcessoChamador = FCodProcesso;
    FTipoProcessoChamador = FTipoProcesso;
    std::string wSql =
        "select P.BDCODEMP, P.BDCODPROCESSO, P.BDTIPOPROCESSO, P.BDNROPROCESSO, C.BDCODIBGE, U.BDSIGLAUF, "
        "P.BDCODVARA, P.BDCODAUTPROC, P.BDCODMATPROC, P.BDREFINIPROCESSO, P.BDREFFIMPROCESSO, P.BDSALEDUC, "
        "P.BDINCRA, P.BDSENAI, P.BDSESI, P.BDSENAC, P.BDSESC, P.BDSEBRAE, P.BDDPC, P.BDFUNAER, P.BDSEST, "
        "P.BDSENAT, P.BDSESCOPP from TPROCESSO_JUDADM P join TEMPRESAS EMP on EMP.BDCODEMP = P.BDCODEMP "
        "left join TCIDADE C on C.BDCODCID = P.BDCODCID left join TUF U on U.BDCODUF = C.BDCODUF where ";
    if (FDelete) {
        wSql += "P.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and P.BDCODPROCESSO = " + IntSQL(FCodProcesso);
    } else {
        wSql += "P.BDMODULOPROCESSO = 0";
        if (FCodigoEmpresa > 0) wSql += " and P.BDCODEMP = " + IntSQL(FCodigoEmpresa);
        if (FCodProcesso > 0) wSql += " and P.BDCODPROCESSO = " + IntSQL(FCodProcesso);
    }
    return wSql + " order by P.BDCODEMP, P.BDCODPROCESSO";
}

void TevtTabProcessoDorva::BeforeExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteTabelas(prDao);
    // Nothing of the previous row carries over.
    FCodEmpProcesso = prDao->FN("BDCODEMP").AsInteger();
    FVinculadosExecutados = false;
    FTabelasExecutadas.clear();
    FRubricasExecutadas.clear();

    const int wRefIni = prDao->FN("BDREFINIPROCESSO").AsInteger();
    FTpProc = prDao->FN("BDTIPOPROCESSO").AsInteger();
    FNrProc = prDao->FN("BDNROPROCESSO").AsString();
    if (!FDelete) {
        FDataEvento = PrimeiroDia(wRefIni);
        FCodProcesso = prDao->FN("BDCODPROCESSO").AsInteger();
        FTipoProcesso = FTpProc;
    }
    FAntesDasTabelas = wRefIni < FDadosEmpresa->BDREFINITABELA;
    if (FAntesDasTabelas) {
        // The first day of the phase month: a table event's earlier rows are dated by their
        // month, so a phase that starts mid-month must not make every run a new event.
        FIniValid = std::to_string(FDadosEmpresa->BDREFINITABELA);
        FDataEvento = PrimeiroDia(FDadosEmpresa->BDREFINITABELA);
    } else {
        FIniValid = std::to_string(wRefIni);
    }
    if (!FDelete) {
        FFimValid = prDao->FN("BDREFFIMPROCESSO").IsNull() ? "" : prDao->FN("BDREFFIMPROCESSO").AsString();
        FIndAutoria = prDao->FN("BDCODAUTPROC").AsInteger();
        FIndMatProc = prDao->FN("BDCODMATPROC").AsInteger();
        FUfVara = prDao->FN("BDSIGLAUF").AsString();
        FCodMunic = prDao->FN("BDCODIBGE").AsInteger();
        FIdVara = prDao->FN("BDCODVARA").IsNull() ? 0 : prDao->FN("BDCODVARA").AsInteger();
    }
    CarregaListaSusp(FCodEmpProcesso);
    // The follow-ups are table events, which wait for the commit going on before they read:
    // the row waits for it here instead, before it counts anything, so that a refusal of that
    // commit is not raised inside this row's storing (whose undoing would put back a count
    // that still held the refused event).
    if (TConexaoQDR::ConfirmacaoPendente() && SuspendeTabelas()) TConexaoQDR::AguardarConfirmacao();
    FGravadosInicioLinha = QtdEventosGravados();
}

bool TevtTabProcessoDorva::SuspendeTabelas() const {
    return std::any_of(FListaSusp.begin(), FListaSusp.end(),
                       [](const auto& prItem) { return prItem->CodEvt() >= 1 && prItem->CodEvt() <= 3; });
}

void TevtTabProcessoDorva::AfterExecuteTabelas(TDAOFactory* prDao) {
    TevtPadraoQDR::AfterExecuteTabelas(prDao);
    // The row's process must not narrow the caller's next run to itself.
    FCodProcesso = FCodProcessoChamador;
    FTipoProcesso = FTipoProcessoChamador;
}

void TevtTabProcessoDorva::CarregaListaSusp(int prCodEmp) {
    FListaSusp.clear();
    TSQLMGRPool q;
    q->CommandText(
        "select I.BDCODITEMPROC, I.BDCODINDPROCESSO, I.BDDTPROCESSO, I.BDINDDEPMONT, I.BDCODEVT, I.BDCODCENTRO, "
        "I.BDCODTPCC from TPROCESSO_JUDADM_ITEM I where I.BDCODEMP = " +
            IntSQL(prCodEmp) + " and I.BDCODPROCESSO = " + IntSQL(FCodProcesso) +
            " order by I.BDCODEVT, I.BDCODOBJ, I.BDCODITEMPROC",
        eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const TDateTime wDecisao = q->FN("BDDTPROCESSO").IsNull() ? 0 : q->FN("BDDTPROCESSO").AsDateTime();
        FListaSusp.push_back(std::make_unique<TSuspensao>(
            this, q->FN("BDCODITEMPROC").AsInteger(), q->FN("BDCODINDPROCESSO").AsInteger(), wDecisao,
            q->FN("BDINDDEPMONT").AsBoolean(), q->FN("BDCODEVT").AsInteger(), q->FN("BDCODCENTRO").AsInteger(),
            q->FN("BDCODTPCC").AsInteger()));
    }
}

bool TevtTabProcessoDorva::ExisteEvtProcesso() {
    if (FCodProcesso == 0) return false;
    ArquivoEventos::TFiltroEvento f;
    f.Empresa = FDadosEmpresa->BDCODEMP;
    f.Tipo = taesS1070TabProcesso;
    f.Status = {TStatusEvento::seIntegrado};
    f.Colunas = {{"BDCODPROC", Variant(FCodProcesso)}};
    return ArquivoEventos::Existe(f);
}

bool TevtTabProcessoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool wHerdado = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FDelete) {
        const bool wResultado = !FApenasRetVinc && wHerdado && ExisteEvtProcesso();
        // The linked events are regenerated whether or not the exclusion itself is sent.
        ExportaEventosVinculados();
        return wResultado;
    }
    if (!wHerdado) return false;
    // (a row moved to the phase start is never "before" it)
    if (!FAntesDasTabelas && GetDataEvento() < FDadosEmpresa->BDDATAINITABELA && ValidadeInformada(FFimValid) &&
        RefInteira(FFimValid) <= FDadosEmpresa->BDREFINITABELA)
        return false;
    if (FTpProc == 3 || MateriaNaoEnviada(FIndMatProc)) return false;
    return true;
}

std::string TevtTabProcessoDorva::GetSelectPosteriores() {
    // Only S-1070 rows: the regenerated table events carry the same process code. The whole
    // event month, since a process from before the tables phase is stored at the phase start,
    // which need not be the first of a month.
    const int wRef = GetRefEvento();
    const TDateTime wMes = PrimeiroDia(wRef);
    const TDateTime wProximoMes = PrimeiroDia(wRef % 100 == 12 ? wRef + 89 : wRef + 1);
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.DocumentoObrigatorio = true;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS1070TabProcesso) + " and ARQ.BDSTATUS in " +
             ListaStatusSQL({TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado}) +
             " and ARQ.BDCODPROC = " + IntSQL(FCodProcesso) + " and ARQ.BDDATAEVENTO >= " + DataSQL(wMes) +
             " and ARQ.BDDATAEVENTO < " + DataSQL(wProximoMes);
    s.Ordem = " order by ARQ.BDDATARETORNO, ARQ.BDHORARETORNO desc";
    return SelectEventosAnteriores(s);
}

void TevtTabProcessoDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    // Only a process event this row really stored changes the linked table events.
    if (!FExportacaoInicial && !FDelete && QtdEventosGravados() > FGravadosInicioLinha) ExportaEventosVinculados();
}

void TevtTabProcessoDorva::SomaVinculados(const TevtPadraoQDR& prGerador) {
    FQtdVinculadosGravados += prGerador.QtdEventosGravados() + prGerador.QtdVinculadosMantidos();
}

std::string TevtTabProcessoDorva::GerarXML_eSocial_1_2() {
    auto wDoc = NeweSocial();
    IXMLEvtTabProcesso* wEvt = wDoc->Get_EvtTabProcesso();
    PreencheCabecalho(*this, *wEvt);
    IXMLInfoProcesso* wInfo = wEvt->Get_InfoProcesso();

    auto wDadosProc = [this](IXMLDadosProc* prDados) {
        // The schema knows authorship 1 and 2 only; an unset one stays out.
        if (FIndAutoria > 0) prDados->Set_IndAutoria(FIndAutoria);
        prDados->Set_IndMatProc(FIndMatProc);
        if (FTpProc == 2) {
            IXMLDadosProcJud* wJud = prDados->Get_DadosProcJud();
            wJud->Set_UfVara(FUfVara);
            wJud->Set_CodMunic(FCodMunic);
            wJud->Set_IdVara(FIdVara);
        }
        for (const auto& wItem : FListaSusp) {
            IXMLInfoSusp* wSusp = prDados->Get_InfoSusp()->Add();
            wSusp->Set_CodSusp(wItem->CodSusp());
            wSusp->Set_IndSusp(wItem->IndSusp());
            wSusp->Set_DtDecisao(GetDataToString(wItem->DtDecisao()));
            wSusp->Set_IndDeposito(wItem->IndDeposito() ? "S" : "N");
        }
    };

    if (FDelete) {
        PreencheIdeProcesso(wInfo->Get_Exclusao()->Get_IdeProcesso(), FTpProc, FNrProc, FIniValid, FFimValid);
    } else if (FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT) {
        IXMLAlteracao* wAlt = wInfo->Get_Alteracao();
        if (FNovaValid)
            PreencheIdeProcesso(wAlt->Get_IdeProcesso(), FTpProc, FNrProc, FIniValidAnt, FFimValidAnt);
        else
            PreencheIdeProcesso(wAlt->Get_IdeProcesso(), FTpProc, FNrProc, FIniValid, FFimValid);
        wDadosProc(wAlt->Get_DadosProc());
        if (FNovaValid) {
            wAlt->Get_NovaValidade()->Set_IniValid(RefFormatada(FIniValid));
            if (ValidadeInformada(FFimValid)) wAlt->Get_NovaValidade()->Set_FimValid(RefFormatada(FFimValid));
        }
    } else {
        IXMLInclusao* wInc = wInfo->Get_Inclusao();
        PreencheIdeProcesso(wInc->Get_IdeProcesso(), FTpProc, FNrProc, FIniValid, FFimValid);
        wDadosProc(wInc->Get_DadosProc());
    }
    return wDoc->GetXMLComDeclaracao();
}

// ---- follow-up generation ----

void TevtTabProcessoDorva::ExportaEventosVinculados() {
    if (FVinculadosExecutados) return;
    FVinculadosExecutados = true;
    if (FBarraProgressao != nullptr) FBarraProgressao->SetTotalSecundario(100);
    const int wTotal = static_cast<int>(FListaSusp.size());
    for (int i = 0; i < wTotal; ++i) {
        const TSuspensao& wItem = *FListaSusp[static_cast<size_t>(i)];
        if (FBarraProgressao != nullptr)
            FBarraProgressao->SetPosicaoSecundario(static_cast<int>(std::floor(100.0 / wTotal * (i + 1))));
        switch (wItem.CodEvt()) {
            case 1:
                if (FBarraProgressao != nullptr) FBarraProgressao->SetTextoSecundario("Gerando S-1005");
                GerarTabelaVinculada(taesS1005TabEstab, wItem);
                break;
            case 2:
                if (FBarraProgressao != nullptr) FBarraProgressao->SetTextoSecundario("Gerando S-1010");
                GerarRubricasVinculadas();
                break;
            case 3:
                if (FBarraProgressao != nullptr) FBarraProgressao->SetTextoSecundario("Gerando S-1020");
                GerarTabelaVinculada(taesS1020TabLotacao, wItem);
                break;
            default:
                break;
        }
    }
}

void TevtTabProcessoDorva::GerarTabelaVinculada(TTipoArquivoeSocial prTipo, const TSuspensao& prItem) {
    // Two items of the same event, date, centre and service taker ask for the same run.
    if (!FTabelasExecutadas.insert({static_cast<int>(prTipo), prItem.DtDecisao(), prItem.CodCentro(), prItem.CodTpcc()})
             .second)
        return;
    std::unique_ptr<TevtPadraoQDR> wGerador(TTabelaEventoseSocial::CriarGerador(prTipo, this));
    wGerador->SetCodigoEmpresa(FCodEmpProcesso);
    wGerador->SetDataEvento(prItem.DtDecisao());
    wGerador->SetCodCentroCusto(prItem.CodCentro());
    wGerador->SetCodTpcc(prItem.CodTpcc());
    wGerador->SetCodProcesso(FCodProcesso);
    wGerador->SetRetEventoVincProcess(FDelete);
    wGerador->SetAltPosteriores(true);
    wGerador->SetNaoMostrarBarra(true);
    // What the run stored before a failure stays stored: counted either way.
    try {
        wGerador->ExecuteTabela(false);
    } catch (...) {
        SomaVinculados(*wGerador);
        throw;
    }
    SomaVinculados(*wGerador);
}

void TevtTabProcessoDorva::GerarRubricasVinculadas() {
    // The pay items and the month each one is regenerated from, read before any run.
    std::vector<std::pair<int, int>> wRubricas;
    {
        TSQLMGRPool q;
        q->CommandText(
            "select PV.BDCODVERBA from KRH_EMP_TPROCESSOS_VERBAS PV where PV.BDCODEMP = " + IntSQL(FCodEmpProcesso) +
                " and PV.BDCODPROCESSO = " + IntSQL(FCodProcesso) + " order by PV.BDCODVERBA",
            eaNone);
        std::vector<int> wVerbas;
        for (q->First(); !q->Eof(); q->Next()) wVerbas.push_back(q->FN("BDCODVERBA").AsInteger());
        const int wIniValid = RefInteira(FIniValid);
        for (const int wVerba : wVerbas) {
            if (FRubricasExecutadas.count(wVerba) > 0) continue;
            // The earliest of the pay item's validity months from the process start on and
            // the decision months of the process's items; a thirteenth-salary month (YYYY13)
            // starts no event.
            TSQLMGRPool r;
            r->CommandText(
                "select first 1 R.BDREFVER from (select V.BDREFVER from KRH_BASE_TVERBAS_REF V where V.BDCODVER = " +
                    IntSQL(wVerba) + " and V.BDREFVER >= " + IntSQL(wIniValid) +
                    " and mod(V.BDREFVER, 100) between 1 and 12 union select " + MesDeSQL("I.BDDTPROCESSO") +
                    " from TPROCESSO_JUDADM_ITEM I join "
                    "KRH_EMP_TPROCESSOS_VERBAS PV on PV.BDCODEMP = I.BDCODEMP and PV.BDCODPROCESSO = "
                    "I.BDCODPROCESSO and PV.BDCODVERBA = " +
                    IntSQL(wVerba) + " where I.BDCODEMP = " + IntSQL(FCodEmpProcesso) + " and I.BDCODPROCESSO = " +
                    IntSQL(FCodProcesso) + " and I.BDDTPROCESSO is not null) R order by R.BDREFVER",
                eaNone);
            if (r->IsEmpty()) continue;
            wRubricas.emplace_back(wVerba, r->FN("BDREFVER").AsInteger());
        }
    }
    if (wRubricas.empty()) return;
    std::unique_ptr<TevtPadraoQDR> wGerador(TTabelaEventoseSocial::CriarGerador(taesS1010TabRubrica, this));
    for (const auto& [wVerba, wRef] : wRubricas) {
        FRubricasExecutadas.insert(wVerba);
        wGerador->SetCodigoEmpresa(FCodEmpProcesso);
        wGerador->SetDataEvento(PrimeiroDia(wRef));
        // The pay-item generator's own code, reached by its published name.
        wGerador->SetPropValue("CodVerba", Variant(wVerba));
        wGerador->SetCodProcesso(FCodProcesso);
        wGerador->SetRetEventoVincProcess(FDelete);
        wGerador->SetNaoMostrarBarra(true);
        wGerador->SetAltPosteriores(true);
        // The generator's count grows over the pay items: summed once, at the end.
        try {
            wGerador->ExecuteTabela(false);
        } catch (...) {
            SomaVinculados(*wGerador);
            throw;
        }
    }
    SomaVinculados(*wGerador);
}
