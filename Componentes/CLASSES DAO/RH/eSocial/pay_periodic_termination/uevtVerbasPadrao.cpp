// The pay-item event base: construction, the build of the demonstrative tree (which
// calculation kinds are read, in which order), the upkeep hooks of the table events and
// what is written once the event row is stored.
#include "uevtVerbasPadrao.h"

#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "VCL/uRestaura.h"
#include "uevtTabLotacaoDorva.h"
#include "uevtTabRubricaDorva.h"
#include "uevtVerbasPadrao_Interno.h"

using namespace verbas;

namespace {

// One calculation kind as the build reads it: tag, kind, pay-item table and alias, reference
// and payment-date columns, header joins, flags, extra condition and extra order.
struct TTipoCalculo {
    // Sent to the SQL as the literal BDTIPO column. It can differ from the alias of the table:
    // FAD13 reads through the alias FA13, and FNINT through FINT.
    const char* Tag;
    TTipoFolha Tipo;
    const char* Tabela;
    const char* Alias;
    const char* Referencia;
    const char* DataFolha;
    std::string Join;
    // Handed to getSqlCalculos for two consecutive parameters, so one value here decides both.
    bool CC;
    // False where Where already carries its own month or date condition: the agreement-paid
    // variants, ABONFE and FER.
    bool FiltroRef;
    // A raw SQL fragment. When FiltroRef is true and the fragment is not empty, it must end in
    // "and", because the reference condition follows it; when FiltroRef is false it must not end
    // in "and".
    std::string Where;
    // Either empty or starting with a comma, since it extends an order list that already has
    // columns.
    std::string Ordem;
};

// %H stands for the alias of the payroll header and is replaced by ComAC. The joins are outer so
// that a payroll with no agreement keeps its rows; the agreement variants then ask explicitly for
// AC.BDCODACCONV not null.
const std::string cJoinAC =
    " left outer join KRH_EMP_TACCONV AC on AC.BDCODEMP = %H.BDCODEMP and AC.BDCODACCONV = "
    "%H.BDCODACCONV left outer join KRH_BASE_TTPACCONV TP on TP.BDCODTPACCONV = "
    "AC.BDCODTPACCONV ";

// Replaces each %H, searching again from the start after every replacement. This ends only because
// the alias put in does not itself contain %H. With prH "F" the text becomes "AC.BDCODEMP =
// F.BDCODEMP".
std::string ComAC(const std::string& prJoin, const std::string& prH) {
    std::string w = cJoinAC;
    for (size_t p; (p = w.find("%H")) != std::string::npos;) w.replace(p, 2, prH);
    return prJoin + w;
}

// Builds an SQL expression, not a value: the database turns a date into a year-and-month integer
// that can be compared with a reference. For 15 March 2024 it gives 2024 * 100 + 3 = 202403.
std::string MesDe(const std::string& prColuna) {
    return "((extract(year from " + prColuna + ") * 100) + extract(month from " + prColuna + "))";
}

// The complementary kinds (COMPFN, COMPFT and the intermittent FCINT, FCTOMINT); prAcordo
// selects the agreement-paid variant (prTipoAcordo 1 or 3; 0 for the intermittent variant).
TTipoCalculo TipoCalculoComplementar(const std::string& prTag, int prRef, bool prAcordo, int prTipoAcordo) {
    const std::string r = IntSQL(prRef);
    // The header is joined on both BDREFFN and BDREFFC, as one normal month may have several
    // complementary payrolls. Joining on BDREFFN alone would multiply the pay items.
    const std::string jFC = ComAC(
        " join KRHF_EMP_TFOLHACOMP F on F.BDCODEMP = FC.BDCODEMP and F.BDCODCOL = "
        "FC.BDCODCOL and F.BDREFFN = FC.BDREFFN and F.BDREFFC = FC.BDREFFC",
        "F");
    const std::string jFTC = ComAC(
        " join KRHF_EMP_TFOLTOMCOMP F on F.BDCODEMP = FTC.BDCODEMP and F.BDCODCOL = "
        "FTC.BDCODCOL and F.BDORDEM = FTC.BDORDEM and F.BDREFTOMADOR = FTC.BDREFTOMADOR and "
        "F.BDREFFC = FTC.BDREFFC",
        "F");
    // In the two intermittent kinds the header takes the alias equal to the tag, and the pay items
    // take the one ending in V. Conditions on BDCODTIPOFC therefore use FCINT, while the order
    // columns use FCINTV.
    const std::string jFCI = ComAC(
        " join KRHF_EMP_TFOLHACOMPINT FCINT on FCINT.BDCODEMP = FCINTV.BDCODEMP and "
        "FCINT.BDCODCOL = FCINTV.BDCODCOL and FCINT.BDREFFN = FCINTV.BDREFFN and "
        "FCINT.BDREFFC = FCINTV.BDREFFC and FCINT.BDCODCONTTI = FCINTV.BDCODCONTTI",
        "FCINT");
    const std::string jFCTI = ComAC(
        " join KRHF_EMP_TFOLTOMCOMPINT FCTOMINT on FCTOMINT.BDCODEMP = FCTOMINTV.BDCODEMP and "
        "FCTOMINT.BDCODCOL = FCTOMINTV.BDCODCOL and FCTOMINT.BDORDEM = FCTOMINTV.BDORDEM and "
        "FCTOMINT.BDREFTOMADOR = FCTOMINTV.BDREFTOMADOR and FCTOMINT.BDREFFC = FCTOMINTV.BDREFFC and "
        "FCTOMINT.BDCODCONTTI = FCTOMINTV.BDCODCONTTI",
        "FCTOMINT");
    // Without an agreement: complementary payrolls of another kind than 3 that no agreement
    // pays (those are read with their agreement, once).
    auto semAcordo = [](const std::string& h) {
        // The coalesce makes a null agreement code count as no agreement. A type 1 payroll without
        // an agreement is still read here; with one it is left to the agreement variant, so it
        // does not enter twice. The closing "and" is needed because the reference filter follows.
        return " " + h + ".BDCODTIPOFC <> 3 and coalesce(" + h + ".BDCODACCONV, 0) = 0 and ";
    };
    // The month tested is that of the agreement's payment date, not that of the payroll. For prRef
    // 202403, an agreement paid on 10 March 2024 brings in its payrolls whatever month they refer
    // to, which is why FiltroRef is off for this variant.
    auto acordo = [&](const std::string& h) {
        return " " + h + ".BDCODTIPOFC = " + IntSQL(prTipoAcordo) + " and AC.BDCODACCONV is not null and " +
               MesDe("AC.BDDTPGTOBRICONV") + " = " + r + " ";
    };
    // Takes types 1 and 3 in a single reading and does not use prTipoAcordo. Calling the
    // intermittent variant once per type would read the same rows twice.
    auto acordoInt = [&](const std::string& h) {
        return " (" + h + ".BDCODTIPOFC in (1, 3)) and (AC.BDCODACCONV is not null) and (" +
               MesDe("AC.BDDTPGTOBRICONV") + " = " + r + ") ";
    };
    // The values are matched to the fields of TTipoCalculo by position, here and in the other
    // kinds, so a field added or moved there must be changed in each of these lists.
    if (prTag == "COMPFN")
        return {"COMPFN",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFC",
                "FC",
                "BDREFFN",
                "BDDATAPGTOFT",
                jFC,
                false,
                !prAcordo,
                prAcordo ? acordo("F") : semAcordo("F"),
                ", FC.BDREFFN, FC.BDREFFC"};
    if (prTag == "COMPFT")
        return {"COMPFT",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFCTOMADOR",
                "FTC",
                "BDREFTOMADOR",
                "BDDATAPGTOFT",
                jFTC,
                true,
                !prAcordo,
                prAcordo ? acordo("F") : semAcordo("F"),
                ", FTC.BDORDEM, FTC.BDREFTOMADOR, FTC.BDREFFC"};
    if (prTag == "FCINT")
        return {"FCINT",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFCINT",
                "FCINTV",
                "BDREFFN",
                "BDDATAPGTOFT",
                jFCI,
                false,
                !prAcordo,
                prAcordo ? acordoInt("FCINT") : semAcordo("FCINT"),
                ", FCINTV.BDREFFN, FCINTV.BDREFFC, FCINTV.BDCODCONTTI"};
    // FCTOMINT
    return {"FCTOMINT",
            TTipoFolha::tfNormal,
            "KRHF_EMP_TVERBAFCTOMINT",
            "FCTOMINTV",
            "BDREFTOMADOR",
            "BDDATAPGTOFT",
            jFCTI,
            true,
            !prAcordo,
            prAcordo ? acordoInt("FCTOMINT") : semAcordo("FCTOMINT"),
            ", FCTOMINTV.BDORDEM, FCTOMINTV.BDREFTOMADOR, FCTOMINTV.BDREFFC, FCTOMINTV.BDCODCONTTI"};
}

// The calculation kinds by tag; prAcordo selects the agreement-paid variant of a
// complementary kind (prTipoAcordo 1 or 3; 0 for the intermittent variant).
TTipoCalculo TipoCalculo(const std::string& prTag, int prRef, bool prAcordo, int prTipoAcordo, TDateTime prIni,
                         TDateTime prFim) {
    // A tag that matches none of the tests below ends in the FER definition rather than raising an
    // error, so a new kind needs its own test before that last return.
    const std::string r = IntSQL(prRef);
    // These four are the kinds that depend on the agreement arguments; the ones defined below
    // ignore them.
    if (prTag == "COMPFN" || prTag == "COMPFT" || prTag == "FCINT" || prTag == "FCTOMINT")
        return TipoCalculoComplementar(prTag, prRef, prAcordo, prTipoAcordo);
    // %A stands for the alias of the pay-item table. ABONFE and FER share this join, each with its
    // own alias.
    const std::string jFE =
        " join KRH_EMP_TFERIAS FE on FE.BDCODEMP = %A.BDCODEMP and FE.BDCODCOL = %A.BDCODCOL and "
        "FE.BDINIPERAQUISFE = %A.BDINIPERAQUISFE and FE.BDCODFE = %A.BDCODFE";
    // Takes the text by value, so the template itself stays unchanged and can serve a second
    // alias.
    auto comA = [](std::string w, const std::string& a) {
        for (size_t p; (p = w.find("%A")) != std::string::npos;) w.replace(p, 2, a);
        return w;
    };
    const std::string jInter =
        " join KRH_EMP_TINTERMITENTE INTER on INTER.BDCODEMP = %A.BDCODEMP and INTER.BDCODCOL = "
        "%A.BDCODCOL and INTER.BDCODCONTTI = %A.BDCODCONTTI";
    if (prTag == "FN")
        return {"FN",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFN",
                "FN",
                "BDREFFN",
                "BDDATAPGTOFN",
                " join KRHF_EMP_TFOLHANORMAL FOL on FOL.BDCODEMP = FN.BDCODEMP and FOL.BDCODCOL = FN.BDCODCOL and "
                "FOL.BDREFFN = FN.BDREFFN",
                false,
                true,
                "",
                ""};
    if (prTag == "FT")
        return {"FT",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBATOMADOR",
                "FT",
                "BDREFTOMADOR",
                "BDDATAPGTOFT",
                " join KRHF_EMP_TFOLHATOMADOR FOL on FOL.BDCODEMP = FT.BDCODEMP and FOL.BDCODCOL = FT.BDCODCOL and "
                "FOL.BDREFTOMADOR = FT.BDREFTOMADOR and FOL.BDORDEM = FT.BDORDEM",
                true,
                true,
                "",
                ", FT.BDORDEM"};
    if (prTag == "FAD")
        return {"FAD",
                TTipoFolha::tfAdSal,
                "KRHF_EMP_TVERBAAD",
                "FAD",
                "BDREFAD",
                "BDDATAPGTOFT",
                " join KRHF_EMP_TADSAL ADSAL on ADSAL.BDCODEMP = FAD.BDCODEMP and ADSAL.BDCODCOL = FAD.BDCODCOL and "
                "ADSAL.BDDATAAD = FAD.BDDATAAD",
                true,
                true,
                "",
                ", ADSAL.BDDATAAD"};
    // Restricted to headers with BDCALCFERA13 equal to 'FALSE'. The fragment ends in "and" because
    // the reference filter is on.
    if (prTag == "FAD13")
        return {"FAD13",
                TTipoFolha::tfAd13,
                "KRHF_EMP_TVERBAA13",
                "FA13",
                "BDREFA13",
                "BDDATAPGTOFT",
                " join KRHF_EMP_TA13SAL A13 on A13.BDCODEMP = FA13.BDCODEMP and A13.BDCODCOL = FA13.BDCODCOL and "
                "A13.BDREFA13 = FA13.BDREFA13",
                true,
                true,
                "  A13.BDCALCFERA13 = 'FALSE' and ",
                ""};
    if (prTag == "FC13")
        return {"FC13",
                TTipoFolha::tfComp13,
                "KRHF_EMP_TVERBAC13",
                "FC13",
                "BDREFC13",
                "BDDATAPGTOFT",
                " join KRHF_EMP_TC13SAL C13 on C13.BDCODEMP = FC13.BDCODEMP and C13.BDCODCOL = FC13.BDCODCOL and "
                "C13.BDREF13 = FC13.BDREF13 and C13.BDREFC13 = FC13.BDREFC13",
                true,
                true,
                "",
                ", C13.BDREF13"};
    if (prTag == "FA")
        return {"FA",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFA",
                "FA",
                "BDREF",
                "BDDATAFA",
                " join KRHF_EMP_TFOLHAAVULSA F on F.BDCODEMP = FA.BDCODEMP and F.BDCODCOL = FA.BDCODCOL and "
                "F.BDCODTCA = FA.BDCODTCA and F.BDDATAFA = FA.BDDATAFA",
                true,
                true,
                "",
                ", F.BDCODTCA, F.BDDATAFA"};
    // Joins the intermittent contract instead of a payroll header, which makes its start date
    // available as the first extra order column.
    if (prTag == "FNINT")
        return {"FNINT",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAINT",
                "FINT",
                "BDREFFN",
                "BDDATAPGTOFT",
                comA(jInter, "FINT"),
                false,
                true,
                "",
                ", INTER.BDDATAINISERVTI, FINT.BDCODCONTTI"};
    if (prTag == "FTINT")
        return {"FTINT",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBATOMINT",
                "FTOMINT",
                "BDREFTOMADOR",
                "BDDATAPGTOFT",
                comA(jInter, "FTOMINT"),
                true,
                true,
                "",
                ", INTER.BDDATAINISERVTI, FTOMINT.BDORDEM, FTOMINT.BDCODCONTTI"};
    // ABONFE and FER read the same table and are kept apart by BDQTDGOZOFE: zero or null comes
    // here, above zero goes to FER. Changing one test without the other would lose rows or count
    // them twice. The month also differs: here it is BDREFPAGABOFE, in FER the payment date within
    // the event month.
    if (prTag == "ABONFE")
        return {"ABONFE",
                TTipoFolha::tfNormal,
                "KRHF_EMP_TVERBAFE",
                "ABONFE",
                "BDREFPAGABOFE",
                "BDDATAPGTOFT",
                comA(jFE, "ABONFE"),
                true,
                false,
                " coalesce(FE.BDQTDGOZOFE, 0) = 0  and FE.BDREFPAGABOFE = " + r,
                ", FE.BDINIPERAQUISFE, FE.BDCODFE"};
    // FER
    return {"FER",
            TTipoFolha::tfFerias,
            "KRHF_EMP_TVERBAFE",
            "FER",
            "BDREFPAGABOFE",
            "BDDATAPGTOFT",
            comA(jFE, "FER"),
            true,
            false,
            " coalesce(FE.BDQTDGOZOFE, 0) > 0 AND FE.BDDATAPAGFE between " + DataSQL(prIni) + " and " + DataSQL(prFim) +
                " ",
            ", FE.BDINIPERAQUISFE, FE.BDCODFE"};
}

}  // namespace

