// Construction and filing keys of the S-5002 write objects.
#include "uObjetos5002.h"

#include <algorithm>

namespace {

// The parts joined by ".".
template <class... A>
std::string Juntar(const std::string& prPrimeira, const A&... prResto) {
    // The fold appends "." and one part at a time, from left to right. An empty part still leaves
    // its dot, so later parts keep their position: 1, 2, 30, "" and "77" give "1.2.30..77".
    std::string w = prPrimeira;
    ((w += "." + std::string(prResto)), ...);
    return w;
}
std::string N(int v) {
    return std::to_string(v);
}

}  // namespace

// "2024-05" becomes "202405" and then 202405; a period of only a year, "2024", gives 2024. Text
// that cannot be read gives 0 instead of raising.
int CompetenciaDoPeriodo(const std::string& prPerApur) {
    std::string w;
    for (char c : prPerApur)
        if (c != '-') w += c;
    // The empty test is needed because all_of is true for an empty text and stoi would then throw.
    // The limit of nine digits keeps the largest value, 999999999, within an int.
    if (w.empty() || w.size() > 9 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(w);
}

// The period is converted once, here, so the key is built from the number and not from the text. A
// caller of the static Chave has to pass the period already converted by CompetenciaDoPeriodo, or
// its key will not match the object's.
TObjDados5002::TObjDados5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const std::string& prCRMen,
                             const std::string& prPerApur, int prTipoCalculo)
    : FCodEmp(prCodEmp),
      FCodCol(prCodCol),
      FCodTer(prCodTer),
      FCodEvt(prCodEvt),
      FCRMen(prCRMen),
      FCompetencia(CompetenciaDoPeriodo(prPerApur)),
      FTipoCalculo(prTipoCalculo) {}

// The static form lets a key be computed before an object exists; the member form feeds its own
// fields through it, so both agree. Company 1, employer group 1, 5, event 77, code "1234", 202405
// and kind 1 give "1.1.5.77.1234.202405.1".
std::string TObjDados5002::Chave(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, const std::string& prCRMen,
                                 int prCompetencia, int prTipoCalculo) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodTer), N(prCodEvt), prCRMen, N(prCompetencia), N(prTipoCalculo));
}

TObjDepPensao5002::TObjDepPensao5002(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, int prTipoCalculo,
                                     const std::string& prTpCR, const std::string& prCpf, int prTpReg)
    : FCodEmp(prCodEmp),
      FCodCol(prCodCol),
      FCodTer(prCodTer),
      FCodEvt(prCodEvt),
      FTipoCalculo(prTipoCalculo),
      FTpCR(prTpCR),
      FCPF(prCpf),
      FTpReg(prTpReg) {}

// prTpReg is part of the key, so a deduction and an alimony of the same CPF, revenue code and
// calculation kind are filed as two objects.
std::string TObjDepPensao5002::Chave(int prCodEmp, int prCodCol, int prCodTer, int prCodEvt, int prTipoCalculo,
                                     const std::string& prTpCR, const std::string& prCpf, int prTpReg) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodTer), N(prCodEvt), N(prTipoCalculo), prTpCR, prCpf, N(prTpReg));
}

// Type 11 with 100.00 added twice stays one entry, while 11 with 100.00 and 11 with 50.00 are two.
// Entries keep the order of their first arrival.
void TObjDepPensao5002::AddValoreDepPensao(int prTpRend, Currency prVlrDep) {
    const TValorDepPensao5002 v{prTpRend, prVlrDep};
    if (std::find(FListaValores.begin(), FListaValores.end(), v) == FListaValores.end()) FListaValores.push_back(v);
}

// FCPF is left alone: it was set by the constructor and is part of the key, so this call can come
// after the object has been filed.
void TObjDepPensao5002::CopiarDadosIdeDep(const TIdeDep5002& prIdeDep) {
    FDepIRRF = prIdeDep.FDepIRRF;
    FDtNascto = prIdeDep.FDtNascto;
    FNome = prIdeDep.FNome;
    FTpDep = prIdeDep.FTpDep;
    FDescrDep = prIdeDep.FDescrDep;
}

