// Statement helpers common to the test-row builders.
#pragma once

#include <functional>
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
// Drops TR_TESTE_RODADA, also for the attachments the run had already made.
void DeixarDeRecusarConfirmacao();
// From now on keeps the company and worker (BDCODEMP, BDCODCOL) of every event row inserted,
// even when its unit is undone afterwards: which events a run wrote beside a commit that was
// refused.
void AnotarEventosEscritos();
// The companies of the event rows inserted since AnotarEventosEscritos, in order ("1,2,3").
std::string EmpresasDosEventosEscritos();
// The same for their workers.
std::string ColaboradoresDosEventosEscritos();
// The number of event rows of kind prTipo of each company from 1 to prEmpresas, one digit each
// ("11000").
std::string EventosPorEmpresa(int prTipo, int prEmpresas);
// The message of the failure prRodar raised; "" when it ended without one.
std::string FalhaDaRodada(const std::function<void()>& prRodar);
// The refused-commit check of a company run of a worker kind over workers 1 to 5 of company 1,
// each with an event of kind prTipo (code prCodigo, "S-2205") to store, worker 3 named
// "TRABALHADOR 3". With worker 3's commits refused, prRodar (the run: it answers the rows its
// generator counted and puts its failure in its argument) keeps workers 1 and 2, ends naming
// worker 3's event and undoes worker 4's, written beside it; with the refusal gone it stores
// the other three.
void ConfereRecusaNaRodadaDeCinco(int prTipo, const std::string& prCodigo,
                                  const std::function<int(std::string&)>& prRodar);
