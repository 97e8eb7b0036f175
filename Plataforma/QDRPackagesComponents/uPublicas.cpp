// The running system, read from the host context.
#include "uPublicas.h"

#include "uContextoHost.h"

int TPublicas::GetSistema() {
    return ContextoHost().CodigoSistema;
}
