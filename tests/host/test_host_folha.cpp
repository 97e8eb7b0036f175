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
        FSaidaDemo.find(
            "Folha de 2024-01: 10 demonstrativo(s) de 7 colaborador(es) (COMPFN 1, FAD13 1, FER 1, FN 6, FNINT 1)"),
        std::string::npos)
        << FSaidaDemo;
    // The six workers' and the one dismissed on 2024-01-12 (worker 20, whose pay is its S-2299's).
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TFOLHANORMAL where BDREFFN = 202401"), 7);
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
    // row and its id written back into the payroll headers (the ten of January, the dismissed
    // worker's December and the temporary worker's 13th salary of 2023).
    EXPECT_NE(FSaidaDemo.find("S-1200: 7 evento(s) gravado(s), 0 recusado(s)"), std::string::npos) << FSaidaDemo;
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TDMDEVREMUN D join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = "
                    "D.BDCODEMP and A.BDCODIGO = D.BDCODEVT where A.BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS1200Remun))})
                  .AsInteger(),
              12);
    // The January payroll of the six and of the dismissed worker (its termination demonstrative),
    // and the dismissed worker's December, which the S-1200 its termination asked for reports.
    EXPECT_EQ(Conta("select count(*) from KRHF_EMP_TFOLHANORMAL where BDIDDEMONSTRATIVO is not null"), 8);
    EXPECT_NE(FSaidaDemo.find("S-2299: 1 evento(s) gravado(s) (dispensa do colaborador 20 em 2024-01-12, e o S-1200 "
                              "de 2023-12 que ela pede: 1), 0 recusado(s)"),
              std::string::npos)
        << FSaidaDemo;
}
