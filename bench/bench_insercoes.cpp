// Rows per second inserted through the table-access layer (one statement a row, and a
// script of 1,000 statements) against the same inserts made directly through Firebird's
// interface on the same embedded database. Run: build/bench/bench_dorva
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>

#include <memory>
#include <string>

#include "ApoioBench.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"

using namespace Firebird;

namespace {

// Rows per script, and the factor that turns script iterations into rows in the item counts of
// both script benchmarks.
const int cLote = 1000;

struct TBancoInsercoes : TBancoBench {
    TBancoInsercoes() : TBancoBench("insercoes", false) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // The table has no key, and it needs none: every benchmark starts its counter at 0, so the
        // same codes are inserted again by each one into the same growing table.
        q->CommandText("create table TBENCH (BDCODIGO integer, BDNOME varchar(60), BDVALOR numeric(15,4))", eaExecute);
        AnexaDireto();
    }
};

TBancoInsercoes& Banco() {
    static TBancoInsercoes wBanco;
    return wBanco;
}

// The counter makes each statement's text different, so neither side can repeat an identical
// command. The apostrophe in the name makes QuotedStr do real escaping work. Both sides use this
// same text.
std::string Insert(int64_t i) {
    return "insert into TBENCH (BDCODIGO, BDNOME, BDVALOR) values (" + IntSQL(i) + ", " +
           QuotedStr("Nome D'Ávila " + std::to_string(i)) + ", " + MoedaSQL(Currency::FromScaled(i * 12345)) + ")";
}

// One statement a row, each committed on its own.
void BM_TDAOFactory_UmComandoPorLinha(benchmark::State& prEstado) {
    Banco();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    int64_t i = 0;
    for (auto _ : prEstado) q->CommandText(Insert(i++), eaExecute);
    prEstado.SetItemsProcessed(prEstado.iterations());
}

void BM_Direto_UmComandoPorLinha(benchmark::State& prEstado) {
    TBancoInsercoes& b = Banco();
    ThrowStatusWrapper st(b.Master->getStatus());
    int64_t i = 0;
    for (auto _ : prEstado) {
        ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
        // Length 0 tells Firebird that the text ends at its null terminator. The temporary string
        // lives until the call returns.
        b.Direta->execute(&st, t, 0, Insert(i++).c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        t->commit(&st);
    }
    st.dispose();
    prEstado.SetItemsProcessed(prEstado.iterations());
}

// A script of 1,000 statements in one transaction.
void BM_TDAOFactory_Script1000(benchmark::State& prEstado) {
    Banco();
    int64_t i = 0;
    for (auto _ : prEstado) {
        // Building the texts is kept out of the time here and in the direct version, so only
        // running the script is compared.
        prEstado.PauseTiming();
        TStringList s;
        for (int k = 0; k < cLote; ++k) s.Add(Insert(i++) + ";");
        prEstado.ResumeTiming();
        const std::string e = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
        if (!e.empty()) prEstado.SkipWithError(e.c_str());
    }
    prEstado.SetItemsProcessed(prEstado.iterations() * cLote);
}

void BM_Direto_Script1000(benchmark::State& prEstado) {
    TBancoInsercoes& b = Banco();
    ThrowStatusWrapper st(b.Master->getStatus());
    int64_t i = 0;
    for (auto _ : prEstado) {
        prEstado.PauseTiming();
        std::vector<std::string> wComandos;
        for (int k = 0; k < cLote; ++k) wComandos.push_back(Insert(i++));
        prEstado.ResumeTiming();
        // One transaction holds the whole batch, so the commit is spread over 1,000 rows instead
        // of being paid for each.
        ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
        for (const auto& c : wComandos)
            b.Direta->execute(&st, t, 0, c.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        t->commit(&st);
    }
    st.dispose();
    prEstado.SetItemsProcessed(prEstado.iterations() * cLote);
}

}  // namespace

BENCHMARK(BM_TDAOFactory_UmComandoPorLinha)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Direto_UmComandoPorLinha)->Unit(benchmark::kMicrosecond);
// Milliseconds per script of 1,000 rows read directly as microseconds per row, so 50 ms here
// compares with 50 µs in the single-row benchmarks.
BENCHMARK(BM_TDAOFactory_Script1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Direto_Script1000)->Unit(benchmark::kMillisecond);
// Supplies the program's main function; the other benchmark files only register theirs.
BENCHMARK_MAIN();
