// The run cycle of the generator base: the linked entries of the current company and worker
// (earlier events of the same key, or one new entry, and audit-only entries for later
// changes), and for each of them the document, the audit in one of its three forms, and the
// decision whether a new event row is written.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uPontoFalha.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "VCL/uMedidaProcessador.h"
#include "VCL/uRestaura.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

const char* const cMotivoExclusaoManual = "Geração manual - Exclusão";

bool EhTabela(TTipoArquivoeSocial prTipo) {
    return TTabelaEventoseSocial::EhFamilia(prTipo, TFamiliaEvento::feTabela);
}

// The event file's index statistics, refreshed once the run has stored 16, 128, 1024, ...
// events (outside any unit of work). Statistics computed on an empty table are 0, and with
// them the per-worker lookups (same key waiting for its return, later events of the worker)
// take the month index and read every event of the month stored so far. The statements over
// the event file are prepared again with the new statistics; the others (the worker queries,
// the largest) are kept. A user without the right to refresh keeps the old statistics: the
// run itself is not affected.
void RenovaEstatisticasArquivo(int prGravados) {
    bool wMarco = false;
    for (int64_t n = 16; n <= prGravados; n *= 8) wMarco = wMarco || n == prGravados;
    if (!wMarco || TConexaoQDR::EmUnidade()) return;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->ShowException = false;
    q->CommandText(
        "select trim(RDB$INDEX_NAME) as BDINDICE from RDB$INDICES where RDB$RELATION_NAME = 'KRH_ESOCIAL_TARQUIVO'",
        eaNone);
    std::vector<std::string> wIndices;
    for (q->First(); !q->Eof(); q->Next()) wIndices.push_back(q->FN("BDINDICE").AsString());
    TConexaoQDR::DescartarComandosSobre("KRH_ESOCIAL_TARQUIVO");
    for (const std::string& i : wIndices) q->CommandText("set statistics index " + IdentificadorSQL(i), eaExecute);
}

std::string TextoData(TDateTime prData) {
    return FormatDateTime("dd/mm/yyyy", prData);
}

// Inter-element whitespace out: an event document has no mixed content, so blanks and
// line breaks between a ">" and the next "<" are layout only.
std::string SemEspacoEntreElementos(const std::string& prTexto) {
    std::string w;
    w.reserve(prTexto.size());
    for (size_t i = 0; i < prTexto.size(); ++i) {
        const char c = prTexto[i];
        if (c == '>') {
            size_t j = i + 1;
            while (j < prTexto.size() && (prTexto[j] == ' ' || prTexto[j] == '\t' || prTexto[j] == '\n')) ++j;
            w += c;
            if (j >= prTexto.size() || prTexto[j] == '<') i = j - 1;
            continue;
        }
        w += c;
    }
    return w;
}

// The part of a document that the comparison of DeveGerar looks at: after the first
// "</ideEmpregador>" up to and including the first "</eSocial>" after it (the whole text
// when a mark is missing), with line breaks normalised, the layout whitespace between
// elements dropped and the change group named as the inclusion group. Both sides go through
// the same steps.
std::string CorpoComparavel(const std::string& prXML) {
    std::string w = prXML;
    const std::string cFimEmpregador = "</ideEmpregador>";
    const size_t wInicio = w.find(cFimEmpregador);
    if (wInicio != std::string::npos) w = w.substr(wInicio + cFimEmpregador.size());
    const std::string cFim = "</eSocial>";
    const size_t wFim = w.find(cFim);
    if (wFim != std::string::npos) w = w.substr(0, wFim + cFim.size());
    w = StrTran(w, "\r\n", " ");
    w = StrTran(w, "\r", "");
    w = SemEspacoEntreElementos(Trim(w));
    w = StrTran(w, "<alteracao>", "<inclusao>");
    w = StrTran(w, "</alteracao>", "</inclusao>");
    return w;
}

// A stored row's motive says the run cycle made its document: not the import from another
// system, nor a generation by hand.
bool FeitoPeloCiclo(const std::string& prMotivo) {
    return prMotivo.rfind("Importação concorrentes", 0) != 0 && prMotivo.rfind("Geração manual", 0) != 0;
}

