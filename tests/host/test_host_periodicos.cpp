// "dorva esocial gerar" for the company's periodic kinds on the demo database: the demo's
// closing of January 2024 follows its remuneration events, a second closing of the month
// stores nothing, the reopening goes once, --anual is refused for a kind without an annual
// period, and a kind without document says so; and a correction after the closing: the month
// reopened, the remuneration rectified, its payment excluded and paid again, the month closed
// again, every document passing the schema and the cross-event check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CoerenciaTeste.h"
#include "DorvaTeste.h"
#include "EsquemaeSocialTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "SQLTeste.h"

namespace {

class HostPeriodicos : public HostDemo {
protected:
    static int Qtd(TTipoArquivoeSocial prTipo) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(prTipo))})
            .AsInteger();
    }
    // The newest document of a kind.
    static std::string Ultimo(TTipoArquivoeSocial prTipo) {
        return UnZipBlob(Valor("select first 1 X.BDXML from KRH_ESOCIAL_TARQUIVO A join KRH_ESOCIAL_TARQUIVO_XML X on "
                               "X.BDCODEMP = A.BDCODEMP and X.BDCODIGO = A.BDCODIGO where A.BDCODTIPO = ? order by "
                               "A.BDCODIGO desc",
                               {Variant(static_cast<int>(prTipo))})
                             .AsString());
    }
};

// What "Eventos gravados: N" says; -1 when absent.
int Gravados(const std::string& prTexto) {
    const std::string cRotulo = "\nEventos gravados: ";
    const size_t i = prTexto.find(cRotulo);
    return i == std::string::npos ? -1 : std::atoi(prTexto.c_str() + i + cRotulo.size());
}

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

// The office's correction of a month already closed and integrated: the 13th-salary advance
// paid in January grows by 60.00.
TEST_F(HostPeriodicos, CorrecaoDepoisDoFechamentoReabreEFechaDeNovo) {
    // Everything the demo stored went to the government and came back integrated.
    ExecutarSQL(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 2, BDRECIBO = '1.1.' || lpad(BDCODIGO, 19, '0') where BDSTATUS "
        "in (0, 1, 9)");
    const int wExclusoes = Qtd(taesS3000Exclusao);
    const std::string cMes = " --empresa 1 --referencia 202401 --sim";
    TSaidaDorva r = Dorva("esocial gerar --banco @B --evento S-1298" + cMes);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Gravados(r.Texto), 1) << r.Texto;
    ExecutarSQL("update KRHF_EMP_TVERBAA13 set BDVALVA13 = BDVALVA13 + 60 where BDCODEMP = 1 and BDREFA13 = 202401");
    // The rectification and the exclusion of the payment it replaces, both counted.
    r = Dorva("esocial gerar --banco @B --evento S-1200" + cMes);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Gravados(r.Texto), 2) << r.Texto;
    const std::string wRemun = Ultimo(taesS1200Remun);
    EXPECT_NE(wRemun.find("<indRetif>2</indRetif>"), std::string::npos) << wRemun;
    EXPECT_NE(wRemun.find("<nrRecibo>1.1.0"), std::string::npos) << wRemun;
    EXPECT_EQ(Qtd(taesS3000Exclusao), wExclusoes + 1);
    EXPECT_NE(Ultimo(taesS3000Exclusao).find("<tpEvento>S-1210</tpEvento>"), std::string::npos);
    // The payment made again is an original: the one it replaces is excluded.
    r = Dorva("esocial gerar --banco @B --evento S-1210" + cMes);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Gravados(r.Texto), 1) << r.Texto;
    const std::string wPgto = Ultimo(taesS1210Pgtos);
    EXPECT_NE(wPgto.find("<indRetif>1</indRetif>"), std::string::npos) << wPgto;
    EXPECT_NE(wPgto.find("<vrLiq>1000.00</vrLiq>"), std::string::npos) << wPgto;
    r = Dorva("esocial gerar --banco @B --evento S-1299" + cMes);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Qtd(taesS1299FechaEvPer), 2) << r.Texto;
    // A second run of each stores nothing.
    for (const char* k : {"S-1200", "S-1210", "S-1299"}) {
        r = Dorva(std::string("esocial gerar --banco @B --evento ") + k + cMes);
        EXPECT_EQ(r.Codigo, 0) << k << "\n" << r.Texto;
        EXPECT_EQ(Gravados(r.Texto), 0) << k << "\n" << r.Texto;
    }
    // What the office would send: every document passes the schema and refers only to what
    // the others declare.
    const std::vector<std::string> wDocumentos = DocumentosParaEnviar();
    EXPECT_GE(wDocumentos.size(), 60u);
    EXPECT_EQ(ChecarEsquemaeSocial(wDocumentos).Saida, "");
    const TResultadoCoerencia c = ChecarCoerencia(wDocumentos);
    if (!c.Disponivel) GTEST_SKIP() << c.Saida;
    EXPECT_TRUE(c.Executada) << c.Saida;
    EXPECT_TRUE(c.Achados.empty()) << c.Saida;
}

}  // namespace
