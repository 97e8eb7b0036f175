// The host program: drives the module from the command line on an embedded database
// (or a Firebird server given as host/port:path). Every failure ends with a Portuguese
// message and a non-zero exit, never a stack trace.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandoImportarESocial.h"
#include "uComandoImportarFormularios.h"
#include "uComandos.h"
#include "uLinhaComando.h"
#include "uModulo.h"

namespace {

const char* const cAjuda =
    "dorva: programa hospedeiro do módulo eSocial\n"
    "\n"
    "Uso:\n"
    "  dorva db criar ARQ              cria um banco novo com o esquema do sistema\n"
    "  dorva db sql ARQ SCRIPT.sql     executa um script SQL numa única transação\n"
    "  dorva demo [--pasta DIR] [--concorrente]\n"
    "                                  cria um banco de demonstração e executa o módulo\n"
    "  dorva esocial gerar|eventos|xml|inconformidades|auditar|importar-s5002|excluir --banco ARQ ...\n"
    "                                  gera, audita, lista e exporta os eventos eSocial;\n"
    "                                  importa os retornos S-5002; exclui eventos\n"
    "  dorva esocial gerar-manual|eventos-cadastrais|excluir-colaborador|excluir-remuneracao\n"
    "                --banco ARQ ...   um evento à mão; os eventos de uma alteração do\n"
    "                                  colaborador; os eventos de um histórico ou de um\n"
    "                                  cálculo da folha apagado\n"
    "  dorva importar --banco ARQ --pacote SCRIPTS.PAK --layout NOME --origem PASTA [--tipo 0|1|2]\n"
    "                 [--sim|--nao]\n"
    "                                  importa os dados de outro sistema de folha\n"
    "  dorva importar esocial --banco ARQ --empresa N --pasta DIR\n"
    "                                  assume os eventos eSocial enviados por outro sistema\n"
    "  dorva importar parametros|relatorio --banco ARQ ...\n"
    "                                  parâmetros gerais e relatório das importações\n"
    "  dorva importar relacao --banco ARQ [...]   relaciona as empresas do outro sistema às do sistema\n"
    "  dorva importar contas --banco ARQ --layout NOME [...]\n"
    "                                  associa as contas do outro sistema às do plano de contas\n"
    "  dorva importar associacoes --banco ARQ --layout NOME (--exportar ARQ | --importar ARQ |\n"
    "                 --verificar) [--tabela NOME]\n"
    "                                  exporta, importa e confere as associações (De-Para) do layout\n"
    "  dorva importar associacoes --banco ARQ --layout NOME --origem PASTA\n"
    "                                  associa as verbas das tabelas do sistema anterior\n"
    "\n"
    "Cada comando aceita --help.\n";

// A usage error: the usage text a message carries after a blank line first, the message
// itself last, where the eye lands.
void ImprimeUsoInvalido(const std::string& prMensagem) {
    const size_t p = prMensagem.find("\n\n");
    if (p == std::string::npos) {
        std::fprintf(stderr, "dorva: %s\n", prMensagem.c_str());
        return;
    }
    std::string wUso = prMensagem.substr(p + 2);
    if (!wUso.empty() && wUso.back() != '\n') wUso += '\n';
    std::fprintf(stderr, "%s\ndorva: %s\n", wUso.c_str(), prMensagem.substr(0, p).c_str());
}

// What SIGBUS says: the engine maps its lock table and shared files into memory, and a file
// the size limit (ulimit -f) kept from growing faults on its first touch instead of returning
// an error. Written at start-up, for the handler may only write().
std::string gFalhaDeMapeamento;

void AoFalharMapeamento(int) {
    const ssize_t w = write(STDERR_FILENO, gFalhaDeMapeamento.data(), gFalhaDeMapeamento.size());
    (void)w;
    _exit(1);
}

void TratarFalhaDeMapeamento() {
    rlimit wLimite{};
    if (getrlimit(RLIMIT_FSIZE, &wLimite) == 0 && wLimite.rlim_cur != RLIM_INFINITY)
        gFalhaDeMapeamento = "dorva: falha de escrita: o limite de tamanho de arquivo deste processo (ulimit -f: " +
                             std::to_string(wLimite.rlim_cur / 1024) +
                             " KiB) não deixa o banco de dados criar os seus arquivos de trabalho (a tabela de "
                             "travas tem 1 MiB) nem crescer; aumente o limite (ulimit -f unlimited) e repita.\n";
    else
        gFalhaDeMapeamento =
            "dorva: falha de escrita: um arquivo do banco de dados mapeado em memória não pôde ser gravado (disco "
            "cheio ou arquivo truncado?); libere espaço e repita.\n";
    struct sigaction wAcao {};
    wAcao.sa_handler = AoFalharMapeamento;
    sigemptyset(&wAcao.sa_mask);
    sigaction(SIGBUS, &wAcao, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would kill the process mid-write with no word: ignored, a
    // write past it fails with EFBIG and ends with the file writer's message.
    std::signal(SIGXFSZ, SIG_IGN);
    TratarFalhaDeMapeamento();
    // Into a pipe or a file each line goes when it is written, as on a terminal: a long run
    // shows what it is doing, not everything at its end.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> wArgs(argv + 1, argv + argc);
    if (wArgs.empty() || wArgs[0] == "--help" || wArgs[0] == "-h" || wArgs[0] == "ajuda") {
        std::fputs(cAjuda, wArgs.empty() ? stderr : stdout);
        return wArgs.empty() ? 2 : 0;
    }
    DorvaModulo_Inicializar();
    int wSaida = 1;
    try {
        const std::string wComando = wArgs[0];
        const std::vector<std::string> wResto(wArgs.begin() + 1, wArgs.end());
        if (wComando == "db")
            wSaida = ComandoDb(wResto);
        else if (wComando == "demo")
            wSaida = ComandoDemo(wResto);
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "esocial")
            wSaida = ComandoImportarESocial(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "parametros")
            wSaida = ComandoImportarParametros(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "relatorio")
            wSaida = ComandoImportarRelatorio(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "relacao")
            wSaida = ComandoImportarRelacao(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "contas")
            wSaida = ComandoImportarContas(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar" && !wResto.empty() && wResto[0] == "associacoes")
            wSaida = ComandoImportarAssociacoes(std::vector<std::string>(wResto.begin() + 1, wResto.end()));
        else if (wComando == "importar")
            wSaida = ComandoImportar(wResto);
        else if (wComando == "esocial")
            wSaida = ComandoESocial(wResto);
        else
            throw EUsoInvalido("Comando desconhecido: " + wComando + "\n\n" + cAjuda);
    } catch (const EUsoInvalido& e) {
        ImprimeUsoInvalido(TextoParaTerminal(e.what()));
        wSaida = 2;
    } catch (const std::exception& e) {
        // Messages carry texts of the database: nothing of them reaches the terminal raw.
        std::fprintf(stderr, "dorva: %s\n", TextoParaTerminal(e.what()).c_str());
        wSaida = 1;
    } catch (...) {
        std::fprintf(stderr, "dorva: erro inesperado\n");
        wSaida = 1;
    }
    DorvaModulo_Finalizar();
    return wSaida;
}
