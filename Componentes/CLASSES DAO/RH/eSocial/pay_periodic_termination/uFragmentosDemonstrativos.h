// Fragments of the calculation queries of the pay-item events that several kinds share: the
// bond a row is reported under after a transfer inside the group, and the service-taker
// allocation of a row with its tax unit and parameters.
#pragma once

#include <string>

namespace verbas {

// The columns BDCODEMPEVT and BDCODCOLEVT (each followed by ", "): the company and worker
// under which the row's registration is reported in the month. A contract of the same CPF and
// registration in the group (prEmpresas) that received a transfer dated in the row's reference
// (prFolha "." prRef) and left by none that month gives the transfer's destination; without a
// transfer, the row's own contract (COL2 of the calling query). prComTransferencias false (the
// group has no transfer at all) gives the row's own contract without looking.
std::string ColunasVinculoTransferido(const std::string& prFolha, const std::string& prRef,
                                      const std::string& prEmpresas, bool prComTransferencias);

// The columns BDCODEMP and BDCODCOL (each followed by ", ") of a payment statement (S-1210):
// the company and worker a payroll row of COL2 is paid under, as ColunasVinculoTransferido
// gives them, with two rules of the payroll kind prFolha (also the alias of the payroll table,
// whose reference column is prRef): the complementary payrolls FC and FCT follow only a
// transfer of reason 302 or 303, and a registration transferred out before the month keeps no
// 13th-salary advance (FAD13). prEmpresas: the group's company codes (built by the module).
// prTabela: the payroll table's alias when it is not the kind's name; prRegistro: the alias
// whose BDCODEMP and BDCODCOL are the row's own registration.
std::string GetColaboradorEmpresa(const std::string& prFolha, const std::string& prRef, const std::string& prEmpresas,
                                  const std::string& prTabela = "", const std::string& prRegistro = "COL2");

// Whether any transfer leaves or enters a company of the group prEmpresas (a list of codes).
bool GrupoTemTransferencias(const std::string& prEmpresas);

// The join condition of the allocation (alias PFN) of the order of header prH: the newest of
// its monthly rows not after prRef, so that an allocation kept over several months gives one.
std::string AlocacaoDaOrdem(const std::string& prH, const std::string& prRef);

// The joins of the row's service-taker allocation: the allocation of the header prH's order
// (PFN), the service taker's establishment and tax unit (TPCC) and its monthly parameters in
// force at prRefTomador (GPSTOM).
std::string JoinsTomador(const std::string& prH, const std::string& prRefTomador);

// The service taker's tax unit is the row's: a tax-unit type and a tax-unit code are set.
inline const char* cTomadorComLotacao = "TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> ''";

}  // namespace verbas
