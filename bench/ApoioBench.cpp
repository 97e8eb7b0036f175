// The benches' shared database set-up and direct inserts through Firebird's interface.
#include "ApoioBench.h"

#include <ibase.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "VCL/uMedidaProcessador.h"

using namespace Firebird;

TBancoBench::TBancoBench(const std::string& prNome, bool prEsquema) {
    std::string wModelo = "/tmp/dorva-bench-" + prNome + "-XXXXXX";
    Pasta = mkdtemp(wModelo.data());
    Arquivo = Pasta + "/" + prNome + ".fdb";
    if (prEsquema) {
        TEsquemaBanco::CriarBanco(Arquivo, DORVA_BANCO_DIR);
        ContextoHost().SetPastaUnidadeC(Pasta + "/c/");
        ContextoHost().SetPastaPrograma(Pasta + "/programa/");
    } else {
        TConexaoQDR::CriarBanco(Arquivo);
        TConexaoQDR::Abrir(Arquivo);
    }
}

TBancoBench::~TBancoBench() {
    if (Direta != nullptr) {
        ThrowStatusWrapper st(Master->getStatus());
        Direta->detach(&st);
        st.dispose();
    }
    TConexaoQDR::Fechar();
    std::filesystem::remove_all(Pasta);
}

void TBancoBench::AnexaDireto() {
    ThrowStatusWrapper st(Master->getStatus());
    IXpbBuilder* dpb = Master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    Direta =
        Master->getDispatcher()->attachDatabase(&st, Arquivo.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    st.dispose();
}

TMensagem::TMensagem(ThrowStatusWrapper& prStatus, IStatement* prComando, bool prTudoTexto) : FStatus(prStatus) {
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

TMensagem::~TMensagem() {
    FMeta->release();
}

void TMensagem::Inteiro(unsigned prIndice, int32_t prValor) {
    std::memcpy(Dado(prIndice), &prValor, sizeof prValor);
}

void TMensagem::Texto(unsigned prIndice, const std::string& prValor, bool prVazioNulo) {
    if (prVazioNulo && prValor.empty()) {
        *reinterpret_cast<short*>(FBuffer.data() + FMeta->getNullOffset(&FStatus, prIndice)) = -1;
        return;
    }
    const auto n = static_cast<uint16_t>(std::min<size_t>(prValor.size(), FMeta->getLength(&FStatus, prIndice)));
    unsigned char* p = Dado(prIndice);
    std::memcpy(p, &n, 2);
    std::memcpy(p + 2, prValor.data(), n);
}

ISC_QUAD* TMensagem::Blob(unsigned prIndice) {
    return reinterpret_cast<ISC_QUAD*>(Dado(prIndice));
}

unsigned char* TMensagem::Dado(unsigned prIndice) {
    *reinterpret_cast<short*>(FBuffer.data() + FMeta->getNullOffset(&FStatus, prIndice)) = 0;
    return FBuffer.data() + FMeta->getOffset(&FStatus, prIndice);
}

TComandoDireto::TComandoDireto(ThrowStatusWrapper& prStatus, IAttachment* prBanco, ITransaction* prTransacao,
                               const std::string& prSQL, bool prTudoTexto)
    : FStatus(prStatus),
      FBanco(prBanco),
      FComando(prBanco->prepare(&prStatus, prTransacao, 0, prSQL.c_str(), SQL_DIALECT_V6,
                                IStatement::PREPARE_PREFETCH_METADATA)) {
    FMensagem.emplace(FStatus, FComando, prTudoTexto);
}

TComandoDireto::~TComandoDireto() {
    FMensagem.reset();
    // A destructor must not throw: a failed free is only reported in its own status.
    CheckStatusWrapper st(Firebird::fb_get_master_interface()->getStatus());
    FComando->free(&st);
    st.dispose();
}

void TComandoDireto::Blob(unsigned prIndice, ITransaction* prTransacao, const std::string& prTexto) {
    IBlob* wBlob = FBanco->createBlob(&FStatus, prTransacao, FMensagem->Blob(prIndice), 0, nullptr);
    wBlob->putSegment(&FStatus, static_cast<unsigned>(prTexto.size()), prTexto.data());
    wBlob->close(&FStatus);
}

void TComandoDireto::Executa(ITransaction* prTransacao) {
    FComando->execute(&FStatus, prTransacao, FMensagem->Meta(), FMensagem->Dados(), nullptr, nullptr);
}

const char* const cInsereDocumentoDireto =
    "insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (?, ?, ?)";

void InsereDocumento(TComandoDireto& prDocumento, ITransaction* prTransacao, int prCodigo, int prEmpresa,
                     const std::string& prXML) {
    prDocumento.Mensagem().Inteiro(0, prCodigo);
    prDocumento.Mensagem().Inteiro(1, prEmpresa);
    prDocumento.Blob(2, prTransacao, prXML);
    prDocumento.Executa(prTransacao);
}

namespace {

const std::vector<std::string> cColunasAuditoriaDemonstrativos = {
    "BDCODEMP", "BDCODEVT",      "BDSEQUENCIAL", "BDSTATUS", "BDTIPOEVT",  "BDREFEVT", "BDCODEMPCALC", "BDCODCOL",
    "BDCODAUT", "BDTIPOCALCULO", "BDREF",        "BDORDEM",  "BDCONTRATO", "BDDATA",   "BDDATAINT"};
const std::vector<std::string> cColunasAuditoriaRubricas = {"BDCODEMP", "BDCODEVT", "BDSEQUENCIAL", "BDCODVER",
                                                            "BDVALOR"};

// "insert into prTabela (prColunas) values (?, ...)".
std::string InsercaoDasColunas(const std::string& prTabela, const std::vector<std::string>& prColunas) {
    std::string c, v;
    for (const std::string& n : prColunas) {
        c += (c.empty() ? "" : ", ") + n;
        v += v.empty() ? "?" : ", ?";
    }
    return "insert into " + prTabela + " (" + c + ") values (" + v + ")";
}

}  // namespace

std::vector<TLinhaEventoDemonstrativos> EventosGravadosComVinculos(const std::string& prTabelaVinculos) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDCODCOL, ARQ.BDREFARQ, ARQ.BDCHAVE, ARQ.BDIDEVENTO, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = "
        "ARQ.BDCODIGO order by ARQ.BDCODIGO",
        eaNone);
    std::vector<TLinhaEventoDemonstrativos> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(),
                     q->FN("BDCODEMP").AsInteger(),
                     q->FN("BDCODCOL").AsInteger(),
                     q->FN("BDREFARQ").AsInteger(),
                     q->FN("BDCHAVE").AsString(),
                     q->FN("BDIDEVENTO").AsString(),
                     q->FN("BDXML").AsString(),
                     {},
                     {},
                     {}});
    q->CommandText("select BDCODEVT, BDIDDEMONSTRATIVO from " + prTabelaVinculos + " order by BDCODEVT", eaNone);
    size_t i = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        while (i < w.size() && w[i].Codigo < q->FN("BDCODEVT").AsInteger()) ++i;
        if (i < w.size()) w[i].Demonstrativos.push_back(q->FN("BDIDDEMONSTRATIVO").AsString());
    }
    // The audit rows, their columns as text in the order of cColunasAuditoria*.
    auto auditoria = [&](const std::string& prTabela, const std::vector<std::string>& prColunas,
                         std::vector<std::vector<std::string>> TLinhaEventoDemonstrativos::*prDestino) {
        std::string wSelect;
        for (const std::string& c : prColunas) wSelect += ", cast(" + c + " as varchar(40)) as " + c;
        q->CommandText("select BDCODEVT as EVT" + wSelect + " from " + prTabela + " order by EVT", eaNone);
        size_t e = 0;
        TClientDataSetQDR& d = *q->GetInstanceFactory();
        for (d.First(); !d.Eof(); d.Next()) {
            const int wEvento = d.ValorCampo(0).AsInteger();
            while (e < w.size() && w[e].Codigo < wEvento) ++e;
            if (e == w.size()) break;
            if (w[e].Codigo != wEvento) continue;
            std::vector<std::string> wLinha;
            for (int c = 1; c < d.FieldCount(); ++c) wLinha.push_back(d.ValorCampo(c).AsString());
            (w[e].*prDestino).push_back(std::move(wLinha));
        }
    };
    auditoria("KRH_ESOCIAL_DEMONS_EVT", cColunasAuditoriaDemonstrativos,
              &TLinhaEventoDemonstrativos::AuditoriaDemonstrativos);
    auditoria("KRH_ESOCIAL_RUBRICAS_EVT", cColunasAuditoriaRubricas, &TLinhaEventoDemonstrativos::AuditoriaRubricas);
    return w;
}

