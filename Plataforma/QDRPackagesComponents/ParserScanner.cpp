// The import scripts' interpreter: a scanner, a recursive-descent parser building a small
// tree, and a walker over that tree. The whole program is parsed before anything runs, so
// a syntax error never leaves a script half-run. Nesting is bounded while parsing (the
// walker's recursion follows the tree), steps while running, texts in size.
#include "ParserScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <new>

namespace {

// Turns a script text into actions on a host program. Run joins the program's lines and passes
// them through Tokeniza and TParser, which resolves each variable name to a slot number in a
// shared list; TExecutor then copies that list's initial values and walks the tree. A name that is
// neither a variable nor a built-in is left for run time, when Chama offers it to the owner's
// OnGetValue. Each stage reports trouble through Erro, and Run turns that into the line, message
// and source text of an EParserError.
constexpr size_t cMaiorTexto = 64u * 1024u * 1024u;  // a text this long is a runaway loop

// Raised inside the interpreter; Run turns it into the EParserError of its line.
struct TErroScript {
    int Linha;
    std::string Mensagem;
};

// Being noreturn, it may stand as the last statement of a function that returns a value, or of a
// switch case, with no return or break after it.
[[noreturn]] void Erro(int prLinha, const std::string& prMensagem) {
    throw TErroScript{prLinha, prMensagem};
}

std::string Maiusculas(const std::string& s) {
    std::string r = s;
    // The cast to unsigned char is needed because toupper is undefined for the negative values
    // that bytes of accented UTF-8 letters have where char is signed.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// ---------------------------------------------------------------- scanner

enum class TTok { Fim, Nome, Inteiro, Real, Texto, Simbolo };

// Tipo tells which field counts: Inteiro and Real hold a number's value, Texto the rest. A number
// leaves Texto empty, so messages cannot quote it from here.
struct TToken {
    TTok Tipo = TTok::Fim;
    std::string Texto;  // the name or symbol as written; the text literal's value
    int64_t Inteiro = 0;
    double Real = 0;
    int Linha = 1;
};

// Writes one to three bytes, enough for the codes up to 0xFFFF that the scanner lets through. Code
// 233 (0xE9) takes the middle branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
void AcrescentaUtf8(std::string& s, unsigned prCodigo) {
    if (prCodigo < 0x80) {
        s += static_cast<char>(prCodigo);
    } else if (prCodigo < 0x800) {
        s += static_cast<char>(0xC0 | (prCodigo >> 6));
        s += static_cast<char>(0x80 | (prCodigo & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (prCodigo >> 12));
        s += static_cast<char>(0x80 | ((prCodigo >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (prCodigo & 0x3F));
    }
}

// A number from prFonte[i] on (decimal, real with '.' or an exponent, or $hex) into t; the
// position after it.
size_t LeNumero(const std::string& prFonte, size_t i, int wLinha, TToken& t) {
    const size_t n = prFonte.size();
    // Offsets count from the current i, which is captured by reference, so olha(0) follows each
    // advance below; past the end it reads as '\0' and matches nothing.
    auto olha = [&](size_t k) -> char { return i + k < n ? prFonte[i + k] : '\0'; };
    const char c = prFonte[i];
    const size_t wIni = i;
    if (c == '$') {
        ++i;
        uint64_t v = 0;
        size_t wDigitos = 0;
        while (i < n && std::isxdigit(static_cast<unsigned char>(prFonte[i]))) {
            // Tested before the multiplication: at the largest v allowed, v * 16 + 15 is exactly
            // INT64_MAX. So $7FFFFFFFFFFFFFFF is read, and $8000000000000000 raises at its last
            // digit.
            if (v > (uint64_t(INT64_MAX) >> 4)) Erro(wLinha, "Número grande demais");
            const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(prFonte[i])));
            // For "$1F" v goes 1, then 1 * 16 + 15 = 31.
            v = v * 16 + static_cast<uint64_t>(d <= '9' ? d - '0' : d - 'a' + 10);
            ++i;
            ++wDigitos;
        }
        if (wDigitos == 0) Erro(wLinha, "Número hexadecimal inválido");
        t.Tipo = TTok::Inteiro;
        t.Inteiro = static_cast<int64_t>(v);
    } else {
        while (i < n && std::isdigit(static_cast<unsigned char>(prFonte[i]))) ++i;
        bool wReal = false;
        // The point belongs to the number only when a digit follows. In "1..5" the 1 stays an
        // integer and ".." becomes a symbol; in "x := 1." the point is left to close the program.
        if (olha(0) == '.' && std::isdigit(static_cast<unsigned char>(olha(1)))) {
            wReal = true;
            ++i;
            while (i < n && std::isdigit(static_cast<unsigned char>(prFonte[i]))) ++i;
        }
        if (olha(0) == 'e' || olha(0) == 'E') {
            size_t k = 1;
            if (olha(k) == '+' || olha(k) == '-') ++k;
            // The exponent is taken only when complete. In "2e" or "2e+" the position stays before
            // the 'e', and the letter test at the end of the function then raises.
            if (std::isdigit(static_cast<unsigned char>(olha(k)))) {
                wReal = true;
                i += k;
                while (i < n && std::isdigit(static_cast<unsigned char>(prFonte[i]))) ++i;
            }
        }
        const std::string wTexto = prFonte.substr(wIni, i - wIni);
        if (wReal) {
            t.Tipo = TTok::Real;
            // whatever the process locale, "." is the decimal point of the language
            const auto [wAte, wErro] = std::from_chars(wTexto.data(), wTexto.data() + wTexto.size(), t.Real);
            if (wErro == std::errc::result_out_of_range) Erro(wLinha, "Número grande demais: " + wTexto);
            // The whole text must be consumed, or a partly read number would pass unnoticed.
            if (wErro != std::errc() || wAte != wTexto.data() + wTexto.size())
                Erro(wLinha, "Número inválido: " + wTexto);
            if (!std::isfinite(t.Real)) Erro(wLinha, "Número grande demais: " + wTexto);
        } else {
            t.Tipo = TTok::Inteiro;
            int64_t v = 0;
            for (char d : wTexto) {
                // Both steps are checked, so 9223372036854775807 is read and 9223372036854775808
                // raises. The sign is not part of the literal: "-5" is the symbol "-" followed by
                // 5.
                if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, d - '0', &v))
                    Erro(wLinha, "Número grande demais: " + wTexto);
            }
            t.Inteiro = v;
        }
    }
    // A letter or underscore glued to a number is an error here, instead of a second token:
    // "12abc" raises showing "12a".
    if (i < n && (std::isalpha(static_cast<unsigned char>(prFonte[i])) || prFonte[i] == '_'))
        Erro(wLinha, "Número inválido: " + prFonte.substr(wIni, i - wIni + 1));
    return i;
}

// Splits the text into tokens in a single pass. The result always ends with one Fim token, which
// the parser relies on to have a current token at every moment.
std::vector<TToken> Tokeniza(const std::string& prFonte) {
    std::vector<TToken> wTokens;
    size_t i = 0;
    int wLinha = 1;
    const size_t n = prFonte.size();
    auto olha = [&](size_t k) -> char { return i + k < n ? prFonte[i + k] : '\0'; };
    while (i < n) {
        const char c = prFonte[i];
        if (c == '\n') {
            ++wLinha;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        // "//" to the end of the line; the package's directive lines (//$, //&, //@, //#) too.
        if (c == '/' && olha(1) == '/') {
            while (i < n && prFonte[i] != '\n') ++i;
            continue;
        }
        // Has to come before the symbols, where "(" would be taken alone. Each kind closes only
        // with its own mark and they do not nest; an unclosed one is reported at the line where it
        // opens, not at the end of the text.
        if (c == '{' || (c == '(' && olha(1) == '*')) {
            const int wInicio = wLinha;
            const bool wChave = c == '{';
            i += wChave ? 1 : 2;
            for (;;) {
                if (i >= n) Erro(wInicio, "Comentário sem fim");
                if (wChave && prFonte[i] == '}') {
                    ++i;
                    break;
                }
                if (!wChave && prFonte[i] == '*' && olha(1) == ')') {
                    i += 2;
                    break;
                }
                // Line breaks inside a comment still count, or every later error would point to
                // the wrong line.
                if (prFonte[i] == '\n') ++wLinha;
                ++i;
            }
            continue;
        }
        TToken t;
        t.Linha = wLinha;
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t wIni = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(prFonte[i])) || prFonte[i] == '_')) ++i;
            t.Tipo = TTok::Nome;
            t.Texto = prFonte.substr(wIni, i - wIni);
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '$') {
            i = LeNumero(prFonte, i, wLinha, t);
        } else if (c == '\'' || c == '#') {
            // 'text' with '' for a quote, #nn for a character by its code, joined when adjacent.
            t.Tipo = TTok::Texto;
            // Pieces that touch build one token: 'a'#13'b' is a single three-character text. A
            // blank between them ends it, and the next piece becomes a separate token.
            while (i < n && (prFonte[i] == '\'' || prFonte[i] == '#')) {
                if (prFonte[i] == '\'') {
                    ++i;
                    for (;;) {
                        if (i >= n || prFonte[i] == '\n') Erro(wLinha, "Texto sem o apóstrofo de fechamento");
                        if (prFonte[i] == '\'') {
                            // A doubled quote stands for one: 'it''s' gives it's. Any other quote
                            // closes the piece.
                            if (olha(1) == '\'') {
                                t.Texto += '\'';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        // Bytes are copied as they are, so UTF-8 letters in a text pass through
                        // unchanged.
                        t.Texto += prFonte[i++];
                    }
                } else {
                    ++i;
                    unsigned v = 0;
                    size_t wDigitos = 0;
                    while (i < n && std::isdigit(static_cast<unsigned char>(prFonte[i])) && wDigitos < 6) {
                        v = v * 10 + static_cast<unsigned>(prFonte[i] - '0');
                        ++i;
                        ++wDigitos;
                    }
                    // At least one digit is needed and 0xFFFF is the ceiling: #65 adds "A", #65536
                    // raises.
                    if (wDigitos == 0 || v > 0xFFFF) Erro(wLinha, "Código de caractere inválido após #");
                    AcrescentaUtf8(t.Texto, v);
                }
            }
        } else {
            static const char* const cDuplos[] = {":=", "<>", "<=", ">=", ".."};
            t.Tipo = TTok::Simbolo;
            // Two-character symbols are tried first; otherwise ":=" would be read as ":" and "=",
            // and "<=" as "<" and "=".
            for (const char* d : cDuplos)
                if (c == d[0] && olha(1) == d[1]) t.Texto = d;
            if (t.Texto.empty()) {
                if (std::string("+-*/=<>()[],;:.").find(c) == std::string::npos) {
                    const unsigned char u = static_cast<unsigned char>(c);
                    Erro(wLinha, u >= 0x20 && u < 0x7F ? std::string("Caractere inválido '") + c + "'"
                                                       : "Caractere inválido (código " + std::to_string(u) + ")");
                }
                t.Texto = std::string(1, c);
            }
            // Moves one or two characters, according to the symbol found.
            i += t.Texto.size();
        }
        wTokens.push_back(std::move(t));
    }
    TToken wFim;  // on the last line that holds something, where the reader looks
    wFim.Linha = wTokens.empty() ? 1 : wTokens.back().Linha;
    wTokens.push_back(wFim);
    return wTokens;
}

