// A stop the user asks for while a long run goes on (Ctrl+C, SIGTERM): the signal handler only
// notes it, and the run's loops look at the note between steps and end by raising
// EInterrupcao, so that what they hold (units of work, locks) is given back as on any failure.
#pragma once

#include <csignal>

#include "../VCL/SysUtils.h"

// The run was stopped at the user's request; the message says where.
class EInterrupcao : public Exception {
public:
    using Exception::Exception;
};

namespace Interrupcao {

// Whether a stop was asked (since the process started or Limpar).
bool Pedida();
// The signal that asked it (SIGINT, SIGTERM), or 0.
int Sinal();
// Notes a stop as the handler does (the handler and tests call it); async-signal-safe.
void Pedir(int prSinal);
void Limpar();
// " (Ctrl+C)" or " (sinal de término)" after the words that say what was stopped; empty
// when no stop was asked.
std::string ComoFoiPedida();
// Raises EInterrupcao ("Interrompido pelo usuário (Ctrl+C)") when a stop was asked.
void Verificar();

// While it lives, SIGINT and SIGTERM note a stop instead of ending the process; a second one
// ends it at once (the default action). The handlers before it come back when it goes.
class TCaptura {
public:
    TCaptura();
    ~TCaptura();
    TCaptura(const TCaptura&) = delete;
    TCaptura& operator=(const TCaptura&) = delete;

private:
    struct sigaction FAnteriorInt {
    }, FAnteriorTerm{};
};

}  // namespace Interrupcao
