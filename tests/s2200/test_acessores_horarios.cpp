// The admission accessors over the worker's schedule on a real database: the schedule facts
// the auditor's night-work and blank-schedule rules read (schedules crossing midnight, the
// union's night period, rest days, empty times, a 12x36 schedule), the schedule in words,
// the table-event codes of the job and the time table, and the published properties.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdmissaoPreparada.h"
#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"
#include "uevtAdmissaoDorva.h"

namespace {

using THora = std::optional<std::string>;  // nullopt: the column is null
struct TPar {
    THora Entrada, Saida;
    std::string HoraFlex = "", Intervalo = "";
};
// One weekday of a schedule: its time table (0: none) and its rest-day type.
struct TDia {
    int Tabela;
    int TipoDSR;
};

Variant Hora(const THora& h) {
    return h ? Variant(*h) : Variant::Null();
}

void CriarTabela(int prCodigo, const std::vector<TPar>& prPares, bool prFlexivel = false) {
    ExecutarSQL("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDHORFLEXIVEL) values (?, ?)",
                {Variant(prCodigo), Variant(prFlexivel ? 1 : 0)});
    for (size_t i = 0; i < prPares.size(); ++i)
        ExecutarSQL(
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI, BDHORAFLEX, BDINTERVALO) "
            "values (?, ?, ?, ?, ?, ?)",
            {Variant(prCodigo), Variant(static_cast<int>(i) + 1), Hora(prPares[i].Entrada), Hora(prPares[i].Saida),
             Variant(prPares[i].HoraFlex), Variant(prPares[i].Intervalo)});
}

// Schedule prCodigo of plan 1 with the given weekdays (0 Sunday .. 6 Saturday).
void CriarQuadro(int prCodigo, const std::map<int, TDia>& prDias) {
    ExecutarSQL("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (?, 1, 'QUADRO')", {Variant(prCodigo)});
    for (const auto& [d, dia] : prDias)
        ExecutarSQL(
            "insert into KRH_BASE_TQH_DIAS (BDCODQH, BDCODPQUA, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (?, 1, ?, ?, "
            "?)",
            {Variant(prCodigo), Variant(d), dia.Tabela > 0 ? Variant(dia.Tabela) : Variant::Null(),
             Variant(dia.TipoDSR)});
}

// Monday to Friday on time table prTabela, Sunday paid rest, Saturday compensated.
std::map<int, TDia> SemanaComercial(int prTabela) {
    std::map<int, TDia> w{{0, {0, 1}}, {6, {0, 2}}};
    for (int d = 1; d <= 5; ++d) w[d] = {prTabela, 0};
    return w;
}

class AcessoresHorarios : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();
        // The union's night period: 22:00 to 05:00.
        ExecutarSQL(
            "update KRH_BASE_TSINDTREF set BDINIHORANOTST = '22:00:00', BDFIMHORANOTST = '05:00:00' where "
            "BDCODSINTRAB = 1");
        FGerador = std::make_unique<TevtAdmissaoDorva>(&FDono);
        PrepararAdmissao(*FGerador, 1, 1, EncodeDate(2024, 2, 1));
    }
    // The worker on schedule prQuadro, queries reopened.
    TevtAdmissaoDorva& NoQuadro(int prQuadro) {
        ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDCODQH = ? where BDCODEMP = 1 and BDCODCOL = 1",
                    {Variant(prQuadro)});
        FGerador->SetSQLEvento();
        return *FGerador;
    }
    TComponent FDono{nullptr};
    std::unique_ptr<TevtAdmissaoDorva> FGerador;
};

