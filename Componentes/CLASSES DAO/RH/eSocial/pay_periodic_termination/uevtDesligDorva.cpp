// The termination of an employee (S-2299): the worker query, the loading of one termination,
// the linked row, the send date and what a stored termination implies.
#include "uevtDesligDorva.h"

#include <memory>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uArquivoEventosGeradores.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uSeguimentosDesligamento.h"
#include "uStatusEventoeSocial.h"
#include "uaudDesligDorva.h"
#include "uevtRemunDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// The eSocial reason whose terminations are not reported.
constexpr int cMotivoNaoInformado = 99;
// Reasons exported without a calculated final payroll (transfers, closures, groupings).
const std::vector<int> cMotivosSemFolha = {11, 12, 13, 25, 28, 29, 30, 34, 44};
// Reasons whose termination carries no pay items and gets the placeholder demonstrative.
const std::vector<int> cMotivosSemVerba = {11, 12, 13, 25, 28, 29, 30, 34};
// The intermittent-contract category.
constexpr int cCategoriaIntermitente = 111;
// The call code the payroll uses for "no call".
constexpr int cSemConvocacao = 999999;
// The component of the other vendor's import, whose terminations are never exported.
const char* const cImportacaoVelnor = "frImportacaoVelnorTreeView";

bool Em(int prValor, const std::vector<int>& prLista) {
    for (int v : prLista)
        if (v == prValor) return true;
    return false;
}

// Reads a text made of digits only. " 17 " gives 17, while an empty text, "-1" or "2a" gives 0, so
// callers can treat 0 as "no usable number".
int Numero(const std::string& prTexto) {
    const std::string w = Trim(prTexto);
    if (w.empty()) return 0;
    for (char c : w)
        if (c < '0' || c > '9') return 0;
    // The digits may still be too many for an int. std::stoi then throws, and the text counts as 0
    // like other unusable input.
    try {
        return std::stoi(w);
    } catch (const std::exception&) {
        return 0;
    }
}

// Flags arrive as text, so the comparison ignores surrounding blanks and letter case. Anything
// other than TRUE counts as false.
bool Verdadeiro(TDAOFactory& d, const char* prCampo) {
    return UpperCase(Trim(Txt(d, prCampo))) == "TRUE";
}

}  // namespace

TevtDesligDorva::TevtDesligDorva(TComponent* AOwner) : TevtVerbasPadrao(AOwner) {
    FTipoArquivoeSocial = taesS2299Deslig;
    FAuditor = std::make_unique<TaudDesligDorva>(this, SCriptInconformidades());
}

TevtDesligDorva::~TevtDesligDorva() {
    // A creating generator may share its findings collector with this one: it is not ours.
    FInconformidade = nullptr;
    // The auditor was built on this generator, so it is released while the generator's own members
    // still exist and before the base destructor starts.
    FAuditor.reset();
}

TevtPadraoQDR* TevtDesligDorva::Criar(TComponent* prOwner) {
    return new TevtDesligDorva(prOwner);
}

std::string TevtDesligDorva::GetDescricaoEvento() {
    return "S-2299 - Desligamento";
}

// The reason is kept as text so that "none" differs from a code. This numeric view gives 0 for an
// empty text, and 0 is in neither of the reason lists above.
int TevtDesligDorva::Motivo() const {
    return Numero(FMotivoDesligamento);
}

