// The script functions of the records that hang off companies and workers: holidays,
// schedules, dependants, absences, salary-increase reasons, the company's partners and the
// one who answers for it, pictures and documents stored in the database, the company's
// eSocial start, and a few duplicate checks kept for the run. Every argument that reaches a
// statement goes as a parameter (numbers read strictly first); table and column names from a
// script are checked against the database; picture paths stay under the older product's
// company folders.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;

void RegistraFuncoesHistoricoImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace HistoricoImportacao {

// The file prRelativo (either separator) under prRaiz, its folders and name matched without
// regard to case; empty when it is missing. Raises Exception when prRelativo leaves prRaiz
// (a ".." part or a drive).
std::string ArquivoSobRaiz(const std::string& prRaiz, const std::string& prRelativo);

// Queues and writes, in one script, the absences that bring worker prCodigo of company
// prCodEmp to prFaltas whole days in month prReferencia (YYYYMM): the days are taken backwards
// from the month's last weekday, skipping weekends and days that already have one. Nothing
// for a reference or a count that is not positive. Raises "Erro executando scripts em
// pLancarFaltas: …" when the database refuses.
void pLancarFaltas(int prCodEmp, int prCodigo, int prReferencia, double prFaltas);

// Brings, for each partner of company prCodEmp whose CPF (digits) is prCPF and that is a
// worker of the same company, the worker's empty personal data up from the partner and then
// the partner's empty data up from the worker. Nothing for an empty or zero CPF.
void pAtualizaSocioContribuinte(const std::string& prCodEmp, const std::string& prCPF);

}  // namespace HistoricoImportacao
