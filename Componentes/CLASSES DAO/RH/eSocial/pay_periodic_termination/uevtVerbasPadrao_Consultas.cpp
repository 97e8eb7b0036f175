// The calculation queries of the pay-item events: one SELECT per calculation kind over its
// pay-item table and header, all giving the same named columns so that one builder reads
// every kind; the annual 13th salary; the pension pay items.
#include <utility>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uFragmentosDemonstrativos.h"
#include "uFragmentosSQL.h"
#include "uevtVerbasPadrao.h"

namespace {

// The search is case-sensitive and compares the quotes too, so "'FA'" is found in a text holding
// 'FA' but not in one holding only 'FAD'. getSqlCalculos relies on this to tell the kinds apart.
bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// The Simples indicator of one activity source X (flags read as 'FALSE' when null).
std::string RegraSimples(const std::string& x) {
    // A source brought in by a left join may have no row; its flags are then null, read as
    // 'FALSE', and the comparisons below never turn unknown.
    auto f = [&](const char* c) { return "coalesce(" + x + "." + c + ", 'FALSE')"; };
    const std::string wOutros = "(" + f("BDCOMERCIO") + " = 'TRUE' or " + f("BDINDUSTRIA") + " = 'TRUE' or " +
                                f("BDANEXOIII") + " = 'TRUE' or " + f("BDANEXOV") + " = 'TRUE' or " + f("BDANEXOVI") +
                                " = 'TRUE')";
    // Annex IV alone gives 2, annex IV with another activity 3, other activities alone 1, and no
    // activity null. With BDANEXOIV and BDCOMERCIO both 'TRUE', the first branch fails on its
    // "not" and the second yields 3.
    return "case when " + f("BDANEXOIV") + " = 'TRUE' and not " + wOutros + " then 2 when " + f("BDANEXOIV") +
           " = 'TRUE' and " + wOutros + " then 3 when " + f("BDANEXOIV") + " = 'FALSE' and " + wOutros +
           " then 1 else null end";
}

// The row of a monthly table of company prEmp in force at prRef ("join ... on" condition).
std::string NoMes(const std::string& prAlias, const std::string& prTabela, const std::string& prEmp,
                  const std::string& prRef) {
    // prEmp is placed both outside and inside the subquery over alias X, so it must be an
    // expression of the outer query that does not itself use X. Where nothing matches, a left join
    // keeps the main row with nulls, while an inner join drops it.
    return prAlias + ".BDCODEMP = " + prEmp + " and " + prAlias +
           ".BDREFEMP = " + RefEmVigorSQL(prTabela, "X", "BDREFEMP", "X.BDCODEMP = " + prEmp, prRef);
}

// The header alias (first) and the column suffix (second) of the pay-item table A.
std::pair<std::string, std::string> AliasesDaTabela(const std::string& A, TTipoFolha prTipoCalc, bool wFerias,
                                                    bool wAvulsa) {
    // Both start as the item table's alias, which already suits the plain kinds: FN stays FN in
    // both, so its value column becomes FN.BDVALVFN. The two chains below are separate because
    // header and suffix follow different rules.
    std::string H = A, S = A;
    if (wFerias)
        H = "FE";
    else if (wAvulsa)
        H = "F";
    else if (prTipoCalc == TTipoFolha::tfAdSal)
        H = "ADSAL";
    else if (prTipoCalc == TTipoFolha::tfAd13)
        H = "A13";
    else if (prTipoCalc == TTipoFolha::tfComp13)
        H = "C13";
    // Apart from vacations, the table name is tested before the calculation type. The three
    // complementary tables share the suffix FC, so FTC gives FTC.BDVALVFC. The FA kind has no
    // branch of its own and falls through to the other tests, keeping the table name if none
    // matches.
    if (wFerias)
        S = "FE";
    else if (A == "FTOMINT")
        S = "FT";
    else if (A == "FINT")
        S = "FN";
    else if (A == "FTC" || A == "FCINTV" || A == "FCTOMINTV")
        S = "FC";
    else if (prTipoCalc == TTipoFolha::tfAdSal)
        S = "AD";
    else if (prTipoCalc == TTipoFolha::tfAd13)
        S = "A13";
    else if (prTipoCalc == TTipoFolha::tfComp13)
        S = "C13";
    return {H, S};
}

// The order of the calculation (the service taker's allocation order), by kind.
std::string ColunaOrdem(const std::string& A, const std::string& H, TTipoFolha prTipoCalc, bool wFerias, bool wAvulsa) {
    // The first match decides, so the order of the tests matters: the tables answered with null
    // come before the FA kind. The result is an SQL expression, the word null included, which the
    // caller names BDORDEM.
    if (wFerias) return "FE.BDORDEM";
    if (A == "FN" || A == "FC" || A == "FCINTV" || A == "FINT") return "null";
    if (wAvulsa) return "F.BDORDEM";
    if (prTipoCalc == TTipoFolha::tfAdSal || prTipoCalc == TTipoFolha::tfAd13 || prTipoCalc == TTipoFolha::tfComp13)
        return H + ".BDORDEM";
    return A + ".BDORDEM";
}

// The payment date of the calculation, by kind.
std::string ColunaDataFolha(const std::string& A, TTipoFolha prTipoCalc, const std::string& prCampoDATAFOLHA,
                            bool wFerias, bool wAvulsa) {
    // The aliases used here must come from the join fragments handed to getSqlCalculos, since its
    // own literal joins do not define them. The intermittent tables are tested before the FA kind
    // and so take INTER.BDDATAPAGTI even when both apply.
    if (wFerias) return "FE.BDDATAPAGFE";
    if (A == "FINT" || A == "FTOMINT") return "INTER.BDDATAPAGTI";
    if (wAvulsa) return "F.BDDATAFA";
    if (A == "FCTOMINTV") return "FCTOMINT.BDDATAPAGFC";
    if (A == "FC" || A == "FTC") return "F.BDDATAPAGFC";
    if (A == "FCINTV") return "FCINT.BDDATAPAGFC";
    if (prTipoCalc == TTipoFolha::tfAdSal) return "ADSAL.BDDATAAD";
    if (prTipoCalc == TTipoFolha::tfAd13) return "A13.BDDATAPGTOA13";
    if (prTipoCalc == TTipoFolha::tfComp13) return "C13.BDDATAPGTOC13";
    // This last case alone reads prCampoDATAFOLHA; for the kinds above the argument has no effect.
    return "FOL." + prCampoDATAFOLHA;
}

// The columns only some kinds have: the complementary payrolls' kind, references, agreement
// and RRA process, the advance's date, the vacation's keys, the 13th-salary complement's net.
std::string ColunasDoTipo(const std::string& A, TTipoFolha prTipoCalc, bool wFerias) {
    const bool wFC = A == "FC" || A == "FTC";
    const bool wIntComp = A == "FCINTV" || A == "FCTOMINTV";
    std::string s;
    // Each piece starts with its own comma, so the list it is appended to must not end with one,
    // and an empty result still leaves a valid select.
    if (wFC) s += ", F.BDCODTIPOFC";
    if (A == "FCINTV") s += ", FCINT.BDCODTIPOFC";
    if (A == "FCTOMINTV") s += ", FCTOMINT.BDCODTIPOFC";
    if (prTipoCalc == TTipoFolha::tfAdSal) s += ", ADSAL.BDDATAAD";
    if (wFerias) s += ", FE.BDINIPERAQUISFE, FE.BDCODFE";
    if (prTipoCalc == TTipoFolha::tfComp13) s += ", C13.BDREF13, C13.BDLIQUIDO";
    // BDREFCALC gives the complemented month one name across the complementary tables: it is
    // BDREFFN for FC and FCINTV, and BDREFTOMADOR for FTC and FCTOMINTV.
    if (A == "FC") s += ", FC.BDREFFN BDREFCALC, F.BDREFFC, F.BDREFVINCFN, F.BDVERCALCRRA, F.BDLIQUIDO";
    if (A == "FTC") s += ", F.BDREFTOMADOR BDREFCALC, F.BDREFFC, F.BDREFVINCFN, F.BDVERCALCRRA, F.BDLIQUIDO";
    // The literal 0 keeps BDREFVINCFN present for the intermittent complements, so the same field
    // name can be read for them as for FC and FTC.
    if (A == "FCINTV") s += ", FCINTV.BDREFFN BDREFCALC, FCINT.BDREFFC, 0 BDREFVINCFN";
    if (A == "FCTOMINTV") s += ", FCTOMINTV.BDREFTOMADOR BDREFCALC, FCTOMINT.BDREFFC, 0 BDREFVINCFN";
    if (wFC || wIntComp)
        s += ", AC.BDCODACCONV, TP.BDTPACCONV, AC.BDDTACCONV, AC.BDCOMPACCONV, AC.BDDTPGTOBRICONV, AC.BDDSC, "
             "AC.BDDTEFACCONV";
    // Each RRA field is chosen separately, the agreement's value first and the header's when that
    // is null. A null AC.BDNUMPROCESSO falls back to F even if AC.BDTIPOPROCESSO is filled; an
    // empty string is not null here and is kept.
    if (wFC)
        s += ", coalesce(AC.BDTIPOPROCESSO, F.BDTIPOPROCESSO) BDTIPOPROCESSO, coalesce(AC.BDNUMPROCESSO, "
             "F.BDNUMPROCESSO) BDNUMPROCESSO, coalesce(AC.BDDESCRRA, F.BDDESCRRA) BDDESCRRA, "
             "coalesce(AC.BDTOTALDESPJDC, F.BDTOTALDESPJDC) BDTOTALDESPJDC";
    return s;
}

}  // namespace

