// Auditor of the preliminary registration (S-2190).
#include "uaudAdmPrelimDorva.h"

#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uevtAdmPrelimDorva.h"

namespace {

// Day D of month M of year A compared as dates, whatever the clock.
bool Depois(TDateTime prData, int prAno, int prMes, int prDia) {
    // A date of zero or below counts as not filled and is after nothing. DateOf drops the time, so
    // 20/04/2020 15:00 is not after 20/04/2020.
    return prData > 0 && DateOf(prData) > EncodeDate(prAno, prMes, prDia);
}
// The mirror of Depois, strict as well: the limit day itself is not before the limit, and an
// unfilled date gives false here too, so it fires no date rule.
bool Antes(TDateTime prData, int prAno, int prMes, int prDia) {
    return prData > 0 && DateOf(prData) < EncodeDate(prAno, prMes, prDia);
}

}  // namespace

TaudAdmPrelimDorva::TaudAdmPrelimDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

// The auditor does not own the generator: the pointer is only cleared, and nothing is deleted
// here.
TaudAdmPrelimDorva::~TaudAdmPrelimDorva() {
    FevtAdmPrelimDorva = nullptr;
}

// The base runs while FevtAdmPrelimDorva still has its earlier value, because the binding comes
// second. An owner of another type makes the cast give null, and ProcessaInconformidades then
// returns without running a rule.
void TaudAdmPrelimDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FevtAdmPrelimDorva = dynamic_cast<TevtAdmPrelimDorva*>(prOwner);
}

void TaudAdmPrelimDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                   TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                   int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}

// The condition arrives already evaluated, so if computing it throws, the deletion is not reached
// and earlier findings stay. A null result means that the condition was false or that the
// description lookup answered false.
TaudAdmPrelimDorva::TAchado TaudAdmPrelimDorva::Regra(int prNumero, bool prCondicao,
                                                      const std::vector<Variant>& prCaminho, const std::string& prChave,
                                                      int prTipoTitulo) {
    TAchado w;
    // The deletion goes by rule number and worker, also for the job rules whose own key is plan
    // and job. It comes before the test, so a corrected row loses its old finding.
    DeleteInconformidadesEvento(FevtAdmPrelimDorva, prNumero, "", FevtAdmPrelimDorva->CodigoColaborador(), 0, 0);
    // The lookup is skipped when the condition is false, so a rule that does not fire costs the
    // deletion only.
    if (prCondicao && SearchDescricaoInconformidade(prNumero, prCaminho, FevtAdmPrelimDorva))
        MontaResultInconformidade(w, taesS2190AdmPrelim, prChave, prTipoTitulo);
    return w;
}

// Gives Regra the same two codes twice, as lookup values and as text: company 3 and worker 120
// make the key "3.120".
TaudAdmPrelimDorva::TAchado TaudAdmPrelimDorva::RegraDoTrabalhador(int prNumero, bool prCondicao, int prTipoTitulo) {
    const int wEmp = FevtAdmPrelimDorva->CodigoEmpresa();
    const int wCol = FevtAdmPrelimDorva->CodigoColaborador();
    return Regra(prNumero, prCondicao, {Variant(wEmp), Variant(wCol)},
                 std::to_string(wEmp) + "." + std::to_string(wCol), prTipoTitulo);
}

// The finding is keyed by plan and job because the fault lies in the job's data: plan 2 and job 45
// make "2.45" whichever worker is audited.
TaudAdmPrelimDorva::TAchado TaudAdmPrelimDorva::RegraDaFuncao(int prNumero, bool prCondicao, int prTipoTitulo) {
    const int wPlano = FevtAdmPrelimDorva->CodPlanoFuc();
    const int wFuncao = FevtAdmPrelimDorva->CodTFuc();
    return Regra(prNumero, prCondicao, {Variant(wPlano), Variant(wFuncao)},
                 std::to_string(wPlano) + "." + std::to_string(wFuncao), prTipoTitulo);
}