// Builds the worker query, whose rows BeforeExecuteColCon reads. Category, occurrence and cost
// centre are those in force in the month of the termination, not today's. The outer select picks
// the registration by category or contract and drops a termination that has no category in force.
std::string TevtDesligDorva::GetSqlColCon(bool /*prDemitidos*/) {
    const std::string wRefResc = MesDeSQL("RES.BDDATARESCISAO");
    // Tests for a payroll row of the worker in the termination month. The month column is a
    // parameter because the service-taker tables name it differently. One match among the four
    // tables makes BDFNCALC true.
    auto wFolha = [&](const char* prTabela, const char* prRef) {
        return std::string("exists (select 1 from ") + prTabela +
               " F where F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = " + "COL.BDCODCOL and F." + prRef + " = " +
               wRefResc + ")";
    };
    // One row per termination: the loan, the reinstatement and the allocation are read by
    // ordered sub-selects, so that two loans or two reinstatements never make a worker's
    // termination run twice.
    std::string w =
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDCPFCOL, DOCREF.BDPISCOL, COL.BDDATAADMCOL, COL.BDMATRICULA as "
        "BDMATRICULA_VINC, COL.BDMATRICULASEMVINC, coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, "
        "COL.BDCONTRCOL, CAD.BDNOMCOL, PAR.BDDATATRFCOL, ESOC.BDCODMOTESRESC, ESOC.BDINIPRES, "
        "ESOC.BDAVPREPRES, RES.BDDATARESCISAO, RES.BDCODPRES, RES.BDDIASINDENIZADOS, RES.BDDIASTRABALHADOS, "
        "RES.BDPROJECAOAVISO, RES.BDDATAAVPREVIO, RES.BDDISPAVPREVRESC, RES.BDNOVOEMPRESC, RES.BDRESCISAOGERRT, "
        "RES.BDDATANOTIF, RES.BDNRCERTOBITO, RES.BDREFRESCISAO, RES.BDINDPENALIM, RES.BDVALFGTSRESC, "
        "RES.BDPERFGTSRESC, RES.BDNUMEROPROCESSORT, RES.BDNOVOCODPRES, RES.BDNOVADATARESCISAO, "
        "RES.BDNOVAPROJECAOAVISO, ADM.BDTIPOADMCOL, "
        "(" +
        LinhaEmVigorSQL("F.BDCATEGORIAESOCIAL", "KRHF_EMP_TCOLCON_FGTSGPS", "F", "BDREFCOL",
                        "F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL", wRefResc) +
        ") as BDCATEGORIAESOCIAL, (" +
        LinhaEmVigorSQL("F.BDOCORRENCIACOL", "KRHF_EMP_TCOLCON_FGTSGPS", "F", "BDREFCOL",
                        "F.BDCODEMP = COL.BDCODEMP and F.BDCODCOL = COL.BDCODCOL", wRefResc) +
        ") as BDOCORRENCIACOL, "
        "(select first 1 P.BDCODCENTRO from KRHF_EMP_TPREPFN P where P.BDCODEMP = COL.BDCODEMP and "
        "P.BDCODCOL = COL.BDCODCOL and P.BDREFFN <= " +
        wRefResc +
        " order by P.BDREFFN desc, P.BDCODCENTRO) as BDCODCENTRO, "
        "(select first 1 P.BDCODTPCC from KRHF_EMP_TPREPFN P where P.BDCODEMP = COL.BDCODEMP and "
        "P.BDCODCOL = COL.BDCODCOL and P.BDREFFN <= " +
        wRefResc +
        " order by P.BDREFFN desc, P.BDCODCENTRO) as BDCODTPCC, "
        "(select first 1 RE.BDDTEFEITORET from KRH_EMP_TCOL_REINTEGRACAO RE where RE.BDCODEMP = COL.BDCODEMP and "
        "RE.BDCODCOL = COL.BDCODCOL order by RE.BDDTEFEITO desc) as BDDTEFEITORET, "
        "(select first 1 PARC.BDCONTRATOPAR from KRH_EMP_TPARCELAMENTOS PARC where PARC.BDCODEMP = COL.BDCODEMP and "
        "PARC.BDCODCOL = COL.BDCODCOL and coalesce(PARC.BDEMPRCONSCOMGARFGTS, 'FALSE') = 'TRUE' order by "
        "PARC.BDCODPARC desc) as BDCONTRATOPAR, "
        "(select first 1 PARC.BDMATRICULAINSTCONS from KRH_EMP_TPARCELAMENTOS PARC where PARC.BDCODEMP = "
        "COL.BDCODEMP and PARC.BDCODCOL = COL.BDCODCOL and coalesce(PARC.BDEMPRCONSCOMGARFGTS, 'FALSE') = 'TRUE' "
        "order by PARC.BDCODPARC desc) as BDMATRICULAINSTCONS, "
        "case when exists (select 1 from KRH_EMP_TPARCELAMENTOS PARC where PARC.BDCODEMP = COL.BDCODEMP and "
        "PARC.BDCODCOL = COL.BDCODCOL and coalesce(PARC.BDEMPRCONSCOMGARFGTS, 'FALSE') = 'TRUE') then 'TRUE' else "
        "'FALSE' end as BDEMPRCONSCOMGARFGTS, "
        "case when " +
        wFolha("KRHF_EMP_TFOLHANORMAL", "BDREFFN") + " or " + wFolha("KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR") +
        " or " + wFolha("KRHF_EMP_TVERBAINT", "BDREFFN") + " or " + wFolha("KRHF_EMP_TVERBATOMINT", "BDREFTOMADOR") +
        " then 'TRUE' else 'FALSE' end as BDFNCALC "
        "from KRH_EMP_TRESCISAO RES join KRH_EMP_TCOLCON COL on COL.BDCODEMP = RES.BDCODEMP and COL.BDCODCOL = "
        "RES.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOCREF on DOCREF.BDCODEMP = COL.BDCODEMP and DOCREF.BDCODCOL = "
        "COL.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL "
        "left join KRH_BASE_TPREPRESC ESOC on ESOC.BDCODPRES = RES.BDCODPRES "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = COL.BDCODEMP and PAR.BDCODCOL = COL.BDCODCOL "
        "left join KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL "
        "where COL.BDCODEMP = " +
        IntSQL(FCodigoEmpresa) + " and RES.BDDATARESCISAO is not null and coalesce(ESOC.BDCODMOTESRESC, 0) <> " +
        IntSQL(cMotivoNaoInformado);
    // A worker code of 0 leaves this filter out, and the query then covers the terminations of the
    // whole company.
    if (FCodigoColaborador > 0) w += " and COL.BDCODCOL = " + IntSQL(FCodigoColaborador);
    // The registration a worker without bond is known by.
    return "select X.*, case when X.BDCATEGORIAESOCIAL in (901, 401) or coalesce(X.BDCONTRCOL, 0) <> 0 then "
           "X.BDMATRICULASEMVINC else X.BDMATRICULA_VINC end as BDMATRICULA from (" +
           w + ") X where X.BDCATEGORIAESOCIAL is not null order by X.BDCODCOL";
}

