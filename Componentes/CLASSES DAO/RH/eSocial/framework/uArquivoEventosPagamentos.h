// The event file (KRH_ESOCIAL_TARQUIVO) as the payments event asks it: which stored payment a
// new one of the same key rectifies, the termination a payroll row was reported with, and
// whether the previous month was paid through this system.
#pragma once

#include <string>
#include <vector>

#include "uArquivoEventos.h"

namespace ArquivoEventos {

// The condition on alias prAlias (a stored payment of the key) that keeps it as the earlier
// event a new one rectifies: no sent or integrated row is linked to it (a later rectification
// stands for it), and no exclusion that is not itself superseded or excluded takes it away (after
// an exclusion the next payment is an original).
std::string PagamentoAindaVigenteSQL(const std::string& prAlias);

// "coalesce((select first 1 A.BDCODTIPO from KRH_ESOCIAL_TARQUIVO A ...), 0)": the kind of the
// newest integrated termination (S-2299 or S-2399) of the contract of alias prAlias (its
// BDCODEMP and BDCODCOL) whose month is the SQL expression prRef; 0 without one.
std::string TipoDesligamentoIntegradoSQL(const std::string& prAlias, const std::string& prRef);

// Whether company prEmpresa holds an integrated row of kind prTipo of the person at month prRef
// (YYYYMM) that this system generated: the rows taken over from other systems, whose BDMOTIVO is
// one of prMotivosFora, do not count.
bool IntegradoNoMes(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, int prRef,
                    const std::vector<std::string>& prMotivosFora);

}  // namespace ArquivoEventos
