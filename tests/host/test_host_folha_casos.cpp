// Cases of the payroll month the demo itself does not seed, run through the host program on
// the demo database: the annual 13th salary (its S-1200 of the year and the S-1210 that pays
// it), a dismissal by transfer, whose final month's pay stays in the S-1200, and an
// intermittent worker's call (its payroll in S-1200 and S-1210). Every document passes the
// schema and the cross-event check, and each company run again stores nothing.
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
    // Copies contract prDe's rows of the worker tables to a new contract prPara, column by column.
    static void CopiaContrato(int prDe, int prPara) {
        for (const char* t : {"KRH_EMP_TCOLCON", "KRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOLCON_FIS", "KRH_EMP_TCOL_HIST",
                              "KRH_EMP_TCOL_ADM", "KRH_EMP_TCOL_ADMREF", "KRH_EMP_TCOL_VINC", "KRHF_EMP_TCOLCON_FGTSGPS",
                              "KRH_EMP_TCOL_VINCDIA", "KRH_EMP_TCOLCON_CALCDIA", "KRHF_EMP_TCOL_CALC",
                              "KRH_EMP_TCOLCON_PARTIDA", "KRHF_EMP_TPREPFN"}) {
            auto q = Consulta(
                "select trim(RDB$FIELD_NAME) as C from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? order by "
                "RDB$FIELD_POSITION",
                {Variant(std::string(t))});
            std::string wColunas, wValores;
            for (q->First(); !q->Eof(); q->Next()) {
                const std::string c = q->FN("C").AsString();
                wColunas += (wColunas.empty() ? "" : ", ") + c;
                wValores += (wValores.empty() ? "" : ", ") + (c == "BDCODCOL" ? std::to_string(prPara) : c);
            }
            ExecutarSQL(std::string("insert into ") + t + " (" + wColunas + ") select " + wValores + " from " + t +
                            " where BDCODEMP = 1 and BDCODCOL = ?",
                        {Variant(prDe)});
        }
    }
};

std::string SemBrancos(std::string prTexto) {
    std::erase_if(prTexto, [](char c) { return c == ' ' || c == '\n'; });
    return prTexto;
}

// The company runs again, each storing nothing; then what the office would send passes the
// schema and refers only to what the others declare.
void ConfereMes(HostFolhaCasos& prTeste, const std::vector<std::string>& prRodadas);


}  // namespace

TEST_F(HostFolhaCasos, DecimoTerceiroEDesligamentoPorTransferencia) {
    // The 13th salary of 2023 of worker 20 (hired in June 2023), paid on 2023-12-20.
    ExecutarSQL(
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (1, 20, 202312, "
        "'2023-12-20')");
    ExecutarSQL(
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13, BDREFAUXV13) "
        "values (1, 20, 202312, 500, 1370.83, 0, 0)");
    EXPECT_EQ(Gerar("--evento S-1200 --empresa 1 --colaborador 20 --referencia 202312 --anual"), 1);
    const std::string wAnual = SemBrancos(Ultimo(taesS1200Remun, 20));
    EXPECT_NE(wAnual.find("<indApuracao>2</indApuracao><perApur>2023</perApur>"), std::string::npos) << wAnual;
    EXPECT_NE(wAnual.find("<vrRubr>1370.83</vrRubr>"), std::string::npos) << wAnual;
    EXPECT_EQ(Gerar("--evento S-1210 --empresa 1 --colaborador 20 --referencia 202312"), 1);
    const std::string wPgto = SemBrancos(Ultimo(taesS1210Pgtos, 20));
    EXPECT_NE(wPgto.find("<perApur>2023-12</perApur>"), std::string::npos) << wPgto;
    EXPECT_NE(wPgto.find("<dtPgto>2023-12-20</dtPgto><tpPgto>1</tpPgto><perRef>2023</perRef>"), std::string::npos)
        << wPgto;

    // Worker 6 leaves on 2024-01-31, transferred to another company of the group: the
    // termination carries no pay, January's payroll stays in his S-1200.
    ExecutarSQL(
        "update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCRICAO, BDCODMOTESRESC, BDINIPRES, BDAVPREPRES) "
        "values (11, 'Transferência para empresa do grupo', 11, 1, 0) matching (BDCODPRES)");
    ExecutarSQL(
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO, BDCODPRES, "
        "BDDIASINDENIZADOS, BDDIASTRABALHADOS, BDPROJECAOAVISO, BDDATAAVPREVIO, BDDATANOTIF, BDINDPENALIM, "
        "BDPERFGTSRESC, BDVALFGTSRESC) values (1, 6, '2024-01-31', '2024-01-31', 11, 0, 31, '2024-01-31', "
        "'2024-01-31', '2024-01-31', 0, 0, 0)");
    EXPECT_EQ(Gerar("--evento S-2299 --empresa 1 --colaborador 6 --referencia 202401"), 1);
    const std::string wDeslig = SemBrancos(Ultimo(taesS2299Deslig, 6));
    EXPECT_NE(wDeslig.find("<mtvDeslig>11</mtvDeslig><dtDeslig>2024-01-31</dtDeslig>"), std::string::npos)
        << wDeslig;
    EXPECT_EQ(wDeslig.find("<ideDmDev>"), std::string::npos) << wDeslig;
    const std::string wRemun = SemBrancos(Ultimo(taesS1200Remun, 6));
    EXPECT_NE(wRemun.find("<perApur>2024-01</perApur>"), std::string::npos) << wRemun;
    EXPECT_NE(wRemun.find("<codRubr>10</codRubr>"), std::string::npos) << wRemun;

    ConfereMes(*this, {"--evento S-1200 --empresa 1 --referencia 202312 --anual",
                        "--evento S-1210 --empresa 1 --referencia 202312"});
}

