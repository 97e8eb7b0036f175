// The termination documents (evtDeslig) of layouts 1.2 and 1.3: one builder for both, the
// differences by layout inside it.
#include <type_traits>
#include <vector>

#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uAdvogadoRRA.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uEstabelecimento.h"
#include "QDRPackagesComponents/uRubrica.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDRPackagesComponents/uVinculo.h"
#include "QDReSocial2PackagesComponents/Uevtdeslig_1_2.h"
#include "QDReSocialPackagesComponents/Uevtdeslig_1_3.h"
#include "uCreditoConsignado.h"
#include "uItensDocumentoVerbas.h"
#include "uRubricasDeclaradas.h"
#include "uevtDesligDorva.h"
#include "uevtPadraoQDR_Cabecalho.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

using ItensDocumentoVerbas::CodigoInteiro;
using ItensDocumentoVerbas::Curto;
using ItensDocumentoVerbas::Dinheiro;
using ItensDocumentoVerbas::IdentificaItem;

// Reasons that build no demonstratives (transfers, closures, groupings).
const std::vector<int> cMotivosSemDemonstrativos = {11, 12, 13, 25, 28, 29, 30, 34, 43, 44};
// Reasons that send the successor employer.
const std::vector<int> cMotivosSucessao = {11, 12, 13, 28, 29, 37, 43};

// A linear search, enough for the short lists above. Motivo() gives 0 for a reason that is not a
// number, and 0 is in neither list, so such a termination builds demonstratives and sends no
// successor.
bool Em(int prValor, const std::vector<int>& prLista) {
    for (int v : prLista)
        if (v == prValor) return true;
    return false;
}

}  // namespace

// Fills FDemonstrativosList and FInfoMV, which EscreveVerbasResc reads later, so it has to run
// before any part of the document is written. Both branches leave these members in a state that
// belongs to the current termination, because the same object serves several workers in one run.
bool TevtDesligDorva::PreparaDemonstrativos() {
    LimpaVinculosCreditoTrab();
    const TDateTime wPeriodico = DateOf(FDadosEmpresa->BDDATAINIPERIOD);
    // All four conditions must hold: a start date of the periodic events is set, it is not after
    // the termination, the reason is outside the list, and the employer is not in the group tested
    // by GetEmpresaPFGrupo3. With a start on 01/05 a termination on 30/04 builds nothing, while
    // one on 01/05 does, since the comparison includes the day itself.
    if (wPeriodico > 0 && wPeriodico <= FDataRescisao && !Em(Motivo(), cMotivosSemDemonstrativos) &&
        !GetEmpresaPFGrupo3(FDataRescisao)) {
        if (!FS2299GerRT) {
            MontarDemonstrativos(FDataRescisao);
        } else {
            // The container and the list of pointers are emptied together, so that the list used
            // for writing keeps no entry of an earlier termination.
            FDemonstrativos.Clear();
            FDemonstrativosList.clear();
        }
        MontarMultiplosVinculos();
    } else {
        // Whatever an earlier worker of the run left: this termination carries none.
        FDemonstrativos.Clear();
        FDemonstrativosList.clear();
        // Without this reset, EscreveVerbasResc would still find the other employers' pay of the
        // previous worker and write it here, even with no demonstratives.
        FInfoMV.reset();
    }
    // An item no pay-item table event can declare in the termination's month holds the event
    // back, with a finding (and clears the finding an earlier run left once it passes).
    return verbas::ConfereRubricasDeclaradas(*this, DemonstrativosList(), RefDe(FDataRescisao), FCodigoEmpresa,
                                             FCodigoColaborador);
}

template <bool L13, class TInfo>
void TevtDesligDorva::EscreveIntermitente(TInfo& prInfo) {
    if (!FIntermitente) return;
    // The hours depend on both the layout and class 22; in every other case only the days are
    // written. When needed, they are fetched before the loop, which reads day and hours from the
    // same list entries.
    const bool wHoras = L13 && FDadosEmpresa->BDCODCLATRI == 22;
    if (wHoras) GetHorasTrabalhadasIntermitente(FDiasContratoInterm, GetRefEvento());
    for (int k = 0; k < FDiasContratoInterm.Count(); ++k) {
        const std::string wDia = FDiasContratoInterm.Strings(k);
        auto* it = prInfo.Get_InfoInterm()->Add();
        // Each entry is read by position: the first two characters are the day, the third is
        // skipped and the next four are the hours.
        it->Set_Dia(CodigoInteiro(wDia.substr(0, 2)));
        if constexpr (L13) {
            // The size test keeps substr inside the entry: an entry of only two characters still
            // sends its day, just without hours.
            if (wHoras && wDia.size() >= 7) it->Set_HrsTrab(wDia.substr(3, 4));
        }
    }
}

