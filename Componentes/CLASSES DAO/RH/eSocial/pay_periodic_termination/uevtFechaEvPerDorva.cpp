// The closing of the periodic events (S-1299): its movement indicators, read from the event
// file by kind, its documents of both layouts, and the host's questions on closings.
#include "uevtFechaEvPerDorva.h"

#include <cstdio>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtfechaevper_1_2.h"
#include "QDReSocialPackagesComponents/Uevtfechaevper_1_3.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uSelectPeriodicosEmpresa.h"
#include "uStatusEventoeSocial.h"
#include "uaudFechaEvPerDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// Decides what the monthly or annual closing of the periodic events declares, and answers
// questions about past closings. BeforeGerarXML fills the movement answers from the event file, or
// keeps the given ones for a manual event, and derives FSemMovimento from them. MontaXML then
// writes the answers into the document of either layout and may still turn FEvtTransDCTFWEB to
// "S". PreencheEvento copies the resulting flags to the stored record, so it has to run after
// both. The answers are the texts "S" and "N" held in members. The static queries and the two
// month searches do not depend on those answers.
const char* const cSim = "S";
const char* const cNao = "N";

// "S" when a row of the kinds exists for the period and the companies (with prGrupo, the
// head office, the company and its branches), whose status is none of prExcluidos.
std::string ExisteEvento(std::vector<TTipoArquivoeSocial> prTipos, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                         bool prGrupo, std::vector<TStatusEvento> prExcluidos, std::optional<bool> prAnual) {
    ArquivoEventos::TEventosDoMes e;
    // With prGrupo the list holds both codes as given; for a head office prCodMatriz is 0, so its
    // branches are reached through FiliaisDe, not through this list.
    e.Empresas = prGrupo ? std::vector<int>{prCodMatriz, prCodEmp} : std::vector<int>{prCodEmp};
    e.FiliaisDe = prGrupo ? prCodEmp : 0;
    e.Tipos = std::move(prTipos);
    e.Ref = prReferenciaArq;
    e.StatusFora = std::move(prExcluidos);
    // An empty prAnual leaves the choice between monthly and annual unset; only the remuneration
    // and complementary-information questions pass a value.
    e.Anual = prAnual;
    return ArquivoEventos::ExisteNoMes(e) ? cSim : cNao;
}

// "YYYY-MM" of a YYYYMM reference.
std::string MesFormatado(int prRef) {
    char w[16];
    // 202107 gives 2021 and 7, printed as "2021-07". The zero padding matters:
    // GetUltimaRefSemMovimentacao compares these texts and relies on their order being the order
    // of the months.
    std::snprintf(w, sizeof w, "%04d-%02d", prRef / 100, prRef % 100);
    return w;
}

}  // namespace

// The setters published here write through pointers to this object's members, so the generator
// must not be copied or moved while they are in use. A null or empty value is stored as "", which
// is neither "S" nor "N"; a manual closing with such an answer is therefore not marked as without
// movement.
TevtFechaEvPerDorva::TevtFechaEvPerDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1299FechaEvPer;
    FClassAud_FechaEvPerDorva = std::make_unique<TaudFechaEvPerDorva>(this, SCriptInconformidades());
    // The closing's answers, as the manual generator sets them by name.
    for (auto [n, c] :
         std::initializer_list<std::pair<const char*, std::string*>>{{"EvtRemun", &FEvtRemun},
                                                                     {"EvtPgtos", &FEvtPgtos},
                                                                     {"EvtAqProd", &FEvtAqProd},
                                                                     {"EvtComProd", &FEvtComProd},
                                                                     {"EvtContratAvNP", &FEvtContratAvNP},
                                                                     {"EvtInfoComplPer", &FEvtInfoComplPer},
                                                                     {"EvtIndExcApur1250", &FEvtIndExcApur1250},
                                                                     {"EvtTransDCTFWEB", &FEvtTransDCTFWEB}})
        PublishProperty(
            n, [c] { return Variant(*c); }, [c](const Variant& v) { *c = v.IsNullOrEmpty() ? "" : v.AsString(); });
}

// Defined here because the header only forward-declares the auditor, and its unique_ptr needs the
// full type to delete it. The body runs before the auditor and the base are destroyed, so the base
// destructor finds FInconformidade null.
TevtFechaEvPerDorva::~TevtFechaEvPerDorva() {
    FInconformidade = nullptr;
}

