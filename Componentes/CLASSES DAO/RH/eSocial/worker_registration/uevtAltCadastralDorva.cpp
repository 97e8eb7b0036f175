// Generator of the registration-change event (S-2205): its hooks, linked rows, later change
// dates and its document in layouts S-1.2 and S-1.3.
#include "uevtAltCadastralDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtaltcadastral_1_2.h"
#include "uevtAdmissaoDorva_Interno.h"

namespace {

const char* const cDescricao = "S-2205 - Alteração de Dados Cadastrais do Trabalhador";

}  // namespace

TDateTime DataAlteracaoNormalizada(TDateTime prData, TDateTime prInicioColaborador, TDateTime prInicioNaoPeriodico) {
    const int wRef = TDateTime_QDR::GetAnoMes(prData);
    if (prInicioColaborador > 0 && TDateTime_QDR::GetAnoMes(prInicioColaborador) == wRef)
        return DateOf(prInicioColaborador);
    if (prInicioNaoPeriodico > 0 && TDateTime_QDR::GetAnoMes(prInicioNaoPeriodico) == wRef)
        return DateOf(prInicioNaoPeriodico);
    return EncodeDate(wRef / 100, wRef % 100, 1);
}

std::string SelectPosterioresAlteracao(int prCodEmp, int prCodCol, TTipoArquivoeSocial prTipo, TDateTime prData,
                                       bool prAltPosteriores, bool prAltDiario, const std::string& prColunasExtras,
                                       const std::string& prCondicaoExtra) {
    const std::string wRef = IntSQL(TDateTime_QDR::GetAnoMes(prData));
    std::string wData;
    if (prAltPosteriores)
        wData = " and ARQ.BDREFARQ >= " + wRef;
    else if (prAltDiario)
        wData = " and ARQ.BDREFARQ = " + wRef;
    else
        wData = " and ARQ.BDDATAEVENTO = " + DataSQL(DateOf(prData));
    return "select ARQ.BDCHAVE, ARQ.BDSTATUS, ARQ.BDCODIGO, ARQ.BDRECIBO, ARQ.BDREFARQ, " + prColunasExtras +
           "ARQ.BDDATAEVENTO, ARQ.BDCHAVETABELA, XML.BDXML, ARQ.BDVERSAOXML, ARQ.BDMOTIVO from KRH_ESOCIAL_TARQUIVO "
           "ARQ left join KRH_ESOCIAL_TARQUIVO_XML XML on (XML.BDCODEMP = ARQ.BDCODEMP) and (XML.BDCODIGO = "
           "ARQ.BDCODIGO) where ARQ.BDCODEMP = " +
           IntSQL(prCodEmp) + " and ARQ.BDCODCOL = " + IntSQL(prCodCol) +
           " and ARQ.BDCODTIPO = " + IntSQL(static_cast<int>(prTipo)) +
           " and ARQ.BDSTATUS not in (6, 7, 8) and "
           "((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in (0, 1, 2)) or (ARQ.BDEVENTOVINC is null)) and "
           "not exists (select 1 from KRH_ESOCIAL_TARQUIVO A where A.BDCODEMP = ARQ.BDCODEMP and A.BDCODCOL = "
           "ARQ.BDCODCOL and A.BDCODTIPO = ARQ.BDCODTIPO and A.BDREFARQ = ARQ.BDREFARQ and A.BDEVENTOVINC = "
           "ARQ.BDCODIGO and A.BDSTATUS in (0, 1, 2))" +
           wData + prCondicaoExtra + " order by BDDATAGERADO desc, BDHORAGERADO desc";
}

