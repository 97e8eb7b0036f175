// Auditor of the work-accident communication (S-2210).
#include "uaudCATDorva.h"

#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "uevtCATDorva.h"
#include "uevtDadosEmpresa.h"

namespace {

// Audits one accident entry by testing the values its generator has loaded against a table of
// numbered rules. LoadClass binds the generator, ExecuteInconformidade or the base class starts
// the run, and ProcessaInconformidades picks the rule numbers by screen class and passes each to
// Aplicar. Aplicar evaluates the rule's condition and either builds a finding or deletes the
// stored one under the same company, employee and CAT key. All conditions read the bound
// generator, so it has to be set before they are called.
bool Vazio(const std::string& s) {
    return Trim(s).empty();
}

// Place kinds for which a municipality and a UF are demanded. Kind 2 is left out: CondCodigoPostal
// demands a postal code for it instead.
bool LocalNoBrasil(int prLocal) {
    return prLocal == 1 || prLocal == 3 || prLocal == 4 || prLocal == 5;
}

// Kind 4 needs a municipality and a UF but no CEP, which is why this list is shorter than the one
// above.
bool LocalComCEP(int prLocal) {
    return prLocal == 1 || prLocal == 3 || prLocal == 5;
}

// The screens that run the auditor, and the generator's own run.
const char* const cGerador = "TevtCATDorva";
const char* const cProcessoAuditor = "TfrProcessoAuditoreSocial";
const char* const cTelaCAT = "TfrLancamentoCAT";
const char* const cTelaLocal = "TfrLancamentoCATLocalAcidente";

}  // namespace

TaudCATDorva::TaudCATDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

// The generator is only forgotten here, never deleted: the auditor does not own it.
TaudCATDorva::~TaudCATDorva() {
    FGerador2210 = nullptr;
}

// An owner of another class makes the cast give null, and the auditor then does nothing. The
// binding comes before the base call, so overridden methods reached from there already see the
// generator.
void TaudCATDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    FGerador2210 = dynamic_cast<TevtCATDorva*>(prOwner);
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
}

void TaudCATDorva::ExecuteInconformidade(TTipoInconformidade prTipoInc) {
    TaudPadraoQDR::ExecuteInconformidade(prTipoInc);
    FTipoInconformidade = prTipoInc;
    // Set after the base call, so the run goes ahead whatever value the base left in the flag.
    FPodeFazerAuditoria = true;
    // The list lives only for this call: findings gathered in it are not handed back to the
    // caller, and it goes through ClearStringList before it is destroyed.
    auto wLista = std::make_unique<TStringList>();
    ProcessaInconformidades(wLista.get());
    TevtPadraoQDR::ClearStringList(wLista.get());
}

void TaudCATDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                             TTipoArquivoeSocial prEvento, const std::string& prChave,
                                             int prTipoTitulo) {
    // Replaces whatever finding the caller's pointer held. The employee, company and reference are
    // filled in afterwards, and only when a generator is bound.
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    if (FGerador2210 == nullptr) return;
    prInconformidade->FCodColaborador = FGerador2210->CodigoColaborador();
    prInconformidade->FCodEmpresa = FGerador2210->CodigoEmpresa();
    prInconformidade->FReferencia = FGerador2210->GetRefEvento();
}

// Expects four leading digits without a separator: "0830" passes, "2360" fails on the minutes and
// "08:30" fails on its third character. Text shorter than four characters fails, and anything
// after the fourth is ignored.
bool TaudCATDorva::StrIsTime(const std::string& prTexto) {
    if (prTexto.size() < 4) return false;
    for (int i = 0; i < 4; ++i)
        if (prTexto[i] < '0' || prTexto[i] > '9') return false;
    const int h = (prTexto[0] - '0') * 10 + (prTexto[1] - '0');
    const int m = (prTexto[2] - '0') * 10 + (prTexto[3] - '0');
    return h <= 23 && m <= 59;
}

// ---- the conditions ----

