// The findings manager: every audit finding of every eSocial auditor is recorded, ignored,
// listed and cleaned up through it. Its operations live in several files by theme:
//   uKRH_ESOCIAL_INCONFORMIDADESDBMGR.cpp            construction, recording, ignore mark,
//                                                    deletions, version text;
//   uKRH_ESOCIAL_INCONFORMIDADESDBMGR_Cadastro.cpp   audit of a generator per registration screen;
//   uKRH_ESOCIAL_INCONFORMIDADESDBMGR_Tela.cpp       audit-screen queries, expiry alerts;
//   uKRH_ESOCIAL_INCONFORMIDADESDBMGR_Relatorio.cpp  audit report and status questions;
//   uKRH_ESOCIAL_INCONFORMIDADESDBMGR_Arquivo.cpp    the event-archive writer GravarArquivoExclusao.
//
// Class operations (static) need no manager object: each creates what it needs (a manager
// owned by Sender on the editing data module, or a pooled query) and frees it before it
// returns. Every statement a class operation runs at once raises EDatabaseError on failure;
// scripts are checked, and a failed script raises EDatabaseError with the operation's name
// and the database's text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uClientDataSetQDR.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "VCL/Classes.h"
#include "uFiltroInconformidades_eSocial.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDB.h"

class TevtPadraoQDR;
using TListaNaoInconsistente = std::vector<std::unique_ptr<TInconformidade>>;

class TKRH_ESOCIAL_INCONFORMIDADESMGR : public TKRH_ESOCIAL_INCONFORMIDADES {
public:
    TKRH_ESOCIAL_INCONFORMIDADESMGR(TComponent* prOwner, const std::string& prDataModuleName, TTypePost prTypePost);
    ~TKRH_ESOCIAL_INCONFORMIDADESMGR() override;

    // prCad picks the editing data module ("dmQDR") when true, the read-only one
    // ("dmQDRConsulta") when false. The owner frees the object unless the caller does first.
    static TKRH_ESOCIAL_INCONFORMIDADESMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_INCONFORMIDADESMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // Creates the filter and leaves the in-memory data sets unmade.
    bool Inicializa() override;

    // ---- state ----
    // Filter of the audit screen (owned by the manager).
    TFiltroInconformidades_eSocial* Filtro() const { return FFiltro.get(); }
    // Report filter: types to report, title filters, ready conditions on companies and events
    // (module-built SQL, inserted unchanged), one event, reference months (0 = open).
    bool Erro = false;
    bool Aviso = false;
    bool Informativo = false;
    bool Legislacao = false;
    bool Divergente = false;
    bool Incompleto = false;
    std::string Empresas;
    std::string Eventos;
    int Evento = 0;
    int RefInicial = 0;
    int RefFinal = 0;
    // In-memory data sets made on demand and owned by the manager; nullptr until made.
    TClientDataSetQDR* InstanceFactoryTotalTipo() const { return FTotalTipo.get(); }
    TClientDataSetQDR* InstanceFactoryTotalTitulo() const { return FTotalTitulo.get(); }
    TClientDataSetQDR* InstanceFactoryResumoGeral() const { return FResumoGeral.get(); }
    TClientDataSetQDR* InstanceFactoryIgnoradas() const { return FIgnoradas.get(); }
    TClientDataSetQDR* InstanceFactoryCientes() const { return FCientes.get(); }

    // ---- recording ----
    // The update-or-insert of one finding on its five-column key, with the current user and
    // system. The ignore mark is never named, so a user's mark survives a new recording.
    static std::string GravarScript(TComponent* Sender, const TInconformidade* Inconformidade);
    // Records one finding: added (with ";") to prSCriptExecutar when given, for its owner to
    // run as one script; else executed now. Nothing is done while an import from other
    // systems runs.
    static void Gravar(TComponent* Sender, const TInconformidade* Inconformidade, TStringList* prSCriptExecutar);
    // Records a finding by its type and adds it to the user's list (when given and not in a
    // console service): an error (1) always, a warning (2), information (3) or legislation
    // finding (4) only when the user has not marked it as ignored, any other type never.
    // True when the finding is an error.
    static bool AddInconsistencia(TComponent* Sender, const TInconformidade* Inconformidade,
                                  const TIndexFieldsKey& IndexFieldKeys, TInconsistencias_QDR* Inconsistencia,
                                  bool prMostraIncPorCabecalho, TStringList* prScriptGravar);
    // Whether the stored finding of that company, event (its code text, "S-2200"), field and
    // key carries the user's ignore mark. False for an empty event text.
    static bool Ignorada(TComponent* Sender, int ACODEMP, const std::string& AEVENTO, const std::string& ACAMPO,
                         const std::string& ACHAVECAD);

