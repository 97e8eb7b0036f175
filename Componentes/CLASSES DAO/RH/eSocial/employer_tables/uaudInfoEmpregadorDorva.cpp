// The S-1000 auditor.
#include "uaudInfoEmpregadorDorva.h"

#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "uevtInfoEmpregadorDorva.h"

namespace {

// First character of the legal nature written in decimal.
char PrimeiroDigito(int prNatJur) {
    return std::to_string(prNatJur)[0];
}

}  // namespace

TaudInfoEmpregadorDorva::TaudInfoEmpregadorDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudInfoEmpregadorDorva::~TaudInfoEmpregadorDorva() {
    FEvtInfoEmpregadorDorva = nullptr;
}

void TaudInfoEmpregadorDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
    FEvtInfoEmpregadorDorva = dynamic_cast<TevtInfoEmpregadorDorva*>(prOwner);
}

void TaudInfoEmpregadorDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                        TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                        int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    prInconformidade->FCodColaborador = 0;
}

std::string TaudInfoEmpregadorDorva::Empresa() const {
    return std::to_string(FEvtInfoEmpregadorDorva->CodigoEmpresa());
}

std::string TaudInfoEmpregadorDorva::ChaveMes(int prNumero) const {
    return Empresa() + std::to_string(prNumero) + std::to_string(FEvtInfoEmpregadorDorva->GetRefEvento());
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Regra(int prNumero, bool prCondicao,
                                                                const std::vector<Variant>& prCaminho,
                                                                const std::string& prChave, int prTipoTitulo,
                                                                bool prApagaAntes) {
    // A failed lookup or deletion reaches ExecutaRegra, which turns it into the rule's error
    // finding; the next rule still runs.
    TAchado wAchado;
    if (prApagaAntes) DeleteInconformidadesEvento(FEvtInfoEmpregadorDorva, prNumero, "", 0, 0, 0);
    if (prCondicao && SearchDescricaoInconformidade(prNumero, prCaminho, FEvtInfoEmpregadorDorva))
        MontaResultInconformidade(wAchado, taesS1000InfoEmpregador, prChave, prTipoTitulo);
    if (!wAchado) DeleteInconformidadesEvento(FEvtInfoEmpregadorDorva, prNumero, "", 0, 0, 0);
    return wAchado;
}

void TaudInfoEmpregadorDorva::ProcessaInconformidades(TStringList* prListaInconformidade) {
    if (FEvtInfoEmpregadorDorva == nullptr || !FPodeFazerAuditoria || FEvtInfoEmpregadorDorva->ExportacaoInicial() ||
        FEvtInfoEmpregadorDorva->Empresa()->BDCODMATRIZ != 0)
        return;
    using TFuncao = TAchado (TaudInfoEmpregadorDorva::*)();
    struct TRegra {
        int Numero;
        const char* Nome;
        TFuncao Funcao;
    };
    static const TRegra cRegras[] = {
        {3, "Get_Inc_aud_Valida_DocumentoAuxiliarECAEPF",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_DocumentoAuxiliarECAEPF},
        {28, "Get_Inc_aud_Valida_ClassificacaoTributaria",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassificacaoTributaria},
        {47, "Get_Inc_aud_Valida_MEI_ClassTributaria",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_MEI_ClassTributaria},
        {48, "Get_Inc_aud_Valida_Simples_ClassTributaria",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Simples_ClassTributaria},
        {50, "Get_Inc_aud_Valida_Cooper_NatJuridica", &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Cooper_NatJuridica},
        {49, "Get_Inc_aud_Valida_NatJur_ClassTributaria",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_NatJur_ClassTributaria},
        {51, "Get_Inc_aud_Valida_ClassTributaria_NatJur",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassTributaria_NatJur},
        {52, "Get_Inc_aud_Valida_NatJur", &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_NatJur},
        {58, "Get_Inc_aud_Valida_Info_ProdutorRural", &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Info_ProdutorRural},
        {59, "Get_Inc_aud_Valida_IndRegistroEletronico",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_IndRegistroEletronico},
        {56, "Get_Inc_aud_Valida_ClassTri_IsencoesRecEmp",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassTri_IsencoesRecEmp},
        {53, "Get_Inc_aud_valida_ClassTri", &TaudInfoEmpregadorDorva::Get_Inc_aud_valida_ClassTri},
        {57, "Get_Inc_aud_valida_VencimentoCertificado",
         &TaudInfoEmpregadorDorva::Get_Inc_aud_valida_VencimentoCertificado},
        {54, "Get_Inc_aud_Valida_Coop_NatJur", &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Coop_NatJur},
        {55, "Get_Inc_aud_Valida_CNPJ", &TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_CNPJ},
        {152, "Get_Inc_aud_valida_ClassTri_CNPJ", &TaudInfoEmpregadorDorva::Get_Inc_aud_valida_ClassTri_CNPJ},
    };
    for (const TRegra& r : cRegras)
        ExecutaRegra(
            r.Numero, r.Nome, [this, &r] { return (this->*r.Funcao)(); }, prListaInconformidade);
}

// ---- the rules, in the order they run ----

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_DocumentoAuxiliarECAEPF() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = !e.BDDOCPRINCIPAL.empty() && SemPontuacao(e.BDDOCPRINCIPAL).size() == 12 && e.BDTIPOCAEPF != 0 &&
                   SemPontuacao(e.BDDOCAUXILIAR).empty();
    return Regra(3, c, {Variant(e.BDCODEMP)}, Empresa(), 2);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassificacaoTributaria() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(28, e.BDCODCLATRI == 0, {Variant(e.BDCODEMP)}, ChaveMes(28), 2);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_MEI_ClassTributaria() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(47, e.BDCODENQFED == 4 && e.BDCODCLATRI != 4, {Variant(e.BDCODEMP)}, ChaveMes(47), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Simples_ClassTributaria() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = e.BDSIMPLESGPS && e.BDCODCLATRI != 1 && e.BDCODCLATRI != 2 && e.BDCODCLATRI != 3;
    return Regra(48, c, {Variant(e.BDCODEMP)}, ChaveMes(48), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Cooper_NatJuridica() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = e.BDCODNATJUR != 2143 && e.BDESCOOPERATIVA >= 1 && e.BDESCOOPERATIVA <= 3;
    return Regra(50, c, {Variant(e.BDCODEMP)}, ChaveMes(50), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_NatJur_ClassTributaria() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = PrimeiroDigito(e.BDCODNATJUR) == '1' && e.BDCODCLATRI != 85;
    return Regra(49, c, {Variant(e.BDCODEMP)}, ChaveMes(49), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassTributaria_NatJur() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = PrimeiroDigito(e.BDCODNATJUR) != '1' && e.BDCODCLATRI == 85;
    return Regra(51, c, {Variant(e.BDCODEMP)}, ChaveMes(51), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_NatJur() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(52, e.BDCODNATJUR == 0, {Variant(e.BDCODEMP)}, ChaveMes(52), 2);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Info_ProdutorRural() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = (e.BDCODCLATRI == 7 || (e.BDCODCLATRI == 21 && e.BDTIPOCAEPF == 2)) && e.BDCODTRIBRUR == 0;
    return Regra(58, c, {Variant(e.BDCODEMP)}, Empresa(), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_IndRegistroEletronico() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(59, e.BDCODTPPONT == -1, {Variant(e.BDCODEMP)}, ChaveMes(59), 1, true);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_ClassTri_IsencoesRecEmp() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = e.BDCODCLATRI == 80 && FEvtInfoEmpregadorDorva->_CodIsencao().empty();
    return Regra(56, c, {Variant(e.BDCODEMP), Variant(0)}, Empresa() + ".0", 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_valida_ClassTri() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(53, e.BDCODCLATRI == 8, {Variant(e.BDCODEMP)}, ChaveMes(53), 2);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_valida_VencimentoCertificado() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const std::string wIsencao = FEvtInfoEmpregadorDorva->_CodIsencao();
    const bool c = e.BDCODCLATRI == 80 && !wIsencao.empty() && FEvtInfoEmpregadorDorva->_CodRenovacao().empty() &&
                   ContextoHost().DataAtual() > FEvtInfoEmpregadorDorva->_DtVencCertif();
    return Regra(57, c, {Variant(e.BDCODEMP), Variant(wIsencao)}, Empresa() + "." + wIsencao, 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_Coop_NatJur() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = SemPontuacao(e.BDCNPJEMP).size() == 14 && e.BDCODNATJUR == 2143 && e.BDESCOOPERATIVA == 0;
    return Regra(54, c, {Variant(e.BDCODEMP)}, Empresa(), 1);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_Valida_CNPJ() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    return Regra(55, e.BDCNPJEMP.empty(), {Variant(e.BDCODEMP)}, Empresa(), 2, true);
}

TaudInfoEmpregadorDorva::TAchado TaudInfoEmpregadorDorva::Get_Inc_aud_valida_ClassTri_CNPJ() {
    const TevtDadosEmpresa& e = *FEvtInfoEmpregadorDorva->Empresa();
    const bool c = (e.BDCODCLATRI == 21 || e.BDCODCLATRI == 22) && SemPontuacao(e.BDCNPJEMP).size() == 14;
    return Regra(152, c, {Variant(e.BDCODEMP)}, ChaveMes(152), 2);
}
