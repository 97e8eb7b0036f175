// The demo's payroll cases beside the monthly payroll: the annual 13th salary of 2023, a
// dismissal by transfer to another company of the group and an intermittent worker's call.
#pragma once

#include <string>
#include <vector>

// The code of the demo's intermittent worker (category 111), hired with the others.
const int cDemoIntermitente = 9;

// Seeds, before the month is reported: the temporary worker's (5) 13th salary of 2023, paid on
// 2023-12-20; the teacher's (6) transfer to another company of the group on 2024-01-31
// (termination motive 11: her January pay stays in the S-1200); the intermittent worker's call
// of 2024-01-15 to 2024-01-17, paid on 2024-01-25.
void SemearCasosDaFolha(int prEmpresa);

// Generates the S-2299 of the transfer (after the month's S-1200, which keeps her pay); gives
// its summary line.
std::string DemoTransferencia(int prEmpresa);

// Generates the annual remuneration of 2023 and the payments of December 2023 (the 13th
// salary); gives their summary lines.
std::vector<std::string> DemoDecimoTerceiro(int prEmpresa);