// Loads one row of GetSqlColCon into the fields. The same generator may pass here for several
// workers, so a field filled only under a condition must first be reset. Order matters: the
// replaced date and reason are settled before the steps that read FDataRescisao and Motivo().
void TevtDesligDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TDAOFactory& d = *prDao;
    // A month the caller set stays; otherwise each worker's own month (a run over several
    // workers must not date the second termination by the first).
    if (FPrimeiroColaborador) {
        // Recorded on the first worker only. From the second one on, FReferenciaCalculo is already
        // filled by this method and would look like a month chosen by the caller.
        FReferenciaDoChamador = FReferenciaCalculo != 0;
        FPrimeiroColaborador = false;
    }
    FNumeroProcessoRT = Trim(Txt(d, "BDNUMEROPROCESSORT"));
    FNovoCodPRes = Int(d, "BDNOVOCODPRES");
    FNovaDataRescisao = DateOf(Dat(d, "BDNOVADATARESCISAO"));
    FNovaProjecaoAviso = DateOf(Dat(d, "BDNOVAPROJECAOAVISO"));
    FDataRescisao = DateOf(Dat(d, "BDDATARESCISAO"));
    // The event date is copied before the new date replaces FDataRescisao. For a termination of 10
    // March replaced by 9 April, the event and the calculation month stay in March, while
    // FDataRescisao becomes 9 April.
    FDataEvento = FDataRescisao;
    FCodCentroCusto = Int(d, "BDCODCENTRO");
    FCodTpcc = Int(d, "BDCODTPCC");
    if (FNovaDataRescisao > 0) FDataRescisao = FNovaDataRescisao;
    if (!FReferenciaDoChamador) FReferenciaCalculo = RefDe(FDataEvento);

    // The row's own reason is kept apart, because the notice test further down needs it even after
    // a new reason has replaced FMotivoDesligamento. A null reason becomes an empty text and not
    // "0".
    const int wMotivoRow = Int(d, "BDCODMOTESRESC");
    FMotivoDesligamento =
        Tem(d, "BDCODMOTESRESC") && !d.FN("BDCODMOTESRESC").IsNull() ? std::to_string(wMotivoRow) : "";
    FCodPrRes = Int(d, "BDCODPRES");
    // The new reason is an internal code, so it is translated to its eSocial reason first. From
    // here on Motivo() answers the replaced reason, while wMotivoRow still holds the first one.
    if (FNovoCodPRes > 0) {
        FMotivoDesligamento = std::to_string(GetMotivoRescisaoIndiretaESocial(FNovoCodPRes));
        FCodPrRes = FNovoCodPRes;
    }
    // The two ways to "S" test different reasons. The row's own reason 2 needs indemnified days,
    // for example 30; a reason that is 2 after replacement needs a new notice projection. Other
    // cases give "N".
    if (wMotivoRow == 2 && Int(d, "BDDIASINDENIZADOS") > 0)
        FIndPagtoAPI = "S";
    else if (FNovaProjecaoAviso > 0 && Motivo() == 2)
        FIndPagtoAPI = "S";
    else
        FIndPagtoAPI = "N";

    FDataProjecaoFimAPI = DateOf(Dat(d, "BDPROJECAOAVISO"));
    FDataAvisoPrevio = DateOf(Dat(d, "BDDATAAVPREVIO"));
    FPensAlimenticia = Int(d, "BDINDPENALIM");
    FPercFGTSResc = Cur(d, "BDPERFGTSRESC");
    FValFGTSResc = Cur(d, "BDVALFGTSRESC");
    FDataNotif = DateOf(Dat(d, "BDDATANOTIF"));
    FIniciativa = Int(d, "BDINIPRES");
    FAvisoPrevio = Int(d, "BDAVPREPRES");
    FS2299GerRT = Verdadeiro(d, "BDRESCISAOGERRT");
    // A new projection wins over the one in the row, so this must follow the assignment of
    // FDataProjecaoFimAPI above.
    if (FNovaProjecaoAviso > 0) FDataProjecaoFimAPI = FNovaProjecaoAviso;

    FCategoria = Int(d, "BDCATEGORIAESOCIAL");
    FIntermitente = FCategoria == cCategoriaIntermitente;
    // Cleared for each worker: the day count is only increased later, and the return date is
    // filled only when the row has a reinstatement. Without this the previous worker's values
    // would remain.
    FQtdDiasInterm = 0;
    FDataRetorno2298 = 0;
    // The return the government acknowledged: the latest integrated reinstatement.
    if (Dat(d, "BDDTEFEITORET") > 0)
        FDataRetorno2298 = ArquivoEventos::DataRetornoIntegrada(FCodigoEmpresa, FCodigoColaborador);
    FDiasContratoInterm.Clear();
    // Uses the termination date and the calculation month, so it can run only after both are
    // settled.
    if (FIntermitente) CarregaDiasIntermitente();

    FNrCertObito = Trim(Txt(d, "BDNRCERTOBITO"));
    const int wIndenizados = Int(d, "BDDIASINDENIZADOS");
    const int wTrabalhados = Int(d, "BDDIASTRABALHADOS");
    // The order decides the answer. With 0 indemnified and 30 worked days it is 0; with 30 and 0,
    // or with 0 and 0, it is 4. With 10 and 20 the flags decide: 2 for a dispensed notice, 1 for a
    // new job, otherwise 3.
    if (wIndenizados == 0 && wTrabalhados > 0)
        FIndiceCumprimentoParcial = 0;
    else if (wIndenizados >= 0 && wTrabalhados == 0)
        FIndiceCumprimentoParcial = 4;
    else if (Verdadeiro(d, "BDDISPAVPREVRESC"))
        FIndiceCumprimentoParcial = 2;
    else if (Verdadeiro(d, "BDNOVOEMPRESC"))
        FIndiceCumprimentoParcial = 1;
    else
        FIndiceCumprimentoParcial = 3;

    CarregaSucessora();
    FIdConsig = Verdadeiro(d, "BDEMPRCONSCOMGARFGTS");
    FMatriculaInstCons = Trim(Txt(d, "BDMATRICULAINSTCONS"));
    FContratoPar = Trim(Txt(d, "BDCONTRATOPAR"));

    // For an intermittent worker, a termination inside the calculation month counts as calculated
    // even without payroll rows.
    FFNCalc = Verdadeiro(d, "BDFNCALC") || (FIntermitente && RefDe(FDataRescisao) == FReferenciaCalculo);
    const TDateTime wPeriodico = DateOf(FDadosEmpresa->BDDATAINIPERIOD);
    // These cases also pass as calculated: reason 17, a replaced reason, and a manual event for a
    // termination before the periodic start. PodeExportar then does not ask for a payroll.
    if (Motivo() == 17 || FNovoCodPRes != 0 || (wPeriodico > 0 && FDataRescisao < wPeriodico && IsEventoManual()))
        FFNCalc = true;
    // The codes work in pairs four apart: 1 and 5 give 1, 2 and 6 give 2, and so on up to 4 and 8.
    // Code 0 is treated like 1, and a code outside 0 to 8 gives 0.
    switch (Int(d, "BDOCORRENCIACOL")) {
        case 0:
        case 1:
        case 5:
            FInfoAgNocivo = 1;
            break;
        case 2:
        case 6:
            FInfoAgNocivo = 2;
            break;
        case 3:
        case 7:
            FInfoAgNocivo = 3;
            break;
        case 4:
        case 8:
            FInfoAgNocivo = 4;
            break;
        default:
            FInfoAgNocivo = 0;
    }
}

