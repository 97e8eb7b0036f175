// Admission auditor rules on the worker's countries (nationality, birth, residence), the
// immigration data of a foreign worker, the residential address and the contact data.
// Country 30 is Brazil: the address then carries a state and a municipality code and no
// immigration data is asked; 9999 is never accepted as a country. Immigration data follows
// the nationality (BDCODPAIS), as the document's trabImig does: a Brazilian born abroad has
// none to give.
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uaudCadInicialDorva.h"
#include "uaudCadInicialDorva_Interno.h"
#include "uevtAdmissaoDorva.h"

using namespace AuditoriaAdmissao;

namespace {

const int cBrasil = 30;

// Immigration data is asked of admissions from 19/07/2021 on.
bool AdmitidoAposImigracao(TevtAdmissaoDorva* g) {
    // A missing admission date is 0, far below the limit, so rules 166, 167 and 168 stay quiet
    // until the date is filled in. Time of day is dropped, so an admission at any hour of the
    // first day counts.
    return DateOf(g->GetDtAdm()) >= EncodeDate(2021, 7, 19);
}

// The e-mail test: an at sign after the first character, a dot after it, and neither a dot
// at the start nor an at sign or a dot at the end. An empty address passes.
bool EmailValido(const std::string& e) {
    if (e.empty()) return true;
    const size_t p = e.find('@');
    const std::string t = p == std::string::npos ? e : e.substr(p);
    if (t.find('.') == std::string::npos) return false;
    if (p == std::string::npos || p == 0) return false;
    // Reading the last and first characters needs a text that is not empty, which the first line
    // of the function has ensured.
    const char u = e.back();
    return u != '@' && u != '.' && e[0] != '.';
}

}  // namespace

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemEmBranco() {
    return Regra(114, 2, [this] { return FEvtAdmissaoDorva->GetPaisOrigem() == 0; });
}

