// Generator of the exposure to risk agents (S-2240).
#include "uevtExpRiscoDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtexprisco_1_2.h"
#include "uCamposConsultaSST.h"
#include "uOpcaoEnvioSST.h"
#include "uStatusEventoeSocial.h"
#include "uaudExpRiscoDorva.h"
#include "uevtDadosEventoVinc.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

using CamposConsultaSST::Aberta;
using CamposConsultaSST::Campo;
using CamposConsultaSST::Data;
using CamposConsultaSST::Inteiro;
using CamposConsultaSST::Texto;

const char* const cDescricao = "S-2240 - Condições Ambientais do Trabalho - Agentes nocivos";
// An agent row with this code goes into the document with the code alone, and if it is the last
// row it also holds back the council data of the responsible persons.
const char* const cAusenciaAgente = "09.01.001";

// Statuses of the event file the earlier-row query tells apart.
constexpr int cStatusSubstituido = ValorStatus(TStatusEvento::seSubstituido);
// Together with the constants next to it, this is a status that GetSelectPosteriores leaves out of
// its search.
constexpr int cStatusExcluidoIntegrado = ValorStatus(TStatusEvento::seExcluidoAposIntegracao);
constexpr int cStatusExcluido8 = ValorStatus(TStatusEvento::seSubstituidoPendente);

// "S" for 1, else "N"; empty before the query exists.
std::string SimNao(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    if (!q) return "";
    return Inteiro(q, prCampo) == 1 ? "S" : "N";
}

}  // namespace

TevtExpRiscoDorva::TevtExpRiscoDorva(TComponent* AOwner) : TevtSSTDorva(AOwner, taesS2240ExpRisco, cDescricao) {
    // The auditor works on this generator's getters, so it sees the values the document will use.
    FClassAud_TExpRisc = std::make_unique<TaudExpRiscoDorva>(this, SCriptInconformidades());
}

TevtExpRiscoDorva::~TevtExpRiscoDorva() {
    // The host's findings list is the caller's; the auditor goes with the generator.
    FInconformidade = nullptr;
    // Released while the queries and the base part are still alive, since the auditor was given a
    // pointer to this object.
    FClassAud_TExpRisc.reset();
}

std::string TevtExpRiscoDorva::GetInfoChave() {
    // Uses the key of the current row, so several entries of one worker stay distinct:
    // registration 123 with entry 8 gives "_123_8".
    return "_" + FDadosColaborador->BDMATRICULA + "_" + std::to_string(FChavePPP);
}

// Tells whether a code needs its description element even when the text is empty; MontaXML asks
// this for a row without one. The comparison is exact: "01.18.001" is in the list, "01.11.001" is
// not.
bool TevtExpRiscoDorva::AgenteGenerico(const std::string& prCodigo) {
    static const char* const cGenericos[] = {"01.01.001", "01.02.001", "01.03.001", "01.04.001", "01.05.001",
                                             "01.06.001", "01.07.001", "01.08.001", "01.09.001", "01.10.001",
                                             "01.12.001", "01.13.001", "01.14.001", "01.15.001", "01.16.001",
                                             "01.17.001", "01.18.001", "05.01.001"};
    for (const char* c : cGenericos)
        if (prCodigo == c) return true;
    return false;
}

// ---- rows ----

std::string TevtExpRiscoDorva::GetSqlColCon(bool prDemitidos) {
    // The key the caller gave (not one this class set for an earlier row) filters the run.
    if (FChavePPP != FChavePPPAtribuida) FChavePPPChamador = FChavePPP;
    // Restores the caller's filter after the rows of an earlier run replaced the key. With a
    // caller's 0 and a last row 30, both remembered values are 30, so 30 is not mistaken for a new
    // filter.
    FChavePPP = FChavePPPChamador;
    // With no row loaded yet, -1 lets a key set from now on count as the caller's.
    FChavePPPAtribuida = -1;

    std::string wSql =
        SelectColConComEntradas(prDemitidos, "CA.BDCHAVE as BDCHAVECONDAMB", "KSST_EMP_CONDAMB CA", "CA");
    if (FChavePPPChamador != 0) {
        // An explicit key ignores the date limit, so an entry that starts after the event's month
        // can still be asked for.
        wSql += " where CA.BDCHAVE = " + IntSQL(FChavePPPChamador);
    } else if (FDataEvento > 0) {
        // Takes conditions that began by the last day of the event's month; for an event date of
        // 10/02/2024 that is 29/02/2024. An entry without a start date is kept. Entries that
        // already have an event are not filtered out here.
        wSql += " where (CA.BDDATAINI is null or CA.BDDATAINI <= " +
                DataSQL(DateOf(TDateTime_QDR::GetDataUltimoDia(FDataEvento))) + ")";
    }
    return wSql + " order by X.BDCODEMP, X.BDCODCOL, CA.BDCHAVE";
}

