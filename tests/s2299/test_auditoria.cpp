// The termination auditor's twelve rules as one table: each case sets what the generator
// loaded, expects the rule's finding (and only the rules it names), and then, corrected,
// expects the finding stored earlier for the worker deleted, while another worker's finding
// of the same rule and month stays.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FolhaTeste.h"
#include "InconformidadeTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uaudDesligDorva.h"
#include "uevtDesligDorva.h"

using namespace folha;

namespace {

// The generator with its loaded values set by hand, as the auditor reads them.
class TDesligTeste : public TevtDesligDorva {
public:
    using TevtDesligDorva::SetAvisoPrevio;
    using TevtDesligDorva::SetCodPrRes;
    using TevtDesligDorva::SetDataDeslig;
    using TevtDesligDorva::SetDataNotif;
    using TevtDesligDorva::SetDataProjecaoFimAPI;
    using TevtDesligDorva::SetDataRetorno2298;
    using TevtDesligDorva::SetIniciativa;
    using TevtDesligDorva::SetPensAlimenticia;
    using TevtDesligDorva::SetPercFGTSResc;
    using TevtDesligDorva::SetValFGTSResc;
    using TevtDesligDorva::TevtDesligDorva;
};

// A termination that breaks no rule: reason 5 (eSocial 02), 2024-01-20, notified on the day,
// employer's initiative with notice, alimony 1 with 30 %.
void Correta(TDesligTeste& g) {
    g.SetCodPrRes(5);
    g.SetMotivoDesligamento("2");
    g.SetDataDeslig(EncodeDate(2024, 1, 20));
    g.SetDataRetorno2298(0);
    g.SetDataNotif(EncodeDate(2024, 1, 20));
    g.SetIniciativa(1);
    g.SetAvisoPrevio(1);
    g.SetDataProjecaoFimAPI(EncodeDate(2024, 2, 19));
    g.SetPensAlimenticia(1);
    g.SetPercFGTSResc(Currency::FromDouble(30));
    g.SetValFGTSResc(Currency());
}

struct TCaso {
    const char* Nome;
    void (*Altera)(TDesligTeste&);
    std::set<int> Regras;  // the findings expected
};

const TCaso cCasos[] = {
    {"motivo_esocial_vazio", [](TDesligTeste& g) { g.SetMotivoDesligamento(""); }, {297, 298}},
    {"motivo_esocial_inexistente", [](TDesligTeste& g) { g.SetMotivoDesligamento("88"); }, {298}},
    {"sem_data", [](TDesligTeste& g) { g.SetDataDeslig(0); }, {299}},
    {"antes_do_retorno_reintegrado",
     [](TDesligTeste& g) {
         g.Colaborador()->BDTIPOADMCOL = 6;
         g.SetDataDeslig(Date() - 2);
         g.SetDataNotif(Date() - 2);
         g.SetDataProjecaoFimAPI(Date() + 30);
         g.SetDataRetorno2298(Date() + 5);
     },
     {300}},
    // Nine days after the termination the limit still runs: the finding stays.
    {"nove_dias_depois_da_rescisao_reintegrado",
     [](TDesligTeste& g) {
         g.Colaborador()->BDTIPOADMCOL = 6;
         g.SetDataDeslig(Date() - 9);
         g.SetDataNotif(Date() - 9);
         g.SetDataProjecaoFimAPI(Date() + 30);
         g.SetDataRetorno2298(Date() + 5);
     },
     {300}},
    // Ten days after the termination the limit has passed: no finding.
    {"dez_dias_depois_da_rescisao_reintegrado",
     [](TDesligTeste& g) {
         g.Colaborador()->BDTIPOADMCOL = 6;
         g.SetDataDeslig(Date() - 10);
         g.SetDataNotif(Date() - 10);
         g.SetDataProjecaoFimAPI(Date() + 30);
         g.SetDataRetorno2298(Date() + 5);
     },
     {}},
    {"notificacao_depois_da_rescisao", [](TDesligTeste& g) { g.SetDataNotif(EncodeDate(2024, 1, 25)); }, {301}},
    {"notificacao_vazia", [](TDesligTeste& g) { g.SetDataNotif(0); }, {301}},
    {"sem_aviso_nem_projecao",
     [](TDesligTeste& g) {
         g.SetAvisoPrevio(0);
         g.SetDataProjecaoFimAPI(0);
     },
     {302}},
    {"projecao_antes_da_rescisao",
     [](TDesligTeste& g) {
         g.SetAvisoPrevio(0);
         g.SetDataProjecaoFimAPI(EncodeDate(2024, 1, 10));
     },
     {303}},
    {"indicativo_negativo", [](TDesligTeste& g) { g.SetPensAlimenticia(-1); }, {304}},
    {"indicativo_acima_de_3", [](TDesligTeste& g) { g.SetPensAlimenticia(4); }, {305}},
    {"percentual_zero", [](TDesligTeste& g) { g.SetPercFGTSResc(Currency()); }, {306}},
    {"percentual_150", [](TDesligTeste& g) { g.SetPercFGTSResc(Currency::FromDouble(150)); }, {307}},
    {"valor_zero_com_percentual_zero",
     [](TDesligTeste& g) {
         g.SetPensAlimenticia(3);
         g.SetPercFGTSResc(Currency());
     },
     {306, 308}},
    {"valor_zero", [](TDesligTeste& g) { g.SetPensAlimenticia(2); }, {308}},
};

class AuditoriaDesligamento : public TesteComContexto, public testing::WithParamInterface<TCaso> {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaMes();
        Trabalhador(1);
        Trabalhador(2);
    }
    // Audits worker 1 with what prAltera leaves loaded; answers the rule codes found, and runs
    // the deletions the rules queued.
    std::set<int> Auditar(void (*prAltera)(TDesligTeste&)) {
        TComponent wDono(nullptr);
        TDesligTeste g(&wDono);
        g.SetCodigoEmpresa(cEmpresa);
        g.SetCodigoColaborador(1);
        g.SetDataEvento(EncodeDate(2024, 1, 20));
        g.SetSQLEmpregador();
        g.Colaborador()->BDCODCOL = 1;
        g.Colaborador()->BDDATAADMCOL = EncodeDate(2020, 1, 2);
        Correta(g);
        if (prAltera) prAltera(g);
        g.SCriptInconformidades()->Clear();
        g.ValidaCampos(0);
        std::set<int> w;
        for (int i = 0; i < g.Inconsistencias()->Count(); ++i)
            if (const auto* f = dynamic_cast<const TInconformidade*>(g.Inconsistencias()->Objects(i)))
                w.insert(f->FCodigo);
        if (g.SCriptInconformidades()->Count() > 0) {
            const std::string wErro =
                TDAOFactory::Executa_Script(*g.SCriptInconformidades(), false, false, "", 0, false);
            EXPECT_EQ(wErro, "");
        }
        return w;
    }
    static int Guardadas(int prRegra, int prColaborador) {
        TSQLMGRPool q;
        q->CommandTextParams(
            "select count(*) as N from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = ? and "
            "BDCOLCON = ?",
            {Variant(static_cast<int>(taesS2299Deslig)), Variant(prRegra), Variant(prColaborador)}, eaNone);
        return q->FN("N").AsInteger();
    }
};

