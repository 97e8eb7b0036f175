// The base of every eSocial event generator: what a generator knows before it builds a
// document (company, worker, reference, key and dates, the employer and its phases, the
// per-run cache), the hooks a concrete generator overrides, and the services the run cycle,
// the registration screens and the other generators call.
//
// A concrete generator derives from TevtPadraoQDR, sets FTipoArquivoeSocial in its
// constructor and overrides the virtual operations below (marking each override); the base
// runs the rest. Ownership:
//   - the data holders Empresa, Colaborador and Terceiro are children of the generator in
//     the owner tree (a holder given through a setter is borrowed);
//   - Inconsistencias owns its findings; NaoInconsistente owns its entries;
//   - the findings list Inconsistencia, the progress window BarraProgressao, the entry
//     GerarEventoEspecifico and a cache given through SetDadosCache are borrowed: the
//     generator never frees them (a caller that hands in a findings list frees it itself);
//   - the own cache (GetDadosCache without SetDadosCache), the string lists, the
//     demonstrative dictionary and the pension holders belong to the generator.
//
// Host callers that set properties by name (the manual generator) use the published names
// registered by the constructor; C++ callers use the accessors of the same names.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "QDRPackagesBase/uValidaEsquemaeSocial.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uStatusProcesso.h"
#include "VCL/Classes.h"
#include "VCL/Currency.h"
#include "uCaracteresXML.h"
#include "uClasses_QDR.h"
#include "uControleDemonstrativo.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtDadosEventoExcluir.h"
#include "uevtDadosEventoVinc.h"
#include "uevtDadosTerceiro.h"

class TCacheDadosEventos;
class TListaValoresPrevCompl;
// The event-file row manager (one row of KRH_ESOCIAL_TARQUIVO being written), defined with
// the recording code; PreencheEvento receives it.
class TKRH_ESOCIAL_TARQUIVOMGR;

using TArrayOfInteger = std::vector<int>;
// Passed checks of the registration screens (see AddNaoInconsistente); owned by the list.
using TListaNaoInconsistente = std::vector<std::unique_ptr<TInconformidade>>;

// eSocial categories of self-employed workers, who never wait for a registration event.
inline const std::vector<std::string> CategoriasAutonomos = {"701", "711", "712", "741", "751", "781", "903", "904"};
// Categories of cooperative members among the persons without employment bond.
inline const std::vector<std::string> cCategoriaCooperados = {"731", "734", "738"};

class TevtPadraoQDR : public TComponent {
public:
    // Creates the lists and the data holders and registers the published properties and
    // operations. No cache is attached and nothing is read from the database.
    explicit TevtPadraoQDR(TComponent* AOwner);
    ~TevtPadraoQDR() override;

    // ---- virtual operations, in the order of the host's virtual table ----

