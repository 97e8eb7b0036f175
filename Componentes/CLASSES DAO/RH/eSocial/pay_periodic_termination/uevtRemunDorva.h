// Generator of the remuneration event (S-1200): for one person and month (or year, in the
// annual 13th-salary run) every pay demonstrative the pay-item base builds, across all
// contracts of the same CPF in the company group. The event is the person's, not a
// contract's: its key carries the CPF, and the contracts of the CPF in other companies of the
// group go into the event of the group's first company where the CPF has a contract.
//
// Ownership: as the pay-item base; the generator keeps nothing the caller must free.
#pragma once

#include <string>

#include "uevtVerbasPadrao.h"

class TevtRemunDorva : public TevtVerbasPadrao {
public:
    explicit TevtRemunDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // "_" + the CPF digits.
    std::string GetInfoChave() override;
    // The base's answer, the event month on or after the periodic start, and the person
    // reported under this company (not under an earlier company of the group).
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    // The person's earlier S-1200 of the same period: its key holds exactly "_" + CPF + "_".
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    // Identifies the person and the contract the event is reported under.
    void SetSQLEvento() override;
    // Clears the recalculation marks of every contract of the CPF in the company and month.
    void AfterGravaXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    std::string GetDescricaoEvento() override;
    bool DeveExportarRubrica(const std::string& prClassificacao) override;
    // Every calculation query joins all contracts of the person in the group (of every contract
    // of a block, in a block query, whose contract the extra column names).
    std::string GetCamposPeriodico() override;
    std::string GetFiltroPeriodico(const std::string& prTabela, const std::string& prApelido) override;
    // Without a worker or third party: one event per CPF of the company's contracts, in contract
    // order, then one per CPF of the company's third parties with a service in the month that
    // no contract took. A third party who holds a contract of the company under the same CPF is
    // reported in that contract's event.
    void Execute() override;
    // The calculations of the month's services of every third party of the person's CPF in the
    // group.
    void LerCalculosTerceiro() override;

    // Categories of the harmful-agent group: first digit 1, 2 or 3, and 731, 734, 738.
    static bool ValidaCategoria(const std::string& prCategoria);
    // indApurIR is written from July 2021 on.
    static bool fExportarIndApurIf(int prRef) { return prRef >= 202107; }

    const std::string& CpfTrab() const { return FCpfTrab; }
    const std::string& NmTrab() const { return FNmTrab; }
    // The company the person's event belongs to (0 before SetSQLEvento or without a CPF).
    int EmpresaDoEvento() const { return FEmpresaDoEvento; }

private:
    // The document of either layout from the demonstratives ("" without any).
    template <bool L13, class TDoc>
    std::string MontaXML(TDoc& prDoc);
    // The parts of the document: the worker (ideTrabalhador), and of one demonstrative its RRA
    // group, its items of the period (infoPerApur) and of earlier periods (infoPerAnt), and a
    // third party's occupation (infoComplCont). prAgNocivo: the category takes infoAgNocivo;
    // prVinteporcento: pay item 30 goes out at 20 % of its value.
    template <bool L13, class TEvento>
    void MontaTrabalhadorXML(TEvento& prEvento);
    template <bool L13, class TDm>
    void MontaRRAXML(TDm& prDm, const TDemonstrativo& prDemonstrativo);
    template <bool L13, class TDm>
    void MontaPerApurXML(TDm& prDm, TDemonstrativo& prDemonstrativo, bool prAgNocivo, bool prVinteporcento);
    template <bool L13, class TDm>
    void MontaPerAntXML(TDm& prDm, TDemonstrativo& prDemonstrativo, bool prAgNocivo);
    template <class TDm>
    void MontaComplContXML(TDm& prDm, const TDemonstrativo& prDemonstrativo);
    // Builds the demonstratives of the person and month.
    bool PreparaDemonstrativos();
    // The same, outside the document's processor-time measure (the pay data it reads).
    bool PreparaDemonstrativosForaDoDocumento();
    // In a company run: the contracts whose CPF had a recalculation mark of the month when the
    // run started.
    const std::map<int, Variant>& MarcasDaRodada();
    // The establishment's inscription type and number in infoPerApur (prPerApur) or infoPerAnt.
    int TpInscEstab(const std::string& prNrInscricao, bool prPerApur);
    std::string NrInscEstab(const std::string& prNrInscricao, bool prPerApur);
    std::string NrInscObra();
    // The third party prCodTer (above 0: a run of the third party, whose CPF, name and birth
    // date become the person's), or else the first third party of the person's CPF with a
    // service in the month: its stored document, occupation and nature of activity.
    void CarregaTerceiro(int prCodTer);
    // A person without a registration event: a third party with no employee demonstrative, no
    // active S-2300, no trainee contract and no S-2299 of the CPF in the month.
    bool InfoComplemDevida(bool prEmpregado, int prCategoria);

    std::string FCpfTrab;
    std::string FNisTrab;
    std::string FNmTrab;
    TDateTime FDtNascto = 0;
    std::string FCategoriaOrigem;
    std::string FCpfTrabTercCoop;  // the third party's document as stored
    std::string FCodCBO;           // the third party's occupation
    int FNatAtividade = 0;         // 1 urban, 2 rural, 0 other
    int FEmpresaDoEvento = 0;
};
