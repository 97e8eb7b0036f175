// "dorva esocial gerar --evento S-2221 --colaborador N --exame-toxicologico N": one exam stored
// once; without the exam or the worker the run is refused as bad usage.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "GoldenTrabalhadorTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "SQLTeste.h"
#include "TesteComContexto.h"

namespace {

int RodarDorva(const std::string& prArgs) {
    const std::string wComando = std::string(DORVA_EXE) + " " + prArgs + " < /dev/null > /dev/null 2>&1";
    const int s = std::system(wComando.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

class ComandoS2221 : public TesteComContexto {
protected:
    int Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        const int w = RodarDorva(prArgs + " --banco " + Banco());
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
    EXPECT_EQ(Dorva("esocial gerar --evento S-2221 --empresa 1 --colaborador 1"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2221 --empresa 1 --exame-toxicologico 1"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2200 --empresa 1 --exame-toxicologico 1"), 2);
    EXPECT_EQ(Eventos(), 0);
    const std::string wGerar = "esocial gerar --evento S-2221 --empresa 1 --colaborador 1 --exame-toxicologico 1";
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
}

}  // namespace
