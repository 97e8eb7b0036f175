// "dorva importar relacao" and "dorva importar contas" as a clerk runs them: usage errors,
// a relation typed and refused, then saved and exported, and the account mapping filled and
// closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "DorvaTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"

// Runs the command-line program as a separate process against a small test database, then checks
// its exit code, its printed text and what the tables hold afterwards. SetUp seeds two origin
// companies without a destination, one tax plan, one accounting plan and one unmapped account, so
// each test starts from a relation and a mapping still to be filled. The exit codes expected are 2
// for a usage error, 1 for data the checks refuse and 0 for success.
class ComandosRelacao : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into KCT_PLANO_TRIBUTARIO (BDCODPLATRIB, BDCLASSTRIB) values (11, '1.01')");
        Executar("insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE) values (1)");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('12', '0', 0, 'DOZE')");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO, EDNOMEMP) values ('13', '0', 0, 'TREZE')");
        Executar("insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDTIPCTA) values (1, 78, 1)");
        Executar("insert into KRH_TASSCONTAS values ('ALFA', '1_100_CAIXA', 1, 0)");
        // The process id keeps test processes running at once from sharing a file.
        FArquivo = PastaTemporaria() + "cmd_relacao_" + std::to_string(getpid()) + ".csv";
    }
    void TearDown() override {
        // Removing a file that was never exported is no error, so tests without an export need no
        // guard.
        std::filesystem::remove(FArquivo);
        TesteComBanco::TearDown();
    }
    // The test's own connection is closed while the child process uses the database and reopened
    // for the queries that follow. With input from /dev/null, a read from standard input meets end
    // of file instead of waiting.
    TSaidaDorva Dorva(const std::string& prArgs) {
        TConexaoQDR::Fechar();
        TSaidaDorva r = ExecutaDorva(prArgs + " < /dev/null");
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    std::string Banco_() const { return " --banco " + EntreAspas(Banco()); }
    std::string FArquivo;
};

TEST_F(ComandosRelacao, ErrosDeUso) {
    for (const std::string& a :
         {std::string("importar relacao"), "importar relacao" + Banco_() + " --preencher tudo",
          "importar relacao" + Banco_() + " extra", "importar relacao" + Banco_() + " --layout X",
          "importar contas" + Banco_(), "importar contas" + Banco_() + " --layout ALFA --definir 1=2"}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Dorva(a).Codigo, 2);
    }
}

TEST_F(ComandosRelacao, RelacaoConferidaGravadaEExportada) {
    // A plan missing: refused with the check's message, nothing saved.
    TSaidaDorva r = Dorva("importar relacao" + Banco_() + " --definir \"12=5\"");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("Todas as empresas selecionadas devem ter um plano tributário informado!"),
              std::string::npos);
    EXPECT_EQ(Valor("select BDDESTINO from TEMPIMP where BDCODORI = '12'").AsInteger(), 0);
    // Origin 12 gets destination 5, tax plan 11 and accounting plan 1, read back below as
    // "5/11/1".
    r = Dorva("importar relacao" + Banco_() + " --definir \"12=5,11,1\" --exportar " + EntreAspas(FArquivo));
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    // Company 13 keeps destination 0, so it counts in the total but not as selected.
    EXPECT_NE(r.Texto.find("Empresas: 2; empresas selecionadas: 1"), std::string::npos) << r.Texto;
    EXPECT_EQ(Valor("select BDDESTINO || '/' || BDPLATRIB || '/' || BDCODPLACONT from TEMPIMP where BDCODORI = '12'")
                  .AsString(),
              "5/11/1");
    EXPECT_TRUE(std::filesystem::exists(FArquivo));
    // The file back after the relation was zeroed: the exported codes return.
    EXPECT_EQ(Dorva("importar relacao" + Banco_() + " --preencher zerar").Codigo, 0);
    // The zero must be stored first, or the 5 found after the import could be the old value.
    EXPECT_EQ(Valor("select BDDESTINO from TEMPIMP where BDCODORI = '12'").AsInteger(), 0);
    r = Dorva("importar relacao" + Banco_() + " --importar " + EntreAspas(FArquivo));
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Valor("select BDDESTINO from TEMPIMP where BDCODORI = '12'").AsInteger(), 5);
}

TEST_F(ComandosRelacao, ContasConferidas) {
    TSaidaDorva r = Dorva("importar contas" + Banco_() + " --layout ALFA");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("Você deve configurar esta conta!"), std::string::npos);
    // The key is chart, slash, origin account; 78 passes because SetUp made it an analytic account
    // of chart 1.
    r = Dorva("importar contas" + Banco_() + " --layout ALFA --definir \"1/1_100_CAIXA=78\"");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Valor("select BDCONTA from KRH_TASSCONTAS").AsInteger(), 78);
}
