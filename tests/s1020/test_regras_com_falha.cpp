// The table-event auditors when a rule cannot run: the rule answers an error finding that
// names it (so a failing catalogue lookup never passes as a clean check), and the pay-item
// rule deletions leave other companies' findings alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DadosEmpregadorTeste.h"
#include "LotacaoTeste.h"
#include "SQLTeste.h"
#include "VigenciaRubricaTeste.h"
#include "uaudInfoEmpregadorDorva.h"
#include "uaudTabEstabDorva.h"
#include "uaudTabLotacaoDorva.h"
#include "uaudTabRubricaDorva.h"
#include "uevtInfoEmpregadorDorva.h"
#include "uevtTabEstabDorva.h"
#include "uevtTabRubricaDorva.h"

namespace {

class RegrasComFalha : public TesteLotacao {};

struct TCasoFalha {
    const char* Id;
    const char* Regra;  // the name the error finding carries
    int Numero;
    // Binds a generator of company 1 to its auditor and runs the rule.
    std::function<std::unique_ptr<TInconformidade>(TComponent&)> Executa;
};

const std::vector<TCasoFalha> cCasosFalha = {
    {"s1005", "Get_Inc_aud_Valida_FAPTomador", 39,
     [](TComponent& prDono) {
         auto* g = static_cast<TevtTabEstabDorva*>(TevtTabEstabDorva::Criar(&prDono));
         g->SetCodigoEmpresa(1);
         g->SetDataEvento(EncodeDate(2024, 3, 1));
         g->SetCodCentroCusto(2);  // a service taker without its FAP
         g->SetCodTpcc(7);
         g->SetSQLEmpregador();
         g->Auditor()->LoadClass(g, 0);
         return g->Auditor()->Get_Inc_aud_Valida_FAPTomador();
     }},
    {"s1010", "Get_Inc_aud_Valida_INSS_eSocial", 92,
     [](TComponent& prDono) {
         Rubrica(10).Criar();  // active, without its social-security code
         auto* g = new TevtTabRubricaDorva(&prDono);
         g->SetCodigoEmpresa(1);
         g->SetDataEvento(EncodeDate(2024, 3, 1));
         g->SetCodVerba(10);
         g->SetSQLEmpregador();
         g->Auditor()->LoadClass(g, 0);
         return g->Auditor()->Get_Inc_aud_Valida_INSS_eSocial();
     }},
    {"s1020", "Get_Inc_aud_Valida_FPASEmpresaEmBranco", 62,
     [](TComponent& prDono) {
         ExecutarSQL("update KRHF_BASE_TEMPGPS set BDCODFPASTERC = null where BDCODEMP = 1");
         auto* g = new TevtTabLotacaoDorva(&prDono);
         g->SetCodigoEmpresa(1);
         g->SetDataEvento(EncodeDate(2024, 3, 1));
         g->SetSQLEmpregador();
         g->Auditor()->LoadClass(g, 0);
         return g->Auditor()->Get_Inc_aud_Valida_FPASEmpresaEmBranco();
     }},
};

class RegrasComFalhaPorAuditor : public TesteLotacao, public ::testing::WithParamInterface<TCasoFalha> {};

TEST_P(RegrasComFalhaPorAuditor, ExcecaoDaRegraViraAchadoDeErroComONomeDaRegra) {
    const TCasoFalha& c = GetParam();
    EmpresaLotacao(1);
    // Every rule needs the catalogue: without it the lookup fails.
    Executar("drop table KAUD_INTRANET_INCONFORMIDADE");
    TComponent wDono(nullptr);
    std::unique_ptr<TInconformidade> f;
    ASSERT_NO_THROW(f = c.Executa(wDono));
    ASSERT_NE(f, nullptr) << "a rule that could not run passed";
    EXPECT_EQ(f->FTipo, TInconformidade::cErro);
    EXPECT_EQ(f->FCodigo, c.Numero);
    EXPECT_EQ(f->FInconformidade, c.Regra);
    EXPECT_NE(f->FDescricao.find(c.Regra), std::string::npos) << f->FDescricao;
    EXPECT_EQ(f->FCodEmpresa, 1);
}

INSTANTIATE_TEST_SUITE_P(Auditores, RegrasComFalhaPorAuditor, ::testing::ValuesIn(cCasosFalha),
                         [](const ::testing::TestParamInfo<TCasoFalha>& i) { return std::string(i.param.Id); });

// The S-1000 auditor's rules run through ExecutaRegra: a failing lookup of a run becomes the
// error finding of the rule and holds the event.
TEST_F(RegrasComFalha, AuditorDoS1000SeguraOEventoQuandoUmaRegraFalha) {
    Empresa(5).Criar();
    Faseamento(5).Criar();
    DadosEmpregador(5, 200001).ClassificacaoTributaria(0).RegistroEletronico(1).Criar();
    Executar("drop table KAUD_INTRANET_INCONFORMIDADE");
    TevtInfoEmpregadorDorva g(nullptr);
    g.SetCodigoEmpresa(5);
    g.SetDataEvento(EncodeDate(2024, 3, 1));
    g.SetSQLEmpregador();
    TStringList wLista;
    TaudInfoEmpregadorDorva a(nullptr, nullptr);
    a.LoadClass(&g, 0);
    a.ProcessaInconformidades(&wLista);
    // Rule 28 (no classification) has to look its text up, and cannot.
    const TInconformidade* f = nullptr;
    for (int i = 0; i < wLista.Count(); ++i) {
        const auto* w = dynamic_cast<const TInconformidade*>(wLista.Objects(i));
        if (w != nullptr && w->FCodigo == 28) f = w;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FTipo, TInconformidade::cErro);
    EXPECT_EQ(f->FInconformidade, "Get_Inc_aud_Valida_ClassificacaoTributaria");
    TevtPadraoQDR::ClearStringList(&wLista);
}

// A pay-item rule that no longer fires for one company removes that company's finding only.
TEST_F(RegrasComFalha, ApagarAchadoDeRubricaNaoAlcancaOutraEmpresa) {
    EmpresaLotacao(1);
    EmpresaLotacao(2);
    Rubrica(10).Criar();
    VigenciaRubrica(10, 201801).Criar();
    for (const int wEmpresa : {1, 2})
        Executar(
            "insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, BDNUMEROINC, "
            "BDCODVER, BDTIPO) values (?, 3, 202403, 'codIncCP', '10', 92, 10, 1)",
            {Variant(wEmpresa)});
    TComponent wDono(nullptr);
    auto* g = new TevtTabRubricaDorva(&wDono);
    g->SetCodigoEmpresa(2);
    g->SetDataEvento(EncodeDate(2024, 3, 1));
    g->SetCodVerba(10);
    g->SetSQLEmpregador();
    // An auditor of its own, so that its deletions run at once.
    TaudTabRubricaDorva a(nullptr, nullptr);
    a.LoadClass(g, 0);
    a.Set_aud_PodeFazerAuditoria(true);
    g->SetPropValue("_CodIncCP", Variant(std::string("11")));
    EXPECT_EQ(a.Get_Inc_aud_Valida_INSS_eSocial(), nullptr);  // the pay item has its code
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 2").AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDCODEMP = 1").AsInteger(), 1);
}

}  // namespace
