// Generator of the job table event (S-1030). The layouts in force have no S-1030 document, so
// the generator builds none and the run cycle stores no row; it still selects the jobs in use,
// makes up each job's table code, audits the job's CBO and, after a change made on the job
// registration screen, regenerates the archived admissions (S-2200) and contract changes
// (S-2206) of the workers whose job link at the event's date is that job.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TaudTabCargoDorva;
class TCacheDadosEventos;

class TevtTabCargoDorva : public TevtPadraoQDR {
public:
    explicit TevtTabCargoDorva(TComponent* AOwner);
    ~TevtTabCargoDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void DefineCamposMemoria() override;
    void AfterExecuteTabelas(TDAOFactory* prDao) override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    // Builds nothing: S-1030 has no document in the layouts in force.
    std::string GerarXML() override;
    int QtdEventosVinculadosGravados() const override { return FQtdRegenerados; }

    // The job's table code: the code given from outside for this very job, else the one of the
    // archived row being excluded, else that of the current linked entry, else the made-up
    // "QDRDV" code (personalisation, then "CBO" + job, or "PLA" + plan + job).
    std::string GetCodigoCargo();
    // True when the plan and job are not a registered job of the plan (a CBO-only job).
    bool GetAtravesCBO();
    // The owner is the job registration screen.
    bool IsCadFuncao();

    int CodigoPlano() const { return FCodigoPlano; }
    // The plan and job the caller gives are also those a code given from outside belongs to.
    void SetCodigoPlano(int v) { FCodigoPlano = FPlanoDado = v; }
    int CodigoCargo() const { return FCodigoCargo; }
    void SetCodigoCargo(int v) { FCodigoCargo = FCargoDado = v; }
    const std::string& DescricaoCargo() const { return FDescricaoCargo; }
    void SetDescricaoCargo(const std::string& v) { FDescricaoCargo = v; }
    const std::string& CBO() const { return FCBO; }
    void SetCBO(const std::string& v) { FCBO = v; }
    // A table code given from outside; it applies only to the plan and job given with it.
    std::string ChaveTabela() const { return FChaveTabelaLinha.empty() ? FChaveTabela : FChaveTabelaLinha; }
    void SetChaveTabela(const std::string& v) { FChaveTabela = v; }
    bool AtravesCBO() const { return FAtravesCBO; }
    void SetAtravesCBO(bool v) { FAtravesCBO = v; }
    TaudTabCargoDorva* Auditor() const { return FClassAud_TabCargoDorva.get(); }

private:
    void PublicaPropriedadesCargo();

    std::unique_ptr<TaudTabCargoDorva> FClassAud_TabCargoDorva;
    int FCodigoPlano = 0;
    int FCodigoCargo = 0;
    int FPlanoDado = 0;  // the plan and job the caller set (not those of the driver's rows)
    int FCargoDado = 0;
    std::string FDescricaoCargo;
    std::string FCBO;
    std::string FChaveTabela;       // given from outside
    std::string FChaveTabelaLinha;  // of the archived row of an exclusion run
    bool FAtravesCBO = false;
    int FQtdRegenerados = 0;  // event rows the regenerated worker events stored
};

// ---- regeneration of the worker events a table change touches (jobs and schedules) ----

// Regenerates, once per key (kind, company, worker, event date, effect date), the archived
// admissions (kind 24) and contract changes (kind 26) that prSql selects; the rows of one key
// come together, best first (highest status, then newest code), and the first is the one used.
// prSql gives BDCODEMP, BDCODCOL, BDCODTIPO, BDDATAEVENTO, BDDATAEFEITO, BDCHAVE, BDSTATUS,
// BDCODIGO, BDRECIBO, BDREFARQ, BDCHAVETABELA, BDXML, BDVERSAOXML. The generators come from
// the table of event kinds, owned by prGerador while the call runs; they report to
// prGerador's findings list and, when prCache is given, share that cache. Adds to prGravados
// the event rows they stored and kept, also when it raises (a run's failure, or a commit
// refused: the run's events written beside it are undone with it and not counted).
void RegeneraEventosTrabalhadores(TevtPadraoQDR& prGerador, const std::string& prSql, TCacheDadosEventos* prCache,
                                  int& prGravados);

// The condition (" and ...", on ARQ) of the worker event rows a table change regenerates: the
// worker kinds of the job and schedule data, pending, sent or integrated, and those waiting for
// the worker's admission, which would otherwise go out later with the old data.
std::string SqlEventosTrabalhadoresRegeneraveis();

// The select RegeneraEventosTrabalhadores reads: company prEmpresa's regenerable worker event
// rows (SqlEventosTrabalhadoresRegeneraveis) that meet prCondicao (" and ...", on ARQ), with
// their documents, a key's rows together, best first.
std::string SelectEventosTrabalhadoresRegeneraveis(int prEmpresa, const std::string& prCondicao);

// "A.COLUNA" when the table has the column, else "cast(null as prTipo)": columns an older
// installation's schema may lack. prTabela and prColuna are the module's own names.
std::string ColunaOuNula(const std::string& prTabela, const std::string& prAlias, const std::string& prColuna,
                         const std::string& prTipo);

// ---- selection fragments shared by the job and schedule selections ----
// (V: the job link, F: the company's phases, E: TEMPRESAS.)

// The links of a worker that still count for the tables: from the last one dated on or before
// the company's tables start on (all of them when none is that old).
std::string SqlJanelaVinculos();
// Workers without a termination before the company's non-periodic start.
std::string SqlSemRescisaoAnterior();
// The company prColuna names is prEmpresa, or prEmpresa is its head office.
std::string SqlDaEmpresaOuFiliais(const std::string& prColuna, int prEmpresa);
// The company that sends the tables of company prColuna (itself when the procedure knows none).
std::string SqlEmpresaTabelas(const std::string& prColuna);
// prValor zero-filled on the left to prTamanho digits (a table code's parts).
std::string ZerosEsquerda(int prValor, int prTamanho);
