// The company's S-2240 send option as the generator's PodeExportar asks it: a table of the
// option, regeneration, manual generation and the user's answer, with the option stored, the
// answer and whether the user was asked; the log of an answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CondicaoAmbientalTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "TesteComContexto.h"
#include "uOpcaoEnvioSST.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtExpRiscoDorva.h"

namespace {

// Opcao to Resposta are inputs; Esperado, Gravada and Pergunta are what must come out. Resposta is
// queued even where no question is expected: NaoGerar queues mrYes and still expects false, so the
// answer cannot account for the result.
struct TCasoOpcao {
    const char* Nome;
    int Opcao;
    bool Regerando;
    bool Manual;
    bool ResultadoAntes;
    int Resposta;  // mrYes / mrNo, when asked
    bool Esperado;
    int Gravada;  // -1: no configuration row written
    bool Pergunta;
};

// Option 0 asks only when the earlier result is true and the run is neither a regeneration nor
// manual; yes stores 1, no stores 2. Regeneration lets even option 2 through, and an earlier false
// stays false in each row that has it.
const TCasoOpcao cCasos[] = {
    {"NaoInformadaSim", 0, false, false, true, mrYes, true, 1, true},
    {"NaoInformadaNao", 0, false, false, true, mrNo, false, 2, true},
    {"NaoInformadaRecusadaAntes", 0, false, false, false, mrYes, false, -1, false},
    {"NaoInformadaRegerando", 0, true, false, true, mrNo, true, -1, false},
    {"NaoInformadaManual", 0, false, true, true, mrNo, true, -1, false},
    {"Gerar", 1, false, false, true, mrNo, true, -1, false},
    {"GerarRecusadaAntes", 1, false, false, false, mrNo, false, -1, false},
    {"NaoGerar", 2, false, false, true, mrYes, false, -1, false},
    {"NaoGerarRegerando", 2, true, false, true, mrYes, true, -1, false},
    {"NaoGerarManual", 2, false, true, false, mrYes, false, -1, false},
};

class OpcaoEnvioS2240 : public TesteComContexto, public testing::WithParamInterface<TCasoOpcao> {};

TEST_P(OpcaoEnvioS2240, PerguntaGravaEResponde) {
    const TCasoOpcao& c = GetParam();
    EmpresaAdmissaoTeste();
    TComponent wTela(nullptr);
    // The two kinds of run differ here only in the class name of the screen, which sits two owners
    // above the generator.
    wTela.SetClassName(c.Manual ? "TfrProcessoGerarEventos" : "TfrGeracaoEventoseSocial");
    TComponent wDono(&wTela);
    TevtExpRiscoDorva g(&wDono);
    g.Empresa()->BDCODEMP = 1;
    // The option is set in memory only and no configuration row is created, so a row found after
    // Aplicar was written by it.
    g.Empresa()->BDENVIOS2240 = c.Opcao;
    g.Colaborador()->BDCODCOL = 1;
    g.SetRegerandoEvento(c.Regerando);
    FRespondedor->Responder(c.Resposta);

    EXPECT_EQ(TOpcaoEnvioSST::Aplicar(g, taesS2240ExpRisco, c.ResultadoAntes), c.Esperado);
    EXPECT_EQ(FRespondedor->Dialogos().size(), c.Pergunta ? 1u : 0u);
    if (c.Pergunta) {
        EXPECT_EQ(FRespondedor->Dialogos()[0].Funcao, "DlgConfSimNao");
        EXPECT_EQ(FRespondedor->Dialogos()[0].Texto,
                  "A configuração de eventos ^SST dessa empresa está como \"^Não informado\". Deseja habilitar a "
                  "geração do evento PPP (^S-2240) para esta empresa?");
    }
    const Variant wGravada = Valor("select BDENVIOS2240 from KRH_EMP_ESOCIAL_TCONFIGSST where BDCODEMP = 1");
    EXPECT_EQ(wGravada.IsNullOrEmpty() ? -1 : wGravada.AsInteger(), c.Gravada);
    // The copy in memory must follow the table: NaoInformadaSim goes from 0 to 1, while a row with
    // Gravada -1 keeps c.Opcao.
    EXPECT_EQ(g.Empresa()->BDENVIOS2240, c.Gravada < 0 ? c.Opcao : c.Gravada);
}

// Nome becomes the test's suffix, so gtest needs it unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, OpcaoEnvioS2240, testing::ValuesIn(cCasos),
                         [](const testing::TestParamInfo<TCasoOpcao>& i) { return std::string(i.param.Nome); });

class LogOpcaoEnvio : public TesteComContexto {};

TEST_F(LogOpcaoEnvio, RespostaNaoFicaNoLogSemMarcas) {
    EmpresaAdmissaoTeste();
    TComponent wDono(nullptr);
    TevtExpRiscoDorva g(&wDono);
    g.Empresa()->BDCODEMP = 1;
    g.Colaborador()->BDCODCOL = 1;
    FRespondedor->Responder(mrNo);
    EXPECT_FALSE(TOpcaoEnvioSST::Aplicar(g, taesS2240ExpRisco, true));
    // The highest BDCODIGO is the newest log row; the question and the chosen option must both be
    // in that one row.
    const std::string wAcoes = Valor("select first 1 BDACOES from KRH_LOG_ACOES order by BDCODIGO desc").AsString();
    // The same question as in the dialog, but without its ^ marks.
    EXPECT_NE(wAcoes.find("A configuração de eventos SST dessa empresa está como \"Não informado\". Deseja habilitar "
                          "a geração do evento PPP (S-2240) para esta empresa?"),
              std::string::npos)
        << wAcoes;
    EXPECT_NE(wAcoes.find("Opção selecionada: Não"), std::string::npos) << wAcoes;
}

}  // namespace
