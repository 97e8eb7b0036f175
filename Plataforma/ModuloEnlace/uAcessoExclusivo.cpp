// The lock is an flock on a file of the folder: the kernel frees it with its holder.
#include "uAcessoExclusivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "../QDRPackagesComponents/uContextoHost.h"

namespace {

const int cIntervaloMs = 100;

std::string ArquivoTrava(const std::string& prPasta, const std::string& prNome) {
    const std::string wNome = Trim(prNome).empty() ? std::string("acesso_exclusivo") : Trim(prNome);
    if (wNome.find_first_of("/\\:") != std::string::npos || wNome == "." || wNome == "..")
        throw Exception("TAcessoExclusivo: Nome inválido: \"" + prNome + "\"");
    const std::string wPasta = IncludeTrailingPathDelimiter(ContextoHost().CaminhoLocal(prPasta));
    if (!ForceDirectories(wPasta))
        throw Exception("TAcessoExclusivo: Não foi possível criar a pasta \"" + wPasta + "\"");
    return wPasta + wNome + ".lck";
}

// The descriptor holding the lock, or -1 when someone else holds it.
int Travar(const std::string& prArquivo) {
    const int wDescritor = ::open(prArquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (wDescritor < 0)
        throw Exception("TAcessoExclusivo: Não foi possível abrir \"" + prArquivo + "\": " + std::strerror(errno));
    if (::flock(wDescritor, LOCK_EX | LOCK_NB) != 0) {
        const int wErro = errno;
        ::close(wDescritor);
        if (wErro == EWOULDBLOCK) return -1;
        throw Exception("TAcessoExclusivo: Não foi possível travar \"" + prArquivo + "\": " + std::strerror(wErro));
    }
    // The holder's process number, for whoever looks at the file.
    const std::string wPid = IntToStr(::getpid()) + "\n";
    if (::ftruncate(wDescritor, 0) == 0) {
        const ssize_t wGravados = ::write(wDescritor, wPid.data(), wPid.size());
        (void)wGravados;
    }
    return wDescritor;
}

Exception EmUso(const std::string& prArquivo) {
    return Exception("Acesso exclusivo negado: \"" + prArquivo + "\" está em uso por outro processo.");
}

}  // namespace

TAcessoExclusivo::TAcessoExclusivo(TComponent* prOwner, const std::string& prPasta, const std::string& prNome)
    : TComponent(prOwner), FArquivo(ArquivoTrava(prPasta, prNome)) {
    FDescritor = Travar(FArquivo);
    if (FDescritor < 0) throw EmUso(FArquivo);
}

TAcessoExclusivo::TAcessoExclusivo(TComponent* prOwner, const std::string& prArquivo, int prDescritor)
    : TComponent(prOwner), FArquivo(prArquivo), FDescritor(prDescritor) {}

TAcessoExclusivo::~TAcessoExclusivo() {
    Liberar();
}

TAcessoExclusivo* TAcessoExclusivo::TentarCriar(TComponent* prOwner, const std::string& prPasta,
                                                const std::string& prNome) {
    const std::string wArquivo = ArquivoTrava(prPasta, prNome);
    const int wDescritor = Travar(wArquivo);
    return wDescritor < 0 ? nullptr : new TAcessoExclusivo(prOwner, wArquivo, wDescritor);
}

TAcessoExclusivo* TAcessoExclusivo::CriarComEspera(TComponent* prOwner, const std::string& prPasta,
                                                   const std::string& prNome, int prEsperaMaximaMs) {
    const std::string wArquivo = ArquivoTrava(prPasta, prNome);
    const auto wLimite = std::chrono::steady_clock::now() + std::chrono::milliseconds(prEsperaMaximaMs);
    for (;;) {
        const int wDescritor = Travar(wArquivo);
        if (wDescritor >= 0) return new TAcessoExclusivo(prOwner, wArquivo, wDescritor);
        if (prEsperaMaximaMs >= 0 && std::chrono::steady_clock::now() >= wLimite) throw EmUso(wArquivo);
        std::this_thread::sleep_for(std::chrono::milliseconds(cIntervaloMs));
    }
}

void TAcessoExclusivo::Liberar() {
    if (FDescritor < 0) return;
    ::flock(FDescritor, LOCK_UN);
    ::close(FDescritor);
    FDescritor = -1;
}
