// The S-1020 auditor's rules.
#include "uaudTabLotacaoDorva.h"

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "VCL/SysUtils.h"
#include "uevtTabLotacaoDorva.h"

TaudTabLotacaoDorva::TaudTabLotacaoDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudTabLotacaoDorva::~TaudTabLotacaoDorva() {
    FEvtTabLotacaoDorva = nullptr;
}

void TaudTabLotacaoDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                    TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                    int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
}

void TaudTabLotacaoDorva::ProcessaInconformidades(TStringList*) {}

void TaudTabLotacaoDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtTabLotacaoDorva = dynamic_cast<TevtTabLotacaoDorva*>(prOwner);
}

bool TaudTabLotacaoDorva::FPASSemTerceiros(int prFPAS) {
    for (const int f : {582, 590, 639, 779, 868, 876})
        if (f == prFPAS) return true;
    return false;
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Regra(int prNumero, TChaves prChaves, int prTipoTitulo,
                                                            const std::function<bool(TevtTabLotacaoDorva&)>& prCondicao,
                                                            const char* prNome) {
    TevtTabLotacaoDorva* g = FEvtTabLotacaoDorva;
    if (g == nullptr) return nullptr;
    return RegraProtegida(prNumero, prNome, [&]() -> std::unique_ptr<TInconformidade> {
        std::unique_ptr<TInconformidade> wResult;
        const int wPrimeira = prChaves == TChaves::Centro ? g->CodCentroCusto() : g->CodigoEmpresa();
        const std::string wChave = std::to_string(wPrimeira) + "." + std::to_string(g->CodTpcc());
        // Only this unit's finding: the company's other units keep theirs.
        DeleteInconformidadesEvento(g, prNumero, wChave, 0, 0, 0);
        if (!prCondicao(*g)) return wResult;
        if (SearchDescricaoInconformidade(prNumero, {Variant(wPrimeira), Variant(g->CodTpcc())}))
            MontaResultInconformidade(wResult, taesS1020TabLotacao, wChave, prTipoTitulo);
        return wResult;
    });
}

namespace {

// The company's inscription number without punctuation.
std::string DigitosEmpresa(TevtTabLotacaoDorva& g) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(g.Empresa()->BDCNPJEMP);
}

// The unit's other-entities code as a number (empty as 0).
int CodTercs(const std::string& prTexto) {
    return StrToIntDef(Trim(prTexto), 0);
}

}  // namespace

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont1Tom() {
    return Regra(70, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "02" && g._CNPJCont() == DigitosEmpresa(g) && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont2Tom() {
    return Regra(72, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "04" && g._CNPJCont() != g._CNPJPrincipal() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJContIncTom() {
    return Regra(67, TChaves::Centro, 2, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "02" && g._CNPJCont().empty() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJPropTom() {
    return Regra(68, TChaves::Centro, 2, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "02" && g._CNPJProp().empty() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJProp1Tom() {
    return Regra(69, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "01" && g._CNPJProp() != g.Empresa()->BDCNPJEMP && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJProp2Tom() {
    return Regra(71, TChaves::Centro, 2, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "02" && g._CNPJProp() == DigitosEmpresa(g) && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont3Tom() {
    return Regra(73, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "05" && g._CNPJCont() != g._CNPJPrincipal() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont4Tom() {
    return Regra(74, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "06" && g._CNPJCont() != g._CNPJPrincipal() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont5Tom() {
    return Regra(75, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "08" && g._CNPJCont() != g._CNPJPrincipal() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_CNPJCont6Tom() {
    return Regra(76, TChaves::Centro, 1, [](TevtTabLotacaoDorva& g) {
        return g._TipoLotacao() == "09" && g._CNPJCont() != g._CNPJPrincipal() && g.GetTomador();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_FPASEmpresaInvalido() {
    return Regra(64, TChaves::Empresa, 1, [](TevtTabLotacaoDorva& g) {
        return [&] {
            const int f = g.Empresa()->BDCODFPAS;
            return f == 663 || f == 671 || f == 698 || f == 701 || f == 710 || (f == 728 && !g.GetTomador());
        }();
    });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_FPASEmpresaEmBranco() {
    return Regra(62, TChaves::Empresa, 2,
                 [](TevtTabLotacaoDorva& g) { return g.Empresa()->BDCODFPASTERC == 0 && !g.GetTomador(); });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_FPASTom() {
    return Regra(78, TChaves::Centro, 2, [](TevtTabLotacaoDorva& g) { return g._FPAS() == 0 && g.GetTomador(); });
}

std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_FPASLotacaoSemFPAS() {
    TevtTabLotacaoDorva* g = FEvtTabLotacaoDorva;
    if (g == nullptr || g->_FPAS() != 0) return nullptr;
    const bool wTomador = g->GetTomador();
    std::unique_ptr<TInconformidade> wResult =
        wTomador ? Get_Inc_aud_Valida_FPASTom() : Get_Inc_aud_Valida_FPASEmpresaEmBranco();
    if (!wResult) {
        wResult = std::make_unique<TInconformidade>();
        const int wPrimeira = wTomador ? g->CodCentroCusto() : g->CodigoEmpresa();
        wResult->FCodigo = wTomador ? 78 : 62;
        wResult->FCampo = wTomador ? "Get_Inc_aud_Valida_FPASTom" : "Get_Inc_aud_Valida_FPASEmpresaEmBranco";
        wResult->FInconformidade = wResult->FCampo;
        wResult->FEvento = taesS1020TabLotacao;
        wResult->FEventoDescReduz = "S-1020";
        wResult->FChave = std::to_string(wPrimeira) + "." + std::to_string(g->CodTpcc());
        wResult->FReferencia = g->GetRefEvento();
        wResult->FCodEmpresa = g->CodigoEmpresa();
        wResult->FTipoTitulo = 2;
        wResult->FTitulo = "FPAS da lotação tributária não informado";
        wResult->FDescricao = "A lotação tributária não tem código FPAS: o evento S-1020 não pode ser enviado.";
        wResult->FAcao = "Informe o FPAS nos parâmetros de contribuição da empresa ou do tomador de serviço.";
    }
    // Without an FPAS the document cannot be valid, whatever the catalogue says of the rule.
    wResult->FTipo = TInconformidade::cErro;
    return wResult;
}

// Rule 63: a company (not a service taker) whose FPAS sends nothing to other entities must
// send the other-entities code 0; a classification 1 to 4 (Simples) always sends 0 anyway.
std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_TerceirosEmpresa() {
    return Regra(63, TChaves::Empresa, 2, [](TevtTabLotacaoDorva& g) {
        const int wClaTri = g.Empresa()->BDCODCLATRI;
        if (g.GetTomador() || (wClaTri >= 1 && wClaTri <= 4)) return false;
        return FPASSemTerceiros(g.Empresa()->BDCODFPAS) && g.Empresa()->BDCODTER != 0;
    });
}

// Rule 77: the same for a service taker's own FPAS and other-entities code.
std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_TercTom() {
    return Regra(77, TChaves::Centro, 2, [](TevtTabLotacaoDorva& g) {
        return g.GetTomador() && FPASSemTerceiros(g._FPAS()) && CodTercs(g.CodTercs()) != 0;
    });
}

// Rule 66: a service taker whose unit type does not suit the company's tax classification.
std::unique_ptr<TInconformidade> TaudTabLotacaoDorva::Get_Inc_aud_Valida_TipoLotacaoTom() {
    return Regra(66, TChaves::Centro, 1,
                 [](TevtTabLotacaoDorva& g) { return g.GetTomador() && !g.GetCompatibilidade_TipoLot_ClassTri(); });
}
