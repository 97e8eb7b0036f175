// Generator of the temporary leave (S-2230): a worker's leaves from the situation entries
// (KRH_EMP_TSITCOL) and the vacations (KRH_EMP_TFERIAS, motive 15). A leave already over
// when first sent goes out as one event with start and end; a longer one as a start event
// and, once it ends, an end-only event. After storing, the event row's code is written back
// into the leave (start link, end link, vacation link): those links decide what a later run
// still has to send.
//
// Ownership: the auditor and the follow-up generators of the same situation belong to the
// generator; the host's findings list and a shared cache are the caller's.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TAudAfastTempDorva;

class TevtAfastTempDorva : public TevtPadraoQDR {
public:
    explicit TevtAfastTempDorva(TComponent* AOwner);
    ~TevtAfastTempDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // Inherited, the event date on or after the non-periodic start, and the leave's start or
    // end on or after that start (or the worker's later transfer date).
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // "_" + the digits of the event date; an end-only row given DataArquivo without a linked
    // entry uses that date.
    std::string GetRefChaveCad() override;
    // The event row the leave is linked to (its start link, or its end link for an end-only
    // row); for a transferred worker whose leave began in the origin company and has no row of
    // its own yet, none: the origin's row is taken in SetSQLEvento.
    std::string GetSelectPosteriores() override;
    // One row per leave start, leave end or vacation still to be sent (the row sources are
    // described in the .cpp).
    std::string GetSqlColCon(bool prDemitidos) override;
    // Inherited; the entry's date is the event date; an entry of a transfer takes the origin
    // row's receipt and stays unlinked.
    void SetSQLEvento() override;
    // Follow-up leaves of the same situation (worker's initial export done) and the link
    // write-back of a row stored in this pass.
    void AfterGravaXML() override;
    void AfterGravaXMLBanco() override;
    // Per row: every leave field, reset first.
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    int QtdEventosVinculadosGravados() const override { return FQtdVinculadosGravados; }

    // ---- the leave of the current row ----
    int GetCodFun() const { return FDadosColaborador->BDCODCOL; }
    bool DeveGerarPerAquis();
    // "S" when the leave continues, within 60 days, an earlier one of the same motive that the
    // worker declared; else "N".
    std::string isMesmoMotivo();
    bool SelectMesmoMotivo(int prCodEmp, int prCodCol, TDateTime prData);
    // Finds the origin company's leave of a transfer (302, 303) that starts on this leave's
    // start; false without one or once this company's own event of that start is integrated.
    bool GetCodEvtOrigem();
    // A situation entry starting after prDataInicial, or a vacation whose enjoyment starts after it.
    bool AfastamentoPosterior(TDateTime prDataInicial, int prEmpresa, int prColaborador);
    static bool FTrabalhadorComVinculo(int prCategoria);
    bool InsertSignature() const { return false; }

    TDateTime DtIniAfast() const { return FDtIniAfast; }
    TDateTime DtTermAfast() const { return FDtTermAfast; }
    int CodigoSituacao() const { return FCodSit; }
    const std::string& CodMotAfast() const { return FCodMotAfast; }
    bool IsFerias() const { return FIsFerias; }
    bool IsDataInicial() const { return FIsDataInicial; }
    bool IsDataFim() const { return FIsDataFim; }
    int CodEvtOrigem() const { return FCodEvtOrigem; }
    bool EvtOrigem() const { return FEvtOrigem; }

    TDateTime DataArquivo() const { return FDataArquivo; }
    void SetDataArquivo(TDateTime v) { FDataArquivo = v; }
    bool TransfGeraInicio() const { return FTransfGeraInicio; }
    void SetTransfGeraInicio(bool v) { FTransfGeraInicio = v; }
    bool TransfGeraFim() const { return FTransfGeraFim; }
    void SetTransfGeraFim(bool v) { FTransfGeraFim = v; }
    bool InformaRetificacao() const { return FInformaRetificacao; }
    void SetInformaRetificacao(bool v) { FInformaRetificacao = v; }
    TAudAfastTempDorva* Auditor() const { return FClassAud_TAfastTempDorva.get(); }

private:
    void Publica();
    void LimpaLinha();
    // The row query's condition on prColuna for the date the caller gave.
    std::string FiltroData(const std::string& prColuna) const;
    std::string MontaXML();
    // Writes the stored row's code into the leave; raises when not exactly one row took it.
    void GravaVinculo(int prCodigo);
    void GeraAfastamentosSeguintes();

    std::unique_ptr<TAudAfastTempDorva> FClassAud_TAfastTempDorva;
    std::string FCpfTrab;
    std::string FMatricula;
    int FCategoria = 0;
    TDateTime FDtIniAfast = 0;
    TDateTime FDtIniPerAquis = 0;
    TDateTime FDtFimPerAquis = 0;
    std::string FCodMotAfast;
    TDateTime FDataAnt = 0;
    std::string FInfoMesmoMtv = "N";
    int FTpAcidTransito = 0;
    std::string FObservacao;
    std::string FCnpjSind;
    int FInfOnusRemun = 0;  // 1 to 3; 0 when the entry does not say
    TDateTime FDtTermAfast = 0;
    TDateTime FDataArquivo = 0;
    bool FIsFerias = false;
    bool FIsDataInicial = false;
    bool FIsDataFim = false;
    int FCodSit = 0;
    int FCodEvtInicio = 0;
    int FCodEvtFim = 0;
    // The leave's own key: the situation's BDDATAINISIT, or the vacation's acquisition start and code.
    TDateTime FChaveData = 0;
    int FChaveCodFe = 0;
    int FCodEvtOrigem = 0;
    int FCodEmpOrigem = 0;
    int FCodColOrigem = 0;
    bool FEvtOrigem = false;
    bool FTransfGeraInicio = false;
    bool FTransfGeraFim = false;
    bool FInformaRetificacao = false;
    bool FGravouNestaPassagem = false;
    int FQtdVinculadosGravados = 0;
    // The caller's DataEvento and the one this class put there (see GetSqlColCon).
    TDateTime FDataEventoChamador = 0;
    TDateTime FDataEventoAtribuida = -1;
};