    // Event text of the change trace and of the admission-integration finding: the kind's code
    // in the table of event kinds ("S-2200" for an admission), "" for a kind without one.
    virtual std::string GetEventoStr();
    // Empresa.BDCODEMP.
    virtual int GetCodEmpresa();
    // Worker or record part of the event key, by kind ("_" + registration, CPF ...).
    virtual std::string GetInfoChave();
    // Asked by Execute for every linked entry: loads the employer and answers
    // GetEmpresaeSocial(prDeveOlharSemExpInicial). Overrides call the base first.
    virtual bool PodeExportar(bool prDeveOlharSemExpInicial);
    // Whether the auditor may run: the company takes part in eSocial and, for a
    // non-periodic kind outside an audit-only run, today is on or after the non-periodic start.
    virtual bool PodeValidar();
    // False in the base.
    virtual bool PodeExecutarValidacoesAuditorConformeObrigatoriedade();
    // True when the marker "C:\esocial2.5.qdr" exists (older pay-item and termination rules).
    virtual bool GetExportarProd();
    // Per worker row: whether Execute runs. True in the base.
    virtual bool PodeIniciarProcesso();
    // Whether the person is without employment bond at the event reference (through the cache).
    virtual bool ColConNVinculado();
    // Layout builders: the document text for the current linked entry, empty for none.
    virtual std::string GerarXMLAte_eSocial_1_0();
    virtual std::string GerarXML_eSocial_1_1();
    virtual std::string GerarXML_eSocial_1_2();
    // Base: the 1.2 text with "/v_S_01_02_00" replaced by "/v_S_01_03_00".
    virtual std::string GerarXML_eSocial_1_3();
    // Declared layout of the generator; nothing in the system calls it.
    virtual TVersaoLayout VersaoLayoutGerar();
    // Reference part of the event key, by kind ("_YYYYMM", "_YYYY", "_DDMMYYYY" or nothing).
    virtual std::string GetRefChaveCad();
    // Company query of the table driver (empty in the base).
    virtual std::string GetSqlEmpresasUsandoTabela(bool prDemitidos);
    virtual std::string GetTabela();
    // Query of the earlier events of the same key, newest first (empty in the base).
    virtual std::string GetSelectPosteriores();
    // Query of later change dates (column BDDATACOL) for audit-only entries (empty in the base).
    virtual std::string getSelectPosterioresAuditor();
    // Worker query of the worker driver.
    virtual std::string GetSqlColCon(bool prDemitidos);
    // The base's worker query without its order (company, worker): a generator that joins its
    // own entries to it orders the result itself.
    std::string SelectColConSemOrdem(bool prDemitidos);
    // Query of the third party CodigoTerceiro.
    virtual std::string GetSqlTer();
    // Bond start of the worker: the newest KRH_EMP_TCOL_VINCDIA date not after the
    // non-periodic start; 0 for a third party or when none.
    virtual TDateTime GetDataColInicial();
    virtual std::string GetSqlColFechamento();
    // Third parties of S-2399 runs started by the manual generator (empty in the base).
    virtual std::string GetSqlTerceiros();
    // Date from which the row may be sent: now when now is after the event date or the run
    // deletes, else the event date.
    virtual TDateTime GetDataEnviarEvt();
    // Secondary label of the progress window for a company row (empty in the base).
    virtual std::string GetDescBarra(TDAOFactory* prDao);
    // Whether DeveGerar compares the new document with the linked one. True in the base.
    virtual bool DeveVerificarDiferencaoXMLAnterior();
    // Loads Empresa for CodigoEmpresa at the event month (raised to the tables start).
    // Overrides call the base first and may read further columns.
    virtual void SetSQLEmpregador();
    // Loads the event data for the current linked entry (nothing in the base).
    virtual void SetSQLEvento();
    // Registration screens handed to the findings manager; the base sets one screen, 0.
    virtual void SetCadastroInc();
    // Stores prCodEmp in Empresa.BDCODEMPORIGINAL.
    virtual void SetDadosEmpresa(int prCodEmp, int prRef);
    // After an entry was recorded / after a new row was written / before GerarXML.
    virtual void AfterGravaXML();
    virtual void AfterGravaXMLBanco();
    virtual void BeforeGerarXML();
    // Stores what an event sent: for the new row (0) and for the linked row (its code).
    virtual void GravarExclusao(int prCodigo);
    // Fills the two form-field name lists (ListaCamposDevemGerarEventos and the exclusion
    // list); nothing in the base. Runs once, before the first use of the lists (C++ cannot
    // reach an override from the base constructor).
    virtual void DefineCamposMemoria();
    // Hooks of the table driver around Execute for a company row, and of the worker and
    // third-party drivers before a row is processed.
    virtual void AfterExecuteTabelas(TDAOFactory* prDao);
    virtual void BeforeExecuteTabelas(TDAOFactory* prDao);
    virtual void BeforeExecuteColCon(TDAOFactory* prDao);
    virtual void BeforeExecuteTerc(TDAOFactory* prDao);
    // Sets kind-specific columns of the event row being written. The framework's own
    // columns (centre, service taker, pay item, record keys, status texts, status, send
    // order, validity end, agenda) are set after it and win. Nothing in the base.
    virtual void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento);
    // Creates the progress window on the owner (or the owner's owner) when it is a form.
    virtual void CriarProgressao();
    // Writes the event row and its document; supersedes pending rows of the same key.
    virtual void GravarXMLBanco(const std::string& prXML);
    // True skips a worker row whose CPF was already generated in the run (false in the base).
    virtual bool GetGerouCol(const std::string& prCPF);
    // Resets that memory at the start of a worker run.
    virtual void pLimpaGerouCol();
    // Remembers the values of the owner form's controls as the baseline of ExisteAlteracaoEvento.
    virtual void GravarCamposMemoria();
    // Month (YYYYMM) from which changes of monthly data count (0 in the base).
    virtual int GetRefInicialDadoMensal();
    // Whether a change of prComponent counts for the event (true in the base).
    virtual bool ValidacaoDadoMensalouDiario(TComponent* prComponent);
    virtual bool IsCampoTabelaPrincipal(TComponent* prComponent);
    // The audit of the event: overrides call the base, clear Inconsistencias and, when
    // PodeValidar, let their auditor fill it. Execute reads the list, not the answer.
    virtual bool ValidaCampos(int prCadastro);
    // Hands values to the generator's auditor (nothing in the base).
    virtual void SetValuesValidationClass();
    // Event description shown in the progress window (empty in the base).
    virtual std::string GetDescricaoEvento();
    // Sets the event date of a table event from a reference / for the current worker row.
    virtual void SetDataEventoTabela(int prRef);
    virtual void SetDataEventoColCon();
    // The run cycle for the current company and worker.
    virtual void Execute();
    // Nothing in the system calls it.
    virtual void SetaCompetencia();
    // The document text for the current linked entry by the layout in force (1.2 when
    // "c:\layout_1_2.qdr" exists, else 1.3); empty when the kind builds none.
    virtual std::string GerarXML();
    // Adjusts the S-2206 effect date before recording (nothing in the base).
    virtual void DataEventoS2206();

    // ---- run drivers ----
    // Dispatch by kind: table kinds run ExecuteTabela(false), worker kinds
    // ExecuteColCon_Terc(false); any other kind does nothing.
    void ExecuteEvento();
    // Per company that uses the table.
    void ExecuteTabela(bool prDemitidos);
    // Per worker (or third party) of the company.
    void ExecuteColCon_Terc(bool prDemitidos);
    // The run of a kind the generation screen starts with Execute (the periodic kinds, the
    // labour-court processes, S-2221): Execute, holding the company's generation lock of the kind.
    void ExecuteDireto();
    // The workers (BDCODCOL) the kind's worker rows hold over the whole company, read as
    // ExecuteColCon_Terc reads them: a run restricted to a worker out of them has no row to take.
    std::set<int> ColaboradoresComLinhas(bool prDemitidos);
    // DataEvento := first day of the newest company month not after the tables start month.
    void SetDataEventoCertificado();

    // ---- run cycle ----
    // The linked entries of Execute; the entries belong to the generator.
    std::vector<TevtDadosEventoVinc*> GetEventosVinc();
    bool DeveGerar();
    bool GetAlteracao();
    // The date of a linked row of prDao (by kind: DataEvento, first day of BDREFARQ, or BDDATAEVENTO).
    TDateTime GetData(TDAOFactory* prDao);
    // prSql wrapped with the last sent event of each row's chain.
    std::string GetSqlDadosVinc(const std::string& prSql);

    // The select of a key's earlier events with the columns GetEventosVinc reads (BDCHAVE,
    // BDSTATUS, BDCODIGO, BDRECIBO, BDREFARQ, BDDATAEVENTO, BDCHAVETABELA, BDVERSAOXML,
    // BDMOTIVO and the document BDXML); what a GetSelectPosteriores returns.
    static std::string SelectEventosAnteriores(const TSelectEventosAnteriores& prSelect);

    // ---- document production ----
    TVersaoLayout VersaoLayoutDeveGerar();
    bool EhLayout_1_2();
    std::string GetIdEvento();
    // Asks the application server for an event Id with prCNPJSO when not empty, else prCNPJ.
    static std::string GetIdEventoClass(const std::string& prCNPJ, int prNatJur, const std::string& prCNPJSO);
    int GetIndRetif();
    std::string GetNrRecibo();
    int GetIndApuracao();
    std::string GetPerApur();
    // The employer's environment option (Empresa->GetOpcaoESocial()).
    int GetTpAmb();
    int GetProcEmi();
    std::string GetVerProc();
    int GetTpInsc();
    std::string GetNrInsc();
    // GetTpAmb() == 2 (restricted test environment).
    bool GetTipoAmbienteIsRestrita();
    // Well-formedness of a document text (not the schema).
    bool ValidaXML(const std::string& prXML);

    // ---- event-file recording ----
    // A new event-row key from the application server for Empresa.BDCODEMP.
    int GetChaveLancamento();
    // The same for the row of the event whose Id is prIdEvento: the key its sequence came from.
    int GetChaveLancamento(const std::string& prIdEvento);
    // Deletes the rows of company and kind from the event reference on (S-1000).
    void pExcluiEventoTabelaAguardandoReferencia(int prCodEmp, int prCodTipoEvt);
    // Supersedes the pending rows of prChaveEventoVinc in favour of prChave.
    void AtualizarRegistrosPendentes(const std::string& prChave, const std::string& prChaveEventoVinc);
    bool fSemEventoS2190();
    bool fSemEventoS2200();
    // Whether the same event (kind, key, reference prRef) was sent and waits for its return.
    bool fMesmoEventoAguardandoRetorno(const std::string& prChave, int prRef);
    bool fEhTransferenciaDestinoMatrizFilial();

    // ---- event key, references, dates and motives ----
    // "S-1000" ... "S-2501" for the kind; "" for a kind without a code text here.
    std::string GetTpArquivo();
    // Code text without "-", "_", company, GetInfoChave, GetRefChaveCad.
    std::string GetChaveArquivo();
    // YYYYMM of GetDataEvento (0 without a date).
    int GetRefEvento();
    // "yyyy-mm" of the event date.
    std::string GetRefEventoFormatado();
    // NovaValidadeRefFim as "yyyy-mm".
    std::string GetRefFimValidadeFormatado();
    // Validity end ("yyyy-mm") of the newest sent or integrated row of this kind, company and
    // reference (and pay item prCodVerb when above 0); "" when none.
    std::string GetRefFimValidadeTabelas(int prCodVerb);
    // The current linked entry's date during Execute, else DataEvento when above 0, else the
    // phase start of the kind.
    TDateTime GetDataEvento();
    TDateTime GetDataExportacaoInicial();
    // 11 November 2019.
    TDateTime GetDataNotaTecnica();
    // Text written to BDMOTIVO.
    std::string GetMotivo();

    // ---- form-field memory ----
    // Whether the user's edits since GravarCamposMemoria call for an event.
    bool ExisteAlteracaoEvento();
    void AddNaoInconsistente(int CODEMP, int CADASTRO, const std::string& EVENTO, int REF, const std::string& CHAVECAD,
                             const std::string& CAMPO);
    // Blanks every equal entry (they stay in the list).
    void DelNaoInconsistente(int CODEMP, int CADASTRO, const std::string& EVENTO, int REF, const std::string& CHAVECAD,
                             const std::string& CAMPO);
    // prDescricao + " Colaborador: " + code + " - " + name.
    std::string ComplementoInconformidade(const std::string& prDescricao);
    void CarregaCamposAlteracao();
    // Runs DefineCamposMemoria once; an override of GravarCamposMemoria that reads the name
    // lists without calling the base calls it first.
    void GaranteCamposMemoria();

    // ---- employer ----
    // The installation's personalisation code (read once per cache).
    int GetCodPersonalizacao();
    int GetCodigoPersonalizacao(TComponent* prOwner);

    // ---- company group and company status ----
    // Fills Empresas with the company group at the event reference (cached per run).
    void BuscaEmpresas();
    bool GetEmpresaeSocial(bool prDeveOlharSemExpInicial);
    bool GetEmpresaGrupo4();
    int GetEmpresaTabelas();
    bool GetEmpresaPFGrupo3(TDateTime prDataRescisao);
    bool TemPisCofins();
    // prCodEmp: comma-separated company codes built by the module (never user text).
    bool GetTransmitirDCTFWEB(const std::string& prCodEmp, const std::string& prRef);
    bool GetIndExcApuS1250(const std::string& prCodEmp, const std::string& prRef);
    // Registration number an establishment row of prDao sends (without punctuation).
    std::string GetInscEstab(TDAOFactory* prDao);
    bool GetTomador();

    // ---- worker status and registration numbers ----
    bool ColConVinculado();
    // The first main contract of the CPF in the group with disability at the event date; the
    // row stays open in ConsColContr() for the caller.
    bool ContrComCadCol();
    bool GetIsContribuinteEstag();
    bool GetPossuiEvento2299(const std::string& prCPF, int prRef);
    bool GetIsTerceiroCooperEvt(const std::string& prCPF, int prCategoria, bool prValidaCateg);
    bool GetIsTerceiroCooperTrans(int prCategoriaeSocial);
    TDateTime GetFiltroFerSit();
    bool GetAdmissaoCErro();
    // The "Colaborador sem admissão" finding (rule 235) or nullptr; the caller owns it.
    std::unique_ptr<TInconformidade> ValidaAdmissaoIntegrada();
    double AplicaReducaoSalJor(Currency prHoraJor, Currency prPercRed, TDateTime prDataFim);
    // Gives the worker (or cooperative third party) a registration number when it has none.
    void GeraMatricula();
    TSQLMGR* ConsColContr() const { return FConsColContr.get(); }

    // ---- worker event exclusion and re-export (uExclusaoColaboradoreSocial.cpp) ----
    // After the registration screen prTela deleted a history row of the worker (or of the
    // workers of MultiSelectColCon, here a condition on alias C of KRH_ESOCIAL_TCOLABORADOR) dated DataEvento (0: every
    // live event of the worker): each admission-family event that carried the row is marked excluded before sending
    // (status 4), excluded through the S-3000 generator when the row was its only reason, or generated again by the
    // generator of its kind. One unit of work; raises Exception for a screen that needs a date (2202, 2213) without
    // one, and when a kind's generator is not registered.
    void ExecuteExclusaoColCon(int prTela);
    // Generates the worker's admission again (S-2200, S-2300) and reloads its registration number.
    void ExportaColaborador();
    // The key texts a generator hands to another with its findings (company; worker for the
    // labour-court and later kinds); empty for the other kinds.
    TIndexFieldsKey GetArrayFKInconsistencia(bool prPorEvento);
    // The history column a screen's deleted row is keyed by ("" for an unknown screen).
    static std::string ColunaHistoricoDaTela(int prTela);
    // Whether a worker of the eSocial category has an employment bond (false for the categories
    // of workers without bond: 401, 7XX and 90X).
    static bool CategoriaComVinculo(int prCategoria);

    // ---- remuneration exclusion and payroll re-send marks (uExclusaoRemuneracaoeSocial.cpp) ----
    // The remuneration (S-1200, S-2299, S-2399) and payment (S-1210) events built from the
    // deleted demonstrative prIdDemonstrativo (or, with none, the payments of the linked
    // remuneration being stored) are excluded through the S-3000 generator or, for a
    // termination calculation (prTipoCalc 2 and above of an S-2299 / S-2399, prTipoEvt), generated
    // again by the generator of their kind; the other demonstratives of those events lose their
    // sent marks; a deleted calculation of another kind (prRefCalc set) only leaves its
    // recalculation mark. Everything in one unit of work; then the closing notice, when asked.
    void ExecuteExclusaoRemun(const std::string& prIdDemonstrativo, int prTipoCalc, int prTipoEvt, int prRefCalc);
    // The notice text of closed references ("" when none of prReferencias, "YYYYMM,YYYYMM", is
    // closed for the company): an annual closing counts only for an annual run.
    static std::string TextoAvisoFechamento(int prCodEmp, const std::string& prReferencias, bool prApuracaoAnual);

    // ---- complementary pension and utilities ----
    bool CarregaDAOLancPrevCompl(int prCodEmp, int prCodCol, int prRef);
    // Clears and re-keys the list by (company, worker, reference) on every change, then
    // loads that worker's values (none when it has no entries).
    void CarregaListaValoresPrevComp(int prCodEmp, int prCodCol, int prRef);
    TListaValoresPrevCompl* ListaValoresPrevComp() const { return FListaValoresPrevComp.get(); }
    // Writes prInformacao to "log_sql/<prNome>.txt" beside the program when that folder exists;
    // never fails. prNome is reduced to a plain file name.
    void GeraLog(const std::string& prNome, const std::string& prInformacao);
    // "1234.50": two decimals, a point, no grouping.
    std::string GetCurrencyToStr(Currency prCurrency);
    // "select * from TPAIS", shared through the cache.
    TSQLMGR* getDAOPaises();
    // eSocial marks on the owner form's images ("imESO" required, "imESF" optional).
    void CarregaImagemCampoEsocial();
    // Queues the automation run of the event generation ("plan|code|...|user"); raises
    // Exception on a malformed filter or a failed insert.
    static void GravaDadosThreadAutomacao(const std::string& prListaDeFiltrosThread);
    // The value text of a form control (edit, masked edit, check box, combo, radio group, memo).
    std::string GetValueSTRComponent(TComponent* prComponent);

    // ---- CPF shared by several companies (CAEPF head offices and branches) ----
    static bool GetValidacao_DocAuxCPFSetadoEmMaisEmpresas(int prEmpresas, const std::string& prCPF,
                                                           const std::string& prCAEPF,
                                                           TInconsistencias_QDR* prInconsistencia,
                                                           TComponent* prComponent, bool prValidaExpFeitaOutEmp);

    // ---- small services of the base ----
    // The cache of the run: the one given through SetDadosCache, else an own cache created on
    // first use and freed with the generator. Never nullptr.
    TCacheDadosEventos* GetDadosCache();
    // Uses a cache shared with other generators of the run (the caller keeps it).
    void SetDadosCache(TCacheDadosEventos* Value);
    // Adds a finding to Inconsistencias under its field name (the list takes it); nullptr is ignored.
    void AddInconsistencia(std::unique_ptr<TInconformidade> prObjInconf);
    // Frees every object of the list, then clears it.
    static void ClearStringList(TStringList* Value);
    bool GetIsTerceiro();
    bool IsPeriodico();
    bool IsNaoPeriodico(bool prSituacoes);
    // The owner's owner is the host's manual generation screen.
    bool IsEventoManual();
    // The owner is the host's collective-events rectification screen.
    bool IsRetificacaoEventosColetivos();
    // nullptr when NaoMostrarInc, else Inconsistencia.
    TInconsistencias_QDR* GetMostrarInc();

    // ---- published properties ----
    TevtDadosEmpresa* Empresa() const { return FDadosEmpresa; }
    void SetEmpresa(TevtDadosEmpresa* v) { FDadosEmpresa = v; }
    TevtDadosColCon* Colaborador() const { return FDadosColaborador; }
    void SetColaborador(TevtDadosColCon* v) { FDadosColaborador = v; }
    TevtDadosTerceiro* Terceiro() const { return FDadosTerceiro; }
    void SetTerceiro(TevtDadosTerceiro* v) { FDadosTerceiro = v; }
    int CodigoEmpresa() const { return FCodigoEmpresa; }
    void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
    int CodigoColaborador() const { return FCodigoColaborador; }
    void SetCodigoColaborador(int v) { FCodigoColaborador = v; }
    // SQL condition on the worker table (alias COL) built by host code, never user text.
    const std::string& MultiSelectColCon() const { return FMultiSelectColCon; }
    void SetMultiSelectColCon(const std::string& v) { FMultiSelectColCon = v; }
    int CodigoTerceiro() const { return FCodigoTerceiro; }
    void SetCodigoTerceiro(int v) { FCodigoTerceiro = v; }
    int CodigoDependente() const { return FCodigoDependente; }
    void SetCodigoDependente(int v) { FCodigoDependente = v; }
    TTipoArquivoeSocial TipoArquivo() const { return FTipoArquivoeSocial; }
    void SetTipoArquivo(TTipoArquivoeSocial v) { FTipoArquivoeSocial = v; }
    TDateTime DataEvento() const { return FDataEvento; }
    void SetDataEvento(TDateTime v) { FDataEvento = v; }
    TDateTime DataGravarEvento() const { return FDataGravarEvento; }
    void SetDataGravarEvento(TDateTime v) { FDataGravarEvento = v; }
    const std::string& Origem() const { return FOrigem; }
    void SetOrigem(const std::string& v) { FOrigem = v; }
    int CodigoEvento() const { return FCodigoEvento; }
    void SetCodigoEvento(int v) { FCodigoEvento = v; }
    bool Insert() const { return FInsert; }
    void SetInsert(bool v) { FInsert = v; }
    bool Delete() const { return FDelete; }
    void SetDelete(bool v) { FDelete = v; }
    bool ExportacaoInicial() const { return FExportacaoInicial; }
    void SetExportacaoInicial(bool v) { FExportacaoInicial = v; }
    bool Fechamento() const { return FFechamento; }
    void SetFechamento(bool v) { FFechamento = v; }
    bool ProcessoAuditor() const { return FProcessoAuditor; }
    void SetProcessoAuditor(bool v) { FProcessoAuditor = v; }
    bool NaoGerarAlteracao() const { return FNaoGerarAlteracao; }
    void SetNaoGerarAlteracao(bool v) { FNaoGerarAlteracao = v; }
    bool NaoGerarAdmissao() const { return FNaoGerarAdmissao; }
    void SetNaoGerarAdmissao(bool v) { FNaoGerarAdmissao = v; }
    // Findings of the current event: text = field name, object = the finding (owned).
    TStringList* Inconsistencias() const { return FInconsistencias.get(); }
    TListaNaoInconsistente& NaoInconsistente() { return FNaoInconsistente; }
    bool AltPosteriores() const { return FAltPosteriores; }
    void SetAltPosteriores(bool v) { FAltPosteriores = v; }
    bool AltDiario() const { return FAltDiario; }
    void SetAltDiario(bool v) { FAltDiario = v; }
    int CodCentroCusto() const { return FCodCentroCusto; }
    void SetCodCentroCusto(int v) { FCodCentroCusto = v; }
    int CodTpcc() const { return FCodTpcc; }
    void SetCodTpcc(int v) { FCodTpcc = v; }
    int CodVerba() const { return FCodVerba; }
    void SetCodVerba(int v) { FCodVerba = v; }
    int CodVerbaNeg() const { return FCodVerbaNeg; }
    void SetCodVerbaNeg(int v) { FCodVerbaNeg = v; }
    int CodProcesso() const { return FCodProcesso; }
    void SetCodProcesso(int v) { FCodProcesso = v; }
    int TipoProcesso() const { return FTipoProcesso; }
    void SetTipoProcesso(int v) { FTipoProcesso = v; }
    int ChaveCAT() const { return FChaveCAT; }
    void SetChaveCAT(int v) { FChaveCAT = v; }
    int ChaveASO() const { return FChaveASO; }
    void SetChaveASO(int v) { FChaveASO = v; }
    int ChavePPP() const { return FChavePPP; }
    void SetChavePPP(int v) { FChavePPP = v; }
    int ChaveEToxic() const { return FChaveEToxic; }
    void SetChaveEToxic(int v) { FChaveEToxic = v; }
    TevtDadosEventoVinc* GerarEventoEspecifico() const { return FGerarEventoEspecifico; }
    void SetGerarEventoEspecifico(TevtDadosEventoVinc* v) { FGerarEventoEspecifico = v; }
    const TArrayOfInteger& CadastroInc() const { return FCadastroInc; }
    void DefineCadastroInc(const TArrayOfInteger& v) { FCadastroInc = v; }
    const TIndexFieldsKey& IndexFieldKeysInc() const { return FIndexFieldKeysInc; }
    void DefineIndexFieldKeysInc(const TIndexFieldsKey& v) { FIndexFieldKeysInc = v; }
    // The host's findings list shown to the user; borrowed, may be nullptr.
    TInconsistencias_QDR* Inconsistencia() const { return FInconformidade; }
    void SetInconsistencia(TInconsistencias_QDR* v) { FInconformidade = v; }
    bool NaoMostrarInc() const { return FNaoMostrarInc; }
    void SetNaoMostrarInc(bool v) { FNaoMostrarInc = v; }
    bool MostrarIncCadastro() const { return FMostrarIncCadastro; }
    void SetMostrarIncCadastro(bool v) { FMostrarIncCadastro = v; }
    bool NaoVerificarInc() const { return FNaoVerificarInc; }
    void SetNaoVerificarInc(bool v) { FNaoVerificarInc = v; }
    TfrStatusProcesso* BarraProgressao() const { return FBarraProgressao; }
    void SetBarraProgressao(TfrStatusProcesso* v) {
        FBarraProgressao = v;
        FBarraAbertaNaRodada = false;
    }
    bool ForcarInclusao() const { return FForcarInclusao; }
    void SetForcarInclusao(bool v) { FForcarInclusao = v; }
    bool IsAdmissaoDep() const { return FIsAdmissaoDep; }
    void SetIsAdmissaoDep(bool v) { FIsAdmissaoDep = v; }
    bool NaoExcluirAdmissao() const { return FNaoExcluirAdmissao; }
    void SetNaoExcluirAdmissao(bool v) { FNaoExcluirAdmissao = v; }
    bool NaoMostrarBarra() const { return FNaoMostrarBarra; }
    void SetNaoMostrarBarra(bool v) { FNaoMostrarBarra = v; }
    bool RegerandoEvento() const { return FRegerandoEvento; }
    void SetRegerandoEvento(bool v) { FRegerandoEvento = v; }
    bool MostrarMensagemFechamento() const { return FMostrarMensagemFechamento; }
    void SetMostrarMensagemFechamento(bool v) { FMostrarMensagemFechamento = v; }
    bool ApresentouMensagemFechamento() const { return FApresentouMensagemFechamento; }
    void SetApresentouMensagemFechamento(bool v) { FApresentouMensagemFechamento = v; }
    const std::string& ReferenciasFechamento() const { return FReferenciasFechamento; }
    void SetReferenciasFechamento(const std::string& v) { FReferenciasFechamento = v; }
    int ReferenciaEvento() { return GetRefEvento(); }
    TDateTime DataNotaTecnica() { return GetDataNotaTecnica(); }
    int TipoAmbiente() { return GetTpAmb(); }
    TDateTime FiltroFeriasSituacao() { return GetFiltroFerSit(); }
    bool ApuracaoAnual() const { return FApuracaoAnual; }
    void SetApuracaoAnual(bool v) { FApuracaoAnual = v; }
    bool Exportou() const { return FExportou; }
    void SetExportou(bool v) { FExportou = v; }
    bool ValidaCertificado() const { return FValidaCertificado; }
    void SetValidaCertificado(bool v) { FValidaCertificado = v; }
    bool NaoExportarAgregados() const { return FNaoExportarAgregados; }
    void SetNaoExportarAgregados(bool v) { FNaoExportarAgregados = v; }
    // For a caller that runs this object's worker runs one after the other, each of other
    // workers than the one before or of the same worker, and waits itself for the commit going
    // on before it counts or ends (a table change regenerating its workers' events): each
    // event's commit goes on beside the next run's reads, whatever ConfirmaEventoAoFundo says,
    // and a worker run does not wait for its last one at its end.
    void SetConfirmacaoAoFundoDoChamador(bool v) { FConfirmacaoAoFundoDoChamador = v; }
    bool GerouEventonaTabela() const { return FGerouEventonaTabela; }
    void SetGerouEventonaTabela(bool v) { FGerouEventonaTabela = v; }
    bool ApenasValidar() const { return FApenasValidar; }
    void SetApenasValidar(bool v) { FApenasValidar = v; }
    // Codes of the company group separated by ", ", for SQL in-lists.
    const std::string& Empresas() const { return FEmpresas; }
    void SetEmpresas(const std::string& v) { FEmpresas = v; }
    TDateTime DataInicialColaborador() { return GetDataColInicial(); }
    // Keeps Execute from recording, as ApenasValidar does (the manual generator's validation pass).
    bool SomenteValidacaoAudGerarManual() const { return FSomenteValidacaoAudGerarManual; }
    void SetSomenteValidacaoAudGerarManual(bool v) { FSomenteValidacaoAudGerarManual = v; }
    bool GeraVerbaProcesso() const { return FGeraVerbaProcesso; }
    void SetGeraVerbaProcesso(bool v) { FGeraVerbaProcesso = v; }
    const std::string& DataFechamento() const { return FDataFechamento; }
    void SetDataFechamento(const std::string& v) { FDataFechamento = v; }
    bool TransferenciaSituacao() const { return FTransferenciaSituacao; }
    void SetTransferenciaSituacao(bool v) { FTransferenciaSituacao = v; }
    // The S-2206 effect date as "mm-dd-yyyy" (the host's American form), "" when none.
    const std::string& DataEfeitoS2206() const { return FDataEfeitoS2206; }
    void SetDataEfeitoS2206(const std::string& v) { FDataEfeitoS2206 = v; }
    bool DeveGerarVerbRescGP3() const { return FDeveGerarVerbRescGp3; }
    void SetDeveGerarVerbRescGP3(bool v) { FDeveGerarVerbRescGp3 = v; }
    int NovaValidadeRefFim() const { return FNovaValidadeRefFim; }
    void SetNovaValidadeRefFim(int v) { FNovaValidadeRefFim = v; }
    int CodTreinamento() const { return FCodTreinamento; }
    void SetCodTreinamento(int v) { FCodTreinamento = v; }
    bool NovaValidadeInclusao() const { return FNovaValidadeInclusao; }
    void SetNovaValidadeInclusao(bool v) { FNovaValidadeInclusao = v; }
    bool RetEventoVincProcess() const { return FRetEventoVincProcess; }
    void SetRetEventoVincProcess(bool v) { FRetEventoVincProcess = v; }
    bool GerarFAPEvtTabEstab() const { return FGerarFAPEvtTabEstab; }
    void SetGerarFAPEvtTabEstab(bool v) { FGerarFAPEvtTabEstab = v; }
    const std::string& MotivoEventoServidor() const { return FMotivoEventoServidor; }
    void SetMotivoEventoServidor(const std::string& v) { FMotivoEventoServidor = v; }
    bool GeraEventoServidor() const { return FGeraEventoServidor; }
    void SetGeraEventoServidor(bool v) { FGeraEventoServidor = v; }
    const std::string& TetoRemunRubrica() const { return FTetoRemunRubrica; }
    // Also marks the value as changed (FMudouTetoRemunRubrica).
    void SetTetoRemunRubrica(const std::string& v);
    bool GerarCNPJProp() const { return FGerarCNPJProp; }
    void SetGerarCNPJProp(bool v) { FGerarCNPJProp = v; }
    bool Tomador() { return GetTomador(); }
    bool CorrecaoAutomatica() const { return FCorrecaoAutomatica; }
    void SetCorrecaoAutomatica(bool v) { FCorrecaoAutomatica = v; }
    int CodAgenBrenix() const { return FCodAgenBrenix; }
    void SetCodAgenBrenix(int v) { FCodAgenBrenix = v; }
    bool AguardandoEvento() const { return FAguardandoEvento; }
    void SetAguardandoEvento(bool v) { FAguardandoEvento = v; }
    int ControlaEnvioEVTS2500() const { return FControlaEnvioEVTS2500; }
    void SetControlaEnvioEVTS2500(int v) { FControlaEnvioEVTS2500 = v; }
    const std::string& CpfColaborador() const { return FCpfColaborador; }
    void SetCpfColaborador(const std::string& v) { FCpfColaborador = v; }
    // Form fields whose change requires an event (declared by DefineCamposMemoria).
    TStringList* ListaCamposDevemGerarEventos();
    int CodColeConsig() const { return FCodColeConsig; }
    void SetCodColeConsig(int v) { FCodColeConsig = v; }
    int CodEmpeConsig() const { return FCodEmpeConsig; }
    void SetCodEmpeConsig(int v) { FCodEmpeConsig = v; }

    // Read access for the registration screens and tests.
    TStringList* ListaCamposNAODevemGerarEventos() const { return FListaCamposNAODevemGerarEventos.get(); }
    TStringList* ListaValoresCampos() const { return FListaValoresCampos.get(); }
    TStringList* ListaDiferencas() const { return FListaDiferencas.get(); }
    int RefInicioValidacaoAlteracao() const { return FRefInicioValidacaoAlteracao; }
    TevtDadosEventoVinc* EventoVincAtual() const { return FEventoVincAtual; }
    bool ExisteInconformidades() const { return FExisteInconformidades; }
    TStringList* SCriptInconformidades() const { return FSCriptInconformidades.get(); }
    TStringList* ScriptDemonstrativos() const { return FScriptDemonstrativos.get(); }
    TDictionaryQDR<std::string, TControleDemonstrativo*>& IdeDmDev() { return *FIdeDmDev; }