TevtPadraoQDR* TevtFechaEvPerDorva::Criar(TComponent* prOwner) {
    return new TevtFechaEvPerDorva(prOwner);
}

bool TevtFechaEvPerDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool w = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    return w && FDadosEmpresa->BDCODMATRIZ == 0 && !FDadosEmpresa->BDMATRIZNAOCADSIS &&
           FDadosEmpresa->BDCNPJSOCIOOST.empty();
}

std::string TevtFechaEvPerDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

// Must run before the document is built, since MontaXML reads the members set here and queries
// none of the movement answers itself.
void TevtFechaEvPerDorva::BeforeGerarXML() {
    TevtPadraoQDR::BeforeGerarXML();
    if (!IsEventoManual()) {
        const int m = FDadosEmpresa->BDCODMATRIZ, e = FDadosEmpresa->BDCODEMP, r = GetRefEvento();
        if (!FApuracaoAnual) {
            FEvtRemun = GetEvtRemun(this, m, e, r, false, false);
            FEvtPgtos = GetEvtPgtos(this, m, e, r, false);
            FEvtAqProd = GetEvtAqProd(this, m, e, r, false);
            FEvtComProd = GetEvtComProd(this, m, e, r, false);
            FEvtContratAvNP = GetEvtContratAvNP(this, m, e, r, false);
            FEvtInfoComplPer = GetEvtInfoComplPer(this, m, e, r, false, false);
        } else {
            // The annual period asks only for remuneration and complementary information, both
            // restricted to annual events; the other four answers are "N" without a query.
            FEvtRemun = GetEvtRemun(this, m, e, r, false, true);
            FEvtPgtos = FEvtAqProd = FEvtComProd = FEvtContratAvNP = cNao;
            FEvtInfoComplPer = GetEvtInfoComplPer(this, m, e, r, false, true);
        }
    }
    // Also evaluated for manual closings, from the answers they were given. All six must be
    // exactly "N"; the S-1250 exclusion and the DCTFWeb answer play no part.
    FSemMovimento = FEvtRemun == cNao && FEvtPgtos == cNao && FEvtAqProd == cNao && FEvtComProd == cNao &&
                    FEvtContratAvNP == cNao && FEvtInfoComplPer == cNao;
}

// Shared by both layouts, whose document classes have the same setters except for the one guarded
// by L13. FEvtAqProd is not written to the document, although it counts in FSemMovimento.
template <bool L13, class TDoc>
std::string TevtFechaEvPerDorva::MontaXML(TDoc& prDoc) {
    auto* e = prDoc.Get_EvtFechaEvPer();
    PreencheCabecalho(*this, *e);
    auto* ide = e->Get_IdeEvento();
    ide->Set_IndApuracao(GetIndApuracao());
    ide->Set_PerApur(GetPerApur());
    // The field is set only when both codes match; otherwise it is left out of the document.
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) ide->Set_IndGuia(1);
    auto* f = e->Get_InfoFech();
    f->Set_EvtRemun(FEvtRemun);
    f->Set_EvtPgtos(FEvtPgtos);
    f->Set_EvtComProd(FEvtComProd);
    f->Set_EvtContratAvNP(FEvtContratAvNP);
    f->Set_EvtInfoComplPer(FEvtInfoComplPer);
    const int wRef = GetRefEvento();
    // The last month that can carry this indicator is 202106; from 202107 on, and in annual
    // closings, it is left out even when the member holds "S".
    if (!FApuracaoAnual && wRef < 202107 && FEvtIndExcApur1250 == cSim) f->Set_IndExcApur1250(FEvtIndExcApur1250);
    // From 202110 on, two classification codes force the transmission. For other companies a
    // regenerated closing repeats the request of the newest closing of the month, and the lookup
    // is made only in that case. The member itself is changed, so that PreencheEvento stores the
    // same answer the document carries.
    if (wRef > 202109 && (FDadosEmpresa->BDCODCLATRI == 4 || FDadosEmpresa->BDCODCLATRI == 22 ||
                          (FRegerandoEvento && GetTransmitirDCTFWEB())))
        FEvtTransDCTFWEB = cSim;
    // The month is tested again because the member may already hold "S" from outside: for 202109
    // the field stays out of the document whatever the member says.
    if (FEvtTransDCTFWEB == cSim && wRef > 202109) f->Set_TransDCTFWeb(cSim);
    // The condition is resolved at compile time, so the 1.2 document class needs no Set_NaoValid.
    if constexpr (L13) f->Set_NaoValid(cNao);
    return prDoc.GetXMLComDeclaracao();
}

