// Auditor of the termination (S-2299).
#include "uaudDesligDorva.h"

#include "uevtDesligDorva.h"

// Runs twelve rules over the termination held by the S-2299 generator, covering its reason, dates,
// prior notice and alimony data. LoadClass must come first, because it stores the generator that
// the rules read. ProcessaInconformidades walks a table of rules through ExecutaRegra; each rule
// works out a condition that is true when the data is wrong and passes it to Regra. Regra either
// returns a finding filled by MontaResultInconformidade or deletes the stored one and returns
// null.
TaudDesligDorva::TaudDesligDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudDesligDorva::~TaudDesligDorva() {
    FEvtDesligDorva = nullptr;
}

void TaudDesligDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtDesligDorva = dynamic_cast<TevtDesligDorva*>(prOwner);
}

void TaudDesligDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // Adds the worker and the event date after the shared filling; without a generator the finding
    // keeps what that filling gave it.
    if (FEvtDesligDorva != nullptr) {
        prInconformidade->FCodColaborador = FEvtDesligDorva->CodigoColaborador();
        prInconformidade->FDataInc = FEvtDesligDorva->GetDataEvento();
    }
}

void TaudDesligDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    // The rule methods use the generator pointer without testing it, so this return has to stand
    // before the loop.
    if (FEvtDesligDorva == nullptr) return;
    using A = TaudDesligDorva;
    // The rules run in table order. The number here goes to ExecutaRegra and the rule's own method
    // repeats it for Regra, so the two must be kept equal when a rule is added or renumbered.
    const struct {
        int Codigo;
        const char* Nome;
        std::unique_ptr<TInconformidade> (A::*Regra)();
    } cRegras[] = {
        {297, "Get_Inc_aud_Valida_MotESocSaidaEmBranco", &A::Get_Inc_aud_Valida_MotESocSaidaEmBranco},
        {298, "Get_Inc_aud_Valida_MotESocSaidaInvalido", &A::Get_Inc_aud_Valida_MotESocSaidaInvalido},
        {299, "Get_Inc_aud_Valida_DataRescisaoEmBranco", &A::Get_Inc_aud_Valida_DataRescisaoEmBranco},
        {300, "Get_Inc_aud_Valida_DataRescisaoInvalido", &A::Get_Inc_aud_Valida_DataRescisaoInvalido},
        {301, "Get_Inc_aud_Valida_DataNotifInvalido", &A::Get_Inc_aud_Valida_DataNotifInvalido},
        {302, "Get_Inc_aud_valida_AvisoPrevioEmBranco", &A::Get_Inc_aud_valida_AvisoPrevioEmBranco},
        {303, "Get_Inc_aud_valida_AvisoPrevioInvalido", &A::Get_Inc_aud_valida_AvisoPrevioInvalido},
        {304, "Get_Inc_aud_Valida_IndicativoEmBranco", &A::Get_Inc_aud_Valida_IndicativoEmBranco},
        {305, "Get_Inc_aud_Valida_IndicativoInvalido", &A::Get_Inc_aud_Valida_IndicativoInvalido},
        {306, "Get_Inc_aud_Valida_PensaoAlimEmBranco", &A::Get_Inc_aud_Valida_PensaoAlimEmBranco},
        {307, "Get_Inc_aud_Valida_PensaoAlimInvalido", &A::Get_Inc_aud_Valida_PensaoAlimInvalido},
        {308, "Get_Inc_aud_Valida_PensaoValorEmBranco", &A::Get_Inc_aud_Valida_PensaoValorEmBranco},
    };
    for (const auto& r : cRegras)
        ExecutaRegra(
            r.Codigo, r.Nome, [this, &r] { return (this->*r.Regra)(); }, prListaInconformidade);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Regra(int prCodigo, bool prCondicao, int prTipoTitulo,
                                                        bool prChaveMotivo) {
    std::unique_ptr<TInconformidade> w;
    TevtDesligDorva& g = *FEvtDesligDorva;
    const int wEmp = g.CodigoEmpresa();
    const int wCol = g.CodigoColaborador();
    // Findings about the reason are keyed by the reason code alone, such as "12"; the others by
    // company and worker, so company 3 and worker 457 give "3.457". The description parameters
    // below follow the same choice.
    const std::string wChave =
        prChaveMotivo ? std::to_string(g.CodPrRes()) : std::to_string(wEmp) + "." + std::to_string(wCol);
    const std::vector<Variant> wParametros = prChaveMotivo ? std::vector<Variant>{Variant(g.CodPrRes())}
                                                           : std::vector<Variant>{Variant(wEmp), Variant(wCol)};
    if (prCondicao && SearchDescricaoInconformidade(prCodigo, wParametros, &g)) {
        MontaResultInconformidade(w, taesS2299Deslig, wChave, prTipoTitulo);
        return w;
    }
    // Reached when the condition is false, which clears the finding of data put right since, and
    // also when the condition holds but the description lookup returns false.
    DeleteInconformidadesEvento(&g, prCodigo, "", wCol, 0, 0);
    return w;
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_MotESocSaidaEmBranco() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    // A reason code of 0 leaves nothing to judge, so the rule passes. Text made of spaces counts
    // as blank because it is trimmed first.
    return Regra(297, g.CodPrRes() != 0 && Trim(g.MotivoDesligamento()).empty(), 2, true);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_MotESocSaidaInvalido() {
    TevtDesligDorva& g = *FEvtDesligDorva;
    return Regra(298, g.CodPrRes() != 0 && !g.GetExisteMotESocSaida(), 1, true);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_DataRescisaoEmBranco() {
    // A TDateTime of 0 stands for a date that was not filled in.
    return Regra(299, FEvtDesligDorva->DataDeslig() <= 0, 2, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_DataRescisaoInvalido() {
    TevtDesligDorva& g = *FEvtDesligDorva;
    const TDateTime wHoje = Date();
    const TDateTime d = g.DataDeslig();
    // Dates count in days, so a termination on 10 March is checked until 19 March and no longer
    // from 20 March. An unset termination date of 0 also fails this first test, which leaves that
    // case to rule 299.
    return Regra(
        300, wHoje < d + 10 && g.Colaborador()->BDTIPOADMCOL == 6 && g.DataRetorno2298() > 0 && d < g.DataRetorno2298(),
        1, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_DataNotifInvalido() {
    TevtDesligDorva& g = *FEvtDesligDorva;
    // The time of day is dropped so that a notification on the admission day itself passes: an
    // admission stored at 08:00 would otherwise be later than a notification at midnight.
    const TDateTime wAdmissao = DateOf(g.Colaborador()->BDDATAADMCOL);
    // The upper limit applies just when a termination date exists; otherwise any filled
    // notification date would be later than 0 and this rule would repeat what rule 299 reports.
    const TDateTime n = g.DataNotif();
    // An unset notification date counts as before the admission.
    return Regra(301, n < wAdmissao || n <= 0 || (g.DataDeslig() > 0 && n > g.DataDeslig()), 2, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_valida_AvisoPrevioEmBranco() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    // Rules 302 and 303 share the first two tests and split on the projected end date: unset falls
    // here, filled but before the termination falls in 303. They cannot both fire for one
    // termination.
    return Regra(302, g.Iniciativa() == 1 && g.AvisoPrevio() == 0 && g.DataProjecaoFimAPI() <= 0, 2, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_valida_AvisoPrevioInvalido() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    // A projected end on the termination day itself passes, as the comparison is strict.
    return Regra(303,
                 g.Iniciativa() == 1 && g.AvisoPrevio() == 0 && g.DataProjecaoFimAPI() > 0 &&
                     g.DataProjecaoFimAPI() < g.DataDeslig(),
                 1, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_IndicativoEmBranco() {
    // A negative indicator means it was not filled in. Since 0 is a valid answer, the test cannot
    // be for zero.
    return Regra(304, FEvtDesligDorva->PensAlimenticia() < 0, 2, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_IndicativoInvalido() {
    // Together with rule 304 this accepts 0 to 3; a 4 is reported here.
    return Regra(305, FEvtDesligDorva->PensAlimenticia() > 3, 1, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_PensaoAlimEmBranco() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    const int p = g.PensAlimenticia();
    // Indicators 1 and 3 need a percentage, while 2 and 3 need an amount (rule 308), so indicator
    // 3 has to carry both.
    return Regra(306, (p == 1 || p == 3) && g.PercFGTSResc().IsZero(), 1, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_PensaoAlimInvalido() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    const int p = g.PensAlimenticia();
    // Both ends of the range pass: 100 is accepted and 100.01 reported. A zero percentage is not
    // reported here but by rule 306, so one value does not give two findings.
    return Regra(307,
                 (p == 1 || p == 3) && (g.PercFGTSResc() < Currency() || g.PercFGTSResc() > Currency::FromDouble(100)),
                 1, false);
}

std::unique_ptr<TInconformidade> TaudDesligDorva::Get_Inc_aud_Valida_PensaoValorEmBranco() {
    const TevtDesligDorva& g = *FEvtDesligDorva;
    const int p = g.PensAlimenticia();
    // Tests for zero alone, so a negative amount does not trigger this rule.
    return Regra(308, (p == 2 || p == 3) && g.ValFGTSResc().IsZero(), 2, false);
}