bool TaudCATDorva::CondHouveObito() {
    // This and the other conditions use the generator without a null test; Aplicar makes that test
    // before calling them. True means there is something to report.
    return FGerador2210->GetIndCatObito() == "S" && FGerador2210->GetTpCat() == 2;
}
// Cannot hold together with CondHouveObito, which needs CAT type 2 and "S" where this one needs
// type 3 and "N".
bool TaudCATDorva::CondComunicaObito() {
    return FGerador2210->GetTpCat() == 3 && FGerador2210->GetIndCatObito() == "N";
}
bool TaudCATDorva::CondSituacaoGeradora() {
    return FGerador2210->GetCodSitGeradora() == 0;
}
// A street name made only of spaces counts as missing.
bool TaudCATDorva::CondEnderAcidente() {
    return Vazio(FGerador2210->GetDscLograd());
}
bool TaudCATDorva::CondCodigoPostal() {
    return FGerador2210->GetTpLocal() == 2 && FGerador2210->GetCodPostal().empty();
}
bool TaudCATDorva::CondParteAtingida() {
    return FGerador2210->GetCodPtAtingida() == 0;
}
bool TaudCATDorva::CondAgenteCausador() {
    return FGerador2210->GetCodAgCausador() == 0;
}
bool TaudCATDorva::CondDuracaoTratamento() {
    return FGerador2210->GetDurTrat() == 0;
}
bool TaudCATDorva::CondLesao() {
    return FGerador2210->GetDescLesao() == 0;
}
bool TaudCATDorva::CondCodCID() {
    return FGerador2210->GetCodCID().empty();
}
bool TaudCATDorva::CondMedEmitente() {
    return FGerador2210->GetNmEmit().empty();
}
// Asks for the number only when the issuer has a name; a missing name is left to rule 150.
bool TaudCATDorva::CondNumeroEmit() {
    return !FGerador2210->GetNmEmit().empty() && FGerador2210->GetNrOC().empty();
}
// Accepts 4 to 12 characters. An empty code has length 0, so for place kind 2 it satisfies both
// this rule and 142.
bool TaudCATDorva::CondDivCodPostal() {
    const size_t n = FGerador2210->GetCodPostal().size();
    return FGerador2210->GetTpLocal() == 2 && (n < 4 || n > 12);
}
// Accepts 2 to 70; an empty name is skipped here because rule 150 reports it.
bool TaudCATDorva::CondDivMedEmitente() {
    const std::string w = FGerador2210->GetNmEmit();
    return !w.empty() && (w.size() < 2 || w.size() > 70);
}
bool TaudCATDorva::CondDataAcidente() {
    return FGerador2210->GetDtAcid() == 0;
}
// For CAT types 2 and 3 the original CAT's date has to equal the accident date. Without an
// accident date there is nothing to compare, and rule 420 covers that case.
bool TaudCATDorva::CondDataTipo() {
    const int t = FGerador2210->GetTpCat();
    return FGerador2210->GetDtAcid() != 0 && (t == 2 || t == 3) &&
           FGerador2210->GetDtCatOrig() != FGerador2210->GetDtAcid();
}
bool TaudCATDorva::CondTipoAcidente() {
    return FGerador2210->GetTpAcid() <= 0;
}
bool TaudCATDorva::CondHrAcidente() {
    return FGerador2210->GetTpAcid() == 1 && FGerador2210->GetHrAcid().empty();
}
// An empty time also fails StrIsTime, so for accident type 1 it satisfies this rule as well as
// 424.
bool TaudCATDorva::CondDivHrAcidente() {
    return FGerador2210->GetTpAcid() == 1 && !StrIsTime(FGerador2210->GetHrAcid());
}
bool TaudCATDorva::CondTipoCAT() {
    return FGerador2210->GetTpCat() <= 0;
}
bool TaudCATDorva::CondDataObito() {
    return FGerador2210->GetIndCatObito() == "S" && FGerador2210->GetDtObito() == 0;
}
bool TaudCATDorva::CondIniciativa() {
    return FGerador2210->GetIniciativa() <= 0;
}
bool TaudCATDorva::CondLocalAcidente() {
    return FGerador2210->GetTpLocal() <= 0;
}
bool TaudCATDorva::CondDivNumLocal() {
    return FGerador2210->GetNrLograd().size() > 10;
}
bool TaudCATDorva::CondCEPLocalAcid() {
    return LocalComCEP(FGerador2210->GetTpLocal()) && FGerador2210->GetCEP().empty();
}
bool TaudCATDorva::CondDivCEPLocalAcid() {
    return LocalComCEP(FGerador2210->GetTpLocal()) && fSohNumeros(FGerador2210->GetCEP()).size() != 8;
}
bool TaudCATDorva::CondCidAcidente() {
    return LocalNoBrasil(FGerador2210->GetTpLocal()) && FGerador2210->GetCodMunic() == 0;
}
bool TaudCATDorva::CondUF() {
    return LocalNoBrasil(FGerador2210->GetTpLocal()) && FGerador2210->GetUF().empty();
}
bool TaudCATDorva::CondLateralidade() {
    return FGerador2210->GetLateralidade() < 0;
}
bool TaudCATDorva::CondDivLateralidade() {
    const int l = FGerador2210->GetLateralidade();
    return l <= -1 && l >= -4;
}
bool TaudCATDorva::CondDataAtendimento() {
    return FGerador2210->GetDtAtendimento() == 0;
}
// Attendance dated today passes and tomorrow's is a finding. A date of 0 never counts as future;
// rule 442 reports it.
bool TaudCATDorva::CondDivDataAtendimento() {
    return FGerador2210->GetDtAtendimento() > DateOf(ContextoHost().Agora());
}
bool TaudCATDorva::CondHoraAtendimento() {
    return FGerador2210->GetHrAtendimento().empty();
}
bool TaudCATDorva::CondDivHrAtendimento() {
    return !StrIsTime(FGerador2210->GetHrAtendimento());
}

