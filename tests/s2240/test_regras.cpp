// The 25 running rules of the S-2240 audit as one table: each entry (its own key, one worker)
// and the findings the audit of the generator's rows gives, with the agent's order in the key.
// Then: every agent of an entry is audited, and a run clears the entry's earlier findings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CondicaoAmbientalTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "TesteComContexto.h"
#include "uaudExpRiscoDorva.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtExpRiscoDorva.h"

namespace {

// Esperados holds bare rule numbers, the form Auditar returns. The whole set is compared, so a
// finding too many fails the case just as a missing one does.
struct TCasoRegra {
    const char* Nome;
    std::function<void(TCondicaoAmbientalTeste&)> Montar;
    std::set<std::string> Esperados;  // "rule key"
    bool SemInicioSST = false;
};

// Starts from a noise agent of order 1 that gives no finding and applies the one change of the
// case. The test of prAjuste is needed because calling an empty std::function throws, and both
// Ruido() and A({}) pass one.
TAgenteTeste Ruido(std::function<void(TAgenteTeste&)> prAjuste = {}) {
    TAgenteTeste a = RuidoTeste(1);
    if (prAjuste) prAjuste(a);
    return a;
}

// A row's position gives its entry key: index 0 is entry 1, so SemInicio is entry 2. Rows start
// from a clean entry and change as little as possible.
std::vector<TCasoRegra> Casos() {
    // Wraps an agent change as a change of the entry. f is captured by value because the returned
    // function is called after A has ended.
    auto A = [](std::function<void(TAgenteTeste&)> f) {
        return [f](TCondicaoAmbientalTeste& e) { e.Agente(Ruido(f)); };
    };
    const std::string k = ".1.1";  // agent 1, ".1"
    return {
        {"Completo", A({}), {}},
        {"SemInicio", [](TCondicaoAmbientalTeste& e) { e.Inicio(0).Agente(Ruido()); }, {"449", "450"}, true},
        {"AntesDaAdmissao",
         [](TCondicaoAmbientalTeste& e) { e.Inicio(EncodeDate(2024, 1, 15)).Agente(Ruido()); },
         {"450"}},
        {"LocalNegativo", [](TCondicaoAmbientalTeste& e) { e.Local(-1).Agente(Ruido()); }, {"451"}},
        {"LocalNaoInformado", [](TCondicaoAmbientalTeste& e) { e.Local(0).Agente(Ruido()); }, {"452"}},
        {"SemSetor", [](TCondicaoAmbientalTeste& e) { e.Setor("").Agente(Ruido()); }, {"453"}},
        {"SemAtividade", [](TCondicaoAmbientalTeste& e) { e.Atividade("").Agente(Ruido()); }, {"454"}},
        {"AgenteSemCodigo",
         A([](TAgenteTeste& a) {
             // Agents 4 and 5 report 462 when they keep the noise limit; with the limit cleared
             // here, 455 is expected alone.
             a.Agente = 6;
             a.Tolerancia = "";
         }),
         {"455"}},
        {"GenericoSemDescricao", A([](TAgenteTeste& a) { a.Descricao = "  "; }), {"456"}},
        // The agent of a court decision is generic too: its description is required.
        {"JudicialSemDescricao",
         A([](TAgenteTeste& a) {
             // The limit is kept on purpose, so 462 joins 456. A description of spaces counts as
             // none.
             a.Agente = 5;
             a.Descricao = "  ";
         }),
         {"456", "462"}},
        {"SemTipoAvaliacao",
         A([](TAgenteTeste& a) {
             // Null and zero are different faults: a null type gives 457, a type of 0 gives 458.
             // The technique is cleared in both cases so that the type's own rule stands alone.
             a.TipoAvaliacao = cNuloTeste;
             a.Tecnica = "";
         }),
         {"457"}},
        {"TipoAvaliacaoZero",
         A([](TAgenteTeste& a) {
             a.TipoAvaliacao = 0;
             a.Tecnica = "";
         }),
         {"458"}},
        {"SemIntensidade", A([](TAgenteTeste& a) { a.Intensidade = ""; }), {"459"}},
        {"RuidoSemLimite", A([](TAgenteTeste& a) { a.Tolerancia = ""; }), {"461"}},
        {"LimiteIndevido", A([](TAgenteTeste& a) { a.Agente = 4; }), {"462"}},
        {"SemUnidade", A([](TAgenteTeste& a) { a.Unidade = 0; }), {"463"}},
        {"TecnicaNull", A([](TAgenteTeste& a) { a.Tecnica = "null"; }), {"466"}},
        {"TecnicaIndevida",
         A([](TAgenteTeste& a) {
             // Type 2 takes no technique, hence 467. The limit is cleared too, and noise without a
             // limit does not give 461 here as it does in RuidoSemLimite.
             a.TipoAvaliacao = 2;
             a.Tolerancia = "";
         }),
         {"467"}},
        {"EPCNegativo", A([](TAgenteTeste& a) { a.UtilizaEPC = -1; }), {"468", "469"}},
        {"EPCNaoInformado", A([](TAgenteTeste& a) { a.UtilizaEPC = cNuloTeste; }), {"469"}},
        {"EPCSemEficacia", A([](TAgenteTeste& a) { a.UtilizaEPC = 3; }), {"470"}},
        {"EPCEficaciaZero",
         A([](TAgenteTeste& a) {
             // With EPC use 3, an efficacy left out gives 470 and an efficacy of 0 gives 471.
             a.UtilizaEPC = 3;
             a.EPCEficaz = 0;
         }),
         {"471"}},
        {"EPIMenosUm", A([](TAgenteTeste& a) { a.UtilizaEPI = -1; }), {"472"}},
        {"EPINaoInformado", A([](TAgenteTeste& a) { a.UtilizaEPI = cNuloTeste; }), {"473"}},
        {"EPIEficaciaInvalida", A([](TAgenteTeste& a) { a.EPIEficaz = 7; }), {"474"}},
        {"EPIEficaciaZero", A([](TAgenteTeste& a) { a.EPIEficaz = 0; }), {"475"}},
        {"SemAgente", [](TCondicaoAmbientalTeste&) {}, {"476"}},
        {"SoAusencia", [](TCondicaoAmbientalTeste& e) { e.Agente(AusenciaTeste(1)); }, {}},
    };
}

class RegrasS2240 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        TAdmissaoTeste(1, 1).Criar();
        TabelasSSTTeste();
        // The second argument is the send option, 1 for "generate"; the GerarS2240 runs below
        // depend on it.
        ConfiguracaoSSTTeste(1, 1);
    }
    // The findings of the audit of entry prChave on the generator's rows, as "rule" (the key
    // checked apart) and the keys in prChaves.
    static std::set<std::string> Auditar(int prChave, bool prSemInicioSST, std::set<std::string>* prChaves = nullptr) {
        TComponent wDono(nullptr);
        TevtExpRiscoDorva g(&wDono);
        g.SetCodigoEmpresa(1);
        g.SetCodigoColaborador(1);
        g.Empresa()->BDCODEMP = 1;
        // 0 means no SST start. Only SemInicio uses it, and with an entry date of 0 it expects 449
        // and 450 together.
        g.Empresa()->BDDATAINISST = prSemInicioSST ? 0 : EncodeDate(2021, 10, 13);
        g.Colaborador()->BDCODCOL = 1;
        g.SetChavePPP(prChave);
        g.SetDataEvento(EncodeDate(2024, 3, 1));
        // The codes, the entry key and the event date are set before this call, and the auditor is
        // loaded only after it, because it audits the generator's rows.
        g.SetSQLEvento();
        TStringList wLista;
        g.Auditor()->Set_aud_PodeFazerAuditoria(true);
        g.Auditor()->LoadClass(&g, 1);
        // Set again after LoadClass, so the audit runs allowed whatever LoadClass leaves in the
        // flag.
        g.Auditor()->Set_aud_PodeFazerAuditoria(true);
        g.Auditor()->ProcessaInconformidades(&wLista);
        std::set<std::string> w;
        for (int i = 0; i < wLista.Count(); ++i) {
            const auto* f = dynamic_cast<const TInconformidade*>(wLista.Objects(i));
            // A set merges repeats: the same rule found on two agents counts once here. prChaves
            // tells them apart by adding the key, as in "458 1.1.9.1.1".
            w.insert(std::to_string(f->FCodigo));
            if (prChaves) prChaves->insert(std::to_string(f->FCodigo) + " " + f->FChave);
        }
        // Codes and keys are already copied as strings, so nothing returned depends on the list's
        // objects.
        TevtPadraoQDR::ClearStringList(&wLista);
        return w;
    }
};