protected:
    // Backing fields of the properties (derived generators and the findings code read them directly).
    TevtDadosEmpresa* FDadosEmpresa = nullptr;
    TevtDadosColCon* FDadosColaborador = nullptr;
    TevtDadosTerceiro* FDadosTerceiro = nullptr;
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
    std::string FMultiSelectColCon;
    int FCodigoTerceiro = 0;
    int FCodigoDependente = 0;
    TTipoArquivoeSocial FTipoArquivoeSocial = taesNenhum;
    TDateTime FDataEvento = 0;
    TDateTime FDataGravarEvento = 0;
    std::string FOrigem;
    int FCodigoEvento = 0;
    bool FInsert = false;
    bool FDelete = false;
    bool FExportacaoInicial = false;
    bool FFechamento = false;
    bool FProcessoAuditor = false;
    bool FNaoGerarAlteracao = false;
    bool FNaoGerarAdmissao = false;
    std::unique_ptr<TStringList> FInconsistencias;
    TListaNaoInconsistente FNaoInconsistente;
    bool FAltPosteriores = false;
    bool FAltDiario = false;
    int FCodCentroCusto = 0;
    int FCodTpcc = 0;
    int FCodVerba = 0;
    int FCodVerbaNeg = 0;
    int FCodProcesso = 0;
    int FTipoProcesso = 0;
    int FChaveCAT = 0;
    int FChaveASO = 0;
    int FChavePPP = 0;
    int FChaveEToxic = 0;
    TevtDadosEventoVinc* FGerarEventoEspecifico = nullptr;
    TArrayOfInteger FCadastroInc;
    TIndexFieldsKey FIndexFieldKeysInc;
    TInconsistencias_QDR* FInconformidade = nullptr;  // the findings list Inconsistencia (borrowed)
    bool FNaoMostrarInc = false;
    bool FMostrarIncCadastro = false;
    bool FNaoVerificarInc = false;
    TfrStatusProcesso* FBarraProgressao = nullptr;
    bool FBarraAbertaNaRodada = false;  // opened by CriarProgressao, not handed in
    bool FForcarInclusao = false;
    bool FIsAdmissaoDep = false;
    bool FNaoExcluirAdmissao = false;
    bool FNaoMostrarBarra = false;
    bool FRegerandoEvento = false;
    bool FMostrarMensagemFechamento = false;
    bool FApresentouMensagemFechamento = false;
    std::string FReferenciasFechamento;
    bool FApuracaoAnual = false;
    bool FExportou = false;
    bool FValidaCertificado = false;
    bool FNaoExportarAgregados = false;
    bool FGerouEventonaTabela = false;
    bool FApenasValidar = false;
    std::string FEmpresas;
    bool FSomenteValidacaoAudGerarManual = false;
    bool FGeraVerbaProcesso = false;
    std::string FDataFechamento;
    bool FTransferenciaSituacao = false;
    std::string FDataEfeitoS2206;
    bool FDeveGerarVerbRescGp3 = false;
    int FNovaValidadeRefFim = 0;
    int FCodTreinamento = 0;
    bool FNovaValidadeInclusao = false;
    bool FRetEventoVincProcess = false;
    bool FGerarFAPEvtTabEstab = false;
    std::string FMotivoEventoServidor;
    bool FGeraEventoServidor = false;
    std::string FTetoRemunRubrica = "N";
    bool FGerarCNPJProp = false;
    bool FCorrecaoAutomatica = false;
    int FCodAgenBrenix = 0;
    bool FAguardandoEvento = false;
    int FControlaEnvioEVTS2500 = 0;
    std::string FCpfColaborador;
    int FCodColeConsig = 0;
    int FCodEmpeConsig = 0;

    // Fields that are not published.
    TCacheDadosEventos* FDadosCache = nullptr;            // the cache in use (given or own)
    std::unique_ptr<TCacheDadosEventos> wCriaDadosCache;  // the own cache, when one was made
    TevtDadosEventoVinc* FEventoVincAtual = nullptr;      // the entry Execute is processing
    std::unique_ptr<TStringList> FSCriptInconformidades;  // findings statements of the audit
    std::unique_ptr<TStringList> FListaCamposDevemGerarEventos;
    std::unique_ptr<TStringList> FListaCamposNAODevemGerarEventos;
    std::unique_ptr<TStringList> FListaValoresCampos;  // objects: the controls (not owned)
    std::unique_ptr<TStringList> FListaDiferencas;     // objects: the controls (not owned)
    int FRefInicioValidacaoAlteracao = -1;
    bool FExisteInconformidades = false;
    bool FMudouTetoRemunRubrica = false;
    std::unique_ptr<TDictionaryQDR<std::string, TControleDemonstrativo*>> FIdeDmDev;  // owns its values
    std::unique_ptr<TStringList> FScriptDemonstrativos;
    TSQLMGR* FDaoPaises = nullptr;  // held by the cache
    std::unique_ptr<TSQLMGR> FConsColContr;
    std::unique_ptr<TSQLMGR> FDAOLancPrevCompl;
    std::unique_ptr<TListaValoresPrevCompl> FListaValoresPrevComp;
    // Layout rebuilds of this generator object; only grows.
    int FQtdValida = 0;
    // The driver rows of the worker run being walked (nullptr outside it); its cursor stands
    // on the current worker.
    TSQLMGR* FLinhasRodada = nullptr;
    // SetConfirmacaoAoFundoDoChamador.
    bool FConfirmacaoAoFundoDoChamador = false;
    // Worker and direct runs of a company going on in this object (ExecuteColaboradores,
    // ExecuteDireto): their events may have their commit go on beside the next one's.
    int FRodadasEmpresa = 0;
    // A table run of this object whose events commit beside the next company's
    // (ConfirmaTabelaAoFundo): the run waits itself before a row of the company whose commit
    // goes on, so Execute does not wait for an event of no person.
    bool FTabelaAoFundo = false;

    // A walk over the driver rows ended (however it ended): what was read ahead for it goes.
    virtual void AoFimDasLinhasRodada() {}
    // The kind's events of a company run may have their commit go on while the next person is
    // read and stored beside it (TConexaoQDR::ConfirmarUnidadeAoFundo, TUnidadeTrabalho::TAoLado):
    // every worker and direct run does, since one person's event touches no row another
    // person's event reads. Execute waits for the commit before an event of the same person,
    // of no person (the employer's and the table events, which read what the one before
    // stored), or after an event whose storing stored others (follow-ups, a missing pay item);
    // the worker run also before a worker of the same CPF or registration number; every run
    // at its end.
    virtual bool ConfirmaEventoAoFundo() { return FRodadasEmpresa > 0 || FTabelaAoFundo; }
    // Whether a table run of the kind (ExecuteTabela, outside any unit of work and any other
    // generator) may have each event's commit go on while the next company's row is read and
    // its event stored: a kind whose row hooks and audit read and write only the rows of the
    // row's own employer. A row of the employer whose commit goes on waits for it first.
    virtual bool ConfirmaTabelaAoFundo() const { return false; }
    // The event whose commit goes on, as its failure names it: kind and worker, else its key.
    std::string DescricaoEventoConfirmando();
    // The bond start a driver row gives: its transfer date, else its admission date.
    static TDateTime InicioVinculoDaLinha(TSQLMGR* prLinhas);
    // The transfer date that filters the worker's leaves and vacations instead of the event
    // date (0 when none applies).
    TDateTime TransferenciaDoFiltro(int prEmpresa, int prColaborador);

