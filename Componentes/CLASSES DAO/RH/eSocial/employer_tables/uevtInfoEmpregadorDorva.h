// The S-1000 generator (employer information): one event per company and registration
// change, with the company's tax classification, indicators, exemption certificate and
// responsible partner; a placeholder row for a company outside eSocial; and the company's
// last exported reference.
#pragma once

#include <memory>
#include <string>

#include "uevtPadraoQDR.h"

class TaudInfoEmpregadorDorva;

class TevtInfoEmpregadorDorva : public TevtPadraoQDR {
public:
    // Event code 1; creates the auditor (a child of the generator) on the findings script list.
    explicit TevtInfoEmpregadorDorva(TComponent* AOwner);
    ~TevtInfoEmpregadorDorva() override;

    // Factory of the table of event kinds; the owner frees the generator.
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    // Inherited decision, the tables phase and the company's own conditions; writes the
    // placeholder row of a company not active in eSocial (raises when that write fails).
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void AfterGravaXML() override;
    void DefineCamposMemoria() override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    // The employer's event, its placeholder row, its write-backs and its audit read and write
    // only the employer's rows.
    bool ConfirmaTabelaAoFundo() const override { return true; }
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    void SetDataEventoTabela(int prRef) override;

    TaudInfoEmpregadorDorva* ClassAud_InfoEmpregador() const { return FClassAud_InfoEmpregador.get(); }

    // ---- per-company values, filled by BeforeExecuteTabelas ----
    int _IndConstr() const { return FIndConstr; }
    void Set_IndConstr(int v) { FIndConstr = v; }
    int _IndDesFolha() const { return FIndDesFolha; }
    void Set_IndDesFolha(int v) { FIndDesFolha = v; }
    const std::string& _IndEntEd() const { return FIndEntEd; }
    void Set_IndEntEd(const std::string& v) { FIndEntEd = v; }
    const std::string& _IndEtt() const { return FIndEtt; }
    void Set_IndEtt(const std::string& v) { FIndEtt = v; }
    const std::string& _IdeMinLei() const { return FIdeMinLei; }
    void Set_IdeMinLei(const std::string& v) { FIdeMinLei = v; }
    const std::string& _NrCertif() const { return FNrCertif; }
    void Set_NrCertif(const std::string& v) { FNrCertif = v; }
    TDateTime _DtEmisCertif() const { return FDtEmisCertif; }
    void Set_DtEmisCertif(TDateTime v) { FDtEmisCertif = v; }
    TDateTime _DtVencCertif() const { return FDtVencCertif; }
    void Set_DtVencCertif(TDateTime v) { FDtVencCertif = v; }
    const std::string& _NrProtRenov() const { return FNrProtRenov; }
    void Set_NrProtRenov(const std::string& v) { FNrProtRenov = v; }
    TDateTime _DtProtRenov() const { return FDtProtRenov; }
    void Set_DtProtRenov(TDateTime v) { FDtProtRenov = v; }
    TDateTime _DtDou() const { return FDtDou; }
    void Set_DtDou(TDateTime v) { FDtDou = v; }
    int _PagDou() const { return FPagDou; }
    void Set_PagDou(int v) { FPagDou = v; }
    const std::string& _NmCtt() const { return FNmCtt; }
    void Set_NmCtt(const std::string& v) { FNmCtt = v; }
    const std::string& _CpfCtt() const { return FCpfCtt; }
    void Set_CpfCtt(const std::string& v) { FCpfCtt = v; }
    const std::string& _DDDFixo() const { return FDDDFixo; }
    void Set_DDDFixo(const std::string& v) { FDDDFixo = v; }
    const std::string& _FoneFixo() const { return FFoneFixo; }
    void Set_FoneFixo(const std::string& v) { FFoneFixo = v; }
    const std::string& _DDDCel() const { return FDDDCel; }
    void Set_DDDCel(const std::string& v) { FDDDCel = v; }
    const std::string& _FoneCel() const { return FFoneCel; }
    void Set_FoneCel(const std::string& v) { FFoneCel = v; }
    const std::string& _Email() const { return FEmail; }
    void Set_Email(const std::string& v) { FEmail = v; }
    bool _ExisteSocioResponsavel() const { return FExisteSocioResponsavel; }
    void Set_ExisteSocioResponsavel(bool v) { FExisteSocioResponsavel = v; }
    int _QtdSocioResponsavel() const { return FQtdSocioResponsavel; }
    void Set_QtdSocioResponsavel(int v) { FQtdSocioResponsavel = v; }
    int _CodigoResponsavel() const { return FCodigoResponsavel; }
    void Set_CodigoResponsavel(int v) { FCodigoResponsavel = v; }
    const std::string& _CodIsencao() const { return FCodIsencao; }
    void Set_CodIsencao(const std::string& v) { FCodIsencao = v; }
    const std::string& _CodRenovacao() const { return FCodRenovacao; }
    void Set_CodRenovacao(const std::string& v) { FCodRenovacao = v; }
    int _RefEvento() { return GetRefEvento(); }
    const std::string& MaxRef() const { return FMaxRef; }

private:
    // The `_` values by name too: the host sets and reads them through the published properties.
    void PublicaPropriedadesEmpregador();
    // Legal nature starting with 5: international and extraterritorial bodies.
    bool IsInterExtraTe() const;
    // The owner is the company registration screen.
    bool IsCadEmpresa() const;
    // The document of either layout: the same steps on the layout's binding.
    template <class TDocumento>
    std::string Construir(TDocumento& prDoc);
    // Empty when the new document says what the company's last stored S-1000 says.
    std::string SuprimeSemAlteracao(const std::string& prXML);
    // No tax classification: the event is held (rule 28 names the cause).
    bool SemClassificacaoTributaria() const;
    void GravaLinhaReservada();
    void CarregaIsencao();
    void CarregaSocioResponsavel();
    // The event of a company whose S-1000 is stored only at a later month is dated at that
    // month, so that the run finds that event (no second inclusion beside it).
    void ContinuaEventoGravado();
    // Without a date from the caller, a run for one company starts at its tables phase.
    void DataInicialDaEmpresa();
    // Tells the user that the company has no registration row up to prRef (nothing to send).
    void AvisaSemCadastro(int prRef);

    std::unique_ptr<TaudInfoEmpregadorDorva> FClassAud_InfoEmpregador;
    int FIndConstr = 0;
    int FIndDesFolha = 0;
    std::string FIndEntEd;
    std::string FIndEtt;
    std::string FIdeMinLei;
    std::string FNrCertif;
    TDateTime FDtEmisCertif = 0;
    TDateTime FDtVencCertif = 0;
    std::string FNrProtRenov;
    TDateTime FDtProtRenov = 0;
    TDateTime FDtDou = 0;
    int FPagDou = 0;
    std::string FNmCtt;
    std::string FCpfCtt;
    std::string FDDDFixo;
    std::string FFoneFixo;
    std::string FDDDCel;
    std::string FFoneCel;
    std::string FEmail;
    bool FExisteSocioResponsavel = false;
    int FQtdSocioResponsavel = 0;
    int FCodigoResponsavel = 0;
    std::string FCodIsencao;
    std::string FCodRenovacao;
    std::string FMaxRef;
};
