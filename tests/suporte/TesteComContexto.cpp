// Base of the tests that run generators.
#include "TesteComContexto.h"

#include <unistd.h>

#include <filesystem>

#include "EsquemaeSocialTeste.h"

void TesteComContexto::SetUp() {
    TesteComBanco::SetUp();
    FGuarda = std::make_unique<TContextoHost::TGuarda>();
    char wModelo[] = "/tmp/dorva-teste-XXXXXX";
    FPasta = mkdtemp(wModelo);
    TContextoHost& c = ContextoHost();
    c.SetPastaUnidadeC(FPasta + "/c/");
    c.SetPastaPrograma(FPasta + "/programa/");
    c.SetPastaArquivosProjeto(FPasta + "/projeto/");
    c.FixarRelogio(EncodeDate(2024, 3, 20) + EncodeTime(10, 30, 0));
    FRespondedor = std::make_unique<TRespondedorRoteirizado>();
}

void TesteComContexto::TearDown() {
    // A test that dropped the connection has nothing more to read.
    if (TConexaoQDR::Aberta()) {
        const TChecagemEsquemaeSocial r = ChecarEsquemaeSocial(DocumentosGravados());
        EXPECT_TRUE(r.Valido) << r.Saida;
    }
    FRespondedor.reset();
    FGuarda.reset();
    std::error_code ec;
    std::filesystem::remove_all(FPasta, ec);
    TesteComBanco::TearDown();
}
