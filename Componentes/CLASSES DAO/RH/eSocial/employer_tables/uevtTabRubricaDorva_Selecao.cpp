// The S-1010 selection: which companies send which pay items in which state. One row per
// company that sends the tables, pay item and state, with the reference from which the
// state holds.
#include <vector>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "VCL/SysUtils.h"
#include "uArquivoEventosGeradores.h"
#include "uStatusEventoeSocial.h"
#include "uevtTabRubricaDorva.h"

namespace {

const char* cColunasEstado =
    "R.BDTIPOCODVER, R.BDINSSVER, R.BDIRVER, R.BDFGTSVER, R.BDHEVER, R.BDRENDISENTOIRVER, R.BDBASEDSRHEVER, "
    "R.BDBASEDSRRVVER, R.BDBASEDSRHNVER, R.BDBASEDSROUVER, R.BDCODINCIDINSS, R.BDCODINCIDIRRF, R.BDCODINCIDFGTS, "
    "R.BDTETOREMUN, R.BDINCIDPISVER, R.BDCODINCIDPIS";

const char* cColunasGrupo =
    "X.BDCODEMP, X.BDCODVER, X.BDDESCVER, X.BDCLAVER, X.BDTIPOCODVER, X.BDINSSVER, X.BDIRVER, X.BDFGTSVER, "
    "X.BDHEVER, X.BDRENDISENTOIRVER, X.BDBASEDSRHEVER, X.BDBASEDSRRVVER, X.BDBASEDSRHNVER, X.BDBASEDSROUVER, "
    "X.BDCODINCIDINSS, X.BDCODINCIDIRRF, X.BDCODINCIDFGTS, X.BDTETOREMUN, X.BDINCIDPISVER, X.BDCODINCIDPIS";

// The validity record of pay item prVerba in force at prRef (a SQL expression).
std::string VigenciaEm(const std::string& prVerba, const std::string& prRef, const std::string& prAlias) {
    return RefEmVigorSQL("KRH_BASE_TVERBAS_REF", prAlias, "BDREFVER", prAlias + ".BDCODVER = " + prVerba, prRef);
}

}  // namespace

std::string TevtTabRubricaDorva::GetSqlEmpresasUsandoTabela(bool) {
    // Without a date a run for one company is at its tables phase: the employer gives it.
    if (FDataEvento <= 0 && FCodigoEmpresa > 0 && FDadosEmpresa->BDCODEMP != FCodigoEmpresa) SetSQLEmpregador();
    // A run for a process starts at the month its caller gave, which the rows must not move back.
    const int wRefProcesso = FCodProcesso > 0 && !FDelete && FDataEvento > 0 ? GetRefEvento() : 0;
    FDataProcesso = wRefProcesso > 0 ? EncodeDate(wRefProcesso / 100, wRefProcesso % 100, 1) : 0;
    std::string wSQL;
    if (FRubricaManual)
        wSQL = SqlSintetica();
    else if (FDelete)
        wSQL = SqlExclusao();
    else if (FApenasRubricasIntegradas && TDateTime_QDR::GetAno(FDataEvento) < 2000)
        wSQL = SqlIntegradas();
    else
        wSQL = SqlGeral();
    return wSQL;
}

std::string TevtTabRubricaDorva::SqlSintetica() {
    // The synthetic pay item's own row (pay item 0, keyed by its code).
    ArquivoEventos::TSubselectEvento a;
    a.Iguais = {{"BDCODEMP", FCodigoEmpresa}, {"BDCODVER", 0}};
    a.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seRetido,
                TStatusEvento::seIntegrado};
    return "select " + IntSQL(FCodigoEmpresa) +
           " as BDCODEMP, cast(null as integer) as BDCODVER, cast(null as integer) as BDCODVER_NEG, "
           "cast(null as integer) as BDREFVER from RDB$DATABASE where not " +
           ArquivoEventos::ExisteSQL(a, {{"BDCHAVETABELA", QuotedStr(FCodRubr)}});
}

