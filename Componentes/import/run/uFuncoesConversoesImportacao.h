// The script functions of value conversions, the script's list of texts and the accounting
// entries: document numbers, countries, cities and states through the import's normalisers,
// digit and zero tests, decimals, padding, replacement and the repair of text whose UTF-8 was
// read one byte per character; one list of texts per import form that outlives the script; and
// the move of the entries the script pumped from the origin system (IMPTLAN entries, IMPTLCC
// cost-centre splits, IMPPLA accounts, TEMP companies, IMPTZER closings) into the product's
// entry tables, keyed by the application server and written once per company.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;
class TfrImportacaoConcorrentes;

void RegistraFuncoesConversoesImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace ConversoesImportacao {

// prTexto with the five letters that UTF-8 read as Windows-1252 turns into pairs (Ç, Ã, É, Ó, Á)
// restored; the rest unchanged.
std::string pCaracteresInvalidos(const std::string& prTexto);
// The text before the first ",", the ",", and at most prDecimais characters after it; "" for
// an empty text or one without ",". No rounding.
std::string pCasasDecimais(const std::string& prNumero, int prDecimais);

// The entries of the source copies into destination company prEmpresa (the layout prLayout
// maps the accounts). Nothing is written when the company already has entries (a second import)
// or has no standard chart. Raises the cost-centre plan message when splits come without a
// plan, and asks for the accounts still unmapped instead of writing entries without them.
void pImportaLancamentos(TfrImportacaoConcorrentes* prForm, int prEmpresa, const std::string& prLayout);
// The same for a source with branches: the entries of origin company prOrigem, each branch into
// its destination company (written only when that company has no entry yet), with the closings.
void pImportaLancamentosFiliais(TfrImportacaoConcorrentes* prForm, int prOrigem);

}  // namespace ConversoesImportacao
