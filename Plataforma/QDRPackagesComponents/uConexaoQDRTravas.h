// The lock rows of a group (TTravasBanco): several resources written in one transaction of
// the process's attachment, beside the ones of a transaction each (uFirebirdInterno.h).
// Private to this folder (and its tests).
#pragma once

#include <cstdint>
#include <string>

#include "uFirebirdInterno.h"

namespace fbinterno {

// One try, without waiting, at the row of prRecurso in the transaction of the group prGrupo;
// a group not open (0, or one Fechar let go) is started for it and its id returned in
// prGrupo. Obtida, or Ocupada when another attachment holds the row (the group keeps what it
// held). The group's transaction is rolled back when LiberarTrava gives back its last row.
// Raises EDatabaseError for any other failure.
TTentativaTrava TentarTravaNoGrupo(const std::string& prRecurso, uint64_t& prGrupo, uint64_t& prGeracao);

}  // namespace fbinterno
