// The worker events a stored registration or contract change needs, in order: the worker's
// initial event (S-2200, or S-2300 for a worker without employment bond) when the change takes
// effect no later than the month the worker entered eSocial, then S-2205, S-2206 and S-2306.
// Each generator selects the worker's rows itself; all share one per-run cache.
#pragma once

#include <string>

#include "VCL/Classes.h"
#include "VCL/SysUtils.h"

class TInconsistencias_QDR;
class TCacheDadosEventos;

enum TEventoGerarTrabalhador { tegtNenhum = 0, tegtTodos = 1, tegtCadastral = 2, teftContratural = 3 };

class TevtCadastraleSocial : public TComponent {
public:
    explicit TevtCadastraleSocial(TComponent* AOwner);

    // Runs the events prTipoEventoGegar asks for (nothing for tegtNenhum). A generator's or a
    // query's exception ends the call after the open generator is freed.
    void GerarEventosNecessarios(TEventoGerarTrabalhador prTipoEventoGegar);
    // Whether the initial event must run: the change's month not later than the start's.
    bool DeveGerarEventoCadastral();
    // The worker's start in eSocial: the later of the admission and the company's
    // non-periodic phase start; 0 without a row. Read once per company and worker.
    TDateTime GetDataInicioColaborador();

    int CodEmp = 0;
    int CodCol = 0;
    TDateTime DataInicio = 0;
    bool AumentoADC = false;
    TDateTime DataEfeito = 0;
    TInconsistencias_QDR* Inconsistencia = nullptr;  // the caller's, not owned
    int CodTreinamento = 0;
    bool AltPosteriores = true;
    bool ProcessoAuditor = false;
    bool MostrarIncCadastro = false;
    TCacheDadosEventos* CacheDados = nullptr;  // the caller's, not owned

private:
    TDateTime FDataInicio = 0;
    std::string FChave;
};