TObjPlanSaude5002::TObjPlanSaude5002(int prCodEmp, int prCodCol, int prCodEvt, const std::string& prCnpjOper,
                                     const std::string& prRegANS)
    : FCodEmp(prCodEmp), FCodCol(prCodCol), FCodEvt(prCodEvt), FCnpjOper(prCnpjOper), FRegANS(prRegANS) {}

// FTipoCalculo is not part of this key and the constructor does not take it; it stays 0 until
// someone sets the field.
std::string TObjPlanSaude5002::Chave(int prCodEmp, int prCodCol, int prCodEvt, const std::string& prCnpjOper,
                                     const std::string& prRegANS) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodEvt), prCnpjOper, prRegANS);
}

// Unlike AddValoreDepPensao, this does not look for an equal entry: two calls with the same CPF
// and amount leave two entries.
void TObjPlanSaude5002::AddValorDep(const std::string& prCpfDep, Currency prValor, const TIdeDep5002& prIdeDep) {
    FListaValoresPlaSau.push_back({prCpfDep, prValor, prIdeDep});
}

TObjPrevCompl5002::TObjPrevCompl5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpPrev,
                                     const std::string& prTpCR, const std::string& prCnpjEntidPC)
    : FCodEmp(prCodEmp),
      FCodCol(prCodCol),
      FCodEvt(prCodEvt),
      FTipoCalculo(prTipoCalculo),
      FTpCR(prTpCR),
      FTpPrev(prTpPrev),
      FCnpjEntidPC(prCnpjEntidPC) {}

// FTpCR is kept in the object but is not in the key: entries that differ only in revenue code
// share one key.
std::string TObjPrevCompl5002::Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpPrev,
                                     const std::string& prCnpjEntidPC) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodEvt), N(prTipoCalculo), N(prTpPrev), prCnpjEntidPC);
}

// The CPF comes before the registration number here and in Chave, although the fields are declared
// the other way round. Both are strings, so swapped arguments would compile and silently change
// the key.
TObjReembolso5002::TObjReembolso5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, int prTpReg,
                                     const std::string& prCnpjOper, const std::string& prRegANS,
                                     const std::string& prCpfBenef, const std::string& prNrInsc)
    : FCodEmp(prCodEmp),
      FCodCol(prCodCol),
      FCodEvt(prCodEvt),
      FTipoCalculo(prTipoCalculo),
      FTpReg(prTpReg),
      FCnpjOper(prCnpjOper),
      FRegANS(prRegANS),
      FNrInsc(prNrInsc),
      FCpfBenef(prCpfBenef) {}

// The calculation kind is given to the constructor but left out of the key, so it does not tell
// two reimbursements apart.
std::string TObjReembolso5002::Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTpReg,
                                     const std::string& prCnpjOper, const std::string& prRegANS,
                                     const std::string& prCpfBenef, const std::string& prNrInsc) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodEvt), N(prTpReg), prCnpjOper, prRegANS, prCpfBenef, prNrInsc);
}

// The fields are copied one by one, not by assigning the whole structure, so that what FIdeDep
// already holds in its other members, the CPF among them, survives.
void TObjReembolso5002::CopiarDadosIdeDep(const TIdeDep5002& prIdeDep) {
    FIdeDep.FDepIRRF = prIdeDep.FDepIRRF;
    FIdeDep.FDtNascto = prIdeDep.FDtNascto;
    FIdeDep.FNome = prIdeDep.FNome;
    FIdeDep.FTpDep = prIdeDep.FTpDep;
    FIdeDep.FDescrDep = prIdeDep.FDescrDep;
}

TObjRRA5002::TObjRRA5002(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo, const std::string& prDmDev)
    : FCodEmp(prCodEmp), FCodCol(prCodCol), FCodEvt(prCodEvt), FTipoCalculo(prTipoCalculo), FDmDev(prDmDev) {}

// The demonstrative's identifier goes in last and exactly as received, so two spellings of it,
// such as "A1" and "a1", are two keys.
std::string TObjRRA5002::Chave(int prCodEmp, int prCodCol, int prCodEvt, int prTipoCalculo,
                               const std::string& prDmDev) {
    return Juntar(N(prCodEmp), N(prCodCol), N(prCodEvt), N(prTipoCalculo), prDmDev);
}
