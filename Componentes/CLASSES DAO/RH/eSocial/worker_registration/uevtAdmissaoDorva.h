// Generator of the admission event (S-2200): for one worker of a company, the worker's
// situation at the event read in twelve queries (opened through the run's cache and reused
// for every worker and generator of the class), the accessors every worker event reads the
// worker through, the document in layouts S-1.2 and S-1.3, the record of what was sent and
// the follow-up events an admission calls for (S-2190 refresh, S-2205 of later dependants,
// S-2230, S-2299, S-2298), each reached through the table of event kinds.
//
// Ownership: the queries belong to the run's cache (the generator keeps pointers); the
// dependants, schedule and training lists own their objects; follow-up generators are owned
// by this generator for the length of their run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "QDRPackagesComponents/uDependente.h"
#include "VCL/Currency.h"
#include "uevtPadraoQDR.h"

// The worker query of the admission run (uevtAdmissaoDorva_Consultas.cpp).
struct TTextoConsultaNomeado;
class TBlocoConsultaColaboradores;

class TClientDataSetQDR;
class TXMLNoeSocial;
class TaudAdmissaoDorva;

using TArrayTDependetes = std::vector<TDependente>;

class TevtAdmissaoDorva : public TevtPadraoQDR {
public:
    explicit TevtAdmissaoDorva(TComponent* AOwner);
    ~TevtAdmissaoDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // ---- framework hooks ----
    // Inherited, and the event reference is the worker's initial reference (or the contract
    // date is the bond start), and a transfer (type 7) happened before the non-periodic start.
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    bool PodeValidar() override;
    bool GetExportarProd() override;  // false
    // Regenerations always; else a bonded worker on its start date, a transfer origin on or
    // after the non-periodic start, a transfer destination before it.
    bool PodeIniciarProcesso() override;
    void AoFimDasLinhasRodada() override;
    bool ConfirmaEventoAoFundo() override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    // The S-2190 refresh (once), the settled document, then the S-2205 of the dependants
    // entering after the event's month (once): rebuilds of an ill-formed text repeat neither.
    std::string GerarXML() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // The one earlier row of the worker that becomes the linked entry.
    std::string GetSelectPosteriores() override;
    // Event date less 30 days, held to the non-periodic start (S-2200 only), not before now.
    TDateTime GetDataEnviarEvt() override;
    // Opens the twelve worker queries for the current worker and event.
    void SetSQLEvento() override;
    void SetCadastroInc() override;  // 2201
    // S-2230, S-2299 and S-2298 of a worker without an integrated S-2200 (S-2200 only).
    void AfterGravaXML() override;
    // What the event sent into KRH_ESOCIAL_TCOLABORADOR / KRH_ESOCIAL_TDEPENDENTE, in the
    // event's unit of work; raises EDatabaseError when the script fails.
    void GravarExclusao(int prCodigo) override;
    void DefineCamposMemoria() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;  // BDDESCRICAO = name
    int GetRefInicialDadoMensal() override;
    bool ValidacaoDadoMensalouDiario(TComponent* prComponent) override;
    // The inherited checks, then the findings list cleared and, when PodeValidar, the
    // admission auditor's findings; true when the list holds a finding.
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    // Initial reference of the worker (cached per bond start) and the event date.
    void SetDataEventoColCon() override;
    int QtdEventosVinculadosGravados() const override { return FQtdVinculadosGravados; }
    // End of a fixed-term contract (0 when none).
    virtual TDateTime GetDtTerm();

    // ---- public services ----
    int GetRefInc(int prCadastro);
    int GetRefIniCol();
    int GetProcEmi() { return 1; }
    std::string GetVerProc() { return TevtPadraoQDR::GetVerProc(); }
    int GetTpAmb() { return TevtPadraoQDR::GetTpAmb(); }
    bool InsertSignature() const { return false; }
    bool IsCadastroColaborador();
    bool IsCadastroContribuinte();
    bool IsCadastroDependente();
    void pSetEmpresas();
    void SetArrayDependentesAuditor();
    std::string ComplementoInconformidade(const std::string& prDescricao);
    void pValidaDpns() {}
    bool DeveGerarFGTS();
    void GerarS2205FuturoDep();
    // Training codes of the event ("1, 2"); parsed as integers (a key that is not one raises).
    std::string CodTreinamentos();
    // Whether the follow-up kind prCodigo may run: always outside an initial export; in one,
    // when "c:\exportarinicial.qdr" is missing or lists the code (any case).
    bool fDeveGerarEvento(const std::string& prCodigo);

