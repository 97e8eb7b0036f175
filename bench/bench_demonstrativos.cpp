// Demonstrative trees built per second by the pay-item base (every calculation kind read,
// rows turned into demonstratives, negative items and supplementary pension looked at) for
// the 1,000 workers of one company and month, and the statements the data layer ran per
// worker, over the first 100 workers and over all 1,000: the count must not grow with the
// number of workers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ApoioBench.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uevtVerbasPadrao.h"

namespace {

const int cTrabalhadores = 1000;
const int cRef = 202401;

void Exec(TSQLMGR& q, const std::string& prSQL, const std::vector<Variant>& prPar) {
    q.CommandTextParams(prSQL, prPar, eaExecute);
}

// Company 1 with salary, overtime, INSS and IRRF paid to 1,000 workers in January 2024, and a
// vacation for every tenth worker.
struct TBancoFolha : TBancoBench {
    TBancoFolha() : TBancoBench("demonstrativos", true) {
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TUnidadeTrabalho u;
        TSQLMGRPool q;
        Exec(*q, "insert into TPERSONALIZACAO (BDCODIGO) values (123)", {});
        Exec(*q, "update TEMPRESAS set BDCODLOTACAO = 'LOT01', BDCODESTAB = '11.222.333/0001-81' where BDCODEMP = 1",
             {});
        const std::pair<int, const char*> cVerbas[] = {{10, "1.001.001.001"},
                                                       {20, "0.002.0.0.1"},
                                                       {900, "9.010.0.0.1"},
                                                       {910, "9.010.1.1.1"},
                                                       {400, "4.001.0.0.1"}};
        for (const auto& [v, c] : cVerbas) {
            Exec(*q, "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (?, 'V', ?)",
                 {Variant(v), Variant(std::string(c))});
            Exec(*q,
                 "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (?, 201801, "
                 "?, 1)",
                 {Variant(v), Variant(v >= 900 ? 1 : 0)});
        }
        for (int c = 1; c <= cTrabalhadores; ++c) {
            Exec(*q,
                 "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values (1, ?, "
                 "?, '2020-01-02', ?)",
                 {Variant(c), Variant(std::to_string(10000000000LL + c)), Variant("M-" + std::to_string(c))});
            Exec(*q,
                 "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, "
                 "?, 202001, 101)",
                 {Variant(c)});
            Exec(*q,
                 "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, ?, ?, "
                 "'2024-02-05')",
                 {Variant(c), Variant(cRef)});
            for (const auto& [v, val] : {std::pair<int, int>{10, 3000}, {20, 200}, {900, 330}, {910, 40}})
                Exec(*q,
                     "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN) "
                     "values (1, ?, ?, ?, ?, 1)",
                     {Variant(c), Variant(cRef), Variant(v), Variant(Currency(val))});
            if (c % 10 == 0) {
                Exec(*q,
                     "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDQTDGOZOFE, "
                     "BDDATAPAGFE) values (1, ?, '2023-01-02', 1, 30, '2024-01-10')",
                     {Variant(c)});
                Exec(*q,
                     "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, "
                     "BDVALVFE) values (1, ?, '2023-01-02', 1, 400, 4000)",
                     {Variant(c)});
            }
        }
        u.Confirmar();
        AnexaDireto();
    }
};

// Builds the trees of workers 1..prAte on one generator, as a run over the company does;
// answers the seconds taken, the statements run and the demonstratives built.
double Monta(int prAte, uint64_t& prComandos, size_t& prDemonstrativos) {
    TevtVerbasPadrao g(nullptr);
    g.SetTipoArquivo(taesS1200Remun);
    g.SetCodigoEmpresa(1);
    g.SetDataEvento(EncodeDate(2024, 1, 1));
    g.SetReferenciaCalculo(cRef);
    g.SetPeriodico(true);
    g.SetSQLEmpregador();
    const TContadoresBanco wAntes = TConexaoQDR::Contadores();
    const auto t0 = std::chrono::steady_clock::now();
    prDemonstrativos = 0;
    for (int c = 1; c <= prAte; ++c) {
        g.SetCodigoColaborador(c);
        g.MontarDemonstrativos(0);
        prDemonstrativos += g.DemonstrativosList().size();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    prComandos = TConexaoQDR::Contadores().Comandos - wAntes.Comandos;
    return s;
}

void BM_ArvoresDemonstrativos(benchmark::State& prEstado) {
    TBancoFolha wBanco;
    uint64_t wComandos100 = 0, wComandos = 0;
    size_t wDem100 = 0, wDem = 0;
    double wSegundos = 0;
    for (auto _ : prEstado) {
        Monta(100, wComandos100, wDem100);
        wSegundos = Monta(cTrabalhadores, wComandos, wDem);
        prEstado.SetIterationTime(wSegundos);
    }
    prEstado.counters["arvores_s"] = cTrabalhadores / wSegundos;
    prEstado.counters["demonstrativos"] = static_cast<double>(wDem);
    prEstado.counters["comandos_trabalhador_100"] = static_cast<double>(wComandos100) / 100;
    prEstado.counters["comandos_trabalhador_1000"] = static_cast<double>(wComandos) / cTrabalhadores;
}

}  // namespace

BENCHMARK(BM_ArvoresDemonstrativos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
