// Rules on dependants (106, 108, 118, 121 to 124, 173, 174, 240, 242, 175): each case runs
// the rule on one dependant (Index) of the worker's dependants as the generator reads them.
#include "InconformidadeTeste.h"
#include "RegrasTeste.h"

namespace {

// Rows fill this aggregate by position, so reordering the fields would change the meaning of every
// row. The last two have defaults, and a row that changes the worker must therefore write the
// event type first, as r108_ambos_sem_cpf does.
struct TCasoDependente {
    // Becomes the test's name at the bottom of the table's registration, so it must be unique and
    // use just letters, digits and underscores, or GoogleTest rejects it.
    const char* Id;
    const char* Regra;
    // Codes must run 1, 2, ... in list order, because the test derives the expected code from the
    // position.
    std::vector<TLinhaTeste> Dependentes;
    int Indice;  // the dependant checked
    int Numero;  // 0: no finding
    TTipoArquivoeSocial Tipo = taesS2200Admissao;
    TAjuste Colaborador = Nada();  // what differs in the worker's row
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes instead of its id.
void PrintTo(const TCasoDependente& c, std::ostream* o) {
    *o << c.Id;
}

TLinhaTeste D(int prCodigo, std::vector<std::pair<std::string, std::string>> prColunas = {}) {
    TLinhaTeste l = DependenteLimpo(prCodigo);
    // Overrides land on a copy of the clean row, so cases can't affect one another. Indexing adds
    // a column that doesn't exist, so a misspelt name raises no error and leaves the intended
    // column at its clean value.
    for (const auto& [c, v] : prColunas) l[c] = v;
    return l;
}
// Marks the dependant as claimed for income tax. Rules 121 to 124 are expected to find nothing
// without it, so their positive cases include it and a negative case leaves it out.
const std::pair<std::string, std::string> cIR = {"BDDEPIRDPN", Txt("TRUE")};

// Rule 123 runs on the same two dependants with index 0 and then 1, since both holders of a shared
// CPF must be reported. Empty values are treated differently by rule: two empty CPFs match for 108
// but not for 123. For 240 the name, birth date and kinship must all agree; the clean rows differ
// in birth date, so the second is set to 2015-01-01 to make a duplicate.
const TCasoDependente cDependentes[] = {
    {"r106_sem_nascimento", "DataNascDependente", {D(1, {{"BDDATANASCDPN", NuloData()}})}, 0, 106},
    {"r106_alteracao_cadastral_nao",
     "DataNascDependente",
     {D(1, {{"BDDATANASCDPN", NuloData()}})},
     0,
     0,
     taesS2205AltCadastral},
    {"r106_com_nascimento", "DataNascDependente", {D(1)}, 0, 0},
    {"r108_cpf_do_colaborador", "CPFDependente", {D(1, {{"BDCPFDPN", Txt("529.982.247-25")}})}, 0, 108},
    {"r108_outro_cpf", "CPFDependente", {D(1, {{"BDCPFDPN", Txt("935.411.347-80")}})}, 0, 0},
    {"r108_dependente_sem_cpf", "CPFDependente", {D(1)}, 0, 0},
    // Both CPFs empty are equal texts.
    {"r108_ambos_sem_cpf", "CPFDependente", {D(1)}, 0, 108, taesS2200Admissao, Col({{"BDCPFCOL", Txt("")}})},
    {"r118_sem_nome", "NomeDependente", {D(1, {{"BDNOMEDPN", Txt("")}})}, 0, 118},
    {"r118_com_nome", "NomeDependente", {D(1)}, 0, 0},
    {"r121_irrf_sem_cpf", "CPFeIRRFDep", {D(1, {cIR})}, 0, 121},
    {"r121_sem_irrf_sem_cpf", "CPFeIRRFDep", {D(1)}, 0, 0},
    {"r122_irrf_cpf_repetido", "CPFDepInvalido", {D(1, {cIR, {"BDCPFDPN", Txt("000.000.000-00")}})}, 0, 122},
    {"r122_sem_irrf", "CPFDepInvalido", {D(1, {{"BDCPFDPN", Txt("000.000.000-00")}})}, 0, 0},
    {"r123_dois_irrf_mesmo_cpf_primeiro",
     "CPFDepInvalido2",
     {D(1, {cIR, {"BDCPFDPN", Txt("111.444.777-35")}}), D(2, {cIR, {"BDCPFDPN", Txt("111.444.777-35")}})},
     0,
     123},
    {"r123_dois_irrf_mesmo_cpf_segundo",
     "CPFDepInvalido2",
     {D(1, {cIR, {"BDCPFDPN", Txt("111.444.777-35")}}), D(2, {cIR, {"BDCPFDPN", Txt("111.444.777-35")}})},
     1,
     123},
    {"r123_mesmo_cpf_sem_irrf",
     "CPFDepInvalido2",
     {D(1, {{"BDCPFDPN", Txt("111.444.777-35")}}), D(2, {{"BDCPFDPN", Txt("111.444.777-35")}})},
     0,
     0},
    {"r123_dois_sem_cpf", "CPFDepInvalido2", {D(1, {cIR}), D(2, {cIR})}, 0, 0},
    {"r124_cpf_do_empregador", "CPFDepEmp", {D(1, {cIR, {"BDCPFDPN", Txt("111.444.777-35")}})}, 0, 124},
    {"r124_outro_cpf", "CPFDepEmp", {D(1, {cIR, {"BDCPFDPN", Txt("935.411.347-80")}})}, 0, 0},
    {"r124_sem_irrf", "CPFDepEmp", {D(1, {{"BDCPFDPN", Txt("111.444.777-35")}})}, 0, 0},
    {"r173_parentesco_negativo", "GrauParentDepEmBranco", {D(1, {{"BDPARENESCODPN", Int(-1)}})}, 0, 173},
    {"r173_parentesco_3", "GrauParentDepEmBranco", {D(1)}, 0, 0},
    {"r174_parentesco_15_fora_da_tabela", "GrauParentDepInvalido", {D(1, {{"BDPARENESCODPN", Int(15)}})}, 0, 174},
    {"r174_parentesco_da_tabela", "GrauParentDepInvalido", {D(1)}, 0, 0},
    // Kinship 0 is not reported although the dependant-type table has no row 0.
    {"r174_parentesco_0", "GrauParentDepInvalido", {D(1, {{"BDPARENESCODPN", Int(0)}})}, 0, 0},
    {"r240_gemeos_datas_diferentes",
     "DuplicidadeDependente",
     {D(1, {{"BDNOMEDPN", Txt("Ana")}}), D(2, {{"BDNOMEDPN", Txt("Ana")}})},
     0,
     0},
    {"r240_mesmo_nome_data_parentesco",
     "DuplicidadeDependente",
     {D(1, {{"BDNOMEDPN", Txt("Ana")}}), D(2, {{"BDNOMEDPN", Txt("Ana")}, {"BDDATANASCDPN", Dt(2015, 1, 1)}})},
     1,
     240},
    {"r240_mesmo_nome_e_data_outro_parentesco",
     "DuplicidadeDependente",
     {D(1, {{"BDNOMEDPN", Txt("Ana")}}),
      D(2, {{"BDNOMEDPN", Txt("Ana")}, {"BDDATANASCDPN", Dt(2015, 1, 1)}, {"BDPARENESCODPN", Int(1)}})},
     1,
     0},
    {"r242_dois_espacos", "NomeDPNInvalido", {D(1, {{"BDNOMEDPN", Txt("Ana  Maria")}})}, 0, 242},
    {"r242_espaco_inicial", "NomeDPNInvalido", {D(1, {{"BDNOMEDPN", Txt(" Ana")}})}, 0, 242},
    {"r242_nome_correto", "NomeDPNInvalido", {D(1)}, 0, 0},
    {"r175_antes_de_1890", "DtNascDPNDivergente2", {D(1, {{"BDDATANASCDPN", Dt(1889, 12, 31)}})}, 0, 175},
    {"r175_depois_de_hoje", "DtNascDPNDivergente2", {D(1, {{"BDDATANASCDPN", Dt(2024, 3, 21)}})}, 0, 175},
    {"r175_hoje", "DtNascDPNDivergente2", {D(1, {{"BDDATANASCDPN", Dt(2024, 3, 20)}})}, 0, 0},
};

class TRegrasDependentes : public TAuditoriaAdmissaoTeste, public ::testing::WithParamInterface<TCasoDependente> {};

TEST_P(TRegrasDependentes, Caso) {
    const TCasoDependente& c = GetParam();
    int wNumero = 0;
    // Takes the code from the rule list, not from the case, because a case that expects no finding
    // holds 0 and still needs the real code for the stored row and the final count.
    for (const auto& [wNome, wRegra] : TaudAdmissaoDorva::Regras())
        if (wNome == c.Regra) wNumero = wRegra;
    // Stops a misspelt rule name here; otherwise a case expecting nothing would carry on with code
    // 0.
    ASSERT_NE(wNumero, 0);
    NovoGerador("TfrCadDependentesCol", c.Tipo).FDependentesLinhas = c.Dependentes;
    c.Colaborador(*FGerador);
    // Plants an earlier finding of the same rule for the same worker and month. A clean case must
    // end with 0 rows, which proves that the rule removes old findings; a failing case must end
    // with 1, the new one in place of the old.
    InconformidadeGravada(1, static_cast<int>(c.Tipo)).Referencia(202405).Colaborador(100).Regra(wNumero).Criar();
    TaudAdmissaoDorva& a = Vincular();
    // Confirms that the rows were loaded before one is picked by index.
    ASSERT_EQ(FGerador->Dependentes()->Count(), static_cast<int>(c.Dependentes.size()));
    a.SetIndex(c.Indice);
    std::unique_ptr<TInconformidade> f = a.ExecutaRegraPorNome(c.Regra);
    if (c.Numero == 0) {
        EXPECT_EQ(f, nullptr);
    } else {
        // Ends the case on null, since the checks below dereference the finding.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FCodigo, c.Numero);
        const int wCodigo = c.Indice + 1;
        // For index 1 and rule 123 the expected key is 1.100.2*123: the worker's key, the
        // dependant's code, then the rule.
        EXPECT_EQ(f->FChave, "1.100." + std::to_string(wCodigo) + "*" + std::to_string(c.Numero));
        const std::string wDesc =
            Valor("select BDDESCRICAO from KAUD_INTRANET_INCONFORMIDADE where BDCODINCONFINTER = ?",
                  {Variant(c.Numero)})
                .AsString();
        EXPECT_EQ(f->FDescricao, "Dependente " + std::to_string(wCodigo) + ":  " + wDesc);
        EXPECT_EQ(f->FCadastro, 2202);
    }
    // The stored rows are counted after the script has run, so this must come before the count.
    ExecutarScript();
    EXPECT_EQ(FindingsGravados(wNumero), c.Numero == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, TRegrasDependentes, ::testing::ValuesIn(cDependentes),
                         [](const ::testing::TestParamInfo<TCasoDependente>& i) { return std::string(i.param.Id); });

// The prefix belongs to the dependant finding only: the next worker finding has none.
TEST_F(TAuditoriaAdmissaoTeste, PrefixoDoDependenteNaoPassaParaOAchadoSeguinte) {
    NovoGerador().FDependentesLinhas = {DependenteLimpo(1)};
    FGerador->FDependentesLinhas[0]["BDNOMEDPN"] = Txt("");
    FGerador->Colaborador()->BDNOMCOL = "";
    TaudAdmissaoDorva& a = Vincular();
    a.SetIndex(0);
    // This finding has to exist, or no prefix would have been produced and the check below would
    // prove nothing. The second rule runs on the same object so that any text left over from the
    // first would show.
    ASSERT_NE(a.Get_Inc_aud_Valida_NomeDependente(), nullptr);
    auto f = a.Get_Inc_aud_Valida_NomeColaborador();
    ASSERT_NE(f, nullptr);
    // Searching backwards from position 0 can match just at the start, so npos means that the
    // description does not begin with the prefix.
    EXPECT_EQ(f->FDescricao.rfind("Dependente ", 0), std::string::npos);
}

}  // namespace
