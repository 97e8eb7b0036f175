// The process's one connection to the host database, over Firebird's own interface.
// A plain file path opens the database in-process (embedded engine); "host/port:path"
// reaches a Firebird server. Paths are UTF-8 and may hold accents. The user and password
// come from the environment (DORVA_DB_USUARIO, DORVA_DB_SENHA) or from SetCredenciais, never
// from the code, and are never logged nor shown. Every engine failure raises EDatabaseError
// with a Portuguese sentence of what happened and what to do, then the engine's text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../VCL/Variant.h"

struct TResultadoConsulta;

// What the process asked of the database since it started, for measuring a run: statements
// prepared, statements run (prepared or immediate, savepoints included) and transactions
// started (read-only ones counted apart as well).
struct TContadoresBanco {
    uint64_t Preparos = 0;
    uint64_t Comandos = 0;
    uint64_t Imediatos = 0;  // of Comandos, those run as text, not kept prepared (each prepared anew)
    uint64_t Escritas = 0;   // of Comandos, those that are not queries (they may write)
    uint64_t Transacoes = 0;
    uint64_t TransacoesLeitura = 0;
};

class TConexaoQDR {
public:
    // Opens (or reopens) the connection; raises EDatabaseError naming the database.
    static void Abrir(const std::string& prBanco);
    // Creates an empty UTF-8 database at prBanco (a file path or host/port:path), with forced
    // writes unless prEscritaForcada is false: a database being filled from scratch, which a
    // crash meanwhile leaves to be made again, or one a test throws away.
    static void CriarBanco(const std::string& prBanco, bool prEscritaForcada = true);
    // Turns the open database's forced writes on (a database filled from scratch, before the
    // command that made it returns: its pages are then on disk) or off.
    static void DefinirEscritaForcada(bool prSim);
    // Undoes the open unit, releases the locks still held (TTravaBanco) and detaches. Never
    // raises: a connection the server or the network already dropped is only let go.
    static void Fechar();
    static bool Aberta();
    static const std::string& Banco();
    static void SetCredenciais(const std::string& prUsuario, const std::string& prSenha);

    // Explicit unit of work: statements run between Iniciar and Confirmar/Desfazer share one
    // transaction; outside it every statement commits on its own (a query in a read-only
    // transaction). Units nest by counting. A unit opened prAoLado writes (its statements and
    // scripts) while the commit
    // handed before it goes on (ConfirmarUnidadeAoFundo), on the other attachment: only for an
    // owner whose unit touches none of that unit's rows (a statement turned away by one of them
    // runs again once that commit has ended); its commit still waits for that one, and is
    // undone if that one failed.
    static void IniciarUnidade(bool prAoLado = false);
    static void ConfirmarUnidade();
    static void DesfazerUnidade();
    static bool EmUnidade();
    // Ends the outermost unit with its commit going on beside the caller, on a task thread;
    // the statements go on meanwhile on the other attachment, which sees what was committed
    // (the unit's rows once the commit ends): queries read there, a unit opened beside writes
    // there; any other statement, lock or unit that writes waits for it. prConfirmada or
    // prDesfeita runs on the caller's thread when it ends (at the next statement that waits,
    // AguardarConfirmacao or Fechar); after a failure every statement that waits raises it
    // ("Não foi possível gravar <prDescricao>: ...") until AguardarConfirmacao has, and so does
    // this call for the unit written beside it, which it undoes. A nested unit, one that wrote
    // nothing or an undone one ends at once as ConfirmarUnidade does (prConfirmada after it).
    // Only for a caller whose next queries do not need the unit's rows.
    static void ConfirmarUnidadeAoFundo(const std::string& prDescricao, std::function<void()> prConfirmada,
                                        std::function<void()> prDesfeita);
    // Waits for the commit going on, if any; raises its failure (once).
    static void AguardarConfirmacao();
    static bool ConfirmacaoPendente();

    // Changes whenever Fechar drops the attachment: what is kept per attachment (prepared
    // statements, table structures, reserved keys) is valid only for the generation it was
    // taken on.
    static uint64_t Geracao();
    // Changes with Geracao and whenever a statement changes the structure of the database:
    // what is known of the tables' columns and keys holds only while it stays the same.
    static uint64_t GeracaoEstrutura();
    static TContadoresBanco Contadores();
    // The generation run the process is in (0: none) and its kind (a number of the caller's).
    // Every attachment gets them as the session variables DORVA_RODADA and DORVA_TIPO before its
    // next statement: the database's triggers then stamp the event rows with the run and
    // journal the run's writes as its own. Kept across Fechar; the run sets 0 when it ends.
    static void DefinirRodada(int64_t prRodada, int prTipo);
    static int64_t Rodada();
    static int TipoRodada();
    // Drops the kept prepared statements whose text names prTabela, so that their next use
    // prepares them again: after its index statistics are refreshed ("set statistics index",
    // which keeps every other statement), their plans take the new figures.
    static void DescartarComandosSobre(const std::string& prTabela);
};

// While one lives, a stop the user asks (Interrupcao) also cuts the statement the engine is
// running for the process: a thread of its own looks at the note every tenth of a second and
// cancels that statement, which then fails with the engine's "operation was cancelled" (what
// the caller does with any failed statement: the unit is undone). Only statements are cut,
// never a commit or a rollback; outside one nothing is cut.
class TCorteComandos {
public:
    TCorteComandos();
    ~TCorteComandos();
    TCorteComandos(const TCorteComandos&) = delete;
    TCorteComandos& operator=(const TCorteComandos&) = delete;
    // How many statements were cut since the process started.
    static int Cortados();

private:
    struct TVigia;
    std::unique_ptr<TVigia> FVigia;
};

// A unit of work that rolls back unless committed.
class TUnidadeTrabalho {
public:
    struct TAoLado {};  // TConexaoQDR::IniciarUnidade(true)
    TUnidadeTrabalho() { TConexaoQDR::IniciarUnidade(); }
    explicit TUnidadeTrabalho(TAoLado) { TConexaoQDR::IniciarUnidade(true); }
    ~TUnidadeTrabalho();
    void Confirmar();
    // TConexaoQDR::ConfirmarUnidadeAoFundo.
    void ConfirmarAoFundo(const std::string& prDescricao, std::function<void()> prConfirmada,
                          std::function<void()> prDesfeita);
    TUnidadeTrabalho(const TUnidadeTrabalho&) = delete;
    TUnidadeTrabalho& operator=(const TUnidadeTrabalho&) = delete;

private:
    bool FEncerrada = false;
};
