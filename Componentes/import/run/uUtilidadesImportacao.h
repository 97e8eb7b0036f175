// Small operations of the import form that the run, the source copying and the script
// functions share: the batch executor of the source copying, table and view removal, and
// reference and text helpers.
#pragma once

#include <string>

#include "VCL/Classes.h"

namespace UtilidadesImportacao {

// Statements the copying batch holds before it runs on its own.
constexpr int cLoteCopia = 5000;

// Runs prSL as one script when it holds cLoteCopia statements or more, or when prForce (an
// empty list does nothing). On failure its statements are saved to "PumpDB.TXT" in the program
// folder, the list is left as it was, and "Erro em PumpDB (Log em PumpDB.txt): " + the error
// is raised; on success the list is emptied.
void ExecutaScripts(TStringList& prSL, bool prForce);

// Drops the table (prEhTabela) or view prNome when the database has it.
void pDropTableOrView(const std::string& prNome, bool prEhTabela);

// prAnoMes (YYYYMM) moved by prQtde months (or years when prAno), forward when prInc;
// 0 for an invalid or non-positive reference.
int fIncOuDecAnoMes(const std::string& prAnoMes, int prQtde, bool prAno, bool prInc);

// The trimmed text padded with prCaracter: prQtde times when prSohAddSeTamanhoMenorQue <= 0,
// else up to that length; on the left when prEsquerda.
std::string fAddCaracteresDireitaOUEsquerda(const std::string& prString, const std::string& prCaracter, bool prEsquerda,
                                            int prQtde, int prSohAddSeTamanhoMenorQue);

// The text without carriage returns and line feeds.
std::string TiraEnter(const std::string& prStr);

}  // namespace UtilidadesImportacao
