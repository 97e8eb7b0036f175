// Whole-or-nothing file writes: temporary file, fsync, rename.
#include "uArquivoSeguro.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "SysUtils.h"

namespace {

std::string MotivoEmPortugues(int prErro) {
    switch (prErro) {
        case ENOSPC:
            return "não há espaço livre no disco";
        case EDQUOT:
            return "a cota de disco do usuário acabou";
        case EFBIG:
            return "o arquivo passou do tamanho máximo permitido";
        case EACCES:
        case EPERM:
            return "sem permissão de gravação na pasta";
        case EROFS:
            return "o disco está somente para leitura";
        case ENOENT:
        case ENOTDIR:
            return "a pasta não existe";
        case EIO:
            return "falha de leitura ou gravação no disco";
        default:
            return std::string("erro do sistema ") + std::to_string(prErro) + " (" + std::strerror(prErro) + ")";
    }
}

[[noreturn]] void Falha(const std::string& prArquivo, const std::string& prTemporario, int prErro) {
    if (!prTemporario.empty()) ::unlink(prTemporario.c_str());
    throw Exception("Não foi possível gravar o arquivo \"" + prArquivo + "\": " + MotivoEmPortugues(prErro) + ".");
}

}  // namespace

void GravarArquivoSeguro(const std::string& prArquivo, const std::string& prTexto) {
    static thread_local std::mt19937_64 sSorteio{std::random_device{}()};
    int wDescritor = -1;
    std::string wTemporario;
    for (int wTentativa = 0; wTentativa < 20 && wDescritor < 0; ++wTentativa) {
        char wSufixo[32];
        std::snprintf(wSufixo, sizeof wSufixo, ".%016llx.tmp", static_cast<unsigned long long>(sSorteio()));
        wTemporario = prArquivo + wSufixo;
        wDescritor = ::open(wTemporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (wDescritor < 0 && errno != EEXIST) Falha(prArquivo, "", errno);
    }
    if (wDescritor < 0) Falha(prArquivo, "", EEXIST);
    size_t wEscrito = 0;
    while (wEscrito < prTexto.size()) {
        const ssize_t n = ::write(wDescritor, prTexto.data() + wEscrito, prTexto.size() - wEscrito);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(wDescritor);
            Falha(prArquivo, wTemporario, e);
        }
        wEscrito += static_cast<size_t>(n);
    }
    if (::fsync(wDescritor) != 0) {
        const int e = errno;
        ::close(wDescritor);
        Falha(prArquivo, wTemporario, e);
    }
    if (::close(wDescritor) != 0) Falha(prArquivo, wTemporario, errno);
    if (::rename(wTemporario.c_str(), prArquivo.c_str()) != 0) Falha(prArquivo, wTemporario, errno);
}
