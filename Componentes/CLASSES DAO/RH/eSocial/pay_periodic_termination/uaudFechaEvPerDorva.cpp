// The closing's auditor: its two rules only clear earlier findings of the month.
#include "uaudFechaEvPerDorva.h"

#include "uevtFechaEvPerDorva.h"

TaudFechaEvPerDorva::TaudFechaEvPerDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudFechaEvPerDorva::~TaudFechaEvPerDorva() {
    // The pointer only refers to the generator, which this auditor does not own, so it is cleared
    // and not deleted.
    FEvtFechaEvPerDorva = nullptr;
}

void TaudFechaEvPerDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    // The cast gives null when the owner is not a closing generator. ProcessaInconformidades and
    // ApagaAnteriores both test for that null.
    FEvtFechaEvPerDorva = dynamic_cast<TevtFechaEvPerDorva*>(prOwner);
}

void TaudFechaEvPerDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    // Earlier findings stay stored when the base's phase check refuses the audit, when no closing
    // generator is bound, or when the generator reports an initial export.
    if (!FPodeFazerAuditoria || FEvtFechaEvPerDorva == nullptr || FEvtFechaEvPerDorva->ExportacaoInicial()) return;
    ExecutaRegra(
        10162, "Get_Inc_aud_Valida_Erro162", [this] { return Get_Inc_aud_Valida_Erro162(); }, prListaInconformidade);
    ExecutaRegra(
        10691, "Get_Inc_aud_Valida_Erro691", [this] { return Get_Inc_aud_Valida_Erro691(); }, prListaInconformidade);
}

void TaudFechaEvPerDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                    TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                    int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // The closing concerns the company and not one worker, so the worker code is zeroed. This
    // comes after the base's fill, so that no value set there remains.
    prInconformidade->FCodColaborador = 0;
}

// The null answer means "no finding": the deletion is the whole effect of a rule.
std::unique_ptr<TInconformidade> TaudFechaEvPerDorva::ApagaAnteriores(int prRegra) {
    if (FEvtFechaEvPerDorva != nullptr) DeleteInconformidadesEvento(FEvtFechaEvPerDorva, prRegra, "", 0, 0, 0);
    return nullptr;
}

std::unique_ptr<TInconformidade> TaudFechaEvPerDorva::Get_Inc_aud_Valida_Erro162() {
    return ApagaAnteriores(10162);
}

std::unique_ptr<TInconformidade> TaudFechaEvPerDorva::Get_Inc_aud_Valida_Erro691() {
    return ApagaAnteriores(10691);
}
