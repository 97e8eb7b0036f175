// The import's script runner and function dispatcher, through scripts run by the real
// interpreter where the behaviour is what a script sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "uDespachoFuncoesImportacao.h"
#include "uUtilImportadorConcorrentes.h"

namespace {

namespace fs = std::filesystem;

// A run of prFonte whose undeclared names go to the dispatcher, except "Saida", which
// records its argument (entries joined by "|").
struct TRodada {
    // An empty entry leaves no mark when it comes first, because the separator depends on the text
    // gathered so far: '' and then 1 gives "1", not "|1".
    std::string Saida;
    std::string Erro;  // the exception's full text ("Linha : N - …")
    // Stays 0 when the run ends without an EParserError, so a positive expected line also proves
    // that the script was stopped.
    int Linha = 0;
};

// Builds a new importer for each call, so a test can run several scripts against one dispatcher
// without any script text left over. Only EParserError is turned into a result; another exception
// type escapes to the test and fails it.
TRodada Roda(TDespachoFuncoesImportacao& prDespacho, const std::string& prFonte) {
    TRodada r;
    TImportadorQDR wImportador(nullptr);
    wImportador.RAI->Programa().SetText(prFonte);
    // Keeps the dispatcher's handler in a local so that the lambda below can pass names on. The
    // lambda captures locals by reference, which holds because the importer that stores it ends
    // with this function.
    const TGetValueEvent wDespacho = prDespacho.Evento();
    wImportador.RAI->OnGetValue = [&](TObject* s, const std::string& n, Variant& v, const TArgs& a, bool& d) {
        // Answered before the dispatcher sees the name, so "Saida" needs no catalogue entry and
        // works with an empty dispatcher.
        if (Cmp("Saida", n)) {
            r.Saida += (r.Saida.empty() ? "" : "|") + fVarStr(a.Values[0]);
            // Marks the name as resolved, since the dispatcher is skipped on this path and nothing
            // else would set the flag.
            d = true;
            return;
        }
        wDespacho(s, n, v, a, d);
    };
    try {
        wImportador.RAI->Run();
    } catch (const EParserError& e) {
        r.Erro = e.what();
        r.Linha = e.Linha();
    }
    return r;
}

// ------------------------------------------------------------ catalogue

TEST(Catalogo, TemOs256NomesDistintosPorFamilia) {
    const auto& c = CatalogoFuncoesImportacao();
    // Stops the test on a wrong size, so front() and back() further down are not called on an
    // empty list.
    ASSERT_EQ(c.size(), 256u);
    std::set<std::string> wChaves;
    std::map<TFamiliaFuncaoImportacao, int> wPorFamilia;
    for (const auto& item : c) {
        // Upper-cased because lookup ignores case: two names that differ only in case would
        // collapse into one key and bring the set below 256.
        wChaves.insert(UpperCase(item.Nome));
        ++wPorFamilia[item.Familia];
    }
    EXPECT_EQ(wChaves.size(), 256u);
    using F = TFamiliaFuncaoImportacao;
    // The ten counts add up to 256. Moving a function to another family changes two of them, even
    // though the total stays the same.
    const std::map<F, int> cEsperado = {
        {F::Alvos, 21},          {F::Fontes, 32},       {F::Contexto, 23},       {F::Verbas, 30},  {F::Historicos, 26},
        {F::CodigosPessoas, 25}, {F::CodigosFolha, 34}, {F::CodigosEmpresa, 27}, {F::ESocial, 11}, {F::Conversoes, 27}};
    EXPECT_EQ(wPorFamilia, cEsperado);
    // Pins the two ends of the catalogue's order, which the set and the map above cannot see.
    EXPECT_STREQ(c.front().Nome, "pSetTabelaQDR");
    EXPECT_STREQ(c.back().Nome, "IndexOf");
}

TEST(Catalogo, ProcuraIgnoraACaixa) {
    const TItemCatalogoImportacao* i = ProcuraNoCatalogo("PSETTABELAQDR");
    ASSERT_NE(i, nullptr);
    EXPECT_STREQ(i->Nome, "pSetTabelaQDR");
    EXPECT_NE(ProcuraNoCatalogo("pcodtfuc"), nullptr);
    // A leading part of a real name is not a match; the lookup compares whole names. The empty
    // name is likewise answered with nullptr.
    EXPECT_EQ(ProcuraNoCatalogo("pSetTabela"), nullptr);
    EXPECT_EQ(ProcuraNoCatalogo(""), nullptr);
}

// Every name reaches the dispatcher from a script (the interpreter keeps none for itself)
// and, while its function is not built, stops the script with the "não disponível" text.
TEST(Catalogo, CadaNomeNaoConstruidoDizQueNaoEstaDisponivel) {
    TDespachoFuncoesImportacao d(nullptr);
    for (const auto& item : CatalogoFuncoesImportacao()) {
        // Functions already built are skipped, so the test goes on holding as more of them are
        // registered.
        if (d.Registrada(item.Nome)) continue;
        const TRodada r = Roda(d, std::string("Saida(1);\n") + item.Nome + "(1, 'a');\nSaida(2)");
        EXPECT_EQ(r.Saida, "1") << item.Nome;
        EXPECT_EQ(r.Linha, 2) << item.Nome;
        EXPECT_NE(r.Erro.find(TextoFuncaoNaoDisponivel(item.Nome)), std::string::npos) << item.Nome << ": " << r.Erro;
        // Checks the literal wording as well, because the check above uses the same helper and
        // would follow a change in its text.
        EXPECT_NE(r.Erro.find("não disponível"), std::string::npos);
    }
}

// ------------------------------------------------------------ frame

TEST(Despacho, NomeDesconhecidoNaoDeclaradoEDoneFalso) {
    TDespachoFuncoesImportacao d(nullptr);
    // Value and flag start at 5 and true, the opposite of what is expected, so the checks below
    // prove that the dispatcher resets both before it raises.
    Variant v(5);
    bool wDone = true;
    TArgs a;
    try {
        d.GetValue(nullptr, "pNaoExiste", v, a, wDone);
        // Reached only if GetValue returns normally, which would mean that the unknown name was
        // accepted.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Identificador não declarado 'pNaoExiste'");
    }
    EXPECT_FALSE(wDone);
    EXPECT_EQ(v.Tipo(), TVarTipo::varString);
    EXPECT_EQ(v.AsString(), "");
    // A quote inside the name is doubled, as in a Pascal string literal, so a'b is shown as
    // 'a''b'.
    EXPECT_EQ(TextoIdentificadorNaoDeclarado("a'b"), "Identificador não declarado 'a''b'");
}

TEST(Despacho, NomeDesconhecidoNoScriptDizALinha) {
    TDespachoFuncoesImportacao d(nullptr);
    const TRodada r = Roda(d, "begin\n  Saida(1);\n  pFuncaoQueNaoExiste(3);\nend.");
    EXPECT_EQ(r.Linha, 3);
    EXPECT_NE(r.Erro.find("Linha : 3"), std::string::npos);
    EXPECT_NE(r.Erro.find("Identificador não declarado 'pFuncaoQueNaoExiste'"), std::string::npos) << r.Erro;
}

// The script writes the name in lower and then upper case, and both calls must reach the single
// registration. wNomeVisto keeps what the last call, STRZERO, saw.
TEST(Despacho, FuncaoRegistradaRecebeArgumentosEDevolveValor) {
    TDespachoFuncoesImportacao d(nullptr);
    std::string wNomeVisto;
    d.Registrar("StrZero", TRegraParametros::Exatamente(2), [&](TChamadaFuncaoImportacao& c) {
        wNomeVisto = c.Nome;
        // The flag is already true when the function starts, so a function that returns normally
        // has no need to set it.
        EXPECT_TRUE(c.Done);
        // Pads with width minus length zeros: 42 in width 5 gets three and becomes 00042, '7' in
        // width 3 gets two and becomes 007. Texto(0) accepts the number and the string alike.
        c.Value = Variant(std::string(static_cast<size_t>(c.Inteiro(1)) - c.Texto(0).size(), '0') + c.Texto(0));
    });
    const TRodada r = Roda(d, "Saida(strzero(42, 5)); Saida(STRZERO('7', 3))");
    EXPECT_EQ(r.Erro, "");
    EXPECT_EQ(r.Saida, "00042|007");
    EXPECT_EQ(wNomeVisto, "StrZero");  // the catalogue's spelling
}

TEST(Despacho, FuncaoQueNaoAtribuiDevolveTextoVazio) {
    TDespachoFuncoesImportacao d(nullptr);
    // The body assigns nothing, so the script sees the empty text the dispatcher put in the value
    // beforehand. The script also calls the name without parentheses, which passes no arguments.
    d.Registrar("pPodeGravarRegistro", TRegraParametros::Qualquer(), [](TChamadaFuncaoImportacao&) {});
    const TRodada r = Roda(d, "Saida('[' + pPodeGravarRegistro + ']')");
    EXPECT_EQ(r.Saida, "[]");
}

TEST(Despacho, ContagemErradaLevantaOTextoENaoExecuta) {
    TDespachoFuncoesImportacao d(nullptr);
    // Shared by both functions, so a single zero after the two refused calls proves that neither
    // body ran.
    int wChamadas = 0;
    d.Registrar("pSetFocus", TRegraParametros::Exatamente(1), [&](TChamadaFuncaoImportacao&) { ++wChamadas; });
    d.Registrar("pCodEmpTroca", TRegraParametros::AoMenos(1), [&](TChamadaFuncaoImportacao&) { ++wChamadas; });
    TRodada r = Roda(d, "Saida(1);\npSetFocus(1, 2)");
    EXPECT_NE(r.Erro.find("Linha : 2 - pSetFocus: Número de parâmetros inválido!"), std::string::npos) << r.Erro;
    // Zero arguments against a minimum of one. The message is this function's own text, while
    // pSetFocus above gets the general one.
    r = Roda(d, "pCodEmpTroca");
    EXPECT_NE(r.Erro.find("pCodEmpTroca: Informe o código da empresa!"), std::string::npos) << r.Erro;
    EXPECT_EQ(wChamadas, 0);
    // One argument meets the exact rule and three meet the minimum of one, so each body runs once
    // and the counter ends at 2.
    Roda(d, "pSetFocus('x'); pCodEmpTroca(1, 2, 3)");
    EXPECT_EQ(wChamadas, 2);
}

// A function that must act before it tests its count (as pSetEmpresa keeps the company
// first) takes a free rule and tests itself.
TEST(Despacho, FuncaoQueTestaDepoisDeAgir) {
    TDespachoFuncoesImportacao d(nullptr);
    std::string wEmpresa;
    d.Registrar("pSetEmpresa", TRegraParametros::Qualquer(), [&](TChamadaFuncaoImportacao& c) {
        // Must come before the count check: that check raises when the branch is missing, and the
        // company has to be kept by then.
        wEmpresa = c.Texto(0);
        // Raises with the text belonging to the called name, the same one a rule given at
        // registration would produce.
        c.VerificaQuantidade(TRegraParametros::Exatamente(2));
    });
    const TRodada r = Roda(d, "pSetEmpresa(7)");
    EXPECT_EQ(wEmpresa, "7");
    EXPECT_NE(r.Erro.find("pSetEmpresa: Faltou parâmetro da filial"), std::string::npos) << r.Erro;
}

// The function throws a plain Exception, yet Roda catches only EParserError. The error therefore
// arrives through the interpreter, which adds the line, with the function's own message still
// inside.
TEST(Despacho, ExcecaoDaFuncaoPassaInalterada) {
    TDespachoFuncoesImportacao d(nullptr);
    d.Registrar("pGrava", TRegraParametros::Qualquer(),
                [](TChamadaFuncaoImportacao&) { throw Exception("Tabela sem chave primária"); });
    const TRodada r = Roda(d, "\n\npGrava;");
    EXPECT_EQ(r.Linha, 3);
    EXPECT_NE(r.Erro.find("Tabela sem chave primária"), std::string::npos);
}

TEST(Despacho, RegistroForaDoCatalogoERecusado) {
    TDespachoFuncoesImportacao d(nullptr);
    EXPECT_THROW(d.Registrar("pInventada", TRegraParametros::Qualquer(), [](TChamadaFuncaoImportacao&) {}), Exception);
    // The name is in the catalogue here, so what is refused is the missing function.
    EXPECT_THROW(d.Registrar("pGrava", TRegraParametros::Qualquer(), nullptr), Exception);
    // A refused registration leaves no entry behind.
    EXPECT_FALSE(d.Registrada("pInventada"));
}

TEST(Despacho, TextoDosFeriados) {
    const std::string& t = TDespachoFuncoesImportacao::TextoFeriados();
    // rfind with position 0 tests for a prefix: it can match only at the start of the text.
    EXPECT_EQ(t.rfind("PrimeirodiadoAno , Tiradentes , ", 0), 0u);
    // The uneven spaces around the commas and the one at the end are part of the expected text;
    // tidying them would break this check.
    EXPECT_NE(t.find("ProclamaçãodaRepública , Natal, PaixãodeCristo, CorpusChristi "), std::string::npos);
}

// ------------------------------------------------------------ count rules and texts

struct TCasoRegra {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* Id;
    TRegraParametros Regra;
    int Quantidade;
    bool Aceita;
};

// Each bounded rule is tried on its limit and one step beyond it: Entre(2, 4) takes 2 and 4 and
// refuses 1 and 5. NoMaximo(2) also takes 0, so a maximum implies no minimum.
const TCasoRegra cRegras[] = {
    {"livre_0", TRegraParametros::Qualquer(), 0, true},
    {"livre_9", TRegraParametros::Qualquer(), 9, true},
    {"exato_igual", TRegraParametros::Exatamente(2), 2, true},
    {"exato_menos", TRegraParametros::Exatamente(2), 1, false},
    {"exato_mais", TRegraParametros::Exatamente(2), 3, false},
    {"minimo_igual", TRegraParametros::AoMenos(2), 2, true},
    {"minimo_mais", TRegraParametros::AoMenos(2), 5, true},
    {"minimo_menos", TRegraParametros::AoMenos(2), 1, false},
    {"maximo_igual", TRegraParametros::NoMaximo(2), 2, true},
    {"maximo_zero", TRegraParametros::NoMaximo(2), 0, true},
    {"maximo_mais", TRegraParametros::NoMaximo(2), 3, false},
    {"faixa_inicio", TRegraParametros::Entre(2, 4), 2, true},
    {"faixa_fim", TRegraParametros::Entre(2, 4), 4, true},
    {"faixa_antes", TRegraParametros::Entre(2, 4), 1, false},
    {"faixa_depois", TRegraParametros::Entre(2, 4), 5, false},
};

class RegraTeste : public ::testing::TestWithParam<TCasoRegra> {};
TEST_P(RegraTeste, AceitaOuRecusa) {
    EXPECT_EQ(GetParam().Regra.Aceita(GetParam().Quantidade), GetParam().Aceita);
}
INSTANTIATE_TEST_SUITE_P(Regras, RegraTeste, ::testing::ValuesIn(cRegras),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST(TextosContagem, ProprioPluralOuPadrao) {
    // The texts differ in small ways that count, such as singular "inválido!" against plural
    // "inválidos!", and pGrava stands for a name with no text of its own.
    const std::pair<const char*, const char*> cCasos[] = {
        {"pSetFocus", "pSetFocus: Número de parâmetros inválido!"},
        {"pGrava", "pGrava: Número de parâmetros inválido!"},
        {"pSetEmpresa", "pSetEmpresa: Faltou parâmetro da filial"},
        {"pSetCamposChave", "pSetCamposChave: Informe o nome do campo"},
        {"pCodEmpArquivo", "pCodEmpArquivo: Informe o nome do arquivo!"},
        {"pCodEmpTroca", "pCodEmpTroca: Informe o código da empresa!"},
        {"pCodPlanoTributario", "pCodPlanoTributario: Informe o código da empresa!"},
        {"pImportaLancamentosFiliais", "pImportaLancamentosFiliais: Informe o código da empresa!"},
        {"pCodPlanoContabil",
         "pCodPlanoContabil: Informe o código da empresa e a referência que está sendo importada!"},
        {"pExisteCodigoTabela", "pExisteCodigoTabela: Informe a tabela, o campo e o conteúdo que deseja buscar!"},
        {"pPlanoOnline",
         "pPlanoOnline: Informe o código do plano de contas e código do plano de histórico, nesta sequencia!"},
        {"fTrataPais", "fTrataPais: Parâmetros inválidos!"},
        {"fTrataCidade", "fTrataCidade: Parâmetros inválidos!"},
        {"pVerificaSeTabelaExiste", "pVerificaSeTabelaExiste: Número de parâmetros inválidos!"},
        {"pRefInicialPlanSaude", "pRefInicialPlanSaude: Número de parâmetros inválidos!"},
        {"pControlaRefFimEhRefInicioPlanSaude", "pControlaRefFimEhRefInicioPlanSaude: Número de parâmetros inválidos!"},
        {"fIncOuDecAnoMes", "fIncOuDecAnoMes: Número de parâmetros inválidos!"},
        {"fAddCaracteresDireitaOUEsquerda", "fAddCaracteresDireitaOUEsquerda: Número de parâmetros inválidos!"},
    };
    for (const auto& [n, t] : cCasos) {
        EXPECT_EQ(TextoQuantidadeParametros(n), t);
        // Guards the table itself: a name misspelt here would not be found in the catalogue.
        EXPECT_NE(ProcuraNoCatalogo(n), nullptr) << n;
    }
}

// ------------------------------------------------------------ argument readings

TEST(Argumentos, LeiturasComunsEArgumentoAusente) {
    // The call record is filled by hand, without a dispatcher, which is why a name outside the
    // catalogue works here.
    TArgs a;
    a.Values = TValoresArgs({Variant("12"), Variant("x"), Variant("true"), Variant::Null(), Variant(7)});
    a.Count = 5;
    Variant v;
    bool wDone = false;
    const std::string wNome = "pTeste";
    TChamadaFuncaoImportacao c{nullptr, wNome, a, v, wDone};
    EXPECT_EQ(c.Texto(0), "12");
    EXPECT_EQ(c.Texto(3), "");
    EXPECT_EQ(c.Texto(4), "7");
    EXPECT_EQ(c.Texto(9), "");  // not passed: empty, never a read out of bounds
    EXPECT_EQ(c.Inteiro(0), 12);
    EXPECT_EQ(c.Inteiro(1), 0);
    // The second argument is the value returned when the text is not an integer or the argument
    // was not passed; without it the result for 'x' is 0.
    EXPECT_EQ(c.Inteiro(1, -1), -1);
    EXPECT_EQ(c.Inteiro(9, -1), -1);
    EXPECT_EQ(c.InteiroEstrito(0), 12);
    try {
        c.InteiroEstrito(1);
        FAIL();
    } catch (const EConvertError& e) {
        // Positions count from 0 in the code but from 1 in the message, so index 1 is reported as
        // "parâmetro 2".
        EXPECT_EQ(e.Message(), "pTeste: o valor 'x' do parâmetro 2 não é um número inteiro");
    }
    // Flag and Logico both take the text "true" and read a missing argument as false. Logico also
    // takes the number 7 as true.
    EXPECT_TRUE(c.Flag(2));
    EXPECT_FALSE(c.Flag(0));
    EXPECT_FALSE(c.Flag(9));
    EXPECT_TRUE(c.Logico(2));
    EXPECT_TRUE(c.Logico(4));
    EXPECT_FALSE(c.Logico(1));
    EXPECT_FALSE(c.Logico(9));
}

TEST(Argumentos, FuncaoSemContagemLeAlemDoPassado) {
    TDespachoFuncoesImportacao d(nullptr);
    d.Registrar("PumpDB", TRegraParametros::Qualquer(), [](TChamadaFuncaoImportacao& c) {
        // Reading position 3 gives empty text and leaves Count at 1, the number of arguments the
        // script really passed.
        c.Value = Variant("[" + c.Texto(0) + "][" + c.Texto(3) + "]" + std::to_string(c.Args.Count));
    });
    EXPECT_EQ(Roda(d, "Saida(PumpDB('a'))").Saida, "[a][]1");
}

// ------------------------------------------------------------ helpers

TEST(Auxiliares, ComparaClassificacoes) {
    // Two classifications match when either one, trimmed, begins with the other. The comparison is
    // by characters, not by levels, so "0.00" matches "0.006". Case counts, and an empty side
    // matches nothing.
    struct {
        const char *a, *b;
        bool r;
    } const cCasos[] = {
        {"0.006.0.1", "0.006", true}, {"0.006", "0.006.0.1", true},  {"", "0.006", false},
        {"0.006", "", false},         {"0.006", "0.007", false},     {"0.006", "0.006", true},
        {" 0.006 ", "0.006.1", true}, {"0.005.0.2", "0.006", false}, {"0.00", "0.006", true},
        {"A.1", "a.1", false},
    };
    for (const auto& c : cCasos) EXPECT_EQ(ComparaClassificacoes(c.a, c.b), c.r) << c.a << " / " << c.b;
}

TEST(Auxiliares, Filtrado) {
    // Drops zeros as well as separators: 01/02/2020 leaves 1, 2, 2, 2. An all-zero date therefore
    // comes out empty, just like a blank one.
    EXPECT_EQ(fFiltrado("01/02/2020"), "1222");
    EXPECT_EQ(fFiltrado("00/00/0000"), "");
    EXPECT_EQ(fFiltrado(""), "");
}

TEST(Auxiliares, CorrigeCaractereInvalido) {
    // Terceiro matters only in the two dagger rows. In "duplo_dagger", U+00C3 U+2021 are the
    // Windows-1252 characters for bytes C3 87, which read as UTF-8 give Ç; C3 83 gives Ã in the
    // same way. The snowman has no such byte, so the last row returns Terceiro unchanged.
    struct {
        const char *Id, *Texto, *Terceiro, *Esperado;
    } const cCasos[] = {
        {"sem_defeito", "AUXILIAR DE ESCRITORIO", "", "AUXILIAR DE ESCRITORIO"},
        {"meca", "MECA?NICO", "", "MECÂNICO"},
        {"plas", "OPERADOR PLA?STICO", "", "OPERADOR PLÁSTICO"},
        {"tec", "TA?CNICO", "", "TÉCNICO"},
        {"acoes", "GERENTE DE AA?A?ES", "", "GERENTE DE AÇÕES"},
        {"a_mao", "SERVENTE A? MA?", "", "SERVENTE Á MÃO"},
        {"cao", "OPERADOR DE PRODUA?A?O", "", "OPERADOR DE PRODUÇÃO"},
        {"c", "AA?OUGUEIRO", "", "AÇOUGUEIRO"},
        {"a_interrogacao_e_c", "ANALISTA CONTA?BIL", "", "ANALISTA CONTÇBIL"},  // step 7 before 8
        {"interrogacao_apos_outra_letra", "SECRET?RIA", "", "SECRETÁRIA"},
        {"dois_independentes", "MECA?NICO TA?CNICO", "", "MECÂNICO TÉCNICO"},
        {"independente_e_cadeia", "TA?CNICO DE PRODUA?A?O", "", "TÉCNICO DE PRODUÇÃO"},
        {"so_uma_da_cadeia", "SERVENTE A? MA? A?", "", "SERVENTE Á MÃO A?"},
        {"duplo_dagger", "FUN\u00C3\u2021\u00C3\u0192O", "FUN\u00C3\u2021\u00C3\u0192O", "FUNÇÃO"},
        {"dagger_que_nao_desfaz", "X\u2021", "TEXTO \u2603", "TEXTO \u2603"},
    };
    for (const auto& c : cCasos) EXPECT_EQ(fCorrigeCaractereInvalido(c.Texto, c.Terceiro), c.Esperado) << c.Id;
}

TEST(Valores, VarStr) {
    // Null and a never-assigned Variant both read as empty text, so callers need not tell them
    // apart.
    EXPECT_EQ(fVarStr(Variant::Null()), "");
    EXPECT_EQ(fVarStr(Variant()), "");
    EXPECT_EQ(fVarStr(Variant(12)), "12");
    EXPECT_EQ(fVarStr(Variant("abc")), "abc");
}

TEST(Valores, StringPuro) {
    // Keeps letters only, without accents and in upper case; spaces, the dash and digits all
    // disappear.
    EXPECT_EQ(fStringPuro("São Paulo - SP"), "SAOPAULOSP");
    EXPECT_EQ(fStringPuro("Goiânia 2"), "GOIANIA");
    EXPECT_EQ(fStringPuro(""), "");
}

TEST(Valores, FiltraNumero) {
    // Escalado is the amount times 10000, Currency's four decimal places. "R$ 1.500" is 15000,
    // thus 1.5, because a lone point is a decimal mark. Point and comma together are refused.
    // "0,00005" rounds up to one unit, and a minus counts only in front, so "10-5" reads as 105.
    struct {
        const char* Texto;
        int64_t Escalado;
        bool Valido;
    } const cCasos[] = {
        {"R$ 1.500", 15000, true}, {"1500", 15000000, true}, {"", 0, true},           {"   ", 0, true},
        {"1.234,56", 0, false},    {"12,5", 125000, true},   {"0,00005", 1, true},    {"abc", 0, false},
        {",", 0, false},           {"-10,5", -105000, true}, {"10-5", 1050000, true}, {"99999999999999999", 0, false},
    };
    for (const auto& c : cCasos) {
        Currency v;
        EXPECT_EQ(fFiltraNumeroValido(c.Texto, v), c.Valido) << c.Texto;
        // Refused text must give zero, including the last row, whose scaled value would not fit in
        // 64 bits. Only the returned flag separates "abc" from an empty text, which is a valid
        // zero.
        EXPECT_EQ(v.Scaled(), c.Escalado) << c.Texto;
        EXPECT_EQ(pFiltraNumero(c.Texto).Scaled(), c.Escalado) << c.Texto;
    }
}

TEST(Valores, CodigoDePagina1252) {
    std::string a;
    ASSERT_TRUE(fUtf8ParaAnsi("Ação €", a));
    // In Windows-1252 each of these characters takes one byte: ç is E7, ã is E3 and the euro sign
    // is 80.
    EXPECT_EQ(a, "A\xE7\xE3o \x80");
    EXPECT_EQ(fAnsiParaUtf8(a), "Ação €");
    EXPECT_FALSE(fUtf8ParaAnsi("\u2603", a));
    // E7 opens a three-byte UTF-8 sequence, so it is invalid alone, although it is a whole ç in
    // Windows-1252.
    EXPECT_FALSE(fUtf8Valido("\xE7"));
    EXPECT_TRUE(fUtf8Valido("ç"));
}

// ------------------------------------------------------------ runner

class Importador : public ::testing::Test {
protected:
    fs::path FPasta;
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process can reuse the name because TearDown removes the folder.
        FPasta = fs::temp_directory_path() / ("importacao_script_" + std::to_string(::getpid()));
        fs::create_directories(FPasta);
    }
    void TearDown() override { fs::remove_all(FPasta); }
    std::string Grava(const std::string& prNome, const std::string& prTexto) {
        const fs::path p = FPasta / prNome;
        // Binary mode writes line breaks and raw bytes exactly as given. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(p, std::ios::binary) << prTexto;
        return p.string();
    }
};

TEST_F(Importador, CriaEPossuiOInterpretador) {
    TImportadorQDR i(nullptr);
    ASSERT_NE(i.RAI, nullptr);
    EXPECT_EQ(i.RAI->Owner(), &i);
    EXPECT_EQ(i.RAI->Programa().Count(), 0);
}

TEST_F(Importador, CarregaERodaOScript) {
    TImportadorQDR i(nullptr);
    // The file has a UTF-8 byte order mark, a leading comment line and CRLF breaks; none of them
    // may upset the run or the accented text.
    ASSERT_TRUE(i.LoadScript(Grava("01.pas", "\xEF\xBB\xBF//$01 EMPRESAS\r\nbegin\r\n  Saida('ação');\r\nend.\r\n")));
    std::string wSaida;
    i.RAI->OnGetValue = [&](TObject*, const std::string&, Variant&, const TArgs& a, bool& d) {
        wSaida = a.Values[0].AsString();
        d = true;
    };
    i.RAI->Run();
    EXPECT_EQ(wSaida, "ação");
}

TEST_F(Importador, ScriptEmCodigoDePaginaDoWindows) {
    TImportadorQDR i(nullptr);
    // E3 followed by "o" is not valid UTF-8, so the loader has to read the file as Windows-1252,
    // where that byte is ã.
    ASSERT_TRUE(i.LoadScript(Grava("02.pas", "Saida('Jo\xE3o');\r\n")));
    EXPECT_EQ(i.RAI->Programa()[0], "Saida('João');");
}

TEST_F(Importador, ArquivoAusenteMostraODialogoUmaVezEMantemOTexto) {
    // Never passed to the importer: while it exists it receives the dialogs by itself, so it must
    // be created before the failing load.
    TRespondedorRoteirizado wDialogos;
    TImportadorQDR i(nullptr);
    const std::string wAusente = (FPasta / "nao_existe.pas").string();
    EXPECT_FALSE(i.LoadScript(wAusente));
    ASSERT_EQ(wDialogos.Dialogos().size(), 1u);
    const TDialogoQDR& d = wDialogos.Dialogos()[0];
    EXPECT_EQ(d.Tipo, mtError);
    EXPECT_EQ(d.Botoes, TMsgDlgButtons{mbOK});
    // Compares only the start, since the rest carries the error's details; the next check asks
    // just that the path be among them.
    EXPECT_EQ(d.Texto.rfind("Erro em TImportadorQDR.LoadScript\r\nException ", 0), 0u) << d.Texto;
    EXPECT_NE(d.Texto.find(wAusente), std::string::npos);
    EXPECT_EQ(i.RAI->Programa().Count(), 0);

    // Loads a good script first, so that the failed load after it has a text to lose; the earlier
    // failure began with an empty program and could not show this.
    ASSERT_TRUE(i.LoadScript(Grava("03.pas", "Saida(1)")));
    EXPECT_FALSE(i.LoadScript(FPasta.string()));  // a folder is no script
    ASSERT_EQ(i.RAI->Programa().Count(), 1);
    EXPECT_EQ(i.RAI->Programa()[0], "Saida(1)");
}

// The hooks around a long search run inside batch imports: they must neither stop the run with a
// dialog nor report a progress of their own (the run's progress is the run's).
TEST(Barra, GanchosNaoPerguntamNemMostramProgresso) {
    // Records both dialogs and progress reports, so the two empty lists at the end prove that the
    // hooks caused neither.
    TRespondedorRoteirizado wDialogos;
    pInicializaBarra("Procurando", "empresas");
    pFinalizaBarra();
    EXPECT_TRUE(wDialogos.Dialogos().empty());
    EXPECT_TRUE(wDialogos.Progressos().empty());
}

}  // namespace
