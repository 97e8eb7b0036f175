// The demo's health and safety: the environmental conditions of one worker and their S-2240.
#pragma once

#include <string>

// Seeds the SST start, the company's S-2240 send option and one environmental-condition entry
// of the worker (three agents, equipment for one with its requirement, a physician and a
// partner responsible for the records), generates its S-2240 and gives the summary line.
std::string DemoSST(int prEmpresa, int prColaborador);
