// The table-access base of the host. Every query and statement of the module passes
// through a TDAOFactory (or its free-query form TSQLMGR): a query is fetched whole into the
// object's in-memory data set, whose cursor the object exposes; a statement runs in its own
// transaction, or in the caller's unit of work.
#pragma once

#include <string>
#include <vector>

#include "../VCL/Classes.h"
#include "uClientDataSetQDR.h"
#include "uConexaoQDR.h"

enum TDataBaseType { dtFireBird };
enum TTypePost { tpTable, tpIntegracao, tpMemory, tpFirst0 };
enum TExecAction { eaNone, eaExecute };

class TDAOFactory : public TComponent {
public:
    TDAOFactory(TComponent* prOwner, const std::string& prDataModuleName, const std::string& prDataSetName,
                const std::string& prTableName, TDataBaseType prDataBaseType, TTypePost prTypePost,
                const std::string& prExtra);
    ~TDAOFactory() override;

    // Creates a table-access object and runs its set-up hook, as the host's factories do.
    template <class T, class... A>
    static T* Criar(A&&... prArgs) {
        T* wObj = new T(std::forward<A>(prArgs)...);
        try {
            wObj->Inicializa();
        } catch (...) {
            delete wObj;
            throw;
        }
        return wObj;
    }

    // Set-up hook; an override calls the inherited one first.
    virtual bool Inicializa();

    // eaNone opens the query (every row fetched) and positions on its first row;
    // eaExecute runs one statement. Raises EDatabaseError unless ShowException is false,
    // in which case a failing statement is ignored and the data set is left closed.
    virtual void CommandText(const std::string& prSQL, TExecAction prAcao, bool prAssincrono = false);
    // The same with positional parameters ("?"); text values bound to blob parameters are
    // written as raw bytes.
    void CommandTextParams(const std::string& prSQL, const std::vector<Variant>& prParametros, TExecAction prAcao);
    std::string GetCommandText() const { return FUltimoComando; }
    void SaveCommandText(const std::string& prArquivo) const;
    bool ShowException = true;
    int LinhasAfetadas() const { return FLinhasAfetadas; }

    // Fields of the current row; a missing row reads as null, 0, "" or false.
    TField& FieldByName(const std::string& prNome);
    TField& FN(const std::string& prNome) { return FieldByName(prNome); }
    TField* FindField(const std::string& prNome);

    void First() { FDados->First(); }
    void Next() { FDados->Next(); }
    void Prior() { FDados->Prior(); }
    void Last() { FDados->Last(); }
    bool Eof() const { return FDados->Eof(); }
    bool EOF_() const { return FDados->Eof(); }
    int RecordCount() const { return FDados->RecordCount(); }
    bool IsEmpty() const { return FDados->IsEmpty(); }
    int GetRecNo() const { return FDados->RecNo(); }
    void SetRecNo(int prRecNo) { FDados->SetRecNo(prRecNo); }
    void Close();
    bool Active() const { return FDados->Active(); }
    // When closed, opens the table's columns with no rows ("select first 0 * from <table>"),
    // read once per attachment and table.
    void CheckAbreDataSetInicial();

    // Positions on the first row whose fields (";"-separated) equal the values.
    bool SearchKey(const std::string& prCampos, const std::vector<Variant>& prValores);
    // Positions on the first row, in the order of those fields, at or after the values
    // (Eof when none); true when that row equals the values.
    bool SearchKeyPos(const std::string& prCampos, const std::vector<Variant>& prValores);

    // Reference month (YYYYMM) that the reference-dependent views read in this object's next
    // queries (context variable W_ANOMES, namespace USER_SESSION). 0 leaves it as it is.
    void SetCompentencia(int prReferencia) { FCompetencia = prReferencia; }
    void SetCompenteciaUltDia(TDateTime prData);
    int GetCompentencia() const { return FCompetencia; }

    TClientDataSetQDR* GetInstanceFactory() { return FDados; }

    // Row editing on the data set; CommitRetanning applies the pending rows to the table
    // (insert, update or delete by the table's primary key) in one transaction.
    void Append() { FDados->Append(); }
    void Edit() { FDados->Edit(); }
    void Post() { FDados->Post(); }
    void Cancel() { FDados->Cancel(); }
    void Delete() { FDados->Delete(); }
    void CommitRetanning();
    // As CommitRetanning, with the data set's error policy (0 stops, -1 skips failed rows).
    int ApplyUpdates(int prMaxErros);

    const std::string& TableName() const { return FTableName; }
    const std::string& DataModuleName() const { return FDataModuleName; }
    TTypePost TypePost() const { return FTypePost; }

    // Runs the statements of the list (one a line, each may end with ";") in one transaction; at the
    // first failure rolls all of them back and returns the failing statement's error text;
    // empty when every statement ran.
    static std::string Executa_Script(const TStringList& prLista, bool prP1, bool prP2, const std::string& prP3,
                                      int prP4, bool prP5);
    // As Executa_Script, but raises EDatabaseError instead of returning the text.
    static void Executa_Script_ImportacaoConcorrentes(const TStringList& prLista);

protected:
    std::string FTableName;

private:
    void Executar(const std::string& prSQL, const std::vector<Variant>* prParametros, TExecAction prAcao);
    std::string FDataModuleName;
    std::string FDataSetName;
    TTypePost FTypePost;
    TClientDataSetQDR* FDados;  // owned through the component tree
    std::string FUltimoComando;
    int FCompetencia = 0;
    int FLinhasAfetadas = 0;
    std::vector<std::string> FChavePrimaria;
};
