// Generator of the closing of the company's periodic events (S-1299) for a month, or for the
// year in the annual 13th-salary period: which periodic events were sent for the period (read
// from the event file), whether the DCTFWeb declaration is to be transmitted and, before July
// 2021, whether S-1250 applies. It also answers the host's questions on closings: whether a
// period is closed, and the first month after the last movement or of the latest run of
// closings without movement.
//
// Head offices registered in the system only; branches and ostensive partners close nothing.
// Ownership: the auditor belongs to the generator.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TaudFechaEvPerDorva;

class TevtFechaEvPerDorva : public TevtPadraoQDR {
public:
    explicit TevtFechaEvPerDorva(TComponent* AOwner);
    ~TevtFechaEvPerDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The base's answer, and a head office registered in the system that is no ostensive partner.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override { return TVersaoLayout::tvl_eSocial_1_1; }
    // The company's earlier closing of the same period, so that an unchanged month is not stored again.
    std::string GetSelectPosteriores() override;
    // The movement indicators from the event file (a closing made by hand keeps those given).
    void BeforeGerarXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    // Clears the findings 10162 and 10691 of the company and month; records none.
    bool ValidaCampos(int prCadastro) override;

    // Whether the period of prRef (YYYYMM; the year for prAnual) is closed for the company: the
    // newest closing of the company, of its head office or of the company it is an ostensive
    // partner of has a closing date and no reopening date.
    static bool EstaFechado(TComponent* prOwner, int prCodEmp, int prRef, bool prAnual);
    // "S" when the group of prCodMatriz/prCodEmp has an event of the kind for the period that
    // was not excluded (payments: nor superseded); "N" otherwise. prEventoManual is not read.
    static std::string GetEvtRemun(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                   bool prEventoManual, bool prAnual);
    static std::string GetEvtPgtos(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                   bool prEventoManual);
    static std::string GetEvtAqProd(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                    bool prEventoManual);
    static std::string GetEvtComProd(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                     bool prEventoManual);
    static std::string GetEvtContratAvNP(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                         bool prEventoManual);
    // The complementary information of the company itself (not of the group).
    static std::string GetEvtInfoComplPer(TComponent* prOwner, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                          bool prEventoManual, bool prAnual);
    // Whether the newest S-1299 of the company and month asked for the DCTFWeb transmission.
    bool GetTransmitirDCTFWEB();
    // "YYYY-MM": the month after the newest month with a pay or periodic event of the company;
    // without one, the start of the periodic phase.
    std::string GetUlimatRefComMovimentacao();
    // "YYYY-MM": the first month of the run of integrated closings without movement that ends
    // the company's history, never later than the event month (the event month without one).
    std::string GetUltimaRefSemMovimentacao();

    const std::string& EvtRemun() const { return FEvtRemun; }
    void SetEvtRemun(const std::string& v) { FEvtRemun = v; }
    const std::string& EvtPgtos() const { return FEvtPgtos; }
    void SetEvtPgtos(const std::string& v) { FEvtPgtos = v; }
    const std::string& EvtAqProd() const { return FEvtAqProd; }
    void SetEvtAqProd(const std::string& v) { FEvtAqProd = v; }
    const std::string& EvtComProd() const { return FEvtComProd; }
    void SetEvtComProd(const std::string& v) { FEvtComProd = v; }
    const std::string& EvtContratAvNP() const { return FEvtContratAvNP; }
    void SetEvtContratAvNP(const std::string& v) { FEvtContratAvNP = v; }
    const std::string& EvtInfoComplPer() const { return FEvtInfoComplPer; }
    void SetEvtInfoComplPer(const std::string& v) { FEvtInfoComplPer = v; }
    const std::string& EvtIndExcApur1250() const { return FEvtIndExcApur1250; }
    void SetEvtIndExcApur1250(const std::string& v) { FEvtIndExcApur1250 = v; }
    const std::string& EvtTransDCTFWEB() const { return FEvtTransDCTFWEB; }
    void SetEvtTransDCTFWEB(const std::string& v) { FEvtTransDCTFWEB = v; }
    bool SemMovimento() const { return FSemMovimento; }

private:
    template <bool L13, class TDoc>
    std::string MontaXML(TDoc& prDoc);

    std::unique_ptr<TaudFechaEvPerDorva> FClassAud_FechaEvPerDorva;
    std::string FEvtRemun;
    std::string FEvtPgtos;
    std::string FEvtAqProd;
    std::string FEvtComProd;
    std::string FEvtContratAvNP = "N";
    std::string FEvtInfoComplPer;
    std::string FEvtIndExcApur1250 = "N";
    std::string FEvtTransDCTFWEB = "N";
    bool FSemMovimento = false;
};
