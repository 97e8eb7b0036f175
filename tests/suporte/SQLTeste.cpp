// Statement helpers common to the test-row builders.
#include "SQLTeste.h"

#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"

void ExecutarSQL(const std::string& prSQL, const std::vector<Variant>& prParametros) {
    std::unique_ptr<TSQLMGR> wQuery(TSQLMGR::CreateMgr(nullptr));
    wQuery->CommandTextParams(prSQL, prParametros, eaExecute);
}

int ReferenciaDe(TDateTime prData) {
    if (!(prData > 0)) return 0;
    int wAno, wMes, wDia;
    DecodeDate(prData, wAno, wMes, wDia);
    return wAno * 100 + wMes;
}
