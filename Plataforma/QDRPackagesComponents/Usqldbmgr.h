// Free queries of the host, and the pool they are borrowed from.
#pragma once

#include <map>

#include "Uobjectdao.h"

class TSQLMGR : public TDAOFactory {
public:
    explicit TSQLMGR(TComponent* prOwner);
    static TSQLMGR* CreateMgr(TComponent* prOwner);

    // Borrow a query from the pool and give it back (the query is closed on return).
    static TSQLMGR* getSQLMgr_do_Pool();
    static void devolveSQLMgr_Pool(TSQLMGR* prQuery);
    static int QuantidadeNoPool();  // idle queries held by the pool
};

// A pooled query that gives itself back at the end of the scope.
class TSQLMGRPool {
public:
    TSQLMGRPool() : FQuery(TSQLMGR::getSQLMgr_do_Pool()) {}
    ~TSQLMGRPool() { TSQLMGR::devolveSQLMgr_Pool(FQuery); }
    TSQLMGRPool(const TSQLMGRPool&) = delete;
    TSQLMGRPool& operator=(const TSQLMGRPool&) = delete;
    TSQLMGR* operator->() const { return FQuery; }
    TSQLMGR& operator*() const { return *FQuery; }
    TSQLMGR* get() const { return FQuery; }

    // Whether the parameterised query returns a row, on a pooled query of its own.
    static bool ExisteLinha(const std::string& prSQL, const std::vector<Variant>& prParametros) {
        TSQLMGRPool q;
        q->CommandTextParams(prSQL, prParametros, eaNone);
        return !q->IsEmpty();
    }
    // The first value (second column, when there is one) of each code (first column) the
    // parameterised query returns, read at month prCompetencia when one is given.
    static std::map<int, Variant> PorCodigo(const std::string& prSQL, const std::vector<Variant>& prParametros,
                                            int prCompetencia = 0) {
        TSQLMGRPool q;
        if (prCompetencia > 0) q->SetCompentencia(prCompetencia);
        q->CommandTextParams(prSQL, prParametros, eaNone);
        TClientDataSetQDR& d = *q->GetInstanceFactory();
        std::map<int, Variant> w;
        for (d.First(); !d.Eof(); d.Next())
            w.emplace(d.ValorCampo(0).AsInteger(), d.FieldCount() > 1 ? d.ValorCampo(1) : Variant());
        return w;
    }

private:
    TSQLMGR* FQuery;
};
