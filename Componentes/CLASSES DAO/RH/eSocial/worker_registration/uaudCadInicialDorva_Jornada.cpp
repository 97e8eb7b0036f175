// Admission auditor rules on the working hours: regime and working-day type, weekly hours,
// the schedule, the night-work indicator against the union's night period, the base salary,
// the commission text and the union with its CNPJ.
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"

using namespace AuditoriaAdmissao;

namespace {

const int cRegimeHorario = 1;  // submitted to working hours

// Only a period with both ends at 0 counts as absent. Midnight is stored as 0, so a period from
// 22:00 to 0 still counts as given, and so does one from 0 to 05:00.
bool SindicatoComPeriodoNoturno(TevtAdmissaoDorva* g) {
    return !(g->GetIniHorNotST() == 0 && g->GetFimHorNotST() == 0);
}

// The salary's whole part as text, as long as the amount is written.
std::string TextoSalario(TevtAdmissaoDorva* g) {
    // Truncation drops the cents before the text is made, so 1234.56 gives "1234", four
    // characters. Rule 203 counts these characters, and a minus sign would count as one of them.
    return std::to_string(g->GetSalarioBase().Trunc());
}

}  // namespace

// The getter's -1 means no regime was given. Rule 185 tests 99 instead, so one value can raise one
// of the two but not both.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimeJorEmBranco() {
    return Regra(
        184, 2, [this] { return FEvtAdmissaoDorva->GetTpRegJor() == -1; }, [this] { return ChaveData(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RegimeJorInvalido() {
    return Regra(
        185, 1, [this] { return FEvtAdmissaoDorva->GetTpRegJor() == 99; }, [this] { return ChaveData(); });
}

// Reports type 1 under the working-hours regime. Together with rule 212 (negative type) and rule
// 288 (type 0) it splits the type values with no overlap, so at most one of the three holds for a
// worker.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJornada() {
    return Regra(
        107, 1,
        [this] { return FEvtAdmissaoDorva->GetTpJornada() == 1 && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario; },
        [this] { return ChaveData(); });
}

// Any negative type counts as blank, not just -1. Outside the working-hours regime the type may
// stay blank.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJorTrabEmBranco() {
    return Regra(212, 2, [this] {
        return FEvtAdmissaoDorva->GetTpJornada() < 0 && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJorTrabInvalido() {
    // The regime is never 0 (stored codes are read plus one), so this rule only clears what
    // an earlier version stored.
    return Regra(270, 1,
                 [this] { return FEvtAdmissaoDorva->GetTpRegJor() == 0 && FEvtAdmissaoDorva->GetTpJornada() == 99; });
}

// Type 0 is kept apart from the blank of rule 212, whose test is strictly below 0. With regime 1,
// a type of -1 raises 212 and a type of 0 raises this one.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TipoJornadaInvalido() {
    return Regra(
        288, 1,
        [this] { return FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario && FEvtAdmissaoDorva->GetTpJornada() == 0; },
        [this] { return ChaveData(); });
}

// Category 111 is exempt, as it also is in the night indicator rules 99, 189, 273 and 274. For
// other categories, 0 weekly hours means nothing was entered.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_HoraSemanaEmBranco() {
    return Regra(211, 2,
                 [this] { return FEvtAdmissaoDorva->GetCodCateg() != 111 && FEvtAdmissaoDorva->GetQtdHrsSem() == 0; });
}

// Type 9 has to be explained in words, but just when no schedule is linked (schedule code 0). A
// worker with a schedule code passes even with an empty description.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DescTipoJorInvalido() {
    return Regra(275, 1, [this] {
        return FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario && FEvtAdmissaoDorva->GetCodigoEscala() == 0 &&
               FEvtAdmissaoDorva->GetTpJornada() == 9 && FEvtAdmissaoDorva->GetDscTpJorn().empty();
    });
}

// A schedule code is present but no hours are found under it. A code of 0 is not reported here,
// and collaborator type 5 is exempt.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_HorarioEmBranco() {
    return Regra(271, 2, [this] {
        return FEvtAdmissaoDorva->GetTipoCol() != 5 && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario &&
               FEvtAdmissaoDorva->GetCodigoEscala() != 0 && !FEvtAdmissaoDorva->GetExisteHorarios();
    });
}

// For type 4 with a schedule, a weekday of 0 means that no day was set. Rest type 1 lifts the
// demand, so weekday 0 with rest type 1 passes while the same weekday with rest type 2 is
// reported.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_Horario2EmBranco() {
    return Regra(
        272, 2,
        [this] {
            return FEvtAdmissaoDorva->GetDiaSemana() == 0 && FEvtAdmissaoDorva->GetCodigoEscala() != 0 &&
                   FEvtAdmissaoDorva->GetTpJornada() == 4 && FEvtAdmissaoDorva->GetTipoDSR() != 1;
        },
        [this] { return ChaveData(); });
}

// Tests for an empty indicator, while rule 189 tests for the literal text "Branco". The two values
// are different states of the same field, so a worker cannot raise both rules at once.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoHorNot() {
    return Regra(
        99, 1,
        [this] {
            return FEvtAdmissaoDorva->GetCodCateg() != 111 && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario &&
                   FEvtAdmissaoDorva->GetIndHorarioNoturno().empty();
        },
        [this] { return ChaveData(); });
}

// The comparison is exact and case-sensitive: the getter has to deliver "Branco" spelled this way
// for the rule to hold. Changing that word on one side alone would silence the rule.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndicativoHorNotEmBranco() {
    return Regra(
        189, 2,
        [this] {
            return FEvtAdmissaoDorva->GetCodCateg() != 111 && FEvtAdmissaoDorva->GetIndHorarioNoturno() == "Branco" &&
                   FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario;
        },
        [this] { return ChaveData(); });
}

