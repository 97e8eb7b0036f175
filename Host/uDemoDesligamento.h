// The demo's termination: a worker hired in 2023 and dismissed in January 2024.
#pragma once

#include <string>
#include <vector>

// Seeds worker 20 (a copy of worker 6's contract, hired on 2023-06-01, with the payrolls of
// December 2023 and January 2024), dismisses it without cause on 2024-01-12 with the notice
// paid, alimony and a loan guaranteed by the FGTS, and generates its S-2299, which asks for the
// S-1200 of December 2023; gives the summary line.
std::vector<std::string> DemoDesligamento(int prEmpresa);
