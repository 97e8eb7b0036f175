// The working-hours table event (S-1050) on a real database: the schedules a run selects (job
// links, intermittent periods, archived rows), the schedule's times, the table code, and the
// regeneration of the archived admissions of the workers a schedule change touches, once per
// key. No run stores an event row of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ConstrutoresEventos.h"
#include "ConstrutoresTrabalhador.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uRegistroGeradoresTabelas.h"
#include "uRegistroGeradoresTrabalhadores.h"
#include "uTabelaEventoseSocial.h"
#include "uevtTabHorTurDorva.h"

namespace {

std::vector<std::pair<int, int>> gChamadas;  // kind, worker

// Takes the place of a worker generator during a run. The constructor sets the event kind, so one
// class can serve for whichever kind it is registered under, and Execute only records the call,
// leaving the archived rows as the test set them up.
class TGeradorEspiao : public TevtPadraoQDR {
public:
    TGeradorEspiao(TComponent* prOwner, TTipoArquivoeSocial prTipo) : TevtPadraoQDR(prOwner) {
        FTipoArquivoeSocial = prTipo;
    }
    void Execute() override { gChamadas.emplace_back(static_cast<int>(FTipoArquivoeSocial), FCodigoColaborador); }
};

// Base data for the tests: worker 1 on board 1 with schedule 1, worker 2 on board 2 with schedule
// 2, both in company 1 and plan 1. With one worker per schedule, a selection or regeneration that
// reaches the wrong worker shows up in the result.
class S1050 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        // The list outlives each test, so calls recorded by an earlier one have to be dropped
        // here.
        gChamadas.clear();
        PersonalizacaoTeste(123);
        RegistrarGeradoresTabelas();
        RegistrarGeradoresTrabalhadores();
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();  // board 1 of plan 1, schedule 1 (08:00-12:00, 13:00-17:00)
        // Board 2 of plan 1 with schedule 2, used by worker 2.
        ExecutarSQL("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 1, 'NOTURNO')");
        ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDHORFLEXIVEL) values (2, 1)");
        // The row has an entry time and no exit, the case HorasECodigoDaTabela reads back as a
        // null exit.
        ExecutarSQL("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT) values (2, 1, '22:00')");
        ExecutarSQL("insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH) values (2, 1, 1, 2)");
        AdmissaoTeste(1, 1).Criar();
        AdmissaoTeste(1, 2).Nome("JOSE").Criar();
        // Moves worker 2 off board 1; otherwise schedule 1 would touch both workers and schedule 2
        // neither.
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODQH = 2 where BDCODCOL = 2");
    }
    void TearDown() override {
        RemoverGeradoresTrabalhadores();
        RemoverGeradoresTabelas();
        TesteComContexto::TearDown();
    }
    // The owner's class name tells the generator which screen it runs from, and this decides both
    // what is selected and whether workers are regenerated. FDono is shared, so a second call also
    // changes the screen seen by a generator made earlier.
    std::unique_ptr<TevtTabHorTurDorva> Gerador(const std::string& prDono) {
        FDono.SetClassName(prDono);
        auto g = std::make_unique<TevtTabHorTurDorva>(&FDono);
        g->SetInconsistencia(&FLista);
        g->SetNaoMostrarBarra(true);
        return g;
    }
    // Runs only the selection query, for reference 202403, and answers (schedule, plan) pairs in
    // the query's own order. The callers compare the whole list, so a repeated row or another
    // order fails too.
    std::vector<std::pair<int, int>> Selecao(TevtTabHorTurDorva& g) {
        auto q = Consulta(g.GetSqlEmpresasUsandoTabela(false), {}, 202403);
        std::vector<std::pair<int, int>> w;
        for (q->First(); !q->Eof(); q->Next())
            w.emplace_back(q->FN("BDCODQHH").AsInteger(), q->FN("BDCODPQUA").AsInteger());
        return w;
    }
    static int Contar(const std::string& prSql) { return Valor(prSql).AsInteger(); }
    TComponent FDono{nullptr};
    TInconsistencias_QDR FLista{nullptr};
};

TEST_F(S1050, SelecionaHorariosDeVinculosIntermitentesEArquivados) {
    // Schedule 3 of an intermittent period (plan 7 from the company's payroll bond settings),
    // schedule 4 of an archived S-1050 row of plan 1.
    ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH) values (3)");
    // Neither schedule 3 nor 4 is tied to a board day, so each can enter the selection only
    // through the row inserted for it below.
    ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH) values (4)");
    ExecutarSQL("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 201801, 7)");
    // The period belongs to worker 1 and names no plan, hence the expected pair (3, 7) with the
    // plan of the company settings.
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI, BDCODQHH) values (1, 1, 1, '2024-03-01', '2024-03-10', 3)");
    const int a = EventoArquivo(1).Tipo(taesS1050TabHorTur).Status(2).Referencia(201801).Criar();
    ExecutarSQL("update KRH_ESOCIAL_TARQUIVO set BDCODQHH = 4, BDCODPQUA = 1 where BDCODIGO = ?", {Variant(a)});
    struct TCaso {
        const char* Id;
        const char* Dono;
        int Colaborador;
        std::vector<std::pair<int, int>> Esperadas;
    };
    // Filtering by worker 1 drops schedule 2, which is worker 2's, and the archived schedule 4,
    // but keeps 3, whose period is that worker's own. The board screen drops 3 and keeps 4.
    const TCaso wCasos[] = {
        {"geração manual", "TfrProcessoGerarEventos", 0, {{1, 1}, {2, 1}, {3, 7}, {4, 1}}},
        {"um trabalhador: sem arquivados", "TfrProcessoGerarEventos", 1, {{1, 1}, {3, 7}}},
        {"tela do quadro: sem intermitentes", "TfrCadQH", 0, {{1, 1}, {2, 1}, {4, 1}}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        auto g = Gerador(c.Dono);
        g->SetCodigoEmpresa(1);
        g->SetCodigoColaborador(c.Colaborador);
        EXPECT_EQ(Selecao(*g), c.Esperadas);
    }
}

