// The demo's health and safety: the environmental conditions of one worker and their S-2240,
// the worker's admission exam and its S-2220.
#pragma once

#include <string>
#include <vector>

// Seeds the SST start, the company's S-2220 and S-2240 send options and one environmental-
// condition entry of the worker (three agents, equipment for one with its requirement, a
// physician and a partner responsible for the records), generates its S-2240, then one health
// certificate with two exams and its S-2220; gives the summary lines (S-2240, then S-2220).
std::vector<std::string> DemoSST(int prEmpresa, int prColaborador);