// ---- the catalogue ----

const std::vector<TaudCATDorva::TRegraCAT>& TaudCATDorva::Regras() {
    using A = TaudCATDorva;
    // Built once, on the first call, and never changed, so pointers handed out by Regra stay
    // valid. Several conditions serve two numbers that differ in title kind, such as 422 (title 2)
    // and 423 (title 1), both on CondTipoAcidente; changing such a condition changes both rules.
    static const std::vector<TRegraCAT> w = {
        {136, "HouveObito", 1, &A::CondHouveObito},
        {137, "ComunicaObito", 1, &A::CondComunicaObito},
        {139, "SituacaoGeradora", 2, &A::CondSituacaoGeradora},
        {141, "EnderAcidente", 2, &A::CondEnderAcidente},
        {142, "CodigoPostal", 2, &A::CondCodigoPostal},
        {143, "ParteAtingida", 2, &A::CondParteAtingida},
        {144, "AgenteCausador", 2, &A::CondAgenteCausador},
        {146, "DuracaoTratamento", 2, &A::CondDuracaoTratamento},
        {148, "Lesao", 2, &A::CondLesao},
        {149, "CodCID", 2, &A::CondCodCID},
        {150, "MedEmitente", 2, &A::CondMedEmitente},
        {151, "NumeroEmit", 2, &A::CondNumeroEmit},
        {418, "DivCodPostal", 1, &A::CondDivCodPostal},
        {419, "DivMedEmitente", 1, &A::CondDivMedEmitente},
        {420, "DataAcidente", 2, &A::CondDataAcidente},
        {421, "DataTipo", 1, &A::CondDataTipo},
        {422, "TipoAcidente", 2, &A::CondTipoAcidente},
        {423, "DivTpAcidente", 1, &A::CondTipoAcidente},
        {424, "HrAcidente", 2, &A::CondHrAcidente},
        {425, "DivHrAcidente", 1, &A::CondDivHrAcidente},
        {426, "TipoCAT", 2, &A::CondTipoCAT},
        {427, "DivTipoCAT", 1, &A::CondTipoCAT},
        {428, "DataObito", 2, &A::CondDataObito},
        {429, "DivDataObito", 1, &A::CondDataObito},
        {430, "Iniciativa", 2, &A::CondIniciativa},
        {431, "LocalAcidente", 2, &A::CondLocalAcidente},
        {432, "DivLocalAcid", 1, &A::CondLocalAcidente},
        {433, "DivNumLocal", 1, &A::CondDivNumLocal},
        {434, "CEPLocalAcid", 2, &A::CondCEPLocalAcid},
        {435, "DivCEPLocalAcid", 1, &A::CondDivCEPLocalAcid},
        {436, "CidAcidente", 2, &A::CondCidAcidente},
        {437, "DivCidAcidente", 1, &A::CondCidAcidente},
        {438, "UF", 2, &A::CondUF},
        {439, "DivUF", 1, &A::CondUF},
        {440, "Lateralidade", 2, &A::CondLateralidade},
        {441, "DivLateralidade", 1, &A::CondDivLateralidade},
        {442, "DataAtendimento", 2, &A::CondDataAtendimento},
        {443, "DivDataAtendimento", 1, &A::CondDivDataAtendimento},
        {444, "HoraAtendimento", 2, &A::CondHoraAtendimento},
        {445, "DivHrAtendimento", 1, &A::CondDivHrAtendimento},
    };
    return w;
}