// The order is by registration and then by identifier, ignoring case. Padding to 30 keeps the
// separator out of the comparison of registrations: unpadded, "12." would sort after "12-1."
// because '-' comes before '.', whereas with blanks "12" comes first. A registration longer than
// 30 is not cut. The strict "<" is required by the sort that uses this function.
bool TevtVerbasPadrao::CompararDemonstrativos(const TDemonstrativo* a, const TDemonstrativo* b) {
    auto chave = [](const TDemonstrativo* d) {
        std::string m = d->FMatricula;
        if (m.size() < 30) m.append(30 - m.size(), ' ');
        return UpperCase(m + "." + d->FId);
    };
    return chave(a) < chave(b);
}

// The query manager is created without an owner component, because the unique_ptr already releases
// it. A null or empty ReferenciaCalculo is stored as 0.
TevtVerbasPadrao::TevtVerbasPadrao(TComponent* AOwner)
    : TevtPadraoQDR(AOwner), FDaoVerbasRetifica1010(std::make_unique<TSQLMGR>(nullptr)) {
    // The calculation month, set by name by the manual generator and by the regeneration of a
    // termination (remuneration exclusion).
    PublishProperty(
        "ReferenciaCalculo", [this] { return Variant(FReferenciaCalculo); },
        [this](const Variant& v) { FReferenciaCalculo = v.IsNullOrEmpty() ? 0 : v.AsInteger(); });
}

