// Rules on working hours, night work, salary and union (184, 185, 107, 212, 270, 288, 211,
// 275, 271, 272, 99, 189, 273, 274, 283, 202 to 205, 186 to 188); the daily-data rules carry
// the event date in their key.
#include "RegrasTeste.h"

namespace {

// Key of the rules on daily data: the worker's key followed by the event date as day/month/year,
// here 2 May 2024. It has to change together with the event date. Rules on the same columns can
// differ in this, as 107 and 288 expect the dated key while 212 does not pass it.
const std::string cChaveData = "1.100.02/05/2024";

// Builds one line of the timetable. The cases use day 0 for a line with no weekday, which 272
// looks for, and empty times for a line not filled in. Rest type 1 excuses the missing weekday:
// Horario(0, 0, "08:00", "12:00") raises 272 with working hours type 4, while the same line with
// rest type 1 does not.
TLinhaTeste Horario(int prDia, int prTipoDSR, const std::string& prEntrada, const std::string& prSaida) {
    // The timetable code is fixed, so all lines given to one worker belong to the same timetable
    // and are judged together. That is what lets one unfilled line change the outcome for 273,
    // where a night line alone is reported but a night line plus an empty one is not.
    return {{"BDCODQH", Int(3)},
            {"BDDIASEMQH", Int(prDia)},
            {"BDTIPODSR", Int(prTipoDSR)},
            {"BDQHHSENT", Txt(prEntrada)},
            {"BDQHHSSAI", Txt(prSaida)}};
}
// A day shift (08:00-12:00, 13:00-17:00) or a night shift (22:00-02:00).
TAjuste Diurno() {
    // Two lines on the same weekday stand for one working day split by a break. Both lie outside
    // the union's night period, so with the night indicator set to 1 they raise 274, and with the
    // default indicator neither 273 nor 274.
    return [](TGeradorAdmissaoTeste& g) {
        // Assigns the whole list instead of appending to it, so joining two timetable adjustments
        // with E would keep just one of them. Combine this with column changes, not with another
        // timetable.
        g.FHorarios = {Horario(2, 0, "08:00", "12:00"), Horario(2, 0, "13:00", "17:00")};
    };
}
// The shift crosses midnight, so its end (02:00) is smaller than its start (22:00) when read as
// plain times. This makes the case cover a comparison that has to allow for the day changing.
TAjuste Noturno() {
    return [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(2, 0, "22:00", "02:00")}; };
}
// Sets the night work indicator, whose values split the rules: 0 raises 99 but -1 does not, since
// -1 is the blank that 189 reports. A value of 1 declares night work, so it clears 273 on a night
// shift and raises 274 on a day shift. With 0, rule 283 also asks for the union's night period and
// reports the union when either end is missing.
TAjuste Noite(int prIndicativo) {
    return Col({{"BDINDHORARIONOT", Int(prIndicativo)}});
}