// The person of the event whose commit goes on beside this thread's run (none: codes 0).
struct TPessoaEvento {
    int Empresa = 0;
    int Colaborador = 0;
    int Terceiro = 0;
    bool Alguem() const { return Colaborador > 0 || Terceiro > 0; }
    bool operator==(const TPessoaEvento&) const = default;
};
thread_local TPessoaEvento tPessoaConfirmando;

}  // namespace

TevtDadosEventoVinc* TevtPadraoQDR::NovaEntradaVinc() {
    auto* e = new TevtDadosEventoVinc(this);
    FEntradasCriadas.push_back(e);
    e->BDSTATUS = ValorStatus(TStatusEvento::seAEnviar);
    e->BDCODIGO = 0;
    e->BDREFARQ = GetRefEvento();
    e->BDDATAEVENTO = GetDataEvento();
    return e;
}

std::string TevtPadraoQDR::SelectEventosAnteriores(const TSelectEventosAnteriores& s) {
    const std::string& l = s.Linha;
    return "select " + s.Primeiros + s.Chave + ".BDCHAVE, " + l + ".BDSTATUS, " + l + ".BDCODIGO, " + l +
           ".BDRECIBO, " + l + ".BDREFARQ, " + l + ".BDDATAEVENTO, " + l + ".BDCHAVETABELA, " + s.Extras +
           "XML.BDXML, " + l + ".BDVERSAOXML, " + l + ".BDMOTIVO from " + s.Origem +
           (s.DocumentoObrigatorio ? " join" : " left join") + " KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = " + l +
           ".BDCODEMP and XML.BDCODIGO = " + l + ".BDCODIGO where " + s.Onde + s.Ordem;
}

std::string TevtPadraoQDR::GetSqlDadosVinc(const std::string& prSql) {
    std::string wSql = Trim(prSql);
    while (!wSql.empty() && wSql.back() == ';') wSql = Trim(wSql.substr(0, wSql.size() - 1));
    return "select x.*, sp.BDSTATUSVINC as BDSTATUSVINC, sp.BDRECIBOVINC as BDRECIBOVINC, sp.BDCODVINC as "
           "BDCODIGOVINC from (" +
           wSql + ") x join KRH_ESOCIAL_TARQUIVO arq on arq.BDCODEMP = " + IntSQL(FCodigoEmpresa) +
           " and arq.BDCODIGO = x.BDCODIGO left join SP_KRHF_ESOCIAL_EVT_ENVIADO_ULT(arq.BDCODEMP, arq.BDCODIGO, "
           "arq.BDEVENTOVINC) sp on x.BDSTATUS = " +
           StatusSQL(TStatusEvento::seAEnviar) + " and sp.BDCODEMP = arq.BDCODEMP and sp.BDCODIGO = arq.BDCODIGO";
}

TDateTime TevtPadraoQDR::GetData(TDAOFactory* prDao) {
    switch (FTipoArquivoeSocial) {
        case taesS2200Admissao:
        case taesS2300TSVInicio:
            return FDataEvento;
        case taesS1000InfoEmpregador:
        case taesS1005TabEstab:
        case taesS1010TabRubrica:
        case taesS1020TabLotacao:
        case taesS1060TabAmbiente:
        case taesS1070TabProcesso:
        case taesS1080TabOperPort: {
            const int wRef = prDao->FN("BDREFARQ").AsInteger();
            TDateTime wData = 0;
            if (!TryEncodeDate(wRef / 100, wRef % 100, 1, wData))
                throw EConvertError("GetData: referência inválida do evento gravado: " + std::to_string(wRef));
            return wData;
        }
        default:
            return prDao->FN("BDDATAEVENTO").AsDateTime();
    }
}

