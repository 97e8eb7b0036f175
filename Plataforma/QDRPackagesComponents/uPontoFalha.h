// Named points of storing an event where the crash-safety tests end the process abruptly.
// A point calls the handler installed, if any: the shipped program installs none, so there
// a point does nothing; only the test build of the host program (dorva_teste, built under
// tests/) installs one.
#pragma once

using TGatilhoFalha = void (*)(const char* prNome);

// Replaces the handler (nullptr removes it).
void InstalarGatilhoFalha(TGatilhoFalha prGatilho);
void PontoDeFalha(const char* prNome);
