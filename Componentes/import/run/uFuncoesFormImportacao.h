// The script functions the import form answers itself, on its record writer and its source
// cursors: enough of the library for a layout that copies delimited files into tables and
// writes the product's tables in table mode. A function the dispatcher already has is left
// as it is.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;
class TfrImportacaoConcorrentes;

void RegistraFuncoesFormImportacao(TDespachoFuncoesImportacao& prDespacho, TfrImportacaoConcorrentes& prForm);

// Copies a delimited text file into the table named after the file (columns Col0, Col1, …, all
// text), every line included; the table is dropped at its first copy of the run.
void PumpCSV(TfrImportacaoConcorrentes& prForm, const std::string& prArqCSV, const std::string& prSeparador);