// Lists the days of the calculation month covered by the worker's calls that have payroll rows in
// it. The single entry "0" stands for "no day", so the list is never left empty.
void TevtDesligDorva::CarregaDiasIntermitente() {
    if (GetExportarProd()) {
        FDiasContratoInterm.Add("0");
        return;
    }
    TSQLMGRPool q;
    q->CommandTextParams(
        "select I.BDDATAINISERVTI, I.BDDATAFIMSERVTI, I.BDDIADESCANSO, I.BDDIACOMPENSADO from KRH_EMP_TINTERMITENTE I "
        "where I.BDCODEMP = ? and I.BDCODCOL = ? and I.BDCODCONTTI <> ? and (exists (select 1 from "
        "KRHF_EMP_TVERBAINT V where V.BDCODEMP = I.BDCODEMP and V.BDCODCOL = I.BDCODCOL and V.BDCODCONTTI = "
        "I.BDCODCONTTI and V.BDREFFN = ?) or exists (select 1 from KRHF_EMP_TVERBATOMINT V where V.BDCODEMP = "
        "I.BDCODEMP and V.BDCODCOL = I.BDCODCOL and V.BDCODCONTTI = I.BDCODCONTTI and V.BDREFTOMADOR = ?)) "
        "order by I.BDDATAINISERVTI, I.BDCODCONTTI",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(cSemConvocacao), Variant(FReferenciaCalculo),
         Variant(FReferenciaCalculo)},
        eaNone);
    TDateTime wPrimeiro = 0, wUltimo = 0;
    int wDescanso = 0, wCompensado = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const TDateTime wIni = q->FN("BDDATAINISERVTI").IsNull() ? 0 : DateOf(q->FN("BDDATAINISERVTI").AsDateTime());
        // Keeps the earliest start that lies in the calculation month and strictly before the
        // termination. A call starting in another month still supplies its end and rest days
        // below.
        if (wIni > 0 && RefDe(wIni) == FReferenciaCalculo && wIni < FDataRescisao &&
            (wPrimeiro == 0 || wIni < wPrimeiro))
            wPrimeiro = wIni;
        // The end and the two rest days are overwritten on each pass, so those of the call with
        // the latest start remain; the query's order decides which one that is.
        wUltimo = q->FN("BDDATAFIMSERVTI").IsNull() ? 0 : DateOf(q->FN("BDDATAFIMSERVTI").AsDateTime());
        wDescanso = q->FN("BDDIADESCANSO").AsInteger();
        wCompensado = q->FN("BDDIACOMPENSADO").AsInteger();
    }
    // When the worker leaves in the calculation month, the period runs up to the termination date,
    // whatever end the last call has.
    if (RefDe(FDataRescisao) == FReferenciaCalculo) wUltimo = FDataRescisao;
    // No start found, or an end before the start, leaves no period to walk through.
    if (wPrimeiro == 0 || wUltimo < wPrimeiro) {
        FDiasContratoInterm.Add("0");
        return;
    }
    // Both ends are included. From Monday the 3rd to Sunday the 9th, with Saturday and Sunday as
    // rest and compensated days, the list is 03, 04, 05, 06, 07 and FQtdDiasInterm is 5.
    for (TDateTime d = wPrimeiro; d <= wUltimo; d = d + 1) {
        const int wSemana = DayOfWeek(d);
        if (wSemana == wDescanso || wSemana == wCompensado) continue;
        int a, m, dia;
        DecodeDate(d, a, m, dia);
        FDiasContratoInterm.Add((dia < 10 ? "0" : "") + std::to_string(dia));
        ++FQtdDiasInterm;
    }
    // Reached with an empty list when the whole period fell on rest days. The marker is added, but
    // the day count stays 0.
    if (FDiasContratoInterm.Count() == 0) FDiasContratoInterm.Add("0");
}

