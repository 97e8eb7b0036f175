// Facts of the worker in the event month: other employers' pay (multiple employment), a change
// of contract in the company, a reinstatement, the days and hours an intermittent worker
// worked, and the inscription a calculation row reports.
#include <cstdio>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtVerbasPadrao.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// The 8-digit root of a CNPJ, whatever its punctuation ("" when it has fewer digits).
std::string RaizCNPJ(const std::string& prDocumento) {
    // "12.345.678/0001-90" gives "12345678". The empty result must not be compared as a root, or
    // two missing documents would look like the same company.
    const std::string d = fSohNumeros(prDocumento);
    return d.size() >= 8 ? d.substr(0, 8) : "";
}

}  // namespace

// Builds FInfoMV anew on each call: it lists the pay from other employers, derives FIndMV from
// their total against the INSS ceiling, and finally lets the worker's own setting replace that
// value. With no worker to look up, or no rows, the object stays as constructed.
void TevtVerbasPadrao::MontarMultiplosVinculos() {
    FInfoMV = std::make_unique<TInfoMV>();
    const int wRef = GetRefEvento();
    // A third party counts as without bond when no separate contract code is set. This choice also
    // decides which table the worker's own setting is read from further down.
    const bool wSemVinculo = FCodigoTerceiro > 0 && (FCodigoColaborador == FCodigoTerceiro || FCodigoColaborador == 0);
    if (!wSemVinculo && FCodigoColaborador <= 0) return;
    TSQLMGRPool q;
    if (wSemVinculo)
        // What the worker without bond declared for the month's services, summed per other
        // employer and category; the declaration is of the month, so it never ended before it.
        q->CommandTextParams(
            "select MVINC.BDCATEGORIAESOCIAL, MVINC.BDCNPJRESP, EMP.BDCNPJEMP, sum(MVINC.BDBASEINSS) BDBASEINSS, "
            "sum(MVINC.BDVALORINSS) BDVALORINSS, " +
                IntSQL(wRef) +
                " BDREFFIM from SP_KRHF_BASE_TTERC_MVINC_CALC(?, ?, ?) MVINC left outer join TEMPRESAS EMP on "
                "EMP.BDCODEMP = MVINC.BDCODEMP where coalesce(MVINC.BDBASEINSS, 0) + coalesce(MVINC.BDVALORINSS, 0) "
                "> 0 group by MVINC.BDCATEGORIAESOCIAL, MVINC.BDCNPJRESP, EMP.BDCNPJEMP",
            {Variant(FCodigoEmpresa), Variant(FCodigoTerceiro), Variant(wRef)}, eaNone);
    else
        q->CommandTextParams(
            "select MVINC.BDCATEGORIAESOCIAL, MVINC.BDCNPJRESP, EMP.BDCNPJEMP, MVINC.BDBASEINSS, MVINC.BDVALORINSS, "
            "MVINC.BDREFFIM from SP_KRHF_EMP_TCOLCON_MVINC(?, ?, ?, ?) MVINC join TEMPRESAS EMP on EMP.BDCODEMP = "
            "MVINC.BDCODEMP",
            {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(wRef), Variant(FApuracaoAnual ? 1 : 0)},
            eaNone);
    if (q->IsEmpty()) return;
    Currency wTeto;
    {
        TSQLMGRPool t;
        t->CommandTextParams("select max(BDFAIXAINSS) BDFAIXAINSS from KRHF_TABELAS_TINSSFAIXAS where BDREFINSS = " +
                                 RefEmVigorSQL("KRHF_TABELAS_TINSSFAIXAS", "F2", "BDREFINSS", "", "?"),
                             {Variant(wRef)}, eaNone);
        // The highest bracket limit of the table in force serves as the ceiling.
        wTeto = t->FN("BDFAIXAINSS").AsCurrency();
    }
    Currency wComContrib, wSemContrib;
    for (q->First(); !q->Eof(); q->Next()) {
        const int wFim = q->FN("BDREFFIM").AsInteger();
        const Currency wBase = q->FN("BDBASEINSS").AsCurrency();
        // An end reference of 0 means still open, and a bond that ends in the event month still
        // counts. For 202405, the values 0 and 202405 stay and 202404 is dropped. Rows without a
        // positive base are dropped too.
        if ((wFim != 0 && wFim < wRef) || wBase <= Currency()) continue;
        // The same company root is the company itself, not another employer.
        const std::string wRaiz = RaizCNPJ(q->FN("BDCNPJEMP").AsString());
        // The test for an empty root keeps a row whose company has no usable CNPJ from matching a
        // payer that has none either.
        if (!wRaiz.empty() && wRaiz == RaizCNPJ(q->FN("BDCNPJRESP").AsString())) continue;
        if (!q->FN("BDVALORINSS").AsCurrency().IsZero())
            wComContrib += wBase;
        else
            wSemContrib += wBase;
        auto r = std::make_unique<TRemuneracaoOutrasEmpresas>();
        r->FNrInsc = fSohNumeros(q->FN("BDCNPJRESP").AsString());
        r->FCodigoCategoria = q->FN("BDCATEGORIAESOCIAL").AsInteger();
        r->FValorRemuneracao = wBase;
        // Ownership passes to the list here, so r must not be used afterwards.
        FInfoMV->FRemuneracaoOutrasEmpresas.push_back(std::move(r));
    }
    // Rows existed but all were filtered out, so the indicator is set to 0 and the worker's own
    // setting is not consulted.
    if (FInfoMV->FRemuneracaoOutrasEmpresas.empty()) {
        FInfoMV->FIndMV = 0;
        return;
    }
    // The comparison is strict. With a ceiling of 7000, other pay of 4000 + 2500 gives 2, while
    // exactly 7000 gives 3. The pay from this company is not part of the sum.
    FInfoMV->FIndMV = wTeto > wComContrib + wSemContrib ? 2 : 3;
    TSQLMGRPool o;
    if (wSemVinculo)
        o->CommandTextParams(
            LinhaEmVigorSQL("BDCODMULTVINC", "KRHF_BASE_TTERC_FGTSGPS", "", "BDREFTERC", "BDCODTER = ?", "?"),
            {Variant(FCodigoTerceiro), Variant(wRef)}, eaNone);
    else
        o->CommandTextParams(LinhaEmVigorSQL("BDCODMULTVINC", "KRHF_EMP_TCOLCON_FGTSGPS", "", "BDREFCOL",
                                             "BDCODEMP = ? and BDCODCOL = ?", "?"),
                             {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(wRef)}, eaNone);
    const int wProprio = o->IsEmpty() ? 0 : o->FN("BDCODMULTVINC").AsInteger();
    // Just 1 to 3 replace the computed value; 0 or no row keeps it. The value 1 can come from this
    // setting alone.
    if (wProprio >= 1 && wProprio <= 3) FInfoMV->FIndMV = wProprio;
}