void InsereEventosComVinculosDireto(TBancoBench& prBanco, int prTipo, const std::string& prTabelaVinculos,
                                    const std::vector<TLinhaEventoDemonstrativos>& prLinhas, const char* prAtualizaId) {
    ThrowStatusWrapper st(prBanco.Master->getStatus());
    ITransaction* wPreparo = prBanco.Direta->startTransaction(&st, 0, nullptr);
    {
        TComandoDireto wEvento(
            st, prBanco.Direta, wPreparo,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, ?, ?, ?, ?, ?, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, prBanco.Direta, wPreparo, cInsereDocumentoDireto);
        TComandoDireto wVinculo(st, prBanco.Direta, wPreparo,
                                "insert into " + prTabelaVinculos +
                                    " (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) values (?, ?, ?, ?)");
        std::optional<TComandoDireto> wId;
        if (prAtualizaId != nullptr) wId.emplace(st, prBanco.Direta, wPreparo, prAtualizaId);
        TComandoDireto wAudDemonstrativo(st, prBanco.Direta, wPreparo,
                                         InsercaoDasColunas("KRH_ESOCIAL_DEMONS_EVT", cColunasAuditoriaDemonstrativos),
                                         true);
        TComandoDireto wAudRubrica(st, prBanco.Direta, wPreparo,
                                   InsercaoDasColunas("KRH_ESOCIAL_RUBRICAS_EVT", cColunasAuditoriaRubricas), true);
        auto insereAuditoria = [&](TComandoDireto& prComando, const std::vector<std::vector<std::string>>& prLinhas,
                                   ITransaction* t) {
            for (const std::vector<std::string>& r : prLinhas) {
                for (unsigned c = 0; c < r.size(); ++c) prComando.Mensagem().Texto(c, r[c], true);
                prComando.Executa(t);
            }
        };
        wPreparo->commit(&st);
        for (const TLinhaEventoDemonstrativos& l : prLinhas) {
            ITransaction* t = prBanco.Direta->startTransaction(&st, 0, nullptr);
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, l.Codigo);
            e.Inteiro(1, l.Empresa);
            e.Inteiro(2, l.Colaborador);
            e.Inteiro(3, prTipo);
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
                if (!wId) continue;
                TMensagem& i = wId->Mensagem();
                i.Texto(0, d);
                i.Inteiro(1, prTipo);
                i.Inteiro(2, l.Empresa);
                i.Inteiro(3, l.Colaborador);
                i.Inteiro(4, l.Referencia);
                wId->Executa(t);
            }
            insereAuditoria(wAudDemonstrativo, l.AuditoriaDemonstrativos, t);
            insereAuditoria(wAudRubrica, l.AuditoriaRubricas, t);
            t->commit(&st);
        }
    }
    st.dispose();
}