std::vector<TevtDadosEventoVinc*> TevtPadraoQDR::GetEventosVinc() {
    std::vector<TevtDadosEventoVinc*> wLista;
    TStringList wDatasIncluidas;
    wDatasIncluidas.SetSorted(true);
    if (FForcarInclusao) {
        BuscaEmpresas();
        wLista.push_back(NovaEntradaVinc());
        return wLista;
    }
    TCacheDadosEventos* wCache = GetDadosCache();
    TSQLMGR* wPosteriores = wCache->getObjSqlMgr(ClassName(), "getEventosVinc", "wPosteriores");
    TSQLMGR* wSearchPosterior = wCache->getObjSqlMgr(ClassName(), "getEventosVinc", "wSearchPosterior");
    // A query not run for this call holds another call's rows: it counts as empty.
    bool wTemLinhas = false;
    const std::string wSelect = GetSelectPosteriores();
    // A select of its first row only gives its search copy that one row: a pending row never
    // finds its own key sent or integrated there, so the copy is not read.
    const std::string cSoPrimeira = "select first 1 ";
    const size_t wInicio = wSelect.find_first_not_of(" \t\r\n");
    const bool wSoPrimeira =
        wInicio != std::string::npos && SameText(wSelect.substr(wInicio, cSoPrimeira.size()), cSoPrimeira);
    if (!FProcessoAuditor && !FDelete && !Trim(wSelect).empty()) {
        wPosteriores->SetCompentencia(GetRefEvento());
        wPosteriores->CommandText(GetSqlDadosVinc(wSelect), eaNone);
        wTemLinhas = !wPosteriores->IsEmpty();
        // The search copy is read only when there are rows to search (not for a first event).
        if (wTemLinhas && !wSoPrimeira) {
            wSearchPosterior->SetCompentencia(GetRefEvento());
            wSearchPosterior->CommandText(wSelect, eaNone);
        }
    }

    bool wUltimoFoiExclusaoManual = false;
    if (wTemLinhas) {
        wPosteriores->First();
        wUltimoFoiExclusaoManual = wPosteriores->FN("BDMOTIVO").AsString() == cMotivoExclusaoManual;
    }
    if (FNaoGerarAlteracao && wTemLinhas) {
        if (FExportacaoInicial) AfterGravaXML();
    } else if (!wTemLinhas || wUltimoFoiExclusaoManual) {
        TevtDadosEventoVinc* e = NovaEntradaVinc();
        wDatasIncluidas.Add(TextoData(e->BDDATAEVENTO));
        wLista.push_back(e);
    } else {
        const TDateTime wDataAtual = GetDataEvento();
        const bool wTabela = EhTabela(FTipoArquivoeSocial);
        bool wAchouDataAtual = false;
        for (wPosteriores->First(); !wPosteriores->Eof(); wPosteriores->Next()) {
            const int wStatus = wPosteriores->FN("BDSTATUS").AsInteger();
            const std::string wChave = wPosteriores->FN("BDCHAVE").AsString();
            // A pending row whose key was already sent or integrated is not an entry of its own.
            if (!EhEnviadoOuIntegrado(wStatus) && !wSoPrimeira &&
                (wSearchPosterior->SearchKey("BDCHAVE;BDSTATUS",
                                             {Variant(wChave), Variant(ValorStatus(TStatusEvento::seEnviado))}) ||
                 wSearchPosterior->SearchKey("BDCHAVE;BDSTATUS",
                                             {Variant(wChave), Variant(ValorStatus(TStatusEvento::seIntegrado))}))) {
                wSearchPosterior->First();
                continue;
            }
            TevtDadosEventoVinc* e = NovaEntradaVinc();
            e->BDSTATUS = wStatus;
            e->BDCODIGO = wPosteriores->FN("BDCODIGO").AsInteger();
            e->BDRECIBO = wPosteriores->FN("BDRECIBO").AsString();
            e->BDREFARQ = wPosteriores->FN("BDREFARQ").AsInteger();
            e->BDDATAEVENTO = GetData(wPosteriores);
            e->BDRETALT = EhEnviadoOuIntegrado(wStatus);
            e->BDCHAVETABELA = wPosteriores->FN("BDCHAVETABELA").AsString();
            e->BDCHAVE = wChave;
            e->BDXML = UnZipBlob(wPosteriores->FN("BDXML").AsString());
            e->BDVERSAOATUAL = wPosteriores->FN("BDVERSAOXML").AsInteger();
            e->BDXMLCONFERIDO = !e->BDXML.empty() && FeitoPeloCiclo(wPosteriores->FN("BDMOTIVO").AsString());
            if (wStatus == ValorStatus(TStatusEvento::seAEnviar) && !wPosteriores->FN("BDSTATUSVINC").IsNull()) {
                e->BDRETALT = EhEnviadoOuIntegrado(wPosteriores->FN("BDSTATUSVINC").AsInteger());
                e->BDRECIBO = wPosteriores->FN("BDRECIBOVINC").AsString();
            }
            TField* wEfeito = wPosteriores->FindField("BDDATAEFEITO");
            e->BDDATAEFEITO = (wEfeito && !wEfeito->IsNull()) ? wEfeito->AsDateTime() : 0;
            if (!wAchouDataAtual) {
                if (wTabela)
                    // Table rows are dated by their month (GetData): a run dated later in that
                    // month (a tables phase starting mid-month) is the same entry.
                    wAchouDataAtual = TDateTime_QDR::GetAnoMes(e->BDDATAEVENTO) == TDateTime_QDR::GetAnoMes(wDataAtual);
                else
                    wAchouDataAtual = DateOf(e->BDDATAEVENTO) == DateOf(wDataAtual);
            }
            wDatasIncluidas.Add(TextoData(e->BDDATAEVENTO));
            wLista.push_back(e);
            if (!wSoPrimeira) wSearchPosterior->First();
        }
        if (wLista.empty() || !wAchouDataAtual) {
            TevtDadosEventoVinc* e = NovaEntradaVinc();
            e->BDDATAEVENTO = wDataAtual;
            wLista.push_back(e);
        }
    }

    // Audit-only entries for later changes that no linked row covers.
    const std::string wSelectAuditor = getSelectPosterioresAuditor();
    if (FAltPosteriores && !Trim(wSelectAuditor).empty()) {
        wPosteriores->SetCompentencia(GetRefEvento());
        wPosteriores->CommandText(wSelectAuditor, eaNone);
        for (wPosteriores->First(); !wPosteriores->Eof(); wPosteriores->Next()) {
            const TDateTime wData = wPosteriores->FN("BDDATACOL").AsDateTime();
            int wIndice = 0;
            if (wDatasIncluidas.Find(TextoData(wData), wIndice)) continue;
            TevtDadosEventoVinc* e = NovaEntradaVinc();
            e->BDSTATUS = TevtDadosEventoVinc::cStatusSomenteAuditoria;
            e->BDREFARQ = TDateTime_QDR::GetAnoMes(wData);
            e->BDDATAEVENTO = wData;
            wLista.push_back(e);
        }
    }
    return wLista;
}

