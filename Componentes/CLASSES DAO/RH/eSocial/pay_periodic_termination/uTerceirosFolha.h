// The payroll of third parties (self-employed persons paid without employment bond) as the pay
// events S-1200 and S-1210 read it: a third party is the person of its CPF (the individual
// micro-entrepreneur's CPF when it has one, else its registered document), so that a third
// party and an employee of the same CPF in the company group make one event. Every value goes
// to the database as a parameter.
#pragma once

#include <string>
#include <vector>

#include "VCL/SysUtils.h"
#include "VCL/Variant.h"

namespace terceiros {

// The condition on a third party (alias T of TTERCEIRO) whose document is the CPF prCpf
// (digits), as stored with or without punctuation; its four parameters.
std::string FiltroCpf();
std::vector<Variant> ParametrosCpf(const std::string& prCpf);

// The CPF (digits) of third party prCodTer: the micro-entrepreneur's CPF when it has one, else
// its document; "" when it has neither or the document is not a CPF (a company).
std::string CpfDoTerceiro(int prCodTer);

// The first contract of the CPF prCpf (digits) among the companies prEmpresas ("1, 2"), in
// company and contract order; {0, 0} when the person has none.
struct TContratoCpf {
    int Empresa = 0, Colaborador = 0;
};
TContratoCpf ContratoDoCpf(const std::string& prEmpresas, const std::string& prCpf);

// The third parties of company prEmpresa with a calculation in the month [prIni, prFim], in
// code order, each with its CPF (digits; "" for none): by the service date (prPorPagamento
// false, the remuneration) or by the income-tax payment date (true, the payments).
struct TTerceiroMes {
    int Codigo = 0;
    std::string Cpf;
};
std::vector<TTerceiroMes> TerceirosDoMes(int prEmpresa, TDateTime prIni, TDateTime prFim, bool prPorPagamento);

// The first company of prEmpresas where a third party of the CPF has a calculation in the
// month (same dates as above); 0 for none.
int EmpresaDoTerceiro(const std::string& prEmpresas, const std::string& prCpf, TDateTime prIni, TDateTime prFim,
                      bool prPorPagamento);

// Whether any third party has a calculation in the month in the companies prEmpresas.
bool HaCalculoNoMes(const std::string& prEmpresas, TDateTime prIni, TDateTime prFim, bool prPorPagamento);

// The calculation rows of the month's services of every third party of the CPF in the company
// group, one per pay item, in the columns the demonstrative builder reads (kind "FN", the third
// party's code as BDCODCOL, the service's date and code); prRef is the month (YYYYMM) of the
// third party's category. The parameters follow the text's order.
std::string SqlCalculosDoCpf(const std::string& prEmpresas);
std::vector<Variant> ParametrosCalculosDoCpf(const std::string& prCpf, int prRef, TDateTime prIni, TDateTime prFim);

// Nature of the activity from the third party's FGTS bond code: 1 urban, 2 rural, 0 other or
// unknown (prVinculo < 0).
int NaturezaAtividade(int prVinculo);

}  // namespace terceiros