// The hours reach the union's night period but the indicator is not "S". An empty indicator also
// differs from "S", so it can raise this rule together with rule 99. Schedules with hours still
// unfilled are left out, because the comparison needs complete hours.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndHorNotInvalido() {
    return Regra(
        273, 1,
        [this] {
            return FEvtAdmissaoDorva->GetCodCateg() != 111 && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario &&
                   FEvtAdmissaoDorva->GetCodigoEscala() != 0 && FEvtAdmissaoDorva->GetCodSindTrab() != 0 &&
                   FEvtAdmissaoDorva->GetIndHorarioNoturno() != "S" && FEvtAdmissaoDorva->GetHorNotCompativel() &&
                   SindicatoComPeriodoNoturno(FEvtAdmissaoDorva) &&
                   !FEvtAdmissaoDorva->GetExisteHorariosNaoPreenchidos();
        },
        [this] { return ChaveData(); });
}

// The reverse of rule 273: the indicator says "S" but the hours do not reach the night period. The
// two rules need opposite values of both the indicator and GetHorNotCompativel, so they exclude
// each other. Both need a schedule, a union and a union night period to compare with.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_IndHorNotInvalido2() {
    return Regra(
        274, 1,
        [this] {
            return FEvtAdmissaoDorva->GetCodCateg() != 111 && FEvtAdmissaoDorva->GetCodigoEscala() != 0 &&
                   FEvtAdmissaoDorva->GetCodSindTrab() != 0 && FEvtAdmissaoDorva->GetIndHorarioNoturno() == "S" &&
                   !FEvtAdmissaoDorva->GetHorNotCompativel() && FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario &&
                   SindicatoComPeriodoNoturno(FEvtAdmissaoDorva);
        },
        [this] { return ChaveData(); });
}

// One end of the union's period at 0 is enough here, whereas SindicatoComPeriodoNoturno needs both
// at 0 to call the period absent. A period from 22:00 to 0 with an empty indicator therefore meets
// this condition.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_HorNotEmBranco() {
    return Regra(
        283, 2,
        [this] {
            return FEvtAdmissaoDorva->GetTpRegJor() == cRegimeHorario &&
                   FEvtAdmissaoDorva->GetIndHorarioNoturno().empty() && FEvtAdmissaoDorva->GetCodSindTrab() != 0 &&
                   (FEvtAdmissaoDorva->GetIniHorNotST() == 0 || FEvtAdmissaoDorva->GetFimHorNotST() == 0);
        },
        [this] {
            // The union code comes first and the collaborator second. The order is part of the
            // key, so keep it when changing the list.
            return ChaveCodigos({FEvtAdmissaoDorva->GetCodSindTrab(), FEvtAdmissaoDorva->CodigoColaborador()});
        });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_SalBaseEmbranco() {
    return Regra(
        202, 2,
        [this] {
            // Types 4 and 5 may have no base salary, and so may a worker for whom GetAulista
            // holds. Type 4 is asked for its commission text by rule 204 instead.
            const int t = FEvtAdmissaoDorva->GetTipoCol();
            return FEvtAdmissaoDorva->GetSalarioBase().IsZero() && t != 4 && t != 5 && !FEvtAdmissaoDorva->GetAulista();
        },
        [this] { return ChaveData(); });
}

// Fourteen characters are still accepted and fifteen are reported. Cents do not count, because
// TextoSalario has already cut them off.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_SalBaseInvalido() {
    return Regra(
        203, 1, [this] { return TextoSalario(FEvtAdmissaoDorva).size() > 14; }, [this] { return ChaveData(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PercBaseComissEmBranco() {
    return Regra(
        204, 2,
        [this] { return FEvtAdmissaoDorva->GetTipoCol() == 4 && FEvtAdmissaoDorva->GetPercBaseComiss().empty(); },
        [this] { return ChaveData(); });
}

// A single character is too short to describe a commission. The length must be exactly 1, so an
// empty text is left to rule 204 and does not raise both.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PercBaseComissInvalido() {
    return Regra(
        205, 1,
        [this] {
            return FEvtAdmissaoDorva->GetTipoCol() == 4 &&
                   TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetPercBaseComiss()) == 1;
        },
        [this] { return ChaveData(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_SindicatoColEmBranco() {
    return Regra(186, 2, [this] { return FEvtAdmissaoDorva->GetCodSindTrab() == 0; });
}

// The key is the union's code alone, since the missing CNPJ belongs to the union's record and not
// to the worker's. Without a union there is nothing to look up, and rule 186 reports that case.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJSindicatoEmBranco() {
    return Regra(
        187, 2,
        [this] {
            return FEvtAdmissaoDorva->GetCNPJSindCategProf().empty() && FEvtAdmissaoDorva->GetCodSindTrab() != 0;
        },
        [this] { return ChaveCodigos({FEvtAdmissaoDorva->GetCodSindTrab()}); });
}

// A CNPJ such as "00000000000000" is reported. An empty one fails the length test in
// UmDigitoRepetido, so it stays with rule 187.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CNPJSindicatoInvalido() {
    return Regra(
        188, 2,
        [this] {
            return FEvtAdmissaoDorva->GetCodSindTrab() != 0 &&
                   UmDigitoRepetido(FEvtAdmissaoDorva->GetCNPJSindCategProf(), 14);
        },
        [this] { return ChaveCodigos({FEvtAdmissaoDorva->GetCodSindTrab()}); });
}
