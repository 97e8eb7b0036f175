// The payments event (S-1210) from the command line on the demo: the demo's January payments
// stored with the demonstratives they paid, a second run storing nothing, the February payment
// of the monthly payroll written into an export folder instead of the database, and the
// export option's usage errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

class HostPagamentos : public HostDemo {
protected:
    int Pagamentos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS1210Pgtos))})
            .AsInteger();
    }
};

}  // namespace

TEST_F(HostPagamentos, DemoGravaOsPagamentosDeJaneiro) {
    // The vacation, the 13th-salary advance, the agreement's difference and the intermittent call
    // were paid in January, and so was the termination of worker 20; the 13th salary of 2023 in
    // December.
    EXPECT_NE(FSaidaDemo.find("S-1210: 5 evento(s) gravado(s), 0 recusado(s)"), std::string::npos) << FSaidaDemo;
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TDMDEVPAG D join KRH_ESOCIAL_TARQUIVO A on A.BDCODEMP = "
                    "D.BDCODEMP and A.BDCODIGO = D.BDCODEVT where A.BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS1210Pgtos))})
                  .AsInteger(),
              7);
    const TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1210 --empresa 1 --referencia 202401 --nao");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Eventos gravados: 0"), std::string::npos) << r.Texto;
    EXPECT_EQ(Pagamentos(), 6);
}

TEST_F(HostPagamentos, ExportacaoParaPasta) {
    const std::string wPasta = FPasta + "/exportados";
    const TSaidaDorva r = Dorva(
        "esocial gerar --banco @B --evento S-1210 --empresa 1 --colaborador 1 --referencia "
        "202402 --exportar-xml " +
        EntreAspas(wPasta) + " --nao");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_TRUE(std::filesystem::exists(wPasta + "/XML_S1210_Dorva_Emp_1_Col_1 Ref(202402).xml")) << r.Texto;
    EXPECT_EQ(Pagamentos(), 6) << "nothing stored in the database";
    // The summary says what was written, and where, not only that nothing was stored.
    EXPECT_NE(r.Texto.find("Documentos exportados: 1 em " + wPasta + " (não gravados no banco)"), std::string::npos)
        << r.Texto;
}

TEST_F(HostPagamentos, OpcaoDeExportacaoErradaEhErroDeUso) {
    TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1200 --empresa 1 --referencia 202401 --exportar-xml x");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    EXPECT_NE(r.Texto.find("--exportar-xml é dos pagamentos (S-1210)"), std::string::npos) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1210 --empresa 1 --referencia 202401 --exportar-xml");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    r = Dorva("esocial gerar --help");
    EXPECT_NE(r.Texto.find("--exportar-xml DIR"), std::string::npos) << r.Texto;
}
