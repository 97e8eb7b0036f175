// "dorva esocial gerar" for the company's periodic kinds on the demo database: the demo's
// closing of January 2024 follows its remuneration events, a second closing of the month
// stores nothing, the reopening goes once, --anual is refused for a kind without an annual
// period, and a kind without document says so.
#include <gtest/gtest.h>

#include <string>

#include "DorvaTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

class HostPeriodicos : public HostDemo {
protected:
    static int Qtd(TTipoArquivoeSocial prTipo) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
};

TEST_F(HostPeriodicos, FechamentoDaDemoReaberturaEOpcoes) {
    EXPECT_NE(FSaidaDemo.find("S-1299: 1 evento(s) gravado(s), fechamento de 2024-01 (evtRemun S, evtPgtos S"),
              std::string::npos)
        << FSaidaDemo;
    ASSERT_EQ(Qtd(taesS1299FechaEvPer), 1);
    const std::string wXML =
        UnZipBlob(Valor("select X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on X.BDCODEMP = "
                        "A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = ?",
                        {Variant(static_cast<int>(taesS1299FechaEvPer))})
                      .AsString());
    EXPECT_NE(wXML.find("<evtRemun>S</evtRemun>"), std::string::npos) << wXML;

    TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1299 --empresa 1 --referencia 202401");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd(taesS1299FechaEvPer), 1) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1298 --empresa 1 --referencia 202401");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd(taesS1298ReabreEvPer), 1) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1298 --empresa 1 --referencia 202401");
    EXPECT_EQ(Qtd(taesS1298ReabreEvPer), 1) << r.Texto;

    // On the same demo (one demo a test: it is the slow part): the options and the kinds
    // without document.
    r = Dorva("esocial gerar --banco @B --evento S-1270 --empresa 1 --referencia 202401 --anual");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    EXPECT_NE(r.Texto.find("--anual"), std::string::npos) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1299 --referencia 202401");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1300 --empresa 1 --referencia 202401");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("não tem documento nos leiautes em vigor"), std::string::npos) << r.Texto;
    EXPECT_EQ(Qtd(taesS1300ContrSindPatr), 0);
    r = Dorva("esocial gerar --banco @B --evento S-1299 --empresa 1 --referencia 202312 --anual");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd(taesS1299FechaEvPer), 2) << r.Texto;
}

}  // namespace
