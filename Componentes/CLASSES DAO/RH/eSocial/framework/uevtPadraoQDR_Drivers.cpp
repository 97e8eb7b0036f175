// The run drivers of the generator base: the entry points through which the host, other
// generators and the manual generator start a generator. They pick the companies that use a
// table event, or the workers (or third parties) of a company, load the data holders for
// each row, keep the progress window up to date, call the hooks and end each row in Execute.
// A driver leaves the caller's company, worker, cost centre and service taker as they were,
// also when a row fails; a failure always reaches the caller. Each driver holds the
// generation lock of its kind for the company it works on, so that two users generating the
// same kind for the same company (on the same server) run one after the other; a table run
// takes the locks of all its companies at its start (TTravaGeracao says why).
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uRHMetodosClient.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uTravaBanco.h"
#include "Udadoscacheeventosesocial.h"
#include "VCL/uRestaura.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

const char* const cGeradorManual = "TGerarEvento";

// The month the worker and third-party row queries read the monthly registrations at: the
// run's month, or, for a run with no event date yet (each worker's own date comes later),
// the newest registration. A month of 0 would leave whatever month the session last read,
// and the rows would come back without the names of registrations made after it.
int MesDasLinhas(int prRefEvento) {
    return prRefEvento > 0 ? prRefEvento : 999999;
}

// Why the run cannot take the worker loaded from the current row ("" when it can): the
// admission date and the eSocial category every worker event carries.
std::string MotivoColaboradorNaoTomado(const TevtDadosColCon& prColaborador) {
    if (prColaborador.BDDATAADMCOL <= 0) return "o cadastro não tem a data de admissão.";
    if (prColaborador.BDCATEGORIAESOCIAL <= 0) return "o cadastro não tem a categoria do eSocial.";
    return "";
}

// A worker's own month (its admission, for the admission) can fall after the run's month:
// the row query then found no monthly registration yet, and the worker would be audited and
// reported as having no name or category. Name, category and PIS are read again at the
// worker's month.
void RelerCadastroNoMes(TCacheDadosEventos& prCache, const std::string& prClasse, int prEmpresa, int prMes,
                        TevtDadosColCon& prColaborador) {
    if (const auto* m = prCache.Fatos().NoMes(prEmpresa, prColaborador.BDCODCOL, prMes)) {
        if (m->Nome) prColaborador.BDNOMCOL = *m->Nome;
        if (m->Pis) prColaborador.BDPISCOL = *m->Pis;
        if (m->Categoria) prColaborador.BDCATEGORIAESOCIAL = *m->Categoria;
        return;
    }
    TSQLMGR* q = prCache.getObjSqlMgr(prClasse, "ExecuteColCon_Terc", "wCadastroNoMes");
    q->SetCompentencia(prMes);
    // One text for every worker: the codes go as parameters.
    const Variant e(prEmpresa), c(prColaborador.BDCODCOL);
    q->CommandTextParams(
        "select CAD.BDNOMCOL, DOC.BDPISCOL, FGTS.BDCATEGORIAESOCIAL from RDB$DATABASE "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = ? and CAD.BDCODCOL = ? "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = ? and DOC.BDCODCOL = ? "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = ? and FGTS.BDCODCOL = ?",
        {e, c, e, c, e, c}, eaNone);
    if (q->IsEmpty()) return;
    if (!q->FN("BDNOMCOL").IsNull()) prColaborador.BDNOMCOL = q->FN("BDNOMCOL").AsString();
    if (!q->FN("BDPISCOL").IsNull()) prColaborador.BDPISCOL = q->FN("BDPISCOL").AsString();
    if (!q->FN("BDCATEGORIAESOCIAL").IsNull())
        prColaborador.BDCATEGORIAESOCIAL = q->FN("BDCATEGORIAESOCIAL").AsInteger();
}

// The worker's name for the progress window when the run's month has none (a registration
// made after it): the row in force then, or else the nearest one.
std::string NomeMaisProximo(int prEmpresa, int prColaborador, int prMes) {
    TSQLMGRPool q;
    const Variant m(prMes);
    q->CommandTextParams(
        "select first 1 BDNOMCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = ? and BDCODCOL = ? and BDNOMCOL <> '' "
        "order by case when BDREFCOL <= ? then 0 else 1 end, case when BDREFCOL <= ? then ? - BDREFCOL else "
        "BDREFCOL - ? end",
        {Variant(prEmpresa), Variant(prColaborador), m, m, m, m}, eaNone);
    return q->IsEmpty() ? std::string() : q->FN("BDNOMCOL").AsString();
}

// A driver run's hold on the progress window. A window the caller handed in stays the
// caller's: the run does not close it, and a run inside another generator's run (the pay item
// table event a worker's event stores) gives the caller's lines back when it ends, so that the
// window goes on naming the caller's kind. A window the run opened is closed by it.
class TBarraDaRodada {
public:
    TBarraDaRodada(TfrStatusProcesso*& prBarra, bool prDentroDeOutraRodada, bool prFecha)
        : FBarra(prBarra),
          FDoChamador(prBarra != nullptr && !prBarra->Finalizado() ? prBarra : nullptr),
          FDentroDeOutraRodada(prDentroDeOutraRodada),
          FFecha(prFecha) {
        if (FDoChamador != nullptr) FAntes = FDoChamador->Estado();
    }
    ~TBarraDaRodada() { Encerrar(); }
    TBarraDaRodada(const TBarraDaRodada&) = delete;
    TBarraDaRodada& operator=(const TBarraDaRodada&) = delete;

    void SetFecha(bool prFecha) { FFecha = prFecha; }
    void Encerrar() {
        if (FEncerrada || FBarra == nullptr) return;
        FEncerrada = true;
        if (FBarra != FDoChamador) {
            if (FFecha) FBarra->Finalizar();
            return;
        }
        if (!FDentroDeOutraRodada) return;
        FBarra->SetPrimario(FAntes.TextoPrimario, FAntes.PosicaoPrimario, FAntes.TotalPrimario);
        FBarra->SetSecundario(FAntes.TextoSecundario, FAntes.PosicaoSecundario, FAntes.TotalSecundario);
    }

private:
    TfrStatusProcesso*& FBarra;
    TfrStatusProcesso* FDoChamador;
    bool FDentroDeOutraRodada;
    bool FFecha;
    bool FEncerrada = false;
    TEstadoProgresso FAntes;
};