TEST_F(AcessoresHorarios, FatosDoQuadroParaAsRegrasDeJornada) {
    // Schedule 1 (the fixture's) is Monday to Friday 08:00-12:00 and 13:00-17:00.
    CriarTabela(20, {{"22:00", "06:00"}});                      // crosses midnight
    CriarTabela(21, {{"04:00", "12:00"}});                      // starts in the night
    CriarTabela(22, {{"14:00", "23:00"}});                      // ends in the night
    CriarTabela(23, {{"", "17:00"}});                           // empty entry
    CriarTabela(24, {{"08:00", std::nullopt}});                 // no exit
    CriarTabela(25, {{"08:00", "08:00"}});                      // entry equals exit
    CriarTabela(26, {{"19:00", "07:00"}});                      // 12-hour night shift
    CriarTabela(27, {{"07:00", "13:00"}, {"14:00", "20:00"}});  // 12 hours in two pairs
    CriarQuadro(20, SemanaComercial(20));
    CriarQuadro(21, SemanaComercial(21));
    CriarQuadro(22, SemanaComercial(22));
    CriarQuadro(23, SemanaComercial(23));
    CriarQuadro(24, SemanaComercial(24));
    CriarQuadro(25, SemanaComercial(25));
    // 12x36: Monday, Wednesday and Friday on duty, every other day off.
    CriarQuadro(26, {{0, {0, 1}}, {1, {26, 0}}, {2, {0, 2}}, {3, {26, 0}}, {4, {0, 2}}, {5, {26, 0}}, {6, {0, 2}}});
    // Every day worked: nothing left without times.
    CriarQuadro(27, {{0, {27, 0}}, {1, {27, 0}}, {2, {27, 0}}, {3, {27, 0}}, {4, {27, 0}}, {5, {27, 0}}, {6, {27, 0}}});
    // Only rest days.
    CriarQuadro(28, {{0, {0, 1}}, {6, {0, 1}}});

    struct TCaso {
        const char* Id;
        int Quadro;
        bool Existe, NaoPreenchidos, Noturno, DozeHoras, Branco, Invalido;
    };
    const std::vector<TCaso> wCasos = {
        // Rest-day rows carry no entry time, so a week with rest days counts as not filled in.
        {"comercial", 1, true, true, false, false, false, false},
        {"cruza a meia-noite", 20, true, true, true, false, false, false},
        {"entra antes do fim da noite", 21, true, true, true, false, false, false},
        {"sai depois do início da noite", 22, true, true, true, false, false, false},
        {"entrada vazia", 23, true, true, false, true, true, false},
        {"sem saída", 24, true, true, false, true, true, false},
        {"entrada igual à saída", 25, true, true, false, true, false, true},
        {"12x36 noturno", 26, true, true, true, true, false, false},
        {"todos os dias, 12 horas", 27, true, false, false, true, false, false},
        {"só descanso", 28, false, true, false, true, false, false},
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TevtAdmissaoDorva& g = NoQuadro(c.Quadro);
        EXPECT_EQ(g.GetExisteHorarios(), c.Existe);
        EXPECT_EQ(g.GetExisteHorariosNaoPreenchidos(), c.NaoPreenchidos);
        EXPECT_EQ(g.GetHorNotCompativel(), c.Noturno);
        EXPECT_EQ(g.is12Horas(), c.DozeHoras);
        EXPECT_EQ(g.GetHorTurBranco(), c.Branco);
        EXPECT_EQ(g.GetHorTurInvalido(), c.Invalido);
        // The published property reads the same fact.
        EXPECT_EQ(g.GetPropValue("_ExisteHorario").AsBoolean(), c.Existe);
        EXPECT_EQ(g.GetPropValue("_HorNotCompativel").AsBoolean(), c.Noturno);
        EXPECT_EQ(g.GetPropValue("_ExisteHorNaoPreench").AsBoolean(), c.NaoPreenchidos);
    }
}

TEST_F(AcessoresHorarios, SindicatoSemPeriodoNoturnoNaoTemHorarioCompativel) {
    // A night shift, but no night period to touch.
    CriarTabela(20, {{"22:00", "06:00"}});
    CriarQuadro(20, SemanaComercial(20));
    ExecutarSQL("update KRH_BASE_TSINDTREF set BDINIHORANOTST = null, BDFIMHORANOTST = null");
    TevtAdmissaoDorva& g = NoQuadro(20);
    EXPECT_EQ(g.GetIniHorNotST(), 0);
    EXPECT_FALSE(g.GetHorNotCompativel());
}