// The text is spliced into both select lists just before the case that gives BDMATRICULA, so a
// non-empty result has to end with a comma.
std::string TevtVerbasPadrao::GetCamposPeriodico() {
    return "";
}

// Supplies the aliases COL2, RESC, FGTS2 and OC that both select lists read. It builds on EMP, so
// it must follow a from clause that defines it. The inner joins restrict the rows to the worker in
// FCodigoColaborador, while termination and FGTS data may be missing and come back null.
std::string TevtVerbasPadrao::GetFiltroPeriodico(const std::string& prTabela, const std::string& prApelido) {
    const std::string a = prApelido;
    // The FGTS row is looked up at the event's reference and not at the pay item's own month, so
    // items of different months read the same BDCATEGORIAESOCIAL.
    const std::string wRef = IntSQL(GetRefEvento());
    return " join " + prTabela + " " + a + " on " + a + ".BDCODEMP = EMP.BDCODEMP and " + a +
           ".BDCODCOL = " + IntSQL(FCodigoColaborador) + " join KRH_EMP_TCOLCON COL2 on COL2.BDCODEMP = " + a +
           ".BDCODEMP and COL2.BDCODCOL = " + a + ".BDCODCOL" +
           " left outer join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = COL2.BDCODEMP and RESC.BDCODCOL = "
           "COL2.BDCODCOL"
           " left outer join KRHF_EMP_TCOLCON_FGTSGPS FGTS2 on FGTS2.BDCODEMP = COL2.BDCODEMP and FGTS2.BDCODCOL = "
           "COL2.BDCODCOL and FGTS2.BDREFCOL = " +
           RefEmVigorSQL("KRHF_EMP_TCOLCON_FGTSGPS", "X", "BDREFCOL",
                         "X.BDCODEMP = COL2.BDCODEMP and X.BDCODCOL = COL2.BDCODCOL", wRef) +
           " left outer join KRH_BASE_TOCORRENCIAFGTS OC on OC.BDCODIGO = FGTS2.BDOCORRENCIACOL ";
}

