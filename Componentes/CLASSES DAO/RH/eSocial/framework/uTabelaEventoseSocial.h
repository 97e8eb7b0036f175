// The one table of eSocial event kinds: for every kind with an event code, its code text
// ("S-1010"), its number (BDCODTIPO), its root event element, its family, whether it has an
// S-1.3 document of its own, whether its generator builds a document, whether its row waits
// for the worker's registration event, how the generation screen runs it, and the factory of
// its generator, and how its rows are excluded (by which event, with the worker's CPF, with an
// admission, selected by which key). The generator base, the drivers, the host program, the
// exclusions and the tests read it; nothing else lists kinds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

class TComponent;
class TevtPadraoQDR;

// The family of a kind: what dates it, which phase start applies, what its key holds.
enum class TFamiliaEvento {
    feTabela,               // S-1000 to S-1080: one row per table record and month
    fePeriodico,            // S-1200 to S-1300 and S-1295: one row per month (or year)
    feNaoPeriodico,         // S-2100 to S-2399, S-2260, S-2221: dated by the fact they report
    feProcessoTrabalhista,  // S-2500, S-2501, S-3500
    feExclusao,             // S-3000
    feTotalizador,          // S-4000 request and the S-5xxx returns
};

// How the host's generation screen runs a kind's generator.
enum class TDriverEvento {
    deNenhum,      // no generator of this kind in the system (returns, totals, other exclusions)
    deTabela,      // ExecuteTabela: once per company that uses the table
    deColConTerc,  // ExecuteColCon_Terc: once per worker or third party
    deDireto,      // Execute called directly (periodic kinds other than S-1210, labour court, S-2221)
};

// What a kind whose generator builds no document (GeraXML false) is, for the run's summary.
enum class TSemDocumento {
    sdSemLeiaute,             // the layouts in force have no document of the kind
    sdRegeneraTrabalhadores,  // made from its registration screens, which regenerate the workers' events
    sdMemoriaTela,            // only the registration screen's memory of the table
};

// What an S-3000 that excludes a row of the kind says of its payroll (ideFolhaPagto).
enum class TFolhaNaExclusao {
    fxNenhuma,            // no ideFolhaPagto
    fxPeriodo,            // perApur only
    fxPeriodoEIndicador,  // perApur and indApuracao (monthly or annual)
};

// How the exclusion selects a kind's rows by its key, when no row code is given.
enum class TSelecaoExclusao {
    sxNenhuma,          // only by the row code
    sxColaborador,      // the worker's key (and the day or entry the kind's key holds)
    sxColaboradorEMes,  // the worker's and the event month
    sxMes,              // the company's event month alone
};

// How a kind's row key names the worker.
enum class TIdentificacaoNaChave {
    icCpf,                 // the CPF (or nobody, for the employer's kinds)
    icMatricula,           // the registration number
    icMatriculaNoGerador,  // the CPF in the base's keys and the archive writer's, the registration in
                           // those its own generator writes (S-2210)
};

// A new generator of the kind owned by prOwner (which frees it unless the caller does first).
using TFabricaGeradoreSocial = std::function<TevtPadraoQDR*(TComponent* prOwner)>;

struct TEventoeSocial {
    // BDCODTIPO of the kind's rows in KRH_ESOCIAL_TARQUIVO (the TTipoArquivoeSocial value).
    int Numero() const { return static_cast<int>(Tipo); }

    TTipoArquivoeSocial Tipo = taesNenhum;
    std::string Codigo;    // "S-1010", as TipoArquivoeSocialToStr gives it
    std::string Elemento;  // root event element, "evtTabRubrica"
    TFamiliaEvento Familia = TFamiliaEvento::feTabela;
    bool AguardaCadastro = false;  // its row waits (status 9) until the worker's S-2200/S-2300 is integrated
    bool SemTrabalhador = false;   // its rows are the employer's alone (tables, S-1250, S-1260, S-1280 to S-1300)
    TFolhaNaExclusao FolhaNaExclusao = TFolhaNaExclusao::fxNenhuma;
    bool Documento13Proprio = false;                           // its S-1.3 document is not the S-1.2 one renamed
    bool GeraXML = true;                                       // false for the generators that build no document
    TSemDocumento SemDocumento = TSemDocumento::sdSemLeiaute;  // read only when GeraXML is false
    TDriverEvento Driver = TDriverEvento::deNenhum;
    bool ViaExecuteEvento = false;  // ExecuteEvento runs its driver
    // The kind whose document excludes a sent row of this kind (S-3000, or S-3500 for the labour
    // court); taesNenhum when no exclusion event names it.
    TTipoArquivoeSocial Exclusao = taesNenhum;
    bool ExclusaoComCpf = false;  // that document identifies the worker by CPF (ideTrabalhador)
    bool ExclusaoManual = false;  // a clerk may exclude it by its receipt alone
    TSelecaoExclusao SelecaoExclusao = TSelecaoExclusao::sxNenhuma;
    TIdentificacaoNaChave IdentificacaoNaChave = TIdentificacaoNaChave::icCpf;
    bool ExcluidoComAdmissao = false;      // excluded first when the worker's S-2200 is excluded
    bool ExcluidoComInicioTSV = false;     // excluded first when the worker's S-2300 is excluded
    bool SeguraExclusaoAdmissao = false;   // its exclusion still to be sent holds back the S-2200's
    bool SeguraExclusaoInicioTSV = false;  // its exclusion still to be sent holds back the S-2300's
    bool VinculadoAguardaExclusao = true;  // the row it links to (BDEVENTOVINC) waits for its exclusion too
    bool RegeradoAposHistorico = false;    // made again from the registration after a history row is deleted
    // Kinds later in the month's order (tables, then non-periodic and labour court, then
    // periodic, each by code) whose rows a run of this kind still reads in a way that can change
    // what it stores: a repeat of its run must look at them too.
    std::vector<TTipoArquivoeSocial> LeTambem;
    TFabricaGeradoreSocial Fabrica;  // empty until the kind's generator is registered
};

