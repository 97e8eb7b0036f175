// The event file (KRH_ESOCIAL_TARQUIVO) as the generators ask it: its questions, with their
// values as parameters, and the conditions on it other statements compose. Code outside the
// framework asks here instead of writing its own SQL over the file.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/Variant.h"
#include "uStatusEventoeSocial.h"

namespace ArquivoEventos {

// "not exists (select 1 from KRH_ESOCIAL_TARQUIVO VINC where VINC.BDCODEMP = A.BDCODEMP and
// VINC.BDEVENTOVINC = A.BDCODIGO and VINC.BDSTATUS in (...))": no row of a status of prStatus
// is linked to the row of alias prAlias (its rectification hides it). prIguais: event-file
// columns (BDCODCOL, BDCODTIPO, BDREFARQ) the linked row must share with it as well.
std::string SemVinculadaSQL(const std::string& prAlias, const std::vector<TStatusEvento>& prStatus,
                            const std::vector<std::string>& prIguais = {});

// "not exists (select 1 from KRH_ESOCIAL_TARQUIVO EXC where EXC.BDCODEMP = A.BDCODEMP and
// EXC.BDEVTEXCLUIDO = A.BDCODIGO and EXC.BDCODTIPO = <kind> and EXC.BDSTATUS in (...))": no
// exclusion of kind prExclusao in a status of prStatus names the row of alias prAlias.
std::string SemExclusaoSQL(const std::string& prAlias, TTipoArquivoeSocial prExclusao,
                           const std::vector<TStatusEvento>& prStatus);

// "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO <prAlias> on ...": each row ARQ with the
// row that stands for it, under alias prAlias: the row it rectifies while ARQ is pending (held,
// to send, selected or to exclude, with a link), else ARQ itself. A from clause for
// TSelectEventosAnteriores::Origem or a select of the caller's.
std::string OrigemComRetificadaSQL(const std::string& prAlias);

// A row's person: a third party (Terceiro > 0) or else a worker, matched each on its own column
// (a third party and a worker may share a code).
struct TPessoaEvento {
    int Colaborador = 0;
    int Terceiro = 0;
};

// Whether company prEmpresa holds a row of kind prTipo in status prStatus for the person.
bool ExisteDaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo, TStatusEvento prStatus);
// Whether company prEmpresa holds a row of any kind of the person at month prRef (YYYYMM).
bool ExisteDaPessoaNoMes(int prEmpresa, const TPessoaEvento& prPessoa, int prRef);

// The stored document (BDXML as stored) of the newest row of key prChave and kind prTipo in
// status prStatus that has one; false when none.
bool DocumentoDaChave(int prEmpresa, TTipoArquivoeSocial prTipo, const std::string& prChave, TStatusEvento prStatus,
                      std::string& prDocumento);

// Rows of company Empresa (0: one of Empresas; none either: any company) of kind Tipo or one of OutrosTipos (taesNenhum
// and none: any kind): of the worker Colaborador (0: any), of the person Pessoa when given (a third party or a worker,
// as ExisteDaPessoa matches them), in one of the statuses (none: any) and none of StatusFora, of month RefAte or
// before (0: any month), whose event-file columns Colunas (BDCODVER, BDCODCENTRO, ...) hold the values given, that
// exclude (S-3000's BDEVENTOEXCLUSAO) one of the kinds ExclusaoDe (none: any row), and that meet Condicao: a further
// condition on alias EVT written by the caller ("coalesce(EVT.BDCANCELAMENTO, 'FALSE') = 'FALSE'"), whose values are
// the parameters ParametrosCondicao, one per "?" in order.
struct TFiltroEvento {
    int Empresa = 0;
    std::vector<int> Empresas;
    TTipoArquivoeSocial Tipo{};
    std::vector<TTipoArquivoeSocial> OutrosTipos;
    int Colaborador = 0;
    std::optional<TPessoaEvento> Pessoa;
    std::vector<TStatusEvento> Status;
    std::vector<TStatusEvento> StatusFora;
    int RefAte = 0;
    std::vector<std::pair<std::string, Variant>> Colunas;
    std::vector<TTipoArquivoeSocial> ExclusaoDe;
    std::string Condicao;
    std::vector<Variant> ParametrosCondicao;
};
// The filter of company prEmpresa's rows of person prPessoa of kind prTipo or one of prOutros.
TFiltroEvento DaPessoa(int prEmpresa, const TPessoaEvento& prPessoa, TTipoArquivoeSocial prTipo,
                       const std::vector<TTipoArquivoeSocial>& prOutros = {});