void TevtDesligDorva::CarregaSucessora() {
    // Cleared first, because a worker without a transfer returns early and must not inherit the
    // successor of the worker loaded before.
    FCNPJSucessora.clear();
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 T.BDCODEMPDEST, T.BDCNPJEMP, EMP.BDCNPJEMP as BDCNPJDEST, EMP.BDDOCAUXILIARCAEPF, "
        "(select first 1 R.BDDOCAUXILIAR from VW_TEMPRESAS_REF R where R.BDCODEMP = EMP.BDCODEMP) as BDDOCAUXILIAR "
        "from KRH_EMP_TTRANSCOL T left join TEMPRESAS EMP on EMP.BDCODEMP = T.BDCODEMPDEST where T.BDCODEMPORIG = ? "
        "and T.BDCODCOLORIG = ? order by T.BDDATATRANS desc, T.BDCODEMPDEST",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador)}, eaNone);
    if (q->IsEmpty()) return;
    // A destination of 0 is not one of the registered companies, so the CNPJ written in the
    // transfer itself is used.
    if (q->FN("BDCODEMPDEST").AsInteger() == 0) {
        FCNPJSucessora = SemPontuacao(q->FN("BDCNPJEMP").AsString());
        return;
    }
    // The company's CAEPF field only decides which document applies; the number itself is then
    // read from the reference view. Without a CAEPF the company's CNPJ is used.
    const std::string wCaepf = SemPontuacao(q->FN("BDDOCAUXILIARCAEPF").AsString());
    FCNPJSucessora =
        wCaepf.empty() ? SemPontuacao(q->FN("BDCNPJDEST").AsString()) : SemPontuacao(q->FN("BDDOCAUXILIAR").AsString());
}