// True when the contract has a termination in the month and the same CPF holds another contract in
// the company that was admitted or terminated in that month. The termination is tested first,
// which spares the two joins for the other contracts.
bool TevtVerbasPadrao::GetVinculosEmpresa(int prEmpresa, int prColaborador, int prRefEvento) {
    // Months are compared as year * 100 + month, so May 2024 is 202405. The text has two
    // placeholders, which is why the callers pass the reference twice.
    static const std::string cMes =
        "(BDREFRESCISAO = ? or extract(year from BDDATARESCISAO) * 100 + extract(month from BDDATARESCISAO) = ?)";
    // The shared result covers the company of the run; a call for another company falls through to
    // its own query.
    if (FCalculosEmpresa && prEmpresa == FCodigoEmpresa) {
        // A company run: the contracts with a termination in the month, asked once.
        if (FCalculosEmpresa
                ->PorCodigo("select BDCODCOL from KRH_EMP_TRESCISAO where BDCODEMP = ? and " + cMes,
                            {Variant(prEmpresa), Variant(prRefEvento), Variant(prRefEvento)})
                .count(prColaborador) == 0)
            return false;
    } else if (!TSQLMGRPool::ExisteLinha(
                   "select 1 from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ? and " + cMes,
                   {Variant(prEmpresa), Variant(prColaborador), Variant(prRefEvento), Variant(prRefEvento)})) {
        return false;
    }
    const std::vector<Variant> p = {Variant(prEmpresa), Variant(prColaborador), Variant(prRefEvento)};
    // The second query runs when the first finds nothing. Both require a different contract code,
    // otherwise the contract would match itself.
    return TSQLMGRPool::ExisteLinha(
               "select 1 from KRH_EMP_TCOLCON W join KRH_EMP_TCOLCON O on O.BDCODEMP = W.BDCODEMP and O.BDCPFCOL = "
               "W.BDCPFCOL and O.BDCODCOL <> W.BDCODCOL where W.BDCODEMP = ? and W.BDCODCOL = ? and "
               "extract(year from O.BDDATAADMCOL) * 100 + extract(month from O.BDDATAADMCOL) = ?",
               p) ||
           TSQLMGRPool::ExisteLinha(
               "select 1 from KRH_EMP_TCOLCON W join KRH_EMP_TCOLCON O on O.BDCODEMP = W.BDCODEMP and O.BDCPFCOL = "
               "W.BDCPFCOL and O.BDCODCOL <> W.BDCODCOL join KRH_EMP_TRESCISAO R on R.BDCODEMP = O.BDCODEMP and "
               "R.BDCODCOL = O.BDCODCOL where W.BDCODEMP = ? and W.BDCODCOL = ? and extract(year from "
               "R.BDDATARESCISAO) * 100 + extract(month from R.BDDATARESCISAO) = ?",
               p);
}

