// The table of eSocial event kinds, built once from the kind list and the facts below.
#include "uTabelaEventoseSocial.h"

#include <algorithm>

#include "VCL/SysUtils.h"

namespace {

struct TLinha {
    TTipoArquivoeSocial Tipo;
    const char* Elemento;
    bool Documento13Proprio;
    bool GeraXML;
    TDriverEvento Driver;
    bool ViaExecuteEvento;
};

constexpr TDriverEvento N = TDriverEvento::deNenhum;
constexpr TDriverEvento T = TDriverEvento::deTabela;
constexpr TDriverEvento C = TDriverEvento::deColConTerc;
constexpr TDriverEvento D = TDriverEvento::deDireto;

// Kind, root element, own S-1.3 document, builds a document, driver, run by ExecuteEvento.
const TLinha cLinhas[] = {
    {taesS1000InfoEmpregador, "evtInfoEmpregador", true, true, T, true},
    {taesS1005TabEstab, "evtTabEstab", false, true, T, true},
    {taesS1010TabRubrica, "evtTabRubrica", true, true, T, true},
    {taesS1020TabLotacao, "evtTabLotacao", false, true, T, true},
    {taesS1030TabCargo, "evtTabCargo", false, false, T, true},
    {taesS1040TabFuncao, "evtTabFuncao", false, true, N, false},
    {taesS1050TabHorTur, "evtTabHorTur", false, false, T, true},
    {taesS1060TabAmbiente, "evtTabAmbiente", false, false, T, false},
    {taesS1070TabProcesso, "evtTabProcesso", false, true, T, false},
    {taesS1080TabOperPort, "evtTabOperPort", false, true, N, false},
    {taesS1200Remun, "evtRemun", true, true, D, false},
    {taesS1202RmnRPPS, "evtRmnRPPS", false, true, N, false},
    {taesS1207BenPrRP, "evtBenPrRP", false, true, N, false},
    {taesS1210Pgtos, "evtPgtos", true, true, C, false},
    {taesS1250AqProd, "evtAqProd", false, false, D, false},
    {taesS1260ComProd, "evtComProd", false, true, D, false},
    {taesS1270ContratAvNP, "evtContratAvNP", false, true, D, false},
    {taesS1280InfoComplPer, "evtInfoComplPer", false, true, D, false},
    {taesS1298ReabreEvPer, "evtReabreEvPer", false, true, D, false},
    {taesS1299FechaEvPer, "evtFechaEvPer", true, true, D, false},
    {taesS1300ContrSindPatr, "evtContrSindPatr", false, false, D, false},
    {taesS2100CadInicial, "evtCadInicial", false, true, N, false},
    {taesS2190AdmPrelim, "evtAdmPrelim", false, true, C, true},
    {taesS2200Admissao, "evtAdmissao", true, true, C, true},
    {taesS2205AltCadastral, "evtAltCadastral", false, true, C, true},
    {taesS2206AltContratual, "evtAltContratual", false, true, C, true},
    {taesS2210CAT, "evtCAT", false, true, C, false},
    {taesS2220Monit, "evtMonit", false, true, C, false},
    {taesS2230AfastTemp, "evtAfastTemp", false, true, C, true},
    {taesS2240ExpRisco, "evtExpRisco", false, true, C, false},
    {taesS2241InsApo, "evtInsApo", false, true, N, false},
    {taesS2250AvPrevio, "evtAvPrevio", false, false, C, true},
    {taesS2298Reintegr, "evtReintegr", false, true, C, true},
    {taesS2299Deslig, "evtDeslig", true, true, C, true},
    {taesS2300TSVInicio, "evtTSVInicio", false, true, C, true},
    {taesS2306TSVAltContr, "evtTSVAltContr", false, true, C, true},
    {taesS2399TSVTermino, "evtTSVTermino", true, true, C, true},
    {taesS3000Exclusao, "evtExclusao", false, true, N, false},
    {taesS4000, "evtSolicTotal", false, true, N, false},
    {taesS5001BasesTrab, "evtBasesTrab", false, true, N, false},
    {taesS5002IrrfBenef, "evtIrrfBenef", false, true, N, false},
    {taesS5011CS, "evtCS", false, true, N, false},
    {taesS5012Irrf, "evtIrrf", false, true, N, false},
    {taesS1295TotConting, "evtTotConting", false, false, D, false},
    {taesS2260ConvInterm, "evtConvInterm", false, false, C, false},
    {taesS5003BasesFGTS, "evtBasesFGTS", false, true, N, false},
    {taesS5013FGTS, "evtFGTS", false, true, N, false},
    {taesS2500ProcTrab, "evtProcTrab", true, true, D, false},
    {taesS2501ValoresProcTrabahistas, "evtContProc", true, true, D, false},
    {taesS3500ExcProcTrab, "evtExcProcTrab", false, true, N, false},
    {taesS5501TribProcTrab, "evtTribProcTrab", false, true, N, false},
    {taesS5503FGTSProcTrab, "evtFGTSProcTrab", false, true, N, false},
    {taesS2221Toxic, "evtToxic", false, true, D, false},
};

// The kinds without a document that are not simply absent from the layouts.
TSemDocumento SemDocumento(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS1030TabCargo:
        case taesS1050TabHorTur:
            return TSemDocumento::sdRegeneraTrabalhadores;
        case taesS1060TabAmbiente:
            return TSemDocumento::sdMemoriaTela;
        default:
            return TSemDocumento::sdSemLeiaute;
    }
}

