// Generator of the employer's pay-item table event (S-1010): one event per company that
// sends the tables and per pay item (and state of the pay item) that its payroll uses.
//
// The run loads each selection row in BeforeExecuteTabelas, turns the payroll incidences into
// eSocial codes (suspended while a process in force suspends them), builds the document of
// the layout in force and drops it when it equals the pay item's last stored document.
// The implementation is split by concern: _Incidencias (codes, nature, lookups), _XML
// (document and comparison) and _Selecao (the selection query).
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TaudTabRubricaDorva;

class TevtTabRubricaDorva : public TevtPadraoQDR {
public:
    explicit TevtTabRubricaDorva(TComponent* AOwner);
    ~TevtTabRubricaDorva() override;

    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // ---- overrides of the base ----
    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void SetSQLEvento() override;
    void AfterGravaXML() override;
    void BeforeGerarXML() override;
    void DefineCamposMemoria() override;
    void AfterExecuteTabelas(TDAOFactory* prDao) override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    // A pay item's event, its row hooks and its audit read and write only its employer's rows.
    bool ConfirmaTabelaAoFundo() const override { return true; }
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool IsCampoTabelaPrincipal(TComponent* prComponent) override;
    bool ValidaCampos(int prCadastro) override;
    void SetValuesValidationClass() override;
    std::string GetDescricaoEvento() override;
    std::string GerarXML() override;

    // ---- public operations ----
    // Re-sends one pay item after a rectification; prDao stands on a row with the columns
    // BeforeExecuteTabelas reads.
    void Retifica1010(TDAOFactory* prDao);
    bool PodeValidar() override;
    bool InsertSignature() { return false; }
    int GetRefInc() { return StrToIntDef(FIniValid, 0); }
    const std::string& GetRefIniExclusao() const { return FRefIniExclusao; }

    // ---- incidence codes, nature and lookups ----
    // The code as text, two digits for 0 to 9.
    static std::string GetCodIncidConvertidoString(int prCodigo);
    std::string GetCodIncCP(TDAOFactory* prDao);
    std::string GetCodIncCPRP(TDAOFactory* prDao);
    std::string GetCodIncIRRF(TDAOFactory* prDao);
    std::string GetCodIncFGTS(TDAOFactory* prDao);
    std::string GetCodIncSIND(TDAOFactory* prDao);
    std::string GetCodIncPIS(TDAOFactory* prDao);
    int GetNatRubrInterno(int prReferencia, const std::string& prClaVerba);
    // The same for callers outside a generator, on a pooled query at prReferencia.
    static int GetNatRubr(TComponent* prOwner, int prReferencia, const std::string& prClaVerba);
    bool GetInativaVer();
    bool GetRubricaESocialExcluida();
    bool GetIncidenciaIRRFExcluida();
    bool GetNaoExisteIncidenciaIRRF();
    bool GetIncidINSSExcluida();
    bool GetIncidFGTSExcluida();
    bool GetIncidIRRFExcluida();
    bool GetExisteProcesso();
    // The ceiling flag of the stored event being regenerated ("S", "N" or "").
    std::string GetTetoRemunRub();

    // ---- properties ----
    const std::string& FiltroVerbaPreAuditor() const { return FFiltroVerbaPreAuditor; }
    void SetFiltroVerbaPreAuditor(const std::string& v) { FFiltroVerbaPreAuditor = v; }
    bool ApenasRubricasIntegradas() const { return FApenasRubricasIntegradas; }
    void SetApenasRubricasIntegradas(bool v) { FApenasRubricasIntegradas = v; }
    const std::string& RefIniExclusao() const { return FRefIniExclusao; }
    void SetRefIniExclusao(const std::string& v) { FRefIniExclusao = v; }
    const std::string& RefFimExclusao() const { return FRefFimExclusao; }
    void SetRefFimExclusao(const std::string& v) { FRefFimExclusao = v; }
    const std::string& _CodRubr() const { return FCodRubr; }
    void Set_CodRubr(const std::string& v) { FCodRubr = v; }
    const std::string& _IdeTabRubr() const { return FIdeTabRubr; }
    void Set_IdeTabRubr(const std::string& v) { FIdeTabRubr = v; }
    const std::string& _IniValid() const { return FIniValid; }
    void Set_IniValid(const std::string& v) { FIniValid = v; }
    const std::string& _DscRubr() const { return FDscRubr; }
    void Set_DscRubr(const std::string& v) { FDscRubr = v; }
    int NatRubr() const { return FNatRubr; }
    void SetNatRubr(int v) { FNatRubr = v; }
    int _TpRubr() const { return FTpRubr; }
    void Set_TpRubr(int v) { FTpRubr = v; }
    int _TpRubrInversa() const { return FTpRubrInversa; }
    void Set_TpRubrInversa(int v) { FTpRubrInversa = v; }
    const std::string& _CodIncCP() const { return FCodIncCP; }
    void Set_CodIncCP(const std::string& v) { FCodIncCP = v; }
    const std::string& _CodIncCPRP() const { return FCodIncCPRP; }
    void Set_CodIncCPRP(const std::string& v) { FCodIncCPRP = v; }
    const std::string& _CodIncIRRF() const { return FCodIncIRRF; }
    void Set_CodIncIRRF(const std::string& v) { FCodIncIRRF = v; }
    const std::string& _CodIncFGTS() const { return FCodIncFGTS; }
    void Set_CodIncFGTS(const std::string& v) { FCodIncFGTS = v; }
    const std::string& _CodIncSIND() const { return FCodIncSIND; }
    void Set_CodIncSIND(const std::string& v) { FCodIncSIND = v; }
    const std::string& _CodIncPIS() const { return FCodIncPIS; }
    void Set_CodIncPIS(const std::string& v) { FCodIncPIS = v; }
    int _TetoRemun() const { return FTetoRemun; }
    int _ExtDecisao() const { return FExtDecisao; }
    const std::string& _ClaVerba() const { return FClaVerba; }
    void Set_ClaVerba(const std::string& v) { FClaVerba = v; }
    int _InssVer() const { return FInssVer; }
    int _IrrfVer() const { return FIrrfVer; }
    int _FgtsVer() const { return FFgtsVer; }
    int _RefIni() const { return FRefIni; }
    bool IncVerbaNegat() const { return FIncVerbaNegat; }
    void SetIncVerbaNegat(bool v) { FIncVerbaNegat = v; }
    bool VerbaSendoIncluidaPorControleInterno() const { return FVerbaSendoIncluidaPorControleInterno; }
    void SetVerbaSendoIncluidaPorControleInterno(bool v) { FVerbaSendoIncluidaPorControleInterno = v; }
    bool RubricaManual() const { return FRubricaManual; }
    void SetRubricaManual(bool v) { FRubricaManual = v; }
    TaudTabRubricaDorva* Auditor() const { return FClassAud_TabRubricaDorva.get(); }