void TevtPadraoQDR::MontaCabecalhoInconformidades() {
    if ((FCodigoEmpresa != 0 && FDadosColaborador->BDCODCOL == 0) || FTipoArquivoeSocial == taesS1250AqProd) return;
    TIndexFieldsKey wLinhas;
    wLinhas.push_back("Empresa: " + std::to_string(FDadosEmpresa->BDCODEMP) + " - " + FDadosEmpresa->BDNOMEMP);
    if (FDadosColaborador->BDCODCOL > 0)
        wLinhas.push_back("Colaborador: " + std::to_string(FDadosColaborador->BDCODCOL) + " - " +
                          FDadosColaborador->BDNOMCOL);
    if (FTipoArquivoeSocial == taesS1010TabRubrica) wLinhas = {"Verba: " + std::to_string(FCodVerba)};
    FIndexFieldKeysInc = wLinhas;
}

// The audit of the current entry in its form: a direct pass that stores every finding (the
// audit process, a company outside eSocial, an audit-only entry), the registration screens'
// findings through the manager, or none. Answers whether the event may still be stored.
bool TevtPadraoQDR::AuditaEntrada(bool prSomenteAuditoria, bool prRegeracaoManual, bool prRestrita, bool prExportar) {
    if ((FProcessoAuditor && !FNaoVerificarInc) || prSomenteAuditoria) {
        // Direct pass: every finding is stored.
        FSCriptInconformidades->Clear();
        ValidaCampos(0);
        MontaCabecalhoInconformidades();
        for (int i = 0; i < FInconsistencias->Count(); ++i) {
            const auto* wInc = dynamic_cast<const TInconformidade*>(FInconsistencias->Objects(i));
            if (wInc == nullptr) continue;
            FExisteInconformidades = true;
            TKRH_ESOCIAL_INCONFORMIDADESMGR::Gravar(Owner(), wInc, FSCriptInconformidades.get());
            if (FMostrarIncCadastro)
                TKRH_ESOCIAL_INCONFORMIDADESMGR::AddInconsistencia(Owner(), wInc, FIndexFieldKeysInc, FInconformidade,
                                                                   false, nullptr);
            if (prRegeracaoManual || prRestrita)
                prExportar = true;
            else
                prExportar = prExportar && wInc->FTipo != TInconformidade::cErro;
        }
        if (FSCriptInconformidades->Count() > 0) {
            const std::string wErro = TDAOFactory::Executa_Script(*FSCriptInconformidades, false, false, "", 0, false);
            if (!wErro.empty())
                throw EDatabaseError("Execute: não foi possível gravar as inconformidades do evento " + GetTpArquivo() +
                                     ": " + wErro);
        }
    } else if (!FNaoVerificarInc) {
        // Per registration screen, through the findings manager.
        SetCadastroInc();
        MontaCabecalhoInconformidades();
        if (prRegeracaoManual && !prRestrita) {
            prExportar = true;
        } else if (prRestrita) {
            prExportar = true;
            TKRH_ESOCIAL_INCONFORMIDADESMGR::GetInconsistenciaCadastroTreeView(
                Owner(), FDadosEmpresa->BDCODEMP, FCadastroInc, GetTpArquivo(), this, FIndexFieldKeysInc,
                GetMostrarInc(), FFechamento);
        } else {
            prExportar = !TKRH_ESOCIAL_INCONFORMIDADESMGR::GetInconsistenciaCadastroTreeView(
                Owner(), FDadosEmpresa->BDCODEMP, FCadastroInc, GetTpArquivo(), this, FIndexFieldKeysInc,
                GetMostrarInc(), FFechamento);
        }
    }
    return prExportar;
}

