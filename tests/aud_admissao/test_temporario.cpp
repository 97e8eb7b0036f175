// Rules on temporary work, transfer, leave and termination (281, 277, 282, 191 to 196, 280,
// 233, 284, 222, 223, 218 to 221, 224 to 229).
#include "RegrasTeste.h"

namespace {

// Passes the CNPJ check digits. The first twelve digits weighted 5 4 3 2 9 8 7 6 5 4 3 2 add up to
// 102, remainder 3 by 11, so the first digit is 11 - 3 = 8; the second sum is 120, remainder 10,
// so the digit is 1. It must stay above the table, which reads it while being built, as objects of
// one source file are initialised in the order they are defined.
const std::string cCnpjValido = "11.222.333/0001-81";
// The same number with the last check digit changed from 1 to 0, so length and punctuation are
// right and only the check digit can cause a refusal.
const std::string cCnpjErrado = "11.222.333/0001-80";

// A category 106 worker with the temporary-work row stated (none when prSemLinha).
TAjuste Temporario(std::vector<std::pair<std::string, std::string>> prColunas, bool prSemLinha = false) {
    // The columns are captured by copy because the function runs long after this helper has
    // returned; a reference to the parameter would point to a vector that no longer exists.
    return [prColunas, prSemLinha](TGeradorAdmissaoTeste& g) {
        // Set before the early return, so the worker without a temporary-work row is still of
        // category 106. Rule 281 is about that combination, and its row would lose its meaning if
        // the category came after the return.
        g.FColaborador["BDCATEGORIAESOCIAL"] = Int(106);
        // Leaves the generator's list untouched instead of clearing it, so the case relies on the
        // list holding no line at this point. Rule 277 expects 0 here: the missing line is
        // reported by 281, not as a missing end date.
        if (prSemLinha) return;
        // A complete line that the rules accept, from which a row departs by naming just the
        // columns it tests. The second end date is null, meaning no extension, so the empty
        // extension reason is correct. The empty CPF is correct too, because the stored legal
        // ground 1 is not the substitution of staff. Changing one of these defaults shifts the
        // result of the rows that pass an empty list.
        TLinhaTeste t = {{"BDCODEMP", Int(1)},
                         {"BDCODCOL", Int(100)},
                         {"BDHIPLEG", Int(1)},
                         {"BDJUSTDETALHADA", Txt("Acréscimo extraordinário de serviços")},
                         {"BDMTVPRORR", Txt("")},
                         {"BDDATAFIMPRAZO1COL", Dt(2024, 8, 1)},
                         {"BDDATAFIMPRAZO2COL", NuloData()},
                         {"BDCPFCOL", Txt("")},
                         {"BDORDEM", Int(1)},
                         {"BDCODTER", Txt("")},
                         {"BDTPCONTRATANTE", Int(0)},
                         {"BDCNPJEMP", Txt(cCnpjValido)},
                         {"BDCODIBGE", Int(3550308)}};
        // Replaces the default or adds the column. With only the second end date set to
        // 01/10/2024, the reason stays empty and 282 is raised; adding the reason brings the
        // answer to 0. A misspelt column name would be added without complaint and leave the
        // default in force.
        for (const auto& [c, v] : prColunas) t[c] = v;
        g.FTemporario = {t};
    };
}
// Takes the columns by value, so adding the admission type alters only this call's copy. Called
// with the type alone, it leaves the transfer data as the worker has them, which is what the rows
// for missing data use.
TAjuste Transferencia(int prTipo, std::vector<std::pair<std::string, std::string>> prColunas = {}) {
    prColunas.push_back({"BDTPADM", Int(prTipo)});
    return Col(prColunas);
}
// Gives the motive table a row 0, so the same worker that raised 227 passes. The next case shows
// that motive 40, absent from the table, passes as well: the rule does not report every absent
// motive.
TAjuste MotivoZeroNaTabela() {
    return [](TGeradorAdmissaoTeste&) {
        ExecutarSQL("insert into KRH_BASE_TMOTESOCIAL_SIT (BDCODMOTESSIT, BDDESCRICAO) values (0, 'Sem motivo')");
    };
}
// Only marks worker 100 of company 1 as having a termination; the date is not in this insert but
// in the worker's own BDDATARESCISAO. Hence 228 appears with this row alone, and 229 needs both
// the row and a date before the admission: 01/05/2024 without the row gives 0.
TAjuste ComRescisao() {
    return [](TGeradorAdmissaoTeste&) {
        ExecutarSQL("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL) values (1, 100)");
    };
}

// The admission type decides which transfer data are required. Types 5 and 7 without a date raise
// 222 and type 6 does not; a missing previous CNPJ raises 218 for type 4 but not for 7; a missing
// previous registration raises 220 for type 4 but not for 3. For leave, 01/05/2024 is before the
// admission of 02/05/2024 and gives 225, while the same day passes. A CNPJ of 13 characters gets
// no 280, so that rule does not report a wrong length. The company's own CNPJ raises 219 even
// without a transfer, a repeated digit only with one.
const TCasoRegra cTemporario[] = {
    {"r281_sem_lancamento", "ColTempEmBranco", Temporario({}, true), 281},
    {"r281_com_lancamento", "ColTempEmBranco", Temporario({}), 0},
    {"r277_sem_termino", "FimPrazoTempEmBranco", Temporario({{"BDDATAFIMPRAZO1COL", NuloData()}}), 277},
    {"r277_sem_lancamento_nao", "FimPrazoTempEmBranco", Temporario({}, true), 0},
    {"r282_prorrogado_sem_motivo", "MotProrrEmBranco", Temporario({{"BDDATAFIMPRAZO2COL", Dt(2024, 10, 1)}}), 282},
    {"r282_prorrogado_com_motivo", "MotProrrEmBranco",
     Temporario({{"BDDATAFIMPRAZO2COL", Dt(2024, 10, 1)}, {"BDMTVPRORR", Txt("Demanda")}}), 0},
    {"r191_hipotese_negativa", "HipoteseLegalEmBranco", Temporario({{"BDHIPLEG", Int(-1)}}), 191},
    {"r191_hipotese_1", "HipoteseLegalEmBranco", Temporario({}), 0},
    {"r192_hipotese_3_lida_99", "HipoteseLegalInvalido", Temporario({{"BDHIPLEG", Int(3)}}), 192},
    {"r192_hipotese_2", "HipoteseLegalInvalido", Temporario({{"BDHIPLEG", Int(2)}}), 0},
    {"r193_sem_justificativa", "JustDetalhadaEmBranco", Temporario({{"BDJUSTDETALHADA", Txt("")}}), 193},
    {"r193_com_justificativa", "JustDetalhadaEmBranco", Temporario({}), 0},
    {"r194_justificativa_1_caractere", "JustDetalhadaInvalido", Temporario({{"BDJUSTDETALHADA", Txt("x")}}), 194},
    {"r194_justificativa_longa", "JustDetalhadaInvalido", Temporario({}), 0},
    // Legal ground stored 0 reads 1 (substitution of staff).
    {"r195_substituicao_sem_cpf", "CPFColSubstEmBranco", Temporario({{"BDHIPLEG", Int(0)}}), 195, "1.100.1"},
    {"r195_outra_hipotese", "CPFColSubstEmBranco", Temporario({{"BDHIPLEG", Int(1)}}), 0},
    {"r196_cpf_10_digitos", "CPFColSubstInvalido", Temporario({{"BDCPFCOL", Txt("5299822472")}}), 196, "1.100.1"},
    {"r196_cpf_repetido", "CPFColSubstInvalido", Temporario({{"BDCPFCOL", Txt("22222222222")}}), 196, "1.100.1"},
    {"r196_cpf_correto", "CPFColSubstInvalido", Temporario({{"BDCPFCOL", Txt("529.982.247-25")}}), 0},
    {"r280_cnpj_errado", "CNPJParticipanteInvalido",
     Temporario({{"BDCODTER", Txt("5")}, {"BDTPCONTRATANTE", Int(1)}, {"BDCNPJEMP", Txt(cCnpjErrado)}}), 280},
    {"r280_13_caracteres_passa", "CNPJParticipanteInvalido",
     Temporario({{"BDCODTER", Txt("5")}, {"BDTPCONTRATANTE", Int(1)}, {"BDCNPJEMP", Txt("1122233300018")}}), 0},
    {"r280_cnpj_correto", "CNPJParticipanteInvalido", Temporario({{"BDCODTER", Txt("5")}, {"BDTPCONTRATANTE", Int(1)}}),
     0},
    {"r233_sem_inscricao", "CPFParticipanteEmBranco",
     Temporario({{"BDCODTER", Txt("5")}, {"BDTPCONTRATANTE", Int(1)}, {"BDCNPJEMP", Txt("")}}), 233, "5"},
    {"r233_com_inscricao", "CPFParticipanteEmBranco", Temporario({{"BDCODTER", Txt("5")}, {"BDTPCONTRATANTE", Int(1)}}),
     0},
    // Its own check: it does not need rule 280 to have run first.
    {"r284_cnpj_errado_sozinha", "CNPJTomInvalida", Temporario({{"BDCNPJEMP", Txt(cCnpjErrado)}}), 284, "2.7"},
    {"r284_cnpj_correto", "CNPJTomInvalida", Temporario({}), 0},
    {"r222_transferencia_sem_data", "DataTransfEmBranco", Transferencia(7), 222},
    {"r222_com_data", "DataTransfEmBranco", Transferencia(3, {{"BDDATATRFCOL", Dt(2024, 5, 2)}}), 0},
    {"r222_sucessao_sem_data", "DataTransfEmBranco", Transferencia(5), 222},
    {"r222_tipo_6_sem_data", "DataTransfEmBranco", Transferencia(6), 0},
    {"r222_tipo_1_sem_data", "DataTransfEmBranco", Nada(), 0},
    {"r223_transferencia_antes_da_admissao", "DataTransfInvalido", Transferencia(3, {{"BDDATATRFCOL", Dt(2024, 5, 1)}}),
     223},
    {"r223_sem_data_e_da_222", "DataTransfInvalido", Transferencia(3), 0},
    {"r223_tipo_1_transferencia_antes", "DataTransfInvalido", Col({{"BDDATATRFCOL", Dt(2024, 5, 1)}}), 0},
    {"r223_transferencia_no_dia", "DataTransfInvalido", Transferencia(4, {{"BDDATATRFCOL", Dt(2024, 5, 2)}}), 0},
    {"r218_sucessao_sem_cnpj", "CNPJEmpAnteriorEmBranco", Transferencia(4), 218},
    {"r218_tipo_1", "CNPJEmpAnteriorEmBranco", Nada(), 0},
    {"r218_tipo_7", "CNPJEmpAnteriorEmBranco", Transferencia(7), 0},
    {"r218_com_cnpj", "CNPJEmpAnteriorEmBranco", Transferencia(3, {{"BDCNPJEMPANT", Txt(cCnpjValido)}}), 0},
    {"r219_cnpj_da_propria_empresa", "CNPJEmpAnteriorInvalido", Col({{"BDCNPJEMPANT", Txt("12.345.678/0001-95")}}),
     219},
    {"r219_cnpj_repetido", "CNPJEmpAnteriorInvalido", Transferencia(5, {{"BDCNPJEMPANT", Txt("11111111111111")}}), 219},
    {"r219_cnpj_de_outra", "CNPJEmpAnteriorInvalido", Transferencia(5, {{"BDCNPJEMPANT", Txt(cCnpjValido)}}), 0},
    {"r219_cnpj_repetido_tipo_1", "CNPJEmpAnteriorInvalido", Col({{"BDCNPJEMPANT", Txt("11111111111111")}}), 0},
    {"r220_sem_matricula_anterior", "MatriculaAntEmBranco", Transferencia(4), 220},
    {"r220_nao_tem_matricula", "MatriculaAntEmBranco", Transferencia(4, {{"BDNAOTEMMATRICULA", Txt("TRUE")}}), 0},
    {"r220_tipo_3", "MatriculaAntEmBranco", Transferencia(3), 0},
    {"r220_com_matricula", "MatriculaAntEmBranco", Transferencia(5, {{"BDFICHAREGANT", Txt("77")}}), 0},
    {"r221_matricula_31", "MatriculaAntInvalido", Transferencia(4, {{"BDFICHAREGANT", Txt(std::string(31, '7'))}}),
     221},
    {"r221_nao_tem_matricula", "MatriculaAntInvalido",
     Transferencia(4, {{"BDFICHAREGANT", Txt(std::string(31, '7'))}, {"BDNAOTEMMATRICULA", Txt("TRUE")}}), 0},
    {"r224_afastado_sem_inicio", "DataIniAfastEmBranco", Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}}), 224},
    {"r224_sem_afastamento", "DataIniAfastEmBranco", Nada(), 0},
    {"r224_afastado_com_inicio", "DataIniAfastEmBranco",
     Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}, {"BDDATAINISEFIP", Dt(2024, 5, 2)}}), 0},
    {"r225_inicio_antes_da_admissao", "DataIniAfastInvalido",
     Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}, {"BDDATAINISEFIP", Dt(2024, 5, 1)}}), 225},
    {"r225_sem_inicio_e_da_224", "DataIniAfastInvalido", Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}}), 0},
    {"r225_sem_afastamento", "DataIniAfastInvalido", Col({{"BDDATAINISEFIP", Dt(2024, 5, 1)}}), 0},
    {"r225_inicio_no_dia_da_admissao", "DataIniAfastInvalido",
     Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}, {"BDDATAINISEFIP", Dt(2024, 5, 2)}}), 0},
    {"r226_motivo_0", "MotivoESocialEmBranco", Col({{"BDSITUACAO", Int(3)}}), 226},
    {"r226_motivo_1", "MotivoESocialEmBranco", Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(1)}}), 0},
    {"r226_sem_afastamento", "MotivoESocialEmBranco", Nada(), 0},
    // Motive 0 when the motive table has no row 0: both 226 and 227.
    {"r227_motivo_0_fora_da_tabela", "MotivoESocialInvalido", Col({{"BDSITUACAO", Int(3)}}), 227},
    {"r227_motivo_0_na_tabela", "MotivoESocialInvalido", E(MotivoZeroNaTabela(), Col({{"BDSITUACAO", Int(3)}})), 0},
    {"r227_motivo_40_fora_da_tabela", "MotivoESocialInvalido", Col({{"BDSITUACAO", Int(3)}, {"BDCODSIT", Int(40)}}), 0},
    {"r227_sem_afastamento", "MotivoESocialInvalido", Nada(), 0},
    {"r228_rescisao_sem_data", "DataRescisaoEmBranco", ComRescisao(), 228},
    {"r228_sem_rescisao", "DataRescisaoEmBranco", Nada(), 0},
    {"r229_rescisao_antes_da_admissao", "DataRescisaoInvalido",
     E(ComRescisao(), Col({{"BDDATARESCISAO", Dt(2024, 5, 1)}})), 229},
    {"r229_sem_rescisao", "DataRescisaoInvalido", Col({{"BDDATARESCISAO", Dt(2024, 5, 1)}}), 0},
    {"r229_rescisao_depois_da_admissao", "DataRescisaoInvalido",
     E(ComRescisao(), Col({{"BDDATARESCISAO", Dt(2024, 6, 1)}})), 0},
};

}  // namespace

// The last step, because it needs the finished declaration of cTemporario, which in turn needs the
// helpers and the two CNPJ constants above it.
TABELA_DE_REGRAS(TRegrasTemporario, cTemporario);
