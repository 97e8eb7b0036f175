// Consigned credit (a loan repaid through the payroll): which open amount of an instalment a
// pay item's class discounts, and how a pay item's value is shared out over the instalments.
// Every place that reports instalments (the demonstrative base, the remuneration and the
// termination writers) uses these two functions, so that they can never disagree.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/uObjItemRemunCredTrab.h"
#include "VCL/Currency.h"

// The payroll kind whose open amount a consigned-credit class discounts.
enum class TParcelaConsignado { pcNenhuma, pcFolha, pcFerias, pcAdiantamento };

// "0.070.1.1" (deduction in the normal payroll) -> pcFolha; "0.100.4.1" (deduction in vacation
// pay) -> pcFerias; "0.009.1.1" and "0.009.1.2" (deduction in a salary advance) ->
// pcAdiantamento; any other class -> pcNenhuma. prClasse is the class cut to four levels.
TParcelaConsignado ParcelaDaClasse(const std::string& prClasse);
// The instalment's open amount of that kind (0 for pcNenhuma), and a pointer to it.
Currency ValorDaParcela(const TObjItemRemunCredTrab& prItem, TParcelaConsignado prParcela);
Currency* ValorDaParcelaPtr(TObjItemRemunCredTrab& prItem, TParcelaConsignado prParcela);
bool EhClasseConsignado(const std::string& prClasse);

// Bank code as eSocial wants it: one character gets "00" in front, two "0"; longer unchanged.
std::string BancoConsignado(const std::string& prCodigo);

// One line of a pay item shared out over the instalments.
struct TDescontoConsignado {
    TObjItemRemunCredTrab* Parcela = nullptr;
    Currency Valor;
};

// Shares prValor out over prParcelas in order: each instalment takes its open amount of the
// class (the whole value when there is a single instalment), never more than what is left,
// and its open amount is lowered by what it took; an instalment with nothing open is skipped;
// it stops when nothing is left. 300 over 200 and 250 gives 200 and 100 (the second keeps
// 150 open). No instalment gives nothing.
std::vector<TDescontoConsignado> DistribuirConsignado(Currency prValor, const std::string& prClasse,
                                                      const std::vector<TObjItemRemunCredTrab*>& prParcelas);
