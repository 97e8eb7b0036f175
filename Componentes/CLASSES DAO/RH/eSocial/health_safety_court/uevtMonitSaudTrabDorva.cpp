// Generator of the health monitoring (S-2220).
#include "uevtMonitSaudTrabDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtmonit_1_2.h"
#include "uCamposConsultaSST.h"
#include "uOpcaoEnvioSST.h"
#include "uevtDadosEventoVinc.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

using CamposConsultaSST::Aberta;
using CamposConsultaSST::Campo;
using CamposConsultaSST::Inteiro;
using CamposConsultaSST::Texto;

// Builds the S-2220 document of one occupational health certificate. GetSqlColCon selects a row
// per certificate, BeforeExecuteColCon takes the row's key into FChaveASO, and SetSQLEvento uses
// that key to open the queries which the getters read and MontaXML writes out. The key is
// therefore the state the steps share, and it must be set before the queries are opened. After the
// document is stored, AfterGravaXML marks the certificate, so a later run without a key passes
// over it.
const char* const cDescricao = "S-2220 - Monitoramento da Saúde do Trabalhador";

// A missing field, a null and a zero date all give an empty text. The time is cut off before the
// test, so a value holding only a time of day, such as 0.5, counts as no date too.
std::string DataTexto(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    TField* f = Campo(q, prCampo);
    if (f == nullptr || f->IsNull()) return "";
    const TDateTime d = DateOf(f->AsDateTime());
    return d == 0 ? "" : GetDataToString(d);
}

}  // namespace

// ---- auditor ----

TaudMonitSaudTrabDorva::TaudMonitSaudTrabDorva(TComponent* AOwner, TStringList* prListaDeleteInconformidades)
    : TaudPadraoQDR(AOwner, prListaDeleteInconformidades) {}

TaudMonitSaudTrabDorva::~TaudMonitSaudTrabDorva() {
    // The pointer is only dropped: the generator owns this auditor, not the other way round.
    FGerador2220 = nullptr;
}

void TaudMonitSaudTrabDorva::MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInconformidade,
                                                       TTipoArquivoeSocial prEvento, const std::string& prChave,
                                                       int prTipoTitulo) {
    prInconformidade = std::make_unique<TInconformidade>();
    PreencheResultInconformidade(*prInconformidade, prEvento, prChave, prTipoTitulo);
    // Set after the base has filled the finding, so the worker stays 0 whatever that step stored.
    prInconformidade->FCodColaborador = 0;
    // Before LoadClass, or after it got an owner of another type, there is no generator, and the
    // finding goes out without this company and reference.
    if (FGerador2220 == nullptr) return;
    prInconformidade->FCodEmpresa = FGerador2220->CodigoEmpresa();
    prInconformidade->FReferencia = FGerador2220->GetRefEvento();
}

void TaudMonitSaudTrabDorva::LoadClass(TComponent* prOwner, int prColaborador) {
    // An owner that is not this generator gives null here instead of a wrong pointer;
    // MontaResultInconformidade tests for it.
    FGerador2220 = dynamic_cast<TMonitSaudTrabDorva*>(prOwner);
    TaudPadraoQDR::LoadClass(prOwner, prColaborador);
}

void TaudMonitSaudTrabDorva::ProcessaInconformidades(TStringList*) {}

// ---- generator ----

TMonitSaudTrabDorva::TMonitSaudTrabDorva(TComponent* AOwner) : TevtSSTDorva(AOwner, taesS2220Monit, cDescricao) {
    FClassAud_MonitSaudTrab = std::make_unique<TaudMonitSaudTrabDorva>(this, SCriptInconformidades());
}

TMonitSaudTrabDorva::~TMonitSaudTrabDorva() {
    FInconformidade = nullptr;
    // The auditor holds a pointer to this generator, so it is destroyed while the generator is
    // still whole.
    FClassAud_MonitSaudTrab.reset();
}

// The certificate key keeps two certificates of one worker apart: registration 123 with key 45
// gives "_123_45".
std::string TMonitSaudTrabDorva::GetInfoChave() {
    return "_" + FDadosColaborador->BDMATRICULA + "_" + std::to_string(FChaveASO);
}

// ---- rows ----

