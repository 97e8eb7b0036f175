// "dorva importar parametros" and "dorva importar relatorio" as a clerk runs them.
#include <gtest/gtest.h>

#include "DorvaTeste.h"
#include "FormulariosTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "VCL/SysUtils.h"

namespace {

// Each test runs the program as a separate command and then checks three things: its exit code,
// its text and the rows it left in the database.
class ComandosFormulariosTeste : public FormulariosTeste {
protected:
    // Runs dorva with the test's database closed in this process.
    TSaidaDorva Dorva(const std::string& prArgs) {
        // The connection is closed for the run and opened again before returning, because the
        // tests go straight on to Valor and Executar.
        TConexaoQDR::Fechar();
        TSaidaDorva r = ExecutaDorva(prArgs);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
    // The arguments travel as a single string, so the path is quoted in case it contains spaces.
    std::string Par() const { return "importar parametros --banco " + EntreAspas(Banco()); }
    std::string Rel() const { return "importar relatorio --banco " + EntreAspas(Banco()); }
};

bool Tem(const TSaidaDorva& r, const std::string& s) {
    return r.Texto.find(s) != std::string::npos;
}

}  // namespace

// The tests in this file tell three exit codes apart: 0 for done, 1 for a valid command that was
// refused or found nothing, and 2 for bad usage.
TEST_F(ComandosFormulariosTeste, ErrosDeUso) {
    const std::string cCasos[] = {
        Par() + " extra",
        Par() + " --empresa 2",
        Par() + " --definir PROPADMEMP",
        Par() + " --definir =1",
        "importar parametros --layout x",
        Rel() + " --codigo 0",
        Rel() + " --codigo abc",
        Rel() + " --layout x",
    };
    // The command is added to the message, since one line checks all the cases and a failure would
    // not say which one it was.
    for (const auto& c : cCasos) EXPECT_EQ(Dorva(c).Codigo, 2) << c;
    EXPECT_EQ(Dorva("importar parametros --help").Codigo, 0);
    EXPECT_EQ(Dorva("importar relatorio --help").Codigo, 0);
}

TEST_F(ComandosFormulariosTeste, ParametrosVerificadosGravadosEExportados) {
    // The parameters belong to no layout: naming one is bad usage.
    TSaidaDorva r = Dorva(Par() + " --layout 'Folha Alfa' --definir PROPADMEMP=2");
    EXPECT_EQ(r.Codigo, 2) << r.Texto;
    r = Dorva(Par() + " --definir PROPADMEMP=2");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    // A refusal, labelled as such, and what was not done.
    EXPECT_TRUE(Tem(r, "[Atenção] Informe se deseja ou não relacionar os códigos dos sindicatos")) << r.Texto;
    EXPECT_TRUE(Tem(r, "Parâmetros não gravados.")) << r.Texto;
    // Cleared, the yes-or-no choices are empty: the command says how to give them.
    r = Dorva(Par() + " --limpar");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_TRUE(Tem(r, "Depois de --limpar, escolha com --definir")) << r.Texto;
    EXPECT_FALSE(Tem(r, "[Informação]")) << r.Texto;
    // Neither of the refused runs may leave a row behind, not even for the parameter that was
    // valid.
    EXPECT_EQ(Valor("select count(*) from TPARGERIMPCONC").AsInteger(), 0);

    r = Dorva(Par() +
              " --definir 'PROPADMEMP=2,RelacionaSinTrab=Sim,RelacionaItiTrab=Não,SNPT=11,TFUC=Um plano por "
              "empresa'");
    // One --definir takes several pairs separated by commas, and a choice may be given by number
    // or by its text: "Um plano por empresa" is stored and listed as TFUC = 1.
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_TRUE(Tem(r, "Parâmetros gravados.")) << r.Texto;
    EXPECT_TRUE(Tem(r, "   TFUC = 1  (Um plano por empresa)  Plano de funções:")) << r.Texto;
    EXPECT_EQ(Valor("select BDPROPADMEMP from TPARGERIMPCONC").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDSNPT from TPARGERIMPCONC").AsInteger(), 11);

    const std::string wArq = Arquivo("p.csv");
    r = Dorva(Par() + " --exportar " + EntreAspas(wArq));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    // Exporting without defining anything must not claim that parameters were saved.
    EXPECT_FALSE(Tem(r, "gravados"));
    const std::string wTexto = LerArquivoTexto(wArq);
    EXPECT_NE(wTexto.find("\r\nPROPADMEMP;2;Admissão: Divisão por 30 dias considerando meses com no máximo 30 "
                          "dias\r\n"),
              std::string::npos)
        << wTexto;

    // Cleared and read back from the file: the same row.
    r = Dorva(Par() + " --limpar --definir RelacionaSinTrab=Não,RelacionaItiTrab=Não");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    // Shows that the clearing really replaced the 11, so the 11 read after the import can only
    // come from the file.
    EXPECT_EQ(Valor("select BDSNPT from TPARGERIMPCONC").AsInteger(), 0);
    r = Dorva(Par() + " --importar " + EntreAspas(wArq));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Valor("select BDSNPT from TPARGERIMPCONC").AsInteger(), 11);
    EXPECT_EQ(Valor("select BDRELACIONASINTRAB from TPARGERIMPCONC").AsString(), "TRUE");

    // The first line is valid and the second is not. The file is taken whole or not at all, so
    // SNPT stays 11 and does not become 22. There is no header here, and the lines are numbered
    // from 1.
    GravarArquivoTexto(wArq, "SNPT;22\r\nPROPFEREMP;9\r\n");
    r = Dorva(Par() + " --importar " + EntreAspas(wArq));
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(Tem(
        r, "Linha 2: PROPFEREMP: \"9\" não é uma das opções (0 = Divisão por dias do mês; 1 = Divisão por 30; 2 = "))
        << r.Texto;
    EXPECT_TRUE(Tem(r, "1 linha(s) de")) << r.Texto;
    EXPECT_FALSE(Tem(r, "concluída"));
    EXPECT_EQ(Valor("select BDSNPT from TPARGERIMPCONC").AsInteger(), 11);
}

TEST_F(ComandosFormulariosTeste, RelatorioDaUltimaOuDoCodigo) {
    // Having no import yet is a result and not bad usage, hence code 1 and not 2.
    TSaidaDorva r = Dorva(Rel());
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(Tem(r, "Nenhuma importação registrada.")) << r.Texto;
    Executar("insert into TIMPORTACAO (BDCODIMP, BDDURACAO) values (3, '0:00:00:10')");
    Executar("insert into TIMPORTACAO (BDCODIMP, BDDURACAO) values (4, '0:00:00:20')");
    r = Dorva(Rel());
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    // The line break in the searched text keeps "Importação 4" from matching a longer number such
    // as 40.
    EXPECT_TRUE(Tem(r, "Importação 4\n")) << r.Texto;
    const std::string wArq = Arquivo("rel.txt");
    // Asks for the older import. The durations differ, 10 seconds against 20, so the file shows
    // which record was really reported.
    r = Dorva(Rel() + " --codigo 3 --exportar " + EntreAspas(wArq));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(LerArquivoTexto(wArq).find("  Duração (dias:horas:minutos:segundos): 0:00:00:10\n"), std::string::npos);
    // A well-formed code that does not exist gives 1, whereas 0 and "abc" are bad usage and give
    // 2.
    r = Dorva(Rel() + " --codigo 9");
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(Tem(r, "Importação 9 não encontrada.")) << r.Texto;
}