// ---------------------------------------------------------------- tree

enum class TOp { Soma, Sub, Mult, Div, IDiv, Mod, Igual, Dif, Menor, Maior, MenorIg, MaiorIg, E, Ou, Nao, Neg, Pos };

// A node of an expression. Tipo decides which of the other fields mean something; a node owns its
// operands, so dropping the root frees the whole expression.
struct TExpr {
    // Cadeia: operands of one level joined left to right (a + b - c), kept flat so that a
    // long sum or concatenation is not a deep tree.
    enum TTipo { Literal, Variavel, Chamada, Unaria, Binaria, Cadeia } Tipo;
    int Linha = 0;
    // Height of the subtree: 1 for a leaf, one more than the deepest operand otherwise. It bounds
    // how deep the walker will recurse.
    int Profundidade = 1;
    Variant Valor;                               // Literal
    // Slot in the variable list, fixed while parsing, so that no name is looked up at run time.
    int Indice = -1;                             // Variavel
    std::string Nome;                            // Chamada: the name as written
    std::vector<std::unique_ptr<TExpr>> Filhos;  // arguments; operands
    TOp Op = TOp::Soma;
    std::vector<TOp> Ops;     // Cadeia: the operator before each operand after the first
    std::vector<int> Linhas;  // Cadeia: the line of each operator
    bool Embutida = false;    // Chamada: a function of the language itself
    explicit TExpr(TTipo t, int l) : Tipo(t), Linha(l) {}
};

// A node of the statement tree, owning its expressions and inner statements.
struct TCmd {
    enum TTipo { Bloco, Atribui, Chama, Se, Enquanto, Repita, Para, Interrompe, Continua, Sai, Vazio } Tipo;
    int Linha = 0;
    int Indice = -1;  // Atribui, Para: the variable
    // E1 is the condition of Se, Enquanto and Repita, the value of Atribui, the call of Chama and
    // the start of Para; E2 is used by Para alone, for its end value.
    std::unique_ptr<TExpr> E1, E2;
    std::vector<std::unique_ptr<TCmd>> Cmds;  // Bloco, Repita; Se: then, else; Enquanto, Para: body
    bool Decrescente = false;                 // Para … downto
    explicit TCmd(TTipo t, int l) : Tipo(t), Linha(l) {}
};

// The position in the list is the variable's identity: the parser stores it as Indice and the
// executor keeps the value in the same slot. Entries are only appended, never removed or
// reordered.
struct TVariavel {
    std::string Nome;
    Variant Inicial;
};

// ---------------------------------------------------------------- parser

// The language's own functions; every other undeclared name goes to OnGetValue.
bool EhEmbutida(const std::string& prNome) {
    // Goes together with the branches of TExecutor::Embutida. A name present only here finds no
    // branch there and goes on to OnGetValue; a branch whose name is missing here is never
    // reached.
    static const char* const cNomes[] = {"IntToStr", "StrToInt",  "StrToIntDef", "FloatToStr", "StrToFloat",
                                         "Length",   "UpperCase", "LowerCase",   "Trim",       "Copy",
                                         "Pos",      "Round",     "Trunc",       "Abs"};
    for (const char* n : cNomes)
        if (Cmp(n, prNome)) return true;
    return false;
}

// The scanner gives keywords the same token type as identifiers, so this test is what keeps them
// from being used as variable or function names.
bool EhPalavraReservada(const std::string& s) {
    static const char* const cPalavras[] = {"and",  "begin", "break", "continue", "div",    "do",   "downto",
                                            "else", "end",   "exit",  "false",    "for",    "if",   "mod",
                                            "nil",  "not",   "or",    "program",  "repeat", "then", "to",
                                            "true", "until", "var",   "while"};
    for (const char* p : cPalavras)
        if (Cmp(p, s)) return true;
    return false;
}

// Recursive descent over the tokens. Each method starts at the first token of its construct and
// leaves the position on the first one after it; the first error abandons the parse by exception.
// Declared variables are appended to the caller's list as they are met.
class TParser {
public:
    TParser(std::vector<TToken> prTokens, int prLimite, std::vector<TVariavel>& prVariaveis)
        : FTokens(std::move(prTokens)), FLimite(prLimite), FVariaveis(prVariaveis) {}

    // Accepts a bare list of statements as well as "begin … end.": the latter is simply one Bloco
    // inside the outer block. An empty text gives an empty block, which runs and does nothing.
    std::unique_ptr<TCmd> Programa() {
        auto wBloco = std::make_unique<TCmd>(TCmd::Bloco, Atual().Linha);
        if (EhPalavra("program")) {
            Avanca();
            EsperaNome();
            EsperaSimbolo(";");
        }
        // Declarations and statements up to the end; a final "end." closes the text.
        while (Atual().Tipo != TTok::Fim) {
            if (EhSimbolo(".")) {
                Avanca();
                if (Atual().Tipo != TTok::Fim) Erro(Atual().Linha, "Texto após o fim do programa ('end.')");
                break;
            }
            if (EhSimbolo(";")) {
                Avanca();
                continue;
            }
            wBloco->Cmds.push_back(Comando(1));
            // The separator is only checked here; the top of the loop consumes it, and there it
            // also accepts repeated ";".
            if (!EhSimbolo(";") && !EhSimbolo(".") && Atual().Tipo != TTok::Fim)
                Erro(Atual().Linha, "Esperado ';' antes de " + Descreve(Atual()));
        }
        return wBloco;
    }

private:
    std::vector<TToken> FTokens;
    size_t FPos = 0;
    int FLimite;
    int FLacos = 0;  // loops around the statement being parsed
    std::vector<TVariavel>& FVariaveis;

