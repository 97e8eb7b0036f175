// The manual generator's table: for each kind a clerk can generate or exclude by hand, the
// generator that generates it and the one that excludes it (named by the kind whose factory
// creates them in the table of kinds), the settings copied into each by name, and the run
// operation called with its arguments. Also the mapping between these kinds and the event
// codes of the event-file rows.
#pragma once

#include <string>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "VCL/Variant.h"

// The kinds of the manual generator, in the host's order (ordinals 0 to 37).
enum class TEvento {
    S1000,
    S1005,
    S1010,
    S1020,
    S1030,
    S1050,
    S1070,
    S1200,
    S1210,
    S1250,
    S1260,
    S1270,
    S1280,
    S1298,
    S1299,
    S1300,
    S2190,
    S2200,
    S2205,
    S2206,
    S2210,
    S2220,
    S2230,
    S2240,
    S2250,
    S2298,
    S2299,
    S2300,
    S2306,
    S2399,
    S1295,
    S2260,
    S2500,
    S2501,
    S3000,
    S3500,
    S2221,
    SNenhum
};

// What the manual generator was asked for: exclude (dsExclusao) or generate (dsOutros).
enum class TMotivoEvento { dsExclusao = 0, dsOutros = 1 };

struct TPropriedadesClasseParaPreencher {
    TEvento FEvento = TEvento::S1000;
    // The generator of each side, as the kind whose factory creates it; taesNenhum: no class.
    TTipoArquivoeSocial FClasseOutros = taesNenhum;
    TTipoArquivoeSocial FClasseExclusao = taesNenhum;
    std::string FNomeClasseOutros, FNomeClasseExclusao;
    std::vector<std::string> FPropriedadesOutros, FPropriedadesExclusao;
    std::vector<std::string> FMetodosExecOutros, FMetodosExecExclusao;
    std::vector<Variant> FMetodoParamOutros, FMetodoParamExclusao;
};

class TTabelaGerarEventoManual {
public:
    // The row of prEvento (S2260 and S3500 give an empty row of kind S1000; S3000 and SNenhum
    // a row without classes).
    static TPropriedadesClasseParaPreencher Linha(TEvento prEvento);
    // The event code (BDCODTIPO) of a kind, -1 for a kind outside the table.
    static int Get_CodigoEvento(TEvento prEvento);
    // The kind of an event code, SNenhum for a code outside the table.
    static TEvento Get_TipoTEvento(int prCodEvento);
    // "S-1200" for S1200; "" for SNenhum.
    static std::string Codigo(TEvento prEvento);
    // The kind of "S-1200" (also "S1200"); false when none has that code.
    static bool PorCodigo(const std::string& prCodigo, TEvento& prEvento);
};
