// Generator of the registration-change event (S-2205): its hooks, linked rows, later change
// dates and its document in layouts S-1.2 and S-1.3.
#include "uevtAltCadastralDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtaltcadastral_1_2.h"
#include "uevtAdmissaoDorva_Interno.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

const char* const cDescricao = "S-2205 - Alteração de Dados Cadastrais do Trabalhador";

}  // namespace

// The admission constructor has already run when the body starts, so this assignment decides the
// event type the object keeps.
TevtAltCadastralDorva::TevtAltCadastralDorva(TComponent* AOwner) : TevtAdmissaoDorva(AOwner) {
    FTipoArquivoeSocial = taesS2205AltCadastral;
}

TevtPadraoQDR* TevtAltCadastralDorva::Criar(TComponent* prOwner) {
    return new TevtAltCadastralDorva(prOwner);
}

std::string TevtAltCadastralDorva::GetDescricaoEvento() {
    return cDescricao;
}

TVersaoLayout TevtAltCadastralDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

void TevtAltCadastralDorva::SetCadastroInc() {
    FCadastroInc = {2201, 0, 2208, 2200, 2209, 0, 2202};
}

void TevtAltCadastralDorva::SetSQLEvento() {
    AbreConsultas(TVarianteConsulta::AltCadastral);
}

// Naming TevtPadraoQDR explicitly makes the call skip TevtAdmissaoDorva, the direct parent. An
// unqualified or parent call would bring the admission's own steps back into a change event.
std::string TevtAltCadastralDorva::GerarXML() {
    return TevtPadraoQDR::GerarXML();
}

std::string TevtAltCadastralDorva::GerarXML_eSocial_1_3() {
    return TevtPadraoQDR::GerarXML_eSocial_1_3();
}

void TevtAltCadastralDorva::SetDataEventoColCon() {
    SetDataEventoAlteracao(true);
}

// One of the two is enough; a worker for whom both answer false never starts the process.
bool TevtAltCadastralDorva::PodeIniciarProcesso() {
    return ColConVinculado() || ColConNVinculado();
}

// All comparisons use whole days, so a time part can't tip the result. With admission on 10 March,
// an event dated 10 March passes in a normal run but is refused in an initial export, which needs
// 11 March or later. A termination date of 0 means none; otherwise the termination day itself
// still passes and the day after is refused.
bool TevtAltCadastralDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const TDateTime wData = DateOf(GetDataEvento());
    const bool a = PodeExportarAlteracao(prDeveOlharSemExpInicial);
    const TDateTime wAdm = DateOf(FDadosColaborador->BDDATAADMCOL);
    const bool b = a && (FExportacaoInicial ? wData > wAdm : wData >= wAdm);
    const TDateTime wDeslig = GetDtDeslig();
    return b && !(wDeslig > 0 && DateOf(wDeslig) < wData);
}

std::string TevtAltCadastralDorva::GetSelectPosteriores() {
    return SelectPosterioresAlteracaoColaborador("", "");
}

std::string TevtAltCadastralDorva::getSelectPosterioresAuditor() {
    return SelectDatasPosterioresColaborador();
}

// The parent fills the list first and this only adds to it. The extra field is held back just for
// the worker and contributor registers, so a change of cbTIPOCOL in other registers is not
// filtered here.
void TevtAltCadastralDorva::DefineCamposMemoria() {
    TevtAdmissaoDorva::DefineCamposMemoria();
    if (IsCadastroColaborador() || IsCadastroContribuinte()) ListaCamposNAODevemGerarEventos()->Add("cbTIPOCOL");
}

