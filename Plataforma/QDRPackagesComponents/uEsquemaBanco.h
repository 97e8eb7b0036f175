// Builds the host database from the project's schema scripts (Banco/*.sql) and splits SQL
// script text into the statements that Firebird runs one at a time.
#pragma once

#include <string>
#include <vector>

// One statement of a script, with the line (1-based) where its text begins.
struct TComandoSQL {
    std::string Sql;
    int Linha = 0;
};

class TEsquemaBanco {
public:
    // Splits script text into statements, as isql reads it: a statement ends at the current
    // terminator (";" at first) outside quotes and comments; "SET TERM x ;" changes the
    // terminator (so procedure and trigger bodies can hold ";") and is not itself returned;
    // '...' and "..." may hold a doubled quote; "--" and /* */ comments are dropped. A last
    // statement without terminator is returned too. Raises EDatabaseError, naming the line,
    // for a quote or comment left open or a SET TERM without terminator.
    static std::vector<TComandoSQL> DividirScript(const std::string& prTexto);

    // Runs each statement of the script on the open connection, each committed on its own
    // (Firebird cannot use a table in the transaction that created it). A failure raises
    // EDatabaseError naming prOrigem, the statement's line and Firebird's message; the
    // statements before it stay applied.
    static void ExecutarScript(const std::string& prTexto, const std::string& prOrigem);

    // Creates the database prBanco (it must not exist), opens it as the process's connection
    // and runs every *.sql of prPastaBanco in file-name order. The connection stays open.
    // Raises EDatabaseError when the folder has no script, when the database cannot be
    // created, or naming the file and line of the first statement that fails. It is filled
    // without forced writes, switched on at the end unless prEscritaForcada is false (a database
    // its caller fills further and switches itself, or a test's).
    static void CriarBanco(const std::string& prBanco, const std::string& prPastaBanco, bool prEscritaForcada = true);

    // Gives a persistent table created after the schema (an import's copies) its change-journal
    // trigger, as the schema's last script gives every table: without one, no generation run
    // can prove that nothing changed. Never raises (an older database has no such procedure:
    // its runs are simply full).
    static void IncluirNoDiario(const std::string& prTabela) noexcept;

    // The *.sql files of the folder, with their paths, in file-name order.
    static std::vector<std::string> ArquivosDoEsquema(const std::string& prPastaBanco);
};
