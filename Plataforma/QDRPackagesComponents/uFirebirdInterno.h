// What the table-access classes need of the connection: run one statement (fetching
// every row of a query) or a whole script, in the caller's unit of work or in a
// transaction of their own; the lock rows behind TTravaBanco; the Portuguese error of an
// engine status vector. Private to this folder (and its tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "uClientDataSetQDR.h"

namespace fbinterno {

struct TResultado {
    std::vector<TFieldDef> Campos;
    std::vector<std::vector<Variant>> Linhas;
    int Afetadas = 0;
    bool TemLinhas = false;  // the statement answered rows (a query, or a procedure with outputs)
};

// prCompetencia other than 0 sets USER_SESSION.W_ANOMES first (only when the attachment holds
// another month). Outside a unit of work a query runs in a read-only transaction. The
// statement is prepared once per attachment; literals it compares by "=" are passed as
// parameters where they compare alike, so that a text built per company is prepared once.
TResultado Executar(const std::string& prSQL, const std::vector<Variant>* prParametros, int prCompetencia);
// Runs every statement in one transaction (inside a unit of work, within a savepoint when
// there are several); at the first failure everything is undone and EDatabaseError carries
// the message and the statement.
void ExecutarScript(const std::vector<std::string>& prComandos);
// Columns of the table's primary key, upper case; empty when it has none.
std::vector<std::string> ChavePrimaria(const std::string& prTabela);
// Splits script text into statements on ";" outside quotes and comments.
std::vector<std::string> DividirComandos(const std::string& prTexto);

// The error of an engine status vector (isc_arg_gds ... isc_arg_end): prPrefixo, the sentence
// of the kind of failure its codes stand for, then the engine's text as detail (a password
// given to the connection never shows). Codigo() is the first GDS code.
EDatabaseError ErroDoBanco(const intptr_t* prVetor, const std::string& prPrefixo = "");

// ---- lock rows (KRH_TRAVAS) of TTravaBanco ----
// Each resource the process holds has a transaction of its own on the process's attachment
// that wrote its row and stays open while held; a count nests the holds of the process.
// prGeracao identifies the attachment the hold was taken on: a hold that Fechar already
// released (with every other) is not released again on a later attachment.

// True, with one more hold counted, when the process already holds prRecurso.
bool AninharTrava(const std::string& prRecurso, uint64_t& prGeracao);

enum class TTentativaTrava {
    Obtida,   // the row is written; the transaction stays open
    Ocupada,  // another attachment holds it: a lock time-out, or a conflict of a try that did not wait
    // A conflict after waiting: the holder committed its row meanwhile, or the wait ran out
    // (the engine answers both alike); the caller tries again while its time lasts.
    Repetir,
};
// One try at the row of prRecurso in a new transaction that waits up to prSegundos for
// another holder (0: does not wait). Raises EDatabaseError for any other failure.
TTentativaTrava TentarTrava(const std::string& prRecurso, int prSegundos, uint64_t& prGeracao);

// Counts one release of a hold taken on prGeracao; the last one rolls the transaction back.
// Never raises: a connection already lost has released the row in the server.
void LiberarTrava(const std::string& prRecurso, uint64_t prGeracao) noexcept;

}  // namespace fbinterno
