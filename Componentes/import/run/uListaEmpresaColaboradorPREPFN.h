// The per-worker record-order cache of the import: the order number (BDORDEM) and entry date of
// a worker's service-taker allocation rows (KRHF_EMP_TPREPFN) for a reference month, reusing
// a stored row's number and date and numbering new rows after the worker's highest order,
// also for rows the script planned but has not written yet. The script functions
// pGetOrdemRegistro and pGetDataRegistro are its users. Nothing is written to the database.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VCL/Classes.h"

// One worker's rows and what the cache handed out for them.
class TDadosEmpresaColPREPFN : public TComponent {
public:
    struct TLinha {
        int Ordem = 0;
        int RefEntrada = 0;
        int CodTPCC = 0;
        std::string Data;  // YYYYMMDD, "" when the row has no date
    };

    TDadosEmpresaColPREPFN(TComponent* prOwner, int prEmpresa, int prColaborador, std::vector<TLinha> prLinhas);

    // The order number for the worker's row of month prReferencia (YYYYMM) and service taker
    // prCC: the one already handed out or stored for that pair, else the next after the
    // highest, dated one day after the month's latest date (the first new row of a month with
    // no date gets day 01; past the month's last day the date stays on that last day).
    int GetOrdemPREPFN(int prReferencia, int prCC);
    // The date YYYYMMDD of an order number handed out or met; "" when the cache has none.
    std::string getData(int prOrdem) const;

    int FEmpresa = 0;
    int FColaborador = 0;
    int FUltimaChave = -1;

private:
    std::vector<TLinha> FLinhas;
    std::set<std::string> FListaDataOrdem;       // "YYYYMM" markers and "YYYYMMDD.cc.ordem"
    std::map<int, std::string> FListaOrdemData;  // order number -> YYYYMMDD
};

// The cache of the run: one worker object per company and worker, kept for the cache's whole
// life, so that numbers handed out for a worker are never handed out again when the script
// moves to other workers and back before its rows are written.
class TListaEmpresaColaboradorPREPFN : public TComponent {
public:
    explicit TListaEmpresaColaboradorPREPFN(TComponent* prOwner);

    int GetOrdemRegistro(int prEmpresa, int prColaborador, int prReferencia, int prCC);
    std::string GetDataRegistro(int prEmpresa, int prColaborador, int prOrdem);
    // The worker's object, its rows read from the database on first use.
    TDadosEmpresaColPREPFN* GetObjColaborador(int prEmpresa, int prColaborador);
    // Drops every worker object (a new run): the next question reads the database again.
    void Limpar();

private:
    std::map<std::string, TDadosEmpresaColPREPFN*> FListaEmpresaColaboradorPREPFN;  // owned through the component tree
};
