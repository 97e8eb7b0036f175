// The S-1010 auditor: a run checks nothing, and each of its rules, called on its own, answers
// a finding exactly when its condition holds (one case per rule number).
#include <gtest/gtest.h>

#include <functional>

#include "S1010Teste.h"
#include "uaudTabRubricaDorva.h"

namespace {

// Calls the auditor's rules one at a time and compares the finding each returns with the one
// expected, then checks that a whole run stores none. SetUp writes the catalogue rows of the rules
// and the natures and codes they look up. GeradorValido returns a generator whose pay item
// satisfies the rules, already bound to its auditor; a test then spoils one value on that
// generator and calls the rule. The auditor sees values changed after the binding, so no second
// LoadClass is needed.
class AuditorS1010 : public TesteS1010 {
protected:
    void SetUp() override {
        TesteS1010::SetUp();
        // One catalogue row per rule under test, for event 3. The matching clause makes the write
        // replace a row that already has the same number instead of adding another.
        for (int wRegra : {7, 92, 93, 94, 95, 97, 259, 260, 261, 264, 267, 268, 269, 309, 310})
            Executar(
                "update or insert into KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, "
                "BDTIPO, BDTITULO, BDCAMPO, BDDESCRICAO, BDACAO, BDCODTELA, BDCODCAMPO) values (?, 3, ?, 1, ?, ?, "
                "?, 'Corrija a rubrica.', 1010, 1) matching (BDCODINCONFINTER)",
                {Variant(wRegra), Variant(wRegra), Variant("Regra " + std::to_string(wRegra)),
                 Variant("Rubrica" + std::to_string(wRegra)), Variant("Rubrica inconsistente")});
        // Codes are told apart by their descriptions: the ones the tests expect to be refused
        // (nature 1619, INSS 13, IRRF 9011) are registered with an "Excluído no eSocial" text,
        // while nature 1000 has an ordinary one.
        Executar(
            "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1619, 'Excluído no eSocial "
            "Simplificado')");
        Executar("insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')");
        Executar("insert into KRH_ESOCIAL_TINCID_INSS (BDCODINSS, BDDESCINSS) values ('13', 'Excluído no eSocial')");
        Executar(
            "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('9011', 'Suspensa', "
            "'Excluído no eSocial Simplificado')");
    }

    // A generator bound to the auditor with a valid active pay item 10 (every rule passes);
    // the case then breaks what it tests.
    std::unique_ptr<TevtTabRubricaDorva> GeradorValido(bool prInativa = false) {
        // The inactive flag goes to the registered item, not to the generator, so it has to be
        // chosen when the item is created and cannot be part of a case's break.
        Rubrica(10).Classe("1.001.001.001").Inativa(prInativa).Criar();
        auto g = Gerador(1, 202403);
        g->SetCodVerba(10);
        g->SetSQLEmpregador();
        g->Set_CodRubr("10");
        g->Set_ClaVerba("1.001.001.001");
        g->SetNatRubr(1000);
        g->Set_TpRubr(1);
        g->Set_CodIncCP("11");
        g->Set_CodIncIRRF("11");
        g->Set_CodIncFGTS("11");
        // Binds the auditor to this generator once its fields are filled. The raw pointer is valid
        // while the returned generator lives, so the caller must keep it for as long as it uses
        // the auditor.
        g->Auditor()->LoadClass(g.get(), 0);
        return g;
    }

