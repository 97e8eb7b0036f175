// The remuneration documents (evtRemun) of layouts S-1.2 and S-1.3, from the demonstratives
// the pay-item base builds.
#include <map>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uAdvogadoRRA.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uComplementar.h"
#include "QDRPackagesComponents/uDemonstrativo.h"
#include "QDRPackagesComponents/uEstabelecimento.h"
#include "QDRPackagesComponents/uInfoRRA.h"
#include "QDRPackagesComponents/uPeriodo.h"
#include "QDRPackagesComponents/uRubrica.h"
#include "QDRPackagesComponents/uVinculo.h"
#include "QDReSocial2PackagesComponents/Uevtremun_1_2.h"
#include "QDReSocialPackagesComponents/Uevtremun_1_3.h"
#include "VCL/uMedidaProcessador.h"
#include "uItensDocumentoVerbas.h"
#include "uRubricasDeclaradas.h"
#include "uevtDadosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"
#include "uevtRemunDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// The exposure grade the categories that report it always carry: a contract without an FGTS
// occurrence is not exposed (1), as its termination says.
int GrauExposicao(int prGrau) {
    return prGrau > 0 ? prGrau : 1;
}

using ItensDocumentoVerbas::CodigoInteiro;
using ItensDocumentoVerbas::Curto;

// codRubr, ideTabRubr, qtdRubr and fatorRubr of an item: the quantity only with a factor.
template <class TItem>
void IdentificaItem(TItem& i, const TRubrica& r) {
    ItensDocumentoVerbas::IdentificaItem(i, r, true);
}

// The self-employed categories: a person whose demonstratives all carry one is no employee.
bool CategoriaAutonomo(int prCategoria) {
    // 731, 734 and 738 are absent from this list, so in MontaTrabalhadorXML a demonstrative with
    // one of them counts as an employee's and the name and birth date are left out.
    switch (prCategoria) {
        case 701:
        case 711:
        case 712:
        case 741:
        case 751:
        case 781:
        case 903:
        case 904:
            return true;
        default:
            return false;
    }
}

// The same three codes are spelled out in ValidaCategoria and in InfoComplemDevida; a change to
// one of the three places must reach the others.
bool CategoriaCooperTransporte(int prCategoria) {
    return prCategoria == 731 || prCategoria == 734 || prCategoria == 738;
}

// The loan classes whose deductions go per instalment in layout 1.3.
bool ClasseConsignado(const std::string& prNivel4) {
    // EmAberto has to know the classes listed here: one added without a case there would draw on
    // the monthly payroll amount.
    return prNivel4 == "0.070.1.1" || prNivel4 == "0.100.4.1" || prNivel4 == "0.009.1.1" || prNivel4 == "0.009.1.2";
}

// The open amount of an instalment for the payroll kind of the class.
Currency& EmAberto(TObjItemRemunCredTrab& prParcela, const std::string& prNivel4) {
    if (prNivel4 == "0.100.4.1") return prParcela.FValorFerias;
    if (prNivel4 == "0.009.1.1" || prNivel4 == "0.009.1.2") return prParcela.FValorAdiant;
    return prParcela.FValorDesconto;
}

}  // namespace

