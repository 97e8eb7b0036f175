// "dorva esocial gerar --evento S-2221 --colaborador N --exame-toxicologico N": one exam stored
// once; without the exam or the worker the run is refused as bad usage.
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

class ComandoS2221 : public TesteComContexto {
protected:
    // Gives back the exit code. The test's connection stays closed while the program works on the
    // database and is reopened on the same file, so Eventos sees what the program stored.
    int Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        const int w = ExecutaDorva(prArgs + " --banco " + EntreAspas(Banco()) + " < /dev/null").Codigo;
        TConexaoQDR::Abrir(Banco());
        return w;
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2221Toxic))})
            .AsInteger();
    }
};

TEST_F(ComandoS2221, ExameGravadoUmaVez) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 1).Criar();
    ExameToxicologicoTeste();
    // Exit code 2 is bad usage. The three refusals are S-2221 without an exam, S-2221 without a
    // worker, and an exam key given to another event, S-2200.
    EXPECT_EQ(Dorva("esocial gerar --evento S-2221 --empresa 1 --colaborador 1"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2221 --empresa 1 --exame-toxicologico 1"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2200 --empresa 1 --exame-toxicologico 1"), 2);
    // Counted after all three, so none of the refused runs stored an event.
    EXPECT_EQ(Eventos(), 0);
    const std::string wGerar = "esocial gerar --evento S-2221 --empresa 1 --colaborador 1 --exame-toxicologico 1";
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
    // Repeating the command is not an error: it ends with 0 and the count stays at 1.
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
}

}  // namespace
