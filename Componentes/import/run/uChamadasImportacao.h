// What the families of script functions share in their bodies: the call's result and the form
// the call acts on.
#pragma once

#include <string>

#include "VCL/Variant.h"
#include "uDespachoFuncoesImportacao.h"

namespace FuncoesImportacao {

// The result of a call (out of line: the inlined variant assignment misleads the compiler's
// uninitialised-use warning).
[[gnu::noinline]] inline void Define(Variant& prDestino, const Variant& prValor) {
    prDestino = prValor;
}

// The import form the call acts on; a call without one (a test of the frame) raises.
inline TfrImportacaoConcorrentes& Form(const TChamadaFuncaoImportacao& c) {
    if (!c.Form) throw Exception(c.Nome + ": a tela de importação não está aberta.");
    return *c.Form;
}

}  // namespace FuncoesImportacao
