// Auditor of the establishment generator (S-1005).
#include "uaudTabEstabDorva.h"

#include "uevtTabEstabDorva.h"

TaudTabEstabDorva::TaudTabEstabDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabEstabDorva::~TaudTabEstabDorva() {
    FEvtTabEstabDorva = nullptr;
}

void TaudTabEstabDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabEstabDorva = dynamic_cast<TevtTabEstabDorva*>(prOwner);
}

void TaudTabEstabDorva::ProcessaInconformidades(TStringList*) {}

void TaudTabEstabDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                  TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                  int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}

std::unique_ptr<TInconformidade> TaudTabEstabDorva::Regra(int prNumero, int prTipoTitulo,
                                                          const std::function<bool()>& prCondicao, const char* prNome) {
    if (FEvtTabEstabDorva == nullptr) return nullptr;
    return RegraProtegida(prNumero, prNome, [&]() -> std::unique_ptr<TInconformidade> {
        std::unique_ptr<TInconformidade> w;
        DeleteInconformidadesEvento(FEvtTabEstabDorva, prNumero, "", 0, 0, 0);
        if (!prCondicao()) return w;
        const int wEmpresa = FEvtTabEstabDorva->CodigoEmpresa();
        if (SearchDescricaoInconformidade(prNumero, {Variant(wEmpresa)}))
            MontaResultInconformidade(w, taesS1005TabEstab, std::to_string(wEmpresa), prTipoTitulo);
        return w;
    });
}

namespace {
bool FapForaDoIntervalo(double prFap) {
    return prFap < 0.5 || prFap > 2.0;
}
}  // namespace

std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_AprendizEntidade() {
    return Regra(43, 1, [this] {
        return FEvtTabEstabDorva->GetAprendizEntidade() && !FEvtTabEstabDorva->GetEntidadeInscAprendiz();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_AprendizProcesso() {
    return Regra(42, 1, [this] {
        return FEvtTabEstabDorva->GetContrataAprendiz() == 1 && FEvtTabEstabDorva->GetNumProcAprendiz().empty();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_CEITomador() {
    return Regra(45, 2, [this] { return FEvtTabEstabDorva->GetInscObra().empty() && FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_CEITomadorDivergente() {
    FValidaDocs = std::make_unique<TCNPJ_CPF_CEI_CAEPF_QDR>(FEvtTabEstabDorva ? FEvtTabEstabDorva->GetInscObra() : "");
    struct TLibera {
        std::unique_ptr<TCNPJ_CPF_CEI_CAEPF_QDR>& P;
        ~TLibera() { P.reset(); }
    } wLibera{FValidaDocs};
    return Regra(46, 2, [this] {
        return SemPontuacao(FEvtTabEstabDorva->GetCNPJTOM()).empty() && FEvtTabEstabDorva->GetTomador();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_CNAEEmpresa() {
    return Regra(34, 2, [this] { return FEvtTabEstabDorva->GetCNAEPrep() == 0 && !FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_CNAETomador() {
    return Regra(33, 2, [this] { return FEvtTabEstabDorva->GetCNAEPrep() == 0 && FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_ContratacaoPCDProcesso() {
    return Regra(44, 1,
                 [this] { return FEvtTabEstabDorva->GetContPCD() == 1 && FEvtTabEstabDorva->GetNumProcPCD().empty(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_FAPEmpresaDivergente() {
    return Regra(
        41, 1, [this] { return FapForaDoIntervalo(FEvtTabEstabDorva->GetFAP()) && !FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_FAPTomador() {
    return Regra(39, 2, [this] { return FEvtTabEstabDorva->GetFAP() == 0 && FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_FAPTomadorDivergente() {
    return Regra(40, 1,
                 [this] { return FapForaDoIntervalo(FEvtTabEstabDorva->GetFAP()) && FEvtTabEstabDorva->GetTomador(); });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_ProcessoRATEmpresa() {
    return Regra(35, 2, [this] {
        return FEvtTabEstabDorva->GetAliqRATProcesso() == 0 && !FEvtTabEstabDorva->GetTomadorProcesso() &&
               !FEvtTabEstabDorva->GetTomador();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_ProcessoRATEmpresaDivergente() {
    return Regra(37, 1, [this] {
        return FEvtTabEstabDorva->GetAliqRATProcesso() == FEvtTabEstabDorva->GetAliqRAT() &&
               !FEvtTabEstabDorva->GetTomadorProcesso() && !FEvtTabEstabDorva->GetTomador();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_ProcessoRATTomador() {
    return Regra(36, 2, [this] {
        return FEvtTabEstabDorva->GetAliqRATProcesso() == 0 && FEvtTabEstabDorva->GetTomadorProcesso() &&
               FEvtTabEstabDorva->GetTomador();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_ProcessoRATTomadorDivergente() {
    return Regra(38, 1, [this] {
        return FEvtTabEstabDorva->GetAliqRATProcesso() == FEvtTabEstabDorva->GetAliqRAT() &&
               FEvtTabEstabDorva->GetTomadorProcesso() && FEvtTabEstabDorva->GetTomador();
    });
}
std::unique_ptr<TInconformidade> TaudTabEstabDorva::Get_Inc_aud_Valida_TamanhoCAEPF() {
    return Regra(103, 1, [this] {
        const std::string w = SemPontuacao(FEvtTabEstabDorva->Empresa()->BDCAEPF);
        return !w.empty() && w.size() != 14;
    });
}