    // ---- preliminary admission (S-2190) ----
    bool VerificaLayoutPreliminar();
    void AtualizaAdmPreliminar(int prCodEmp, int prCodCol);
    void geraEventoAdmPreliminar(int prCodEmp, int prCodCol, TDateTime prData);

    // ---- special hourly salaries ----
    // The rate history of the workers prColaborador of companies prEmpresa (code lists "1, 2",
    // parsed as integers), latest per rate code on or before prDataFinalFiltro when only it
    // is given, after prDataInicialFiltro when only it is, every change between both. prCDS
    // gets a new data set owned by prOwner when rows were found; left unchanged otherwise.
    // prFiltroOutros is an extra condition written by the module's own code (never user text).
    static void SetListaSalarioHoristaEspecial(const std::string& prEmpresa, const std::string& prColaborador,
                                               TDateTime prDataInicialFiltro, TDateTime prDataFinalFiltro,
                                               const std::string& prFiltroOutros, TClientDataSetQDR*& prCDS,
                                               TComponent* prOwner);

    // ---- accessors: worker query ----
    std::string GetBairroBRA();
    std::string GetBairroEXT() { return GetBairroBRA(); }
    std::string GetCategoriaCNH();
    std::string GetCodFuncao();
    std::string GetCodPostal();
    std::string GetComplementoBRA();
    std::string GetComplementoEXT() { return GetComplementoBRA(); }
    std::string GetDDDAlternat();
    std::string GetDDDPrinc();
    std::string GetDescTFuc();
    std::string GetDescTFucCargoComis();
    std::string GetDscLogradBRA();
    std::string GetDscLogradEXT() { return GetDscLogradBRA(); }
    std::string GetDscTpJorn();
    std::string GetEmailAlternat();
    std::string GetEmailPrinc();
    std::string GetMatricula();
    std::string GetNaturalidade();
    std::string GetUF() { return GetNaturalidade(); }
    std::string GetNmCidEXT();
    std::string GetNmMae();
    std::string GetNmPai();
    std::string GetNMTrab();
    std::string GetNrCTPS();
    std::string GetNrOC();
    std::string GetNrProcJud();
    std::string GetNrProcJudAlva() { return GetNrProcJud(); }
    std::string GetNrRegCNH();
    std::string GetNrRG();
    std::string GetNrRIC();
    std::string GetNrRNE();
    std::string GetObjDet();
    std::string GetObservacao();
    std::string GetOrgaoEmissorOC();
    std::string GetOrgaoEmissorRG();
    std::string GetOrgaoEmissorRIC();
    std::string GetOrgaoEmissorRNE();
    std::string GetPercBaseComiss();
    std::string GetSerieCTPS();
    std::string GetTpLogradBRA();
    std::string GetUFBRA();
    std::string GetUFCNH();
    std::string GetUFCTPS();
    std::string GetUFRG();
    std::string GetMatriculaRT();
    std::string GetNumeroProcessoRT();
    int GetCategoria();
    int GetCBO();
    int GetCodCBO() { return GetCBO(); }
    int GetClassTrabEstrang();
    int GetExtCondIngresso() { return GetClassTrabEstrang(); }
    int GetCodCateg();
    int GetCodCBOCargoComis();
    int GetCodCidade();
    int GetCodFun();
    int GetCodMunic();
    int GetCodMunicBRA();
    int GetCodPaisNas();
    int GetCodPlaFuc();
    int GetCodProcesso();
    int GetCodSindTrab();
    int GetSindicato() { return GetCodSindTrab(); }
    int GetCodSituacao();
    int GetCodTFuc();
    int GetCodUFBRA();
    int GetMotDeslig();
    int GetMotivoESocial();
    int GetNatAtividade();
    int GetVincEmpreg() { return GetNatAtividade(); }
    int GetPaisOrigem();
    int GetPaisResidencia();
    int GetPlanoHor();
    Currency GetSalarioBase();
    int GetTpAdmissao();
    int GetTpContrPartida();
    int GetTpProv();
    TDateTime GetDataCol();
    TDateTime GetDtIniAbono();
    TDateTime GetDtIniVinculo();
    TDateTime GetFimHorNotST();
    TDateTime GetIniHorNotST();
    TDateTime GetNovaDataAdmissaoRT();
    TDateTime GetDataAposentadoria();
    TDateTime GetDtAdm();
    TDateTime GetDtChegada();
    TDateTime GetDtDeslig();
    TDateTime GetDtExpedCNH();
    TDateTime GetDtExpedRG();
    TDateTime GetDtIniAfast();
    TDateTime GetDtIniAfastamento();
    TDateTime GetDtIniSefip();
    TDateTime GetDtNascto();
    TDateTime GetdtOpcFGTS();
    TDateTime GetDtTerminoContFato();
    TDateTime GetDtTransf();
    TDateTime GetDtValidCNH();
    std::string GetCEPBRA();
    std::string GetFoneAlternat();
    std::string GetFonePrinc();
    std::string GetCNPJEmpregAnt();
    std::string GetCNPJSindCategProf();
    std::string GetCNPJSindTrab();
    std::string GetCPFTrab();
    std::string GetNisTrab();
    bool GetMarcadoDef();
    bool GetMatriculaNInformada();
    bool GetSindicalizado();

