// Admission auditor rules on the worker's identity and personal data: name, CPF, birth date,
// sex, race and colour, education level and disability.
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"
#include "uevtDadosColCon.h"

using namespace AuditoriaAdmissao;

namespace {

// The rules check two sources: the stored worker record, reached through Colaborador(), for the
// name and CPF, and the generator's accessors for the values of the event. Many accessors answer
// with marker values, such as -1 or "Branco" for blank and 99 or "Invalido" for unusable, and the
// rules turn each marker into a finding through Regra. The race and colour rules share the start
// date kept in VigenteRacaCor, and the disability rules apply just when the worker is marked as
// having one.
std::string CPFDoColaborador(TevtAdmissaoDorva* g) {
    return SemPontuacao(g->Colaborador()->BDCPFCOL);
}

}  // namespace

// The two kinds start at different grains. An admission counts by day, so 21/04/2024 is out and
// 22/04/2024 is in; a registration change counts by its year and month as one number, so 202403 is
// out and the whole of 202404 is in. For S-2206 the answer is false, which makes the race rules
// clear their stored findings.
bool TaudAdmissaoDorva::VigenteRacaCor() {
    switch (FEvtAdmissaoDorva->TipoArquivo()) {
        case taesS2200Admissao:
            return DateOf(FEvtAdmissaoDorva->GetDtAdm()) >= EncodeDate(2024, 4, 22);
        case taesS2205AltCadastral:
            return FEvtAdmissaoDorva->GetRefEvento() >= 202404;
        default:
            return false;
    }
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeColaborador() {
    return Regra(110, 2, [this] { return FEvtAdmissaoDorva->Colaborador()->BDNOMCOL.empty(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeInvalido() {
    return Regra(231, 1, [this] {
        const int n = TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetNMTrab());
        // Lengths 2 to 70 pass. An empty name has length 0 and is reported here too, apart from
        // rule 110, which looks at the stored record instead of the generator's name.
        return n > 70 || n <= 1;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NomeColInvalido() {
    return Regra(241, 1, [this] {
        return EspacosIndevidos(FEvtAdmissaoDorva->Colaborador()->BDNOMCOL, FEvtAdmissaoDorva->GetNMTrab());
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CPFColEmBranco() {
    return Regra(111, 2, [this] { return CPFDoColaborador(FEvtAdmissaoDorva).empty(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TamanhoCPFCol() {
    return Regra(125, 1, [this] {
        const std::string c = CPFDoColaborador(FEvtAdmissaoDorva);
        // Measured on the text SemPontuacao returns, so separators do not make up for missing
        // digits: "1234567890" has 10 and is reported. An empty CPF is left to rule 111.
        return (!c.empty() && c.size() < 11) || UmDigitoRepetido(c, 11);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DataNascColaborador() {
    return Regra(113, 2, [this] { return FEvtAdmissaoDorva->GetDtNascto() == 0; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DtNascDivergente() {
    return Regra(120, 1, [this] {
        const TDateTime d = FEvtAdmissaoDorva->GetDtNascto();
        // A missing birth date belongs to rule 113. The limits themselves pass, as in the
        // dependants' rule 175.
        if (d == 0) return false;
        return DateOf(d) > DateOf(HojeDoHost()) || DateOf(d) < EncodeDate(1890, 1, 1);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_SexoEmBranco() {
    return Regra(153, 2, [this] { return FEvtAdmissaoDorva->GetSexo() == "Branco"; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_SexoInvalido() {
    return Regra(154, 2, [this] { return FEvtAdmissaoDorva->GetSexo() == "Invalido"; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorEmBranco() {
    // The marker alone is not enough: before the start date a blank race gives no finding, and the
    // same holds for rules 156 and 479.
    return Regra(155, 2, [this] { return FEvtAdmissaoDorva->GetRacaCor() == -1 && VigenteRacaCor(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorInvalido() {
    return Regra(156, 2, [this] { return FEvtAdmissaoDorva->GetRacaCor() == 99 && VigenteRacaCor(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_RacaCorNaoDefinido() {
    // Code 6 is neither blank nor invalid, so it has a rule of its own.
    return Regra(479, 2, [this] { return FEvtAdmissaoDorva->GetRacaCor() == 6 && VigenteRacaCor(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrEmBranco() {
    return Regra(157, 2, [this] { return FEvtAdmissaoDorva->GetGrauInstr() == "-1"; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrInvalido() {
    return Regra(158, 2, [this] { return FEvtAdmissaoDorva->GetGrauInstr() == "99"; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_GrauInstrInvalido2() {
    // The education level is compared as text, unlike the numeric race code. This finding is filed
    // under cost plan and service taker, not under the worker.
    return Regra(
        285, 1, [this] { return FEvtAdmissaoDorva->GetGrauInstr() == "13"; }, [this] { return ChaveCentroTomador(); });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_Cota_Deficiencia() {
    return Regra(
        129, 2, [this] { return FEvtAdmissaoDorva->GetMarcadoDef() && FEvtAdmissaoDorva->GetInfoCota() == "Branco"; },
        [this] {
            // Company and worker codes joined by a dot, so company 3 and worker 25 give "3.25".
            return ChaveCodigos({FEvtAdmissaoDorva->CodigoEmpresa(), FEvtAdmissaoDorva->GetCodFun()});
        });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CotaDefInvalido() {
    return Regra(171, 1, [this] {
        const std::string c = FEvtAdmissaoDorva->GetInfoCota();
        // "Branco" is neither "S" nor "N", so a blank quota of a worker marked with a disability
        // meets this rule as well as rule 129.
        return c != "S" && c != "N" && FEvtAdmissaoDorva->GetMarcadoDef();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DeficienciasEmBranco() {
    // The disability mark is given but no disability is chosen; without the mark an empty choice
    // is normal and gives no finding.
    return Regra(172, 1, [this] { return FEvtAdmissaoDorva->GetDefEmBranco() && FEvtAdmissaoDorva->GetMarcadoDef(); });
}
