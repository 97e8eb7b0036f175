// "dorva esocial gerar --evento S-2210 --cat N" and "dorva esocial auditar --evento S-2210": the
// send option asked at the terminal, one CAT by its key stored once, the key refused for another
// kind, and the audit by screen.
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

// Each test runs the dorva program on the fixture's own database and then checks its exit code and
// the rows it left there. Montar must come first, since it creates the company, worker 1 and the
// CAT that the commands name by key.
class ComandoS2210 : public TesteComContexto {
protected:
    int Dorva(const std::string& prArgs) {
        // The test's connection is closed while the program uses the same database and reopened
        // afterwards, so the queries that follow a run read what it committed.
        TConexaoQDR::Fechar();
        // With input taken from /dev/null the program gets end of file instead of waiting at a
        // prompt, so any confirmation has to come from the arguments, as --sim does.
        const int w = ExecutaDorva(prArgs + " --banco " + EntreAspas(Banco()) + " < /dev/null").Codigo;
        TConexaoQDR::Abrir(Banco());
        return w;
    }
    int Eventos() {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                     {Variant(static_cast<int>(taesS2210CAT))})
            .AsInteger();
    }
    void Montar() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 1).Criar();
        CATInicialTeste();
    }
};

TEST_F(ComandoS2210, SimGuardaGerarEGravaACATUmaVez) {
    Montar();
    // Starting from 0 makes the 1 read after the run proof that the command itself saved the send
    // option.
    ExecutarSQL("update KRH_EMP_ESOCIAL_TCONFIGSST set BDENVIOS2210 = 0 where BDCODEMP = 1");
    const std::string wGerar =
        "esocial gerar --evento S-2210 --empresa 1 --colaborador 1 --cat 1 --referencia 202403 --sim";
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Valor("select BDENVIOS2210 from KRH_EMP_ESOCIAL_TCONFIGSST where BDCODEMP = 1").AsInteger(), 1);
    EXPECT_EQ(Eventos(), 1);
    EXPECT_EQ(Valor("select BDCHAVECAT from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ?",
                    {Variant(static_cast<int>(taesS2210CAT))})
                  .AsInteger(),
              1);
    // The same command again still succeeds, but the count stays at 1 because the CAT is
    // unchanged.
    EXPECT_EQ(Dorva(wGerar), 0);
    EXPECT_EQ(Eventos(), 1);
}

TEST_F(ComandoS2210, ChaveDeOutroEventoEUsoInvalido) {
    Montar();
    // Exit code 2 covers a key given to another event, a zero key and a non-numeric one; none of
    // them stores an event.
    EXPECT_EQ(Dorva("esocial gerar --evento S-2220 --empresa 1 --cat 1"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2210 --empresa 1 --cat 0"), 2);
    EXPECT_EQ(Dorva("esocial gerar --evento S-2210 --empresa 1 --cat X"), 2);
    EXPECT_EQ(Eventos(), 0);
}

TEST_F(ComandoS2210, AuditarPelaTelaDoLocal) {
    Montar();
    ExecutarSQL("update KRH_EMP_TCAT set BDENDLOCACID = null, BDTIPOCAT = 2 where BDCHAVE = 1");
    // The audit exits with 0 even though it records an inconsistency.
    EXPECT_EQ(Dorva("esocial auditar --evento S-2210 --empresa 1 --colaborador 1 --referencia 202403 --tela "
                    "TfrLancamentoCATLocalAcidente"),
              0);
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = 141",
                    {Variant(static_cast<int>(taesS2210CAT))})
                  .AsInteger(),
              1);
    // The death-notice rule is the CAT screen's, not the place's.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES where BDEVENTO = ? and BDNUMEROINC = 137",
                    {Variant(static_cast<int>(taesS2210CAT))})
                  .AsInteger(),
              0);
    // A screen that does not belong to this event gives 1, not the 2 of a bad key.
    EXPECT_EQ(Dorva("esocial auditar --evento S-2210 --empresa 1 --tela TfrCadColaboradores"), 1);
    EXPECT_EQ(Eventos(), 0);
}

}  // namespace