    // ---- coded accessors (99 above the layout's range, -1 for a negative code) ----
    int GetCondicaoIngresso();
    int GetTempoResidencia();
    int GetIndAdmissao();
    int GetGrauParentesco();
    int GetHipLeg();
    int GetRacaCor();
    int GetTpJornada();
    int GetTpRegJor();
    int GetTpRegPrev();
    int GetVinculoEmpregatico();
    int GetTipoAdm();
    int GetTipoCol();
    int GetTipoContrato();
    int GetEstCiv();
    int GetQualificacao();
    int GetUndSalFixo();
    int GetTmpParc();
    int GetOpcFGTS();
    int GetDia();
    int GetTpRegTrab();
    int GetTpPlanRP();
    int GetTpInclContr();
    int GetTipoContratante();
    std::string GetSexo();
    std::string GetIndHorarioNoturno();
    std::string GetInfoCota();
    std::string GetGrauInstr();

    // ---- text codes and flags ----
    std::string GetCodMotAfast();
    std::string GetTpDep();
    std::string GetPaisNac();
    std::string GetPaisNascto();
    std::string GetPaisResid();
    std::string GetCodLotacao();
    std::string GetNrLogradBRA();
    std::string GetNrLogradEXT() { return GetNrLogradBRA(); }
    std::string GetObsContrato();
    std::string GetDescComp();
    bool GetAlvaraJudicial();
    std::string GetCasadoBr();
    std::string GetFilhosBr();
    std::string GetDefAuditiva();
    std::string GetDefFisica();
    std::string GetDefIntelectual();
    std::string GetDefMental();
    std::string GetDefVisual();
    std::string GetReabReadap();
    bool GetDefEmBranco();
    std::string GetIncTrab();
    std::string GetIndPriEmpr();
    std::string GetIndTetoRGPS();
    std::string GetIndAbonoPerm();
    std::string GetTrabAposent();
    std::string GetClauAsseg();
    std::string GetAcumCargo();
    std::string GetCadIni();
    std::string GetNmSoc();
    bool GetGerarNmSoc();
    std::string GetMatricAnt();
    std::string GetNatJur();
    std::string GetNrInsc();

