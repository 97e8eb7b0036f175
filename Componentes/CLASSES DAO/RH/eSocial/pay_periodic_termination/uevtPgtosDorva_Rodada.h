// The run cache of the payments generator (its members in uevtPgtosDorva_Rodada.cpp).
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "uevtPgtosDorva.h"

struct TevtPgtosDorva::TCacheRodada {
    std::string Chave;  // group and month
    bool ContratosLidos = false;
    std::map<std::pair<int, int>, std::string> CpfDoContrato;                // CPF as stored
    std::map<std::string, std::vector<std::pair<int, int>>> ContratosDoCpf;  // in company and contract order
    std::map<std::pair<int, int>, int> PagamentoEmpresa;                     // company, month -> payday rule
    int TemAssumidos = -1;                                                   // -1: not read
    std::map<int, Currency> DeducaoDep;                                      // month -> deduction
    std::map<int, std::map<int, std::vector<std::pair<std::string, pgtos::TDependenteIR>>>> Dependentes;  // company
    // Per kind (0 fees, 1 reimbursements, 2 complementary pension), company and month read: the
    // contracts that have rows.
    std::map<std::tuple<int, int, int>, std::set<int>> ComLinhas;
    // The payroll kinds (their place in FolhasPagas) that have a calculation paid in the month
    // in any company of the group; empty until read.
    std::vector<int> FolhasDoMes;
    bool FolhasLidas = false;
    int ComTransferencias = -1;  // whether any transfer leaves or enters the group; -1: not read
};
