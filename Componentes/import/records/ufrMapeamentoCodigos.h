// The code-mapping ("De-Para") grid forms of the import: termination reasons, situation
// reasons, workers' unions, workers' itineraries and employee classes of one layout paired with
// the product's codes. A form only edits the rows its creator hands it (a query over the
// layout's rows); the creator waits until wFechou and applies the changes. F9 on the code
// column opens the host's lookup form, which leaves the picked code in the grid's Tag; the
// form takes it over when it is active again. Three of the forms export and import the whole
// mapping table as a "^" file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/ExtCtrls.h"
#include "VCL/Menus.h"

class TDAOFactory;

enum class TTipoMapeamentoCodigos { Rescisao, Situacao, Sindicato, Itinerario, Classe };

// What tells the five forms apart.
struct TMembroMapeamentoCodigos {
    TTipoMapeamentoCodigos Tipo;
    const char* Classe;   // registered class name
    const char* Caption;  // "#SISTEMA#" stands for the product's name
    const char* Tabela;
    const char* CampoCodigo;  // the product code, grid column 0
    const char* CampoOrigem;
    bool OrigemInteira;  // BDORIGI is an integer column
    std::vector<TColumn> Colunas;
    std::vector<int> Larguras;  // per column, 0 when the host's default
    const char* Consulta;       // the host lookup form of F9
    // Close check against the product table (empty table: every row needs a code instead).
    const char* TabelaProduto;
    const char* ChaveProduto;
    const char* MensagemAntes;  // + code + MensagemDepois; or the whole text without a table
    const char* MensagemDepois;
    // Export and import (empty file name: the form has no file buttons).
    const char* ArquivoPadrao;
    const char* DicaExportar;
    const char* DicaImportar;
    bool AutoFecha;  // the union and itinerary forms close when the picked code equals the origin
};

const TMembroMapeamentoCodigos& MembroMapeamentoCodigos(TTipoMapeamentoCodigos prTipo);
const std::vector<TMembroMapeamentoCodigos>& MembrosMapeamentoCodigos();

// The file fields of the mapping, account and relation files: joined by prSeparador, a field that
// holds the separator, a double quote or a line break written between double quotes (its quotes
// doubled), so that every text comes back as it went.
std::string LinhaDelimitada(const std::vector<std::string>& prCampos, char prSeparador);
// The fields of one line; a field in double quotes may hold the separator ("" is one quote).
std::vector<std::string> CamposDelimitados(const std::string& prLinha, char prSeparador);

// What a mapping file's import did: lines read, rows stored, lines refused (too few fields, a
// bad value, a row the database refused), each with its line number and reason.
struct TResultadoArquivoMapa {
    int Linhas = 0;
    int Gravadas = 0;
    std::vector<std::string> Recusadas;
};
// One line of a mapping file: its number (1-based), its fields and, for a line with fewer
// than four, why it is refused.
struct TLinhaArquivoMapa {
    int Numero;
    std::vector<std::string> Campos;
    std::string Recusa;
};
// The non-blank lines of a "^" mapping file, counted in prResultado, in the file's order: the
// caller refuses a line with a Recusa in its turn, so that the refusals come by line number.
std::vector<TLinhaArquivoMapa> LinhasArquivoMapa(const std::string& prArquivo, TResultadoArquivoMapa& prResultado);
// "Linha N: " of a refusal.
std::string PrefixoLinha(int prNumero);

// A save or open file dialog of the headless model: the host shows it, here Manipulador
// plays the user (fills FileName and returns true, or cancels); without one the user cancels.
class TDialogoArquivoQDR : public TComponent {
public:
    TDialogoArquivoQDR(TComponent* prOwner, bool prSalvar) : TComponent(prOwner), Salvar(prSalvar) {}
    const bool Salvar;
    std::string Filter = "Arquivos CSV|*.csv";
    std::string FileName;
    bool Execute();
    static inline std::function<bool(TDialogoArquivoQDR&)> Manipulador;
};

class TfrAssociaCodigos : public TfrSimples_QDR {
public:
    TfrAssociaCodigos(TComponent* prOwner, TTipoMapeamentoCodigos prTipo);
    const TMembroMapeamentoCodigos& Membro() const { return FMembro; }

