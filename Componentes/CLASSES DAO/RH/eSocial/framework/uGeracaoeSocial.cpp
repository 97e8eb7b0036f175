// The run of one event kind as the host's generation screen starts it.
#include "uGeracaoeSocial.h"

#include <sys/stat.h>

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "uAssinaturaRodada.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

namespace {

const char* const cTelaProcessoAuditor = "TfrProcessoAuditoreSocial";

// The screen the run stands on: the host's audit-and-generation process screen, a form, so
// that the generator's progress window finds one, and the screen every auditor answers with
// all its rules: a run audits each event before storing it, and an error stops the event.
// (The headless form of the platform cannot share a unit with the dialog declarations, whose
// modal-result constants clash with its own.)
class TfrGeracaoEventoseSocial : public TComponent {
public:
    TfrGeracaoEventoseSocial() : TComponent(nullptr) {
        SetName("frGeracaoEventoseSocial");
        SetClassName(cTelaProcessoAuditor);
    }
    bool IsForm() const override { return true; }
};

// The findings stored for the kind, by type: the run's own, of its company and its worker when
// it has one, and for a periodic kind of its month (another worker's or month's findings are not
// this run's; a table's findings are stored under the table's month, not the run's).
void ContaInconformidades(const TParametrosGeracaoeSocial& p, TResultadoGeracaoeSocial& r) {
    std::string wSQL = "select BDTIPO, count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = " +
                       IntSQL(static_cast<int>(p.Tipo));
    if (p.Empresa != 0) wSQL += " and BDCODEMP = " + IntSQL(p.Empresa);
    if (p.Colaborador > 0) wSQL += " and BDCOLCON = " + IntSQL(p.Colaborador);
    const int wMes = p.DataEvento > 0 ? TDateTime_QDR::GetAnoMes(p.DataEvento) : p.Referencia;
    if (wMes > 0 && TTabelaEventoseSocial::EhFamilia(p.Tipo, TFamiliaEvento::fePeriodico))
        wSQL += " and BDREFINC = " + IntSQL(wMes);
    wSQL += " group by BDTIPO";
    TSQLMGRPool q;
    q->CommandText(wSQL, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        const int n = q->FN("N").AsInteger();
        switch (q->FN("BDTIPO").AsInteger()) {
            case TInconformidade::cErro:
                r.Erros += n;
                break;
            case TInconformidade::cAtencao:
                r.Atencoes += n;
                break;
            case TInconformidade::cInformativo:
                r.Informativos += n;
                break;
            case TInconformidade::cLegislacao:
                r.Legislacao += n;
                break;
            default:
                break;
        }
    }
}

// The count reads the database, which may be what failed (a lost connection): the result
// still goes back, with why the findings were not counted, so that the caller shows what the
// run did.
void ContaInconformidadesOuFalha(const TParametrosGeracaoeSocial& p, TResultadoGeracaoeSocial& r) {
    try {
        ContaInconformidades(p, r);
    } catch (const std::exception& e) {
        r.Erros = r.Atencoes = r.Informativos = r.Legislacao = 0;
        r.FalhaInconformidades = e.what();
    }
}

// The companies a worker kind runs for when no company is given: every company with a
// monthly row on or before the run's month (those the per-reference company view answers
// for that month), in code order.
std::vector<int> EmpresasDaReferencia(int prReferencia) {
    TSQLMGRPool q;
    q->CommandText("select BDCODEMP from TEMPRESAS_REF where BDREFEMP <= " + IntSQL(prReferencia) +
                       " group by BDCODEMP order by BDCODEMP",
                   eaNone);
    std::vector<int> w;
    for (q->First(); !q->Eof(); q->Next()) w.push_back(q->FN("BDCODEMP").AsInteger());
    return w;
}

// The month a run without one works in: the company's phase start of the kind's group (a
// worker kind dates each event by its own fact, from that start on).
std::string MesEscolhido(const TEventoeSocial& prEvento, int prEmpresa) {
    const char* wColuna = "BDDATAINITABELA";
    std::string wAntes = "Mês: ", wTexto = "início das tabelas da empresa";
    if (prEvento.Driver == TDriverEvento::deColConTerc) {
        wColuna = "BDDATAININAOPERIOD";
        wAntes = "Mês: o de cada evento, desde ";
        wTexto = "início dos eventos não periódicos da empresa";
    } else if (prEvento.Driver == TDriverEvento::deDireto && prEvento.Familia == TFamiliaEvento::fePeriodico) {
        wColuna = "BDDATAINIPERIOD";
        wTexto = "início dos eventos periódicos da empresa";
    } else if (prEvento.Driver == TDriverEvento::deDireto) {
        // A non-periodic kind run per company (S-2221, S-2500, S-2501): its facts start with
        // the non-periodic phase.
        wColuna = "BDDATAININAOPERIOD";
        wTexto = "início dos eventos não periódicos da empresa";
    }
    TSQLMGRPool q;
    q->CommandTextParams(std::string("select ") + wColuna + " as D from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
                         {Variant(prEmpresa)}, eaNone);
    if (q->IsEmpty() || q->FN("D").IsNull()) return "Mês: nenhum (a empresa não tem as datas de início do eSocial)";
    return wAntes + FormatDateTime("yyyy-mm", q->FN("D").AsDateTime()) + " (" + wTexto + ")";
}

// One line on the month and layout of the run (the layout is always picked by the marker file).
std::string MesELeiaute(const TParametrosGeracaoeSocial& p, const TEventoeSocial& prEvento, TevtPadraoQDR& prGerador) {
    const std::string wLeiaute = prGerador.EhLayout_1_2() ? "S-1.2 (o arquivo marcador c:\\layout_1_2.qdr existe)"
                                                          : "S-1.3 (sem o arquivo marcador c:\\layout_1_2.qdr)";
    if (p.Referencia != 0 || p.DataEvento > 0 || p.Empresa == 0) return "Leiaute: " + wLeiaute;
    return MesEscolhido(prEvento, p.Empresa) + "; leiaute " + wLeiaute;
}

// Why a kind that builds no document stored nothing of its own.
std::string SemDocumento(const TEventoeSocial& prEvento) {
    switch (prEvento.SemDocumento) {
        case TSemDocumento::sdRegeneraTrabalhadores:
            return "O " + prEvento.Codigo +
                   " não grava evento próprio: é feito nas telas de cadastro, e uma alteração regera as admissões e "
                   "alterações contratuais gravadas dos colaboradores que ela afeta.";
        case TSemDocumento::sdMemoriaTela:
            return "O " + prEvento.Codigo +
                   " não grava evento: guarda só a memória da tela de cadastro dos ambientes de trabalho.";
        case TSemDocumento::sdSemLeiaute:
            break;
    }
    return "O " + prEvento.Codigo + " não tem documento nos leiautes em vigor: a geração não grava evento dele.";
}

// The generator's published settings of a raise (S-2206) and of a cancellation (S-2250).
void AplicaOpcoesDoTipo(const TParametrosGeracaoeSocial& p, const TEventoeSocial& prEvento, TevtPadraoQDR& g) {
    if (p.Aumento) {
        if (p.Tipo != taesS2206AltContratual)
            throw Exception("O aumento com data de efeito só se aplica ao S-2206, não ao " + prEvento.Codigo + ".");
        if (p.DataEfeito <= 0) throw Exception("Informe a data de efeito do aumento.");
        g.SetPropValue("AumentoADC", Variant(true));
        g.SetPropValue("DataEfeito", Variant::FromDate(p.DataEfeito));
    }
    if (p.Cancelamento) {
        if (p.Tipo != taesS2250AvPrevio)
            throw Exception("O cancelamento só se aplica ao aviso prévio (S-2250), não ao " + prEvento.Codigo + ".");
        g.SetPropValue("Cancelamento", Variant(true));
    }
    if (p.ChaveProcRT != 0) g.SetPropValue("ChaveProcRT", Variant(p.ChaveProcRT));
    if (!p.DiretorioExportarXML.empty()) {
        if (p.Tipo != taesS1210Pgtos)
            throw Exception("A exportação para pasta só se aplica aos pagamentos (S-1210), não ao " + prEvento.Codigo +
                            ".");
        g.SetPropValue("DiretorioExportarXML", Variant(p.DiretorioExportarXML));
    }
    if (p.ChaveCAT != 0) {
        if (p.Tipo != taesS2210CAT)
            throw Exception("A chave da CAT só se aplica ao S-2210, não ao " + prEvento.Codigo + ".");
        g.SetPropValue("ChaveCAT", Variant(p.ChaveCAT));
    }
    if (p.ChaveEToxic != 0) {
        if (p.Tipo != taesS2221Toxic)
            throw Exception("A chave do exame toxicológico só se aplica ao S-2221, não ao " + prEvento.Codigo + ".");
        g.SetPropValue("ChaveEToxic", Variant(p.ChaveEToxic));
    }
}

// ---- the repeat of a complete run ----

// A file's size and modification time ("-" when it is missing): a rebuilt program, a marker
// file or a folder of schemas put in place changes it.
std::string Identidade(const std::string& prCaminho) {
    struct stat st;
    if (stat(prCaminho.c_str(), &st) != 0) return "-";
    return std::to_string(static_cast<long long>(st.st_size)) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// Everything a run's documents depend on that is not in the database: every parameter, the
// program, the day, the host's settings the generators read, the marker files and the schemas.
std::string ChaveDaRodada(const TParametrosGeracaoeSocial& p) {
    static_assert(sizeof(TParametrosGeracaoeSocial) == 104,
                  "a new parameter changes the run's documents: put it in the key below, then fix this size");
    const TContextoHost& c = ContextoHost();
    auto wData = [](TDateTime d) { return d > 0 ? FormatDateTime("yyyy-mm-dd", d) : std::string("-"); };
    std::string w = "v1|" + std::to_string(static_cast<int>(p.Tipo)) + "|" + std::to_string(p.Empresa) + "|" +
                    std::to_string(p.Colaborador) + "|" + std::to_string(p.Terceiro) + "|" +
                    std::to_string(p.Referencia) + "|" + wData(p.DataEvento) + "|" + std::to_string(p.Usuario) + "|" +
                    std::to_string(p.SomenteAuditar) + std::to_string(p.ApuracaoAnual) + std::to_string(p.Aumento) +
                    std::to_string(p.Cancelamento) + std::to_string(p.PularSemMudanca) + "|" + wData(p.DataEfeito) +
                    "|" + std::to_string(p.ChaveProcRT) + "|" + std::to_string(p.ChaveCAT) + "|" +
                    std::to_string(p.ChaveEToxic) + "|" + p.DiretorioExportarXML;
    w += "|exe=" + Identidade("/proc/self/exe") + "|hoje=" + FormatDateTime("yyyy-mm-dd", c.Hoje()) + "|" +
         c.WP_DATA_ATUAL + "|" + std::to_string(c.WP_PERSONALIZACAO_CODIGO) + "|" + std::to_string(c.ProjectDebug) +
         std::to_string(c.ServicoDorva) + std::to_string(c.ServicoDorvaConsole) +
         std::to_string(c.ImportandoConcorrentes) + "|" + std::to_string(c.TipoImportacaoConcorrentes) + "|" +
         std::string(1, c.TipoProcesso) + "|" + std::to_string(c.CodigoSistema) + "|" + c.NomeProduto + "|" +
         c.NomeProdutoESocial + "|" + c.VersaoProduto();
    for (const char* m : {"c:\\layout_1_2.qdr", "C:\\esocial_dorva.txt"}) w += "|" + Identidade(c.CaminhoLocal(m));
    const std::string wEsquemas = TValidadorEsquemaeSocial::PastaEsquemas();
    w += "|" + wEsquemas + "=" + Identidade(wEsquemas);
    return w;
}

// Marks the attachments with the run and its kind while it lives (its writes are then journaled
// as its own, and its event rows carry it); the mark before it comes back after.
class TMarcaRodada {
public:
    TMarcaRodada(int64_t prRodada, TTipoArquivoeSocial prTipo)
        : FAnterior(TConexaoQDR::Rodada()), FTipoAnterior(TConexaoQDR::TipoRodada()) {
        TConexaoQDR::DefinirRodada(prRodada, static_cast<int>(prTipo));
    }
    ~TMarcaRodada() { TConexaoQDR::DefinirRodada(FAnterior, FTipoAnterior); }
    TMarcaRodada(const TMarcaRodada&) = delete;
    TMarcaRodada& operator=(const TMarcaRodada&) = delete;

private:
    int64_t FAnterior;
    int FTipoAnterior;
};

// A run whose signature the next one may trust: it went to its end and left nothing out, it
// stored what it built (not only its findings, not files in a folder) and asked no one.
bool RodadaLimpa(const TParametrosGeracaoeSocial& p, const TResultadoGeracaoeSocial& r, bool prPerguntou) {
    return r.Concluida && r.DocumentosRejeitados == 0 && r.EventosBarrados == 0 && r.EmpresasIgnoradas == 0 &&
           !p.SomenteAuditar && p.DiretorioExportarXML.empty() && !prPerguntou && r.FalhaInconformidades.empty();
}

// The result of a run skipped because nothing changed since the complete run of prAssinatura:
// its month and layout line and its messages, as stored, and the findings counted as usual.
TResultadoGeracaoeSocial Repetida(const TParametrosGeracaoeSocial& p, const TEventoeSocial& prEvento,
                                  const TAssinaturaValida& prAssinatura) {
    TResultadoGeracaoeSocial r;
    r.Concluida = true;
    r.SemMudancaDesde = prAssinatura.Quando;
    if (!prAssinatura.Mensagens.empty()) {
        r.MesELeiaute = prAssinatura.Mensagens.front();
        r.Mensagens.assign(prAssinatura.Mensagens.begin() + 1, prAssinatura.Mensagens.end());
    }
    if (!prEvento.GeraXML) r.SemDocumento = SemDocumento(prEvento);
    ContaInconformidadesOuFalha(p, r);
    return r;
}

thread_local int tEmpresasIgnoradas = 0;

}  // namespace

void TEmpresasIgnoradas::Registrar() {
    ++tEmpresasIgnoradas;
}
int TEmpresasIgnoradas::Total() {
    return tEmpresasIgnoradas;
}

std::string TResultadoGeracaoeSocial::Resumo() const {
    std::string w = Concluida ? "Geração concluída." : "Geração interrompida: " + Falha;
    if (!SemMudancaDesde.empty())
        w += "\nNada mudou desde a geração completa de " + SemMudancaDesde +
             ": nenhum colaborador foi lido de novo; as mensagens são as daquela geração.";
    if (!MesELeiaute.empty()) w += "\n" + MesELeiaute;
    if (!SemDocumento.empty()) w += "\n" + SemDocumento;
    if (!PastaExportacao.empty())
        w += "\nDocumentos exportados: " + std::to_string(DocumentosExportados) + " em " + PastaExportacao +
             " (não gravados no banco)";
    if (Concluida || EventosGravados == 0)
        w += "\nEventos gravados: " + std::to_string(EventosGravados);
    else
        w += "\nEventos gravados antes da interrupção: " + std::to_string(EventosGravados) +
             " (continuam gravados; gere o evento novamente para completar)";
    if (DocumentosRejeitados > 0)
        w += "\nDocumentos recusados e não gravados: " + std::to_string(DocumentosRejeitados) +
             " documento(s) recusado(s) (veja as inconformidades de erro; corrija o cadastro e gere novamente)";
    if (EventosBarrados > 0)
        w += "\nEventos barrados pela auditoria: " + std::to_string(EventosBarrados) +
             " (veja as inconformidades de erro; corrija o cadastro e gere novamente)";
    if (EmpresasIgnoradas > 0)
        w += "\nEmpresas não geradas porque outro usuário gerava o mesmo evento: " + std::to_string(EmpresasIgnoradas) +
             " (gere-as novamente quando ele terminar)";
    if (!FalhaInconformidades.empty())
        w += "\nInconformidades gravadas do evento: não foi possível contá-las: " + FalhaInconformidades;
    else
        w += "\nInconformidades gravadas do evento: " + std::to_string(Erros) + " erro(s), " +
             std::to_string(Atencoes) + " de atenção, " + std::to_string(Informativos) + " informativa(s), " +
             std::to_string(Legislacao) + " de legislação";
    return w;
}

const TEventoeSocial& TGeracaoeSocial::EventoComGerador(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* wEvento = TTabelaEventoseSocial::PorTipo(prTipo);
    if (wEvento == nullptr || !wEvento->Fabrica || wEvento->Driver == TDriverEvento::deNenhum)
        throw Exception("O evento " + (wEvento ? wEvento->Codigo : std::string("informado")) +
                        " não tem gerador no sistema.");
    return *wEvento;
}

bool TGeracaoeSocial::GeradorDoMes(const TevtPadraoQDR& prGerador) {
    // The object itself, not its class name: the host's audit screen carries the same name.
    return dynamic_cast<const TfrGeracaoEventoseSocial*>(prGerador.Owner()) != nullptr;
}

void TGeracaoeSocial::ExecutarDriver(TevtPadraoQDR& prGerador, const TEventoeSocial& prEvento) {
    switch (prEvento.Driver) {
        case TDriverEvento::deTabela:
            prGerador.ExecuteTabela(false);
            break;
        case TDriverEvento::deColConTerc:
            prGerador.ExecuteColCon_Terc(false);
            break;
        default:
            prGerador.ExecuteDireto();
            break;
    }
}

TResultadoGeracaoeSocial TGeracaoeSocial::Executar(const TParametrosGeracaoeSocial& prParametros) {
    const TEventoeSocial* wEvento = &EventoComGerador(prParametros.Tipo);
    // A worker kind without a company runs for every company of the month, as a table kind
    // runs for every company that uses the table; a kind run directly needs its company.
    const bool wTodasEmpresas = prParametros.Empresa == 0 && wEvento->Driver == TDriverEvento::deColConTerc;
    if (wEvento->Driver == TDriverEvento::deDireto && prParametros.Empresa == 0)
        throw Exception("Informe a empresa para gerar o evento " + wEvento->Codigo + ".");
    if (wTodasEmpresas && prParametros.Referencia == 0)
        throw Exception("Informe a referência para gerar o evento " + wEvento->Codigo + " de todas as empresas.");

    TContextoHost& wContexto = ContextoHost();
    wContexto.WP_EMPRESA = prParametros.Empresa;
    wContexto.WP_CODIGOUSUARIO = prParametros.Usuario;
    if (prParametros.Referencia != 0) wContexto.WP_REFERENCIA = prParametros.Referencia;
    if (prParametros.DataEvento > 0) wContexto.WP_REFERENCIA = TDateTime_QDR::GetAnoMes(prParametros.DataEvento);

    std::optional<TAssinaturaRodada> wAssinatura;
    if (prParametros.PularSemMudanca) {
        wAssinatura.emplace(ChaveDaRodada(prParametros), prParametros.Tipo);
        if (const std::optional<TAssinaturaValida> a = wAssinatura->Valida())
            return Repetida(prParametros, *wEvento, *a);
    }
    // Without a run id (a database older than the journal) the run is done and never signed.
    int64_t wRodada = 0;
    try {
        wRodada = TAssinaturaRodada::NovaRodada();
    } catch (const std::exception&) {
        wAssinatura.reset();
    }
    const TMarcaRodada wMarca(wRodada, prParametros.Tipo);
    // Measured before the run reads anything: a change committed meanwhile is newer than them.
    if (wAssinatura) {
        try {
            wAssinatura->Medir(wRodada, wContexto.Agora());
        } catch (const std::exception&) {
            wAssinatura.reset();
        }
    }
    const uint64_t wDialogosAntes = TDialogosQDR::Mostrados();
    TResultadoGeracaoeSocial r = Rodar(prParametros, *wEvento, wTodasEmpresas);
    if (wAssinatura && RodadaLimpa(prParametros, r, TDialogosQDR::Mostrados() != wDialogosAntes)) {
        std::vector<std::string> wGuardadas{r.MesELeiaute};
        wGuardadas.insert(wGuardadas.end(), r.Mensagens.begin(), r.Mensagens.end());
        wAssinatura->Gravar(wGuardadas);
    }
    return r;
}

TResultadoGeracaoeSocial TGeracaoeSocial::Rodar(const TParametrosGeracaoeSocial& prParametros,
                                                const TEventoeSocial& prEvento, bool prTodasEmpresas) {
    const TEventoeSocial* wEvento = &prEvento;
    const bool wTodasEmpresas = prTodasEmpresas;
    TContextoHost& wContexto = ContextoHost();
    TResultadoGeracaoeSocial r;
    // The generation screen: it owns the generator, its progress window and findings list.
    auto wTela = std::make_unique<TfrGeracaoEventoseSocial>();
    auto* wLista = new TInconsistencias_QDR(wTela.get());
    TfrStatusProcesso* wBarra = TfrStatusProcesso::createStatusProcess(wTela.get(), tspDoubleProgress);
    // The primary line counts the run's companies; the driver names the one it works on.
    wBarra->Abrir("Geração do evento " + wEvento->Codigo, 1);
    TevtPadraoQDR* wGerador = TTabelaEventoseSocial::CriarGerador(prParametros.Tipo, wTela.get());
    wGerador->SetCodigoEmpresa(prParametros.Empresa);
    wGerador->SetCodigoColaborador(prParametros.Colaborador);
    wGerador->SetCodigoTerceiro(prParametros.Terceiro);
    AplicaOpcoesDoTipo(prParametros, *wEvento, *wGerador);
    if (prParametros.DataEvento > 0) {
        wGerador->SetDataEvento(DateOf(prParametros.DataEvento));
    } else if (prParametros.Referencia != 0) {
        TDateTime wData = 0;
        if (!TryEncodeDate(prParametros.Referencia / 100, prParametros.Referencia % 100, 1, wData))
            throw Exception("Referência inválida: " + std::to_string(prParametros.Referencia));
        wGerador->SetDataEvento(wData);
    }
    wGerador->SetProcessoAuditor(prParametros.SomenteAuditar);
    wGerador->SetApuracaoAnual(prParametros.ApuracaoAnual);
    wGerador->SetInconsistencia(wLista);
    wGerador->SetBarraProgressao(wBarra);
    const int wIgnoradasAntes = TEmpresasIgnoradas::Total();
    int wEmpresaAtual = 0;  // the company of a run over every company, while it runs
    try {
        // A company done moves the primary line on, unless the driver counts there itself (a
        // table kind's run over the companies that use the table).
        auto wEmpresaFeita = [wBarra](int prFeitas, int prTotal) {
            if (wBarra->Estado().TotalPrimario == prTotal) wBarra->SetPosicaoPrimario(prFeitas);
        };
        if (!wTodasEmpresas) {
            ExecutarDriver(*wGerador, *wEvento);
            wEmpresaFeita(1, 1);
        } else {
            // One driver run per company: each holds its company's lock for its own run and
            // counts the company as left out when another run holds it.
            const std::vector<int> wEmpresas = EmpresasDaReferencia(prParametros.Referencia);
            const int wTotal = static_cast<int>(wEmpresas.size());
            wBarra->SetTotalPrimario(wTotal);
            for (int i = 0; i < wTotal; ++i) {
                wEmpresaAtual = wEmpresas[static_cast<size_t>(i)];
                wContexto.WP_EMPRESA = wEmpresaAtual;
                wGerador->SetCodigoEmpresa(wEmpresaAtual);
                ExecutarDriver(*wGerador, *wEvento);
                wEmpresaFeita(i + 1, wTotal);
            }
            wEmpresaAtual = 0;
        }
        r.Concluida = true;
    } catch (const std::exception& e) {
        r.Falha = (wEmpresaAtual != 0 ? "Empresa " + std::to_string(wEmpresaAtual) + ": " : std::string()) + e.what();
    } catch (...) {
        r.Falha = "erro inesperado na geração do evento " + wEvento->Codigo;
    }
    if (wTodasEmpresas) wContexto.WP_EMPRESA = 0;
    wBarra->Finalizar();
    // With the follow-up events the run stored through other kinds' generators.
    r.EventosGravados = wGerador->QtdEventosGravados() + wGerador->QtdVinculadosMantidos();
    r.DocumentosRejeitados = wGerador->QtdDocumentosRejeitados();
    r.EventosBarrados = wGerador->QtdEventosBarrados();
    if (!prParametros.DiretorioExportarXML.empty()) {
        r.PastaExportacao = prParametros.DiretorioExportarXML;
        r.DocumentosExportados = wGerador->GetPropValue("QtdDocumentosExportados").AsInteger();
    }
    r.EmpresasIgnoradas = TEmpresasIgnoradas::Total() - wIgnoradasAntes;
    if (!wEvento->GeraXML) r.SemDocumento = SemDocumento(*wEvento);
    for (int i = 0; i < wLista->Count(); ++i) r.Mensagens.push_back(wLista->Items(i)->Caption());
    // Without the line when the phase cannot be read (a lost connection): the count below says why.
    try {
        r.MesELeiaute = MesELeiaute(prParametros, *wEvento, *wGerador);
    } catch (const std::exception&) {
        r.MesELeiaute.clear();
    }
    ContaInconformidadesOuFalha(prParametros, r);
    return r;
}
