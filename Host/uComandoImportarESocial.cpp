// "dorva importar esocial --banco ARQ --empresa N --pasta DIR": reads every .xml of the folder
// and its sub-folders (sent events, single or in batches, returns, totalisers, the Base64
// wrapper) and writes the event-file rows of company N, integrated with their receipts.
#include "uComandoImportarESocial.h"

#include <cstdio>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandos.h"
#include "uImportacaoESocialConcorrente.h"
#include "uLinhaComando.h"

namespace {

// Kept apart from 0 so that a calling script can tell a run with some refused files or events from
// a complete one.
const int cSaidaParcial = 3;

const char* const cAjudaImportarESocial =
    "Uso:\n"
    "  dorva importar esocial --banco ARQ --empresa N --pasta DIR\n"
    "      assume os eventos eSocial que outro sistema de folha enviou para a empresa N: lê os\n"
    "      .xml da pasta e das subpastas (eventos enviados, avulsos ou em lote, retornos de lote ou\n"
    "      avulsos, totalizadores S-5001, S-5002, S-5011 e S-5012, o envelope <Dados> em Base64) e\n"
    "      grava cada evento de produção aceito (201 ou 202) como integrado, com o seu recibo, para\n"
    "      que as próximas alterações do trabalhador saiam como retificação ou alteração. Os eventos\n"
    "      do ambiente de testes e os recusados não são gravados; importar de novo o mesmo evento\n"
    "      substitui a importação anterior. Código de saída 3 (feito em parte): algum arquivo ou\n"
    "      evento não foi assumido (listado); os outros foram gravados.\n";

}  // namespace

int ComandoImportarESocial(const std::vector<std::string>& prArgs) {
    TLinhaComando wLinha(prArgs, {"--banco", "--empresa", "--pasta"}, {}, false);
    if (wLinha.PediuAjuda()) {
        std::fputs(cAjudaImportarESocial, stdout);
        return 0;
    }
    // A stray word is refused before anything is opened. EUsoInvalido marks bad usage, exit code 2
    // in the header's list.
    if (!wLinha.Posicionais().empty())
        throw EUsoInvalido("Argumento inesperado: " + wLinha.Posicionais().front() + "\n\n" + cAjudaImportarESocial);
    // The options are tested in this order and the first one absent ends the run, so one message
    // names one option.
    for (const char* o : {"--banco", "--empresa", "--pasta"})
        if (!wLinha.Tem(o)) throw EUsoInvalido(std::string("Falta a opção ") + o + "\n\n" + cAjudaImportarESocial);
    // Zero and negative numbers are both refused: 0 is also the default passed here, so it can't
    // stand for a company.
    const int wEmpresa = wLinha.ValorInteiro("--empresa", 0);
    if (wEmpresa <= 0) throw EUsoInvalido("Empresa inválida: " + wLinha.Valor("--empresa"));
    const std::string wPasta = wLinha.Valor("--pasta");
    // The folder is tested before the database is opened. This is a plain Exception, not
    // EUsoInvalido, because the command was well formed.
    if (!DirectoryExists(wPasta)) throw Exception("A pasta \"" + wPasta + "\" não existe");

    AbrirBancoComando(wLinha, cAjudaImportarESocial);
    ExigirCadastro(wEmpresa, 0);
    TImportacaoESocialConcorrente wLeitor(nullptr);
    wLeitor.SetCodigoEmpresa(wEmpresa);
    // The reader's tables are cleared before the read and again on both ways out, so rows left
    // there by one run don't reach the next.
    wLeitor.LimpaTabelas();
    TResultadoImportacaoESocial r;
    // LeArquivoRecursivo must come before pFinalizaImportacao, whose result carries the counts and
    // failures reported below. If either throws, the tables are cleared and the same exception
    // goes on to the caller.
    try {
        wLeitor.LeArquivoRecursivo(wPasta);
        r = wLeitor.pFinalizaImportacao(false);
    } catch (...) {
        wLeitor.LimpaTabelas();
        throw;
    }
    wLeitor.LimpaTabelas();
    TConexaoQDR::Fechar();

    // The report is printed after the connection is closed, so both lists must be held in memory
    // and must not need the database.
    for (const std::string& n : wLeitor.NaoImportados())
        std::printf("[erro] Arquivo não importado: %s\n", TextoParaTerminal(n, true).c_str());
    for (const std::string& f : r.Falhas) std::printf("[erro] %s\n", TextoParaTerminal(f, true).c_str());
    std::printf(
        "Empresa %d: %d evento(s) assumido(s) como integrados, %d totalizador(es), %d retificação(ões) "
        "ligada(s) ao evento retificado\n",
        wEmpresa, r.EventosGravados, r.TotalizadoresGravados, r.Retificacoes);
    // Either list alone is enough for exit code 3: with 40 events recorded and one file not
    // imported, the result is 3, not 0.
    return (wLeitor.NaoImportados().empty() && r.Falhas.empty()) ? 0 : cSaidaParcial;
}