TevtVerbasPadrao::~TevtVerbasPadrao() {
    LimpaVinculosCreditoTrab();
}

// Gives the prefix only when the event is S-2299, a termination date is set, its month equals
// FReferenciaCalculo and the reason is not in the list. The reason is compared as a number, so
// "02" counts as 2 and receives the prefix, while "11" does not. An empty or non-numeric reason
// becomes 0, which is not in the list either.
std::string TevtVerbasPadrao::GetComplementoDemonstrativo() {
    static const std::vector<int> cSemPrefixo = {11, 12, 13, 25, 28, 29, 30, 34, 99};
    const int wMotivo = StrToIntDef(Trim(FMotivoDesligamento), 0);
    if (FDataRescisao > 0 && RefDe(FDataRescisao) == FReferenciaCalculo &&
        std::find(cSemPrefixo.begin(), cSemPrefixo.end(), wMotivo) == cSemPrefixo.end() &&
        FTipoArquivoeSocial == taesS2299Deslig)
        return "RESC_";
    return "";
}

bool TevtVerbasPadrao::DeveExportarRubrica(const std::string&) {
    return true;
}
bool TevtVerbasPadrao::PodeIniciarProcessoVerbas() {
    return true;
}
// Does nothing at this level; MontarDemonstrativos calls it just before the F13 reading, so an
// apportionment placed here is ready when those rows are read.
void TevtVerbasPadrao::CalcularRateio13() {}

