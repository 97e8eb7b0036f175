// Registration of the generators of workers without employment bond in the table of event
// kinds, run by the module's initialization and undone by its finalization.
#pragma once

void RegistrarGeradoresSemVinculo();
void RemoverGeradoresSemVinculo();
