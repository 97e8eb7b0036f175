// The S-5002 importer: maps the parsed returns into write objects (one income-tax record per
// revenue code and calculation kind, with the return's complementary data) and writes each
// return as one script of statements, in one unit of work: a return is written whole or not
// at all, and its failure is reported, never taken for an import.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QDRPackagesBase/uXMLX_Doc.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uListaChaveada.h"
#include "VCL/Classes.h"
#include "uEvt5002.h"
#include "uFormatos5002.h"
#include "uObjetos5002.h"

// tiDownload writes the payroll income-tax record and completes the registration data;
// tiRelatorio writes the report tables named by the caller.
enum TTypeImportacao5002 { tiRelatorio, tiDownload };

// The statements of one save in the order they run, each with its values as parameters. A
// statement is added once: a second one equal to it with its values written in (compared
// exactly, letter case included) is dropped and the first keeps its place; AdicionarSempre
// adds even when an equal one is there.
class TListaComandos5002 {
public:
    void Adicionar(const TSQL5002& prSQL);
    void AdicionarSempre(const TSQL5002& prSQL);
    bool Contem(const std::string& prLiteral) const { return FPorLiteral.count(prLiteral) != 0; }
    // The statements with their values written in, as a script holds them.
    const std::vector<std::string>& Comandos() const { return FLiterais; }
    // The statement of one of those texts; null for a text the list does not hold.
    const TSQL5002* Comando(const std::string& prLiteral) const;
    int Count() const { return static_cast<int>(FLiterais.size()); }

private:
    std::vector<std::string> FLiterais;
    std::unordered_map<std::string, TSQL5002> FPorLiteral;
};

// The outcome of one document handed to Importa5002.
struct TResultadoImporta5002 {
    std::string Chave;  // the document key
    std::string Erro;   // empty when the return was written
    int Registros = 0;  // income-tax records written (or report rows, in tiRelatorio)
};

class TImporta5002 : public TComponent {
public:
    explicit TImporta5002(TComponent* prOwner);
    ~TImporta5002() override;

    static constexpr const char* cTabelaFicha = "KRHF_EMP_TFICHAIRRF";

    // Maps and writes each document, in order: the key is "company.worker.thirdparty.eventrow"
    // (integers). prTabela "KRHF_EMP_TFICHAIRRF" (exactly) selects tiDownload, any other table
    // name tiRelatorio (a name that is not an identifier of at most 26 characters fails every
    // document). Each document runs in a unit of work of its own, rolled back on its first
    // error; a document that cannot be read or mapped writes nothing. Never raises for a bad
    // document: the error text is in its result.
    std::vector<TResultadoImporta5002> Importa5002(
        const std::string& prTabela, const std::vector<std::pair<std::string, const TXMLX_Doc*>>& prEventos,
        int prVersao);
    // The same for one return, given as its document's element (or a batch's event element,
    // read as a document of its own): the document is read here, never parsed again.
    TResultadoImporta5002 Importa5002(const std::string& prTabela, const std::string& prChave,
                                      const TXMLX_Node& prRetorno, int prVersao);

    // The complementary data of the event for the record prObj (only health plans and
    // reimbursements with prSomentePlanSauReembMed).
    void GetInfoIRComplem(TObjDados5002& prObj, const TEvt5002& prEvt, bool prSomentePlanSauReembMed);

    // Self-employed: a third party alone, a worker whose code equals the third party's, or
    // the revenue code "058806" of a third party.
    static bool EhAutonomo(int prCodCol, int prCodTer, const std::string& prCRMen);
    // The company's payment setting in force at the month (YYYYMM): BDPAGEMP of the row of
    // KRHF_BASE_TEMPCALC with the greatest BDREFEMP not after it, else of its earliest row; 0
    // when the company has none.
    int BuscaPagamentoEmpresa(int prCodEmp, int prRef);
    // The payroll month of an income-tax month: the month before when the company pays in the
    // following month (BDPAGEMP 0), the same month otherwise.
    int ReferenciaFolha(int prCodEmp, int prRefIR);

    // The health-plan link keys seen for the current worker (kept across its returns).
    const std::vector<std::string>& ListaVincColPlanoSaude() const { return FListaVincColPlanoSaude; }
    const std::vector<std::string>& ListaVincDepPlanoSaude() const { return FListaVincDepPlanoSaude; }

protected:
    // Runs the save's statements (the texts of TListaComandos5002::Comandos; one it does not
    // hold runs as it stands); the error text, empty when all ran. Tests override it to make
    // a save fail part of the way through.
    virtual std::string pExecutaScript(const std::vector<std::string>& prComandos);

private:
    friend class TGravadorComplementar5002;

    // Mapping of one document (8.103): files the objects of its trees.
    void MapearDocumento(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const TEvt5002& prEvt);
    // The save: builds the script from the six lists and runs it; the error text.
    std::string pSalvarDados(const std::string& prTabela, int prVersao, int& prRegistros);
    void LimparListas();
    void fImportaFichaConsolid(const TObjDados5002& prObj, TTypeImportacao5002 prTipo, const std::string& prTabela,
                               int prVersao, TListaComandos5002& prLista);
    std::vector<TSQL5002> fImportaFichaTerceiro(const TObjDados5002& prObj);
    // Adds the RRA statements; the sub-select of the period of prCodEvt's process (empty when
    // the return has no RRA).
    TSQL5002 fImportaRRA(TListaComandos5002& prLista, int prCodEvt);
    Currency fGetValDep(int prTipoCalculo, const std::string& prTpCR) const;
    Currency fGetValPenAlim(int prTipoCalculo) const;
    int GetCodCidRRA(int prCodEmp);
    void pTabelasRelatorio(const std::string& prTabela, int prVersao, TListaComandos5002& prLista);
    // The complementary data in tiDownload: dependants, alimony, health plans and their links,
    // pension, reimbursements (uGravadorComplementar5002).
    void pImportaInfoIRComplemFicha(TListaComandos5002& prLista);

    TObjDados5002* GetObjDados5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt,
                                   const std::string& prCodReceita, const std::string& prPerApur, int prTipoCalculo,
                                   std::unique_ptr<TObjDados5002>& prNovo);

    TListaChaveada<TObjDados5002> FListaObjUpdate;
    TListaChaveada<TObjDepPensao5002> FListaDepPensao;
    TListaChaveada<TObjPlanSaude5002> FListaPlanSau;
    TListaChaveada<TObjPrevCompl5002> FListaPrevidCompl;
    TListaChaveada<TObjReembolso5002> FListaReembolso;
    TListaChaveada<TObjRRA5002> FListaRRA;
    TSQLMGR* FDaoVincCol;  // owned through the component tree
    TSQLMGR* FDaoVincDep;
    TSQLMGR* FDaoConfigDownload;
    TSQLMGR* FDAOPagEmp;
    std::pair<int, int> FPagEmpLido{0, 0};        // company and month FDAOPagEmp holds
    TSQLMGR* FDaoGravacao;                        // runs the save's statements
    const TListaComandos5002* FScript = nullptr;  // the save pExecutaScript runs
    int FRefPerApur = 0;
    int FCodCol = 0;
    std::vector<std::string> FListaVincDepPlanoSaude;
    std::vector<std::string> FListaVincColPlanoSaude;
    bool FJaBuscouPlanoSaudeReembolso = false;
};
