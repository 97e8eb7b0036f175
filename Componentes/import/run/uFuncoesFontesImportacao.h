// The script functions of the source cursors: gathering and running statements on the main
// and the two auxiliary cursors, stepping them and reading their fields as numbers.
#pragma once

#include <string>

class TDespachoFuncoesImportacao;

void RegistraFuncoesFontesImportacao(TDespachoFuncoesImportacao& prDespacho);

namespace FontesImportacao {
// A field's text as a number: "12.5", "12,5" and "1.234,56" (the last separator is the
// decimal one, the earlier ones group thousands); 0 for an empty text. Raises Exception
// naming prFuncao and prCampo for a text that is not a number.
double NumeroDoCampo(const std::string& prTexto, const std::string& prFuncao, const std::string& prCampo);
}  // namespace FontesImportacao