// The inherited answer is obtained first on every path and can only be narrowed. Periodic events
// and the two termination types take it as it is; other events also need the termination to fall
// in the calculation month.
bool TevtVerbasPadrao::PodeExportar(bool prDeveOlharSemExpInicial) {
    const bool w = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    if (FPeriodico || FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino) return w;
    return w && RefDe(FDataRescisao) == FReferenciaCalculo;
}

TDateTime TevtVerbasPadrao::GetDataEnviarEvt() {
    if (FPeriodico) return DataEnviarMesReferencia(*this);
    return TevtPadraoQDR::GetDataEnviarEvt();
}

// Works on the generator received, not on this object, so the rule can be applied to another event
// class.
TDateTime TevtVerbasPadrao::DataEnviarMesReferencia(TevtPadraoQDR& prGerador) {
    const int wRef = prGerador.GetRefEvento();
    // The call names TevtPadraoQDR explicitly. Going through the overriding GetDataEnviarEvt would
    // lead a periodic event back to this function without end.
    if (wRef <= 0) return prGerador.TevtPadraoQDR::GetDataEnviarEvt();
    // This exception must be tested before the general rule, which would answer 1 July 2021 for
    // the same reference.
    if (wRef == 202107 && prGerador.GetEmpresaPFGrupo3(EncodeDate(2021, 7, 1))) return EncodeDate(2021, 7, 19);
    // The reference is split into year and month: 202405 gives 202405 / 100 = 2024 and 202405 %
    // 100 = 5, hence 1 May 2024.
    return EncodeDate(wRef / 100, wRef % 100, 1);
}

