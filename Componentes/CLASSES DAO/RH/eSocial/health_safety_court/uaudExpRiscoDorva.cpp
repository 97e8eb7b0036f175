// Auditor of the exposure to risk agents (S-2240).
#include "uaudExpRiscoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uevtDadosEmpresa.h"
#include "uevtExpRiscoDorva.h"

namespace {

// Audits an S-2240 entry and its risk agents against a table of rules, some tested once per entry
// and the others once per agent. Unlike a rule-by-rule cleanup, a run first deletes all stored
// findings of these rules for the entry and then writes again those that still hold. The agent
// rules read the generator while its agents query is moved from row to row, and the query's
// position is put back at the end. The code below marks the absence of agents, and most of the
// agent rules do not apply to it.
const char* const cAusenciaAgente = "09.01.001";

bool Vazio(const std::string& s) {
    return Trim(s).empty();
}

}  // namespace

TaudExpRiscoDorva::TaudExpRiscoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

// Drops the reference without deleting the generator, which the auditor does not own.
TaudExpRiscoDorva::~TaudExpRiscoDorva() {
    FGerador2240 = nullptr;
}

// Gives null for an owner that is not an S-2240 generator, which later makes
// ProcessaInconformidades return at once. Binding before the base call lets overridden methods
// reached from there use the generator.
void TaudExpRiscoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    FGerador2240 = dynamic_cast<TevtExpRiscoDorva*>(prOwner);
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
}

void TaudExpRiscoDorva::ExecuteInconformidade(TTipoInconformidade prTipoInc) {
    TaudPadraoQDR::ExecuteInconformidade(prTipoInc);
    FTipoInconformidade = prTipoInc;
    // Overrides whatever the base call left in the flag. LimpaAchadosDoLancamento tests it too, so
    // without it nothing would be cleared either.
    FPodeFazerAuditoria = true;
    auto wLista = std::make_unique<TStringList>();
    ProcessaInconformidades(wLista.get());
    TevtPadraoQDR::ClearStringList(wLista.get());
}

void TaudExpRiscoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                  TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                  int prTipoTitulo) {
    // Discards any finding already in the pointer. Without a generator the three fields below are
    // not filled from the entry.
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    if (FGerador2240 == nullptr) return;
    prInconformidade->FCodColaborador = FGerador2240->CodigoColaborador();
    prInconformidade->FCodEmpresa = FGerador2240->CodigoEmpresa();
    prInconformidade->FReferencia = FGerador2240->GetRefEvento();
}

// AgenteGenerico decides which agent codes need a written description; CondDescAgNoc depends on
// that answer.
bool TaudExpRiscoDorva::TemAgentesNocivos() {
    return FGerador2240 != nullptr && TevtExpRiscoDorva::AgenteGenerico(FGerador2240->GetCodAgNoc());
}

// ---- the conditions ----

bool TaudExpRiscoDorva::Lancamento() {
    // Shared guard of the conditions: with no PPP entry there is nothing to judge. The generator
    // must already be bound.
    return FGerador2240->GetLancPPP() != 0;
}
// Order 0 means that no agent is present, so conditions with this guard stay silent and rule 476
// reports the gap.
bool TaudExpRiscoDorva::Agente() {
    return FGerador2240->GetOrdemAgNoc() != 0;
}
// An empty code also passes, since it is not the absence code; a missing code is rule 455's
// matter.
bool TaudExpRiscoDorva::NaoAusencia() {
    return FGerador2240->GetCodAgNoc() != cAusenciaAgente;
}

