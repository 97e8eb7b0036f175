// "dorva db": creating a database with the system's schema and running SQL scripts on it.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "uComandos.h"
#include "uLinhaComando.h"

namespace {

const char* const cAjudaDb =
    "Uso:\n"
    "  dorva db criar ARQ             cria o banco ARQ (arquivo, ou host/porta:caminho) com o esquema do sistema\n"
    "  dorva db sql ARQ SCRIPT.sql    executa o script numa única transação; no primeiro erro nomeia o\n"
    "                                 comando que falhou, desfaz o script inteiro e termina com erro\n";

// The folder part of a database address, when it is a local file.
bool EhArquivoLocal(const std::string& prBanco) {
    // The help's host/porta:caminho form holds a colon, so "srv/3050:/dados/a.fdb" gives false and
    // "dados/a.fdb" true. Callers check files and folders only when this is true, since a server's
    // disk can't be seen from here.
    return prBanco.find(':') == std::string::npos;
}

int Criar(const std::string& prBanco) {
    if (EhArquivoLocal(prBanco)) {
        if (FileExists(prBanco)) throw Exception("O banco \"" + prBanco + "\" já existe");
        // A bare name such as "a.fdb" has no folder part: it goes to the current directory, with
        // nothing to check.
        const std::string wPasta = ExtractFilePath(prBanco);
        if (!wPasta.empty() && !DirectoryExists(wPasta)) throw Exception("A pasta \"" + wPasta + "\" não existe");
    }
    TEsquemaBanco::CriarBanco(prBanco, PastaEsquema());
    // CriarBanco leaves the connection open on the new database, as the demo command relies on.
    TConexaoQDR::Fechar();
    std::printf("Banco criado: %s\n", prBanco.c_str());
    return 0;
}

int ExecutarSql(const std::string& prBanco, const std::string& prScript) {
    if (!FileExists(prScript)) throw Exception("O script \"" + prScript + "\" não existe");
    if (EhArquivoLocal(prBanco) && !FileExists(prBanco)) throw Exception("O banco \"" + prBanco + "\" não existe");
    // Split before the database is opened, so a script that can't be read never starts a
    // transaction.
    const std::vector<TComandoSQL> wComandos = TEsquemaBanco::DividirScript(LerArquivoTexto(prScript));
    TConexaoQDR::Abrir(prBanco);
    // Declared before the query's owner, so on the way out the query is released first and the
    // rollback comes after it.
    TUnidadeTrabalho wUnidade;
    TSQLMGR* wQuery = TSQLMGR::CreateMgr(nullptr);
    std::unique_ptr<TSQLMGR> wDono(wQuery);
    int wLinhas = 0;
    for (const TComandoSQL& c : wComandos) {
        try {
            wQuery->CommandText(c.Sql, eaExecute);
            wLinhas += wQuery->LinhasAfetadas();
        } catch (const Exception& e) {
            std::string wTrecho = c.Sql.size() > 300 ? c.Sql.substr(0, 300) + "…" : c.Sql;
            std::fprintf(
                stderr, "dorva: erro no comando da linha %d de %s:\n  %s\n%s\nNenhum comando do script foi aplicado.\n",
                c.Linha, prScript.c_str(), wTrecho.c_str(), e.what());
            return 1;  // the unit of work rolls back as it leaves scope
        }
    }
    // Without this the unit of work would undo the whole script on return. It must come before the
    // connection closes.
    wUnidade.Confirmar();
    TConexaoQDR::Fechar();
    std::printf("Script executado: %zu comandos, %d linhas afetadas\n", wComandos.size(), wLinhas);
    return 0;
}

}  // namespace

// The environment variable wins when set and not empty; otherwise the folder is the build-time
// macro of the same name.
std::string PastaEsquema() {
    const char* e = std::getenv("DORVA_BANCO_DIR");
    if (e && *e) return e;
    return DORVA_BANCO_DIR;
}

int ComandoDb(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {}, {}, true);
    const auto& p = wLinha.Posicionais();
    // Tested before the subcommand, so that --help alone prints the help instead of raising a
    // usage error.
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaDb, stdout);
        return 0;
    }
    if (p.empty()) throw EUsoInvalido(std::string("Falta o subcomando de db\n\n") + cAjudaDb);
    if (p[0] == "criar") {
        // The count includes the subcommand itself: "criar a.fdb" is 2.
        if (p.size() != 2) throw EUsoInvalido(std::string("Uso: dorva db criar ARQ\n\n") + cAjudaDb);
        return Criar(p[1]);
    }
    if (p[0] == "sql") {
        if (p.size() != 3) throw EUsoInvalido(std::string("Uso: dorva db sql ARQ SCRIPT.sql\n\n") + cAjudaDb);
        return ExecutarSql(p[1], p[2]);
    }
    throw EUsoInvalido("Subcomando desconhecido de db: " + p[0] + "\n\n" + cAjudaDb);
}