    const TToken& Atual() const { return FTokens[FPos]; }
    // On the last token it answers that same token, so looking ahead never leaves the list.
    const TToken& Proximo() const { return FTokens[FPos + 1 < FTokens.size() ? FPos + 1 : FPos]; }
    void Avanca() {
        // Stays on Fim once there, which keeps Atual valid however often it is called.
        if (FPos + 1 < FTokens.size()) ++FPos;
    }
    // The type is compared too: the text literal ';' has the same Texto as the symbol and must not
    // end a statement.
    bool EhSimbolo(const char* s) const { return Atual().Tipo == TTok::Simbolo && Atual().Texto == s; }
    bool EhPalavra(const char* s) const { return Atual().Tipo == TTok::Nome && Cmp(s, Atual().Texto); }
    static std::string Descreve(const TToken& t) {
        switch (t.Tipo) {
            case TTok::Fim:
                return "o fim do texto";
            case TTok::Texto:
                return "um texto";
            case TTok::Inteiro:
            case TTok::Real:
                return "um número";
            default:
                return "'" + t.Texto + "'";
        }
    }
    void EsperaSimbolo(const char* s) {
        if (!EhSimbolo(s)) Erro(Atual().Linha, std::string("Esperado '") + s + "' mas encontrado " + Descreve(Atual()));
        Avanca();
    }
    void EsperaPalavra(const char* s) {
        if (!EhPalavra(s)) Erro(Atual().Linha, std::string("Esperado '") + s + "' mas encontrado " + Descreve(Atual()));
        Avanca();
    }
    std::string EsperaNome() {
        if (Atual().Tipo != TTok::Nome || EhPalavraReservada(Atual().Texto))
            Erro(Atual().Linha, "Esperado um identificador mas encontrado " + Descreve(Atual()));
        std::string s = Atual().Texto;
        Avanca();
        return s;
    }
    void Aninha(int prProfundidade, int prLinha) const {
        // A value equal to the limit still passes; the error starts one above it.
        if (prProfundidade > FLimite)
            Erro(prLinha, "Comandos ou expressões aninhados demais (mais de " + std::to_string(FLimite) + " níveis)");
    }
    int IndiceVariavel(const std::string& s) const {
        // Ignores case, like the language. The answer -1 is not an error by itself: callers decide
        // whether an undeclared name is a call or a mistake.
        for (size_t k = 0; k < FVariaveis.size(); ++k)
            if (Cmp(FVariaveis[k].Nome, s)) return static_cast<int>(k);
        return -1;
    }

    // var a, b: Integer; c: string; … (the first group may leave the type out). Leaves the
    // last ";" for the statement list.
    void Declaracoes() {
        bool wPrimeiro = true;
        for (;;) {
            std::vector<std::string> wNomes;
            const int wLinha = Atual().Linha;
            wNomes.push_back(EsperaNome());
            while (EhSimbolo(",")) {
                Avanca();
                wNomes.push_back(EsperaNome());
            }
            // Without a type the names start unassigned, which reads as 0 in arithmetic and as ""
            // in a concatenation.
            Variant wInicial;
            if (EhSimbolo(":")) {
                Avanca();
                wInicial = ValorInicial(EsperaNome(), wLinha);
            } else if (!wPrimeiro) {
                EsperaSimbolo(":");
            }
            for (const auto& s : wNomes) {
                // Each name enters the list before the next is tested, so "var a, A" is caught
                // within one group as well.
                if (IndiceVariavel(s) >= 0) Erro(wLinha, "Identificador redeclarado '" + s + "'");
                FVariaveis.push_back({s, wInicial});
            }
            wPrimeiro = false;
            // another group: "; name :" or "; name ,"
            if (!EhSimbolo(";") || FPos + 2 >= FTokens.size()) return;
            const TToken& n = FTokens[FPos + 1];
            const TToken& d = FTokens[FPos + 2];
            // Two tokens of lookahead tell another group from a statement. In "var a: Integer; b
            // := 1" the name b is followed by ":=", not ":" or ",", so the declaration ends and b
            // := 1 is parsed as a statement.
            if (n.Tipo != TTok::Nome || EhPalavraReservada(n.Texto) || d.Tipo != TTok::Simbolo ||
                (d.Texto != ":" && d.Texto != ","))
                return;
            Avanca();
        }
    }

    // The type chooses only the starting value and is not kept. An assignment replaces the whole
    // Variant, so a variable declared Integer can later hold a text.
    static Variant ValorInicial(const std::string& prTipo, int prLinha) {
        static const char* const cInteiros[] = {"Integer",  "Int64",   "Cardinal", "Word",    "Byte",
                                                "SmallInt", "LongInt", "ShortInt", "LongWord"};
        static const char* const cReais[] = {"Double", "Real", "Extended", "Single", "TDateTime"};
        static const char* const cTextos[] = {"String", "AnsiString", "WideString", "UnicodeString", "Char"};
        for (const char* p : cInteiros)
            if (Cmp(p, prTipo)) return Variant(0);
        for (const char* p : cReais)
            if (Cmp(p, prTipo)) return Variant(0.0);
        for (const char* p : cTextos)
            if (Cmp(p, prTipo)) return Variant(std::string());
        if (Cmp("Currency", prTipo)) return Variant(Currency());
        if (Cmp("Boolean", prTipo)) return Variant(false);
        if (Cmp("Variant", prTipo)) return Variant();
        Erro(prLinha, "Tipo desconhecido '" + prTipo + "'");
    }

    // Parses one statement by its first word. There are no scopes: a "var" inside a block declares
    // for all the text after it, and the statement itself becomes a Vazio, since its effect is on
    // the list.
    std::unique_ptr<TCmd> Comando(int prNivel) {
        const int wLinha = Atual().Linha;
        Aninha(prNivel, wLinha);
        if (EhPalavra("begin")) {
            Avanca();
            auto c = std::make_unique<TCmd>(TCmd::Bloco, wLinha);
            ListaComandos(c->Cmds, prNivel, "end");
            EsperaPalavra("end");
            return c;
        }
        if (EhPalavra("var")) {
            Avanca();
            Declaracoes();
            return std::make_unique<TCmd>(TCmd::Vazio, wLinha);
        }
        if (EhPalavra("if")) {
            Avanca();
            auto c = std::make_unique<TCmd>(TCmd::Se, wLinha);
            c->E1 = Expressao(prNivel + 1);
            EsperaPalavra("then");
            // The inner statement takes an "else" first if it can, so "if a then if b then x else
            // y" ties the else to b.
            c->Cmds.push_back(ComandoOuVazio(prNivel + 1));
            if (EhPalavra("else")) {
                Avanca();
                c->Cmds.push_back(ComandoOuVazio(prNivel + 1));
            }
            return c;
        }
        if (EhPalavra("while")) {
            Avanca();
            auto c = std::make_unique<TCmd>(TCmd::Enquanto, wLinha);
            c->E1 = Expressao(prNivel + 1);
            EsperaPalavra("do");
            // The counter is raised only around the body, so that "break" and "continue" are
            // accepted exactly where a loop can receive them.
            ++FLacos;
            c->Cmds.push_back(ComandoOuVazio(prNivel + 1));
            --FLacos;
            return c;
        }
        if (EhPalavra("repeat")) {
            Avanca();
            auto c = std::make_unique<TCmd>(TCmd::Repita, wLinha);
            ++FLacos;
            ListaComandos(c->Cmds, prNivel, "until");
            --FLacos;
            EsperaPalavra("until");
            c->E1 = Expressao(prNivel + 1);
            return c;
        }
        if (EhPalavra("for")) {
            Avanca();
            auto c = std::make_unique<TCmd>(TCmd::Para, wLinha);
            const std::string wNome = EsperaNome();
            c->Indice = IndiceVariavel(wNome);
            // The control variable must already be declared; the loop does not create one.
            if (c->Indice < 0) Erro(wLinha, "Variável de controle não declarada '" + wNome + "'");
            EsperaSimbolo(":=");
            c->E1 = Expressao(prNivel + 1);
            if (EhPalavra("downto")) {
                c->Decrescente = true;
                Avanca();
            } else {
                EsperaPalavra("to");
            }
            c->E2 = Expressao(prNivel + 1);
            EsperaPalavra("do");
            ++FLacos;
            c->Cmds.push_back(ComandoOuVazio(prNivel + 1));
            --FLacos;
            return c;
        }
        if (EhPalavra("break") || EhPalavra("continue")) {
            // Refused while parsing, so an Interrompe or Continua signal always has a loop above
            // it in the walker.
            if (FLacos == 0) Erro(wLinha, "'" + Atual().Texto + "' fora de um laço");
            const bool wBreak = EhPalavra("break");
            Avanca();
            return std::make_unique<TCmd>(wBreak ? TCmd::Interrompe : TCmd::Continua, wLinha);
        }
        if (EhPalavra("exit")) {
            Avanca();
            return std::make_unique<TCmd>(TCmd::Sai, wLinha);
        }
        if (Atual().Tipo == TTok::Nome && !EhPalavraReservada(Atual().Texto)) {
            const std::string wNome = Atual().Texto;
            const int wIndice = IndiceVariavel(wNome);
            // ":=" after a name decides between assignment and call. A known variable without it
            // is an error, and an unknown name with it is one too, because variables are never
            // created by assignment.
            if (Proximo().Tipo == TTok::Simbolo && Proximo().Texto == ":=") {
                if (wIndice < 0) Erro(wLinha, "Identificador não declarado '" + wNome + "'");
                // Two steps: past the name and past ":=".
                Avanca();
                Avanca();
                auto c = std::make_unique<TCmd>(TCmd::Atribui, wLinha);
                c->Indice = wIndice;
                c->E1 = Expressao(prNivel + 1);
                return c;
            }
            if (wIndice >= 0) Erro(wLinha, "Esperado ':=' após a variável '" + wNome + "'");
            auto c = std::make_unique<TCmd>(TCmd::Chama, wLinha);
            // Fator reads the name and its arguments, nothing more: in "f(1) + 2" the "+" is left
            // over, and the caller raises for the missing ";".
            c->E1 = Fator(prNivel + 1);
            return c;
        }
        Erro(wLinha, "Comando inválido: " + Descreve(Atual()));
    }

