// A generator object run again (the generation screen keeps it between runs): the second
// run reads the employer anew, so a registration changed between the runs reaches its
// document.
#include <gtest/gtest.h>

#include "S1000Teste.h"

namespace {

class ReusoGeradorS1000 : public TesteS1000 {};

}  // namespace

TEST_F(ReusoGeradorS1000, SegundaExecucaoDoMesmoObjetoLeOCadastroDeNovo) {
    EmpresaPadrao(1);
    TevtInfoEmpregadorDorva g(nullptr);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(Mes(202403));
    g.ExecuteTabela(false);
    auto l = Linhas(1);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NE(l[0].Documento.find("<classTrib>99</classTrib>"), std::string::npos) << l[0].Documento;

    Executar("update KRHF_BASE_TEMPESOCIAL set BDCODCLATRI = 1 where BDCODEMP = 1");
    g.ExecuteTabela(false);
    l = Linhas(1);
    ASSERT_EQ(l.size(), 2u) << "the changed classification made no new event";
    EXPECT_NE(l[1].Documento.find("<classTrib>01</classTrib>"), std::string::npos) << l[1].Documento;
}
