// The host's in-memory data set: the rows of a query held on the client, with a cursor,
// indexes by field names, locate, filters, edits and cached updates that a table-access
// object applies to its table in one transaction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../VCL/Classes.h"
#include "../VCL/Variant.h"

// A failure of the database or of a data set. One that comes from the engine carries the
// engine's first GDS code, the kind of failure its codes stand for and the engine's own text;
// its message is then a Portuguese sentence of what happened and what to do, followed by
// "Detalhe do banco de dados: " and that text.
class EDatabaseError : public Exception {
public:
    enum class TFalha {
        Outra,                 // not one of the kinds below (or not from the engine)
        Conflito,              // lock or update conflict, deadlock, lock time-out
        Duplicidade,           // unique or primary key violation
        DiscoCheio,            // no space left on the disk of the database
        Gravacao,              // another I/O error on writing the database
        SomenteLeitura,        // the database is read-only
        Danificado,            // damaged file, not a database, unsupported on-disk structure
        ConexaoPerdida,        // network failure, attachment or database shut down
        ServidorInacessivel,   // the server could not be reached at all
        LoginRecusado,         // user name or password refused
        ArquivoNaoEncontrado,  // the database file does not exist
        EmUso,                 // another process has the file open through its embedded engine
        SemPermissao,          // the file or its folder cannot be written (or read) by this user
        PastaTravas,           // the engine's lock folder cannot be used by this user
        NaoEBanco,             // the file is not a Firebird database at all
    };

    using Exception::Exception;
    EDatabaseError(const std::string& prMensagem, int prCodigo, TFalha prFalha, const std::string& prDetalhe)
        : Exception(prMensagem), FCodigo(prCodigo), FFalha(prFalha), FDetalhe(prDetalhe) {}

    // The same failure with prPrefixo put in front of the message (a caller naming what it did).
    EDatabaseError ComPrefixo(const std::string& prPrefixo) const {
        return EDatabaseError(prPrefixo + Message(), FCodigo, FFalha, FDetalhe);
    }
    int Codigo() const { return FCodigo; }  // 0 when the failure did not come from the engine
    TFalha Falha() const { return FFalha; }
    const std::string& Detalhe() const { return FDetalhe; }  // the engine's text; "" when none

private:
    int FCodigo = 0;
    TFalha FFalha = TFalha::Outra;
    std::string FDetalhe;
};

enum class TFieldType {
    ftUnknown,
    ftString,
    ftInteger,
    ftLargeint,
    ftFloat,
    ftCurrency,
    ftBoolean,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob
};
enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TEstadoLinha { elInalterada, elInserida, elModificada, elExcluida };

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;
    bool operator==(const TFieldDef&) const = default;
};

class TClientDataSetQDR;

// Order of two values, as the data set's indexes sort: nulls first, numbers and dates by value,
// texts byte-wise (trailing blanks ignored). A text against a number or a date is converted
// when it holds one, otherwise both compare as text.
int CompararValores(const Variant& prA, const Variant& prB, bool prIgnoraMaiusculas = false);

// One field of the current row. A data set without a current row answers null, 0, "" or false.
class TField {
public:
    TField(TClientDataSetQDR* prDataSet, int prIndice) : FDataSet(prDataSet), FIndice(prIndice) {}
    const std::string& FieldName() const;
    TFieldType DataType() const;
    bool IsNull() const;
    Variant Value() const;
    Variant AsVariant() const { return Value(); }
    int AsInteger() const;
    int64_t AsLargeInt() const;
    std::string AsString() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    bool AsBoolean() const;  // "TRUE"/"T"/"S"/1 are true
    TDateTime AsDateTime() const;
    // Assignments need the data set in edit or insert state.
    void SetValue(const Variant& prValor);
    void Clear() { SetValue(Variant::Null()); }
    TField& operator=(const Variant& prValor) {
        SetValue(prValor);
        return *this;
    }

private:
    TClientDataSetQDR* FDataSet;
    int FIndice;
};

class TClientDataSetQDR : public TComponent {
public:
    explicit TClientDataSetQDR(TComponent* prOwner);
    ~TClientDataSetQDR() override;

    // Structure
    void DefinirCampos(const std::vector<TFieldDef>& prCampos);  // empties the data set
    const std::vector<TFieldDef>& FieldDefs() const { return FCampos; }
    int FieldCount() const { return static_cast<int>(FCampos.size()); }
    TField& Fields(int prIndice);
    int IndiceCampo(const std::string& prNome) const;  // -1 when absent; case-insensitive
    TField* FindField(const std::string& prNome);
    TField& FieldByName(const std::string& prNome);  // raises EDatabaseError for an unknown name
    // A copy of the structure and, when asked, of the visible rows (as new, unchanged rows).
    void CopiarDe(const TClientDataSetQDR& prOrigem, bool prComDados);
    // Loads rows as they came from the database (unchanged state), keeping the structure.
    void CarregarLinhas(std::vector<std::vector<Variant>>&& prLinhas);

    // Cursor over the visible rows (filter and index applied); positions are 1-based.
    bool Active() const { return FAtivo; }
    void Open() {
        FAtivo = true;
        First();
    }
    void Close();
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const;  // 0 without a current row
    void SetRecNo(int prRecNo);