    // ---- other values ----
    bool GetAulista();
    bool GetPlanoValido();
    bool GetMaior();
    bool GetMoraExterior();
    bool GetResidenciaExterior() { return GetMoraExterior(); }
    bool GetEstaAfastado();
    bool GetContManualDepIR();
    bool GetContManualDepSF();
    bool GetTemProcessoRT();
    bool GetExisteTemporario();
    bool GetTemCPFSubstituido();
    double GetQtdHrsSem();
    TDateTime GetDtFimPrazo();
    TDateTime GetDtFimPrazoProrr();
    int GetDtBase();
    int GetDtBaseDia();
    TDateTime GetDtExercicio();
    bool GetEmpExpInicial();
    int GetTpInscAprend();
    int GetTpInscESTAB();
    int GetTpInscTOM();
    bool isMenorAprendiz();
    bool isMotirista();
    std::string GetNrRecInfPrefLim();
    const std::string& GetReciboPreliminarCad() const { return FReciboPreliminarCad; }
    bool GetNaoExisteCatESocial();
    bool GetNaoExisteMotivoESocial();
    bool GetNaoExisteTipoDNP();
    bool GetNaoExisteProcesso();
    bool GetNaoExisteFuncao();
    bool GetNaoExistePaisOrigem();
    bool GetNaoExistePaisResid();
    bool GetNaoExistePaisNasc();
    bool GetExisteRescisao();
    int GetCidadeEnd();
    // Another worker of the company holds the same registration number.
    bool GetMatriculaDuplicada();
    std::string GetNrInscGeral();
    int GetTpInscGeral();
    bool DeveGerarAcumCargo();

    // ---- further worker accessors: documents, birthplace, findings of the job and time
    // table, the preliminary-admission row, code checks and the values never filled ----
    TDateTime GetDtExpedOC();
    TDateTime GetDtExpedRIC();
    TDateTime GetDtExpedRNE();
    TDateTime GetDtValidOC();
    TDateTime GetDtPriHab();  // first driving licence, with its time of day
    // Host city code of the worker's birthplace, from the run's list of the company's
    // contracts (0 when the contract is not in it).
    int GetCidadeNasc();
    // The worker's job has error findings of its table event (S-1030).
    bool GetCargoCErro();
    // Key of the first error finding of the table event (S-1050) of the current schedule
    // row's time table; empty when none.
    std::string GetHorarioCErro();
    // The run cache's preliminary-admission row of the worker (owned by the cache).
    TSQLMGR* GetDaoAdmPreliminar();
    bool GetCodMunicipioEsocOk(int prMunicipio) const { return prMunicipio > 0; }
    bool GetCodPaisTabEsocOk(int prPais) const { return prPais > 0; }
    // prCodLogradouro is one of the eSocial street-type codes.
    bool GetCodLogTabEsocOk(const std::string& prCodLogradouro) const;
    // Data this system keeps nowhere: the document leaves them out.
    std::string GetCodCarreira() const { return ""; }
    std::string GetObservacaoVinc() const { return ""; }
    int GetCodInstituicao() const { return 0; }
    int GetCodTrabSubst() const { return 0; }
    int GetMotivoContr() const { return 0; }
    TDateTime GetDtIngrCarr() const { return 0; }
    bool GetContratoApren() const { return false; }
    bool GetContratoTemp() const { return false; }
    bool GetConfirmaTpDep() const { return false; }
    bool GetEntFinsLucrativos() const { return false; }
    bool GetSalarioMaiorFaixa() const { return false; }
    bool GetTpInclContratacao() const { return false; }
    bool GetTpInclContrEstudo() const { return false; }
    bool GetTpInclContrLocais() const { return false; }

