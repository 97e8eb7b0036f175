// Admission auditor rules on the registration number, the admission (date, type and
// indicator), the social-security regime, the worker type, the employment bond, the eSocial
// category, the job and its CBO, and the FGTS option date.
#include <algorithm>

#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"
#include "uevtDadosEmpresa.h"

using namespace AuditoriaAdmissao;

namespace {

// The FGTS option against the admission: before 1967 the option predates the fund, between
// 1967 and the 1988 constitution it falls in that period, afterwards it is the admission.
bool OpcaoFGTSValida(TDateTime prAdmissao, TDateTime prOpcao) {
    // Both dates lose their time of day, so an option recorded at 08:00 still equals an admission
    // recorded at 00:00 on the same day.
    const TDateTime a = DateOf(prAdmissao), o = DateOf(prOpcao);
    const TDateTime wFundo = EncodeDate(1967, 1, 1), wConstituicao = EncodeDate(1988, 10, 4);
    // A missing option is never valid, so a worker without one raises rule 249 as well as rule
    // 190.
    if (prOpcao == 0) return false;
    // An admission in 1960 accepts an option in 1970 but not one in 1966. An admission of 0 also
    // lands in this branch, since day 0 falls before 1967.
    if (a < wFundo) return o >= wFundo;
    // Both limits are inclusive. An admission in 1975 accepts an option in 1980 and refuses one in
    // 1990. An admission one day past the upper limit falls through to the last line and needs an
    // option on the same day.
    if (a <= wConstituicao) return o >= wFundo && o <= wConstituicao;
    return o == a;
}

}  // namespace

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaColEmBranco() {
    return Regra(176, 2, [this] { return FEvtAdmissaoDorva->GetMatricula().empty(); });
}

