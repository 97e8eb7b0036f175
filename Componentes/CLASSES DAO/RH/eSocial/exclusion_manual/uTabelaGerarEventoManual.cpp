// The manual generator's table, one row built per request.
#include "uTabelaGerarEventoManual.h"

#include <algorithm>

#include "VCL/SysUtils.h"

namespace {

using TNomes = std::vector<std::string>;

// Builds, for one event, the row that says which generator class to create, which of its
// properties to fill by name, and which method to run with which argument, once for generation and
// once for exclusion. Linha tries the table kinds first and then the others, whose exclusion goes
// to the S-3000 or S-3500 generator with the kind's code as argument. Property lists are put
// together from shared blocks with this operator, which takes its left list by value so the blocks
// stay unchanged. Names are plain text, so the compiler does not catch a misspelt one. Conversions
// between events and numeric codes rest on cCodigos.
TNomes operator+(TNomes a, const TNomes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The names are those of the generator's properties and may differ from the fields of the
// settings: the generator's "Inconsistencia" stands beside a field called Inconsistencias. A name
// added here reaches every row that uses either block.
const TNomes cBlocoCurto = {"AltPosteriores",       "NaoMostrarInc",   "NaoVerificarInc", "NaoMostrarBarra",
                            "NaoExportarAgregados", "RegerandoEvento", "ForcarInclusao"};
// Built from cBlocoCurto during static initialization, which follows the order of definition
// within a file, so it must stay below that block.
const TNomes cBlocoComum = cBlocoCurto + TNomes{"Inconsistencia", "MostrarIncCadastro", "ProcessoAuditor"};

// One pair of manual event and archive kind. Both directions of the lookup take the first match,
// so an event or a kind must not appear twice.
struct TCodigo {
    TEvento Evento;
    TTipoArquivoeSocial Tipo;
};

// The kinds with an event code; S2260, S3000, S3500 and SNenhum have none.
const TCodigo cCodigos[] = {
    {TEvento::S1000, taesS1000InfoEmpregador},
    {TEvento::S1005, taesS1005TabEstab},
    {TEvento::S1010, taesS1010TabRubrica},
    {TEvento::S1020, taesS1020TabLotacao},
    {TEvento::S1030, taesS1030TabCargo},
    {TEvento::S1050, taesS1050TabHorTur},
    {TEvento::S1070, taesS1070TabProcesso},
    {TEvento::S1200, taesS1200Remun},
    {TEvento::S1210, taesS1210Pgtos},
    {TEvento::S1250, taesS1250AqProd},
    {TEvento::S1260, taesS1260ComProd},
    {TEvento::S1270, taesS1270ContratAvNP},
    {TEvento::S1280, taesS1280InfoComplPer},
    {TEvento::S1298, taesS1298ReabreEvPer},
    {TEvento::S1299, taesS1299FechaEvPer},
    {TEvento::S1300, taesS1300ContrSindPatr},
    {TEvento::S2190, taesS2190AdmPrelim},
    {TEvento::S2200, taesS2200Admissao},
    {TEvento::S2205, taesS2205AltCadastral},
    {TEvento::S2206, taesS2206AltContratual},
    {TEvento::S2210, taesS2210CAT},
    {TEvento::S2220, taesS2220Monit},
    {TEvento::S2230, taesS2230AfastTemp},
    {TEvento::S2240, taesS2240ExpRisco},
    {TEvento::S2250, taesS2250AvPrevio},
    {TEvento::S2298, taesS2298Reintegr},
    {TEvento::S2299, taesS2299Deslig},
    {TEvento::S2300, taesS2300TSVInicio},
    {TEvento::S2306, taesS2306TSVAltContr},
    {TEvento::S2399, taesS2399TSVTermino},
    {TEvento::S1295, taesS1295TotConting},
    {TEvento::S2500, taesS2500ProcTrab},
    {TEvento::S2501, taesS2501ValoresProcTrabahistas},
    {TEvento::S2221, taesS2221Toxic},
};

// An event without a pair gives taesNenhum, which Get_CodigoEvento turns into -1.
TTipoArquivoeSocial TipoDo(TEvento e) {
    for (const TCodigo& c : cCodigos)
        if (c.Evento == e) return c.Tipo;
    return taesNenhum;
}

// The two property lists of a table kind, for generation and for exclusion; the class is shared by
// both.
struct TTabela {
    const char* Classe;
    TNomes Outros, Exclusao;
};

// The table kinds: one generator both ways, ExecuteTabela(false), Delete copied for an exclusion.
bool LinhaTabela(TEvento e, TTabela& t) {
    // Opening lists shared by several rows: the company alone, and the company with its cost
    // centre, type and event date.
    const TNomes ce = {"CodigoEmpresa"};
    const TNomes lot = {"CodigoEmpresa", "CodCentroCusto", "CodTpcc", "DataEvento"};
    switch (e) {
        case TEvento::S1000:
            // Delete stands only in the exclusion list. Class, method and argument are the same
            // both ways, so this copied property is what tells the generator to exclude.
            t = {"TevtInfoEmpregadorDorva", ce + TNomes{"DataEvento"} + cBlocoComum + TNomes{"NovaValidadeRefFim"},
                 ce + TNomes{"DataEvento"} + cBlocoComum + TNomes{"Delete", "NovaValidadeRefFim"}};
            return true;
        case TEvento::S1005:
            // Takes the short block and adds two of the three names that complete the common one;
            // ProcessoAuditor is not copied for this kind.
            t = {"TevtTabEstabDorva",
                 lot + cBlocoCurto +
                     TNomes{"Inconsistencia", "MostrarIncCadastro", "NovaValidadeRefFim", "GerarFAPEvtTabEstab"},
                 lot + cBlocoCurto +
                     TNomes{"Inconsistencia", "MostrarIncCadastro", "Delete", "NovaValidadeRefFim",
                            "GerarFAPEvtTabEstab"}};
            return true;
        case TEvento::S1010:
            // The exclusion list is much shorter: besides the item's identification and the short
            // block it copies only Delete and NovaValidadeRefFim, so the ceiling, the
            // negative-item flag and the inconsistency list do not reach the generator.
            t = {"TevtTabRubricaDorva",
                 TNomes{"CodigoEmpresa", "CodVerba", "DataEvento"} + cBlocoComum +
                     TNomes{"GeraVerbaProcesso", "NovaValidadeRefFim", "TetoRemunRubrica", "IncVerbaNegat",
                            "_TpRubrInversa"},
                 TNomes{"CodigoEmpresa", "CodVerba", "DataEvento"} + cBlocoCurto +
                     TNomes{"Delete", "NovaValidadeRefFim"}};
            return true;
        case TEvento::S1020:
            // GerarCNPJProp is copied for generation only.
            t = {"TevtTabLotacaoDorva", lot + cBlocoComum + TNomes{"NovaValidadeRefFim", "GerarCNPJProp"},
                 lot + cBlocoCurto + TNomes{"Delete", "NovaValidadeRefFim"}};
            return true;
        case TEvento::S1030:
            // A position is identified by its plan and its own code together, so both are copied
            // in either direction.
            t = {"TevtTabCargoDorva", TNomes{"CodigoEmpresa", "CodigoPlano", "CodigoCargo", "DataEvento"} + cBlocoComum,
                 TNomes{"CodigoEmpresa", "CodigoPlano", "CodigoCargo", "DataEvento"} + cBlocoCurto + TNomes{"Delete"}};
            return true;
        case TEvento::S1050:
            t = {"TevtTabHorTurDorva", TNomes{"CodigoEmpresa", "CodigoHorario", "DataEvento"} + cBlocoComum,
                 TNomes{"CodigoEmpresa", "CodigoHorario", "DataEvento"} + cBlocoCurto + TNomes{"Delete"}};
            return true;
        case TEvento::S1070:
            t = {"TevtTabProcessoDorva", TNomes{"CodigoEmpresa", "CodProcesso", "DataEvento"} + cBlocoComum,
                 TNomes{"CodigoEmpresa", "CodProcesso", "DataEvento"} + cBlocoCurto + TNomes{"Delete"}};
            return true;
        default:
            // Leaves the row untouched and tells Linha to look among the other kinds.
            return false;
    }
}

// The generation side of a kind outside the tables. Its exclusion side is worked out separately,
// by PropriedadesExclusao and Linha.
struct TOutros {
    const char* Classe;
    const char* Metodo;
    int Argumento;  // -1: none; 0/1: ExecuteColCon_Terc(prDemitidos)
    TNomes Propriedades;
};

bool LinhaOutros(TEvento e, TOutros& o) {
    // Shared openings: company and worker, the same with the event date, and the company-wide form
    // that already includes the common block.
    const TNomes ec = {"CodigoEmpresa", "CodigoColaborador"};
    const TNomes ecd = ec + TNomes{"DataEvento"};
    const TNomes edc = TNomes{"CodigoEmpresa", "DataEvento"} + cBlocoComum;
    switch (e) {
        case TEvento::S1200:
            // One of three rows that copy ReferenciaCalculo; the others are S-2299 and S-2399.
            o = {"TevtRemunDorva", "Execute", -1,
                 ec + TNomes{"CodigoTerceiro", "ReferenciaCalculo", "ApuracaoAnual", "DataEvento"} + cBlocoComum};
            return true;
        case TEvento::S1210:
            // Argument 0 becomes a false prDemitidos, unlike the -1 of the row above, which calls
            // the method with no argument at all.
            o = {"TevtPgtosDorva", "ExecuteColCon_Terc", 0,
                 ec + TNomes{"CodigoTerceiro", "ApuracaoAnual", "DataEvento"} + cBlocoComum};
            return true;
        case TEvento::S1250:
            o = {"TevtAqProdDorva", "Execute", -1, edc};
            return true;
        case TEvento::S1260:
            o = {"TevtComProdDorva", "Execute", -1, edc};
            return true;
        case TEvento::S1270:
            // Identified by cost centre instead of worker, as its exclusion list is too.
            o = {"TevtContratAvNPDorva", "Execute", -1,
                 TNomes{"CodigoEmpresa", "CodCentroCusto", "CodTpcc", "DataEvento"} + cBlocoComum};
            return true;
        case TEvento::S1280:
            o = {"TevtInfoComplPerDorva", "Execute", -1,
                 TNomes{"CodigoEmpresa", "DataEvento", "ApuracaoAnual"} + cBlocoComum};
            return true;
        case TEvento::S1298:
            o = {"TevtReabreEvPerDorva", "Execute", -1,
                 TNomes{"CodigoEmpresa", "DataEvento", "ApuracaoAnual"} + cBlocoComum};
            return true;
        case TEvento::S1299:
            // The closing event alone receives the Evt settings. It starts from the short block
            // and names the remaining three common flags itself, so an addition to cBlocoComum
            // alone does not reach it.
            o = {"TevtFechaEvPerDorva", "Execute", -1,
                 TNomes{"CodigoEmpresa", "DataEvento", "ApuracaoAnual"} + cBlocoCurto +
                     TNomes{"EvtRemun", "EvtPgtos", "EvtIndExcApur1250", "EvtTransDCTFWEB", "EvtComProd",
                            "EvtInfoComplPer", "Inconsistencia", "MostrarIncCadastro", "ProcessoAuditor",
                            "EvtContratAvNP"}};
            return true;
        case TEvento::S1300:
            // Holds the same names as the common block plus ApuracaoAnual, but written out, so a
            // flag added to the block has to be added here as well.
            o = {"TevtContrSindPatrDorva", "Execute", -1,
                 TNomes{"CodigoEmpresa", "DataEvento", "AltPosteriores", "NaoMostrarInc", "NaoVerificarInc",
                        "NaoMostrarBarra", "NaoExportarAgregados", "RegerandoEvento", "ApuracaoAnual", "ForcarInclusao",
                        "Inconsistencia", "MostrarIncCadastro", "ProcessoAuditor"}};
            return true;
        case TEvento::S2190:
            o = {"TevtAdmPrelimDorva", "ExecuteColCon_Terc", 0, ecd + cBlocoComum};
            return true;
        case TEvento::S2200:
            o = {"TevtAdmissaoDorva", "ExecuteColCon_Terc", 0, ecd + cBlocoComum + TNomes{"CodTreinamento"}};
            return true;
        case TEvento::S2205:
            o = {"TevtAltCadastralDorva", "ExecuteColCon_Terc", 0, ecd + cBlocoComum};
            return true;
        case TEvento::S2206:
            // The only generation row with DataEfeito and AumentoADC.
            o = {"TevtAltContratualDorva", "ExecuteColCon_Terc", 0,
                 ecd + TNomes{"DataEfeito"} + cBlocoComum + TNomes{"AumentoADC", "CodTreinamento"}};
            return true;
        case TEvento::S2210:
            // The Chave property added here names the record behind the event; S-2220, S-2240 and
            // S-2221 do the same with ChaveASO, ChavePPP and ChaveEToxic.
            o = {"TevtCATDorva", "ExecuteColCon_Terc", 0, ecd + TNomes{"ChaveCAT"} + cBlocoComum};
            return true;
        case TEvento::S2220:
            o = {"TMonitSaudTrabDorva", "ExecuteColCon_Terc", 0, ecd + TNomes{"ChaveASO"} + cBlocoComum};
            return true;
        case TEvento::S2230:
            o = {"TevtAfastTempDorva", "ExecuteColCon_Terc", 0, ecd + cBlocoComum};
            return true;
        case TEvento::S2240:
            o = {"TevtExpRiscoDorva", "ExecuteColCon_Terc", 0, ecd + TNomes{"ChavePPP"} + cBlocoComum};
            return true;
        case TEvento::S2250:
            o = {"TevtAvPrevioDorva", "ExecuteColCon_Terc", 0, ecd + TNomes{"Cancelamento"} + cBlocoComum};
            return true;
        case TEvento::S2298:
            // Argument 1 calls ExecuteColCon_Terc with prDemitidos true. S-2299 and S-2399 do the
            // same; the other rows that use this method pass false.
            o = {"TevtReintegrDorva", "ExecuteColCon_Terc", 1, ecd + cBlocoComum};
            return true;
        case TEvento::S2299:
            o = {"TevtDesligDorva", "ExecuteColCon_Terc", 1, ecd + TNomes{"ReferenciaCalculo"} + cBlocoComum};
            return true;
        case TEvento::S2300:
            o = {"TevtTSVInicioDorva", "ExecuteColCon_Terc", 0,
                 ec + TNomes{"CodigoTerceiro", "DataEvento"} + cBlocoComum};
            return true;
        case TEvento::S2306:
            o = {"TevtTSVAltContratualDorva", "ExecuteColCon_Terc", 0,
                 ec + TNomes{"CodigoTerceiro", "DataEvento"} + cBlocoComum};
            return true;
        case TEvento::S2399:
            // Besides the third party's code this row copies DataTermino, which its exclusion list
            // also carries.
            o = {"TevtTSVTerminoDorva", "ExecuteColCon_Terc", 1,
                 ec + TNomes{"CodigoTerceiro", "DataEvento", "DataTermino", "ReferenciaCalculo"} + cBlocoComum};
            return true;
        case TEvento::S1295:
            o = {"TevtTotContingDorva", "Execute", -1, edc};
            return true;
        case TEvento::S2500:
            o = {"TevtProcTrabDorva", "Execute", -1, ecd + cBlocoComum + TNomes{"ChaveProcRT"}};
            return true;
        case TEvento::S2501:
            // Differs from S-2500 by NumeroProcessoRT; the exclusion of both kinds copies
            // ChaveProcRT only.
            o = {"TevtContProcDorva", "Execute", -1, ecd + cBlocoComum + TNomes{"ChaveProcRT", "NumeroProcessoRT"}};
            return true;
        case TEvento::S2221:
            // Written out rather than taken from the blocks: NaoExportarAgregados and
            // ProcessoAuditor are left out.
            o = {"TevtToxicDorva", "Execute", -1,
                 ecd + TNomes{"ChaveEToxic", "AltPosteriores", "NaoMostrarInc", "NaoVerificarInc", "NaoMostrarBarra",
                              "RegerandoEvento", "ForcarInclusao", "Inconsistencia", "MostrarIncCadastro"}};
            return true;
        default:
            return false;
    }
}

// The exclusion side of the kinds from S-1200 on: the S-3000 generator by the kind's code.
TNomes PropriedadesExclusao(TEvento e) {
    // The month is called Referencia here, not ReferenciaCalculo as in the generation lists,
    // because these names belong to the exclusion generators.
    const TNomes base = {"CodigoEmpresa", "CodigoColaborador", "Referencia", "DataEvento", "CodigoEvento"};
    const TNomes meio = {"CodigoCAT", "DataAfastamento", "DataReintegracao", "NExcluirDependentes", "NaoVincular"};
    switch (e) {
        case TEvento::S1200:
            // Leaves out CodigoCAT and the two leave and reinstatement dates that the default list
            // carries.
            return base + TNomes{"NExcluirDependentes", "NaoVincular"};
        case TEvento::S1270:
            // The cost centre and its type take the place of the worker.
            return TNomes{"CodigoEmpresa", "CodCentroCusto", "CodTpcc", "Referencia", "DataEvento", "CodigoEvento"} +
                   meio;
        case TEvento::S2200:
            return base + meio + TNomes{"CodTreinamento"};
        case TEvento::S2206:
            // Written out so that DataEfeito can follow DataEvento; the rest equals the list of
            // S-2200.
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "Referencia",
                          "DataEvento",    "DataEfeito",        "CodigoEvento"} +
                   meio + TNomes{"CodTreinamento"};
        case TEvento::S2210:
            // ChaveCAT is copied instead of CodigoCAT, and the leave and reinstatement dates are
            // not copied. S-2220 follows the same pattern with ChaveASO.
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "Referencia",          "DataEvento",
                          "ChaveCAT",      "CodigoEvento",      "NExcluirDependentes", "NaoVincular"};
        case TEvento::S2220:
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "Referencia",          "DataEvento",
                          "ChaveASO",      "CodigoEvento",      "NExcluirDependentes", "NaoVincular"};
        case TEvento::S2240:
            // Keeps both dates, unlike S-2210 and S-2220, but has ChavePPP in place of CodigoCAT.
            return base +
                   TNomes{"ChavePPP", "DataAfastamento", "DataReintegracao", "NExcluirDependentes", "NaoVincular"};
        case TEvento::S2300:
        case TEvento::S2306:
            // These kinds can concern a third party, so CodigoTerceiro goes along with the
            // worker's code.
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "CodigoTerceiro",
                          "Referencia",    "DataEvento",        "CodigoEvento"} +
                   meio;
        case TEvento::S2399:
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "CodigoTerceiro", "Referencia",
                          "DataEvento",    "DataTermino",       "CodigoEvento"} +
                   meio;
        case TEvento::S2500:
        case TEvento::S2501:
            return base + meio + TNomes{"ChaveProcRT"};
        case TEvento::S2221:
            // The shortest list: no Referencia and none of the names in meio.
            return TNomes{"CodigoEmpresa", "CodigoColaborador", "DataEvento", "ChaveEToxic", "CodigoEvento"};
        default:
            // A new kind falls in here without any warning; give it a case above when its
            // exclusion needs a key of its own.
            return base + meio;
    }
}

}  // namespace

