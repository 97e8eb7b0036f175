// Admission auditor rules on four blocks of the admission: the temporary work of category
// 106, the admission by transfer or succession, a leave in force at admission and a
// termination already recorded.
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"
#include "uevtDadosEmpresa.h"

using namespace AuditoriaAdmissao;

namespace {

const int cTemporario = 106;

// These admission types need a transfer date (rules 222 and 223). Type 7 is what separates this
// set from PorSucessao.
bool PorTransferencia(int prTipo) {
    return prTipo == 3 || prTipo == 4 || prTipo == 5 || prTipo == 7;
}
// A subset of PorTransferencia: type 7 must give a transfer date but is not asked for the previous
// employer's CNPJ.
bool PorSucessao(int prTipo) {
    return prTipo == 3 || prTipo == 4 || prTipo == 5;
}

// Needs both the category and its temporary-work record. Without the record the rules built on
// this test stay quiet, so rule 281 reports the missing block once and the worker does not also
// get a finding for each empty field in it.
bool Temporario(TevtAdmissaoDorva* g) {
    return g->GetCodCateg() == cTemporario && g->GetExisteTemporario();
}

// "a" after "b", both dates given.
bool Depois(TDateTime a, TDateTime b) {
    // A missing date gives false, which leaves blanks to the rules that look for them. The time is
    // dropped: 18:00 against 08:00 on the same day is not "after".
    return a != 0 && b != 0 && DateOf(a) > DateOf(b);
}

}  // namespace

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_ColTempEmBranco() {
    return Regra(281, 2, [this] {
        return FEvtAdmissaoDorva->GetCodCateg() == cTemporario && !FEvtAdmissaoDorva->GetExisteTemporario();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_FimPrazoTempEmBranco() {
    return Regra(277, 2, [this] { return Temporario(FEvtAdmissaoDorva) && FEvtAdmissaoDorva->GetDtFimPrazo() == 0; });
}

// The reason is asked for when an extension date exists. A contract that was not extended passes
// with an empty reason.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MotProrrEmBranco() {
    return Regra(282, 2, [this] {
        return Temporario(FEvtAdmissaoDorva) && FEvtAdmissaoDorva->GetDtFimPrazoProrr() != 0 &&
               FEvtAdmissaoDorva->GetJustProrr().empty();
    });
}

// The value -1 is blank and 99 is the refused code, which rule 192 tests. Both rules need the
// temporary-work record to exist.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_HipoteseLegalEmBranco() {
    return Regra(191, 2, [this] { return FEvtAdmissaoDorva->GetHipLeg() == -1 && Temporario(FEvtAdmissaoDorva); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_HipoteseLegalInvalido() {
    return Regra(192, 1, [this] { return FEvtAdmissaoDorva->GetHipLeg() == 99 && Temporario(FEvtAdmissaoDorva); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_JustDetalhadaEmBranco() {
    return Regra(193, 2, [this] { return Temporario(FEvtAdmissaoDorva) && FEvtAdmissaoDorva->GetJustContr().empty(); });
}

// Exactly one character is reported as no real explanation. An empty text is left to rule 193, so
// the two do not overlap.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_JustDetalhadaInvalido() {
    return Regra(194, 1, [this] {
        return Temporario(FEvtAdmissaoDorva) && TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetJustContr()) == 1;
    });
}

// Legal hypothesis 1 is the one that requires the CPF of the replaced worker; other hypotheses may
// leave it empty.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColSubstEmBranco() {
    return Regra(
        195, 1,
        [this] {
            return Temporario(FEvtAdmissaoDorva) && FEvtAdmissaoDorva->GetHipLeg() == 1 &&
                   FEvtAdmissaoDorva->GetCPFTrabSubst().empty();
        },
        [this] {
            // The key holds company, collaborator and the replaced worker's order, in that order.
            // Rule 196 builds the same key, so both findings lead to the same record.
            return ChaveCodigos({FEvtAdmissaoDorva->CodigoEmpresa(), FEvtAdmissaoDorva->CodigoColaborador(),
                                 FEvtAdmissaoDorva->GetOrdemColSubs()});
        });
}

// An empty CPF is left to rule 195. A 10-character one fails on length, and "11111111111" has the
// right length but fails as a repeated digit. Neither the category nor the hypothesis is tested,
// so a CPF that was filled in is checked whenever it is present.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColSubstInvalido() {
    return Regra(
        196, 1,
        [this] {
            const std::string c = FEvtAdmissaoDorva->GetCPFTrabSubst();
            return !c.empty() && (c.size() != 11 || UmDigitoRepetido(c, 11));
        },
        [this] {
            return ChaveCodigos({FEvtAdmissaoDorva->CodigoEmpresa(), FEvtAdmissaoDorva->CodigoColaborador(),
                                 FEvtAdmissaoDorva->GetOrdemColSubs()});
        });
}

// Applies when a contractor code is given and its type is 2. The document is trimmed first, so
// that padding blanks do not make a good number fail.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJParticipanteInvalido() {
    return Regra(280, 1, [this] {
        return FEvtAdmissaoDorva->GetCodCateg() == cTemporario && !FEvtAdmissaoDorva->GetCodContratante().empty() &&
               FEvtAdmissaoDorva->GetTipoContratante() == 2 &&
               !DocumentoValido(Trim(FEvtAdmissaoDorva->GetNrInscESTAB()));
    });
}

// Requires the temporary-work record as well as the category, so it does not add to rule 281 when
// the whole block is missing.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFParticipanteEmBranco() {
    return Regra(
        233, 1,
        [this] {
            return FEvtAdmissaoDorva->GetNrInscESTAB().empty() && FEvtAdmissaoDorva->GetCodCateg() == cTemporario &&
                   FEvtAdmissaoDorva->GetTipoContratante() == 2 && FEvtAdmissaoDorva->GetExisteTemporario();
        },
        [this] {
            std::string c = FEvtAdmissaoDorva->GetCodContratante();
            // The contractor's code is preferred and the service taker's code is the fallback.
            // Both parts of the key come from the same text, so they agree; if both codes are
            // empty, the key is empty too.
            if (c.empty()) c = FEvtAdmissaoDorva->GetCodTomador();
            return TChave{{Variant(c)}, c};
        });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJTomInvalida() {
    // Its own check of the establishment's document: it does not depend on rule 280 having
    // run before it.
    return Regra(
        284, 1,
        [this] {
            // The trigger is the service taker's code, with no test of the contractor type. When
            // both codes are given and the type is 2, one invalid document can raise this rule and
            // rule 280 together.
            return FEvtAdmissaoDorva->GetCodCateg() == cTemporario && !FEvtAdmissaoDorva->GetCodTomador().empty() &&
                   !DocumentoValido(Trim(FEvtAdmissaoDorva->GetNrInscESTAB()));
        },
        [this] { return ChaveCentroTomador(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataTransfEmBranco() {
    return Regra(222, 2, [this] {
        return FEvtAdmissaoDorva->GetDtTransf() == 0 && PorTransferencia(FEvtAdmissaoDorva->GetTipoAdm());
    });
}

// Reports an admission later than the transfer: admitted on the 10th and transferred on the 1st of
// the same month is refused, while both on the same day pass. A missing transfer date stays with
// rule 222.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataTransfInvalido() {
    return Regra(223, 1, [this] {
        return Depois(FEvtAdmissaoDorva->GetDtAdm(), FEvtAdmissaoDorva->GetDtTransf()) &&
               PorTransferencia(FEvtAdmissaoDorva->GetTipoAdm());
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJEmpAnteriorEmBranco() {
    return Regra(218, 1, [this] {
        return FEvtAdmissaoDorva->GetCNPJEmpregAnt().empty() && PorSucessao(FEvtAdmissaoDorva->GetTipoAdm());
    });
}

// Two separate tests follow the early return for an empty CNPJ, which rule 218 covers.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJEmpAnteriorInvalido() {
    return Regra(219, 1, [this] {
        const std::string c = FEvtAdmissaoDorva->GetCNPJEmpregAnt();
        if (c.empty()) return false;
        // The previous employer cannot be the company itself, whatever the admission type; the
        // repeated-digit test applies to succession types alone. Punctuation is removed from the
        // company's CNPJ only, so the event's value has to be plain digits for the two to match.
        return c == SemPontuacao(FEvtAdmissaoDorva->Empresa()->BDCNPJEMP) ||
               (PorSucessao(FEvtAdmissaoDorva->GetTipoAdm()) && UmDigitoRepetido(c, 14));
    });
}

// Of the succession types, just 4 and 5 need the former registration number; type 3 does not.
// GetMatriculaNInformada waives the demand here and the length limit of 30 in rule 221.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaAntEmBranco() {
    return Regra(220, 2, [this] {
        const int t = FEvtAdmissaoDorva->GetTipoAdm();
        return FEvtAdmissaoDorva->GetMatricAnt().empty() && (t == 4 || t == 5) &&
               !FEvtAdmissaoDorva->GetMatriculaNInformada();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MatriculaAntInvalido() {
    return Regra(221, 1, [this] {
        const int t = FEvtAdmissaoDorva->GetTipoAdm();
        return TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetMatricAnt()) > 30 && (t == 4 || t == 5) &&
               !FEvtAdmissaoDorva->GetMatriculaNInformada();
    });
}

// A situation code other than 0 marks a leave in force at admission, and rules 224 to 227 all
// depend on it. With code 0 the leave fields may stay empty.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataIniAfastEmBranco() {
    return Regra(
        224, 2, [this] { return FEvtAdmissaoDorva->GetDtIniSefip() == 0 && FEvtAdmissaoDorva->GetCodSituacao() != 0; });
}

// A leave that starts before the admission is reported, and one that starts on the admission day
// passes. A start date of 0 makes Depois false, so rule 224 alone handles it.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataIniAfastInvalido() {
    return Regra(225, 1, [this] {
        return Depois(FEvtAdmissaoDorva->GetDtAdm(), FEvtAdmissaoDorva->GetDtIniSefip()) &&
               FEvtAdmissaoDorva->GetCodSituacao() != 0;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MotivoESocialEmBranco() {
    return Regra(226, 2, [this] {
        return FEvtAdmissaoDorva->GetCodSituacao() != 0 && FEvtAdmissaoDorva->GetMotivoESocial() == 0;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_MotivoESocialInvalido() {
    // Motive 0 when the motive table has no row 0: reported here as well as by rule 226.
    return Regra(227, 1, [this] {
        return FEvtAdmissaoDorva->GetCodSituacao() != 0 && FEvtAdmissaoDorva->GetNaoExisteMotivoESocial() &&
               FEvtAdmissaoDorva->GetMotivoESocial() == 0;
    });
}

// The date is demanded once a termination record exists. Without that record, rules 228 and 229
// both stay quiet, whatever the date holds.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataRescisaoEmBranco() {
    return Regra(228, 1,
                 [this] { return FEvtAdmissaoDorva->GetDtDeslig() == 0 && FEvtAdmissaoDorva->GetExisteRescisao(); });
}

// Termination on the admission day is accepted, since Depois compares whole days and needs the
// admission to be strictly later. A missing date is left to rule 228.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataRescisaoInvalido() {
    return Regra(229, 1, [this] {
        return Depois(FEvtAdmissaoDorva->GetDtAdm(), FEvtAdmissaoDorva->GetDtDeslig()) &&
               FEvtAdmissaoDorva->GetExisteRescisao();
    });
}