    // ---- dependants, temporary work, apprenticeship, working hours, trainings, salary ----
    int GetCodDep();
    std::string GetCPFDep();
    TDateTime GetDtNasctoDep();
    std::string GetNmDep();
    std::string GetDescricaoDependencia();
    std::string GetDepPlan();
    std::string GetDepIRRF();
    std::string GetDepSF();
    // One TDependente per row of the dependants query, keyed by CPF; the list owns them.
    void GetDependentes(TStringList* prLista);
    std::string GetBairroDOM();
    std::string GetCEPDOM();
    std::string GetCodContratante();
    int GetCodMunicDOM();
    std::string GetComplementoDOM();
    int GetCODUF();
    std::string GetCPFTrabSubst();
    std::string GetDscLogradDOM();
    std::string GetJustContr();
    std::string GetJustProrr();
    std::string GetNrInscESTAB();
    std::string GetNrInscTOM();
    std::string GetNrLogradDOM();
    int GetOrdemColSubs();
    std::string GetTpLogradDOM();
    std::string GetUFDOM();
    bool GetIRFFDepCheck();
    std::string GetCnpjEntQual();
    std::string GetCnpjPrat();
    TDateTime GetFimContrAprend();
    int GetIndAprend();
    std::string GetNrInscAprend();
    int GetCodigoEscala();
    std::string GetDescEscala();
    int GetDiaSemana();
    int GetTipoDSR();
    std::string GetCNPJProprietario();
    std::string GetCodTomador();
    int GetOrdem();
    int GetPlanoCusto();
    int GetTipoLotacao();
    TDateTime GetDataEntradaLotacao();
    // Night-work indicator and description of the contractual hours.
    void GetHorariosInfoXML(TStringList* prLista, std::string& prHorNoturna, std::string& prDescHorario);
    // Night-work indicator and the schedule in words ("Segunda-feira, Terça-feira: Das 08:00
    // às 12:00 e das 13:00 às 17:00; Domingo: Descanso Semanal Remunerado"), one entry per
    // time table, then the compensated and the paid rest days. prLista is not filled.
    void GetHorarios(TStringList* prLista, std::string& prHorNoturna, std::string& prDescHorario);
    // The same entries keyed by time table code, "COMP" and "DSR" (the description joins them
    // in key order).
    std::vector<std::pair<std::string, std::string>> DicionarioHorarios();
    // The walks over the schedule rows below leave the query's cursor where it was.
    bool GetExisteHorarios();
    // Some row without entry time, or a work day's row with entry and no exit time.
    bool GetExisteHorariosNaoPreenchidos();
    bool GetHorarioFlexivel();
    // Some work day's pair touches the union's night period (GetIniHorNotST..GetFimHorNotST).
    bool GetHorNotCompativel();
    // The whole hours of the schedule's pairs add up to a multiple of 12 (also when none).
    bool is12Horas();
    // Codes of the table events (S-1030, S-1050) of the worker's job and time table; empty
    // when the worker has none or no event was generated for it.
    std::string GetCodCargo();
    std::string GetCodHorContrat();
    // The worker's time tables at the event reference: a pair without entry, or with entry
    // and no exit time; a pair whose entry equals its exit.
    bool GetHorTurBranco();
    bool GetHorTurInvalido();
    void GetTreinamentos(TStringList* prLista);
    std::string GetVrSalFx();
    std::string GetDscSalVar();
    TDateTime DataEfeitoHoristaEspecial() const { return FDataEfeitoHoristaEspecial; }
    int CodCategESocialVelnor() const { return FCodCategESocialVelnor; }
    void SetCodCategESocialVelnor(int v) { FCodCategESocialVelnor = v; }
    void SetReciboPreliminarCad(const std::string& v) { FReciboPreliminarCad = v; }

    // The lists the last build filled (read by the auditor and the tests).
    TStringList* Dependentes() const { return FDependentes.get(); }
    TStringList* Treinamentos() const { return FTreinamentos.get(); }
    // The queries of the current worker (nullptr before SetSQLEvento; conditional ones when
    // their condition did not hold).
    TSQLMGR* ConsultaColaborador() const { return wSQLInfoColaborador; }
    TSQLMGR* ConsultaDependentes() const { return wSQLInfoColaboradorDep; }
    TSQLMGR* ConsultaHorarios() const { return wSQLInfoColaboradorHor; }
    // Block reads of the worker and schedule queries this generator made (its runs over a company).
    int QtdLeiturasEmBloco() const { return FQtdLeiturasEmBloco; }

    // The auditor this generator owns (created by the constructor).
    TaudAdmissaoDorva* Auditor() const { return FClassAud_TAdmissaoDorva.get(); }

protected:
    // Which event's variant of the worker queries SetSQLEvento opens: the change events read
    // the salary, leave and reinstatement at the event date and leave out what they do not send.
    enum class TVarianteConsulta { Admissao, AltCadastral, AltContratual };
    // Opens the worker queries of the variant for the current worker and event.
    void AbreConsultas(TVarianteConsulta prVariante);
    // The salary row in force at the event date, one row at most (joined as C1): the newest
    // effect on or before the event date.
    virtual std::string SqlSalario();
    // The worker query's text for the current worker and event.
    std::string SqlColaborador(TVarianteConsulta prVariante);
    // The admission's event date: the bond start, or the non-periodic start when later.
    static TDateTime DataEventoAdmissao(TDateTime prInicioVinculo, TDateTime prInicioNaoPeriodicos);

