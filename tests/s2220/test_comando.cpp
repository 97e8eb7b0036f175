// "dorva esocial gerar --evento S-2220" on a company whose S-2220 option is not informed: --sim
// stores "generate" and the certificate's event; a second run stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "ConstrutoresTrabalhador.h"
#include "ExecucaoTeste.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"

namespace {

class ComandoS2220 : public TesteComContexto {
protected:
    // The program opens the same database file in its own process, so the test's connection is
    // closed first and opened again afterwards for the queries that follow. Returns the exit code.
    int Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        // With /dev/null as input, a question from the program meets end of file and cannot leave
        // the test waiting.
        const int w = ExecutaDorva(prArgs + " --banco " + EntreAspas(Banco()) + " < /dev/null").Codigo;
        TConexaoQDR::Abrir(Banco());
        return w;
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2220Monit))})
            .AsInteger();
    }
};

TEST_F(ComandoS2220, SimGuardaGerarEGravaUmaVez) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 1).Criar();
    CasoGoldenTrabalhador(taesS2220Monit)->Montar();
    // 0 is "not informed", the state in which --sim has to supply the answer.
    ExecutarSQL("update KRH_EMP_ESOCIAL_TCONFIGSST set BDENVIOS2220 = 0 where BDCODEMP = 1");
    const std::string wGerar = "esocial gerar --evento S-2220 --empresa 1 --colaborador 1 --referencia 202403 --sim";
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Valor("select BDENVIOS2220 from KRH_EMP_ESOCIAL_TCONFIGSST where BDCODEMP = 1").AsInteger(), 1);
    EXPECT_EQ(Eventos(), 1);
    // The option is now 1 and the certificate already has its event, so the run succeeds without
    // storing another.
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
}

}  // namespace
