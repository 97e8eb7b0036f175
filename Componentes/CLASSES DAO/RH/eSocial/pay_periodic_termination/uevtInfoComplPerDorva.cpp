// The complementary information (S-1280): the revenue of the period, the shares and factors
// the document carries as percentages, and the document.
#include "uevtInfoComplPerDorva.h"

#include <cstdio>

#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtinfocomplper_1_2.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uSelectPeriodicosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// Works out how much of a company's revenue has its contribution substituted and writes the shares
// as percentages into the S-1280 document. SetSQLEvento must run first: it reads two sources into
// separate sums and row counts, and adds accumulated sums when there are concomitant activities.
// PodeExportar, the getters and GerarXML_eSocial_1_2 work from those members. The shares go
// through Fracao, which rounds, and Percentual, which formats.
const Currency cCinco = Currency::FromScaled(500);           // 0.05
// Together the two limits drop marginal shares: a substituted share up to 5% is treated as none,
// and one from 95% as the whole.
const Currency cNoventaECinco = Currency::FromScaled(9500);  // 0.95

// Null becomes zero. The revenue columns are selected without coalesce, and a sum over no rows is
// null, so the additions below depend on this.
Currency Valor(TSQLMGR& q, const char* prCampo) {
    return q.FN(prCampo).IsNull() ? Currency() : q.FN(prCampo).AsCurrency();
}

}  // namespace

TevtInfoComplPerDorva::TevtInfoComplPerDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS1280InfoComplPer;
}

TevtInfoComplPerDorva::~TevtInfoComplPerDorva() {
    FInconformidade = nullptr;
}

TevtPadraoQDR* TevtInfoComplPerDorva::Criar(TComponent* prOwner) {
    return new TevtInfoComplPerDorva(prOwner);
}

std::string TevtInfoComplPerDorva::GetSelectPosteriores() {
    return SelectAnterioresPeriodicoEmpresa(*this, FTipoArquivoeSocial);
}

// The annual window changes with the year: 2021 gives 202101 to 202111, while 2022 gives 202112 to
// 202211. A monthly event has the same month at both ends.
std::pair<int, int> TevtInfoComplPerDorva::JanelaPeriodo(int prRef, bool prAnual) {
    const int wAno = prRef / 100;
    if (!prAnual) return {prRef, prRef};
    return {wAno < 2022 ? wAno * 100 + 1 : (wAno - 1) * 100 + 12, wAno * 100 + 11};
}

// A monthly event accumulates from the start of the annual window up to its own month: 202305
// gives 202212 to 202305, and 202105 gives 202101 to 202105.
std::pair<int, int> TevtInfoComplPerDorva::JanelaAcumulada(int prRef, bool prAnual) {
    if (prAnual) return JanelaPeriodo(prRef, true);
    const int wAno = prRef / 100;
    return {wAno < 2022 ? wAno * 100 + 1 : (wAno - 1) * 100 + 12, prRef};
}

Currency TevtInfoComplPerDorva::Fracao(Currency prParte, Currency prTotal) {
    if (prTotal.IsZero()) return Currency();
    // Scaled result = parte * 10^4 / total, rounded to the nearest, ties to even.
    __int128 n = static_cast<__int128>(prParte.Scaled()) * Currency::cEscala;
    __int128 d = prTotal.Scaled();
    // Moves the sign to the numerator, since the rounding below needs a positive divisor.
    if (d < 0) n = -n, d = -d;
    __int128 q = n / d, r = n % d;
    // C++ division truncates towards zero; this turns it into a floor, leaving a remainder from 0
    // to d - 1 for negative shares too.
    if (r < 0) r += d, --q;
    // A tie goes to the even quotient: 0.0003 / 2 gives quotient 1 and remainder half of d, so it
    // becomes 0.0002, while 0.0001 / 2 stays 0.
    if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
    return Currency::FromScaled(static_cast<int64_t>(q));
}

