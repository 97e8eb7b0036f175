// Generator of the sale of rural production (S-1260, "S-1260 - Comercialização da Produção
// Rural Pessoa Física"): for a rural producer and a month, the invoices of production sold,
// totalled per kind of sale (indComerc, in ascending order).
//
// Ownership: the auditor and the invoice query belong to the generator.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "VCL/Currency.h"
#include "uevtPadraoQDR.h"

class TaudComProdDorva;

class TevtComProdDorva : public TevtPadraoQDR {
public:
    explicit TevtComProdDorva(TComponent* AOwner);
    ~TevtComProdDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // The base's answer, the event date on or after the periodic start, invoices in the month,
    // a CAEPF for a CNPJ employer, and the sales a CPF producer may report.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // Layout 1.3 is this document renamed by the base.
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override { return TVersaoLayout::tvl_eSocial_1_1; }
    std::string GetSelectPosteriores() override;
    // Opens the month's invoices, lowest kind of sale first.
    void SetSQLEvento() override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override { return "S-1260 - Comercialização da Produção Rural Pessoa Física"; }

    // indComerc of an invoice's kind of sale (BDTPCOMERC 1 to 5); 0 for any other.
    static int IndComerc(int prTipoComerc);

    // The first invoice of the month (0, empty or false without the query or an invoice).
    int GetTpComerc();
    Currency GetValorNF();
    std::string GetCNPJAdq();
    bool GetIntermediario();
    // The CAEPF of the company without punctuation, else its CNPJ without punctuation.
    std::string GetNrInscEstabRural();
    // The totals per indComerc of the month's invoices (kinds outside 1 to 5 left out).
    std::map<int, Currency> GetComercializacao();

    int TipoComerc() { return GetTpComerc(); }
    Currency ValorNF() { return GetValorNF(); }

private:
    bool TemNota() const;

    std::unique_ptr<TaudComProdDorva> FEvtComProdDorva;
    std::unique_ptr<TSQLMGR> FSQLInfoComercializacao;
};