// An intermittent worker (category 111, hired with the others) called for 2024-01-15 to
// 2024-01-17, the call paid on 2024-01-25, reported after the demo closed January: the office
// reopens the month, reports the call and closes the month again.
TEST_F(HostFolhaCasos, ConvocacaoDoIntermitente) {
    // Everything the demo stored went to the government and came back integrated.
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.' || lpad(BDCODIGO, 19, '0') where BDSTATUS "
        "in (0, 1, 9)");
    EXPECT_EQ(Gerar("--evento S-1298 --empresa 1 --referencia 202401"), 1);
    CopiaContrato(6, 21);
    ExecutarSQL(
        "update KRH_EMP_TCOLCON set BDCPFCOL = '472.618.305-26', BDMATRICULA = 'DEMO-21' where BDCODEMP = 1 and "
        "BDCODCOL = 21");
    ExecutarSQL("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'PAULO INTERMITENTE' where BDCODEMP = 1 and BDCODCOL = 21");
    ExecutarSQL("update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = 111 where BDCODEMP = 1 and BDCODCOL = 21");
    EXPECT_EQ(Gerar("--evento S-2200 --empresa 1 --colaborador 21"), 1);
    ExecutarSQL(
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODCONTESOCIAL, BDDATAINISERVTI, "
        "BDDATAFIMSERVTI, BDDATAPAGTI) values (1, 21, 1, 'CONV-1', '2024-01-15', '2024-01-17', '2024-01-25')");
    ExecutarSQL("insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI) values (1, 21, 202401, 1)");
    for (const char* v : {"10, 270, 24", "900, 20.25, 7.5"})
        ExecutarSQL(std::string("insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCODVER, "
                                "BDVALVFN, BDREFVFN, BDREFAUXVFN) values (1, 21, 202401, 1, ") +
                    v + ", 0)");
    EXPECT_EQ(Gerar("--evento S-1200 --empresa 1 --colaborador 21 --referencia 202401"), 1);
    const std::string wRemun = SemBrancos(Ultimo(taesS1200Remun, 21));
    EXPECT_NE(wRemun.find("<ideDmDev>FNINT_240115_1_1</ideDmDev><codCateg>111</codCateg>"), std::string::npos)
        << wRemun;
    EXPECT_EQ(Gerar("--evento S-1210 --empresa 1 --colaborador 21 --referencia 202401"), 1);
    const std::string wPgto = SemBrancos(Ultimo(taesS1210Pgtos, 21));
    EXPECT_NE(wPgto.find("<dtPgto>2024-01-25</dtPgto><tpPgto>1</tpPgto><perRef>2024-01</perRef><ideDmDev>FNINT_"
                         "240115_1_1</ideDmDev><vrLiq>249.75</vrLiq>"),
              std::string::npos)
        << wPgto;
    EXPECT_EQ(Gerar("--evento S-1299 --empresa 1 --referencia 202401"), 1);
    ConfereMes(*this, {"--evento S-1299 --empresa 1 --referencia 202401"});
}

namespace {

void ConfereMes(HostFolhaCasos& prTeste, const std::vector<std::string>& prRodadas) {
    std::vector<std::string> wRodadas = {"--evento S-2200 --empresa 1", "--evento S-2300 --empresa 1",
                                         "--evento S-1200 --empresa 1 --referencia 202401",
                                         "--evento S-1210 --empresa 1 --referencia 202401"};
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