// The company part of the window: where the caller stands among its companies when it handed
// the window in; the run's one company when the run opened it.
void MostraEmpresa(TfrStatusProcesso& prBarra, bool prAbertaNaRodada, const std::string& prTexto) {
    if (prAbertaNaRodada)
        prBarra.SetPrimario(prTexto, 0, 1);
    else
        prBarra.SetTextoPrimario(prTexto);
}

// Table drivers running on this thread: only the outermost one shows a failure to the user,
// so that a failure inside a nested run is not shown once per level.
thread_local int tNivelExecuteTabela = 0;

struct TNivelTabela {
    TNivelTabela() { ++tNivelExecuteTabela; }
    ~TNivelTabela() { --tNivelExecuteTabela; }
};

// The generation locks of one kind for the companies of a run. A run holds a company from
// before anything of its events is read until the run ends; another run (another user,
// another machine) that reaches it meanwhile waits for this one to end, and then reads the
// events it stored.
//
// Why held to the end of the run, in one transaction: taking and giving back each company's
// lock in a transaction of its own cost a transaction start and end per company (pages the
// engine writes to disk at once), about as much as storing the company's event. The lock row
// cannot go into the event's own unit of work instead: the unit commits, so the row would be
// released at each event while the run goes on with the company, and a run holding it from
// the first read to the last store would need a unit that waits for locks, which every unit
// then would. So the run writes the rows of all its companies, without waiting, in one
// transaction it keeps open (TTravasBanco) and rolls back at its end: they hold across
// processes and machines as before (a row written and not committed), a dead process or a
// dropped connection still releases them with its attachment, and two runs never store the
// same company's events at once. Only a company another run holds costs a transaction of
// its own, to wait for it. The companies are taken in ascending order before the first is
// worked on, so that two runs never wait for each other in a circle; a run waits for others
// TTravaBanco::EsperaPadrao seconds in all, not per company, since the run it waits for
// holds all of its companies until it ends. The price: a second run over the same companies
// waits for the first to end instead of following it company by company.
//
// A run nested in another on the same thread (the follow-ups of each admission) takes its
// locks into the outermost run's group and leaves them there until that run ends: giving them
// back at the end of each nested run cost a transaction start and end per worker and kind.
// The price: another run of a follow-up kind for the company waits for the whole outer run.
class TTravaGeracao {
public:
    explicit TTravaGeracao(TTipoArquivoeSocial prTipo) : FTipo(prTipo) {
        if (tTravasDaRodada == nullptr) {
            tTravasDaRodada = &FTravas;
            FExterna = true;
        }
    }
    ~TTravaGeracao() {
        if (FExterna) tTravasDaRodada = nullptr;
    }
    TTravaGeracao(const TTravaGeracao&) = delete;
    TTravaGeracao& operator=(const TTravaGeracao&) = delete;

    // Holds the lock of prEmpresa for the rest of the run, once the runs of the kinds it reads
    // (TiposAguardados) have ended. False when another run still held it, or still ran one of
    // those, at the end of the wait (Motivo says which); prBarra, when given, tells the user
    // what the run waits for. A company asked again gets the first answer.
    bool Empresa(int prEmpresa, TfrStatusProcesso* prBarra) {
        const auto i = FRespostas.find(prEmpresa);
        if (i != FRespostas.end()) return i->second;
        const std::string wRecurso = Recurso(FTipo, prEmpresa);
        TTravasBanco& wTravas = *tTravasDaRodada;
        bool wObtida = wTravas.Adquirir(wRecurso, 0);
        if (!wObtida) {
            if (prBarra != nullptr)
                prBarra->SetTextoPrimario("Empresa " + std::to_string(prEmpresa) +
                                          ": aguardando outro usuário terminar de gerar o evento " +
                                          TipoArquivoeSocialToStr(FTipo));
            wObtida = wTravas.Adquirir(wRecurso, EsperaRestante());
        }
        if (!wObtida)
            FMotivos[prEmpresa] = "outro usuário está gerando este evento desta empresa";
        else
            wObtida = AguardaRodadasLidas(prEmpresa, prBarra);
        FRespostas.emplace(prEmpresa, wObtida);
        return wObtida;
    }
    // Why Empresa answered false for prEmpresa.
    std::string Motivo(int prEmpresa) const {
        const auto i = FMotivos.find(prEmpresa);
        return i != FMotivos.end() ? i->second : "outro usuário está gerando este evento desta empresa";
    }
    // Holds the locks of prEmpresas, in ascending order; answers those held.
    std::set<int> Empresas(const std::set<int>& prEmpresas, TfrStatusProcesso* prBarra) {
        std::set<int> wTravadas;
        for (const int e : prEmpresas)
            if (Empresa(e, prBarra)) wTravadas.insert(e);
        return wTravadas;
    }

private:
    static std::string Recurso(TTipoArquivoeSocial prTipo, int prEmpresa) {
        return "esocial.geracao." + TipoArquivoeSocialToIntStr(prTipo) + "." + std::to_string(prEmpresa);
    }

    // The kinds whose stored rows a run of prTipo reads as settled: the payments pay the
    // demonstratives of the remunerations and terminations; the closing counts every pay kind
    // of its month.
    static std::vector<TTipoArquivoeSocial> TiposAguardados(TTipoArquivoeSocial prTipo) {
        switch (prTipo) {
            case taesS1210Pgtos:
                return {taesS1200Remun, taesS2299Deslig, taesS2399TSVTermino};
            case taesS1299FechaEvPer:
                return {taesS1200Remun,       taesS1210Pgtos,        taesS1250AqProd, taesS1260ComProd,
                        taesS1270ContratAvNP, taesS1280InfoComplPer, taesS2299Deslig, taesS2399TSVTermino};
            default:
                return {};
        }
    }

