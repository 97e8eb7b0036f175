// Free queries and the pool the module borrows them from.
#include "Usqldbmgr.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex gPoolMutex;
std::vector<std::unique_ptr<TSQLMGR>>& Pool() {
    static std::vector<std::unique_ptr<TSQLMGR>> wPool;
    return wPool;
}

}  // namespace

TSQLMGR::TSQLMGR(TComponent* prOwner) : TDAOFactory(prOwner, "dmQDR", "tbSQL", "", dtFireBird, tpTable, "") {}

TSQLMGR* TSQLMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Criar<TSQLMGR>(prOwner);
}

TSQLMGR* TSQLMGR::getSQLMgr_do_Pool() {
    {
        std::lock_guard<std::mutex> wTrava(gPoolMutex);
        auto& p = Pool();
        if (!p.empty()) {
            TSQLMGR* q = p.back().release();
            p.pop_back();
            return q;
        }
    }
    return CreateMgr(nullptr);
}

void TSQLMGR::devolveSQLMgr_Pool(TSQLMGR* prQuery) {
    if (!prQuery) return;
    prQuery->Close();
    prQuery->SetCompentencia(0);
    prQuery->ShowException = true;
    std::lock_guard<std::mutex> wTrava(gPoolMutex);
    Pool().emplace_back(prQuery);
}

int TSQLMGR::QuantidadeNoPool() {
    std::lock_guard<std::mutex> wTrava(gPoolMutex);
    return static_cast<int>(Pool().size());
}