std::string TevtFechaEvPerDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtfechaevper_1_2::NeweSocial();
    return MontaXML<false>(*wDoc);
}

std::string TevtFechaEvPerDorva::GerarXML_eSocial_1_3() {
    auto wDoc = Uevtfechaevper_1_3::NeweSocial();
    return MontaXML<true>(*wDoc);
}

// Turns the text answers into flags: anything other than "S", including an empty text, is stored
// as false.
void TevtFechaEvPerDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    prEvento->SetSEMMOVIMENTO(FSemMovimento);
    prEvento->SetINDEXCAPUS1250(FEvtIndExcApur1250 == cSim);
    prEvento->SetINDTRANSDCTFWEB(FEvtTransDCTFWEB == cSim);
}

// True means that findings exist, not that the event is valid. When PodeValidar refuses, the list
// stays empty and the result is false.
bool TevtFechaEvPerDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    // Drops whatever the list held, including entries left by the base call, so that the count
    // below covers the auditor's findings alone.
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FClassAud_FechaEvPerDorva->LoadClass(this, 0);
        FClassAud_FechaEvPerDorva->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}

bool TevtFechaEvPerDorva::EstaFechado(TComponent*, int prCodEmp, int prRef, bool prAnual) {
    // An annual question is always looked up under December: 202103 becomes "202112". BDANUAL then
    // tells that closing apart from the monthly one of December.
    const std::string wRef = prAnual ? std::to_string(prRef).substr(0, 4) + "12" : std::to_string(prRef);
    // Used twice in the query, the second time with the alias FEC changed to FEC2, so that the
    // newest code is searched among the same closings. Each copy brings two placeholders, hence
    // the flag and the month appear twice in the parameters, before the company. A change to the
    // placeholders here must be repeated there.
    const std::string wCondicao =
        "(FEC.BDCODEMP = E.BDCODEMP or FEC.BDCODEMP = E.BDCODMATRIZ or FEC.BDCODEMP = SCP.BDCODEMP) and "
        "coalesce(FEC.BDANUAL, 'FALSE') = ? and FEC.BDREF = ?";
    TSQLMGRPool q;
    q->CommandTextParams(
        "select FEC.BDDATA, FEC.BDDATAREAB from TEMPRESAS E left join TEMPRESAS_SCP SCP on (E.BDCODEMP = "
        "SCP.BDCODEMPSCP) left join KRH_ESOCIAL_FECHAMENTO FEC on " +
            wCondicao + " and FEC.BDCODIGO = (select max(FEC2.BDCODIGO) from KRH_ESOCIAL_FECHAMENTO FEC2 where " +
            StrTran(wCondicao, "FEC.", "FEC2.") +
            ") where E.BDCODEMP = ? order by FEC.BDCODIGO desc nulls last, E.BDCODMATRIZ, E.BDCODEMP",
        {Variant(prAnual ? "TRUE" : "FALSE"), Variant(std::stoi(wRef)), Variant(prAnual ? "TRUE" : "FALSE"),
         Variant(std::stoi(wRef)), Variant(prCodEmp)},
        eaNone);
    // The closings are left-joined, so a known company returns a row even if it never closed the
    // period; an empty result means the company itself was not found.
    if (q->IsEmpty()) return false;
    q->First();
    // Without a matching closing BDDATA is null and the period counts as open. The order by puts
    // the highest BDCODIGO first, so this row decides when the partner join yields several.
    return !q->FN("BDDATA").IsNull() && q->FN("BDDATAREAB").IsNull();
}

// Terminations (S-2299 and S-2399) count as remuneration next to S-1200, because they carry pay of
// their own.
std::string TevtFechaEvPerDorva::GetEvtRemun(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq, bool,
                                             bool prAnual) {
    return ExisteEvento({taesS1200Remun, taesS2299Deslig, taesS2399TSVTermino}, prCodMatriz, prCodEmp, prReferenciaArq,
                        true, {TStatusEvento::seExcluido, TStatusEvento::seExcluidoAposIntegracao}, prAnual);
}

std::string TevtFechaEvPerDorva::GetEvtPgtos(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq, bool) {
    return ExisteEvento(
        {taesS1210Pgtos}, prCodMatriz, prCodEmp, prReferenciaArq, true,
        {TStatusEvento::seExcluido, TStatusEvento::seSubstituido, TStatusEvento::seExcluidoAposIntegracao}, {});
}

