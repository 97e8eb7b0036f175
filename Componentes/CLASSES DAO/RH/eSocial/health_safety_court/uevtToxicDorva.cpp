// Generator of the toxicology exam (S-2221).
#include "uevtToxicDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocial2PackagesComponents/Uevttoxic_1_2.h"
#include "uCamposConsultaSST.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

using CamposConsultaSST::Aberta;
using CamposConsultaSST::Data;
using CamposConsultaSST::Inteiro;
using CamposConsultaSST::Texto;

// Builds the S-2221 document of one toxicology exam, found by company, worker and FChaveEToxic.
// ConsultaDAO is the centre: it reads the exam row and copies the worker's data and the exam date
// into the state the event shares with its base. GetDataEnviarEvt, SetSQLEmpregador, PodeExportar
// and GetSelectPosteriores call it before they use that data, while MontaXML relies on the row
// having been read already.
const char* const cDescricao = "S-2221 - Exame Toxicológico";

constexpr int cStatusAEnviar = ValorStatus(TStatusEvento::seAEnviar);
constexpr int cStatusEnviado = ValorStatus(TStatusEvento::seEnviado);
constexpr int cStatusIntegrado = ValorStatus(TStatusEvento::seIntegrado);
// Restricted production (2) sends from this day without a start of the company's own.
constexpr int cAmbienteRestrito = 2;

}  // namespace

TevtToxicDorva::TevtToxicDorva(TComponent* AOwner) : TevtSSTDorva(AOwner, taesS2221Toxic, cDescricao) {
    // Created here, still without a command, because ConsultaDAO asks it whether it is active
    // before the first read.
    FExamToxic.reset(TSQLMGR::CreateMgr(nullptr));
}

TevtToxicDorva::~TevtToxicDorva() = default;

bool TevtToxicDorva::PodeIniciarProcesso() {
    return ColConVinculado();
}

TDateTime TevtToxicDorva::GetDataEnviarEvt() {
    ConsultaDAO();
    return Data(FExamToxic, "BDDTEXAME");
}

void TevtToxicDorva::ConsultaDAO() {
    // A new key is a new exam: the object does not keep sending the one it read first.
    if (FExamToxic->Active() && FChaveLida == FChaveEToxic) return;
    // Remembered so that the methods calling this in turn share one read for as long as the key
    // stays the same.
    FChaveLida = FChaveEToxic;
    // The exam's month picks the registration record that gives the name: an exam of 15 August
    // 2023 gives 2023 * 100 + 8 = 202308. The left joins keep the exam when the physician, the
    // state or the company's phase is missing.
    FExamToxic->CommandTextParams(
        "select TOX.BDCODEMP, TOX.BDCODCOL, TOX.BDCODIGO, TOX.BDDTEXAME, TOX.BDCNPJ, TOX.BDCODEXAME, "
        "TOX.BDGERAEVENTO2221, COLCON.BDMATRICULA, COLCON.BDCPFCOL, COLCON.BDDATAADMCOL, COLCON.BDDATANASCCOL, "
        "CAD.BDNOMCOL, MED.BDNOMMED, MED.BDNUMMED, UF.BDSIGLAUF, FASE.BDDATAETOXIC from KRH_EMP_TCOL_EXAME_TOX TOX "
        "left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = TOX.BDCODEMP and COLCON.BDCODCOL = TOX.BDCODCOL "
        "left join KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = TOX.BDCODEMP and CAD.BDCODCOL = TOX.BDCODCOL and "
        "CAD.BDREFCOL = " +
            RefEmVigorSQL("KRH_EMP_TCOLCON_CAD", "C", "BDREFCOL",
                          "C.BDCODEMP = TOX.BDCODEMP and C.BDCODCOL = TOX.BDCODCOL",
                          "extract(year from TOX.BDDTEXAME) * 100 + extract(month from TOX.BDDTEXAME)") +
            " left join KRH_ESOCIAL_TFASEAMENTO FASE on FASE.BDCODEMP = TOX.BDCODEMP left join "
            "KRH_BASE_TMEDICOS MED on MED.BDCODMED = TOX.BDCODMED left join TUF UF on UF.BDCODUF = MED.BDCODUF where "
            "TOX.BDCODEMP = ? and TOX.BDCODCOL = ? and TOX.BDCODIGO = ?",
        {Variant(FCodigoEmpresa), Variant(FCodigoColaborador), Variant(FChaveEToxic)}, eaNone);
    // When no exam is found, the worker's data and the event date stay as they were.
    if (!Aberta(FExamToxic)) return;
    if (Inteiro(FExamToxic, "BDCODCOL") > 0) {
        // The worker's code is held in two places, and both are set so that they agree.
        FCodigoColaborador = Inteiro(FExamToxic, "BDCODCOL");
        FDadosColaborador->BDCODCOL = FCodigoColaborador;
    }
    FDadosColaborador->BDNOMCOL = Texto(FExamToxic, "BDNOMCOL");
    FDadosColaborador->BDCPFCOL = Texto(FExamToxic, "BDCPFCOL");
    FDadosColaborador->BDDATAADMCOL = Data(FExamToxic, "BDDATAADMCOL");
    FDadosColaborador->BDDATANASCCOL = Data(FExamToxic, "BDDATANASCCOL");
    FDadosColaborador->BDMATRICULA = Trim(Texto(FExamToxic, "BDMATRICULA"));
    FDadosColaborador->BDCHAVETOXIC = Inteiro(FExamToxic, "BDCODIGO");
    // The exam date becomes the event date.
    FDataEvento = Data(FExamToxic, "BDDTEXAME");
}

