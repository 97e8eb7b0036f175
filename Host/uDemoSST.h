// The demo's health and safety: one worker's environmental conditions (S-2240), admission exam
// (S-2220), work accident and its reopening (S-2210) and toxicology exam (S-2221).
#pragma once

#include <string>
#include <vector>

// Seeds the SST start, the company's S-2220 and S-2240 send options and one environmental-
// condition entry of the worker (three agents, equipment for one with its requirement, a
// physician and a partner responsible for the records), generates its S-2240, then one health
// certificate with two exams and its S-2220, the two CATs and their S-2210, one toxicology exam and
// its S-2221; gives the summary lines in that order.
std::vector<std::string> DemoSST(int prEmpresa, int prColaborador);
