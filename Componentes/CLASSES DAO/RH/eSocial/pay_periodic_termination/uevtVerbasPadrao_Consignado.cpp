// Consigned-credit instalments of a worker in the event month: from the calculation detail
// copied into each link while the demonstratives are built, or, without a detail, from the
// instalment plans and what was calculated of them, once per company and worker.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "uCreditoConsignado.h"
#include "uevtVerbasPadrao.h"

// Collects the consigned-credit detail of one calculation order into the link, to be read later by
// GetQtdRubrEConsignado. The order is marked before anything is read, so only the first link
// passed for it receives its amounts until LimpaVinculosCreditoTrab runs; a later call for the
// same company, worker and order returns at once.
void TevtVerbasPadrao::AddCreditoTrabalhadorDetalhamento(TVinculo& prVinculo, int prEmpresa, int prColaborador,
                                                         int prOrdem) {
    const std::string wChave = IntToStr(prEmpresa) + "." + IntToStr(prColaborador) + "." + IntToStr(prOrdem);
    if (FControlaOrdemCreditoDetalhado.IndexOf(wChave) >= 0) return;
    FControlaOrdemCreditoDetalhado.Add(wChave);
    // The text carries company, worker and month but not the order, so one result serves all
    // orders of that worker in turn. The condition on p.BDECONSIGNADO also drops detail rows that
    // have no instalment plan, in spite of the outer joins.
    const std::string wSQL =
        "select x.BDCODEMP, x.BDCODCOL, x.BDORDEM, x.BDCODVER, x.BDDESCFN, p.BDCONTRATOPAR, p.BDCODBANECONSIGNADO, "
        "coalesce(p.BDCODBANECONSIGNADO, p.BDCODBAN) as BDCODBAN, p.BDDESCPAR, x.BDDESCADS, x.BDDESCFER from "
        "KRHF_EMP_TPARCDETCALC x left outer join KRH_EMP_TPARCELAMENTOS_ITENS i on (x.BDCODEMP = i.BDCODEMP and "
        "x.BDCODCOL = i.BDCODCOL and x.BDCODPARC = i.BDCODPARC and x.BDPARCELAPI = i.BDPARCELAPI) left outer join "
        "KRH_EMP_TPARCELAMENTOS p on (x.BDCODEMP = p.BDCODEMP and x.BDCODCOL = p.BDCODCOL and x.BDCODPARC = "
        "p.BDCODPARC) where x.BDCODEMP = " +
        IntSQL(prEmpresa) + " and x.BDCODCOL = " + IntSQL(prColaborador) +
        " and p.BDECONSIGNADO = TRUE and x.BDREFCALC = " + IntSQL(GetRefEvento()) +
        " order by x.BDORDEM, x.BDCODPARC, x.BDPARCELAPI";
    if (!FDAODETCreditoTrabalhador) FDAODETCreditoTrabalhador = std::make_unique<TSQLMGR>(nullptr);
    TSQLMGR& q = *FDAODETCreditoTrabalhador;
    // Equal text means the rows are already loaded: the second order of a worker only rewinds them
    // instead of querying again.
    if (q.GetCommandText() != wSQL)
        q.CommandText(wSQL, eaNone);
    else
        q.First();
    // Set before the order filter, so a detail row of another order of this worker is enough. From
    // here until the reset GetQtdRubrEConsignado answers from the links alone.
    if (!q.IsEmpty()) FExisteDetalhamento = true;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FN("BDCODEMP").AsInteger() != prEmpresa || q.FN("BDCODCOL").AsInteger() != prColaborador ||
            q.FN("BDORDEM").AsInteger() != prOrdem)
            continue;
        const Currency fn = q.FN("BDDESCFN").AsCurrency(), ad = q.FN("BDDESCADS").AsCurrency(),
                       fe = q.FN("BDDESCFER").AsCurrency();
        // A row with no amount in any of the three columns must not create an item in the link.
        if (fn.IsZero() && ad.IsZero() && fe.IsZero()) continue;
        // Pay item, contract and bank identify an item: pay item 350, contract 77 and bank 001
        // give "350.77.001". Two instalments with that key, 100 and 50 in BDDESCFN, end as one
        // item of 150, with the description of the first.
        const std::string wItem =
            q.FN("BDCODVER").AsString() + "." + q.FN("BDCONTRATOPAR").AsString() + "." + q.FN("BDCODBAN").AsString();
        TObjItemRemunCredTrab* p = nullptr;
        const int i = prVinculo.FlistaCreditoTrabalhador.IndexOf(wItem);
        if (i >= 0) {
            p = static_cast<TObjItemRemunCredTrab*>(prVinculo.FlistaCreditoTrabalhador.Objects(i));
        } else {
            p = new TObjItemRemunCredTrab();
            p->FCodBanco = BancoConsignado(q.FN("BDCODBAN").AsString());
            p->FContratoParc = q.FN("BDCONTRATOPAR").AsString();
            p->FDescricaoPar = q.FN("BDDESCPAR").AsString();
            p->FCodVerba = q.FN("BDCODVER").AsInteger();
            prVinculo.FlistaCreditoTrabalhador.AddObject(wItem, p);
        }
        p->FValorDesconto += fn;
        p->FValorAdiant += ad;
        p->FValorFerias += fe;
    }
}