namespace {

using TFuncaoRegra = TaudAdmPrelimDorva::TAchado (TaudAdmPrelimDorva::*)();
// One row of the rule table; the member pointer lets a single loop run rules that all share one
// signature.
struct TRegraAdmPrelim {
    int Numero;  // 0: a rule without a catalogue number
    const char* Nome;
    TFuncaoRegra Funcao;
};

using A = TaudAdmPrelimDorva;
// The order of the rows is the order of execution, and RegrasEmOrdem is derived from it. The
// number in a row goes to ExecutaRegra while the rule body passes its own number to Regra, so a
// renumbering has to change both places.
const TRegraAdmPrelim cRegras[] = {
    {79, "Get_Inc_aud_Valida_Qualificacao", &A::Get_Inc_aud_Valida_Qualificacao},
    {80, "Get_Inc_aud_Valida_CPFCol", &A::Get_Inc_aud_Valida_CPFCol},
    {81, "Get_Inc_aud_Valida_CPF", &A::Get_Inc_aud_Valida_CPF},
    {82, "Get_Inc_aud_Valida_DataNasc", &A::Get_Inc_aud_Valida_DataNasc},
    {83, "Get_Inc_aud_Valida_DataAdm", &A::Get_Inc_aud_Valida_DataAdm},
    {84, "Get_Inc_aud_Valida_FimPrazo", &A::Get_Inc_aud_Valida_FimPrazo},
    {85, "Get_Inc_aud_Valida_CBO", &A::Get_Inc_aud_Valida_CBO},
    {86, "Get_Inc_aud_Valida_Salario", &A::Get_Inc_aud_Valida_Salario},
    {87, "Get_Inc_aud_Valida_CategoriaESocial", &A::Get_Inc_aud_Valida_CategoriaESocial},
    {88, "Get_Inc_aud_Valida_FimPrazo1", &A::Get_Inc_aud_Valida_FimPrazo1},
    {89, "Get_Inc_aud_Valida_DadosContratuais", &A::Get_Inc_aud_Valida_DadosContratuais},
    {90, "Get_Inc_aud_Valida_QualificacaoPendente", &A::Get_Inc_aud_Valida_QualificacaoPendente},
    {100, "Get_Inc_aud_Valida_TipoCol", &A::Get_Inc_aud_Valida_TipoCol},
    {101, "Get_Inc_aud_Valida_TipoContr", &A::Get_Inc_aud_Valida_TipoContr},
    {102, "Get_Inc_aud_Valida_CategoriaESocialInv", &A::Get_Inc_aud_Valida_CategoriaESocialInv},
    {131, "Get_Inc_aud_Valida_FimPrazo2", &A::Get_Inc_aud_Valida_FimPrazo2},
    {132, "Get_Inc_aud_Valida_TamanhoCPFRepetido", &A::Get_Inc_aud_Valida_TamanhoCPFRepetido},
    {0, "Get_Inc_aud_Valida_DataNascInvalido", &A::Get_Inc_aud_Valida_DataNascInvalido},
    {134, "Get_Inc_aud_Valida_DataAdmInvalido", &A::Get_Inc_aud_Valida_DataAdmInvalido},
    {251, "Get_Inc_aud_Valida_MatriculaInvalida", &A::Get_Inc_aud_Valida_MatriculaInvalida},
    {252, "Get_Inc_aud_Valida_CatESocialEmBranco", &A::Get_Inc_aud_Valida_CatESocialEmBranco},
    {253, "Get_Inc_aud_Valida_FuncaoInvalida", &A::Get_Inc_aud_Valida_FuncaoInvalida},
    {254, "Get_Inc_aud_Valida_CBOEmBranco", &A::Get_Inc_aud_Valida_CBOEmBranco},
    {255, "Get_Inc_aud_Valida_CBOInvalida", &A::Get_Inc_aud_Valida_CBOInvalida},
    {256, "Get_Inc_aud_Valida_SalarioInvalido", &A::Get_Inc_aud_Valida_SalarioInvalido},
    {257, "Get_Inc_aud_Valida_TipoColInvalido", &A::Get_Inc_aud_Valida_TipoColInvalido},
    {258, "Get_Inc_aud_Valida_TipoContrInvalido", &A::Get_Inc_aud_Valida_TipoContrInvalido},
};

}  // namespace