    // A statement where one may be left out ("if x then else …", "while x do ;").
    std::unique_ptr<TCmd> ComandoOuVazio(int prNivel) {
        // The closing word is not consumed here; it belongs to the enclosing statement or list.
        if (EhSimbolo(";") || EhPalavra("else") || EhPalavra("end") || EhPalavra("until") || Atual().Tipo == TTok::Fim)
            return std::make_unique<TCmd>(TCmd::Vazio, Atual().Linha);
        return Comando(prNivel);
    }

    void ListaComandos(std::vector<std::unique_ptr<TCmd>>& prCmds, int prNivel, const char* prFim) {
        // Stops on prFim without consuming it, so the caller can check it and move on. Empty
        // statements are skipped, and the ";" before the closing word is optional.
        for (;;) {
            while (EhSimbolo(";")) Avanca();
            if (EhPalavra(prFim)) return;
            if (Atual().Tipo == TTok::Fim)
                Erro(Atual().Linha, std::string("Esperado '") + prFim + "' antes do fim do texto");
            prCmds.push_back(Comando(prNivel + 1));
            if (!EhSimbolo(";") && !EhPalavra(prFim)) Erro(Atual().Linha, "Esperado ';' antes de " + Descreve(Atual()));
        }
    }

    static std::unique_ptr<TExpr> Binaria(TOp prOp, std::unique_ptr<TExpr> a, std::unique_ptr<TExpr> b, int prLinha) {
        auto e = std::make_unique<TExpr>(TExpr::Binaria, prLinha);
        e->Op = prOp;
        // Must be read before the operands are moved away below, when a and b become null.
        e->Profundidade = 1 + std::max(a->Profundidade, b->Profundidade);
        e->Filhos.push_back(std::move(a));
        e->Filhos.push_back(std::move(b));
        return e;
    }

    // Pascal's levels: comparisons < + - or < * / div mod and < not, unary sign.
    std::unique_ptr<TExpr> Expressao(int prNivel) {
        Aninha(prNivel, Atual().Linha);
        auto a = Simples(prNivel);
        static const std::pair<const char*, TOp> cOps[] = {{"=", TOp::Igual},    {"<>", TOp::Dif},
                                                           {"<", TOp::Menor},    {">", TOp::Maior},
                                                           {"<=", TOp::MenorIg}, {">=", TOp::MaiorIg}};
        // At most one comparison per level: after "a = b" a further "= c" is left unread and
        // raises in the caller. Since "and" binds tighter than ">", "a > 1 and b > 2" groups as a
        // > (1 and b) and then stops at the second ">"; the comparisons need parentheses.
        for (const auto& [s, op] : cOps) {
            if (EhSimbolo(s)) {
                const int wLinha = Atual().Linha;
                Avanca();
                auto b = Simples(prNivel);
                a = Binaria(op, std::move(a), std::move(b), wLinha);
                // Level plus height is checked, because the new node pushes both operands one step
                // further down.
                Aninha(prNivel + a->Profundidade, wLinha);
                break;
            }
        }
        return a;
    }

    // Adds "op b" to the chain a.
    void Encadeia(std::unique_ptr<TExpr>& a, TOp prOp, std::unique_ptr<TExpr> b, int prLinha, int prNivel) const {
        // An operand hangs one step below the chain, whatever its position: a + b + c + d has
        // height 2, with a hundred terms as with four. Only a deeper operand raises it.
        a->Profundidade = std::max(a->Profundidade, 1 + b->Profundidade);
        Aninha(prNivel + a->Profundidade, prLinha);
        a->Ops.push_back(prOp);
        a->Linhas.push_back(prLinha);
        a->Filhos.push_back(std::move(b));
    }

    std::unique_ptr<TExpr> Simples(int prNivel) {
        Aninha(prNivel, Atual().Linha);
        auto a = Termo(prNivel);
        bool wCadeia = false;
        for (;;) {
            TOp op;
            if (EhSimbolo("+"))
                op = TOp::Soma;
            else if (EhSimbolo("-"))
                op = TOp::Sub;
            else if (EhPalavra("or"))
                op = TOp::Ou;
            else
                return a;
            const int wLinha = Atual().Linha;
            Avanca();
            auto b = Termo(prNivel);
            // The chain is created at the first operator, so a lone operand is returned without a
            // wrapper. For 10 - 3 - 2 the node holds the operands 10, 3, 2 and the operators Sub,
            // Sub, walked as 7 and then 5.
            if (!wCadeia) a = NovaCadeia(std::move(a), wLinha);
            wCadeia = true;
            Encadeia(a, op, std::move(b), wLinha, prNivel);
        }
    }

    // The same scheme as Simples one level tighter, so "2 + 3 * 4" reaches Simples as 2 and an
    // already joined 3 * 4.
    std::unique_ptr<TExpr> Termo(int prNivel) {
        Aninha(prNivel, Atual().Linha);
        auto a = Fator(prNivel);
        bool wCadeia = false;
        for (;;) {
            TOp op;
            if (EhSimbolo("*"))
                op = TOp::Mult;
            else if (EhSimbolo("/"))
                op = TOp::Div;
            else if (EhPalavra("div"))
                op = TOp::IDiv;
            else if (EhPalavra("mod"))
                op = TOp::Mod;
            else if (EhPalavra("and"))
                op = TOp::E;
            else
                return a;
            const int wLinha = Atual().Linha;
            Avanca();
            auto b = Fator(prNivel);
            if (!wCadeia) a = NovaCadeia(std::move(a), wLinha);
            wCadeia = true;
            Encadeia(a, op, std::move(b), wLinha, prNivel);
        }
    }

    static std::unique_ptr<TExpr> NovaCadeia(std::unique_ptr<TExpr> a, int prLinha) {
        auto c = std::make_unique<TExpr>(TExpr::Cadeia, prLinha);
        c->Profundidade = 1 + a->Profundidade;
        c->Filhos.push_back(std::move(a));
        return c;
    }

