// The event file's questions of the pay, periodic, termination, table, health-and-safety and
// exclusion generators, and the event-file parts of the selections they join to other tables.
// The columns, statuses and rules of the file stay here; the generators ask.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/SysUtils.h"
#include "uArquivoEventos.h"

namespace ArquivoEventos {

// Rows of month Ref of one of the kinds Tipos, in no status of StatusFora: of the companies
// Empresas, or, with FiliaisDe, of the registered companies among Empresas and the branches of
// company FiliaisDe; with Anual, of that yearly (true) or monthly (false) calculation.
struct TEventosDoMes {
    std::vector<int> Empresas;
    int FiliaisDe = 0;
    std::vector<TTipoArquivoeSocial> Tipos;
    int Ref = 0;
    std::vector<TStatusEvento> StatusFora;
    std::optional<bool> Anual;
};
bool ExisteNoMes(const TEventosDoMes& prEventos);

// Whether worker prColaborador of company prEmpresa holds a row of kind prTipo at month prRef.
bool ExisteDoColaboradorNoMes(int prEmpresa, int prColaborador, TTipoArquivoeSocial prTipo, int prRef);

// Whether company prEmpresa holds a pending S-1010 (to send, sent or integrated) of pay item prVerba.
bool ExisteRubricaPendente(int prEmpresa, int prVerba);

// The newest closing (S-1299) of month prRef asked the tax return's transmission.
bool FechamentoTransmiteDCTFWeb(int prEmpresa, int prRef);

// The latest month of a row of one of the kinds prTipos of company prEmpresa (0 when that row
// has no month); none when the company has no such row.
std::optional<int> UltimoMesDosTipos(int prEmpresa, const std::vector<TTipoArquivoeSocial>& prTipos);

// The integrated closings (S-1299) of company prEmpresa by month: (month, without movement).
std::vector<std::pair<int, bool>> FechamentosIntegrados(int prEmpresa);

// The return date of the worker's latest integrated reinstatement (S-2298); 0 when none.
TDateTime DataRetornoIntegrada(int prEmpresa, int prColaborador);

// The codes of the worker's rows of kind prTipo that no demonstrative names, by code.
std::vector<int> CodigosSemDemonstrativo(int prEmpresa, int prColaborador, TTipoArquivoeSocial prTipo);

// A row of the event file: its company, worker, code and kind.
struct TLinhaVigente {
    int Empresa = 0;
    int Colaborador = 0;
    int Codigo = 0;
    int Tipo = 0;
};
// The worker's live rows (to send, held, sent, integrated or waiting for the registration) of
// one of the kinds prTipos in force on or after prData (by the effect date, else the event
// date), by code.
std::vector<TLinhaVigente> EmVigorDesde(int prEmpresa, int prColaborador, TDateTime prData,
                                        const std::vector<TTipoArquivoeSocial>& prTipos);

// The worker's pay (S-1200) and payment (S-1210) rows in status prStatus from month prRef on
// (a yearly one after it), with the status of the newest closing of its month and whether the
// month's newest closing record was reopened; in the order an exclusion walks them.
struct TFolhaPosterior {
    int Codigo = 0;
    int Tipo = 0;
    int Ref = 0;
    TDateTime Data = 0;
    bool Fechado = false;
    bool Reaberto = false;
};
std::vector<TFolhaPosterior> FolhasPosteriores(int prEmpresa, int prColaborador, int prRef);

// Whether the newest row of every month of the S-1020 of a unit (a taker's centre and type, or
// the company's own rows) in a live status (to send, sent, integrated) is one not written by
// the manual exclusion (BDMOTIVO prMotivoManual).
bool LotacaoViva(int prEmpresa, int prCentro, int prTpcc, const std::string& prMotivoManual);

// Writes (or rewrites) the marker row of company prEmpresa's S-1000 kept outside eSocial: code
// prCodigo, key "S1000_<company>" (no event row carries it: theirs end in the month), a status
// no screen takes, month prRef, sending date today; matched by company, kind and key. Raises
// EDatabaseError when the script fails.
void GravarMarcaForaDoESocial(int prEmpresa, int prCodigo, int prRef);

// --- Parts of statements the generators compose: values through the quoting helpers. ---

// "not exists (select 1 from KRH_ESOCIAL_TARQUIVO O where ... O.BDCODTIPO = <prTipo> and
// O.BDREFARQ = <alias>.BDREFARQ and O.BDCODIGO > <alias>.BDCODIGO ...)": no later row of kind
// prTipo of the same month and calculation (yearly or monthly) in a status out of prFora.
std::string SemPosteriorDoTipoSQL(const std::string& prAlias, TTipoArquivoeSocial prTipo,
                                  const std::vector<TStatusEvento>& prFora);

// A table unit: a taker's (Tomador: centre Centro and type Tpcc) or the company's own.
struct TUnidade {
    bool Tomador = false;
    int Centro = 0;
    int Tpcc = 0;
};

// The event-file part of a selection that joins it to other tables: "(select <Colunas> from
// KRH_ESOCIAL_TARQUIVO EVT where ...)", a derived table the caller names. Colunas name columns
// of alias EVT ("EVT.BDCODEMP, EVT.BDCODVER"; "EVT.*" for all). Rows of company Empresa
// (0: any), of kind Tipo (taesNenhum: any), of worker Colaborador (0: any), in one of the
// statuses Status (none: any), whose columns Iguais hold the codes given, that meet Condicao (on
// alias EVT, written by the caller with the quoting helpers).
struct TSubselectEvento {
    std::string Colunas = "EVT.*";
    int Empresa = 0;
    TTipoArquivoeSocial Tipo{};
    int Colaborador = 0;
    std::vector<TStatusEvento> Status;
    std::vector<std::pair<std::string, int>> Iguais;
    std::string Condicao;
    bool ForaExclusoes = false;       // leaves out the rows an exclusion wrote
    bool SoTomadores = false;         // only a taker's rows (a centre and a type)
    bool DeRubrica = false;           // only the rows that name a pay item
    std::optional<TUnidade> Unidade;  // only a table unit's rows (UnidadeSQL)
};
std::string SubselectSQL(const TSubselectEvento& prSubselect);

// "exists (select 1 from KRH_ESOCIAL_TARQUIVO EVT where ... and EVT.<c> = <expr> ...)": a row
// that the subselect's filter selects (its Colunas unused) and whose columns prIguaisA equal the
// outer expressions given ("BDCODEMP", "CAT.BDCODEMP").
std::string ExisteSQL(const TSubselectEvento& prFiltro,
                      const std::vector<std::pair<std::string, std::string>>& prIguaisA);

// "(select first 1 EVT.<prColuna> from KRH_ESOCIAL_TARQUIVO EVT where ... order by EVT.BDCODIGO
// desc)": the column of the newest row of the filter whose columns prIguaisA equal the outer
// expressions given.
std::string DaNovaSQL(const std::string& prColuna, const TSubselectEvento& prFiltro,
                      const std::vector<std::pair<std::string, std::string>>& prIguaisA);

// "<alias>.BDCODIGO = (select max(N.BDCODIGO) from KRH_ESOCIAL_TARQUIVO N where ...)": the row
// of alias prAlias is the newest of its company and month of kind prTipo in a status of
// prStatus that shares its columns prIguais (BDCODVER, ...).
std::string NovaDoMesSQL(const std::string& prAlias, TTipoArquivoeSocial prTipo,
                         const std::vector<TStatusEvento>& prStatus, const std::vector<std::string>& prIguais);

// The rows of table kind prTipo in use: to send, sent, integrated or to exclude.
TSubselectEvento TabelaEmUso(TTipoArquivoeSocial prTipo);

}  // namespace ArquivoEventos