    using TRegra = std::unique_ptr<TInconformidade> (TaudTabRubricaDorva::*)();
    // Regra is a pointer to the rule's method, Numero the code its finding must carry, Quebra the
    // change that spoils the valid item, and Achado whether a finding is expected. With an empty
    // Quebra the case proves that the rule is silent on a valid item.
    struct TCaso {
        const char* Id;
        TRegra Regra;
        int Numero;
        std::function<void(TevtTabRubricaDorva&)> Quebra;
        bool Inativa;
        bool Achado;
    };
};

TEST_F(AuditorS1010, CadaRegraIsoladamente) {
    using A = TaudTabRubricaDorva;
    using G = TevtTabRubricaDorva;
    // The inactive cases show that the rules differ: 92 lets an inactive item go without its code,
    // while 95 still reports an unknown IRRF code on it. Rule 259 does both, passing type 0 on an
    // inactive item but reporting -1.
    const std::vector<TCaso> wCasos = {
        {"regra_92_inss_vazio", &A::Get_Inc_aud_Valida_INSS_eSocial, 92, [](G& g) { g.Set_CodIncCP(""); }, false, true},
        {"regra_92_valida", &A::Get_Inc_aud_Valida_INSS_eSocial, 92, [](G&) {}, false, false},
        {"regra_92_inativa", &A::Get_Inc_aud_Valida_INSS_eSocial, 92, [](G& g) { g.Set_CodIncCP(""); }, true, false},
        {"regra_93_irrf_vazio", &A::Get_Inc_aud_Valida_IRRF_eSocial, 93, [](G& g) { g.Set_CodIncIRRF(""); }, false,
         true},
        {"regra_93_informativa", &A::Get_Inc_aud_Valida_IRRF_eSocial, 93,
         [](G& g) {
             // An empty IRRF code is a finding on an item of type 1, as the case above shows; with
             // type 3 it is accepted.
             g.Set_CodIncIRRF("");
             g.Set_TpRubr(3);
         },
         false, false},
        {"regra_94_fgts_vazio", &A::Get_Inc_aud_Valida_FGTS_eSocial, 94, [](G& g) { g.Set_CodIncFGTS(""); }, false,
         true},
        {"regra_94_informativa_dedutora", &A::Get_Inc_aud_Valida_FGTS_eSocial, 94,
         [](G& g) {
             // The same exception for the FGTS code, here with type 4.
             g.Set_CodIncFGTS("");
             g.Set_TpRubr(4);
         },
         false, false},
        {"regra_95_irrf_excluido", &A::Get_Inc_aud_Valida_IRRF1_eSocial, 95, [](G& g) { g.Set_CodIncIRRF("9011"); },
         false, true},
        {"regra_95_irrf_inexistente_inativa", &A::Get_Inc_aud_Valida_IRRF1_eSocial, 95,
         [](G& g) { g.Set_CodIncIRRF("77"); }, true, true},
        {"regra_95_valida", &A::Get_Inc_aud_Valida_IRRF1_eSocial, 95, [](G&) {}, false, false},
        {"regra_97_natureza_excluida", &A::Get_Inc_aud_Valida_Rubrica2_eSocial, 97, [](G& g) { g.SetNatRubr(1619); },
         false, true},
        {"regra_97_valida", &A::Get_Inc_aud_Valida_Rubrica2_eSocial, 97, [](G&) {}, false, false},
        {"regra_259_tipo_0", &A::Get_Inc_aud_Valida_ProvDescEmBranco, 259, [](G& g) { g.Set_TpRubr(0); }, false, true},
        {"regra_259_tipo_menos_1_inativa", &A::Get_Inc_aud_Valida_ProvDescEmBranco, 259, [](G& g) { g.Set_TpRubr(-1); },
         true, true},
        {"regra_259_tipo_0_inativa", &A::Get_Inc_aud_Valida_ProvDescEmBranco, 259, [](G& g) { g.Set_TpRubr(0); }, true,
         false},
        {"regra_260_inss_excluido", &A::Get_Inc_aud_Valida_INSSESInvalido, 260, [](G& g) { g.Set_CodIncCP("13"); },
         false, true},
        {"regra_260_informativa", &A::Get_Inc_aud_Valida_INSSESInvalido, 260,
         [](G& g) {
             g.Set_CodIncCP("13");
             g.Set_TpRubr(3);
         },
         false, false},
        {"regra_309_classe_sem_fgts", &A::Get_Inc_aud_Valida_INSSESInvalido4, 309,
         [](G& g) { g.Set_ClaVerba("3.001.0.01.01"); }, false, true},
        {"regra_309_fgts_00", &A::Get_Inc_aud_Valida_INSSESInvalido4, 309,
         [](G& g) {
             // The class is the one that gives the finding in the case above, where the FGTS code
             // is still the valid item's 11. With "00" the same class is accepted, so the rule
             // looks at the pair and not at the class alone.
             g.Set_ClaVerba("3.001.0.01.01");
             g.Set_CodIncFGTS("00");
         },
         false, false},
        {"regra_310_classe_sem_fgts", &A::Get_Inc_aud_Valida_FGTSESInvalido4, 310,
         [](G& g) { g.Set_ClaVerba("3.002.0.01.01"); }, false, true},
        {"regra_261_fgts_invalido", &A::Get_Inc_aud_Valida_FGTSESInvalido, 261, [](G& g) { g.Set_CodIncFGTS("15"); },
         false, true},
        {"regra_261_valida", &A::Get_Inc_aud_Valida_FGTSESInvalido, 261, [](G&) {}, false, false},
        {"regra_264_tipo_5", &A::Get_Inc_aud_Valida_ProvDescInvalido, 264, [](G& g) { g.Set_TpRubr(5); }, false, true},
        {"regra_264_valida", &A::Get_Inc_aud_Valida_ProvDescInvalido, 264, [](G&) {}, false, false},
        {"regra_267_cp_suspenso_sem_processo", &A::Get_Inc_aud_Valida_INSSESInvalido3, 267,
         [](G& g) { g.Set_CodIncCP("91"); }, false, true},
        {"regra_268_fgts_suspenso_sem_processo", &A::Get_Inc_aud_Valida_FGTSESInvalido3, 268,
         [](G& g) { g.Set_CodIncFGTS("91"); }, false, true},
        {"regra_269_irrf_suspenso_sem_processo", &A::Get_Inc_aud_Valida_IRRFESInvalido3, 269,
         [](G& g) { g.Set_CodIncIRRF("9011"); }, false, true},
        {"regra_269_valida", &A::Get_Inc_aud_Valida_IRRFESInvalido3, 269, [](G&) {}, false, false},
        {"regra_7_sem_natureza", &A::Get_Inc_aud_Valida_Rubrica_eSocial, 7, [](G& g) { g.SetNatRubr(0); }, false, true},
        {"regra_7_valida", &A::Get_Inc_aud_Valida_Rubrica_eSocial, 7, [](G&) {}, false, false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        // GeradorValido registers pay item 10 anew for each case, perhaps with another inactive
        // flag, so the one left by the previous case has to go first.
        Executar("delete from KRH_BASE_TVERBAS");
        auto g = GeradorValido(c.Inativa);
        c.Quebra(*g);
        // The rule hands over ownership of its finding, or null when it has nothing to report. The
        // object and the method pointer need the inner parentheses, because ->* binds less tightly
        // than the call.
        const std::unique_ptr<TInconformidade> f = (g->Auditor()->*c.Regra)();
        // Compares both outcomes in one step, and stops the test on a mismatch before the fields
        // are looked at.
        ASSERT_EQ(f != nullptr, c.Achado);
        if (f) {
            EXPECT_EQ(f->FCodigo, c.Numero);
            EXPECT_EQ(f->FEvento, taesS1010TabRubrica);
            // The finding's key is the pay item's code as text, while FCodVerba holds the same
            // code as a number.
            EXPECT_EQ(f->FChave, "10");
            EXPECT_EQ(f->FCodVerba, 10);
            EXPECT_EQ(f->FCodEmpresa, 1);
        }
    }
}

// A code that is not a number cannot be checked: the rule answers its error finding, naming
// itself, instead of passing.
TEST_F(AuditorS1010, CodigoNaoNumericoViraErroDaRegra) {
    auto g = GeradorValido(false);
    g->Set_CodIncFGTS("XX");
    const std::unique_ptr<TInconformidade> f = g->Auditor()->Get_Inc_aud_Valida_FGTSESInvalido();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FTipo, TInconformidade::cErro);
    EXPECT_EQ(f->FCodigo, 261);
    // The finding carries the name of the method that failed and not the catalogue title "Regra
    // 261", which is how a failed check is told from a broken rule.
    EXPECT_EQ(f->FInconformidade, "Get_Inc_aud_Valida_FGTSESInvalido");
    EXPECT_EQ(f->FCodEmpresa, 1);
}

// An empty code is the blank-code rules' to report (warnings): the code rules find nothing
// in it, so a pay item that only lacks a code is not stopped by errors.
TEST_F(AuditorS1010, CodigoVazioNaoViraErro) {
    auto g = GeradorValido(false);
    g->Set_CodIncCP("");
    g->Set_CodIncIRRF("");
    g->Set_CodIncFGTS("");
    auto* a = g->Auditor();
    // These rules read the codes as numbers or compare them, and an empty text must not end in the
    // error finding that "XX" gives in the test above.
    for (TRegra r : {&TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido,
                     &TaudTabRubricaDorva::Get_Inc_aud_Valida_INSSESInvalido3,
                     &TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido3,
                     &TaudTabRubricaDorva::Get_Inc_aud_Valida_IRRFESInvalido3,
                     &TaudTabRubricaDorva::Get_Inc_aud_Valida_INSSESInvalido4,
                     &TaudTabRubricaDorva::Get_Inc_aud_Valida_FGTSESInvalido4})
        EXPECT_EQ((a->*r)(), nullptr);
    // The blank is still reported, by the rule made for it: the same generator with the same empty
    // FGTS code yields finding 94.
    const std::unique_ptr<TInconformidade> f = a->Get_Inc_aud_Valida_FGTS_eSocial();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FCodigo, 94);
}