// Built from the table on each call. The row numbered 0 is left out, so twenty-seven rows give
// twenty-six numbers.
std::vector<int> TaudAdmPrelimDorva::RegrasEmOrdem() {
    std::vector<int> w;
    for (const TRegraAdmPrelim& r : cRegras)
        if (r.Numero != 0) w.push_back(r.Numero);
    return w;
}

void TaudAdmPrelimDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    // The null test must come first because ExportacaoInicial is read through the same pointer.
    // Leaving here also leaves earlier findings alone, since the deletion happens inside the
    // rules.
    if (FevtAdmPrelimDorva == nullptr || !FPodeFazerAuditoria || FevtAdmPrelimDorva->ExportacaoInicial()) return;
    // A rule that fails (a lookup, a deletion) becomes the error finding of that rule: the
    // event stops instead of passing with a check that did not run.
    for (const TRegraAdmPrelim& r : cRegras)
        ExecutaRegra(
            r.Numero, r.Nome, [this, &r] { return (this->*r.Funcao)(); }, prListaInconformidade);
}

// ---- the rules, in the order they run ----

A::TAchado A::Get_Inc_aud_Valida_Qualificacao() {
    // Rules 79 and 90 read the same status, 2 here and 1 there, so at most one of them fires for a
    // worker.
    return RegraDoTrabalhador(79, FevtAdmPrelimDorva->QualificacaoCad() == 2, 1);
}

A::TAchado A::Get_Inc_aud_Valida_CPFCol() {
    // An empty CPF is rule 81's; compared with an empty company document it is no finding.
    const std::string wCpf = TString_QDR::GetRetornaSoNumeros(FevtAdmPrelimDorva->Colaborador()->BDCPFCOL);
    // Both company documents are reduced to digits like the CPF, so punctuation on either side
    // does not hide a match.
    const TevtDadosEmpresa& e = *FevtAdmPrelimDorva->Empresa();
    const bool c = !wCpf.empty() && (wCpf == TString_QDR::GetRetornaSoNumeros(e.BDDOCAUXILIAR) ||
                                     wCpf == TString_QDR::GetRetornaSoNumeros(e.BDCNPJEMP));
    return RegraDoTrabalhador(80, c, 1);
}

// Tests the CPF after the reduction to digits, so a field holding only punctuation counts as
// empty. Rules 80 and 132 both require a non-empty CPF and so never fire together with this one.
A::TAchado A::Get_Inc_aud_Valida_CPF() {
    return RegraDoTrabalhador(81, TString_QDR::GetRetornaSoNumeros(FevtAdmPrelimDorva->Colaborador()->BDCPFCOL).empty(),
                              2);
}

// A date of zero or below is taken as missing, the same convention that Depois and Antes follow.
A::TAchado A::Get_Inc_aud_Valida_DataNasc() {
    return RegraDoTrabalhador(82, FevtAdmPrelimDorva->Colaborador()->BDDATANASCCOL <= 0, 2);
}

A::TAchado A::Get_Inc_aud_Valida_DataAdm() {
    return RegraDoTrabalhador(83, FevtAdmPrelimDorva->Colaborador()->BDDATAADMCOL <= 0, 2);
}

// Contract types 2 and 3 are the ones that need an end date. Rule 131 handles the same types when
// the date is filled but too early, so the two rules exclude each other.
A::TAchado A::Get_Inc_aud_Valida_FimPrazo() {
    const int t = FevtAdmPrelimDorva->CodTipoContrato();
    return RegraDoTrabalhador(84, FevtAdmPrelimDorva->DataFimPrazo() <= 0 && (t == 2 || t == 3), 2);
}

// The test is on the job code, not on the CBO itself. A filled job whose CBO is zero belongs to
// rule 254, so the same row cannot raise both.
A::TAchado A::Get_Inc_aud_Valida_CBO() {
    return RegraDoTrabalhador(
        85, FevtAdmPrelimDorva->FaltaCamposDadosContratuais() && FevtAdmPrelimDorva->CodTFuc() == 0, 2);
}