    // The companies of prEmpresa's group: its head office and the head office's branches.
    static std::vector<int> EmpresasDoGrupo(int prEmpresa) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select E.BDCODEMP from TEMPRESAS E join TEMPRESAS X on X.BDCODEMP = ? where E.BDCODEMP = X.BDCODEMP or "
            "E.BDCODEMP = X.BDCODMATRIZ or (E.BDCODMATRIZ > 0 and E.BDCODMATRIZ = iif(X.BDCODMATRIZ > 0, "
            "X.BDCODMATRIZ, X.BDCODEMP)) order by E.BDCODEMP",
            {Variant(prEmpresa)}, eaNone);
        std::vector<int> w;
        for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDCODEMP").AsInteger());
        if (w.empty()) w.push_back(prEmpresa);
        return w;
    }

    // Waits, within the run's wait, until no other run of the kinds it reads holds a company
    // of the group. Those locks are only waited for, not kept: a run holding one of them may
    // be waiting, through a follow-up, for a lock this run holds.
    bool AguardaRodadasLidas(int prEmpresa, TfrStatusProcesso* prBarra) {
        const std::vector<TTipoArquivoeSocial> wTipos = TiposAguardados(FTipo);
        if (wTipos.empty()) return true;
        for (const int wEmpresa : EmpresasDoGrupo(prEmpresa))
            for (const TTipoArquivoeSocial wTipo : wTipos) {
                TTravaBanco wTrava(Recurso(wTipo, wEmpresa));
                if (wTrava.Adquirir(0)) continue;
                if (prBarra != nullptr)
                    prBarra->SetTextoPrimario("Empresa " + std::to_string(prEmpresa) +
                                              ": aguardando outro usuário terminar de gerar o evento " +
                                              TipoArquivoeSocialToStr(wTipo) + " da empresa " +
                                              std::to_string(wEmpresa));
                if (!wTrava.Adquirir(EsperaRestante())) {
                    FMotivos[prEmpresa] = "outro usuário está gerando o evento " + TipoArquivoeSocialToStr(wTipo) +
                                          " da empresa " + std::to_string(wEmpresa) + ", de que este depende";
                    return false;
                }
            }
        return true;
    }

    // Whole seconds left of the run's wait, which starts at its first wait.
    int EsperaRestante() {
        using namespace std::chrono;
        if (!FEsperou) {
            FEsperou = true;
            FLimite = steady_clock::now() + seconds(TTravaBanco::EsperaPadrao());
        }
        const auto wResta = duration_cast<milliseconds>(FLimite - steady_clock::now()).count();
        return wResta > 0 ? static_cast<int>((wResta + 999) / 1000) : 0;
    }

    // The group of the outermost run on this thread.
    static thread_local TTravasBanco* tTravasDaRodada;

    TTipoArquivoeSocial FTipo;
    TTravasBanco FTravas;
    bool FExterna = false;
    std::map<int, bool> FRespostas;       // company -> held
    std::map<int, std::string> FMotivos;  // company -> why it was not held
    bool FEsperou = false;
    std::chrono::steady_clock::time_point FLimite;
};

thread_local TTravasBanco* TTravaGeracao::tTravasDaRodada = nullptr;

// Tells the user that the company's events of the kind were not generated because another
// run held them, and counts the company as left out of the run.
void AvisarEmpresaIgnorada(TInconsistencias_QDR* prLista, int prEmpresa, const std::string& prNome,
                           TTipoArquivoeSocial prTipo, const std::string& prMotivo) {
    TEmpresasIgnoradas::Registrar();
    if (prLista == nullptr) return;
    // The notice must not be lost to the list's limit.
    if (prLista->Count() >= prLista->GetLimiteQuantidadeInconsistencias())
        prLista->SetLimiteQuantidadeInconsistencias(prLista->Count() + 1);
    prLista->Add_Erro("Empresa " + std::to_string(prEmpresa) + " - " + prNome + ": o evento " +
                      TipoArquivoeSocialToStr(prTipo) + " não foi gerado porque " + prMotivo +
                      ". Gere-o novamente quando ele terminar.");
}

}  // namespace

void TevtPadraoQDR::ExecuteEvento() {
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(FTipoArquivoeSocial);
    if (wEvento == nullptr || !wEvento->ViaExecuteEvento) return;
    if (wEvento->Driver == TDriverEvento::deTabela)
        ExecuteTabela(false);
    else if (wEvento->Driver == TDriverEvento::deColConTerc)
        ExecuteColCon_Terc(false);
}

void TevtPadraoQDR::CriarProgressao() {
    // A window the caller handed in (and not yet closed) is kept.
    if (FBarraProgressao != nullptr && !FBarraProgressao->Finalizado()) return;
    TComponent* wForm = nullptr;
    if (Owner() != nullptr && Owner()->IsForm())
        wForm = Owner();
    else if (Owner() != nullptr && Owner()->Owner() != nullptr && Owner()->Owner()->IsForm())
        wForm = Owner()->Owner();
    if (wForm == nullptr) return;
    FBarraProgressao = TfrStatusProcesso::createStatusProcess(wForm, tspDoubleProgress);
    FBarraAbertaNaRodada = true;
}

void TevtPadraoQDR::SetDataEventoCertificado() {
    TSQLMGRPool q;
    q->CommandText(
        "select first 1 REF.BDREFEMP from TEMPRESAS_REF REF join KRH_ESOCIAL_TFASEAMENTO FAS on "
        "FAS.BDCODEMP = REF.BDCODEMP where REF.BDCODEMP = " +
            IntSQL(FCodigoEmpresa) + " and REF.BDREFEMP <= FAS.BDREFINITABELA order by REF.BDREFEMP desc",
        eaNone);
    if (q->IsEmpty()) return;
    const int wRef = q->FN("BDREFEMP").AsInteger();
    TDateTime wData = 0;
    if (TryEncodeDate(wRef / 100, wRef % 100, 1, wData)) FDataEvento = wData;
}

namespace {

// The company that answers in eSocial for each company (as EmpresaResponsavelESocial), in one
// query for a run over many.
std::map<int, int> ResponsaveisESocial() {
    TSQLMGRPool q;
    q->CommandText(
        "select EMP.BDCODEMP, EMP.BDCODMATRIZ, MAT.BDSITUACAOESOCIAL from TEMPRESAS EMP left join TEMPRESAS MAT on "
        "MAT.BDCODEMP = EMP.BDCODMATRIZ",
        eaNone);
    std::map<int, int> w;
    for (q->First(); !q->Eof(); q->Next()) {
        const int wEmpresa = q->FN("BDCODEMP").AsInteger();
        const int wMatriz = q->FN("BDCODMATRIZ").AsInteger();
        w[wEmpresa] = wMatriz > 0 && q->FN("BDSITUACAOESOCIAL").AsInteger() == 1 ? wMatriz : wEmpresa;
    }
    return w;
}

}  // namespace

