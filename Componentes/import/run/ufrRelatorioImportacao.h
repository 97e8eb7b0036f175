// The report forms of the import, headless. TfrRelImportacao ("Relatório de importação de
// dados") previews the report of an import from its log tables: the header row, the companies
// it wrote and the pay items it associated per company, worker and union. TfrRelatImportacao
// ("Relatório de importação") shows a text, the files that were not imported, in a read-only
// memo. Both are registered by class name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uobjectdao.h"
#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "VCL/Buttons.h"
#include "VCL/StdCtrls.h"

// The import log: one header row per import (TIMPORTACAO).
class TImportacaoMGR : public TDAOFactory {
public:
    explicit TImportacaoMGR(TComponent* prOwner);
    static TImportacaoMGR* CreateMgr(TComponent* prOwner);
    void Select_Relatorio_Importacao(int prCodigo);
    // The code of the latest import; 0 when none was logged.
    static int UltimaImportacao();
};

// The companies an import wrote (TIMPORTACAO_EMPRESA), with their names.
class TImportacao_EmpresaMGR : public TDAOFactory {
public:
    explicit TImportacao_EmpresaMGR(TComponent* prOwner);
    static TImportacao_EmpresaMGR* CreateMgr(TComponent* prOwner);
    void Select_Relatorio_Importacao(int prCodigo);
};

// The pay items an import associated (TIMPORTACAO_TASSVERBAS) of one kind: 1 companies,
// 2 workers, 3 unions.
class TImportacao_TAssVerbasMGR : public TDAOFactory {
public:
    explicit TImportacao_TAssVerbasMGR(TComponent* prOwner);
    static TImportacao_TAssVerbasMGR* CreateMgr(TComponent* prOwner);
    void Select_Relatorio_Importacao(int prCodigo, int prTipo);
};

// A data set of the report under the name the report template knows it by, with the caption
// and column captions the clerk reads.
struct TDadosRelatorio {
    std::string Nome;
    std::string Titulo;
    std::vector<std::string> Colunas;
    TDAOFactory* DataSet = nullptr;
    void SetDataSet(TDAOFactory* prDataSet) { DataSet = prDataSet; }
};

class TfrRelImportacao : public TfrSimples_QDR {
public:
    explicit TfrRelImportacao(TComponent* prOwner);
    ~TfrRelImportacao() override;

    TCheckBox* ckUltimaImportacao;  // "Imprimir relatório da última importação realizada"
    TLabel* lbCODIMP;
    TEdit* edCODIMP;
    TSpeedButton* spCODIMP;
    TSpeedButton* spPreviaImpressao;
    // The main data set of the report and its four detail sets.
    TDadosRelatorio frxDBDados{"Dados", "Importação", {}},
        frxDBEmpresas{"Empresas", "Empresas importadas", {"Empresa", "Nome"}},
        frxDBTAssVerbasEmp{"AssVerbasEmp", "Verbas associadas às empresas", {"Verba", "Descrição", "Empresa"}},
        frxDBTAssVerbasCol{
            "AssVerbasCol", "Verbas associadas aos colaboradores", {"Verba", "Descrição", "Empresa e colaborador"}},
        frxDBTAssVerbasSind{"AssVerbasSind", "Verbas associadas aos sindicatos", {"Verba", "Descrição", "Sindicato"}};

    void ckUltimaImportacaoClick();
    std::string getTituloRelatorio() const { return ""; }
    // Selects the import's data afresh and renders the preview. The import is the latest one
    // when the check box is set, else the code typed (0 when empty or not a number).
    void spPreviaImpressaoClick();
    // The import code the last preview selected, and its rendered text.
    int CodigoSelecionado() const { return FCodigo; }
    const std::string& Previa() const { return FPrevia; }
    int QuantidadePrevias() const { return FPrevias; }

    bool wFechou = false;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& prAcao) override;

private:
    std::unique_ptr<TImportacaoMGR> FImportacao;
    std::unique_ptr<TImportacao_EmpresaMGR> FImportacao_Empresa;
    std::unique_ptr<TImportacao_TAssVerbasMGR> FImportacao_TAssVerbasEmp, FImportacao_TAssVerbasCol,
        FImportacao_TAssVerbasSind;
    int FCodigo = 0;
    int FPrevias = 0;
    std::string FPrevia;
};

// The window that lists the files not imported.
class TfrRelatImportacao : public TfrSimples_QDR {
public:
    explicit TfrRelatImportacao(TComponent* prOwner);
    ~TfrRelatImportacao() override;
    TMemo* Memo1;
    TButton* btFechar;
    // Appends the text below the memo's lines, a line per line of the text ("\r\n", "\n" or "\r").
    void pMontaMensagem(const std::string& prMsg);
    void btFecharClick() { Close(); }

protected:
    void DoClose(TCloseAction& prAcao) override;
};

// The form of the files not imported while it is open (nullptr otherwise).
extern TfrRelatImportacao* frRelatImportacao;
