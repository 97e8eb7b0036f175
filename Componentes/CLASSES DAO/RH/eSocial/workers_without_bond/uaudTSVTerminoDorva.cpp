// Auditor of the end of a worker without employment bond.
#include "uaudTSVTerminoDorva.h"

#include <cctype>

#include "uevtTSVTerminoDorva.h"

namespace {

const int cRegraMotivoBaixa = 98;

}  // namespace

// One character other than a digit or a blank settles the answer as no, whatever came before it.
// So 02 and 10 are informed, while an empty text, 00 and 2A are not.
bool MotivoBaixaInformado(const std::string& prMotivo) {
    bool wDigito = false;
    for (const char c : prMotivo) {
        if (c == ' ') continue;
        // The cast to unsigned char is needed because isdigit is undefined for negative values,
        // which accented letters give where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        wDigito = wDigito || c != '0';
    }
    return wDigito;
}

TaudTSVTerminoDorva::TaudTSVTerminoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTSVTerminoDorva::~TaudTSVTerminoDorva() {
    FEvtTSVTerminoDorva = nullptr;
}

// Rebinds the generator at each call; a different component as owner leaves it null, which
// switches the rule off in ProcessaInconformidades.
void TaudTSVTerminoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTSVTerminoDorva = dynamic_cast<TevtTSVTerminoDorva*>(prOwner);
}

void TaudTSVTerminoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                    TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                    int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}

void TaudTSVTerminoDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FEvtTSVTerminoDorva == nullptr || !FPodeFazerAuditoria || FEvtTSVTerminoDorva->ExportacaoInicial()) return;
    ExecutaRegra(
        cRegraMotivoBaixa, "Get_Inc_aud_Valida_MotivoBaixa", [this] { return Get_Inc_aud_Valida_MotivoBaixa(); },
        prListaInconformidade);
}

std::unique_ptr<TInconformidade> TaudTSVTerminoDorva::Get_Inc_aud_Valida_MotivoBaixa() {
    std::unique_ptr<TInconformidade> w;
    TevtTSVTerminoDorva& g = *FEvtTSVTerminoDorva;
    // A third party has no termination reason to inform: the rule is the directors'.
    if (g.EhAutonomo()) return w;
    const int wEmp = g.CodigoEmpresa();
    const int wCol = g.CodColaborador();
    // Keyed by worker, so that one director's finding never stands for another's.
    const std::string wChave = std::to_string(wEmp) + "." + std::to_string(wCol);
    // The old finding goes before the test, so one whose cause was corrected in the registration
    // disappears even though nothing new is stored.
    DeleteInconformidadesEvento(&g, cRegraMotivoBaixa, wChave, wCol, 0, static_cast<int>(taesS2399TSVTermino));
    // Reads the end's own getters where the start's auditor reads TPessoaSemVinculo; the
    // conditions are the same, so the two findings agree as long as both are changed together.
    const bool wDispara =
        g.CategoriaESocial() == 721 && g.DataRescisao() > 0 && !MotivoBaixaInformado(g.MotivoDesligamento());
    if (wDispara && SearchDescricaoInconformidade(cRegraMotivoBaixa, {Variant(wEmp), Variant(wCol)}, &g))
        MontaResultInconformidade(w, taesS2399TSVTermino, wChave, 1);
    return w;
}