int TevtPadraoQDR::EmpresaResponsavelESocial(int prCodEmp) {
    TSQLMGRPool q;
    q->CommandText(
        "select EMP.BDCODMATRIZ, MAT.BDSITUACAOESOCIAL from TEMPRESAS EMP left join TEMPRESAS MAT on "
        "MAT.BDCODEMP = EMP.BDCODMATRIZ where EMP.BDCODEMP = " +
            IntSQL(prCodEmp),
        eaNone);
    const int wMatriz = q->FN("BDCODMATRIZ").AsInteger();
    if (wMatriz > 0 && q->FN("BDSITUACAOESOCIAL").AsInteger() == 1) return wMatriz;
    return prCodEmp;
}

void TevtPadraoQDR::IniciaRodada() {
    TRHMetodosClient::NovaRodada();
    // Another station may have stored document findings since this object's last run.
    FEmpresaSemAchadosDocumento = -1;
    if (FDadosCache != nullptr && FDadosCache != wCriaDadosCache.get()) return;
    if (wCriaDadosCache) wCriaDadosCache->NovaRodada();
    FRefEmpregadorCarregado = -1;
}

void TevtPadraoQDR::ExecuteTabela(bool prDemitidos) {
    FExisteInconformidades = false;
    IniciaRodada();
    const int wEmpresaChamador = FCodigoEmpresa;
    const int wCentroChamador = FCodCentroCusto;
    const int wTpccChamador = FCodTpcc;
    const bool wComBarra = !FExportacaoInicial && !FProcessoAuditor && !FFechamento && !FNaoMostrarBarra;
    TNivelTabela wNivel;
    std::unique_ptr<TSQLMGR> wDao;
    TBarraDaRodada wBarra(FBarraProgressao, dynamic_cast<TevtPadraoQDR*>(Owner()) != nullptr, wComBarra);
    try {
        TAoSair wFim([&] {
            wBarra.Encerrar();
            FCodigoEmpresa = wEmpresaChamador;
            FCodCentroCusto = wCentroChamador;
            FCodTpcc = wTpccChamador;
        });
        // Whose events a row makes: the company responsible for it in eSocial (its head office,
        // when active there), but the row's own company for establishments and lotations.
        const bool wDaPropriaEmpresa =
            FTipoArquivoeSocial == taesS1005TabEstab || FTipoArquivoeSocial == taesS1020TabLotacao;
        std::map<int, int> wResponsaveis;  // of every company, once the run has several rows
        auto wEmpregador = [this, wDaPropriaEmpresa, &wResponsaveis](int prEmpresa) {
            if (wDaPropriaEmpresa) return prEmpresa;
            const auto i = wResponsaveis.find(prEmpresa);
            return i != wResponsaveis.end() ? i->second : EmpresaResponsavelESocial(prEmpresa);
        };
        TTravaGeracao wTravaGeracao(FTipoArquivoeSocial);
        // A run for one company holds it before its rows are even chosen: choosing them may
        // read its events (an exclusion picks the event it excludes).
        if (wEmpresaChamador > 0) {
            const int wDoChamador = wEmpregador(wEmpresaChamador);
            if (!wTravaGeracao.Empresa(wDoChamador, wComBarra ? FBarraProgressao : nullptr)) {
                FCodigoEmpresa = wDoChamador;
                SetSQLEmpregador();
                AvisarEmpresaIgnorada(FInconformidade, wDoChamador, FDadosEmpresa->BDNOMEMP, FTipoArquivoeSocial,
                                      wTravaGeracao.Motivo(wDoChamador));
                return;
            }
        }
        if (FValidaCertificado) SetDataEventoCertificado();
        // Each company's event commits beside the next company's row (ConfirmaTabelaAoFundo);
        // the run waits for the last one before it ends, and raises its failure. A run of this
        // object started inside its own table run (from a hook) runs one event after the other.
        const bool wAoFundoChamador = FTabelaAoFundo;
        const bool wAoFundo = ConfirmaTabelaAoFundo() && !wAoFundoChamador && !TConexaoQDR::EmUnidade() &&
                              dynamic_cast<TevtPadraoQDR*>(Owner()) == nullptr;
        int wEmpresaConfirmando = 0;  // the employer of the event whose commit goes on
        if (wAoFundo || wAoFundoChamador) TConexaoQDR::AguardarConfirmacao();
        FTabelaAoFundo = wAoFundo;
        TAoSair wFimAoFundo([this, wAoFundo, wAoFundoChamador] {
            FTabelaAoFundo = wAoFundoChamador;
            if (!wAoFundo) return;
            // A run that fails for another reason still waits for the commit going on.
            try {
                TConexaoQDR::AguardarConfirmacao();
            } catch (...) {
            }
        });
        wDao.reset(TSQLMGR::CreateMgr(this));
        wDao->SetCompentencia(GetRefEvento());
        wDao->CommandText(GetSqlEmpresasUsandoTabela(prDemitidos), eaNone);
        wDao->Last();
        wDao->First();
        if (!wDao->IsEmpty() && wComBarra) CriarProgressao();
        const int wTotal = wDao->RecordCount();
        // The employers of every row, known before the first is worked on: their locks are
        // taken together, and their employer rows read together.
        if (!wDaPropriaEmpresa && wTotal > 1) wResponsaveis = ResponsaveisESocial();
        std::set<int> wEmpregadores;
        for (wDao->First(); !wDao->Eof(); wDao->Next())
            wEmpregadores.insert(wEmpregador(wDao->FN("BDCODEMP").AsInteger()));
        wDao->First();
        CarregaEmpregadoresDaRodada(wTravaGeracao.Empresas(wEmpregadores, wComBarra ? FBarraProgressao : nullptr));
        std::set<int> wLinhasIgnoradas;        // row companies whose employer another run held
        std::set<int> wEmpregadoresIgnorados;  // those employers, reported once each
        for (; !wDao->Eof(); wDao->Next()) {
            const int wLinha = wDao->GetRecNo();
            TField* wVerba = wDao->FindField("BDCODVER");
            if (wVerba != nullptr && !wVerba->AsString().empty()) FCodVerba = wVerba->AsInteger();
            const int wEmpresaLinha = wDao->FN("BDCODEMP").AsInteger();
            if (wLinhasIgnoradas.count(wEmpresaLinha) > 0) continue;
            const bool wOutraEmpresa = wEmpresaLinha != FDadosEmpresa->BDCODEMP || FCodigoEmpresa == 0;
            if (wOutraEmpresa) FCodigoEmpresa = wEmpregador(wEmpresaLinha);
            // A row of the employer whose event's commit goes on reads what that one stored.
            if (wAoFundo && TConexaoQDR::ConfirmacaoPendente() && FCodigoEmpresa == wEmpresaConfirmando)
                TConexaoQDR::AguardarConfirmacao();
            // Before anything of the employer's events is read. (The company's data may be
            // loaded already, by the choice of the rows: the lock goes by the row all the same.)
            if (wEmpregadoresIgnorados.count(FCodigoEmpresa) > 0 ||
                !wTravaGeracao.Empresa(FCodigoEmpresa, wComBarra ? FBarraProgressao : nullptr)) {
                wLinhasIgnoradas.insert(wEmpresaLinha);
                if (wEmpregadoresIgnorados.insert(FCodigoEmpresa).second) {
                    SetSQLEmpregador();
                    AvisarEmpresaIgnorada(FInconformidade, FCodigoEmpresa, FDadosEmpresa->BDNOMEMP, FTipoArquivoeSocial,
                                          wTravaGeracao.Motivo(FCodigoEmpresa));
                }
                continue;
            }
            if (wOutraEmpresa) {
                if (FTipoArquivoeSocial == taesS1000InfoEmpregador && !FDelete) SetDataEventoTabela(GetRefEvento());
                SetSQLEmpregador();
            }
            if (FBarraProgressao != nullptr) {
                const std::string wTexto =
                    "Empresa " + std::to_string(FDadosEmpresa->BDCODEMP) + " - " + FDadosEmpresa->BDNOMEMP;
                if (wEmpresaChamador < 1) {
                    FBarraProgressao->SetPrimario(wTexto, wLinha, wTotal);
                    FBarraProgressao->SetSecundario(GetDescBarra(wDao.get()), 100, 100);
                } else {
                    MostraEmpresa(*FBarraProgressao, FBarraAbertaNaRodada, wTexto);
                    FBarraProgressao->SetSecundario(GetDescBarra(wDao.get()), wLinha, wTotal);
                }
            }
            if (FDadosEmpresa->BDEXPINIESOCIAL || FExportacaoInicial || FProcessoAuditor ||
                FDadosEmpresa->BDESPROCINCONF) {
                BeforeExecuteTabelas(wDao.get());
                Execute();
                if (wAoFundo) wEmpresaConfirmando = TConexaoQDR::ConfirmacaoPendente() ? FCodigoEmpresa : 0;
                AfterExecuteTabelas(wDao.get());
            }
        }
        // The run's counts hold once the last event's commit ended.
        if (wAoFundo) TConexaoQDR::AguardarConfirmacao();
        if (FBarraProgressao != nullptr && FBarraAbertaNaRodada && wEmpresaChamador > 0)
            FBarraProgressao->SetPosicaoPrimario(1);
    } catch (const Exception& e) {
        // The caller learns of the failure: it is raised again. The user sees it once, in an
        // interactive run; a service run has no one to answer a dialog.
        if (tNivelExecuteTabela == 1 && !ContextoHost().SemInteracao())
            MessageDlgQDR(StrTran(e.Message(), "Remote error: ", ""), mtError, {mbOK}, 0);
        throw;
    }
}

