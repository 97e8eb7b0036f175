/*
 * Binds the payments generator and builds findings on request, while its rule step is deliberately
 * empty. LoadClass must run before Gerador() can answer a generator, and the pointer is borrowed
 * from the owner.
 */
#include "uaudPgtoDorva.h"

#include "uevtPgtosDorva.h"

TaudPgtoDorva::TaudPgtoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudPgtoDorva::~TaudPgtoDorva() {
    FEvtPgtosDorva = nullptr;
}

void TaudPgtoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    // An owner of another class leaves the pointer null, and Gerador() then answers null.
    FEvtPgtosDorva = dynamic_cast<TevtPgtosDorva*>(prOwner);
}

void TaudPgtoDorva::ProcessaInconformidades(TStringList*) {}

void TaudPgtoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                              TTipoArquivoeSocial prEvento, const std::string& prChave,
                                              int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}
