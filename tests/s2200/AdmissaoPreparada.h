// The admission generator set on one worker as the worker driver sets it before a run.
#pragma once

#include <map>
#include <memory>
#include <regex>
#include <string>

#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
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

// Worker -> its stored S-2200 of company prEmp, the Id masked.
inline std::map<int, std::string> AdmissoesGravadas(int prEmp) {
    static const std::regex cId("Id=\"ID[0-9]+\"");
    TSQLMGRPool q;
    q->CommandTextParams(
        "select A.BDCODCOL, X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = "
        "A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = 24 and A.BDCODEMP = ?",
        {Variant(prEmp)}, eaNone);
    std::map<int, std::string> w;
    for (q->First(); !q->Eof(); q->Next())
        w[q->FN("BDCODCOL").AsInteger()] = std::regex_replace(UnZipBlob(q->FN("BDXML").AsString()), cId, "Id=\"ID\"");
    return w;
}