std::string SelectDatasPosterioresAuditor(int prCodEmp, int prCodCol, TDateTime prData) {
    const std::string e = IntSQL(prCodEmp), w = IntSQL(prCodCol);
    const std::string wRef = IntSQL(TDateTime_QDR::GetAnoMes(prData));
    const std::string wData = DataSQL(DateOf(prData));
    const std::string wOnde = " and COL.BDCODCOL = " + w;
    return "select RCOL.BDCODEMP, RCOL.BDCODCOL, cast((right(RCOL.BDREFCOL, 2) || '-01-' || left(RCOL.BDREFCOL, 4)) "
           "as date) BDDATACOL from KRH_EMP_TCOLCON_REF RCOL join KRH_EMP_TCOLCON COL on COL.BDCODEMP = RCOL.BDCODEMP "
           "and COL.BDCODCOL = RCOL.BDCODCOL where RCOL.BDCODEMP = " +
           e + wOnde + " and RCOL.BDREFCOL >= " + wRef +
           " union select DIA.BDCODEMP, DIA.BDCODCOL, DIA.BDDATACOL from KRH_EMP_TCOLCON_DIA DIA join KRH_EMP_TCOLCON "
           "COL on COL.BDCODEMP = DIA.BDCODEMP and COL.BDCODCOL = DIA.BDCODCOL where DIA.BDCODEMP = " +
           e + wOnde + " and DIA.BDDATACOL >= " + wData +
           " union select BDCODEMP, BDCODCOL, BDDATACOL from SP_SELECT_POSTERIORES_AUDITOR(" + e + ", " + w + ", " +
           wRef +
           ") union select PFN.BDCODEMP, PFN.BDCODCOL, PFN.BDDATAENTRADA from KRHF_EMP_TPREPFN PFN join "
           "KRH_EMP_TCOLCON COL on COL.BDCODEMP = PFN.BDCODEMP and COL.BDCODCOL = PFN.BDCODCOL where PFN.BDCODEMP = " +
           e + wOnde + " and PFN.BDDATAENTRADA >= " + wData + " order by 1, 2, 3 desc";
}

TevtAltCadastralDorva::TevtAltCadastralDorva(TComponent* AOwner) : TevtAdmissaoDorva(AOwner) {
    FTipoArquivoeSocial = taesS2205AltCadastral;
}

TevtPadraoQDR* TevtAltCadastralDorva::Criar(TComponent* prOwner) {
    return new TevtAltCadastralDorva(prOwner);
}

std::string TevtAltCadastralDorva::GetEventoStr() {
    return "S-2205";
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

std::string TevtAltCadastralDorva::GerarXML() {
    return TevtPadraoQDR::GerarXML();
}

std::string TevtAltCadastralDorva::GerarXML_eSocial_1_3() {
    return TevtPadraoQDR::GerarXML_eSocial_1_3();
}

void TevtAltCadastralDorva::SetDataEventoColCon() {
    const TDateTime wData = FDataEvento;
    TevtAdmissaoDorva::SetDataEventoColCon();
    FDataEvento = wData;
    FDataEvento =
        DataAlteracaoNormalizada(GetDataEvento(), FDadosColaborador->BDDATAINI, FDadosEmpresa->BDDATAININAOPERIOD);
}

bool TevtAltCadastralDorva::PodeIniciarProcesso() {
    return ColConVinculado() || ColConNVinculado();
}

bool TevtAltCadastralDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const TDateTime wData = DateOf(GetDataEvento());
    const TDateTime wNaoPeriodico = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    const TDateTime wTransf = DateOf(FDadosColaborador->BDDATATRANSCOL);
    const TDateTime wInicio = wTransf > wNaoPeriodico ? wTransf : wNaoPeriodico;
    const bool a = GetEmpresaeSocial(prDeveOlharSemExpInicial) && wData >= wInicio;
    const TDateTime wAdm = DateOf(FDadosColaborador->BDDATAADMCOL);
    const bool b = a && (FExportacaoInicial ? wData > wAdm : wData >= wAdm);
    const TDateTime wDeslig = GetDtDeslig();
    return b && !(wDeslig > 0 && DateOf(wDeslig) < wData);
}

std::string TevtAltCadastralDorva::GetSelectPosteriores() {
    return SelectPosterioresAlteracao(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL, FTipoArquivoeSocial,
                                      GetDataEvento(), FAltPosteriores, FAltDiario, "", "");
}

std::string TevtAltCadastralDorva::getSelectPosterioresAuditor() {
    return SelectDatasPosterioresAuditor(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL, GetDataEvento());
}