void TevtPadraoQDR::ExecuteColCon_Terc(bool prDemitidos) {
    FExisteInconformidades = false;
    IniciaRodada();
    SetSQLEmpregador();
    const bool wSemFechamento = !FFechamento || FTipoArquivoeSocial == taesS1210Pgtos;
    const bool wComBarra = !FExportacaoInicial && !FProcessoAuditor && !FNaoMostrarBarra && wSemFechamento;
    // The company of the run is held for the whole run, before any of its events is read.
    TTravaGeracao wTravaGeracao(FTipoArquivoeSocial);
    if (FCodigoEmpresa > 0 && !wTravaGeracao.Empresa(FCodigoEmpresa, wComBarra ? FBarraProgressao : nullptr)) {
        AvisarEmpresaIgnorada(FInconformidade, FCodigoEmpresa, FDadosEmpresa->BDNOMEMP, FTipoArquivoeSocial,
                              wTravaGeracao.Motivo(FCodigoEmpresa));
        return;
    }
    TBarraDaRodada wBarra(FBarraProgressao, dynamic_cast<TevtPadraoQDR*>(Owner()) != nullptr, wComBarra);
    bool wParar = false;
    const bool wTerceiroTomado = Owner() != nullptr && Owner()->ClassName() == cGeradorManual &&
                                 FTipoArquivoeSocial == taesS2399TSVTermino && ExecuteTerceiroManual(wComBarra, wParar);
    if (wParar) return;
    if (!wTerceiroTomado) ExecuteColaboradores(prDemitidos, wComBarra);
    if (FBarraProgressao != nullptr && FBarraAbertaNaRodada) FBarraProgressao->SetPosicaoPrimario(1);
    wBarra.SetFecha(wComBarra || FRegerandoEvento);
    wBarra.Encerrar();
}

void TevtPadraoQDR::ExecuteDireto() {
    // As the other drivers: the company is held for the whole run, before any of its events is
    // read, so that two users' runs of the kind take turns instead of storing the same events.
    TTravaGeracao wTravaGeracao(FTipoArquivoeSocial);
    if (FCodigoEmpresa > 0) {
        const bool wComBarra = !FExportacaoInicial && !FProcessoAuditor && !FNaoMostrarBarra;
        if (!wTravaGeracao.Empresa(FCodigoEmpresa, wComBarra ? FBarraProgressao : nullptr)) {
            if (FDadosEmpresa->BDCODEMP != FCodigoEmpresa) SetSQLEmpregador();
            AvisarEmpresaIgnorada(FInconformidade, FCodigoEmpresa, FDadosEmpresa->BDNOMEMP, FTipoArquivoeSocial,
                                  wTravaGeracao.Motivo(FCodigoEmpresa));
            return;
        }
    }
    ++FRodadasEmpresa;
    TAoSair wFim([this] {
        --FRodadasEmpresa;
        // A run that fails for another reason still waits for the commit going on.
        try {
            TConexaoQDR::AguardarConfirmacao();
        } catch (...) {
        }
    });
    Execute();
    // The run's counts hold once the last event's commit ended.
    TConexaoQDR::AguardarConfirmacao();
}

