// Registration of the exclusion generators (S-3000, S-3500) in the table of event kinds, run by
// the module's initialization and undone by its finalization.
#pragma once

void RegistrarGeradoresExclusao();
void RemoverGeradoresExclusao();
