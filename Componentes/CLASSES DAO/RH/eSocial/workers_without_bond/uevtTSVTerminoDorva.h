// Generator of the end of a worker without employment bond (S-2399): a worker of the company's
// tables whose termination is recorded (a director of category 721 also carries the pay items
// of the termination month), or a self-employed third party whose end date the caller gives
// (DataTermino). Before the document, the person's later S-2205 and S-2206 are excluded; once
// stored, a termination without pay items is recorded under "RESC_SEMVERBA_" + YYYYMM, and a
// director terminated in the first days of a month gets the S-1200 of the month before.
#pragma once

#include <memory>
#include <string>

#include "uevtVerbasPadrao.h"

class TaudTSVTerminoDorva;

class TevtTSVTerminoDorva : public TevtVerbasPadrao {
public:
    explicit TevtTSVTerminoDorva(TComponent* AOwner);
    ~TevtTSVTerminoDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetDescricaoEvento() override;
    bool PodeIniciarProcesso() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    bool PodeValidar() override { return true; }
    // Its own auditor: the termination reason of a director (rule 98).
    bool ValidaCampos(int prCadastro) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    // The person's earlier S-2399: a third party by BDCODTER, a worker by BDCODCOL with no
    // third party.
    std::string GetSelectPosteriores() override;
    // The terminations of the company (a worker), or the third party asked for with its end
    // date (DataTermino) when it has a service to the company. A run of the generation
    // screen for a month (--referencia) takes only a worker's terminations of that month.
    std::string GetSqlColCon(bool prDemitidos) override;
    std::string GetSqlTerceiros() override;
    TDateTime GetDataEnviarEvt() override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    void BeforeExecuteTerc(TDAOFactory* prDao) override;
    // S-3000 of the person's S-2205 and S-2206 dated after the termination (not in an audit).
    void BeforeGerarXML() override;
    // Inside the event's unit of work: a termination without pay items is recorded as such.
    void AfterGravaXMLBanco() override;
    // The S-1200 of the month before, once the event is stored.
    void AfterGravaXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    void SetDataEventoColCon() override;

    TDateTime DataTermino() const { return FDataTermino; }
    void SetDataTermino(TDateTime v) { FDataTermino = v; }
    bool EhAutonomo() const { return FEhAutonomo; }
    int CodColaborador() const { return FCodcol; }
    int CategoriaESocial() const { return FCategoriaeSocial; }
    const std::string& NumeroProcessoRT() const { return FNumeroProcessoRT; }

    // indApurIR is written after June 2021.
    static bool fExportarIndApurIf(int prRef) { return prRef > 202106; }
    // The S-1200 of the month before a director's termination on day 1 to 4, when the month
    // before has no row of the worker.
    void GeraEventoS1200(int prCodEmp, int prCodCol, TDateTime prDataDeslig);

protected:
    // The S-1200 follow-up itself; the tests override it to record what would run.
    virtual void ExecutarS1200(int prCodEmp, int prCodCol, TDateTime prData, int prRef);

private:
    template <bool L13, class TDoc>
    std::string MontaXML(TDoc& prDoc);
    std::string CondicaoPessoa(const std::string& prAlias);
    bool ValidaCategoria() const { return FCategoriaeSocial == 721; }
    // The month of the run that filters a worker's terminations (0: all), read once: the
    // event date is each termination's while the run goes on.
    int ReferenciaDaSelecao();
    // The third party's registration number (TTERCEIRO_RH), empty when he has none.
    std::string LeMatriculaTerceiro();

    std::unique_ptr<TaudTSVTerminoDorva> FClassAud_TSVTerminoDorva;
    int FRefSelecao = -1;  // -1: not read yet

    int FCategoriaeSocial = 0;
    int FPensAlimenticia = -1;  // -1: not informed
    Currency FPercFGTSResc;
    Currency FValFGTSResc;
    TDateTime FDataTermino = 0;
    bool FEhAutonomo = false;
    std::string FMatriculaTerceiro;  // a third party's registration number (empty: none)
    bool FFNCalc = true;
    int FCodcol = 0;
    std::string FNumeroProcessoRT;
};