std::string TextoErroFirebird(const FbException& prErro) {
    char wTexto[1024];
    Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(wTexto, sizeof wTexto, prErro.getStatus());
    return wTexto;
}

TContadoresBanco CustoDesde(const TContadoresBanco& prAntes) {
    const TContadoresBanco wDepois = TConexaoQDR::Contadores();
    TContadoresBanco r;
    r.Preparos = wDepois.Preparos - prAntes.Preparos;
    r.Comandos = wDepois.Comandos - prAntes.Comandos;
    r.Transacoes = wDepois.Transacoes - prAntes.Transacoes;
    r.TransacoesLeitura = wDepois.TransacoesLeitura - prAntes.TransacoesLeitura;
    return r;
}

int QtdTrabalhadoresBench() {
    static const int n = [] {
        const char* v = std::getenv("DORVA_BENCH_TRABALHADORES");
        const int w = v != nullptr ? std::atoi(v) : 0;
        return w > 0 ? w : 1000;
    }();
    return n;
}

void ContadoresPorEvento(benchmark::State& prEstado, const TContadoresBanco& prCusto, int prEventos) {
    const double n = prEventos > 0 ? prEventos : 1;
    prEstado.counters["comandos_evento"] = static_cast<double>(prCusto.Comandos) / n;
    prEstado.counters["preparos_evento"] = static_cast<double>(prCusto.Preparos) / n;
    prEstado.counters["transacoes_evento"] = static_cast<double>(prCusto.Transacoes) / n;
    prEstado.counters["leitura_evento"] = static_cast<double>(prCusto.TransacoesLeitura) / n;
}

TMarcaCiclo MarcaCiclo() {
    // On from the first mark: the cycle a bench measures runs after it.
    medida_documento::Ligar(true);
    TMarcaCiclo m;
    // The embedded engine writes a page with each write call, and nothing else of the process
    // writes meanwhile (the monitoring tables would answer from a snapshot as old as the kept
    // read-only transaction).
    std::ifstream wIo("/proc/self/io");
    std::string wNome;
    int64_t wValor = 0;
    while (wIo >> wNome >> wValor)
        if (wNome == "syscw:") m.Paginas = wValor;
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    m.Cpu = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    m.CpuDocumento = static_cast<double>(medida_documento::Nanos()) / 1e9;
    return m;
}

void PaginasECpuPorEvento(benchmark::State& prEstado, const TMarcaCiclo& prAntes, const TMarcaCiclo& prDepois,
                          int prEventos) {
    const double n = prEventos > 0 ? prEventos : 1;
    prEstado.counters["paginas_evento"] = static_cast<double>(prDepois.Paginas - prAntes.Paginas) / n;
    prEstado.counters["cpu_ms_evento"] = 1000 * (prDepois.Cpu - prAntes.Cpu) / n;
    prEstado.counters["cpu_ms_documento"] = 1000 * (prDepois.CpuDocumento - prAntes.CpuDocumento) / n;
}

void PaginasDiretoPorEvento(benchmark::State& prEstado, const TMarcaCiclo& prAntes, const TMarcaCiclo& prDepois,
                            int prEventos) {
    const double n = prEventos > 0 ? prEventos : 1;
    prEstado.counters["paginas_direto_evento"] = static_cast<double>(prDepois.Paginas - prAntes.Paginas) / n;
    prEstado.counters["cpu_ms_direto_evento"] = 1000 * (prDepois.Cpu - prAntes.Cpu) / n;
}
