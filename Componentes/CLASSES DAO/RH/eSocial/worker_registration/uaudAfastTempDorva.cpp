// Auditor of the temporary leave (S-2230).
#include "uaudAfastTempDorva.h"

#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "uevtAfastTempDorva.h"

TAudAfastTempDorva::TAudAfastTempDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

// Only the binding is cleared; the generator is not deleted by its auditor.
TAudAfastTempDorva::~TAudAfastTempDorva() {
    FGerador27 = nullptr;
}

// The cast comes first, so the generator is already bound while the base's LoadClass runs. An
// owner of another type leaves the pointer null, which the processing method tests before use.
void TAudAfastTempDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    FGerador27 = dynamic_cast<TevtAfastTempDorva*>(prOwner);
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
}

void TAudAfastTempDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                   TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                   int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // Set after the common filling, so the worker code of the leave generator is the one that
    // remains in the finding.
    if (FGerador27) prInconformidade->FCodColaborador = FGerador27->GetCodFun();
}

// The screen is recognised by the exact class name of the generator's owner, so renaming one of
// these forms would silently stop rule 27 there. No generator or no owner gives an empty name and
// therefore -1.
int TAudAfastTempDorva::GetNumeroTelaOwner() const {
    const TComponent* wDono = FGerador27 ? FGerador27->Owner() : nullptr;
    const std::string wClasse = wDono ? wDono->ClassName() : "";
    if (wClasse == "TfrProcessoAuditoreSocial") return 0;
    if (wClasse == "TfrLancamentoSituacaoColaborador") return 1;
    return -1;
}

void TAudAfastTempDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FGerador27 == nullptr || !FPodeFazerAuditoria || FGerador27->ExportacaoInicial() ||
        FGerador27->TipoArquivo() != taesS2230AfastTemp)
        return;
    if (GetNumeroTelaOwner() < 0) return;
    ExecutaRegra(
        27, "Get_Inc_Aud_Valida_DataFinalAfastamento", [this] { return Get_Inc_Aud_Valida_DataFinalAfastamento(); },
        prListaInconformidade);
}

// Earlier findings are deleted before the test, so a leave that has since received its end date
// loses its finding.
std::unique_ptr<TInconformidade> TAudAfastTempDorva::Get_Inc_Aud_Valida_DataFinalAfastamento() {
    std::unique_ptr<TInconformidade> w;
    TevtAfastTempDorva& g = *FGerador27;
    const int wEmp = g.CodigoEmpresa();
    const int wCol = g.GetCodFun();
    DeleteInconformidadesEvento(&g, 27, "", wCol, 0, 0);
    // The end date is tested first, so AfastamentoPosterior is asked only about leaves still open.
    if (g.DtTermAfast() > 0 || !g.AfastamentoPosterior(g.DtIniAfast(), wEmp, wCol)) return w;
    if (!SearchDescricaoInconformidade(27, {Variant(wEmp), Variant(wCol)}, &g)) return w;
    // The start as a short date, dd/mm/yyyy whatever the machine's settings.
    const std::string wChave = std::to_string(wEmp) + "." + std::to_string(wCol) + "." +
                               std::to_string(g.CodigoSituacao()) + "." + FormatDateTime("dd/mm/yyyy", g.DtIniAfast());
    // The key also carries situation and start, so two open leaves of one worker keep separate
    // keys although the lookup uses company and worker only.
    MontaResultInconformidade(w, taesS2230AfastTemp, wChave, 2);
    return w;
}