    // A follow-up generator of kind prTipo owned by this generator, or nullptr (with a line in
    // the run's findings list) when the kind's generator does not exist in this version.
    std::unique_ptr<TevtPadraoQDR> CriarSeguimento(TTipoArquivoeSocial prTipo);
    // Runs a follow-up of this admission and counts what it stored.
    void RodarSeguimento(TevtPadraoQDR& prGerador, bool prDemitidos);
    // Whether the follow-up of kind prTipo may find rows for the current worker. In a company's
    // run the kind's rows are read once for the whole company (by company and kind); a worker out
    // of them skips its follow-up run, which would take nothing.
    bool SeguimentoTemLinhas(TTipoArquivoeSocial prTipo, bool prDemitidos);
    std::map<std::pair<int, TTipoArquivoeSocial>, std::set<int>> FColaboradoresSeguimento;
    // In a company's run of admissions, the first value (second column) of each code (first
    // column) that prSQL with prParametros gives, read once a run at the month
    // prCompetencia; nullptr elsewhere: the build asks its own worker's row then.
    const std::map<int, Variant>* DaRodada(const std::string& prSQL, const std::vector<Variant>& prParametros,
                                           int prCompetencia = 0);
    // The lowest and highest worker code of company prEmpresa among the run's rows.
    std::pair<int, int> CodigosDaRodada(int prEmpresa);
    // DaRodada of prSQL, ending "where BDCODEMP = ?", narrowed to the run's range of worker
    // codes of company prEmpresa; nullptr outside a company's run or for a worker out of the range.
    const std::map<int, Variant>* DaFaixaDaRodada(const std::string& prSQL, int prEmpresa, int prColaborador,
                                                  int prCompetencia = 0);
    // Whether table prTabela may hold rows of worker prColaborador of company prEmpresa: in a
    // company's run, which of the run's workers have rows is read once (DaFaixaDaRodada);
    // elsewhere true.
    bool PodeTerLinhas(const char* prTabela, int prEmpresa, int prColaborador);
    // Opens prQuery through prAbre, or, when prTabela, which the query's rows come from, holds
    // none of the worker's, empty with the columns prNome gave when it last ran.
    void AbreSeTemLinhas(TSQLMGR* prQuery, const std::string& prNome, const char* prTabela, int prEmpresa,
                         int prColaborador, const std::function<void()>& prAbre);
    // The registration numbers of company prEmpresa's contracts, read once in a company's run
    // (nullptr elsewhere): by number without its trailing blanks (as the database compares),
    // the contracts holding it; and the contracts that had none (the run may give them one).
    struct TMatriculasRodada {
        std::multimap<std::string, int> Contratos;
        std::set<int> SemNumero;
    };
    const TMatriculasRodada* MatriculasDaRodada(int prEmpresa);
    std::map<int, TMatriculasRodada> FMatriculasRodada;              // by company
    std::map<std::string, std::map<int, Variant>> FDaRodada;         // by query, values and month
    std::map<int, std::pair<int, int>> FCodigosDaRodada;             // by company
    std::map<std::string, std::vector<TFieldDef>> FCamposConsultas;  // by query name

    std::unique_ptr<TStringList> FDependentes;
    std::unique_ptr<TStringList> FHorarios;
    std::unique_ptr<TStringList> FTreinamentos;
    std::string FEmpresasGrupo;  // company group for the job lookup (", "-joined IntSQL codes)
    TDateTime FDataEfeitoHoristaEspecial = 0;
    TArrayTDependetes FArrayDepAuditor;
    std::string FReciboPreliminarCad;
    int FCodCategESocialVelnor = 0;
    int FQtdVinculadosGravados = 0;
    std::unique_ptr<TaudAdmissaoDorva> FClassAud_TAdmissaoDorva;

