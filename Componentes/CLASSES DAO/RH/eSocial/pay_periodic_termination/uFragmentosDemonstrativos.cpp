// Fragments of the calculation queries shared by the calculation kinds.
#include "uFragmentosDemonstrativos.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "uFragmentosSQL.h"

namespace verbas {

namespace {

// How a payroll kind follows a transfer: the complementary payrolls (FC, FCT) only a transfer
// of reason 302 or 303; the 13th-salary advance (FAD13) is kept by a registration transferred
// out in an earlier month too.
enum class TRegraTransferencia { Geral, Complementar, Adiantamento13 };

// One correlated column: the company (prDestino BDCODEMPDEST, prProprio BDCODEMP) or worker of
// the contract the row of COL2 is reported under, named prNome.
// prReg: the calling statement's alias of the row's registration (company and worker columns).
std::string ColunaTransferida(const std::string& prDestino, const std::string& prProprio, const std::string& prNome,
                              const std::string& prRef, const std::string& prEmpresas, TRegraTransferencia prRegra,
                              const std::string& prReg = "COL2") {
    const bool wComp = prRegra == TRegraTransferencia::Complementar;
    const std::string wValor = wComp ? "case when TRAN.BDCODPTRAN in (302, 303) then TRAN." + prDestino + " else " +
                                           prReg + "." + prProprio + " end"
                                     : "coalesce(TRAN." + prDestino + ", " + prReg + "." + prProprio + ")";
    const std::string wSaida = std::string(prRegra == TRegraTransferencia::Adiantamento13 ? " < " : " = ") + prRef +
                               (wComp ? " and SAI.BDCODPTRAN in (302, 303)" : "");
    // A registration without a contract of the same registration in the group (none
    // typed) keeps the row's own contract.
    return "coalesce((select first 1 " + wValor +
           " from KRH_EMP_TCOLCON COL3 join KRH_EMP_TCOLCON COL4 on COL4.BDCODEMP in (" + prEmpresas +
           ") and COL4.BDCPFCOL = COL3.BDCPFCOL and COL4.BDMATRICULA = COL3.BDMATRICULA left outer join "
           "KRH_EMP_TTRANSCOL TRAN on ((TRAN.BDCODEMPORIG = COL4.BDCODEMP and TRAN.BDCODCOLORIG = "
           "COL4.BDCODCOL) or (TRAN.BDCODEMPDEST = COL4.BDCODEMP and TRAN.BDCODCOLDEST = COL4.BDCODCOL)) and "
           "TRAN.BDREFTRF = " +
           prRef + " where COL3.BDCODEMP = " + prReg + ".BDCODEMP and COL3.BDCODCOL = " + prReg +
           ".BDCODCOL and not exists (select 1 "
           "from KRH_EMP_TTRANSCOL SAI where SAI.BDCODEMPORIG = COL4.BDCODEMP and SAI.BDCODCOLORIG = "
           "COL4.BDCODCOL and SAI.BDREFTRF" +
           wSaida + " and coalesce(SAI.BDCODEMPDEST, 0) > 0) order by TRAN.BDDATATRF desc nulls last), " + prReg + "." +
           prProprio + ") " + prNome + ", ";
}

}  // namespace

std::string ColunasVinculoTransferido(const std::string& prFolha, const std::string& prRef,
                                      const std::string& prEmpresas, bool prComTransferencias) {
    if (!prComTransferencias) return "COL2.BDCODEMP BDCODEMPEVT, COL2.BDCODCOL BDCODCOLEVT, ";
    const std::string wRef = prFolha + "." + prRef;
    return ColunaTransferida("BDCODEMPDEST", "BDCODEMP", "BDCODEMPEVT", wRef, prEmpresas, TRegraTransferencia::Geral) +
           ColunaTransferida("BDCODCOLDEST", "BDCODCOL", "BDCODCOLEVT", wRef, prEmpresas, TRegraTransferencia::Geral);
}

std::string GetColaboradorEmpresa(const std::string& prFolha, const std::string& prRef, const std::string& prEmpresas,
                                  const std::string& prTabela, const std::string& prRegistro) {
    const std::string wRef = (prTabela.empty() ? prFolha : prTabela) + "." + prRef;
    const TRegraTransferencia wRegra = (prFolha == "FC" || prFolha == "FCT") ? TRegraTransferencia::Complementar
                                       : prFolha == "FAD13"                  ? TRegraTransferencia::Adiantamento13
                                                                             : TRegraTransferencia::Geral;
    return ColunaTransferida("BDCODEMPDEST", "BDCODEMP", "BDCODEMP", wRef, prEmpresas, wRegra, prRegistro) +
           ColunaTransferida("BDCODCOLDEST", "BDCODCOL", "BDCODCOL", wRef, prEmpresas, wRegra, prRegistro);
}

std::string AlocacaoDaOrdem(const std::string& prH, const std::string& prRef) {
    const std::string wChave = "PFN.BDCODEMP = " + prH + ".BDCODEMP and PFN.BDCODCOL = " + prH +
                               ".BDCODCOL and PFN.BDORDEM = " + prH + ".BDORDEM";
    return wChave + " and PFN.BDREFFN = " +
           RefEmVigorSQL("KRHF_EMP_TPREPFN", "P", "BDREFFN",
                         "P.BDCODEMP = " + prH + ".BDCODEMP and P.BDCODCOL = " + prH +
                             ".BDCODCOL and P.BDORDEM = " + prH + ".BDORDEM",
                         prRef);
}

bool GrupoTemTransferencias(const std::string& prEmpresas) {
    return TSQLMGRPool::ExisteLinha("select first 1 1 from KRH_EMP_TTRANSCOL T where T.BDCODEMPORIG in (" + prEmpresas +
                                        ") or T.BDCODEMPDEST in (" + prEmpresas + ")",
                                    {});
}

std::string JoinsTomador(const std::string& prH, const std::string& prRefTomador) {
    return " left outer join KRHF_EMP_TPREPFN PFN on " + AlocacaoDaOrdem(prH, prRefTomador) +
           " left outer join KRHF_SP_TOMADOR(PFN.BDCODTPCC, PFN.BDCODCENTRO) TPCC on TPCC.BDCODCENTRO = "
           "PFN.BDCODCENTRO and TPCC.BDCODCENCUS = PFN.BDCODTPCC left outer join KRH_BASE_TCUSTOM_REF GPSTOM on "
           "GPSTOM.BDCODCENTRO = PFN.BDCODCENTRO and GPSTOM.BDCODTPCC = PFN.BDCODTPCC and GPSTOM.BDREFCUSTO = " +
           RefEmVigorSQL("KRH_BASE_TCUSTOM_REF", "X", "BDREFCUSTO",
                         "X.BDCODCENTRO = PFN.BDCODCENTRO and X.BDCODTPCC = PFN.BDCODTPCC", prRefTomador);
}

}  // namespace verbas
