// The one table of eSocial event kinds: for every kind with an event code, its code text
// ("S-1010"), its root event element, whether it has an S-1.3 document of its own, whether
// its generator builds a document, how the generation screen runs it, and the factory of its
// generator. The drivers, the host program and the tests read it; nothing else lists kinds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"

class TComponent;
class TevtPadraoQDR;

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

// A new generator of the kind owned by prOwner (which frees it unless the caller does first).
using TFabricaGeradoreSocial = std::function<TevtPadraoQDR*(TComponent* prOwner)>;

struct TEventoeSocial {
    TTipoArquivoeSocial Tipo = taesNenhum;
    std::string Codigo;                                        // "S-1010", as TipoArquivoeSocialToStr gives it
    std::string Elemento;                                      // root event element, "evtTabRubrica"
    bool Documento13Proprio = false;                           // its S-1.3 document is not the S-1.2 one renamed
    bool GeraXML = true;                                       // false for the generators that build no document
    TSemDocumento SemDocumento = TSemDocumento::sdSemLeiaute;  // read only when GeraXML is false
    TDriverEvento Driver = TDriverEvento::deNenhum;
    bool ViaExecuteEvento = false;   // ExecuteEvento runs its driver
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