std::vector<TEventoeSocial> MontaTabela() {
    std::vector<TEventoeSocial> w;
    for (const TLinha& l : cLinhas) {
        TEventoeSocial e;
        e.Tipo = l.Tipo;
        e.Codigo = TipoArquivoeSocialToStr(l.Tipo);
        e.Elemento = l.Elemento;
        e.Documento13Proprio = l.Documento13Proprio;
        e.GeraXML = l.GeraXML;
        e.SemDocumento = SemDocumento(l.Tipo);
        e.Driver = l.Driver;
        e.ViaExecuteEvento = l.ViaExecuteEvento;
        w.push_back(std::move(e));
    }
    std::sort(w.begin(), w.end(), [](const TEventoeSocial& a, const TEventoeSocial& b) { return a.Codigo < b.Codigo; });
    return w;
}

std::vector<TEventoeSocial>& Tabela() {
    static std::vector<TEventoeSocial> wTabela = MontaTabela();
    return wTabela;
}

TEventoeSocial* Entrada(TTipoArquivoeSocial prTipo) {
    for (TEventoeSocial& e : Tabela())
        if (e.Tipo == prTipo) return &e;
    return nullptr;
}

}  // namespace

const std::vector<TEventoeSocial>& TTabelaEventoseSocial::Eventos() {
    return Tabela();
}

const TEventoeSocial* TTabelaEventoseSocial::PorTipo(TTipoArquivoeSocial prTipo) {
    return Entrada(prTipo);
}

const TEventoeSocial* TTabelaEventoseSocial::PorCodigo(const std::string& prCodigo) {
    TTipoArquivoeSocial wTipo;
    if (!TryStrToTipoArquivoeSocial(prCodigo, wTipo)) return nullptr;
    return Entrada(wTipo);
}

std::vector<const TEventoeSocial*> TTabelaEventoseSocial::ComGerador() {
    std::vector<const TEventoeSocial*> w;
    for (const TEventoeSocial& e : Tabela())
        if (e.Fabrica) w.push_back(&e);
    return w;
}

std::string TTabelaEventoseSocial::CodigosComGerador() {
    std::string w;
    for (const TEventoeSocial* e : ComGerador()) w += (w.empty() ? "" : ", ") + e->Codigo;
    return w;
}

void TTabelaEventoseSocial::RegistrarFabrica(TTipoArquivoeSocial prTipo, TFabricaGeradoreSocial prFabrica) {
    TEventoeSocial* e = Entrada(prTipo);
    if (!e) throw Exception("Tipo de evento sem código eSocial: " + std::to_string(static_cast<int>(prTipo)));
    e->Fabrica = std::move(prFabrica);
}

TevtPadraoQDR* TTabelaEventoseSocial::CriarGerador(TTipoArquivoeSocial prTipo, TComponent* prOwner) {
    const TEventoeSocial* e = Entrada(prTipo);
    if (!e || !e->Fabrica) {
        const std::string wCodigo = e ? e->Codigo : std::to_string(static_cast<int>(prTipo));
        throw Exception("O evento " + wCodigo + " ainda não tem gerador no sistema.");
    }
    return e->Fabrica(prOwner);
}

TTabelaEventoseSocial::TRegistroTemporario::TRegistroTemporario(TTipoArquivoeSocial prTipo,
                                                                TFabricaGeradoreSocial prFabrica)
    : FTipo(prTipo) {
    const TEventoeSocial* e = PorTipo(prTipo);
    if (e) FAnterior = e->Fabrica;
    RegistrarFabrica(prTipo, std::move(prFabrica));
}

TTabelaEventoseSocial::TRegistroTemporario::~TRegistroTemporario() {
    RegistrarFabrica(FTipo, std::move(FAnterior));
}
