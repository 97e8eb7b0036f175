// The block guards: a value put back and an action run however the block is left.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "VCL/uRestaura.h"

namespace {

TEST(Restaura, ValorNovoDentroEAntigoDepoisDeUmaExcecao) {
    std::string wTexto = "antes";
    try {
        // The new value is in place at once and the old one stays readable through Anterior.
        // Unwinding destroys the guard before the catch body runs, so the text is already restored
        // there.
        TRestaura wGuarda(wTexto, std::string("dentro"));
        EXPECT_EQ(wTexto, "dentro");
        EXPECT_EQ(wGuarda.Anterior(), "antes");
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(wTexto, "antes");
}

TEST(Restaura, MudancaFeitaNoBlocoDesfeitaAoSair) {
    int wValor = 1;
    {
        // With one argument the guard only remembers the value, so the later 7 goes back to 1.
        TRestaura wGuarda(wValor);
        wValor = 7;
    }
    EXPECT_EQ(wValor, 1);
}

TEST(AoSair, RodaUmaVezNoRetornoENaExcecao) {
    int wVezes = 0;
    auto wComRetorno = [&](bool prCedo) {
        // The guard needs a name: an unnamed temporary would run its action at the end of this
        // statement, not on leaving the lambda.
        TAoSair wFim([&] { ++wVezes; });
        if (prCedo) return;
        throw std::runtime_error("falha");
    };
    wComRetorno(true);
    EXPECT_EQ(wVezes, 1);
    EXPECT_THROW(wComRetorno(false), std::runtime_error);
    EXPECT_EQ(wVezes, 2);
}

}  // namespace
