// "dorva esocial excluir": its usage errors, the exclusion of a worker's admission on the demo
// database (the dependants first, a second run that stores nothing more), a kind that cannot
// be selected by key, a sent event without its receipt, the health-and-safety kinds by their
// entry's key, and the manual exclusion's input.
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
        // The entry keys: required by their own kind, refused elsewhere.
        "esocial excluir --banco @B --empresa 1 --evento S-2210 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2220 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2240 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2221 --colaborador 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2240 --colaborador 1 --cat 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2200 --colaborador 1 --exame-toxicologico 1",
        "esocial excluir --banco @B --empresa 1 --evento S-2210 --colaborador 1 --cat 0",
        "esocial excluir --banco @B --empresa 1 --codigo 7001 --aso 1",
        "esocial excluir --manual --banco @B --empresa 1 --evento S-2210 --colaborador 1 --cat 1 "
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

// A sent event without its receipt cannot be excluded yet: the command says so and ends in part
// (3), storing nothing and leaving the row as it was.
TEST_F(HostExcluir, EnviadoSemRecibo) {
    const int cEnviado = 1;
    Executar(
        "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = ?, BDRECIBO = null where BDCODEMP = 1 and BDCHAVE = "
        "'S2240_1_DEMO-1_1_01022024'",
        {Variant(cEnviado)});
    const int wCodigo =
        Valor("select BDCODIGO from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCHAVE = 'S2240_1_DEMO-1_1_01022024'")
            .AsInteger();
    const TSaidaDorva r = Dorva("esocial excluir --banco @B --empresa 1 --codigo " + std::to_string(wCodigo));
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("ainda não tem recibo: só pode ser excluído depois que o recibo do eSocial for registrado"),
              std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("1 não feito(s)"), std::string::npos) << r.Texto;
    EXPECT_EQ(QtdS3000(), 0);
    EXPECT_EQ(Valor("select BDSTATUS from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = ?", {Variant(wCodigo)})
                  .AsInteger(),
              cEnviado);
}

// The demo worker's health-and-safety events, each chosen by its entry's key: the integrated CAT
// 1 gets its S-3000 (schema-valid), the unsent entries are deleted, and the worker's other CAT
// stays.
TEST_F(HostExcluir, SaudeESegurancaPelaChave) {
    struct TCaso {
        const char* Opcoes;
        const char* Chave;  // the row that goes
        const char* Resultado;
    };
    const TCaso wCasos[] = {
        {"--evento S-2210 --colaborador 1 --cat 1", "S2210_1_DEMO-1_1_01022024", "(S-2210): excluído: S-3000 gravado"},
        {"--evento S-2220 --colaborador 1 --aso 1 --data-evento 2024-02-01", "S2220_1_DEMO-1_1_01022024",
         "(S-2220): apagado"},
        {"--evento S-2240 --colaborador 1 --condicao-ambiental 1 --referencia 202402", "S2240_1_DEMO-1_1_01022024",
         "(S-2240): apagado"},
        {"--evento S-2221 --colaborador 1 --exame-toxicologico 1", "S2221_1_52998224725_1_26012024",
         "(S-2221): apagado"},
    };
    const auto Existe = [](const std::string& prChave) {
        return Valor(
                   "select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCHAVE = ? and BDSTATUS in "
                   "(0, 2)",
                   {Variant(prChave)})
                   .AsInteger() > 0;
    };
    for (const TCaso& c : wCasos) {
        SCOPED_TRACE(c.Opcoes);
        ASSERT_TRUE(Existe(c.Chave));
        const TSaidaDorva r = Dorva(std::string("esocial excluir --banco @B --empresa 1 ") + c.Opcoes);
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_NE(r.Texto.find(c.Resultado), std::string::npos) << r.Texto;
        EXPECT_EQ(r.Texto.find("Nenhum evento a excluir"), std::string::npos) << r.Texto;
    }
    EXPECT_TRUE(Existe("S2210_1_DEMO-1_2_01022024"));
    ASSERT_EQ(QtdS3000(), 1);
    const std::string wXML =
        UnZipBlob(Valor("select first 1 X.BDXML from KRH_ESOCIAL_TARQUIVO_XML X join KRH_ESOCIAL_TARQUIVO A "
                        "on A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO where A.BDCODTIPO = ? "
                        "order by A.BDCODIGO desc",
                        {Variant(cS3000)})
                      .AsString());
    EXPECT_NE(wXML.find("<tpEvento>S-2210</tpEvento>"), std::string::npos) << wXML;
    const TResultadoEsquema e = ChecarEsquema(wXML);
    EXPECT_TRUE(e.Valido) << e.Saida;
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