TVersaoLayout TevtVerbasPadrao::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

// The identifier the S-1010 events declare their pay items under: a demonstrative naming its
// items under any other is refused by the government as naming items of no table.
std::string TevtVerbasPadrao::GetIdeTabRubrica() {
    // The code is filled with zeros on the left up to six digits: 42 gives "ZQ000042". A longer
    // code is kept whole, so 1234567 gives "ZQ1234567".
    std::string w = std::to_string(GetCodPersonalizacao());
    if (w.size() < 6) w.insert(0, 6 - w.size(), '0');
    return "ZQ" + w;
}

// Reads the company from the loaded data, not from FCodigoEmpresa; 0 means that no company data is
// loaded.
int TevtVerbasPadrao::CodigoEmpresaEvento() const {
    return FDadosEmpresa ? FDadosEmpresa->BDCODEMP : 0;
}

// The path for rows read for one contract alone. Rows taken from a company block skip it and enter
// directly at MontaCalculo, so anything both paths need belongs there.
void TevtVerbasPadrao::LerCalculo(TSQLMGR& prQuery, const std::string& prSQL, TTipoFolha prTipo,
                                  const std::string& prFlag, bool prComplementar) {
    prQuery.CommandText(prSQL, eaNone);
    MontaCalculo(prQuery, prTipo, prFlag, prComplementar);
}

void TevtVerbasPadrao::MontaCalculo(TSQLMGR& prQuery, TTipoFolha prTipo, const std::string& prFlag,
                                    bool prComplementar) {
    // In the calls made by MontarDemonstrativos this is true just for agreement-paid readings.
    // Complementary payrolls without an agreement go to the ordinary list, in spite of the
    // parameter's name.
    if (prComplementar)
        MontarListaDemonstrativosComplementares(prQuery, prTipo);
    else
        MontarListaDemonstrativos(prQuery, prTipo);
    // Takes the same query after the demonstratives were built from it, so the audit covers the
    // rows of the reading just done.
    DadosCalcInconf(FTipoArquivoeSocial, prQuery, prFlag);
}

