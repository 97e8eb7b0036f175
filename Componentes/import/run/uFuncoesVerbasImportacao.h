// The script functions about pay items and code mappings: the previous system's pay items,
// classes, reasons, unions and itineraries translated into the product's codes, the tests of
// a product pay item's classification and incidences, running totals per pay item, the
// income-tax dependant deduction, and the pay items associated during the run.
#pragma once

class TDespachoFuncoesImportacao;

void RegistraFuncoesVerbas(TDespachoFuncoesImportacao& prDespacho);
