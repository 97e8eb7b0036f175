// The company's periodic kinds that have no document in the layouts in force: the acquisition
// of rural production (S-1250), the contingent-worker total (S-1295) and the employers' union
// contribution (S-1300). Each reads its data and decides whether the event would be generated;
// its document is empty, so a run stores no row of it.
#pragma once

#include <string>

#include "uevtPadraoQDR.h"

// S-1250 - Aquisição de Produção Rural.
class TevtAqProdDorva : public TevtPadraoQDR {
public:
    explicit TevtAqProdDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The base's answer, the month not before the periodic start, and invoices in the month.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GetSelectPosteriores() override;
    // Opens the month's acquisition invoices (of CodParticipante alone when above 0).
    void SetSQLEvento() override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override { return "S-1250 - Aquisição de Produção Rural"; }
    std::string GerarXML() override;

    int CodParticipante() const { return FCodParticipante; }
    void SetCodParticipante(int v) { FCodParticipante = v; }
    // The invoices the last SetSQLEvento read.
    int QtdNotas() const { return FQtdNotas; }

private:
    int FCodParticipante = 0;
    int FQtdNotas = 0;
};

// S-1295, the contingent-worker total: the company's responsible partner.
class TevtTotContingDorva : public TevtPadraoQDR {
public:
    explicit TevtTotContingDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // A head office, or a branch whose head office is not registered in the system.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    void SetSQLEvento() override;
    std::string GerarXML() override;

    const std::string& NomeCont() const { return FNomeCont; }
    const std::string& CpfResp() const { return FCpfResp; }
    const std::string& Telefone() const { return FTelefone; }
    const std::string& Email() const { return FEmail; }

private:
    std::string FNomeCont;
    std::string FCpfResp;
    std::string FTelefone;
    std::string FEmail;
};

// S-1300 - Contribuição Sindical Patronal (before 2019 only).
class TevtContrSindPatrDorva : public TevtPadraoQDR {
public:
    explicit TevtContrSindPatrDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The base's answer, the event date on or after the periodic start, contributions in the
    // year, a head office registered in the system, and a reference before 201901.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GetSelectPosteriores() override;
    // The group's contributions of the event's year per kind and union.
    void SetSQLEvento() override;
    std::string GetDescricaoEvento() override { return "S-1300Contribuição Sindical Patronal"; }
    std::string GerarXML() override { return ""; }

    int QtdContribuicoes() const { return FQtdContribuicoes; }

private:
    int FQtdContribuicoes = 0;
};