std::set<int> TevtPadraoQDR::ColaboradoresComLinhas(bool prDemitidos) {
    IniciaRodada();
    SetSQLEmpregador();
    const int wColaborador = FCodigoColaborador;
    FCodigoColaborador = 0;
    TAoSair wFim([&] { FCodigoColaborador = wColaborador; });
    std::unique_ptr<TSQLMGR> wDono;
    TSQLMGR* wDao = AbreLinhasColaboradores(prDemitidos, wDono);
    std::set<int> w;
    for (; !wDao->Eof(); wDao->Next()) w.insert(wDao->FN("BDCODCOL").AsInteger());
    return w;
}

bool TevtPadraoQDR::ExecuteTerceiroManual(bool prComBarra, bool& prParar) {
    TSQLMGR* wDaoTerc = GetDadosCache()->getObjSqlMgr(ClassName(), "ExecuteColCon_Terc", "wDaoTerc");
    const std::string wSqlTerceiros = GetSqlTerceiros();
    if (!Trim(wSqlTerceiros).empty()) {
        wDaoTerc->SetCompentencia(MesDasLinhas(GetRefEvento()));
        wDaoTerc->CommandText(wSqlTerceiros, eaNone);
        if (!wDaoTerc->IsEmpty()) {
            CarregaTerceiroManual(wDaoTerc);
            // The window shows the third party whatever the run's own choice.
            prParar = !ExecuteTerceiro(wDaoTerc, true);
            return true;
        }
    }
    // Not in the kind's query: the registration only, reported as inconsistent.
    TSQLMGRPool q;
    q->CommandTextParams("select BDCODTER, BDNOMETER, BDCGCTER from VW_TTERCEIRO where BDCODTER = ?",
                         {Variant(FCodigoTerceiro)}, eaNone);
    if (q->IsEmpty()) return false;
    FCodigoTerceiro = q->FN("BDCODTER").AsInteger();
    FDadosTerceiro->BDCODTER = FCodigoTerceiro;
    FDadosTerceiro->BDNOMETER = q->FN("BDNOMETER").AsString();
    FDadosTerceiro->BDCGCTER = q->FN("BDCGCTER").AsString();
    if (FInconformidade != nullptr)
        FInconformidade->Add_Erro(
            "Autônomo com inconsistência. Verifique o cadastro do autônomo e confirme em uma data anterior à "
            "informada no campo data do término. Autônomo: " +
            std::to_string(FCodigoTerceiro) + " - " + FDadosTerceiro->BDNOMETER + ".");
    prParar = !ExecuteTerceiro(q.get(), prComBarra);
    return true;
}

void TevtPadraoQDR::CarregaTerceiroManual(TSQLMGR* prDao) {
    // The columns a third-party query of the kind may leave out read as empty.
    const auto wTexto = [prDao](const char* prCampo) {
        TField* f = prDao->FindField(prCampo);
        return f ? f->AsString() : std::string();
    };
    const auto wInteiro = [prDao](const char* prCampo) {
        TField* f = prDao->FindField(prCampo);
        return f ? f->AsInteger() : 0;
    };
    FCodigoTerceiro = prDao->FN("BDCODTER").AsInteger();
    FDadosTerceiro->BDCODTER = FCodigoTerceiro;
    FDadosTerceiro->BDNOMETER = wTexto("BDNOMETER");
    FDadosTerceiro->BDCGCTER = wTexto("BDCGCTER");
    FDadosTerceiro->BDTRIBUTACAOEXTERIOR = wInteiro("BDTRIBUTACAOEXTERIOR");
    FDadosTerceiro->BDNIF = wTexto("BDNIF");
    FDadosTerceiro->BDDISPNIF = wTexto("BDDISPNIF");
    FDadosTerceiro->BDDISPPAISNIF = wTexto("BDDISPPAISNIF");
    if (FDadosTerceiro->BDCGCTER.size() > 14 && !wTexto("BDCPFMEITER").empty())
        FDadosTerceiro->BDCGCTER = wTexto("BDCPFMEITER");
    FDadosTerceiro->BDCATEGORIAESOCIAL = wInteiro("BDCATEGORIAESOCIAL");
    FDadosTerceiro->BDPISTER = wTexto("BDPISTER");
}

bool TevtPadraoQDR::ExecuteTerceiro(TSQLMGR* prDao, bool prComBarra) {
    if (FBarraProgressao != nullptr && prComBarra) {
        MostraEmpresa(*FBarraProgressao, FBarraAbertaNaRodada,
                      std::to_string(FDadosEmpresa->BDCODEMP) + " - " + FDadosEmpresa->BDNOMEMP);
        FBarraProgressao->SetSecundario(
            GetDescricaoEvento() + " - " + std::to_string(FCodigoTerceiro) + " - " + FDadosTerceiro->BDNOMETER,
            prDao->GetRecNo(), prDao->RecordCount());
    }
    BeforeExecuteTerc(prDao);
    if (!FRegerandoEvento) return false;
    Execute();
    return true;
}

TSQLMGR* TevtPadraoQDR::AbreLinhasColaboradores(bool prDemitidos, std::unique_ptr<TSQLMGR>& prDono) {
    TSQLMGR* wDao = nullptr;
    const bool wConsultaDoCache =
        FCodigoColaborador > 0 &&
        (FTipoArquivoeSocial == taesS2200Admissao || FTipoArquivoeSocial == taesS2205AltCadastral ||
         FTipoArquivoeSocial == taesS2206AltContratual || FTipoArquivoeSocial == taesS2306TSVAltContr);
    if (wConsultaDoCache) {
        TCacheDadosEventos* wCache = GetDadosCache();
        wDao = wCache->GetDaoCadColCon();
        const std::string wChave = std::to_string(FDadosEmpresa->BDCODEMP) + "." + std::to_string(FCodigoColaborador) +
                                   "." + std::to_string(GetRefEvento());
        if (wChave != wCache->wChaveDaoColCon) {
            wDao->SetCompentencia(MesDasLinhas(GetRefEvento()));
            wDao->CommandText(GetSqlColCon(prDemitidos), eaNone);
            wCache->wChaveDaoColCon = wChave;
        }
    } else {
        prDono.reset(TSQLMGR::CreateMgr(this));
        wDao = prDono.get();
        wDao->SetCompentencia(MesDasLinhas(GetRefEvento()));
        wDao->CommandText(GetSqlColCon(prDemitidos), eaNone);
    }
    wDao->Last();
    wDao->First();
    return wDao;
}