// Moves the generator to the next entry; the queries of SetSQLEvento bind the key set here.
void TevtExpRiscoDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    FChavePPP = prDao->FN("BDCHAVECONDAMB").AsInteger();
    // Remembers that the key came from a row, which is what GetSqlColCon checks before taking it
    // for a filter.
    FChavePPPAtribuida = FChavePPP;
}

std::string TevtExpRiscoDorva::GetSelectPosteriores() {
    // The statuses that count as having gone out, used twice below: for rows linked to another
    // event and for the test on linked rows.
    const std::vector<TStatusEvento> wEnviados{TStatusEvento::seEnviado, TStatusEvento::seIntegrado};
    TSelectEventosAnteriores s;
    // Looks for stored events of the same company, worker, entry and type. Replaced and excluded
    // ones are ignored; a row linked to another event counts only when sent or integrated, while
    // an unlinked one counts in whatever other status it has. The coalesce makes a null link equal
    // to 0, since a null would fail both comparisons.
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FCodigoEmpresa) + " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador) +
             " and ARQ.BDCHAVEPPP = " + IntSQL(FChavePPP) + " and ARQ.BDCODTIPO = " + TipoSQL(taesS2240ExpRisco) +
             " and ARQ.BDSTATUS not in (" + IntSQL(cStatusSubstituido) + ", " + IntSQL(cStatusExcluidoIntegrado) +
             ", " + IntSQL(cStatusExcluido8) + ") and ((coalesce(ARQ.BDEVENTOVINC, 0) > 0 and ARQ.BDSTATUS in " +
             ListaStatusSQL(wEnviados) + ") or coalesce(ARQ.BDEVENTOVINC, 0) = 0) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", wEnviados) + PeriodoDosAnteriores();
    // Newest first, with the hour deciding between events generated on the same day.
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc";
    return SelectEventosAnteriores(s);
}

// Opens a query of the current entry. The three parameters are bound by position, so the statement
// must have its question marks in the order company, worker, entry key.
std::unique_ptr<TSQLMGR> TevtExpRiscoDorva::NovaConsulta(const std::string& prSQL) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(GetRefEvento());
    q->CommandTextParams(
        prSQL, {Variant(FDadosEmpresa->BDCODEMP), Variant(FDadosColaborador->BDCODCOL), Variant(FChavePPP)}, eaNone);
    return q;
}

void TevtExpRiscoDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // The five queries describe one entry together, so they are dropped before the first is
    // reopened; a failure on the way then leaves missing queries, not rows of the previous entry.
    FSQLPPP.reset();
    FSQLPPPEPCEPI.reset();
    FSQLPPPEPI.reset();
    FSQLPPPREQEPI.reset();
    FSQLPPPRESP.reset();
    // The contract and company are inner joins, so an entry without them gives no row, while
    // documents, category and customer may be missing. BDINSCREG follows the place: 1 takes the
    // company's CNPJ, 2 the customer's, anything else is empty. The occurrence code comes from the
    // newest reference, and the admission date prefers BDNOVADATAADMRT over the contract's own
    // date.
    FSQLPPP = NovaConsulta(
        "select CA.BDCODCOL, CA.BDLOCALTRAB, CA.BDCHAVE, CA.BDDATAINI, CA.BDDESCSETOR, CA.BDOBSERVACOES, CA.BDDESCATI, "
        "COL.BDCPFCOL, DOC.BDPISCOL, TOM.BDNOMTPCC as BDNOMETOM, case when FG.BDCATEGORIAESOCIAL in (901, 401) or "
        "coalesce(COL.BDCONTRCOL, 0) <> 0 then COL.BDMATRICULASEMVINC else COL.BDMATRICULA end as BDMATRICULA, "
        "case coalesce(CA.BDLOCALTRAB, 0) when 1 then E.BDCNPJEMP when 2 then TOM.BDCNPJTOM else '' end as "
        "BDINSCREG, FG.BDCATEGORIAESOCIAL, (select first 1 F.BDOCORRENCIACOL from KRHF_EMP_TCOLCON_FGTSGPS F where "
        "F.BDCODEMP = CA.BDCODEMP and F.BDCODCOL = CA.BDCODCOL order by F.BDREFCOL desc) as BDOCORRENCIACOL, "
        "E.BDDOCAUXILIARCAEPF, COL.BDDATAADMCOL as BDDATAADMCONTRATO, coalesce(ADM.BDNOVADATAADMRT, "
        "COL.BDDATAADMCOL) as BDDATAADMCOL from KSST_EMP_CONDAMB CA join KRH_EMP_TCOLCON COL on COL.BDCODEMP = "
        "CA.BDCODEMP and COL.BDCODCOL = CA.BDCODCOL left join KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP "
        "and ADM.BDCODCOL = COL.BDCODCOL left join VW_KRH_EMP_TCOLCON_DOCREF DOC on DOC.BDCODEMP = COL.BDCODEMP and "
        "DOC.BDCODCOL = COL.BDCODCOL left join VW_KRHF_EMP_TCOLCON_FGTSGPS FG on FG.BDCODEMP = COL.BDCODEMP and "
        "FG.BDCODCOL = COL.BDCODCOL join TEMPRESAS E on E.BDCODEMP = CA.BDCODEMP left join VW_TEMPRESAS_REF ER on "
        "ER.BDCODEMP = CA.BDCODEMP left join KRH_BASE_TCUSTOM TOM on TOM.BDCODCENTRO = ER.BDCODCENTROS and "
        "TOM.BDCODTPCC = CA.BDTOMADOR where CA.BDCODEMP = ? and CA.BDCODCOL = ? and CA.BDCHAVE = ?");
    // One row per agent. BDORDEM is the link to the equipment and requirement queries below; the
    // left join keeps an agent whose code is not in the base table, with an empty code.
    FSQLPPPEPCEPI = NovaConsulta(
        "select A.BDORDEM, AG.BDCODAG, A.BDOBSERVACAO, A.BDTIPOAVALIACAO, A.BDINTENSIDADE, A.BDTOLERANCIA, "
        "A.BDCODUNI, A.BDTECNICAUTIL, A.BDUTILIZAEPC, A.BDEPCEFICAZES, A.BDUTILIZAEPI, A.BDEPIEFICAZES, "
        "A.BDNUMPROCESSO from KSST_EMP_AGENTENOCIVO A left join KSST_BASE_AGNOCIVO AG on AG.BDCODIGO = A.BDCODAG "
        "where A.BDCODEMP = ? and A.BDCODCOL = ? and A.BDCHAVE = ? order by A.BDORDEM");
    // The sort by BDORDEM is a requirement: MontaXML finds the first row of an agent and reads on
    // until the order changes, so unsorted rows would be missed.
    FSQLPPPEPI = NovaConsulta(
        "select A.BDORDEM, A.BDORDEMEPI, EPI.BDDOCUMENTO, EPI.BDDESCRICAO from KSST_EMP_AGENTENOCIVO_EPI A join "
        "KSST_BASE_EPI EPI on EPI.BDCODEPI = A.BDCODEPI where A.BDCODEMP = ? and A.BDCODCOL = ? and A.BDCHAVE = ? "
        "order by A.BDORDEM, A.BDORDEMEPI");
    // Carries the answers on protective equipment per agent, again found by BDORDEM.
    FSQLPPPREQEPI = NovaConsulta(
        "select BDORDEM, BDPROTCOLETIVA, BDCONDFUNC, BDUSOININTERRUPTO, BDPRAZOVALIDADE, BDPERIODICTROCA, "
        "BDHIGIENIZACAO from KSST_EMP_AN_REQUISITOSEPI where BDCODEMP = ? and BDCODCOL = ? and BDCHAVE = ? order by "
        "BDORDEM");
    // Both possible sources are left joined, the doctor and the company's partner;
    // BDTIPORESPONSAVEL tells the getters which set of columns to read.
    FSQLPPPRESP = NovaConsulta(
        "select R.BDORDEM, R.BDTIPORESPONSAVEL, MED.BDCPFMED, MED.BDORGAOCLASSE, MED.BDDESCORGAOCLASSE, MED.BDNUMMED, "
        "UFM.BDSIGLAUF, SOC.BDCGCCEISOC, UFS.BDSIGLAUF as SIGLAUFSOC from KSST_EMP_RESPREGAMB R left join "
        "KRH_BASE_TMEDICOS MED on MED.BDCODMED = R.BDCODRESP left join TUF UFM on UFM.BDCODUF = MED.BDCODUF left "
        "join EMPRESAS_TSOC SOC on SOC.BDCODEMP = R.BDCODEMP and SOC.BDCODSOC = R.BDRESPONSAVELEMP left join TUF UFS "
        "on UFS.BDCODUF = SOC.BDCODUFRG where R.BDCODEMP = ? and R.BDCODCOL = ? and R.BDCHAVE = ? order by R.BDORDEM");
}