int TevtDesligDorva::GetMotivoRescisaoIndiretaESocial(int prCodMotivoResc) {
    TSQLMGRPool q;
    q->CommandTextParams("select first 1 P.BDCODMOTESRESC from KRH_BASE_TPREPRESC P where P.BDCODPRES = ?",
                         {Variant(prCodMotivoResc)}, eaNone);
    // An unknown internal code gives 0, the same value Motivo() uses for a missing reason.
    return q->IsEmpty() ? 0 : q->FN("BDCODMOTESRESC").AsInteger();
}

// A missing or non-numeric reason is looked up as 0, because the search goes through Motivo().
bool TevtDesligDorva::GetExisteMotESocSaida() {
    return TSQLMGRPool::ExisteLinha("select first 1 1 as X from KRH_BASE_TMOTESOCIAL_RESC where BDCODMOTESRESC = ?",
                                    {Variant(Motivo())});
}

bool TevtDesligDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtVerbasPadrao::PodeExportar(prDeveOlharSemExpInicial)) return false;
    // The zero date is tested separately, since a company without a start date would otherwise let
    // a worker without a termination date through.
    if (FDataRescisao <= 0 || FDataRescisao < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    // A termination without a calculated payroll passes only for the listed reasons. Reason 44 is
    // in this list but not in cMotivosSemVerba, so it may go without a payroll yet gets no
    // placeholder on account of its reason.
    if (!FFNCalc && !Em(Motivo(), cMotivosSemFolha)) return false;
    if (!ColConVinculado()) return false;
    return Owner() == nullptr || Owner()->Name() != cImportacaoVelnor;
}