TPropriedadesClasseParaPreencher TTabelaGerarEventoManual::Linha(TEvento prEvento) {
    TPropriedadesClasseParaPreencher r;
    // Returned before FEvento is assigned, so the row of these two events stays in its default
    // state.
    if (prEvento == TEvento::S2260 || prEvento == TEvento::S3500) return r;
    r.FEvento = prEvento;
    if (prEvento == TEvento::S3000 || prEvento == TEvento::SNenhum) {
        // These keep their event but name no class. Each list gets one empty entry, so its size is
        // 1, not 0.
        r.FPropriedadesOutros = r.FPropriedadesExclusao = r.FMetodosExecOutros = r.FMetodosExecExclusao = {""};
        return r;
    }
    const TTipoArquivoeSocial wTipo = TipoDo(prEvento);
    TTabela t;
    if (LinhaTabela(prEvento, t)) {
        r.FClasseOutros = r.FClasseExclusao = wTipo;
        // A table kind is excluded by its own generator, so both sides of the row are filled alike
        // except for the property lists.
        r.FNomeClasseOutros = r.FNomeClasseExclusao = t.Classe;
        r.FPropriedadesOutros = t.Outros;
        r.FPropriedadesExclusao = t.Exclusao;
        r.FMetodosExecOutros = r.FMetodosExecExclusao = {"ExecuteTabela"};
        r.FMetodoParamOutros = r.FMetodoParamExclusao = {Variant(false)};
        return r;
    }
    TOutros o;
    // An event known to neither function returns with only FEvento set; callers have to expect a
    // row without a class.
    if (!LinhaOutros(prEvento, o)) return r;
    r.FClasseOutros = wTipo;
    r.FNomeClasseOutros = o.Classe;
    r.FPropriedadesOutros = o.Propriedades;
    r.FMetodosExecOutros = {o.Metodo};
    // With -1 the parameter list stays empty, 0 gives one false and 1 gives one true: S-2299 ends
    // up as ExecuteColCon_Terc(true), S-1200 as Execute without arguments.
    if (o.Argumento >= 0) r.FMetodoParamOutros = {Variant(o.Argumento == 1)};
    // The labour-court kinds are excluded by S-3500, every other by S-3000.
    const bool wProcesso = prEvento == TEvento::S2500 || prEvento == TEvento::S2501;
    r.FClasseExclusao = wProcesso ? taesS3500ExcProcTrab : taesS3000Exclusao;
    r.FNomeClasseExclusao = wProcesso ? "TevtExclusaoProcRT" : "TevtExclusaoDorva";
    r.FPropriedadesExclusao = PropriedadesExclusao(prEvento);
    r.FMetodosExecExclusao = {"ExecuteViaTelaGerarManual"};
    // One generator serves many kinds, so it is told which one to exclude: for S-2200 the argument
    // is the number of taesS2200Admissao, not that of S-3000.
    r.FMetodoParamExclusao = {Variant(static_cast<int>(wTipo))};
    return r;
}