    TSQLMGR* wSQLInfoColaborador = nullptr;
    TSQLMGR* wSQLInfoColaboradorHor = nullptr;
    TSQLMGR* wSQLInfoColaboradorDep = nullptr;
    TSQLMGR* wSQLInfoColaboradorDepPlan = nullptr;
    TSQLMGR* wSQLInfoColaboradorPFN = nullptr;
    TSQLMGR* wSQLInfoAdmPreliminar = nullptr;
    TSQLMGR* wSQLInfoAdmPreliminarCad = nullptr;
    std::unique_ptr<TSQLMGR> wSQLInfoAdmPreliminarCadCriar;
    TSQLMGR* wSQLInfoColaboradorTempor = nullptr;
    TSQLMGR* wSQLInfoColVerdeAmarelo = nullptr;
    TSQLMGR* wSQLInfoColAprendiz = nullptr;
    TSQLMGR* wSQLInfoColTreinamentos = nullptr;

    // ---- shared with the change events S-2205 and S-2206 (uevtAlteracoesDorva_Comum.cpp) ----
    // Put on the exclusion list the form fields whose change alone makes no event: the
    // worker's birthplace, register dates, nationality, work, identity and voter documents;
    // and the health card, civil certificate, foreign identity, professional register and
    // union membership.
    void ExcluiCamposDocumentosColaborador();
    void ExcluiCamposRegistrosColaborador();
    // The admission's event date of the worker, then the change event's own date back
    // (with prNormaliza, through DataAlteracaoNormalizada).
    void SetDataEventoAlteracao(bool prNormaliza);
    // The company takes part and the event date is on or after the non-periodic start (or a
    // later transfer): where every change event's export window starts.
    bool PodeExportarAlteracao(bool prDeveOlharSemExpInicial);
    // SelectPosterioresAlteracao and SelectDatasPosterioresAuditor for the current worker,
    // event kind and date.
    std::string SelectPosterioresAlteracaoColaborador(const std::string& prColunasExtras,
                                                      const std::string& prCondicaoExtra);
    std::string SelectDatasPosterioresColaborador();

private:
    void PublicaPropriedadesAdmissao();
    // Both builders: one program over the typed binding of the layout.
    std::string MontaXML(TVersaoLayout prLayout);
    void MontaDuracao(TXMLNoeSocial* prContrato, bool& prValido);
    // The special hourly-salary list of the current worker up to the event date (nullptr
    // when none); owned by the caller.
    std::unique_ptr<TClientDataSetQDR> ListaHoristaEspecial();
    // Substitute CPFs of the temporary-work contract, read without moving its cursor.
    std::vector<std::string> CPFsSubstituidos();
    // Opens the worker query (the schedule query) of the admission for the current worker: from
    // the rows read together for the next workers of the run when they were, else alone.
    void AbreColaborador(TVarianteConsulta prVariante, const std::map<std::string, Variant>& prValores);
    void AbreHorarios(TVarianteConsulta prVariante, const std::map<std::string, Variant>& prValores);
    // Whether the variant's worker queries are read in blocks in this run.
    bool EmBloco(TVarianteConsulta prVariante);
    // Hands prDestino the rows prBloco read for prValores, reading a block for them and the run's
    // next workers first when none did; false when the build must read alone.
    bool LeEmBloco(TBlocoConsultaColaboradores& prBloco, TSQLMGR* prDestino, const char* prNome,
                   const std::map<std::string, Variant>& prValores);
    // Adds to prBloco the values of the run's next workers whose rows a block can read with the
    // current one's (prAtual), leaving out those prLido read and has not handed out.
    void PreveBloco(const TBlocoConsultaColaboradores& prLido, const std::map<std::string, Variant>& prAtual,
                    std::vector<std::map<std::string, Variant>>& prBloco);
    bool FDependenteFuturo = false;  // the last build left out a dependant entering later
    // The worker query's texts made ready for parameters, by variant, and the rows of the
    // admission's worker and schedule queries read for a block of the run's workers.
    std::map<TVarianteConsulta, std::shared_ptr<const TTextoConsultaNomeado>> FTextosColaborador;
    std::shared_ptr<TBlocoConsultaColaboradores> FBlocoColaboradores;
    std::shared_ptr<TBlocoConsultaColaboradores> FBlocoHorarios;
    int FQtdLeiturasEmBloco = 0;
    bool FPreliminarRenovada = false;
};