void TevtToxicDorva::SetSQLEmpregador() {
    TevtPadraoQDR::SetSQLEmpregador();
    ConsultaDAO();
}

// Gives the first day on which exams are sent, 0 meaning none. In environment 2 the earlier of the
// company's start and 1 July 2023 holds: a start of 1 January 2024 gives 1 July 2023, one of 1 May
// 2023 stays, and no start gives 1 July 2023. Elsewhere a company without a start gets 0.
TDateTime TevtToxicDorva::InicioEnvio(TDateTime prDataEToxic, int prAmbiente) {
    TDateTime w = prDataEToxic > 0 ? DateOf(prDataEToxic) : TDateTime(0);
    if (prAmbiente == cAmbienteRestrito) {
        const TDateTime wRestrito = EncodeDate(2023, 7, 1);
        if (w == 0 || wRestrito < w) w = wRestrito;
    }
    return w;
}

bool TevtToxicDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    ConsultaDAO();
    // No exam row, no event: the key read back must be positive.
    if (Inteiro(FExamToxic, "BDCODIGO") <= 0) return false;
    // Case and outer blanks do not matter, but a blank flag or any other word refuses the exam.
    if (UpperCase(Trim(Texto(FExamToxic, "BDGERAEVENTO2221"))) != "TRUE") return false;
    const TDateTime wInicio = InicioEnvio(Data(FExamToxic, "BDDATAETOXIC"), FDadosEmpresa->GetOpcaoESocial());
    // A start of 0 refuses every exam; without that test any exam date would pass the comparison.
    // An exam on the start day itself passes.
    return wInicio > 0 && Data(FExamToxic, "BDDTEXAME") >= wInicio;
}

std::string TevtToxicDorva::GetSelectPosteriores() {
    // The exam first: its worker and date are the event's.
    ConsultaDAO();
    TSelectEventosAnteriores s;
    // Only events of this exam that are to be sent, sent or integrated count as earlier ones.
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
             " and ARQ.BDCHAVETOXIC = " + IntSQL(FChaveEToxic) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS2221Toxic) +
             " and ARQ.BDSTATUS in (" + IntSQL(cStatusAEnviar) + ", " + IntSQL(cStatusEnviado) + ", " +
             IntSQL(cStatusIntegrado) + ")";
    // The highest code, and so the last one numbered, comes first.
    s.Ordem = " order by ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

void TevtToxicDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    // Set after the base has filled the event, so the worker's name is the description that stays.
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
}

std::string TevtToxicDorva::GetDataEToxic() {
    const TDateTime d = DateOf(GetDataEvento());
    // A zero date gives an empty text instead of a formatted day zero; 15 August 2023 gives
    // "2023-08-15".
    return d == 0 ? "" : FormatDateTime("yyyy-mm-dd", d);
}

std::string TevtToxicDorva::GerarXML_eSocial_1_2() {
    // The base's result is not used; the text returned is the one MontaXML builds.
    TevtPadraoQDR::GerarXML_eSocial_1_2();
    return MontaXML();
}

std::string TevtToxicDorva::MontaXML() {
    auto wDoc = Uevttoxic_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtToxic();
    PreencheCabecalho(*this, *e);
    auto* vin = e->Get_IdeVinculo();
    // The worker's fields are those ConsultaDAO copied from the exam row, the registration already
    // trimmed there.
    vin->Set_CpfTrab(TString_QDR::GetTiraTodosSinais(FDadosColaborador->BDCPFCOL));
    vin->Set_Matricula(FDadosColaborador->BDMATRICULA);
    auto* tox = e->Get_Toxicologico();
    tox->Set_DtExame(GetDataEToxic());
    tox->Set_CnpjLab(TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(Trim(Texto(FExamToxic, "BDCNPJ"))));
    tox->Set_CodSeqExame(Trim(Texto(FExamToxic, "BDCODEXAME")));
    tox->Set_NmMed(Trim(Texto(FExamToxic, "BDNOMMED")));
    // The council number and its state are optional: left out when blank.
    const std::string wCRM = Trim(Texto(FExamToxic, "BDNUMMED"));
    if (!wCRM.empty()) tox->Set_NrCRM(wCRM);
    const std::string wUF = Trim(Texto(FExamToxic, "BDSIGLAUF"));
    if (!wUF.empty()) tox->Set_UfCRM(wUF);
    return wDoc->GetXMLComDeclaracao();
}
