// The S-1020 generator (table of tax units): one event per tax unit and month of a company
// (the company itself, a branch with a contribution setting of its own, a service taker, a
// partnership company), with its type, FPAS and other-entities codes and their suspensions.
// Its export decision also writes the unit's made-up code into (or clears it from) the
// company or service-taker registration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uevtPadraoQDR.h"

class TaudTabLotacaoDorva;

namespace uevtTabLotacaoDorva {

// One suspended other entity of the tax unit for the event month. Only stores its values.
// (The process-table generator has a suspension class of the same name in its own unit.)
class TSuspensao : public TComponent {
public:
    TSuspensao(TComponent* AOwner, int prCodigo, const std::string& prCodTerc, const std::string& prNrProcJud,
               int prCodSusp)
        : TComponent(AOwner), FCodigo(prCodigo), FCodTerc(prCodTerc), FNrProcJud(prNrProcJud), FCodSusp(prCodSusp) {}

    int FCodigo;           // item code of the process item (codSusp of the document)
    std::string FCodTerc;  // the entity's code as a decimal number: "1", "2", "4" ... "4096"
    std::string FNrProcJud;
    int FCodSusp;  // the item's suspension indicator
};

}  // namespace uevtTabLotacaoDorva

class TevtTabLotacaoDorva : public TevtPadraoQDR {
public:
    explicit TevtTabLotacaoDorva(TComponent* AOwner);
    ~TevtTabLotacaoDorva() override;

    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void DefineCamposMemoria() override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    // A unit's event, its write-back and its audit touch only its company's rows, but for a
    // service taker's registration row, which a shared plan gives other companies too: a
    // taker's row waits for the commit going on (CarregaLinha).
    bool ConfirmaTabelaAoFundo() const override { return true; }
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;

    // The unit's code: the registration's own, else made up from the personalisation code,
    // the kind of unit and the company (or centre and service taker).
    std::string GetCodLotacao();
    // A service taker's code (one query of KRH_BASE_TCUSTOM).
    std::string fGetCodLot();
    // The code of the suspended other entities: each entity once, whatever the number of
    // items that list it ("0000" when none).
    std::string GetCodTercsSusp();
    // Whether the unit type suits the company's tax classification.
    bool GetCompatibilidade_TipoLot_ClassTri();
    bool GetEmpresa();
    bool GetFilial();
    bool IsCadEmpresa();
    int GetRefInc(int prCadastro);

    // The tax-unit code stored for company prCodEmp (TEMPRESAS.BDCODLOTACAO), "" when none;
    // what the payroll generators read after running this generator for the company.
    static std::string GetCodLocacaoEmpresa(const std::string& prCodEmp);

    // ---- properties ----
    const std::string& RefIniExclusao() const { return FRefIniExclusao; }
    void SetRefIniExclusao(const std::string& v) { FRefIniExclusao = v; }
    const std::string& RefFimExclusao() const { return FRefFimExclusao; }
    void SetRefFimExclusao(const std::string& v) { FRefFimExclusao = v; }
    const std::string& _TipoLotacao() const { return FTipoLotacao; }
    void Set_TipoLotacao(const std::string& v) { FTipoLotacao = v; }
    const std::string& _CNPJCont() const { return FInscContratante; }
    void Set_CNPJCont(const std::string& v) { FInscContratante = v; }
    const std::string& _CNPJProp() const { return FInscProprietario; }
    void Set_CNPJProp(const std::string& v) { FInscProprietario = v; }
    const std::string& _CNPJPrincipal() const { return FInscLotacao; }
    void Set_CNPJPrincipal(const std::string& v) { FInscLotacao = v; }
    int _FPAS() const { return FFPAS; }
    void Set_FPAS(int v) { FFPAS = v; }
    int _FPASTERC() const { return FFPASTERC; }
    void Set_FPASTERC(int v) { FFPASTERC = v; }
    bool AddCNPJCorrecao() const { return FAddCNPJCorrecao; }
    void SetAddCNPJCorrecao(bool v) { FAddCNPJCorrecao = v; }

    // Read access for the auditor and the tests.
    TaudTabLotacaoDorva* Auditor() const { return FClassAud_TabLotacao.get(); }
    const std::string& InscLotacao() const { return FInscLotacao; }
    const std::string& CodTercs() const { return FCodTercs; }
    void Set_CodTercs(const std::string& v) { FCodTercs = v; }
    const std::string& CodTercsMatriz() const { return FCodTercsMatriz; }
    int FPASMatriz() const { return FFPASMatriz; }
    bool DadosPerc() const { return FDadosPerc; }
    bool MatrizInativa() const { return FMatrizInativa; }
    const std::string& MaxRef() const { return FMaxRef; }
    int RefLot() const { return FRefLot; }
    int RefFimSuspensao() const { return FRefFimSuspensao; }
    const std::vector<std::unique_ptr<uevtTabLotacaoDorva::TSuspensao>>& ListaSusp() const { return FListaSusp; }

private:
    // Per-row state back to its empty values, so that nothing of the previous row survives.
    void LimpaDadosLinha();
    void CarregaSuspensoes();
    // The unit of one selected row (BeforeExecuteTabelas without the continuation below).
    void CarregaLinha(TDAOFactory* prDao);
    // A unit whose event is stored only at a later month than the row's is taken at that
    // month, as the selection gives it there, so that the run finds that event (no second
    // inclusion of the unit beside it).
    void ContinuaEventoGravado();
    // Writes prValor (SQL text: a quoted code or null) into the registration of the unit;
    // a registration that already holds it is not touched.
    void GravaCodLotacao(const std::string& prValor);
    bool ExisteEventoEnviado();
    // The service-taker part of the selection.
    std::string SqlTomadores();

    std::unique_ptr<TaudTabLotacaoDorva> FClassAud_TabLotacao;
    std::string FInscLotacao;
    std::string FTipoLotacao;
    int FFPAS = 0;
    int FFPASMatriz = 0;
    std::string FCodTercs;
    std::string FCodTercsMatriz;
    std::string FInscContratante;
    std::string FInscProprietario;
    bool FDadosPerc = false;
    std::string FMaxRef;
    bool FMatrizInativa = false;
    int FFPASTERC = 0;
    int FRefLot = 0;
    std::string FRefIniExclusao;
    std::string FRefFimExclusao;
    int FRefFimSuspensao = 0;
    TDateTime FDataProcesso = 0;  // month a process run starts from (0 = not a process run)
    bool FAddCNPJCorrecao = false;
    std::vector<std::unique_ptr<uevtTabLotacaoDorva::TSuspensao>> FListaSusp;
    std::unique_ptr<TSQLMGR> FQueryLotacao;  // the write-back statements
};
