// Generators of the events of workers without employment bond: the start (S-2300) and the
// contract change (S-2306), for a worker of the company's tables (director, intern,
// contributor: the admission's worker queries) or for a self-employed third party of the
// office-wide tables with services to the company (CodigoTerceiro).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QDRPackagesComponents/uDependente.h"
#include "uArquivoEventos.h"
#include "uevtAdmissaoDorva.h"

// The internship of an intern (category 901) as the documents send it.
struct TEstagioSemVinculo {
    bool Existe = false;
    std::string NatEstagio = "O", AreaAtuacao, NrApol;
    int NivEstagio = 0;
    TDateTime DtPrevTerm = 0;
    std::string CnpjInst, NmRazaoInst, DscLogradInst, NrLogradInst = "S/N", BairroInst, CepInst, UfInst;
    int CodMunicInst = 0;
    std::string CnpjAgente, NmAgente, DscLogradAgente, NrLogradAgente, CepAgente, UfAgente;
    std::string CpfSupervisor, NmSupervisor;
};

// The origin of a union director (401), an assigned worker (305, 410) or an elected official
// (304): its category, employer, registration, start and regimes (-1: not informed).
struct TOrigemSemVinculo {
    int Categoria = 0, TpRegTrab = -1, TpRegPrev = -1, NatAtividade = -1;
    std::string Cnpj, Matricula;
    TDateTime Admissao = 0;
    bool RemuneracaoCargo = false;
};

// What the document says of the person, read once per entry from either origin; the document
// builders take only this, so a rebuild gives the same text.
struct TPessoaSemVinculo {
    bool Terceiro = false;
    int Codigo = 0;
    std::string Cpf, Nome, Sexo = "M", GrauInstr = "01", Matricula;
    int RacaCor = 6, EstCiv = 0, Categoria = 0, NatAtividade = -1, CBO = 0, UndSalFixo = 0;
    TDateTime Nascimento = 0, Inicio = 0;
    // A worker's term end (the termination's, else the contributor documents') and the
    // documents' reason for it (0, empty: none).
    TDateTime Termino = 0;
    std::string MotivoTermino;
    std::string PaisNascto = "105", PaisNac = "105";
    std::string NmSoc;  // the social name, when the registration says to send it
    std::string TpLograd, DscLograd, NrLograd = "S/N", Complemento, Bairro, Cep, Uf;
    int CodMunic = 0;
    // A worker living abroad: the country (eSocial code), the city's name and the postcode.
    bool MoraExterior = false;
    std::string PaisResid, NmCid, CodPostal;
    // An immigrant's residence time (-1: not informed) and entry condition.
    int TmpResid = -1, CondIng = -1;
    // Disabilities ("S"/"N" each), when the registration marks the person as disabled.
    bool Deficiente = false;
    std::string DefFisica, DefVisual, DefAuditiva, DefMental, DefIntelectual, ReabReadap, ObsDeficiencia;
    std::string FonePrinc, EmailPrinc;  // the contact (empty: none)
    // The leave in force when the company's non-periodic phase began (0: none).
    TDateTime DtIniAfast = 0;
    std::string CodMotAfast;
    std::string NmCargo, VrSalFx;
    std::vector<TDependente> Dependentes;  // those of the event's month (a start's only)
    std::vector<int> RefDependentes;       // a third party's: the month of each one's data
    TEstagioSemVinculo Estagio;
    TOrigemSemVinculo Origem;
    TDateTime DtOpcFGTS = 0;
    std::string NrInscGeral, DescComp;  // the place of work (empty: none)
    int TpInscGeral = 0;
    int RefCadastro = 0;       // the month of the registration data read (0: none)
    TDateTime DataDiaria = 0;  // a worker's current daily data (0: none)
};

class TaudTSVInicioDorva;

// The contributor registration screen (directors, contributors and third parties): its own
// code, apart from the work-accident screen's.
constexpr int cTelaContribuinte = 2215;