std::string TMonitSaudTrabDorva::GetSqlColCon(bool prDemitidos) {
    // The key the caller gave (not one this class set for an earlier row) filters the run.
    if (FChaveASO != FChaveASOAtribuida) FChaveASOChamador = FChaveASO;
    // Puts back the caller's key, which the rows of the last run overwrote. If the caller gave 0
    // and the last row set 57, both fields hold 57, so the test above leaves the caller's key at 0
    // and the new run is again unfiltered.
    FChaveASO = FChaveASOChamador;
    FChaveASOAtribuida = -1;

    // BeforeExecuteColCon reads the key by the alias BDCHAVEASOROW, so the two names must change
    // together.
    std::string wSql =
        SelectColConComEntradas(prDemitidos, "ASO.BDCODASO as BDCHAVEASOROW", "KRH_EMP_TCOL_ASO ASO", "ASO");
    // With a key given, neither the generated mark nor the date limit applies.
    if (FChaveASOChamador != 0) {
        wSql += " where ASO.BDCODASO = " + IntSQL(FChaveASOChamador);
    } else {
        // A certificate whose event was generated goes again only by its key.
        wSql += " where coalesce(ASO.BDGEROUEVT, 'FALSE') <> 'TRUE'";
        // The limit is the last day of the event's month: an event date of 10 March still lets in
        // a certificate of 31 March. One without a date is let in as well.
        if (FDataEvento > 0)
            wSql += " and (ASO.BDDTASO is null or ASO.BDDTASO <= " +
                    DataSQL(DateOf(TDateTime_QDR::GetDataUltimoDia(FDataEvento))) + ")";
    }
    return wSql + " order by X.BDCODEMP, X.BDCODCOL, ASO.BDCODASO";
}

void TMonitSaudTrabDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    FChaveASO = prDao->FN("BDCHAVEASOROW").AsInteger();
    // Remembering the same value marks the key as set by this class, so the next GetSqlColCon does
    // not take it for the caller's.
    FChaveASOAtribuida = FChaveASO;
}

std::string TMonitSaudTrabDorva::GetSelectPosteriores() {
    // The key narrows the search to this certificate; events of the worker's other certificates
    // are not taken for its earlier ones.
    return SelectPosterioresDaChave("BDCHAVEASO", FChaveASO);
}

std::unique_ptr<TSQLMGR> TMonitSaudTrabDorva::NovaConsulta(const std::string& prSQL,
                                                           const std::vector<Variant>& prParametros) {
    // Created without an owner component, so the returned pointer alone frees it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(prSQL, prParametros, eaNone);
    return q;
}

void TMonitSaudTrabDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // All four go first, because the physicians' queries are opened only under a condition:
    // otherwise a certificate without a physician would keep the one of the event before.
    FDAOExameList.reset();
    FDAOASO.reset();
    FDAOMedico.reset();
    FDAORespPCMSO.reset();
    // The order is that of the question marks in both the certificate and the exam query: company,
    // worker, certificate.
    const std::vector<Variant> wChave = {Variant(FDadosEmpresa->BDCODEMP), Variant(FDadosColaborador->BDCODCOL),
                                         Variant(FChaveASO)};
    // The left joins keep the certificate when the contract, document or category is missing.
    // Category 901 or 401, or a nonzero BDCONTRCOL, takes BDMATRICULASEMVINC; category 101 with a
    // null BDCONTRCOL takes BDMATRICULA.
    FDAOASO = NovaConsulta(
        "select ASO.*, COLCON.BDCPFCOL, DOCREF.BDPISCOL, COL.BDCPFCOL as BDCPFCOLDOC, FGTS.BDCATEGORIAESOCIAL, case "
        "when FGTS.BDCATEGORIAESOCIAL in (901, 401) or coalesce(COLCON.BDCONTRCOL, 0) <> 0 then "
        "COLCON.BDMATRICULASEMVINC else COLCON.BDMATRICULA end as BDMATRICULA from KRH_EMP_TCOL_ASO ASO left join "
        "KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = ASO.BDCODEMP and COLCON.BDCODCOL = ASO.BDCODCOL left join "
        "KRH_EMP_TCOLCON_DOC COL on COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = ASO.BDCODCOL left join "
        "VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = ASO.BDCODEMP and FGTS.BDCODCOL = ASO.BDCODCOL left "
        "join VW_KRH_EMP_TCOLCON_DOCREF DOCREF on DOCREF.BDCODEMP = ASO.BDCODEMP and DOCREF.BDCODCOL = "
        "ASO.BDCODCOL where ASO.BDCODEMP = ? and ASO.BDCODCOL = ? and ASO.BDCODASO = ?",
        wChave);
    const char* const cMedico =
        "select MED.BDNOMMED, MED.BDNUMMED, MED.BDCPFMED, UF.BDSIGLAUF from KRH_BASE_TMEDICOS MED left join TUF UF "
        "on UF.BDCODUF = MED.BDCODUF where MED.BDCODMED = ?";
    // The physicians' codes come from the certificate row, so it has to be read before them. A
    // code below 1 opens no query and the pointer stays null.
    if (Aberta(FDAOASO)) {
        if (Inteiro(FDAOASO, "BDCODMED") > 0)
            FDAOMedico = NovaConsulta(cMedico, {Variant(Inteiro(FDAOASO, "BDCODMED"))});
        if (Inteiro(FDAOASO, "BDCODMEDRESPPCMSO") > 0)
            FDAORespPCMSO = NovaConsulta(cMedico, {Variant(Inteiro(FDAOASO, "BDCODMEDRESPPCMSO"))});
    }
    // The exams in the order they were entered.
    FDAOExameList = NovaConsulta(
        "select BDDTEXAME, BDDESCEXAME, BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO from KRH_EMP_TCOL_ASO_EXAME where "
        "BDCODEMP = ? and BDCODCOL = ? and BDCODASO = ? order by BDSEQEXAME",
        wChave);
}

