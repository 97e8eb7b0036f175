// Generator of the payments event (S-1210): for one CPF and month, every payment the company
// group made to the person in that month (by date and payment kind, with the demonstratives
// each payment settles and their net values) and the income-tax supplement: dependants,
// alimony, health plans per operator and the revenue codes the payments fall under.
//
// The demonstratives are those the remuneration and termination events reported: a payroll
// row is paid under the id its calculation header holds (written back when the event that
// reported it was stored); a calculation no event has reported yet is not paid here.
//
// Ownership: the payment and supplement records belong to the generator and are rebuilt by
// every document build.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "uevtPgtosDorva_Regras.h"
#include "uevtVerbasPadrao.h"

namespace pgtos {

// One demonstrative a payment settles.
struct TDetalhePagamento {
    std::string Tipo;    // payroll kind literal
    std::string PerRef;  // "YYYYMM" (or "YYYY")
    std::string IdeDmDev;
    Currency VrLiq;
};
// One infoPgto: a payment date and kind, with the demonstratives it settles.
struct TPagamento {
    TDateTime DtPgto = 0;
    int TpPgto = 0;
    std::string ResidExt = "N";
    int CodPais = 0;
    int IndNIF = 0;
    std::string NIF;
    int TributacaoExterior = 0;
    std::string DscLograd, NrLograd, Complem, Bairro, NmCid, CodPostal;
    std::vector<TDetalhePagamento> Detalhes;
    TDetalhePagamento* Detalhe(const std::string& prId);
};

// A dependant or alimony beneficiary to report in infoDep.
struct TDependentePgto {
    std::string CPF, Nome, Tipo, DescricaoDependencia, Invalido = "FALSE", DependenteIRRF;
    TDateTime DataNascimento = 0;
    int GrauParentesco = -1;
};
struct TPensaoBeneficiario {
    std::string CPF;
    int TipoRendimento = 0;
    Currency Valor;
};
struct TPrevidenciaCompl {
    std::string CNPJ;
    int Tipo = -1;
    Currency Valor, Valor13;
};
// One revenue code: the income types that occurred, the alimony per beneficiary and income
// type, the complementary pension per entity and type.
struct TDadosReceita {
    std::string Codigo;
    std::vector<std::string> TiposRendimento;
    std::vector<TPensaoBeneficiario> Pensoes;
    std::vector<TPrevidenciaCompl> Previdencias;
    void AddExistValReceita(const std::string& prClasse, int prIncIRRF);
    void AddValorPensao(const std::string& prCPF, int prTipoRendimento, Currency prValor);
    // The complementary pension record of an entity (CNPJ) and type (tpPrev), made when missing.
    TPrevidenciaCompl& GetObjPrevidencia(const std::string& prCNPJ, int prTipo);
    bool GetGerarDeducoes(int prQtdDependentes) const;
};
// The deductions of one document.
class TDadosDeducoesEvento {
public:
    TDadosReceita& GetObjReceita(const std::string& prCodigo);
    // A dependant or beneficiary to report; an empty CPF records nothing.
    void AddCadastro(const std::string& prCPF, TDateTime prNascimento, const std::string& prNome, int prParentesco,
                     const std::string& prDescricao, const std::string& prInvalido, const std::string& prDepIRRF,
                     const std::string& prTipo);
    void AddCPFDependente(const std::string& prCPF);
    // Whether a person's complementary pension part (prMarca: 1 monthly, 2 13th salary, 3 and 4
    // the same of FAPI) of a month was already added to this document; records it when not.
    bool MarcaPrevidenciaCol(int prEmp, int prCol, int prRef, int prMarca);
    const std::vector<std::unique_ptr<TDadosReceita>>& Receitas() const { return FReceitas; }
    const std::vector<TDependentePgto>& Cadastros() const { return FCadastros; }
    const std::vector<std::string>& CPFsDependentes() const { return FCPFsDependentes; }

private:
    std::vector<std::unique_ptr<TDadosReceita>> FReceitas;
    std::vector<TDependentePgto> FCadastros;
    std::vector<std::string> FCPFsDependentes;
    std::set<std::tuple<int, int, int, int>> FPrevidenciasCarregadas;
};

// What was paid to a health-plan operator for the holder and each dependant.
struct TPlanoSaudeOperadora {
    std::string CNPJ, RegANS;
    Currency Valor;
    std::vector<std::pair<std::string, Currency>> Dependentes;  // CPF digits, value
};

// A medical reimbursement paid through one provider: of the year and of earlier years (RRA).
struct TReembolsoValor {
    std::string Prestador;
    Currency Reembolso, ReembolsoAnt;
};
// The reimbursements of one origin and operator, for the holder and each dependant.
struct TOperadoraReembolso {
    int Origem = 0;
    std::string CNPJ, RegANS;
    std::vector<TReembolsoValor> Titular;
    std::vector<std::pair<std::string, std::vector<TReembolsoValor>>> Dependentes;  // CPF as read
    // Adds to the provider's entry when at least one amount is above zero (holder: prCPFDep empty).
    void AddValor(const std::string& prCPFDep, const std::string& prPrestador, Currency prReembolso,
                  Currency prReembolsoAnt);
};

}  // namespace pgtos

