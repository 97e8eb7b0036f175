// Reading the database back in the S-5002 tests: a query's rows as texts, and every table the
// import writes, which is what "the database as it was" compares.
#pragma once

#include <string>
#include <vector>

// The rows of prSQL as "a|b|c" texts, in its order.
std::vector<std::string> Linhas(const std::string& prSQL);
// Every row of every table the import writes, each prefixed with its table's name, sorted
// within its table.
std::vector<std::string> TabelasDaImportacao();
