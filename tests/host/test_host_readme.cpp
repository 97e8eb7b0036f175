// The README's examples run as written: every line of its block "Examples on the demo
// database", in order, from the folder holding the demo's "dados", with the exit code and the
// line the README states after "#".
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DorvaTeste.h"

namespace {

struct TExemplo {
    std::string Linha;  // as the README writes it
    std::string Argumentos;
    int Codigo = -1;
    std::string Texto;  // empty: only the exit code is stated
};

// The example lines of the README's block; empty when the block is missing.
std::vector<TExemplo> ExemplosDoReadme() {
    std::ifstream wArquivo(std::string(DORVA_BANCO_DIR) + "/../README.md");
    std::vector<TExemplo> w;
    bool wNaSecao = false;
    for (std::string l; std::getline(wArquivo, l);) {
        if (l.rfind("### Examples on the demo database", 0) == 0) {
            wNaSecao = true;
            continue;
        }
        if (!wNaSecao) continue;
        if (l.rfind("#", 0) == 0) break;  // the next heading
        if (l.rfind("    dorva", 0) != 0) {
            if (!w.empty() && !l.empty() && l[0] != ' ') break;  // the prose after the block
            continue;
        }
        TExemplo e;
        e.Linha = l.substr(4);
        const size_t wComentario = e.Linha.find(" # ");
        e.Argumentos = e.Linha.substr(std::string("dorva").size(), wComentario - std::string("dorva").size());
        if (wComentario != std::string::npos) {
            std::istringstream c(e.Linha.substr(wComentario + 3));
            c >> e.Codigo;
            const std::string wResto = e.Linha.substr(wComentario + 3);
            const size_t a = wResto.find('"'), b = wResto.rfind('"');
            if (a != std::string::npos && b > a) e.Texto = wResto.substr(a + 1, b - a - 1);
        }
        w.push_back(e);
    }
    return w;
}

class HostReadme : public HostDemo {};

}  // namespace

TEST_F(HostReadme, CadaExemploRodaComoEscritoNoBancoDaDemonstracao) {
    const std::vector<TExemplo> wExemplos = ExemplosDoReadme();
    ASSERT_GE(wExemplos.size(), 10u) << "the README's block of examples";
    TConexaoQDR::Fechar();
    for (const TExemplo& e : wExemplos) {
        ASSERT_GE(e.Codigo, 0) << "the exit code after #: " << e.Linha;
        const TSaidaDorva r = ExecutaComando("cd " + EntreAspas(FPasta) + " && " + std::string(DORVA_EXE) +
                                             e.Argumentos + " < /dev/null");
        EXPECT_EQ(r.Codigo, e.Codigo) << e.Linha << "\n" << r.Texto;
        if (!e.Texto.empty()) {
            EXPECT_NE(r.Texto.find(e.Texto), std::string::npos) << e.Linha << "\n" << r.Texto;
        }
    }
    TConexaoQDR::Abrir(FDemo);
}
