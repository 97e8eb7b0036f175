// The labour-court kinds S-2500 and S-2501 in the table of event kinds.
#pragma once

void RegistrarGeradoresProcTrab();
void RemoverGeradoresProcTrab();