void TevtPadraoQDR::Execute() {
    const bool wProcessoAuditorChamador = FProcessoAuditor;
    const size_t wPrimeiraEntrada = FEntradasCriadas.size();
    // Whatever happens: the caller's audit flag back, no current entry, and the entries this
    // run made are freed (the one handed in through GerarEventoEspecifico is the caller's).
    TAoSair wFim([this, wProcessoAuditorChamador, wPrimeiraEntrada] {
        FEventoVincAtual = nullptr;
        FProcessoAuditor = wProcessoAuditorChamador;
        FXMLAtual.clear();
        while (FEntradasCriadas.size() > wPrimeiraEntrada) {
            delete FEntradasCriadas.back();
            FEntradasCriadas.pop_back();
        }
    });

    // Each entry's reads, its findings (the earlier ones deleted, the new ones written) and its
    // storing are one unit of work: one transaction an event, and a crash loses at most the
    // event being stored, with its findings. The first unit also holds the reads that choose
    // the entries. A worker's unit whose commit goes on beside the next worker's build lets
    // that one write beside it too: the two touch none of each other's rows (a worker of the
    // same CPF or registration number waits for it, ExecuteColaboradores).
    const bool wAoLado = FConfirmacaoAoFundoDoChamador || ConfirmaEventoAoFundo();
    const TPessoaEvento wPessoa{FCodigoEmpresa, FCodigoColaborador, FCodigoTerceiro};
    // An event of no person (the employer's, a table's) or of the person whose commit goes on
    // reads what that one stored: it is read once that commit has ended.
    // (A table run beside its commits has waited already when the row is of that employer.)
    if (TConexaoQDR::ConfirmacaoPendente() && !FTabelaAoFundo &&
        (!wPessoa.Alguem() || !tPessoaConfirmando.Alguem() || wPessoa == tPessoaConfirmando))
        TConexaoQDR::AguardarConfirmacao();
    std::optional<TUnidadeTrabalho> wUnidade;
    const auto wAbreUnidade = [&] {
        if (wAoLado)
            wUnidade.emplace(TUnidadeTrabalho::TAoLado{});
        else
            wUnidade.emplace();
    };
    wAbreUnidade();
    std::vector<TevtDadosEventoVinc*> wEntradas;
    if (FGerarEventoEspecifico != nullptr)
        wEntradas.push_back(FGerarEventoEspecifico);
    else
        wEntradas = GetEventosVinc();

    bool wExportar = true;
    FCodigoEvento = 0;
    if (FDadosEmpresa->BDCODEMP == 0 && FCodigoEmpresa > 0) SetSQLEmpregador();
    if (FDadosEmpresa->GetOpcaoESocial() == 0) FProcessoAuditor = true;

    for (TevtDadosEventoVinc* wEntrada : wEntradas) {
        if (!wUnidade) wAbreUnidade();
        const int wGravadosThreadAntes = EventosGravadosNaThread();
        FEventoVincAtual = wEntrada;
        FXMLAtual.clear();
        FAchadosDocumento.clear();
        SetSQLEvento();
        if (!PodeExportar(true)) {
            wUnidade->Confirmar();
            wUnidade.reset();
            continue;
        }
        FProcessoAuditor = wProcessoAuditorChamador || FDadosEmpresa->GetOpcaoESocial() == 0;

        const bool wSomenteAuditoria = wEntrada->BDSTATUS == TevtDadosEventoVinc::cStatusSomenteAuditoria;
        const bool wRegeracaoManual = IsEventoManual() && FRegerandoEvento;
        const bool wRestrita = GetTipoAmbienteIsRestrita();
        if ((!FProcessoAuditor || wRegeracaoManual || wRestrita) && !wSomenteAuditoria) {
            BeforeGerarXML();
            FXMLAtual = GerarXML();
        }

        wExportar = AuditaEntrada(wSomenteAuditoria, wRegeracaoManual, wRestrita, wExportar);

        ReafirmaAchadosDocumento();
        // An error of the audit stops the event: counted, so that the run does not end as if
        // everything had been stored. (A refused document is counted as refused.)
        if (!wExportar && !wRegeracaoManual && !wRestrita && FAchadosDocumento.empty())
            FChavesBarradas.insert(GetChaveArquivo());

        // The previous worker's event, whose commit went on meanwhile, is kept before this one
        // is stored, or, beside it, before this one's commit is handed over; its failure ends the
        // run there.
        if (!wAoLado) TConexaoQDR::AguardarConfirmacao();
        if (wExportar && (FDadosEmpresa->BDEXPINIESOCIAL || FExportacaoInicial) && !FProcessoAuditor &&
            !FValidaCertificado && !FApenasValidar && !FSomenteValidacaoAudGerarManual && !wSomenteAuditoria &&
            !FXMLAtual.empty()) {
            const bool wGravar = DeveGerar();
            const int wGravadosAntes = FQtdEventosGravados;
            const int wVinculadosAntes = QtdVinculadosMantidos();
            const bool wGerouAntes = FGerouEventonaTabela;
            if (wGravar) {
                GravarComRetornos(*wEntrada);
            } else {
                if (wEntrada->BDCODIGO != 0) GravarExclusao(wEntrada->BDCODIGO);
                AfterGravaXML();
            }
            FXMLAtual.clear();
            // The commit failed: nothing of the event was kept, nor its follow-ups.
            const int wGravadosEvento = FQtdEventosGravados - wGravadosAntes;
            const int wVinculadosEvento = QtdVinculadosMantidos() - wVinculadosAntes;
            const auto wDesfeito = [this, wGravadosEvento, wVinculadosEvento, wGerouAntes] {
                FQtdEventosGravados -= wGravadosEvento;
                FAjusteVinculados -= wVinculadosEvento;
                FGerouEventonaTabela = wGerouAntes;
            };
            const auto wConfirmado = [wGravar] {
                if (wGravar) PontoDeFalha("gravacao.confirmada");
            };
            // A storing that stored other events (follow-ups, a pay item's S-1010) commits here:
            // the next person's event may read or store those same rows.
            const bool wGravouOutros = EventosGravadosNaThread() - wGravadosThreadAntes > wGravadosEvento;
            try {
                if (wEntrada == wEntradas.back() && wAoLado && !wGravouOutros) {
                    const std::string wDescricao = DescricaoEventoConfirmando();
                    wUnidade->ConfirmarAoFundo(wDescricao, wConfirmado, wDesfeito);
                    // A unit nested in another (a follow-up's) ended at once: the commit going
                    // on, if any, is still the outer run's, of its own person.
                    if (TConexaoQDR::ConfirmacaoPendente() && !TConexaoQDR::EmUnidade()) {
                        tPessoaConfirmando = wPessoa;
                        ColaboradorConfirmandoNaThread() = {FCpfColaborador, Trim(FDadosColaborador->BDMATRICULA)};
                    }
                } else {
                    wUnidade->Confirmar();
                    wConfirmado();
                }
                wUnidade.reset();
            } catch (...) {
                wDesfeito();
                throw;
            }
            if (FQtdEventosGravados > wGravadosAntes) RenovaEstatisticasArquivo(FQtdEventosGravados);
            continue;
        }
        wUnidade->Confirmar();
        wUnidade.reset();
    }
    if (wUnidade) wUnidade->Confirmar();
}