class TevtPgtosDorva : public TevtVerbasPadrao {
public:
    explicit TevtPgtosDorva(TComponent* AOwner);
    ~TevtPgtosDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    // "_" + the CPF digits.
    std::string GetInfoChave() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // A monthly pay event: sent from the first day of its month (the base's rule).
    TDateTime GetDataEnviarEvt() override { return TevtVerbasPadrao::DataEnviarMesReferencia(*this); }
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    std::string GetSelectPosteriores() override;
    std::string GetDescBarra(TDAOFactory* prDao) override;
    void SetSQLEvento() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    std::string GetDescricaoEvento() override;
    // With an export folder the event is written there as a file, not stored.
    void GravarXMLBanco(const std::string& prXML) override;
    bool DeveVerificarDiferencaoXMLAnterior() override;
    // The demonstratives each stored payment paid (KRH_ESOCIAL_TDMDEVPAG), in the event's unit
    // of work.
    void AfterGravaXMLBanco() override;
    // Without a worker or third party: one event per CPF of the company's contracts, in contract
    // order, then one per CPF of the company's third parties whose calculation's income tax was
    // paid in the month and whose CPF no contract took. A third party who holds a contract of
    // the company under the same CPF is paid in that contract's event.
    void Execute() override;
    // The beneficiaries of the run: the company's contracts (or the one asked for), then the
    // company's third parties whose calculation's income tax was paid in the month (or the one
    // asked for), so that a CPF (its digits, however stored) is taken once (GetGerouCol).
    std::string GetSqlColCon(bool prDemitidos) override;
    // The third party of the row (0 for a contract), for that row's run only: Execute gives the
    // run's own third party back, so that the next company of the run lists what was asked.
    void BeforeExecuteColCon(TDAOFactory* prDao) override;
    bool GetGerouCol(const std::string& prCPF) override;
    void pLimpaGerouCol() override;

    // Fills the payments and the supplement of the person and month (each build runs it).
    void MontarPagamentos();
    // The same, outside the document's processor-time measure (the pay data it reads).
    void MontarPagamentosForaDoDocumento();
    // The monthly income-tax deduction per dependant in force in the event month.
    Currency GetDeducaoDep();
    // Whether the person has payments taken over from another system to report this month
    // (FTevePgtoSincroniza) and whether an integrated S-2299 of the month keeps the taken-over
    // demonstrative of the month itself out (FIgnoraMesmaRef). Decided anew by every build.
    void SincronizaPagamentos();
    bool TevePgtoSincroniza() const { return FTevePgtoSincroniza; }
    bool IgnoraMesmaRef() const { return FIgnoraMesmaRef; }
    // Whether a type-3 payment stays type 3 for the worker's category.
    bool ValidaCategoria() const;