// Returns the text without running it. prSQLFiltro and prJoinCalculo must together define the item
// table's alias, the header aliases and COL2, RESC, FGTS2 and OC. The fragments are joined in as
// they stand, so their spacing, commas and trailing "and" are the caller's matter.
std::string TevtVerbasPadrao::getSqlCalculos(TTipoFolha prTipoCalc, const std::string& prTipoCalculo,
                                             const std::string& prTabCalculo, const std::string& prCampoReferencia,
                                             const std::string& prCampoDATAFOLHA, const std::string& prSQLFiltro,
                                             const std::string& prJoinCalculo, bool prVerificaCC, bool prAddJoinHist,
                                             const std::string& prWhereAux, bool prAplicaFiltroReferencia,
                                             const std::string& prOrderbyAux) {
    const std::string A = prTabCalculo;
    // The kind is recognised by the literal inside the select expression, not by a separate
    // argument; changing a literal in a caller therefore also changes the header, suffix and date
    // column chosen here.
    const bool wFerias = Contem(prTipoCalculo, "'ABONFE'") || Contem(prTipoCalculo, "'FER'");
    const bool wAvulsa = Contem(prTipoCalculo, "'FA'");
    const auto [H, S] = AliasesDaTabela(A, prTipoCalc, wFerias, wAvulsa);
    // This is not always H: for a 13th-salary advance H is A13, yet the demonstrative's reference
    // is read from the item table itself.
    const std::string wRefDem = (wFerias ? "FE" : wAvulsa ? "F" : prTipoCalc == TTipoFolha::tfAdSal ? "ADSAL" : A);
    const bool wIntComp = A == "FCINTV" || A == "FCTOMINTV";
    const std::string wRef = IntSQL(GetRefEvento());
    const std::string wEmp = IntSQL(FCodigoEmpresa);
    const std::string wTemLotacao = "coalesce(EMPLOT.BDCODLOTACAO, EMP.BDCODLOTACAO, '') <> ''";
    // A complement of an agreement of kind 3 reads the company's and the service taker's data of
    // the month it complements; every other kind those in force at the event.
    const bool wComplAcordo3 = prTipoCalc == TTipoFolha::tfNormal &&
                               (Contem(prTipoCalculo, "COMPFN") || Contem(prTipoCalculo, "COMPFT")) &&
                               Contem(prWhereAux, "BDCODTIPOFC = 3");
    // Holds either a column or a number. With A = FTC and prCampoReferencia = BDREFTOMADOR, an
    // agreement complement compares with FTC.BDREFTOMADOR row by row; otherwise the event's
    // reference is one fixed value. The agreement is detected by the exact text "BDCODTIPOFC = 3",
    // spacing included.
    const std::string wRefDados = wComplAcordo3 ? A + "." + prCampoReferencia : wRef;
    // One flag governs both the TPCC and GPSTOM columns and the joins of JoinsTomador. They must
    // stay under the same condition, or the select would name aliases that are not joined.
    const bool wTomador = prAddJoinHist || prVerificaCC;
    const bool wTransferencia = FTipoArquivoeSocial == taesS1200Remun || FTipoArquivoeSocial == taesS1210Pgtos ||
                                FTipoArquivoeSocial == taesS2299Deslig;
    // The group has to be loaded before it is compared with the remembered one and passed to
    // ColunasVinculoTransferido.
    if (wTransferencia && FEmpresas.empty()) BuscaEmpresas();
    // Whether the group has transfers is asked once per generator and group.
    if (wTransferencia && FGrupoTransferencias != FEmpresas) {
        FGrupoTemTransferencias = verbas::GrupoTemTransferencias(FEmpresas);
        FGrupoTransferencias = FEmpresas;
    }

    std::string s = "select " + prTipoCalculo + ", " + A + ".BDCODEMP, " + A + ".BDCODCOL, ";
    if (wTransferencia)
        s += verbas::ColunasVinculoTransferido(H, prCampoReferencia, FEmpresas, FGrupoTemTransferencias);
    s += A + ".BDCODVER, " + A + ".BDREFAUXV" + S + " BDREFAUXV, " + A + ".BDREFV" + S + " BDREFVR, " + A + ".BDVALV" +
         S +
         " BDVAL, VER.BDCLAVER, VERR.BDTIPOREFVER, coalesce(VERR.BDPERCHEVER, 0) BDHEVER, "
         "EMPPAR.BDCALCC13NAFNEMP, EMPPAR.BDDESCCOMPL13NEG, RUB.BDCHAVE, ";
    // A row of a service taker whose establishment or tax unit is set goes to the service taker's.
    const std::string wTomLot = verbas::cTomadorComLotacao;
    // Null and empty both count as not set, so the establishment comes from the service taker,
    // then from the worker's company, then from the head office.
    s += "case ";
    if (wTomador) s += "when coalesce(TPCC.BDCODESTAB, '') <> '' then TPCC.BDCODESTAB ";
    s += "when coalesce(EMPLOT.BDCODESTAB, '') <> '' then EMPLOT.BDCODESTAB else MAT.BDCODESTAB end BDINSCLOTACAO, ";
    s += "case ";
    if (wTomador) s += "when " + wTomLot + " then TPCC.BDCODLOTACAO ";
    s += "when coalesce(EMPLOT.BDCODLOTACAO, '') <> '' then EMPLOT.BDCODLOTACAO else MAT.BDCODLOTACAO end "
         "BDCODLOTACAO, ";
    // Uses the same service-taker test as BDCODLOTACAO above, so that the type and the code
    // describe the same owner: 3 for the service taker, 2 for a company with its own tax unit, 1
    // for the head office's.
    s += "case ";
    if (wTomador) s += "when " + wTomLot + " then 3 ";
    s += "when " + wTemLotacao + " then 2 else 1 end BDTIPOESTAB, ";
    // Simples: a service taker's own activities, or the head office's when it keeps no data of
    // its own; else the company's (with a tax unit of its own) or the head office's.
    s += "case ";
    // The annual run leaves this branch out, so a service taker's rows then take the company's or
    // the head office's indicator.
    if (wTomador && !FApuracaoAnual)
        s += "when coalesce(TPCC.BDCODTPCC, 0) > 0 then (case when GPSTOM.BDDADCADTOM = 0 and GPSTOM.BDDADPERTOM = 0 "
             "then " +
             RegraSimples("GPSAM") + " else " + RegraSimples("GPSTOM") + " end) ";
    s += "when " + wTemLotacao + " then " + RegraSimples("GPSA") + " else " + RegraSimples("GPSAM") +
         " end BDINDSIMPLES, ESOC.BDCODCLATRI, ";
    s += wRefDem + "." + prCampoReferencia +
         " BDREFDEMONSTRATIVO, null BDDATASERV, 0 BDCODSERV, "
         "FGTS2.BDCATEGORIAESOCIAL, ";
    s += ColunaOrdem(A, H, prTipoCalc, wFerias, wAvulsa) + " BDORDEM, ";
    s += ColunaDataFolha(A, prTipoCalc, prCampoDATAFOLHA, wFerias, wAvulsa) + " BDDATAFOLHA, ";
    if (wAvulsa) s += "F.BDCODTCA, ";
    s += (A == "FINT" || A == "FTOMINT") ? "INTER.BDDATAINISERVTI, " : "null BDDATAINISERVTI, ";
    if (A == "FINT" || A == "FTOMINT" || wIntComp)
        s += A + ".BDCODCONTTI, ";
    else
        s += "'' BDCODCONTTI, ";
    s += GetCamposPeriodico();
    // Category 901 or 401, or a nonzero BDCONTRCOL, selects BDMATRICULASEMVINC. With a null
    // category and BDCONTRCOL at 0 the condition is not true, and BDMATRICULA is used.
    s += "case when (FGTS2.BDCATEGORIAESOCIAL in (901, 401)) or (COL2.BDCONTRCOL <> 0) then COL2.BDMATRICULASEMVINC "
         "else COL2.BDMATRICULA end BDMATRICULA, RESC.BDDATARESCISAO, RESC.BDNOVADATARESCISAO, "
         "coalesce(OC.BDCODESOCIAL, 0) BDGRAUEXP, "
         "EMP.BDCNPJEMP BDDOCPRINCIPAL, EMP.BDDOCAUXILIAR BDDOCAUX, EMP.BDTIPOCAEPF, EMP.BDDOCAUXILIARCAEPF "
         "BDCAEPF";
    s += ColunasDoTipo(A, prTipoCalc, wFerias);
    s += ", VERR.BDRENDISENTOIRVER, VERR.BDINDRESC, VERR.BDTIPOCODVER, VERR.BDIRVER";

    // E is an inner join, so a company with no TEMPRESAS_REF row in force yields no rows. A
    // company whose BDCODMATRIZ is 0 or null is its own head office: code 7 with matrix 0 joins
    // MAT on 7, with matrix 3 on 3.
    s += " from TEMPRESAS EMP join TEMPRESAS_REF E on " + NoMes("E", "TEMPRESAS_REF", "EMP.BDCODEMP", wRef) +
         " left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(nullif(EMP.BDCODMATRIZ, 0), EMP.BDCODEMP)"
         " left outer join KRHF_BASE_TEMPPAR EMPPAR on " +
         NoMes("EMPPAR", "KRHF_BASE_TEMPPAR", "EMP.BDCODEMP", wRef);
    // The caller's joins go in here because they may refer to EMP, while the joins that follow
    // already need the item table's alias.
    s += prSQLFiltro + " " + prJoinCalculo;
    // The complemented month is passed on for FTC only; an agreement complement over FC still
    // looks up its service taker at the event's reference.
    if (wTomador) s += verbas::JoinsTomador(H, wComplAcordo3 && A == "FTC" ? wRefDados : wRef);
    // These stay left joins so that a pay item without a rubric or reference row is still
    // returned, with nulls in those columns, instead of vanishing from the result.
    s += " left outer join KRH_BASE_TVERBAS VER on VER.BDCODVER = " + A + ".BDCODVER" +
         " left outer join VW_KRH_BASE_TVERBAS_REF VERR on VERR.BDCODVER = " + A + ".BDCODVER" +
         " left outer join KRH_BASE_TRUBRICAESOCIAL_VER RUB on RUB.BDCODVER = " + A + ".BDCODVER" +
         " left outer join KEF_BASE_TEMPITEMSATV GPSA on " +
         NoMes("GPSA", "KEF_BASE_TEMPITEMSATV", A + ".BDCODEMP", wRefDados) +
         " left outer join KEF_BASE_TEMPITEMSATV GPSAM on " +
         NoMes("GPSAM", "KEF_BASE_TEMPITEMSATV", "MAT.BDCODEMP", wRefDados) +
         " left outer join KRHF_BASE_TEMPESOCIAL ESOC on " +
         NoMes("ESOC", "KRHF_BASE_TEMPESOCIAL", "coalesce(MAT.BDCODEMP, EMP.BDCODEMP)", wRefDados) +
         " left outer join TEMPRESAS EMPLOT on EMPLOT.BDCODEMP = " + A + ".BDCODEMP";
    s += " where EMP.BDCODEMP = " + wEmp + " and " + prWhereAux;
    // No "and" is added before the reference filter, so prWhereAux has to end with one whenever
    // the filter is applied.
    if (prAplicaFiltroReferencia) s += " " + H + "." + prCampoReferencia + " = " + wRef;
    // A trailing "and" of the extra condition is closed when no reference filter follows.
    std::string wFim = s;
    while (!wFim.empty() && wFim.back() == ' ') wFim.pop_back();
    // A condition ending in "BDCODTIPOFC = 3 and " becomes "BDCODTIPOFC = 3 and 1 = 1". An empty
    // prWhereAux without the filter is closed the same way, after the company test. Only a
    // lowercase "and" is recognised.
    if (wFim.size() >= 4 && wFim.compare(wFim.size() - 4, 4, " and") == 0) s = wFim + " 1 = 1";
    // prOrderbyAux must be empty or begin with a comma. Rows of one worker come out together, with
    // the extra keys ranking ahead of the pay item.
    s += " order by " + A + ".BDCODEMP, " + A + ".BDCODCOL" + prOrderbyAux + ", " + A + ".BDCODVER";
    // The text holds the company's documents: written out only in the explicit debug mode.
    if (IsProjectDebug())
        SalvaTextoArquivoProjeto(
            s, "GetSqlCalculos_" + H + (Contem(prWhereAux, "BDCODTIPOFC = 3") ? "_BDCODTIPOFC_3.sql" : ".sql"));
    return s;
}