TEST_F(RegrasS2240, CadaRegraPelaSuaCondicao) {
    const std::vector<TCasoRegra> wCasos = Casos();
    // All entries are stored before the first audit, so each audit runs with the others' faults in
    // the database and must report only its own entry.
    for (size_t i = 0; i < wCasos.size(); ++i) {
        const int wChave = static_cast<int>(i) + 1;
        TCondicaoAmbientalTeste e(1, 1, wChave);
        wCasos[i].Montar(e);
        e.Criar();
    }
    std::set<std::string> wCobertas;
    for (size_t i = 0; i < wCasos.size(); ++i) {
        const std::set<std::string> w = Auditar(static_cast<int>(i) + 1, wCasos[i].SemInicioSST);
        EXPECT_EQ(w, wCasos[i].Esperados) << wCasos[i].Nome;
        wCobertas.insert(w.begin(), w.end());
    }
    // Every running rule is shown by some case.
    for (const auto& r : TaudExpRiscoDorva::Regras())
        EXPECT_TRUE(wCobertas.count(std::to_string(r.Numero))) << r.Numero;
    // Pins the number of rules: a new one needs a case above that shows it and a new count here.
    // The expected sets cover 449 to 459, 461 to 463 and 466 to 476, which is 11 + 3 + 11 = 25.
    EXPECT_EQ(TaudExpRiscoDorva::Regras().size(), 25u);
}

