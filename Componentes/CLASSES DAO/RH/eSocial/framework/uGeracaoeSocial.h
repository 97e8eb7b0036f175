// The run of one event kind as the host's generation screen starts it: the generator of the
// kind (from the table of event kinds) created on a generation form, with the company, worker
// and month of the run, a progress window and the user's findings list, run through the
// kind's driver, and a summary of what the run stored.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

struct TEventoeSocial;
class TevtPadraoQDR;

struct TParametrosGeracaoeSocial {
    TTipoArquivoeSocial Tipo = taesNenhum;
    // 0: every company that uses the table (table kinds), every company of the month
    // (worker kinds, Referencia required)
    int Empresa = 0;
    int Colaborador = 0;       // 0: every worker of the company
    int Terceiro = 0;          // a self-employed third party (the kinds of workers without bond)
    int Referencia = 0;        // YYYYMM of the event; 0: the phase start of the kind
    TDateTime DataEvento = 0;  // the event's own day (a change made on that day); overrides Referencia
    int Usuario = 0;           // the user the findings are recorded for
    bool SomenteAuditar = false;
    bool ApuracaoAnual = false;  // S-1200 only: the annual 13th-salary run (perApur "YYYY")
    // S-2206 only: the change is a raise agreed back to DataEfeito (the generator's published
    // AumentoADC and DataEfeito). Raises Exception for another kind.
    bool Aumento = false;
    TDateTime DataEfeito = 0;
    // S-2250 only: the run generates the cancellation of the notice (published Cancelamento);
    // its motive, date and remark are those of the termination's cancellation record.
    bool Cancelamento = false;
    // S-2500 and S-2501 only: the labour claim's key (published ChaveProcRT); 0: every claim.
    int ChaveProcRT = 0;
    // S-1210 only: the folder the documents are written into as files instead of being stored
    // (published DiretorioExportarXML).
    std::string DiretorioExportarXML = {};
    // S-2210 only: one accident entry (published ChaveCAT); 0: every entry without an event yet.
    int ChaveCAT = 0;
    // S-2221 only: the toxicology exam (published ChaveEToxic); required, the kind sends one exam.
    int ChaveEToxic = 0;
    // A run that can prove nothing it depends on changed since the last complete run with the
    // same parameters (the same program, the same day) does no per-worker work: it gives back
    // that run's messages. A complete and clean run leaves its signature for the next one.
    bool PularSemMudanca = false;
};

struct TResultadoGeracaoeSocial {
    bool Concluida = false;  // the run reached its end (with or without findings)
    std::string Falha;       // why it did not, when it did not
    // Event rows the generator wrote, with those its follow-up generators wrote; each was
    // committed on its own, so those written before a failure stay stored.
    int EventosGravados = 0;
    // Companies left out because another run (another user) was generating the kind for
    // them; each has its notice in Mensagens. The run is still concluded.
    int EmpresasIgnoradas = 0;
    // Events whose document was refused and not stored (ill-formed, a character XML cannot
    // carry, or refused by the published schema); each has its error finding.
    int DocumentosRejeitados = 0;
    // Events not stored because their audit found an error, and workers the run could not
    // take (each with its error finding).
    int EventosBarrados = 0;
    // Findings stored for the kind (and the company of the run, when given), by type. Not
    // limited to the run's month: a table event's findings carry its validity month.
    int Erros = 0;
    int Atencoes = 0;
    int Informativos = 0;
    int Legislacao = 0;
    std::string FalhaInconformidades;  // why the findings could not be counted (e.g. connection lost)
    // The month and the layout the run used, said when it picked the month itself ("Mês ... ;
    // leiaute S-1.3 ..."); the layout alone when the month was given.
    std::string MesELeiaute;
    // Why a kind whose generator builds no document stored nothing of its own; empty otherwise.
    std::string SemDocumento;
    // A run that writes its documents to a folder instead of storing them (S-1210's
    // DiretorioExportarXML): the folder, and how many it wrote there.
    std::string PastaExportacao;
    int DocumentosExportados = 0;
    // The texts of the user's findings list, in order.
    std::vector<std::string> Mensagens;
    // A run skipped because nothing changed (PularSemMudanca): when the complete run it repeats
    // started ("dd/mm/yyyy hh:nn:ss"); its messages are in Mensagens. Empty for a run done.
    std::string SemMudancaDesde;

    std::string Resumo() const;
};

class TGeracaoeSocial {
public:
    // Runs the kind's generator. Sets the host's current company, user and month first. A
    // worker kind without a company runs its driver once per company of the month, in code
    // order, with the same generator (the counts add up); a failure stops the run there, and
    // names the company. Raises Exception for a kind without a generator, a kind run
    // directly without a company, or a worker kind without company and month; every failure
    // of the run itself, and of counting its findings afterwards, is reported in the result.
    // Every run marks the attachments with a run id of its own while it goes on (TConexaoQDR::
    // DefinirRodada). With PularSemMudanca, a run whose signature still holds (TAssinaturaRodada)
    // runs no generator; one that is complete and clean (concluded, nothing refused, barred or
    // left out, nothing asked, neither SomenteAuditar nor DiretorioExportarXML) leaves its
    // signature, and a failure to write it only makes the next run full.
    static TResultadoGeracaoeSocial Executar(const TParametrosGeracaoeSocial& prParametros);

    // The kind's entry; raises Exception when the kind has no generator to run.
    static const TEventoeSocial& EventoComGerador(TTipoArquivoeSocial prTipo);
    // One run of the generator through the kind's driver, for the company set on it.
    static void ExecutarDriver(TevtPadraoQDR& prGerador, const TEventoeSocial& prEvento);

private:
    // The run itself, once Executar has checked its parameters and set the host's context.
    static TResultadoGeracaoeSocial Rodar(const TParametrosGeracaoeSocial& prParametros, const TEventoeSocial& prEvento,
                                          bool prTodasEmpresas);

public:
    // True for a generator Executar created (owned by its generation screen): the event date
    // it was given, when any, is the first day of the run's month and stands for the month.
    static bool GeradorDoMes(const TevtPadraoQDR& prGerador);
};

// The companies that the drivers of this thread left out of their runs because another run
// held the company's generation lock of the kind past the wait. The drivers record each one;
// TGeracaoeSocial::Executar reports those of its run.
class TEmpresasIgnoradas {
public:
    static void Registrar();
    // Companies recorded on this thread since it began.
    static int Total();
};
