// Admissions (S-2200) stored per second through the whole run cycle of the worker driver
// (the twelve worker queries through the run cache, the document in layout S-1.3 and its
// check, the audit, the recording and the record of what was sent) for a company of 1,000
// workers, against inserting the same rows (event, document and sent-record rows) directly
// through Firebird's interface, one transaction an event as the recording does. One run
// measures both and reports their ratio.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ConstrutoresTrabalhador.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmissaoDorva.h"

using namespace Firebird;

namespace {

const int cTrabalhadores = 1000;

struct TBancoAdmissao {
    std::string Pasta;
    std::string Arquivo;
    IMaster* Master = fb_get_master_interface();
    IAttachment* Direta = nullptr;

    TBancoAdmissao() {
        char wModelo[] = "/tmp/dorva-bench-s2200-XXXXXX";
        Pasta = mkdtemp(wModelo);
        Arquivo = Pasta + "/s2200.fdb";
        TEsquemaBanco::CriarBanco(Arquivo, DORVA_BANCO_DIR);
        ContextoHost().SetPastaUnidadeC(Pasta + "/c/");
        ContextoHost().SetPastaPrograma(Pasta + "/programa/");
        Empresa(1).Referencia(201801).Criar();
        Faseamento(1).Criar();
        TabelasAdmissaoTeste();
        for (int c = 1; c <= cTrabalhadores; ++c) AdmissaoTeste(1, c).Criar();

        ThrowStatusWrapper st(Master->getStatus());
        IXpbBuilder* dpb = Master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        Direta = Master->getDispatcher()->attachDatabase(&st, Arquivo.c_str(), dpb->getBufferLength(&st),
                                                         dpb->getBuffer(&st));
        dpb->dispose();
        st.dispose();
    }
    ~TBancoAdmissao() {
        ThrowStatusWrapper st(Master->getStatus());
        Direta->detach(&st);
        st.dispose();
        TConexaoQDR::Fechar();
        std::filesystem::remove_all(Pasta);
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

// An input message laid out by the statement's own metadata, or with every parameter taken
// as text (the database converts it to the column's type).
class TMensagem {
public:
    TMensagem(ThrowStatusWrapper& prStatus, IStatement* prComando, bool prTudoTexto = false) : FStatus(prStatus) {
        FMeta = prComando->getInputMetadata(&FStatus);
        if (prTudoTexto) {
            IMetadataBuilder* b = FMeta->getBuilder(&FStatus);
            for (unsigned i = 0; i < FMeta->getCount(&FStatus); ++i) {
                b->setType(&FStatus, i, SQL_VARYING + 1);
                b->setLength(&FStatus, i, 32);
                b->setCharSet(&FStatus, i, 0);
            }
            FMeta->release();
            FMeta = b->getMetadata(&FStatus);
            b->release();
        }
        FBuffer.assign(FMeta->getMessageLength(&FStatus), 0);
    }
    ~TMensagem() { FMeta->release(); }
    void Inteiro(unsigned prIndice, int32_t prValor) { std::memcpy(Dado(prIndice), &prValor, sizeof prValor); }
    // An empty text of a text-only message is null.
    void Texto(unsigned prIndice, const std::string& prValor, bool prVazioNulo = false) {
        if (prVazioNulo && prValor.empty()) {
            *reinterpret_cast<short*>(FBuffer.data() + FMeta->getNullOffset(&FStatus, prIndice)) = -1;
            return;
        }
        const auto n = static_cast<uint16_t>(std::min<size_t>(prValor.size(), FMeta->getLength(&FStatus, prIndice)));
        unsigned char* p = Dado(prIndice);
        std::memcpy(p, &n, 2);
        std::memcpy(p + 2, prValor.data(), n);
    }
    ISC_QUAD* Blob(unsigned prIndice) { return reinterpret_cast<ISC_QUAD*>(Dado(prIndice)); }
    IMessageMetadata* Meta() const { return FMeta; }
    void* Dados() { return FBuffer.data(); }

private:
    unsigned char* Dado(unsigned prIndice) {
        *reinterpret_cast<short*>(FBuffer.data() + FMeta->getNullOffset(&FStatus, prIndice)) = 0;
        return FBuffer.data() + FMeta->getOffset(&FStatus, prIndice);
    }
    ThrowStatusWrapper& FStatus;
    IMessageMetadata* FMeta;
    std::vector<unsigned char> FBuffer;
};

// The same rows through Firebird's interface: the event row, its document and its
// sent-record row, one transaction an event.
void InsereDireto(TBancoAdmissao& b, const std::vector<TLinhaAdmissao>& prLinhas) {
    ThrowStatusWrapper st(b.Master->getStatus());
    ITransaction* wPreparo = b.Direta->startTransaction(&st, 0, nullptr);
    IStatement* wInsEvento = b.Direta->prepare(
        &st, wPreparo, 0,
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
        "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, ?, 24, ?, 0, ?, ?, 1300, "
        "current_timestamp, current_time, 'Inclusão')",
        SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    IStatement* wInsDoc = b.Direta->prepare(
        &st, wPreparo, 0, "insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (?, ?, ?)",
        SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    IStatement* wInsRegistro = b.Direta->prepare(
        &st, wPreparo, 0,
        (std::string("insert into KRH_ESOCIAL_TCOLABORADOR (") + cColunasRegistro + ") values (?, ?, ?, ?, ?, ?, ?, ?)")
            .c_str(),
        SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    wPreparo->commit(&st);
    {
        TMensagem wEvento(st, wInsEvento);
        TMensagem wDocumento(st, wInsDoc);
        TMensagem wRegistro(st, wInsRegistro, true);
        for (const TLinhaAdmissao& l : prLinhas) {
            ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
            wEvento.Inteiro(0, l.Codigo);
            wEvento.Inteiro(1, l.Empresa);
            wEvento.Inteiro(2, l.Colaborador);
            wEvento.Texto(3, l.Chave);
            wEvento.Inteiro(4, l.Referencia);
            wEvento.Texto(5, l.Id);
            wInsEvento->execute(&st, t, wEvento.Meta(), wEvento.Dados(), nullptr, nullptr);
            wDocumento.Inteiro(0, l.Codigo);
            wDocumento.Inteiro(1, l.Empresa);
            IBlob* wBlob = b.Direta->createBlob(&st, t, wDocumento.Blob(2), 0, nullptr);
            wBlob->putSegment(&st, static_cast<unsigned>(l.Blob.size()), l.Blob.data());
            wBlob->close(&st);
            wInsDoc->execute(&st, t, wDocumento.Meta(), wDocumento.Dados(), nullptr, nullptr);
            for (unsigned i = 0; i < cQtdColunasRegistro; ++i) wRegistro.Texto(i, l.Registro[i], true);
            wInsRegistro->execute(&st, t, wRegistro.Meta(), wRegistro.Dados(), nullptr, nullptr);
            t->commit(&st);
        }
    }
    wInsEvento->free(&st);
    wInsDoc->free(&st);
    wInsRegistro->free(&st);
    st.dispose();
}

void BM_AdmissaoCicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TTabelaEventoseSocial::TRegistroTemporario wRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
    TBancoAdmissao& b = Banco();
    double wCiclo = 0, wDireto = 0;
    int wGravados = 0;
    for (auto _ : prEstado) {
        LimpaEventos();
        const auto wInicio = std::chrono::steady_clock::now();
        {
            TComponent wDono(nullptr);
            std::unique_ptr<TevtPadraoQDR> g(TTabelaEventoseSocial::CriarGerador(taesS2200Admissao, &wDono));
            g->SetCodigoEmpresa(1);
            g->SetCodigoColaborador(0);
            g->ExecuteColCon_Terc(false);
            wGravados = g->QtdEventosGravados();
        }
        const auto wMeio = std::chrono::steady_clock::now();
        const std::vector<TLinhaAdmissao> wLinhas = LinhasGravadas();
        LimpaEventos();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereDireto(b, wLinhas);
        } catch (const FbException& e) {
            char wTexto[1024];
            b.Master->getUtilInterface()->formatStatus(wTexto, sizeof wTexto, e.getStatus());
            prEstado.SkipWithError(wTexto);
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
        wCiclo = std::chrono::duration<double>(wMeio - wInicio).count();
        wDireto = std::chrono::duration<double>(wFim - wInicioDireto).count();
        prEstado.SetIterationTime(wCiclo);
    }
    if (wGravados != cTrabalhadores) prEstado.SkipWithError("o ciclo não gravou uma admissão por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * cTrabalhadores);
    prEstado.counters["ciclo_admissoes_s"] = cTrabalhadores / wCiclo;
    prEstado.counters["direto_admissoes_s"] = cTrabalhadores / wDireto;
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
}

}  // namespace

BENCHMARK(BM_AdmissaoCicloCompleto_ContraInsercaoDireta)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