void TevtPadraoQDR::ExecuteColaboradores(bool prDemitidos, bool prComBarra) {
    const int wEmpresaChamador = FCodigoEmpresa;
    const int wColaboradorChamador = FCodigoColaborador;
    std::unique_ptr<TSQLMGR> wDono;
    TAoSair wFim([&] {
        FCodigoEmpresa = wEmpresaChamador;
        FCodigoColaborador = wColaboradorChamador;
    });
    const int wRefLinhas = GetRefEvento();
    TSQLMGR* wDao = AbreLinhasColaboradores(prDemitidos, wDono);

    if ((FCodigoColaborador > 0 || !FMultiSelectColCon.empty()) && !wDao->IsEmpty() && !FExportacaoInicial &&
        !FProcessoAuditor && !FNaoMostrarBarra)
        CriarProgressao();
    FDadosColaborador->BDCODCOL = 0;
    pLimpaGerouCol();
    // The admission and its changes need the admission date and the category: a worker
    // without them is reported, not passed over in silence.
    const bool wExigeAdmissaoECategoria = FTipoArquivoeSocial == taesS2200Admissao ||
                                          FTipoArquivoeSocial == taesS2205AltCadastral ||
                                          FTipoArquivoeSocial == taesS2206AltContratual;
    // Only a run of its own clears them: a follow-up run inside another kind's run (one per
    // admitted worker) would repeat the statement for every worker.
    const bool wRodadaPropria = FDadosCache == nullptr || FDadosCache == wCriaDadosCache.get();
    if (wExigeAdmissaoECategoria && wRodadaPropria) ApagaColaboradoresNaoTomados(FCodigoEmpresa, FCodigoColaborador);

    const int wTotal = wDao->RecordCount();
    TSQLMGR* const wLinhasChamador = FLinhasRodada;
    FLinhasRodada = wDao;
    ++FRodadasEmpresa;
    TAoSair wLinhasFim([&] {
        --FRodadasEmpresa;
        // A run that fails for another reason still waits for the commit going on (unless its
        // caller waits for it).
        try {
            if (!FConfirmacaoAoFundoDoChamador) TConexaoQDR::AguardarConfirmacao();
        } catch (...) {
        }
        FLinhasRodada = wLinhasChamador;
        AoFimDasLinhasRodada();
    });
    for (; !wDao->Eof(); wDao->Next()) {
        const int wLinha = wDao->GetRecNo();
        if (!CarregaColaboradorDaLinha(wDao, wRefLinhas, wExigeAdmissaoECategoria)) continue;
        // The event of the same person or registration number reads what the pending one writes.
        if (TConexaoQDR::ConfirmacaoPendente()) {
            const TColaboradorConfirmando& wConfirmando = ColaboradorConfirmandoNaThread();
            TField* wMatricula = wDao->FindField("BDMATRICULA");
            if (FCpfColaborador == wConfirmando.Cpf ||
                (wMatricula != nullptr && Trim(wMatricula->AsString()) == wConfirmando.Matricula))
                TConexaoQDR::AguardarConfirmacao();
        }
        if (FBarraProgressao != nullptr && prComBarra) {
            MostraEmpresa(*FBarraProgressao, FBarraAbertaNaRodada,
                          std::to_string(FDadosEmpresa->BDCODEMP) + " - " + FDadosEmpresa->BDNOMEMP);
            std::string wNome = FDadosColaborador->BDNOMCOL;
            if (Trim(wNome).empty() && !GetIsTerceiro())
                wNome =
                    NomeMaisProximo(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL, MesDasLinhas(GetRefEvento()));
            FBarraProgressao->SetSecundario(
                GetDescricaoEvento() + " - " + std::to_string(FDadosColaborador->BDCODCOL) + " - " + wNome, wLinha,
                wTotal);
        }
        if (IsNaoPeriodico(true) || FIsAdmissaoDep) FNaoMostrarInc = false;
        BeforeExecuteColCon(wDao);
        if (PodeIniciarProcesso() || FRegerandoEvento) {
            if (PodeIniciarProcesso()) Execute();
        }
    }
    // The run's counts hold once the last event's commit ended.
    if (!FConfirmacaoAoFundoDoChamador) TConexaoQDR::AguardarConfirmacao();
}

