// "dorva importar" as a clerk runs it: usage errors, the sample package into company 2 with
// one line per script, an unknown layout, and a script error with its line.
#include <gtest/gtest.h>

#include "ComandoImportarTeste.h"

TEST_F(ComandoImportarTeste, ErrosDeUso) {
    struct {
        const char* Id;
        std::string Args;
    } const cCasos[] = {
        {"sem_pacote", "importar --banco " + EntreAspas(Banco()) + " --layout x --origem /tmp"},
        {"tipo_invalido", Base() + " --layout 'Folha Alfa' --tipo 5"},
        {"palavra_solta", Base() + " --layout 'Folha Alfa' extra"},
        {"opcao_desconhecida", Base() + " --layout 'Folha Alfa' --empresa 2"},
        {"fichas_antes_de_2005", Base() + " --layout 'Folha Alfa' --fichas-a-partir 2004"},
        {"fichas_sem_ano", Base() + " --layout 'Folha Alfa' --fichas-a-partir 20x1"},
        {"calculos_mes_13", Base() + " --layout 'Folha Alfa' --calculos-a-partir 13/2024"},
        {"calculos_sem_barra", Base() + " --layout 'Folha Alfa' --calculos-a-partir 202401"},
    };
    for (const auto& c : cCasos) EXPECT_EQ(Dorva(c.Args).Codigo, 2) << c.Id;
    const TSaidaDorva r = Dorva("importar --help");
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_NE(r.Texto.find("--tipo 0|1|2"), std::string::npos) << r.Texto;
}

TEST_F(ComandoImportarTeste, AmostraNaEmpresa2ComUmaLinhaPorScript) {
    const TSaidaDorva r =
        Dorva(Base() + " --layout 'Folha Alfa' --fichas-a-partir 2019 --calculos-a-partir 01/2024 --nao");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    for (const char* l :
         {"[1/11] Importando EMPRESAS\n", "[6/11] Importando VERBAS\n", "[7/11] Importando COLABORADORES\n",
          "[10/11] Importando CONTRATOS\n", "[11/11] Importando PENDENTES\n", "Importação realizada com sucesso!",
          "11 script(s) executado(s); registro de importação 1", "Relatório de Importação \n * Iniciado em ",
          "Empresa\n - Empresas novas: "})
        EXPECT_NE(r.Texto.find(l), std::string::npos) << l << "\n" << r.Texto;
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON where BDCODEMP = 2").AsInteger(), 3);
    const TSaidaDorva r2 = Dorva(Base() + " --layout 'Folha Alfa' --tipo 1 --nao");
    ASSERT_EQ(r2.Codigo, 0) << r2.Texto;
    EXPECT_NE(r2.Texto.find("mantidos como estavam"), std::string::npos) << r2.Texto;
    EXPECT_NE(r2.Texto.find("Registros não gravados"), std::string::npos) << r2.Texto;
    // The log lists the company the first run wrote.
    EXPECT_EQ(Valor("select BDCODEMP from TIMPORTACAO_EMPRESA where BDCODIMP = 1").AsInteger(), 2);
}

// Relating the companies runs only the package's company script, which lists the origin
// company with its name and CNPJ and writes nothing of it.
TEST_F(ComandoImportarTeste, SoRelacionarEmpresasListaAEmpresaDoPacote) {
    const TSaidaDorva r = Dorva(Base() + " --layout 'Folha Alfa' --tipo 2 --nao");
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("1 script(s) executado(s)"), std::string::npos) << r.Texto;
    EXPECT_EQ(Valor("select list(trim(BDCODORI) || '/' || trim(BDMATORI) || '/' || EDNOMEMP || '/' || EDCNPJEMP) from "
                    "TEMPIMP")
                  .AsString(),
              "1/0/Confeitaria Alfa Ltda/11.444.777/0001-61");
    EXPECT_EQ(Valor("select count(*) from TEMPRESAS_REF").AsInteger(), 0);
    EXPECT_EQ(Valor("select count(*) from TBANCOS_AG").AsInteger(), 0);
}

TEST_F(ComandoImportarTeste, LayoutDesconhecidoEErroDeScript) {
    TSaidaDorva r = Dorva(Base() + " --layout 'Outro Sistema' --nao");
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_NE(r.Texto.find("O pacote não tem o layout \"Outro Sistema\". Layouts do pacote:\n  Folha Alfa"),
              std::string::npos)
        << r.Texto;
    // The worker file names a column the table lacks: the run stops at that line.
    Arquivo("quebrado/SCRIPTS/q/descricao.pas", "Quebrado\ntipo=folha\n");
    Arquivo("quebrado/SCRIPTS/q/CBANCO.pas", "");
    Arquivo("quebrado/SCRIPTS/q/X.pas",
            "//$01\nbegin\n  pSetTabelaQDR('KRH_EMP_TCOLCON');\n  pMove('BDNADA', 1);\nend.\n");
    PacoteScripts::Criar(FPrograma + "quebrado/SCRIPTS", FPacote, "SCRIPTS");
    r = Dorva(Base() + " --layout Quebrado --nao");
    EXPECT_EQ(r.Codigo, 1) << r.Texto;
    EXPECT_NE(r.Texto.find("Linha : 4"), std::string::npos) << r.Texto;
    EXPECT_EQ(r.Texto.find("sucesso"), std::string::npos) << r.Texto;
}

// A client's company that the system does not have yet: its company script creates it under the
// related destination, and the records of the other scripts land under it.
TEST_F(ComandoImportarTeste, EmpresaNovaCriadaPeloScriptERegistrosNela) {
    Executar("update TEMPIMP set BDDESTINO = 5 where BDCODORI = '1'");
    Executar("delete from TEMPRESAS where BDCODEMP = 2");
    const TSaidaDorva r = Dorva(Base() + " --layout 'Folha Alfa' --nao");
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Valor("select count(*) from TEMPRESAS where BDCODEMP = 5").AsInteger(), 1) << r.Texto;
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON where BDCODEMP = 5").AsInteger(), 3) << r.Texto;
    EXPECT_NE(r.Texto.find("Importação realizada com sucesso!"), std::string::npos) << r.Texto;
}
