// Registration of the health-and-safety event generators in the table of event kinds, run by
// the module's initialization and undone by its finalization.
#pragma once

void RegistrarGeradoresSST();
void RemoverGeradoresSST();
