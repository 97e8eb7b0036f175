// Auditor of the job table generator (S-1030).
#include "uaudTabCargoDorva.h"

#include "uevtTabCargoDorva.h"

TaudTabCargoDorva::TaudTabCargoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabCargoDorva::~TaudTabCargoDorva() {
    FEvtTabCargoDorva = nullptr;
}

void TaudTabCargoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabCargoDorva = dynamic_cast<TevtTabCargoDorva*>(prOwner);
}

void TaudTabCargoDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (!FPodeFazerAuditoria || FEvtTabCargoDorva == nullptr || FEvtTabCargoDorva->ExportacaoInicial()) return;
    ExecutaRegra(
        8, "Get_Inc_aud_Valida_CBO", [this] { return Get_Inc_aud_Valida_CBO(); }, prListaInconformidade);
}

void TaudTabCargoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                  TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                  int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // A job belongs to no worker.
    prInconformidade->FCodColaborador = 0;
}

std::unique_ptr<TInconformidade> TaudTabCargoDorva::Get_Inc_aud_Valida_CBO() {
    std::unique_ptr<TInconformidade> w;
    if (FEvtTabCargoDorva == nullptr) return w;
    TevtTabCargoDorva& g = *FEvtTabCargoDorva;
    const std::string wChave = std::to_string(g.CodigoEmpresa()) + "." + std::to_string(g.CodigoPlano()) + "." +
                               std::to_string(g.CodigoCargo());
    DeleteInconformidadesEvento(&g, 8, wChave, 0, 0, 0);
    const std::string& wCbo = g.CBO();
    if (wCbo.size() > 5 && wCbo != "000000") return w;
    if (SearchDescricaoInconformidade(8, {Variant(g.CodigoPlano()), Variant(g.CodigoCargo())}))
        MontaResultInconformidade(w, taesS1030TabCargo, wChave, 2);
    return w;
}
