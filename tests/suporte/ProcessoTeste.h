// A run of the host program in the background, as a user starts it at the same time as
// others (or stops it with a signal): its output (stdout and stderr together) goes to a file,
// read after it ends. For the test binaries that set DORVA_EXE.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "VCL/SysUtils.h"

extern char** environ;

#ifdef DORVA_EXE

class TProcessoDorva {
public:
    // Starts DORVA_EXE with prArgs and the environment of this process. With prLargada (a
    // named pipe), the program starts only when the pipe is opened and closed for writing
    // (TLargada), so that several runs begin at the same instant.
    TProcessoDorva(const std::vector<std::string>& prArgs, const std::string& prArquivoSaida,
                   const std::string& prLargada = "")
        : FArquivoSaida(prArquivoSaida) {
        std::vector<std::string> wArgs{DORVA_EXE};
        wArgs.insert(wArgs.end(), prArgs.begin(), prArgs.end());
        if (!prLargada.empty())
            wArgs.insert(wArgs.begin(), {"/bin/sh", "-c", "read x < \"$0\"; exec \"$@\"", prLargada});
        std::vector<char*> wArgv;
        for (std::string& a : wArgs) wArgv.push_back(a.data());
        wArgv.push_back(nullptr);
        posix_spawn_file_actions_t wAcoes;
        posix_spawn_file_actions_init(&wAcoes);
        posix_spawn_file_actions_addopen(&wAcoes, 1, prArquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&wAcoes, 1, 2);
        const int r = posix_spawn(&FPid, wArgv[0], &wAcoes, nullptr, wArgv.data(), environ);
        posix_spawn_file_actions_destroy(&wAcoes);
        if (r != 0) throw std::runtime_error("não foi possível iniciar " + std::string(wArgv[0]));
    }
    ~TProcessoDorva() {
        if (FPid > 0 && !FTerminado) Esperar();
    }
    TProcessoDorva(const TProcessoDorva&) = delete;
    TProcessoDorva& operator=(const TProcessoDorva&) = delete;

    pid_t Pid() const { return FPid; }
    // Waits for the end; the exit code, or -1 when a signal ended it.
    int Esperar() {
        if (!FTerminado) {
            int wStatus = 0;
            waitpid(FPid, &wStatus, 0);
            FCodigo = WIFEXITED(wStatus) ? WEXITSTATUS(wStatus) : -1;
            FTerminado = true;
        }
        return FCodigo;
    }
    // Waits at most prMilissegundos: the exit code, -1 when a signal ended it, -2 while it runs.
    int EsperarNoMaximo(int prMilissegundos) {
        for (int i = 0;; i += 20) {
            if (FTerminado) return FCodigo;
            int wStatus = 0;
            if (waitpid(FPid, &wStatus, WNOHANG) == FPid) {
                FCodigo = WIFEXITED(wStatus) ? WEXITSTATUS(wStatus) : -1;
                FTerminado = true;
                return FCodigo;
            }
            if (i >= prMilissegundos) return -2;
            usleep(20 * 1000);
        }
    }
    // Ends a run still going at once (a test that failed while it ran).
    void Matar() {
        if (FPid > 0 && !FTerminado) {
            kill(FPid, SIGKILL);
            Esperar();
        }
    }
    std::string Saida() const { return LerArquivoTexto(FArquivoSaida); }

private:
    std::string FArquivoSaida;
    pid_t FPid = 0;
    bool FTerminado = false;
    int FCodigo = -1;
};

// The start line of runs that must begin together: a named pipe that each run waits on (the
// shell before the program reads one line of it); Largar writes the lines of every run at once.
// The pipe stays open here, so that a run that comes to it late still finds its line.
class TLargada {
public:
    explicit TLargada(const std::string& prCaminho) : FCaminho(prCaminho) {
        unlink(prCaminho.c_str());
        if (mkfifo(prCaminho.c_str(), 0600) != 0) throw std::runtime_error("não foi possível criar " + prCaminho);
        FPipe = open(prCaminho.c_str(), O_RDWR);
        if (FPipe < 0) throw std::runtime_error("não foi possível abrir " + prCaminho);
    }
    ~TLargada() {
        close(FPipe);
        unlink(FCaminho.c_str());
    }
    TLargada(const TLargada&) = delete;
    TLargada& operator=(const TLargada&) = delete;
    const std::string& Caminho() const { return FCaminho; }
    void Largar(int prExecucoes) {
        const std::string wLinhas(static_cast<size_t>(prExecucoes), '\n');
        if (write(FPipe, wLinhas.data(), wLinhas.size()) != static_cast<ssize_t>(wLinhas.size()))
            throw std::runtime_error("não foi possível liberar as execuções");
    }

private:
    std::string FCaminho;
    int FPipe = -1;
};
#endif