// ---- run cycle ----

bool TevtExpRiscoDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool wResultado = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    // The entry must be open before its start is compared with the SST start; the && keeps that
    // order.
    if (wResultado) wResultado = Aberta(FSQLPPP) && DentroDoInicioSST(false, "condição ambiental");
    // The company's option has the last word, also when the answer so far is no.
    return TOpcaoEnvioSST::Aplicar(*this, taesS2240ExpRisco, wResultado);
}

// True means that findings exist. The list is emptied after the inherited call, so the count
// covers the auditor's findings alone.
bool TevtExpRiscoDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    ClearStringList(Inconsistencias());
    FClassAud_TExpRisc->LoadClass(this, CodigoColaborador());
    FClassAud_TExpRisc->ProcessaInconformidades(Inconsistencias());
    return Inconsistencias()->Count() > 0;
}

// ---- getters of the entry ----

int TevtExpRiscoDorva::GetLancPPP() {
    return Inteiro(FSQLPPP, "BDCHAVE");
}
int TevtExpRiscoDorva::GetCodCol() {
    return Inteiro(FSQLPPP, "BDCODCOL");
}
int TevtExpRiscoDorva::GetCodCateg() {
    return Inteiro(FSQLPPP, "BDCATEGORIAESOCIAL");
}
int TevtExpRiscoDorva::GetCodOcorrencia() {
    if (!FSQLPPP) return 0;
    const int w = Inteiro(FSQLPPP, "BDOCORRENCIACOL");
    // A stored 0 is reported as 9, which leaves the result 0 free for "not loaded or out of
    // range": 4 stays 4, 12 gives 0.
    if (w == 0) return 9;
    return w >= 1 && w <= 8 ? w : 0;
}
std::string TevtExpRiscoDorva::GetCPFTrab() {
    return fSohNumeros(Texto(FSQLPPP, "BDCPFCOL"));
}
std::string TevtExpRiscoDorva::GetNisTrab() {
    return fSohNumeros(Texto(FSQLPPP, "BDPISCOL"));
}
std::string TevtExpRiscoDorva::GetMatricula() {
    return Trim(Texto(FSQLPPP, "BDMATRICULA"));
}
TDateTime TevtExpRiscoDorva::GetDtAdm() {
    return Data(FSQLPPP, "BDDATAADMCOL");
}
TDateTime TevtExpRiscoDorva::GetDtAdmContrato() {
    return Data(FSQLPPP, "BDDATAADMCONTRATO");
}
TDateTime TevtExpRiscoDorva::GetIniCondicao() {
    // Before the query exists the SST start stands in for the date; afterwards this is the entry's
    // own date, not moved forward as in GetDtIniCondicao.
    if (!FSQLPPP) return DateOf(FDadosEmpresa->BDDATAINISST);
    return Data(FSQLPPP, "BDDATAINI");
}
TDateTime TevtExpRiscoDorva::GetDtIniCondicao() {
    if (!FSQLPPP) return 0;
    const TDateTime wIni = Data(FSQLPPP, "BDDATAINI");
    const TDateTime wSST = DateOf(FDadosEmpresa->BDDATAINISST);
    // The later of the two dates is sent, so nothing is declared from before the SST start: an
    // entry from 05/03/2020 with a start of 10/01/2022 gives 10/01/2022, one from 01/06/2023 keeps
    // its date.
    return wSST > wIni ? wSST : wIni;
}
int TevtExpRiscoDorva::GetLocalAmb() {
    return Inteiro(FSQLPPP, "BDLOCALTRAB");
}
std::string TevtExpRiscoDorva::GetDscSetor() {
    return Texto(FSQLPPP, "BDDESCSETOR");
}
std::string TevtExpRiscoDorva::GetNomeTomador() {
    return Texto(FSQLPPP, "BDNOMETOM");
}
std::string TevtExpRiscoDorva::GetDscAtivDes() {
    return Texto(FSQLPPP, "BDDESCATI");
}
std::string TevtExpRiscoDorva::GetObservacoes() {
    return Texto(FSQLPPP, "BDOBSERVACOES");
}
int TevtExpRiscoDorva::GetTpInscReg() {
    // Type 3 belongs to the CAEPF. GetNrInscReg uses the same condition, so that type and number
    // describe the same document.
    if (GetLocalAmb() == 1 && !fSohNumeros(Texto(FSQLPPP, "BDDOCAUXILIARCAEPF")).empty()) return 3;
    return GetTipoInscricaoEmpregador(Texto(FSQLPPP, "BDINSCREG"));
}
std::string TevtExpRiscoDorva::GetNrInscReg() {
    const std::string wCaepf = fSohNumeros(Texto(FSQLPPP, "BDDOCAUXILIARCAEPF"));
    // The CAEPF replaces the CNPJ only at the company's own place; at a customer's place the
    // customer's number is kept.
    if (GetLocalAmb() == 1 && !wCaepf.empty()) return wCaepf;
    return fSohNumeros(Texto(FSQLPPP, "BDINSCREG"));
}

