// Auditor of the work-environment generator (S-1060).
#include "uaudTabAmbTrabalhoDorva.h"

#include "uevtTabAmbTrabalhoDorva.h"

TaudTabAmbTrabalhoDorva::TaudTabAmbTrabalhoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabAmbTrabalhoDorva::~TaudTabAmbTrabalhoDorva() {
    FEvtTabAmbTrabalhoDorva = nullptr;
}

void TaudTabAmbTrabalhoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabAmbTrabalhoDorva = dynamic_cast<TevtTabAmbTrabalhoDorva*>(prOwner);
}

void TaudTabAmbTrabalhoDorva::ProcessaInconformidades(TStringList*) {}

void TaudTabAmbTrabalhoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                        TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                        int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    prInconformidade->FReferencia = 0;
    prInconformidade->FCodColaborador = 0;
}