void TevtVerbasPadrao::MontarDemonstrativos(TDateTime prDataRescisao) {
    // What an earlier build left is dropped before anything is read; otherwise a second call on
    // the same object would add its demonstratives to the old ones.
    FVinculoConv.clear();
    FDemonstrativosList.clear();
    FDemonstrativos.Clear();
    FListaDemonstrativosRRA.Clear();
    IdeDmDev().Clear();
    ScriptDemonstrativos()->Clear();
    FScriptIds.Clear();
    // The audit rows are those of this build only, numbered from 1 for the event.
    FSLVerDemonsCalc.Clear();
    FSequencialCalc = 0;
    FCodigosContratos.clear();
    // Reset with the lists above, so that it does not keep pointing at a pay item of the previous
    // build.
    FRubricaINSSFerias = nullptr;
    LimpaVinculosCreditoTrab();
    // Zero means "not informed" and keeps the termination date already held.
    if (prDataRescisao > 0) FDataRescisao = prDataRescisao;
    FDataEventoDemonstrativos = GetDataEvento();
    const int wRef = GetRefEvento();
    CarregaListaVerbasPensao();
    // For the termination events the pay-item table is brought up to date before the calculations
    // are read.
    if (FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino) AtualizarTabelaRubricas();
    FVincDeslAdm = GetVinculosEmpresa(FCodigoEmpresa, FCodigoColaborador, wRef);

    // The loaded company data must belong to the company of the event. If it does not, or if there
    // is no contract code, the whole reading of payrolls is skipped and just the third-party step
    // below may add demonstratives.
    if (FCodigoEmpresa > 0 && FDadosEmpresa && FCodigoEmpresa == FDadosEmpresa->BDCODEMP && FCodigoColaborador > 0) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->SetCompentencia(wRef);
        int a, m, d;
        DecodeDate(GetDataEvento(), a, m, d);
        // First and last day of the month of the event date: 17 February 2024 gives 1 to 29
        // February. The range is used by FER, while the other kinds work with wRef.
        const TDateTime wIni = EncodeDate(a, m, 1), wFim = EncodeDate(a, m, DaysInMonth(a, m));
        // Reads one kind from start to finish. The SQL text is built by an inner function called
        // on demand, so a kind already held for the block does not build it again.
        auto ler = [&](const std::string& prTag, bool prAcordo = false, int prTipoAcordo = 0) {
            const TTipoCalculo t = TipoCalculo(prTag, wRef, prAcordo, prTipoAcordo, wIni, wFim);
            auto texto = [&] {
                return getSqlCalculos(t.Tipo, "'" + std::string(t.Tag) + "' BDTIPO", t.Alias, t.Referencia, t.DataFolha,
                                      GetFiltroPeriodico(t.Tabela, t.Alias), t.Join, t.CC, t.CC, t.Where, t.FiltroRef,
                                      t.Ordem);
            };
            if (FCalculosEmpresa) {
                // A company run: the kind's rows of a block of contracts, read once for the block.
                const std::string wChave = prTag + "|" + std::to_string(prAcordo) + "|" + std::to_string(prTipoAcordo) +
                                           "|" + std::to_string(wRef) + "|" + std::to_string(FCodigoEmpresa) + "|" +
                                           FEmpresas;
                const std::string& wBloco = FCalculosEmpresa->Texto(wChave, [&] {
                    // The flag is on just while the text for the block is being built. The guard
                    // turns it off even if building raises, so a later single-contract text is not
                    // affected. Its name hides the outer wFim date, which is harmless here because
                    // t was already filled with the dates.
                    FTextoDoBloco = true;
                    TAoSair wFim([this] { FTextoDoBloco = false; });
                    return texto();
                });
                // With a block text the function returns whether or not this contract has rows,
                // which avoids a query per contract to find nothing. An empty text means the block
                // cannot serve the kind, and the single reading below is used.
                if (!wBloco.empty()) {
                    if (FCalculosEmpresa->PodeTerLinhas(wBloco, t.Tabela, t.Alias, FEmpresas, t.Referencia, wRef) &&
                        FCalculosEmpresa->Carrega(wBloco, wRef, FCodigoColaborador, *q))
                        MontaCalculo(*q, t.Tipo, prTag, prAcordo);
                    return;
                }
            }
            LerCalculo(*q, texto(), t.Tipo, prTag, prAcordo);
        };
        // The annual calculation reads F13 alone; none of the monthly kinds is mixed with it.
        if (FApuracaoAnual) {
            CalcularRateio13();
            LerCalculo(*q, GetSqlApuracaoAnual13(), TTipoFolha::tf13, "F13", false);
        } else {
            // For S-1200 the normal kinds are left out when there is a reintegration in the month,
            // but FC13 and the complementary kinds are still read. The two termination events read
            // the normal kinds without asking about reintegration.
            const bool wNormais =
                (!GetReintegracao(FCodigoEmpresa, FCodigoColaborador, wRef) && FTipoArquivoeSocial == taesS1200Remun) ||
                FTipoArquivoeSocial == taesS2299Deslig || FTipoArquivoeSocial == taesS2399TSVTermino;
            if (wNormais)
                for (const char* t : {"FN", "FT", "FAD", "FAD13"}) ler(t);
            ler("FC13");
            // Cleared at this point and not at the start of the build, so nothing left in them by
            // the readings from FN to FC13 reaches the complementary kinds.
            FRubricaManual = false;
            FVerbaComp13FN = Currency();
            for (const char* t : {"COMPFN", "COMPFT", "FCINT", "FCTOMINT", "FA"}) ler(t);
            if (FTipoArquivoeSocial != taesS2399TSVTermino) {
                // Each call selects a single agreement type, so both are needed, and type 3 enters
                // the lists before type 1. S-2399 has no agreement-paid readings.
                ler("COMPFN", true, 3);
                ler("COMPFN", true, 1);
                ler("COMPFT", true, 3);
                ler("COMPFT", true, 1);
            }
            if (FTipoArquivoeSocial != taesS2399TSVTermino) {
                if (wNormais) {
                    ler("FNINT");
                    ler("FTINT");
                }
                // One call is enough for each intermittent kind, since its condition covers types
                // 1 and 3 together.
                ler("FCINT", true);
                ler("FCTOMINT", true);
                ler("ABONFE");
                if (!GetExportarProd()) ler("FER");
            }
        }
        // Must wait until every kind was read, because the item able to absorb a negative value
        // may come from a later kind.
        CompensaNegativos();
        VerificaRubricaPrevCompl();
    }
    if (!FApuracaoAnual) LerCalculosTerceiro();
    // Done after the third-party step so that its demonstratives are ordered too. The stable sort
    // keeps the reading order between equal keys; afterwards each demonstrative orders its own
    // content.
    std::stable_sort(FDemonstrativosList.begin(), FDemonstrativosList.end(), CompararDemonstrativos);
    for (TDemonstrativo* d : FDemonstrativosList) d->Ordenar();
}

