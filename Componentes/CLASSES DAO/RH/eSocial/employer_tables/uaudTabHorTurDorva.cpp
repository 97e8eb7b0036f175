// Auditor of the working-hours table generator (S-1050).
#include "uaudTabHorTurDorva.h"

#include "uevtTabHorTurDorva.h"

TaudTabHorTurDorva::TaudTabHorTurDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabHorTurDorva::~TaudTabHorTurDorva() {
    FEvtTabHorTurDorva = nullptr;
}

void TaudTabHorTurDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabHorTurDorva = dynamic_cast<TevtTabHorTurDorva*>(prOwner);
}

void TaudTabHorTurDorva::ProcessaInconformidades(TStringList*) {}

void TaudTabHorTurDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                   TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                   int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}
