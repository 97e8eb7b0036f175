// The account mapping of an import ("Associação de contas para lançamentos contábeis"): each
// account of the previous system, per layout and chart, gets an analytic account of the
// product's chart (PLANOS_TPLA). A row is checked when it is posted; the form stores the
// clerk's changes on every close attempt and closes only when every row names an existing
// analytic account. The whole mapping (every layout) goes to and comes from a ";" file.
#pragma once

#include <string>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/StdCtrls.h"

class TDAOFactory;

class TfrAssociaContasImportacao : public TfrSimples_QDR {
public:
    explicit TfrAssociaContasImportacao(TComponent* prOwner);

    // The creator's query: the rows of layout prLayout (quoted), by chart and origin account.
    static std::string SQLContas(const std::string& prLayout);
    // A table-access object of KRH_TASSCONTAS (its pending rows apply by the table's key).
    static TDAOFactory* CriaDAO(TComponent* prOwner);

    // The creator's query (not owned); its data set is the grid's.
    void SetDAO(TDAOFactory* prDAO);
    TClientDataSetQDR* Dados() const { return DBGrid->DataSet(); }

    TDBGrid_QDR* DBGrid;
    TButton* btExportar;  // "E"
    TButton* btImportar;  // "I"
    TLabel* Label1;       // "." at the end of the button bar: fills with account 78
    TDAOFactory* wDAO = nullptr;
    bool wFechou = false;

    // Positions the grid on the row of origin account prOrigem (trimmed) in chart prPlano.
    bool LocalizaLinha(const std::string& prOrigem, int prPlano);
    // The clerk types an account (or a chart) into the current row and posts it: a row with no
    // chart or account is dropped silently, a title or missing account refused with a message.
    void DigitaCelula(const std::string& prCampo, const std::string& prTexto);
    // Keys in the grid: outside the account column F2 and Enter cancel a pending edit and are
    // swallowed; in it Enter edits and F9 opens the chart's lookup for consultation.
    void DBGridKeyDown(uint16_t& prKey, TShiftState prShift);
    // Every row not configured (account 0) gets account 78, each passing the posted-row check.
    void Label1Click();
    // Every row of KRH_TASSCONTAS as "layout;origin;chart;account". An empty name is a
    // cancelled dialog.
    void btExportarClick(const std::string& prArquivo);
    // Rows of the file matched by layout, origin account (trimmed) and chart, updated or added.
    void btImportarClick(const std::string& prArquivo);

protected:
    void DoCloseQuery(bool& prPodeFechar) override;
    void DoClose(TCloseAction& prAcao) override;

private:
    // The posted-row check; false when the change was cancelled.
    bool PostaLinha();
};
