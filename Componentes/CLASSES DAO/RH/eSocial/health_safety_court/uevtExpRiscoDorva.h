// Generator of the exposure to risk agents (S-2240): one environmental-condition entry of a
// worker (KSST_EMP_CONDAMB, key ChavePPP) with its harmful agents, the protective equipment and
// requirements of each agent and the persons responsible for the records. Without ChavePPP a run
// takes every entry of the worker (of the company when no worker is set) that starts by the end
// of the event's month.
//
// Ownership: the five queries and the auditor belong to the generator; the host's findings list
// and a shared cache are the caller's.
#pragma once

#include <memory>
#include <string>

#include "uevtSSTDorva.h"

class TaudExpRiscoDorva;

class TevtExpRiscoDorva : public TevtSSTDorva<TevtExpRiscoDorva> {
public:
    explicit TevtExpRiscoDorva(TComponent* AOwner);
    ~TevtExpRiscoDorva() override;

    // "_" + matricula + "_" + the entry key.
    std::string GetInfoChave() override;
    // Inherited, the event date on or after the SST start with the entry there, then the
    // company's S-2240 send option (asked when not informed).
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GetSelectPosteriores() override;
    // The workers' rows, one per environmental-condition entry.
    std::string GetSqlColCon(bool prDemitidos) override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    // The five queries of the entry, anew for every linked event.
    void SetSQLEvento() override;
    bool ValidaCampos(int prCadastro) override;
    void SetValuesValidationClass() override {}

    // ---- the entry (FSQLPPP) ----
    int GetLancPPP();
    int GetCodCol();
    int GetCodCateg();
    int GetCodOcorrencia();
    std::string GetCPFTrab();
    std::string GetNisTrab();
    std::string GetMatricula();
    // The admission date: the reinstatement's new admission date when set, else the contract's.
    TDateTime GetDtAdm();
    TDateTime GetDtAdmContrato();
    TDateTime GetIniCondicao();    // the entry's start as stored (the SST start without a query)
    TDateTime GetDtIniCondicao();  // the later of the entry's start and the SST start
    int GetLocalAmb();
    std::string GetDscSetor();
    std::string GetNomeTomador();
    std::string GetDscAtivDes();
    std::string GetObservacoes();
    int GetTpInscReg();
    std::string GetNrInscReg();

    // ---- the current agent (FSQLPPPEPCEPI) ----
    int GetOrdemAgNoc();
    std::string GetCodAgNoc();
    std::string GetDscAgNoc();
    int GetTpAval();
    std::string GetIntConc();
    std::string GetLimTol();
    int GetUnMed();
    std::string GetTecMedicao();
    std::string GetNrProcJud();
    int GetUtilizEPC();
    int GetUtilizEPI();
    int GetUtiEPCaud();
    int GetUtiEPIaud();
    std::string GetEficEPC();
    int GetEficEPCInt();
    std::string GetEficEPI();

    // ---- equipment, requirements, responsible persons (current rows) ----
    std::string GetDocAval();
    std::string GetDscEPI();
    std::string GetMedProtecao();
    std::string GetCondFuncto();
    std::string GetUsoInint();
    std::string GetPrzValid();
    std::string GetPeriodicTroca();
    std::string GetHigienizacao();
    std::string GetCPFResp();
    int GetIdeOC();
    std::string GetDscOC();
    std::string GetNrOC();
    std::string GetUFOC();

    int GetIndRetif();
    std::string GetNrRecibo();
    bool InsertSignature() const { return false; }
    // Text without carriage-return + line-feed pairs (one blank each) nor lone carriage returns.
    std::string RetornaSemEnterTab(const std::string& prCampo) const;

    // The agents query, for the auditor's walk over every agent.
    TSQLMGR* AgentesQuery() const { return FSQLPPPEPCEPI.get(); }
    TaudExpRiscoDorva* Auditor() const { return FClassAud_TExpRisc.get(); }

    // The generic agent codes, for which a description is always sent.
    static bool AgenteGenerico(const std::string& prCodigo);

private:
    std::string MontaXML();
    std::unique_ptr<TSQLMGR> NovaConsulta(const std::string& prSQL);

    std::unique_ptr<TSQLMGR> FSQLPPP;
    std::unique_ptr<TSQLMGR> FSQLPPPEPCEPI;
    std::unique_ptr<TSQLMGR> FSQLPPPEPI;
    std::unique_ptr<TSQLMGR> FSQLPPPREQEPI;
    std::unique_ptr<TSQLMGR> FSQLPPPRESP;
    std::unique_ptr<TaudExpRiscoDorva> FClassAud_TExpRisc;
    // The entry key the caller gave (0: every entry of the run's rows).
    int FChavePPPChamador = 0;
    int FChavePPPAtribuida = -1;
};
