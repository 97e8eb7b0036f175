// The base of every eSocial auditor. An auditor belongs to one generator: the generator
// creates it, hands it its findings script list and, to validate, calls LoadClass (which
// binds the generator and checks the company's eSocial phase) and then
// ProcessaInconformidades (which runs the derived auditor's rules and adds their findings to
// the generator's findings list). The base looks rules up in the rule catalogue, deletes a
// rule's earlier findings, and gives event descriptions and phase queries to the rules.
//
// Who owns it: the generator, through a std::unique_ptr member made in its constructor
// (std::make_unique<TaudX>(this, SCriptInconformidades())), and nothing else frees it. The
// generator is its component owner too, so that the host's tree shows it under the generator;
// freed by the unique_ptr, an auditor leaves its owner's children first. Code outside a
// generator (a test, a screen) holds the auditor it makes in a std::unique_ptr as well.
//
// A rule of a derived auditor is a function without arguments that answers one finding or
// none; ProcessaInconformidades runs each through ExecutaRegra, which turns an exception of
// the rule into an error finding that names the rule (so the event stops) and logs it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uInconformidade.h"
#include "VCL/Classes.h"
#include "VCL/Variant.h"

class TevtPadraoQDR;

// Which part of the catalogue an auditor loads: the four health-and-safety events, the
// totalisers, or the rules of the event of the first rule looked up.
enum TTipoInconformidade { tpConfigSSTTR, tpTotalizadores, tpPorEvento };
enum TTipoDescEvento { dsReduzida, dsCompleta };

// The catalogue rule of the last successful lookup.
struct TDBRegistroInconformidade {
    int FCodigoInconfInterno = 0;  // BDCODINCONFINTER, the rule number
    int FEvento = 0;
    int FCodigoInconformidade = 0;  // BDCODINCONF, the code shown to the user
    int FTipo = 0;
    int FSistemaGoverno = 0;
    std::string FTitulo;
    std::string FCaminho;  // the structured path of the lookup
    std::string FCampo;    // the rule's name
    std::string FDescricao;
    std::string FRegraValidacao;
    std::string FObservacao;
    bool FAplicadoSistema = false;
    int FCodigoTela = 0;
    int FCodigoCampo = 0;
    std::string FNomeCampo;  // the field of the screen the rule points to
    bool FMontaCabecalho = false;
    std::string FDescricaoComCabec;
    std::string FAcao;
};

struct TDescricoesEventos {
    std::string FReduzida;  // "S-2200"
    std::string FCompleta;  // the whole description of the event kind
};

struct TEventosComDescricao {
    TTipoArquivoeSocial FEvento = taesNenhum;
    TDescricoesEventos FDescricao;
};

class TaudPadraoQDR : public TComponent {
public:
    // prListaDeleteInconformidades: the generator's findings script list (borrowed; may be
    // nullptr, and then deletions run at once).
    TaudPadraoQDR(TComponent* AOwner, TStringList* prListaDeleteInconformidades);
    ~TaudPadraoQDR() override;

