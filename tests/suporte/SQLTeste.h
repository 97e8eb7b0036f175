// Statement helpers common to the test-row builders.
#pragma once

#include <string>
#include <vector>

#include "VCL/Variant.h"

// Runs one statement ("?" parameters) in a transaction of its own on the open connection.
void ExecutarSQL(const std::string& prSQL, const std::vector<Variant>& prParametros = {});
// YYYYMM of a date; 0 for a date that is not above 0.
int ReferenciaDe(TDateTime prData);
// Has every commit of a transaction that stored an event row of worker prColaborador refused by
// the database ("confirmação recusada pelo teste"), until the trigger TR_TESTE_RODADA is dropped.
void RecusarConfirmacaoDoColaborador(int prColaborador);
// The same for an event row of company prEmpresa.
void RecusarConfirmacaoDaEmpresa(int prEmpresa);
