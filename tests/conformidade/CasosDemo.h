// The conformance cases run on a copy of the demonstration's database (`dorva demo`): every
// kind with a document but the worker kinds of tests/suporte/GoldenTrabalhadorTeste.h. The demo
// company (1) holds the tables, workers, pay, closing and claim each kind's document names, so
// the cross-event check has the events it refers to. A case removes the demo's rows it makes
// again, adds what the demo lacks for the kind, and runs the kind's generator from the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

struct TCasoDemo {
    TTipoArquivoeSocial Tipo;
    // The demo's rows of the kind that the run makes again, of this month only (0: all of them).
    int ReferenciaRemovida = 0;
    std::function<void()> Preparar;  // the rows the demo lacks for the kind; may be empty
    std::function<void()> Gerar;     // the run, through the table's generator of the kind
};

// Deletes the event rows of the kind (of the month prReferencia only, when not 0) with their documents.
void RemoverLinhasDoTipo(TTipoArquivoeSocial prTipo, int prReferencia = 0);

// Every case, in code order.
const std::vector<TCasoDemo>& CasosDemo();
// nullptr when the kind has no case here.
const TCasoDemo* CasoDemo(TTipoArquivoeSocial prTipo);
