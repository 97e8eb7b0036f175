// The process context, read from the host context.
#include "uProcessoDorva.h"

#include "uContextoHost.h"

bool TProcessoDorva::IsServiceDorva() {
    return ContextoHost().ServicoDorva;
}

TProcessoDorva TProcessoDorva::Get() {
    return TProcessoDorva(ContextoHost().TipoProcesso);
}