std::string TevtTabRubricaDorva::SqlExclusao() {
    const int wP = FCodVerba;
    const int wW = wP > 9000000 ? wP - 9000000 : wP;
    return "select " + IntSQL(FCodigoEmpresa) + " as BDCODEMP, V.BDCODVER, " + IntSQL(wP) +
           " as BDCODVER_NEG, V.BDDESCVER, V.BDCLAVER, R.BDREFVER, R.BDTIPOCODVER, R.BDINSSVER, R.BDIRVER, "
           "R.BDFGTSVER, R.BDHEVER, R.BDRENDISENTOIRVER, R.BDBASEDSRHEVER, R.BDBASEDSRRVVER, R.BDBASEDSRHNVER, "
           "R.BDBASEDSROUVER, R.BDTETOREMUN, R.BDINCIDPISVER from KRH_BASE_TVERBAS V "
           "join KRH_BASE_TVERBAS_REF R on R.BDCODVER = V.BDCODVER where V.BDCODVER = " +
           IntSQL(wW) + " and R.BDREFVER >= coalesce(" + VigenciaEm("V.BDCODVER", IntSQL(GetRefEvento()), "R0") +
           ", 0) order by R.BDREFVER";
}

std::string TevtTabRubricaDorva::SqlIntegradas() {
    const int wP = FCodVerba;
    ArquivoEventos::TSubselectEvento a;
    a.Colunas = "EVT.BDCODEMP, EVT.BDCODVER, EVT.BDREFARQ";
    a.DeRubrica = true;
    a.Empresa = FCodigoEmpresa > 0 ? FCodigoEmpresa : 0;
    a.Colaborador = FCodigoColaborador > 0 ? FCodigoColaborador : 0;
    if (wP > 0) a.Iguais.emplace_back("BDCODVER", wP);
    std::string wCond = "1 = 1";
    if (wP <= 0 && !FFiltroVerbaPreAuditor.empty())
        wCond =
            "exists (select 1 from KRH_ESOCIAL_RUBRICAS_PREAUDITOR PA where PA.BDCODEMP = A.BDCODEMP "
            "and PA.BDCODVER = A.BDCODVER)";
    return "select I.BDCODEMP, V.BDCODVER, " + IntSQL(wP) +
           " as BDCODVER_NEG, I.BDREFARQ as BDREFVER, "
           "V.BDDESCVER, V.BDCLAVER, " +
           std::string(cColunasEstado) +
           " from (select coalesce(nullif(EMP.BDCODMATRIZ, 0), A.BDCODEMP) as BDCODEMP, A.BDCODVER, "
           "min(A.BDREFARQ) as BDREFARQ from " +
           ArquivoEventos::SubselectSQL(a) + " A join TEMPRESAS EMP on EMP.BDCODEMP = A.BDCODEMP where " + wCond +
           " group by 1, 2) I join KRH_BASE_TVERBAS V on V.BDCODVER = I.BDCODVER "
           "left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = I.BDCODEMP "
           "join KRH_BASE_TVERBAS_REF R on R.BDCODVER = V.BDCODVER and R.BDREFVER = " +
           VigenciaEm("V.BDCODVER", "I.BDREFARQ", "R1") + " and R.BDREFVER >= coalesce(" +
           VigenciaEm("V.BDCODVER", "FAS.BDREFINITABELA", "R2") + ", 0) order by 1, 2, 4";
}

