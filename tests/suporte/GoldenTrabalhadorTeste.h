// The golden documents of the worker events: for each kind, the small fixture on top of the
// admission fixtures (company 1, worker 1 admitted 2024-02-01) that makes its generator store
// one document, the run, and the check of that document against its golden file in the kind's
// test folder (golden/S2200_1_3.xml, golden/S2200_1_2.xml). The kind's own tests and the
// conformance test over the event table both go through here, so each golden file is kept once.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "TesteComContexto.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPadraoQDR.h"

struct TCasoGoldenTrabalhador {
    TTipoArquivoeSocial Tipo;
    std::string Pasta;             // the kind's test folder, where golden/ lives
    std::function<void()> Montar;  // the rows beyond the admission fixtures
    TDateTime DataEvento;          // the date the run is given (0: the generator's own)
    // What the run is given beyond company, worker and date (a record's key); may be empty.
    std::function<void(TevtPadraoQDR&)> Ajustar = {};
};

// Every worker kind with a golden document, in code order.
const std::vector<TCasoGoldenTrabalhador>& CasosGoldenTrabalhador();
// nullptr when the kind has no case.
const TCasoGoldenTrabalhador* CasoGoldenTrabalhador(TTipoArquivoeSocial prTipo);

// "S2200_1_3.xml" / "S2200_1_2.xml".
std::string NomeGoldenTrabalhador(TTipoArquivoeSocial prTipo, bool prLeiaute12);

// Makes the host take layout S-1.2 ("c:\layout_1_2.qdr"), or S-1.3 again.
void UsarLeiaute12(bool prSim);

// On the open (fresh) database: builds the admission fixtures and the case's rows, runs the
// kind's generator from the event table for worker 1 of company 1 through the kind's driver, and gives the documents of
// that kind it stored, in order. The kind's generator must be registered.
std::vector<std::string> GerarCasoGolden(const TCasoGoldenTrabalhador& prCaso);
// The case's run alone, on the rows already there (a second run of the same case).
void ExecutarCasoGolden(const TCasoGoldenTrabalhador& prCaso);

// The stored documents of the kind, every company, in row order.
std::vector<std::string> DocumentosDoTipo(TTipoArquivoeSocial prTipo);

// Worker 1's accident of 2024-03-05 (CAT 1: initial, typical, at the company, with its
// certificate, body part and agent), the company sending S-2210.
void CATInicialTeste();
// Worker 1's toxicology exam 1 of 2024-03-04, to be sent; the company's start 2023-09-01.
void ExameToxicologicoTeste();

// Worker 1's new address from May 2024 (a copy of its February registration row).
void NovoEnderecoTeste();

// "" when prDocumento (its Id masked) has the structure of the golden file prNome of prPasta;
// else what differs, or that the file is missing. With DORVA_REGERAR_GOLDEN set, writes the
// file instead and gives "".
std::string ConferirGolden(const std::string& prPasta, const std::string& prNome, const std::string& prDocumento);

// Runs the kind's case in layout S-1.2 (true) or S-1.3 and expects exactly one stored document,
// equal to its golden file.
void EsperarGoldenTrabalhador(TTipoArquivoeSocial prTipo, bool prLeiaute12);

// Base of a kind's golden test: its generator registered for the test, the layout the
// parameter (S-1.2 when true).
class TesteGoldenTrabalhador : public TesteComContexto, public testing::WithParamInterface<bool> {
protected:
    TesteGoldenTrabalhador(TTipoArquivoeSocial prTipo, TFabricaGeradoreSocial prFabrica)
        : FTipo(prTipo), FRegistro(prTipo, std::move(prFabrica)) {}
    void Conferir() { EsperarGoldenTrabalhador(FTipo, GetParam()); }

private:
    TTipoArquivoeSocial FTipo;
    TTabelaEventoseSocial::TRegistroTemporario FRegistro;
};

// A kind's golden test, one instance per layout: DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2200,
// taesS2200Admissao, &TevtAdmissaoDorva::Criar).
#define DORVA_TESTE_GOLDEN_TRABALHADOR(Suite, Tipo, Fabrica) \
    class Suite : public TesteGoldenTrabalhador {            \
    protected:                                               \
        Suite() : TesteGoldenTrabalhador(Tipo, Fabrica) {}   \
    };                                                       \
    TEST_P(Suite, DocumentoIgualAoGolden) {                  \
        Conferir();                                          \
    }                                                        \
    INSTANTIATE_TEST_SUITE_P(Leiautes, Suite, testing::Bool())
