// "dorva esocial excluir": its usage errors, the exclusion of a worker's admission on the demo
// database (the dependants first, a second run that stores nothing more), a kind that cannot
// be selected by key, and the manual exclusion's input.
#include <gtest/gtest.h>

#include <string>

#include "ComparacaoXMLTeste.h"
#include "DorvaTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Uutilesocial.h"

namespace {

const int cS3000 = static_cast<int>(taesS3000Exclusao);

class HostExcluir : public HostDemo {
protected:
    void SetUp() override {
        HostDemo::SetUp();
        FS3000DaDemo = QtdS3000Gravados();
    }
    // The S-3000 rows stored since the demo (which stores one manual exclusion of its own).
    int QtdS3000() const { return QtdS3000Gravados() - FS3000DaDemo; }

private:
    static int QtdS3000Gravados() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?", {Variant(cS3000)}).AsInteger();
    }
    int FS3000DaDemo = 0;
};

TEST_F(HostExcluir, UsoInvalido) {
    const char* const wCasos[] = {
        "esocial excluir --banco @B --empresa 1 --codigo 7001 sobra",
        "esocial excluir --banco @B --empresa 1 --codigo 7001 --inexistente",
        "esocial excluir --banco @B --empresa 1 -codigo 7001",
        "esocial excluir --banco @B --codigo 7001",
        "esocial excluir --banco @B --empresa 1",
        "esocial excluir --banco @B --empresa 1 --evento S-9999 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --codigo 7001 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2200 --colaborador 1 --recibo 1.1.0000000000000000001",
        "esocial excluir --banco @B --empresa 1 --evento S-2200 --colaborador 1 --referencia 202413",
        "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --ano 2024 --mes 03",
        "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --recibo '' --ano 2024 "
        "--mes 03",
        "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --codigo 7001 "
        "--recibo 1.1.0000000000000000001 --ano 2024 --mes 03",
    };
    for (const char* c : wCasos) {
        SCOPED_TRACE(c);
        const TSaidaDorva r = Dorva(c);
        EXPECT_EQ(r.Codigo, 2) << r.Texto;
    }
    const TSaidaDorva r = Dorva("esocial excluir --help");
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_NE(r.Texto.find("dorva esocial excluir --manual"), std::string::npos);
    EXPECT_EQ(QtdS3000(), 0);
}

// The demo's first admission, made integrated (the newest S-3000 rows are this test's; the
// demo stores a manual one first): its pending preliminary registration is deleted
// first, the admission gets its S-3000 (schema-valid), and a second run stores nothing more.
TEST_F(HostExcluir, AdmissaoIntegradaESegundaRodada) {
    const int cIntegrado = 2;
    Executar(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = '1.1.0000000000000000009' where BDCODEMP = 1 "
        "and BDCHAVE = 'S2200_1_DEMO-1'",
        {Variant(cIntegrado)});
    const int wAdmissao =
        Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCHAVE = 'S2200_1_DEMO-1'")
            .AsInteger();
    TSaidaDorva r = Dorva("esocial excluir --banco @B --empresa 1 --evento S-2200 --colaborador 1");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("(S-2190): apagado"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("(S-2200): excluído: S-3000 gravado"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("1 excluído(s), 1 apagado(s)"), std::string::npos) << r.Texto;
    ASSERT_EQ(QtdS3000(), 1);
    EXPECT_EQ(Valor("select first 1 BDEVTEXCLUIDO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? order by BDCODIGO desc",
                    {Variant(cS3000)})
                  .AsInteger(),
              wAdmissao);
    const std::string wXML =
        UnZipBlob(Valor("select first 1 X.BDXML from KRH_ESOCIAL_TARQUIVO_XML X join KRH_ESOCIAL_TARQUIVO A "
                        "on A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO where A.BDCODTIPO = ? "
                        "order by A.BDCODIGO desc",
                        {Variant(cS3000)})
                      .AsString());
    const TResultadoEsquema e = ChecarEsquema(wXML);
    EXPECT_TRUE(e.Valido) << e.Saida;

    r = Dorva("esocial excluir --banco @B --empresa 1 --codigo " + std::to_string(wAdmissao));
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("já excluído"), std::string::npos) << r.Texto;
    EXPECT_EQ(QtdS3000(), 1);
}

// A kind without a key condition selects nothing, says so, and ends in part (3); a row code of
// another company does not exist (1).
TEST_F(HostExcluir, NadaSelecionadoENaoExistente) {
    TSaidaDorva r = Dorva("esocial excluir --banco @B --empresa 1 --evento S-1299");
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("não tem seleção pela chave"), std::string::npos) << r.Texto;
    r = Dorva("esocial excluir --banco @B --empresa 1 --codigo 987654");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
}

// The manual exclusion: a two-digit year and month 13 are refused with the reason, storing
// nothing; typed well, it stores an S-3000 linked to no row.
TEST_F(HostExcluir, Manual) {
    const std::string wBase =
        "esocial excluir --manual --banco @B --empresa 1 --evento S-1200 --colaborador 1 --recibo "
        "1.1.0000000000000000003 ";
    TSaidaDorva r = Dorva(wBase + "--ano 24 --mes 03");
    EXPECT_EQ(r.Codigo, 2);
    EXPECT_NE(r.Texto.find("Ano inválido"), std::string::npos) << r.Texto;
    r = Dorva(wBase + "--ano 2024 --mes 13");
    EXPECT_EQ(r.Codigo, 2);
    EXPECT_NE(r.Texto.find("Mês inválido"), std::string::npos) << r.Texto;
    EXPECT_EQ(QtdS3000(), 0);
    r = Dorva(wBase + "--ano 2024 --mes 03");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("exclusão manual (S-1200): excluído"), std::string::npos) << r.Texto;
    EXPECT_EQ(QtdS3000(), 1);
    EXPECT_EQ(Valor("select first 1 BDEVTEXCLUIDO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? order by BDCODIGO desc",
                    {Variant(cS3000)})
                  .AsInteger(),
              0);
}

}  // namespace
