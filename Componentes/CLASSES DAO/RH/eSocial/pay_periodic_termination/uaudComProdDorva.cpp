// The rules of the rural-production sale's auditor. A rule that fails inside becomes its error
// finding (ExecutaRegra), so that a sale the rule could not check is not sent unchecked.
#include "uaudComProdDorva.h"

#include "uevtComProdDorva.h"

// Checks the sale held by the S-1260 generator and yields a finding for each of two conditions
// that holds. LoadClass has to run first, since it keeps the generator pointer the rules read.
// ProcessaInconformidades then hands the rules to ExecutaRegra, and each passes its condition to
// Regra, which clears the old finding and builds the new one.
TaudComProdDorva::TaudComProdDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudComProdDorva::~TaudComProdDorva() {
    FEvtComProdDorva = nullptr;
}

void TaudComProdDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    // An owner of another class makes the cast null, and ProcessaInconformidades then runs no
    // rule.
    FEvtComProdDorva = dynamic_cast<TevtComProdDorva*>(prOwner);
}

void TaudComProdDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (!FPodeFazerAuditoria || FEvtComProdDorva == nullptr || FEvtComProdDorva->ExportacaoInicial()) return;
    ExecutaRegra(
        60, "Get_Inc_aud_Valida_TipoComercializacao", [this] { return Get_Inc_aud_Valida_TipoComercializacao(); },
        prListaInconformidade);
    ExecutaRegra(
        61, "Get_Inc_aud_Valida_ValorNF", [this] { return Get_Inc_aud_Valida_ValorNF(); }, prListaInconformidade);
}

void TaudComProdDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                 TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                 int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // The finding belongs to the company, not to a worker; the zero is set after the shared
    // filling so that it prevails.
    prInconformidade->FCodColaborador = 0;
}

std::unique_ptr<TInconformidade> TaudComProdDorva::Regra(int prNumero, int prTipoTitulo, bool prCondicao) {
    std::unique_ptr<TInconformidade> w;
    TevtComProdDorva& g = *FEvtComProdDorva;
    // Deleting before the condition is tested removes the finding of a sale corrected since the
    // last run, and keeps a repeated failure from piling up.
    DeleteInconformidadesEvento(&g, prNumero, "", 0, 0, 0);
    // The description is looked up just when the condition holds; if that lookup returns false,
    // the result stays null and no finding is made.
    if (prCondicao && SearchDescricaoInconformidade(prNumero, {Variant(g.CodigoEmpresa())}))
        MontaResultInconformidade(w, taesS1260ComProd, std::to_string(g.CodigoEmpresa()), prTipoTitulo);
    return w;
}

std::unique_ptr<TInconformidade> TaudComProdDorva::Get_Inc_aud_Valida_TipoComercializacao() {
    if (FEvtComProdDorva == nullptr) return nullptr;
    return Regra(60, 1, FEvtComProdDorva->GetTpComerc() == 0);
}

std::unique_ptr<TInconformidade> TaudComProdDorva::Get_Inc_aud_Valida_ValorNF() {
    if (FEvtComProdDorva == nullptr) return nullptr;
    return Regra(61, 2, FEvtComProdDorva->GetValorNF().IsZero());
}