std::string TevtAltCadastralDorva::GerarXML_eSocial_1_2() {
    // A refused export yields an empty string, so callers must be ready for a result with no
    // document in it.
    if (!PodeExportar(false)) return "";
    auto wDoc = Uevtaltcadastral_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtAltCadastral();
    PreencheCabecalho(*this, *e);
    e->Get_IdeTrabalhador()->Set_CpfTrab(GetCPFTrab());
    auto* alt = e->Get_Alteracao();
    alt->Set_DtAlteracao(GetDataToString(GetDataEvento()));
    auto* t = alt->Get_DadosTrabalhador();
    t->Set_NmTrab(GetNMTrab());
    t->Set_Sexo(GetSexo());
    t->Set_RacaCor(GetRacaCor());
    const int wEstCiv = GetEstCiv();
    // A value outside 1 to 5 leaves the element out instead of sending an invalid code.
    if (wEstCiv >= 1 && wEstCiv <= 5) t->Set_EstCiv(wEstCiv);
    if (!GetGrauInstr().empty()) t->Set_GrauInstr(GetGrauInstr());
    if (GetGerarNmSoc() && !GetNmSoc().empty()) t->Set_NmSoc(GetNmSoc());
    t->Set_PaisNac(GetPaisNac());
    // The address takes exactly one of two shapes, foreign or Brazilian; optional parts are
    // written only when filled, so no empty elements go out.
    if (GetMoraExterior()) {
        auto* x = t->Get_Endereco()->Get_Exterior();
        x->Set_PaisResid(GetPaisResid());
        x->Set_DscLograd(GetDscLogradEXT());
        x->Set_NrLograd(GetNrLogradEXT());
        if (!GetComplementoEXT().empty()) x->Set_Complemento(CortaUTF8(GetComplementoEXT(), 30));
        if (!GetBairroEXT().empty()) x->Set_Bairro(GetBairroEXT());
        x->Set_NmCid(GetNmCidEXT());
        if (!GetCodPostal().empty()) x->Set_CodPostal(GetCodPostal());
    } else {
        auto* b = t->Get_Endereco()->Get_Brasil();
        if (!GetTpLogradBRA().empty()) b->Set_TpLograd(GetTpLogradBRA());
        b->Set_DscLograd(GetDscLogradBRA());
        b->Set_NrLograd(GetNrLogradBRA());
        if (!GetComplementoBRA().empty()) b->Set_Complemento(CortaUTF8(GetComplementoBRA(), 30));
        if (!GetBairroBRA().empty()) b->Set_Bairro(GetBairroBRA());
        b->Set_Cep(GetCEPBRA());
        b->Set_CodMunic(GetCodMunicBRA());
        b->Set_Uf(GetUFBRA());
    }
    if (GetPaisNac() != "105") {
        auto* im = t->Get_TrabImig();
        const TDateTime wAdm = DateOf(GetDtAdm());
        const int wAmb = GetTpAmb();
        // The residence time depends on both admission date and environment. An admission on 1
        // December 2020 sends it when wAmb is 2 but not when it is 1, where the limit is 19 July
        // 2021. The entry condition below is sent in either case.
        if ((wAdm >= EncodeDate(2021, 7, 19) && wAmb == 1) || (wAdm >= EncodeDate(2020, 7, 19) && wAmb == 2))
            im->Set_TmpResid(GetTempoResidencia());
        im->Set_CondIng(GetCondicaoIngresso());
    }
    if (GetMarcadoDef()) {
        auto* df = t->Get_InfoDeficiencia();
        df->Set_DefFisica(GetDefFisica());
        df->Set_DefVisual(GetDefVisual());
        df->Set_DefAuditiva(GetDefAuditiva());
        df->Set_DefMental(GetDefMental());
        df->Set_DefIntelectual(GetDefIntelectual());
        df->Set_ReabReadap(GetReabReadap());
        if (ColConVinculado() || ContrComCadCol()) df->Set_InfoCota(GetInfoCota());
        if (!GetObservacao().empty()) df->Set_Observacao(GetObservacao());
    }
    // The list is a member and outlives this call, so it is emptied before each fill to keep
    // dependants of an earlier document out of this one.
    ClearStringList(FDependentes.get());
    GetDependentes(FDependentes.get());
    for (int i = 0; i < FDependentes->Count(); ++i) {
        const auto* r = dynamic_cast<const TDependente*>(FDependentes->Objects(i));
        if (r == nullptr) continue;
        auto* dep = t->Get_Dependente()->Add();
        dep->Set_TpDep(r->FTipo);
        dep->Set_NmDep(r->FNome);
        if (r->FDataNascimento != 0) dep->Set_DtNascto(GetDataToString(r->FDataNascimento));
        // Punctuation is stripped before the test, so "000.000.000-00" counts as not informed,
        // just like an empty value.
        if (!r->FCPF.empty() && SemPontuacao(r->FCPF) != "00000000000") dep->Set_CpfDep(r->FCPF);
        dep->Set_DepIRRF(r->FDependenteIRRF);
        dep->Set_DepSF(r->FDependenteSF);
        dep->Set_IncTrab(r->FIncTrab);
        if (dep->Get_TpDep() == "99" && !r->FDescricaoDependencia.empty()) dep->Set_DescrDep(r->FDescricaoDependencia);
    }
    const std::string wDDD = fSohNumeros(GetDDDPrinc()), wFone = fSohNumeros(GetFonePrinc());
    const std::string wDDDAlt = fSohNumeros(GetDDDAlternat()), wFoneAlt = fSohNumeros(GetFoneAlternat());
    // Area code and number are taken as a pair and never mixed between the two contacts. With a
    // main area code "11" but no main number, and an alternate "21" and "33334444", the result is
    // "2133334444". If neither pair is complete, the phone stays empty.
    std::string wFonePrinc, wEmail;
    if (!wDDD.empty() && !wFone.empty())
        wFonePrinc = wDDD + wFone;
    else if (!wDDDAlt.empty() && !wFoneAlt.empty())
        wFonePrinc = wDDDAlt + wFoneAlt;
    // The e-mail falls back on its own, so a main phone can go out with the alternate e-mail.
    wEmail = !GetEmailPrinc().empty() ? GetEmailPrinc() : GetEmailAlternat();
    if (!wFonePrinc.empty() || !wEmail.empty()) {
        auto* ct = t->Get_Contato();
        if (!wFonePrinc.empty()) ct->Set_FonePrinc(wFonePrinc);
        if (!wEmail.empty()) ct->Set_EmailPrinc(wEmail);
    }
    return wDoc->GetXMLComDeclaracao();
}
