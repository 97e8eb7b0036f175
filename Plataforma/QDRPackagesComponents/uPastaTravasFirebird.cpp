// The lock folder of the embedded engine, chosen per user (see the header).
#include "uPastaTravasFirebird.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pastatravas {

bool PrecisaPastaPropria(const char* prDefinida, uid_t prUsuario, bool prPadraoGravavel) {
    if (prDefinida && *prDefinida) return false;
    return prUsuario != 0 && !prPadraoGravavel;
}

std::string PastaDoUsuario(uid_t prUsuario, const std::string& prTemporaria) {
    return prTemporaria + "/dorva-firebird-" + std::to_string(prUsuario);
}

bool PrepararPastaPropria(const std::string& prPasta, uid_t prUsuario) {
    if (mkdir(prPasta.c_str(), 0700) == 0)
        chmod(prPasta.c_str(), 0700);  // whatever the umask took away
    else if (errno != EEXIST)
        return false;
    struct stat wInfo;
    return lstat(prPasta.c_str(), &wInfo) == 0 && S_ISDIR(wInfo.st_mode) && wInfo.st_uid == prUsuario &&
           (wInfo.st_mode & 0077) == 0;
}

void DefinirPastaTravas() {
    const uid_t wUsuario = geteuid();
    const bool wPadraoGravavel = access(cPastaPadrao, W_OK | X_OK) == 0;
    if (!PrecisaPastaPropria(std::getenv("FIREBIRD_LOCK"), wUsuario, wPadraoGravavel)) return;
    const std::string wPasta = PastaDoUsuario(wUsuario);
    if (PrepararPastaPropria(wPasta, wUsuario)) setenv("FIREBIRD_LOCK", wPasta.c_str(), 1);
}

std::string PastaTravasEmUso() {
    const char* wDefinida = std::getenv("FIREBIRD_LOCK");
    return wDefinida && *wDefinida ? wDefinida : cPastaPadrao;
}

}  // namespace pastatravas