// Worker types 4 and 5 may have a zero base salary; for the others it is a finding while contract
// fields are missing.
A::TAchado A::Get_Inc_aud_Valida_Salario() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    const bool c = g.FaltaCamposDadosContratuais() && g.TipoCol() != 4 && g.TipoCol() != 5 && g.SalBaseCol().IsZero();
    return RegraDoTrabalhador(86, c, 2);
}

// Each category has a date limit. Category 107 admitted on 21/04/2020 fires and on 20/04/2020 does
// not; category 105 admitted on 21/01/1998 fires and on 22/01/1998 does not. A missing admission
// date fires nothing here, as rule 83 reports it.
A::TAchado A::Get_Inc_aud_Valida_CategoriaESocial() {
    const int wCat = FevtAdmPrelimDorva->CategoriaESocial();
    const TDateTime wAdm = FevtAdmPrelimDorva->Colaborador()->BDDATAADMCOL;
    const bool c = ((wCat == 107 || wCat == 108) && Depois(wAdm, 2020, 4, 20)) ||
                   (wCat == 105 && Antes(wAdm, 1998, 1, 22)) || (wCat == 103 && Antes(wAdm, 2000, 12, 20));
    return RegraDoTrabalhador(87, c, 2);
}

// The limit is inclusive: for category 102 with contract type 2, a term of 60 days passes and one
// of 61 fires.
A::TAchado A::Get_Inc_aud_Valida_FimPrazo1() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    return RegraDoTrabalhador(88, g.CategoriaESocial() == 102 && g.CodTipoContrato() == 2 && g.DiasPrazo() > 60, 2);
}

// Fires when not one contract field is filled, unless the class is 2, 3 or 5. Rules 100, 101, 257
// and 258 need at least one filled field, so they never accompany this one.
A::TAchado A::Get_Inc_aud_Valida_DadosContratuais() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    const int wClasse = g.CodClasse();
    const bool c = !g.AlgumDadoContratualPreenchido() && wClasse != 2 && wClasse != 3 && wClasse != 5;
    return RegraDoTrabalhador(89, c, 2);
}

A::TAchado A::Get_Inc_aud_Valida_QualificacaoPendente() {
    return RegraDoTrabalhador(90, FevtAdmPrelimDorva->QualificacaoCad() == 1, 2);
}

// Here the type is -1, while rule 257 looks for 0 under the same precondition, so the two are told
// apart by value and cannot both fire.
A::TAchado A::Get_Inc_aud_Valida_TipoCol() {
    return RegraDoTrabalhador(
        100, FevtAdmPrelimDorva->AlgumDadoContratualPreenchido() && FevtAdmPrelimDorva->TipoCol() == -1, 2);
}

// The contract-type twin of rule 100: -1 is reported here and 0 by rule 258.
A::TAchado A::Get_Inc_aud_Valida_TipoContr() {
    return RegraDoTrabalhador(
        101, FevtAdmPrelimDorva->AlgumDadoContratualPreenchido() && FevtAdmPrelimDorva->CodTipoContrato() == -1, 2);
}

A::TAchado A::Get_Inc_aud_Valida_CategoriaESocialInv() {
    return RegraDoTrabalhador(102, FevtAdmPrelimDorva->GetNaoExisteCatESocial(), 2);
}

// Compares whole days, so a term ending on the admission day is accepted and one ending the day
// before is a finding. A missing end date is left to rule 84.
A::TAchado A::Get_Inc_aud_Valida_FimPrazo2() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    const int t = g.CodTipoContrato();
    const TDateTime wAdm = g.Colaborador()->BDDATAADMCOL;
    const bool c = g.FaltaCamposDadosContratuais() && g.DataFimPrazo() > 0 && DateOf(g.DataFimPrazo()) < DateOf(wAdm) &&
                   (t == 2 || t == 3);
    return RegraDoTrabalhador(131, c, 2);
}

