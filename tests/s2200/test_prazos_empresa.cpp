// The experience-period ends read once a run for a whole company: each worker gets its own
// ends (and no other company's), a worker without them none, and a new run reads them again.
#include <gtest/gtest.h>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "TesteComContexto.h"
#include "Udadoscacheeventosesocial.h"

namespace {

class PrazosDaEmpresa : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        Empresa(2).Referencia(201801).Criar();
        AdmissaoTeste(1, 1).PrazoDeterminado(EncodeDate(2024, 4, 30)).Criar();
        AdmissaoTeste(1, 2).Criar();
        AdmissaoTeste(2, 1).PrazoDeterminado(EncodeDate(2024, 6, 30)).Criar();
    }
};

TEST_F(PrazosDaEmpresa, CadaTrabalhadorComOsSeusENovaRodadaLeDeNovo) {
    TCacheDadosEventos wCache(nullptr);
    const TCacheDadosEventos::TPrazoExperiencia* p = wCache.PrazoExperiencia(1, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(DateOf(p->Fim1), EncodeDate(2024, 4, 30));
    EXPECT_EQ(p->Fim2, 0);
    // A row without ends, and a worker the company does not have.
    const TCacheDadosEventos::TPrazoExperiencia* s = wCache.PrazoExperiencia(1, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Fim1, 0);
    EXPECT_EQ(wCache.PrazoExperiencia(1, 3), nullptr);
    ASSERT_NE(wCache.PrazoExperiencia(2, 1), nullptr);
    EXPECT_EQ(DateOf(wCache.PrazoExperiencia(2, 1)->Fim1), EncodeDate(2024, 6, 30));

    Executar("update KRH_EMP_TCOL_ADM set BDDATAFIMPRAZO2COL = ? where BDCODEMP = 1 and BDCODCOL = 1",
             {Variant::FromDate(EncodeDate(2024, 7, 29))});
    EXPECT_EQ(wCache.PrazoExperiencia(1, 1)->Fim2, 0);  // one read a run
    wCache.NovaRodada();
    EXPECT_EQ(DateOf(wCache.PrazoExperiencia(1, 1)->Fim2), EncodeDate(2024, 7, 29));
}

}  // namespace
