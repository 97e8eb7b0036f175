// The worker's facts the payments ask: profit share, bond of a category, alimony.
#include "uPagamentosTrabalhador.h"

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtPadraoQDR.h"

namespace verbas {

bool GetIsPLR(const std::string& prTipo, const std::string& prCodTCA) {
    return prTipo == "FA" && prCodTCA == "1";
}

bool FTrabalhadorComVinculo(int prCategoria) {
    return TevtPadraoQDR::CategoriaComVinculo(prCategoria);
}

int fGetCodCTPpenAlim(int prEmpresa, int prColaborador, const std::string& prCpfBenef) {
    // Each alimony row is its beneficiary's (BDCODDPN is the beneficiary's code), so that one
    // beneficiary's code is never another's.
    TSQLMGRPool q;
    q->CommandTextParams(
        "select first 1 P.BDCODCTP from KRH_EMP_TDEP_PENSAO P join KRH_EMP_TCOLCON_BENEF B on B.BDCODEMP = "
        "P.BDCODEMP and B.BDCODCOL = P.BDCODCOL and B.BDCODBENEF = P.BDCODDPN where P.BDCODEMP = ? and "
        "P.BDCODCOL = ? and replace(replace(replace(B.BDCPFBENEF, '.', ''), '-', ''), '/', '') = ? and "
        "P.BDREFDEPP = (select max(X.BDREFDEPP) from KRH_EMP_TDEP_PENSAO X where X.BDCODEMP = P.BDCODEMP and "
        "X.BDCODCOL = P.BDCODCOL) order by P.BDCODDPN",
        {Variant(prEmpresa), Variant(prColaborador), Variant(fSohNumeros(prCpfBenef))}, eaNone);
    return q->IsEmpty() ? 0 : q->FN("BDCODCTP").AsInteger();
}

bool GetPensaoAlimenticia(int prEmpresa, int prColaborador) {
    return TSQLMGRPool::ExisteLinha("select 1 from KRH_EMP_TCOLCON_BENEF where BDCODEMP = ? and BDCODCOL = ?",
                                    {Variant(prEmpresa), Variant(prColaborador)});
}

}  // namespace verbas