// Whether a row passes the filter.
bool Existe(const TFiltroEvento& prFiltro);

// A table unit's rows: a taker's (prTomador: centre prCentro and type prTpcc) or the company's
// own (no centre, no type). UnidadeSQL is the condition on alias prAlias with the codes through
// IntSQL, for a statement the caller composes; FiltrarUnidade adds it to a filter, its codes as
// parameters.
std::string UnidadeSQL(const std::string& prAlias, bool prTomador, int prCentro, int prTpcc);
void FiltrarUnidade(TFiltroEvento& prFiltro, bool prTomador, int prCentro, int prTpcc);

// "ARQ.BDCODIGO in (select max(A2.BDCODIGO) from KRH_ESOCIAL_TARQUIVO A2 where <prFiltro> group
// by company, kind, month and status)": the newest row of each status of every key (company,
// kind, month) among the rows of alias A2 that prFiltro selects. Every column of prFiltro is
// written "A2.<column>": ARQ is also held to the same filter.
std::string NovaDeCadaStatusSQL(const std::string& prFiltro);

// Whether worker prColaborador of company prEmpresa has a live row (to send, sent or
// integrated) of one of the kinds prVivos, or an exclusion (S-3000 to send, sent or to exclude)
// of one of the kinds prExcluidos still under way.
bool ExisteVivoOuExclusao(int prEmpresa, int prColaborador, const std::vector<TTipoArquivoeSocial>& prVivos,
                          const std::vector<TTipoArquivoeSocial>& prExcluidos);

// A select over the rows that pass a filter, for a caller that runs it on its own query object
// (q->CommandTextParams(c.Texto, c.Parametros, eaNone)).
struct TConsultaEvento {
    std::string Texto;
    std::vector<Variant> Parametros;
};
// "select [first 1] <prColunas> from KRH_ESOCIAL_TARQUIVO EVT where <filter> [order by <prOrdem>]":
// prColunas and prOrdem name columns of alias EVT; prPrimeira keeps the first row only.
TConsultaEvento Consulta(const TFiltroEvento& prFiltro, const std::string& prColunas, const std::string& prOrdem = "",
                         bool prPrimeira = false);

// Deletes the rows that pass the filter (in the caller's unit of work).
void Apagar(const TFiltroEvento& prFiltro);
// Sets the columns prNovos (BDSTATUS, BDCHAVEEVTORIGINAL, ...) to their values on the rows that
// pass the filter (in the caller's unit of work).
void Atualizar(const TFiltroEvento& prFiltro, const std::vector<std::pair<std::string, Variant>>& prNovos);
// The event in force at month RefAte: the stored document (BDXML as stored) of the newest row
// that has one (the newest month, then the newest code); false when none.
bool DocumentoEmVigor(const TFiltroEvento& prFiltro, std::string& prDocumento);
// The stored document (BDXML as stored) of the first row, in the order prOrdem (columns of alias
// EVT), that passes the filter and has one; false when none.
bool PrimeiroDocumento(const TFiltroEvento& prFiltro, const std::string& prOrdem, std::string& prDocumento);
// The code (BDCODIGO) and stored document of every row that passes the filter and has one, in the
// order prOrdem: for a caller that looks inside the documents.
std::vector<std::pair<int, std::string>> Documentos(const TFiltroEvento& prFiltro, const std::string& prOrdem);

}  // namespace ArquivoEventos
