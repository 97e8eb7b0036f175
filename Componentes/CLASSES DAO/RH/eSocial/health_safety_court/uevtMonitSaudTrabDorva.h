// Generator of the health monitoring (S-2220): one occupational health certificate (ASO,
// KRH_EMP_TCOL_ASO, key ChaveASO) of a worker with its exams and the two physicians named on
// it. Without ChaveASO a run takes every certificate of the worker (of the company when no
// worker is set) dated by the end of the event's month whose event was not yet generated.
//
// Ownership: the four queries and the auditor belong to the generator; the host's findings list
// is the caller's.
#pragma once

#include <memory>
#include <string>

#include "uaudPadraoQDR.h"
#include "uevtSSTDorva.h"

class TMonitSaudTrabDorva;

// The auditor of S-2220: it runs no rule, so the event never carries findings. The generator
// it audits is its own member, set by LoadClass.
class TaudMonitSaudTrabDorva : public TaudPadraoQDR {
public:
    TaudMonitSaudTrabDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudMonitSaudTrabDorva() override;
    // The catalogue row's finding with worker 0 and the generator's reference and company.
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override;
    void LoadClass(TComponent* prOwner, int prColaborador) override;
    void ProcessaInconformidades(TStringList* prListaInconformidade) override;
    TMonitSaudTrabDorva* GeradorAuditado() const { return FGerador2220; }

private:
    TMonitSaudTrabDorva* FGerador2220 = nullptr;
};

class TMonitSaudTrabDorva : public TevtSSTDorva<TMonitSaudTrabDorva> {
public:
    explicit TMonitSaudTrabDorva(TComponent* AOwner);
    ~TMonitSaudTrabDorva() override;

    // "_" + matricula + "_" + the certificate key.
    std::string GetInfoChave() override;
    // Inherited, the event date on or after the SST start with the certificate there, then the
    // company's S-2220 send option (asked when not informed).
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GetSelectPosteriores() override;
    // The workers' rows, one per certificate.
    std::string GetSqlColCon(bool prDemitidos) override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    // The four queries of the certificate, anew for every linked event.
    void SetSQLEvento() override;
    // Marks the certificate as having its event.
    void AfterGravaXML() override;
    bool ValidaCampos(int prCadastro) override;
    void SetValuesValidationClass() override {}

    std::string GetCPFTrab();
    std::string GetMatricula();
    int GetCodCateg();
    std::string GetNisTrab();
    std::string GetDtAso();
    int GetResAso();
    int GetTpExameOcup();
    // ---- the current exam ----
    std::string GetDtExm();
    std::string GetProcRealizado();
    std::string GetObsProc();
    int GetOrdExame();
    int GetIndResult();
    // ---- the physicians ----
    std::string GetMedNmMed();
    std::string GetMedNrCRM();
    std::string GetMedUfCMR();
    std::string GetResCpf();
    std::string GetResNmMed();
    std::string GetResNrCRM();
    std::string GetResUfCMR();

    int GetIndRetif();
    std::string GetNrRecibo();

    TaudMonitSaudTrabDorva* Auditor() const { return FClassAud_MonitSaudTrab.get(); }

private:
    std::string MontaXML();
    std::unique_ptr<TSQLMGR> NovaConsulta(const std::string& prSQL, const std::vector<Variant>& prParametros);

    std::unique_ptr<TSQLMGR> FDAOExameList;
    std::unique_ptr<TSQLMGR> FDAOASO;
    std::unique_ptr<TSQLMGR> FDAOMedico;
    std::unique_ptr<TSQLMGR> FDAORespPCMSO;
    std::unique_ptr<TaudMonitSaudTrabDorva> FClassAud_MonitSaudTrab;
    // The certificate key the caller gave (0: every pending certificate of the run's rows).
    int FChaveASOChamador = 0;
    int FChaveASOAtribuida = -1;
};