    std::unique_ptr<TExpr> Fator(int prNivel) {
        // The reference stays valid across Avanca, which moves the position and leaves the token
        // list alone.
        const TToken& t = Atual();
        const int wLinha = t.Linha;
        Aninha(prNivel, wLinha);
        switch (t.Tipo) {
            case TTok::Inteiro: {
                auto e = std::make_unique<TExpr>(TExpr::Literal, wLinha);
                e->Valor = Variant(t.Inteiro);
                Avanca();
                return e;
            }
            case TTok::Real: {
                auto e = std::make_unique<TExpr>(TExpr::Literal, wLinha);
                e->Valor = Variant(t.Real);
                Avanca();
                return e;
            }
            case TTok::Texto: {
                auto e = std::make_unique<TExpr>(TExpr::Literal, wLinha);
                e->Valor = Variant(t.Texto);
                Avanca();
                return e;
            }
            case TTok::Fim:
                Erro(wLinha, "Expressão incompleta no fim do texto");
            case TTok::Simbolo:
                // Parentheses leave no node of their own: the inner tree is returned as it is.
                // Passing prNivel + 1 is what stops a long run of "(" from exhausting the parser's
                // stack.
                if (t.Texto == "(") {
                    Avanca();
                    auto e = Expressao(prNivel + 1);
                    EsperaSimbolo(")");
                    return e;
                }
                if (t.Texto == "-" || t.Texto == "+") {
                    const TOp op = t.Texto == "-" ? TOp::Neg : TOp::Pos;
                    Avanca();
                    // The sign takes one factor, so -2 * 3 is (-2) * 3. The recursion allows "-
                    // -x", each sign costing one level.
                    return Unaria(op, Fator(prNivel + 1), wLinha);
                }
                Erro(wLinha, "Expressão inválida: " + Descreve(t));
            case TTok::Nome:
                break;
        }
        if (EhPalavra("not")) {
            Avanca();
            // "not" also takes one factor: "not a = b" means (not a) = b.
            return Unaria(TOp::Nao, Fator(prNivel + 1), wLinha);
        }
        if (EhPalavra("true") || EhPalavra("false")) {
            auto e = std::make_unique<TExpr>(TExpr::Literal, wLinha);
            // Which of the two words it is must be read before Avanca moves past it.
            e->Valor = Variant(EhPalavra("true"));
            Avanca();
            return e;
        }
        if (EhPalavra("nil")) {
            auto e = std::make_unique<TExpr>(TExpr::Literal, wLinha);
            e->Valor = Variant::Null();
            Avanca();
            return e;
        }
        // Raises for a keyword where a value is expected, as in "x := then".
        const std::string wNome = EsperaNome();
        const int wIndice = IndiceVariavel(wNome);
        // A declared variable hides a built-in or host function of the same name from its
        // declaration on; calling it with "(" is then an error.
        if (wIndice >= 0) {
            if (EhSimbolo("(")) Erro(wLinha, "A variável '" + wNome + "' não é uma função");
            auto e = std::make_unique<TExpr>(TExpr::Variavel, wLinha);
            e->Indice = wIndice;
            e->Nome = wNome;
            return e;
        }
        // An unknown name is not an error yet: only the host can tell, at run time. Without
        // parentheses it is a call with no arguments.
        auto e = std::make_unique<TExpr>(TExpr::Chamada, wLinha);
        e->Nome = wNome;
        e->Embutida = EhEmbutida(wNome);
        if (EhSimbolo("(")) {
            Avanca();
            if (!EhSimbolo(")")) {
                for (;;) {
                    auto a = Expressao(prNivel + 1);
                    e->Profundidade = std::max(e->Profundidade, 1 + a->Profundidade);
                    e->Filhos.push_back(std::move(a));
                    if (!EhSimbolo(",")) break;
                    Avanca();
                }
            }
            EsperaSimbolo(")");
        }
        return e;
    }

    std::unique_ptr<TExpr> Unaria(TOp prOp, std::unique_ptr<TExpr> a, int prLinha) const {
        auto e = std::make_unique<TExpr>(TExpr::Unaria, prLinha);
        e->Op = prOp;
        e->Profundidade = 1 + a->Profundidade;
        Aninha(e->Profundidade, prLinha);
        e->Filhos.push_back(std::move(a));
        return e;
    }
};

// ---------------------------------------------------------------- values

bool EhTexto(const Variant& v) {
    return v.Tipo() == TVarTipo::varString;
}

// An operand of arithmetic: a text holding a number counts as that number.
Variant Numero(const Variant& v, int prLinha) {
    switch (v.Tipo()) {
        case TVarTipo::varEmpty:
        case TVarTipo::varNull:
            // Null and unassigned count as zero, so an untyped variable can be summed into without
            // being set first.
            return Variant(0);
        case TVarTipo::varBoolean:
            Erro(prLinha, "Operação aritmética com um valor lógico");
        case TVarTipo::varDate:
            // A date enters as a real, and the result of arithmetic on it is a real, no longer a
            // date.
            return Variant(v.AsFloat());
        case TVarTipo::varString: {
            const std::string s = Trim(v.AsString());
            int64_t i = 0;
            bool wInteiro = !s.empty();
            for (size_t k = 0; k < s.size() && wInteiro; ++k) {
                const char c = s[k];
                // A sign is accepted only in the first place and only with something after it; a
                // lone "-" fails the digit test.
                if (k == 0 && (c == '-' || c == '+') && s.size() > 1) continue;
                wInteiro = std::isdigit(static_cast<unsigned char>(c)) != 0;
            }
            if (wInteiro) {
                try {
                    // Whole numbers are tried first because a double cannot hold every 64-bit
                    // integer exactly. '42' becomes the integer 42, '4.2' goes on to StrToFloat.
                    i = StrToInt64(s);
                    return Variant(i);
                } catch (const std::exception&) {
                    // too long for an integer: read as a real below
                }
            }
            try {
                const double d = StrToFloat(s);
                if (std::isfinite(d)) return Variant(d);
            } catch (const std::exception&) {
            }
            Erro(prLinha, "O valor '" + v.AsString() + "' não é um número");
        }
        default:
            return v;
    }
}

Variant Real(double d, int prLinha) {
    // Keeps infinity and NaN out of the script's values: the overflow is reported at its own line
    // instead of spreading into later results.
    if (!std::isfinite(d)) Erro(prLinha, "Resultado numérico inválido (estouro ou divisão por zero)");
    return Variant(d);
}

Variant Aritmetica(TOp op, const Variant& prA, const Variant& prB, int prLinha) {
    const Variant a = Numero(prA, prLinha), b = Numero(prB, prLinha);
    // The wider type wins for the whole operation: one real makes it real, otherwise one money
    // value makes it money, otherwise both are integers.
    const bool wReal = a.Tipo() == TVarTipo::varDouble || b.Tipo() == TVarTipo::varDouble;
    const bool wMoeda = !wReal && (a.Tipo() == TVarTipo::varCurrency || b.Tipo() == TVarTipo::varCurrency);
    if (op == TOp::IDiv || op == TOp::Mod) {
        // A money or real operand is refused, not truncated.
        if (a.Tipo() != TVarTipo::varInteger || b.Tipo() != TVarTipo::varInteger)
            Erro(prLinha, std::string("'") + (op == TOp::IDiv ? "div" : "mod") + "' exige números inteiros");
        const int64_t x = a.AsInt64(), y = b.AsInt64();
        if (y == 0) Erro(prLinha, "Divisão por zero");
        // INT64_MIN div -1 does not fit 64 bits and is undefined in C++. In the other cases both
        // round toward zero: -7 div 2 is -3 and -7 mod 2 is -1.
        if (x == INT64_MIN && y == -1) Erro(prLinha, "Estouro numérico");
        return Variant(op == TOp::IDiv ? x / y : x % y);
    }
    if (op == TOp::Div) {
        if (wMoeda) {
            if (b.AsCurrency().IsZero()) Erro(prLinha, "Divisão por zero");
            return Variant(a.AsCurrency() / b.AsCurrency());
        }
        if (b.AsFloat() == 0.0) Erro(prLinha, "Divisão por zero");
        // "/" between integers gives a real even when it divides evenly: 6 / 2 is 3.0, so it
        // cannot serve as a "for" limit, while 6 div 2 can.
        return Real(a.AsFloat() / b.AsFloat(), prLinha);
    }
    if (wReal) {
        const double x = a.AsFloat(), y = b.AsFloat();
        return Real(op == TOp::Soma ? x + y : op == TOp::Sub ? x - y : x * y, prLinha);
    }
    if (wMoeda) {
        const Currency x = a.AsCurrency(), y = b.AsCurrency();
        // Money is held as an integer multiple of 1/cEscala. The scaled values are widened to 128
        // bits so that the exact result can be compared with the 64-bit range before it is
        // narrowed.
        const __int128 sx = x.Scaled(), sy = y.Scaled();
        __int128 r;
        if (op == TOp::Mult)
            r = sx * sy / Currency::cEscala;
        else
            r = op == TOp::Soma ? sx + sy : sx - sy;
        if (r > INT64_MAX || r < INT64_MIN) Erro(prLinha, "Estouro numérico");
        // For a product r serves the range check alone, since its division truncates; the value
        // comes from Currency's own multiplication.
        if (op == TOp::Mult) return Variant(x * y);
        return Variant(Currency::FromScaled(static_cast<int64_t>(r)));
    }
    const int64_t x = a.AsInt64(), y = b.AsInt64();
    int64_t r = 0;
    // The builtins report overflow in their result instead of leaving it undefined. Only sum,
    // subtraction and multiplication reach this point, so the last branch is the multiplication.
    const bool wEstouro = op == TOp::Soma  ? __builtin_add_overflow(x, y, &r)
                          : op == TOp::Sub ? __builtin_sub_overflow(x, y, &r)
                                           : __builtin_mul_overflow(x, y, &r);
    if (wEstouro) Erro(prLinha, "Estouro numérico");
    return Variant(r);
}

