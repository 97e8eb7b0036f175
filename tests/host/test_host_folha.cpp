// The demo's payroll month: what the calculation left for January 2024 and the
// demonstratives the pay-item base builds from it, as the demo summary reports them.
#include <gtest/gtest.h>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

class HostFolha : public HostDemo {
protected:
    static int Conta(const std::string& prSQL) { return Valor(prSQL).AsInteger(); }
};

}  // namespace

TEST_F(HostFolha, DemoTemAFolhaDeJaneiroESeusDemonstrativos) {
    EXPECT_NE(
        FSaidaDemo.find("Folha de 2024-01: 9 demonstrativo(s) de 6 colaborador(es) (COMPFN 1, FAD13 1, FER 1, FN 6)"),
        std::string::npos)
        << FSaidaDemo;
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TFOLHANORMAL where BDREFFN = 202401"), 6);
    // The first worker: salary, overtime, INSS, IRRF, a loan instalment and alimony.
    EXPECT_EQ(Conta("select count(distinct BDCODVER) from KRHF_EMP_TVERBAFN where BDCODCOL = 1 and BDREFFN = 202401"),
              6);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TPARCELAMENTOS_ITENS where BDCODCOL = 1 and BDREFPI = 202401"), 1);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TFERIAS where BDCODCOL = 2"), 1);
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TA13SAL where BDCODCOL = 3"), 1);
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TFOLHACOMP F join KRH_EMP_TACCONV A on A.BDCODEMP = F.BDCODEMP and "
                    "A.BDCODACCONV = F.BDCODACCONV where F.BDCODCOL = 5"),
              1);
    // The month's remuneration events: one per worker, each demonstrative linked to its event's
    // row and its id written back into the payroll headers.
    EXPECT_NE(FSaidaDemo.find("S-1200: 6 evento(s) gravado(s), 0 recusado(s)"), std::string::npos) << FSaidaDemo;
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TDMDEVREMUN D join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = "
                    "D.BDCODEMP and A.BDCODIGO = D.BDCODEVT where A.BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS1200Remun))})
                  .AsInteger(),
              9);
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TFOLHANORMAL where BDIDDEMONSTRATIVO is not null"), 6);
}