// ---- getters of the current agent ----

int TevtExpRiscoDorva::GetOrdemAgNoc() {
    return Inteiro(FSQLPPPEPCEPI, "BDORDEM");
}
std::string TevtExpRiscoDorva::GetCodAgNoc() {
    return Trim(Texto(FSQLPPPEPCEPI, "BDCODAG"));
}
std::string TevtExpRiscoDorva::GetDscAgNoc() {
    return Texto(FSQLPPPEPCEPI, "BDOBSERVACAO");
}
int TevtExpRiscoDorva::GetTpAval() {
    // The default of -1 keeps a missing criterion apart from 0, which MontaXML sends as a value.
    return Inteiro(FSQLPPPEPCEPI, "BDTIPOAVALIACAO", -1);
}
std::string TevtExpRiscoDorva::GetIntConc() {
    return Trim(Texto(FSQLPPPEPCEPI, "BDINTENSIDADE"));
}
std::string TevtExpRiscoDorva::GetLimTol() {
    return Trim(Texto(FSQLPPPEPCEPI, "BDTOLERANCIA"));
}
int TevtExpRiscoDorva::GetUnMed() {
    return Inteiro(FSQLPPPEPCEPI, "BDCODUNI");
}
std::string TevtExpRiscoDorva::GetTecMedicao() {
    return Trim(Texto(FSQLPPPEPCEPI, "BDTECNICAUTIL"));
}
std::string TevtExpRiscoDorva::GetNrProcJud() {
    return Trim(Texto(FSQLPPPEPCEPI, "BDNUMPROCESSO"));
}
int TevtExpRiscoDorva::GetUtilizEPC() {
    TField* f = Campo(FSQLPPPEPCEPI, "BDUTILIZAEPC");
    // The column is one higher than the document's code: 1, 2 and 3 become 0, 1 and 2. Null and a
    // stored 0 both end as -1, "not answered".
    return f == nullptr || f->IsNull() ? -1 : f->AsInteger() - 1;
}
int TevtExpRiscoDorva::GetUtilizEPI() {
    const int w = Inteiro(FSQLPPPEPCEPI, "BDUTILIZAEPI", 0);
    // The same shift as for the EPC, with 0 or less read as unanswered.
    return w > 0 ? w - 1 : -1;
}
int TevtExpRiscoDorva::GetUtiEPCaud() {
    // The auditor gets the stored value without the shift, so it can tell an unanswered 0 from -1,
    // where no query exists.
    return FSQLPPPEPCEPI ? Inteiro(FSQLPPPEPCEPI, "BDUTILIZAEPC", 0) : -1;
}
int TevtExpRiscoDorva::GetUtiEPIaud() {
    return FSQLPPPEPCEPI ? Inteiro(FSQLPPPEPCEPI, "BDUTILIZAEPI", 0) : -1;
}
std::string TevtExpRiscoDorva::GetEficEPC() {
    const int w = GetEficEPCInt();
    switch (w) {
        // No value gives an empty text, which MontaXML leaves out of the document.
        case -1:
            return "";
        case 0:
            return "Não informado";
        case 1:
            return "S";
        case 2:
            return "N";
        default:
            return "Inválido";
    }
}
int TevtExpRiscoDorva::GetEficEPCInt() {
    return Inteiro(FSQLPPPEPCEPI, "BDEPCEFICAZES", -1);
}
std::string TevtExpRiscoDorva::GetEficEPI() {
    // The missing query is tested here because the read below defaults to 0, which would otherwise
    // report "Não informado" for an entry that is not loaded.
    if (!FSQLPPPEPCEPI) return "";
    switch (Inteiro(FSQLPPPEPCEPI, "BDEPIEFICAZES", 0)) {
        case 0:
            return "Não informado";
        case 1:
            return "S";
        case 2:
            return "N";
        default:
            return "Inválido";
    }
}

