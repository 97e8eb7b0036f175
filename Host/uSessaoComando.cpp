#include "uSessaoComando.h"

#include <unistd.h>

#include <iostream>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uComandos.h"
#include "uLinhaComando.h"

TRespondedorComando::TRespondedorComando(const std::vector<std::string>& prArgs)
    : TRespondedorComando(RespostaDosArgumentos(prArgs)) {}

TRespondedorComando::TRespondedorComando(TRespostaLote prLote)
    : TRespondedorTerminal(std::cin, std::cout, prLote, ModoDaSaida(STDOUT_FILENO)), FLote(prLote) {}

int TRespondedorComando::Perguntar(const TDialogoQDR& prDialogo) {
    if (FLote == TRespostaLote::rlInterativo && prDialogo.Botoes.size() > 1 && !isatty(STDIN_FILENO)) {
        FSemResposta = "Sem terminal para responder à pergunta \"" +
                       Trim(TextoParaTerminal(TextoSemMarcas(prDialogo.Texto), true)) +
                       "\": responda com --sim ou --nao";
        throw EUsoInvalido(FSemResposta);
    }
    return TRespondedorTerminal::Perguntar(prDialogo);
}

void TRespondedorComando::ExigirRespostas() const {
    if (!FSemResposta.empty()) throw EUsoInvalido(FSemResposta);
}

TSessaoComando::TSessaoComando(const TLinhaComando& prLinha, const std::string& prAjuda, TRespostaLote prLote) {
    AbrirBancoComando(prLinha, prAjuda);
    try {
        FTerminal = std::make_unique<TRespondedorComando>(prLote);
        FInstalacao = std::make_unique<TDialogosQDR::TInstalacao>(FTerminal.get());
    } catch (...) {
        TConexaoQDR::Fechar();
        throw;
    }
}

TSessaoComando::~TSessaoComando() {
    FInstalacao.reset();
    FTerminal.reset();
    TConexaoQDR::Fechar();
}
