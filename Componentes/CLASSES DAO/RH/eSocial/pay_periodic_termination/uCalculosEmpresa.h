// The calculation rows of a company run of the remuneration event, read a block of contracts at
// a time: each calculation kind's query runs once for the block's contracts (two parameters,
// the block's first and last contract code) instead of once per worker, and each worker's rows
// are then handed out in the order the query gave them; and the facts of the run's contracts
// that a query of the whole company answers at once. What is read lives as long as the run (a
// later run reads the database again); a run of one worker never uses this.
//
// Ownership: the generator owns it for its company run; the rows handed out are copies.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"

class TCalculosEmpresa {
public:
    // The column of a block query that names the contract whose query a row answers.
    static constexpr const char* cColunaContrato = "BDCODCOLCONSULTA";
    // How many of the run's contracts one block query reads.
    static constexpr size_t cContratosPorBloco = 200;

    // prContratos: the contracts the run will ask for, in the order it asks.
    explicit TCalculosEmpresa(std::vector<int> prContratos, size_t prContratosPorBloco = cContratosPorBloco);

    // The block query of one calculation kind (prChave names the kind and what else its text
    // depends on), built by prMonta once for the run; "" when the text built is not a block
    // query (it must take two parameters and name the contract of each row): that kind is then
    // read per worker.
    const std::string& Texto(const std::string& prChave, const std::function<std::string()>& prMonta);
    // Loads into prDestino the rows of contract prContrato that the block query prSQL gives
    // (read with the reference prCompetencia, once for the block holding the contract); false,
    // with prDestino untouched, when it has none.
    bool Carrega(const std::string& prSQL, int prCompetencia, int prContrato, TSQLMGR& prDestino);

    // Whether the block query prSQL can give any row: false only when it joins its kind's
    // table prTabela (alias prAlias) on the group's companies and that table holds no row of
    // them (of month prMes, when the query filters the table's own month column prColunaMes).
    // A company seldom pays every kind; each kind's block query otherwise walks every contract
    // of the block to find nothing. prSQL is a text Texto gave: the answer is kept for it, and the
    // database asked once per table and month for the run.
    bool PodeTerLinhas(const std::string& prSQL, const std::string& prTabela, const std::string& prAlias,
                       const std::string& prEmpresas, const std::string& prColunaMes, int prMes);

    // The first value (second column, when there is one) of each code (first column: a
    // contract, a pay item) that the query prSQL with prParametros gives, read once for the
    // run: what the run would otherwise ask of each worker with the query narrowed to it.
    const std::map<int, Variant>& PorCodigo(const std::string& prSQL, const std::vector<Variant>& prParametros);

private:
    struct TBloco {
        int Primeiro = 0, Ultimo = -1;  // contract codes of the block read last
        std::vector<TFieldDef> Campos;
        std::map<int, std::vector<std::vector<Variant>>> Linhas;  // by contract
    };
    void LeBloco(const std::string& prSQL, int prCompetencia, int prContrato, TBloco& prBloco);
    bool TabelaPodeTerLinhas(const std::string& prSQL, const std::string& prTabela, const std::string& prAlias,
                             const std::string& prEmpresas, const std::string& prColunaMes, int prMes);

    std::vector<int> FContratos;
    size_t FPorBloco;
    std::map<std::string, std::string> FTextos;                        // by kind
    std::map<std::string, std::map<int, Variant>> FPorCodigo;          // by query and parameters
    std::unordered_map<std::string, TBloco> FBlocos;                   // by query text
    std::map<std::string, bool> FTabelasComLinhas;                     // by table, companies and month
    std::unordered_map<const std::string*, bool> FBlocoPodeTerLinhas;  // by text of Texto
};