// ---- equipment, requirements, responsible persons ----

std::string TevtExpRiscoDorva::GetDocAval() {
    // Reads the current equipment row, so it depends on where the loop in MontaXML has placed the
    // cursor.
    return Trim(Texto(FSQLPPPEPI, "BDDOCUMENTO"));
}
std::string TevtExpRiscoDorva::GetDscEPI() {
    return Texto(FSQLPPPEPI, "BDDESCRICAO");
}
std::string TevtExpRiscoDorva::GetMedProtecao() {
    // This getter and the five after it read the current requirements row; MontaXML must find the
    // agent's row by BDORDEM before calling them.
    return SimNao(FSQLPPPREQEPI, "BDPROTCOLETIVA");
}
std::string TevtExpRiscoDorva::GetCondFuncto() {
    return SimNao(FSQLPPPREQEPI, "BDCONDFUNC");
}
std::string TevtExpRiscoDorva::GetUsoInint() {
    return SimNao(FSQLPPPREQEPI, "BDUSOININTERRUPTO");
}
std::string TevtExpRiscoDorva::GetPrzValid() {
    return SimNao(FSQLPPPREQEPI, "BDPRAZOVALIDADE");
}
std::string TevtExpRiscoDorva::GetPeriodicTroca() {
    return SimNao(FSQLPPPREQEPI, "BDPERIODICTROCA");
}
std::string TevtExpRiscoDorva::GetHigienizacao() {
    return SimNao(FSQLPPPREQEPI, "BDHIGIENIZACAO");
}
std::string TevtExpRiscoDorva::GetCPFResp() {
    // Type 0 is a doctor and 1 a partner of the company; their numbers come from different tables.
    switch (Inteiro(FSQLPPPRESP, "BDTIPORESPONSAVEL")) {
        case 0:
            return fSohNumeros(Texto(FSQLPPPRESP, "BDCPFMED"));
        case 1:
            return fSohNumeros(Texto(FSQLPPPRESP, "BDCGCCEISOC"));
        default:
            return "";
    }
}
int TevtExpRiscoDorva::GetIdeOC() {
    // Tested first because 0 is a real value of both columns below: a closed query must not pass
    // for a doctor of council 0.
    if (!Aberta(FSQLPPPRESP)) return 0;
    // A responsible person who is not a doctor goes under 9, the code that GetDscOC describes.
    if (Inteiro(FSQLPPPRESP, "BDTIPORESPONSAVEL") != 0) return 9;
    // Stored councils 0, 3 and 4 become 1, 4 and 9. Another value gives 0, and MontaXML then sends
    // the person with the CPF alone.
    switch (Inteiro(FSQLPPPRESP, "BDORGAOCLASSE")) {
        case 0:
            return 1;
        case 3:
            return 4;
        case 4:
            return 9;
        default:
            return 0;
    }
}
std::string TevtExpRiscoDorva::GetDscOC() {
    if (!Aberta(FSQLPPPRESP)) return "";
    // Council 4 carries its own description, and it is looked at before the type of person.
    if (Inteiro(FSQLPPPRESP, "BDORGAOCLASSE") == 4) return Texto(FSQLPPPRESP, "BDDESCORGAOCLASSE");
    return Inteiro(FSQLPPPRESP, "BDTIPORESPONSAVEL") == 1 ? "CPF" : "";
}
std::string TevtExpRiscoDorva::GetNrOC() {
    // The partner has no council number, so the personal document takes its place, matching the
    // "CPF" given by GetDscOC.
    return Inteiro(FSQLPPPRESP, "BDTIPORESPONSAVEL") != 0 ? Texto(FSQLPPPRESP, "BDCGCCEISOC")
                                                          : Texto(FSQLPPPRESP, "BDNUMMED");
}
std::string TevtExpRiscoDorva::GetUFOC() {
    return Inteiro(FSQLPPPRESP, "BDTIPORESPONSAVEL") != 0 ? Texto(FSQLPPPRESP, "SIGLAUFSOC")
                                                          : Texto(FSQLPPPRESP, "BDSIGLAUF");
}