// Code 9999 has its own rule apart from the table lookup of rule 247, so it is refused even if the
// country table has a row for it.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemInvalido() {
    return Regra(232, 1, [this] { return FEvtAdmissaoDorva->GetPaisOrigem() == 9999; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisOrigemInvalido2() {
    return Regra(247, 1, [this] { return FEvtAdmissaoDorva->GetNaoExistePaisOrigem(); });
}

// Reads GetCodPaisNas, the value that rules 159 and 160 test, and not the GetPaisOrigem used by
// rules 114, 232 and 247.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNacioInvalido() {
    return Regra(235, 1, [this] { return FEvtAdmissaoDorva->GetCodPaisNas() == 9999; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNascEmBranco() {
    return Regra(159, 2, [this] { return FEvtAdmissaoDorva->GetCodPaisNas() == 0; });
}

// Code 0 is excluded because rule 159 already reports it, and a lookup of 0 would otherwise be
// able to report the same gap twice. Rules 164 and 165 divide the country of residence in the same
// way.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisNascInvalido() {
    return Regra(160, 2, [this] {
        return FEvtAdmissaoDorva->GetCodPaisNas() != 0 && FEvtAdmissaoDorva->GetNaoExistePaisNasc();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisResidEmBranco() {
    return Regra(164, 2, [this] { return FEvtAdmissaoDorva->GetPaisResidencia() == 0; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_PaisResidInvalido() {
    return Regra(165, 1, [this] {
        return FEvtAdmissaoDorva->GetPaisResidencia() != 0 && FEvtAdmissaoDorva->GetNaoExistePaisResid();
    });
}

// The test is "not Brazil", so a nationality of 0 is also asked for the residence time and can
// raise this rule beside rule 114. The value -1 means no residence time was given.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TempoResidEmBranco() {
    return Regra(166, 2, [this] {
        return FEvtAdmissaoDorva->GetPaisOrigem() != cBrasil && AdmitidoAposImigracao(FEvtAdmissaoDorva) &&
               FEvtAdmissaoDorva->GetTempoResidencia() == -1;
    });
}

// Here a nationality of 0 is left out, unlike in rule 166. The refused values are 0 and 99, and -1
// stays with rule 166, so the two rules never hold together.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TempoResidInvalido() {
    return Regra(167, 1, [this] {
        const int p = FEvtAdmissaoDorva->GetPaisOrigem();
        const int t = FEvtAdmissaoDorva->GetTempoResidencia();
        return p != 0 && p != cBrasil && AdmitidoAposImigracao(FEvtAdmissaoDorva) && (t == 0 || t == 99);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresEmBranco() {
    return Regra(168, 2, [this] {
        return FEvtAdmissaoDorva->GetPaisOrigem() != cBrasil && AdmitidoAposImigracao(FEvtAdmissaoDorva) &&
               FEvtAdmissaoDorva->GetCondicaoIngresso() == -1;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresInvalido() {
    return Regra(169, 1, [this] {
        const int p = FEvtAdmissaoDorva->GetPaisOrigem();
        const int c = FEvtAdmissaoDorva->GetCondicaoIngresso();
        return p != 0 && p != cBrasil && (c == 0 || c == 99);
    });
}

// Cross-checks two fields that may each be valid alone. Residence time 1 contradicts entry
// conditions 2 and 5, and time 2 contradicts condition 1; time 2 with condition 5 passes. A -1 in
// either field matches no pair, so blanks are left to rules 166 and 168.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CondIngresTempoResid() {
    return Regra(170, 1, [this] {
        const int t = FEvtAdmissaoDorva->GetTempoResidencia();
        const int c = FEvtAdmissaoDorva->GetCondicaoIngresso();
        return (t == 1 && (c == 2 || c == 5)) || (t == 2 && c == 1);
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_EnderecoEmBranco() {
    return Regra(115, 2, [this] { return FEvtAdmissaoDorva->GetDscLogradBRA().empty(); });
}

// A street of exactly 100 characters passes and 101 are reported. The house number in rule 243
// works the same way with a limit of 10.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_EnderecoInvalido() {
    return Regra(230, 1, [this] { return TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetDscLogradBRA()) > 100; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_NumeroInvalido() {
    return Regra(243, 1, [this] { return TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetNrLogradBRA()) > 10; });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CidadeEmBranco() {
    return Regra(116, 2, [this] { return FEvtAdmissaoDorva->GetCidadeEnd() == 0; });
}

// What counts as a bad city depends on the country of residence: a Brazilian address is judged by
// its municipality code, any other by the written city name.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CidadeInvalida() {
    return Regra(161, 1, [this] {
        // In Brazil a city without a municipality code is reported, but a city code of 0 is not.
        if (FEvtAdmissaoDorva->GetPaisResidencia() == cBrasil)
            return FEvtAdmissaoDorva->GetCodCidade() != 0 && FEvtAdmissaoDorva->GetCodMunicDOM() == 0;
        // A residence country of 0 also arrives here, because it is not Brazil. An empty name and
        // a one-letter name are both reported.
        return TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetNmCidEXT()) <= 1;
    });
}

// The state code is present but its text is empty. An address without a city is left to rule 116.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_UFEmBranco() {
    return Regra(162, 2, [this] {
        return FEvtAdmissaoDorva->GetUFBRA().empty() && FEvtAdmissaoDorva->GetPaisResidencia() == cBrasil &&
               FEvtAdmissaoDorva->GetCidadeEnd() != 0 && FEvtAdmissaoDorva->GetCodUFBRA() != 0;
    });
}

// Brazil has 27 federative units, so 27 passes and 28 is reported. Code 0 passes this test.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_UFInvalido() {
    return Regra(163, 1, [this] {
        const int u = FEvtAdmissaoDorva->GetCodUFBRA();
        return (u > 27 || u < 0) && FEvtAdmissaoDorva->GetPaisResidencia() == cBrasil;
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_CEPEmBranco() {
    return Regra(117, 2, [this] { return FEvtAdmissaoDorva->GetCEPBRA().empty(); });
}

// "1234567" is reported as too short. An empty postal code stays with rule 117.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_TamanhoCEPCol() {
    return Regra(127, 1, [this] {
        const std::string c = FEvtAdmissaoDorva->GetCEPBRA();
        return !c.empty() && c.size() < 8;
    });
}

// Trimming comes first, so a field holding just blanks counts as no phone and passes, and
// surrounding blanks cannot lift a short number to eight characters.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_Telefone() {
    return Regra(104, 1, [this] {
        const std::string f = Trim(FEvtAdmissaoDorva->GetFonePrinc());
        return !f.empty() && f.size() < 8;
    });
}

// The area code must have two characters, but just when there is a phone to go with it. A phone
// with an empty area code is reported.
TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_DDDInvalido() {
    return Regra(276, 1, [this] {
        return TString_QDR::GetTamanho(FEvtAdmissaoDorva->GetDDDPrinc()) != 2 &&
               !FEvtAdmissaoDorva->GetFonePrinc().empty();
    });
}

TaudAdmissaoDorva::TAchado TaudAdmissaoDorva::Get_Inc_aud_Valida_emailCol() {
    return Regra(105, 1, [this] { return !EmailValido(FEvtAdmissaoDorva->GetEmailPrinc()); });
}