// With detail loaded, each request gets its own list filtered by class; without it, all requests
// for a worker share one unfiltered list.
TStringList& TevtVerbasPadrao::GetQtdRubrEConsignado(const std::string& prClass, TVinculo& prVinculo, int,
                                                     int prEmpresa, int prCol) {
    if (FExisteDetalhamento) {
        // A new list for each request, kept until the reset: a list handed out earlier stays valid.
        auto wLista = std::make_unique<TStringList>(true);
        const TParcelaConsignado wTipo = ParcelaDaClasse(prClass);
        for (int i = 0; i < prVinculo.FlistaCreditoTrabalhador.Count(); ++i) {
            const auto* o = static_cast<TObjItemRemunCredTrab*>(prVinculo.FlistaCreditoTrabalhador.Objects(i));
            const Currency v = ValorDaParcela(*o, wTipo);
            // A class that maps to no instalment kind yields an empty list, and zero or negative
            // amounts are left out.
            if (wTipo == TParcelaConsignado::pcNenhuma || v <= Currency()) continue;
            // The link's item may hold up to three amounts, so a copy is handed out with only the
            // one the class asks for.
            auto* n = new TObjItemRemunCredTrab();
            n->FCodBanco = o->FCodBanco;
            n->FContratoParc = o->FContratoParc;
            n->FDescricaoPar = o->FDescricaoPar;
            n->FCodVerba = o->FCodVerba;
            *ValorDaParcelaPtr(*n, wTipo) = v;
            wLista->AddObject(prVinculo.FlistaCreditoTrabalhador[i], n);
        }
        // Growing the vector moves the pointers, not the lists, so references returned earlier
        // still hold.
        FListasCreditoEntregues.push_back(std::move(wLista));
        return *FListasCreditoEntregues.back();
    }
    // The key has neither class nor pay item: the shared list keeps all three amounts of each
    // instalment, and choosing among them is left to the caller. An empty result is kept too and
    // not queried again.
    const std::string wChave = IntToStr(prEmpresa) + "." + IntToStr(prCol);
    auto it = FVinculosCreditoTrabalhador.find(wChave);
    if (it != FVinculosCreditoTrabalhador.end()) return *it->second;
    auto wLista = std::make_unique<TStringList>(true);
    const std::vector<Variant> p = {Variant(prEmpresa), Variant(prCol), Variant(GetRefEvento())};
    TSQLMGRPool q;
    // The second half takes only plan instalments with no detail row, whatever that row's
    // reference, so none counts twice: if instalment 3 has detail and 4 has not, 3 comes from the
    // detail and 4 from the plan.
    q->CommandTextParams(
        "select * from (select DET.BDCODEMP, DET.BDCODCOL, DET.BDCODPARC, DET.BDREFCALC as BDREFPI, DET.BDCODVER, "
        "coalesce(PAR.BDCODBANECONSIGNADO, PAR.BDCODBAN) as BDCODBAN, PAR.BDCONTRATOPAR, PAR.BDDESCPAR, DET.BDDESCFN "
        "as BDVALORDESC_NOR, DET.BDDESCFER as BDVALORDESC_FER, DET.BDDESCADS as BDVALORDESC_ADS, PAR.BDECONSIGNADO, "
        "'KRHF_EMP_TPARCDETCALC' as BDTABELA, DET.BDORDEM from KRHF_EMP_TPARCDETCALC DET join KRH_EMP_TPARCELAMENTOS "
        "PAR on PAR.BDCODEMP = DET.BDCODEMP and PAR.BDCODCOL = DET.BDCODCOL and PAR.BDCODPARC = DET.BDCODPARC where "
        "DET.BDCODEMP = ? and DET.BDCODCOL = ? and DET.BDREFCALC = ? and PAR.BDECONSIGNADO = true "
        "union all select PARC.BDCODEMP, PARC.BDCODCOL, PARC.BDCODPARC, IT.BDREFPI, PARC.BDCODVER, "
        "coalesce(PARC.BDCODBANECONSIGNADO, PARC.BDCODBAN) as BDCODBAN, PARC.BDCONTRATOPAR, PARC.BDDESCPAR, "
        "IT.BDVALORDESC_NOR, IT.BDVALORDESC_FER, IT.BDVALORDESC_ADS, PARC.BDECONSIGNADO, "
        "'KRH_EMP_TPARCELAMENTOS_ITENS' as BDTABELA, null BDORDEM from KRH_EMP_TPARCELAMENTOS PARC join "
        "KRH_EMP_TPARCELAMENTOS_ITENS IT on IT.BDCODEMP = PARC.BDCODEMP and IT.BDCODCOL = PARC.BDCODCOL and "
        "IT.BDCODPARC = PARC.BDCODPARC left outer join KRHF_EMP_TPARCDETCALC X on X.BDCODEMP = PARC.BDCODEMP and "
        "X.BDCODCOL = PARC.BDCODCOL and X.BDCODPARC = PARC.BDCODPARC and X.BDPARCELAPI = IT.BDPARCELAPI where "
        "PARC.BDCODEMP = ? and PARC.BDCODCOL = ? and IT.BDREFPI = ? and PARC.BDECONSIGNADO = true and X.BDCODEMP is "
        "null) A order by A.BDREFPI, A.BDCODPARC",
        {p[0], p[1], p[2], p[0], p[1], p[2]}, eaNone);
    for (q->First(); !q->Eof(); q->Next()) {
        auto* n = new TObjItemRemunCredTrab();
        n->FCodBanco = BancoConsignado(q->FN("BDCODBAN").AsString());
        n->FContratoParc = q->FN("BDCONTRATOPAR").AsString();
        n->FDescricaoPar = q->FN("BDDESCPAR").AsString();
        n->FValorDesconto = q->FN("BDVALORDESC_NOR").AsCurrency();
        n->FCodVerba = q->FN("BDCODVER").AsInteger();
        n->FValorAdiant = q->FN("BDVALORDESC_ADS").AsCurrency();
        n->FValorFerias = q->FN("BDVALORDESC_FER").AsCurrency();
        // One entry per row, named by contract alone; amounts are not summed here.
        wLista->AddObject(n->FContratoParc, n);
    }
    // Taken before the move, which empties wLista; the list itself stays where it is, now owned by
    // the map.
    TStringList& w = *wLista;
    FVinculosCreditoTrabalhador[wChave] = std::move(wLista);
    return w;
}

// Ends the life of every list handed out so far. The links' own items are not touched: adding an
// order again to a link that was kept would add its amounts a second time, 100 becoming 200, so
// the links must be rebuilt along with the reset.
void TevtVerbasPadrao::LimpaVinculosCreditoTrab() {
    FExisteDetalhamento = false;
    FControlaOrdemCreditoDetalhado.Clear();
    FVinculosCreditoTrabalhador.clear();
    FListasCreditoEntregues.clear();
}
