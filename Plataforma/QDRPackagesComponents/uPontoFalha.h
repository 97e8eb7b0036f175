// Points where the tests of crash safety end the process abruptly. With DORVA_TESTE_FALHA
// unset (every real run) a point costs one comparison.
#pragma once

// DORVA_TESTE_FALHA="<name>" or "<name>:<n>": the n-th time (the first by default) the
// point of that name is reached, the process ends at once with exit code 86, without
// destructors, commit or rollback, as a crash or a kill would leave things.
void PontoDeFalha(const char* prNome);
