// Generator of the reinstatement of a terminated employee, or another court or administrative
// order that reopens the contract (S-2298): one event per reinstatement recorded in
// KRH_EMP_TCOL_REINTEGRACAO. No auditor of its own; the termination (S-2299) reads the return
// date of its integrated rows.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

class TevtReintegrDorva : public TevtPadraoQDR {
public:
    explicit TevtReintegrDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetDescricaoEvento() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    // The worker's earlier S-2298 rows, newest first; the caller's wish to avoid
    // rectifications (NaoGerarAlteracao) is kept as the caller set it.
    std::string GetSelectPosteriores() override;
    std::string GetSqlColCon(bool prDemitidos) override;
    TDateTime GetDataEnviarEvt() override;
    void SetDataEventoColCon() override {}
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;

    // tpReint of the recorded type (0 to 5; 0 for any other) and the amnesty law's number
    // of the recorded code (0 to 4; empty for any other).
    static int TipoReintegracao(int prCodigo);
    static std::string LeiAnistia(int prCodigo);

    int TpReint() const { return FTipoReintegracao; }
    TDateTime DataEfeito() const { return FDataEfeito; }
    TDateTime DataEfeitoRet() const { return FDataEfeitoRet; }
    void SetDataEfeitoRet(TDateTime v) { FDataEfeitoRet = v; }
    const std::string& IndPagtoJuizo() const { return FIndPagtoJuizo; }

private:
    TDateTime FDataEfeito = 0;
    TDateTime FDataEfeitoRet = 0;
    int FTipoReintegracao = 0;
    std::string FIndPagtoJuizo = "N";
    std::string FNumeroProcessoJud;
    std::string FNumeroLeiAnistia;
};