    // The host screen that closes the periodic events: its runs leave out pay items already pending or sent.
    static constexpr const char* cTelaFechamentoPeriodicos = "TfrProcessoFechamentoEventosPeriodicos";

private:
    void PublicaPropriedadesRubrica();
    // Rows of KRH_EMP_TPROCESSOS_VERBAS of the current pay item whose process is in force at
    // the event's month and has an S-1010 item of one of prObjetos.
    std::string SqlSuspensao(const std::string& prObjetos, const std::string& prColunas, const std::string& prCondicao);
    bool Suspensa(const std::string& prObjetos, const std::string& prCondicao = "");
    bool DepositoIRRF();
    TSQLMGR* ListaNaturezasVerbas();
    TSQLMGR* ListaNaturezas();
    TSQLMGR* ListaIncidenciasIRRF();
    bool DescricaoContem(const std::string& prSQL, const std::string& prCampo, const std::string& prTexto);
    // The builder shared by both layouts.
    template <class TDocumento>
    std::string MontaDocumento(TDocumento& prDoc, bool prLayout13);
    std::string IniValidFormatado();
    // The form of the selection by case.
    std::string SqlSintetica();
    std::string SqlExclusao();
    std::string SqlIntegradas();
    std::string SqlGeral();
    std::string SqlUsoFolha(int prW, int prP);

    std::string FFiltroVerbaPreAuditor;
    std::unique_ptr<TaudTabRubricaDorva> FClassAud_TabRubricaDorva;
    bool FApenasRubricasIntegradas = false;
    std::unique_ptr<TSQLMGR> wSQLInfoNaturezaInterna;
    std::unique_ptr<TSQLMGR> wSqlRubricaEsocial;
    std::unique_ptr<TSQLMGR> wSqlIncidenciaIREsocial;
    std::unique_ptr<TSQLMGR> wSQLInfoProcessos;
    int FNatureza = 0;
    std::string FRefAlt;
    std::string FRefIniExclusao;
    std::string FRefFimExclusao;
    int FReferenciaInc = 0;
    std::string FCodRubr;
    std::string FIdeTabRubr;
    std::string FIniValid;
    std::string FFimValid;
    std::string FDscRubr;
    int FNatRubr = 0;
    int FTpRubr = 0;
    int FTpRubrInversa = -1;
    std::string FCodIncCP, FCodIncCPRP, FCodIncIRRF, FCodIncFGTS, FCodIncSIND;
    int FTetoRemun = 0;
    TDateTime FDataProcesso = 0;  // month a process run starts from (0 = not a process run)
    // The ceiling flag as the caller left it, while a value recovered for one pay item
    // (GetTetoRemunRub) stands in for it.
    bool FTetoRecuperado = false;
    std::string FTetoAntesRecuperar;
    bool FMudouTetoAntesRecuperar = false;
    int FExtDecisao = 0;
    std::string FClaVerba;
    int FMaxRefVer = 0;
    int FInssVer = 0, FIrrfVer = 0, FFgtsVer = 0;
    bool FRendIsentoIR = false;
    int FRefIni = 0;
    bool FIncVerbaNegat = false;
    bool FVerbaSendoIncluidaPorControleInterno = false;
    int FVerbaInativa = -1;
    bool FStatusInativa = false;
    bool FRubricaManual = false;
    std::string FChaveControleRubricaInicial;
    std::string FXMLREFAntInicial;
    std::string FCodIncPIS;
};
