// Builds a database of one company with N admitted workers (the admission bench's seed),
// for timing the host program's admission run over a large company:
//   semeia_admissoes ARQ.fdb N
//   time dorva esocial gerar --evento S-2200 --referencia 202401 --banco ARQ.fdb
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"

int main(int argc, char** argv) {
    const int wQtd = argc == 3 ? std::atoi(argv[2]) : 0;
    if (wQtd <= 0) {
        std::fprintf(stderr, "uso: semeia_admissoes ARQ.fdb N (N trabalhadores)\n");
        return 2;
    }
    const std::string wArquivo = argv[1];
    if (std::filesystem::exists(wArquivo)) {
        std::fprintf(stderr, "o arquivo %s já existe\n", wArquivo.c_str());
        return 2;
    }
    try {
        TEsquemaBanco::CriarBanco(wArquivo, DORVA_BANCO_DIR);
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();
        // A unit of work per thousand workers: the seed of ten thousand takes seconds, not minutes.
        for (int c = 1; c <= wQtd;) {
            TUnidadeTrabalho wUnidade;
            for (const int f = std::min(wQtd, c + 999); c <= f; ++c) AdmissaoTeste(1, c).Criar();
            wUnidade.Confirmar();
        }
        TConexaoQDR::Fechar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
