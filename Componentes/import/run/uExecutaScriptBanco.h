// The bank table seed of the import: when the product's bank table is empty, an import script
// fills it with the fixed list of Brazilian banks (code = federation code, flag FALSE).
#pragma once

#include <string>
#include <vector>

struct TBancoSemente {
    int Codigo;
    const char* Nome;
};

// The 243 banks of the seed, in code order.
const std::vector<TBancoSemente>& BancosSemente();

// Writes every bank of the list into TBANCOS (update or insert by BDCODBAN; names cut after
// their 50th character, federation code = code, BDVELNORSOCIAL 'FALSE'), all in one unit of
// work: a database failure raises and leaves the table as it was. Rows of other codes stay.
void ExecutaScriptBanco();

// The script function pBancoVazio: the rows of TBANCOS before any seeding; when there are
// none, the table is seeded first (so 0 means "it was empty and now holds the list").
int pBancoVazio();