// Rules 267 to 269 stand down while a process row exists for the event.
TEST_F(AuditorS1010, Regras267a269ComProcessoNaoAcusam) {
    VigenciaRubrica(10, 201801).Criar();
    // Verba(10) ties the process to the pay item under test, and its validity starts in 201801,
    // ahead of the generator's month, 202403.
    ProcessoJudAdm(1, 5).Vigencia(201801).Item(2, 1, 77).Verba(10).Criar();
    auto g = GeradorValido();
    // Loads the event's row, from which GetExisteProcesso answers. The generator of GeradorValido
    // alone has not done this.
    g->SetSQLEvento();
    // Checked first, because the null results below are meant to come from the process. The codes
    // set next are the ones that give findings 267, 268 and 269 when there is none.
    ASSERT_TRUE(g->GetExisteProcesso());
    g->Set_CodIncCP("91");
    g->Set_CodIncFGTS("91");
    g->Set_CodIncIRRF("9011");
    EXPECT_EQ(g->Auditor()->Get_Inc_aud_Valida_INSSESInvalido3(), nullptr);
    EXPECT_EQ(g->Auditor()->Get_Inc_aud_Valida_FGTSESInvalido3(), nullptr);
    EXPECT_EQ(g->Auditor()->Get_Inc_aud_Valida_IRRFESInvalido3(), nullptr);
}

// A run with pay items that break the rules stores no finding: the auditor checks nothing.
TEST_F(AuditorS1010, ExecucaoNaoGravaInconformidades) {
    // The class is the one used for rule 309 and the nature linked below is the one rule 97
    // reports. RubricaUsada is not used here, since it would link the item to nature 1000.
    Rubrica(10).Classe("3.001.0.01.01").Criar();
    VigenciaRubrica(10, 201801).Criar();
    Executar("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1619)");
    // Puts the item in the payroll of 202403, the month the generator runs for.
    Executar("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (1, 100, 202403, 10)");
    auto g = Gerador(1, 202403);
    g->ExecuteTabela(false);
    EXPECT_FALSE(g->ValidaCampos(0));
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES").AsInteger(), 0);
    // The event is stored all the same, so the absence of findings is not due to a run that
    // skipped the item.
    EXPECT_EQ(Linhas(1).size(), 1u);
}

}  // namespace