// Both the termination and the effective date of the reinstatement must fall in the event month.
// Because the WHERE clause tests the termination date, a reinstatement without a termination row
// does not qualify despite the outer join.
bool TevtVerbasPadrao::GetReintegracao(int prEmpresa, int prColaborador, int prRefEvento) {
    static const std::string cReintegracao =
        " from KRH_EMP_TCOL_REINTEGRACAO REINT left outer join KRH_EMP_TRESCISAO_REINTEGRACAO RESC on RESC.BDCODEMP "
        "= REINT.BDCODEMP and RESC.BDCODCOL = REINT.BDCODCOL where REINT.BDCODEMP = ? and extract(year from "
        "RESC.BDDATARESCISAO) * 100 + extract(month from RESC.BDDATARESCISAO) = ? and extract(year from "
        "REINT.BDDTEFEITO) * 100 + extract(month from REINT.BDDTEFEITO) = ?";
    // A company run: the contracts reinstated in the month, asked once.
    if (FCalculosEmpresa && prEmpresa == FCodigoEmpresa)
        return FCalculosEmpresa
                   ->PorCodigo("select REINT.BDCODCOL" + cReintegracao,
                               {Variant(prEmpresa), Variant(prRefEvento), Variant(prRefEvento)})
                   .count(prColaborador) > 0;
    // The contract condition is appended after the shared text, so its parameter has to come last.
    return TSQLMGRPool::ExisteLinha(
        "select REINT.BDCODEMP" + cReintegracao + " and REINT.BDCODCOL = ?",
        {Variant(prEmpresa), Variant(prRefEvento), Variant(prRefEvento), Variant(prColaborador)});
}

// Sums the intermittent calls that start in the month, over the contracts of the same CPF in the
// company group. It returns -1 when there is no such call, or 0 in that case if FCodigosContratos
// has entries.
int TevtVerbasPadrao::GetDiasTrabalhados() {
    int a, m, d;
    DecodeDate(GetDataEvento(), a, m, d);
    const TDateTime wIni = EncodeDate(a, m, 1), wFim = EncodeDate(a, m, DaysInMonth(a, m));
    TSQLMGRPool q;
    // The group is the company, its headquarters, its branches and the other branches of the same
    // headquarters. The test BDCODMATRIZ > 0 keeps companies with no headquarters from being taken
    // for siblings because they share a 0.
    q->CommandTextParams(
        "select sum(datediff(day from I.BDDATAINISERVTI to I.BDDATAFIMSERVTI)) BDDIASTRABALHADOS from "
        "KRH_EMP_TCOLCON COL join TEMPRESAS EMP on EMP.BDCODEMP = COL.BDCODEMP join KRH_EMP_TCOLCON COL2 on "
        "COL2.BDCPFCOL = COL.BDCPFCOL join TEMPRESAS E2 on E2.BDCODEMP = COL2.BDCODEMP and (E2.BDCODEMP = EMP.BDCODEMP "
        "or E2.BDCODEMP = EMP.BDCODMATRIZ or E2.BDCODMATRIZ = EMP.BDCODEMP or (E2.BDCODMATRIZ = EMP.BDCODMATRIZ and "
        "EMP.BDCODMATRIZ > 0)) join KRH_EMP_TINTERMITENTE I on I.BDCODEMP = COL2.BDCODEMP and I.BDCODCOL = "
        "COL2.BDCODCOL where COL.BDCODEMP = ? and COL.BDCODCOL = ? and I.BDDATAINISERVTI between ? and ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant::FromDate(wIni), Variant::FromDate(wFim)},
        eaNone);
    // An aggregate without GROUP BY returns a row even when nothing matches, so the null test, not
    // the end of the rows, shows that there were no calls.
    int w = -1;
    for (q->First(); !q->Eof(); q->Next())
        if (!q->FN("BDDIASTRABALHADOS").IsNull()) w = q->FN("BDDIASTRABALHADOS").AsInteger();
    if (w == -1 && !FCodigosContratos.empty()) w = 0;
    return w;
}