// The usage of the pay items in the payroll: (BDCODVER, BDCODEMP, BDREFFN, BDCODCOL) of each
// source, as a union of sub-selects.
std::string TevtTabRubricaDorva::SqlUsoFolha(int prW, int prP) {
    // B, D1 and D2: from the event date, or from the source company's table-phase start.
    const bool wComData = FDataEvento > 0;
    int wM = wComData ? TDateTime_QDR::GetAnoMes(FDataEvento) : 0;
    if (wComData && wM < 201601) wM = 201601;
    std::string wB, wD1, wD2;
    if (wComData) {
        wB = IntSQL(wM);
        const TDateTime wPrimeiro = EncodeDate(wM / 100, wM % 100, 1);
        wD1 = DataSQL(wPrimeiro);
        wD2 = DataSQL(TDateTime_QDR::GetDataUltimoDia(wPrimeiro));
    }
    // A source reads the phase row of its company when there is no event date.
    auto wFas = [wComData](const std::string& prAlias) {
        return wComData ? std::string()
                        : " left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = " + prAlias + ".BDCODEMP";
    };
    const std::string wBFas = wComData ? wB : MesDeSQL("FAS.BDDATAINITABELA");
    const std::string wLikeB = "cast(" + wBFas + " as varchar(6)) || '%'";
    auto wDataDesde = [&](const std::string& prColuna) {
        return wComData ? prColuna + " >= " + wD1 : prColuna + " >= dateadd(-2 year to FAS.BDDATAINITABELA)";
    };
    const std::string wVerbFN =
        prW > 0 ? "(select * from KRHF_EMP_TVERBAFN where BDCODVER = " + IntSQL(prW) + ")" : "KRHF_EMP_TVERBAFN";

    std::vector<std::string> wFontes = {
        "select VERBFN.BDCODVER, VERBFN.BDCODEMP, VERBFN.BDREFFN, VERBFN.BDCODCOL from " + wVerbFN + " VERBFN" +
            wFas("VERBFN") + " where VERBFN.BDREFFN >= " + wBFas,
        "select VERBATOM.BDCODVER, VERBATOM.BDCODEMP, VERBATOM.BDREFTOMADOR, VERBATOM.BDCODCOL "
        "from KRHF_EMP_TVERBATOMADOR VERBATOM" +
            wFas("VERBATOM") + " where VERBATOM.BDREFTOMADOR >= " + wBFas,
        "select VERBA13.BDCODVER, VERBA13.BDCODEMP, VERBA13.BDREF13, VERBA13.BDCODCOL from KRHF_EMP_TVERBA13 VERBA13" +
            wFas("VERBA13") + " where VERBA13.BDREF13 >= " + wBFas,
        "select VERBAA13.BDCODVER, VERBAA13.BDCODEMP, VERBAA13.BDREFA13, VERBAA13.BDCODCOL "
        "from KRHF_EMP_TVERBAA13 VERBAA13" +
            wFas("VERBAA13") + " where VERBAA13.BDREFA13 >= " + wBFas,
        "select VERBAAD.BDCODVER, VERBAAD.BDCODEMP, " + MesDeSQL("VERBAAD.BDDATAAD") +
            ", VERBAAD.BDCODCOL from KRHF_EMP_TVERBAAD VERBAAD" + wFas("VERBAAD") + " where " +
            wDataDesde("VERBAAD.BDDATAAD"),
        "select VERBAC13.BDCODVER, VERBAC13.BDCODEMP, VERBAC13.BDREFC13, VERBAC13.BDCODCOL "
        "from KRHF_EMP_TVERBAC13 VERBAC13" +
            wFas("VERBAC13") + " where VERBAC13.BDREFC13 >= " + wBFas,
        "select VERT.BDCODVER, VERT.BDCODEMP, SER.BDREFSERV, VERT.BDCODTER from KRHF_BASE_ITEMS_CALCTERC VERT "
        "join KRH_BASE_TSERVTERC SER on SER.BDCODEMP = VERT.BDCODEMP and SER.BDCODTER = VERT.BDCODTER "
        "and SER.BDCODSERV = VERT.BDCODSERV" +
            wFas("VERT") + " where SER.BDREFSERV >= " + wBFas,
        "select VERBAFA.BDCODVER, VERBAFA.BDCODEMP, " + MesDeSQL("VERBAFA.BDDATAFA") +
            ", VERBAFA.BDCODCOL from KRHF_EMP_TVERBAFA VERBAFA" + wFas("VERBAFA") + " where " +
            wDataDesde("VERBAFA.BDDATAFA"),
        "select VERBAFC.BDCODVER, VERBAFC.BDCODEMP, VERBAFC.BDREFFC, VERBAFC.BDCODCOL from KRHF_EMP_TVERBAFC VERBAFC "
        "join KRHF_EMP_TFOLHACOMP F on F.BDCODEMP = VERBAFC.BDCODEMP and F.BDCODCOL = VERBAFC.BDCODCOL "
        "and F.BDREFFN = VERBAFC.BDREFFN and F.BDREFFC = VERBAFC.BDREFFC" +
            wFas("VERBAFC") + " where F.BDCODTIPOFC <> 3 and VERBAFC.BDREFFN like " + wLikeB,
        "select VERBFCTOMADOR.BDCODVER, VERBFCTOMADOR.BDCODEMP, VERBFCTOMADOR.BDREFFC, VERBFCTOMADOR.BDCODCOL "
        "from KRHF_EMP_TVERBAFCTOMADOR VERBFCTOMADOR join KRHF_EMP_TFOLTOMCOMP F on F.BDCODEMP = "
        "VERBFCTOMADOR.BDCODEMP and F.BDCODCOL = VERBFCTOMADOR.BDCODCOL and F.BDORDEM = VERBFCTOMADOR.BDORDEM "
        "and F.BDREFTOMADOR = VERBFCTOMADOR.BDREFTOMADOR and F.BDREFFC = VERBFCTOMADOR.BDREFFC" +
            wFas("VERBFCTOMADOR") + " where F.BDCODTIPOFC <> 3 and VERBFCTOMADOR.BDREFTOMADOR like " + wLikeB,
        "select VERBAFC.BDCODVER, VERBAFC.BDCODEMP, VERBAFC.BDREFFC, VERBAFC.BDCODCOL from KRHF_EMP_TVERBAFC VERBAFC "
        "join KRHF_EMP_TFOLHACOMP F on F.BDCODEMP = VERBAFC.BDCODEMP and F.BDCODCOL = VERBAFC.BDCODCOL "
        "and F.BDREFFN = VERBAFC.BDREFFN and F.BDREFFC = VERBAFC.BDREFFC "
        "join KRH_EMP_TACCONV AC on AC.BDCODEMP = F.BDCODEMP and AC.BDCODACCONV = F.BDCODACCONV" +
            wFas("VERBAFC") + " where F.BDCODTIPOFC = 3 and " + MesDeSQL("AC.BDDTPGTOBRICONV") + " >= " + wBFas,
        "select VERBFCTOMADOR.BDCODVER, VERBFCTOMADOR.BDCODEMP, VERBFCTOMADOR.BDREFFC, VERBFCTOMADOR.BDCODCOL "
        "from KRHF_EMP_TVERBAFCTOMADOR VERBFCTOMADOR join KRHF_EMP_TFOLTOMCOMP F on F.BDCODEMP = "
        "VERBFCTOMADOR.BDCODEMP and F.BDCODCOL = VERBFCTOMADOR.BDCODCOL and F.BDORDEM = VERBFCTOMADOR.BDORDEM "
        "and F.BDREFTOMADOR = VERBFCTOMADOR.BDREFTOMADOR and F.BDREFFC = VERBFCTOMADOR.BDREFFC "
        "join KRH_EMP_TACCONV AC on AC.BDCODEMP = F.BDCODEMP and AC.BDCODACCONV = F.BDCODACCONV" +
            wFas("VERBFCTOMADOR") + " where F.BDCODTIPOFC = 3 and " + MesDeSQL("AC.BDDTPGTOBRICONV") + " >= " + wBFas,
        "select VFE.BDCODVER, VFE.BDCODEMP, coalesce(" + MesDeSQL("FER.BDINIPERGOZOFE") +
            ", FER.BDREFPAGABOFE), VFE.BDCODCOL from KRHF_EMP_TVERBARFE VFE join KRH_EMP_TFERIAS FER on "
            "FER.BDCODEMP = VFE.BDCODEMP and FER.BDCODCOL = VFE.BDCODCOL and FER.BDINIPERAQUISFE = "
            "VFE.BDINIPERAQUISFE and FER.BDCODFE = VFE.BDCODFE" +
            wFas("VFE") + " where " +
            (wComData ? "(FER.BDINIPERGOZOFE between " + wD1 + " and " + wD2 + " or FER.BDDATAPAGFE between " + wD1 +
                            " and " + wD2 + " or FER.BDREFPAGABOFE = " + wB + ")"
                      : std::string("(FER.BDINIPERGOZOFE >= FAS.BDDATAINITABELA or FER.BDDATAPAGFE >= "
                                    "FAS.BDDATAINITABELA or FER.BDREFPAGABOFE = ") +
                            wBFas + ")"),
        "select VFI.BDCODVER, VFI.BDCODEMP, VFI.BDREFFN, VFI.BDCODCOL from KRHF_EMP_TVERBAINT VFI" + wFas("VFI") +
            " where VFI.BDREFFN >= " + wBFas,
        "select VFTI.BDCODVER, VFTI.BDCODEMP, VFTI.BDREFTOMADOR, VFTI.BDCODCOL from KRHF_EMP_TVERBATOMINT VFTI" +
            wFas("VFTI") + " where VFTI.BDREFTOMADOR >= " + wBFas,
        "select FCIV.BDCODVER, FCI.BDCODEMP, FCI.BDREFFC, FCI.BDCODCOL from KRHF_EMP_TFOLHACOMPINT FCI "
        "join KRHF_EMP_TVERBAFCINT FCIV on FCIV.BDCODEMP = FCI.BDCODEMP and FCIV.BDCODCOL = FCI.BDCODCOL "
        "and FCIV.BDREFFN = FCI.BDREFFN and FCIV.BDREFFC = FCI.BDREFFC and FCIV.BDCODCONTTI = FCI.BDCODCONTTI "
        "left join KRH_EMP_TACCONV AC on AC.BDCODEMP = FCI.BDCODEMP and AC.BDCODACCONV = FCI.BDCODACCONV" +
            wFas("FCI") + " where ((FCI.BDCODTIPOFC = 3 and AC.BDDTPGTOBRICONV is not null and " +
            MesDeSQL("AC.BDCOMPACCONV") + " >= " + wBFas + ") or (FCI.BDCODTIPOFC <> 3 and FCIV.BDREFFN like " +
            wLikeB + "))",
    };
    // Its join asks for the pay item: without one this source has nothing to give.
    if (prP > 0)
        wFontes.push_back(
            "select FCTIV.BDCODVER, FCTI.BDCODEMP, FCTI.BDREFFC, FCTI.BDCODCOL from KRHF_EMP_TFOLTOMCOMPINT FCTI "
            "join KRHF_EMP_TVERBAFCTOMINT FCTIV on FCTIV.BDCODEMP = FCTI.BDCODEMP and FCTIV.BDCODCOL = "
            "FCTI.BDCODCOL and FCTIV.BDORDEM = FCTI.BDORDEM and FCTIV.BDREFTOMADOR = FCTI.BDREFTOMADOR "
            "and FCTIV.BDREFFC = FCTI.BDREFFC and FCTIV.BDCODCONTTI = FCTI.BDCODCONTTI and FCTIV.BDCODVER = " +
            IntSQL(prW) +
            " left join KRH_EMP_TACCONV AC on AC.BDCODEMP = FCTI.BDCODEMP and AC.BDCODACCONV = FCTI.BDCODACCONV" +
            wFas("FCTI") + " where ((FCTI.BDCODTIPOFC = 3 and AC.BDDTPGTOBRICONV is not null and " +
            MesDeSQL("AC.BDCOMPACCONV") + " >= " + wBFas + ") or (FCTI.BDCODTIPOFC <> 3 and FCTI.BDREFTOMADOR like " +
            wLikeB + "))");

    std::string wRestricao = " where EMP.BDSITUACAOESOCIAL = 1";
    if (prW > 0) wRestricao += " and U.BDCODVER = " + IntSQL(prW);
    if (FCodigoColaborador > 0) wRestricao += " and U.BDCODCOL = " + IntSQL(FCodigoColaborador);
    if (FCodigoEmpresa > 0)
        wRestricao +=
            " and (U.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " or EMP.BDCODMATRIZ = " + IntSQL(FCodigoEmpresa) + ")";
    std::string w;
    for (const std::string& f : wFontes) {
        if (!w.empty()) w += " union ";
        w += "select U.BDCODVER, U.BDCODEMP, U.BDREFFN from (" + f +
             ") U (BDCODVER, BDCODEMP, BDREFFN, BDCODCOL) join TEMPRESAS EMP on EMP.BDCODEMP = U.BDCODEMP" + wRestricao;
    }
    return w;
}

