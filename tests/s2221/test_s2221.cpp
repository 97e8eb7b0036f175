// The S-2221 of a toxicology exam: the document against golden/ in both layouts, the sending
// period by the company's start and environment, an exam not to be sent, and a generator given
// another exam's key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtToxicDorva.h"

namespace {

// The golden comparison needs only the standard exam. The fixture below counts stored events, for
// the rules on whether an exam is sent at all.
DORVA_TESTE_GOLDEN_TRABALHADOR(GoldenS2221, taesS2221Toxic, &TevtToxicDorva::Criar);

class S2221 : public TesteComContexto {
protected:
    void Montar() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();
        ExameToxicologicoTeste();
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2221Toxic))})
            .AsInteger();
    }
};

// Takes the generator from the caller, so a test can run the same object twice with different
// keys. No event date is set here.
void Gerar(TevtToxicDorva& g, int prChave) {
    g.SetCodigoEmpresa(1);
    g.SetCodigoColaborador(1);
    g.SetChaveEToxic(prChave);
    g.Execute();
}

// Uses a new generator for each call, so nothing read for one exam remains for the next.
void Gerar(int prChave) {
    TComponent wDono(nullptr);
    TevtToxicDorva g(&wDono);
    Gerar(g, prChave);
}

struct TCasoPeriodo {
    const char* Nome;
    int Ambiente;
    // The test turns an empty text into a null column, meaning a company with no start date.
    const char* Inicio;  // the company's toxicology start ("" none)
    const char* Exame;
    bool Gera;
};
void PrintTo(const TCasoPeriodo& c, std::ostream* o) {
    *o << c.Nome;
}

class PeriodoS2221 : public S2221, public testing::WithParamInterface<TCasoPeriodo> {};

TEST_P(PeriodoS2221, ExameNoPeriodoGera) {
    const TCasoPeriodo& c = GetParam();
    Montar();
    // The environment and the start are changed together, since the sending period depends on
    // both.
    ExecutarSQL("update KRH_ESOCIAL_TFASEAMENTO set BDOPCAOESOCIAL = ?, BDDATAETOXIC = ? where BDCODEMP = 1",
                {Variant(c.Ambiente), *c.Inicio ? Variant(std::string(c.Inicio)) : Variant::Null()});
    ExecutarSQL("update KRH_EMP_TCOL_EXAME_TOX set BDDTEXAME = ? where BDCODIGO = 1", {Variant(std::string(c.Exame))});
    Gerar(1);
    EXPECT_EQ(Eventos(), c.Gera ? 1 : 0);
}

// In production the company's own start decides, and the day itself counts: 2023-09-01 is sent and
// 2023-08-31 is not; with no start nothing is sent. In restricted production the limit is
// 2023-07-01, whether the company's start is later or missing.
INSTANTIATE_TEST_SUITE_P(Casos, PeriodoS2221,
                         testing::Values(TCasoPeriodo{"ProducaoNoInicio", 1, "2023-09-01", "2023-09-01", true},
                                         TCasoPeriodo{"ProducaoVesperaDoInicio", 1, "2023-09-01", "2023-08-31", false},
                                         TCasoPeriodo{"RestritaEm1Jul2023", 2, "2023-09-01", "2023-07-01", true},
                                         TCasoPeriodo{"RestritaEm30Jun2023", 2, "2023-09-01", "2023-06-30", false},
                                         TCasoPeriodo{"RestritaSemInicioEm1Jul2023", 2, "", "2023-07-01", true},
                                         TCasoPeriodo{"RestritaSemInicioEm30Jun2023", 2, "", "2023-06-30", false},
                                         TCasoPeriodo{"ProducaoSemInicio", 1, "", "2024-03-04", false}),
                         [](const testing::TestParamInfo<TCasoPeriodo>& i) { return std::string(i.param.Nome); });

TEST_F(S2221, ExameQueNaoPedeEventoNuncaGera) {
    Montar();
    ExecutarSQL("update KRH_EMP_TCOL_EXAME_TOX set BDGERAEVENTO2221 = 'FALSE' where BDCODIGO = 1");
    Gerar(1);
    EXPECT_EQ(Eventos(), 0);
    // Key 0 names no exam. The mark on the exam must hold in this run as well as in the one by
    // key.
    Gerar(0);
    EXPECT_EQ(Eventos(), 0);
}

TEST_F(S2221, DataDoEventoEDescricaoSaoDoExame) {
    Montar();
    Gerar(1);
    ASSERT_EQ(Eventos(), 1);
    // Since Gerar gives no date, 2024-03-04 can only have come from the stored data.
    EXPECT_EQ(Valor("select BDDATAEVENTO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS2221Toxic))})
                  .AsDateTime(),
              EncodeDate(2024, 3, 4));
    EXPECT_EQ(Valor("select BDDESCRICAO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS2221Toxic))})
                  .AsString(),
              "MARIA DA SILVA");
    // Again by the same key: the event is there, nothing new.
    Gerar(1);
    EXPECT_EQ(Eventos(), 1);
}

// The same generator given a second exam sends the second exam, not the first again.
TEST_F(S2221, OutraChaveLeOutroExame) {
    Montar();
    // Exam 2 has its own date and code, so its document cannot be taken for that of exam 1.
    ExecutarSQL(
        "insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDDTEXAME, BDCNPJ, BDCODEXAME, "
        "BDGERAEVENTO2221, BDCODMED) values (1, 1, 2, '2024-03-15', '11.222.333/0001-81', 'CD987654321', 'TRUE', 1)");
    TComponent wDono(nullptr);
    TevtToxicDorva g(&wDono);
    Gerar(g, 1);
    // Uses the same object on purpose: if it kept the data read for key 1, the second document
    // would show the first exam again.
    Gerar(g, 2);
    const std::vector<std::string> d = DocumentosDoTipo(taesS2221Toxic);
    // ASSERT, because d[1] is read next. The second document is the one from the second run.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[1].find("<codSeqExame>CD987654321</codSeqExame>"), std::string::npos) << d[1];
    EXPECT_NE(d[1].find("<dtExame>2024-03-15</dtExame>"), std::string::npos) << d[1];
}

}  // namespace