TEST_F(RegrasS2240, ChavesComAOrdemDoAgente) {
    TCondicaoAmbientalTeste(1, 1, 3).Agente(Ruido()).Criar();
    TCondicaoAmbientalTeste(1, 1, 4).Criar();
    std::set<std::string> wChaves;
    // Entry 3 is there only as a neighbour. The key reads company 1, worker 1, entry 4 and agent
    // order 0, since entry 4 has no agent.
    Auditar(4, false, &wChaves);
    EXPECT_EQ(wChaves, std::set<std::string>({"476 1.1.4.0"}));
}

// The first and the third of three agents have a fault each: both are found, each under its
// own order (the builder leaves the query on the last agent; the audit walks them all).
TEST_F(RegrasS2240, TodoAgenteAuditado) {
    TAgenteTeste a1 = RuidoTeste(1), a2 = RuidoTeste(2), a3 = RuidoTeste(3);
    // Agent 1 gets rule 458 and agent 3 gets rule 459, with a clean agent between them, so an
    // audit that stopped at the first or looked only at the last would miss one.
    a1.TipoAvaliacao = 0;
    a1.Tecnica = "";
    a3.Intensidade = "";
    TCondicaoAmbientalTeste(1, 1, 9).Agente(a1).Agente(a2).Agente(a3).Criar();
    std::set<std::string> wChaves;
    Auditar(9, false, &wChaves);
    EXPECT_EQ(wChaves, std::set<std::string>({"458 1.1.9.1.1", "459 1.1.9.3.1"}));
}

// A finding of an agent later corrected (or removed) goes on the next run.
TEST_F(RegrasS2240, ExecucaoLimpaAchadosAnteriores) {
    TAgenteTeste a1 = RuidoTeste(1), a2 = RuidoTeste(2);
    a1.Intensidade = "";
    TCondicaoAmbientalTeste(1, 1, 5).Agente(a1).Agente(a2).Criar();
    GerarS2240(1, 1, 5, "TfrGerarEventos", EncodeDate(2024, 3, 1), true);
    // Counts one exact finding: rule 459 of this event type for entry 5, agent order 1.
    const std::string wConta =
        "select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = 459 and BDCHAVECAD = "
        "'1.1.5.1.1'";
    const std::vector<Variant> wTipo = {Variant(static_cast<int>(taesS2240ExpRisco))};
    // The finding must exist first, or the zero after the second run would prove nothing.
    EXPECT_EQ(Valor(wConta, wTipo).AsInteger(), 1);
    // Agent 2 stays, so the entry still has an agent. The second run no longer meets agent 1 and
    // must still clear its finding.
    Executar("delete from KSST_EMP_AGENTENOCIVO where BDCHAVE = 5 and BDORDEM = 1");
    GerarS2240(1, 1, 5, "TfrGerarEventos", EncodeDate(2024, 3, 1), true);
    EXPECT_EQ(Valor(wConta, wTipo).AsInteger(), 0);
}

}  // namespace