std::string TevtPadraoQDR::DescricaoEventoConfirmando() {
    const std::string wEvento = "o evento " + GetTpArquivo();
    const TevtDadosColCon& c = *FDadosColaborador;
    if (c.BDCODCOL > 0 && (FCodigoColaborador <= 0 || c.BDCODCOL == FCodigoColaborador))
        return wEvento + " do trabalhador " + std::to_string(c.BDCODCOL) + " - " + c.BDNOMCOL;
    if (FCodigoColaborador > 0) return wEvento + " do trabalhador " + std::to_string(FCodigoColaborador);
    if (FCodigoTerceiro > 0) return wEvento + " do trabalhador sem vínculo " + std::to_string(FCodigoTerceiro);
    return wEvento + " de chave " + GetChaveArquivo();
}

void TevtPadraoQDR::GravarComRetornos(const TevtDadosEventoVinc& prEntrada) {
    // The event and everything its storing writes back (exclusions, the registration rows the
    // hooks update) land in one unit of work: a crash between them leaves neither, and the
    // next run stores the event again with its write-backs.
    const int wGravados = FQtdEventosGravados;
    const int wVinculados = QtdVinculadosMantidos();
    const int wCodigo = FCodigoEvento;
    const bool wGerou = FGerouEventonaTabela;
    const bool wExportou = FExportou;
    try {
        TUnidadeTrabalho wUnidade;
        FExportou = true;
        GravarXMLBanco(FXMLAtual);
        GravarExclusao(0);
        if (prEntrada.BDCODIGO != 0) GravarExclusao(prEntrada.BDCODIGO);
        AfterGravaXMLBanco();
        AfterGravaXML();
        PontoDeFalha("gravacao.retornos");
        wUnidade.Confirmar();
        if (!TConexaoQDR::EmUnidade()) PontoDeFalha("gravacao.confirmada");
    } catch (...) {
        // Nothing of the event was kept, nor of the follow-ups it ran: the counters say so too.
        FQtdEventosGravados = wGravados;
        FAjusteVinculados -= QtdVinculadosMantidos() - wVinculados;
        FCodigoEvento = wCodigo;
        FGerouEventonaTabela = wGerou;
        FExportou = wExportou;
        throw;
    }
}

