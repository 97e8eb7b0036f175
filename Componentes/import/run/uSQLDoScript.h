// What a script's own statements (pSQL … pExecutaSQL) may do: read and write the tables of the
// database being imported into, never reach past it. A statement is read as the engine reads
// it (words outside string literals, quoted names and comments, any case, anywhere in the
// text, procedure, trigger and execute block bodies included) and refused when it names users,
// roles, grants, shadows, the database file itself, another database, external files,
// functions or engines, or a text run as a statement that cannot be read before it runs.
#pragma once

#include <string>

namespace SQLDoScript {

// Empty when the statement stays inside the database; otherwise what reaches outside, in the
// clerk's words ("CREATE USER: cria um usuário no servidor Firebird").
std::string ForaDoBanco(const std::string& prSQL);

}  // namespace SQLDoScript
