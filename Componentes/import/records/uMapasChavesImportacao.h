// Which column of an import target table holds the company code and which the worker code,
// so that the record writer can put the destination's codes in place of the previous
// system's. Every table a script may write is listed; a table missing here stops the script
// with a message to its author, because its codes would otherwise be written unchanged.
#pragma once

#include <string>

class TMapasChavesImportacao {
public:
    // The company key column of prTabela (any letter case), "" for a table without one.
    // KRH_EMP_TTRANSCOL: BDCODEMPDEST when prTipoImportacao is 2 (another installation of the
    // product), else BDCODEMPORIG. Raises Exception in form mode (prModoFormulario) and for a
    // table not listed.
    static std::string GetFieldEmpresa(const std::string& prTabela, int prTipoImportacao, bool prModoFormulario);
    // The worker key column of prTabela, "" for a table without one (the tax-book tables
    // included). Raises Exception in form mode and for a table not listed.
    static std::string GetFieldCodigoColContr(const std::string& prTabela, bool prModoFormulario);
    // Whether prTabela is listed (any letter case).
    static bool Conhece(const std::string& prTabela);
    // Number of tables listed.
    static int Quantidade();
};
