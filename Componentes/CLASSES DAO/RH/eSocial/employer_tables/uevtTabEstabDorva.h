// Generator of the establishment table event (S-1005): one event per establishment of a
// company (the company itself, its branches, its partnership companies and its service takers
// of tax-unit type 01 or 21), with the RAT, FAP, apprentice and disability data that eSocial
// wants per establishment, and the registration number written back after a stored event.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TaudTabEstabDorva;

// Which process-backed value a lookup wants (the object code of the process item).
enum class TTipoAliqProc { ttapRAT = 1, ttapFAP = 2, ttapAprendiz = 3, ttapPCD = 4 };

class TevtTabEstabDorva : public TevtPadraoQDR {
public:
    explicit TevtTabEstabDorva(TComponent* AOwner);
    ~TevtTabEstabDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void AfterGravaXML() override;
    void DefineCamposMemoria() override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    // An establishment's event, its row hooks and its audit read and write only its company's rows.
    bool ConfirmaTabelaAoFundo() const override { return true; }
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;

    // ---- values of the current establishment row ----
    int GetAliqRAT() const { return FAliqRAT; }
    double GetAliqRATEmpresa() const { return FAliqRATEmpresa; }
    int GetAliqRATProcesso() const { return FAliqRATProcesso; }
    // RAT rate x FAP, "#0.0000" with a point.
    std::string GetAliqRATFAP() const;
    double GetFAP() const { return FFAP; }
    double GetFAPEmpresa() const { return FFAPEmpresa; }
    int GetCNAEPrep() const { return FCNAEPrep; }
    int GetCNAEPrepEmpresa() const { return FCNAEPrepEmpresa; }
    int GetRegPt() const { return FRegPt; }
    int GetRegPtEmpresa() const { return FRegPtEmpresa; }
    int GetIndPBM() const { return FIndPBM; }
    bool GetMEI() const { return FMEI; }
    bool GetTomadorProcesso() const { return FTomadorProcesso; }
    const std::string& GetInscObra() const { return FInscrObra; }
    const std::string& GetInscEmpMatriz() const { return FInscEmpMatriz; }
    int GetRefFimSuspensao() const { return FRefFimSuspensao; }
    std::string GetInscEmp();
    int GetNatJur();
    int GetTipoCAEPF();
    bool GetOptante();
    TDateTime GetIniAtiv();
    TDateTime GetIniESocial();
    std::string GetCodMatriz();
    int GetOpcaoESoc();
    int GetCodPlano() const { return FCodCentroCusto; }
    int GetCodTomador() const { return FCodTpcc; }
    // Company itself (no head office, or its own) / branch; both false for a service taker.
    bool GetEmpresa();
    bool GetFilial();
    int GetContrataAprendiz();
    int GetContPCD();
    bool GetAprendizEntidade();
    // Adds the entity CNPJs of the current company not yet in prLista.
    void GetEntEduc(TStringList* prLista);
    bool GetEntidadeInscAprendiz();
    // Process of the kind in force at the event month: number ("" when none), type, suspension code.
    std::string GetNumProc(TTipoAliqProc prTipo);
    std::string GetNumProcAprendiz() { return GetNumProc(TTipoAliqProc::ttapAprendiz); }
    std::string GetNumProcPCD() { return GetNumProc(TTipoAliqProc::ttapPCD); }
    int GetTipoProc(TTipoAliqProc prTipo);
    int64_t GetCodSusp(TTipoAliqProc prTipo);
    // Whether the process row on which prDao stands covers prData (0: the host's reference).
    bool ValidaDataEvento(TDAOFactory* prDao, TDateTime prData);
    std::string GetCNPJTOM();
    int GetCadastro();
    int GetRefInc(int prCadastro);
    int GetRefEventoEstab() { return GetRefEvento(); }
    std::string GetVersao();
    bool InsertSignature() const { return false; }
    bool IsCadEmpresa();
    void InicializaVariaveis();

    bool ApenasEmpresaComVinculoNoTomador() const { return FApenasEmpresaComVinculoNoTomador; }
    void SetApenasEmpresaComVinculoNoTomador(bool v) { FApenasEmpresaComVinculoNoTomador = v; }
    TaudTabEstabDorva* Auditor() const { return FClassAud_TabEstabDorva.get(); }

private:
    std::string SelectExclusao(int prRef);
    void AbreProcessosEEntidades(const std::string& prLimite, bool prTudo);
    // The establishment of one selected row (BeforeExecuteTabelas without the continuation).
    void CarregaLinha(TDAOFactory* prDao);
    // An establishment whose event is stored only at a later month than the row's is taken at
    // that month, as the selection gives it there, so that the run finds that event (no second
    // inclusion of the establishment beside it).
    void ContinuaEventoGravado();
    // Moves the process query to the first row of the kind that belongs to the current
    // establishment and covers the event; false when none.
    bool LocalizaProcesso(TTipoAliqProc prTipo);
    bool ProcessoDoEstabelecimento(TDAOFactory* prDao);
    std::string ConteudoComparavel(const std::string& prXML, bool prArmazenado);
    std::string MontaXML();

    std::unique_ptr<TaudTabEstabDorva> FClassAud_TabEstabDorva;
    std::unique_ptr<TSQLMGR> wSQLInfoProcessos;
    std::unique_ptr<TSQLMGR> wSQLEntEduc;
    bool FMEI = false;
    bool FTomadorProcesso = false;
    bool FApenasEmpresaComVinculoNoTomador = false;
    std::string FInscrObra;
    std::string FInscEmpMatriz;
    std::string FNomeEstab;
    int FMaxRef = 0;
    std::string FCNPJResponsavelObra;
    int FCNAEPrep = 0;
    int FCNAEPrepEmpresa = 0;
    int FAliqRAT = 0;
    int FAliqRATEmpresa = 0;
    int FRefEstab = 0;
    int FIndPBM = 0;
    int FRegPt = 0;
    int FRegPtEmpresa = 0;
    int FRefFimSuspensao = 0;
    TDateTime FDataProcesso = 0;  // month a process run starts from (0 = not a process run)
    int FAliqRATProcesso = 0;
    double FFAP = 0;
    double FFAPEmpresa = 0;
    std::unique_ptr<TStringList> FListEntEduc;
};
