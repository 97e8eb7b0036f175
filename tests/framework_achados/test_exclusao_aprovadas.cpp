// The record of removed findings in the project folder: a file only when some passed check
// removes a stored finding, so that an audit with nothing to remove leaves no empty file.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseAchados.h"
#include "GeradorTeste.h"

namespace {

int ArquivosDeExclusao(const std::string& prPasta) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(prPasta))
        if (e.path().filename().string().rfind("ExcluiInconsistencias_", 0) == 0) ++n;
    return n;
}

struct TCasoAprovadas {
    const char* Id;
    int Empresa;  // 0: no passed check at all
    int Cadastro;
    bool Apagada;  // the stored finding is removed and the file written
};

}  // namespace

class ExclusaoDeAprovadas : public AchadosTeste, public ::testing::WithParamInterface<TCasoAprovadas> {};

TEST_P(ExclusaoDeAprovadas, ArquivoSoQuandoHaOQueApagar) {
    const TCasoAprovadas& c = GetParam();
    Faseamento(1).Criar();
    InconformidadeGravada(1, 24).Campo("edCODCOL").Chave("1.12").Cadastro(2201).Referencia(202401).Criar();
    TevtTesteAchados wGerador(nullptr, taesS2200Admissao);
    wGerador.SetCodigoEmpresa(1);
    if (c.Empresa != 0) wGerador.AddNaoInconsistente(c.Empresa, c.Cadastro, "S-2200", 202401, "1.12", "edCODCOL");

    EXPECT_FALSE(TMgr::GetInconsistenciaCadastroTreeView(nullptr, 1, {}, "S-2200", &wGerador, {}, nullptr, false));
    EXPECT_EQ(Contar("BDCHAVECAD = '1.12'"), c.Apagada ? 0 : 1);
    EXPECT_EQ(ArquivosDeExclusao(ContextoHost().PastaArquivosProjeto()), c.Apagada ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExclusaoDeAprovadas,
                         ::testing::Values(TCasoAprovadas{"nenhuma_aprovada", 0, 2201, false},
                                           TCasoAprovadas{"so_aprovada_sem_tela", 1, 0, false},
                                           TCasoAprovadas{"aprovada_completa", 1, 2201, true}),
                         [](const auto& i) { return std::string(i.param.Id); });
