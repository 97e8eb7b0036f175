// Remunerations (S-1200) stored per second through the whole generation run of a company of
// 1,000 workers (the person and every contract of the CPF, the demonstrative tree of each
// payroll kind of the month, the document in layout S-1.3 and its check, the recording, the
// demonstrative links and the ids written back into the payroll), against inserting the same
// rows (event, document, links, the id write-back, the calculation audit rows) directly through
// Firebird's interface, one transaction an event as the recording does.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ApoioBench.h"
#include "FolhaTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtRemunDorva.h"

using namespace Firebird;

namespace {

// Each worker: category 101, January's payroll (salary, overtime, INSS, IRRF) paid on 2024-02-05.
struct TBancoRemuneracoes : TBancoBench {
    TBancoRemuneracoes() : TBancoBench("s1200", true) {
        folha::EmpresaMes();
        for (int c = 1; c <= QtdTrabalhadoresBench(); ++c) {
            folha::Trabalhador(c);
            folha::FolhaNormal(c, folha::cRef, EncodeDate(2024, 2, 5));
            folha::ItemFN(c, folha::cRef, 10, 3000);
            folha::ItemFN(c, folha::cRef, 20, 450, 10);
            folha::ItemFN(c, folha::cRef, 900, 310.5);
            folha::ItemFN(c, folha::cRef, 910, 120.25);
        }
        AnexaDireto();
    }
};

TBancoRemuneracoes& BancoRemuneracoes() {
    static TBancoRemuneracoes wBanco;
    return wBanco;
}

// Back to the seed: no event, no link, no audit row, no id written back.
void LimpaRemuneracoes() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const char* t : {"KRH_ESOCIAL_TDMDEVREMUN", "KRH_ESOCIAL_RUBRICAS_EVT", "KRH_ESOCIAL_DEMONS_EVT",
                          "KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO"})
        q->CommandText(std::string("delete from ") + t, eaExecute);
    q->CommandText("update KRHF_EMP_TFOLHANORMAL set BDIDDEMONSTRATIVO = null, BDTIPOEVT = null", eaExecute);
}

// The id write-back of the direct side: what the cycle writes into the payroll row of each demonstrative.
const char* const cAtualizaIdDireto =
    "update KRHF_EMP_TFOLHANORMAL set BDIDDEMONSTRATIVO = ?, BDTIPOEVT = ? where BDCODEMP = ? and BDCODCOL = ? and "
    "BDREFFN = ?";

void BM_RemuneracoesCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS1200Remun, &TevtRemunDorva::Criar};
    TBancoRemuneracoes& b = BancoRemuneracoes();
    double wCiclo = 0, wDireto = 0;
    int wGravados = 0;
    TContadoresBanco wCusto;
    TMarcaCiclo wMarcaAntes, wMarcaDepois;
    TMarcaCiclo wDiretoAntes, wDiretoDepois;
    for (auto _ : prEstado) {
        LimpaRemuneracoes();
        wMarcaAntes = MarcaCiclo();
        const TContadoresBanco wAntes = TConexaoQDR::Contadores();
        const auto wInicio = std::chrono::steady_clock::now();
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1200Remun;
        p.Empresa = folha::cEmpresa;
        p.Referencia = folha::cRef;
        p.Usuario = 1;
        wGravados = TGeracaoeSocial::Executar(p).EventosGravados;
        const auto wMeio = std::chrono::steady_clock::now();
        wCusto = CustoDesde(wAntes);
        wMarcaDepois = MarcaCiclo();
        const std::vector<TLinhaEventoDemonstrativos> wLinhas = EventosGravadosComVinculos("KRH_ESOCIAL_TDMDEVREMUN");
        LimpaRemuneracoes();
        wDiretoAntes = MarcaCiclo();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereEventosComVinculosDireto(b, static_cast<int>(taesS1200Remun), "KRH_ESOCIAL_TDMDEVREMUN", wLinhas,
                                           cAtualizaIdDireto);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
        wDiretoDepois = MarcaCiclo();
        wCiclo = std::chrono::duration<double>(wMeio - wInicio).count();
        wDireto = std::chrono::duration<double>(wFim - wInicioDireto).count();
        prEstado.SetIterationTime(wCiclo);
    }
    const int n = QtdTrabalhadoresBench();
    if (wGravados != n) prEstado.SkipWithError("o ciclo não gravou uma remuneração por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * n);
    prEstado.counters["ciclo_remuneracoes_s"] = n / wCiclo;
    prEstado.counters["direto_remuneracoes_s"] = n / wDireto;
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
    ContadoresPorEvento(prEstado, wCusto, wGravados);
    // Processor time an event: what the cycle costs whatever the disk's and the machine's load.
    PaginasECpuPorEvento(prEstado, wMarcaAntes, wMarcaDepois, wGravados);
    PaginasDiretoPorEvento(prEstado, wDiretoAntes, wDiretoDepois, wGravados);
}

}  // namespace

BENCHMARK(BM_RemuneracoesCicloCompleto_ContraInsercaoDireta)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