bool TaudExpRiscoDorva::CondIniCond() {
    return Lancamento() && FGerador2240->GetDtIniCondicao() == 0;
}
// Compares whole days: admission on the 10th with exposure starting on the 9th is a finding, while
// both on the 10th passes. An unknown admission date is skipped.
bool TaudExpRiscoDorva::CondDivIniCond() {
    const TDateTime wAdm = FGerador2240->GetDtAdm();
    return Lancamento() && wAdm != 0 && DateOf(wAdm) > DateOf(FGerador2240->GetIniCondicao());
}
// A negative value counts as missing and, in CondDivLocal, 0 counts as invalid, so only one of the
// two rules can hold for an entry. The evaluation type and EPC efficacy rules are split the same
// way.
bool TaudExpRiscoDorva::CondLocal() {
    return Lancamento() && FGerador2240->GetLocalAmb() < 0;
}
bool TaudExpRiscoDorva::CondDivLocal() {
    return Lancamento() && FGerador2240->GetLocalAmb() == 0;
}
bool TaudExpRiscoDorva::CondDescSetor() {
    return Lancamento() && FGerador2240->GetDscSetor().empty();
}
bool TaudExpRiscoDorva::CondDescAtiv() {
    return Lancamento() && FGerador2240->GetDscAtivDes().empty();
}
bool TaudExpRiscoDorva::CondAgNocivo() {
    return Lancamento() && Agente() && FGerador2240->GetCodAgNoc().empty();
}
// An empty code is excluded so that one gap is not reported under both 455 and 456. A description
// made only of spaces counts as missing.
bool TaudExpRiscoDorva::CondDescAgNoc() {
    return Lancamento() && Agente() && !FGerador2240->GetCodAgNoc().empty() && TemAgentesNocivos() &&
           Vazio(FGerador2240->GetDscAgNoc());
}
bool TaudExpRiscoDorva::CondTpAval() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetTpAval() < 0;
}
bool TaudExpRiscoDorva::CondDivTpAval() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetTpAval() == 0;
}
// The measured intensity is demanded only for evaluation type 1; the limit and unit rules carry
// the same restriction.
bool TaudExpRiscoDorva::CondIntensidade() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetTpAval() == 1 &&
           FGerador2240->GetIntConc().empty();
}
// Only these two agent codes need a tolerance limit. CondDivLimTol is the reverse and has to name
// the same codes: "01.18.001" without a limit falls under 461, and another code with a limit falls
// under 462.
bool TaudExpRiscoDorva::CondLimTolerancia() {
    const std::string c = FGerador2240->GetCodAgNoc();
    return Lancamento() && Agente() && (c == "01.18.001" || c == "02.01.014") && FGerador2240->GetTpAval() == 1 &&
           FGerador2240->GetLimTol().empty();
}
bool TaudExpRiscoDorva::CondDivLimTol() {
    const std::string c = FGerador2240->GetCodAgNoc();
    return Lancamento() && Agente() && c != "01.18.001" && c != "02.01.014" && FGerador2240->GetTpAval() == 1 &&
           !FGerador2240->GetLimTol().empty();
}
bool TaudExpRiscoDorva::CondUniMedida() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetTpAval() == 1 && FGerador2240->GetUnMed() <= 0;
}
// The literal text "null" counts as no technique, here and in CondDivTecniUtil. There is no Agente
// test, so this rule can also hold for an entry whose agent order is 0.
bool TaudExpRiscoDorva::CondTecniUtil() {
    const std::string t = FGerador2240->GetTecMedicao();
    return Lancamento() && NaoAusencia() && FGerador2240->GetTpAval() == 1 && (t.empty() || t == "null");
}
bool TaudExpRiscoDorva::CondDivTecniUtil() {
    const std::string t = FGerador2240->GetTecMedicao();
    return Lancamento() && NaoAusencia() && FGerador2240->GetTpAval() != 1 && !t.empty() && t != "null";
}
bool TaudExpRiscoDorva::CondUtiEPC() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetUtiEPCaud() < 0;
}
// Accepts 1 to 3. A negative value satisfies this rule and 468 together, while 0 or 4 satisfies
// only this one.
bool TaudExpRiscoDorva::CondDivUtiEPC() {
    const int u = FGerador2240->GetUtiEPCaud();
    return Lancamento() && Agente() && NaoAusencia() && (u <= 0 || u > 3);
}
// Efficacy matters only when EPC use is 3; for other values neither efficacy rule can hold.
bool TaudExpRiscoDorva::CondEficEPC() {
    return Lancamento() && NaoAusencia() && FGerador2240->GetUtiEPCaud() == 3 && FGerador2240->GetEficEPCInt() < 0;
}
bool TaudExpRiscoDorva::CondDivEficEPC() {
    return Lancamento() && NaoAusencia() && FGerador2240->GetUtiEPCaud() == 3 && FGerador2240->GetEficEPCInt() == 0;
}
// -1 stands for a blank answer and 0, tested by the next condition, for an invalid one.
bool TaudExpRiscoDorva::CondUtilEPIEmBranco() {
    return Lancamento() && NaoAusencia() && FGerador2240->GetUtiEPIaud() == -1;
}
bool TaudExpRiscoDorva::CondUtilEPIInvalido() {
    return Lancamento() && Agente() && NaoAusencia() && FGerador2240->GetUtiEPIaud() == 0;
}
bool TaudExpRiscoDorva::CondEPIEficazEmBranco() {
    const std::string e = FGerador2240->GetEficEPI();
    return Lancamento() && NaoAusencia() && FGerador2240->GetUtiEPIaud() == 3 && (e.empty() || e == "Inválido");
}
bool TaudExpRiscoDorva::CondEPIEficazInvalido() {
    return Lancamento() && NaoAusencia() && FGerador2240->GetUtiEPIaud() == 3 &&
           FGerador2240->GetEficEPI() == "Não informado";
}
// The counterpart of the Agente guard: it reports the entry that has no agent order, the case in
// which the guarded rules say nothing.
bool TaudExpRiscoDorva::CondOrdemEmBranco() {
    return FGerador2240->GetLancPPP() > 0 && FGerador2240->GetOrdemAgNoc() == 0;
}

