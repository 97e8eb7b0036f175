// The texts the import form offers about a run: the counts it takes when it is created
// (dependants by kinship and with a CPF, timetables without description, workers' and
// employers' unions, companies, worker situations), the summary of what the run added to
// them, and the header of a log file.
#pragma once

#include <map>
#include <string>

#include "VCL/SysUtils.h"

struct TContagensImportacao {
    int FQtdFilhoDep = 0, FQtdConjugeDep = 0, FQtdPaisDep = 0, FQtdOutrosDep = 0, FQtdCPFDep = 0;
    int FQtdQH = 0, FQtdSindTrab = 0, FQtdSindPat = 0;
    bool FExisteEmp = false;
    std::string FQtdEmpInicial = "0";
    int FQtdSitFinal = 0;
    // Worker situations before the import, as the script gives them (0: not given).
    int FQtdSitInicial = 0;
    // Start of the run, as text.
    std::string FInicioImportacao;
};

namespace RelatorioImportacao {

// The counts of the database now (each stored only when above 0).
TContagensImportacao pConsultaInical();
// "Relatório de Importação" with its sections, each line ended by "\r": per count, what the
// run added to the count taken at creation (prInicial), or "Nenhum registro encontrado" when
// the count now (prAgora) is below 1; prFim is the end of the run.
std::string pRelatorioImportacao(const TContagensImportacao& prInicial, const TContagensImportacao& prAgora,
                                 TDateTime prFim);
// The records the run did not write, per script ("\r" ended lines); empty when none.
std::string TextoRegistrosIgnorados(const std::map<std::string, int>& prPorScript);
// "###,###,##0 GB|MB|KB|bytes" of the file's size (a missing file is 0 bytes).
std::string TamanhoArquivo(const std::string& prArquivo);
// The header of an import log file: product, date, time, the file's size and the layout name
// from its seventh character on.
std::string DescricaoLogImportacao(const std::string& prFilePath, const std::string& prLayout, TDateTime prAgora);

}  // namespace RelatorioImportacao
