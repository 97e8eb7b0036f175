// Remunerations (S-1200) stored per second through the whole generation run of a company of
// 1,000 workers (the person and every contract of the CPF, the demonstrative tree of each
// payroll kind of the month, the document in layout S-1.3 and its check, the recording, the
// demonstrative links and the ids written back into the payroll), against inserting the same
// rows (event, document, links, the id write-back) directly through Firebird's interface, one
// transaction an event as the recording does. The cycle also writes the calculation audit rows,
// which the direct side leaves out: the ratio errs against the cycle.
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

// The process's processor time (every thread, the embedded engine's included), in seconds.
double TempoProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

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

struct TLinhaRemuneracao {
    int Codigo, Empresa, Colaborador, Referencia;
    std::string Chave, Id, Blob;
    std::vector<std::string> Demonstrativos;
};

std::vector<TLinhaRemuneracao> RemuneracoesGravadas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDREFARQ, ARQ.BDCHAVE, ARQ.BDIDEVENTO, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = "
        "ARQ.BDCODIGO order by ARQ.BDCODIGO",
        eaNone);
    std::vector<TLinhaRemuneracao> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(),
                     q->FN("BDCODEMP").AsInteger(),
                     q->FN("BDCODCOL").AsInteger(),
                     q->FN("BDREFARQ").AsInteger(),
                     q->FN("BDCHAVE").AsString(),
                     q->FN("BDIDEVENTO").AsString(),
                     q->FN("BDXML").AsString(),
                     {}});
    q->CommandText("select BDCODEVT, BDIDDEMONSTRATIVO from KRH_ESOCIAL_TDMDEVREMUN order by BDCODEVT", eaNone);
    size_t i = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        while (i < w.size() && w[i].Codigo < q->FN("BDCODEVT").AsInteger()) ++i;
        if (i < w.size()) w[i].Demonstrativos.push_back(q->FN("BDIDDEMONSTRATIVO").AsString());
    }
    return w;
}

void InsereRemuneracoesDireto(TBancoRemuneracoes& b, const std::vector<TLinhaRemuneracao>& prLinhas) {
    ThrowStatusWrapper st(b.Master->getStatus());
    ITransaction* wPreparo = b.Direta->startTransaction(&st, 0, nullptr);
    {
        TComandoDireto wEvento(
            st, b.Direta, wPreparo,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, ?, ?, ?, ?, ?, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, b.Direta, wPreparo, cInsereDocumentoDireto);
        TComandoDireto wVinculo(st, b.Direta, wPreparo,
                                "insert into KRH_ESOCIAL_TDMDEVREMUN (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) "
                                "values (?, ?, ?, ?)");
        TComandoDireto wId(st, b.Direta, wPreparo,
                           "update KRHF_EMP_TFOLHANORMAL set BDIDDEMONSTRATIVO = ?, BDTIPOEVT = ? where BDCODEMP = ? "
                           "and BDCODCOL = ? and BDREFFN = ?");
        wPreparo->commit(&st);
        for (const TLinhaRemuneracao& l : prLinhas) {
            ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, l.Codigo);
            e.Inteiro(1, l.Empresa);
            e.Inteiro(2, l.Colaborador);
            e.Inteiro(3, static_cast<int>(taesS1200Remun));
            e.Texto(4, l.Chave);
            e.Inteiro(5, 0);
            e.Inteiro(6, l.Referencia);
            e.Texto(7, l.Id);
            wEvento.Executa(t);
            InsereDocumento(wDocumento, t, l.Codigo, l.Empresa, l.Blob);
            for (const std::string& d : l.Demonstrativos) {
                TMensagem& v = wVinculo.Mensagem();
                v.Inteiro(0, l.Empresa);
                v.Inteiro(1, l.Colaborador);
                v.Inteiro(2, l.Codigo);
                v.Texto(3, d);
                wVinculo.Executa(t);
                TMensagem& i = wId.Mensagem();
                i.Texto(0, d);
                i.Inteiro(1, static_cast<int>(taesS1200Remun));
                i.Inteiro(2, l.Empresa);
                i.Inteiro(3, l.Colaborador);
                i.Inteiro(4, l.Referencia);
                wId.Executa(t);
            }
            t->commit(&st);
        }
    }
    st.dispose();
}

void BM_RemuneracoesCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS1200Remun, &TevtRemunDorva::Criar};
    TBancoRemuneracoes& b = BancoRemuneracoes();
    double wCiclo = 0, wDireto = 0, wCpuCiclo = 0;
    int wGravados = 0;
    TContadoresBanco wCusto;
    for (auto _ : prEstado) {
        LimpaRemuneracoes();
        const TContadoresBanco wAntes = TConexaoQDR::Contadores();
        const auto wInicio = std::chrono::steady_clock::now();
        const double wCpuInicio = TempoProcessador();
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS1200Remun;
        p.Empresa = folha::cEmpresa;
        p.Referencia = folha::cRef;
        p.Usuario = 1;
        wGravados = TGeracaoeSocial::Executar(p).EventosGravados;
        const auto wMeio = std::chrono::steady_clock::now();
        wCpuCiclo = TempoProcessador() - wCpuInicio;
        wCusto = CustoDesde(wAntes);
        const std::vector<TLinhaRemuneracao> wLinhas = RemuneracoesGravadas();
        LimpaRemuneracoes();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereRemuneracoesDireto(b, wLinhas);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
        wCiclo = std::chrono::duration<double>(wMeio - wInicio).count();
        wDireto = std::chrono::duration<double>(wFim - wInicioDireto).count();
        prEstado.SetIterationTime(wCiclo);
    }
    const int n = QtdTrabalhadoresBench();
    if (wGravados != n) prEstado.SkipWithError("o ciclo não gravou uma remuneração por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * n);
    prEstado.counters["ciclo_remuneracoes_s"] = n / wCiclo;
    prEstado.counters["direto_remuneracoes_s"] = n / wDireto;
    // Processor time an event: what the cycle costs whatever the disk's and the machine's load.
    prEstado.counters["cpu_ms_evento"] = 1000 * wCpuCiclo / n;
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
    ContadoresPorEvento(prEstado, wCusto, wGravados);
}

}  // namespace

BENCHMARK(BM_RemuneracoesCicloCompleto_ContraInsercaoDireta)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