// The boolean column tells ProcessaInconformidades whether to test a rule once per entry or once
// per agent. Every number listed here also goes into the cleanup's DELETE, so a rule taken out of
// the table would leave its stored findings behind.
const std::vector<TaudExpRiscoDorva::TRegraExpRisco>& TaudExpRiscoDorva::Regras() {
    using A = TaudExpRiscoDorva;
    // 460 (DivIntensidade) and 464 (DivUniMedida) are in the catalogue but do not run.
    static const std::vector<TRegraExpRisco> w = {
        {449, "IniCond", 2, false, &A::CondIniCond},
        {450, "DivIniCond", 2, false, &A::CondDivIniCond},
        {451, "Local", 2, false, &A::CondLocal},
        {452, "DivLocal", 2, false, &A::CondDivLocal},
        {453, "DescSetor", 2, false, &A::CondDescSetor},
        {454, "DescAtiv", 2, false, &A::CondDescAtiv},
        {455, "AgNocivo", 2, true, &A::CondAgNocivo},
        {456, "DescAgNoc", 2, true, &A::CondDescAgNoc},
        {457, "TpAval", 2, true, &A::CondTpAval},
        {458, "DivTpAval", 1, true, &A::CondDivTpAval},
        {459, "Intensidade", 2, true, &A::CondIntensidade},
        {461, "LimTolerancia", 2, true, &A::CondLimTolerancia},
        {462, "DivLimTol", 1, true, &A::CondDivLimTol},
        {463, "UniMedida", 2, true, &A::CondUniMedida},
        {466, "TecniUtil", 2, true, &A::CondTecniUtil},
        {467, "DivTecniUtil", 1, true, &A::CondDivTecniUtil},
        {468, "UtiEPC", 2, true, &A::CondUtiEPC},
        {469, "DivUtiEPC", 1, true, &A::CondDivUtiEPC},
        {470, "EficEPC", 2, true, &A::CondEficEPC},
        {471, "DivEficEPC", 1, true, &A::CondDivEficEPC},
        {472, "UtilEPIEmBranco", 2, true, &A::CondUtilEPIEmBranco},
        {473, "UtilEPIInvalido", 1, true, &A::CondUtilEPIInvalido},
        {474, "EPIEficazEmBranco", 2, true, &A::CondEPIEficazEmBranco},
        {475, "EPIEficazInvalido", 1, true, &A::CondEPIEficazInvalido},
        {476, "OrdemEmBranco", 2, false, &A::CondOrdemEmBranco},
    };
    return w;
}

// ---- run ----

std::string TaudExpRiscoDorva::Chave(int prNumero) const {
    TevtExpRiscoDorva& g = *FGerador2240;
    const std::string wBase = std::to_string(g.CodigoEmpresa()) + "." + std::to_string(g.CodigoColaborador()) + "." +
                              std::to_string(g.ChavePPP()) + "." + std::to_string(g.GetOrdemAgNoc());
    return prNumero == 476 ? wBase : wBase + ".1";
}

void TaudExpRiscoDorva::LimpaAchadosDoLancamento() {
    // An auditor not allowed to audit must not delete either, as nothing would write the findings
    // back.
    if (!FPodeFazerAuditoria) return;
    TevtExpRiscoDorva& g = *FGerador2240;
    std::vector<int> wNumeros;
    for (const TRegraExpRisco& r : Regras()) wNumeros.push_back(r.Numero);
    // Every finding of these rules for this entry, of any agent: one that still holds is
    // written again after this statement.
    const std::string wPrefixo = std::to_string(g.CodigoEmpresa()) + "." + std::to_string(g.CodigoColaborador()) + "." +
                                 std::to_string(g.ChavePPP()) + ".";
    // The prefix ends in a dot, so PPP 7 ("3.120.7.") does not also match PPP 70 ("3.120.70.").
    // Leaving out the agent order makes the statement reach findings of agents since removed from
    // the entry. The reference is part of the filter, so findings of other references stay.
    const std::string wSQL =
        "DELETE FROM KRH_ESOCIAL_INCONFORMIDADES WHERE BDEVENTO = " + IntSQL(static_cast<int>(taesS2240ExpRisco)) +
        " AND BDNUMEROINC in (" + ListaIntSQL(wNumeros) + ") AND BDCODEMP = " + IntSQL(g.CodigoEmpresa()) +
        " AND BDREFINC = " + IntSQL(g.GetRefEvento()) + " AND BDCOLCON = " + IntSQL(g.CodigoColaborador()) +
        " AND BDCHAVECAD starting with " + QuotedStr(wPrefixo);
    // With a script list the deletion is only queued, ended by ";" to separate it from the
    // statements that follow; otherwise it runs at once.
    if (FScriptInconformidades) {
        FScriptInconformidades->Add(wSQL + ";");
        return;
    }
    TSQLMGRPool q;
    q->CommandText(wSQL, eaExecute, false);
}