// -1, 0, 1. Texts compare byte by byte; numbers as numbers; a text beside a number as a
// number when it holds one, else both as texts. Null and unassigned are "" or 0.
int Compara(const Variant& prA, const Variant& prB) {
    const auto numerico = [](const Variant& v) {
        return v.IsNumeric() || v.Tipo() == TVarTipo::varDate || v.Tipo() == TVarTipo::varBoolean;
    };
    const auto sinal = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    Variant a = prA, b = prB;
    if (a.IsNullOrEmpty() && b.IsNullOrEmpty()) return 0;
    // An empty side takes the kind of the other one, so nil equals both '' and 0.
    if (a.IsNullOrEmpty()) a = EhTexto(b) ? Variant(std::string()) : Variant(0);
    if (b.IsNullOrEmpty()) b = EhTexto(a) ? Variant(std::string()) : Variant(0);
    // Two texts are never read as numbers: '10' < '9', because '1' comes before '9'.
    if (EhTexto(a) && EhTexto(b)) return sinal(a.AsString(), b.AsString());
    if (EhTexto(a) != EhTexto(b)) {
        try {
            const Variant wNum = Numero(EhTexto(a) ? a : b, 0);
            (EhTexto(a) ? a : b) = wNum;
        } catch (const TErroScript&) {
            return sinal(a.AsString(), b.AsString());
        }
    }
    if (!numerico(a) || !numerico(b)) return sinal(a.AsString(), b.AsString());
    if (a.Tipo() == TVarTipo::varDouble || b.Tipo() == TVarTipo::varDouble || a.Tipo() == TVarTipo::varDate ||
        b.Tipo() == TVarTipo::varDate)
        return sinal(a.AsFloat(), b.AsFloat());
    // Integers are brought to the money scale, so 3 and a money value of 3 compare equal without
    // floating point. In 128 bits the multiplication cannot overflow.
    const auto escalado = [](const Variant& v) -> __int128 {
        return v.Tipo() == TVarTipo::varCurrency ? v.AsCurrency().Scaled()
                                                 : static_cast<__int128>(v.AsInt64()) * Currency::cEscala;
    };
    return sinal(escalado(a), escalado(b));
}

bool Condicao(const Variant& v) {
    if (v.Tipo() == TVarTipo::varString) return v.AsBoolean();
    return v.AsBoolean();
}

// ---------------------------------------------------------------- UTF-8 helpers of the built-ins

std::vector<size_t> InicioCaracteres(const std::string& s) {
    // Collects the byte offset of each character's first byte, skipping continuation bytes
    // (10xxxxxx). "aéb" is 61 C3 A9 62 and gives 0, 1, 3: its size is the length in characters and
    // its entries are cut points.
    std::vector<size_t> r;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) r.push_back(i);
    return r;
}

// ---------------------------------------------------------------- walker

enum class TFluxo { Segue, Interrompe, Continua, Sai };

// Runs the tree. Executa returns a TFluxo that travels upward: a block stops at the first signal
// other than Segue, loops absorb Interrompe and Continua, and Sai passes through everything to end
// the script. Avalia computes expressions, and values live in slots numbered by the parser.
class TExecutor {
public:
    TExecutor(TParserProgram& prDono, std::vector<TVariavel>& prVariaveis, int64_t prLimite, int64_t& prPassos)
        : FDono(prDono), FLimite(prLimite), FPassos(prPassos) {
        // Copies the initial values in list order, so the parser must have finished first. The
        // vector does not grow afterwards.
        for (const auto& v : prVariaveis) FValores.push_back(v.Inicial);
    }

    TFluxo Executa(const TCmd& c) {
        // Each statement costs a step, the empty one included, so even "while true do ;" reaches
        // the limit.
        Passo(c.Linha);
        switch (c.Tipo) {
            case TCmd::Vazio:
                return TFluxo::Segue;
            case TCmd::Bloco:
                for (const auto& s : c.Cmds) {
                    const TFluxo f = Executa(*s);
                    if (f != TFluxo::Segue) return f;
                }
                return TFluxo::Segue;
            case TCmd::Atribui:
                // The value is computed in full before the slot is written: if it raises, the
                // variable keeps its old value.
                FValores[static_cast<size_t>(c.Indice)] = Avalia(*c.E1);
                return TFluxo::Segue;
            case TCmd::Chama:
                // The result of a function called as a statement is dropped.
                Avalia(*c.E1);
                return TFluxo::Segue;
            case TCmd::Se:
                if (Condicao(Avalia(*c.E1))) return Executa(*c.Cmds[0]);
                if (c.Cmds.size() > 1) return Executa(*c.Cmds[1]);
                return TFluxo::Segue;
            case TCmd::Enquanto:
                while (Condicao(Avalia(*c.E1))) {
                    // Continua needs no test of its own: the body has already stopped, and the
                    // loop goes on to the next condition like after Segue.
                    const TFluxo f = Executa(*c.Cmds[0]);
                    if (f == TFluxo::Interrompe) break;
                    if (f == TFluxo::Sai) return f;
                    Passo(c.Linha);
                }
                return TFluxo::Segue;
            case TCmd::Repita:
                for (;;) {
                    // A flag is needed because the "break" below leaves only the inner loop over
                    // the statements.
                    bool wFim = false;
                    for (const auto& s : c.Cmds) {
                        const TFluxo f = Executa(*s);
                        if (f == TFluxo::Sai) return f;
                        if (f == TFluxo::Interrompe) wFim = true;
                        if (f != TFluxo::Segue) break;
                    }
                    // "break" skips the condition, since wFim is tested first; "continue" still
                    // evaluates it and may end the loop there.
                    if (wFim || Condicao(Avalia(*c.E1))) return TFluxo::Segue;
                    Passo(c.Linha);
                }
            case TCmd::Para: {
                // Both limits are evaluated once, before the first turn; changing in the body what
                // they were computed from has no effect.
                const int64_t wIni = Inteiro(Avalia(*c.E1), c.Linha), wFim = Inteiro(Avalia(*c.E2), c.Linha);
                Variant& wVar = FValores[static_cast<size_t>(c.Indice)];
                // The count runs in i, not in the script's variable: an assignment to the variable
                // in the body lasts until the next turn rewrites it. With no turn to make, the
                // variable is left untouched.
                for (int64_t i = wIni; c.Decrescente ? i >= wFim : i <= wFim;) {
                    wVar = Variant(i);
                    const TFluxo f = Executa(*c.Cmds[0]);
                    if (f == TFluxo::Interrompe) break;
                    if (f == TFluxo::Sai) return f;
                    // Tested before stepping: with a limit of INT64_MAX the condition would always
                    // hold and the increment would overflow.
                    if (i == (c.Decrescente ? INT64_MIN : INT64_MAX)) break;
                    i += c.Decrescente ? -1 : 1;
                }
                return TFluxo::Segue;
            }
            case TCmd::Interrompe:
                return TFluxo::Interrompe;
            case TCmd::Continua:
                return TFluxo::Continua;
            case TCmd::Sai:
                return TFluxo::Sai;
        }
        return TFluxo::Segue;
    }

private:
    TParserProgram& FDono;
    int64_t FLimite;
    int64_t& FPassos;
    std::vector<Variant> FValores;

    void Passo(int prLinha) {
        // Counts into the owner's FPassos, so the total covers statements, extra loop turns and
        // calls together.
        if (++FPassos > FLimite)
            Erro(prLinha, "O script passou do limite de " + std::to_string(FLimite) + " passos (laço sem fim?)");
        // The mask is zero once in 1024 steps, so the callback is asked at steps 1024, 2048 and so
        // on; a shorter script never asks it.
        if ((FPassos & 1023) == 0 && FDono.Interromper && FDono.Interromper()) Erro(prLinha, "Execução interrompida");
    }

    static int64_t Inteiro(const Variant& v, int prLinha) {
        // A text such as '10' is accepted as a limit and nil counts as 0, but 2.5 raises.
        const Variant n = Numero(v, prLinha);
        if (n.Tipo() != TVarTipo::varInteger) Erro(prLinha, "Os limites do 'for' devem ser números inteiros");
        return n.AsInt64();
    }