// Searches by number, so the order of the table does not matter. A number not in it, such as 138,
// gives null, which Aplicar treats as no finding.
const TaudCATDorva::TRegraCAT* TaudCATDorva::Regra(int prNumero) {
    for (const TRegraCAT& r : Regras())
        if (r.Numero == prNumero) return &r;
    return nullptr;
}

std::vector<int> TaudCATDorva::RegrasDaTela(const std::string& prClasse) {
    // Class names are compared as text: a renamed screen class would match nothing and its run
    // would apply no rules. The order of the numbers is the order in which the rules run.
    if (prClasse == cGerador || prClasse == cProcessoAuditor) return {136, 137, 139, 141};
    if (prClasse == cTelaCAT) return {136, 137};
    if (prClasse == cTelaLocal) return {139, 141};
    return {};
}

std::string TaudCATDorva::ClasseDaTela() const {
    if (FGerador2210 != nullptr && FGerador2210->Owner() != nullptr) {
        // The generator's owner is looked at first because the auditor may belong to the
        // generator. If TfrLancamentoCAT owns the generator, the run uses 136 and 137; looking
        // only at the auditor's owner would give TevtCATDorva and its four rules.
        const std::string wTela = FGerador2210->Owner()->ClassName();
        if (wTela == cProcessoAuditor || wTela == cTelaCAT || wTela == cTelaLocal) return wTela;
    }
    return Owner() ? Owner()->ClassName() : "";
}

// ---- run ----

std::string TaudCATDorva::Chave() const {
    // Company 3, employee 120 and CAT 7 give "3.120.7". Findings are built and deleted with this
    // same text, so a change of format would leave older findings out of reach. The generator must
    // be bound.
    TevtCATDorva& g = *FGerador2210;
    return std::to_string(g.CodigoEmpresa()) + "." + std::to_string(g.CodigoColaborador()) + "." +
           std::to_string(g.ChaveCAT());
}

std::unique_ptr<TInconformidade> TaudCATDorva::Aplicar(int prNumero) {
    std::unique_ptr<TInconformidade> w;
    const TRegraCAT* r = Regra(prNumero);
    // Without its generator a rule neither finds nor clears anything.
    if (r == nullptr || FGerador2210 == nullptr) return w;
    TevtCATDorva& g = *FGerador2210;
    // Stays true unless a finding is built, so a stored finding is also cleared when the condition
    // holds but the description search returns false.
    bool wApagar = true;
    try {
        // The description is searched only once the condition holds, which spares that call for
        // rules with nothing to report.
        if ((this->*r->Condicao)() &&
            SearchDescricaoInconformidade(
                r->Numero, {Variant(g.CodigoEmpresa()), Variant(g.CodigoColaborador()), Variant(g.ChaveCAT())}, &g)) {
            MontaResultInconformidade(w, taesS2210CAT, Chave(), r->Titulo);
            wApagar = false;
        }
        // Inside the try, so a rule that throws earlier skips the deletion and its stored finding
        // remains.
        if (wApagar) DeleteInconformidadesEvento(&g, r->Numero, Chave(), g.CodigoColaborador(), 0, 0);
    } catch (const std::exception&) {
        // A rule that cannot run says nothing; the run goes on with the next one.
    }
    return w;
}

void TaudCATDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FGerador2210 == nullptr || !FPodeFazerAuditoria) return;
    // An initial export, a missing company or one with BDCODMATRIZ other than 0 ends the run
    // before any rule, so stored findings are neither added nor cleared.
    if (FGerador2210->ExportacaoInicial()) return;
    if (FGerador2210->Empresa() == nullptr || FGerador2210->Empresa()->BDCODMATRIZ != 0) return;
    // AddInconformidade receives an empty pointer for each rule that found nothing.
    for (const int n : RegrasDaTela(ClasseDaTela())) AddInconformidade(Aplicar(n), prListaInconformidade);
}
