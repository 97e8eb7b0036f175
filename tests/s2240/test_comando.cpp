// "dorva esocial gerar --evento S-2240" on a company whose S-2240 option is not informed: --nao
// stores "do not generate" and stores no event; --sim stores "generate" and the event; a later
// run asks nothing. "dorva esocial auditar" audits without storing an event or an answer.
#include <gtest/gtest.h>

#include <string>

#include "CondicaoAmbientalTeste.h"
#include "ConstrutoresTrabalhador.h"
#include "ExecucaoTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "TesteComContexto.h"

namespace {

class ComandoS2240 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        EmpresaAdmissaoTeste();
        TAdmissaoTeste(1, 1).Criar();
        TabelasSSTTeste();
        TCondicaoAmbientalTeste(1, 1, 1).Agente(RuidoTeste(1)).Responsaveis().Criar();
    }
    // Runs the host program on this test's database (closed meanwhile).
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        const TSaidaDorva w = ExecutaDorva(prArgs + " --banco " + EntreAspas(Banco()) + " < /dev/null");
        TConexaoQDR::Abrir(Banco());
        return w;
    }
    int Opcao() {
        const Variant v = Valor("select BDENVIOS2240 from KRH_EMP_ESOCIAL_TCONFIGSST where BDCODEMP = 1");
        return v.IsNullOrEmpty() ? -1 : v.AsInteger();
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2240ExpRisco))})
            .AsInteger();
    }
};

const char* const cGerar = "esocial gerar --evento S-2240 --empresa 1 --colaborador 1 --referencia 202403";

TEST_F(ComandoS2240, NaoGuardaNaoGerarENadaGera) {
    const TSaidaDorva r = Dorva(std::string(cGerar) + " --nao");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Opcao(), 2);
    EXPECT_EQ(Eventos(), 0);
    // Asked once: a later run with the opposite answer does not change it.
    Dorva(std::string(cGerar) + " --sim");
    EXPECT_EQ(Opcao(), 2);
    EXPECT_EQ(Eventos(), 0);
}

TEST_F(ComandoS2240, SimGuardaGerarEGravaOEvento) {
    const TSaidaDorva r = Dorva(std::string(cGerar) + " --sim");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Opcao(), 1);
    EXPECT_EQ(Eventos(), 1);
}

TEST_F(ComandoS2240, AuditarNaoGravaEventoNemResposta) {
    const TSaidaDorva r = Dorva("esocial auditar --evento S-2240 --empresa 1 --colaborador 1");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Auditoria do S-2240"), std::string::npos) << r.Texto;
    EXPECT_EQ(Opcao(), -1);
    EXPECT_EQ(Eventos(), 0);
}

}  // namespace
