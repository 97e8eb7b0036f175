// Free queries of the host, and the pool they are borrowed from.
#pragma once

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

private:
    TSQLMGR* FQuery;
};
