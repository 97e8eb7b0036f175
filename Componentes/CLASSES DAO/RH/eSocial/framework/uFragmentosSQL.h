// SQL fragments the generators compose in many statements, written once: an event kind as
// SQL, the month of a date, the row of a monthly table in force at a month, and the select of
// a key's earlier events with the columns the generator base reads from it.
#pragma once

#include <string>

#include "QDRPackagesComponents/Uutilesocial.h"

// "5" — BDCODTIPO of a kind, for SQL text built by the generators (the number is the
// TTipoArquivoeSocial value, which the table of event kinds gives as its Numero).
std::string TipoSQL(TTipoArquivoeSocial prTipo);

// YYYYMM of a date column or expression: "(extract(year from X) * 100 + extract(month from X))".
// The same value as the schema's AAAAMM(X), written inline so that an index on X still serves.
std::string MesDeSQL(const std::string& prData);

// The reference (prColunaRef) of the row of a monthly table in force at prRef: the latest
// one not after it, among the rows of prTabela (alias prAlias) that prFiltro selects.
// "(select max(A.REF) from TABELA A where <filtro> and A.REF <= <ref>)"; prFiltro may be empty
// (a table of the whole system, one row set a month).
std::string RefEmVigorSQL(const std::string& prTabela, const std::string& prAlias, const std::string& prColunaRef,
                          const std::string& prFiltro, const std::string& prRef);

// The select of prColunas from the row of a monthly table in force at prRef, for lookups that
// read a column and may meet several rows of the same reference (one of them is taken):
// "select first 1 <colunas> from TABELA A where <filtro> and A.REF <= <ref> order by A.REF desc".
// prAlias and prFiltro may be empty; a subselect wraps it in parentheses.
std::string LinhaEmVigorSQL(const std::string& prColunas, const std::string& prTabela, const std::string& prAlias,
                            const std::string& prColunaRef, const std::string& prFiltro, const std::string& prRef);

// What a generator says of the select of its key's earlier events; the generator base
// (TevtPadraoQDR::SelectEventosAnteriores) writes the columns it reads.
struct TSelectEventosAnteriores {
    std::string Primeiros;                            // "first 1 " or ""
    std::string Extras;                               // further columns, each followed by ", " ("ARQ.BDDATAEFEITO, ")
    std::string Origem = "KRH_ESOCIAL_TARQUIVO ARQ";  // the from clause before the document's join
    std::string Linha = "ARQ";                        // alias of the row whose columns are read
    std::string Chave = "ARQ";                        // alias whose BDCHAVE is read
    bool DocumentoObrigatorio = false;                // inner join: a row without its document is left out
    std::string Onde;                                 // the condition, without "where"
    std::string Ordem;                                // " order by ..." or ""
};
