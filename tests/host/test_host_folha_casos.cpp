// The demo's payroll cases beside the monthly payroll, through the host program: the annual
// 13th salary (its S-1200 of the year and the S-1210 that pays it), a dismissal by transfer,
// whose final month's pay stays in the S-1200, and an intermittent worker's call (its payroll
// in S-1200 and S-1210); then, on the demo database, a call reported after the month was
// closed (the month reopened and closed again). Each company run again stores nothing, and
// every document passes the schema and the cross-event check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoerenciaTeste.h"
#include "DorvaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "SQLTeste.h"

namespace {

class HostFolhaCasos : public HostDemo {
public:
    // The newest document of a kind for the worker.
    static std::string Ultimo(TTipoArquivoeSocial prTipo, int prCol) {
        return UnZipBlob(Valor("select first 1 X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on "
                               "X.BDCODEMP = A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = ? and "
                               "A.BDCODCOL = ? order by A.BDCODIGO desc",
                               {Variant(static_cast<int>(prTipo)), Variant(prCol)})
                             .AsString());
    }
    // Runs "esocial gerar" and answers what "Eventos gravados: N" says (-1 when absent).
    int Gerar(const std::string& prArgs) {
        const TSaidaDorva r = Dorva("esocial gerar --banco @B " + prArgs + " --sim");
        EXPECT_EQ(r.Codigo, 0) << prArgs << "\n" << r.Texto;
        const std::string cRotulo = "\nEventos gravados: ";
        const size_t i = r.Texto.find(cRotulo);
        return i == std::string::npos ? -1 : std::atoi(r.Texto.c_str() + i + cRotulo.size());
    }
    using HostDemo::DocumentosParaEnviar;
};

const int cIntermitente = 9;  // the demo's intermittent worker

std::string SemBrancos(std::string prTexto) {
    std::erase_if(prTexto, [](char c) { return c == ' ' || c == '\n'; });
    return prTexto;
}

// The company runs again, each storing nothing (the demo's months and prRodadas); then what
// the office would send passes the schema and refers only to what the others declare.
void ConfereMes(HostFolhaCasos& prTeste, const std::vector<std::string>& prRodadas);

}  // namespace

TEST_F(HostFolhaCasos, DecimoTerceiroTransferenciaEConvocacaoDaDemo) {
    for (const char* l :
         {"S-1200: 1 evento(s) gravado(s) (13º salário de 2023 da colaboradora 5), 0 recusado(s)",
          "S-1210: 1 evento(s) gravado(s) (pagamento do 13º salário em 2023-12-20), 0 recusado(s)",
          "S-2299: 1 evento(s) gravado(s) (transferência da colaboradora 6 para empresa do grupo em 2024-01-31, a "
          "folha do mês no S-1200), 0 recusado(s)",
          "Folha de 2024-01: 10 demonstrativo(s) de 7 colaborador(es) (COMPFN 1, FAD13 1, FER 1, FN 6, FNINT 1)"})
        EXPECT_NE(FSaidaDemo.find(l), std::string::npos) << l << "\n" << FSaidaDemo;
    // The 13th salary: the remuneration of the year, paid in December under the year.
    const std::string wAnual = SemBrancos(Ultimo(taesS1200Remun, 5));
    EXPECT_NE(wAnual.find("<indApuracao>2</indApuracao><perApur>2023</perApur>"), std::string::npos) << wAnual;
    EXPECT_NE(wAnual.find("<vrRubr>470.00</vrRubr>"), std::string::npos) << wAnual;
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODCOL = 5 and BDREFARQ = "
                    "202312",
                    {Variant(static_cast<int>(taesS1210Pgtos))})
                  .AsInteger(),
              1);
    // The transfer: no pay in the termination, January's payroll in the S-1200.
    const std::string wDeslig = SemBrancos(Ultimo(taesS2299Deslig, 6));
    EXPECT_NE(wDeslig.find("<mtvDeslig>11</mtvDeslig><dtDeslig>2024-01-31</dtDeslig>"), std::string::npos) << wDeslig;
    EXPECT_EQ(wDeslig.find("<ideDmDev>"), std::string::npos) << wDeslig;
    EXPECT_NE(SemBrancos(Ultimo(taesS1200Remun, 6)).find("<ideDmDev>FN_2401_1</ideDmDev>"), std::string::npos);
    // The call: reported with the days worked and paid on its payment date.
    const std::string wRemun = SemBrancos(Ultimo(taesS1200Remun, cIntermitente));
    EXPECT_NE(wRemun.find("<infoInterm><dia>15</dia></infoInterm>"), std::string::npos) << wRemun;
    EXPECT_NE(wRemun.find("<ideDmDev>FNINT_240115_1_1</ideDmDev><codCateg>111</codCateg>"), std::string::npos)
        << wRemun;
    const std::string wPgto = SemBrancos(Ultimo(taesS1210Pgtos, cIntermitente));
    EXPECT_NE(wPgto.find("<dtPgto>2024-01-25</dtPgto><tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>FNINT_"
                         "240115_1_1</ideDmDev><vrLiq>249.75</vrLiq>"),
              std::string::npos)
        << wPgto;
    ConfereMes(*this, {"--evento S-2299 --empresa 1", "--evento S-1299 --empresa 1 --referencia 202401"});
}