std::string TevtInfoComplPerDorva::Percentual(Currency prFracao) {
    const int64_t wCentesimos = prFracao.Scaled();  // four decimals of the share = two of the percentage
    // The sign is printed separately because integer division would lose it: -0.0050 is -50
    // hundredths, whose whole part is 0, and must read "-000.50".
    const int64_t a = wCentesimos < 0 ? -wCentesimos : wCentesimos;
    char w[40];
    std::snprintf(w, sizeof w, "%s%03lld.%02lld", wCentesimos < 0 ? "-" : "", static_cast<long long>(a / 100),
                  static_cast<long long>(a % 100));
    return w;
}

void TevtInfoComplPerDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // Marks the sums as read, and the resets that follow let the same object be loaded again
    // without adding to an earlier period.
    FLido = true;
    FLinhasTipo1 = FLinhasTipo2 = 0;
    FTotal = FDesonerado = FNDesonerado = Currency();
    FTotalAtConc = FDesoneradoAtConc = FNDesoneradoAtConc = Currency();
    FTotal13 = FDesonerado13 = FNDesonerado13 = Currency();
    const int wRef = GetRefEvento(), wEmp = FDadosEmpresa->BDCODEMP;
    const auto [wIni, wFim] = JanelaPeriodo(wRef, FApuracaoAnual);
    {
        TSQLMGRPool q;
        q->SetCompentencia(wRef);
        // Selects companies marked with annex IV together with III or V. The number of rows is an
        // answer in itself: a month with zero revenue still counts as concomitant activity.
        q->CommandTextParams(
            "select SN.BDREFERENCIA, coalesce(SN.BDRECEITA1, 0) + coalesce(SN.BDRECEITA2, 0) as BDTOTAL, "
            "SN.BDRECEITA1 as BDNDESONERADO, SN.BDRECEITA2 as BDDESONERADO from KRH_EMP_TTRIBUTACAO_SN SN left "
            "outer join VW_KEF_BASE_TEMPITEMSATV ENQ on ENQ.BDCODEMP = SN.BDCODEMP where (coalesce(SN.BDRECEITA1, "
            "0) >= 0 or coalesce(SN.BDRECEITA2, 0) >= 0) and coalesce(ENQ.BDANEXOIV, 'FALSE') = 'TRUE' and "
            "(coalesce(ENQ.BDANEXOIII, 'FALSE') = 'TRUE' or coalesce(ENQ.BDANEXOV, 'FALSE') = 'TRUE') and "
            "SN.BDCODEMP = ? and SN.BDREFERENCIA between ? and ? order by SN.BDREFERENCIA",
            {Variant(wEmp), Variant(wIni), Variant(wFim)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            ++FLinhasTipo1;
            FTotalAtConc += Valor(*q, "BDTOTAL");
            FNDesoneradoAtConc += Valor(*q, "BDNDESONERADO");
            FDesoneradoAtConc += Valor(*q, "BDDESONERADO");
        }
    }
    {
        // The revenue contribution of the period: the annual one reads December to November.
        const int wAno = wRef / 100;
        // This window always starts in the previous December, also before 2022, where
        // JanelaPeriodo starts in January; the two must not be merged.
        const int wPbmIni = FApuracaoAnual ? (wAno - 1) * 100 + 12 : wRef;
        const int wPbmFim = FApuracaoAnual ? wAno * 100 + 11 : wRef;
        TSQLMGRPool q;
        // The billing of a month is taken once with max, while the substituted bases are added up.
        // Two rows with billing 1000 and bases 400 and 200 give a total of 1000, 600 substituted
        // and 400 not. When the values are all null the total and the substituted part are both 1,
        // which reads as fully substituted.
        q->CommandTextParams(
            "select PBM.BDCODEMP, coalesce(PBM.BDREF, 201809) as BDREF, coalesce(max(PBM.BDBASEFATMES), 1) as "
            "BDTOTAL, coalesce(max(PBM.BDBASEFATMES) - sum(PBM.BDBASEPBM), 0) as BDNDESONERADO, "
            "coalesce(sum(PBM.BDBASEPBM), 1) as BDDESONERADO from SP_KRHF_PBM_GPS(?, ?, ?) PBM where PBM.BDCODREC "
            "in (2985, 2991) group by PBM.BDCODEMP, PBM.BDREF order by 2",
            {Variant(wEmp), Variant(wPbmIni), Variant(wPbmFim)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            ++FLinhasTipo2;
            FTotal += Valor(*q, "BDTOTAL");
            FNDesonerado += Valor(*q, "BDNDESONERADO");
            FDesonerado += Valor(*q, "BDDESONERADO");
        }
    }
    FAtvConcomitante = FLinhasTipo1 > 0 || FDadosEmpresa->BDCODCLATRI == 3;
    // The accumulated sums stay zero here; the document writes the factors only with concomitant
    // activities.
    if (!FAtvConcomitante) return;
    const auto [wIni13, wFim13] = JanelaAcumulada(wRef, FApuracaoAnual);
    TSQLMGRPool q;
    // Reads the revenue of the head office: a code of 0 in BDCODMATRIZ falls back to the company
    // itself.
    q->CommandTextParams(
        "select sum(SN.BDRECEITA1) as BDNDESONERADO, sum(SN.BDRECEITA2) as BDDESONERADO from TEMPRESAS EMP join "
        "KRH_EMP_TTRIBUTACAO_SN SN on SN.BDCODEMP = coalesce(nullif(EMP.BDCODMATRIZ, 0), EMP.BDCODEMP) where "
        "EMP.BDCODEMP = ? and SN.BDREFERENCIA between ? and ?",
        {Variant(wEmp), Variant(wIni13), Variant(wFim13)}, eaNone);
    if (!q->IsEmpty()) {
        FNDesonerado13 = Valor(*q, "BDNDESONERADO");
        FDesonerado13 = Valor(*q, "BDDESONERADO");
        FTotal13 = FNDesonerado13 + FDesonerado13;
    }
}

bool TevtInfoComplPerDorva::GetSubstPatr() const {
    return FLinhasTipo2 > 0 || FDadosEmpresa->BDCODCONFBLOCOP > 0;
}

Currency TevtInfoComplPerDorva::GetLeiPercentual() const {
    if (!FLido) return Currency();
    Currency w;
    // The value here is 100 and not a share of 1; the other methods only compare it with the
    // limits, so it counts as the whole.
    if (FLinhasTipo1 + FLinhasTipo2 == 0 && FDadosEmpresa->BDCODCONFBLOCOP > 0)
        w = Currency(100);
    else if (!FDesonerado.IsZero() && !FTotal.IsZero())
        w = Fracao(FDesonerado, FTotal);
    return w <= cCinco ? Currency() : w;
}

// Gives the share not substituted: 600 of 1000 substituted leaves 0.4, so "040.00". With 960
// substituted the result is "000.00", and with 30 it is "100.00".
std::string TevtInfoComplPerDorva::GetPercRedContrib() const {
    if (FLinhasTipo1 + FLinhasTipo2 == 0 && FDadosEmpresa->BDCODCONFBLOCOP > 0) return "000.00";
    // Must come before the 5% test: without any revenue the substituted share is also 0, and that
    // test would answer "100.00".
    if (FNDesonerado.IsZero()) return "000.00";
    const Currency wLei = GetLeiPercentual();
    if (wLei >= cNoventaECinco) return "000.00";
    if (wLei <= cCinco) return "100.00";
    return Percentual(Fracao(FNDesonerado, FTotal));
}

// Answers 1 when nothing is left outside the substitution and 2 otherwise: 960 of 1000 substituted
// gives 1, 600 gives 2.
int TevtInfoComplPerDorva::GetIndSubsPatr() const {
    if ((FLinhasTipo1 + FLinhasTipo2 > 0 || FDadosEmpresa->BDCODCONFBLOCOP <= 0) && !FDesonerado.IsZero() &&
        GetLeiPercentual() < cNoventaECinco)
        return 2;
    return Currency::FromString(GetPercRedContrib()).IsZero() ? 1 : 2;
}

// Gives the substituted share, the opposite of GetPercRedContrib, and applies no 5% or 95% limits:
// 100 substituted and 300 not gives 0.25, so "025.00". With no revenue it is "000.00".
std::string TevtInfoComplPerDorva::Fator(Currency prNDesonerado, Currency prDesonerado, Currency prTotal, bool) {
    if (!prNDesonerado.IsZero() && prDesonerado.IsZero()) return "000.00";
    if (!prDesonerado.IsZero() && prNDesonerado.IsZero()) return "100.00";
    if (prDesonerado.IsZero() || prTotal.IsZero()) return "000.00";
    return Percentual(Fracao(prDesonerado, prTotal));
}

std::string TevtInfoComplPerDorva::GetFatorMes() const {
    return Fator(FNDesoneradoAtConc, FDesoneradoAtConc, FTotalAtConc, false);
}

std::string TevtInfoComplPerDorva::GetFator13() const {
    return Fator(FNDesonerado13, FDesonerado13, FTotal13, true);
}

bool TevtInfoComplPerDorva::TemRemuneracaoOuPagamento() {
    // An annual event looks for pay under December of its year: 202305 becomes 202312.
    const int wRef = FApuracaoAnual ? (GetRefEvento() / 100) * 100 + 12 : GetRefEvento();
    // The company's or its branches' pay or payment of the month.
    ArquivoEventos::TEventosDoMes e;
    e.Empresas = {FDadosEmpresa->BDCODEMP};
    e.FiliaisDe = FDadosEmpresa->BDCODEMP;
    e.Tipos = {taesS1200Remun, taesS1210Pgtos};
    e.Ref = wRef;
    e.Anual = FApuracaoAnual;
    return ArquivoEventos::ExisteNoMes(e);
}

// Depends on the row counts, so SetSQLEvento must have run. The base's result does not enter the
// answer.
bool TevtInfoComplPerDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    bool ok = GetRefEvento() >= TDateTime_QDR::GetAnoMes(FDadosEmpresa->BDDATAINIPERIOD);
    if (FDadosEmpresa->BDCODCLATRI != 3)
        ok = ok && (FLinhasTipo1 + FLinhasTipo2 > 0 || FDadosEmpresa->BDCODCONFBLOCOP > 0);
    // Simplified-regime rows alone are not enough: without substitution only classification code 3
    // goes on.
    if (!GetSubstPatr()) ok = ok && FDadosEmpresa->BDCODCLATRI == 3;
    ok = ok && FDadosEmpresa->BDATIVAESCOCIAL && FDadosEmpresa->BDCODMATRIZ == 0;
    // The event file is queried only when the other conditions hold.
    return ok && TemRemuneracaoOuPagamento();
}

std::string TevtInfoComplPerDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtinfocomplper_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtInfoComplPer();
    PreencheCabecalho(*this, *e);
    auto* ide = e->Get_IdeEvento();
    ide->Set_IndApuracao(GetIndApuracao());
    ide->Set_PerApur(GetPerApur());
    ide->Set_ProcEmi(1);
    if (GetSubstPatr()) {
        auto* s = e->Get_InfoSubstPatr();
        s->Set_IndSubstPatr(GetIndSubsPatr());
        s->Set_PercRedContrib(GetPercRedContrib());
    }
    if (FAtvConcomitante) {
        auto* a = e->Get_InfoAtivConcom();
        a->Set_FatorMes(GetFatorMes());
        // The accumulated factor serves annual events and months before the periodic phase; a
        // monthly event that passed PodeExportar repeats the factor of the month.
        const bool w13 = FApuracaoAnual || TDateTime_QDR::GetAnoMes(FDadosEmpresa->BDDATAINIPERIOD) > GetRefEvento();
        a->Set_Fator13(w13 ? GetFator13() : GetFatorMes());
    }
    return wDoc->GetXMLComDeclaracao();
}
