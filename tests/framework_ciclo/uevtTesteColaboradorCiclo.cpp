// Test generator of a worker event (S-2230).
#include "uevtTesteColaboradorCiclo.h"

#include <algorithm>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"

TevtTesteColaboradorCiclo::TevtTesteColaboradorCiclo(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2230AfastTemp;
    FAuditor = new TaudTesteCiclo(this, SCriptInconformidades());
}

std::string TevtTesteColaboradorCiclo::GetSelectPosteriores() {
    return "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDRECIBO, ARQ.BDREFARQ, ARQ.BDDATAEVENTO, "
           "ARQ.BDCHAVETABELA, XML.BDXML, ARQ.BDVERSAOXML, ARQ.BDMOTIVO from KRH_ESOCIAL_TARQUIVO ARQ "
           "left join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = ARQ.BDCODIGO "
           "where ARQ.BDCODEMP = " +
           IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = 29 and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
           " and ARQ.BDCHAVE = " + QuotedStr(GetChaveArquivo()) + " and ARQ.BDSTATUS <> 8 order by ARQ.BDCODIGO desc";
}

std::string TevtTesteColaboradorCiclo::GerarXML_eSocial_1_2() {
    Chamadas.push_back("GerarXML");
    auto wDoc = NovoDocumentoeSocial("evtAfastTemp", TVersaoLayout::tvl_eSocial_1_2);
    TXMLNoeSocial* wEvt = wDoc->GetEvento();
    wEvt->Set("Id", GetIdEvento());
    TXMLNoeSocial* wIde = wEvt->Grupo("ideEvento");
    wIde->SetInteiro("indRetif", GetIndRetif());
    if (GetIndRetif() == 2) wIde->Set("nrRecibo", GetNrRecibo());
    wIde->SetInteiro("tpAmb", GetTpAmb());
    wIde->SetInteiro("procEmi", GetProcEmi());
    wIde->Set("verProc", GetVerProc());
    TXMLNoeSocial* wEmp = wEvt->Grupo("ideEmpregador");
    wEmp->SetInteiro("tpInsc", GetTpInsc());
    wEmp->Set("nrInsc", GetNrInsc());
    TXMLNoeSocial* wVinc = wEvt->Grupo("ideVinculo");
    wVinc->Set("cpfTrab", TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(Colaborador()->BDCPFCOL));
    wVinc->Set("matricula", Colaborador()->BDMATRICULA);
    TXMLNoeSocial* wIni = wEvt->Grupo("infoAfastamento")->Grupo("iniAfastamento");
    wIni->SetData("dtIniAfast", GetDataEvento());
    wIni->Set("codMotAfast", CodMotAfast);
    if (!Observacao.empty()) wIni->Set("observacao", Observacao);
    return wDoc->GetXMLComDeclaracao();
}

bool TevtTesteColaboradorCiclo::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    Chamadas.push_back("ValidaCampos(" + std::to_string(prCadastro) + ")");
    ClearStringList(Inconsistencias());
    if (PodeValidar()) {
        FAuditor->Chave = std::to_string(FCodigoEmpresa) + "." + std::to_string(FCodigoColaborador);
        FAuditor->LoadClass(this, FCodigoColaborador);
        FAuditor->ProcessaInconformidades(Inconsistencias());
    }
    return Inconsistencias()->Count() > 0;
}

bool TevtTesteColaboradorCiclo::PodeIniciarProcesso() {
    const size_t i = static_cast<size_t>(QtdPodeIniciar++);
    return i < RespostasPodeIniciar.size() ? RespostasPodeIniciar[i] : true;
}

bool TevtTesteColaboradorCiclo::GetGerouCol(const std::string& prCPF) {
    return std::find(CpfsJaGerados.begin(), CpfsJaGerados.end(), prCPF) != CpfsJaGerados.end();
}

void TevtTesteColaboradorCiclo::BeforeExecuteColCon(TDAOFactory*) {
    Chamadas.push_back("BeforeExecuteColCon(" + std::to_string(FCodigoColaborador) + ")");
}

void TevtTesteColaboradorCiclo::SetDataEventoColCon() {
    Chamadas.push_back("SetDataEventoColCon(" + std::to_string(FCodigoColaborador) + ")");
}

void TevtTesteColaboradorCiclo::GravarExclusao(int prCodigo) {
    Chamadas.push_back("GravarExclusao(" + std::string(prCodigo == 0 ? "0" : "vinculado") + ")");
}

void TevtTesteColaboradorCiclo::AfterGravaXMLBanco() {
    UltimoDocumento = XMLAtual();
    if (AoGravar) AoGravar();
}
