// Generator of the complementary information to the periodic events (S-1280, "S-1280 -
// Informações Complementares aos Eventos Periódicos") of a head office for a month or a year:
// whether its social-security contribution is substituted by one on revenue (infoSubstPatr,
// with the share of the revenue not substituted), and, for the simplified regime with
// concomitant activities, the factors of the month and of the 13th salary (infoAtivConcom).
// Generated only when the group has a remuneration or payments event of the period.
#pragma once

#include <string>
#include <utility>

#include "VCL/Currency.h"
#include "uevtPadraoQDR.h"

class TevtInfoComplPerDorva : public TevtPadraoQDR {
public:
    explicit TevtInfoComplPerDorva(TComponent* AOwner);
    ~TevtInfoComplPerDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // Layout 1.3 is this document renamed by the base.
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override { return TVersaoLayout::tvl_eSocial_1_1; }
    std::string GetSelectPosteriores() override;
    // Reads the revenue of the period and, with concomitant activities, the accumulated revenue.
    void SetSQLEvento() override;
    std::string GetDescricaoEvento() override { return "S-1280 - Informações Complementares aos Eventos Periódicos"; }

    // The months (YYYYMM, both included) of the simplified-regime revenue of the period, and of
    // the revenue accumulated for the 13th-salary factor; prRef is the event's YYYYMM.
    static std::pair<int, int> JanelaPeriodo(int prRef, bool prAnual);
    static std::pair<int, int> JanelaAcumulada(int prRef, bool prAnual);
    // A share (four decimals) as the percentage text of the document, "#000.00": 0.6 -> "060.00".
    static std::string Percentual(Currency prFracao);
    // prParte / prTotal rounded to four decimals, ties to even (0 for a zero total).
    static Currency Fracao(Currency prParte, Currency prTotal);

    // Sums over the revenue-contribution rows (kind 2) and the simplified-regime rows (kind 1).
    Currency GetTotal() const { return FTotal; }
    Currency GetDesonerado() const { return FDesonerado; }
    Currency GetNDesonerado() const { return FNDesonerado; }
    Currency GetTotalAtConc() const { return FTotalAtConc; }
    Currency GetDesoneradoAtConc() const { return FDesoneradoAtConc; }
    Currency GetNDesoneradoAtConc() const { return FNDesoneradoAtConc; }
    bool GetSubstPatr() const;
    Currency GetLeiPercentual() const;
    int GetIndSubsPatr() const;
    std::string GetPercRedContrib() const;
    std::string GetFatorMes() const;
    std::string GetFator13() const;
    bool AtvConcomitante() const { return FAtvConcomitante; }

private:
    // A factor over a substituted and a not substituted revenue ("100.00" all substituted).
    static std::string Fator(Currency prNDesonerado, Currency prDesonerado, Currency prTotal, bool pr13);
    // Whether the group has an S-1200 or S-1210 of the period (any status).
    bool TemRemuneracaoOuPagamento();

    bool FLido = false;  // SetSQLEvento ran
    int FLinhasTipo1 = 0, FLinhasTipo2 = 0;
    Currency FTotal, FDesonerado, FNDesonerado;
    Currency FTotalAtConc, FDesoneradoAtConc, FNDesoneradoAtConc;
    Currency FTotal13, FDesonerado13, FNDesonerado13;
    bool FAtvConcomitante = false;
};
