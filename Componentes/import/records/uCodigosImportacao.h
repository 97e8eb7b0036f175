// The find-or-create of the codes an import script asks for: the row of a product table is
// looked up by its identifying columns and, when it is missing, written with a new code one
// above the highest of its numbering scope (the whole table, or the rows of one company, plan,
// union …). Every script function that hands out such a code goes through this one helper.
//
// Numbering by "highest plus one" holds only while nobody else writes the table: the import
// runs under its exclusive access and the migration lock, and each call here reads, numbers and
// writes in one unit of work, so that a row another attachment wrote meanwhile makes the write
// fail instead of being taken over. Table and column names come from the code, never from a
// script; they are checked all the same. Values always go as parameters.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VCL/Variant.h"

// How a lookup column is compared with its value.
enum class TComparacaoCodigo {
    Igual,       // column = value
    Como,        // column like value (a "%" or "_" of the value is a wildcard)
    Nulo,        // column is null (the value is not used)
    Digitos,     // the column's digits (common punctuation removed) = the value's digits
    Maiusculas,  // upper(column) = upper(value)
};

struct TCondicaoCodigo {
    std::string Coluna;
    Variant Valor;
    TComparacaoCodigo Comparacao = TComparacaoCodigo::Igual;
};

struct TColunaCodigo {
    std::string Coluna;
    Variant Valor;
};

// One member of the pattern: where the code lives and how its row is found and written.
struct TCodigoImportacao {
    TCodigoImportacao(std::string prTabela, std::string prCodigo)
        : Tabela(std::move(prTabela)), Codigo(std::move(prCodigo)) {}
    std::string Tabela;
    std::string Codigo;     // the numbered column, and the lookup's result unless Resultado says
    std::string Resultado;  // the lookup's result column when it is not Codigo
    // The lookup: the conditions of a group joined by and, the groups by or. No group: no
    // lookup (the row is always created).
    std::vector<std::vector<TCondicaoCodigo>> Busca;
    std::vector<TColunaCodigo> Escopo;   // the numbering scope; empty: the whole table
    std::vector<TColunaCodigo> Colunas;  // written with the new code
    std::vector<std::string> Matching;   // the write's matching columns; empty: the primary key
    int Passo = 1;                       // a new code is the highest + Passo
    bool InsercaoSimples = false;        // a plain insert instead of "update or insert"
};

// A condition of the usual kind (column = value).
inline TCondicaoCodigo CondicaoIgual(std::string prColuna, Variant prValor) {
    return {std::move(prColuna), std::move(prValor), TComparacaoCodigo::Igual};
}

class TCodigosImportacao {
public:
    enum class TModo {
        ProcuraOuCria,  // the found code, else a new one
        SoCria,         // a found row answers 0; only a created one answers its code
    };

    // The lookup alone: true with prCodigo = the result column of its first row.
    static bool Procura(const TCodigoImportacao& prDef, int& prCodigo);
    // One above the highest Codigo of the scope (no row: Passo).
    static int ProximoCodigo(const TCodigoImportacao& prDef);
    // Writes the row of code prCodigo (Codigo, Escopo and Colunas).
    static void Grava(const TCodigoImportacao& prDef, int prCodigo);
    // The pattern: the lookup; when nothing is found and prPodeCriar, the next code written
    // and returned; otherwise 0. Lookup, numbering and write share one unit of work.
    static int ProcuraOuCria(const TCodigoImportacao& prDef, TModo prModo = TModo::ProcuraOuCria,
                             bool prPodeCriar = true);
};
