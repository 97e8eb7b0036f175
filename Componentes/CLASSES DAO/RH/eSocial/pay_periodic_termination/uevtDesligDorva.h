// Generator of the termination of an employee (S-2299): one event per termination recorded in
// KRH_EMP_TRESCISAO, with its reason, dates, notice, alimony, successor, loan guaranteed by
// the FGTS and the termination pay items by demonstrative. What a termination implies (the
// S-3000 of the worker's S-2205 and S-2206 dated on or after it, the placeholder demonstrative
// of a termination without pay items, the S-1200 of the month before) runs only once the
// termination itself is stored, inside its unit of work: never from an audit or a validation,
// never for a termination the audit stopped or the schema refused.
#pragma once

#include <memory>
#include <string>

#include "uevtVerbasPadrao.h"

class TaudDesligDorva;

class TevtDesligDorva : public TevtVerbasPadrao {
public:
    explicit TevtDesligDorva(TComponent* AOwner);
    ~TevtDesligDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetDescricaoEvento() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    // The worker's one termination chain: its newest S-2299 row not superseded.
    std::string GetSelectPosteriores() override;
    // One row per termination of the company (of the worker, when one is set).
    std::string GetSqlColCon(bool prDemitidos) override;
    TDateTime GetDataEnviarEvt() override;
    // The linked row takes the termination date in force.
    void SetSQLEvento() override;
    void SetDataEventoColCon() override {}
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    // Inside the event's unit of work, after the demonstratives are recorded: the placeholder
    // demonstrative, the exclusions of later changes and the S-1200 of the month before.
    void AfterGravaXMLBanco() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;

    // indApurIR is written after June 2021.
    static bool fExportarIndApurIf(int prRef) { return prRef > 202106; }
    // The eSocial reason of a payroll termination reason (0 when it has none).
    int GetMotivoRescisaoIndiretaESocial(int prCodMotivoResc);
    // Whether the eSocial reason is in the table of eSocial termination reasons.
    bool GetExisteMotESocSaida();
    // The S-1200 of the month before a termination on day 1 to 15, when that month of the
    // worker (of the origin contract, for a worker transferred in that month) has none.
    void GeraEventoS1200(int prCodEmp, int prCodCol, TDateTime prDataDeslig);

    // The eSocial reason as a number (0 when it is not one).
    int Motivo() const;
    TaudDesligDorva* Auditor() const { return FAuditor.get(); }

    // What was loaded for the current termination (the auditor reads these).
    int CodPrRes() const { return FCodPrRes; }
    TDateTime DataDeslig() const { return FDataRescisao; }
    TDateTime DataRetorno2298() const { return FDataRetorno2298; }
    TDateTime DataNotif() const { return FDataNotif; }
    int Iniciativa() const { return FIniciativa; }
    int AvisoPrevio() const { return FAvisoPrevio; }
    TDateTime DataProjecaoFimAPI() const { return FDataProjecaoFimAPI; }
    int PensAlimenticia() const { return FPensAlimenticia; }
    Currency PercFGTSResc() const { return FPercFGTSResc; }
    Currency ValFGTSResc() const { return FValFGTSResc; }
    const std::string& IndPagtoAPI() const { return FIndPagtoAPI; }
    int IndiceCumprimentoParcial() const { return FIndiceCumprimentoParcial; }
    int InfoAgNocivo() const { return FInfoAgNocivo; }
    const std::string& CNPJSucessora() const { return FCNPJSucessora; }
    bool FNCalc() const { return FFNCalc; }
    const TStringList& DiasContratoInterm() const { return FDiasContratoInterm; }

protected:
    // The loaded values set by hand, for a subclass that audits values given without a
    // termination row.
    void SetCodPrRes(int v) { FCodPrRes = v; }
    void SetDataDeslig(TDateTime v) { FDataRescisao = v; }
    void SetDataRetorno2298(TDateTime v) { FDataRetorno2298 = v; }
    void SetDataNotif(TDateTime v) { FDataNotif = v; }
    void SetIniciativa(int v) { FIniciativa = v; }
    void SetAvisoPrevio(int v) { FAvisoPrevio = v; }
    void SetDataProjecaoFimAPI(TDateTime v) { FDataProjecaoFimAPI = v; }
    void SetPensAlimenticia(int v) { FPensAlimenticia = v; }
    void SetPercFGTSResc(Currency v) { FPercFGTSResc = v; }
    void SetValFGTSResc(Currency v) { FValFGTSResc = v; }

    // The S-1200 follow-up itself; the tests override it to record what would run.
    virtual void ExecutarS1200(int prCodEmp, int prCodCol, TDateTime prData, int prRef);

private:
    template <bool L13, class TDoc>
    std::string MontaXML(TDoc& prDoc);
    // The days of an intermittent worker (infoInterm), with the hours in layout 1.3.
    template <bool L13, class TInfo>
    void EscreveIntermitente(TInfo& prInfo);
    // verbasResc: the demonstratives and the other employers' pay.
    template <bool L13, class TInfo>
    void EscreveVerbasResc(TInfo& prInfo, bool prIndApurIR);
    // One ideEstabLot of a demonstrative (prPerApur: inside infoPerApur, else infoPerAnt).
    template <bool L13, class TEl>
    void EscreveEstabLot(TEl& el, TEstabelecimento& es, bool prPerApur, TDemonstrativo& d, bool prIndApurIR);
    // Builds the termination's demonstratives; false when the pay-item guard holds the event
    // back (its finding recorded), so that no document is written.
    bool PreparaDemonstrativos();
    void CarregaDiasIntermitente();
    void CarregaSucessora();
    void ExcluiAlteracoesPosteriores();
    void VinculaSemVerba();

    std::unique_ptr<TaudDesligDorva> FAuditor;
    std::string FIndPagtoAPI = "N";
    TDateTime FDataProjecaoFimAPI = 0;
    TDateTime FDataAvisoPrevio = 0;
    int FPensAlimenticia = 0;
    Currency FPercFGTSResc;
    Currency FValFGTSResc;
    std::string FNrCertObito;
    std::string FCNPJSucessora;
    bool FIdConsig = false;
    std::string FMatriculaInstCons;
    std::string FContratoPar;
    int FInfoAgNocivo = 0;
    bool FIntermitente = false;
    int FQtdDiasInterm = 0;
    int FIndiceCumprimentoParcial = 0;
    int FCodPrRes = 0;
    TDateTime FDataNotif = 0;
    int FIniciativa = 0;
    int FAvisoPrevio = 0;
    TDateTime FDataRetorno2298 = 0;
    TStringList FDiasContratoInterm;
    std::string FNumeroProcessoRT;
    int FNovoCodPRes = 0;
    TDateTime FNovaDataRescisao = 0;
    TDateTime FNovaProjecaoAviso = 0;
    bool FS2299GerRT = false;
    bool FFNCalc = false;
    int FCategoria = 0;
    // The calculation month was set by the caller (kept), or taken per worker.
    bool FReferenciaDoChamador = false;
    bool FPrimeiroColaborador = true;
};
