// Reading the database back in the S-5002 tests.
#include "ConsultasTeste.h"

#include <algorithm>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"

// Fields are joined in select order with "|" before each one but the first, so a one-column row is
// just its value and a query without rows gives an empty vector. A "|" inside a value is not
// escaped.
std::vector<std::string> Linhas(const std::string& prSQL) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSQL, eaNone);
    std::vector<std::string> w;
    for (q->First(); !q->Eof(); q->Next()) {
        std::string l;
        for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
            l += (i ? "|" : "") + q->GetInstanceFactory()->Fields(i).AsString();
        w.push_back(l);
    }
    return w;
}

// The table list is kept by hand: a table missing from it goes unnoticed by the comparisons.
// Because each query is "select *", a change in any column of a listed table makes the texts
// differ.
std::vector<std::string> TabelasDaImportacao() {
    std::vector<std::string> w;
    for (const char* t :
         {"KRHF_EMP_TFICHAIRRF", "KRHF_EMP_TFICHAIRRF_TERC", "KRH_BASE_TSERVTERC", "KRHF_BASE_TPERIODORRA",
          "KRHF_BASE_TPERIODORRA_ADV", "KRH_EMP_TDEP", "KRH_EMP_TDEP_REF", "KRH_EMP_TCOLCON_BENEF",
          "KRH_BASE_TCONVSAUDE", "KRH_BASE_TPLANO_CONVSAUDE", "KRHF_BASE_TEMPVINC", "KRH_BASE_CONVENIO_OPERADORAS",
          "KRHM_EMP_COPAR_COL", "KRHM_EMP_COPAR_DEP", "KRH_EMP_VINC_COL_CONV", "KRH_EMP_VINC_DEP_CONV", "TDEFESTABDOWN",
          "KRH_ESOCIAL_CONSOLIDIRRF"}) {
        // Sorted: a row rewritten in place may come back in another physical order.
        std::vector<std::string> wLinhas = Linhas(std::string("select * from ") + t);
        std::sort(wLinhas.begin(), wLinhas.end());
        for (const std::string& l : wLinhas) w.push_back(std::string(t) + ": " + l);
    }
    return w;
}