    // The creator's query over the layout's rows (not owned); the grid shows its data set. A
    // file import runs its statement again, so it is one without parameters.
    void SetDataSource(TDAOFactory* prQuery);
    TClientDataSetQDR* DataSource() const;

    TDBGrid_QDR* DBGrid;
    TSpeedButton* spExportacao;
    TSpeedButton* spImportacao;
    TSpeedButton* spCodigos;         // union form only (nullptr elsewhere)
    TMenuItem* mmCodigoKMAR;         // union form only
    TTimer* TimerAutoClose;          // union and itinerary forms only
    TDialogoArquivoQDR* SaveDialog;  // with the file buttons only
    TDialogoArquivoQDR* OpenDialog;
    bool wFechou = false;
    bool FPreencheMesmoCodigo = false;  // union form: the fill-with-the-same-codes action was chosen
    bool MenuAberto = false;            // the union form's options popped up under spCodigos

    // What the last file import did.
    using TResultadoImportacao = TResultadoArquivoMapa;
    const TResultadoImportacao& UltimaImportacao() const { return FUltimaImportacao; }

    void DBGridKeyDown(uint16_t& prKey, TShiftState prShift);
    void spExportacaoClick();
    void spImportacaoClick();
    void spCodigosClick();
    void mmCodigoKMARClick();
    // Every row gets its origin code as its product code; then the form closes (union form).
    void pPreencheMesmoCodigo();
    void TimerAutoCloseTimer();

    // The export's lines: every row of the mapping table (all layouts), as the file holds them.
    static std::vector<std::string> LinhasExportacao(const TMembroMapeamentoCodigos& prMembro);

protected:
    void DoShow() override;
    void DoActivate() override;
    void DoCloseQuery(bool& prPodeFechar) override;
    void DoClose(TCloseAction& prAcao) override;
    void DoKeyDown(uint16_t& prKey, TShiftState prShift) override;

private:
    bool VerificaFechamento();
    const TMembroMapeamentoCodigos& FMembro;
    TDAOFactory* FQuery = nullptr;
    TResultadoImportacao FUltimaImportacao;
};

class TfrAssociaMotivosRescisao : public TfrAssociaCodigos {
public:
    explicit TfrAssociaMotivosRescisao(TComponent* prOwner)
        : TfrAssociaCodigos(prOwner, TTipoMapeamentoCodigos::Rescisao) {}
};
class TfrAssociaMotivosSituacao : public TfrAssociaCodigos {
public:
    explicit TfrAssociaMotivosSituacao(TComponent* prOwner)
        : TfrAssociaCodigos(prOwner, TTipoMapeamentoCodigos::Situacao) {}
};
class TfrAssociaSindocatosFuncionarios : public TfrAssociaCodigos {
public:
    explicit TfrAssociaSindocatosFuncionarios(TComponent* prOwner)
        : TfrAssociaCodigos(prOwner, TTipoMapeamentoCodigos::Sindicato) {}
};
class TfrAssociaItinerariosFuncionarios : public TfrAssociaCodigos {
public:
    explicit TfrAssociaItinerariosFuncionarios(TComponent* prOwner)
        : TfrAssociaCodigos(prOwner, TTipoMapeamentoCodigos::Itinerario) {}
};
class TfrAssociaClasseColaboradores : public TfrAssociaCodigos {
public:
    explicit TfrAssociaClasseColaboradores(TComponent* prOwner)
        : TfrAssociaCodigos(prOwner, TTipoMapeamentoCodigos::Classe) {}
};

// The form of prTipo as the import's association menu opens it: the layout's rows, the form
// shown, prUsuario called once per turn of the wait (the clerk's part: edits, F9, Close …;
// false when the clerk has nothing more to do) until wFechou, then the changes applied
// (stopping at the first failing row). A clerk who leaves the form open gets an error, and
// nothing is applied. Returns the number of rows of the layout after the apply.
int AbreMapeamentoCodigos(TComponent* prOwner, TTipoMapeamentoCodigos prTipo, const std::string& prLayout,
                          const std::function<bool(TfrAssociaCodigos&)>& prUsuario);
