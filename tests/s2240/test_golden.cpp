// The S-2240 documents of five entries against golden/, in both layouts, each passing the
// schema: only the absence of harmful agents; that absence and then noise (the last agent gives
// the responsible persons their council data); the agent of a court decision, with its case; an
// entry without agents (refused by the schema: nothing stored, the audit says why); a condition
// that starts before the company's SST start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CondicaoAmbientalTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "EsquemaeSocialTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtExpRiscoDorva.h"

namespace {

std::string PastaGolden() {
    return std::filesystem::path(__FILE__).parent_path().string();
}

struct TCasoGolden2240 {
    std::string Nome;
    std::vector<TAgenteTeste> Agentes;
    TDateTime Inicio;
};

void PrintTo(const TCasoGolden2240& c, std::ostream* o) {
    *o << c.Nome;
}

// The agent of a court decision (05.01.001), assessed by quality: its description and the
// court case are sent.
TAgenteTeste JudicialTeste(int prOrdem) {
    TAgenteTeste a = RuidoTeste(prOrdem);
    a.Agente = 5;
    a.Descricao = "EXPOSIÇÃO RECONHECIDA EM JUÍZO";
    a.TipoAvaliacao = 2;
    a.Intensidade = a.Tolerancia = a.Tecnica = "";
    a.Unidade = 0;
    a.Processo = "00012345620245010001";
    return a;
}

const std::vector<TCasoGolden2240>& Casos() {
    static const std::vector<TCasoGolden2240> w = {
        {"SoAusencia", {AusenciaTeste(1)}, EncodeDate(2024, 2, 1)},
        {"AusenciaDepoisRuido", {AusenciaTeste(1), RuidoTeste(2)}, EncodeDate(2024, 2, 1)},
        {"AntesDoInicioSST", {RuidoTeste(1)}, EncodeDate(2020, 5, 4)},
        {"AgenteJudicial", {JudicialTeste(1)}, EncodeDate(2024, 2, 1)},
    };
    return w;
}

class GoldenS2240 : public TesteComContexto, public testing::WithParamInterface<std::tuple<TCasoGolden2240, bool>> {
protected:
    void Montar(const TCasoGolden2240& c) {
        EmpresaAdmissaoTeste();
        TAdmissaoTeste(1, 1).Criar();
        TabelasSSTTeste();
        ConfiguracaoSSTTeste(1, 1);
        TCondicaoAmbientalTeste e(1, 1, 7);
        e.Inicio(c.Inicio).Responsaveis().Observacoes("LAUDO\r\nDE 2024");
        for (const TAgenteTeste& a : c.Agentes) e.Agente(a);
        e.Criar();
    }
};

TEST_P(GoldenS2240, DocumentoIgualAoGolden) {
    const TCasoGolden2240& c = std::get<0>(GetParam());
    const bool wLeiaute12 = std::get<1>(GetParam());
    Montar(c);
    UsarLeiaute12(wLeiaute12);
    GerarS2240(1, 1, 7);
    const std::vector<std::string> d = DocumentosDoTipo(taesS2240ExpRisco);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(ConferirGolden(PastaGolden(), "S2240_" + c.Nome + (wLeiaute12 ? "_1_2.xml" : "_1_3.xml"), d[0]), "");
    const TChecagemEsquemaeSocial wEsquema = ChecarEsquemaeSocial(d);
    EXPECT_TRUE(wEsquema.Valido) << wEsquema.Saida;
}

INSTANTIATE_TEST_SUITE_P(Casos, GoldenS2240, testing::Combine(testing::ValuesIn(Casos()), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<TCasoGolden2240, bool>>& i) {
                             return std::get<0>(i.param).Nome + (std::get<1>(i.param) ? "_1_2" : "_1_3");
                         });

// The kind's standard golden case, the one the conformance test over the event table runs.
DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2240Padrao, taesS2240ExpRisco, &TevtExpRiscoDorva::Criar);

class SemAgente2240 : public TesteComContexto {};

// agNoc is required: the entry without agents is not stored, and rule 476 tells why (key ".0").
TEST_F(SemAgente2240, NaoGravaEAuditoriaApontaFaltaDeAgente) {
    EmpresaAdmissaoTeste();
    TAdmissaoTeste(1, 1).Criar();
    TabelasSSTTeste();
    ConfiguracaoSSTTeste(1, 1);
    TCondicaoAmbientalTeste(1, 1, 7).Responsaveis().Criar();
    GerarS2240(1, 1, 7);
    EXPECT_TRUE(DocumentosDoTipo(taesS2240ExpRisco).empty());
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDNUMEROINC = 476 and BDCHAVECAD = "
                    "'1.1.7.0'")
                  .AsInteger(),
              1);
}

}  // namespace