private:
    void PublicaPropriedades();
    // The parts of ExecuteColCon_Terc: the manual generator's third party (true when one was
    // taken; prParar when its hook stopped the run), its run, and the run over the workers.
    bool ExecuteTerceiroManual(bool prComBarra, bool& prParar);
    void CarregaTerceiroManual(TSQLMGR* prDao);
    bool ExecuteTerceiro(TSQLMGR* prDao, bool prComBarra);
    void ExecuteColaboradores(bool prDemitidos, bool prComBarra);
    TSQLMGR* AbreLinhasColaboradores(bool prDemitidos, std::unique_ptr<TSQLMGR>& prDono);
    bool CarregaColaboradorDaLinha(TSQLMGR* prDao, int prRefLinhas, bool prExigeAdmissaoECategoria);
    bool FCamposMemoriaDefinidos = false;
    // The company and query month whose rows Empresa holds (-1: none loaded).
    int FRefEmpregadorCarregado = -1;

    // ---- run cycle, XML and recording: members added by the run-cycle code ----
public:
    // Rebuilds of one event's document while it is not well-formed. After them the event
    // gets an error finding ("Documento XML mal formado") and GerarXML answers empty, so
    // that nothing is recorded. Counted per event (FQtdValida still counts them all).
    static constexpr int cRecriacoesDocumento = 6;
    // Event rows this generator object has written (each GravarXMLBanco that committed).
    int QtdEventosGravados() const { return FQtdEventosGravados; }
    // Event rows the follow-up generators this object ran stored and kept (0 for most kinds).
    virtual int QtdEventosVinculadosGravados() const { return 0; }
    // The follow-up rows that stayed stored: what the kind counts, less what a failed unit
    // of work of this object rolled back with the event that ran them.
    int QtdVinculadosMantidos() const { return QtdEventosVinculadosGravados() + FAjusteVinculados; }
    // The document of the entry Execute is processing ("" outside Execute or when none).
    const std::string& XMLAtual() const { return FXMLAtual; }
    // Event keys whose document this generator object refused to store (ill-formed, a
    // character XML cannot carry, or refused by the published schema); each has its error
    // finding.
    int QtdDocumentosRejeitados() const { return FQtdDocumentosRejeitados; }
    // Event keys this generator object did not store (or, auditing only, would not store)
    // because their audit found an error, and workers a run could not take (no admission
    // date, no category); each has its error finding.
    int QtdEventosBarrados() const { return static_cast<int>(FChavesBarradas.size()); }
    // Records the error finding of a worker the run cannot take, saying why (prMotivo, a
    // sentence), and counts it among the stopped events.
    void RegistraColaboradorNaoTomado(const std::string& prMotivo);
    // Deletes those findings of the company (of one worker when prColaborador > 0).
    void ApagaColaboradoresNaoTomados(int prEmpresa, int prColaborador);
    // Counts, as this run's own, the documents a follow-up generator refused and the events
    // its audit stopped, so that the run's summary does not pass over them.
    void IncorporaRecusasDoSeguimento(const TevtPadraoQDR& prSeguimento);