void TevtAltCadastralDorva::DefineCamposMemoria() {
    TevtAdmissaoDorva::DefineCamposMemoria();
    if (IsCadastroColaborador() || IsCadastroContribuinte()) ListaCamposNAODevemGerarEventos()->Add("cbTIPOCOL");
}

std::string TevtAltCadastralDorva::GerarXML_eSocial_1_2() {
    if (!PodeExportar(false)) return "";
    auto wDoc = Uevtaltcadastral_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtAltCadastral();
    e->Set_Id(GetIdEvento());
    auto* ide = e->Get_IdeEvento();
    ide->Set_IndRetif(GetIndRetif());
    if (GetIndRetif() == 2) ide->Set_NrRecibo(GetNrRecibo());
    ide->Set_TpAmb(GetTpAmb());
    ide->Set_ProcEmi(1);
    ide->Set_VerProc(GetVerProc());
    auto* emp = e->Get_IdeEmpregador();
    emp->Set_TpInsc(GetTipoInscricaoEmpregador(GetNrInsc()));
    emp->Set_NrInsc(GetInscricaoEmpregador(GetNrInsc(), StrToIntDef(GetNatJur(), 0), FDadosEmpresa->BDCNPJSOCIOOST));
    e->Get_IdeTrabalhador()->Set_CpfTrab(GetCPFTrab());
    auto* alt = e->Get_Alteracao();
    alt->Set_DtAlteracao(GetDataToString(GetDataEvento()));
    auto* t = alt->Get_DadosTrabalhador();
    t->Set_NmTrab(GetNMTrab());
    t->Set_Sexo(GetSexo());
    t->Set_RacaCor(GetRacaCor());
    const int wEstCiv = GetEstCiv();
    if (wEstCiv >= 1 && wEstCiv <= 5) t->Set_EstCiv(wEstCiv);
    if (!GetGrauInstr().empty()) t->Set_GrauInstr(GetGrauInstr());
    if (GetGerarNmSoc() && !GetNmSoc().empty()) t->Set_NmSoc(GetNmSoc());
    t->Set_PaisNac(GetPaisNac());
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
    ClearStringList(FDependentes.get());
    GetDependentes(FDependentes.get());
    for (int i = 0; i < FDependentes->Count(); ++i) {
        const auto* r = dynamic_cast<const TDependente*>(FDependentes->Objects(i));
        if (r == nullptr) continue;
        auto* dep = t->Get_Dependente()->Add();
        dep->Set_TpDep(r->FTipo);
        dep->Set_NmDep(r->FNome);
        if (r->FDataNascimento > 0) dep->Set_DtNascto(GetDataToString(r->FDataNascimento));
        if (!r->FCPF.empty() && SemPontuacao(r->FCPF) != "00000000000") dep->Set_CpfDep(r->FCPF);
        dep->Set_DepIRRF(r->FDependenteIRRF);
        dep->Set_DepSF(r->FDependenteSF);
        dep->Set_IncTrab(r->FIncTrab);
        if (dep->Get_TpDep() == "99" && !r->FDescricaoDependencia.empty()) dep->Set_DescrDep(r->FDescricaoDependencia);
    }
    const std::string wDDD = fSohNumeros(GetDDDPrinc()), wFone = fSohNumeros(GetFonePrinc());
    const std::string wDDDAlt = fSohNumeros(GetDDDAlternat()), wFoneAlt = fSohNumeros(GetFoneAlternat());
    std::string wFonePrinc, wEmail;
    if (!wDDD.empty() && !wFone.empty())
        wFonePrinc = wDDD + wFone;
    else if (!wDDDAlt.empty() && !wFoneAlt.empty())
        wFonePrinc = wDDDAlt + wFoneAlt;
    wEmail = !GetEmailPrinc().empty() ? GetEmailPrinc() : GetEmailAlternat();
    if (!wFonePrinc.empty() || !wEmail.empty()) {
        auto* ct = t->Get_Contato();
        if (!wFonePrinc.empty()) ct->Set_FonePrinc(wFonePrinc);
        if (!wEmail.empty()) ct->Set_EmailPrinc(wEmail);
    }
    return wDoc->GetXMLComDeclaracao();
}