// ---- run cycle ----

bool TMonitSaudTrabDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool wResultado = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    // The certificate is tested first, so the start date is checked only for one that exists. With
    // false, a company without an SST start is refused, and the refusal is reported in the run's
    // list when there is one.
    if (wResultado) wResultado = Aberta(FDAOASO) && DentroDoInicioSST(false, "atestado de saúde ocupacional");
    return TOpcaoEnvioSST::Aplicar(*this, taesS2220Monit, wResultado);
}

void TMonitSaudTrabDorva::AfterGravaXML() {
    TevtPadraoQDR::AfterGravaXML();
    // The keys of the update come from this row, so the event's queries must still be open here.
    if (!Aberta(FDAOASO)) return;
    // Only a row not yet marked is written, so a second store writes nothing.
    TSQLMGRPool q;
    // The coalesce matters: a null mark compared directly with 'TRUE' would not match, and the row
    // would never be marked.
    q->CommandTextParams(
        "update KRH_EMP_TCOL_ASO set BDGEROUEVT = 'TRUE' where BDCODEMP = ? and BDCODCOL = ? and BDCODASO = ? and "
        "coalesce(BDGEROUEVT, 'FALSE') <> 'TRUE'",
        {Variant(Inteiro(FDAOASO, "BDCODEMP")), Variant(Inteiro(FDAOASO, "BDCODCOL")),
         Variant(Inteiro(FDAOASO, "BDCODASO"))},
        eaExecute);
}

// True means that there are findings, not that the fields are valid. The list is cleared after the
// base call, whose result is not used, so entries left in it until then do not count.
bool TMonitSaudTrabDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    FClassAud_MonitSaudTrab->LoadClass(this, CodigoColaborador());
    FClassAud_MonitSaudTrab->ProcessaInconformidades(Inconsistencias());
    return Inconsistencias()->Count() > 0;
}

// ---- getters ----

std::string TMonitSaudTrabDorva::GetCPFTrab() {
    return fSohNumeros(Texto(FDAOASO, "BDCPFCOL"));
}
std::string TMonitSaudTrabDorva::GetMatricula() {
    // Trimmed because MontaXML chooses by emptiness: a registration of blanks only must count as
    // none.
    return Trim(Texto(FDAOASO, "BDMATRICULA"));
}
int TMonitSaudTrabDorva::GetCodCateg() {
    return Inteiro(FDAOASO, "BDCATEGORIAESOCIAL");
}
std::string TMonitSaudTrabDorva::GetNisTrab() {
    return fSohNumeros(Texto(FDAOASO, "BDPISCOL"));
}
std::string TMonitSaudTrabDorva::GetDtAso() {
    return DataTexto(FDAOASO, "BDDTASO");
}
int TMonitSaudTrabDorva::GetResAso() {
    return Inteiro(FDAOASO, "BDRESULTASO");
}
int TMonitSaudTrabDorva::GetTpExameOcup() {
    const int w = Inteiro(FDAOASO, "BDTPASO");
    // The stored type is the index: 0 becomes 10, 1 becomes 0, 5 becomes 4 and 6 becomes 9. A
    // value outside 0 to 6 has no entry and passes unchanged, so 7 stays 7.
    static const int cMapa[] = {10, 0, 1, 2, 3, 4, 9};
    return w >= 0 && w <= 6 ? cMapa[w] : w;
}
// This and the other exam getters read the row the exam query stands on, so their values change as
// MontaXML moves through the list.
std::string TMonitSaudTrabDorva::GetDtExm() {
    return DataTexto(FDAOExameList, "BDDTEXAME");
}
std::string TMonitSaudTrabDorva::GetProcRealizado() {
    const int w = Inteiro(FDAOExameList, "BDCODPROCDIAG");
    if (w < 1) return "";
    std::string s = std::to_string(w);
    // Padded with zeros to four digits: 12 gives "0012", while 1234 and longer codes stay as they
    // are. A code below 1 has already given an empty text.
    return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}
