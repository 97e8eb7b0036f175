// Admission auditor rules on the worker's dependants, each run on the dependant at Index():
// birth date, CPF, name, kinship, income-tax dependency and duplicates.
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uDependente.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"
#include "uevtDadosEmpresa.h"

using namespace AuditoriaAdmissao;

namespace {

// Each rule passes RegraDependente a condition on one dependant, the one at FIndex, so the caller
// has to set the index before running the group and repeat the group for each dependant. Most
// conditions look at that record alone; the CPF rules also compare it with the worker or the
// company, and two rules walk the generator's whole list to find a twin. Several CPF rules matter
// just for income-tax dependants, marked by "S".
bool DeIRRF(const TDependente& d) {
    return d.FDependenteIRRF == "S";
}

}  // namespace

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataNascDependente() {
    // The change of registration data does not send the birth date of a dependant.
    const bool wAdmissao = FEvtAdmissaoDorva != nullptr && FEvtAdmissaoDorva->TipoArquivo() == taesS2200Admissao;
    // The event kind is read before the guarded frame starts, hence the null test on the
    // generator. For other event kinds the condition is false, and the frame then clears stored
    // findings of rule 106.
    return RegraDependente(106, 2, [wAdmissao](const TDependente& d) { return wAdmissao && d.FDataNascimento == 0; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDependente() {
    // Compared as texts: a dependant without CPF of a worker without CPF is reported too.
    return RegraDependente(108, 1, [this](const TDependente& d) { return d.FCPF == FEvtAdmissaoDorva->GetCPFTrab(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeDependente() {
    return RegraDependente(118, 2, [](const TDependente& d) { return d.FNome.empty(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFeIRRFDep() {
    return RegraDependente(121, 2, [](const TDependente& d) { return DeIRRF(d) && d.FCPF.empty(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepInvalido() {
    return RegraDependente(122, 2, [](const TDependente& d) { return DeIRRF(d) && UmDigitoRepetido(d.FCPF, 11); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepInvalido2() {
    return RegraDependente(123, 2, [this](const TDependente& d) {
        for (int i = 0; i < QuantidadeDependentes(); ++i) {
            const TDependente* o = DependenteEm(i);
            // The dependant under audit is skipped by position, not by content; otherwise it would
            // match itself and be reported without any real twin.
            if (i == FIndex || o == nullptr) continue;
            // One income-tax dependant in the pair is enough. If positions 0 and 2 share a CPF and
            // just 2 is marked "S", the rule answers at index 0 and again at index 2. Empty CPFs
            // do not count as equal.
            if (o->FCPF == d.FCPF && !d.FCPF.empty() && (DeIRRF(d) || DeIRRF(*o))) return true;
        }
        return false;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFDepEmp() {
    return RegraDependente(124, 2, [this](const TDependente& d) {
        return DeIRRF(d) && !d.FCPF.empty() && d.FCPF == SemPontuacao(FEvtAdmissaoDorva->Empresa()->BDDOCAUXILIAR);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauParentDepEmBranco() {
    return RegraDependente(173, 2, [](const TDependente& d) { return d.FGrauParentesco == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauParentDepInvalido() {
    // Code 0 is exempt even when the generator flags the kinship as not existing.
    return RegraDependente(174, 1,
                           [](const TDependente& d) { return d.FGrauParentesco != 0 && d.FNaoExisteGrauParent; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DuplicidadeDependente() {
    return RegraDependente(240, 1, [this](const TDependente& d) {
        for (int i = 0; i < QuantidadeDependentes(); ++i) {
            const TDependente* o = DependenteEm(i);
            if (i == FIndex || o == nullptr) continue;
            // All three fields must agree. DateOf makes records that differ just in the time of
            // day equal, and two missing birth dates also count as the same date.
            if (o->FNome == d.FNome && DateOf(o->FDataNascimento) == DateOf(d.FDataNascimento) &&
                o->FGrauParentesco == d.FGrauParentesco)
                return true;
        }
        return false;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeDPNInvalido() {
    // The worker's rule 241 compares a stored name with the one to be sent; a dependant has a
    // single name, so it fills both arguments.
    return RegraDependente(242, 1, [](const TDependente& d) { return EspacosIndevidos(d.FNome, d.FNome); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DtNascDPNDivergente2() {
    return RegraDependente(175, 1, [](const TDependente& d) {
        if (d.FDataNascimento == 0) return false;
        // Both limits are accepted: 01/01/1890 and today pass, 31/12/1889 and tomorrow are
        // reported. A missing date has already left above, as that is the matter of rule 106.
        return DateOf(d.FDataNascimento) < EncodeDate(1890, 1, 1) || DateOf(d.FDataNascimento) > DateOf(HojeDoHost());
    });
}
