// Copying of the import's source files into tables of the host database, where the scripts read
// them with plain SQL: Paradox tables (.DB with its .MB memo file, read through pxlib) and
// delimited text files. Table and column names come from the files and are accepted only as SQL
// identifiers; a target that is a product table (not made by this pumping) is never touched.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VCL/Variant.h"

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
    // be told apart, so they are left as they are). prModoCSV asks for the external-file copy: the
    // records go to "temp/<file>.CSV" beside the program as fixed-width text read by an external
    // table (<name>CSV, with the sequence xxSEQ, counted per bdFILIAL for an 11-character TLAN
    // file) and copied with one statement; when the server does not allow that file, the rows go
    // by insert statements as in the other mode.
    // A target that exists with every source field as a column is filled again only when
    // UsarRecursos is set or EmpresaMigra takes the file's company (the number of its folder; 0
    // is always taken), and the file holds records; otherwise it is left as it is.
    // Raises Exception with a Portuguese message; a failed batch leaves the batches before it.
    void PumpDB(const std::string& prArqDB, const std::string& prNomeFDB, bool prModoCSV);
    // Copies a delimited file (UTF-8, or else Windows-1252) into a table of its file name with
    // columns Col0.. as wide as their longest field (255 at least; a text blob past 8,000
    // characters); the first call of a name in the run drops and recreates it, later calls
    // append (widening a column where a field needs it).
    void PumpCSV(const std::string& prArqCSV, const std::string& prSeparador);
    // The lines of a delimited source, UTF-8 (its byte-order mark dropped) or else read as
    // Windows-1252, without line ends.
    static std::vector<std::string> LinhasDeFonte(const std::string& prArquivo);
    // The type of a copied text column whose longest field has prCaracteres characters: a
    // varchar as wide (255 at least), a text blob past 8,000.
    static std::string TipoColunaTexto(size_t prCaracteres);
    static size_t ContaCaracteres(const std::string& prTextoUtf8);
    // Widens the text columns Col0.. of a copy already made where a field of prLarguras needs it.
    static void AlargaColunasTexto(const std::string& prTabela, const std::vector<size_t>& prLarguras);

    // The form's "Usar recursos de personalização": complete targets are filled again whatever
    // the company of the file.
    bool UsarRecursos = false;
    // The form's temporary-table mode: a target made now is a global temporary table whose rows
    // stay until the connection ends; a target that already exists keeps its kind.
    bool TabelaTemporaria = false;
    // The statement that makes a copy's table of prColunas ("A integer, B varchar(5)"): a global
    // temporary table keeping its rows across commits when prTemporaria, else an ordinary one.
    static std::string CriacaoTabela(const std::string& prNome, const std::string& prColunas, bool prTemporaria);
    // Whether the files of an origin company go into complete targets (the run's company
    // relation: a destination above 0). Unset, every company's files do.
    std::function<bool(int)> EmpresaMigra;

    // The pay-item mapping mode: each code of a BDVERBA* field of a pay table, met once in the
    // run, found in the copied TVERBAS and not yet in the layout's mapping, is offered to
    // VinculaVerba (code, description); a code it does not link is kept in KRH_TASSVERB with pay
    // item 0, for the clerk to map. Unset, nothing is linked.
    std::string LayoutVerbas;
    std::function<bool(const std::string&, const std::string&)> VinculaVerba;
    // Progress of a Paradox copy: called with (target, 0, records) once the source is open, then
    // after each record copied in the insert mode. Unset, nothing is reported.
    std::function<void(const std::string&, int, int)> AoProgredir;

    // Raises the pumping's refusal when prNome is not a name a copy may take (not an SQL
    // identifier, or a table of the system's own).
    static void ExigeDestinoDeCopia(const std::string& prNome);

    // A field already given has its type and value replaced.
    void SetValor(const TValorPumpDB& prValor);
    // A new script: the first pumping of each name empties its table again.
    void NovoScript() { FListaDrop.clear(); }
    const std::vector<std::string>& ImportTablesList() const { return FImportTablesList; }
    // Rows pumped from a file in this run (-1 when it was not pumped).
    int Convertidos(const std::string& prArquivo) const;

private:
    void RegistraTabela(const std::string& prNome);
    void OfereceVerba(const std::string& prCodigo);
    std::set<std::string> FVerbasOferecidas;
    std::vector<TValorPumpDB> FValores;
    std::set<std::string> FListaDrop;
    std::vector<std::string> FImportTablesList;
    std::map<std::string, int> FListaConvertidos;
};

// The older product's pay tables whose BDVERBA* fields hold its pay-item codes (upper case).
const std::vector<std::string>& TabelasDeVerbas();

// One field of a source record as the external-file copy writes it: a text padded with blanks
// (cut) to its width, an integer in 11 zero-filled digits, a Boolean as "TRUE " or "FALSE", a
// number in 22 characters with 4 decimals, a date as MM/DD/YYYY (blanks when there is none).
// prTipo is the pxlib field kind; texts are UTF-8 and come out in Windows-1252.
std::string TextoCampoExterno(int prTipo, int prTamanho, const Variant& prValor);
// The width of a field kind in the external-file record.
int LarguraCampoExterno(int prTipo, int prTamanho);

// The record count in a Paradox header (bytes 6 to 9); raises Exception for a file too short
// to be a Paradox table.
int ContagemRegistrosParadox(const std::string& prArquivo);
