// The worker kinds through the host program without --empresa: a run over every company of
// the month, as for the table kinds, and the month still required for it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DorvaTeste.h"
#include "VCL/SysUtils.h"

namespace {

using TSaida = TSaidaDorva;

TSaida Dorva(const std::string& prArgs) {
    return ExecutaDorva(prArgs);
}

// Lines of "esocial eventos" that list an S-2200 row of company prEmpresa.
int LinhasS2200(const std::string& prSaida, int prEmpresa) {
    int n = 0;
    size_t i = 0;
    while (i < prSaida.size()) {
        size_t f = prSaida.find('\n', i);
        if (f == std::string::npos) f = prSaida.size();
        const std::string wLinha = prSaida.substr(i, f - i);
        if (wLinha.find("S-2200") != std::string::npos && std::atoi(wLinha.c_str()) == prEmpresa) ++n;
        i = f + 1;
    }
    return n;
}

class HostTrabalhadores : public ::testing::Test {
protected:
    void SetUp() override {
        char wModelo[] = "/tmp/dorva-hosttrab-XXXXXX";
        FPasta = mkdtemp(wModelo);
        const TSaida r = Dorva("demo --pasta " + EntreAspas(FPasta + "/dados"));
        ASSERT_EQ(r.Codigo, 0) << r.Texto;
        FBanco = FPasta + "/dados/dorva-demo.fdb";
    }
    void TearDown() override { std::filesystem::remove_all(FPasta); }
    TSaida Sql(const std::string& prScript) {
        const std::string wArquivo = FPasta + "/script.sql";
        GravarArquivoTexto(wArquivo, prScript);
        return Dorva("db sql " + EntreAspas(FBanco) + " " + EntreAspas(wArquivo));
    }
    std::string FPasta, FBanco;
};

}  // namespace

TEST_F(HostTrabalhadores, AdmissaoSemEmpresaRodaTodasAsEmpresasDoMes) {
    // The demo's admissions forgotten, so that the run has them to store again; a second
    // company without workers comes before nothing and fails nothing (3: the demo's company 2
    // holds the workers its import of another system brought).
    const TSaida s = Sql(
        "delete from KRH_ESOCIAL_TDEPENDENTE;\n"
        "delete from KRH_ESOCIAL_TCOLABORADOR;\n"
        "delete from KRH_ESOCIAL_TARQUIVO_XML X where exists (select 1 from KRH_ESOCIAL_TARQUIVO A where "
        "A.BDCODEMP = X.BDCODEMP and A.BDCODIGO = X.BDCODIGO and A.BDCODTIPO = 24);\n"
        "delete from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 24;\n"
        "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values (3, 0, "
        "'11.444.777/0001-61', 1, 'TRUE');\n"
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODNATJUR) values (3, 202301, 'OUTRA LTDA', "
        "2062);\n");
    ASSERT_EQ(s.Codigo, 0) << s.Texto;
    ASSERT_EQ(LinhasS2200(Dorva("esocial eventos --banco " + EntreAspas(FBanco)).Texto, 1), 0);

    const TSaida r =
        Dorva("esocial gerar --banco " + EntreAspas(FBanco) + " --evento S-2200 --referencia 202401 --nao");
    EXPECT_TRUE(r.Codigo == 0 || r.Codigo == 3) << r.Texto;
    EXPECT_NE(r.Texto.find("Geração concluída"), std::string::npos) << r.Texto;
    const int wGravados = LinhasS2200(Dorva("esocial eventos --banco " + EntreAspas(FBanco)).Texto, 1);
    EXPECT_GT(wGravados, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Eventos gravados: "), std::string::npos) << r.Texto;

    // Nothing changed since: the run over every company stores nothing more.
    const TSaida r2 =
        Dorva("esocial gerar --banco " + EntreAspas(FBanco) + " --evento S-2200 --referencia 202401 --nao");
    EXPECT_NE(r2.Texto.find("Eventos gravados: 0"), std::string::npos) << r2.Texto;
    EXPECT_EQ(LinhasS2200(Dorva("esocial eventos --banco " + EntreAspas(FBanco)).Texto, 1), wGravados);
}

TEST_F(HostTrabalhadores, TiposDeTrabalhadorSemEmpresaNemReferenciaSaoUsoInvalido) {
    for (const char* wEvento : {"S-2190", "S-2200", "S-2230", "S-2250"}) {
        const TSaida r = Dorva("esocial gerar --banco " + EntreAspas(FBanco) + " --evento " + wEvento + " --nao");
        EXPECT_EQ(r.Codigo, 2) << wEvento << ": " << r.Texto;
        EXPECT_NE(r.Texto.find("--referencia AAAAMM"), std::string::npos) << wEvento << ": " << r.Texto;
        EXPECT_EQ(r.Texto.find("Geração concluída"), std::string::npos) << wEvento << ": " << r.Texto;
    }
}