// Thirty characters pass and 31 are reported. The prefix test ignores case, so "eSocial123" is
// refused too. Taking substr from position 0 cannot throw, even on a shorter or empty text, and an
// empty number is left to rule 176.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaInvalido() {
    return Regra(239, 1, [this] {
        const std::string m = FEvtAdmissaoDorva->GetMatricula();
        return TString_QDR::GetTamanho(m) > 30 || UpperCase(m.substr(0, 7)) == "ESOCIAL";
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaInvalida() {
    return Regra(250, 2, [this] { return FEvtAdmissaoDorva->GetMatriculaDuplicada(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DtAdmColEmBranco() {
    return Regra(178, 2, [this] { return FEvtAdmissaoDorva->GetDtAdm() == 0; });
}

// A missing admission date returns early and stays with rule 178. Otherwise the date is compared
// with a fixed lower limit, and then the age at admission with 13 years.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DtAdmColInvalido() {
    return Regra(179, 1, [this] {
        const TDateTime a = FEvtAdmissaoDorva->GetDtAdm(), n = FEvtAdmissaoDorva->GetDtNascto();
        if (a == 0) return false;
        // An age of 13 is reported and 14 passes. The age test is skipped when the birth date is
        // 0, because the age counted from day 0 would mean nothing.
        return DateOf(a) < EncodeDate(1890, 1, 1) || (n != 0 && YearsBetween_QDR(n, a) <= 13);
    });
}

// In this group -1 means nothing was given and 99 is the refused code. The pairs 180 and 181, 182
// and 183, and 236 and 237 each split the two values, so one field raises at most one rule of its
// pair.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoAdmColEmBranco() {
    return Regra(180, 2, [this] { return FEvtAdmissaoDorva->GetTipoAdm() == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoAdmColInvalido() {
    return Regra(181, 1, [this] { return FEvtAdmissaoDorva->GetTipoAdm() == 99; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicAdmEmBranco() {
    return Regra(182, 2, [this] { return FEvtAdmissaoDorva->GetIndAdmissao() == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicAdmInvalido() {
    return Regra(183, 1, [this] { return FEvtAdmissaoDorva->GetIndAdmissao() == 99; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimePrevEmBranco() {
    return Regra(177, 2, [this] { return FEvtAdmissaoDorva->GetTpRegPrev() == -1; });
}

// The listed categories do not accept social-security regime 2. Category 101 with regime 2 is
// reported, while a category outside the list passes with the same regime. A new category with
// this restriction has to be added to the array.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimePrev() {
    return Regra(130, 2, [this] {
        static const int cCategorias[] = {101, 102, 103, 105, 106, 107, 108, 111};
        const int c = FEvtAdmissaoDorva->GetCodCateg();
        return std::find(std::begin(cCategorias), std::end(cCategorias), c) != std::end(cCategorias) &&
               FEvtAdmissaoDorva->GetTpRegPrev() == 2;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoColInvalido() {
    return Regra(265, 1, [this] { return FEvtAdmissaoDorva->GetTipoCol() == 6; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpEmBranco() {
    return Regra(236, 2, [this] { return FEvtAdmissaoDorva->GetVinculoEmpregatico() == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpInvalido() {
    return Regra(237, 1, [this] { return FEvtAdmissaoDorva->GetVinculoEmpregatico() == 99; });
}

// Category 102 accepts just the bonds 2, 3, 12 and 13. The values -1 and 99 are outside that set,
// so such a worker raises this rule along with rule 236 or 237.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_VinculoEmpInvalido2() {
    return Regra(238, 1, [this] {
        const int v = FEvtAdmissaoDorva->GetVinculoEmpregatico();
        return FEvtAdmissaoDorva->GetCodCateg() == 102 && v != 2 && v != 3 && v != 12 && v != 13;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CatESocialEmBranco() {
    return Regra(200, 2, [this] { return FEvtAdmissaoDorva->GetCodCateg() == -1; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CatESocialInvalido() {
    return Regra(201, 1, [this] {
        const int c = FEvtAdmissaoDorva->GetCodCateg();
        // Categories that the admission never sends, even when the category table has them.
        if (c == 107 || c == 108 || c == 308) return true;
        // Codes 0 and -1 are kept out of the table lookup, since they are not real categories. The
        // blank value -1 is reported by rule 200.
        return c != 0 && c != -1 && FEvtAdmissaoDorva->GetNaoExisteCatESocial();
    });
}

// Category 314 is accepted when the company's class is 80 or 85. The class is read before the
// category is tested, so the company object must be available for workers of any category.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CatIncompativelComClass() {
    return Regra(478, 2, [this] {
        const int t = FEvtAdmissaoDorva->Empresa()->BDCODCLATRI;
        return FEvtAdmissaoDorva->GetCodCateg() == 314 && t != 80 && t != 85;
    });
}

// The code is measured by its decimal digits: 521110 has six and passes, 52111 has five and is
// reported. With no job chosen (code 0) the rule stays quiet, and rule 112 reports the missing
// job.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CBOInvalido() {
    return Regra(199, 1, [this] {
        const int c = FEvtAdmissaoDorva->GetCodCBO();
        return FEvtAdmissaoDorva->GetCodTFuc() != 0 && (c == 0 || std::to_string(c).size() != 6);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FuncaoInicialInvalido() {
    return Regra(197, 1, [this] { return FEvtAdmissaoDorva->GetNaoExisteFuncao(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FuncaoIniEmBranco() {
    return Regra(112, 2, [this] { return FEvtAdmissaoDorva->GetCodTFuc() == 0; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataOpcaoEmBranco() {
    return Regra(190, 2, [this] { return FEvtAdmissaoDorva->GetdtOpcFGTS() == 0; });
}

// The validity test gets the raw dates and removes the time itself. Changing the admission date
// can therefore raise or clear this rule even when the option is untouched.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataOpcaoInvalida() {
    return Regra(249, 1,
                 [this] { return !OpcaoFGTSValida(FEvtAdmissaoDorva->GetDtAdm(), FEvtAdmissaoDorva->GetdtOpcFGTS()); });
}
