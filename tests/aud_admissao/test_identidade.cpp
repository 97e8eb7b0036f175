// Rules on identity and personal data (110, 231, 241, 111, 125, 113, 120, 153 to 158, 479,
// 285, 129, 171, 172), with the race rules at their start date.
#include "RegrasTeste.h"

namespace {

// Writes the name in two places, the worker object and the worker's row, so that both hold the
// same value whichever one a rule reads.
TAjuste Nome(const std::string& prNome) {
    // Captures the text by value because the adjustment runs later, when the generator exists; by
    // then a temporary such as the 71-letter string is gone and a reference would dangle.
    return [prNome](TGeradorAdmissaoTeste& g) {
        g.Colaborador()->BDNOMCOL = prNome;
        g.FColaborador["BDNOMCOL"] = Txt(prNome);
    };
}
TAjuste Cpf(const std::string& prCpf) {
    // Changes the object alone and leaves the row as it was, unlike the name helper above.
    return [prCpf](TGeradorAdmissaoTeste& g) { g.Colaborador()->BDCPFCOL = prCpf; };
}
// Marks a disability of one type and varies the quota answer. By the expected results -1 raises
// both 129 and 171, 0 raises 171, and 1 (no) and 2 (yes) are valid answers. The case for 172
// leaves this helper out because it needs the disability flag without a type.
TAjuste Deficiente(int prCota) {
    return Col({{"BDDEFCOL", Txt("TRUE")}, {"BDDEFFIS", Txt("TRUE")}, {"BDCOTADEF", Int(prCota)}});
}

// The 70-character name ends in an accented letter that takes two bytes in UTF-8, so it passes
// just if the rule counts characters and not its 71 bytes. For 125, ten digits are reported and
// twelve are not. The race rule 155 starts with admissions on 2024-04-22: the day before gives 0.
// Schooling 12 passes 158 but is reported by 285, and 13 is reported by 158. Rows with another
// event type write the key 1.100 because the type comes after it.
const TCasoRegra cIdentidade[] = {
    {"r110_sem_nome", "NomeColaborador", Nome(""), 110},
    {"r110_com_nome", "NomeColaborador", Nada(), 0},
    {"r231_70_caracteres", "NomeInvalido", Nome(std::string(69, 'a') + "é"), 0},
    {"r231_71_caracteres", "NomeInvalido", Nome(std::string(71, 'a')), 231},
    {"r231_uma_letra", "NomeInvalido", Nome("A"), 231},
    {"r231_vazio", "NomeInvalido", Nome(""), 231},
    {"r231_duas_letras", "NomeInvalido", Nome("Al"), 0},
    {"r241_espaco_inicial", "NomeColInvalido", Nome(" Maria"), 241},
    {"r241_dois_espacos", "NomeColInvalido", Nome("Maria  Silva"), 241},
    {"r241_nome_correto", "NomeColInvalido", Nada(), 0},
    {"r111_cpf_vazio", "CPFColEmBranco", Cpf(""), 111},
    {"r111_cpf_informado", "CPFColEmBranco", Nada(), 0},
    {"r125_cpf_vazio_nao_e_tamanho", "TamanhoCPFCol", Cpf(""), 0},
    {"r125_dez_digitos", "TamanhoCPFCol", Cpf("5299822472"), 125},
    {"r125_doze_digitos", "TamanhoCPFCol", Cpf("529982247251"), 0},
    {"r125_digito_repetido", "TamanhoCPFCol", Cpf("111.111.111-11"), 125},
    {"r113_sem_nascimento", "DataNascColaborador", Col({{"BDDATANASCCOL", NuloData()}}), 113},
    {"r113_com_nascimento", "DataNascColaborador", Nada(), 0},
    {"r120_antes_de_1890", "DtNascDivergente", Col({{"BDDATANASCCOL", Dt(1889, 12, 31)}}), 120},
    {"r120_em_1890", "DtNascDivergente", Col({{"BDDATANASCCOL", Dt(1890, 1, 1)}}), 0},
    // The fixture's today is 2024-03-20.
    {"r120_depois_de_hoje", "DtNascDivergente", Col({{"BDDATANASCCOL", Dt(2024, 3, 21)}}), 120},
    {"r120_hoje", "DtNascDivergente", Col({{"BDDATANASCCOL", Dt(2024, 3, 20)}}), 0},
    {"r153_sexo_negativo", "SexoEmBranco", Col({{"BDSEXOCOL", Int(-1)}}), 153},
    {"r153_sexo_feminino", "SexoEmBranco", Nada(), 0},
    {"r154_sexo_2", "SexoInvalido", Col({{"BDSEXOCOL", Int(2)}}), 154},
    {"r154_sexo_masculino", "SexoInvalido", Col({{"BDSEXOCOL", Int(1)}}), 0},
    {"r155_raca_negativa", "RacaCorEmBranco", Col({{"BDCORCOL", Int(-1)}}), 155},
    {"r155_admissao_21_04_2024", "RacaCorEmBranco", Col({{"BDCORCOL", Int(-1)}, {"BDDATAADMCOL", Dt(2024, 4, 21)}}), 0},
    {"r155_admissao_22_04_2024", "RacaCorEmBranco", Col({{"BDCORCOL", Int(-1)}, {"BDDATAADMCOL", Dt(2024, 4, 22)}}),
     155},
    {"r155_alteracao_cadastral_202405", "RacaCorEmBranco", Col({{"BDCORCOL", Int(-1)}}), 155, "1.100",
     taesS2205AltCadastral},
    {"r155_alteracao_contratual_nunca", "RacaCorEmBranco", Col({{"BDCORCOL", Int(-1)}}), 0, "1.100",
     taesS2206AltContratual},
    {"r156_raca_6", "RacaCorInvalido", Col({{"BDCORCOL", Int(6)}}), 156},
    {"r156_raca_5", "RacaCorInvalido", Col({{"BDCORCOL", Int(5)}}), 0},
    {"r479_raca_0_nao_definida", "RacaCorNaoDefinido", Col({{"BDCORCOL", Int(0)}}), 479},
    {"r479_raca_0_nao_e_branco", "RacaCorEmBranco", Col({{"BDCORCOL", Int(0)}}), 0},
    {"r157_grau_negativo", "GrauInstrEmBranco", Col({{"BDGRAUINSTCOL", Txt("-2")}}), 157},
    {"r157_grau_7", "GrauInstrEmBranco", Nada(), 0},
    {"r158_grau_13", "GrauInstrInvalido", Col({{"BDGRAUINSTCOL", Txt("13")}}), 158},
    {"r158_grau_12_nao", "GrauInstrInvalido", Col({{"BDGRAUINSTCOL", Txt("12")}}), 0},
    {"r285_grau_12_chave_do_tomador", "GrauInstrInvalido2", Col({{"BDGRAUINSTCOL", Txt("12")}}), 285, "2.7"},
    {"r285_grau_11", "GrauInstrInvalido2", Col({{"BDGRAUINSTCOL", Txt("11")}}), 0},
    {"r129_cota_negativa", "Cota_Deficiencia", Deficiente(-1), 129},
    {"r129_cota_sim", "Cota_Deficiencia", Deficiente(2), 0},
    {"r129_sem_deficiencia", "Cota_Deficiencia", Col({{"BDCOTADEF", Int(-1)}}), 0},
    {"r171_cota_negativa", "CotaDefInvalido", Deficiente(-1), 171},
    {"r171_cota_nao_informada", "CotaDefInvalido", Deficiente(0), 171},
    {"r171_cota_nao", "CotaDefInvalido", Deficiente(1), 0},
    {"r171_sem_deficiencia", "CotaDefInvalido", Col({{"BDCOTADEF", Int(-1)}}), 0},
    {"r172_sem_tipo", "DeficienciasEmBranco", Col({{"BDDEFCOL", Txt("TRUE")}, {"BDCOTADEF", Int(2)}}), 172},
    {"r172_com_tipo", "DeficienciasEmBranco", Deficiente(2), 0},
    {"r172_sem_deficiencia", "DeficienciasEmBranco", Nada(), 0},
};

}  // namespace

// Must come after the table it names; adding a row there is enough to add a case.
TABELA_DE_REGRAS(TRegrasIdentidade, cIdentidade);
