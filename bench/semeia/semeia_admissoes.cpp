// Builds a database of one company with N admitted workers (the admission bench's seed),
// for timing the host program's admission run over a large company:
//   semeia_admissoes ARQ.fdb N [--folha]
//   time dorva esocial gerar --evento S-2200 --referencia 202401 --banco ARQ.fdb
// With --folha, the month's pay data too: the pay items of the remuneration bench (salary 10,
// overtime 20, INSS 900, IRRF 910) and each worker's February 2024 payroll with them, paid on
// 2024-02-29, so that the month's steps (S-1000 to S-1299, --referencia 202402) each store.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "DadosEmpregadorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "FolhaTeste.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "SQLTeste.h"

namespace {

const int cRefFolha = 202402;

// What the employer's and the table events ask of the company (as bench/banco_empresas.sh
// seeds it), the pay items, and the company's tax unit and establishment that the payroll names.
void VerbasDaFolha() {
    PersonalizacaoTeste(123);
    for (const char* c :
         {"insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC, BDDESCRICAO) values (1, 115, 'TERCEIROS')",
          "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (1, 515, 1)",
          "insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '1091-1/02', '2.00')",
          "update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = 1",
          "update TEMPRESAS set BDCODLOTACAO = 'LOT01', BDCODESTAB = BDCNPJEMP where BDCODEMP = 1",
          "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDINDICATIVOREGELETR) values (1, "
          "201801, 99, 1)",
          "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDSIMPLESGPS, BDFAP, BDRAT) "
          "values (1, 201801, 515, 1, 0, 1.0000, 2)",
          "insert into KRH_ESOCIAL_TINCID_IRRF (BDCODIRRF, BDDESCIRRF, BDDESCAUXIRRF) values ('11', 'MENSAL', '')",
          "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'SALARIO')",
          "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (9201, 'INSS')",
          "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (9203, 'IRRF')"})
        ExecutarSQL(c);
    for (const folha::TVerba& v : {folha::TVerba{10, "1.001.001.001", 0}, folha::TVerba{20, "0.002.0.0.001", 0},
                                   folha::TVerba{900, "9.010.0.0.001", 1, 1, 1, false, 9201},
                                   folha::TVerba{910, "9.010.1.1.001", 1, 0, 1, false, 9203}})
        folha::CriaVerba(v);
}

void FolhaDoTrabalhador(int prCol) {
    folha::FolhaNormal(prCol, cRefFolha, EncodeDate(2024, 2, 29));
    folha::ItemFN(prCol, cRefFolha, 10, 3000);
    folha::ItemFN(prCol, cRefFolha, 20, 450, 10);
    folha::ItemFN(prCol, cRefFolha, 900, 310.5);
    folha::ItemFN(prCol, cRefFolha, 910, 120.25);
}

}  // namespace

int main(int argc, char** argv) {
    const bool wFolha = argc == 4 && std::strcmp(argv[3], "--folha") == 0;
    const int wQtd = argc == 3 || wFolha ? std::atoi(argv[2]) : 0;
    if (wQtd <= 0) {
        std::fprintf(stderr, "uso: semeia_admissoes ARQ.fdb N [--folha] (N trabalhadores)\n");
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
        if (wFolha) VerbasDaFolha();
        // A unit of work per thousand workers: the seed of ten thousand takes seconds, not minutes.
        for (int c = 1; c <= wQtd;) {
            TUnidadeTrabalho wUnidade;
            for (const int f = std::min(wQtd, c + 999); c <= f; ++c) {
                AdmissaoTeste(1, c).Criar();
                if (wFolha) FolhaDoTrabalhador(c);
            }
            wUnidade.Confirmar();
        }
        TConexaoQDR::Fechar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
