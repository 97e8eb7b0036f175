// The lock folder of the embedded engine. Debian's /tmp/firebird belongs to the firebird user
// and group, so another user's process cannot attach ("operating system directive access
// failed"). When FIREBIRD_LOCK is not set and that folder is not writable, the process gets a
// folder of its user, made before the engine loads. Sharing is still safe: the engine locks
// the database file itself, so a second process is refused whatever folder it uses, and every
// process of one user picks the same folder.
#pragma once

#include <sys/types.h>

#include <string>

namespace pastatravas {

// The engine's own folder when FIREBIRD_LOCK is not set.
inline constexpr const char* cPastaPadrao = "/tmp/firebird";

// Whether a process of prUsuario needs a folder of its own: FIREBIRD_LOCK (prDefinida) unset
// or empty, not root, and the engine's folder not writable by it (prPadraoGravavel).
bool PrecisaPastaPropria(const char* prDefinida, uid_t prUsuario, bool prPadraoGravavel);

// The folder of prUsuario, prTemporaria + "/dorva-firebird-<uid>": the same for every process
// of the user, whatever its session sets.
std::string PastaDoUsuario(uid_t prUsuario, const std::string& prTemporaria = "/tmp");

// Creates prPasta with mode 700, or accepts it when it already is a folder (not a link) of
// prUsuario that no one else can enter. False (and nothing changed) otherwise: another user
// could have made it to read or spoil the engine's files.
bool PrepararPastaPropria(const std::string& prPasta, uid_t prUsuario);

// Sets FIREBIRD_LOCK to the user's folder when the process needs one and it is safe; leaves
// the environment as it was otherwise. Call before the engine's first attachment.
void DefinirPastaTravas();

// The lock folder the engine uses now: FIREBIRD_LOCK, else cPastaPadrao.
std::string PastaTravasEmUso();

}  // namespace pastatravas