int TevtExpRiscoDorva::GetIndRetif() {
    return FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT ? 2 : 1;
}
std::string TevtExpRiscoDorva::GetNrRecibo() {
    return FEventoVincAtual != nullptr ? FEventoVincAtual->BDRECIBO : "";
}

std::string TevtExpRiscoDorva::RetornaSemEnterTab(const std::string& prCampo) const {
    // Used before the queries are opened, it returns an empty text whatever was passed in.
    if (!FSQLPPP) return "";
    std::string w;
    w.reserve(prCampo.size());
    for (size_t i = 0; i < prCampo.size(); ++i) {
        if (prCampo[i] == '\r') {
            // A line break of two characters becomes one blank, so the words on both sides stay
            // apart: "a\r\nb" gives "a b". A carriage return on its own is dropped, and other
            // characters are copied as they are. The length test protects a text that ends in a
            // carriage return.
            if (i + 1 < prCampo.size() && prCampo[i + 1] == '\n') {
                w += ' ';
                // Steps over the line feed, which the blank has already replaced.
                ++i;
            }
            continue;
        }
        w += prCampo[i];
    }
    return w;
}

// ---- document ----

std::string TevtExpRiscoDorva::GerarXML_eSocial_1_2() {
    TevtPadraoQDR::GerarXML_eSocial_1_2();
    // The run cycle checks the text and rebuilds it; a document that stays refused is never stored.
    return MontaXML();
}