std::string TMonitSaudTrabDorva::GetObsProc() {
    const std::string w = Texto(FDAOExameList, "BDDESCEXAME");
    // Blanks only count as no text; any other description is returned untrimmed.
    return Trim(w).empty() ? "" : w;
}
int TMonitSaudTrabDorva::GetOrdExame() {
    return Inteiro(FDAOExameList, "BDORDEMEXAME");
}
int TMonitSaudTrabDorva::GetIndResult() {
    return Inteiro(FDAOExameList, "BDRESULTADO");
}
std::string TMonitSaudTrabDorva::GetMedNmMed() {
    return Texto(FDAOMedico, "BDNOMMED");
}
std::string TMonitSaudTrabDorva::GetMedNrCRM() {
    return Texto(FDAOMedico, "BDNUMMED");
}
std::string TMonitSaudTrabDorva::GetMedUfCMR() {
    return Texto(FDAOMedico, "BDSIGLAUF");
}
std::string TMonitSaudTrabDorva::GetResCpf() {
    return fSohNumeros(Texto(FDAORespPCMSO, "BDCPFMED"));
}
std::string TMonitSaudTrabDorva::GetResNmMed() {
    return Texto(FDAORespPCMSO, "BDNOMMED");
}
std::string TMonitSaudTrabDorva::GetResNrCRM() {
    return Texto(FDAORespPCMSO, "BDNUMMED");
}
std::string TMonitSaudTrabDorva::GetResUfCMR() {
    return Texto(FDAORespPCMSO, "BDSIGLAUF");
}
int TMonitSaudTrabDorva::GetIndRetif() {
    return FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT ? 2 : 1;
}
std::string TMonitSaudTrabDorva::GetNrRecibo() {
    return FEventoVincAtual != nullptr ? FEventoVincAtual->BDRECIBO : "";
}

// ---- document ----

std::string TMonitSaudTrabDorva::GerarXML_eSocial_1_2() {
    TevtPadraoQDR::GerarXML_eSocial_1_2();
    return MontaXML();
}

std::string TMonitSaudTrabDorva::MontaXML() {
    auto wDoc = Uevtmonit_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtMonit();
    PreencheCabecalho(*this, *e);

    auto* vin = e->Get_IdeVinculo();
    vin->Set_CpfTrab(GetCPFTrab());
    const std::string wMatricula = GetMatricula();
    // The category is written only for a worker without a registration, never beside one.
    if (!wMatricula.empty())
        vin->Set_Matricula(wMatricula);
    else
        vin->Set_CodCateg(GetCodCateg());

    auto* ex = e->Get_ExMedOcup();
    ex->Set_TpExameOcup(GetTpExameOcup());
    auto* aso = ex->Get_Aso();
    aso->Set_DtAso(GetDtAso());
    // Any result other than 1 or 2, such as 0, leaves the element out.
    if (GetResAso() == 1 || GetResAso() == 2) aso->Set_ResAso(GetResAso());

    // SetSQLEvento must have run before this, as it creates the exam query.
    TSQLMGR& x = *FDAOExameList;
    // First goes back to the start, so building the document again gives the same exams.
    for (x.First(); !x.Eof(); x.Next()) {
        auto* exm = aso->Get_Exame()->Add();
        exm->Set_DtExm(GetDtExm());
        // Elements the exam leaves out (0, empty) are left out of the document too.
        if (!GetProcRealizado().empty()) exm->Set_ProcRealizado(GetProcRealizado());
        if (!GetObsProc().empty()) exm->Set_ObsProc(GetObsProc());
        if (GetOrdExame() != 0) exm->Set_OrdExame(GetOrdExame());
        if (GetIndResult() != 0) exm->Set_IndResult(GetIndResult());
    }

    auto* med = aso->Get_Medico();
    med->Set_NmMed(GetMedNmMed());
    const std::string wCRM = Trim(GetMedNrCRM());
    // The state goes out only together with a number. Trimming serves the tests; the values are
    // written as stored.
    if (!wCRM.empty()) {
        med->Set_NrCRM(GetMedNrCRM());
        if (!Trim(GetMedUfCMR()).empty()) med->Set_UfCRM(GetMedUfCMR());
    }

    // Without a PCMSO physician code on the certificate this query was never opened, and the whole
    // group is skipped.
    if (Aberta(FDAORespPCMSO)) {
        auto* r = ex->Get_RespMonit();
        if (!GetResCpf().empty()) r->Set_CpfResp(GetResCpf());
        if (!GetResNmMed().empty()) r->Set_NmResp(GetResNmMed());
        if (!GetResNrCRM().empty()) r->Set_NrCRM(GetResNrCRM());
        if (!GetResUfCMR().empty()) r->Set_UfCRM(GetResUfCMR());
    }
    return wDoc->GetXMLComDeclaracao();
}
