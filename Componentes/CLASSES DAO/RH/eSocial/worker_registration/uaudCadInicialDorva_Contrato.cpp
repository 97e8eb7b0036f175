// Admission auditor rules on the contract: its type, the end of a fixed term, the object and
// the date of the fact that ends a contract, and the court permit and process of a minor.
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"

using namespace AuditoriaAdmissao;

namespace {

// Each rule hands the frame Regra a condition on the generator's contract data and, where the
// finding is not filed under the worker, a function that builds its key. A false condition is not
// neutral: it makes the frame clear the worker's stored findings of that number. Contract types 2
// and 3 are treated as ending on a date, 4 and 5 as ending by a fact, and the term rules pair a
// missing value with a misplaced or impossible one. The rules on minors go from the court permit
// to its process and then to the process number.
bool PrazoDeterminado(int prTipo) {
    return prTipo == 2 || prTipo == 3;
}
// Types -1 (blank) and 99 (invalid) answer false here and in PrazoDeterminado, so the negated
// tests of rules 210 and 234 also hold for them: an object or end date with a blank type is
// reported next to rule 206.
bool TerminoPorFato(int prTipo) {
    return prTipo == 4 || prTipo == 5;
}

}  // namespace

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoContrTrabEmBranco() {
    return Regra(206, 2, [this] { return FEvtAdmissaoDorva->GetTipoContrato() == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoContrTrabInvalido() {
    return Regra(207, 1, [this] { return FEvtAdmissaoDorva->GetTipoContrato() == 99; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoEmBranco() {
    // Looks at category 105 whatever the contract type. With type 2 and no end date, rule 208
    // answers as well, since 105 is not among the categories it skips.
    return Regra(198, 2,
                 [this] { return FEvtAdmissaoDorva->GetCodCateg() == 105 && FEvtAdmissaoDorva->GetDtFimPrazo() == 0; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoEmBranco2() {
    return Regra(208, 2, [this] {
        const int c = FEvtAdmissaoDorva->GetCodCateg();
        // Category 103 is left out because rule 278 looks for its end date in another accessor,
        // GetFimContrAprend.
        return c != 7 && c != 103 && PrazoDeterminado(FEvtAdmissaoDorva->GetTipoContrato()) &&
               FEvtAdmissaoDorva->GetDtFimPrazo() == 0;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoExperiencia() {
    return Regra(128, 1, [this] {
        const TDateTime f = FEvtAdmissaoDorva->GetDtFimPrazo();
        // The zero test keeps a missing end date out of this comparison, where it would count as
        // earlier than the admission; rules 198 and 208 deal with it. DateOf drops the time of
        // day, so a term ending on the admission day passes: admission 10/05/2024 with end
        // 09/05/2024 is reported, with end 10/05/2024 it is not.
        return f != 0 && PrazoDeterminado(FEvtAdmissaoDorva->GetTipoContrato()) &&
               DateOf(FEvtAdmissaoDorva->GetDtAdm()) > DateOf(f);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoExpInvalido() {
    return Regra(234, 1, [this] {
        return !PrazoDeterminado(FEvtAdmissaoDorva->GetTipoContrato()) && FEvtAdmissaoDorva->GetDtFimPrazo() != 0;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoAprendEmBranco() {
    return Regra(278, 2, [this] {
        // GetCategoria and GetCodCateg are separate codes and both must match: 7 in the first, 103
        // in the second.
        return FEvtAdmissaoDorva->GetCategoria() == 7 && FEvtAdmissaoDorva->GetCodCateg() == 103 &&
               FEvtAdmissaoDorva->GetFimContrAprend() == 0;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrEmBranco() {
    return Regra(209, 2, [this] {
        return TerminoPorFato(FEvtAdmissaoDorva->GetTipoContrato()) && FEvtAdmissaoDorva->GetObjDet().empty();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrInvalido() {
    return Regra(210, 1, [this] {
        return !TerminoPorFato(FEvtAdmissaoDorva->GetTipoContrato()) && !FEvtAdmissaoDorva->GetObjDet().empty();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoContrat() {
    return Regra(119, 2, [this] {
        // Same condition as rule 209, so a type 4 or 5 contract without an object meets both
        // numbers; a change to one condition has to consider the other.
        return TerminoPorFato(FEvtAdmissaoDorva->GetTipoContrato()) && FEvtAdmissaoDorva->GetObjDet().empty();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TerminoOcorrEmBranco() {
    return Regra(
        286, 2,
        [this] {
            return TerminoPorFato(FEvtAdmissaoDorva->GetTipoContrato()) &&
                   FEvtAdmissaoDorva->GetDtTerminoContFato() == 0;
        },
        [this] { return ChaveCentroTomador(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TerminoOcorrInvalido() {
    return Regra(
        287, 1,
        [this] {
            const TDateTime t = FEvtAdmissaoDorva->GetDtTerminoContFato();
            // Without the test on t, a missing date would precede the admission and be reported
            // here besides rule 286. A fact on the admission day itself passes.
            return TerminoPorFato(FEvtAdmissaoDorva->GetTipoContrato()) && t != 0 &&
                   DateOf(FEvtAdmissaoDorva->GetDtAdm()) > DateOf(t);
        },
        [this] { return ChaveCentroTomador(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_AlvaraJusticaEmBranco() {
    return Regra(213, 2, [this] {
        const int wIdade = IdadeNaDataEvento();
        // Under 14 the finding comes with or without a permit and in category 103 too. At 14 and
        // 15 it needs both a category other than 103 and no permit: age 15 in category 101 is
        // reported until the permit is marked. From 16 on nothing is reported.
        return wIdade < 14 ||
               (wIdade <= 15 && FEvtAdmissaoDorva->GetCodCateg() != 103 && !FEvtAdmissaoDorva->GetAlvaraJudicial());
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_ProcessoEmBranco() {
    return Regra(214, 2, [this] {
        // Applies once the permit is marked; code 0 means that no process was chosen. Rules 215 to
        // 217 require a non-zero code, so they stay silent while this one answers.
        return Menor() && FEvtAdmissaoDorva->GetCodProcesso() == 0 && FEvtAdmissaoDorva->GetAlvaraJudicial();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_ProcessoInvalido() {
    return Regra(215, 2, [this] {
        // A process code was given but the generator flags it as not existing. The finding keeps
        // the default worker key, while rules 216 and 217 use the process code.
        return Menor() && FEvtAdmissaoDorva->GetCodProcesso() != 0 && FEvtAdmissaoDorva->GetAlvaraJudicial() &&
               FEvtAdmissaoDorva->GetNaoExisteProcesso();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroProcessoEmBranco() {
    return Regra(
        216, 2,
        [this] {
            return Menor() && FEvtAdmissaoDorva->GetCodProcesso() != 0 && FEvtAdmissaoDorva->GetAlvaraJudicial() &&
                   FEvtAdmissaoDorva->GetNrProcJud().empty();
        },
        [this] { return ChaveCodigos({FEvtAdmissaoDorva->GetCodProcesso()}); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroProcessoInvalido() {
    // An empty number has length 0: it is reported here as well as by rule 216.
    return Regra(
        217, 1,
        [this] {
            // The length must be exactly 20, so 19 and 21 are both reported. The non-zero code
            // also matters for the key below, which is made of that code alone.
            return Menor() && TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetNrProcJud()) != 20 &&
                   FEvtAdmissaoDorva->GetCodProcesso() != 0 && FEvtAdmissaoDorva->GetAlvaraJudicial();
        },
        [this] { return ChaveCodigos({FEvtAdmissaoDorva->GetCodProcesso()}); });
}