// Shared by the current period and the earlier periods, whose element classes differ, hence the
// TEl parameter. prPerApur decides the registration rule and whether a loan discount can be
// detailed.
template <bool L13, class TEl>
void TevtDesligDorva::EscreveEstabLot(TEl& el, TEstabelecimento& es, bool prPerApur, TDemonstrativo& d,
                                      bool prIndApurIR) {
    const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
    // tpInsc and nrInsc of an establishment: rule A inside infoPerApur, B inside infoPerAnt.
    const std::string wNr = SemPontuacao(es.FNrInscricao);
    // With type 4 the employer's own CNPJ replaces the number of the establishment, but only in
    // the current period; the earlier periods keep the establishment's number.
    if (prPerApur && FDadosEmpresa->BDTIPOCAEPF == 4) {
        el.Set_TpInsc(4);
        el.Set_NrInsc(SemPontuacao(FDadosEmpresa->BDCNPJEMP));
    } else {
        // The test for an empty CAEPF matters: without it, an establishment with no number would
        // equal an employer with no CAEPF and be sent as type 3.
        el.Set_TpInsc(!wCaepf.empty() && wNr == wCaepf ? 3 : GetTipoInscricaoEmpregador(wNr));
        el.Set_NrInsc(wNr);
    }
    auto wItemSimples = [&](auto& prEl, const TRubrica& r) {
        auto* it = prEl.Get_DetVerbas()->Add();
        IdentificaItem(*it, r, false);
        it->Set_VrRubr(Dinheiro(r.FValor));
        if (prIndApurIR) it->Set_IndApurIR(0);
    };
    el.Set_CodLotacao(es.FCodigoLotacao);
    // The pay items and the Simples indicator come from the first link of the establishment. With
    // an empty list the element still carries its lotação and the exposure degree, but no pay
    // items.
    TVinculo* wVinc = es.FVinculosList.Count() > 0 ? es.FVinculosList[0] : nullptr;
    if (wVinc != nullptr) {
        for (TRubrica* r : wVinc->FRubricasList) {
            bool wConsig = false;
            // Only the 1.3 pay items of infoPerApur carry the loan (descFolha).
            using TItem = std::remove_pointer_t<decltype(el.Get_DetVerbas()->Add())>;
            // Checked at compile time, so that the loan branch is compiled only for item classes
            // that have Get_DescFolha; for the others the call would not build.
            constexpr bool wTemDescFolha = requires(TItem * p) {
                p->Get_DescFolha();
            };
            if constexpr (L13 && wTemDescFolha) {
                if (prPerApur) {
                    const std::string w4 = ClaVerNivel(r->FClaVer, 4);
                    // An item is simple when its class is not a loan class, or when it is positive
                    // with a nature other than 9253. So 100.00 of a loan class with nature 9253
                    // goes on to the split, while -5.00 of an ordinary class is written as it is.
                    const bool wSimples = (r->FValor > Currency() && r->FNatRubr != "9253") || !EhClasseConsignado(w4);
                    if (wSimples) {
                        // Layout 1.3 sends a zero or negative pay item as it stands.
                        wItemSimples(el, *r);
                        continue;
                    }
                    wConsig = true;
                    // Only loan classes get here. A zero value is dropped, and so is a nature
                    // other than 9253, which at this point can only have a zero or negative value.
                    if (r->FValor.IsZero() || r->FNatRubr != "9253") continue;
                    TStringList& wLista = GetQtdRubrEConsignado(w4, *wVinc, CodigoInteiro(r->FCodigoRubrica),
                                                                d.FCodigoEmpresa, d.FCodigoColaborador);
                    std::vector<TObjItemRemunCredTrab*> wParcelas;
                    for (int p = 0; p < wLista.Count(); ++p)
                        if (auto* x = dynamic_cast<TObjItemRemunCredTrab*>(wLista.Objects(p))) wParcelas.push_back(x);
                    // One pay item is written per share of the discount, each with the bank and
                    // contract of its own instalment: a discount split over two instalments gives
                    // two items with the same rubric.
                    for (const TDescontoConsignado& c : DistribuirConsignado(r->FValor, w4, wParcelas)) {
                        auto* it = el.Get_DetVerbas()->Add();
                        IdentificaItem(*it, *r, true);
                        it->Set_VrRubr(Dinheiro(c.Valor));
                        if (prIndApurIR) it->Set_IndApurIR(0);
                        auto* df = it->Get_DescFolha();
                        df->Set_TpDesc(1);
                        df->Set_InstFinanc(c.Parcela->FCodBanco);
                        df->Set_NrDoc(c.Parcela->FContratoParc);
                        if (!c.Parcela->FDescricaoPar.empty()) df->Set_Observacao(c.Parcela->FDescricaoPar);
                    }
                    continue;
                }
            }
            // Reached in layout 1.2 and in the earlier periods of 1.3. Zero and negative items are
            // left out here, unlike in the current period of 1.3.
            if (!wConsig && r->FValor > Currency()) wItemSimples(el, *r);
        }
    }
    el.Get_InfoAgNocivo()->Set_GrauExp(FInfoAgNocivo);
    if (wVinc != nullptr && wVinc->FIndSimples > 0) el.Get_InfoSimples()->Set_IndSimples(wVinc->FIndSimples);
}