    // Indexes: "A;B" orders the rows by those fields; an index may ignore case.
    void SetIndexFieldNames(const std::string& prCampos);
    const std::string& IndexFieldNames() const { return FIndiceCampos; }
    // A unique index refuses (EDatabaseError, the row still in edition) a posted row whose
    // fields equal another row's.
    void AddIndex(const std::string& prNome, const std::string& prCampos, bool prIgnoraMaiusculas,
                  bool prUnico = false);
    void SetIndexName(const std::string& prNome);
    // Locate: the first visible row (in the current order) whose fields equal the values.
    bool Locate(const std::string& prCampos, const std::vector<Variant>& prValores, bool prIgnoraMaiusculas = false);
    // FindKey / FindNearest over the current index's fields.
    bool FindKey(const std::vector<Variant>& prValores);
    void FindNearest(const std::vector<Variant>& prValores);  // first row >= the values, or Eof

    // Filters: an expression ("(BDCODEMP = 12) and (Upper(NOME) like Upper('%abc%'))") or a callback.
    void SetFilter(const std::string& prExpressao);
    const std::string& Filter() const { return FFiltroTexto; }
    void SetFiltered(bool prFiltrado);
    bool Filtered() const { return FFiltrado; }
    void SetOnFilterRecord(std::function<bool(TClientDataSetQDR&)> prFiltro);

    // Editing
    TDataSetState State() const { return FEstado; }
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void EmptyDataSet();
    int ChangeCount() const;
    // Without a change log, posted and deleted rows are at once the unchanged state (nothing
    // for AplicarAlteracoes, ChangeCount 0). On by default.
    void SetLogChanges(bool prLog) { FLogChanges = prLog; }
    bool LogChanges() const { return FLogChanges; }
    // Hands each pending change to the callback (in row order) and marks the rows applied.
    // maxErrors 0 stops at the first failure, -1 goes on skipping failed rows; returns the
    // number of failures. The callback raises on failure.
    struct TAlteracao {
        TEstadoLinha Estado;
        const std::vector<Variant>* Valores;
        const std::vector<Variant>* Originais;
    };
    int AplicarAlteracoes(const std::function<void(const TAlteracao&)>& prAplicar, int prMaxErros);
    void MergeChangeLog();  // the pending changes become the unchanged state

    // Values of the current row, raw.
    Variant ValorCampo(int prIndice) const;
    void SetValorCampo(int prIndice, const Variant& prValor);

private:
    struct TLinha {
        std::vector<Variant> Valores;
        std::vector<Variant> Originais;
        TEstadoLinha Estado = TEstadoLinha::elInalterada;
    };
    struct TIndice {
        std::string Nome;
        std::string Campos;
        bool IgnoraMaiusculas = false;
        bool Unico = false;
    };
    void ExigeChavesUnicas(const std::vector<Variant>& prValores, int prLinhaEditada) const;
    class TExpressaoFiltro;

    void Reordenar();
    bool LinhaVisivel(int prLinha);
    int CompararLinhaComValores(int prLinha, const std::vector<int>& prCampos, const std::vector<Variant>& prValores,
                                bool prIgnoraMaiusculas) const;
    std::vector<int> CamposDe(const std::string& prCampos) const;
    void Posicionar(int prPosicaoVisivel);
    void ExigeAtivo() const;
    void ConfirmaEdicaoPendente();  // posts a pending edit before the cursor or the view changes
    void DescartaEdicaoPendente();
    void NovaEstrutura(const std::vector<TFieldDef>& prCampos);
    bool Precede(int prLinhaA, int prLinhaB) const;  // cursor order: index fields, then row order
    int InsereNaVisao(int prLinha);                  // gives the row's position in FVisiveis
    void RemoveLinhas(const std::vector<bool>& prRemover);
    std::vector<Variant> ValoresDeBusca(const std::vector<int>& prCampos, const std::vector<Variant>& prValores) const;
    void ReposicionaNaLinha(int prLinha);  // the row's position, else the first row
    int LinhaAtual() const;                // index into FLinhas, -1 without a current row
    int PosicaoNoIndice(const std::vector<Variant>& prValores, bool& prIgual) const;

    bool FLogChanges = true;
    std::vector<TFieldDef> FCampos;
    // Field lookups by name: the first field of each ASCII name, folded to lower case; with a
    // non-ASCII field name the fields are searched one by one.
    std::unordered_map<std::string, int> FPosicaoCampo;
    bool FCamposNaoAscii = false;
    std::vector<std::unique_ptr<TField>> FFields;
    std::vector<TLinha> FLinhas;
    std::vector<int> FVisiveis;  // row indices in cursor order
    int FPosicao = -1;           // into FVisiveis
    bool FEof = true;
    bool FBof = true;
    bool FAtivo = false;
    TDataSetState FEstado = TDataSetState::dsInactive;
    TLinha FBuffer;  // row being edited or inserted
    int FLinhaEditada = -1;
    std::string FIndiceCampos;
    bool FIndiceIgnoraMaiusculas = false;
    std::vector<TIndice> FIndices;
    std::string FFiltroTexto;
    bool FFiltrado = false;
    std::shared_ptr<TExpressaoFiltro> FFiltroExpr;
    std::function<bool(TClientDataSetQDR&)> FOnFilterRecord;
    int FLinhaAvaliada = -1;              // row a filter callback reads
    std::vector<int> FCamposIndiceAtivo;  // FIndiceCampos resolved against the structure
    std::string FNomeIndice;
    bool FAlemDoFim = false;  // FindNearest found nothing: Prior lands on the last row
    int FPosicaoAntesInsercao = -1;
    friend class TField;
};
