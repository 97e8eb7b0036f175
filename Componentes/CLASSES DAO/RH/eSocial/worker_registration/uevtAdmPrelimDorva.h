// Generator of the preliminary registration of a worker (S-2190): the worker whose full
// admission is not yet sent is registered from the preliminary-admission row
// (KRH_EMP_TCOL_ADMPREL), with the job's CBO from the bond by day; no event once an
// admission, a remuneration or a start without bond (or the exclusion of one) is on record,
// for a transfer, or before the company's non-periodic phase. A sent S-2190 makes the new
// event its rectification.
#pragma once

#include <memory>
#include <string>

#include "VCL/Currency.h"
#include "uevtPadraoQDR.h"

class TaudAdmPrelimDorva;

class TevtAdmPrelimDorva : public TevtPadraoQDR {
public:
    explicit TevtAdmPrelimDorva(TComponent* AOwner);
    ~TevtAdmPrelimDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // Inherited, the admission date on or after the non-periodic start, no blocking event
    // and not a transfer.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // Sent or integrated S-2190 rows of the worker (so that the new event rectifies them);
    // sets NaoGerarAlteracao when a blocking event exists.
    std::string GetSelectPosteriores() override;
    // The later of now and the event date less 30 days.
    TDateTime GetDataEnviarEvt() override;
    // Per worker row: loads the preliminary-admission row (Carrega) for the row's worker.
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;

    // Loads the preliminary-admission row of the company and worker of the generator: the
    // worker holder, the fields below and the event date (the preliminary admission date). The
    // job plan is the one of the bond by day in force at prDataVinculo; a job without plan and
    // CBO there takes the CBO of the company's job plan. With no row every value reads as zero
    // or empty.
    void Carrega(TDateTime prDataVinculo);

    // ---- contract data ----
    bool AlgumDadoContratualPreenchido() const;
    bool TodosDadosContratuaisPreenchidos() const;
    // Some but not all contract data.
    bool FaltaCamposDadosContratuais() const;
    // The categories that have no preliminary registration.
    bool CategoriaeSocialInvalida() const;

    // ---- document values ----
    // 2 when the company's SEFIP category in force at the host's month is 4 or 5, else 1.
    int GetNatAtividade();
    bool DeveGerarNatAtividade() const;
    // Pay type 1 -> 5, 2 -> 2, 3 -> 1, 4 and 5 -> 7, anything else 0.
    int GetUndSalFixo() const;
    // Contract types 2 and 3 -> 2, 4 and 5 -> 3, anything else 1.
    int GetTipoContrato() const;
    // The CBO as the six digits eSocial wants ("010105").
    std::string GetCBOTexto() const;
    // The base salary as the document writes it: two decimals, "." as separator.
    std::string GetSalarioTexto() const;

    // ---- blocking conditions ----
    bool EhTransferencia();
    // An S-1200, S-2200 or S-2300 of the worker in status 0, 1 or 2, or an S-3000 of an
    // S-2200 or S-2300 in status 0, 1 or 4.
    bool ExisteEventosS1200S2200S2300();

    // ---- lookups, run each time they are asked ----
    bool GetNaoExisteCatESocial();
    bool GetNaoExisteFuncao();
    bool GetNaoExisteCBO();

    // ---- properties ----
    int CodClasse() const { return FCodCla; }
    void SetCodClasse(int v) { FCodCla = v; }
    int TipoCol() const { return FTipoCol; }
    void SetTipoCol(int v) { FTipoCol = v; }
    int CategoriaESocial() const { return FCategoriaESocial; }
    void SetCategoriaESocial(int v) { FCategoriaESocial = v; }
    int CodTFuc() const { return FCodTFuc; }
    void SetCodTFuc(int v) { FCodTFuc = v; }
    int CodPlanoFuc() const { return FCodPlanoFuc; }
    void SetCodPlanoFuc(int v) { FCodPlanoFuc = v; }
    int CodCBO() const { return FCodCBO; }
    void SetCodCBO(int v) { FCodCBO = v; }
    int CodTipoContrato() const { return FCodTipoContrato; }
    void SetCodTipoContrato(int v) { FCodTipoContrato = v; }
    int DiasPrazo() const { return FDiasPrazo; }
    void SetDiasPrazo(int v) { FDiasPrazo = v; }
    TDateTime DataFimPrazo() const { return FDataFimPrazo; }
    void SetDataFimPrazo(TDateTime v) { FDataFimPrazo = v; }
    Currency SalBaseCol() const { return FSalBaseCol; }
    void SetSalBaseCol(Currency v) { FSalBaseCol = v; }
    int QualificacaoCad() const { return FQualificacao; }
    void SetQualificacaoCad(int v) { FQualificacao = v; }
    int CodTipoAdmCol() const { return FTipoAdmCol; }
    void SetCodTipoAdmCol(int v) { FTipoAdmCol = v; }
    const std::string& Matricula() const { return FMatricula; }
    void SetMatricula(const std::string& v) { FMatricula = v; }
    bool NaoExisteCatESocial() { return GetNaoExisteCatESocial(); }
    bool NaoExisteFuncao() { return GetNaoExisteFuncao(); }
    bool NaoExisteCBO() { return GetNaoExisteCBO(); }
    TaudAdmPrelimDorva* Auditor() const { return FClassAud_AdmPrelim.get(); }

private:
    void Publica();
    std::string MontaXML();

    std::unique_ptr<TaudAdmPrelimDorva> FClassAud_AdmPrelim;
    int FCodCla = 0;
    int FTipoCol = -1;
    int FCategoriaESocial = 0;
    int FCodTFuc = 0;
    int FCodPlanoFuc = 0;
    int FCodCBO = 0;
    int FCodTipoContrato = 0;
    int FDiasPrazo = 0;
    TDateTime FDataFimPrazo = 0;
    Currency FSalBaseCol;
    int FQualificacao = 0;
    int FTipoAdmCol = 0;
    std::string FMatricula;
    // The date the caller gave (the day of the job link) and the one this class put in
    // DataEvento: a caller's new date is told from ours by comparing the two.
    TDateTime FDataVinculoChamador = 0;
    TDateTime FDataEventoAtribuida = -1;
};