// Empty at this level: the point where an event that also pays third parties adds their
// demonstratives. It is not called in the annual calculation.
void TevtVerbasPadrao::LerCalculosTerceiro() {}

// Tries to offset each negative pay item within the list of its own link and removes those that
// GetVerbaCompensar reports as absorbed. A negative item that cannot be offset stays in the list.
void TevtVerbasPadrao::CompensaNegativos() {
    auto passa = [&](TListaChaveada<TRubrica>& prLista, int prPeriodo) {
        for (int i = 0; i < prLista.Count();) {
            TRubrica* r = prLista[i];
            if (r->FValor < Currency() && GetVerbaCompensar(r, prLista, prPeriodo))
                prLista.Remove(r->FCodigoRubrica);  // the item that moved into its place is examined next
            else
                ++i;
        }
    };
    // The items of the month itself are passed with period -1, which tells them apart from those
    // of a complementary period.
    for (TDemonstrativo* d : FDemonstrativosList)
        for (TEstabelecimento* e : d->FEstabelecimentosList)
            for (TVinculo* v : e->FVinculosList) passa(v->FRubricasList, -1);
    for (TDemonstrativo* d : FDemonstrativosList)
        for (TComplementar* c : d->FComplementaresList)
            for (TPeriodo* p : c->FPeriodosList) {
                // Skips the separator at position 4: "2024-05" gives "2024" + "05" = 202405. The
                // text needs at least five characters, since substr raises when it starts beyond
                // the end; text that is not a number gives 0.
                const int wPeriodo = StrToIntDef(p->FReferencia.substr(0, 4) + p->FReferencia.substr(5, 2), 0);
                for (TEstabelecimento* e : p->FEstabelecimentosList)
                    for (TVinculo* v : e->FVinculosList) passa(v->FRubricasList, wPeriodo);
            }
}

void TevtVerbasPadrao::AfterGravaXMLBanco() {
    // Inside the event's unit of work: a failure of any of these writes raises, and the event
    // row is not kept either, so that the ids sent and the ids stored never disagree.
    FScriptIds.Executar();
    // Without an event code there is no event row to which the identifiers could be tied.
    if (FCodigoEvento > 0) GravaIdsEvento();
    GravaDadosCalcInconf();
}

