// The auditor base: phase check, catalogue lookup with the structured path, deletion of a
// rule's stored findings, event descriptions, phase queries and the guarded run of a rule.
#include "uaudPadraoQDR.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uLogEvent.h"
#include "Udadoscacheeventosesocial.h"
#include "uevtDadosEmpresa.h"
#include "uevtPadraoQDR.h"

namespace {

// The tag number of item prItem of a screen's key description: "00" to "09", then 10, 11 ...
std::string NumeroItem(int prItem) {
    return prItem < 10 ? "0" + IntToStr(prItem) : IntToStr(prItem);
}

std::string TextoDaChave(const Variant& prValor) {
    switch (prValor.Tipo()) {
        case TVarTipo::varInteger:
            return IntToStr(prValor.AsInt64());
        case TVarTipo::varDouble:
        case TVarTipo::varCurrency:
            return FloatToStr(prValor.AsFloat());
        case TVarTipo::varDate:
            return FormatDateTime("dd/mm/yyyy", prValor.AsDateTime());
        case TVarTipo::varBoolean:
            return prValor.AsBoolean() ? "True" : "False";
        case TVarTipo::varString:
            return prValor.AsString();
        default:
            return "";
    }
}

// "Empresa: 1 - Colaborador: 12" from "[00]Empresa[/00];[01]Colaborador[/01];" and the keys.
std::string ItensDaChave(const std::string& prDescricao, const std::vector<Variant>& prChaves) {
    int wItens = 0;
    for (char c : prDescricao)
        if (c == ';') ++wItens;
    std::string wTexto;
    for (int i = 0; i < wItens; ++i) {
        const std::string wAbre = "[" + NumeroItem(i) + "]";
        const std::string wFecha = "[/" + NumeroItem(i) + "]";
        std::string wNome;
        const size_t wIni = prDescricao.find(wAbre);
        if (wIni != std::string::npos) {
            const size_t wDe = wIni + wAbre.size();
            const size_t wAte = prDescricao.find(wFecha, wDe);
            wNome = prDescricao.substr(wDe, wAte == std::string::npos ? std::string::npos : wAte - wDe);
        }
        const std::string wValor = static_cast<size_t>(i) < prChaves.size() ? TextoDaChave(prChaves[i]) : "";
        if (i > 0) wTexto += " - ";
        wTexto += wNome + ": " + wValor;
    }
    return wTexto;
}

// The key condition of a rule deletion; S-1010 keys hold the pay-item code after their first ".".
std::string CondicaoChave(bool prRubrica, const std::string& prChave) {
    if (Trim(prChave).empty()) return "";
    if (prRubrica)
        return " AND trim(substring(BDCHAVECAD from ((position('.'in BDCHAVECAD)) + 1) for 10)) = " +
               QuotedStr(prChave);
    return " AND BDCHAVECAD = " + QuotedStr(prChave);
}

void ExecutaAgora(const std::string& prSQL) {
    TSQLMGRPool wQuery;
    wQuery->CommandText(prSQL, eaExecute, false);
}

}  // namespace

