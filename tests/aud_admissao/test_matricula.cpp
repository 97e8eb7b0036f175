// Rules on the registration number, admission, regime, worker type, bond, category, job and
// FGTS option (176, 239, 250, 178 to 183, 177, 130, 265, 236 to 238, 200, 201, 478, 199,
// 197, 112, 190, 249), with the FGTS option around 04/10/1988 and the age 13/14 at admission.
#include "RegrasTeste.h"

namespace {

// Puts a worker's admission and FGTS option dates into one adjustment, so that a row of the table
// can state the pair it tests. Both must be given together: the r249 rows show the verdict depends
// on the two dates jointly, and 05/10/1988 as option is accepted for an admission on 05/10/1988
// but refused for one on 04/10/1988.
TAjuste Opcao(TDateTime prAdm, TDateTime prOpcao) {
    int a, m, d, oa, om, od;
    // DecodeDate fills year, month and day in that order, the order in which Dt takes them back.
    // Swapping two of these int variables would still compile and would store another date, for
    // example 10/04/1988 in place of 04/10/1988.
    DecodeDate(prAdm, a, m, d);
    DecodeDate(prOpcao, oa, om, od);
    return Col({{"BDDATAADMCOL", Dt(a, m, d)}, {"BDDATAOPCAOFGTSCOL", Dt(oa, om, od)}});
}
// Gives worker 101 of company 1 the registration 1-100. The r250 pair runs the same rule with and
// without this row, so the second holder of the number is what turns the answer from 0 into 250.
TAjuste OutroComMatricula() {
    // The insert sits inside the returned function because the table below is built during static
    // initialisation. Run directly here, it would reach the database before a test had prepared
    // it. The generator parameter stays unnamed since only the database changes.
    return [](TGeradorAdmissaoTeste&) {
        ExecutarSQL("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDMATRICULA) values (1, 101, '1-100')");
    };
}

// A row holds an id, the rule method, the change to the worker and the expected number, where 0
// means the rule stays silent. Most limits are tested from both sides. With the usual admission on
// 02/05/2024, a birth on 03/05/2010 is one day short of 14 years and gives 179, while 02/05/2010
// gives 0. The 1889 admission comes with a birth in 1860, so age 29 cannot be what raises 179.
// Blank and invalid are separate rules: category -1 belongs to 200, and category 0 passes 201.
const TCasoRegra cMatricula[] = {
    {"r176_sem_matricula", "MatriculaColEmBranco", Col({{"BDMATRICULA", Txt("")}}), 176},
    {"r176_com_matricula", "MatriculaColEmBranco", Nada(), 0},
    {"r239_comeca_com_esocial", "MatriculaInvalido", Col({{"BDMATRICULA", Txt("eSocial123")}}), 239},
    {"r239_30_caracteres", "MatriculaInvalido", Col({{"BDMATRICULA", Txt(std::string(30, '9'))}}), 0},
    {"r239_31_caracteres", "MatriculaInvalido", Col({{"BDMATRICULA", Txt(std::string(31, '9'))}}), 239},
    {"r250_matricula_de_outro", "MatriculaInvalida", OutroComMatricula(), 250},
    {"r250_matricula_unica", "MatriculaInvalida", Nada(), 0},
    {"r178_sem_admissao", "DtAdmColEmBranco", Col({{"BDDATAADMCOL", NuloData()}}), 178},
    {"r178_com_admissao", "DtAdmColEmBranco", Nada(), 0},
    {"r179_13_anos", "DtAdmColInvalido", Col({{"BDDATANASCCOL", Dt(2010, 5, 3)}}), 179},
    {"r179_14_anos", "DtAdmColInvalido", Col({{"BDDATANASCCOL", Dt(2010, 5, 2)}}), 0},
    {"r179_antes_de_1890", "DtAdmColInvalido",
     Col({{"BDDATAADMCOL", Dt(1889, 12, 31)}, {"BDDATANASCCOL", Dt(1860, 1, 1)}}), 179},
    {"r180_tipo_0_e_branco", "TipoAdmColEmBranco", Col({{"BDTPADM", Int(0)}}), 180},
    {"r180_tipo_1", "TipoAdmColEmBranco", Nada(), 0},
    {"r181_tipo_8", "TipoAdmColInvalido", Col({{"BDTPADM", Int(8)}}), 181},
    {"r181_tipo_0_nao_e_invalido", "TipoAdmColInvalido", Col({{"BDTPADM", Int(0)}}), 0},
    {"r182_indicativo_negativo", "IndicAdmEmBranco", Col({{"BDINDADMCOL", Int(-1)}}), 182},
    {"r182_indicativo_0", "IndicAdmEmBranco", Nada(), 0},
    {"r183_indicativo_3", "IndicAdmInvalido", Col({{"BDINDADMCOL", Int(3)}}), 183},
    {"r183_indicativo_2", "IndicAdmInvalido", Col({{"BDINDADMCOL", Int(2)}}), 0},
    {"r177_regime_negativo", "RegimePrevEmBranco", Col({{"BDREGPREV", Int(-1)}}), 177},
    {"r177_regime_1", "RegimePrevEmBranco", Nada(), 0},
    {"r177_contratual", "RegimePrevEmBranco", Col({{"BDREGPREV", Int(-1)}}), 177, "1.100", taesS2206AltContratual},
    {"r130_rpps_categoria_101", "RegimePrev", Col({{"BDREGPREV", Int(2)}}), 130},
    {"r130_rpps_categoria_301", "RegimePrev", Col({{"BDREGPREV", Int(2)}, {"BDCATEGORIAESOCIAL", Int(301)}}), 0},
    {"r130_rpps_categoria_111", "RegimePrev", Col({{"BDREGPREV", Int(2)}, {"BDCATEGORIAESOCIAL", Int(111)}}), 130},
    {"r130_rpps_categoria_104", "RegimePrev", Col({{"BDREGPREV", Int(2)}, {"BDCATEGORIAESOCIAL", Int(104)}}), 0},
    {"r130_rgps_categoria_101", "RegimePrev", Nada(), 0},
    {"r265_tipo_5_lido_6", "TipoColInvalido", Col({{"BDTIPOCOL", Int(5)}}), 265},
    {"r265_tipo_4", "TipoColInvalido", Col({{"BDTIPOCOL", Int(4)}}), 0},
    {"r236_vinculo_negativo", "VinculoEmpEmBranco", Col({{"BDVINCEMPCOL", Int(-1)}}), 236},
    {"r236_vinculo_1", "VinculoEmpEmBranco", Nada(), 0},
    {"r237_vinculo_19", "VinculoEmpInvalido", Col({{"BDVINCEMPCOL", Int(19)}}), 237},
    {"r237_vinculo_18", "VinculoEmpInvalido", Col({{"BDVINCEMPCOL", Int(18)}}), 0},
    {"r238_categoria_102_vinculo_1", "VinculoEmpInvalido2", Col({{"BDCATEGORIAESOCIAL", Int(102)}}), 238},
    {"r238_categoria_102_vinculo_12", "VinculoEmpInvalido2",
     Col({{"BDCATEGORIAESOCIAL", Int(102)}, {"BDVINCEMPCOL", Int(12)}}), 0},
    {"r238_categoria_101_vinculo_1", "VinculoEmpInvalido2", Nada(), 0},
    {"r200_categoria_negativa", "CatESocialEmBranco", Col({{"BDCATEGORIAESOCIAL", Int(-1)}}), 200},
    {"r200_categoria_101", "CatESocialEmBranco", Nada(), 0},
    {"r201_categoria_fora_da_tabela", "CatESocialInvalido", Col({{"BDCATEGORIAESOCIAL", Int(999)}}), 201},
    {"r201_categoria_107_excluida", "CatESocialInvalido", Col({{"BDCATEGORIAESOCIAL", Int(107)}}), 201},
    {"r201_categoria_101", "CatESocialInvalido", Nada(), 0},
    {"r201_categoria_0", "CatESocialInvalido", Col({{"BDCATEGORIAESOCIAL", Int(0)}}), 0},
    {"r201_categoria_308_excluida", "CatESocialInvalido", Col({{"BDCATEGORIAESOCIAL", Int(308)}}), 201},
    {"r478_314_classificacao_99", "CatIncompativelComClass", Col({{"BDCATEGORIAESOCIAL", Int(314)}}), 478},
    {"r478_314_classificacao_85", "CatIncompativelComClass",
     E(Col({{"BDCATEGORIAESOCIAL", Int(314)}}), [](TGeradorAdmissaoTeste& g) { g.Empresa()->BDCODCLATRI = 85; }), 0},
    {"r478_314_classificacao_80", "CatIncompativelComClass",
     E(Col({{"BDCATEGORIAESOCIAL", Int(314)}}), [](TGeradorAdmissaoTeste& g) { g.Empresa()->BDCODCLATRI = 80; }), 0},
    {"r478_101_classificacao_99", "CatIncompativelComClass", Nada(), 0},
    {"r199_cbo_2_digitos", "CBOInvalido", Col({{"BDCODCBO", Int(51)}}), 199},
    {"r199_cbo_sem_funcao", "CBOInvalido", Col({{"BDCODCBO", Int(51)}, {"BDCODTFUC", Int(0)}}), 0},
    {"r199_cbo_6_digitos", "CBOInvalido", Nada(), 0},
    {"r197_funcao_fora_da_tabela", "FuncaoInicialInvalido", Nada(), 197},
    {"r197_funcao_da_tabela", "FuncaoInicialInvalido",
     [](TGeradorAdmissaoTeste&) {
         // The preceding row expects 197 from the unchanged worker, because the function table
         // lacks the worker's function. This insert is the only difference between the two rows,
         // so plan 1 and code 45 have to match what the worker carries; with another code the rule
         // would still answer 197.
         ExecutarSQL("insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 45, 'Caixa')");
     },
     0},
    {"r112_sem_funcao", "FuncaoIniEmBranco", Col({{"BDCODTFUC", Int(0)}}), 112},
    {"r112_com_funcao", "FuncaoIniEmBranco", Nada(), 0},
    {"r190_sem_opcao", "DataOpcaoEmBranco", Col({{"BDDATAOPCAOFGTSCOL", NuloData()}}), 190},
    {"r190_com_opcao", "DataOpcaoEmBranco", Nada(), 0},
    {"r249_opcao_vazia", "DataOpcaoInvalida", Col({{"BDDATAOPCAOFGTSCOL", NuloData()}}), 249},
    {"r249_depois_de_1988_outra_data", "DataOpcaoInvalida", Opcao(EncodeDate(1988, 10, 5), EncodeDate(1988, 10, 6)),
     249},
    {"r249_depois_de_1988_mesma_data", "DataOpcaoInvalida", Opcao(EncodeDate(1988, 10, 5), EncodeDate(1988, 10, 5)), 0},
    {"r249_entre_1967_e_1988", "DataOpcaoInvalida", Opcao(EncodeDate(1980, 3, 1), EncodeDate(1985, 3, 1)), 0},
    {"r249_opcao_depois_de_04_10_1988", "DataOpcaoInvalida", Opcao(EncodeDate(1988, 10, 4), EncodeDate(1988, 10, 5)),
     249},
    {"r249_opcao_em_04_10_1988", "DataOpcaoInvalida", Opcao(EncodeDate(1988, 10, 4), EncodeDate(1988, 10, 4)), 0},
    {"r249_antes_de_1967", "DataOpcaoInvalida", Opcao(EncodeDate(1966, 5, 2), EncodeDate(1966, 12, 31)), 249},
    {"r249_antes_de_1967_opcao_em_1967", "DataOpcaoInvalida", Opcao(EncodeDate(1966, 5, 2), EncodeDate(1967, 1, 1)), 0},
};

}  // namespace

// Stands after the table because it names cMatricula, and outside the unnamed namespace, whose
// names remain visible to the rest of this source file.
TABELA_DE_REGRAS(TRegrasMatricula, cMatricula);