template <bool L13, class TInfo>
void TevtDesligDorva::EscreveVerbasResc(TInfo& prInfo, bool prIndApurIR) {
    const bool wComMV = FInfoMV && FInfoMV->FIndMV > 0 && !FInfoMV->FRemuneracaoOutrasEmpresas.empty() &&
                        FDadosEmpresa->BDDATAINIPERIOD > 0;
    // verbasResc is created when there is a demonstrative or pay from other employers, so the
    // latter can appear alone. FS2299GerRT suppresses the whole group, whatever was loaded.
    if (!FS2299GerRT && (!FDemonstrativosList.empty() || wComMV)) {
        auto* vr = prInfo.Get_VerbasResc();
        for (TDemonstrativo* d : FDemonstrativosList) {
            auto* dm = vr->Get_DmDev()->Add();
            dm->Set_IdeDmDev(d->FId);
            const TInfoRRA& rra = d->FInfoRRA;
            if (rra.FIndRRA == "S") {
                dm->Set_IndRRA(rra.FIndRRA);
                auto* ir = dm->Get_InfoRRA();
                ir->Set_TpProcRRA(rra.FTpProcRRA);
                if (!rra.FNrProcRRA.empty()) ir->Set_NrProcRRA(rra.FNrProcRRA);
                ir->Set_DescRRA(rra.FDescRRA);
                ir->Set_QtdMesesRRA(Curto(rra.FQtdMesesRRA));
                // Lawyers' fees alone open the expenses group only if a lawyer is listed: costs 0
                // with fees 300 and no lawyer writes nothing, while costs 50 with the same fees
                // writes both values.
                if (rra.FVlrDespCustas > Currency() ||
                    (rra.FVlrDespAdvogados > Currency() && !rra.FAdvogadosList.empty())) {
                    auto* dp = ir->Get_DespProcJud();
                    dp->Set_VlrDespCustas(Curto(rra.FVlrDespCustas));
                    dp->Set_VlrDespAdvogados(Curto(rra.FVlrDespAdvogados));
                }
                for (const auto& a : rra.FAdvogadosList) {
                    auto* adv = ir->Get_IdeAdv()->Add();
                    adv->Set_TpInsc(GetTipoInscricaoEmpregador(a->FNrInsc));
                    adv->Set_NrInsc(SemPontuacao(a->FNrInsc));
                    adv->Set_VlrAdv(Curto(a->FVlrAdv));
                }
            }
            for (TEstabelecimento* es : d->FEstabelecimentosList) {
                auto* el = dm->Get_InfoPerApur()->Get_IdeEstabLot()->Add();
                EscreveEstabLot<L13>(*el, *es, true, *d, prIndApurIR);
            }
            // Earlier periods nest one level deeper, by agreement and then by reference period,
            // and pass false so that EscreveEstabLot applies the rules of infoPerAnt.
            for (TComplementar* c : d->FComplementaresList) {
                auto* adc = dm->Get_InfoPerAnt()->Get_IdeADC()->Add();
                adc->Set_DtAcConv(GetDataToString(c->FDataOcorrencia));
                adc->Set_TpAcConv(c->FTipoAcordo);
                adc->Set_Dsc(c->FDetalhamento);
                for (TPeriodo* p : c->FPeriodosList) {
                    auto* per = adc->Get_IdePeriodo()->Add();
                    per->Set_PerRef(p->FReferencia);
                    for (TEstabelecimento* es : p->FEstabelecimentosList) {
                        auto* el = per->Get_IdeEstabLot()->Add();
                        EscreveEstabLot<L13>(*el, *es, false, *d, prIndApurIR);
                    }
                }
            }
        }
        if (wComMV) {
            auto* mv = vr->Get_InfoMV();
            mv->Set_IndMV(FInfoMV->FIndMV);
            for (const auto& o : FInfoMV->FRemuneracaoOutrasEmpresas) {
                auto* r = mv->Get_RemunOutrEmpr()->Add();
                r->Set_TpInsc(GetTipoInscricaoEmpregador(o->FNrInsc));
                r->Set_NrInsc(SemPontuacao(o->FNrInsc));
                r->Set_CodCateg(o->FCodigoCategoria);
                r->Set_VlrRemunOE(Dinheiro(o->FValorRemuneracao));
            }
        }
    }
}