class TTabelaEventoseSocial {
public:
    // Every kind that has an event code, in code order.
    static const std::vector<TEventoeSocial>& Eventos();
    // nullptr for a kind without an event code (none, return event).
    static const TEventoeSocial* PorTipo(TTipoArquivoeSocial prTipo);
    // "S-1010" (also "S1010", any case); nullptr when no kind has that code.
    static const TEventoeSocial* PorCodigo(const std::string& prCodigo);
    // The family of a kind; feTotalizador for a kind without an event code (none, return).
    static TFamiliaEvento Familia(TTipoArquivoeSocial prTipo);
    static bool EhFamilia(TTipoArquivoeSocial prTipo, TFamiliaEvento prFamilia) { return Familia(prTipo) == prFamilia; }
    // Whether a kind's row waits for the worker's registration event (false for a kind without code).
    static bool AguardaCadastro(TTipoArquivoeSocial prTipo);
    // The payroll block of the S-3000 that excludes a row of the kind (fxNenhuma for a kind without code).
    static TFolhaNaExclusao FolhaNaExclusao(TTipoArquivoeSocial prTipo);
    // The kind whose document excludes a row of the kind: taesS3000Exclusao,
    // taesS3500ExcProcTrab, or taesNenhum (no exclusion names it, or a kind without code).
    static TTipoArquivoeSocial TipoDaExclusao(TTipoArquivoeSocial prTipo);
    // Whether the exclusion of a row of the kind carries the worker's CPF.
    static bool ExclusaoComCpf(TTipoArquivoeSocial prTipo);
    // Whether the kind has a manual exclusion (by receipt, without its row).
    static bool TemExclusaoManual(TTipoArquivoeSocial prTipo);
    // How the exclusion selects the kind's rows by key (sxNenhuma for a kind without code).
    static TSelecaoExclusao SelecaoExclusao(TTipoArquivoeSocial prTipo);
    // Whether the keys its generator writes name the worker by registration number.
    static bool ChaveDoGeradorComMatricula(TTipoArquivoeSocial prTipo);
    // Whether the keys the generator base and the archive writer make name the worker by registration.
    static bool ChaveComMatricula(TTipoArquivoeSocial prTipo);
    // The kinds of the worker excluded before the start of his bond (prInicio: S-2200 or
    // S-2300), in code order; empty for any other kind.
    static std::vector<TTipoArquivoeSocial> ExcluidosComInicio(TTipoArquivoeSocial prInicio);
    // The kinds whose exclusion still to be sent holds back that of prInicio (S-2200 or S-2300);
    // empty for any other kind.
    static std::vector<TTipoArquivoeSocial> SeguramExclusaoDoInicio(TTipoArquivoeSocial prInicio);
    // Whether the row a row of the kind links to waits for its exclusion (true for a kind without code).
    static bool VinculadoAguardaExclusao(TTipoArquivoeSocial prTipo);
    // Whether a deleted history row's exclusion makes the kind's event again from the
    // registration (the admission and the registration and contract changes, with and without bond).
    static bool RegeradoAposHistorico(TTipoArquivoeSocial prTipo);
    // The kinds whose rows cannot change what a run of prTipo stores: those later in the
    // month's order that it does not read (LeTambem). Never an exclusion, a return or a total,
    // nor a kind without a table entry; empty for a kind outside the month's order.
    static std::vector<TTipoArquivoeSocial> TiposQueNaoAfetam(TTipoArquivoeSocial prTipo);
    // The family's kinds, in code order.
    static std::vector<TTipoArquivoeSocial> DaFamilia(TFamiliaEvento prFamilia);

    // The kinds whose generator is registered, in code order.
    static std::vector<const TEventoeSocial*> ComGerador();
    // Codes of those kinds separated by ", " ("S-1000, S-1010"); "" when none is registered.
    static std::string CodigosComGerador();

    // Registers (or, with an empty factory, removes) the generator of a kind; raises Exception
    // for a kind without an event code.
    static void RegistrarFabrica(TTipoArquivoeSocial prTipo, TFabricaGeradoreSocial prFabrica);
    // A new generator of the kind; raises Exception when none is registered.
    static TevtPadraoQDR* CriarGerador(TTipoArquivoeSocial prTipo, TComponent* prOwner);

    // Registers a factory for the length of a scope and puts the previous one back.
    class TRegistroTemporario {
    public:
        TRegistroTemporario(TTipoArquivoeSocial prTipo, TFabricaGeradoreSocial prFabrica);
        ~TRegistroTemporario();
        TRegistroTemporario(const TRegistroTemporario&) = delete;
        TRegistroTemporario& operator=(const TRegistroTemporario&) = delete;

    private:
        TTipoArquivoeSocial FTipo;
        TFabricaGeradoreSocial FAnterior;
    };
};
