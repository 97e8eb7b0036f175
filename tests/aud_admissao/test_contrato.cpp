// Rules on the contract (206 to 210, 198, 128, 234, 278, 119, 286, 287, 213 to 217), with the
// term ending on and before the admission and the minor's age limits.
#include "RegrasTeste.h"

namespace {

// Gives the contract type code, which decides the group of rules a row exercises. By the expected
// results, -1 counts as blank (206) and 6 as out of range (207), while 5 still passes. Codes 2 and
// 3 are bound to an end date, so 208, 128 and 234 depend on them; 4 and 5 are bound to a fact, so
// 209, 210, 119, 286 and 287 depend on those.
TAjuste Contrato(int prTipo) {
    // Sets the type alone, so a row that also needs an end date, a category or an object joins a
    // second adjustment to it with E. Contrato(2) by itself is a fixed term with no end date,
    // which 208 reports; joined with 2024-08-01 it gives no finding.
    return Col({{"BDCODTIPOCONTRATO", Int(prTipo)}});
}
// Born so that the worker is prIdade whole years old on the event date (2024-05-02).
TAjuste Idade(int prIdade, bool prAlvara, int prProcesso = 0, const std::string& prNumero = "", int prCategoria = 101) {
    // The birthday falls on the event date itself, so each age is tested on the first day it is
    // reached: Idade(16, ...) gives 2008-05-02, exactly 16 years before 2024-05-02. Moving the
    // event date earlier would make every worker here one year younger and shift the limits under
    // test. All five columns are written each time, so the defaults (process 0, empty number,
    // category 101) also decide the result. A row that needs category 103 has to spell out the
    // process and number before it.
    return Col({{"BDDATANASCCOL", Dt(2024 - prIdade, 5, 2)},
                {"BDALVARACOL", Txt(prAlvara ? "TRUE" : "FALSE")},
                {"BDCODPROCESSO", Int(prProcesso)},
                {"BDNROPROCESSO", Txt(prNumero)},
                {"BDCATEGORIAESOCIAL", Int(prCategoria)}});
}
// Exactly 20 characters, the length 217 accepts; substr(1) drops the first one to give the 19 that
// it reports. It must stay above the table, because objects in one source file are initialised in
// order of definition and the rows copy this string while the table is being built.
const std::string cNumero20 = "00012345620248260100";

// Each row gives an id, a rule name, an adjustment and the expected code, with 0 for no finding;
// some add the key and the event type. Limits are tested from both sides: with admission on
// 2024-05-02, an end date of 2024-05-01 raises 128 and 2024-05-02 does not. The age rules stop at
// different points: 213 reports 15 without a permit but not 16, while 214 still reports 16 with a
// permit and no process, and stops at 17. Category 103 lifts both from 14 upwards, but not at 13.
const TCasoRegra cContrato[] = {
    {"r206_tipo_negativo", "TipoContrTrabEmBranco", Contrato(-1), 206},
    {"r206_tipo_1", "TipoContrTrabEmBranco", Nada(), 0},
    {"r207_tipo_6_lido_99", "TipoContrTrabInvalido", Contrato(6), 207},
    {"r207_tipo_5", "TipoContrTrabInvalido", Contrato(5), 0},
    {"r198_categoria_105_sem_termino", "FimPrazoEmBranco", Col({{"BDCATEGORIAESOCIAL", Int(105)}}), 198},
    {"r198_categoria_105_com_termino", "FimPrazoEmBranco",
     Col({{"BDCATEGORIAESOCIAL", Int(105)}, {"BDDATAFIMPRAZO1COL", Dt(2024, 8, 1)}}), 0},
    {"r208_prazo_sem_termino", "FimPrazoEmBranco2", Contrato(2), 208},
    {"r208_prazo_aprendiz", "FimPrazoEmBranco2", E(Contrato(2), Col({{"BDCATEGORIAESOCIAL", Int(103)}})), 0},
    {"r208_prazo_3_sem_termino", "FimPrazoEmBranco2", Contrato(3), 208},
    {"r208_prazo_categoria_7", "FimPrazoEmBranco2", E(Contrato(2), Col({{"BDCATEGORIAESOCIAL", Int(7)}})), 0},
    {"r208_prazo_com_termino", "FimPrazoEmBranco2", E(Contrato(2), Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 8, 1)}})), 0},
    {"r128_termino_vespera_da_admissao", "FimPrazoExperiencia",
     E(Contrato(2), Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 5, 1)}})), 128},
    {"r128_termino_no_dia_da_admissao", "FimPrazoExperiencia",
     E(Contrato(2), Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 5, 2)}})), 0},
    {"r128_prazo_3_termino_vespera", "FimPrazoExperiencia",
     E(Contrato(3), Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 5, 1)}})), 128},
    {"r128_sem_prazo_termino_vespera", "FimPrazoExperiencia", Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 5, 1)}}), 0},
    {"r234_termino_sem_prazo", "FimPrazoExpInvalido", Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 8, 1)}}), 234},
    {"r234_termino_com_prazo", "FimPrazoExpInvalido", E(Contrato(3), Col({{"BDDATAFIMPRAZO1COL", Dt(2024, 8, 1)}})), 0},
    {"r234_sem_termino", "FimPrazoExpInvalido", Nada(), 0},
    {"r278_aprendiz_sem_termino", "FimPrazoAprendEmBranco",
     Col({{"BDCATEGORIACOL", Int(7)}, {"BDCATEGORIAESOCIAL", Int(103)}}), 278},
    {"r278_outra_categoria", "FimPrazoAprendEmBranco", Col({{"BDCATEGORIACOL", Int(7)}}), 0},
    {"r278_aprendiz_de_outra_categoria_da_folha", "FimPrazoAprendEmBranco", Col({{"BDCATEGORIAESOCIAL", Int(103)}}), 0},
    {"r209_fato_sem_objeto", "IndicativoContrEmBranco", Contrato(4), 209},
    {"r209_fato_com_objeto", "IndicativoContrEmBranco", E(Contrato(4), Col({{"BDINDCONTRACAO", Txt("Obra X")}})), 0},
    {"r209_fato_5_sem_objeto", "IndicativoContrEmBranco", Contrato(5), 209},
    {"r210_objeto_sem_fato", "IndicativoContrInvalido", Col({{"BDINDCONTRACAO", Txt("Obra X")}}), 210},
    {"r210_objeto_com_fato", "IndicativoContrInvalido", E(Contrato(5), Col({{"BDINDCONTRACAO", Txt("Obra X")}})), 0},
    {"r119_fato_sem_objeto", "IndicativoContrat", Contrato(5), 119},
    {"r119_sem_fato", "IndicativoContrat", Nada(), 0},
    {"r119_fato_4_sem_objeto", "IndicativoContrat", Contrato(4), 119},
    {"r119_fato_com_objeto", "IndicativoContrat", E(Contrato(5), Col({{"BDINDCONTRACAO", Txt("Obra X")}})), 0},
    {"r286_fato_sem_data", "TerminoOcorrEmBranco", Contrato(4), 286, "2.7", taesS2206AltContratual},
    {"r286_fato_com_data", "TerminoOcorrEmBranco", E(Contrato(4), Col({{"BDDATATERMINOCONTFATO", Dt(2024, 9, 1)}})), 0,
     "2.7", taesS2206AltContratual},
    {"r286_fato_5_sem_data", "TerminoOcorrEmBranco", Contrato(5), 286, "2.7", taesS2206AltContratual},
    {"r286_sem_fato", "TerminoOcorrEmBranco", Nada(), 0, "2.7", taesS2206AltContratual},
    {"r287_fato_antes_da_admissao", "TerminoOcorrInvalido",
     E(Contrato(4), Col({{"BDDATATERMINOCONTFATO", Dt(2024, 5, 1)}})), 287, "2.7", taesS2206AltContratual},
    {"r287_fato_no_dia_da_admissao", "TerminoOcorrInvalido",
     E(Contrato(4), Col({{"BDDATATERMINOCONTFATO", Dt(2024, 5, 2)}})), 0, "2.7", taesS2206AltContratual},
    {"r287_sem_fato_data_antes_da_admissao", "TerminoOcorrInvalido", Col({{"BDDATATERMINOCONTFATO", Dt(2024, 5, 1)}}),
     0, "2.7", taesS2206AltContratual},
    {"r213_13_anos_com_alvara_aprendiz", "AlvaraJusticaEmBranco", Idade(13, true, 0, "", 103), 213},
    {"r213_15_anos_sem_alvara_aprendiz", "AlvaraJusticaEmBranco", Idade(15, false, 0, "", 103), 0},
    {"r213_15_anos_sem_alvara", "AlvaraJusticaEmBranco", Idade(15, false), 213},
    {"r213_16_anos_sem_alvara", "AlvaraJusticaEmBranco", Idade(16, false), 0},
    {"r213_14_anos_sem_alvara", "AlvaraJusticaEmBranco", Idade(14, false), 213},
    {"r213_15_anos_com_alvara", "AlvaraJusticaEmBranco", Idade(15, true), 0},
    {"r214_16_anos_sem_processo", "ProcessoEmBranco", Idade(16, true), 214},
    {"r214_17_anos_sem_processo", "ProcessoEmBranco", Idade(17, true), 0},
    // Under 14 whatever the category; 14 to 16 only outside apprenticeship.
    {"r214_13_anos_aprendiz", "ProcessoEmBranco", Idade(13, true, 0, "", 103), 214},
    {"r214_16_anos_aprendiz", "ProcessoEmBranco", Idade(16, true, 0, "", 103), 0},
    {"r214_16_anos_sem_alvara", "ProcessoEmBranco", Idade(16, false), 0},
    {"r214_16_anos_com_processo", "ProcessoEmBranco", Idade(16, true, 9, cNumero20), 0},
    {"r215_processo_fora_da_tabela", "ProcessoInvalido", Idade(16, true, 9, cNumero20), 215},
    {"r215_sem_processo", "ProcessoInvalido", Idade(16, true), 0},
    {"r215_sem_alvara", "ProcessoInvalido", Idade(16, false, 9, cNumero20), 0},
    {"r215_17_anos", "ProcessoInvalido", Idade(17, true, 9, cNumero20), 0},
    {"r216_processo_sem_numero", "NumeroProcessoEmBranco", Idade(16, true, 9), 216, "9"},
    {"r216_processo_com_numero", "NumeroProcessoEmBranco", Idade(16, true, 9, cNumero20), 0},
    {"r216_sem_alvara", "NumeroProcessoEmBranco", Idade(16, false, 9), 0},
    {"r216_17_anos", "NumeroProcessoEmBranco", Idade(17, true, 9), 0},
    {"r216_sem_processo", "NumeroProcessoEmBranco", Idade(16, true), 0},
    {"r217_numero_19_caracteres", "NumeroProcessoInvalido", Idade(16, true, 9, cNumero20.substr(1)), 217, "9"},
    {"r217_numero_20_caracteres", "NumeroProcessoInvalido", Idade(16, true, 9, cNumero20), 0},
    // An empty number has length 0: both 216 and 217.
    {"r217_numero_vazio", "NumeroProcessoInvalido", Idade(16, true, 9), 217, "9"},
    {"r217_17_anos", "NumeroProcessoInvalido", Idade(17, true, 9), 0},
    {"r217_sem_processo", "NumeroProcessoInvalido", Idade(16, true), 0},
    {"r217_sem_alvara", "NumeroProcessoInvalido", Idade(16, false, 9), 0},
};

}  // namespace

// Passes the whole table on, so a new case for an existing rule needs a new row and no new test
// body. The call must follow the table; it can stand outside the unnamed namespace because names
// declared there stay visible in the rest of the file.
TABELA_DE_REGRAS(TRegrasContrato, cContrato);
