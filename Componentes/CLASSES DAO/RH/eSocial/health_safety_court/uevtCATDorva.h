// Generator of the work-accident communication (S-2210): one accident entry (CAT,
// KRH_EMP_TCAT, key ChaveCAT) of a worker with its attendance certificate, affected body parts
// and causing agents. Without ChaveCAT a run takes every entry of the worker (of the company
// when no worker is set) whose accident is by the end of the event's month and that has no
// event yet.
//
// Ownership: the three queries and the auditor belong to the generator; the host's findings
// list is the caller's.
#pragma once

#include <memory>
#include <string>

#include "uaudCATDorva.h"
#include "uevtSSTDorva.h"

class TevtCATDorva : public TevtSSTDorva<TevtCATDorva> {
public:
    explicit TevtCATDorva(TComponent* AOwner);
    ~TevtCATDorva() override;

    // "_" + matricula + "_" + the CAT key.
    std::string GetInfoChave() override;
    // Inherited, the event date on or after the SST start with the entry there, then the
    // company's S-2210 send option; a reopening or death notice of an accident before the SST
    // start is refused with a message.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GetSelectPosteriores() override;
    // The workers' rows, one per accident entry.
    std::string GetSqlColCon(bool prDemitidos) override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    // The three queries of the entry, anew for every linked event.
    void SetSQLEvento() override;
    bool ValidaCampos(int prCadastro) override;
    void SetValuesValidationClass() override {}

    bool InsertSignature() { return false; }
    // One line per affected body part: "code;laterality"; one per causing agent: its code.
    void GetPtAtingida(TStringList& prLista);
    void GetAgCausador(TStringList& prLista);

    // The information message of a reopening or death notice before the SST start.
    static std::string MensagemAntesDaObrigatoriedade(TDateTime prDataObrigatoriedade);

    // ---- getters (the auditor reads the entry through them) ----
    std::string GetBairro();
    std::string GetCEP();
    int GetChaveCAT();
    std::string GetCNPJLocalAcid();
    int GetCodAgCausador();
    int GetCodCateg();
    std::string GetCodCID();
    std::string GetCodCNES();
    int GetCodCol();
    int GetCodMunic();
    std::string GetCodPostal();
    int GetCodPtAtingida();
    int GetCodSitGeradora();
    std::string GetComplemento();
    std::string GetCPFTrab();
    int GetDescLesao();
    std::string GetDiagProvavel();
    std::string GetDscCompLesao();
    std::string GetDscLocal();
    std::string GetDscLograd();
    TDateTime GetDtAcid();
    TDateTime GetDtAtendimento();
    TDateTime GetDtCatOrig();
    TDateTime GetDtObito();
    int GetDurTrat();
    std::string GetHrAcid();
    std::string GetHrAtendimento();
    std::string GetHrsTrabAntesAcid();
    int GetIdeOC();
    std::string GetIndAfast();
    std::string GetIndCatObito();
    std::string GetIndComunPolicia();
    std::string GetIndInternacao();
    int GetIndRetif();
    int GetIniciativa();
    int GetLateralidade();
    std::string GetMatricula();
    std::string GetNatJur();
    std::string GetNisTrab();
    std::string GetNmEmit();
    std::string GetNrCatOrig();
    std::string GetNrInsc();
    std::string GetNrInscReg();
    std::string GetNrLograd();
    std::string GetNrOC();
    std::string GetNrRecibo();
    std::string GetObservacao();
    std::string GetObservacaoAte();
    std::string GetPais();
    int GetProcEmi() { return 1; }
    int GetTpAcid();
    int GetTpAmb();
    int GetTpCat();
    int GetTpInsc();
    int GetTpInscReg();
    int GetTpLocal();
    std::string GetTpLograd();
    int GetTpRegistrador();
    std::string GetUF();
    std::string GetUFOC();
    std::string GetUltDiaTrab();
    bool GetValidaAtestado();
    bool GetValidaCATOrigem();
    std::string GetVerProc();

    // Whether the document sends ultDiaTrab and houveAfast: a last working day, and the
    // accident on or after 16/01/2023 in production (1), 16/01/2022 in restricted production (2).
    bool EnviaUltDiaTrab();
    // Whether it sends hrsTrabAntesAcid: a typical accident, or commuting from 20/07/2022.
    bool EnviaHrsTrabAntesAcid();

    TaudCATDorva* Auditor() const { return FClassAud_TCATDorva.get(); }

private:
    std::string MontaXML();
    std::unique_ptr<TSQLMGR> NovaConsulta(const std::string& prSQL, int prReferencia);

    std::unique_ptr<TSQLMGR> FSQLCAT;
    std::unique_ptr<TSQLMGR> FSQLCATPAtingidas;
    std::unique_ptr<TSQLMGR> FSQLCATAgtCausador;
    std::unique_ptr<TaudCATDorva> FClassAud_TCATDorva;
    // The key the caller gave (0: every pending entry of the run's rows).
    int FChaveCATChamador = 0;
    int FChaveCATAtribuida = -1;
};