class TevtTSVInicioDorva : public TevtAdmissaoDorva {
public:
    explicit TevtTSVInicioDorva(TComponent* AOwner);
    ~TevtTSVInicioDorva() override;
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetDescricaoEvento() override;
    // A person without bond; one of the initial export only on its start date (started after
    // the company's non-periodic start) or up to that start (started before it).
    bool PodeIniciarProcesso() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    // The start always; a change only when the registration data read is later than the
    // person's initial reference.
    bool PodeValidar() override;
    // The start may be sent from 30 days before the person's start (not before the company's
    // non-periodic start); never before now.
    TDateTime GetDataEnviarEvt() override;
    // The month the findings of a registration screen concern.
    int GetRefInc(int prCadastro);
    // The person's registration screen (2201 of an intern, else the contributor's) and daily-data screen.
    int getCADASTRO() const;
    int getCADASTRODIARIO() const;
    bool ValidaCampos(int prCadastro) override;
    std::string GerarXML() override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GerarXML_eSocial_1_3() override;
    TVersaoLayout VersaoLayoutGerar() override;
    // The person's earlier rows of the kind: a third party by BDCODTER, a worker by BDCODCOL
    // with no third party.
    std::string GetSelectPosteriores() override;
    // Third party: those with a service to the company and a category without bond.
    std::string GetSqlColCon(bool prDemitidos) override;
    void SetSQLEvento() override;
    void SetCadastroInc() override;
    void GravarExclusao(int prCodigo) override;
    // The follow-ups of a start (S-2230 of a worker, S-2399), while no start of the person
    // is integrated.
    void AfterGravaXML() override;
    void PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) override;
    void SetDataEventoColCon() override;
    // The registration fields whose change makes no start, and the dependant fields that do.
    void DefineCamposMemoria() override;
    // An address, contact, licence, schooling, marital status or worker type change counts
    // only up to the month the change validation starts from.
    bool ValidacaoDadoMensalouDiario(TComponent* prComponent) override;

    // The findings' texts: one who is not an intern is a contributor.
    std::string AjustaTituloInconformidade(const std::string& prTitulo) const;
    std::string ComplementoInconformidade(const std::string& prDescricao);
    std::string GetStrTran(const std::string& prDescricao);

    const TPessoaSemVinculo& Pessoa() const { return FPessoa; }

protected:
    // Reads FPessoa of the current person from the open queries.
    void LePessoa();
    void LeDependentes(TPessoaSemVinculo& p);
    void LeEstagio(TPessoaSemVinculo& p);
    void LeOrigem(TPessoaSemVinculo& p);
    // A worker's term end and its reason.
    void LeBaixa(TPessoaSemVinculo& p);
    // A third party's dependants of the event's month and its place of work (the company).
    void LeDependentesTerceiro(TPessoaSemVinculo& p);
    void LeLocalTerceiro(TPessoaSemVinculo& p);
    // Whether the worker has a service-taker allocation in the event's month; without one,
    // the company is his place of work (inscription and name).
    bool TemLotacao() const;
    void LeLocalSemLotacao(std::string& prNrInsc, std::string& prDescComp);
    // False, with an error finding, when the document lacks a value the eSocial requires.
    bool ConfereObrigatorios();
    // Whether a start of the person is integrated.
    bool TemInicioIntegrado();
    std::string CondicaoPessoa(const std::string& prAlias);
    // The same person, as the event file's questions take it.
    ArquivoEventos::TPessoaEvento PessoaDoEvento();
    TPessoaSemVinculo FPessoa;
    std::unique_ptr<TSQLMGR> wSQLInfoTerceiro;
    std::unique_ptr<TaudTSVInicioDorva> FClassAud_TSVInicioDorva;
};

class TevtTSVAltContratualDorva : public TevtTSVInicioDorva {
public:
    explicit TevtTSVAltContratualDorva(TComponent* AOwner);
    static TevtPadraoQDR* Criar(TComponent* prOwner);

    std::string GetDescricaoEvento() override;
    bool PodeIniciarProcesso() override;
    bool PodeExportar(bool prDeveOlharSemExpInicial) override;
    std::string GerarXML_eSocial_1_2() override;
    std::string GetSelectPosteriores() override;
    void SetDataEventoColCon() override;
    // Personal and document data belong to the registration change, not to this one.
    void DefineCamposMemoria() override;
    bool ValidacaoDadoMensalouDiario(TComponent*) override { return true; }

protected:
    // Whether what the change carries differs from the person's last start or change before
    // its date (none stored: it does).
    bool CarregaAlteracao();
};