    // ---- virtual operations ----
    // The phase check: auditing is on when the generator's company has a phase row with a
    // tables start, the event kind has a phase whose start date the company has, and the
    // event date is on or after that start. prOwner is the generator.
    virtual void SetPodeAuditar(TComponent* prOwner);
    // The registration-screen code of a form class: 0 for the audit process form, the
    // catalogue's screen of that class (compared without case), -99999 when none.
    virtual int GetCodigoTelaParaAplicarInconformidade(const std::string& prClassOwner);
    // Builds in prInconformidade a new finding of the current rule (FInconformidade) with the
    // key prChave; PreencheResultInconformidade does the common part.
    virtual void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                           TTipoArquivoeSocial prEvento, const std::string& prChave,
                                           int prTipoTitulo) = 0;
    // Binds the auditor to its generator and runs the phase check. prColaborador is for the
    // derived auditors.
    virtual void LoadClass(TComponent* prOwner, int prColaborador);
    // For auditors run outside the generator cycle (nothing in the base).
    virtual void ExecuteInconformidade(TTipoInconformidade prTipoInc);
    // Runs the rules (through ExecutaRegra) and adds their findings to prListaInconformidade.
    virtual void ProcessaInconformidades(TStringList* prListaInconformidade) = 0;

    // ---- services of the rules ----
    // Adds the finding to the list under its field name; the list takes it (its owner frees
    // the objects). A missing finding adds nothing.
    static void AddInconformidade(std::unique_ptr<TInconformidade> prObjInconformidade,
                                  TStringList* prListaInconformidade);
    // Looks rule prCodInconfInterno up and fills FInconformidade, with the path built from the
    // screen's key names and prChaves. The first lookup loads the rules of that rule's event
    // (or of the health-and-safety events), and later lookups see only those. False when the
    // rule is not there (FInconformidade is then left as it was).
    bool SearchDescricaoInconformidade(int prCodInconfInterno, const std::vector<Variant>& prChaves,
                                       TComponent* prOwner = nullptr, const std::string& prDescComCabecalho = "");
    // Deletes the stored findings of a rule for the generator prOwner's event (company and
    // reference, except for S-1010, whose findings are matched by pay item): added to the
    // script list when there is one, else run at once. Nothing while auditing is off.
    void DeleteInconformidadesEvento(TComponent* prOwner, int prCodInconformidade,
                                     const std::string& prDeletarComChaveWhere, int prColaborador, int prCodVer,
                                     int prTipoArquivo);
    // The same for a company and event kind, at once, whatever the phase.
    void DeleteInconformidadesManual(int prCodEmpresa, int prCodInconformidade, int prTipoArquivo, int prColaborador,
                                     const std::string& prChave);
    // The same without an auditor or a generator, at once.
    static void DeleteInconformidadesEvento_SemVinculoClasse(int prCodInconformidade, TTipoArquivoeSocial prEvento,
                                                             int prRefEvento, const std::string& prDeletarComChaveWhere,
                                                             int prEmpresa, int prColaborador);
    // Short ("S-2200") or full description of an event kind; "" for a kind the table lacks.
    std::string GetDescEvento(TTipoArquivoeSocial prEvento, TTipoDescEvento prTipoDesc);
    // Whether stored findings exist for the company (and the worker when above 0) in the
    // events of a phase.
    bool GetExistenciaInconformidadesPorFase(TTipoFasesEventoeSocial prFaseEvento, int prEmpresa, int prColaborador);
    // The company's non-periodic phase start; 0 without a phase row.
    TDateTime GetDataIniPeriodico(int prEmpresa);

    // ---- properties ----
    const TDBRegistroInconformidade& _aud_Inconformidade() const { return FInconformidade; }
    bool _aud_PodeFazerAuditoria() const { return FPodeFazerAuditoria; }
    void Set_aud_PodeFazerAuditoria(bool prValor) { FPodeFazerAuditoria = prValor; }
    std::vector<std::unique_ptr<TInconformidade>>& _aud_NaoInconsistente() { return FNaoInconsistente; }
    TTipoInconformidade TipoInconformidade() const { return FTipoInconformidade; }
    void SetTipoInconformidade(TTipoInconformidade prTipo) { FTipoInconformidade = prTipo; }
    // The generator bound by the last LoadClass; nullptr before.
    TevtPadraoQDR* Gerador() const { return FGerador; }

protected:
    // Runs one rule while auditing is on: its finding goes to the list. An exception of the
    // rule is logged and becomes an error finding of the rule (type 1, field = the rule name).
    void ExecutaRegra(int prNumeroRegra, const std::string& prNomeRegra,
                      const std::function<std::unique_ptr<TInconformidade>()>& prRegra,
                      TStringList* prListaInconformidade);
    // Runs one rule for a direct caller or a run alike and answers its finding; an exception of
    // the rule is logged and answered as the rule's error finding (as ExecutaRegra does).
    std::unique_ptr<TInconformidade> RegraProtegida(int prNumeroRegra, const std::string& prNomeRegra,
                                                    const std::function<std::unique_ptr<TInconformidade>()>& prRegra);
    // The error finding (type 1) of a rule that could not run, after logging the failure.
    std::unique_ptr<TInconformidade> AchadoFalhaRegra(int prNumeroRegra, const std::string& prNomeRegra,
                                                      const std::string& prErro);
    // The common part of a finding of the current rule: event and its short text, field,
    // key, the generator's company, worker and reference, screen, title kind, texts, type,
    // path, the company's initial-export flag, rule number and name, title.
    void PreencheResultInconformidade(TInconformidade& prInconformidade, TTipoArquivoeSocial prEvento,
                                      const std::string& prChave, int prTipoTitulo);

    bool FPodeFazerAuditoria = false;
    std::unique_ptr<TSQLMGR> FDaoInconformidades;  // the loaded part of the catalogue
    TTipoInconformidade FTipoInconformidade = tpPorEvento;
    TStringList* FScriptInconformidades = nullptr;  // borrowed from the generator
    TDBRegistroInconformidade FInconformidade;
    std::vector<TEventosComDescricao> FEventosComDescricao;
    std::vector<std::unique_ptr<TInconformidade>> FNaoInconsistente;
    TevtPadraoQDR* FGerador = nullptr;

private:
    TevtPadraoQDR* GeradorDe(TComponent* prOwner) const;
    // Whether a finding of rule prRegra of event kind prEvento is stored for the worker in
    // the company and month. The worker's stored findings are read once and kept while the
    // process writes nothing (TContadoresBanco::Escritas): the script's inserts run after
    // the rules, so a pass of the rules reads them once.
    bool AchadoGravado(int prEmpresa, int prRef, int prColaborador, int prEvento, int prRegra);
    struct TAchadosGravados {
        int Empresa = 0, Ref = 0, Colaborador = 0;
        uint64_t Escritas = 0;
        bool Lidos = false;
        std::set<std::pair<int, int>> Regras;  // event kind, rule number
    };
    TAchadosGravados FAchadosGravados;
};