A::TAchado A::Get_Inc_aud_Valida_TamanhoCPFRepetido() {
    const std::string wCpf = TString_QDR::GetRetornaSoNumeros(FevtAdmPrelimDorva->Colaborador()->BDCPFCOL);
    // Any filled length other than 11 digits is a finding; the empty CPF is excluded because rule
    // 81 reports it.
    bool c = !wCpf.empty() && wCpf.size() != 11;
    // Catches eleven equal digits: in "11111111111" no character differs from the first, so the
    // search returns npos. The size test comes first and guarantees that wCpf[0] exists. Check
    // digits are not tested here.
    if (wCpf.size() == 11 && wCpf.find_first_not_of(wCpf[0]) == std::string::npos) c = true;
    return RegraDoTrabalhador(132, c, 2);
}

A::TAchado A::Get_Inc_aud_Valida_DataNascInvalido() {
    // Returns without calling Regra, so it neither deletes nor looks anything up; its row in the
    // table carries the number 0.
    return nullptr;
}

A::TAchado A::Get_Inc_aud_Valida_DataAdmInvalido() {
    const TevtDadosColCon& c = *FevtAdmPrelimDorva->Colaborador();
    // An admission on the day of birth is also a finding. A missing admission date counts as zero,
    // so with a later birth date this rule fires together with rule 83.
    return RegraDoTrabalhador(134, DateOf(c.BDDATAADMCOL) <= DateOf(c.BDDATANASCCOL), 1);
}

A::TAchado A::Get_Inc_aud_Valida_MatriculaInvalida() {
    const std::string& m = FevtAdmPrelimDorva->Matricula();
    // Thirty characters pass and thirty-one fire. The prefix is compared in upper case, so
    // "eSocial123" fires as well; for a number shorter than seven characters substr simply returns
    // all of it.
    return RegraDoTrabalhador(251, m.size() > 30 || UpperCase(m.substr(0, 7)) == "ESOCIAL", 1);
}

A::TAchado A::Get_Inc_aud_Valida_CatESocialEmBranco() {
    return RegraDoTrabalhador(252, FevtAdmPrelimDorva->CategoriaESocial() == 0, 2);
}

A::TAchado A::Get_Inc_aud_Valida_FuncaoInvalida() {
    TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    // The existence check comes last, so it is made only for a filled job code while contract
    // fields are missing.
    const bool c = g.CodTFuc() != 0 && g.FaltaCamposDadosContratuais() && g.GetNaoExisteFuncao();
    return RegraDoTrabalhador(253, c, 1);
}

A::TAchado A::Get_Inc_aud_Valida_CBOEmBranco() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    // Needs a filled job, because the finding is keyed by plan and job through RegraDaFuncao.
    return RegraDaFuncao(254, g.CodCBO() == 0 && g.CodTFuc() != 0 && g.FaltaCamposDadosContratuais(), 2);
}

A::TAchado A::Get_Inc_aud_Valida_CBOInvalida() {
    TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    // A CBO must have six digits: 41105 has five and fires without the existence check, while
    // 411005 goes on to GetNaoExisteCBO. Zero is left to rule 254.
    const bool c = g.CodCBO() != 0 && g.FaltaCamposDadosContratuais() &&
                   (std::to_string(g.CodCBO()).size() != 6 || g.GetNaoExisteCBO());
    return RegraDaFuncao(255, c, 1);
}

A::TAchado A::Get_Inc_aud_Valida_SalarioInvalido() {
    const TevtAdmPrelimDorva& g = *FevtAdmPrelimDorva;
    // Measures the salary as text, not as an amount: fourteen characters pass and fifteen fire.
    return RegraDoTrabalhador(256, g.FaltaCamposDadosContratuais() && g.GetSalarioTexto().size() > 14, 1);
}

A::TAchado A::Get_Inc_aud_Valida_TipoColInvalido() {
    return RegraDoTrabalhador(
        257, FevtAdmPrelimDorva->AlgumDadoContratualPreenchido() && FevtAdmPrelimDorva->TipoCol() == 0, 1);
}

A::TAchado A::Get_Inc_aud_Valida_TipoContrInvalido() {
    return RegraDoTrabalhador(
        258, FevtAdmPrelimDorva->AlgumDadoContratualPreenchido() && FevtAdmPrelimDorva->CodTipoContrato() == 0, 1);
}
