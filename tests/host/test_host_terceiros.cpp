// The pay events of a self-employed third party from the command line on the demo: the S-1200
// of its service's month and the S-1210 of the month its income tax was paid, with
// "--terceiro N", nothing stored again by a second run, and the option's usage errors.
#include <gtest/gtest.h>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

class HostTerceiros : public HostDemo {
protected:
    int Eventos(TTipoArquivoeSocial prTipo) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODTER = 1",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
};

}  // namespace

TEST_F(HostTerceiros, RemuneracaoEPagamentoDoAutonomo) {
    // The demo's third party 1 served the company on 2024-02-15: its calculation, with the
    // income tax paid on 2024-03-05.
    const int wVerba = Valor("select first 1 BDCODVER from KRH_BASE_TVERBAS order by BDCODVER").AsInteger();
    Executar(
        "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF, BDSEQ, BDCODSERV, BDLIQUIDO, BDDATAIRRFESOCIAL) "
        "values (1, 1, 202402, 1, 1, 800, '2024-03-05')");
    Executar(
        "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR, BDREFERENCIA, "
        "BDREFAUXILIAR) values (1, 1, 1, ?, 800, 0, 0)",
        {Variant(wVerba)});
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "primeira rodada" : "segunda rodada");
        const std::string wGravados = k == 0 ? "Eventos gravados: 1" : "Eventos gravados: 0";
        TSaidaDorva r =
            Dorva("esocial gerar --banco @B --evento S-1200 --empresa 1 --terceiro 1 --referencia 202402 --nao");
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_NE(r.Texto.find(wGravados), std::string::npos) << r.Texto;
        r = Dorva("esocial gerar --banco @B --evento S-1210 --empresa 1 --terceiro 1 --referencia 202403 --nao");
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_NE(r.Texto.find(wGravados), std::string::npos) << r.Texto;
    }
    EXPECT_EQ(Eventos(taesS1200Remun), 1);
    EXPECT_EQ(Eventos(taesS1210Pgtos), 1);
}

TEST_F(HostTerceiros, OpcaoTerceiroErradaEhErroDeUso) {
    TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1200 --empresa 1 --terceiro 1");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    EXPECT_NE(r.Texto.find("--referencia AAAAMM"), std::string::npos) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1010 --empresa 1 --terceiro 1");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    r = Dorva("esocial gerar --banco @B --evento S-1210 --empresa 1 --terceiro 1 --colaborador 1 --referencia 202402");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
}