// False means that there is no document to write, either because no demonstrative came out or
// because an item cannot be declared; both layouts then answer with an empty text. The termination
// date stays 0 for a contract without one, and also in a run of a third party without a contract.
bool TevtRemunDorva::PreparaDemonstrativos() {
    TDateTime wRescisao = 0;
    if (FCalculosEmpresa) {
        // A company run: the latest termination of each contract, asked once.
        const std::map<int, Variant>& r = FCalculosEmpresa->PorCodigo(
            "select RES.BDCODCOL, RES.BDDATARESCISAO from KRH_EMP_TRESCISAO RES where RES.BDCODEMP = ? order by "
            "RES.BDCODCOL, RES.BDDATARESCISAO desc",
            {Variant(FCodigoEmpresa)});
        const auto i = r.find(FCodigoColaborador);
        if (i != r.end() && !i->second.IsNull()) wRescisao = i->second.AsDateTime();
    } else {
        TSQLMGRPool q;
        // The latest termination of the contract, when there are several rows.
        q->CommandTextParams(
            "select first 1 RES.BDDATARESCISAO from KRH_EMP_TRESCISAO RES where RES.BDCODEMP = ? "
            "and RES.BDCODCOL = ? order by RES.BDDATARESCISAO desc",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
        if (!q->IsEmpty() && !q->FN("BDDATARESCISAO").IsNull()) wRescisao = q->FN("BDDATARESCISAO").AsDateTime();
    }
    MontarDemonstrativos(wRescisao);
    MontarMultiplosVinculos();
    // Tested before the check of the items, so a person without pay in the month ends quietly here
    // and does not reach the step that records a finding.
    if (DemonstrativosList().empty()) return false;
    // An item no pay-item table event can declare holds the event back, with a finding.
    return verbas::ConfereRubricasDeclaradas(*this, DemonstrativosList(), GetRefEvento(), FCodigoEmpresa,
                                             FCodigoColaborador);
}

// With type 4, a company number of 14 characters is replaced by the auxiliary document of its
// newest reference row; a number of any other length is used itself. The inner join needs at least
// one reference row, and without it the answer is empty.
std::string TevtRemunDorva::NrInscObra() {
    TSQLMGRPool q;
    if (FDadosEmpresa->BDTIPOCAEPF == 4) {
        q->CommandTextParams(
            "select first 1 iif(CHAR_LENGTH(E.BDCNPJEMP) = 14, R.BDDOCAUXILIAR, E.BDCNPJEMP) BDCNPJEMP from TEMPRESAS "
            "E "
            "join TEMPRESAS_REF R on R.BDCODEMP = E.BDCODEMP where E.BDCODEMP = ? order by R.BDREFEMP desc",
            {Variant(FCodigoEmpresa)}, eaNone);
    } else {
        q->CommandTextParams("select BDCNPJEMP from TEMPRESAS where BDCODEMP = ?", {Variant(FCodigoEmpresa)}, eaNone);
    }
    return q->IsEmpty() ? "" : SemPontuacao(q->FN("BDCNPJEMP").AsString());
}

// The order of the tests matters: type 4 overrides the number itself, then a match with the
// company's CAEPF gives 3, and only then does the number decide. The number must arrive without
// punctuation, because it is compared with the stripped CAEPF. An empty CAEPF is left out of the
// comparison so that an empty number does not match it.
int TevtRemunDorva::TpInscEstab(const std::string& prNrInscricao, bool prPerApur) {
    if (prPerApur && FDadosEmpresa->BDTIPOCAEPF == 4) return 4;
    const std::string wCaepf = SemPontuacao(FDadosEmpresa->BDCAEPF);
    if (!wCaepf.empty() && prNrInscricao == wCaepf) return 3;
    return GetTipoInscricaoEmpregador(prNrInscricao);
}

std::string TevtRemunDorva::NrInscEstab(const std::string& prNrInscricao, bool prPerApur) {
    // Has to use the same condition as TpInscEstab: type 4 sent with the establishment's own
    // number, or the reverse, would make a pair that does not belong together.
    if (prPerApur && FDadosEmpresa->BDTIPOCAEPF == 4) return NrInscObra();
    return SemPontuacao(prNrInscricao);
}

// Reads the finished list of demonstratives, so the preparation must come first. It also uses up
// the multiple-link data, which means a second document for the same person needs a new
// preparation.
template <bool L13, class TEvento>
void TevtRemunDorva::MontaTrabalhadorXML(TEvento& prEvento) {
    auto* e = &prEvento;
    auto* t = e->Get_IdeTrabalhador();
    t->Set_CpfTrab(FCpfTrab);
    if (FInfoMV && FInfoMV->FIndMV > 0) {
        auto* mv = t->Get_InfoMV();
        mv->Set_IndMV(FInfoMV->FIndMV);
        for (const auto& o : FInfoMV->FRemuneracaoOutrasEmpresas) {
            auto* r = mv->Get_RemunOutrEmpr()->Add();
            r->Set_TpInsc(GetTipoInscricaoEmpregador(o->FNrInsc));
            r->Set_NrInsc(SemPontuacao(o->FNrInsc));
            r->Set_CodCateg(o->FCodigoCategoria);
            r->Set_VlrRemunOE(o->FValorRemuneracao.ToString(2, '.'));
        }
    }
    // Released once written, so that the earnings in other companies do not go over into the
    // document of the next person.
    FInfoMV.reset();

    // The name and birth date of a person without a registration event.
    {
        // One demonstrative outside the self-employed list is enough to make the person an
        // employee. With categories 701 and 101 the flag is true and the complement is left out;
        // with 701 and 711 it stays false and InfoComplemDevida decides by the first
        // demonstrative's category.
        bool wEmpregado = false;
        for (const TDemonstrativo* d : DemonstrativosList())
            if (!CategoriaAutonomo(d->FCategoria)) wEmpregado = true;
        const int wCategoria = DemonstrativosList().empty() ? 0 : DemonstrativosList().front()->FCategoria;
        if (InfoComplemDevida(wEmpregado, wCategoria)) {
            auto* c = t->Get_InfoComplem();
            c->Set_NmTrab(FNmTrab);
            c->Set_DtNascto(GetDataToString(FDtNascto));
        }
    }

    // The days an intermittent worker worked, without the calls' rest and compensated days (one
    // entry of day 0 without any).
    for (TDemonstrativo* d : DemonstrativosList()) {
        // Layout 1.3 also passes over a 111 demonstrative without establishments, such as one that
        // holds earlier periods alone; layout 1.2 takes it. The search then goes on to the next
        // demonstrative.
        if (d->FCategoria != 111 || (L13 && d->FEstabelecimentosList.Count() == 0)) continue;
        TStringList wDias = GetListaDiasTrabalhados(d->FCodigoEmpresa, d->FCodigoColaborador);
        // The hours are added to the entries of the day list itself, so the list must be complete,
        // with rest and compensated days already removed, before this call.
        const bool wHoras = L13 && FDadosEmpresa->BDCODCLATRI == 22;
        if (wHoras) GetHorasTrabalhadasIntermitente(wDias, GetRefEvento());
        if (wDias.Count() == 0) t->Get_InfoInterm()->Add()->Set_Dia(0);
        for (int i = 0; i < wDias.Count(); ++i) {
            auto* ii = t->Get_InfoInterm()->Add();
            // The first two characters are the day and, when hours were added, characters 3 to 6
            // are the hours: an entry with "05", one separator and "0830" gives day 5 and "0830".
            // A day that is not a number becomes 0.
            ii->Set_Dia(StrToIntDef(wDias[i].substr(0, 2), 0));
            // Resolved when the template is compiled, so the entry class of layout 1.2 does not
            // need to have an hours field.
            if constexpr (L13) {
                if (wHoras && wDias[i].size() >= 7) ii->Set_HrsTrab(wDias[i].substr(3, 4));
            }
        }
        // The days are written once, from the first demonstrative that qualifies; going on would
        // repeat them for each further 111 demonstrative of the person.
        break;
    }
}

// Nothing is written unless the indicator is "S". The process number is the one field left out
// when empty; the others go out as recorded.
template <bool L13, class TDm>
void TevtRemunDorva::MontaRRAXML(TDm& prDm, const TDemonstrativo& prDemonstrativo) {
    auto* dm = &prDm;
    const TDemonstrativo* d = &prDemonstrativo;
    const TInfoRRA& rra = d->FInfoRRA;
    if (rra.FIndRRA == "S") {
        dm->Set_IndRRA("S");
        auto* i = dm->Get_InfoRRA();
        i->Set_TpProcRRA(rra.FTpProcRRA);
        if (!rra.FNrProcRRA.empty()) i->Set_NrProcRRA(rra.FNrProcRRA);
        i->Set_DescRRA(rra.FDescRRA);
        i->Set_QtdMesesRRA(Curto(rra.FQtdMesesRRA));
        // Fees count only when there is an amount and at least one lawyer to name. With costs of
        // 100 and no lawyer, layout 1.3 writes the expense group and 1.2 does not. With fees of
        // 50, one lawyer and no costs the result is the same; both layouts write it when costs and
        // fees are present.
        const bool wAdvogados = rra.FVlrDespAdvogados > Currency() && !rra.FAdvogadosList.empty();
        // Layout 1.3 takes the costs alone; 1.2 only with the lawyers' fees.
        const bool wDespesas =
            L13 ? (rra.FVlrDespCustas > Currency() || wAdvogados) : (rra.FVlrDespCustas > Currency() && wAdvogados);
        if (wDespesas) {
            auto* dp = i->Get_DespProcJud();
            dp->Set_VlrDespCustas(Curto(rra.FVlrDespCustas));
            dp->Set_VlrDespAdvogados(Curto(rra.FVlrDespAdvogados));
        }
        // Depends on the list alone and not on wDespesas, so lawyers are named even where the
        // expense group was left out.
        for (const auto& a : rra.FAdvogadosList) {
            auto* adv = i->Get_IdeAdv()->Add();
            adv->Set_TpInsc(GetTipoInscricaoEmpregador(a->FNrInsc));
            adv->Set_NrInsc(SemPontuacao(a->FNrInsc));
            adv->Set_VlrAdv(Curto(a->FVlrAdv));
        }
    }
}

// Walks establishment, contract and item, in the nesting the document has. An empty list writes no
// period group at all, which leaves room for a demonstrative that has just earlier periods.
template <bool L13, class TDm>
void TevtRemunDorva::MontaPerApurXML(TDm& prDm, TDemonstrativo& prDemonstrativo, bool prAgNocivo,
                                     bool prVinteporcento) {
    auto* dm = &prDm;
    TDemonstrativo* d = &prDemonstrativo;
    const bool wAgNocivo = prAgNocivo, wVinteporcento = prVinteporcento;
    // The switch is by month of the event, not by the day of generation: an event of 202106
    // generated later still goes without the indicator, and one of 202107 has it.
    const bool wIndApurIR = fExportarIndApurIf(RefDe(GetDataEvento()));
    if (d->FEstabelecimentosList.Count() > 0) {
        auto* apur = dm->Get_InfoPerApur();
        for (TEstabelecimento* es : d->FEstabelecimentosList) {
            auto* el = apur->Get_IdeEstabLot()->Add();
            el->Set_TpInsc(TpInscEstab(SemPontuacao(es->FNrInscricao), true));
            el->Set_NrInsc(NrInscEstab(es->FNrInscricao, true));
            el->Set_CodLotacao(es->FCodigoLotacao);
            for (TVinculo* v : es->FVinculosList) {
                auto* rp = el->Get_RemunPerApur()->Add();
                if (!v->FMatricula.empty()) rp->Set_Matricula(v->FMatricula);
                if (v->FIndSimples > 0) rp->Set_IndSimples(v->FIndSimples);
                for (TRubrica* r : v->FRubricasList) {
                    // Only a zero is skipped; a negative value goes on to the document.
                    // MontaPerAntXML is stricter and drops negative values too.
                    if (r->FValor.IsZero()) continue;
                    const std::string w4 = ClaVerNivel(r->FClaVer, 4);
                    if constexpr (L13) {
                        if (r->FNatRubr == "9253" && ClasseConsignado(w4)) {
                            // One item per loan instalment, each up to its open amount.
                            TStringList& wParcelas = GetQtdRubrEConsignado(w4, *v, CodigoInteiro(r->FCodigoRubrica),
                                                                           d->FCodigoEmpresa, d->FCodigoColaborador);
                            // Runs down as the instalments take their share. An item of 300 with
                            // open amounts of 200 and 150 gives two items, 200 and 100; the
                            // instalments are left with 0 and 50, and the loop ends because
                            // nothing remains.
                            Currency wResta = r->FValor;
                            for (int p = 0; p < wParcelas.Count() && wResta > Currency(); ++p) {
                                auto* wParc = dynamic_cast<TObjItemRemunCredTrab*>(wParcelas.Objects(p));
                                // The list holds general objects; an entry without an instalment
                                // object behind it is passed over.
                                if (wParc == nullptr) continue;
                                Currency& wAberto = EmAberto(*wParc, w4);
                                // A sole instalment is offered the whole value of the item instead
                                // of its open amount, so an item with a single loan is not split.
                                const Currency wValor = wParcelas.Count() == 1 ? r->FValor : wAberto;
                                if (wValor.IsZero()) continue;
                                const Currency wItem = wValor < wResta ? wValor : wResta;
                                auto* i = rp->Get_ItensRemun()->Add();
                                // Each part repeats the code, table and quantity of the same pay
                                // item; what sets the parts apart is the value and the bank and
                                // contract in the discount group.
                                IdentificaItem(*i, *r);
                                i->Set_VrRubr(wItem.ToString(2, '.'));
                                if (wIndApurIR) i->Set_IndApurIR(0);
                                auto* df = i->Get_DescFolha();
                                df->Set_TpDesc(1);
                                df->Set_InstFinanc(wParc->FCodBanco);
                                df->Set_NrDoc(wParc->FContratoParc);
                                if (!wParc->FDescricaoPar.empty()) df->Set_Observacao(wParc->FDescricaoPar);
                                // Written through the reference into the instalment object, so
                                // whatever reads it next finds the amount already lowered. wResta
                                // is a local copy and r->FValor keeps its full value.
                                wAberto -= wItem;
                                wResta -= wItem;
                            }
                            // The parts already stand for the item; falling through would declare
                            // its value a second time.
                            continue;
                        }
                    }
                    auto* i = rp->Get_ItensRemun()->Add();
                    IdentificaItem(*i, *r);
                    Currency wValor = r->FValor;
                    // The code is compared as a number, so leading zeros do not matter. For
                    // categories 711 and 712 an item 30 of 1000.00 goes out as 200.00, while the
                    // other items of the same contract keep their full value. The reduction is
                    // made on a local copy.
                    if (wVinteporcento && CodigoInteiro(r->FCodigoRubrica) == 30)
                        wValor = wValor * Currency::FromDouble(0.2);
                    i->Set_VrRubr(wValor.ToString(2, '.'));
                    if (wIndApurIR) i->Set_IndApurIR(0);
                }
                // Once per contract, after its items. The decision comes from the category of the
                // demonstrative, the grade from the contract; a contract without a grade still
                // reports 1.
                if (wAgNocivo) rp->Get_InfoAgNocivo()->Set_GrauExp(GrauExposicao(v->FInfoAgNocivo));
            }
        }
    }
}

// Follows the same walk one level deeper, through agreement and period, since one agreement can
// reach back over several months. The loan split and the 20 % of item 30 belong to the current
// period and are not applied here.
template <bool L13, class TDm>
void TevtRemunDorva::MontaPerAntXML(TDm& prDm, TDemonstrativo& prDemonstrativo, bool prAgNocivo) {
    auto* dm = &prDm;
    TDemonstrativo* d = &prDemonstrativo;
    const bool wAgNocivo = prAgNocivo;
    const bool wIndApurIR = fExportarIndApurIf(RefDe(GetDataEvento()));
    if (d->FComplementaresList.Count() > 0) {
        auto* ant = dm->Get_InfoPerAnt();
        for (TComplementar* c : d->FComplementaresList) {
            auto* adc = ant->Get_IdeADC()->Add();
            // The date is written only when it is filled; a zero date would otherwise go out as a
            // real one.
            if (c->FDataOcorrencia > 0) adc->Set_DtAcConv(GetDataToString(c->FDataOcorrencia));
            adc->Set_TpAcConv(c->FTipoAcordo);
            adc->Set_Dsc(c->FDetalhamento);
            adc->Set_RemunSuc("N");
            for (TPeriodo* p : c->FPeriodosList) {
                auto* per = adc->Get_IdePeriodo()->Add();
                per->Set_PerRef(p->FReferencia);
                for (TEstabelecimento* es : p->FEstabelecimentosList) {
                    auto* el = per->Get_IdeEstabLot()->Add();
                    // The "false" here and in the next line switches off the type 4 override, so
                    // earlier periods keep the establishment's own number. Both calls must carry
                    // the same value.
                    el->Set_TpInsc(TpInscEstab(SemPontuacao(es->FNrInscricao), false));
                    el->Set_NrInsc(NrInscEstab(es->FNrInscricao, false));
                    el->Set_CodLotacao(es->FCodigoLotacao);
                    for (TVinculo* v : es->FVinculosList) {
                        auto* rp = el->Get_RemunPerAnt()->Add();
                        if (!v->FMatricula.empty()) rp->Set_Matricula(v->FMatricula);
                        if (v->FIndSimples > 0) rp->Set_IndSimples(v->FIndSimples);
                        for (TRubrica* r : v->FRubricasList) {
                            // Drops negative values as well as zero, unlike the current period.
                            if (r->FValor <= Currency()) continue;
                            auto* i = rp->Get_ItensRemun()->Add();
                            IdentificaItem(*i, *r);
                            i->Set_VrRubr(r->FValor.ToString(2, '.'));
                            if (wIndApurIR) i->Set_IndApurIR(0);
                        }
                        if (wAgNocivo) rp->Get_InfoAgNocivo()->Set_GrauExp(GrauExposicao(v->FInfoAgNocivo));
                    }
                }
            }
        }
    }
}

template <class TDm>
void TevtRemunDorva::MontaComplContXML(TDm& prDm, const TDemonstrativo& prDemonstrativo) {
    auto* dm = &prDm;
    const TDemonstrativo* d = &prDemonstrativo;
    // The occupation and activity of a third party's service.
    if (d->FId.find("TER") != std::string::npos && !CategoriaCooperTransporte(d->FCategoria) && !FCodCBO.empty() &&
        (d->FCategoria == 712 || !GetIsTerceiroCooperEvt(FCpfTrabTercCoop, d->FCategoria, true))) {
        auto* cc = dm->Get_InfoComplCont();
        // Fills the occupation with zeros on the left up to six positions: "12345" becomes
        // "012345". A longer code passes unchanged, since the subtraction is made only below six
        // and so cannot wrap around.
        cc->Set_CodCBO(std::string(FCodCBO.size() < 6 ? 6 - FCodCBO.size() : 0, '0') + FCodCBO);
        const int wClaTri = FDadosEmpresa->BDCODCLATRI;
        // Tax classes 21 and 22 count only together with a company number of inscription type 2
        // and a CAEPF type of 2 or 3; one condition missing leaves the nature of activity out.
        // Classes 6, 7 and 8 need none of this.
        const bool wRural = (wClaTri == 21 || wClaTri == 22) &&
                            GetTipoInscricaoEmpregador(FDadosEmpresa->BDCNPJEMP) == 2 &&
                            (FDadosEmpresa->BDTIPOCAEPF == 2 || FDadosEmpresa->BDTIPOCAEPF == 3);
        if (FNatAtividade > 0 && (wClaTri == 6 || wClaTri == 7 || wClaTri == 8 || wRural))
            cc->Set_NatAtividade(FNatAtividade);
    }
}

// Header and period first, then the worker, then one group per demonstrative, each passed to the
// four part writers. The same body serves both layouts: TDoc brings the classes and L13 the
// differences in rules, so a rule changed here applies to both unless it is tied to L13.
template <bool L13, class TDoc>
std::string TevtRemunDorva::MontaXML(TDoc& prDoc) {
    auto* e = prDoc.Get_EvtRemun();
    PreencheCabecalho(*this, *e);
    auto* wIde = e->Get_IdeEvento();
    wIde->Set_IndApuracao(GetIndApuracao());
    wIde->Set_PerApur(GetPerApur());
    if (FDadosEmpresa->BDCODCLATRI == 22 && FDadosEmpresa->BDTIPOCAEPF == 3) wIde->Set_IndGuia(1);

    MontaTrabalhadorXML<L13>(*e);

    for (TDemonstrativo* d : DemonstrativosList()) {
        auto* dm = e->Get_DmDev()->Add();
        dm->Set_IdeDmDev(d->FId);
        dm->Set_CodCateg(d->FCategoria);
        const std::string wCateg = std::to_string(d->FCategoria);
        // A category starting with 4 has no exposure of its own and is judged by the category of
        // origin: 401 with origin "101" reports it, and with an empty origin it does not.
        // SetSQLEvento fills the origin from the contract the run was asked for.
        const bool wAgNocivo =
            ValidaCategoria(wCateg) || (!wCateg.empty() && wCateg[0] == '4' && ValidaCategoria(FCategoriaOrigem));
        const bool wVinteporcento = d->FCategoria == 711 || d->FCategoria == 712;
        MontaRRAXML<L13>(*dm, *d);
        MontaPerApurXML<L13>(*dm, *d, wAgNocivo, wVinteporcento);
        MontaPerAntXML<L13>(*dm, *d, wAgNocivo);
        MontaComplContXML(*dm, *d);
    }
    return prDoc.GetXMLComDeclaracao();
}

// The demonstratives are the pay data the document is built from: the benches count their
// reading as the data layer's, not as the document's (uMedidaProcessador.h).
bool TevtRemunDorva::PreparaDemonstrativosForaDoDocumento() {
    // The pause lasts as long as this object. A local is destroyed after the return value has been
    // computed, so the whole preparation falls within it; an unnamed temporary would end before
    // the call.
    medida_documento::TPausa wDados;
    return PreparaDemonstrativos();
}

std::string TevtRemunDorva::GerarXML_eSocial_1_2() {
    if (!PreparaDemonstrativosForaDoDocumento()) return "";
    auto wDoc = Uevtremun_1_2::NeweSocial();
    return MontaXML<false>(*wDoc);
}

std::string TevtRemunDorva::GerarXML_eSocial_1_3() {
    // Has to come before the preparation and the item loop, which lowers the open amounts of the
    // instalments as it writes. Amounts left from a document built earlier would otherwise enter
    // this one. Layout 1.2 does not split loans and has no such step.
    LimpaVinculosCreditoTrab();
    if (!PreparaDemonstrativosForaDoDocumento()) return "";
    auto wDoc = Uevtremun_1_3::NeweSocial();
    return MontaXML<true>(*wDoc);
}
