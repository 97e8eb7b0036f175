// What a command that drives the module's screens holds while it runs: the database of --banco
// open (closed at the end, also on an error) and the screens' questions and messages at the
// terminal, answered by prLote (an interactive answer only when the input is a terminal).
#pragma once

#include <memory>
#include <string>

#include "QDRPackagesComponents/uRespondedorTerminal.h"

class TLinhaComando;

class TSessaoComando {
public:
    TSessaoComando(const TLinhaComando& prLinha, const std::string& prAjuda,
                   TRespostaLote prLote = TRespostaLote::rlNao);
    ~TSessaoComando();
    TSessaoComando(const TSessaoComando&) = delete;
    TSessaoComando& operator=(const TSessaoComando&) = delete;

private:
    std::unique_ptr<TRespondedorTerminal> FTerminal;
    std::unique_ptr<TDialogosQDR::TInstalacao> FInstalacao;
};
