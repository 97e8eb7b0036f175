// Generator of the notice of termination (S-2250) and of its cancellation. The current
// layouts have no S-2250: the class builds no document and stores no event row; it keeps the
// choice of the notices that eSocial took (notified before 11 November 2019) and, for a
// cancellation, the bookkeeping of the archived rows of the notice being cancelled.
#pragma once

#include <string>

#include "uArquivoEventos.h"
#include "uevtPadraoQDR.h"

class TevtAvPrevioDorva : public TevtPadraoQDR {
public:
    explicit TevtAvPrevioDorva(TComponent* AOwner);
    ~TevtAvPrevioDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // Inherited, the event date on or after the non-periodic start, a notice (type not 0)
    // notified before its termination day and before 11 November 2019; a cancellation also
    // needs the integrated S-2250 of the same notice.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GetSelectPosteriores() override;
    // The terminations of the company (and worker) with days worked, with their notice and
    // its cancellation.
    std::string GetSqlColCon(bool prDemitidos) override;
    void SetSQLEvento() override;
    void AfterGravaXML() override;
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    // No document: empty. For a cancellation that may go out, the bookkeeping runs here, since
    // with no document the run cycle has nothing to store and calls no storing hook.
    std::string GerarXML() override;

    // The archived S-2250 rows of the notice being cancelled (same company, worker and event
    // date), by status: 0, 3, -1 deleted; 1, 4 marked 5; 2 marked 7 with this event's key.
    void AplicaCancelamento();
    // The event-file rows of the notice of this event date: same company, worker and date, not
    // themselves a cancellation.
    ArquivoEventos::TFiltroEvento NotificacaoNoArquivo();

    bool Cancelamento() const { return FCancelamento; }
    void SetCancelamento(bool v) { FCancelamento = v; }
    TDateTime DataNotificacaoAntiga() const { return FDataNotificacaoAntiga; }
    void SetDataNotificacaoAntiga(TDateTime v) { FDataNotificacaoAntiga = v; }
    int TipoAvisoPrevio() const { return FTipoAvisoPrevio; }
    int MotivoCancelamento() const { return FMotivoCancelamento; }
    TDateTime DataNotificacao() const { return FDataNotificacao; }
    TDateTime DataCancelamento() const { return FDataCancelamento; }
    TDateTime DataRescisao() const { return FDataRescisao; }
    const std::string& ObservacaoCancelamento() const { return FObservacaoCancelamento; }

private:
    int FTipoAvisoPrevio = 0;
    int FMotivoCancelamento = 0;
    TDateTime FDataNotificacao = 0;
    TDateTime FDataCancelamento = 0;
    TDateTime FDataRescisao = 0;
    std::string FObservacaoCancelamento;
    TDateTime FDataNotificacaoAntiga = 0;
    bool FCancelamento = false;
};
