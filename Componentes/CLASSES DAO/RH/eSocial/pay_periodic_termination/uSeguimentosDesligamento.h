// What a stored termination implies beside its own event, for the termination events (S-2299
// and the end of a worker without bond, S-2399): the S-3000 of change events the termination
// makes void, the placeholder demonstrative of a termination without pay items, and the month
// before the termination, whose remuneration (S-1200) may still be missing.
#pragma once

#include <string>
#include <vector>

#include "VCL/Classes.h"
#include "VCL/SysUtils.h"
#include "uScriptParametrizado.h"

// One stored event to exclude.
struct TEventoAExcluir {
    int Empresa = 0;
    int Colaborador = 0;
    int Codigo = 0;
    int Tipo = 0;
};

// Runs the exclusion generator (S-3000) for each event, in order, owned by prDono.
void ExcluirEventos(TComponent* prDono, const std::vector<TEventoAExcluir>& prEventos);

// The demonstrative id of a termination without pay items: "RESC_SEMVERBA_" + YYYYMM.
std::string IdDemonstrativoSemVerba(int prRef);
// Adds to prScript the link of event prCodEvt to that id (nothing else of the row changes).
void VinculaDemonstrativoSemVerba(TScriptParametrizado& prScript, int prEmpresa, int prColaborador, int prCodEvt,
                                  int prRef);

// The month before prData: its first day and its YYYYMM.
struct TMesAnterior {
    TDateTime PrimeiroDia = 0;
    int Referencia = 0;
};
TMesAnterior MesAnterior(TDateTime prData);