    static Variant Texto(std::string s, int prLinha) {
        if (s.size() > cMaiorTexto) Erro(prLinha, "Texto grande demais (mais de 64 MB)");
        return Variant(std::move(s));
    }

    // Computes one expression node, recursing into its operands; the height checked by the parser
    // bounds this recursion.
    Variant Avalia(const TExpr& e) {
        switch (e.Tipo) {
            case TExpr::Literal:
                return e.Valor;
            case TExpr::Variavel:
                return FValores[static_cast<size_t>(e.Indice)];
            case TExpr::Chamada:
                return Chama(e);
            case TExpr::Unaria: {
                const Variant v = Avalia(*e.Filhos[0]);
                if (e.Op == TOp::Nao) {
                    // On an integer "not" flips the bits: not 0 is -1 and not 5 is -6. On anything
                    // else it is the logical negation.
                    if (v.Tipo() == TVarTipo::varInteger) return Variant(~v.AsInt64());
                    return Variant(!Condicao(v));
                }
                const Variant n = Numero(v, e.Linha);
                if (e.Op == TOp::Pos) return n;
                if (n.Tipo() == TVarTipo::varInteger) {
                    // INT64_MIN has no positive counterpart in 64 bits, so negating it would
                    // overflow.
                    if (n.AsInt64() == INT64_MIN) Erro(e.Linha, "Estouro numérico");
                    return Variant(-n.AsInt64());
                }
                if (n.Tipo() == TVarTipo::varCurrency) return Variant(-n.AsCurrency());
                return Variant(-n.AsFloat());
            }
            case TExpr::Binaria:
                // The right operand goes unevaluated, so that Combina can skip it.
                return Combina(e.Op, Avalia(*e.Filhos[0]), *e.Filhos[1], e.Linha);
            case TExpr::Cadeia: {
                // Joins left to right, so order shows when texts and numbers mix: 1 + 2 + 'a'
                // gives '3a', while 'a' + 1 + 2 gives 'a12'.
                Variant wAcumulado = Avalia(*e.Filhos[0]);
                for (size_t k = 0; k < e.Ops.size(); ++k)
                    wAcumulado = Combina(e.Ops[k], wAcumulado, *e.Filhos[k + 1], e.Linhas[k]);
                return wAcumulado;
            }
        }
        Erro(e.Linha, "Expressão inválida");
    }

    // a op b, where b is evaluated only when "and"/"or" need it.
    Variant Combina(TOp op, const Variant& a, const TExpr& prB, int prLinha) {
        if (op == TOp::E || op == TOp::Ou) {
            // The left operand picks the meaning. An integer makes it bitwise (6 and 3 is 2), with
            // both sides evaluated and both required to be integers; anything else makes it
            // logical.
            if (a.Tipo() == TVarTipo::varInteger) {
                const Variant b = Avalia(prB);
                if (b.Tipo() != TVarTipo::varInteger) Erro(prLinha, "'and'/'or' entre um número e outro valor");
                return Variant(op == TOp::E ? (a.AsInt64() & b.AsInt64()) : (a.AsInt64() | b.AsInt64()));
            }
            const bool x = Condicao(a);
            // The right side is not evaluated once the left one settles the answer, so a call on
            // it has no effect then.
            if (op == TOp::E && !x) return Variant(false);
            if (op == TOp::Ou && x) return Variant(true);
            return Variant(Condicao(Avalia(prB)));
        }
        const Variant b = Avalia(prB);
        switch (op) {
            case TOp::Soma:
                // One text is enough to make "+" a concatenation: '10' + 5 is '105', while '10' *
                // 2 goes through Numero and is 20. An empty value adds nothing to the text.
                if (EhTexto(a) || EhTexto(b)) {
                    const std::string x = a.IsNullOrEmpty() ? std::string() : a.AsString();
                    const std::string y = b.IsNullOrEmpty() ? std::string() : b.AsString();
                    // Checked before joining, so a loop that doubles a text is stopped without
                    // allocating the oversized result.
                    if (x.size() + y.size() > cMaiorTexto) Erro(prLinha, "Texto grande demais (mais de 64 MB)");
                    return Variant(x + y);
                }
                return Aritmetica(op, a, b, prLinha);
            case TOp::Sub:
            case TOp::Mult:
            case TOp::Div:
            case TOp::IDiv:
            case TOp::Mod:
                return Aritmetica(op, a, b, prLinha);
            case TOp::Igual:
                return Variant(Compara(a, b) == 0);
            case TOp::Dif:
                return Variant(Compara(a, b) != 0);
            case TOp::Menor:
                return Variant(Compara(a, b) < 0);
            case TOp::Maior:
                return Variant(Compara(a, b) > 0);
            case TOp::MenorIg:
                return Variant(Compara(a, b) <= 0);
            case TOp::MaiorIg:
                return Variant(Compara(a, b) >= 0);
            default:
                break;
        }
        Erro(prLinha, "Operação inválida");
    }

    Variant Chama(const TExpr& e) {
        // A call costs a step beyond its statement's, which also bounds the work of a single
        // expression full of calls.
        Passo(e.Linha);
        std::vector<Variant> wArgs;
        wArgs.reserve(e.Filhos.size());
        // Arguments are evaluated left to right, all of them, before anyone is asked about the
        // name.
        for (const auto& f : e.Filhos) wArgs.push_back(Avalia(*f));
        Variant wResultado;
        // Built-ins are answered before the host is asked, so OnGetValue cannot replace one of
        // them.
        if (e.Embutida && Embutida(e, wArgs, wResultado)) return wResultado;
        bool wDone = false;
        TArgs wArgsEvento;
        // Count has to be taken before the next line moves the vector away.
        wArgsEvento.Count = static_cast<int>(wArgs.size());
        wArgsEvento.Values = TValoresArgs(std::move(wArgs));
        // Whatever the handler raises is turned into an error at the line of the call. The order
        // of the catches matters: the specific types must come before std::exception, which would
        // otherwise take them with a less exact message.
        if (FDono.OnGetValue) {
            try {
                FDono.OnGetValue(&FDono, e.Nome, wResultado, wArgsEvento, wDone);
            } catch (const TErroScript&) {
                // Already carries its own line, so it goes on unchanged.
                throw;
            } catch (const EParserError& x) {
                // Takes the bare message, since the full text of an EParserError starts with a
                // line number of its own.
                Erro(e.Linha, x.Mensagem());
            } catch (const std::bad_alloc&) {
                Erro(e.Linha, "Memória insuficiente em '" + e.Nome + "'");
            } catch (const std::exception& x) {
                Erro(e.Linha, x.what());
            } catch (...) {
                Erro(e.Linha, "Erro desconhecido em '" + e.Nome + "'");
            }
        }
        // The handler claims a name by setting wDone. With no handler, or with one that leaves it
        // false, the name is reported as undeclared, even if a result was filled in.
        if (!wDone) Erro(e.Linha, "Identificador não declarado '" + e.Nome + "'");
        // Texts made by the host obey the same size limit as those joined by the script.
        if (EhTexto(wResultado) && wResultado.AsString().size() > cMaiorTexto)
            Erro(e.Linha, "Texto grande demais (mais de 64 MB)");
        return wResultado;
    }

    static void Quantidade(const TExpr& e, size_t prMin, size_t prMax) {
        if (e.Filhos.size() < prMin || e.Filhos.size() > prMax)
            Erro(e.Linha, e.Nome + ": Número de parâmetros inválido!");
    }