// A second call, 2024-01-29 to 2024-01-30, paid on 2024-02-05 but reported after the demo
// closed January: the office reopens the month, reports the call and closes it again.
TEST_F(HostFolhaCasos, ConvocacaoDepoisDoFechamento) {
    // Everything the demo stored went to the government and came back integrated.
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.' || lpad(BDCODIGO, 19, '0') where BDSTATUS "
        "in (0, 1, 9)");
    EXPECT_EQ(Gerar("--evento S-1298 --empresa 1 --referencia 202401"), 1);
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI, BDDATAPAGTI) values (1, ?, 2, 'CONV-2024-02', '2024-01-29', '2024-01-30', '2024-02-05')",
        {Variant(cIntermitente)});
    ExecutarSQL("insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI) values (1, ?, 202401, 2)",
                {Variant(cIntermitente)});
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCODVER, BDVALVFN, BDREFVFN, "
        "BDREFAUXVFN) values (1, ?, 202401, 2, 10, 180, 16, 0)",
        {Variant(cIntermitente)});
    // The remuneration rectified with both calls, and the payment of the first excluded with
    // it: January's payment goes again as an original, then the month closes; the second call is
    // paid in February.
    EXPECT_EQ(Gerar("--evento S-1200 --empresa 1 --colaborador 9 --referencia 202401"), 2);
    const std::string wRemun = SemBrancos(Ultimo(taesS1200Remun, cIntermitente));
    EXPECT_NE(wRemun.find("<indRetif>2</indRetif>"), std::string::npos) << wRemun;
    EXPECT_NE(wRemun.find("<ideDmDev>FNINT_240129_2_1</ideDmDev>"), std::string::npos) << wRemun;
    EXPECT_EQ(Gerar("--evento S-1210 --empresa 1 --colaborador 9 --referencia 202401"), 1);
    EXPECT_NE(SemBrancos(Ultimo(taesS1210Pgtos, cIntermitente)).find("<indRetif>1</indRetif>"), std::string::npos);
    EXPECT_EQ(Gerar("--evento S-1299 --empresa 1 --referencia 202401"), 1);
    EXPECT_EQ(Gerar("--evento S-1210 --empresa 1 --colaborador 9 --referencia 202402"), 1);
    EXPECT_NE(SemBrancos(Ultimo(taesS1210Pgtos, cIntermitente)).find("<ideDmDev>FNINT_240129_2_1</ideDmDev>"),
              std::string::npos);
    ConfereMes(*this, {"--evento S-1299 --empresa 1 --referencia 202401",
                       "--evento S-1210 --empresa 1 --colaborador 9 --referencia 202402"});
}

namespace {

void ConfereMes(HostFolhaCasos& prTeste, const std::vector<std::string>& prRodadas) {
    std::vector<std::string> wRodadas = {"--evento S-2200 --empresa 1",
                                         "--evento S-2300 --empresa 1",
                                         "--evento S-1200 --empresa 1 --referencia 202401",
                                         "--evento S-1210 --empresa 1 --referencia 202401",
                                         "--evento S-1200 --empresa 1 --referencia 202312 --anual",
                                         "--evento S-1210 --empresa 1 --referencia 202312"};
    wRodadas.insert(wRodadas.end(), prRodadas.begin(), prRodadas.end());
    for (const std::string& k : wRodadas) EXPECT_EQ(prTeste.Gerar(k), 0) << k;
    const std::vector<std::string> wDocumentos = prTeste.DocumentosParaEnviar();
    EXPECT_EQ(ChecarEsquemaeSocial(wDocumentos).Saida, "");
    const TResultadoCoerencia c = ChecarCoerencia(wDocumentos);
    if (!c.Disponivel) return;  // a clone without ../shared: the schema is checked all the same
    EXPECT_TRUE(c.Executada) << c.Saida;
    EXPECT_TRUE(c.Achados.empty()) << c.Saida;
}

}  // namespace
