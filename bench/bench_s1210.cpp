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

struct TLinhaPagamento {
    int Codigo, Empresa, Colaborador, Referencia;
    std::string Chave, Id, Blob;
    std::vector<std::string> Demonstrativos;
};

std::vector<TLinhaPagamento> LinhasGravadas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDREFARQ, ARQ.BDCHAVE, ARQ.BDIDEVENTO, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = "
        "ARQ.BDCODIGO order by ARQ.BDCODIGO",
        eaNone);
    std::vector<TLinhaPagamento> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(),
                     q->FN("BDCODEMP").AsInteger(),
                     q->FN("BDCODCOL").AsInteger(),
                     q->FN("BDREFARQ").AsInteger(),
                     q->FN("BDCHAVE").AsString(),
                     q->FN("BDIDEVENTO").AsString(),
                     q->FN("BDXML").AsString(),
                     {}});
    q->CommandText("select BDCODEVT, BDIDDEMONSTRATIVO from KRH_ESOCIAL_TDMDEVPAG order by BDCODEVT", eaNone);
    size_t i = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        while (i < w.size() && w[i].Codigo < q->FN("BDCODEVT").AsInteger()) ++i;
        if (i < w.size()) w[i].Demonstrativos.push_back(q->FN("BDIDDEMONSTRATIVO").AsString());
    }
    return w;
}

void InsereDireto(TBancoPagamentos& b, const std::vector<TLinhaPagamento>& prLinhas) {
    ThrowStatusWrapper st(b.Master->getStatus());
    ITransaction* wPreparo = b.Direta->startTransaction(&st, 0, nullptr);
    {
        TComandoDireto wEvento(
            st, b.Direta, wPreparo,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, ?, ?, ?, ?, ?, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, b.Direta, wPreparo, cInsereDocumentoDireto);
        TComandoDireto wPago(st, b.Direta, wPreparo,
                             "insert into KRH_ESOCIAL_TDMDEVPAG (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) "
                             "values (?, ?, ?, ?)");
        wPreparo->commit(&st);
        for (const TLinhaPagamento& l : prLinhas) {
            ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, l.Codigo);
            e.Inteiro(1, l.Empresa);
            e.Inteiro(2, l.Colaborador);
            e.Inteiro(3, static_cast<int>(taesS1210Pgtos));
            e.Texto(4, l.Chave);
            e.Inteiro(5, 0);
            e.Inteiro(6, l.Referencia);
            e.Texto(7, l.Id);
            wEvento.Executa(t);
            InsereDocumento(wDocumento, t, l.Codigo, l.Empresa, l.Blob);
            for (const std::string& d : l.Demonstrativos) {
                TMensagem& p = wPago.Mensagem();
                p.Inteiro(0, l.Empresa);
                p.Inteiro(1, l.Colaborador);
                p.Inteiro(2, l.Codigo);
                p.Texto(3, d);
                wPago.Executa(t);
            }
            t->commit(&st);
        }
    }
    st.dispose();
}

void BM_PagamentosCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS1210Pgtos, &TevtPgtosDorva::Criar};
    TBancoPagamentos& b = Banco();
    double wCiclo = 0, wDireto = 0;
    int wGravados = 0;
    TContadoresBanco wCusto;
    for (auto _ : prEstado) {
        LimpaEventos();
        const TContadoresBanco wAntes = TConexaoQDR::Contadores();
        const auto wInicio = std::chrono::steady_clock::now();
        {
            TComponent wDono(nullptr);
            std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS1210Pgtos, &wDono));
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(0);
            g->SetDataEvento(EncodeDate(2024, 2, 1));
            g->ExecuteColCon_Terc(false);
            wGravados = g->QtdEventosGravados();
        }
        const auto wMeio = std::chrono::steady_clock::now();
        wCusto = CustoDesde(wAntes);
        const std::vector<TLinhaPagamento> wLinhas = LinhasGravadas();
        LimpaEventos();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereDireto(b, wLinhas);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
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
}

}  // namespace

BENCHMARK(BM_PagamentosCicloCompleto_ContraInsercaoDireta)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