TStringList TevtVerbasPadrao::GetListaDiasTrabalhados() {
    return GetListaDiasTrabalhados(FCodigoEmpresa, FCodigoColaborador);
}

// Returns the days worked in the month as sorted two-digit strings without repeats. Unlike
// GetDiasTrabalhados, it looks at one contract and includes calls that began before the month.
TStringList TevtVerbasPadrao::GetListaDiasTrabalhados(int prEmpresa, int prColaborador) {
    const auto [wIni, wFim] = DiasDoMes(GetDataEvento());
    TSQLMGRPool q;
    // A call is taken when it overlaps the month: it starts by the last day and ends on or after
    // the first. One without an end date counts as a single day.
    q->CommandTextParams(
        "select BDDATAINISERVTI, BDDATAFIMSERVTI, BDDIADESCANSO, BDDIACOMPENSADO from KRH_EMP_TINTERMITENTE where "
        "BDCODEMP = ? and BDCODCOL = ? and BDDATAINISERVTI <= ? and coalesce(BDDATAFIMSERVTI, BDDATAINISERVTI) >= ? "
        "order by BDDATAINISERVTI",
        {Variant(prEmpresa), Variant(prColaborador), Variant::FromDate(wFim), Variant::FromDate(wIni)}, eaNone);
    // The set drops days covered by two calls and keeps them in numeric order.
    std::set<int> wDias;
    for (q->First(); !q->Eof(); q->Next()) {
        TDateTime i = DateOf(q->FN("BDDATAINISERVTI").AsDateTime());
        TDateTime f = q->FN("BDDATAFIMSERVTI").IsNull() ? i : DateOf(q->FN("BDDATAFIMSERVTI").AsDateTime());
        // Cutting the call to the month lets the day number alone identify a date below. A call
        // from 28 April to 3 May gives 01, 02 and 03 for May, less any rest days.
        if (i < wIni) i = wIni;
        if (f > wFim) f = wFim;
        // The call's weekly rest day and compensated weekday (1 Sunday to 7 Saturday) are not
        // days worked.
        const int wDescanso = q->FN("BDDIADESCANSO").AsInteger();
        const int wCompensado = q->FN("BDDIACOMPENSADO").AsInteger();
        for (TDateTime x = i; x <= f; x = x + 1) {
            const int wSemana = DayOfWeek(x);
            // A value outside 1 to 7 matches no weekday and so excludes nothing.
            if (wSemana == wDescanso || wSemana == wCompensado) continue;
            int aa, mm, dd;
            DecodeDate(x, aa, mm, dd);
            wDias.insert(dd);
        }
    }
    TStringList w;
    for (const int n : wDias) w.Add((n < 10 ? "0" : "") + std::to_string(n));
    return w;
}

namespace {

// "8:30" gives 510, and "8" without a colon is read as whole hours, 480. Two characters are taken
// after the colon, so seconds are ignored; a part that is not a number counts as 0.
int Minutos(const std::string& prHora) {
    const size_t p = prHora.find(':');
    if (p == std::string::npos) return StrToIntDef(prHora, 0) * 60;
    return StrToIntDef(prHora.substr(0, p), 0) * 60 + StrToIntDef(prHora.substr(p + 1, 2), 0);
}

// 510 minutes become "0830", without a separator.
std::string HHMM(int prMinutos) {
    char w[16];
    std::snprintf(w, sizeof w, "%02d%02d", (prMinutos / 60) % 100, prMinutos % 60);
    return w;
}

}  // namespace