TEST_F(AcessoresHorarios, PercorrerOQuadroNaoMudaALinhaAtual) {
    TevtAdmissaoDorva& g = NoQuadro(1);
    const int wDia = g.GetDiaSemana(), wEscala = g.GetCodigoEscala();
    ASSERT_EQ(wEscala, 1);
    g.GetExisteHorarios();
    g.GetExisteHorariosNaoPreenchidos();
    g.GetHorNotCompativel();
    g.is12Horas();
    g.GetHorarioFlexivel();
    std::string n, d;
    g.GetHorarios(nullptr, n, d);
    EXPECT_EQ(g.GetDiaSemana(), wDia);
    EXPECT_EQ(g.GetCodigoEscala(), wEscala);
}

TEST_F(AcessoresHorarios, SemConsultaValoresSemDados) {
    auto g = std::make_unique<TevtAdmissaoDorva>(&FDono);
    EXPECT_FALSE(g->GetExisteHorariosNaoPreenchidos());
    EXPECT_FALSE(g->GetHorNotCompativel());
    EXPECT_TRUE(g->is12Horas());
    EXPECT_EQ(g->GetCodCargo(), "");
    EXPECT_EQ(g->GetCodHorContrat(), "");
    std::string n = "x", d = "x";
    g->GetHorarios(nullptr, n, d);
    EXPECT_EQ(n, "");
    EXPECT_EQ(d, "");
}

TEST_F(AcessoresHorarios, HorarioPorExtenso) {
    // Two time tables: key order puts table 10 (Saturday) before table 2 (weekdays).
    CriarTabela(2, {{"08:00", "12:00"}, {"13:00", "17:00"}});
    CriarTabela(10, {{"08:00", "12:00"}});
    CriarQuadro(30, {{0, {0, 1}}, {1, {2, 0}}, {2, {2, 0}}, {3, {2, 0}}, {4, {2, 0}}, {5, {2, 0}}, {6, {10, 0}}});
    // Flexible hours: the day's hours and intervals summed.
    CriarTabela(40, {{"08:00", "12:00", "04:00", "01:00"}, {"13:00", "17:00", "04:30", ""}}, true);
    CriarQuadro(40, {{0, {0, 1}}, {3, {0, 1}}, {1, {40, 0}}, {2, {40, 0}}, {6, {0, 2}}});

    struct TCaso {
        const char* Id;
        int Quadro;
        std::string Descricao;
    };
    const std::vector<TCaso> wCasos = {
        {"comercial", 1,
         "Segunda-feira, Terça-feira, Quarta-feira, Quinta-feira, Sexta-feira: Das 08:00 às 12:00 e das 13:00 às "
         "17:00; Sábado: Dia compensado; Domingo: Descanso Semanal Remunerado"},
        {"duas tabelas", 30,
         "Sábado: Das 08:00 às 12:00; Segunda-feira, Terça-feira, Quarta-feira, Quinta-feira, Sexta-feira: Das "
         "08:00 às 12:00 e das 13:00 às 17:00; Domingo: Descanso Semanal Remunerado"},
        {"flexível", 40,
         "Horário flexível; Segunda-feira, Terça-feira: 08:30 hora(s) trabalhadas e 01:00 hora(s) de intervalo; "
         "Sábado: Dia compensado; Domingo, Quarta-feira: Descanso Semanal Remunerado"},
    };
    ExecutarSQL("update KRH_EMP_TCOL_VINCDIA set BDINDHORARIONOT = 1 where BDCODEMP = 1 and BDCODCOL = 1");
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Id);
        TevtAdmissaoDorva& g = NoQuadro(c.Quadro);
        TStringList wLista;
        std::string wNoturno, wDescricao;
        g.GetHorarios(&wLista, wNoturno, wDescricao);
        EXPECT_EQ(wNoturno, "S");
        EXPECT_EQ(wDescricao, c.Descricao);
        EXPECT_EQ(wLista.Count(), 0);
    }
    // The dictionary behind the text: time tables by code, then "COMP" and "DSR".
    std::vector<std::string> wChaves;
    for (const auto& p : NoQuadro(1).DicionarioHorarios()) wChaves.push_back(p.first);
    EXPECT_EQ(wChaves, (std::vector<std::string>{"1", "COMP", "DSR"}));
}

