// The script interpreter: each construct through a table of programs, the value request
// of undeclared names, the error record, and malformed scripts that must end in a clear
// error (never a crash, never a hang).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "QDRPackagesComponents/ParserScanner.h"

namespace {

// Runs prFonte; "Saida(x, …)" appends its arguments' texts (joined by ",") to the output,
// entries separated by "|"; "Dobro(n)" gives 2n; "Nada" answers without a value; any other
// name is left unanswered.
struct TExecucao {
    // Filled while the script runs, so it keeps what was shown before a run-time error; a script
    // refused at parsing leaves it empty.
    std::string Saida;
    std::vector<std::string> Pedidos;  // names as the interpreter handed them
    std::string Erro;
    // Stays 0 when the run ends without an EParserError; script lines count from 1.
    int Linha = 0;
    std::string Fonte;
};

// Builds a new interpreter per call, so no variable or error record passes from one script to the
// next. The step limit turns an endless loop into an error instead of a hung test. Exceptions
// other than EParserError are not caught here: they leave the function and fail the calling test.
TExecucao Executa(const std::string& prFonte, int64_t prLimitePassos = 100000) {
    TExecucao r;
    TParserProgram p(nullptr);
    p.Programa().SetText(prFonte);
    p.LimitePassos = prLimitePassos;
    // The lambda holds r by reference, which works because p is declared after r and is destroyed
    // first. Leaving prDone untouched is how a name is refused: the interpreter then reports it as
    // undeclared.
    p.OnGetValue = [&r](TObject*, const std::string& prNome, Variant& prValor, const TArgs& prArgs, bool& prDone) {
        // Recorded before the name is looked at, so a name that gets no answer is listed too.
        // Saida(1, 2) gives "Saida/2".
        r.Pedidos.push_back(prNome + "/" + std::to_string(prArgs.Count));
        if (Cmp("Saida", prNome)) {
            std::string s;
            for (int i = 0; i < prArgs.Count; ++i) s += (i ? "," : "") + prArgs.Values[i].AsString();
            // The separator depends on the text so far, not on the number of calls: Saida('')
            // followed by Saida('a') gives "a", not "|a".
            r.Saida += (r.Saida.empty() ? "" : "|") + s;
            prDone = true;
        } else if (Cmp("Dobro", prNome)) {
            prValor = Variant(prArgs.Values[0].AsInt64() * 2);
            prDone = true;
        } else if (Cmp("Nada", prNome)) {
            // prValor is left as it came. The case "resultado_vazio" relies on this: the
            // unassigned value joins as empty text, giving "[]".
            prDone = true;
        } else if (Cmp("Falha", prNome)) {
            // Throws a plain Exception, not an EParserError, so that the interpreter has to add
            // the line and convert it. The case "curto_circuito" also uses it as a tripwire: if
            // the right operand of a decided "and" or "or" were evaluated, the run would end in an
            // error.
            throw Exception("falhou: " + prArgs.Values[0].AsString());
        } else if (Cmp("Alem", prNome)) {
            // reading beyond the arguments passed gives an unassigned value
            prValor = Variant(prArgs.Values[5].IsEmpty() && prArgs.Values[-1].IsEmpty());
            prDone = true;
        }
    };
    try {
        p.Run();
    } catch (const EParserError& e) {
        r.Erro = e.Mensagem();
        r.Linha = e.Linha();
        r.Fonte = e.TextoFonte();
        // The error can be read from the exception or from the interpreter after the run, and both
        // must agree. Since the check sits in this helper, each failing script of the tables
        // covers it.
        EXPECT_EQ(p.ErroLinha(), e.Linha());
        EXPECT_EQ(p.ErroMensagem(), e.Mensagem());
        EXPECT_EQ(p.ErroTextoFonte(), e.TextoFonte());
        EXPECT_NE(std::string(e.what()).find("Linha : " + std::to_string(e.Linha())), std::string::npos);
    }
    return r;
}

struct TCasoPrograma {
    // Becomes the last part of the test's name, so it must be unique in its table and hold just
    // letters, digits and underscores, as GoogleTest requires.
    const char* Id;
    const char* Fonte;
    const char* Saida;
};

// Some results fix a choice that is easy to change by accident. Length('ação') is 4, counting
// characters, though the text takes 6 bytes in UTF-8. Round(2.5) is 3, not the even neighbour 2.
// In "for_vazio" the control variable keeps its initial 0 because a loop without turns does not
// assign it. In "precedencia_mista", 2 * (3 + 4) mod 5 goes left to right: 14 mod 5 = 4.
const TCasoPrograma cProgramas[] = {
    {"vazio", "", ""},
    {"so_comentarios", "//$01 EMPRESAS\n//&EMPRESAS\n//@ARQ=\\dados\\DDDD\\FUNC.db\n//# nota\n", ""},
    {"bloco_com_ponto", "begin Saida(1); end.", "1"},
    {"program_e_var", "program teste; var a: Integer; begin a := 5; Saida(a) end.", "5"},
    {"sem_bloco", "Saida('a'); Saida('b')", "a|b"},
    {"var_tipos_iniciais",
     "var i: Integer; s: string; b: Boolean; r: Double; c: Currency; v: Variant;\n"
     "begin Saida(i, '[' + s + ']', b, r, c) end.",
     "0,[],False,0,0"},
    {"var_sem_tipo", "var a, b; begin a := 1; b := 'x'; Saida(a, b) end.", "1,x"},
    {"var_no_meio", "Saida(1); var z: Integer; z := 3; Saida(z)", "1|3"},
    {"nomes_sem_caixa", "VAR Conta: integer; BEGIN conta := 2; SAIDA(CONTA) END.", "2"},
    {"if_then", "if 1 < 2 then Saida('sim')", "sim"},
    {"if_else", "if 1 > 2 then Saida('sim') else Saida('nao')", "nao"},
    {"if_aninhado_else", "if true then if false then Saida(1) else Saida(2)", "2"},
    {"if_vazio", "if true then else Saida(1); Saida(2)", "2"},
    {"while", "var i: Integer; begin i := 0; while i < 3 do begin Saida(i); i := i + 1 end end.", "0|1|2"},
    {"repeat", "var i: Integer; begin i := 5; repeat Saida(i); i := i - 2 until i < 0 end.", "5|3|1"},
    {"for_to", "var i: Integer; for i := 1 to 3 do Saida(i)", "1|2|3"},
    {"for_downto", "var i: Integer; for i := 3 downto 1 do Saida(i)", "3|2|1"},
    {"for_vazio", "var i: Integer; for i := 3 to 1 do Saida(i); Saida('fim', i)", "fim,0"},
    {"break_continue",
     "var i: Integer; for i := 1 to 10 do begin if i = 2 then continue; if i = 4 then break; Saida(i) end", "1|3"},
    {"repeat_break", "var i: Integer; begin i := 0; repeat i := i + 1; if i = 2 then break until false; Saida(i) end",
     "2"},
    {"exit", "Saida(1); exit; Saida(2)", "1"},
    {"chamada_aninhada", "Saida(Dobro(Dobro(3)) + 1)", "13"},
    {"chamada_sem_parenteses", "Nada; Nada(); Saida('ok')", "ok"},
    {"resultado_vazio", "var v; v := Nada; Saida('[' + v + ']')", "[]"},
    {"argumentos_alem", "Saida(Alem(1))", "True"},
    {"precedencia", "Saida(1 + 2 * 3, (1 + 2) * 3, 10 - 4 - 3, 2 * 3 mod 4, -2 * 3, 7 div 2, 7 mod 3)",
     "7,9,3,2,-6,3,1"},
    {"precedencia_mista", "Saida(1 + 2 * 3 - 4 / 2, 'a' + 1 * 2, 2 * (3 + 4) mod 5, 1 < 2 + 0)", "5,a2,4,True"},
    {"divisao_real", "Saida(7 / 2, 1.5 * 2, 1e3)", "3.5,3,1000"},
    {"comparacoes", "Saida(1 = 1, 1 <> 1, 2 >= 2, 'a' < 'b', 'abc' = 'abc', 3 <= 2)",
     "True,False,True,True,True,False"},
    {"e_ou_nao", "Saida((1 < 2) and (2 < 3), (1 > 2) or (2 > 3), not (1 = 1), not false and true)",
     "True,False,False,True"},
    {"curto_circuito", "if (1 > 2) and Falha('x') then Saida(1); if (1 < 2) or Falha('y') then Saida(2)", "2"},
    {"bits", "Saida(6 and 3, 6 or 1, not 0)", "2,7,-1"},
    {"concatenacao", "Saida('a' + 'b' + 1 + 2.5)", "ab12.5"},
    {"texto_numero", "Saida('12' * 2, '3' - 1, '1.5' * 2, '10' = 10)", "24,2,3,True"},
    {"literais_texto", "Saida('it''s', 'a'#65'b', #13 = #13, '')", "it's,aAb,True,"},
    {"literais_numero", "Saida(0, 42, $FF, 3.25, -7)", "0,42,255,3.25,-7"},
    {"acentos", "Saida('São Paulo' + ' – ção')", "São Paulo – ção"},
    {"comentarios_bloco", "{ um }\nSaida(1); (* dois\n tres *) Saida(2) // fim", "1|2"},
    {"embutidas",
     "Saida(IntToStr(5) + 'x', StrToInt(' 12 ') + 1, StrToIntDef('a', -1), Length('ação'), Copy('abcdef', 2, 3),"
     " Pos('cd', 'abcdef'), UpperCase('abç'), Trim('  t '), Round(2.5), Trunc(-2.7), Abs(-3))",
     "5x,13,-1,4,bcd,3,ABÇ,t,3,-2,3"},
    {"copy_limites", "Saida(Copy('abc', 0, 2), Copy('abc', 3, 10), Copy('abc', 9, 1), Copy('abc', 1, -1))", "ab,c,,"},
    {"ponto_e_virgulas", ";;begin ;; Saida(1);; end;;", "1"},
};

class ProgramaTeste : public ::testing::TestWithParam<TCasoPrograma> {};

TEST_P(ProgramaTeste, DaASaidaEsperada) {
    const TExecucao r = Executa(GetParam().Fonte);
    // Checked apart from the output, since a script that stops with an error may already have
    // shown the expected text.
    EXPECT_EQ(r.Erro, "") << "linha " << r.Linha;
    EXPECT_EQ(r.Saida, GetParam().Saida);
}

INSTANTIATE_TEST_SUITE_P(Construcoes, ProgramaTeste, ::testing::ValuesIn(cProgramas),
                         [](const auto& i) { return std::string(i.param.Id); });

TEST(Interpretador, NomeDesconhecidoVaiAoEventoComArgumentosAvaliados) {
    const TExecucao r = Executa("var x: Integer;\nbegin\n  x := 2;\n  pSetTabelaQDR('KRH_' + 'X', x * 3);\nend.");
    // One request for the whole script: the declared x is resolved by the interpreter and does not
    // reach the event.
    ASSERT_EQ(r.Pedidos.size(), 1u);
    EXPECT_EQ(r.Pedidos[0], "pSetTabelaQDR/2");
    EXPECT_EQ(r.Erro, "Identificador não declarado 'pSetTabelaQDR'");
    EXPECT_EQ(r.Linha, 4);
    // The source line comes without its indentation: the script has two spaces before the name.
    EXPECT_EQ(r.Fonte, "pSetTabelaQDR('KRH_' + 'X', x * 3);");
}

// Matching ignores case, but the event gets the script's own spelling, so a host has to compare
// names with Cmp rather than with ==.
TEST(Interpretador, NomeComoEscritoNoScript) {
    const TExecucao r = Executa("SAIDA(1); sAiDa(2)");
    EXPECT_EQ(r.Pedidos, (std::vector<std::string>{"SAIDA/1", "sAiDa/1"}));
}

TEST(Interpretador, SemEventoTodoNomeENaoDeclarado) {
    TParserProgram p(nullptr);
    p.Programa().SetText("\npGrava;");
    EXPECT_THROW(p.Run(), EParserError);
    EXPECT_EQ(p.ErroLinha(), 2);
    EXPECT_EQ(p.ErroMensagem(), "Identificador não declarado 'pGrava'");
}

TEST(Interpretador, ExcecaoDoEventoTerminaARodadaComALinha) {
    const TExecucao r = Executa("Saida(1);\n\nFalha('abc');\nSaida(2)");
    // The statement before the failure has taken effect and is not undone; the one after it does
    // not run.
    EXPECT_EQ(r.Saida, "1");
    EXPECT_EQ(r.Erro, "falhou: abc");
    EXPECT_EQ(r.Linha, 3);
}

// The text is parsed to its end before anything runs. The first line is correct on its own, yet
// shows nothing, because the second lacks a ';' between its two calls.
TEST(Interpretador, ErroDeSintaxeNadaExecuta) {
    const TExecucao r = Executa("Saida(1);\nSaida(2) Saida(3)");
    EXPECT_EQ(r.Saida, "");
    EXPECT_EQ(r.Linha, 2);
}

// The error record stays on the interpreter after a failed run, so a later run on the same object
// has to reset it, or a host would read the old error as a new one.
TEST(Interpretador, RodadaComSucessoLimpaOErro) {
    TParserProgram p(nullptr);
    p.Programa().SetText("x");
    EXPECT_THROW(p.Run(), EParserError);
    EXPECT_EQ(p.ErroLinha(), 1);
    p.Programa().SetText("begin end.");
    p.Run();
    EXPECT_EQ(p.ErroLinha(), 0);
    EXPECT_EQ(p.ErroMensagem(), "");
}

TEST(Interpretador, DonoLiberaOInterpretador) {
    TComponent wDono(nullptr);
    // There is no delete for this pointer because the owner frees it when wDono leaves scope;
    // deleting it through both would free it twice.
    auto* p = new TParserProgram(&wDono);
    EXPECT_EQ(p->Owner(), &wDono);
    EXPECT_EQ(wDono.ComponentCount(), 1);
}

TEST(Interpretador, Cmp) {
    EXPECT_TRUE(Cmp("pSetTabelaQDR", "PSETTABELAQDR"));
    EXPECT_TRUE(Cmp("pGrava", "pgrava"));
    // A common beginning is not a match, whichever of the two names is the longer.
    EXPECT_FALSE(Cmp("pGrava", "pGravar"));
    EXPECT_FALSE(Cmp("pGrava", "pGrav"));
}

// Errors with the line they name.
struct TCasoErro {
    const char* Id;
    const char* Fonte;
    int Linha;
    const char* Mensagem;  // a part of the message
};

const TCasoErro cErros[] = {
    {"variavel_nao_declarada", "begin\n  x := 1\nend.", 2, "Identificador não declarado 'x'"},
    {"redeclarada", "var a: Integer;\nvar a: string;", 2, "redeclarado 'a'"},
    {"tipo_desconhecido", "var a: Coisa;", 1, "Tipo desconhecido 'Coisa'"},
    {"falta_end", "begin\n  Saida(1);\n", 2, "Esperado 'end'"},
    {"falta_then", "if 1 = 1\n Saida(1)", 2, "Esperado 'then'"},
    {"falta_ponto_virgula", "Saida(1)\nSaida(2)", 2, "Esperado ';'"},
    {"texto_sem_fim", "Saida(1);\nSaida('abc);", 2, "apóstrofo"},
    {"comentario_sem_fim", "Saida(1);\n{ aberto\n\n", 2, "Comentário sem fim"},
    {"caractere_invalido", "Saida(1);\nSaida(1 @ 2)", 2, "Caractere inválido '@'"},
    {"divisao_por_zero", "var a: Integer;\na := 0;\nSaida(1 div a)", 3, "Divisão por zero"},
    {"divisao_real_por_zero", "Saida(1 / 0)", 1, "Divisão por zero"},
    {"mod_por_zero", "Saida(5 mod 0)", 1, "Divisão por zero"},
    {"estouro_inteiro", "Saida(9223372036854775807 + 1)", 1, "Estouro numérico"},
    {"numero_grande", "Saida(99999999999999999999)", 1, "Número grande demais"},
    {"real_grande", "Saida(1e999)", 1, "Número grande demais"},
    {"texto_nao_numero", "Saida('abc' * 2)", 1, "'abc' não é um número"},
    {"div_de_reais", "Saida(1.5 div 2)", 1, "exige números inteiros"},
    {"variavel_como_funcao", "var a: Integer;\nSaida(a(1))", 2, "não é uma função"},
    {"variavel_sem_atribuicao", "var a: Integer;\na;", 2, "Esperado ':='"},
    {"break_fora_de_laco", "Saida(1);\nbreak", 2, "fora de um laço"},
    {"for_sem_variavel", "for i := 1 to 2 do Saida(i)", 1, "Variável de controle não declarada 'i'"},
    {"for_limite_texto", "var i: Integer;\nfor i := 1 to 'x' do Saida(i)", 2, "não é um número"},
    {"texto_depois_do_fim", "begin end.\nSaida(1)", 2, "após o fim"},
    {"parentese_sem_fechar", "Saida((1 + 2)", 1, "Esperado ')'"},
    {"expressao_incompleta", "Saida(1 +", 1, "Expressão"},
    {"embutida_parametros", "Saida(Copy('a'))", 1, "Copy: Número de parâmetros inválido!"},
    {"embutida_conversao", "Saida(StrToInt('x1'))", 1, "StrToInt"},
    {"palavra_reservada_como_nome", "var end: Integer;", 1, "Esperado um identificador"},
};

class ErroTeste : public ::testing::TestWithParam<TCasoErro> {};

TEST_P(ErroTeste, DizALinhaEOMotivo) {
    const TExecucao r = Executa(GetParam().Fonte);
    // The line must match exactly, while the message is searched for a part, so the words around
    // that part may change.
    EXPECT_EQ(r.Linha, GetParam().Linha) << r.Erro;
    EXPECT_NE(r.Erro.find(GetParam().Mensagem), std::string::npos) << r.Erro;
}

INSTANTIATE_TEST_SUITE_P(Erros, ErroTeste, ::testing::ValuesIn(cErros),
                         [](const auto& i) { return std::string(i.param.Id); });

// Malformed or hostile scripts: each must end (quickly) with a clear error, never crash.
std::string Repete(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

struct TCasoMalformado {
    std::string Id;
    // A std::string, unlike the other tables' const char*, because several sources are built at
    // run time and some hold a NUL byte, which would cut a C string short.
    std::string Fonte;
};

// The cases need different limits. "texto_crescente" doubles its text each turn and would reach
// 2^30 characters after 30 turns, long before 100000 steps, so the step limit alone comes too
// late. The "_demais" cases would exhaust the stack of a recursive parser without a nesting limit.
// In "nul", the 18 is the literal's length with its NUL (9 + 1 + 8) and must follow any change to
// that text.
std::vector<TCasoMalformado> Malformados() {
    std::string wBinario;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int i = 0; i < 256; ++i) wBinario += static_cast<char>(i);
    return {
        {"laco_sem_fim_while", "while true do ;"},
        {"laco_sem_fim_repeat", "repeat until false"},
        {"laco_sem_fim_chamadas", "while 1 = 1 do Nada"},
        {"for_enorme", "var i: Integer; for i := 1 to 9223372036854775807 do ;"},
        {"parenteses_demais", "Saida(" + Repete("(", 100000) + "1" + Repete(")", 100000) + ")"},
        {"blocos_demais", Repete("begin ", 100000) + Repete("end ", 100000)},
        {"ifs_demais", Repete("if true then ", 100000) + "Saida(1)"},
        {"chamadas_demais", Repete("Dobro(", 50000) + "1" + Repete(")", 50000)},
        {"nots_demais", "Saida(" + Repete("not ", 100000) + "true)"},
        {"sinais_demais", "Saida(" + Repete("-", 100000) + "1)"},
        {"texto_crescente", "var s: string; begin s := 'x'; while true do s := s + s end."},
        {"binario", wBinario},
        {"nul", std::string("Saida(1);\0Saida(2)", 18)},
        {"so_simbolos", ":= := ;; ) ( , . .. [ ]"},
        {"end_solto", "end."},
        {"until_solto", "until true"},
        {"else_solto", "else Saida(1)"},
        {"var_incompleto", "var"},
        {"var_virgula", "var a,"},
        {"for_incompleto", "var i: Integer; for i :="},
        {"chamada_aberta", "Saida(1, 2,"},
        {"hex_vazio", "Saida($)"},
        {"cerquilha_sem_numero", "Saida(#)"},
        {"cerquilha_grande", "Saida(#99999999)"},
        {"numero_com_letra", "Saida(12abc)"},
        {"program_sem_nome", "program ;"},
    };
}

class MalformadoTeste : public ::testing::TestWithParam<TCasoMalformado> {};

TEST_P(MalformadoTeste, TerminaComErroClaro) {
    const TExecucao r = Executa(GetParam().Fonte, 100000);
    EXPECT_FALSE(r.Erro.empty());
    EXPECT_GE(r.Linha, 1);
}

INSTANTIATE_TEST_SUITE_P(Malformados, MalformadoTeste, ::testing::ValuesIn(Malformados()),
                         [](const auto& i) { return i.param.Id; });

// Random sequences of the language's tokens and random bytes: whatever comes out, the run
// ends, and an error names a line of the text.
TEST(Interpretador, SequenciasAleatoriasNuncaDerrubam) {
    // "//x\n" carries its own line break; without it, the comment would swallow the tokens that
    // follow.
    const std::vector<std::string> cTokens = {
        "begin", "end",    "if",      "then",   "else",  "while",    "do",    "repeat", "until", "for",
        "to",    "downto", "var",     "i",      "x",     ":=",       "(",     ")",      ",",     ";",
        "1",     "0",      "'a'",     "''",     "+",     "-",        "*",     "/",      "div",   "mod",
        "=",     "<>",     "<",       ">=",     "and",   "or",       "not",   "Saida",  "Dobro", "Nada",
        ".",     ":",      "Integer", "string", "break", "continue", "exit",  "#65",    "$F",    "1.5",
        "{c}",   "true",   "false",   "nil",    "Copy",  "Length",   "Falha", "\n",     "//x\n", "program"};
    // The fixed seed gives the same scripts on each run, so a failure can be repeated.
    std::mt19937 wGerador(20251229);
    for (int k = 0; k < 4000; ++k) {
        // Odd rounds declare i and x, so that assignments and loops on them get past the
        // undeclared-name error and reach execution.
        std::string wFonte = k % 2 ? "var i, x: Integer;\n" : "";
        const int n = 1 + static_cast<int>(wGerador() % 40);
        for (int t = 0; t < n; ++t) {
            const std::string& tok = cTokens[wGerador() % cTokens.size()];
            wFonte += tok + " ";
        }
        const TExecucao r = Executa(wFonte, 5000);
        // A random script may happen to be valid, so success is accepted.
        if (!r.Erro.empty()) {
            EXPECT_GE(r.Linha, 1) << wFonte;
        }
    }
    for (int k = 0; k < 500; ++k) {
        std::string wFonte(1 + wGerador() % 200, ' ');
        for (char& c : wFonte) c = static_cast<char>(wGerador() % 256);
        // The result is dropped on purpose: the call has to return, and the checks inside Executa
        // still apply.
        Executa(wFonte, 5000);
    }
}

TEST(Interpretador, LimiteDePassosDizOMotivo) {
    const TExecucao r = Executa("var i: Integer;\nwhile true do\n  i := i + 1", 1000);
    EXPECT_NE(r.Erro.find("limite de 1000 passos"), std::string::npos) << r.Erro;
}

// A stop asked from outside ends an endless loop at the line it is on; a run not asked goes on.
TEST(Interpretador, InterromperTerminaOLacoNaLinhaEmQueEsta) {
    TParserProgram p(nullptr);
    p.Programa().SetText("var i: Integer;\nbegin\n  while true do\n    i := i + 1;\nend.");
    int wPerguntas = 0;
    // Answers yes at the 50th question. The count checked below shows that the interpreter asks
    // again as the loop goes on and stops asking once told to stop.
    p.Interromper = [&wPerguntas] { return ++wPerguntas == 50; };
    EXPECT_THROW(p.Run(), EParserError);
    EXPECT_EQ(p.ErroMensagem(), "Execução interrompida");
    EXPECT_TRUE(p.ErroLinha() == 3 || p.ErroLinha() == 4) << p.ErroLinha();
    EXPECT_EQ(wPerguntas, 50);
    // The same interpreter runs again after an interruption. Its step limit is left at the
    // default, which has to let these 100000 turns through.
    p.Programa().SetText("var i: Integer;\nbegin\n  for i := 1 to 100000 do\n    ;\nend.");
    p.Interromper = [] { return false; };
    EXPECT_NO_THROW(p.Run());
}

// A long sum or concatenation is one level of nesting, not one per operand.
TEST(Interpretador, CadeiaLongaNaoEAninhamento) {
    EXPECT_EQ(Executa("Saida(1" + Repete(" + 1", 100000) + ")").Saida, "100001");
    EXPECT_EQ(Executa("Saida(''" + Repete(" + 'ab'", 1000) + ")").Saida, Repete("ab", 1000));
    // Also fixes the grouping from the left: (2 - 1) - 1 is 0, while 2 - (1 - 1) would be 2.
    EXPECT_EQ(Executa("Saida(2" + Repete(" * 1", 1000) + " - 1 - 1)").Saida, "0");
}

// Nesting well inside the limit (200 levels) runs to the end; past it, the script is refused
// with the reason instead of running.
TEST(Interpretador, AninhamentoDentroDoLimiteRodaEAlemDeleERecusado) {
    // Both values keep clear of 200 itself because the surrounding block or call may take levels
    // of its own.
    for (const int wNiveis : {150, 250}) {
        SCOPED_TRACE(wNiveis);
        const bool wCabe = wNiveis < 200;
        const TExecucao b =
            Executa("begin " + Repete("begin ", wNiveis) + "Saida(1); " + Repete("end; ", wNiveis) + " end.");
        const TExecucao e = Executa("Saida(" + Repete("(", wNiveis) + "7" + Repete(")", wNiveis) + ")");
        for (const auto& [r, wSaida] : {std::pair{&b, "1"}, std::pair{&e, "7"}}) {
            // Past the limit even the innermost call must show nothing, since the refusal comes
            // before execution.
            EXPECT_EQ(r->Saida, wCabe ? wSaida : "") << r->Erro;
            if (wCabe)
                EXPECT_EQ(r->Erro, "");
            else
                EXPECT_NE(r->Erro.find("aninhados demais (mais de 200 níveis)"), std::string::npos) << r->Erro;
        }
    }
}

}  // namespace
