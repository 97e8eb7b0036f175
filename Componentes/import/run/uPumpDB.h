// Copying of the import's source files into tables of the host database, where the scripts read
// them with plain SQL: Paradox tables (.DB with its .MB memo file, read through pxlib) and
// delimited text files. Table and column names come from the files and are accepted only as SQL
// identifiers; a target that is a product table (not made by this pumping) is never touched.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// An extra constant integer column of the next PumpDB (PumpDBSetValor of the scripts).
struct TValorPumpDB {
    std::string Campo;
    std::string Tipo;  // only "INTEGER"
    std::string Valor;
};

class TPumpDB {
public:
    // Copies a Paradox table into prNomeFDB (empty: the file name without extension). The first
    // pumping of a name in a script empties the table, later ones append (TCARTAOPONTO is emptied
    // every time); a new table gets the source's fields as columns, an existing one gets its
    // missing columns added and its text columns widened. The same file pumped again in the run
    // with its extra columns: returns when the rows under those values are as many as before,
    // else deletes those rows and pumps again (without extra columns the rows of one file cannot
    // be told apart, so they are left as they are). prModoCSV asks for the external-file copy; this
    // server's external files are not used, so the rows always go by insert statements.
    // Raises Exception with a Portuguese message; a failed batch leaves the batches before it.
    void PumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool prModoCSV);
    // Copies a delimited file into a table of its file name with columns Col0.. varchar(255); the
    // first call of a name in the run drops and recreates it, later calls append.
    void PumpCSV(const std::string& prArqCSV, const std::string& prSeparador);

    void SetValor(const TValorPumpDB& prValor) { FValores.push_back(prValor); }
    // A new script: the first pumping of each name empties its table again.
    void NovoScript() { FListaDrop.clear(); }
    const std::vector<std::string>& ImportTablesList() const { return FImportTablesList; }
    // Rows pumped from a file in this run (-1 when it was not pumped).
    int Convertidos(const std::string& prArquivo) const;

private:
    void RegistraTabela(const std::string& prNome);
    std::vector<TValorPumpDB> FValores;
    std::set<std::string> FListaDrop;
    std::vector<std::string> FImportTablesList;
    std::map<std::string, int> FListaConvertidos;
};

// The record count in a Paradox header (bytes 6 to 9); raises Exception for a file too short
// to be a Paradox table.
int ContagemRegistrosParadox(const std::string& prArquivo);