std::unique_ptr<TInconformidade> TaudExpRiscoDorva::Regra(const TRegraExpRisco& prRegra) {
    std::unique_ptr<TInconformidade> w;
    TevtExpRiscoDorva& g = *FGerador2240;
    // A rule that fails makes no finding (its stored one was cleared with the entry's).
    try {
        // Tested before the description search, so a rule that does not hold costs no search.
        if (!(this->*prRegra.Condicao)()) return w;
        const int wEmp = g.CodigoEmpresa(), wCol = g.CodigoColaborador(), wPPP = g.ChavePPP();
        // Rule 476 concerns an entry with no agent, so its search gets three parameters; the
        // others also pass the agent order. These lists have to agree with what the search expects
        // for each number.
        const bool wAchou =
            prRegra.Numero == 476
                ? SearchDescricaoInconformidade(prRegra.Numero, {Variant(wEmp), Variant(wCol), Variant(wPPP)}, &g)
                : SearchDescricaoInconformidade(
                      prRegra.Numero, {Variant(wEmp), Variant(wCol), Variant(wPPP), Variant(g.GetOrdemAgNoc())}, &g);
        if (!wAchou) return w;
        MontaResultInconformidade(w, taesS2240ExpRisco, Chave(prRegra.Numero), prRegra.Titulo);
    } catch (const std::exception&) {
        // The failure may come after the finding was created, so a half-filled one is dropped
        // instead of being returned.
        w.reset();
    }
    return w;
}

void TaudExpRiscoDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FGerador2240 == nullptr || !FPodeFazerAuditoria) return;
    // A missing company or one with BDCODMATRIZ other than 0 leaves before the cleanup, so its
    // stored findings are kept.
    if (FGerador2240->Empresa() == nullptr || FGerador2240->Empresa()->BDCODMATRIZ != 0) return;
    // Only the auditor's own owner is considered here. Any other class, or no owner, ends the run
    // with nothing cleared.
    const std::string wDono = Owner() ? Owner()->ClassName() : "";
    if (wDono != "TevtExpRiscoDorva" && wDono != "TfrProcessoAuditoreSocial" && wDono != "TfrLancamentoCondAmbTrab")
        return;
    // Has to come before the rules: run later, it would delete the findings just written.
    LimpaAchadosDoLancamento();

    TSQLMGR* ag = FGerador2240->AgentesQuery();
    // Remembers the current agent, because the loops below move a query that belongs to the
    // generator. 0 means there is no row to go back to.
    const int wPosicao = ag && !ag->IsEmpty() ? ag->GetRecNo() : 0;
    // The entry's rules once, on the first agent; the agent's rules for each agent.
    if (ag) ag->First();
    // The query stands on its first agent here, so the key of an entry finding carries that
    // agent's order.
    for (const TRegraExpRisco& r : Regras())
        if (!r.PorAgente) AddInconformidade(Regra(r), prListaInconformidade);
    // Each step of the loop changes the agent that the conditions and Chave read, so the same rule
    // can give one finding per agent.
    if (ag && !ag->IsEmpty()) {
        for (ag->First(); !ag->Eof(); ag->Next())
            for (const TRegraExpRisco& r : Regras())
                if (r.PorAgente) AddInconformidade(Regra(r), prListaInconformidade);
    } else {
        // Without agent rows the agent rules still run once. When the order is 0, those guarded by
        // Agente find nothing, but unguarded ones such as 466 and 472 can still report.
        for (const TRegraExpRisco& r : Regras())
            if (r.PorAgente) AddInconformidade(Regra(r), prListaInconformidade);
    }
    // The query is left where the builder left it.
    if (ag && wPosicao > 0) ag->SetRecNo(wPosicao);
}
