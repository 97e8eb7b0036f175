// Auditor of the events of workers without employment bond.
#include "uaudTSVInicioDorva.h"

#include "uaudTSVTerminoDorva.h"
#include "uevtTSVInicioDorva.h"

namespace {

const int cRegraMotivoBaixa = 98;

}  // namespace

TaudTSVInicioDorva::TaudTSVInicioDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTSVInicioDorva::~TaudTSVInicioDorva() {
    FEvtTSVInicioDorva = nullptr;
}

// The cast gives null when the owner is another kind of component, and ProcessaInconformidades
// then does nothing, so this has to run before it.
void TaudTSVInicioDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTSVInicioDorva = dynamic_cast<TevtTSVInicioDorva*>(prOwner);
}

void TaudTSVInicioDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                   TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                   int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}

void TaudTSVInicioDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FEvtTSVInicioDorva == nullptr || !FPodeFazerAuditoria || FEvtTSVInicioDorva->ExportacaoInicial()) return;
    // A rule that fails becomes its error finding: the event stops instead of passing unchecked.
    ExecutaRegra(
        cRegraMotivoBaixa, "Get_Inc_aud_Valida_MotivoBaixa", [this] { return Get_Inc_aud_Valida_MotivoBaixa(); },
        prListaInconformidade);
}

// Returns null when the rule holds; a finding comes back only when the rule fires and
// SearchDescricaoInconformidade also answers true. ProcessaInconformidades has checked
// FEvtTSVInicioDorva before it is dereferenced here.
std::unique_ptr<TInconformidade> TaudTSVInicioDorva::Get_Inc_aud_Valida_MotivoBaixa() {
    std::unique_ptr<TInconformidade> w;
    TevtTSVInicioDorva& g = *FEvtTSVInicioDorva;
    const int wEmp = g.CodigoEmpresa();
    const int wCol = g.CodigoColaborador();
    // Company 3 and worker 45 give 3.45, the same form TaudTSVTerminoDorva builds, so both
    // auditors delete and store under one key.
    const std::string wChave = std::to_string(wEmp) + "." + std::to_string(wCol);
    // The finding is stored under the end of the activity: it is deleted there, by its key.
    DeleteInconformidadesEvento(&g, cRegraMotivoBaixa, wChave, wCol, 0, static_cast<int>(taesS2399TSVTermino));
    // Pessoa() is the data LePessoa read last, so the rule judges the termination as the generator
    // holds it. A director whose Termino is zero has not ended and passes.
    const TPessoaSemVinculo& p = g.Pessoa();
    const bool wDispara = !p.Terceiro && p.Categoria == 721 && p.Termino > 0 && !MotivoBaixaInformado(p.MotivoTermino);
    if (wDispara && SearchDescricaoInconformidade(cRegraMotivoBaixa, {Variant(wEmp), Variant(wCol)}, &g))
        MontaResultInconformidade(w, taesS2399TSVTermino, wChave, 1);
    return w;
}
