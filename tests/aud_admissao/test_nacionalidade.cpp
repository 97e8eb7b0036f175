// Rules on countries, immigration, address and contact (114, 232, 247, 235, 159, 160,
// 164 to 170, 115, 230, 243, 116, 161, 162, 163, 117, 127, 104, 276, 105), with the
// immigration rules at their start date and the e-mail and phone cases.
#include "RegrasTeste.h"

namespace {

// A worker of nationality prNacionalidade born in prNascimento, admitted on prAdmissao.
TAjuste Paises(int prNacionalidade, int prNascimento, TDateTime prAdmissao, int prTempo, int prCondicao) {
    // Taken apart into numbers because Dt wants year, month and day, while the callers state the
    // admission as one TDateTime, which keeps the limit dates readable in the rows.
    int a, m, d;
    DecodeDate(prAdmissao, a, m, d);
    // The FGTS option moves together with the admission, so a row that changes the admission date
    // keeps the equal pair that rule 249 accepts after 04/10/1988. Residence time and entry
    // condition are stored as given: -1 stands for a blank field, which rules 166 and 168 report,
    // while 0 is a filled but invalid value, reported by 167 and 169.
    return Col({{"BDCODPAIS", Int(prNacionalidade)},
                {"BDCODPAISNAS", Int(prNascimento)},
                {"BDDATAADMCOL", Dt(a, m, d)},
                {"BDDATAOPCAOFGTSCOL", Dt(a, m, d)},
                {"BDTEMPORESIDENCIA", Int(prTempo)},
                {"BDCONDICAOINGRESSO", Int(prCondicao)}});
}
// A foreign worker (nationality and birth in Argentina) admitted on prAdmissao.
TAjuste Estrangeiro(TDateTime prAdmissao, int prTempo, int prCondicao) {
    // Nationality and birth are both foreign here, so these rows cannot tell which of the two a
    // rule reads. The two helpers below separate them.
    return Paises(45, 45, prAdmissao, prTempo, prCondicao);
}
// Immigration data follows the nationality: a Brazilian born abroad gives none, a foreigner
// born in Brazil does.
TAjuste BrasileiroNascidoFora(int prTempo, int prCondicao) {
    // The first argument is the nationality (30, Brazil) and the second the country of birth (45).
    // Both are plain int, so exchanging them compiles and silently turns this worker into the
    // opposite case. The fixed admission in 2024 lies after 19/07/2021, so a silent rule 166, 167
    // or 168 is due to the nationality and not to the date.
    return Paises(30, 45, EncodeDate(2024, 5, 2), prTempo, prCondicao);
}
TAjuste EstrangeiroNascidoNoBrasil(int prTempo, int prCondicao) {
    // The mirror of the previous worker with the same admission date. With time -1 this one gives
    // 166 and the Brazilian born abroad gives 0, which proves that the rule follows the
    // nationality and not the birthplace.
    return Paises(45, 30, EncodeDate(2024, 5, 2), prTempo, prCondicao);
}
// Changes nothing but the e-mail, so the answer of rule 105 depends on the text alone. An empty
// address is accepted by that rule; the malformed ones each break the form in one place, such as a
// dot that appears only before the at sign.
TAjuste Email(const std::string& e) {
    return Col({{"BDEMAILCOL", Txt(e)}});
}
// Empties the whole table, with no filter by company or worker, so a row that uses it cannot count
// on other workers' records there. The delete waits inside the function until the test calls it,
// since the table of cases is built before a test has its database.
TAjuste SemCidade() {
    return [](TGeradorAdmissaoTeste&) { ExecutarSQL("delete from KRH_EMP_TCOLCON_CAD"); };
}

// Pairs of rows fix the edges. An admission on 18/07/2021 leaves rules 166 and 168 silent and one
// on 19/07/2021 raises them; UF 27 passes and 28 does not; 100 characters of address pass and 101
// do not. For rule 170, time 1 goes only with condition 1 among the values tried: 1 with 2 or 5 is
// refused, as is 2 with 1, while 2 with 2 passes. Time 0 gives no 170, since 167 already reports
// it. Likewise an empty CEP is left to 117 and a missing country to 159 or 164, so one gap is not
// reported twice.
const TCasoRegra cNacionalidade[] = {
    {"r114_sem_pais", "PaisOrigemEmBranco", Col({{"BDCODPAIS", Int(0)}}), 114},
    {"r114_brasil", "PaisOrigemEmBranco", Nada(), 0},
    {"r232_pais_9999", "PaisOrigemInvalido", Col({{"BDCODPAIS", Int(9999)}}), 232},
    {"r232_brasil", "PaisOrigemInvalido", Nada(), 0},
    {"r247_pais_fora_da_tabela", "PaisOrigemInvalido2", Col({{"BDCODPAIS", Int(77)}}), 247},
    {"r247_pais_da_tabela", "PaisOrigemInvalido2", Nada(), 0},
    {"r235_nascimento_9999", "PaisNacioInvalido", Col({{"BDCODPAISNAS", Int(9999)}}), 235},
    {"r235_brasil", "PaisNacioInvalido", Nada(), 0},
    {"r159_sem_pais_nascimento", "PaisNascEmBranco", Col({{"BDCODPAISNAS", Int(0)}}), 159},
    {"r159_brasil", "PaisNascEmBranco", Nada(), 0},
    {"r160_nascimento_fora_da_tabela", "PaisNascInvalido", Col({{"BDCODPAISNAS", Int(77)}}), 160},
    {"r160_sem_pais_nao_e_invalido", "PaisNascInvalido", Col({{"BDCODPAISNAS", Int(0)}}), 0},
    {"r164_sem_residencia", "PaisResidEmBranco", Col({{"BDCODPAISRES", Int(0)}}), 164},
    {"r164_brasil", "PaisResidEmBranco", Nada(), 0},
    {"r165_residencia_fora_da_tabela", "PaisResidInvalido", Col({{"BDCODPAISRES", Int(77)}}), 165},
    {"r165_sem_pais_nao_e_invalido", "PaisResidInvalido", Col({{"BDCODPAISRES", Int(0)}}), 0},
    {"r166_admissao_18_07_2021", "TempoResidEmBranco", Estrangeiro(EncodeDate(2021, 7, 18), -1, 1), 0},
    {"r166_admissao_19_07_2021", "TempoResidEmBranco", Estrangeiro(EncodeDate(2021, 7, 19), -1, 1), 166},
    {"r166_brasileiro", "TempoResidEmBranco", Col({{"BDTEMPORESIDENCIA", Int(-1)}}), 0},
    {"r166_brasileiro_nascido_fora", "TempoResidEmBranco", BrasileiroNascidoFora(-1, 1), 0},
    {"r166_estrangeiro_nascido_no_brasil", "TempoResidEmBranco", EstrangeiroNascidoNoBrasil(-1, 1), 166},
    {"r167_tempo_0", "TempoResidInvalido", Estrangeiro(EncodeDate(2024, 5, 2), 0, 1), 167},
    {"r167_tempo_3_lido_99", "TempoResidInvalido", Estrangeiro(EncodeDate(2024, 5, 2), 3, 1), 167},
    {"r167_antes_de_19_07_2021", "TempoResidInvalido", Estrangeiro(EncodeDate(2021, 7, 18), 0, 1), 0},
    {"r167_tempo_1", "TempoResidInvalido", Estrangeiro(EncodeDate(2024, 5, 2), 1, 1), 0},
    {"r167_brasileiro_nascido_fora", "TempoResidInvalido", BrasileiroNascidoFora(0, 1), 0},
    {"r167_estrangeiro_nascido_no_brasil", "TempoResidInvalido", EstrangeiroNascidoNoBrasil(0, 1), 167},
    {"r168_admissao_19_07_2021", "CondIngresEmBranco", Estrangeiro(EncodeDate(2021, 7, 19), 1, -1), 168},
    {"r168_admissao_18_07_2021", "CondIngresEmBranco", Estrangeiro(EncodeDate(2021, 7, 18), 1, -1), 0},
    {"r168_brasileiro_nascido_fora", "CondIngresEmBranco", BrasileiroNascidoFora(1, -1), 0},
    {"r168_estrangeiro_nascido_no_brasil", "CondIngresEmBranco", EstrangeiroNascidoNoBrasil(1, -1), 168},
    // No date test: a foreign worker admitted in 2015.
    {"r169_condicao_0_em_2015", "CondIngresInvalido", Estrangeiro(EncodeDate(2015, 3, 2), 1, 0), 169},
    {"r169_condicao_8_lida_99", "CondIngresInvalido", Estrangeiro(EncodeDate(2024, 5, 2), 1, 8), 169},
    {"r169_condicao_1", "CondIngresInvalido", Estrangeiro(EncodeDate(2024, 5, 2), 1, 1), 0},
    {"r169_brasileiro_nascido_fora", "CondIngresInvalido", BrasileiroNascidoFora(1, 0), 0},
    {"r169_estrangeiro_nascido_no_brasil", "CondIngresInvalido", EstrangeiroNascidoNoBrasil(1, 0), 169},
    {"r170_tempo_1_condicao_2", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 1, 2), 170},
    {"r170_tempo_2_condicao_1", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 2, 1), 170},
    {"r170_tempo_1_condicao_1", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 1, 1), 0},
    {"r170_tempo_1_condicao_5", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 1, 5), 170},
    {"r170_tempo_0_condicao_2", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 0, 2), 0},
    {"r170_tempo_2_condicao_2", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 2, 2), 0},
    {"r170_tempo_0_condicao_1", "CondIngresTempoResid", Estrangeiro(EncodeDate(2024, 5, 2), 0, 1), 0},
    {"r115_sem_logradouro", "EnderecoEmBranco", Col({{"BDENDCOL", Txt("")}}), 115},
    {"r115_com_logradouro", "EnderecoEmBranco", Nada(), 0},
    {"r230_101_caracteres", "EnderecoInvalido", Col({{"BDENDCOL", Txt(std::string(101, 'r'))}}), 230},
    {"r230_100_caracteres", "EnderecoInvalido", Col({{"BDENDCOL", Txt(std::string(100, 'r'))}}), 0},
    {"r243_numero_vazio_e_sn", "NumeroInvalido", Col({{"BDNUMCOL", Txt("")}}), 0},
    {"r243_11_caracteres", "NumeroInvalido", Col({{"BDNUMCOL", Txt("12345678901")}}), 243},
    {"r243_10_caracteres", "NumeroInvalido", Col({{"BDNUMCOL", Txt("1234567890")}}), 0},
    {"r116_sem_cidade_no_mes", "CidadeEmBranco", SemCidade(), 116},
    {"r116_com_cidade", "CidadeEmBranco", Nada(), 0},
    {"r161_brasil_sem_ibge", "CidadeInvalida", Nada(), 161},
    {"r161_brasil_com_ibge", "CidadeInvalida",
     [](TGeradorAdmissaoTeste& g) {
         // Supplies the IBGE city code that rule 161 asks of an address in Brazil; the row before
         // shows that the unchanged worker has none and gets 161. The code comes in through the
         // same list that carries the temporary-work row, and the assignment replaces its whole
         // content with one line of two columns. The braces nest as list, line and column pair, so
         // dropping a level changes what is built. An address abroad is judged by the city name
         // instead.
         g.FTemporario = {{{"BDCODEMP", Int(1)}, {"BDCODIBGE", Int(3550308)}}};
     },
     0},
    {"r161_exterior_sem_nome", "CidadeInvalida", Col({{"BDCODPAISRES", Int(45)}, {"BDNOMCIDCOL", Txt("X")}}), 161},
    {"r161_exterior_com_nome", "CidadeInvalida", Col({{"BDCODPAISRES", Int(45)}}), 0},
    {"r162_sem_uf", "UFEmBranco", Col({{"BDUFEND", Txt("")}}), 162},
    {"r162_com_uf", "UFEmBranco", Nada(), 0},
    {"r162_exterior", "UFEmBranco", Col({{"BDUFEND", Txt("")}, {"BDCODPAISRES", Int(45)}}), 0},
    {"r163_uf_28", "UFInvalido", Col({{"BDCODUFCID", Int(28)}}), 163},
    {"r163_uf_negativa", "UFInvalido", Col({{"BDCODUFCID", Int(-1)}}), 163},
    {"r163_uf_27", "UFInvalido", Col({{"BDCODUFCID", Int(27)}}), 0},
    {"r117_sem_cep", "CEPEmBranco", Col({{"BDCEPCOL", Txt("")}}), 117},
    {"r117_com_cep", "CEPEmBranco", Nada(), 0},
    {"r127_cep_7_digitos", "TamanhoCEPCol", Col({{"BDCEPCOL", Txt("01001-00")}}), 127},
    {"r127_cep_vazio", "TamanhoCEPCol", Col({{"BDCEPCOL", Txt("")}}), 0},
    {"r127_cep_8_digitos", "TamanhoCEPCol", Nada(), 0},
    {"r104_fone_7_digitos", "Telefone", Col({{"BDFONECOL", Txt("322-1111")}}), 104},
    {"r104_fone_vazio", "Telefone", Col({{"BDFONECOL", Txt("")}}), 0},
    {"r104_fone_8_digitos", "Telefone", Nada(), 0},
    {"r276_ddd_3_digitos", "DDDInvalido", Col({{"BDDDDCOL", Txt("011")}}), 276},
    {"r276_ddd_sem_fone", "DDDInvalido", Col({{"BDDDDCOL", Txt("011")}, {"BDFONECOL", Txt("")}}), 0},
    {"r276_ddd_2_digitos", "DDDInvalido", Nada(), 0},
    {"r105_email_correto", "emailCol", Nada(), 0},
    {"r105_email_vazio", "emailCol", Email(""), 0},
    {"r105_sem_arroba", "emailCol", Email("maria.exemplo.com"), 105},
    {"r105_comeca_com_arroba", "emailCol", Email("@exemplo.com"), 105},
    {"r105_comeca_com_ponto", "emailCol", Email(".maria@exemplo.com"), 105},
    {"r105_ponto_so_antes_da_arroba", "emailCol", Email("maria.silva@exemplo"), 105},
    {"r105_termina_com_ponto", "emailCol", Email("maria@exemplo.com."), 105},
    {"r105_termina_com_arroba", "emailCol", Email("maria.silva@"), 105},
};

}  // namespace

// Comes after the table it names. The array has no written size, so a new row needs no count to be
// updated here or above.
TABELA_DE_REGRAS(TRegrasNacionalidade, cNacionalidade);