// Some codes are stored one below the number in the case id: regime 5 is stored as 4, and worker
// type 5 as 4. Working hours types are stored as they are. Most rules have a negative row for each
// condition that switches them off, such as another regime, category 111 or no union, and that row
// changes one thing from a reported case. For 273 and 274 the union must have at least one end of
// its night period. Salary 0.50 is not empty for 202, so the value must not be cut to whole units
// before the test.
const TCasoRegra cJornada[] = {
    {"r184_regime_negativo", "RegimeJorEmBranco", Col({{"BDREGJORTRAB", Int(-2)}}), 184, cChaveData},
    {"r184_regime_1", "RegimeJorEmBranco", Nada(), 0},
    {"r185_regime_5_lido_99", "RegimeJorInvalido", Col({{"BDREGJORTRAB", Int(4)}}), 185, cChaveData},
    {"r185_regime_4", "RegimeJorInvalido", Col({{"BDREGJORTRAB", Int(3)}}), 0},
    {"r107_jornada_1", "TipoJornada", Col({{"BDTIPOJORNADA", Int(1)}}), 107, cChaveData},
    {"r107_jornada_2", "TipoJornada", Nada(), 0},
    {"r107_outro_regime", "TipoJornada", Col({{"BDTIPOJORNADA", Int(1)}, {"BDREGJORTRAB", Int(1)}}), 0},
    {"r212_jornada_negativa", "TipoJorTrabEmBranco", Col({{"BDTIPOJORNADA", Int(-1)}}), 212},
    {"r212_outro_regime", "TipoJorTrabEmBranco", Col({{"BDTIPOJORNADA", Int(-1)}, {"BDREGJORTRAB", Int(1)}}), 0},
    // The regime is never read as 0: the rule only clears what was stored.
    {"r270_nunca_acha", "TipoJorTrabInvalido", Col({{"BDTIPOJORNADA", Int(10)}, {"BDREGJORTRAB", Int(-1)}}), 0},
    {"r288_jornada_0", "TipoJornadaInvalido", Col({{"BDTIPOJORNADA", Int(0)}}), 288, cChaveData},
    {"r288_jornada_2", "TipoJornadaInvalido", Nada(), 0},
    {"r288_outro_regime", "TipoJornadaInvalido", Col({{"BDTIPOJORNADA", Int(0)}, {"BDREGJORTRAB", Int(1)}}), 0},
    {"r211_sem_horas", "HoraSemanaEmBranco", Col({{"BDHORASSEMANAISCOL", Num("0")}}), 211},
    {"r211_categoria_111", "HoraSemanaEmBranco",
     Col({{"BDHORASSEMANAISCOL", Num("0")}, {"BDCATEGORIAESOCIAL", Int(111)}}), 0},
    {"r275_jornada_9_sem_descricao", "DescTipoJorInvalido", Col({{"BDTIPOJORNADA", Int(9)}}), 275},
    {"r275_jornada_9_com_descricao", "DescTipoJorInvalido",
     Col({{"BDTIPOJORNADA", Int(9)}, {"BDDESCTPJORNADA", Txt("Escala 12x36")}}), 0},
    {"r275_outro_regime", "DescTipoJorInvalido", Col({{"BDTIPOJORNADA", Int(9)}, {"BDREGJORTRAB", Int(1)}}), 0},
    {"r275_com_quadro", "DescTipoJorInvalido", E(Col({{"BDTIPOJORNADA", Int(9)}}), Diurno()), 0},
    {"r271_quadro_sem_horarios", "HorarioEmBranco",
     [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(1, 1, "", "")}; }, 271},
    {"r271_quadro_com_horarios", "HorarioEmBranco", Diurno(), 0},
    {"r271_tipo_5", "HorarioEmBranco",
     E(Col({{"BDTIPOCOL", Int(4)}}), [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(1, 1, "", "")}; }), 0},
    {"r271_outro_regime", "HorarioEmBranco",
     E(Col({{"BDREGJORTRAB", Int(1)}}), [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(1, 1, "", "")}; }), 0},
    {"r272_sem_dia_jornada_4", "Horario2EmBranco",
     E(Col({{"BDTIPOJORNADA", Int(4)}}),
       [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(0, 0, "08:00", "12:00")}; }),
     272, cChaveData},
    {"r272_com_dia", "Horario2EmBranco", E(Col({{"BDTIPOJORNADA", Int(4)}}), Diurno()), 0},
    {"r272_jornada_2", "Horario2EmBranco",
     [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(0, 0, "08:00", "12:00")}; }, 0},
    {"r272_dsr_1", "Horario2EmBranco",
     E(Col({{"BDTIPOJORNADA", Int(4)}}),
       [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(0, 1, "08:00", "12:00")}; }),
     0},
    {"r99_indicativo_0", "IndicativoHorNot", Noite(0), 99, cChaveData},
    {"r99_indicativo_negativo_nao", "IndicativoHorNot", Noite(-1), 0},
    {"r99_categoria_111", "IndicativoHorNot", E(Noite(0), Col({{"BDCATEGORIAESOCIAL", Int(111)}})), 0},
    {"r99_outro_regime", "IndicativoHorNot", E(Noite(0), Col({{"BDREGJORTRAB", Int(1)}})), 0},
    {"r189_indicativo_negativo", "IndicativoHorNotEmBranco", Noite(-1), 189, cChaveData},
    {"r189_indicativo_3", "IndicativoHorNotEmBranco", Noite(3), 0},
    {"r189_categoria_111", "IndicativoHorNotEmBranco", E(Noite(-1), Col({{"BDCATEGORIAESOCIAL", Int(111)}})), 0},
    {"r189_outro_regime", "IndicativoHorNotEmBranco", E(Noite(-1), Col({{"BDREGJORTRAB", Int(1)}})), 0},
    {"r273_noturno_sem_indicativo", "IndHorNotInvalido", Noturno(), 273, cChaveData},
    {"r273_noturno_indicado", "IndHorNotInvalido", E(Noturno(), Noite(1)), 0},
    {"r273_diurno_indicativo_N", "IndHorNotInvalido", Diurno(), 0},
    {"r273_sindicato_sem_periodo", "IndHorNotInvalido",
     E(Noturno(), Col({{"BDINIHORANOTST", NuloData()}, {"BDFIMHORANOTST", NuloData()}})), 0},
    {"r273_categoria_111", "IndHorNotInvalido", E(Noturno(), Col({{"BDCATEGORIAESOCIAL", Int(111)}})), 0},
    {"r273_outro_regime", "IndHorNotInvalido", E(Noturno(), Col({{"BDREGJORTRAB", Int(1)}})), 0},
    {"r273_sem_sindicato", "IndHorNotInvalido", E(Noturno(), Col({{"BDCODSINTRAB", Int(0)}})), 0},
    {"r273_horario_nao_preenchido", "IndHorNotInvalido",
     [](TGeradorAdmissaoTeste& g) { g.FHorarios = {Horario(2, 0, "22:00", "02:00"), Horario(3, 0, "", "")}; }, 0},
    {"r274_diurno_indicado_noturno", "IndHorNotInvalido2", E(Diurno(), Noite(1)), 274, cChaveData},
    {"r274_noturno_indicado", "IndHorNotInvalido2", E(Noturno(), Noite(1)), 0},
    {"r274_sindicato_sem_periodo", "IndHorNotInvalido2",
     E(E(Diurno(), Noite(1)), Col({{"BDINIHORANOTST", NuloData()}, {"BDFIMHORANOTST", NuloData()}})), 0},
    // One end of the night period is enough to compare with.
    {"r274_periodo_sem_fim", "IndHorNotInvalido2", E(E(Diurno(), Noite(1)), Col({{"BDFIMHORANOTST", NuloData()}})), 274,
     cChaveData},
    {"r274_categoria_111", "IndHorNotInvalido2", E(E(Diurno(), Noite(1)), Col({{"BDCATEGORIAESOCIAL", Int(111)}})), 0},
    {"r274_sem_quadro", "IndHorNotInvalido2", Noite(1), 0},
    {"r274_sem_sindicato", "IndHorNotInvalido2", E(E(Diurno(), Noite(1)), Col({{"BDCODSINTRAB", Int(0)}})), 0},
    {"r274_outro_regime", "IndHorNotInvalido2", E(E(Diurno(), Noite(1)), Col({{"BDREGJORTRAB", Int(1)}})), 0},
    {"r274_indicativo_N", "IndHorNotInvalido2", Diurno(), 0},
    {"r283_sindicato_sem_periodo", "HorNotEmBranco", E(Noite(0), Col({{"BDFIMHORANOTST", NuloData()}})), 283, "7.100"},
    {"r283_com_periodo", "HorNotEmBranco", Noite(0), 0},
    {"r283_sindicato_sem_inicio", "HorNotEmBranco", E(Noite(0), Col({{"BDINIHORANOTST", NuloData()}})), 283, "7.100"},
    {"r283_indicativo_informado", "HorNotEmBranco", Col({{"BDFIMHORANOTST", NuloData()}}), 0},
    {"r283_sem_sindicato", "HorNotEmBranco",
     E(Noite(0), Col({{"BDFIMHORANOTST", NuloData()}, {"BDCODSINTRAB", Int(0)}})), 0},
    {"r283_outro_regime", "HorNotEmBranco",
     E(Noite(0), Col({{"BDFIMHORANOTST", NuloData()}, {"BDREGJORTRAB", Int(1)}})), 0},
    {"r202_sem_salario", "SalBaseEmbranco", Col({{"BDSALBASECOL", Num("0")}}), 202, cChaveData},
    {"r202_tipo_5", "SalBaseEmbranco", Col({{"BDSALBASECOL", Num("0")}, {"BDTIPOCOL", Int(4)}}), 0},
    {"r202_tipo_4", "SalBaseEmbranco", Col({{"BDSALBASECOL", Num("0")}, {"BDTIPOCOL", Int(3)}}), 0},
    {"r202_aulista", "SalBaseEmbranco", Col({{"BDSALBASECOL", Num("0")}, {"BDAULISTA", Txt("TRUE")}}), 0},
    {"r202_centavos_nao_e_vazio", "SalBaseEmbranco", Col({{"BDSALBASECOL", Num("0.50")}}), 0},
    {"r203_salario_comum", "SalBaseInvalido", Nada(), 0},
    {"r204_variavel_sem_descricao", "PercBaseComissEmBranco", Col({{"BDTIPOCOL", Int(3)}}), 204, cChaveData},
    {"r204_variavel_com_descricao", "PercBaseComissEmBranco", Col({{"BDTIPOCOL", Int(3)}, {"BDDESCSALVAR", Txt("10")}}),
     0},
    {"r204_tipo_1_sem_descricao", "PercBaseComissEmBranco", Nada(), 0},
    {"r205_descricao_5", "PercBaseComissInvalido", Col({{"BDTIPOCOL", Int(3)}, {"BDDESCSALVAR", Txt("5")}}), 205,
     cChaveData},
    {"r205_descricao_10", "PercBaseComissInvalido", Col({{"BDTIPOCOL", Int(3)}, {"BDDESCSALVAR", Txt("10")}}), 0},
    {"r205_tipo_1_descricao_5", "PercBaseComissInvalido", Col({{"BDDESCSALVAR", Txt("5")}}), 0},
    {"r186_sem_sindicato", "SindicatoColEmBranco", Col({{"BDCODSINTRAB", Int(0)}}), 186},
    {"r186_com_sindicato", "SindicatoColEmBranco", Nada(), 0},
    {"r187_sindicato_sem_cnpj", "CNPJSindicatoEmBranco", Col({{"BDCNPJSINTRAB", Txt("")}}), 187, "7"},
    {"r187_sem_sindicato", "CNPJSindicatoEmBranco", Col({{"BDCNPJSINTRAB", Txt("")}, {"BDCODSINTRAB", Int(0)}}), 0},
    {"r188_cnpj_repetido", "CNPJSindicatoInvalido", Col({{"BDCNPJSINTRAB", Txt("00.000.000/0000-00")}}), 188, "7"},
    {"r188_cnpj_correto", "CNPJSindicatoInvalido", Nada(), 0},
    {"r188_cnpj_repetido_sem_sindicato", "CNPJSindicatoInvalido",
     Col({{"BDCNPJSINTRAB", Txt("00.000.000/0000-00")}, {"BDCODSINTRAB", Int(0)}}), 0},
};

}  // namespace

// The table must be defined above this call. Rows that expect a finding under another key, such as
// 7 for the union's CNPJ or 7.100 for its night period, state that key themselves, so one table
// can serve rules that report on different records.
TABELA_DE_REGRAS(TRegrasJornada, cJornada);