TEST_F(AcessoresHorarios, CodigosDosEventosDeTabelaDoCargoEDoHorario) {
    // The job's table event stores no row of its own: the code comes from any event row of
    // the companies sending the tables that names job 10 of plan 1 (an admission, a contract
    // change), the sent ones first; an excluded row (status 3), another job's and another
    // company's do not count.
    auto Inserir = [](int prCodigo, int prEmpresa, int prTipo, int prStatus, const std::string& prChave,
                      Variant prPlaFuc, Variant prTFuc, Variant prQHH, Variant prPQua) {
        ExecutarSQL(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDSTATUS, BDCHAVETABELA, BDCODPLAFUC, "
            "BDCODTFUC, BDCODQHH, BDCODPQUA) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {Variant(prCodigo), Variant(prEmpresa), Variant(prTipo), Variant(prStatus), Variant(prChave), prPlaFuc,
             prTFuc, prQHH, prPQua});
    };
    const Variant N = Variant::Null();
    EXPECT_EQ(NoQuadro(1).GetCodCargo(), "");
    Inserir(901, 1, 24, 3, "CARGO_EXCLUIDO", Variant(1), Variant(10), N, N);
    Inserir(902, 1, 24, 2, "OUTRO_CARGO", Variant(1), Variant(11), N, N);
    Inserir(903, 2, 24, 2, "OUTRA_EMPRESA", Variant(1), Variant(10), N, N);
    EXPECT_EQ(NoQuadro(1).GetCodCargo(), "");
    Inserir(904, 1, 26, 0, "CARGO_PENDENTE", Variant(1), Variant(10), N, N);
    EXPECT_EQ(NoQuadro(1).GetCodCargo(), "CARGO_PENDENTE");
    Inserir(905, 1, 24, 2, "CARGO_ENVIADO", Variant(1), Variant(10), N, N);
    EXPECT_EQ(NoQuadro(1).GetCodCargo(), "CARGO_ENVIADO");

    // The current schedule row is Monday's after the walk to it (Sunday has no time table).
    TevtAdmissaoDorva& g = NoQuadro(1);
    EXPECT_EQ(g.GetCodHorContrat(), "");  // Sunday, a rest day
    g.ConsultaHorarios()->Next();         // Monday, time table 1 of plan 1
    ASSERT_EQ(g.ConsultaHorarios()->FN("BDCODQHH").AsInteger(), 1);
    EXPECT_EQ(g.GetCodHorContrat(), "");
    Inserir(906, 1, 26, 1, "HORARIO_OUTRO_PLANO", N, N, Variant(1), Variant(2));
    Inserir(907, 2, 26, 2, "HORARIO_OUTRA_EMPRESA", N, N, Variant(1), Variant(1));
    Inserir(908, 1, 26, 3, "HORARIO_EXCLUIDO", N, N, Variant(1), Variant(1));
    EXPECT_EQ(g.GetCodHorContrat(), "");
    Inserir(909, 1, 24, 1, "HORARIO_SEM_PLANO", N, N, Variant(1), N);
    EXPECT_EQ(g.GetCodHorContrat(), "HORARIO_SEM_PLANO");
    Inserir(910, 1, 26, 2, "HORARIO_DO_PLANO", N, N, Variant(1), Variant(1));
    EXPECT_EQ(g.GetCodHorContrat(), "HORARIO_DO_PLANO");
}

}  // namespace