bool TevtPadraoQDR::DeveGerar() {
    if (FDadosEmpresa->BDGRUPO == 3 && (IsNaoPeriodico(true) || IsNaoPeriodico(false)) &&
        Date() < EncodeDate(2019, 4, 10))
        return false;
    const int wStatus = FEventoVincAtual != nullptr ? FEventoVincAtual->BDSTATUS : 0;
    return FRegerandoEvento || IsEventoManual() ||
           (wStatus >= ValorStatus(TStatusEvento::seAExcluir) &&
            wStatus <= ValorStatus(TStatusEvento::seExcluidoAposIntegracao)) ||
           GetAlteracao() || IsRetificacaoEventosColetivos();
}

bool TevtPadraoQDR::GetAlteracao() {
    if (!DeveVerificarDiferencaoXMLAnterior()) return true;
    medida_documento::TTrecho wMedida;
    const std::string wAnterior = FEventoVincAtual != nullptr ? FEventoVincAtual->BDXML : std::string();
    if (wAnterior.empty()) return true;
    // The same text from the employer on (a repeat run's usual case) is the same body: the
    // steps of CorpoComparavel give equal texts equal results.
    const std::string_view cFimEmpregador = "</ideEmpregador>";
    const size_t a = wAnterior.find(cFimEmpregador), b = FXMLAtual.find(cFimEmpregador);
    if (a != std::string::npos && b != std::string::npos &&
        std::string_view(wAnterior).substr(a) == std::string_view(FXMLAtual).substr(b))
        return false;
    return CorpoComparavel(wAnterior) != CorpoComparavel(FXMLAtual);
}
