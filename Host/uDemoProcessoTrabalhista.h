// The demo's labour claim: a court claim of a worker with two contracts, the charges paid on
// it in one month to two workers (one with income tax on accumulated income, with lawyers and
// alimony, the other with dependants), and its S-2500 and S-2501 events.
#pragma once

#include <string>

// The claim and the month its charges are paid in (YYYYMM).
constexpr int cChaveProcessoDemo = 1;
constexpr int cMesPagamentoProcessoDemo = 202402;

// Writes the claim of company prEmpresa for its worker prColaborador (CPF prCpf, as typed), with
// its contracts and charges, and the labour-court phase start (2023-10-01) of the company.
// Raises Exception when the rows cannot be written.
void SemearProcessoTrabalhista(int prEmpresa, int prColaborador, const std::string& prCpf);

// Seeds the demo company's claim and stores its S-2500 and S-2501; answers the summary line.
std::string GerarProcessoTrabalhistaDemo(int prEmpresa);