void TevtVerbasPadrao::GravaIdsEvento() {
    // A demonstrative of a third party has no contract code, so the third party's code takes its
    // place in the same column.
    const int wCol = FCodigoColaborador > 0 ? FCodigoColaborador : FCodigoTerceiro;
    TScriptParametrizado s;
    // The match uses all four columns, so storing the same event again finds the existing row
    // instead of creating a duplicate.
    for (const TDemonstrativo* d : FDemonstrativosList)
        s.Add(
            "update or insert into KRH_ESOCIAL_TDMDEVREMUN (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO) "
            "values (?, ?, ?, ?) matching (BDCODEMP, BDCODCOL, BDCODEVT, BDIDDEMONSTRATIVO)",
            {Variant(FCodigoEmpresa), Variant(wCol), Variant(FCodigoEvento), Variant(d->FId)});
    s.Executar();
}

// Runs the S-1010 generator for a single pay item, lending it this event's cache, progress bar and
// inconsistency list so that its messages appear with those of the event. The generator exists
// just for this call.
void TevtVerbasPadrao::GerarRubricaS1010(const TPedidoRubricaS1010& p) {
    auto g = std::make_unique<TevtTabRubricaDorva>(this);
    g->SetCodigoEmpresa(FCodigoEmpresa);
    g->SetCodigoColaborador(FCodigoColaborador);
    g->SetCodVerba(p.CodVerba);
    // A request without a date takes the date of the event being built.
    g->SetDataEvento(p.DataEvento > 0 ? p.DataEvento : GetDataEvento());
    g->SetDadosCache(GetDadosCache());
    g->SetExportacaoInicial(FExportacaoInicial);
    g->SetBarraProgressao(FBarraProgressao);
    g->SetInconsistencia(FInconformidade);
    g->SetIncVerbaNegat(p.IncVerbaNegat);
    g->Set_TpRubrInversa(p.TpRubrInversa ? 1 : 0);
    g->SetVerbaSendoIncluidaPorControleInterno(p.ControleInterno);
    // A manual pay item brings its description, nature and type in the request. The table
    // identifier comes from the same function the demonstratives use, so both name the item under
    // one table, and the incidence codes are constant.
    if (p.RubricaManual) {
        g->SetRubricaManual(true);
        g->SetNatRubr(p.NatRubr);
        g->Set_IdeTabRubr(GetIdeTabRubrica());
        g->Set_IniValid(std::to_string(FDadosEmpresa ? FDadosEmpresa->BDREFINITABELA : 0));
        g->Set_CodRubr(p.CodRubr);
        g->Set_DscRubr(p.DscRubr);
        g->Set_TpRubr(p.TpRubr);
        g->Set_CodIncCP("00");
        g->Set_CodIncIRRF("9");
        g->Set_CodIncFGTS("00");
        g->Set_CodIncSIND("00");
        g->Set_CodIncPIS("00");
    }
    // Passes true only for a request that is neither internal control nor inverse type; internal
    // control gives false whatever the inverse flag says.
    g->ExecuteTabela(p.ControleInterno ? false : !p.TpRubrInversa);
}

// Rectifies one pay item through a generator of its own. The caller's prMarcas is lent by address
// and must stay alive until the call returns.
void TevtVerbasPadrao::ExecutarRetifica1010(TDAOFactory& prMarcas, int prCodVer) {
    auto g = std::make_unique<TevtTabRubricaDorva>(this);
    g->SetCodigoEmpresa(FCodigoEmpresa);
    g->SetCodigoColaborador(FCodigoColaborador);
    g->SetCodVerba(prCodVer);
    g->SetDataEvento(GetDataEvento());
    g->SetDadosCache(GetDadosCache());
    g->SetExportacaoInicial(FExportacaoInicial);
    g->SetBarraProgressao(FBarraProgressao);
    g->SetInconsistencia(FInconformidade);
    g->Retifica1010(&prMarcas);
}

// Unlike GerarRubricaS1010, no pay item is set, so the run is not tied to a single code. The event
// date must already be settled, as it is passed to the generator.
void TevtVerbasPadrao::AtualizarTabelaRubricas() {
    auto g = std::make_unique<TevtTabRubricaDorva>(this);
    g->SetCodigoEmpresa(FCodigoEmpresa);
    g->SetCodigoColaborador(FCodigoColaborador);
    g->SetDataEvento(GetDataEvento());
    g->SetExportacaoInicial(FExportacaoInicial);
    g->SetBarraProgressao(FBarraProgressao);
    g->SetInconsistencia(FInconformidade);
    g->ExecuteTabela(true);
}

// Works for the company received, which may differ from FCodigoEmpresa, and uses today's date
// instead of the event date.
void TevtVerbasPadrao::ExecutarS1020(int prCodEmp) {
    auto g = std::make_unique<TevtTabLotacaoDorva>(this);
    g->SetCodigoEmpresa(prCodEmp);
    g->SetDataEvento(Date());
    g->ExecuteTabela(false);
}