// Gives -1 for S-2260, S-3000, S-3500 and SNenhum, which have no pair in cCodigos.
int TTabelaGerarEventoManual::Get_CodigoEvento(TEvento prEvento) {
    const TTipoArquivoeSocial t = TipoDo(prEvento);
    return t == taesNenhum ? -1 : static_cast<int>(t);
}

// The inverse of Get_CodigoEvento. A number outside the pairs, -1 included, gives SNenhum.
TEvento TTabelaGerarEventoManual::Get_TipoTEvento(int prCodEvento) {
    for (const TCodigo& c : cCodigos)
        if (static_cast<int>(c.Tipo) == prCodEvento) return c.Evento;
    return TEvento::SNenhum;
}

// Indexed by the event's position in TEvento, so the texts must follow the enumeration's order,
// not the numeric one: S-1295 comes after S-2399 and S-2221 after S-3500. A new enumerator needs
// its text at the same position, or the later events shift and the last one reads past the end.
std::string TTabelaGerarEventoManual::Codigo(TEvento prEvento) {
    static const char* cNomes[] = {"S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1050", "S-1070", "S-1200",
                                   "S-1210", "S-1250", "S-1260", "S-1270", "S-1280", "S-1298", "S-1299", "S-1300",
                                   "S-2190", "S-2200", "S-2205", "S-2206", "S-2210", "S-2220", "S-2230", "S-2240",
                                   "S-2250", "S-2298", "S-2299", "S-2300", "S-2306", "S-2399", "S-1295", "S-2260",
                                   "S-2500", "S-2501", "S-3000", "S-3500", "S-2221", ""};
    return cNomes[static_cast<int>(prEvento)];
}

bool TTabelaGerarEventoManual::PorCodigo(const std::string& prCodigo, TEvento& prEvento) {
    // Case and surrounding blanks do not matter, and the hyphen may be missing: " s1200 " becomes
    // "S1200" and then "S-1200".
    std::string c = UpperCase(Trim(prCodigo));
    if (c.size() == 5 && c[0] == 'S') c.insert(1, "-");
    // Stops before SNenhum, so blank input never matches its empty text. S-2260, S-3000 and S-3500
    // are found here although Linha gives them no class.
    for (int i = 0; i < static_cast<int>(TEvento::SNenhum); ++i)
        if (Codigo(static_cast<TEvento>(i)) == c) {
            prEvento = static_cast<TEvento>(i);
            return true;
        }
    // prEvento keeps the caller's value when nothing matches, so the result has to be tested
    // before it is used.
    return false;
}