// Rewrites the caller's list in place, turning each day "07" into "07|0830", and returns that same
// list. Pass it plain day numbers: an entry that already has hours no longer parses as a day and
// would come out with 0000. Under layout 1.2 the list is left as it is.
TStringList& TevtVerbasPadrao::GetHorasTrabalhadasIntermitente(TStringList& prListaDeDias, int prRefEvento) {
    if (EhLayout_1_2()) return prListaDeDias;
    TSQLMGRPool q;
    // The pairing below relies on this order, since it takes the punches of a day alternately as
    // entry and exit.
    q->CommandTextParams(
        "select PH.BDHORA, PH.BDCOLUNA, P.BDDATAINT from KRHP_EMP_PONTO P left outer join "
        "KRHP_EMP_PONTO_HORA PH on PH.BDCODPONTO = P.BDCODPONTO where P.BDCODEMP = ? and P.BDCODCOL = "
        "? and P.BDREFPONTO = ? and PH.BDHORA <> '' order by P.BDDATAINT, PH.BDCOLUNA",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(prRefEvento)}, eaNone);
    // The source is chosen for the whole month. Once a single punch exists, the scheduled hours
    // are not read, and a listed day without punches gets 0000.
    const bool wPonto = !q->IsEmpty();
    std::unique_ptr<TSQLMGR> h;
    if (!wPonto) {
        h.reset(TSQLMGR::CreateMgr(nullptr));
        h->CommandTextParams("select BDDATA, BDHORAINICIAL, BDHORAFINAL from SP_HORARIOS_INTERMITENTES(?, ?, ?)",
                             {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(prRefEvento)}, eaNone);
    }
    for (int i = 0; i < prListaDeDias.Count(); ++i) {
        const std::string wDia = Trim(prListaDeDias[i]);
        const int wDiaNum = StrToIntDef(wDia, 0);
        int wMin = 0;
        if (wPonto) {
            // Builds the date as a number to match BDDATAINT: 202405 and day 7 give 20240507.
            const int wData = prRefEvento * 100 + wDiaNum;
            // -1 means that no entry is waiting; 0 would not do, because it is midnight. Punches
            // at 08:00, 12:00, 13:00 and 17:30 add 240 + 270 = 510 minutes. An entry left without
            // an exit adds nothing.
            int wEntrada = -1;
            for (q->First(); !q->Eof(); q->Next()) {
                if (q->FN("BDDATAINT").AsInteger() != wData) continue;
                const int m = Minutos(q->FN("BDHORA").AsString());
                if (wEntrada < 0) {
                    wEntrada = m;
                } else {
                    // A shift that ends after midnight ends on the next day.
                    wMin += m >= wEntrada ? m - wEntrada : m + 24 * 60 - wEntrada;
                    wEntrada = -1;
                }
            }
        } else {
            for (h->First(); !h->Eof(); h->Next()) {
                int a, mm, dd;
                DecodeDate(h->FN("BDDATA").AsDateTime(), a, mm, dd);
                // The month is compared as well, since the day number alone would also match a
                // date in another month.
                if (dd != wDiaNum || a * 100 + mm != prRefEvento) continue;
                int hh, mi, ss, ms;
                DecodeTime(h->FN("BDHORAINICIAL").AsDateTime(), hh, mi, ss, ms);
                const int wIni = hh * 60 + mi;
                DecodeTime(h->FN("BDHORAFINAL").AsDateTime(), hh, mi, ss, ms);
                int wFim = hh * 60 + mi;
                // From 22:00 to 02:00 is 1320 to 120; adding 1440 makes the end 1560 and the shift
                // 240 minutes.
                if (wFim < wIni) wFim += 24 * 60;
                wMin += wFim - wIni;
            }
        }
        prListaDeDias.SetStrings(i, wDia + "|" + HHMM(wMin));
    }
    return prListaDeDias;
}

// Decides which document stands in for an 11-digit inscription, the length of a CPF. The tests run
// from most to least specific, so their order decides the result.
std::string TevtVerbasPadrao::GetNrInscricao(TDAOFactory& d) {
    const std::string wInsc = Txt(d, "BDINSCLOTACAO");
    // An inscription of another length is returned as stored, punctuation included, while the
    // other paths return it through SemPontuacao.
    if (SemPontuacao(wInsc).size() != 11) return wInsc;
    const std::string wPrincipal = Txt(d, "BDDOCPRINCIPAL");
    const int wTipoCaepf = Int(d, "BDTIPOCAEPF");
    // Type 4 takes the main document whatever its length, so it must come before the length test.
    if (wTipoCaepf == 4) return SemPontuacao(wPrincipal);
    if (SemPontuacao(wPrincipal).size() != 11 && GetTipoInscricaoEmpregador(wPrincipal) != 4)
        return SemPontuacao(wPrincipal);
    // Reached when the main document has 11 digits or is of inscription type 4; the CAEPF then
    // goes ahead of it.
    if (wTipoCaepf >= 1 && wTipoCaepf <= 3) return SemPontuacao(Txt(d, "BDCAEPF"));
    // With no CAEPF type from 1 to 4, an 11-digit main document gives way to BDDOCAUX, and any
    // other is used itself.
    return SemPontuacao(SemPontuacao(wPrincipal).size() == 11 ? Txt(d, "BDDOCAUX") : wPrincipal);
}
