// What a command that drives the module's screens holds while it runs: the database of --banco
// open (closed at the end, also on an error) and the screens' questions and messages at the
// terminal, answered by prLote (an interactive answer only when the input is a terminal).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uRespondedorTerminal.h"

class TLinhaComando;

// The dialogs of a command, by the one rule every command keeps: a question is answered by
// --sim/--nao or at a terminal; with neither it is bad usage naming the question, never an
// answer the program chose. It is raised when the module asks, so a question that does not
// apply to the run asks nothing.
class TRespondedorComando : public TRespondedorTerminal {
public:
    // The batch answer of --sim/--nao among prArgs.
    explicit TRespondedorComando(const std::vector<std::string>& prArgs);
    explicit TRespondedorComando(TRespostaLote prLote);
    int Perguntar(const TDialogoQDR& prDialogo) override;
    // The module may catch what Perguntar raised while unwinding: the command raises it again
    // after the module returns.
    void ExigirRespostas() const;

private:
    TRespostaLote FLote;
    std::string FSemResposta;  // the usage error of the question nobody could answer
};

class TSessaoComando {
public:
    TSessaoComando(const TLinhaComando& prLinha, const std::string& prAjuda,
                   TRespostaLote prLote = TRespostaLote::rlNao);
    ~TSessaoComando();
    TSessaoComando(const TSessaoComando&) = delete;
    TSessaoComando& operator=(const TSessaoComando&) = delete;
    void ExigirRespostas() const { FTerminal->ExigirRespostas(); }

private:
    std::unique_ptr<TRespondedorComando> FTerminal;
    std::unique_ptr<TDialogosQDR::TInstalacao> FInstalacao;
};
