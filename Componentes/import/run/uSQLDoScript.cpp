// The statement is cut into tokens as Firebird's lexer cuts it; the refused constructs are
// looked for in the token list, so neither case, line breaks, comments nor quoting hide one.
#include "uSQLDoScript.h"

#include <cctype>
#include <vector>

#include "VCL/SysUtils.h"

namespace {

enum class TTipo { Palavra, NomeEntreAspas, Literal, Simbolo };

struct TToken {
    TTipo Tipo;
    std::string Texto;  // a word upper-cased; a literal or quoted name without its quotes
};

bool LetraDeNome(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// The closing delimiter of q'<…>' quoting.
char FechoAlternativo(char c) {
    switch (c) {
        case '(':
            return ')';
        case '[':
            return ']';
        case '{':
            return '}';
        case '<':
            return '>';
        default:
            return c;
    }
}

std::vector<TToken> Tokens(const std::string& s) {
    std::vector<TToken> w;
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t f = s.find("*/", i + 2);
            i = f == std::string::npos ? n : f + 2;
        } else if ((c == 'q' || c == 'Q') && i + 2 < n && s[i + 1] == '\'') {
            const char wFecho = FechoAlternativo(s[i + 2]);
            size_t f = i + 3;
            while (f + 1 < n && !(s[f] == wFecho && s[f + 1] == '\'')) ++f;
            w.push_back({TTipo::Literal, s.substr(i + 3, f < n ? f - (i + 3) : std::string::npos)});
            i = f + 2;
        } else if (c == '\'' || c == '"') {
            std::string t;
            ++i;
            while (i < n) {
                if (s[i] == c && i + 1 < n && s[i + 1] == c) {
                    t += c;
                    i += 2;
                } else if (s[i] == c) {
                    ++i;
                    break;
                } else {
                    t += s[i++];
                }
            }
            w.push_back({c == '\'' ? TTipo::Literal : TTipo::NomeEntreAspas, t});
        } else if (LetraDeNome(c)) {
            const size_t p = i;
            while (i < n && LetraDeNome(s[i])) ++i;
            w.push_back({TTipo::Palavra, UpperCase(s.substr(p, i - p))});
        } else {
            w.push_back({TTipo::Simbolo, std::string(1, c)});
            ++i;
        }
    }
    return w;
}

struct TRecusa {
    const char* Objeto;
    const char* Motivo;
};

// What CREATE, ALTER, DROP, RECREATE or DECLARE may not be followed by.
const TRecusa cObjetos[] = {
    {"USER", "cria, altera ou apaga um usuário do servidor Firebird"},
    {"ROLE", "cria, altera ou apaga um papel (role) do servidor"},
    {"MAPPING", "altera o mapeamento de usuários do servidor"},
    {"SHADOW", "grava uma cópia do banco de dados em outro arquivo"},
    {"DATABASE", "altera ou cria o arquivo do banco de dados (arquivos de diferença, cópias, criptografia)"},
    {"SCHEMA", "altera ou cria o arquivo do banco de dados (arquivos de diferença, cópias, criptografia)"},
    {"FILTER", "carrega uma biblioteca do servidor"},
};

// Words refused wherever they stand.
const TRecusa cPalavras[] = {
    {"GRANT", "concede permissões a usuários ou papéis do servidor"},
    {"REVOKE", "retira permissões de usuários ou papéis do servidor"},
    {"EXTERNAL", "lê ou grava fora do banco de dados (outro banco, arquivo externo, função ou motor externo)"},
};

// The schema's own procedures that run a text they are given as a statement, by name or quoted.
const TRecusa cProcedimentos[] = {
    {"SP_ESQUEMA_CRIA_TABELA", "executa como comando um texto que não pode ser conferido antes"},
};

// What may stand between the verb and the object ("CREATE OR ALTER USER", "COMMENT ON ROLE").
const char* const cModificadores[] = {"OR", "ALTER", "GLOBAL", "CURRENT", "ON"};

bool EhPalavra(const std::vector<TToken>& t, size_t i, const char* p) {
    return i < t.size() && t[i].Tipo == TTipo::Palavra && t[i].Texto == p;
}

bool EhSimbolo(const std::vector<TToken>& t, size_t i, const char* p) {
    return i < t.size() && t[i].Tipo == TTipo::Simbolo && t[i].Texto == p;
}

std::string Analisa(const std::string& prSQL, int prProfundidade) {
    const std::vector<TToken> t = Tokens(prSQL);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].Tipo != TTipo::Palavra && t[i].Tipo != TTipo::NomeEntreAspas) continue;
        const std::string& p = t[i].Texto;
        for (const TRecusa& r : cProcedimentos)
            if (p == r.Objeto) return std::string(r.Objeto) + ": " + r.Motivo;
        if (t[i].Tipo != TTipo::Palavra) continue;
        for (const TRecusa& r : cPalavras)
            if (p == r.Objeto) return std::string(r.Objeto) + ": " + r.Motivo;
        if (p == "CREATE" || p == "ALTER" || p == "DROP" || p == "RECREATE" || p == "DECLARE" || p == "COMMENT") {
            size_t j = i + 1;
            for (bool wMais = true; wMais;) {
                wMais = false;
                for (const char* m : cModificadores)
                    if (EhPalavra(t, j, m)) {
                        ++j;
                        wMais = true;
                    }
            }
            for (const TRecusa& r : cObjetos)
                if (EhPalavra(t, j, r.Objeto)) return p + " " + r.Objeto + ": " + r.Motivo;
        }
        // The monitoring tables reach the other attachments of the server: deleting a row ends
        // another clerk's connection or statement.
        if (p == "DELETE" && EhPalavra(t, i + 1, "FROM") && i + 2 < t.size() && t[i + 2].Texto.rfind("MON$", 0) == 0)
            return "DELETE FROM " + t[i + 2].Texto + ": encerra conexões ou comandos de outros usuários do servidor";
        // A text run as a statement is read as well, when it is one literal; one built at run
        // time cannot be read before it runs.
        if (p == "EXECUTE" && EhPalavra(t, i + 1, "STATEMENT")) {
            for (size_t k = i + 2; k < t.size() && !EhSimbolo(t, k, ";"); ++k)
                if (EhPalavra(t, k, "PASSWORD") || EhPalavra(t, k, "ROLE") ||
                    (EhPalavra(t, k, "USER") && EhPalavra(t, k - 1, "AS")))
                    return "EXECUTE STATEMENT AS USER: abre outra conexão com as credenciais de um usuário do "
                           "servidor";
            size_t j = i + 2;
            while (EhSimbolo(t, j, "(")) ++j;
            size_t k = j + 1;
            while (EhSimbolo(t, k, ")")) ++k;
            if (j >= t.size() || t[j].Tipo != TTipo::Literal || EhSimbolo(t, k, "|"))
                return "EXECUTE STATEMENT: executa um texto montado durante a execução, que não pode ser conferido "
                       "antes; escreva o comando diretamente";
            if (prProfundidade > 8) return "EXECUTE STATEMENT: textos aninhados demais para conferir";
            const std::string wDentro = Analisa(t[j].Texto, prProfundidade + 1);
            if (!wDentro.empty()) return wDentro;
        }
    }
    return "";
}

}  // namespace

namespace SQLDoScript {

std::string ForaDoBanco(const std::string& prSQL) {
    return Analisa(prSQL, 0);
}

}  // namespace SQLDoScript