    // The few text and number functions of the language itself (names the import's
    // library does not use). Texts count characters, not bytes.
    static bool Embutida(const TExpr& e, const std::vector<Variant>& a, Variant& r) {
        // The branches below compare with upper-case names, so the spelling used in the script
        // does not matter.
        const std::string n = Maiusculas(e.Nome);
        const auto texto = [&](size_t i) { return a[i].IsNullOrEmpty() ? std::string() : a[i].AsString(); };
        // Accepts a text holding an integer, and nil as 0; a real or money value raises even when
        // it is whole.
        const auto inteiro = [&](size_t i) {
            const Variant v = Numero(a[i], e.Linha);
            if (v.Tipo() != TVarTipo::varInteger) Erro(e.Linha, e.Nome + ": esperado um número inteiro");
            return v.AsInt64();
        };
        try {
            if (n == "INTTOSTR") {
                Quantidade(e, 1, 1);
                r = Variant(std::to_string(inteiro(0)));
            } else if (n == "STRTOINT") {
                Quantidade(e, 1, 1);
                r = Variant(StrToInt64(Trim(texto(0))));
            } else if (n == "STRTOINTDEF") {
                Quantidade(e, 2, 2);
                int64_t v = 0;
                try {
                    v = StrToInt64(Trim(texto(0)));
                } catch (const std::exception&) {
                    // The default is converted only when the text fails, so an unusable default
                    // goes unnoticed while the text is good.
                    v = inteiro(1);
                }
                r = Variant(v);
            } else if (n == "FLOATTOSTR") {
                Quantidade(e, 1, 1);
                r = Variant(Numero(a[0], e.Linha).AsString());
            } else if (n == "STRTOFLOAT") {
                Quantidade(e, 1, 1);
                // Real refuses an infinite or undefined value here as well, before it can reach a
                // variable.
                r = Real(StrToFloat(Trim(texto(0))), e.Linha);
            } else if (n == "LENGTH") {
                Quantidade(e, 1, 1);
                // Counts characters: 'é' has length 1, though it takes two bytes.
                r = Variant(static_cast<int64_t>(InicioCaracteres(texto(0)).size()));
            } else if (n == "UPPERCASE") {
                Quantidade(e, 1, 1);
                r = Variant(UpperCase(texto(0)));
            } else if (n == "LOWERCASE") {
                Quantidade(e, 1, 1);
                r = Variant(LowerCase(texto(0)));
            } else if (n == "TRIM") {
                Quantidade(e, 1, 1);
                r = Variant(Trim(texto(0)));
            } else if (n == "COPY") {
                // Copy(text, first (1-based), count), clamped to the text.
                Quantidade(e, 3, 3);
                const std::string s = texto(0);
                const auto wInicios = InicioCaracteres(s);
                const int64_t wTotal = static_cast<int64_t>(wInicios.size());
                // From the script's 1-based position to a 0-based one; anything below 1 counts as
                // 1, and the clamp comes first so the subtraction cannot overflow.
                int64_t wDe = std::max<int64_t>(inteiro(1), 1) - 1;
                const int64_t wQtd = inteiro(2);
                if (wDe >= wTotal || wQtd <= 0) {
                    r = Variant(std::string());
                } else {
                    // Compares with the characters left instead of adding first: a huge count
                    // meaning "to the end" would overflow wDe + wQtd. For Copy('aéb', 2, 1) wDe is
                    // 1 and wAte 2, so bytes 1 to 3 are taken: 'é'.
                    const int64_t wAte = wQtd >= wTotal - wDe ? wTotal : wDe + wQtd;
                    const size_t b0 = wInicios[static_cast<size_t>(wDe)];
                    // There is no offset recorded for the end of the text, so its size in bytes
                    // stands in.
                    const size_t b1 = wAte >= wTotal ? s.size() : wInicios[static_cast<size_t>(wAte)];
                    r = Variant(s.substr(b0, b1 - b0));
                }
            } else if (n == "POS") {
                // Pos(part, text): 1-based character position, 0 when absent.
                Quantidade(e, 2, 2);
                const std::string p = texto(0), s = texto(1);
                // An empty part would be found at offset 0 and answer 1; it is made to answer 0.
                // For Pos('b', 'aéb') the byte offset is 3, the text before it has 2 characters,
                // and the result is 3.
                const size_t k = p.empty() ? std::string::npos : s.find(p);
                r = Variant(k == std::string::npos ? int64_t(0)
                                                   : static_cast<int64_t>(InicioCaracteres(s.substr(0, k)).size()) + 1);
            } else if (n == "ROUND" || n == "TRUNC") {
                Quantidade(e, 1, 1);
                const Variant v = Numero(a[0], e.Linha);
                if (v.Tipo() == TVarTipo::varInteger) {
                    r = v;
                } else {
                    const double d = v.AsFloat();
                    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. Trunc
                    // drops the fraction, so -2.7 gives -2.
                    const double t = n == "ROUND" ? std::round(d) : std::trunc(d);
                    // Written as a negated range so that NaN, which fails both comparisons, raises
                    // as well. The bounds lie just inside the 64-bit range, which keeps the cast
                    // below defined.
                    if (!(t > -9.2e18 && t < 9.2e18)) Erro(e.Linha, "Estouro numérico");
                    r = Variant(static_cast<int64_t>(t));
                }
            } else if (n == "ABS") {
                Quantidade(e, 1, 1);
                const Variant v = Numero(a[0], e.Linha);
                if (v.Tipo() == TVarTipo::varInteger) {
                    // The absolute value of INT64_MIN does not fit 64 bits.
                    if (v.AsInt64() == INT64_MIN) Erro(e.Linha, "Estouro numérico");
                    r = Variant(v.AsInt64() < 0 ? -v.AsInt64() : v.AsInt64());
                } else if (v.Tipo() == TVarTipo::varCurrency) {
                    r = Variant(v.AsCurrency() < Currency() ? -v.AsCurrency() : v.AsCurrency());
                } else {
                    r = Variant(std::fabs(v.AsFloat()));
                }
            } else {
                // Tells Chama that the name was not handled, and it goes on to OnGetValue.
                return false;
            }
        } catch (const TErroScript&) {
            // Errors that already have a line and message must not fall into the next catch or
            // gain the function's name.
            throw;
        } catch (const std::exception& x) {
            // Adds the function's name and the line to errors of the conversion routines, which
            // know neither.
            Erro(e.Linha, e.Nome + ": " + x.what());
        }
        return true;
    }
};

}  // namespace

const Variant& TValoresArgs::operator[](int prIndice) const {
    static const Variant cVazio;  // what an argument not passed reads as
    // An index outside the arguments passed gives the empty value instead of raising, so a handler
    // can read an optional argument without testing Count. The static keeps the returned reference
    // valid after the call.
    if (prIndice < 0 || prIndice >= Count()) return cVazio;
    return FValores[static_cast<size_t>(prIndice)];
}

bool Cmp(const std::string& prNome, const std::string& prIdentificador) {
    // Equal sizes are required first, which also makes indexing both texts with the same i valid.
    if (prNome.size() != prIdentificador.size()) return false;
    for (size_t i = 0; i < prNome.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(prNome[i])) !=
            std::tolower(static_cast<unsigned char>(prIdentificador[i])))
            return false;
    return true;
}

// The exception's text carries the line, as in "Linha : 3 - …", while the parts are also kept
// separately for a caller that wants to show them its own way.
EParserError::EParserError(int prLinha, const std::string& prMensagem, const std::string& prTextoFonte)
    : Exception("Linha : " + std::to_string(prLinha) + " - " + prMensagem),
      FLinha(prLinha),
      FMensagem(prMensagem),
      FTextoFonte(prTextoFonte) {}

TParserProgram::TParserProgram(TComponent* prOwner) : TComponent(prOwner) {}

TParserProgram::~TParserProgram() = default;

// Parses and runs the lines in FPrograma from a clean state; variables live for this run only and
// start over in the next. On failure the error fields are filled before EParserError is thrown, so
// both the exception and the object tell what happened.
void TParserProgram::Run() {
    FErroTextoFonte.clear();
    FErroLinha = 0;
    FErroMensagem.clear();
    FPassos = 0;
    std::string wFonte;
    for (int i = 0; i < FPrograma.Count(); ++i) {
        wFonte += FPrograma[i];
        // One line break per item keeps the scanner's line numbers equal to the position in
        // FPrograma plus one, and keeps the last word of a line from joining the next.
        wFonte += '\n';
    }
    try {
        // Filled by the parser and read by the executor, so it is declared before both and
        // outlives them.
        std::vector<TVariavel> wVariaveis;
        // past a thousand levels the walker's own stack would be at risk
        TParser wParser(Tokeniza(wFonte), std::clamp(LimiteAninhamento, 1, 1000), wVariaveis);
        const std::unique_ptr<TCmd> wPrograma = wParser.Programa();
        // Created only after Programa returns, because its constructor copies the variables found
        // by the parser.
        TExecutor wExecutor(*this, wVariaveis, LimitePassos, FPassos);
        wExecutor.Executa(*wPrograma);
    } catch (const TErroScript& e) {
        FErroLinha = e.Linha;
        FErroMensagem = e.Mensagem;
        if (e.Linha >= 1 && e.Linha <= FPrograma.Count()) FErroTextoFonte = Trim(FPrograma[e.Linha - 1]);
        throw EParserError(FErroLinha, FErroMensagem, FErroTextoFonte);
    } catch (const std::bad_alloc&) {
        FErroLinha = 0;
        FErroMensagem = "Memória insuficiente para o script";
        throw EParserError(FErroLinha, FErroMensagem, FErroTextoFonte);
    }
}
