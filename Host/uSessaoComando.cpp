#include "uSessaoComando.h"

#include <unistd.h>

#include <iostream>

#include "QDRPackagesComponents/uConexaoQDR.h"
#include "uComandos.h"
#include "uLinhaComando.h"

TSessaoComando::TSessaoComando(const TLinhaComando& prLinha, const std::string& prAjuda, TRespostaLote prLote) {
    AbrirBancoComando(prLinha, prAjuda);
    try {
        FTerminal = std::make_unique<TRespondedorTerminal>(
            std::cin, std::cout,
            prLote == TRespostaLote::rlInterativo && !isatty(STDIN_FILENO) ? TRespostaLote::rlNao : prLote,
            TRespondedorTerminal::ModoDaSaida(STDOUT_FILENO));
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