template <bool L13, class TDoc>
std::string TevtDesligDorva::MontaXML(TDoc& prDoc) {
    // An empty string means that the pay-item check held the event back; its finding is already
    // recorded, and no element has been created yet.
    if (!PreparaDemonstrativos()) return "";
    // Decided once from the event's reference and passed down, so that all pay items of the
    // document agree: 202106 gives false, 202107 gives true.
    const bool wIndApurIR = fExportarIndApurIf(GetRefEvento());
    auto* e = prDoc.Get_EvtDeslig();
    PreencheCabecalho(*this, *e);
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) e->Get_IdeEvento()->Set_IndGuia(1);
    auto* v = e->Get_IdeVinculo();
    v->Set_CpfTrab(TString_QDR::GetTiraTodosSinais(FDadosColaborador->BDCPFCOL));
    v->Set_Matricula(FDadosColaborador->BDMATRICULA);

    auto* i = e->Get_InfoDeslig();
    // The reason is padded to two digits, so 7 is sent as 07.
    i->Set_MtvDeslig(TString_QDR::GetPreencheEsquerda(FMotivoDesligamento, 2, '0'));
    if (FDataRescisao > 0) i->Set_DtDeslig(GetDataToString(FDataRescisao));
    // A notice dated after the termination is left out; one given on the same day is sent.
    if (FDataAvisoPrevio > 0 && FDataAvisoPrevio <= FDataRescisao) i->Set_DtAvPrv(GetDataToString(FDataAvisoPrevio));
    i->Set_IndPagtoAPI(FIndPagtoAPI);
    if (FDataProjecaoFimAPI > 0 && FIndPagtoAPI == "S") i->Set_DtProjFimAPI(GetDataToString(FDataProjecaoFimAPI));
    i->Set_PensAlim(FPensAlimenticia);
    // Values 1 and 3 send the percentage, 2 and 3 the amount. The percentage must be above zero,
    // but the amount is written even when zero: value 3 with 0 percent and 500.00 sends only the
    // amount.
    if ((FPensAlimenticia == 1 || FPensAlimenticia == 3) && FPercFGTSResc > Currency())
        i->Set_PercAliment(Dinheiro(FPercFGTSResc));
    if (FPensAlimenticia == 2 || FPensAlimenticia == 3) i->Set_VrAlim(Dinheiro(FValFGTSResc));
    if (!Trim(FNumeroProcessoRT).empty()) i->Set_NrProcTrab(fSohNumeros(FNumeroProcessoRT));

    EscreveIntermitente<L13>(*i);
    // Reason 37 is in the succession list but not among those without demonstratives, so it can
    // send both the successor and the pay items; 11 sends the successor without demonstratives.
    if (!FCNPJSucessora.empty() && Em(Motivo(), cMotivosSucessao)) {
        auto* s = i->Get_SucessaoVinc();
        s->Set_TpInsc(GetTipoInscricaoEmpregador(FCNPJSucessora));
        s->Set_NrInsc(FCNPJSucessora);
    }

    EscreveVerbasResc<L13>(*i, wIndApurIR);
    if (FIdConsig) {
        auto* c = i->Get_ConsigFGTS()->Add();
        c->Set_InsConsig(FMatriculaInstCons);
        c->Set_NrContr(FContratoPar);
    }
    return prDoc.GetXMLComDeclaracao();
}

// The template argument settles the layout differences at compile time, so a change in MontaXML or
// its helpers affects both layouts unless it is placed under L13.
std::string TevtDesligDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtdeslig_1_2::NeweSocial();
    return MontaXML<false>(*wDoc);
}

std::string TevtDesligDorva::GerarXML_eSocial_1_3() {
    auto wDoc = Uevtdeslig_1_3::NeweSocial();
    return MontaXML<true>(*wDoc);
}
