// The table of eSocial event kinds, built once from the kind list and the facts below.
#include "uTabelaEventoseSocial.h"

#include <algorithm>

#include "VCL/SysUtils.h"

namespace {

struct TLinha {
    TTipoArquivoeSocial Tipo;
    const char* Elemento;
    TFamiliaEvento Familia;
    bool AguardaCadastro;
    bool Documento13Proprio;
    bool GeraXML;
    TDriverEvento Driver;
    bool ViaExecuteEvento;
};

constexpr TDriverEvento N = TDriverEvento::deNenhum;
constexpr TDriverEvento T = TDriverEvento::deTabela;
constexpr TDriverEvento C = TDriverEvento::deColConTerc;
constexpr TDriverEvento D = TDriverEvento::deDireto;

constexpr TFamiliaEvento FT = TFamiliaEvento::feTabela;
constexpr TFamiliaEvento FP = TFamiliaEvento::fePeriodico;
constexpr TFamiliaEvento FN = TFamiliaEvento::feNaoPeriodico;
constexpr TFamiliaEvento FJ = TFamiliaEvento::feProcessoTrabalhista;
constexpr TFamiliaEvento FE = TFamiliaEvento::feExclusao;
constexpr TFamiliaEvento FS = TFamiliaEvento::feTotalizador;

// Kind, root element, family, waits for the registration, own S-1.3 document, builds a
// document, driver, run by ExecuteEvento.
const TLinha cLinhas[] = {
    {taesS1000InfoEmpregador, "evtInfoEmpregador", FT, false, true, true, T, true},
    {taesS1005TabEstab, "evtTabEstab", FT, false, false, true, T, true},
    {taesS1010TabRubrica, "evtTabRubrica", FT, false, true, true, T, true},
    {taesS1020TabLotacao, "evtTabLotacao", FT, false, false, true, T, true},
    {taesS1030TabCargo, "evtTabCargo", FT, false, false, false, T, true},
    {taesS1040TabFuncao, "evtTabFuncao", FT, false, false, true, N, false},
    {taesS1050TabHorTur, "evtTabHorTur", FT, false, false, false, T, true},
    {taesS1060TabAmbiente, "evtTabAmbiente", FT, false, false, false, T, false},
    {taesS1070TabProcesso, "evtTabProcesso", FT, false, false, true, T, false},
    {taesS1080TabOperPort, "evtTabOperPort", FT, false, false, true, N, false},
    {taesS1200Remun, "evtRemun", FP, true, true, true, D, false},
    {taesS1202RmnRPPS, "evtRmnRPPS", FP, false, false, true, N, false},
    {taesS1207BenPrRP, "evtBenPrRP", FP, false, false, true, N, false},
    {taesS1210Pgtos, "evtPgtos", FP, true, true, true, C, false},
    {taesS1250AqProd, "evtAqProd", FP, false, false, false, D, false},
    {taesS1260ComProd, "evtComProd", FP, false, false, true, D, false},
    {taesS1270ContratAvNP, "evtContratAvNP", FP, false, false, true, D, false},
    {taesS1280InfoComplPer, "evtInfoComplPer", FP, false, false, true, D, false},
    {taesS1298ReabreEvPer, "evtReabreEvPer", FP, false, false, true, D, false},
    {taesS1299FechaEvPer, "evtFechaEvPer", FP, false, true, true, D, false},
    {taesS1300ContrSindPatr, "evtContrSindPatr", FP, false, false, false, D, false},
    {taesS2100CadInicial, "evtCadInicial", FN, false, false, true, N, false},
    {taesS2190AdmPrelim, "evtAdmPrelim", FN, false, false, true, C, true},
    {taesS2200Admissao, "evtAdmissao", FN, false, true, true, C, true},
    {taesS2205AltCadastral, "evtAltCadastral", FN, true, false, true, C, true},
    {taesS2206AltContratual, "evtAltContratual", FN, true, false, true, C, true},
    {taesS2210CAT, "evtCAT", FN, false, false, true, C, false},
    {taesS2220Monit, "evtMonit", FN, false, false, true, C, false},
    {taesS2230AfastTemp, "evtAfastTemp", FN, true, false, true, C, true},
    {taesS2240ExpRisco, "evtExpRisco", FN, false, false, true, C, false},
    {taesS2241InsApo, "evtInsApo", FN, false, false, true, N, false},
    {taesS2250AvPrevio, "evtAvPrevio", FN, true, false, false, C, true},
    {taesS2298Reintegr, "evtReintegr", FN, true, false, true, C, true},
    {taesS2299Deslig, "evtDeslig", FN, true, true, true, C, true},
    {taesS2300TSVInicio, "evtTSVInicio", FN, false, false, true, C, true},
    {taesS2306TSVAltContr, "evtTSVAltContr", FN, true, false, true, C, true},
    {taesS2399TSVTermino, "evtTSVTermino", FN, true, true, true, C, true},
    {taesS3000Exclusao, "evtExclusao", FE, false, false, true, N, false},
    {taesS4000, "evtSolicTotal", FS, false, false, true, N, false},
    {taesS5001BasesTrab, "evtBasesTrab", FS, false, false, true, N, false},
    {taesS5002IrrfBenef, "evtIrrfBenef", FS, false, false, true, N, false},
    {taesS5011CS, "evtCS", FS, false, false, true, N, false},
    {taesS5012Irrf, "evtIrrf", FS, false, false, true, N, false},
    {taesS1295TotConting, "evtTotConting", FP, false, false, false, D, false},
    {taesS2260ConvInterm, "evtConvInterm", FN, true, false, false, C, false},
    {taesS5003BasesFGTS, "evtBasesFGTS", FS, false, false, true, N, false},
    {taesS5013FGTS, "evtFGTS", FS, false, false, true, N, false},
    {taesS2500ProcTrab, "evtProcTrab", FJ, false, true, true, D, false},
    {taesS2501ValoresProcTrabahistas, "evtContProc", FJ, false, true, true, D, false},
    {taesS3500ExcProcTrab, "evtExcProcTrab", FJ, false, false, true, N, false},
    {taesS5501TribProcTrab, "evtTribProcTrab", FS, false, false, true, N, false},
    {taesS5503FGTSProcTrab, "evtFGTSProcTrab", FS, false, false, true, N, false},
    {taesS2221Toxic, "evtToxic", FN, false, false, true, D, false},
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

// The kinds whose rows are the employer's alone: the tables and these periodic kinds.
bool SemTrabalhador(const TLinha& prLinha) {
    switch (prLinha.Tipo) {
        case taesS1250AqProd:
        case taesS1260ComProd:
        case taesS1280InfoComplPer:
        case taesS1298ReabreEvPer:
        case taesS1299FechaEvPer:
        case taesS1300ContrSindPatr:
            return true;
        default:
            return prLinha.Familia == TFamiliaEvento::feTabela;
    }
}

// The pay kinds whose exclusion names the payroll's month; those that also say whether the
// payroll was monthly or annual.
TFolhaNaExclusao FolhaNaExclusao(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS1200Remun:
        case taesS1202RmnRPPS:
        case taesS1207BenPrRP:
        case taesS1280InfoComplPer:
        case taesS1300ContrSindPatr:
            return TFolhaNaExclusao::fxPeriodoEIndicador;
        case taesS1210Pgtos:
        case taesS1250AqProd:
        case taesS1260ComProd:
        case taesS1270ContratAvNP:
            return TFolhaNaExclusao::fxPeriodo;
        default:
            return TFolhaNaExclusao::fxNenhuma;
    }
}

// ---- how a kind's rows are excluded ----

bool Em(TTipoArquivoeSocial prTipo, std::initializer_list<TTipoArquivoeSocial> prTipos) {
    return std::find(prTipos.begin(), prTipos.end(), prTipo) != prTipos.end();
}

// The kind whose document excludes a row of the kind: the labour-court events go by S-3500,
// these by S-3000; the others have no exclusion of their own (tables exclude themselves, the
// returns and totals are not excluded).
TTipoArquivoeSocial Exclusao(TTipoArquivoeSocial prTipo) {
    if (Em(prTipo, {taesS2500ProcTrab, taesS2501ValoresProcTrabahistas})) return taesS3500ExcProcTrab;
    const bool wS3000 =
        Em(prTipo, {taesS1200Remun,        taesS1210Pgtos,         taesS1250AqProd,    taesS1260ComProd,
                    taesS1270ContratAvNP,  taesS1280InfoComplPer,  taesS2190AdmPrelim, taesS2200Admissao,
                    taesS2205AltCadastral, taesS2206AltContratual, taesS2210CAT,       taesS2220Monit,
                    taesS2230AfastTemp,    taesS2240ExpRisco,      taesS2250AvPrevio,  taesS2260ConvInterm,
                    taesS2298Reintegr,     taesS2299Deslig,        taesS2300TSVInicio, taesS2306TSVAltContr,
                    taesS2399TSVTermino,   taesS2221Toxic});
    return wS3000 ? taesS3000Exclusao : taesNenhum;
}

// The excluded kinds whose S-3000 carries ideTrabalhador: every one of a worker; not the
// company's own S-1250, S-1260, S-1270 and S-1280, nor the labour court's.
bool ExclusaoComCpf(TTipoArquivoeSocial prTipo) {
    return Exclusao(prTipo) == taesS3000Exclusao &&
           !Em(prTipo, {taesS1250AqProd, taesS1260ComProd, taesS1270ContratAvNP, taesS1280InfoComplPer});
}

// S-1270 and S-2221 have no manual exclusion.
bool ExclusaoManual(TTipoArquivoeSocial prTipo) {
    return Exclusao(prTipo) != taesNenhum && !Em(prTipo, {taesS1270ContratAvNP, taesS2221Toxic});
}

// S-1270 has no key to select by, and the labour court's are selected by the S-3500's own
// claim key; the company's S-1250 and S-1260 are keyed by month alone, S-1210 and S-1280 by
// the worker and the month.
TSelecaoExclusao SelecaoExclusao(TTipoArquivoeSocial prTipo) {
    if (Exclusao(prTipo) != taesS3000Exclusao || prTipo == taesS1270ContratAvNP) return TSelecaoExclusao::sxNenhuma;
    if (Em(prTipo, {taesS1250AqProd, taesS1260ComProd})) return TSelecaoExclusao::sxMes;
    if (Em(prTipo, {taesS1210Pgtos, taesS1280InfoComplPer})) return TSelecaoExclusao::sxColaboradorEMes;
    return TSelecaoExclusao::sxColaborador;
}

TIdentificacaoNaChave IdentificacaoNaChave(TTipoArquivoeSocial prTipo) {
    if (Em(prTipo, {taesS2200Admissao, taesS2206AltContratual, taesS2220Monit, taesS2230AfastTemp, taesS2240ExpRisco,
                    taesS2241InsApo, taesS2250AvPrevio, taesS2298Reintegr, taesS2299Deslig, taesS5001BasesTrab,
                    taesS2260ConvInterm}))
        return TIdentificacaoNaChave::icMatricula;
    return prTipo == taesS2210CAT ? TIdentificacaoNaChave::icMatriculaNoGerador : TIdentificacaoNaChave::icCpf;
}

// The worker's events the government refuses to keep once his S-2200 goes.
bool ExcluidoComAdmissao(TTipoArquivoeSocial prTipo) {
    return Em(prTipo,
              {taesS1200Remun, taesS1210Pgtos, taesS1300ContrSindPatr, taesS2190AdmPrelim, taesS2205AltCadastral,
               taesS2206AltContratual, taesS2230AfastTemp, taesS2250AvPrevio, taesS2298Reintegr, taesS2299Deslig});
}

// The same for the S-2300 of a worker without bond.
bool ExcluidoComInicioTSV(TTipoArquivoeSocial prTipo) {
    return Em(prTipo, {taesS1200Remun, taesS1210Pgtos, taesS2190AdmPrelim, taesS2205AltCadastral, taesS2250AvPrevio,
                       taesS2298Reintegr, taesS2299Deslig, taesS2306TSVAltContr, taesS2399TSVTermino});
}

// The preliminary registration's exclusion to send holds back the admission's; that of the
// contract changes holds back the S-2300's too.
bool SeguraExclusaoAdmissao(TTipoArquivoeSocial prTipo) {
    return prTipo == taesS2190AdmPrelim;
}

bool SeguraExclusaoInicioTSV(TTipoArquivoeSocial prTipo) {
    return Em(prTipo, {taesS2190AdmPrelim, taesS2206AltContratual, taesS2306TSVAltContr});
}

// An S-2230 links its end to its start: the start stands, it does not wait for the end's exclusion.
bool VinculadoAguardaExclusao(TTipoArquivoeSocial prTipo) {
    return prTipo != taesS2230AfastTemp;
}

// The registration kinds: what they report is read from the registration again.
bool RegeradoAposHistorico(TTipoArquivoeSocial prTipo) {
    return Em(prTipo, {taesS2200Admissao, taesS2205AltCadastral, taesS2206AltContratual, taesS2300TSVInicio,
                       taesS2306TSVAltContr});
}

// What a kind's run reads of kinds after it in the month's order: the admission its follow-ups
// (changes, leave, reinstatement, termination, a start without bond of the same person), the
// preliminary admission the admission, start and pay that replace it, the changes the
// termination and end of bond that close them, the termination the pay it settles, the start
// without bond its changes and end, and the job and schedule tables the workers' events they
// regenerate; the reopening the closing it reopens.
std::vector<TTipoArquivoeSocial> LeTambem(TTipoArquivoeSocial prTipo) {
    switch (prTipo) {
        case taesS1030TabCargo:
        case taesS1050TabHorTur:
            return {taesS2200Admissao, taesS2206AltContratual, taesS2300TSVInicio, taesS2306TSVAltContr};
        case taesS2190AdmPrelim:
            return {taesS2200Admissao, taesS2300TSVInicio, taesS1200Remun};
        case taesS2200Admissao:
            return {taesS2205AltCadastral, taesS2206AltContratual, taesS2230AfastTemp,
                    taesS2298Reintegr,     taesS2299Deslig,        taesS2300TSVInicio};
        case taesS2205AltCadastral:
        case taesS2206AltContratual:
            return {taesS2299Deslig, taesS2300TSVInicio, taesS2399TSVTermino};
        case taesS2299Deslig:
            return {taesS1200Remun, taesS1210Pgtos};
        case taesS2300TSVInicio:
            return {taesS2306TSVAltContr, taesS2399TSVTermino};
        case taesS1298ReabreEvPer:
            return {taesS1299FechaEvPer};
        default:
            return {};
    }
}

// A kind's place in the month's order; -1 for the exclusions, returns and totals, which every
// kind reads.
int OrdemDoMes(const TEventoeSocial& prEvento) {
    if (prEvento.Tipo == taesS3500ExcProcTrab) return -1;
    switch (prEvento.Familia) {
        case TFamiliaEvento::feTabela:
            return 0;
        case TFamiliaEvento::feNaoPeriodico:
        case TFamiliaEvento::feProcessoTrabalhista:
            return 1;
        case TFamiliaEvento::fePeriodico:
            return 2;
        default:
            return -1;
    }
}

std::vector<TEventoeSocial> MontaTabela() {
    std::vector<TEventoeSocial> w;
    for (const TLinha& l : cLinhas) {
        TEventoeSocial e;
        e.Tipo = l.Tipo;
        e.Codigo = TipoArquivoeSocialToStr(l.Tipo);
        e.Elemento = l.Elemento;
        e.Familia = l.Familia;
        e.AguardaCadastro = l.AguardaCadastro;
        e.SemTrabalhador = SemTrabalhador(l);
        e.FolhaNaExclusao = FolhaNaExclusao(l.Tipo);
        e.Documento13Proprio = l.Documento13Proprio;
        e.GeraXML = l.GeraXML;
        e.SemDocumento = SemDocumento(l.Tipo);
        e.Driver = l.Driver;
        e.ViaExecuteEvento = l.ViaExecuteEvento;
        e.Exclusao = Exclusao(l.Tipo);
        e.ExclusaoComCpf = ExclusaoComCpf(l.Tipo);
        e.ExclusaoManual = ExclusaoManual(l.Tipo);
        e.SelecaoExclusao = SelecaoExclusao(l.Tipo);
        e.IdentificacaoNaChave = IdentificacaoNaChave(l.Tipo);
        e.ExcluidoComAdmissao = ExcluidoComAdmissao(l.Tipo);
        e.ExcluidoComInicioTSV = ExcluidoComInicioTSV(l.Tipo);
        e.SeguraExclusaoAdmissao = SeguraExclusaoAdmissao(l.Tipo);
        e.SeguraExclusaoInicioTSV = SeguraExclusaoInicioTSV(l.Tipo);
        e.VinculadoAguardaExclusao = VinculadoAguardaExclusao(l.Tipo);
        e.RegeradoAposHistorico = RegeradoAposHistorico(l.Tipo);
        e.LeTambem = LeTambem(l.Tipo);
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

// The kinds that have the column of prInicio's start of bond (prAdmissao for S-2200, prInicioTSV
// for S-2300), in code order; none for another kind.
std::vector<TTipoArquivoeSocial> DoInicio(TTipoArquivoeSocial prInicio, bool TEventoeSocial::*prAdmissao,
                                          bool TEventoeSocial::*prInicioTSV) {
    const auto wColuna = prInicio == taesS2200Admissao    ? prAdmissao
                         : prInicio == taesS2300TSVInicio ? prInicioTSV
                                                          : nullptr;
    std::vector<TTipoArquivoeSocial> w;
    if (!wColuna) return w;
    for (const TEventoeSocial& e : Tabela())
        if (e.*wColuna) w.push_back(e.Tipo);
    return w;
}

}  // namespace

std::vector<TTipoArquivoeSocial> TTabelaEventoseSocial::TiposQueNaoAfetam(TTipoArquivoeSocial prTipo) {
    std::vector<TTipoArquivoeSocial> w;
    const TEventoeSocial* k = Entrada(prTipo);
    if (!k || OrdemDoMes(*k) < 0) return w;
    for (const TEventoeSocial& e : Tabela()) {
        const int o = OrdemDoMes(e);
        if (o < 0 || std::find(k->LeTambem.begin(), k->LeTambem.end(), e.Tipo) != k->LeTambem.end()) continue;
        if (o > OrdemDoMes(*k) || (o == OrdemDoMes(*k) && e.Codigo > k->Codigo)) w.push_back(e.Tipo);
    }
    return w;
}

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

TFolhaNaExclusao TTabelaEventoseSocial::FolhaNaExclusao(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e ? e->FolhaNaExclusao : TFolhaNaExclusao::fxNenhuma;
}

TFamiliaEvento TTabelaEventoseSocial::Familia(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e ? e->Familia : TFamiliaEvento::feTotalizador;
}

bool TTabelaEventoseSocial::RegeradoAposHistorico(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->RegeradoAposHistorico;
}

bool TTabelaEventoseSocial::AguardaCadastro(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->AguardaCadastro;
}

TTipoArquivoeSocial TTabelaEventoseSocial::TipoDaExclusao(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e ? e->Exclusao : taesNenhum;
}

bool TTabelaEventoseSocial::ExclusaoComCpf(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->ExclusaoComCpf;
}

bool TTabelaEventoseSocial::TemExclusaoManual(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->ExclusaoManual;
}

TSelecaoExclusao TTabelaEventoseSocial::SelecaoExclusao(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e ? e->SelecaoExclusao : TSelecaoExclusao::sxNenhuma;
}

bool TTabelaEventoseSocial::ChaveDoGeradorComMatricula(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->IdentificacaoNaChave != TIdentificacaoNaChave::icCpf;
}

bool TTabelaEventoseSocial::ChaveComMatricula(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return e && e->IdentificacaoNaChave == TIdentificacaoNaChave::icMatricula;
}

std::vector<TTipoArquivoeSocial> TTabelaEventoseSocial::ExcluidosComInicio(TTipoArquivoeSocial prInicio) {
    return DoInicio(prInicio, &TEventoeSocial::ExcluidoComAdmissao, &TEventoeSocial::ExcluidoComInicioTSV);
}

std::vector<TTipoArquivoeSocial> TTabelaEventoseSocial::SeguramExclusaoDoInicio(TTipoArquivoeSocial prInicio) {
    return DoInicio(prInicio, &TEventoeSocial::SeguraExclusaoAdmissao, &TEventoeSocial::SeguraExclusaoInicioTSV);
}

bool TTabelaEventoseSocial::VinculadoAguardaExclusao(TTipoArquivoeSocial prTipo) {
    const TEventoeSocial* e = Entrada(prTipo);
    return !e || e->VinculadoAguardaExclusao;
}

std::vector<TTipoArquivoeSocial> TTabelaEventoseSocial::DaFamilia(TFamiliaEvento prFamilia) {
    std::vector<TTipoArquivoeSocial> w;
    for (const TEventoeSocial& e : Tabela())
        if (e.Familia == prFamilia) w.push_back(e.Tipo);
    return w;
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
