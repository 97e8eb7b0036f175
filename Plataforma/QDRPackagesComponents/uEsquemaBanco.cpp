// Builds the host database from the schema scripts, one committed statement at a time.
#include "uEsquemaBanco.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Usqldbmgr.h"
#include "uConexaoQDR.h"

namespace {

bool EhEspaco(char prC) {
    return prC == ' ' || prC == '\t' || prC == '\r' || prC == '\n' || prC == '\f' || prC == '\v';
}

std::string SemEspacosNasPontas(const std::string& prTexto) {
    size_t wIni = 0, wFim = prTexto.size();
    while (wIni < wFim && EhEspaco(prTexto[wIni])) ++wIni;
    while (wFim > wIni && EhEspaco(prTexto[wFim - 1])) --wFim;
    return prTexto.substr(wIni, wFim - wIni);
}

bool IgualSemCaixa(const std::string& prA, const char* prB) {
    size_t i = 0;
    for (; i < prA.size() && prB[i]; ++i) {
        char a = prA[i], b = prB[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
        if (a != b) return false;
    }
    return i == prA.size() && !prB[i];
}

// Words of a statement separated by blanks (enough to recognise "SET TERM x").
std::vector<std::string> Palavras(const std::string& prTexto) {
    std::vector<std::string> wPalavras;
    std::string wAtual;
    for (char c : prTexto) {
        if (EhEspaco(c)) {
            if (!wAtual.empty()) wPalavras.push_back(wAtual);
            wAtual.clear();
        } else {
            wAtual += c;
        }
    }
    if (!wAtual.empty()) wPalavras.push_back(wAtual);
    return wPalavras;
}

class TDivisor {
public:
    explicit TDivisor(const std::string& prTexto) : FTexto(prTexto) {}

    std::vector<TComandoSQL> Dividir() {
        size_t i = 0;
        const size_t n = FTexto.size();
        if (FTexto.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;  // UTF-8 byte-order mark
        while (i < n) {
            const char c = FTexto[i];
            const char wProx = i + 1 < n ? FTexto[i + 1] : '\0';
            if (c == '-' && wProx == '-') {
                while (i < n && FTexto[i] != '\n') ++i;  // the line break itself still separates words
            } else if (c == '/' && wProx == '*') {
                const int wLinhaIni = FLinha;
                const size_t wFim = FTexto.find("*/", i + 2);
                if (wFim == std::string::npos)
                    throw EDatabaseError("Comentário aberto na linha " + std::to_string(wLinhaIni) +
                                         " não foi fechado");
                FLinha += static_cast<int>(std::count(FTexto.begin() + static_cast<std::ptrdiff_t>(i),
                                                      FTexto.begin() + static_cast<std::ptrdiff_t>(wFim), '\n'));
                if (!FAtual.empty()) FAtual += ' ';
                i = wFim + 2;
            } else if (c == '\'' || c == '"') {
                i = CopiarEntreAspas(i);
            } else if (FTexto.compare(i, FTerminador.size(), FTerminador) == 0) {
                i += FTerminador.size();  // before Encerrar, which may change the terminator
                Encerrar();
            } else {
                Anexar(c);
                if (c == '\n') ++FLinha;
                ++i;
            }
        }
        Encerrar();
        return std::move(FComandos);
    }

private:
    void Anexar(char prC) {
        if (FAtual.empty()) {
            if (EhEspaco(prC)) return;
            FLinhaAtual = FLinha;
        }
        FAtual += prC;
    }

    // Copies a quoted text (a doubled quote stays inside it); returns the position after it.
    size_t CopiarEntreAspas(size_t prInicio) {
        const char wAspa = FTexto[prInicio];
        const int wLinhaIni = FLinha;
        Anexar(wAspa);
        size_t i = prInicio + 1;
        for (;;) {
            if (i >= FTexto.size())
                throw EDatabaseError("Texto entre aspas aberto na linha " + std::to_string(wLinhaIni) +
                                     " não foi fechado");
            const char c = FTexto[i];
            FAtual += c;
            if (c == '\n') ++FLinha;
            ++i;
            if (c == wAspa) {
                if (i < FTexto.size() && FTexto[i] == wAspa) {
                    FAtual += wAspa;
                    ++i;
                } else {
                    return i;
                }
            }
        }
    }

    // Ends the statement being read: a SET TERM changes the terminator, anything else is kept.
    void Encerrar() {
        const std::string wComando = SemEspacosNasPontas(FAtual);
        FAtual.clear();
        if (wComando.empty()) return;
        const std::vector<std::string> wPalavras = Palavras(wComando);
        if (wPalavras.size() >= 2 && IgualSemCaixa(wPalavras[0], "SET") && IgualSemCaixa(wPalavras[1], "TERM")) {
            if (wPalavras.size() != 3)
                throw EDatabaseError("SET TERM sem um novo terminador na linha " + std::to_string(FLinhaAtual));
            FTerminador = wPalavras[2];
            return;
        }
        FComandos.push_back({wComando, FLinhaAtual});
    }

    const std::string& FTexto;
    std::string FTerminador = ";";
    std::string FAtual;
    int FLinha = 1;
    int FLinhaAtual = 1;
    std::vector<TComandoSQL> FComandos;
};

}  // namespace

std::vector<TComandoSQL> TEsquemaBanco::DividirScript(const std::string& prTexto) {
    return TDivisor(prTexto).Dividir();
}

void TEsquemaBanco::ExecutarScript(const std::string& prTexto, const std::string& prOrigem) {
    if (TConexaoQDR::EmUnidade())
        throw EDatabaseError("O script " + prOrigem + " não pode ser executado dentro de uma unidade de trabalho");
    std::vector<TComandoSQL> wComandos;
    try {
        wComandos = DividirScript(prTexto);
    } catch (const EDatabaseError& e) {
        throw EDatabaseError("Erro no script " + prOrigem + ": " + e.Message());
    }
    std::unique_ptr<TSQLMGR> wQuery(TSQLMGR::CreateMgr(nullptr));
    for (const TComandoSQL& c : wComandos) {
        try {
            wQuery->CommandText(c.Sql, eaExecute);
        } catch (const EDatabaseError& e) {
            throw EDatabaseError("Erro no script " + prOrigem + ", linha " + std::to_string(c.Linha) + ": " +
                                 e.Message());
        }
    }
}

void TEsquemaBanco::IncluirNoDiario(const std::string& prTabela) noexcept {
    try {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandTextParams(
            "select 1 as X from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'SP_KRH_ESOCIAL_DIARIO_TABELA'", {}, eaNone);
        if (q->IsEmpty()) return;
        q->CommandTextParams("execute procedure SP_KRH_ESOCIAL_DIARIO_TABELA (?)", {Variant(UpperCase(prTabela))},
                             eaExecute);
    } catch (...) {
        // The table stays without its trigger: the runs are full.
    }
}

std::vector<std::string> TEsquemaBanco::ArquivosDoEsquema(const std::string& prPastaBanco) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(prPastaBanco, ec))
        throw EDatabaseError("Pasta dos scripts do banco não encontrada: \"" + prPastaBanco + "\"");
    std::vector<fs::path> wCaminhos;
    for (const fs::directory_entry& e : fs::directory_iterator(prPastaBanco, ec)) {
        std::error_code wErroEntrada;
        if (!e.is_regular_file(wErroEntrada)) continue;
        std::string wExt = e.path().extension().string();
        if (IgualSemCaixa(wExt, ".sql")) wCaminhos.push_back(e.path());
    }
    if (ec) throw EDatabaseError("Não foi possível ler a pasta \"" + prPastaBanco + "\": " + ec.message());
    std::sort(wCaminhos.begin(), wCaminhos.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    std::vector<std::string> wArquivos;
    for (const fs::path& p : wCaminhos) wArquivos.push_back(p.string());
    return wArquivos;
}

void TEsquemaBanco::CriarBanco(const std::string& prBanco, const std::string& prPastaBanco, bool prEscritaForcada) {
    const std::vector<std::string> wArquivos = ArquivosDoEsquema(prPastaBanco);
    if (wArquivos.empty()) throw EDatabaseError("Nenhum script .sql na pasta \"" + prPastaBanco + "\"");
    // Read every script first, so that an unreadable file leaves no half-built database.
    std::vector<std::string> wTextos;
    for (const std::string& a : wArquivos) {
        try {
            wTextos.push_back(LerArquivoTexto(a));
        } catch (const Exception& e) {
            throw EDatabaseError("Não foi possível ler o script " + a + ": " + e.Message());
        }
    }
    // The scripts' thousands of pages go to the disk once, at the end, not one by one.
    TConexaoQDR::CriarBanco(prBanco, false);
    TConexaoQDR::Abrir(prBanco);
    for (size_t i = 0; i < wArquivos.size(); ++i)
        ExecutarScript(wTextos[i], std::filesystem::path(wArquivos[i]).filename().string());
    if (prEscritaForcada) TConexaoQDR::DefinirEscritaForcada(true);
}