protected:
    // Before the row of an S-1200, S-2299 or S-2399 is written, inside its unit of work:
    // the exclusion of the payments of the remuneration it replaces (ExecuteExclusaoRemun
    // with no demonstrative).
    virtual void ExcluiRemuneracaoAoGravar();
    // The header lines of the findings (IndexFieldKeysInc) for the current company and worker.
    void MontaCabecalhoInconformidades();

private:
    // The builder of the layout in force, without the well-formedness check.
    std::string GerarXMLDoLeiaute();
    // The error finding of a document that stayed ill-formed, recorded and shown at once.
    void RegistraDocumentoMalFormado(const std::string& prMensagem);
    // The error finding of a document whose text holds a character XML cannot carry.
    void RegistraCaractereInvalido(const TCaractereInvalidoXML& prInvalido);
    // True when the published schema of the document's kind and layout accepted it (prResultado,
    // the schema check's answer); else one error finding per refused element (named, in
    // Portuguese) and false.
    bool ConfereEsquemaPublicado(const TResultadoEsquemaeSocial& prResultado);
    // Deletes the document findings an earlier refused document of this key left behind.
    void ApagaAchadosDocumentoCorrigidos();
    // A document finding of the current event, without its description.
    TInconformidade AchadoDocumento(const std::string& prCampo, const std::string& prNome);
    // Records again the findings of the current document (after the event's audit, which
    // may have deleted the event's findings).
    void ReafirmaAchadosDocumento();
    // Records a document finding, shows it, and keeps it for ReafirmaAchadosDocumento.
    void RegistraAchadoDocumento(const TInconformidade& prAchado);
    // A new linked entry (status 0, code 0) of the current event date, owned by the generator.
    TevtDadosEventoVinc* NovaEntradaVinc();
    // The start of a run of a driver: what this object keeps of its last run (its own cache,
    // the employer loaded) is read again. A cache handed in by a caller is the caller's run.
    void IniciaRodada();
    // The company that answers for prCodEmp in eSocial: its head office when that is active.
    int EmpresaResponsavelESocial(int prCodEmp);
    // The phase rows and employer rows of the run's employers, read in one query each into
    // the run's cache, for SetSQLEmpregador to take each company's row from there once.
    void CarregaEmpregadoresDaRodada(const std::set<int>& prEmpresas);
    // The debug copy of a recorded document; never fails.
    void GravaCopiaDepuracao(const std::string& prXML);
    // Stores the current document with its exclusions and write-backs in one unit of work;
    // on a failure nothing of it is kept and the run's counters stay as they were.
    void GravarComRetornos(const TevtDadosEventoVinc& prEntrada);
    // The run cycle's audit of the current entry, in the form the run asks for; false when it stops
    // the event.
    bool AuditaEntrada(bool prSomenteAuditoria, bool prRegeracaoManual, bool prRestrita, bool prExportar);
    // BDORIGEM: Origem, else the first name in the owner chain from the generator.
    std::string GetOrigemEvento();
    // BDDATAENVIAREVT: GetDataEnviarEvt raised to the floor of the employer's phase group.
    TDateTime GetDataEnviarEvtGrupo();

    std::string FXMLAtual;           // the document of the current entry
    std::string FXMLBemFormado;      // the last document the checks found well-formed
    std::string FIdBemFormado;       // its event Id, as the schema check's parser read it
    std::string FMensagemValidaXML;  // the parser's reason of the last failed check
    int FQtdEventosGravados = 0;
    int FQtdDocumentosRejeitados = 0;
    int FAjusteVinculados = 0;                       // follow-up rows counted by the kind but rolled back
    std::vector<TInconformidade> FAchadosDocumento;  // of the document GerarXML built last
    std::set<std::string> FAchadosMostrados;         // document findings already on the user's list
    // The company (of the run's kind) found with no document finding stored, and the count of
    // document findings this process had written then: while both hold, a passed document has
    // nothing to clear and asks nothing.
    int FEmpresaSemAchadosDocumento = -1;
    uint64_t FGravadosSemAchadosDocumento = 0;
    std::set<std::string> FChavesRejeitadas;             // event keys whose document was refused
    std::set<std::string> FChavesBarradas;               // event keys stopped by an audit error
    std::vector<TevtDadosEventoVinc*> FEntradasCriadas;  // entries made by GetEventosVinc (children)
    // ---- end of run cycle block ----
};