// Unlike payments, a superseded event still counts as movement here and in the other kinds below.
std::string TevtFechaEvPerDorva::GetEvtAqProd(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq, bool) {
    return ExisteEvento({taesS1250AqProd}, prCodMatriz, prCodEmp, prReferenciaArq, true,
                        {TStatusEvento::seExcluido, TStatusEvento::seExcluidoAposIntegracao}, {});
}

std::string TevtFechaEvPerDorva::GetEvtComProd(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq, bool) {
    return ExisteEvento({taesS1260ComProd}, prCodMatriz, prCodEmp, prReferenciaArq, true,
                        {TStatusEvento::seExcluido, TStatusEvento::seExcluidoAposIntegracao}, {});
}

std::string TevtFechaEvPerDorva::GetEvtContratAvNP(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                                   bool) {
    return ExisteEvento({taesS1270ContratAvNP}, prCodMatriz, prCodEmp, prReferenciaArq, true,
                        {TStatusEvento::seExcluido, TStatusEvento::seExcluidoAposIntegracao}, {});
}

// With the group switched off only prCodEmp is searched, and prCodMatriz has no effect.
std::string TevtFechaEvPerDorva::GetEvtInfoComplPer(TComponent*, int prCodMatriz, int prCodEmp, int prReferenciaArq,
                                                    bool, bool prAnual) {
    return ExisteEvento({taesS1280InfoComplPer}, prCodMatriz, prCodEmp, prReferenciaArq, false,
                        {TStatusEvento::seExcluido, TStatusEvento::seExcluidoAposIntegracao}, prAnual);
}

bool TevtFechaEvPerDorva::GetTransmitirDCTFWEB() {
    return ArquivoEventos::FechamentoTransmiteDCTFWeb(FDadosEmpresa->BDCODEMP, GetRefEvento());
}

std::string TevtFechaEvPerDorva::GetUlimatRefComMovimentacao() {
    const std::optional<int> wUltimo = ArquivoEventos::UltimoMesDosTipos(
        FDadosEmpresa->BDCODEMP, {taesS1200Remun, taesS1202RmnRPPS, taesS1210Pgtos, taesS1250AqProd, taesS1260ComProd,
                                  taesS1270ContratAvNP, taesS1280InfoComplPer, taesS2299Deslig, taesS2399TSVTermino});
    if (wUltimo) {
        const int r = *wUltimo;
        // After December the year advances: 202312 gives 202401, so "2024-01"; 202305 gives simply
        // "2023-06".
        return MesFormatado(r % 100 == 12 ? (r / 100 + 1) * 100 + 1 : r + 1);
    }
    TSQLMGRPool f;
    f->CommandTextParams("select BDREFINIPERIOD from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
                         {Variant(FDadosEmpresa->BDCODEMP)}, eaNone);
    const std::string w = f->IsEmpty() ? "" : f->FN("BDREFINIPERIOD").AsString();
    // A start stored as "201905" becomes "2019-05"; a missing row or a text shorter than six
    // characters gives an empty result, which callers must expect.
    return w.size() >= 6 ? w.substr(0, 4) + "-" + w.substr(4, 2) : "";
}

// Needs the closings from oldest to newest. With 202301 without movement, 202302 with, and 202303
// and 202304 without, the first sets "2023-01", the second clears it, the third sets "2023-03" and
// the fourth leaves it, so the result is "2023-03".
std::string TevtFechaEvPerDorva::GetUltimaRefSemMovimentacao() {
    const std::string wEvento = MesFormatado(GetRefEvento());
    std::string w;
    // Starts as true so that a history opening with a closing without movement begins a run at
    // once.
    bool wAnteriorComMovimento = true;
    for (const auto& [wRef, wSemMovimento] : ArquivoEventos::FechamentosIntegrados(FDadosEmpresa->BDCODEMP)) {
        if (wSemMovimento) {
            if (wAnteriorComMovimento) w = MesFormatado(wRef);
            wAnteriorComMovimento = false;
        } else {
            w.clear();
            wAnteriorComMovimento = true;
        }
    }
    // An empty text means that the newest closing had movement or that there is none. A run
    // starting after the event month is cut back to it.
    if (w.empty() || w > wEvento) w = wEvento;
    return w;
}