    // ---- ignore mark (instance) ----
    // Reloads the cache of the findings marked as ignored.
    void LoadInstanceFactoryIgnoradas();
    // The cached mark; false when the cache is not loaded or an argument is empty.
    bool getIgnorada(int ACODEMP, int AEVENTO, const std::string& ACAMPO, const std::string& ACHAVE);
    // Sets or clears the mark on the stored findings of that company, event, field and key
    // (loading the cache first when needed) and logs the action. Ignoring a legislation
    // finding of S-1299 turns it into information.
    void setIgnorada(TComponent* Sender, int ACODEMP, int AEVENTO, const std::string& ACAMPO, const std::string& ACHAVE,
                     bool Value);

    // ---- deletions (each at once) ----
    // The company's findings of screen Cadastro (nothing when Cadastro is 0), restricted to
    // the event whose code text is Evento when that is not blank.
    static void DeleteInconformidades(TComponent* Sender, int CodEmp, int Cadastro, const std::string& Evento);
    // The findings of a company's worker in event Evento (nothing when Evento is 0).
    static void DeleteInconformidadesPorEvento(TComponent* Sender, int CodEmp, int CodCol, int Evento);
    // Among the keys of the given findings, the findings of the same company and events whose
    // screen and field differ from all of them (the ones the screen corrected). An empty list
    // deletes nothing.
    static void DeleteCorrigidas(TComponent* Sender, const std::vector<const TInconformidade*>& Inconformidades);
    // The company's admission and change findings (S-2200, S-2205, S-2206) of that worker:
    // key "emp.col" or "emp.col.<anything>", never another worker's.
    static void RemoveIncColaborador(TComponent* Sender, int CODEMP, int CODCOL);
    static void RemoveIncEmpresa(TComponent* Sender, int CODEMP);

    // Product version text for verProc: "#SISTEMAESR# " + version of "dorva.ver" (default
    // "1.16.16.0"), without ".", " " and "/", with the system name put in.
    static std::string GetVersaoDorva();

    // ---- audit of a generator per registration screen ----
    // Audits each screen code in order (one script per screen: first the rules' deletions of
    // their earlier findings, then the records of the new ones) and then removes the stored
    // findings of the checks that passed, emptying that list. True when an error was recorded.
    // CodEmp and Evento take no part.
    static bool GetInconsistenciaCadastroTreeView(TComponent* Sender, int CodEmp, const std::vector<int>& Cadastro,
                                                  const std::string& Evento, TevtPadraoQDR* evtQDR,
                                                  const TIndexFieldsKey& IndexFieldKeys,
                                                  TInconsistencias_QDR* Inconsistencias, bool prMostraIncPorCabecalho);
    // One screen, no field keys and no headers; the passed-check list is not emptied.
    static bool GetInconsistenciaCadastro(TComponent* Sender, int CodEmp, int Cadastro, const std::string& Evento,
                                          TevtPadraoQDR* evtQDR, TInconsistencias_QDR* Inconsistencias);
    // The single-screen form for each code in order; true when any call is true.
    static bool GetInconsistenciaCadastro(TComponent* Sender, int CodEmp, const std::vector<int>& Cadastro,
                                          const std::string& Evento, TevtPadraoQDR* evtQDR,
                                          TInconsistencias_QDR* Inconsistencias);
    // Removes the stored findings of the passed checks (entries with company or screen below
    // 1, or a blank event, key or field, are skipped) and hands the script to the host's
    // project files as "ExcluiInconsistencias_yyyy_mm_dd_hh_mm_ss.sql".
    static void DeleteNaoInconsistentes(TComponent* Sender, const TListaNaoInconsistente& NaoInconformidades);