TaudPadraoQDR::TaudPadraoQDR(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TComponent(AOwner), FScriptInconformidades(prListaDeleteInconformidades) {
    PublishProperty(
        "_aud_PodeFazerAuditoria", [this] { return Variant(FPodeFazerAuditoria); },
        [this](const Variant& v) { FPodeFazerAuditoria = v.AsBoolean(); });
}

TaudPadraoQDR::~TaudPadraoQDR() = default;

TevtPadraoQDR* TaudPadraoQDR::GeradorDe(TComponent* prOwner) const {
    if (auto* wGerador = dynamic_cast<TevtPadraoQDR*>(prOwner)) return wGerador;
    return FGerador;
}

// ---- virtual operations ----

void TaudPadraoQDR::SetPodeAuditar(TComponent* prOwner) {
    FPodeFazerAuditoria = false;
    TevtPadraoQDR* wGerador = GeradorDe(prOwner);
    if (!wGerador) return;
    const TTipoFasesEventoeSocial wFase = GetFaseEventoAtravesTipoEvento(wGerador->TipoArquivo());
    if (wFase == tfeNenhuma) return;

    // Inside the run cycle the employer holder was just loaded for the event's company, and its
    // tables start is the phase row's (a null one read as 0): no query per event. Only the
    // tables phase: the worker drivers move the holder's company code without reloading it.
    const TevtDadosEmpresa* wEmpresa = wGerador->Empresa();
    if (wFase == tfeTabelas && wGerador->EventoVincAtual() != nullptr && wEmpresa != nullptr &&
        wEmpresa->BDCODEMP != 0 && wEmpresa->BDCODEMP == wGerador->CodigoEmpresa()) {
        FPodeFazerAuditoria =
            wEmpresa->BDDATAINITABELA > 0 && DateOf(wGerador->GetDataEvento()) >= DateOf(wEmpresa->BDDATAINITABELA);
        return;
    }

    // The other phases: inside the run cycle the run's cache holds the company's phase row.
    std::optional<TCacheDadosEventos::TFaseamento> wLida;
    const TCacheDadosEventos::TFaseamento* wFases = nullptr;
    if (wGerador->EventoVincAtual() != nullptr) {
        wFases = wGerador->GetDadosCache()->Faseamento(wGerador->CodigoEmpresa());
    } else {
        wLida = TCacheDadosEventos::LeFaseamento(wGerador->CodigoEmpresa());
        if (wLida) wFases = &*wLida;
    }
    if (wFases == nullptr || !wFases->InicioTabela) return;

    const std::optional<TDateTime>* wColuna = &wFases->InicioTabela;
    switch (wFase) {
        case tfeNaoPeriodicos:
            wColuna = &wFases->InicioNaoPeriodicos;
            break;
        case tfePeriodicos:
            wColuna = &wFases->InicioPeriodicos;
            break;
        case tfeSST:
            wColuna = &wFases->InicioSST;
            break;
        case tfeTrabalhista:
            wColuna = &wFases->InicioTrabalhista;
            break;
        default:
            break;
    }
    // A phase the company has no start date for has not started for it.
    if (!*wColuna) return;
    const TDateTime wInicio = DateOf(**wColuna);
    FPodeFazerAuditoria = DateOf(wGerador->GetDataEvento()) >= wInicio;
}

int TaudPadraoQDR::GetCodigoTelaParaAplicarInconformidade(const std::string& prClassOwner) {
    if (SameText(prClassOwner, "TfrProcessoAuditoreSocial")) return 0;
    TSQLMGRPool wQuery;
    wQuery->CommandText("select first 1 BDTELA from KAUD_ESOCIAL_TTELAS where upper(BDCLASSETELA) = " +
                            QuotedStr(UpperCase(Trim(prClassOwner))) + " order by BDTELA",
                        eaNone, false);
    if (wQuery->IsEmpty()) return -99999;
    return wQuery->FN("BDTELA").AsInteger();
}

void TaudPadraoQDR::LoadClass(TComponent* prOwner, int prColaborador) {
    (void)prColaborador;
    if (auto* wGerador = dynamic_cast<TevtPadraoQDR*>(prOwner)) FGerador = wGerador;
    SetPodeAuditar(prOwner);
}

void TaudPadraoQDR::ExecuteInconformidade(TTipoInconformidade prTipoInc) {
    (void)prTipoInc;
}

// ---- services of the rules ----

void TaudPadraoQDR::AddInconformidade(std::unique_ptr<TInconformidade> prObjInconformidade,
                                      TStringList* prListaInconformidade) {
    if (!prObjInconformidade || !prListaInconformidade) return;
    const std::string wCampo = prObjInconformidade->FCampo;
    prListaInconformidade->AddObject(wCampo, prObjInconformidade.release());
}

bool TaudPadraoQDR::SearchDescricaoInconformidade(int prCodInconfInterno, const std::vector<Variant>& prChaves,
                                                  TComponent* prOwner, const std::string& prDescComCabecalho) {
    if (!FDaoInconformidades) {
        std::string wFiltro;
        if (FTipoInconformidade == tpConfigSSTTR) {
            wFiltro = "A.BDEVENTO in (24, 27, 28, 30)";
        } else {
            TSQLMGRPool wEvento;
            wEvento->CommandText("select bdevento from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = " +
                                     IntSQL(prCodInconfInterno),
                                 eaNone, false);
            if (wEvento->IsEmpty() || wEvento->FN("bdevento").AsInteger() <= 0) return false;
            wFiltro = "A.BDEVENTO = " + IntSQL(wEvento->FN("bdevento").AsInteger());
        }
        auto wCursor = std::unique_ptr<TSQLMGR>(TSQLMGR::CreateMgr(nullptr));
        wCursor->CommandText(
            "select A.BDEVENTO, A.BDCODINCONF, A.BDTIPO, A.BDSISGOV, A.BDTITULO, A.BDCAMINHO, A.BDCAMPO, "
            "A.BDDESCRICAO, A.BDACAO, A.BDREGRAVALID, A.BDOBSERVACAO, A.BDAPLICADOSIS, B.BDCAMINHOTELA, "
            "trim(B.BDDESCCAMPOSCHAVES) as BDDESCCAMPOSCHAVES, C.BDDESCCAMINHO, C.BDTELA as BDCODTELA, "
            "C.BDCODCAMPO, C.BDCAMPO as BDNOMECAMPO, A.BDCODINCONFINTER "
            "from KAUD_INTRANET_INCONFORMIDADE A "
            "left join KAUD_ESOCIAL_TTELAS B on B.BDTELA = A.BDCODTELA "
            "left join KAUD_ESOCIAL_TCAMPOS C on C.BDTELA = B.BDTELA and C.BDCODCAMPO = A.BDCODCAMPO "
            "where " +
                wFiltro + " order by A.BDSISGOV, A.BDEVENTO, A.BDTIPO, A.BDCODINCONF",
            eaNone, false);
        FDaoInconformidades = std::move(wCursor);
    }
    TSQLMGR& c = *FDaoInconformidades;
    if (!c.SearchKey("BDCODINCONFINTER", {prCodInconfInterno})) return false;

    TDBRegistroInconformidade r;
    r.FEvento = c.FN("BDEVENTO").AsInteger();
    r.FCodigoInconformidade = c.FN("BDCODINCONF").AsInteger();
    r.FCodigoInconfInterno = c.FN("BDCODINCONFINTER").AsInteger();
    r.FTipo = c.FN("BDTIPO").AsInteger();
    r.FSistemaGoverno = c.FN("BDSISGOV").AsInteger();
    r.FTitulo = c.FN("BDTITULO").AsString();
    r.FCaminho =
        c.FN("BDCAMINHOTELA").AsString() + " / " + ItensDaChave(c.FN("BDDESCCAMPOSCHAVES").AsString(), prChaves);
    const std::string wCaminhoCampo = c.FN("BDDESCCAMINHO").AsString();
    if (!wCaminhoCampo.empty()) r.FCaminho += " / " + wCaminhoCampo;
    r.FCampo = c.FN("BDCAMPO").AsString();
    r.FCodigoTela = c.FN("BDCODTELA").AsInteger();
    r.FCodigoCampo = c.FN("BDCODCAMPO").AsInteger();
    r.FNomeCampo = c.FN("BDNOMECAMPO").AsString();
    r.FDescricao = c.FN("BDDESCRICAO").AsString();
    r.FRegraValidacao = c.FN("BDREGRAVALID").AsString();
    r.FObservacao = c.FN("BDOBSERVACAO").AsString();
    r.FAplicadoSistema = c.FN("BDAPLICADOSIS").AsBoolean();
    r.FAcao = c.FN("BDACAO").AsString();
    TevtPadraoQDR* wGerador = dynamic_cast<TevtPadraoQDR*>(prOwner);
    if (prOwner && !prDescComCabecalho.empty()) {
        r.FDescricaoComCabec = prDescComCabecalho;
        r.FMontaCabecalho = wGerador && wGerador->Fechamento();
    }
    FInconformidade = r;
    return true;
}

void TaudPadraoQDR::DeleteInconformidadesEvento(TComponent* prOwner, int prCodInconformidade,
                                                const std::string& prDeletarComChaveWhere, int prColaborador,
                                                int prCodVer, int prTipoArquivo) {
    if (!FPodeFazerAuditoria) return;
    TevtPadraoQDR* wGerador = GeradorDe(prOwner);
    if (!wGerador) throw Exception("DeleteInconformidadesEvento: auditor sem gerador de eventos.");
    const bool wRubrica = wGerador->TipoArquivo() == taesS1010TabRubrica;
    const int wEvento = prTipoArquivo != 0 ? prTipoArquivo : static_cast<int>(wGerador->TipoArquivo());
    // A worker's passed rule deletes only a finding that is stored: most rules pass, and the
    // worker has none of their findings stored, so the statement would find nothing (asked
    // before the statement is even made: a run asks it for every rule of every worker).
    if (FScriptInconformidades && !wRubrica && prColaborador > 0 &&
        !AchadoGravado(wGerador->CodigoEmpresa(), wGerador->GetRefEvento(), prColaborador, wEvento,
                       prCodInconformidade))
        return;
    std::string wSQL = " DELETE FROM KRH_ESOCIAL_INCONFORMIDADES";
    wSQL += " WHERE ";
    wSQL += " BDEVENTO = " + IntSQL(wEvento);
    wSQL += " AND ";
    wSQL += " BDNUMEROINC = " + IntSQL(prCodInconformidade);
    if (!wRubrica) {
        wSQL += " AND  BDCODEMP    = " + IntSQL(wGerador->CodigoEmpresa());
        wSQL += " AND BDREFINC = " + IntSQL(wGerador->GetRefEvento());
    } else if (wGerador->CodigoEmpresa() > 0) {
        // A pay item is shared, its findings are not: another company's stay (any month).
        wSQL += " AND BDCODEMP = " + IntSQL(wGerador->CodigoEmpresa());
    }
    wSQL += CondicaoChave(wRubrica, prDeletarComChaveWhere);
    if (prColaborador > 0) wSQL += " AND BDCOLCON    = " + IntSQL(prColaborador);
    if (wRubrica) wSQL += " AND BDCODVER = " + IntSQL(prCodVer);
    if (FScriptInconformidades) {
        FScriptInconformidades->Add(wSQL + ";");
        return;
    }
    ExecutaAgora(wSQL);
}

bool TaudPadraoQDR::AchadoGravado(int prEmpresa, int prRef, int prColaborador, int prEvento, int prRegra) {
    TAchadosGravados& a = FAchadosGravados;
    const uint64_t wEscritas = TConexaoQDR::Contadores().Escritas;
    if (!a.Lidos || a.Empresa != prEmpresa || a.Ref != prRef || a.Colaborador != prColaborador ||
        a.Escritas != wEscritas) {
        a.Regras.clear();
        TSQLMGRPool q;
        q->CommandTextParams(
            "select distinct BDEVENTO, BDNUMEROINC from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = ? and "
            "BDREFINC = ? and BDCOLCON = ?",
            {Variant(prEmpresa), Variant(prRef), Variant(prColaborador)}, eaNone);
        for (q->First(); !q->Eof(); q->Next())
            a.Regras.emplace(q->FN("BDEVENTO").AsInteger(), q->FN("BDNUMEROINC").AsInteger());
        a.Empresa = prEmpresa;
        a.Ref = prRef;
        a.Colaborador = prColaborador;
        a.Escritas = wEscritas;
        a.Lidos = true;
    }
    return a.Regras.count({prEvento, prRegra}) > 0;
}

void TaudPadraoQDR::DeleteInconformidadesManual(int prCodEmpresa, int prCodInconformidade, int prTipoArquivo,
                                                int prColaborador, const std::string& prChave) {
    std::string wSQL = " DELETE FROM KRH_ESOCIAL_INCONFORMIDADES WHERE  BDEVENTO = " + IntSQL(prTipoArquivo) +
                       " AND BDNUMEROINC = " + IntSQL(prCodInconformidade) + " AND BDCODEMP = " + IntSQL(prCodEmpresa);
    if (prColaborador > 0) wSQL += " AND BDCOLCON = " + IntSQL(prColaborador);
    if (!prChave.empty()) wSQL += " AND BDCHAVECAD = " + QuotedStr(prChave);
    ExecutaAgora(wSQL);
}

void TaudPadraoQDR::DeleteInconformidadesEvento_SemVinculoClasse(int prCodInconformidade, TTipoArquivoeSocial prEvento,
                                                                 int prRefEvento,
                                                                 const std::string& prDeletarComChaveWhere,
                                                                 int prEmpresa, int prColaborador) {
    const bool wRubrica = prEvento == taesS1010TabRubrica;
    std::string wSQL =
        " DELETE FROM KRH_ESOCIAL_INCONFORMIDADES WHERE  BDEVENTO = " + IntSQL(static_cast<int>(prEvento)) +
        " AND BDNUMEROINC = " + IntSQL(prCodInconformidade);
    if (!wRubrica) wSQL += " AND  BDREFINC = " + IntSQL(prRefEvento);
    wSQL += CondicaoChave(wRubrica, prDeletarComChaveWhere);
    if (prEmpresa > 0) wSQL += " AND BDCODEMP    = " + IntSQL(prEmpresa);
    if (prColaborador > 0) wSQL += " AND BDCOLCON    = " + IntSQL(prColaborador);
    ExecutaAgora(wSQL);
}

std::string TaudPadraoQDR::GetDescEvento(TTipoArquivoeSocial prEvento, TTipoDescEvento prTipoDesc) {
    if (FEventosComDescricao.empty()) {
        TSQLMGRPool wQuery;
        wQuery->CommandText(
            "select BDCODTIPO, substring(BDDESCRICAO from 1 for 6) as BDREDUZIDA, BDDESCRICAO "
            "from KRH_ESOCIAL_TTIPO_ARQ order by BDCODTIPO",
            eaNone, false);
        for (wQuery->First(); !wQuery->Eof(); wQuery->Next()) {
            TEventosComDescricao e;
            e.FEvento = static_cast<TTipoArquivoeSocial>(wQuery->FN("BDCODTIPO").AsInteger());
            e.FDescricao.FReduzida = wQuery->FN("BDREDUZIDA").AsString();
            e.FDescricao.FCompleta = wQuery->FN("BDDESCRICAO").AsString();
            FEventosComDescricao.push_back(e);
        }
    }
    for (const TEventosComDescricao& e : FEventosComDescricao)
        if (e.FEvento == prEvento) return prTipoDesc == dsReduzida ? e.FDescricao.FReduzida : e.FDescricao.FCompleta;
    return "";
}

bool TaudPadraoQDR::GetExistenciaInconformidadesPorFase(TTipoFasesEventoeSocial prFaseEvento, int prEmpresa,
                                                        int prColaborador) {
    std::string wFase;
    switch (prFaseEvento) {
        case tfeTabelas:
            wFase = " and EVE.BDGRUPO = 1";
            break;
        case tfeNaoPeriodicos:
            wFase = " and EVE.BDGRUPO = 2";
            break;
        case tfePeriodicos:
            wFase = " and EVE.BDGRUPO = 3";
            break;
        case tfeSST:
            wFase = " and EVE.BDGRUPO = 2 and EVE.BDSEQUENCIA = 5";
            break;
        case tfeTrabalhista:
            wFase = " and EVE.BDGRUPO = 4";
            break;
        default:
            break;
    }
    std::string wSQL =
        "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES INC "
        "join KRH_ESOCIAL_TTIPO_ARQ EVE on EVE.BDCODTIPO = INC.BDEVENTO" +
        wFase + " where INC.BDCODEMP = " + IntSQL(prEmpresa);
    if (prColaborador > 0) wSQL += " and INC.BDCOLCON = " + IntSQL(prColaborador);
    TSQLMGRPool wQuery;
    wQuery->CommandText(wSQL, eaNone, false);
    return wQuery->FN("N").AsInteger() > 0;
}

TDateTime TaudPadraoQDR::GetDataIniPeriodico(int prEmpresa) {
    TSQLMGRPool wQuery;
    wQuery->CommandText("select BDDATAININAOPERIOD from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = " + IntSQL(prEmpresa),
                        eaNone, false);
    if (wQuery->IsEmpty()) return 0;
    return wQuery->FN("BDDATAININAOPERIOD").AsDateTime();
}

// ---- protected ----

void TaudPadraoQDR::PreencheResultInconformidade(TInconformidade& f, TTipoArquivoeSocial prEvento,
                                                 const std::string& prChave, int prTipoTitulo) {
    f.FEventoDescReduz = GetDescEvento(prEvento, dsReduzida);
    f.FEvento = prEvento;
    f.FCampo = FInconformidade.FNomeCampo;
    f.FChave = prChave;
    if (FGerador) {
        f.FCodEmpresa = FGerador->CodigoEmpresa();
        f.FCodColaborador = FGerador->CodigoColaborador() > 0 ? FGerador->CodigoColaborador() : 0;
        f.FReferencia = FGerador->GetRefEvento();
        f.FInicial = FGerador->Empresa() && FGerador->Empresa()->BDEXPINIESOCIAL;
    }
    f.FCadastro = FInconformidade.FCodigoTela;
    f.FTipoTitulo = prTipoTitulo;
    f.FDescricao = FInconformidade.FDescricao;
    f.FAcao = FInconformidade.FAcao;
    f.FTipo = FInconformidade.FTipo;
    f.FCaminho = FInconformidade.FCaminho;
    f.FCodigo = FInconformidade.FCodigoInconfInterno;
    f.FInconformidade = FInconformidade.FCampo;
    f.FTitulo = FInconformidade.FTitulo;
    f.FMontaCabecalho = FInconformidade.FMontaCabecalho;
    f.FDescricaoComCabec = FInconformidade.FDescricaoComCabec;
}

void TaudPadraoQDR::ExecutaRegra(int prNumeroRegra, const std::string& prNomeRegra,
                                 const std::function<std::unique_ptr<TInconformidade>()>& prRegra,
                                 TStringList* prListaInconformidade) {
    if (!FPodeFazerAuditoria) return;
    std::string wErro;
    try {
        AddInconformidade(prRegra(), prListaInconformidade);
        return;
    } catch (const std::exception& e) {
        wErro = e.what();
    } catch (...) {
        wErro = "erro desconhecido";
    }
    AddInconformidade(AchadoFalhaRegra(prNumeroRegra, prNomeRegra, wErro), prListaInconformidade);
}

std::unique_ptr<TInconformidade> TaudPadraoQDR::RegraProtegida(
    int prNumeroRegra, const std::string& prNomeRegra,
    const std::function<std::unique_ptr<TInconformidade>()>& prRegra) {
    std::string wErro;
    try {
        return prRegra();
    } catch (const std::exception& e) {
        wErro = e.what();
    } catch (...) {
        wErro = "erro desconhecido";
    }
    return AchadoFalhaRegra(prNumeroRegra, prNomeRegra, wErro);
}

std::unique_ptr<TInconformidade> TaudPadraoQDR::AchadoFalhaRegra(int prNumeroRegra, const std::string& prNomeRegra,
                                                                 const std::string& prErro) {
    // A rule that cannot run has not passed: the event must not go out unchecked.
    auto f = std::make_unique<TInconformidade>();
    f->FTipo = TInconformidade::cErro;
    f->FCodigo = prNumeroRegra;
    f->FInconformidade = prNomeRegra;
    f->FCampo = prNomeRegra;
    f->FChave = "REGRA." + IntToStr(prNumeroRegra);
    f->FTitulo = "Falha na execução da regra de auditoria";
    f->FDescricao =
        "A regra de auditoria " + prNomeRegra + " (" + IntToStr(prNumeroRegra) + ") não pôde ser executada: " + prErro;
    f->FAcao = "Corrija a causa do erro e gere o evento novamente; se persistir, informe o suporte do #SISTEMA#.";
    try {
        if (FGerador) {
            f->FCodEmpresa = FGerador->CodigoEmpresa();
            f->FCodColaborador = FGerador->CodigoColaborador() > 0 ? FGerador->CodigoColaborador() : 0;
            f->FEvento = FGerador->TipoArquivo();
            f->FReferencia = FGerador->GetRefEvento();
            f->FEventoDescReduz = GetDescEvento(f->FEvento, dsReduzida);
        }
    } catch (const std::exception&) {
        // The finding still stops the event without these details.
    }
    try {
        TLogEvent wLog(nullptr, FGerador, logErro);
        if (f->FCodEmpresa != 0) wLog.SetEmpresaAtual(f->FCodEmpresa);
        wLog.SetDadosPrincipais("BDNUMEROINC", prNumeroRegra);
        wLog.AddAcao("Regra: " + prNomeRegra);
        wLog.AddAcao("Erro: " + prErro);
        wLog.Logger("KRH_ESOCIAL_INCONFORMIDADES");
    } catch (const std::exception&) {
        // The error finding carries the failure to the user even when the log cannot be written.
    }
    return f;
}