std::string TevtVerbasPadrao::GetSqlApuracaoAnual13() {
    // The reference is year times 100 plus month, so 202312 gives 2023, and the filter below spans
    // 202301 to 202312.
    const int wAno = GetRefEvento() / 100;
    const std::string wRef = IntSQL(GetRefEvento());
    // A share of an apportioned 13th salary goes to its service taker's establishment and tax
    // unit when the company apportions so (modes 0 and 1).
    const std::string wRateio = "EMPGPS.BDRATEIO13SAL in (0, 1)";
    const std::string wTomLot = std::string(verbas::cTomadorComLotacao);
    // Simples: a share of a service taker that is a tax unit (or the company itself) reads the
    // service taker's activities, or the head office's when it keeps no data of its own.
    const std::string wSimples =
        "case when " + wRateio +
        " and TPCC.BDCODLOT > 0 and (coalesce(TPCC.BDCODLOTACAO, '') <> '' or TPCC.BDCNPJTOM = "
        "coalesce(MAT.BDCNPJEMP, EMP.BDCNPJEMP)) then (case when GPSTOM.BDDADCADTOM = 0 and GPSTOM.BDDADPERTOM = 0 "
        "then " +
        RegraSimples("GPSAM") + " else " + RegraSimples("GPSTOM") +
        " end) when coalesce(EMPLOT.BDCODLOTACAO, EMP.BDCODLOTACAO, '') <> '' then " + RegraSimples("GPSA") + " else " +
        RegraSimples("GPSAM") + " end BDINDSIMPLES, ";
    // An item with RAT rows gives one row per share, each with the share's values; without them
    // the coalesce keeps the item's full values. RATC links a share to its allocation and so to
    // TPCC. If no EMPGPS row is found, the apportionment test is not true and establishment and
    // tax unit fall back to the company or head office.
    std::string s =
        "select 'F13' BDTIPO, F13.BDCODEMP, F13.BDCODCOL, F13.BDCODVER, coalesce(RAT.BDREFAUXV13, F13.BDREFAUXV13) "
        "BDREFAUXV, coalesce(RAT.BDREFV13, F13.BDREFV13) BDREFVR, coalesce(RAT.BDVALV13, F13.BDVALV13) BDVAL, "
        "VER.BDCLAVER, VERR.BDTIPOREFVER, coalesce(VERR.BDPERCHEVER, 0) BDHEVER, RUB.BDCHAVE, case when " +
        wRateio +
        " and coalesce(TPCC.BDCODESTAB, '') <> '' then TPCC.BDCODESTAB when coalesce(EMPLOT.BDCODESTAB, '') <> '' "
        "then EMPLOT.BDCODESTAB else MAT.BDCODESTAB end BDINSCLOTACAO, case when " +
        wRateio + " and " + wTomLot +
        " then TPCC.BDCODLOTACAO when coalesce(EMPLOT.BDCODLOTACAO, '') <> '' then EMPLOT.BDCODLOTACAO else "
        "MAT.BDCODLOTACAO end BDCODLOTACAO, case when " +
        wRateio + " and " + wTomLot +
        " then 3 when coalesce(EMPLOT.BDCODLOTACAO, EMP.BDCODLOTACAO, '') <> '' then 2 else 1 end "
        "BDTIPOESTAB, " +
        wSimples +
        "ESOC.BDCODCLATRI, F13.BDREF13 BDREFDEMONSTRATIVO, "
        "null BDDATASERV, 0 BDCODSERV, FGTS2.BDCATEGORIAESOCIAL, null BDORDEM, F13SAL.BDDATAPGTO13 BDDATAFOLHA, "
        "null BDDATAINISERVTI, '' BDCODCONTTI, " +
        GetCamposPeriodico() +
        "case when (FGTS2.BDCATEGORIAESOCIAL in (901, 401)) or (COL2.BDCONTRCOL <> 0) then COL2.BDMATRICULASEMVINC "
        "else COL2.BDMATRICULA end BDMATRICULA, RESC.BDDATARESCISAO, RESC.BDNOVADATARESCISAO, "
        "coalesce(OC.BDCODESOCIAL, 0) BDGRAUEXP, "
        "EMP.BDCNPJEMP BDDOCPRINCIPAL, EMP.BDDOCAUXILIAR BDDOCAUX, EMP.BDTIPOCAEPF, EMP.BDDOCAUXILIARCAEPF BDCAEPF, "
        "VERR.BDRENDISENTOIRVER, VERR.BDINDRESC, VERR.BDTIPOCODVER, VERR.BDIRVER"
        " from TEMPRESAS EMP left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(nullif(EMP.BDCODMATRIZ, 0), "
        "EMP.BDCODEMP)" +
        GetFiltroPeriodico("KRHF_EMP_TVERBA13", "F13") +
        " left outer join KRHF_EMP_TVERBA_13_RAT RAT on RAT.BDCODEMP = F13.BDCODEMP and RAT.BDCODCOL = F13.BDCODCOL "
        "and RAT.BDREF13 = F13.BDREF13 and RAT.BDCODVER = F13.BDCODVER left outer join KRHF_EMP_T13SAL_RAT RATC on "
        "RATC.BDCODEMP = F13.BDCODEMP and RATC.BDCODCOL = F13.BDCODCOL and RATC.BDREF13 = F13.BDREF13 and "
        "RATC.BDCHAVE = RAT.BDCHAVE left outer join KRHF_EMP_TPREPFN PFN on " +
        verbas::AlocacaoDaOrdem("RATC", wRef) +
        " left outer join KRH_BASE_TCUSTOM TPCC on "
        "TPCC.BDCODCENTRO = PFN.BDCODCENTRO and TPCC.BDCODTPCC = PFN.BDCODTPCC left outer join KRHF_BASE_TEMPGPS "
        "EMPGPS on " +
        NoMes("EMPGPS", "KRHF_BASE_TEMPGPS", "coalesce(MAT.BDCODEMP, F13.BDCODEMP)", IntSQL(wAno * 100 + 12)) +
        " left outer join KRHF_EMP_T13SAL F13SAL on F13SAL.BDCODEMP = F13.BDCODEMP and F13SAL.BDCODCOL = "
        "F13.BDCODCOL and F13SAL.BDREF13 = F13.BDREF13"
        " left outer join KRH_BASE_TVERBAS VER on VER.BDCODVER = F13.BDCODVER"
        " left outer join VW_KRH_BASE_TVERBAS_REF VERR on VERR.BDCODVER = F13.BDCODVER"
        " left outer join KRH_BASE_TRUBRICAESOCIAL_VER RUB on RUB.BDCODVER = F13.BDCODVER"
        " left outer join KRHF_BASE_TEMPESOCIAL ESOC on " +
        NoMes("ESOC", "KRHF_BASE_TEMPESOCIAL", "coalesce(MAT.BDCODEMP, EMP.BDCODEMP)", wRef) +
        " left outer join TEMPRESAS EMPLOT on EMPLOT.BDCODEMP = F13.BDCODEMP left outer join KRH_BASE_TCUSTOM_REF "
        "GPSTOM on GPSTOM.BDCODCENTRO = PFN.BDCODCENTRO and GPSTOM.BDCODTPCC = PFN.BDCODTPCC and GPSTOM.BDREFCUSTO = " +
        RefEmVigorSQL("KRH_BASE_TCUSTOM_REF", "X", "BDREFCUSTO",
                      "X.BDCODCENTRO = PFN.BDCODCENTRO and X.BDCODTPCC = PFN.BDCODTPCC", wRef) +
        " left outer join KEF_BASE_TEMPITEMSATV GPSA on " +
        NoMes("GPSA", "KEF_BASE_TEMPITEMSATV", "F13.BDCODEMP", wRef) +
        " left outer join KEF_BASE_TEMPITEMSATV GPSAM on " +
        NoMes("GPSAM", "KEF_BASE_TEMPITEMSATV", "MAT.BDCODEMP", wRef) +
        " where EMP.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and F13.BDREF13 between " + IntSQL(wAno * 100 + 1) +
        " and " + IntSQL(wAno * 100 + 12) +
        " order by F13.BDCODEMP, F13.BDCODCOL, F13.BDREF13, F13.BDCODVER, RAT.BDCHAVE";
    if (IsProjectDebug()) SalvaTextoArquivoProjeto(s, "MontarDemonstrativos_ApuracaoAnual_13.sql");
    return s;
}