std::string TevtDesligDorva::GetSelectPosteriores() {
    // The two lists differ in two states. With FNaoGerarAlteracao, rows waiting to be excluded are
    // skipped and those with a pending substitution still count; without it, the reverse holds.
    const std::string wStatus =
        FNaoGerarAlteracao
            ? ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao})
            : ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente});
    TSelectEventosAnteriores s;
    s.Primeiros = "first 1 ";
    s.Origem = ArquivoEventos::OrigemComRetificadaSQL("R");
    s.Linha = "R";
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS2299Deslig) +
             " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) + " and ARQ.BDSTATUS not in " + wStatus + " and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", {TStatusEvento::seEnviado, TStatusEvento::seIntegrado});
    // Only the first row is taken, so the order must pick the newest. The code settles ties
    // between rows generated on the same date at the same time.
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

// The event is never dated on or before the termination. For a termination on the 10th, a run on
// the 12th gives the 12th, while a run on the 5th or the 10th gives the 11th.
TDateTime TevtDesligDorva::GetDataEnviarEvt() {
    const TDateTime wHoje = Date();
    return wHoje > FDataRescisao ? wHoje : FDataRescisao + 1;
}

void TevtDesligDorva::SetSQLEvento() {
    TevtVerbasPadrao::SetSQLEvento();
    // Follows the base's step and gives the linked row the termination date, which may be the
    // replaced one and so differ from FDataEvento. Without a linked row there is nothing to date.
    if (FEventoVincAtual != nullptr) FEventoVincAtual->BDDATAEVENTO = FDataRescisao;
}

void TevtDesligDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtVerbasPadrao::PreencheEvento(prEvento);
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
    prEvento->SetVERBRESCGP3(FDeveGerarVerbRescGp3);
}

// The answer is false whatever the audit found, so findings must be read from Inconsistencias().
// Clearing the list first keeps those of the previous worker out.
bool TevtDesligDorva::ValidaCampos(int /*prCadastro*/) {
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FAuditor->LoadClass(this, 0);
        FAuditor->ProcessaInconformidades(Inconsistencias());
    }
    return false;
}

void TevtDesligDorva::AfterGravaXMLBanco() {
    TevtVerbasPadrao::AfterGravaXMLBanco();
    // The steps below concern a stored event. Without an event code nothing was stored, and
    // neither the later changes nor the previous month's remuneration may be touched.
    if (FCodigoEvento <= 0) return;
    VinculaSemVerba();
    ExcluiAlteracoesPosteriores();
    if (FCategoria >= 101 && FCategoria <= 111) GeraEventoS1200(FCodigoEmpresa, FCodigoColaborador, FDataRescisao);
}