    // ---- audit screen and expiry alerts ----
    // Empties the filter (FExclusaoCadastro is kept).
    void ClearFiltro();
    // The registration key of a finding as it is shown to the user: a company's key (its code,
    // or code, rule number and month run together) spelt out, any other key as stored.
    static std::string ChaveExibicao(int prEmpresa, int prRegra, int prReferencia, const std::string& prChave);
    // The findings query of the audit screen for Filtro, one text of lines; BDCHAVEEXIBICAO,
    // after the columns the host's grid reads by position, is the key as ChaveExibicao shows it.
    std::string GetFiltro(bool prOrder);
    // The alerts query of the audit screen for Filtro, with the same output columns.
    std::string GetFiltroAlertaVencimentos(bool prOrder, bool prCentralNotificacao);
    // Reloads the cache of acknowledged alerts.
    void LoadInstanceFactoryCientes();
    // The cached acknowledgement; false when the cache is not loaded or a code is 0.
    bool getCiente(int ACODEMP, int ACODCOL, int ATIPOALERTA);
    // Sets or clears the acknowledgement of the alerts of that company, worker and kind
    // (loading the cache first when needed) and logs the action. Nothing unless company or
    // worker is not 0 and the kind is not 0.
    void setCiente(TComponent* Sender, int ACODEMP, int ACODCOL, int ATIPOALERTA, bool Value);
    // Deletes the alerts of that company, worker and kind due before DataVencimento
    // ("dd/mm/yyyy"); raises EConvertError when the text is not a date.
    static void DeleteAlertaVencimento(TComponent* Sender, int CodEmp, int CodCol, int TipoAlerta,
                                       const std::string& DataVencimento);

    // ---- audit report ----
    // Opens the detail on the manager and fills the three totals; true when the detail has rows.
    bool getRelatorioAuditoriaeSocial();
    std::string GetSQLCamposRelatorio();
    std::string GetSQLBase();
    // The report's conditions; a condition without values (no type selected) is left out.
    std::string GetSQLFiltroRelatorio();
    std::string GetSQLOrdemRelatorio();
    // Column and grouping texts of the totals: per company when ResumoGeral is false, over
    // everything when true.
    std::string GetSQLCamposTotalTipo(bool ResumoGeral);
    std::string GetSQLGrupoTotalTipo(bool ResumoGeral);
    std::string GetSQLCamposTotalTitulo(bool ResumoGeral);
    std::string GetSQLGrupoTotalTitulo(bool ResumoGeral);
    // The detail query as a whole.
    std::string GetSQLRelatorio();

    // ---- status questions ----
    // False for an empty event or worker 0; else true when the worker has no error finding of
    // that event (its code text, "S-2200").
    static bool fPodeExportarColCon(TComponent* Sender, const std::string& EVENTO, int CODEMP, int CODCOL);
    // An employee with bond taking part in eSocial at the current reference month.
    static bool GetColVinceSocial(TComponent* Sender, int CODEMP, int CODCOL);
    // The worker's initial-export flag.
    static bool GetColaboradorExpoeSocial(TComponent* Sender, int CODEMP, int CODCOL);
    // A worker without bond still active.
    static bool GetColSemVinceSocial(TComponent* Sender, int CODEMP, int CODCOL);
    // The company takes part in eSocial at the current reference month (with the initial
    // export done when prCExpIni).
    static bool GetEmpresaeSocial(TComponent* Sender, int CODEMP, bool prCExpIni);
    // Some company using the job plan has its initial export done.
    static bool GetPlanoFuncaoEmpresaeSocial(TComponent* Sender, int PlanoFuncao);
    static bool GetTomadorEmpresaeSocial(TComponent* Sender, int PlanoCC, int CC);

private:
    // The manager a class operation works on, owned by Sender and freed at the end of the scope.
    static std::unique_ptr<TKRH_ESOCIAL_INCONFORMIDADESMGR> NovoMgr(TComponent* Sender);
    // Runs a script; a failure raises EDatabaseError "prOperacao: <text>".
    static void ExecutaScript(const TStringList& prScript, const std::string& prOperacao);
    static void CopiaParaMemoria(std::unique_ptr<TClientDataSetQDR>& prDestino, TDAOFactory& prOrigem);

    std::unique_ptr<TFiltroInconformidades_eSocial> FFiltro;
    std::unique_ptr<TClientDataSetQDR> FTotalTipo;
    std::unique_ptr<TClientDataSetQDR> FTotalTitulo;
    std::unique_ptr<TClientDataSetQDR> FResumoGeral;
    std::unique_ptr<TClientDataSetQDR> FIgnoradas;
    std::unique_ptr<TClientDataSetQDR> FCientes;
};