    const std::vector<std::unique_ptr<pgtos::TPagamento>>& Pagamentos() const { return FPagamentos; }
    const pgtos::TDadosDeducoesEvento& Deducoes() const { return *FDeducoes; }
    const std::string& CpfBenef() const { return FCPFBenef; }
    const std::string& DiretorioExportarXML() const { return FDiretorioExportarXML; }
    void SetDiretorioExportarXML(const std::string& v) { FDiretorioExportarXML = v; }
    bool ExportacaoManual() const { return FExportacaoManual; }
    void SetExportacaoManual(bool v) { FExportacaoManual = v; }
    // Every payroll payment of the person's month is marked as sent (decided by PodeExportar).
    bool EnviouPgtoeSocial() const { return FEnviouPgtoeSocial; }
    void SetEnviouPgtoeSocial(bool v) { FEnviouPgtoeSocial = v; }
    // The file an event goes to in the export folder.
    std::string ArquivoExportacao() const;

private:
    struct TFolhaPgto;
    struct TDemonstrativoPago;
    template <bool L13, class TDoc>
    std::string MontaXML(TDoc& prDoc);
    // The parts of the document: the payments of prBenef (ideBenef); the dependants and the
    // income-tax deductions, and the health plans and reimbursements, into the supplement
    // prComplemento gives (a callable that creates it on first need).
    template <bool L13, class TBenef>
    void MontaPagamentosXML(TBenef& prBenef);
    template <bool L13, class TComplemento>
    void MontaDeducoesXML(TComplemento& prComplemento);
    template <bool L13, class TComplemento>
    void MontaSaudeXML(TComplemento& prComplemento);
    std::vector<TDemonstrativoPago> LerFolhas(const TFolhaPgto* prFolhas, int prQtd,
                                              std::vector<TDemonstrativoPago>& prNaoReportados);
    // The calculations of every third party of the person's CPF in the group whose income tax
    // was paid in the month (under the monthly kind, prFolhas[0]).
    std::vector<TDemonstrativoPago> LerCalculosTerceiros(const TFolhaPgto* prFolhas,
                                                         std::vector<TDemonstrativoPago>& prNaoReportados);
    // The demonstratives of the person's month (payroll and third parties), read once for the
    // sent test and every build of the person's event.
    struct TDemonstrativosPessoa;
    const TDemonstrativosPessoa& DemonstrativosDaPessoa();
    // The demonstratives of the rows of prQuery, one per id and kind, in the order read;
    // prTerceiro: the rows are a third party's calculations.
    // prNaoReportados receives, once each, the calculations paid in the month whose id no event
    // wrote back (they are not paid).
    std::vector<TDemonstrativoPago> LerDemonstrativos(TSQLMGR& prQuery, const TFolhaPgto* prFolhas, bool prTerceiro,
                                                      std::vector<TDemonstrativoPago>& prNaoReportados);
    // One error finding per calculation of prNaoReportados, naming the payment (kind, month,
    // date and contract); the findings an earlier build of the person's month left go first.
    void RegistraNaoReportados(const std::vector<TDemonstrativoPago>& prNaoReportados, const TFolhaPgto* prFolhas);
    // Each demonstrative into its payment, with the income-tax supplement of the payment.
    void PagaDemonstrativos(const std::vector<TDemonstrativoPago>& prDems, const TFolhaPgto* prFolhas);
    void LerPensoes(int prEmp, int prCol, const TFolhaPgto& prFolha, const std::string& prIdDemonstrativo,
                    const std::string& prReceita, const std::map<int, Currency>& prItensPensao, int prTipoRendimento);
    // The beneficiary of a run of third party FCodigoTerceiro: its CPF, name and category.
    void SetSQLTerceiro();
    void CarregaDependentes(int prEmp, int prCol);
    // The dependants of third party prCodTer (once per build): with prCadastro each one is
    // reported (infoDep), else only those that count for income tax are deducted.
    void CarregaDependentesTerceiro(int prCodTer, bool prCadastro);
    void CarregaPlanoSaude(int prEmp, int prCol, int prRef);
    void CarregaReembolsos(int prEmp, int prCol, int prRef);
    // The person's complementary pension of the month into the payment's revenue code (and the
    // fixed codes of the other revenues), each part once per document.
    void AplicaPrevidenciaComplementar(int prEmp, int prCol, int prRef, const std::string& prReceita, bool prMensal,
                                       bool prDecimoTerceiro);
    // Reads the taken-over payments of the month (of the person's contracts, or of the run's
    // third party); true when any was reported.
    bool IncluiDemonstrativosImportados();
    // A taken-over payment reported by this build: its company, row and reference.
    struct TPagamentoAssumido {
        int Emp = 0, Codigo = 0, Ref = 0;
    };
    // The income-tax supplement that came with the taken-over payments prPagos: alimony and
    // dependant deductions, the items of the demonstratives (first-month alimony shared among
    // the beneficiaries), complementary pension and the health plans of the months paid.
    void CarregaSuplementoAssumido(const std::vector<TPagamentoAssumido>& prPagos);
    // A health-plan value of an operator (CNPJ merged by its digits): the holder's when prCpfDep
    // is empty.
    void AddPlanoSaude(const std::string& prCnpj, const std::string& prRegANS, const std::string& prCpfDep,
                       Currency prValor);
    // A beneficiary among whom an alimony total is shared by percentage.
    struct TBeneficiarioPensao {
        std::string CPF, Nome;
        TDateTime Nascimento = 0;
        Currency Percentual;
    };
    // The beneficiaries of a statement's rows (BDCPFBENEF, BDNOMBENEF, BDDATANASCBENEF, BDPERCDEPP).
    static std::vector<TBeneficiarioPensao> Beneficiarios(TSQLMGR& q);
    // prTotal shared among prBenef in order, each share above zero recorded under prReceita.
    void RepartePensao(const std::vector<TBeneficiarioPensao>& prBenef, Currency prTotal, const std::string& prReceita,
                       int prTipoRendimento);
    // The payroll calculations S-1210 pays, in the order they are read.
    static const TFolhaPgto* FolhasPagas(int& prQtd);
    // How the person's payments of the month stand: any at all, and all of them marked as sent
    // (taken-over payments never are).
    struct TEnvioPagamentos {
        bool Algum = false, TodosEnviados = false;
    };
    TEnvioPagamentos SituacaoEnvioPagamentos();
    pgtos::TPagamento& Pagamento(TDateTime prData, int prTipo, const std::string& prResidExt);

