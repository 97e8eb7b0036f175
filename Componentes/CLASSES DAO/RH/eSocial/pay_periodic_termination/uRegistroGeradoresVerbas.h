// Registers the pay-item kinds of this folder in the table of event kinds (and removes them).
#pragma once

void RegistrarGeradoresVerbas();
void RemoverGeradoresVerbas();
