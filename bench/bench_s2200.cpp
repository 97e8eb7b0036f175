// Admissions (S-2200) stored per second through the whole run cycle of the worker driver
// (the twelve worker queries through the run cache, the document in layout S-1.3 and its
// check, the audit, the recording and the record of what was sent) for a company of 1,000
// workers, against inserting the same rows (event, document and sent-record rows) directly
// through Firebird's interface, one transaction an event as the recording does. One run
// measures both and reports their ratio.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ApoioBench.h"
#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

using namespace Firebird;

namespace {

struct TBancoAdmissao : TBancoBench {
    TBancoAdmissao() : TBancoBench("s2200", true) {
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();
        for (int c = 1; c <= QtdTrabalhadoresBench(); ++c) AdmissaoTeste(1, c).Criar();
        AnexaDireto();
    }
};

TBancoAdmissao& Banco() {
    static TBancoAdmissao wBanco;
    return wBanco;
}

void LimpaEventos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const char* t :
         {"KRH_ESOCIAL_TDEPENDENTE", "KRH_ESOCIAL_TCOLABORADOR", "KRH_ESOCIAL_TARQUIVO_XML", "KRH_ESOCIAL_TARQUIVO"})
        q->CommandText(std::string("delete from ") + t, eaExecute);
}

// One stored admission: its event row, its document and its sent-record row (texts as the
// database gives them back; an empty date is null).
struct TLinhaAdmissao {
    int Codigo, Empresa, Colaborador, Referencia;
    std::string Chave, Id, Blob;
    std::vector<std::string> Registro;  // KRH_ESOCIAL_TCOLABORADOR, in cColunasRegistro order
};

const char* const cColunasRegistro =
    "BDCODIGO, BDCODEMP, BDCODCOL, BDREFCOL, BDREFST, BDDATACOL, BDDATAENTRADA, "
    "BDDATACONTRATO";
const unsigned cQtdColunasRegistro = 8;

std::vector<TLinhaAdmissao> LinhasGravadas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDREFARQ, ARQ.BDCHAVE, ARQ.BDIDEVENTO, XML.BDXML, "
        "cast(R.BDREFCOL as varchar(12)) as R4, cast(R.BDREFST as varchar(12)) as R5, cast(R.BDDATACOL as "
        "varchar(12)) as R6, cast(R.BDDATAENTRADA as varchar(12)) as R7, cast(R.BDDATACONTRATO as varchar(12)) as R8 "
        "from KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and "
        "XML.BDCODIGO = ARQ.BDCODIGO left join KRH_ESOCIAL_TCOLABORADOR R on R.BDCODIGO = ARQ.BDCODIGO and "
        "R.BDCODEMP = ARQ.BDCODEMP and R.BDCODCOL = ARQ.BDCODCOL",
        eaNone);
    std::vector<TLinhaAdmissao> w;
    for (q->First(); !q->Eof(); q->Next()) {
        TLinhaAdmissao l{q->FN("BDCODIGO").AsInteger(), q->FN("BDCODEMP").AsInteger(),
                         q->FN("BDCODCOL").AsInteger(), q->FN("BDREFARQ").AsInteger(),
                         q->FN("BDCHAVE").AsString(),   q->FN("BDIDEVENTO").AsString(),
                         q->FN("BDXML").AsString(),     {}};
        l.Registro = {std::to_string(l.Codigo), std::to_string(l.Empresa), std::to_string(l.Colaborador)};
        for (const char* c : {"R4", "R5", "R6", "R7", "R8"}) l.Registro.push_back(q->FN(c).AsString());
        w.push_back(std::move(l));
    }
    return w;
}

// The same rows through Firebird's interface: the event row, its document and its
// sent-record row, one transaction an event.
void InsereDireto(TBancoAdmissao& b, const std::vector<TLinhaAdmissao>& prLinhas) {
    ThrowStatusWrapper st(b.Master->getStatus());
    ITransaction* wPreparo = b.Direta->startTransaction(&st, 0, nullptr);
    {
        TComandoDireto wEvento(
            st, b.Direta, wPreparo,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, ?, ?, ?, ?, ?, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, b.Direta, wPreparo, cInsereDocumentoDireto);
        TComandoDireto wRegistro(st, b.Direta, wPreparo,
                                 std::string("insert into KRH_ESOCIAL_TCOLABORADOR (") + cColunasRegistro +
                                     ") values (?, ?, ?, ?, ?, ?, ?, ?)",
                                 true);
        wPreparo->commit(&st);
        for (const TLinhaAdmissao& l : prLinhas) {
            ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, l.Codigo);
            e.Inteiro(1, l.Empresa);
            e.Inteiro(2, l.Colaborador);
            e.Inteiro(3, static_cast<int>(taesS2200Admissao));
            e.Texto(4, l.Chave);
            e.Inteiro(5, 0);  // generated, not yet sent
            e.Inteiro(6, l.Referencia);
            e.Texto(7, l.Id);
            wEvento.Executa(t);
            InsereDocumento(wDocumento, t, l.Codigo, l.Empresa, l.Blob);
            for (unsigned i = 0; i < cQtdColunasRegistro; ++i) wRegistro.Mensagem().Texto(i, l.Registro[i], true);
            wRegistro.Executa(t);
            t->commit(&st);
        }
    }
    st.dispose();
}

void BM_AdmissaoCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
    TBancoAdmissao& b = Banco();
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
            std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(0);
            // Marked as the host's runs are (TGeracaoeSocial::Executar): the run's writes are
            // then journaled as its own, and an event's transaction needs no journal row.
            TConexaoQDR::DefinirRodada(1, static_cast<int>(taesS2200Admissao));
            g->ExecuteColCon_Terc(false);
            TConexaoQDR::DefinirRodada(0, 0);
            wGravados = g->QtdEventosGravados();
        }
        const auto wMeio = std::chrono::steady_clock::now();
        wCusto = CustoDesde(wAntes);
        wMarcaDepois = MarcaCiclo();
        const std::vector<TLinhaAdmissao> wLinhas = LinhasGravadas();
        LimpaEventos();
        wDiretoAntes = MarcaCiclo();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereDireto(b, wLinhas);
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
    if (wGravados != QtdTrabalhadoresBench()) prEstado.SkipWithError("o ciclo não gravou uma admissão por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * QtdTrabalhadoresBench());
    prEstado.counters["ciclo_admissoes_s"] = QtdTrabalhadoresBench() / wCiclo;
    prEstado.counters["direto_admissoes_s"] = QtdTrabalhadoresBench() / wDireto;
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
    ContadoresPorEvento(prEstado, wCusto, wGravados);
    PaginasECpuPorEvento(prEstado, wMarcaAntes, wMarcaDepois, wGravados);
    PaginasDiretoPorEvento(prEstado, wDiretoAntes, wDiretoDepois, wGravados);
}

}  // namespace

BENCHMARK(BM_AdmissaoCicloCompleto_ContraInsercaoDireta)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