// Refills FListaVerbasPensao from scratch, so it can be called again without doubling the codes.
void TevtVerbasPadrao::CarregaListaVerbasPensao() {
    static const char* const cPrefixos[] = {"0.030.0",   "4.001.8",   "5.001.8",   "3.001.8",   "1.040.0.1",
                                            "2.001.1.1", "2.002.1.1", "0.430.0.1", "0.601.8.1", "6.001.8.1"};
    std::string wCond;
    std::vector<Variant> wPar;
    for (const char* p : cPrefixos) {
        wCond += (wCond.empty() ? " " : " or ") + std::string("BDCLAVER starting with ?");
        wPar.emplace_back(std::string(p));
    }
    FListaVerbasPensao.Clear();
    const std::string wSQL = "select BDCODVER from KRH_BASE_TVERBAS where" + wCond + " order by BDCODVER";
    // Both paths store the item codes as text, so lookups in the list work alike whichever one
    // filled it.
    if (FCalculosEmpresa) {
        // A company run reads the list once.
        for (const auto& [wCodVer, v] : FCalculosEmpresa->PorCodigo(wSQL, wPar))
            FListaVerbasPensao.Add(std::to_string(wCodVer));
        return;
    }
    TSQLMGRPool q;
    q->CommandTextParams(wSQL, wPar, eaNone);
    for (q->First(); !q->Eof(); q->Next()) FListaVerbasPensao.Add(q->FN("BDCODVER").AsString());
}
