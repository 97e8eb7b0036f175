// Generator of the processes table event (S-1070): one event per administrative or judicial
// process of a company, with its suspension items; after a process event is stored (or when
// a process is excluded) it regenerates the establishment, pay-item and tax-unit events that
// those suspensions affect, reaching their generators only through the table of event kinds.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "uevtPadraoQDR.h"

class TevtTabProcessoDorva : public TevtPadraoQDR {
public:
    // One suspension item of the process (TPROCESSO_JUDADM_ITEM), a child of the generator.
    // Kept inside the generator's class: the tax-unit generator has a suspension class of
    // the same name and a different content.
    class TSuspensao : public TComponent {
    public:
        // prIndSusp is the indicator as a number; it is kept as two digits ("05").
        TSuspensao(TComponent* AOwner, int prCodSusp, int prIndSusp, TDateTime prDtDecisao, bool prIndDeposito,
                   int prCodEvt, int prCodCentro, int prCodTpcc);

        int CodSusp() const { return FCodSusp; }
        const std::string& IndSusp() const { return FIndSusp; }
        TDateTime DtDecisao() const { return FDtDecisao; }
        bool IndDeposito() const { return FIndDeposito; }
        // The table event the suspension affects: 1 establishment, 2 pay item, 3 tax unit.
        int CodEvt() const { return FCodEvt; }
        int CodCentro() const { return FCodCentro; }
        int CodTpcc() const { return FCodTpcc; }

    private:
        int FCodSusp;
        std::string FIndSusp;
        TDateTime FDtDecisao;
        bool FIndDeposito;
        int FCodEvt;
        int FCodCentro;
        int FCodTpcc;
    };

    explicit TevtTabProcessoDorva(TComponent* AOwner);
    ~TevtTabProcessoDorva() override;

    // The factory registered in the table of event kinds.
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    TVersaoLayout VersaoLayoutGerar() override;
    std::string GetSqlEmpresasUsandoTabela(bool prDemitidos) override;
    std::string GetSelectPosteriores() override;
    void AfterGravaXML() override;
    void AfterExecuteTabelas(TDAOFactory* prDao) override;
    void BeforeExecuteTabelas(TDAOFactory* prDao) override;
    bool ValidaCampos(int prCadastro) override;
    std::string GetDescricaoEvento() override;
    int QtdEventosVinculadosGravados() const override { return FQtdVinculadosGravados; }
    // Each company's process event commits beside the next company's row; one whose storing
    // stored follow-ups commits at once, and a row whose suspensions name table events waits
    // for the commit going on before it starts (BeforeExecuteTabelas).
    bool ConfirmaTabelaAoFundo() const override { return true; }

    // ---- published properties ----
    // The alteration carries a new validity (IniValid/FimValid), the old one being
    // IniValidAnt/FimValidAnt.
    bool NovaValid() const { return FNovaValid; }
    void SetNovaValid(bool v) { FNovaValid = v; }
    // An exclusion that only regenerates the linked table events and stores no S-1070.
    bool ApenasRetifVinc() const { return FApenasRetVinc; }
    void SetApenasRetifVinc(bool v) { FApenasRetVinc = v; }
    const std::string& NrProc() const { return FNrProc; }
    void SetNrProc(const std::string& v) { FNrProc = v; }
    // Months as YYYYMM text; an end that is empty or "0" is open.
    const std::string& IniValid() const { return FIniValid; }
    void SetIniValid(const std::string& v) { FIniValid = v; }
    const std::string& FimValid() const { return FFimValid; }
    void SetFimValid(const std::string& v) { FFimValid = v; }
    const std::string& IniValidAnt() const { return FIniValidAnt; }
    void SetIniValidAnt(const std::string& v) { FIniValidAnt = v; }
    const std::string& FimValidAnt() const { return FFimValidAnt; }
    void SetFimValidAnt(const std::string& v) { FFimValidAnt = v; }
    int TpProc() const { return FTpProc; }
    void SetTpProc(int v) { FTpProc = v; }

    // The suspension items of the current process row, in event order.
    const std::vector<std::unique_ptr<TSuspensao>>& ListaSusp() const { return FListaSusp; }

private:
    // An integrated (status 2) S-1070 of this process exists for the company.
    bool ExisteEvtProcesso();
    // The follow-up generation of the current process row; runs at most once per row.
    void ExportaEventosVinculados();
    // One S-1005 or S-1020 run for a suspension item.
    void GerarTabelaVinculada(TTipoArquivoeSocial prTipo, const TSuspensao& prItem);
    // One S-1010 run per pay item of the process not yet regenerated in this row.
    void GerarRubricasVinculadas();
    void CarregaListaSusp(int prCodEmp);
    // Counts what one follow-up generator stored (its own follow-ups included).
    void SomaVinculados(const TevtPadraoQDR& prGerador);
    // Some suspension of the current row names a table event its storing regenerates.
    bool SuspendeTabelas() const;
    void PublicaPropriedadesProcesso();

    std::vector<std::unique_ptr<TSuspensao>> FListaSusp;
    bool FNovaValid = false;
    bool FApenasRetVinc = false;
    std::string FNrProc;
    std::string FIniValid;
    std::string FFimValid;
    std::string FIniValidAnt;
    std::string FFimValidAnt;
    int FTpProc = 0;
    int FIndAutoria = 0;
    int FIndMatProc = 0;
    std::string FUfVara;
    int FCodMunic = 0;
    int FIdVara = 0;

    // ---- state of the current process row, reset by BeforeExecuteTabelas ----
    int FCodEmpProcesso = 0;       // company the process row belongs to
    int FGravadosInicioLinha = 0;  // QtdEventosGravados when the row started
    bool FVinculadosExecutados = false;
    bool FAntesDasTabelas = false;  // the row's process starts before the tables phase
    // Follow-ups already run in the row: (kind, date, centre, service taker) and pay items.
    std::set<std::tuple<int, double, int, int>> FTabelasExecutadas;
    std::set<int> FRubricasExecutadas;
    // Follow-up rows stored. They run inside the S-1070's unit of work: when that unit is
    // undone the run cycle takes them back (QtdVinculadosMantidos), as for every kind.
    int FQtdVinculadosGravados = 0;
    // The caller's process filter and type, put back after each row.
    int FCodProcessoChamador = 0;
    int FTipoProcessoChamador = 0;
};