std::string TevtTabRubricaDorva::SqlGeral() {
    const int wC = FCodigoEmpresa;
    const int wP = FCodVerba;
    const int wW = wP > 9000000 ? wP - 9000000 : wP;
    const int wK = FCodigoColaborador;
    const std::string wR = IntSQL(GetRefEvento());
    int wM = FDataEvento > 0 ? TDateTime_QDR::GetAnoMes(FDataEvento) : GetRefEvento();
    if (wM < 201601) wM = 201601;

    // The event rows of pay item W (every row when none is given).
    ArquivoEventos::TSubselectEvento wDaVerba;
    wDaVerba.Colunas = "EVT.BDCODEMP, EVT.BDCODVER, EVT.BDREFARQ, EVT.BDCODCOL, EVT.BDSTATUS";
    if (wW > 0) wDaVerba.Iguais.emplace_back("BDCODVER", wW);
    const std::string wArquivo = ArquivoEventos::SubselectSQL(wDaVerba);

    // 4.1 usage of the pay items
    std::string wUso;
    if (FIncVerbaNegat || IsEventoManual() || FRegerandoEvento || FVerbaSendoIncluidaPorControleInterno) {
        wUso = "select V.BDCODVER, " + IntSQL(wC) + " as BDCODEMP, " + IntSQL(wM) +
               " as BDREFFN from KRH_BASE_TVERBAS V where V.BDCODVER = " + IntSQL(wW);
    } else {
        if (!FApenasRubricasIntegradas) wUso = SqlUsoFolha(wW, wP) + " union ";
        std::string wArq = "select A.BDCODVER, A.BDCODEMP, " + wR + " as BDREFFN from " + wArquivo +
                           " A join TEMPRESAS EMP on EMP.BDCODEMP = A.BDCODEMP where EMP.BDSITUACAOESOCIAL = 1 and " +
                           (wP > 0 ? "A.BDCODVER = " + IntSQL(wP) : std::string("A.BDCODVER <> 0"));
        if (wK > 0) wArq += " and A.BDCODCOL = " + IntSQL(wK);
        if (wC > 0) wArq += " and (A.BDCODEMP = " + IntSQL(wC) + " or EMP.BDCODMATRIZ = " + IntSQL(wC) + ")";
        wUso += wArq;
    }

    // 4.2 the references at which a pay item has a state
    const bool wDesde = FAltPosteriores || FExportacaoInicial;
    std::string wRefVerba;
    if (wC > 0) {
        if (wDesde)
            wRefVerba =
                "select RF.BDCODVER, RF.BDREFVER as BDREFVERBA from KRH_BASE_TVERBAS_REF RF where "
                "RF.BDREFVER >= coalesce(" +
                VigenciaEm(
                    "RF.BDCODVER",
                    "(select F0.BDREFINITABELA from KRH_ESOCIAL_TFASEAMENTO F0 where F0.BDCODEMP = " + IntSQL(wC) + ")",
                    "RI") +
                ", 0)";
        else
            wRefVerba =
                "select RF.BDCODVER, RF.BDREFVER as BDREFVERBA from KRH_BASE_TVERBAS_REF RF where "
                "RF.BDREFVER = " +
                VigenciaEm("RF.BDCODVER", wR, "RI");
    } else {
        // Over every company: pay item W when one is given, else every pay item (pay item 0
        // does not exist, so restricting to it would select nothing the payroll used).
        wRefVerba = "select RF.BDCODVER, RF.BDREFVER as BDREFVERBA from KRH_BASE_TVERBAS_REF RF where " +
                    (wW > 0 ? "RF.BDCODVER = " + IntSQL(wW) + " and " : std::string()) + "RF.BDREFVER " +
                    (wDesde ? ">=" : "=") + " " + VigenciaEm("RF.BDCODVER", wR, "RI");
    }
    wRefVerba +=
        " union select PV.BDCODVERBA, P.BDREFINIPROCESSO from KRH_EMP_TPROCESSOS_VERBAS PV "
        "join TPROCESSO_JUDADM P on P.BDCODEMP = PV.BDCODEMP and P.BDCODPROCESSO = PV.BDCODPROCESSO "
        "where P.BDREFINIPROCESSO is not null";
    if (wW > 0) wRefVerba += " and PV.BDCODVERBA = " + IntSQL(wW);

    // 5: only the pay ceiling changed on the host's screen
    const bool wSoTeto = ListaDiferencas()->Count() == 1 && ListaDiferencas()->Strings(0) == "cbTETOREMUN";
    auto wNatJur = [](const std::string& prEmpresa, const std::string& prRef) {
        return " and (" +
               LinhaEmVigorSQL("ER.BDCODNATJUR", "TEMPRESAS_REF", "ER", "BDREFEMP", "ER.BDCODEMP = " + prEmpresa,
                               prRef) +
               ") between 1000 and 1999";
    };
    // 6: the company that sends the tables; the company itself when the procedure knows none.
    const std::string wEnvia =
        "coalesce((select first 1 T.BDCODEMP from SP_ESOCIAL_TEMPRESA_TABELAS(EMP.BDCODEMP) T "
        "where T.BDCODEMPORIGINAL = EMP.BDCODEMP), nullif(EMP.BDCODMATRIZ, 0), EMP.BDCODEMP)";

    std::string wLinhas = "select " + wEnvia + " as BDCODEMP, V.BDCODVER, " +
                          (FApenasRubricasIntegradas ? std::string("VERBAEMP.BDREFFN") : "RV.BDREFVERBA") +
                          " as BDREFVER, V.BDDESCVER, V.BDCLAVER, " + cColunasEstado + " from (" + wUso +
                          ") VERBAEMP join TEMPRESAS EMP on EMP.BDCODEMP = VERBAEMP.BDCODEMP "
                          "join KRH_BASE_TVERBAS V on V.BDCODVER = VERBAEMP.BDCODVER "
                          "left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = EMP.BDCODEMP "
                          "join (" +
                          wRefVerba +
                          ") RV on RV.BDCODVER = V.BDCODVER "
                          "join KRH_BASE_TVERBAS_REF R on R.BDCODVER = V.BDCODVER and R.BDREFVER = " +
                          VigenciaEm("V.BDCODVER", "RV.BDREFVERBA", "R3");
    if (wC == 0)
        wLinhas += " and R.BDREFVER >= coalesce(" + VigenciaEm("V.BDCODVER", "FAS.BDREFINITABELA", "R4") + ", 0)";
    wLinhas += " where char_length(V.BDCLAVER) >= 13";
    if (wSoTeto) wLinhas += wNatJur("EMP.BDCODEMP", wR);

    // 7: the stored event rows of the month
    std::string wArq =
        " union all select A.BDCODEMP, V.BDCODVER, A.BDREFARQ as BDREFVER, V.BDDESCVER, V.BDCLAVER, " +
        std::string(cColunasEstado) + " from " + wArquivo +
        " A join TEMPRESAS EMP on EMP.BDCODEMP = A.BDCODEMP join KRH_BASE_TVERBAS V on V.BDCODVER = A.BDCODVER" +
        (wW > 0 ? " and V.BDCODVER = " + IntSQL(wW) : std::string()) +
        " left join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = A.BDCODEMP "
        "join KRH_BASE_TVERBAS_REF R on R.BDCODVER = V.BDCODVER and R.BDREFVER = " +
        VigenciaEm("V.BDCODVER", "A.BDREFARQ", "R5");
    if (wC == 0) wArq += " and R.BDREFVER >= coalesce(" + VigenciaEm("V.BDCODVER", "FAS.BDREFINITABELA", "R6") + ", 0)";
    wArq += " where A.BDSTATUS in " +
            ListaStatusSQL({TStatusEvento::seRetido, TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                            TStatusEvento::seIntegrado, TStatusEvento::seSelecionado, TStatusEvento::seAExcluir}) +
            " and A.BDREFARQ " + std::string(FAltPosteriores ? ">=" : "=") + " " + wR +
            " and EMP.BDSITUACAOESOCIAL = 1";
    if (wP > 0) wArq += " and A.BDCODVER = " + IntSQL(wP);
    if (wK > 0) wArq += " and A.BDCODCOL = " + IntSQL(wK);
    if (wC > 0) wArq += " and (A.BDCODEMP = " + IntSQL(wC) + " or EMP.BDCODMATRIZ = " + IntSQL(wC) + ")";
    if (wSoTeto) wArq += wNatJur("A.BDCODEMP", "A.BDREFARQ");

    // 8 and 9
    std::vector<std::string> wFiltros;
    if (!FDelete && FGeraVerbaProcesso)
        wFiltros.push_back("X.BDREFVER >= coalesce(" + VigenciaEm(IntSQL(wW), wR, "R7") + ", 0)");
    // A closing run over every company looks at each row's own company: company 0 has no rows,
    // so the test would let every pay item through again.
    if (Owner() != nullptr && Owner()->ClassName() == cTelaFechamentoPeriodicos) {
        ArquivoEventos::TSubselectEvento wPendente;
        wPendente.Tipo = taesS1010TabRubrica;
        wPendente.Status = {TStatusEvento::seAEnviar, TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
        wFiltros.push_back(
            "not " + ArquivoEventos::ExisteSQL(
                         wPendente, {{"BDCODEMP", wC > 0 ? IntSQL(wC) : "X.BDCODEMP"}, {"BDCODVER", "X.BDCODVER"}}));
    }
    std::string wOnde;
    for (const std::string& f : wFiltros) wOnde += (wOnde.empty() ? " where " : " and ") + f;

    const std::string wSQL = "select X.BDCODEMP, X.BDCODVER, " + IntSQL(wP) +
                             " as BDCODVER_NEG, min(X.BDREFVER) as BDREFVER, X.BDDESCVER, X.BDCLAVER, "
                             "X.BDTIPOCODVER, X.BDINSSVER, X.BDIRVER, X.BDFGTSVER, X.BDHEVER, X.BDRENDISENTOIRVER, "
                             "X.BDBASEDSRHEVER, X.BDBASEDSRRVVER, X.BDBASEDSRHNVER, X.BDBASEDSROUVER, "
                             "X.BDCODINCIDINSS, X.BDCODINCIDIRRF, X.BDCODINCIDFGTS, X.BDTETOREMUN, X.BDINCIDPISVER, "
                             "X.BDCODINCIDPIS from (" +
                             wLinhas + wArq + ") X" + wOnde + " group by " + cColunasGrupo + " order by 1, 2, 4";
    GeraLog("SQLVerbas", wSQL);
    return wSQL;
}
