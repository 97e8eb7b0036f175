// Payments (S-1210) stored per second through the whole run cycle of the worker driver (the
// person, every payroll kind paid in the month, the income-tax supplement, the document in
// layout S-1.3 and its check, the recording and the demonstratives each event paid) for a
// company of 1,000 workers, against inserting the same rows (event, document and paid-
// demonstrative rows) directly through Firebird's interface, one transaction an event as the
// recording does. One run measures both and reports their ratio.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ApoioBench.h"
#include "ColaboradorTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uTabelaEventoseSocial.h"
#include "uevtPgtosDorva.h"

using namespace Firebird;

namespace {

// 1,000 beneficiaries, or DORVA_BENCH_TRABALHADORES.
const int cTrabalhadores = QtdTrabalhadoresBench();

void Sql(TSQLMGR& q, const std::string& prSQL, const std::vector<Variant>& p = {}) {
    q.CommandTextParams(prSQL, p, eaExecute);
}

// Each worker: category 101, a dependant, January's payroll paid on 2024-02-05 (salary and
// INSS) under the id its S-1200 wrote back.
struct TBancoPagamentos : TBancoBench {
    TBancoPagamentos() : TBancoBench("s1210", true) {
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        Sql(*q,
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (10, 'SALARIO', "
            "'1.001.001.001', 'FALSE')");
        Sql(*q,
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDINATIVAVER) values (900, 'INSS', "
            "'9.010.0.0.1', 'FALSE')");
        Sql(*q,
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (10, 201801, 0, 1)");
        Sql(*q,
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (900, 201801, 1, 1)");
        Sql(*q, "insert into KRHF_TABELAS_TIRDADOS (BDREFIR, BDVALDEPIR) values (202301, 189.59)");
        for (int c = 1; c <= cTrabalhadores; ++c) {
            Colaborador(1, c).Admissao(EncodeDate(2020, 1, 2)).Criar();
            const Variant C(c);
            Sql(*q,
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, "
                "?, 202001, 101)",
                {C});
            Sql(*q,
                "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDIDDEMONSTRATIVO) "
                "values (1, ?, 202401, '2024-02-05', 'FN_2401_1')",
                {C});
            Sql(*q,
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, ?, 202401, "
                "10, 3000)",
                {C});
            Sql(*q,
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, ?, 202401, "
                "900, 310.5)",
                {C});
            Sql(*q,
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDNOMEDPN, BDCPFDPN, BDPARENESCODPN) values "
                "(1, ?, 1, 'CONJUGE', '11144477735', 1)",
                {C});
            Sql(*q,
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDEPIRDPN) values (1, ?, 1, "
                "202001, 'TRUE')",
                {C});
        }
        AnexaDireto();
    }
};

TBancoPagamentos& Banco() {
    static TBancoPagamentos wBanco;
    return wBanco;
}

void LimpaEventos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const char* t : {"KRH_ESOCIAL_TDMDEVPAG", "KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO"})
        q->CommandText(std::string("delete from ") + t, eaExecute);
}

void BM_PagamentosCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS1210Pgtos, &TevtPgtosDorva::Criar};
    TBancoPagamentos& b = Banco();
    double wCiclo = 0, wDireto = 0;
    int wGravados = 0;
    TContadoresBanco wCusto;
    TMarcaCiclo wMarcaAntes, wMarcaDepois;
    TMarcaCiclo wDiretoAntes, wDiretoDepois;
    for (auto _ : prEstado) {
        LimpaEventos();
        wMarcaAntes = MarcaCiclo();
        const TContadoresBanco wAntes = TConexaoQDR::Contadores();
        const auto wInicio = std::chrono::steady_clock::now();
        {
            TComponent wDono(nullptr);
            std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS1210Pgtos, &wDono));
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(0);
            g->SetDataEvento(EncodeDate(2024, 2, 1));
            // Marked as the host's runs are (TGeracaoeSocial::Executar): the run's writes are
            // then journaled as its own, and an event's transaction needs no journal row.
            TConexaoQDR::DefinirRodada(1, static_cast<int>(taesS1210Pgtos));
            g->ExecuteColCon_Terc(false);
            TConexaoQDR::DefinirRodada(0, 0);
            wGravados = g->QtdEventosGravados();
        }
        const auto wMeio = std::chrono::steady_clock::now();
        wCusto = CustoDesde(wAntes);
        wMarcaDepois = MarcaCiclo();
        const std::vector<TLinhaEventoDemonstrativos> wLinhas = EventosGravadosComVinculos("KRH_ESOCIAL_TDMDEVPAG");
        LimpaEventos();
        wDiretoAntes = MarcaCiclo();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereEventosComVinculosDireto(b, static_cast<int>(taesS1210Pgtos), "KRH_ESOCIAL_TDMDEVPAG", wLinhas);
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
    if (wGravados != cTrabalhadores) prEstado.SkipWithError("o ciclo não gravou um pagamento por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * cTrabalhadores);
    prEstado.counters["ciclo_pagamentos_s"] = cTrabalhadores / wCiclo;
    prEstado.counters["direto_pagamentos_s"] = cTrabalhadores / wDireto;
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
    ContadoresPorEvento(prEstado, wCusto, wGravados);
    PaginasECpuPorEvento(prEstado, wMarcaAntes, wMarcaDepois, wGravados);
    PaginasDiretoPorEvento(prEstado, wDiretoAntes, wDiretoDepois, wGravados);
}

}  // namespace

BENCHMARK(BM_PagamentosCicloCompleto_ContraInsercaoDireta)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
