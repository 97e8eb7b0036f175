// The company relation of an import ("Seleção de empresas"): each company (and branch) of the
// previous system gets the product's company it is imported into, its tax plan and its
// accounting configuration plan. The clerk types them in the grid, fills them by one of the
// fill actions or from a relation file, and may close (or export) only a relation that passes
// the checks. A destination of 0 or empty means the company is not imported. The grid shows
// the creator's query over TEMPIMP (see SQLRelacao); the grid's edits are saved by the creator
// (GravaRelacao), the file imports write TEMPIMP themselves.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/Menus.h"
#include "VCL/StdCtrls.h"

class TDAOFactory;

class TfrSelecionaEmpresas : public TfrSimples_QDR {
public:
    // FormCreate: open (wFechou -1); the accounting-plan column is hidden in an import from an
    // accounting system; the generic-plan fill only for the configured personalisation codes
    // or a development build.
    explicit TfrSelecionaEmpresas(TComponent* prOwner);
    ~TfrSelecionaEmpresas() override;

    // The creator's query of the relation: every row of TEMPIMP with BDTMPEMP and BDTMPFIL,
    // origin company and branch as numbers (0 when not all digits), ordered by them.
    static std::string SQLRelacao();
    // Saves the grid's rows as the whole relation, in one transaction: a failing row leaves
    // TEMPIMP as it was (and raises).
    static void GravaRelacao(TClientDataSetQDR& prDados);
    // Personalisation codes that see the generic-plan fill.
    static inline std::set<int> CodigosPlanoGenerico;

    // The creator's query; its data set is the grid's. The form does not own it.
    void SetDAO(TDAOFactory* prDAO);
    TClientDataSetQDR* Dados() const { return DBGrid->DataSet(); }

    TDBGrid_QDR* DBGrid;
    TLabel* lbTotEmps;
    TLabel* lbEmpsSel;
    TSpeedButton *spExportacao, *spImportacao, *spFiltrar, *spRetirarFiltro, *spTributo, *btZero;
    TMenuItem *mmImpRelacionamentoPadrao, *mmImpRelacionamentoConfGeral;
    TMenuItem *mmZerarCodigos, *mmCodigoKMAR, *mmCodigoSeqInicio, *mmCodigoSeqFim, *mmPreencheTribECont;
    TMenuItem *pmPreencheSomenteVazios, *pmSobrescreverTodos;
    // Rows a relation-file import refused.
    TInconsistencias_QDR* Inconsistencias;
    // -1 open; 1 the export was asked for and the checks passed; 0 closed.
    int wFechou = -1;
    bool wPodeFechar = false;

    // Positions the grid on the row of origin company prOrigem and branch prFilial.
    bool LocalizaLinha(const std::string& prOrigem, const std::string& prFilial);
    // The clerk types prTexto into column prCampo of the current row and presses Enter: the
    // destination's editing rules (length limit, a product company's code asked about) apply;
    // an empty plan is null.
    void DigitaCelula(const std::string& prCampo, const std::string& prTexto);
    // Rows and rows with a positive destination, whatever the filter, into the two labels.
    void ContaSelecionados();
    // The checks of the whole relation; the first failure is shown and the grid stays on its row.
    bool fPodeFechar();
    void spExportacaoClick();
    // The relation file: every row of TEMPIMP, seven fields joined by "^". An empty name is a
    // cancelled dialog.
    void ExportaCSV(const std::string& prArquivo);
    // Relation file imports: the old format ("^", no header, key company and branch) and the
    // general-configuration format (";", a header, key company, plans from the parameters).
    void mmImpRelacionamentoPadraoClick(const std::string& prArquivo);
    void mmImpRelacionamentoConfGeralClick(const std::string& prArquivo);
    // The filter stored in the parameters, applied to the grid.
    void AplicarFiltroGrid();
    void spRetirarFiltroClick();
    // Fill actions.
    void mmZerarCodigosClick();
    void mmCodigoKMARClick();
    void mmCodigoSeqInicioClick();
    void mmCodigoSeqFimClick();
    // Tax plan 11 and accounting plan 1 for the imported rows (only where empty, or all).
    void PreencheCodigosTribEConta(bool prPreencheSomenteVazios);
    // A click on a column's title orders the rows by it ("Matriz": company then branch).
    void DBGridTitleClick(int prColuna);
    // Keys in the grid: Enter edits or posts in the three editable columns and is swallowed
    // (with F4) in the others; F9 in a plan column opens the host's lookup of that plan, which
    // leaves the picked code in the grid's Tag for the form's activation to take over.
    void DBGridKeyDown(uint16_t& prKey, TShiftState prShift);

protected:
    void DoCloseQuery(bool& prPodeFechar) override;
    void DoClose(TCloseAction& prAcao) override;
    void DoActivate() override;

private:
    struct TEmpresaProduto {
        std::string Nome, CNPJ;
    };
    std::map<int, TEmpresaProduto> EmpresasProduto() const;
    // Walks the rows by origin code, prDestino giving each row's new destination.
    void Preenche(const std::function<int(int prOrigem, const std::string& prDocumento)>& prDestino);
    void ImportaArquivo(const std::string& prArquivo, bool prConfGeral);
    TDAOFactory* wDAO = nullptr;
    bool wConsPlaTrib = false, wConsPlaOnline = false;
    bool wPegouCodigoAnterior = false;
    int wCodigoAnterior = 0;
};

// "Filtro de empresas": the origin company and part of the name the relation grid shows,
// stored in the import parameters; confirming with every field empty keeps the stored filter.
class TfrFiltroEmpresasImportacao : public TfrSimples_QDR {
public:
    explicit TfrFiltroEmpresasImportacao(TComponent* prOwner);
    TEdit* edCODEMP;   // "Empresa origem:": digits, at most 6, not zero, may stay empty
    TEdit* edDESCEMP;  // "Nome da empresa:": at most 10 characters
    TEdit* edCNPJEMP;  // "CNPJ:", hidden
    // Stores the values (when any is given) and applies them to the owner's grid. False, with
    // a warning, for a company code the field does not take.
    bool spConfirmarClick();
    void spCancelarClick() { Close(); }
    void DoShow() override;
    void KeyDown(uint16_t& prKey, TShiftState prShift = 0) override;
};