// An exclusion of a schedule selects its own archived rows of the company, one per key and
// description: not the worker events that name it, nor another schedule's or company's rows.
TEST_F(S1050, ExclusaoSelecionaAsLinhasDoHorario) {
    Empresa(2).Referencia(201801).Criar();
    // Plan and description are the same on every row, so only company, kind, schedule and key can
    // tell them apart.
    const auto Linha = [](int prEmp, TTipoArquivoeSocial prTipo, int prHorario, const std::string& prChave) {
        const int c = EventoArquivo(prEmp).Tipo(prTipo).Status(2).Referencia(201801).Criar();
        ExecutarSQL(
            "update KRH_ESOCIAL_TARQUIVO set BDCODQHH = ?, BDCODPQUA = 1, BDCHAVETABELA = ?, BDDESCRICAO = "
            "'TURNO' where BDCODEMP = ? and BDCODIGO = ?",
            {Variant(prHorario), Variant(prChave), Variant(prEmp), Variant(c)});
    };
    Linha(1, taesS1050TabHorTur, 2, "H2");
    Linha(1, taesS1050TabHorTur, 2, "H2");  // the same key again
    Linha(1, taesS1050TabHorTur, 2, "H2B");
    Linha(1, taesS2200Admissao, 2, "A2");
    Linha(1, taesS1050TabHorTur, 1, "H1");
    Linha(2, taesS1050TabHorTur, 2, "E2");
    auto g = Gerador("TfrProcessoGerarEventos");
    // Switches the selection from schedules in use to archived rows.
    g->SetDelete(true);
    g->SetCodigoEmpresa(1);
    g->SetCodigoHorario(2);
    auto q = Consulta(g->GetSqlEmpresasUsandoTabela(false), {}, 202403);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(q->FN("BDCODEMP").AsString() + "/" + q->FN("BDCODQHH").AsString() + "/" +
                    q->FN("BDCHAVETABELA").AsString() + "/" + q->FN("BDDESQHH").AsString() + "/" +
                    q->FN("BDCODPQUA").AsString());
    // Makes the comparison independent of the query's order. "1/2/H2/" comes before "1/2/H2B"
    // because the slash sorts before letters.
    std::sort(w.begin(), w.end());
    EXPECT_EQ(w, (std::vector<std::string>{"1/2/H2/TURNO/1", "1/2/H2B/TURNO/1"}));
}

TEST_F(S1050, HorasECodigoDaTabela) {
    auto g = Gerador("TfrProcessoGerarEventos");
    g->SetCodigoEmpresa(1);
    g->SetCodigoHorario(2);
    g->ExecuteTabela(false);
    // 123 is the customization number from SetUp, followed by plan 1 and schedule 2 in eight
    // digits each. The test sets no plan: it comes from the row the run selected.
    EXPECT_EQ(g->GetCodigoHorario(), "QDRDV000123PLA0000000100000002");
    EXPECT_TRUE(g->HorarioFlexivel());
    ASSERT_EQ(g->ListaHoras().size(), 1u);
    const THora& h = *g->ListaHoras()[0];
    EXPECT_TRUE(h.GetSaida().IsNull());
    // A missing exit counts as 0, which is why the text below ends in 00:00.
    EXPECT_EQ(h.GetSaidaNotNull(), 0);
    EXPECT_EQ(h.ToString(), "22:00-00:00");
    g->SetCodigoHorario(1);
    g->ExecuteTabela(false);
    // The same generator runs again, so the times of schedule 2 must have been replaced: two
    // entries, not three.
    ASSERT_EQ(g->ListaHoras().size(), 2u);
    EXPECT_EQ(g->ListaHoras()[1]->ToString(), "13:00-17:00");
    EXPECT_EQ(Contar("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (5, 7, 8)"), 0);
}

TEST_F(S1050, MudancaDoHorarioRegeraOsTrabalhadoresQueOUsam) {
    TTabelaEventoseSocial::TRegistroTemporario w24(
        taesS2200Admissao, [](TComponent* o) { return new TGeradorEspiao(o, taesS2200Admissao); });
    // Worker 1 gets two admissions with the same date, yet one call is expected for that worker.
    for (int c : {1, 1, 2})
        EventoArquivo(1).Tipo(taesS2200Admissao).Colaborador(c).Status(0).DataEvento(EncodeDate(2024, 2, 1)).Criar();
    struct TCaso {
        const char* Id;
        const char* Dono;
        int Horario, Quadro;
        std::vector<std::pair<int, int>> Esperadas;
    };
    // The last case repeats schedule 1 of the first from another screen, which must regenerate
    // nobody.
    const TCaso wCasos[] = {
        {"tela do horário 1", "TfrCadQHHorario", 1, 0, {{24, 1}}},
        {"tela do quadro 2", "TfrCadQH", 0, 2, {{24, 2}}},
        {"geração manual", "TfrProcessoGerarEventos", 1, 0, {}},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        gChamadas.clear();
        auto g = Gerador(c.Dono);
        g->SetCodigoEmpresa(1);
        g->SetCodigoHorario(c.Horario);
        // A board is identified together with its plan, so plan 1 goes along only when a board is
        // given.
        g->SetCodigoPlano(c.Quadro > 0 ? 1 : 0);
        g->SetCodigoQuadro(c.Quadro);
        g->ExecuteTabela(false);
        EXPECT_EQ(gChamadas, c.Esperadas);
    }
}

}  // namespace