    std::string FDiretorioExportarXML;
    int FQtdDocumentosExportados = 0;  // written there by this generator
    bool FExportacaoManual = false;
    bool FEnviouPgtoeSocial = false;
    std::string FCPFBenef, FNmTrab;
    int FCategoria = 0;
    int FEmpresaDoEvento = 0;
    std::string FResidExt = "N";
    int FCodPais = 0;
    int FIndNIF = 0, FTributacaoExterior = 0;
    std::string FNIF, FEndLograd, FEndNumero, FEndCidade, FEndCodPostal;
    std::vector<std::unique_ptr<pgtos::TPagamento>> FPagamentos;
    std::unique_ptr<pgtos::TDadosDeducoesEvento> FDeducoes;
    std::vector<pgtos::TPlanoSaudeOperadora> FPlanoSaude;
    std::vector<pgtos::TOperadoraReembolso> FReembolsos;
    std::set<std::string> FDependentesCarregados, FPlanosCarregados;
    std::set<std::string> FCpfsDaRodada;  // CPFs the driver's run took (GetGerouCol)
    int FTerceiroDaRodada = 0;            // the third party the run was asked for, while a row runs
    bool FTerceiroDaLinha = false;        // FCodigoTerceiro holds the row's
    bool FTevePgtoSincroniza = false, FIgnoraMesmaRef = false;
    int FRefMinimaFolha = 0;  // payroll rows of earlier references were paid through taken-over data
    std::unique_ptr<TDemonstrativosPessoa> FDemonstrativos;
    std::set<std::string> FNaoReportadosMostrados;  // unreported payments already on the user's list

    // What one run reads once for all its people (uevtPgtosDorva_Rodada.cpp).
    struct TCacheRodada;
    std::unique_ptr<TCacheRodada> FRodada;
    TCacheRodada& Rodada();
    void NovaRodada();
    // The CPF, as stored, of a contract of the group (nullptr: no such contract).
    const std::string* CpfDoContrato(int prEmp, int prCol);
    // The group's contracts (company, worker) of a CPF as stored, in company and contract order.
    const std::vector<std::pair<int, int>>& ContratosDoCpf(const std::string& prCpfGravado);
    // The company's payday rule in force in prRef: 1 pays within the month, 0 in the next; -1 unknown.
    int PagamentoDaEmpresa(int prEmpresa, int prRef);
    // Whether the group holds any payment taken over from another system.
    bool GrupoTemPagamentosAssumidos();
    // The dependants of a contract in the event month (CPF as stored, income-tax facts).
    const std::vector<std::pair<std::string, pgtos::TDependenteIR>>& DependentesDoContrato(int prEmp, int prCol);
    // Whether a contract has, in month prRef, health-plan fees (prTipo 0), reimbursements (1) or
    // complementary-pension entries (2).
    bool ContratoTemLinhas(int prTipo, int prEmp, int prCol, int prRef);
    // The payroll kinds with any calculation of the group paid in the event month.
    const std::vector<int>& FolhasDoMes(const TFolhaPgto* prFolhas, int prQtd);
};
