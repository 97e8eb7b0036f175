// The admission generator set on one worker as the worker driver sets it before a run.
#pragma once

#include <memory>

#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

// Company prEmp's holder loaded, the worker holder on prCol with its bond from prInicio, and
// the event date; the queries are not opened yet.
inline void PrepararAdmissao(TevtAdmissaoDorva& g, int prEmp, int prCol, TDateTime prInicio) {
    g.SetCodigoEmpresa(prEmp);
    g.SetCodigoColaborador(prCol);
    g.SetSQLEmpregador();
    g.Colaborador()->BDCODCOL = prCol;
    g.Colaborador()->BDDATAINI = prInicio;
    g.SetDataEventoColCon();
}

// Runs the admission of every worker of company prEmp; the events stored.
inline int RodarAdmissoesDaEmpresa(int prEmp) {
    TComponent wDono(nullptr);
    std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
    g->SetCodigoEmpresa(prEmp);
    g->SetCodigoColaborador(0);
    g->ExecuteColCon_Terc(false);
    return g->QtdEventosGravados();
}