// Assembles the document by moving the agent, equipment, requirement and responsible queries
// itself. They are used without a null test, so SetSQLEvento must have opened them first.
std::string TevtExpRiscoDorva::MontaXML() {
    auto wDoc = Uevtexprisco_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtExpRisco();
    PreencheCabecalho(*this, *e);

    auto* vin = e->Get_IdeVinculo();
    vin->Set_CpfTrab(GetCPFTrab());
    const std::string wMatricula = GetMatricula();
    // Either the registration number or the category identifies the worker, not both.
    if (!wMatricula.empty())
        vin->Set_Matricula(wMatricula);
    else
        vin->Set_CodCateg(GetCodCateg());

    auto* info = e->Get_InfoExpRisco();
    info->Set_DtIniCondicao(GetDataToString(GetDtIniCondicao()));

    auto* amb = info->Get_InfoAmb()->Add();
    amb->Set_LocalAmb(GetLocalAmb());
    // Without a sector the customer's name takes its place; if both are empty the element is left
    // out.
    const std::string wSetor = GetDscSetor().empty() ? GetNomeTomador() : GetDscSetor();
    if (!wSetor.empty()) amb->Set_DscSetor(RetornaSemEnterTab(wSetor));
    amb->Set_TpInsc(GetTpInscReg());
    amb->Set_NrInsc(GetNrInscReg());

    info->Get_InfoAtiv()->Set_DscAtivDes(RetornaSemEnterTab(GetDscAtivDes()));

    // This is the query the agent getters read, so moving it in the loop changes what they return.
    TSQLMGR& ag = *FSQLPPPEPCEPI;
    for (ag.First(); !ag.Eof(); ag.Next()) {
        auto* a = info->Get_AgNoc()->Add();
        const std::string wCodigo = GetCodAgNoc();
        a->Set_CodAgNoc(wCodigo);
        // Absence of agents has no description, measurement or protection to report.
        if (wCodigo == cAusenciaAgente) continue;
        const std::string wDsc = RetornaSemEnterTab(GetDscAgNoc());
        // For the codes in AgenteGenerico the element is sent even when empty.
        if (!wDsc.empty() || AgenteGenerico(wCodigo)) a->Set_DscAgNoc(wDsc);
        const int wTpAval = GetTpAval();
        // Elements the entry leaves out (-1, empty) are left out of the document too.
        if (wTpAval >= 0) a->Set_TpAval(wTpAval);
        // Intensity, limit, unit and technique go only with criterion 1; values left in an entry
        // with another criterion are not sent.
        if (wTpAval == 1) {
            if (!GetIntConc().empty()) a->Set_IntConc(GetIntConc());
            if (!GetLimTol().empty()) a->Set_LimTol(GetLimTol());
            if (GetUnMed() > 0) a->Set_UnMed(GetUnMed());
            if (!GetTecMedicao().empty()) a->Set_TecMedicao(GetTecMedicao());
        }
        // The case number is tied to this single agent code.
        if (wCodigo == "05.01.001" && !GetNrProcJud().empty()) a->Set_NrProcJud(GetNrProcJud());

        const int wEPC = GetUtilizEPC();
        const int wEPI = GetUtilizEPI();
        // The protection group needs its EPC answer: without one it is left out (the audit says why).
        if (wEPC < 0) continue;
        auto* ee = a->Get_EpcEpi();
        ee->Set_UtilizEPC(wEPC);
        if (wEPC == 2 && !GetEficEPC().empty()) ee->Set_EficEpc(GetEficEPC());
        if (wEPI >= 0) ee->Set_UtilizEPI(wEPI);
        // The efficacy is sent only when equipment is used (2); with 0 or 1 there is nothing to
        // judge.
        if (wEPI == 2) ee->Set_EficEpi(GetEficEPI());
        const int wOrdem = GetOrdemAgNoc();
        if (FSQLPPPEPI->SearchKey("BDORDEM", {Variant(wOrdem)})) {
            // The search stands on the agent's first equipment row. With rows of order 1, 1, 2,
            // agent 1 adds two items and stops at the third. Testing the end first avoids reading
            // a field past the last row.
            for (; !FSQLPPPEPI->Eof() && FSQLPPPEPI->FN("BDORDEM").AsInteger() == wOrdem; FSQLPPPEPI->Next()) {
                auto* epi = ee->Get_Epi()->Add();
                if (!GetDocAval().empty()) epi->Set_DocAval(GetDocAval());
            }
        }
        // The requirements matter only when equipment is used; if the entry has no row for this
        // agent, the group is left out instead of being filled with "N".
        if (wEPI == 2 && FSQLPPPREQEPI->SearchKey("BDORDEM", {Variant(wOrdem)})) {
            auto* c = ee->Get_EpiCompl();
            c->Set_MedProtecao(GetMedProtecao());
            c->Set_CondFuncto(GetCondFuncto());
            c->Set_UsoInint(GetUsoInint());
            c->Set_PrzValid(GetPrzValid());
            c->Set_PeriodicTroca(GetPeriodicTroca());
            c->Set_Higienizacao(GetHigienizacao());
        }
    }
    // The last agent decides whether the council data of the responsible persons go.
    std::string wUltimoAgente;
    // Done after the loop, since it moves the same cursor. An entry without agents leaves the code
    // empty, and the council data may then go.
    if (!ag.IsEmpty()) {
        ag.Last();
        wUltimoAgente = GetCodAgNoc();
    }

    TSQLMGR& r = *FSQLPPPRESP;
    for (r.First(); !r.Eof(); r.Next()) {
        auto* resp = info->Get_RespReg()->Add();
        resp->Set_CpfResp(GetCPFResp());
        const int wIdeOC = GetIdeOC();
        // The CPF is already set, so the person is kept and only the council data are skipped.
        if (wIdeOC == 0 || wUltimoAgente == cAusenciaAgente) continue;
        resp->Set_IdeOC(wIdeOC);
        // A description is needed only for 9; the other councils are known by their code.
        if (wIdeOC == 9 && !GetDscOC().empty()) resp->Set_DscOC(GetDscOC());
        if (!Trim(GetNrOC()).empty()) resp->Set_NrOC(Trim(GetNrOC()));
        if (!GetUFOC().empty()) resp->Set_UfOC(GetUFOC());
    }

    // Trimmed just for the test: blanks alone do not create the group, but a real text keeps its
    // outer blanks.
    if (!Trim(GetObservacoes()).empty()) info->Get_Obs()->Set_ObsCompl(RetornaSemEnterTab(GetObservacoes()));
    return wDoc->GetXMLComDeclaracao();
}
