// The guard of the pay events (S-1200, S-2299, S-2399) against naming a pay item that no
// pay-item table event (S-1010) can declare in the event's month: the government refuses a
// demonstrative whose item is in no S-1010 valid in its period.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class TDemonstrativo;
class TevtPadraoQDR;

namespace verbas {

// The codes of the payroll's pay items the demonstratives name with a value (every period of
// every demonstrative). Items the system makes up (codes that are not numbers) are left out:
// their own S-1010 is sent when they are made.
std::set<int> CodigosDasRubricas(const std::vector<TDemonstrativo*>& prDemonstrativos);

// One sentence per item of prCodigos, in code order, that no S-1010 can declare in month prRef
// (YYYYMM): without a version of the item (KRH_BASE_TVERBAS_REF) in force then, or without its
// eSocial nature (KRH_BASE_TRUBRICAESOCIAL_VER); with prEmpresa above 0, also an item whose
// S-1010 validities the company (or its head office) sent (KRH_ESOCIAL_TRUBRICAS) all start
// after prRef: the table event of the month's version was never sent. Empty when every item
// can be declared.
// prConferidas, when given, keeps each item's answer (its sentence, "" when none) by (item,
// prRef, prEmpresa), so that a run asks the database once an item.
std::vector<std::string> RubricasSemDeclaracao(
    const std::set<int>& prCodigos, int prRef, int prEmpresa = 0,
    std::map<std::tuple<int, int, int>, std::string>* prConferidas = nullptr);

// The guard a pay event runs once its demonstratives are built, before it writes a document:
// true when every item they name can be declared in month prRef; else the event is held back
// (prGerador records one error finding naming the items and counts the event as stopped, so
// that the run ends partial) and false. A later run that passes clears the finding.
bool ConfereRubricasDeclaradas(TevtPadraoQDR& prGerador, const std::vector<TDemonstrativo*>& prDemonstrativos,
                               int prRef, int prEmpresa, int prColaborador);

}  // namespace verbas
