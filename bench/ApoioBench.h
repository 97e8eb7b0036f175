// What the benches share: a fresh embedded database in a folder of its own with a second,
// direct attachment through Firebird's interface (the yardstick each bench measures the data
// layer against), the prepared statements and input messages of the direct inserts, the
// direct insert of an event's document row, and the text of a Firebird failure.
#pragma once

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uConexaoQDR.h"

// A new database prNome.fdb in a new folder /tmp/dorva-bench-prNome-XXXXXX, opened by the data
// layer: with the system's schema and the host's folders inside that folder (prEsquema), or
// empty. The bench seeds it, then calls AnexaDireto. The destructor detaches, closes the data
// layer's connection and removes the folder.
struct TBancoBench {
    std::string Pasta;
    std::string Arquivo;
    Firebird::IMaster* Master = Firebird::fb_get_master_interface();
    Firebird::IAttachment* Direta = nullptr;

    TBancoBench(const std::string& prNome, bool prEsquema);
    ~TBancoBench();
    TBancoBench(const TBancoBench&) = delete;
    TBancoBench& operator=(const TBancoBench&) = delete;
    // The direct attachment (SYSDBA, UTF8), made once the seed rows are in.
    void AnexaDireto();
};

// An input message laid out by the statement's own metadata, or with every parameter taken
// as text (the database converts it to the column's type).
class TMensagem {
public:
    TMensagem(Firebird::ThrowStatusWrapper& prStatus, Firebird::IStatement* prComando, bool prTudoTexto = false);
    ~TMensagem();
    TMensagem(const TMensagem&) = delete;
    TMensagem& operator=(const TMensagem&) = delete;
    void Inteiro(unsigned prIndice, int32_t prValor);
    // An empty text of a text-only message is null when prVazioNulo.
    void Texto(unsigned prIndice, const std::string& prValor, bool prVazioNulo = false);
    ISC_QUAD* Blob(unsigned prIndice);
    Firebird::IMessageMetadata* Meta() const { return FMeta; }
    void* Dados() { return FBuffer.data(); }

private:
    unsigned char* Dado(unsigned prIndice);
    Firebird::ThrowStatusWrapper& FStatus;
    Firebird::IMessageMetadata* FMeta;
    std::vector<unsigned char> FBuffer;
};

// A statement prepared on the direct attachment in prTransacao, with its input message;
// the message is released and the statement freed with the object.
class TComandoDireto {
public:
    TComandoDireto(Firebird::ThrowStatusWrapper& prStatus, Firebird::IAttachment* prBanco,
                   Firebird::ITransaction* prTransacao, const std::string& prSQL, bool prTudoTexto = false);
    ~TComandoDireto();
    TComandoDireto(const TComandoDireto&) = delete;
    TComandoDireto& operator=(const TComandoDireto&) = delete;
    TMensagem& Mensagem() { return *FMensagem; }
    // Writes prTexto to a new blob of prTransacao and puts its id in parameter prIndice.
    void Blob(unsigned prIndice, Firebird::ITransaction* prTransacao, const std::string& prTexto);
    void Executa(Firebird::ITransaction* prTransacao);

private:
    Firebird::ThrowStatusWrapper& FStatus;
    Firebird::IAttachment* FBanco;
    Firebird::IStatement* FComando;
    std::optional<TMensagem> FMensagem;
};

// The insert of an event's document row, for TComandoDireto and InsereDocumento.
extern const char* const cInsereDocumentoDireto;
// Event prCodigo's document row of company prEmpresa through prDocumento (prepared from
// cInsereDocumentoDireto) in prTransacao.
void InsereDocumento(TComandoDireto& prDocumento, Firebird::ITransaction* prTransacao, int prCodigo, int prEmpresa,
                     const std::string& prXML);

// A pay event as the cycle stored it: its row, its document, the demonstratives linked to it
// and its calculation audit rows (KRH_ESOCIAL_DEMONS_EVT, KRH_ESOCIAL_RUBRICAS_EVT: every
// column as text, an empty one null).
struct TLinhaEventoDemonstrativos {
    int Codigo, Empresa, Colaborador, Referencia;
    std::string Chave, Id, Blob;
    std::vector<std::string> Demonstrativos;
    std::vector<std::vector<std::string>> AuditoriaDemonstrativos, AuditoriaRubricas;
};
// Every stored event with its document (as stored), its links of prTabelaVinculos (a table
// with BDCODEVT and BDIDDEMONSTRATIVO) and its calculation audit rows, by event code.
std::vector<TLinhaEventoDemonstrativos> EventosGravadosComVinculos(const std::string& prTabelaVinculos);
// The same rows inserted on the direct attachment, one transaction an event: the event row of
// kind prTipo, its document, a row of prTabelaVinculos per demonstrative and, when given,
// prAtualizaId per demonstrative (parameters: the id, the kind, company, worker, reference),
// and its calculation audit rows.
void InsereEventosComVinculosDireto(TBancoBench& prBanco, int prTipo, const std::string& prTabelaVinculos,
                                    const std::vector<TLinhaEventoDemonstrativos>& prLinhas,
                                    const char* prAtualizaId = nullptr);

// The text of a Firebird failure, for the bench's error line.
std::string TextoErroFirebird(const Firebird::FbException& prErro);

// How many workers a bench seeds: 1,000, or DORVA_BENCH_TRABALHADORES (a small count for a profile).
int QtdTrabalhadoresBench();

// What the data layer ran since prAntes (TConexaoQDR::Contadores then).
TContadoresBanco CustoDesde(const TContadoresBanco& prAntes);
// What the cycle cost besides the data layer's counts: the pages the engine wrote (the
// process's write calls, /proc/self/io) and the process's processor time (every thread, the
// embedded engine's included, in seconds).
struct TMarcaCiclo {
    int64_t Paginas = 0;
    double Cpu = 0;
    double CpuDocumento = 0;  // of it, the documents' part (uMedidaProcessador.h), in seconds
};
TMarcaCiclo MarcaCiclo();
// The difference of two marks per event of prEventos as paginas_evento, cpu_ms_evento and
// cpu_ms_documento (the processor time of the event's document: its build, checks, stored
// form and comparison with the stored twin, on whichever threads ran them).
void PaginasECpuPorEvento(benchmark::State& prEstado, const TMarcaCiclo& prAntes, const TMarcaCiclo& prDepois,
                          int prEventos);
// The same for the direct side's inserts: paginas_direto_evento and cpu_ms_direto_evento (the
// processor time the engine alone takes to store the same rows, the floor under the cycle's).
void PaginasDiretoPorEvento(benchmark::State& prEstado, const TMarcaCiclo& prAntes, const TMarcaCiclo& prDepois,
                            int prEventos);
// prCusto per event of prEventos as the bench's counters comandos_evento, preparos_evento,
// transacoes_evento and leitura_evento.
void ContadoresPorEvento(benchmark::State& prEstado, const TContadoresBanco& prCusto, int prEventos);