bool TevtPadraoQDR::CarregaColaboradorDaLinha(TSQLMGR* prDao, int prRefLinhas, bool prExigeAdmissaoECategoria) {
    TSQLMGR* wDao = prDao;
    const int wEmpresaLinha = wDao->FN("BDCODEMP").AsInteger();
    const int wColLinha = wDao->FN("BDCODCOL").AsInteger();
    FCodigoEmpresa = wEmpresaLinha;
    FCodigoColaborador = wColLinha;
    FCpfColaborador = wDao->FN("BDCPFCOL").AsString();
    if (GetGerouCol(FCpfColaborador)) return false;

    const bool wDadosDoVinculo =
        !IsPeriodico() || FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
    if (wColLinha > 0 && wColLinha != FDadosTerceiro->BDCODTER) {
        if (wDadosDoVinculo) {
            FDadosTerceiro->BDEXPINIESOCIALTER = wDao->FN("BDEXPINIESOCIALCOL").AsBoolean();
            FDadosTerceiro->BDCODTER = wColLinha;
            FDadosTerceiro->BDCATEGORIAESOCIAL = wDao->FN("BDCATEGORIAESOCIAL").AsInteger();
        }
        // Another worker's row sets the event date below, once its data are in.
        if (wEmpresaLinha == FDadosEmpresa->BDCODEMP && wColLinha == FDadosColaborador->BDCODCOL) SetDataEventoColCon();
    }
    if (wEmpresaLinha != FDadosEmpresa->BDCODEMP || wColLinha != FDadosColaborador->BDCODCOL) {
        // Another company: its employer row must be read, not the last company's kept.
        if (wEmpresaLinha != FDadosEmpresa->BDCODEMP) FRefEmpregadorCarregado = -1;
        FDadosEmpresa->BDCODEMP = wEmpresaLinha;
        TevtDadosColCon& c = *FDadosColaborador;
        c.BDCODCOL = wColLinha;
        c.BDNOMCOL = wDao->FN("BDNOMCOL").AsString();
        if (TField* f = wDao->FindField("BDTIPOADMCOL")) c.BDTIPOADMCOL = f->AsInteger();
        if (wDadosDoVinculo) {
            c.BDCPFCOL = wDao->FN("BDCPFCOL").AsString();
            c.BDMATRICULA = wDao->FN("BDMATRICULA").AsString();
            c.BDDATAADMCOL = wDao->FN("BDDATAADMCOL").AsDateTime();
            c.BDDATATRANSCOL = 0;
            if (TField* f = wDao->FindField("BDDATATRFCOL"); f && !f->IsNull()) c.BDDATATRANSCOL = f->AsDateTime();
            c.BDEXPINIESOCIALCOL = wDao->FN("BDEXPINIESOCIALCOL").AsBoolean();
            if (!wDao->FN("BDCONTRCOL").IsNull()) c.BDCONTRCOL = wDao->FN("BDCONTRCOL").AsInteger();
            c.BDPISCOL = wDao->FN("BDPISCOL").AsString();
            c.BDDATAINI = InicioVinculoDaLinha(wDao);
        }
        c.BDCATEGORIAESOCIAL = wDao->FN("BDCATEGORIAESOCIAL").AsInteger();
        SetDataEventoColCon();
        if (wDadosDoVinculo && GetRefEvento() > 0 && GetRefEvento() != MesDasLinhas(prRefLinhas))
            RelerCadastroNoMes(*GetDadosCache(), ClassName(), wEmpresaLinha, GetRefEvento(), c);
    }
    if (prExigeAdmissaoECategoria) {
        // No change of a worker precedes his admission: a change run dated before it (a company
        // run from the phase start) has nothing of him, and his registration is not read there.
        const bool wAlteracao =
            FTipoArquivoeSocial == taesS2205AltCadastral || FTipoArquivoeSocial == taesS2206AltContratual;
        if (wAlteracao && FDadosColaborador->BDDATAADMCOL > 0 && GetDataEvento() > 0 &&
            DateOf(GetDataEvento()) < DateOf(FDadosColaborador->BDDATAADMCOL))
            return false;
        const std::string wMotivo = MotivoColaboradorNaoTomado(*FDadosColaborador);
        if (!wMotivo.empty()) {
            RegistraColaboradorNaoTomado(wMotivo);
            return false;
        }
    }
    if (IsPeriodico()) {
        if (TField* f = wDao->FindField("BDCODTER"); f && f->AsInteger() > 0)
            FDadosColaborador->BDCODCOL = f->AsInteger();
        if (GetIsTerceiro()) {
            if (TField* f = wDao->FindField("BDTRIBUTACAOEXTERIOR"))
                FDadosTerceiro->BDTRIBUTACAOEXTERIOR = f->AsInteger();
            if (TField* f = wDao->FindField("BDNIF")) FDadosTerceiro->BDNIF = f->AsString();
            if (TField* f = wDao->FindField("BDDISPNIF")) FDadosTerceiro->BDDISPNIF = f->AsString();
            if (TField* f = wDao->FindField("BDDISPPAISNIF")) FDadosTerceiro->BDDISPPAISNIF = f->AsString();
        }
        FDadosColaborador->BDNOMCOL = wDao->FN("BDNOMCOL").AsString();
        if (wEmpresaLinha != FDadosEmpresa->BDCODEMP) FRefEmpregadorCarregado = -1;
        FDadosEmpresa->BDCODEMP = wEmpresaLinha;
    } else {
        GeraMatricula();
    }
    return true;
}

TDateTime TevtPadraoQDR::InicioVinculoDaLinha(TSQLMGR* prLinhas) {
    if (TField* f = prLinhas->FindField("BDDATATRFCOL"); f && !f->IsNull() && f->AsDateTime() > 0)
        return f->AsDateTime();
    return prLinhas->FN("BDDATAADMCOL").AsDateTime();
}

std::string TevtPadraoQDR::GetSqlColCon(bool prDemitidos) {
    return SelectColConSemOrdem(prDemitidos) + " order by COL.BDCODEMP, COL.BDCODCOL";
}

std::string TevtPadraoQDR::SelectColConSemOrdem(bool prDemitidos) {
    std::string wSql =
        "select COL.BDCODCOL, COL.BDCONTRCOL, COL.BDCODEMP, COL.BDCPFCOL, COL.BDDATAADMCOL, ADM.BDTIPOADMCOL, "
        "case when FGTS.BDCATEGORIAESOCIAL in (901, 401) or coalesce(COL.BDCONTRCOL, 0) <> 0 "
        "then COL.BDMATRICULASEMVINC else COL.BDMATRICULA end as BDMATRICULA, "
        "coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, CAD.BDNOMCOL, DOC.BDPISCOL, "
        "PAR.BDDATATRFCOL, FGTS.BDCATEGORIAESOCIAL "
        "from KRH_EMP_TCOLCON COL "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TRESCISAO RES on RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = COL.BDCODCOL "
        "where COL.BDCODEMP = " +
        IntSQL(FCodigoEmpresa);
    if (FCodigoColaborador != 0)
        wSql += " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
    else if (!FMultiSelectColCon.empty())
        wSql += " and " + FMultiSelectColCon;
    if (!prDemitidos && (FExportacaoInicial || FProcessoAuditor))
        wSql += " and (RES.BDDATARESCISAO is null or RES.BDDATARESCISAO > " +
                DataSQL(FDadosEmpresa->BDDATAININAOPERIOD) + ")";
    return wSql;
}

std::string TevtPadraoQDR::GetSqlTer() {
    return "select coalesce(TER.BDEXPINIESOCIALTER, 'FALSE') as BDEXPINIESOCIALTER from TTERCEIRO TER where "
           "TER.BDCODTER = " +
           IntSQL(FCodigoTerceiro);
}