void TevtDesligDorva::VinculaSemVerba() {
    const TDateTime wPeriodico = DateOf(FDadosEmpresa->BDDATAINIPERIOD);
    // Applies to terminations before the periodic start and to reasons without pay items. A
    // company without a periodic start date holds 0 there, so only the reason counts.
    if (!(FDataRescisao < wPeriodico || Em(Motivo(), cMotivosSemVerba))) return;
    // Every S-2299 row of the worker without a demonstrative gets the month's mark, in the
    // event's unit of work: a failure leaves no event without it.
    TScriptParametrizado s;
    const int wRef = RefDe(FDataRescisao);
    for (int wCodigo : ArquivoEventos::CodigosSemDemonstrativo(FCodigoEmpresa, FCodigoColaborador, taesS2299Deslig))
        VinculaDemonstrativoSemVerba(s, FCodigoEmpresa, FCodigoColaborador, wCodigo, wRef);
    s.Executar();
}

void TevtDesligDorva::ExcluiAlteracoesPosteriores() {
    // A change in force on or after the termination (by its effect date, else its event date)
    // describes a contract that no longer exists.
    std::vector<TEventoAExcluir> wEventos;
    for (const ArquivoEventos::TLinhaVigente& l : ArquivoEventos::EmVigorDesde(
             FCodigoEmpresa, FCodigoColaborador, FDataRescisao, {taesS2205AltCadastral, taesS2206AltContratual}))
        wEventos.push_back({l.Empresa, l.Colaborador, l.Codigo, l.Tipo});
    // The rows are collected first and excluded in one call, so the search is finished before the
    // exclusion starts changing events.
    ExcluirEventos(this, wEventos);
}

// Makes sure the month before the termination has its remuneration event. A termination on 10
// March asks for February's, while one on the 16th or later returns at once.
void TevtDesligDorva::GeraEventoS1200(int prCodEmp, int prCodCol, TDateTime prDataDeslig) {
    int a, m, d;
    DecodeDate(prDataDeslig, a, m, d);
    if (d > 15) return;
    const TMesAnterior wAnterior = MesAnterior(prDataDeslig);
    int wEmp = prCodEmp, wCol = prCodCol;
    {
        // For a worker transferred in the month of the termination, the previous month belongs to
        // the company and worker code of origin, so both are swapped. The query object ends with
        // this block, before the generator below starts its own work.
        TSQLMGRPool q;
        q->CommandTextParams(
            "select first 1 BDCODEMPORIG, BDCODCOLORIG from KRH_EMP_TTRANSCOL where BDCODEMPDEST = ? and "
            "BDCODCOLDEST = ? and BDREFTRF = ? order by BDDATATRANS desc",
            {Variant(prCodEmp), Variant(prCodCol), Variant(RefDe(prDataDeslig))}, eaNone);
        if (!q->IsEmpty()) {
            wEmp = q->FN("BDCODEMPORIG").AsInteger();
            wCol = q->FN("BDCODCOLORIG").AsInteger();
        }
    }
    // An existing event for that month ends the method, so storing the termination again does not
    // generate the remuneration twice.
    if (ArquivoEventos::ExisteDoColaboradorNoMes(wEmp, wCol, taesS1200Remun, wAnterior.Referencia)) return;
    ExecutarS1200(wEmp, wCol, wAnterior.PrimeiroDia, wAnterior.Referencia);
}

void TevtDesligDorva::ExecutarS1200(int prCodEmp, int prCodCol, TDateTime prData, int prRef) {
    auto g = std::make_unique<TevtRemunDorva>(this);
    g->SetCodigoEmpresa(prCodEmp);
    g->SetCodigoColaborador(prCodCol);
    g->SetDataEvento(prData);
    g->SetReferenciaCalculo(prRef);
    // The remuneration generator writes its findings into this termination's collector. The
    // collector stays borrowed, and must survive the destruction of g at the end of this method.
    g->SetInconsistencia(FInconformidade);
    g->ExecuteColCon_Terc(true);
}