TEST_F(AuditoriaDesligamento, TerminacaoCorretaNaoTemAchados) {
    EXPECT_EQ(Auditar(nullptr), std::set<int>{});
}

TEST_P(AuditoriaDesligamento, Regra) {
    const TCaso& c = GetParam();
    EXPECT_EQ(Auditar(c.Altera), c.Regras);
    // The findings as an earlier run stored them, for worker 1 and for worker 2.
    for (const int r : c.Regras)
        for (const int wCol : {1, 2})
            InconformidadeGravada(cEmpresa, static_cast<int>(taesS2299Deslig))
                .Regra(r)
                .Colaborador(wCol)
                .Referencia(202401)
                .Campo("Regra" + std::to_string(r))
                .Chave("1." + std::to_string(wCol))
                .Criar();
    // Corrected: worker 1's findings go, worker 2's stay.
    EXPECT_EQ(Auditar(nullptr), std::set<int>{});
    for (const int r : c.Regras) {
        EXPECT_EQ(Guardadas(r, 1), 0) << r;
        EXPECT_EQ(Guardadas(r, 2), 1) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Regras, AuditoriaDesligamento, testing::ValuesIn(cCasos),
                         [](const testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Nome); });

// A rule whose lookup fails becomes that rule's error finding; the others still run.
TEST_F(AuditoriaDesligamento, FalhaDeUmaRegraViraAchadoDeErro) {
    ExecutarSQL("drop table KRH_BASE_TMOTESOCIAL_RESC");
    TComponent wDono(nullptr);
    TDesligTeste g(&wDono);
    g.SetCodigoEmpresa(cEmpresa);
    g.SetCodigoColaborador(1);
    g.SetDataEvento(EncodeDate(2024, 1, 20));
    g.SetSQLEmpregador();
    g.Colaborador()->BDDATAADMCOL = EncodeDate(2020, 1, 2);
    Correta(g);
    g.SetPensAlimenticia(4);
    g.ValidaCampos(0);
    std::vector<std::pair<int, int>> w;  // rule, type
    for (int i = 0; i < g.Inconsistencias()->Count(); ++i)
        if (const auto* f = dynamic_cast<const TInconformidade*>(g.Inconsistencias()->Objects(i)))
            w.push_back({f->FCodigo, f->FTipo});
    EXPECT_EQ(w, (std::vector<std::pair<int, int>>{{298, TInconformidade::cErro}, {305, TInconformidade::cErro}}));
}

}  // namespace
