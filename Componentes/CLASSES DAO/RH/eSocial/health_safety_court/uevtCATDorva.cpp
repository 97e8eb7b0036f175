// Generator of the work-accident communication (S-2210).
#include "uevtCATDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtcat_1_2.h"
#include "uArquivoEventosGeradores.h"
#include "uCamposConsultaSST.h"
#include "uKRH_ESOCIAL_INCONFORMIDADESDBMGR.h"
#include "uOpcaoEnvioSST.h"
#include "uevtDadosColCon.h"
#include "uevtDadosEmpresa.h"
#include "uevtDadosEventoVinc.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

using CamposConsultaSST::Aberta;
using CamposConsultaSST::Campo;
using CamposConsultaSST::Data;
using CamposConsultaSST::Inteiro;
using CamposConsultaSST::Texto;

const char* const cDescricao = "S-2210 - Comunicação de Acidente de Trabalho";

// tpCat 1 initial, 2 reopening, 3 death notice; tpAcid 1 typical, 3 commuting.
constexpr int cCatReabertura = 2;
// These constants compare with what GetTpAcid returns, not with the stored column: BDTIPOAFAST is
// one lower, so a stored 0 is typical and a stored 2 is commuting.
constexpr int cAcidTipico = 1;
constexpr int cAcidTrajeto = 3;
// tpLocal 1 the employer's establishment, 2 abroad, 3 a third party's establishment.
constexpr int cLocalEstabEmpregador = 1;
// The place constants hold values returned by GetTpLocal, after its mapping. A stored 6 means
// abroad here and a stored 2 means a third party's establishment, so comparing them with the raw
// BDLOCALACIDENTE would pick the wrong branch.
constexpr int cLocalExterior = 2;
constexpr int cLocalEstabTerceiro = 3;

// A code column kept as text: 0 when empty or not a number.
int CodigoNumerico(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    // Trimmed first, so that padding in the column does not make a valid code look non-numeric.
    // Leading zeros are lost in the conversion: "0012" gives 12.
    const std::string w = Trim(Texto(q, prCampo));
    // The nine-digit limit keeps std::stoi from throwing: 999999999 still fits a 32-bit int, while
    // a ten-digit text may not. A sign, dot or inner blank also gives 0, which MontaXML treats as
    // "no code".
    if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos || w.size() > 9) return 0;
    return std::stoi(w);
}

// A time column as "hhmm"; empty when null.
std::string Hora(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    // A null field pointer and a null column both end as an empty text, which lets the callers
    // leave the element out instead of sending midnight.
    TField* f = Campo(q, prCampo);
    if (f == nullptr || f->IsNull()) return "";
    // In this format "nn" stands for the minutes, so 14:05 becomes "1405".
    return FormatDateTime("hhnn", f->AsDateTime());
}

std::string SimNao(const std::unique_ptr<TSQLMGR>& q, const char* prCampo) {
    // These flags are stored as words. Whatever is not TRUE, ignoring case and blanks, counts as
    // "N", so the element gets an answer even from an empty column.
    return UpperCase(Trim(Texto(q, prCampo))) == "TRUE" ? "S" : "N";
}

std::string SemPontos(const std::string& s) {
    return TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(Trim(s));
}

}  // namespace

TevtCATDorva::TevtCATDorva(TComponent* AOwner) : TevtSSTDorva(AOwner, taesS2210CAT, cDescricao) {
    // The auditor receives this generator and reads the entry through its getters, so its findings
    // and the document come from the same values.
    FClassAud_TCATDorva = std::make_unique<TaudCATDorva>(this, SCriptInconformidades());
}

TevtCATDorva::~TevtCATDorva() {
    // The host's findings list is the caller's; the auditor goes with the generator.
    FInconformidade = nullptr;
    // Released here, while the queries and the base part it can reach through the generator still
    // exist.
    FClassAud_TCATDorva.reset();
}

std::string TevtCATDorva::GetInfoChave() {
    // The key is that of the current row, set in BeforeExecuteColCon, so two entries of one worker
    // get different texts: registration 123 with entry 45 gives "_123_45".
    return "_" + FDadosColaborador->BDMATRICULA + "_" + std::to_string(FChaveCAT);
}

// ---- rows ----

std::string TevtCATDorva::GetSqlColCon(bool prDemitidos) {
    // The key the caller gave (not one this class set for an earlier row) filters the run.
    if (FChaveCAT != FChaveCATAtribuida) FChaveCATChamador = FChaveCAT;
    // Puts back the caller's filter after a run has overwritten the key with its rows. If the
    // caller gave 0 and the last row was 12, both FChaveCAT and FChaveCATAtribuida hold 12, the
    // caller's 0 is kept, and the next run again covers more than entry 12.
    FChaveCAT = FChaveCATChamador;
    // No row has been loaded yet for this run. The -1 makes a key that the caller sets from now on
    // differ from the remembered one, and so count as the caller's.
    FChaveCATAtribuida = -1;

    // The alias BDCHAVECATROW is the name BeforeExecuteColCon reads the key by; the two must
    // change together.
    std::string wSql = SelectColConComEntradas(prDemitidos, "CAT.BDCHAVE as BDCHAVECATROW", "KRH_EMP_TCAT CAT", "CAT");
    // A neutral condition, so that the filters below can be appended with "and" in whatever
    // combination applies.
    wSql += " where 1 = 1";
    if (FChaveCATChamador != 0) {
        // With an explicit key neither the stored-event test nor the date limit is added, which is
        // what allows an entry to be sent again.
        wSql += " and CAT.BDCHAVE = " + IntSQL(FChaveCATChamador);
    } else if (!ProcessoAuditor()) {
        // An entry whose event is stored goes again only by its key; an audit sees every entry.
        ArquivoEventos::TSubselectEvento wDaCAT;
        // Only the type is set here; the company, worker and entry are tied to the outer row by
        // the column pairs passed to ExisteSQL.
        wDaCAT.Tipo = taesS2210CAT;
        wSql += " and not " + ArquivoEventos::ExisteSQL(wDaCAT, {{"BDCODEMP", "CAT.BDCODEMP"},
                                                                 {"BDCODCOL", "CAT.BDCODCOL"},
                                                                 {"BDCHAVECAT", "CAT.BDCHAVE"}});
        // The limit is the last day of the event's month: an event date of 10/03/2024 lets in
        // accidents up to 31/03/2024. Entries without an accident date stay in, so that they reach
        // the audit instead of vanishing from the run.
        if (FDataEvento > 0)
            wSql += " and (CAT.BDDATAACIDENTE is null or CAT.BDDATAACIDENTE <= " +
                    DataSQL(DateOf(TDateTime_QDR::GetDataUltimoDia(FDataEvento))) + ")";
    }
    // An initial CAT before the reopening that points to it.
    return wSql + " order by X.BDCODEMP, X.BDCODCOL, CAT.BDTIPOCAT, CAT.BDCHAVE";
}

// Moves the generator to the next accident entry. The key taken here is bound by the queries of
// SetSQLEvento and used in GetInfoChave and GetSelectPosteriores, so it must be set before those
// are called for the row.
void TevtCATDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    FChaveCAT = prDao->FN("BDCHAVECATROW").AsInteger();
    // The copy marks the key as set by this class; without it GetSqlColCon would take the last
    // row's key for a filter of the caller and narrow the next run to that entry.
    FChaveCATAtribuida = FChaveCAT;
}

std::string TevtCATDorva::GetSelectPosteriores() {
    // The search for other events is tied to this accident entry, so another accident of the same
    // worker does not get in the way.
    return SelectPosterioresDaChave("BDCHAVECAT", FChaveCAT);
}

// Opens one query of the current entry and hands its ownership to the caller. The parameters are
// bound by position, so a statement passed here needs three question marks in the order company,
// worker, entry key.
std::unique_ptr<TSQLMGR> TevtCATDorva::NovaConsulta(const std::string& prSQL, int prReferencia) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The reference period goes in before the statement and its parameters are given.
    q->SetCompentencia(prReferencia);
    q->CommandTextParams(
        prSQL, {Variant(FDadosEmpresa->BDCODEMP), Variant(FDadosColaborador->BDCODCOL), Variant(FChaveCAT)}, eaNone);
    return q;
}

void TevtCATDorva::SetSQLEvento() {
    TevtPadraoQDR::SetSQLEvento();
    // The three old queries go before a new one is opened, so a failure halfway cannot leave the
    // getters mixing rows of the former entry with those of the new one.
    FSQLCAT.reset();
    FSQLCATPAtingidas.reset();
    FSQLCATAgtCausador.reset();
    // The receipt of the integrated CAT an entry reopens.
    ArquivoEventos::TSubselectEvento wOrigemIntegrada;
    wOrigemIntegrada.Tipo = taesS2210CAT;
    // An original that was generated or sent but not integrated gives no receipt here, and
    // MontaXML then leaves out the reference to it.
    wOrigemIntegrada.Status = {TStatusEvento::seIntegrado};
    // Everything but the body parts and agents comes from this one query. The certificate is left
    // joined and sorted by BDORDEM, so an entry with several certificates gives several rows and
    // the getters read the first, while an entry with none still gives a row with null certificate
    // columns. The other lookups are left joins too: a missing doctor, city or union empties its
    // columns but does not hide the accident.
    FSQLCAT = NovaConsulta(
        "select CAT.BDCODCOL, CAT.BDEMITENTE, CAT.BDCHAVE, CAT.BDDATAACIDENTE, CAT.BDDATAULTIMODIA, "
        "CAT.BDHORAACIDENTE, CAT.BDTIPOCAT, CAT.BDTIPOAFAST, CAT.BDDATAOBITO, CAT.BDINICIATIVA, CAT.BDDESCACIDENTE, "
        "CAT.BDLOCALACIDENTE, CAT.BDESPLOCALACIDENTE, CAT.BDLOGRADLOCACID, CAT.BDENDLOCACID, CAT.BDNUMLOCACID, "
        "CAT.BDMEDASSI, CAT.BDDPNCOL, CAT.BDCODPOST, CAT.BDHRSTRABANTESACID, CAT.BDCATORIGEM, CAT.BDCEPCAT, "
        "CAT.BDCOMPLCAT, CAT.BDBAICAT, coalesce(CAT.BDHOUVEOBITO, 'FALSE') as BDHOUVEOBITO, "
        "coalesce(CAT.BDREGPOLICIAL, 'FALSE') as BDREGPOLICIAL, coalesce(CAT.BDAFASTAMENTO, 'FALSE') as "
        "BDAFASTAMENTO, COLCON.BDCPFCOL, case when FGTS.BDCATEGORIAESOCIAL in (901, 401) or "
        "coalesce(COLCON.BDCONTRCOL, 0) <> 0 then COLCON.BDMATRICULASEMVINC else COLCON.BDMATRICULA end as "
        "BDMATRICULA, DOCREF.BDPISCOL, FGTS.BDCATEGORIAESOCIAL, ACT.BDCODACIDTRABESOC, SIT.BDCODSITGERESOC, "
        "LOGR.BDSIGLALOGR, CID.BDCODIBGE as BDCIDCAT, UFC.BDSIGLAUF as BDUFCAT, PAIS.BDCODFED as BDPAISCAT, "
        "SIND.BDCNPJSINTRAB, ATE.BDCODCNES, ATE.BDDTATEND, ATE.BDHORAATEND, ATE.BDDIASTRAT, ATE.BDDESCLESAO, "
        "ATE.BDDIAGNOSTICO, ATE.BDOBSERVACAO, coalesce(ATE.BDINDINTERN, 'FALSE') as BDINDINTERN, ATE.BDORDEM as "
        "BDVALIDAATEST, NAT.BDCODNATLESAOESOC, DOE.BDCODTCID, MED.BDNOMMED, MED.BDORGAOCLASSE, MED.BDNUMMED, "
        "MED.BDCPFMED, UFM.BDSIGLAUF as BDUFMED, ORIG.BDDATAACIDENTE as BDDTCATORIGEM, ORIG.BDHORAACIDENTE as "
        "BDHORAACIDENTEORIGEM, " +
            ArquivoEventos::DaNovaSQL(
                "BDRECIBO", wOrigemIntegrada,
                {{"BDCODEMP", "CAT.BDCODEMP"}, {"BDCODCOL", "CAT.BDCODCOL"}, {"BDCHAVECAT", "ORIG.BDCHAVE"}}) +
            " as BDRECIBOCATORIGEM, case CAT.BDEMITENTE "
            "when 0 then EMP.BDCNPJEMP when 1 then SIND.BDCNPJSINTRAB when 2 then MEDA.BDCPFMED when 3 then "
            "DOC.BDCPFCOL when 5 then DEP.BDCPFDPN when 4 then AUT.BDCNPJAUTPUB end as BDINSCREG, "
            "EMP.BDDOCAUXILIARCAEPF, (select first 1 CC.BDCNPJTOM from KRHF_EMP_TPREPFN P join KRH_BASE_TCUSTOM CC on "
            "CC.BDCODCENTRO = P.BDCODCENTRO and CC.BDCODTPCC = P.BDCODTPCC where P.BDCODEMP = CAT.BDCODEMP and "
            "P.BDCODCOL = CAT.BDCODCOL and P.BDDATAENTRADA <= CAT.BDDATAACIDENTE order by P.BDDATAENTRADA desc) as "
            "BDCNPJCONT from KRH_EMP_TCAT CAT left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = CAT.BDCODEMP and "
            "COLCON.BDCODCOL = CAT.BDCODCOL left join VW_KRH_EMP_TCOLCON_DOCREF DOCREF on DOCREF.BDCODEMP = "
            "CAT.BDCODEMP and DOCREF.BDCODCOL = CAT.BDCODCOL left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on "
            "FGTS.BDCODEMP = CAT.BDCODEMP and FGTS.BDCODCOL = CAT.BDCODCOL left join KRH_EMP_TCOLCON_DOC DOC on "
            "DOC.BDCODEMP = CAT.BDCODEMP and DOC.BDCODCOL = CAT.BDCODCOL left join TCAT_ACIDTRAB ACT on "
            "ACT.BDCODACIDTRAB = CAT.BDCODACIDTRAB left join TCAT_SITGERACTRAB SIT on SIT.BDCODSITGER = "
            "CAT.BDCODSITGER left join TLOGRADOURO LOGR on upper(LOGR.BDDESCLOGR) = upper(CAT.BDLOGRADLOCACID) left "
            "join TCIDADE CID on CID.BDCODCID = CAT.BDCODCID left join TUF UFC on UFC.BDCODUF = CID.BDCODUF left join "
            "TPAIS PAIS on PAIS.BDCODPAIS = CID.BDCODPAIS left join KRH_EMP_TCOL_VINC VINC on VINC.BDCODEMP = "
            "CAT.BDCODEMP and VINC.BDCODCOL = CAT.BDCODCOL and VINC.BDREFCOL = (select max(V.BDREFCOL) from "
            "KRH_EMP_TCOL_VINC V where V.BDCODEMP = CAT.BDCODEMP and V.BDCODCOL = CAT.BDCODCOL) left join "
            "KRH_BASE_TSINDTRAB SIND on SIND.BDCODSINTRAB = VINC.BDCODSINTRAB left join KRH_EMP_TCAT_ATESTADO ATE on "
            "ATE.BDCODEMP = CAT.BDCODEMP and ATE.BDCODCOL = CAT.BDCODCOL and ATE.BDCHAVE = CAT.BDCHAVE left join "
            "TCAT_NATLESAO NAT on NAT.BDCODNATLESAO = ATE.BDCODNATLESAO left join KRH_BASE_TDOENCAS DOE on "
            "DOE.BDCODDOE = ATE.BDCODDOE left join KRH_BASE_TMEDICOS MED on MED.BDCODMED = ATE.BDCODMED left join TUF "
            "UFM on UFM.BDCODUF = MED.BDCODUF left join KRH_EMP_TCAT ORIG on ORIG.BDCODEMP = CAT.BDCODEMP and "
            "ORIG.BDCODCOL = CAT.BDCODCOL and ORIG.BDCHAVE = CAT.BDCATORIGEM left join KRH_BASE_TMEDICOS MEDA on "
            "MEDA.BDCODMED = CAT.BDMEDASSI left join KRH_EMP_TDEP DEP on DEP.BDCODEMP = CAT.BDCODEMP and "
            "DEP.BDCODCOL = CAT.BDCODCOL and DEP.BDCODDPN = CAT.BDDPNCOL left join KRH_BASE_TAUT_PUBLICA AUT on "
            "AUT.BDCODAUTPUB = CAT.BDCODAUTPUB left join TEMPRESAS EMP on EMP.BDCODEMP = CAT.BDCODEMP where "
            "CAT.BDCODEMP = ? and CAT.BDCODCOL = ? and CAT.BDCHAVE = ? order by ATE.BDORDEM",
        GetRefEvento());
    // The body-part and agent lists are read with the host's reference period, unlike the main
    // query, which uses that of the event.
    const int wRefHost = ContextoHost().WP_REFERENCIA;
    // The first row of each is the one sent; a second order keeps the choice stable.
    FSQLCATPAtingidas = NovaConsulta(
        "select T.BDCODPCORPOESOC, P.BDLATERALIDADE from KRH_EMP_TCAT_PATINGIDAS P join TCAT_PCORPOATINGIDA T on "
        "T.BDCODPCORPO = P.BDCODPCORPO where P.BDCODEMP = ? and P.BDCODCOL = ? and P.BDCHAVE = ? order by P.BDORDEM",
        wRefHost);
    // The inner join drops an agent whose code is not in the agent table, so a row found here has
    // a table entry behind it; BDORDEM decides which comes first.
    FSQLCATAgtCausador = NovaConsulta(
        "select T.BDCODAGCAUSAESOC from KRH_EMP_TCAT_AGCAUSADOR A join TCAT_AGENTECAUSADOR T on T.BDCODAGCAUSA = "
        "A.BDCODAGCAUSA where A.BDCODEMP = ? and A.BDCODCOL = ? and A.BDCHAVE = ? order by A.BDORDEM",
        wRefHost);
}

// ---- run cycle ----

std::string TevtCATDorva::MensagemAntesDaObrigatoriedade(TDateTime prDataObrigatoriedade) {
    // Kept apart from PodeExportar and static, so the same wording can be had without a loaded
    // entry; only the start date varies, written as day/month/year.
    return "Conforme orientação do ^eSocial, nas situações em que a data do acidente for anterior à data de "
           "obrigatoriedade do declarante ao envio do evento ^S-2210 (" +
           FormatDateTime("dd/mm/yyyy", prDataObrigatoriedade) +
           "), a informação de reabertura e/ou de óbito não deve ser prestada por meio deste evento e sim pelo "
           "^CATWeb, vinculando à ^CAT original.";
}

// The answer is built in steps: the inherited rules, the SST start, the presence of an entry, the
// company's send option and last the refusal of old reopenings and death notices. Each later step
// sees the result of the earlier ones.
bool TevtCATDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    bool wResultado = TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial);
    const TDateTime wInicioSST = DateOf(FDadosEmpresa->BDDATAINISST);
    // Without an SST start date every date passes.
    if (wResultado && Aberta(FSQLCAT)) wResultado = DentroDoInicioSST(true, "CAT " + std::to_string(FChaveCAT));
    // Without an open query there is no accident to send, so the inherited yes is withdrawn.
    if (wResultado) wResultado = Aberta(FSQLCAT);
    // The option is applied even when the answer is already no, and what it returns replaces that
    // answer.
    wResultado = TOpcaoEnvioSST::Aplicar(*this, taesS2210CAT, wResultado);
    // Placed after the send option so that the option cannot turn this refusal back into a yes.
    // The raw column is used: 0 is an initial CAT, so non-zero means a reopening or a death
    // notice.
    if (Aberta(FSQLCAT) && Inteiro(FSQLCAT, "BDTIPOCAT") != 0 && wInicioSST > 0) {
        // The entry's own accident date is tested. With an SST start of 10/01/2022, a reopening
        // dated 20/12/2021 shows the message and is refused; one dated 10/01/2022 passes, and so
        // does one without a date.
        const TDateTime wAcidente = Data(FSQLCAT, "BDDATAACIDENTE");
        if (wAcidente > 0 && wAcidente < wInicioSST) {
            DlgInfOk(MensagemAntesDaObrigatoriedade(wInicioSST));
            wResultado = false;
        }
    }
    return wResultado;
}

// Returns true when there are findings, not when the entry is valid.
bool TevtCATDorva::ValidaCampos(int prCadastro) {
    TevtPadraoQDR::ValidaCampos(prCadastro);
    // The list is cleared after the inherited call, so what is counted at the end comes from the
    // auditor alone.
    ClearStringList(Inconsistencias());
    // The auditor must be loaded with this generator and worker before it processes, because the
    // processing works on what was loaded.
    FClassAud_TCATDorva->LoadClass(this, CodigoColaborador());
    FClassAud_TCATDorva->ProcessaInconformidades(Inconsistencias());
    return Inconsistencias()->Count() > 0;
}

// Appends to the caller's list without clearing it. A part with code 123456789 and laterality 2
// becomes "123456789;2"; a code that is not numeric becomes 0.
void TevtCATDorva::GetPtAtingida(TStringList& prLista) {
    if (!FSQLCATPAtingidas || !FSQLCATPAtingidas->Active()) return;
    for (FSQLCATPAtingidas->First(); !FSQLCATPAtingidas->Eof(); FSQLCATPAtingidas->Next())
        prLista.Add(std::to_string(CodigoNumerico(FSQLCATPAtingidas, "BDCODPCORPOESOC")) + ";" +
                    std::to_string(Inteiro(FSQLCATPAtingidas, "BDLATERALIDADE")));
    // GetCodPtAtingida and GetLateralidade read the current row. Without this return to the first
    // one they would be left at the end of the query, and MontaXML would not send the first part.
    FSQLCATPAtingidas->First();
}

// Appends one code per agent and, like GetPtAtingida, walks the shared cursor, so the document
// must find it back on the first row.
void TevtCATDorva::GetAgCausador(TStringList& prLista) {
    if (!FSQLCATAgtCausador || !FSQLCATAgtCausador->Active()) return;
    for (FSQLCATAgtCausador->First(); !FSQLCATAgtCausador->Eof(); FSQLCATAgtCausador->Next())
        prLista.Add(std::to_string(CodigoNumerico(FSQLCATAgtCausador, "BDCODAGCAUSAESOC")));
    // Restores the row that GetCodAgCausador expects.
    FSQLCATAgtCausador->First();
}

// ---- getters ----

std::string TevtCATDorva::GetBairro() {
    return Texto(FSQLCAT, "BDBAICAT");
}
std::string TevtCATDorva::GetCEP() {
    // Only the digits are kept: "12345-678" becomes "12345678".
    return fSohNumeros(Texto(FSQLCAT, "BDCEPCAT"));
}
int TevtCATDorva::GetChaveCAT() {
    return Inteiro(FSQLCAT, "BDCHAVE");
}
// Gives the registration of the place for the document. An empty result, as for a place that is
// neither the employer's nor a third party's, makes MontaXML skip the registration group.
std::string TevtCATDorva::GetCNPJLocalAcid() {
    const int wLocal = GetTpLocal();
    if (wLocal == cLocalEstabEmpregador) {
        // For the employer's own place the CAEPF has priority, then the company's main document
        // and last its CNPJ; each is tested after cleaning, so a value made of blanks falls
        // through to the next.
        const std::string wCaepf = SemPontos(Texto(FSQLCAT, "BDDOCAUXILIARCAEPF"));
        if (!wCaepf.empty()) return wCaepf;
        const std::string wPrincipal = SemPontos(FDadosEmpresa->BDDOCPRINCIPAL);
        if (!wPrincipal.empty()) return wPrincipal;
        return SemPontos(FDadosEmpresa->BDCNPJEMP);
    }
    // The query takes the customer of the worker's latest assignment that began by the accident
    // date: with assignments from 01/02 and 01/05, an accident on 10/04 gets the customer of the
    // first.
    if (wLocal == cLocalEstabTerceiro) return SemPontos(Texto(FSQLCAT, "BDCNPJCONT"));
    return "";
}
int TevtCATDorva::GetCodAgCausador() {
    return CodigoNumerico(FSQLCATAgtCausador, "BDCODAGCAUSAESOC");
}
int TevtCATDorva::GetCodCateg() {
    // MontaXML sends the category only for a worker without a registration number.
    return Inteiro(FSQLCAT, "BDCATEGORIAESOCIAL");
}
std::string TevtCATDorva::GetCodCID() {
    return Trim(Texto(FSQLCAT, "BDCODTCID"));
}
std::string TevtCATDorva::GetCodCNES() {
    return Texto(FSQLCAT, "BDCODCNES");
}
int TevtCATDorva::GetCodCol() {
    return Inteiro(FSQLCAT, "BDCODCOL");
}
int TevtCATDorva::GetCodMunic() {
    return Inteiro(FSQLCAT, "BDCIDCAT");
}
std::string TevtCATDorva::GetCodPostal() {
    return Trim(Texto(FSQLCAT, "BDCODPOST"));
}
int TevtCATDorva::GetCodPtAtingida() {
    return CodigoNumerico(FSQLCATPAtingidas, "BDCODPCORPOESOC");
}
int TevtCATDorva::GetCodSitGeradora() {
    return CodigoNumerico(FSQLCAT, "BDCODSITGERESOC");
}
std::string TevtCATDorva::GetComplemento() {
    return Texto(FSQLCAT, "BDCOMPLCAT");
}
std::string TevtCATDorva::GetCPFTrab() {
    return SemPontos(Texto(FSQLCAT, "BDCPFCOL"));
}
int TevtCATDorva::GetDescLesao() {
    // Despite the name this is the numeric code of the injury's nature; the free text comes from
    // GetDscCompLesao.
    return CodigoNumerico(FSQLCAT, "BDCODNATLESAOESOC");
}
std::string TevtCATDorva::GetDiagProvavel() {
    return Texto(FSQLCAT, "BDDIAGNOSTICO");
}
std::string TevtCATDorva::GetDscCompLesao() {
    return Texto(FSQLCAT, "BDDESCLESAO");
}
std::string TevtCATDorva::GetDscLocal() {
    return Texto(FSQLCAT, "BDESPLOCALACIDENTE");
}
std::string TevtCATDorva::GetDscLograd() {
    return Texto(FSQLCAT, "BDENDLOCACID");
}
TDateTime TevtCATDorva::GetDtAcid() {
    // An entry that points to an original CAT reports the date of that accident. EnviaUltDiaTrab
    // and EnviaHrsTrabAntesAcid compare this same date with their limits.
    return GetValidaCATOrigem() ? Data(FSQLCAT, "BDDTCATORIGEM") : Data(FSQLCAT, "BDDATAACIDENTE");
}
TDateTime TevtCATDorva::GetDtAtendimento() {
    return Data(FSQLCAT, "BDDTATEND");
}
TDateTime TevtCATDorva::GetDtCatOrig() {
    return Data(FSQLCAT, "BDDTCATORIGEM");
}
TDateTime TevtCATDorva::GetDtObito() {
    return Data(FSQLCAT, "BDDATAOBITO");
}
int TevtCATDorva::GetDurTrat() {
    return Inteiro(FSQLCAT, "BDDIASTRAT");
}
std::string TevtCATDorva::GetHrAcid() {
    // A reopening reports the hour of the original accident, read through the join on BDCATORIGEM.
    return GetTpCat() == cCatReabertura ? Hora(FSQLCAT, "BDHORAACIDENTEORIGEM") : Hora(FSQLCAT, "BDHORAACIDENTE");
}
std::string TevtCATDorva::GetHrAtendimento() {
    return Hora(FSQLCAT, "BDHORAATEND");
}
std::string TevtCATDorva::GetHrsTrabAntesAcid() {
    if (!Aberta(FSQLCAT)) return "0000";
    const std::string w = Texto(FSQLCAT, "BDHRSTRABANTESACID");
    // The column is text with a separator at the third position, which is skipped: "08:30" gives
    // "0830", and seconds after it are ignored. A shorter text gives an empty result, and the
    // element is left out.
    return w.size() >= 5 ? w.substr(0, 2) + w.substr(3, 2) : "";
}
int TevtCATDorva::GetIdeOC() {
    // Translates the stored council into the code of the document: 0 becomes 1, 1 becomes 3 and 2
    // stays 2. Other values give 0, and no council is sent.
    switch (Inteiro(FSQLCAT, "BDORGAOCLASSE")) {
        case 0:
            // Zero is a real council here, so it must be told apart from a null column, as when no
            // doctor was joined; only a stored 0 gives 1.
            return Aberta(FSQLCAT) && !Campo(FSQLCAT, "BDORGAOCLASSE")->IsNull() ? 1 : 0;
        case 1:
            return 3;
        case 2:
            return 2;
        default:
            return 0;
    }
}
std::string TevtCATDorva::GetIndAfast() {
    return SimNao(FSQLCAT, "BDAFASTAMENTO");
}
std::string TevtCATDorva::GetIndCatObito() {
    return SimNao(FSQLCAT, "BDHOUVEOBITO");
}
std::string TevtCATDorva::GetIndComunPolicia() {
    return SimNao(FSQLCAT, "BDREGPOLICIAL");
}
std::string TevtCATDorva::GetIndInternacao() {
    return SimNao(FSQLCAT, "BDINDINTERN");
}
int TevtCATDorva::GetIndRetif() {
    // 2 marks a rectification and 1 an original; without a linked event it is an original.
    return FEventoVincAtual != nullptr && FEventoVincAtual->BDRETALT ? 2 : 1;
}
int TevtCATDorva::GetIniciativa() {
    // The column counts from 0 and the document from 1. The open test keeps an unloaded entry at 0
    // instead of turning it into 1, a valid answer.
    return Aberta(FSQLCAT) ? Inteiro(FSQLCAT, "BDINICIATIVA") + 1 : 0;
}
int TevtCATDorva::GetLateralidade() {
    return Inteiro(FSQLCATPAtingidas, "BDLATERALIDADE");
}
std::string TevtCATDorva::GetMatricula() {
    // The query has already chosen the number: categories 901 and 401, or a worker with non-zero
    // BDCONTRCOL, use BDMATRICULASEMVINC, the others BDMATRICULA.
    return Trim(Texto(FSQLCAT, "BDMATRICULA"));
}
std::string TevtCATDorva::GetNatJur() {
    return std::to_string(FDadosEmpresa->BDCODNATJUR);
}
std::string TevtCATDorva::GetNisTrab() {
    return SemPontos(Texto(FSQLCAT, "BDPISCOL"));
}
std::string TevtCATDorva::GetNmEmit() {
    return Trim(Texto(FSQLCAT, "BDNOMMED"));
}
std::string TevtCATDorva::GetNrCatOrig() {
    // Empty unless the original CAT has an integrated event, since the subselect accepts that
    // status alone.
    return Trim(Texto(FSQLCAT, "BDRECIBOCATORIGEM"));
}
std::string TevtCATDorva::GetNrInsc() {
    return SemPontos(FDadosEmpresa->BDCNPJEMP);
}
std::string TevtCATDorva::GetNrInscReg() {
    // The test must stay the same as in GetTpInscReg, or the type and the number would describe
    // different documents. The number is returned here as stored, with its punctuation.
    if (GetTpLocal() == cLocalEstabEmpregador && !SemPontos(Texto(FSQLCAT, "BDDOCAUXILIARCAEPF")).empty())
        return Texto(FSQLCAT, "BDDOCAUXILIARCAEPF");
    // BDEMITENTE picks the source in the query: 0 the company, 1 the union, 2 the doctor, 3 the
    // worker, 4 the public authority and 5 the dependant.
    return Texto(FSQLCAT, "BDINSCREG");
}
std::string TevtCATDorva::GetNrLograd() {
    const std::string w = Trim(Texto(FSQLCAT, "BDNUMLOCACID"));
    // MontaXML sends the number without testing it, so an address without one gets "S/N" here.
    return w.empty() ? "S/N" : w;
}
std::string TevtCATDorva::GetNrOC() {
    return Trim(Texto(FSQLCAT, "BDNUMMED"));
}
std::string TevtCATDorva::GetNrRecibo() {
    return FEventoVincAtual != nullptr ? FEventoVincAtual->BDRECIBO : "";
}
std::string TevtCATDorva::GetObservacao() {
    return Texto(FSQLCAT, "BDDESCACIDENTE");
}
std::string TevtCATDorva::GetObservacaoAte() {
    return Texto(FSQLCAT, "BDOBSERVACAO");
}
std::string TevtCATDorva::GetPais() {
    const std::string w = Trim(Texto(FSQLCAT, "BDPAISCAT"));
    // The country code is filled to three digits: "13" becomes "013". An empty code stays empty,
    // so that it is not sent as "000".
    return w.empty() ? "" : TString_QDR::GetPreencheEsquerda(w, 3, '0');
}
int TevtCATDorva::GetTpAcid() {
    return Aberta(FSQLCAT) ? Inteiro(FSQLCAT, "BDTIPOAFAST") + 1 : 0;
}
int TevtCATDorva::GetTpAmb() {
    return TevtPadraoQDR::GetTpAmb();
}
int TevtCATDorva::GetTpCat() {
    // A stored 0, 1 or 2 becomes 1, 2 or 3; 0 is kept for an entry that is not loaded.
    return Aberta(FSQLCAT) ? Inteiro(FSQLCAT, "BDTIPOCAT") + 1 : 0;
}
int TevtCATDorva::GetTpInsc() {
    return GetTipoInscricaoEmpregador(FDadosEmpresa->BDCNPJEMP);
}
int TevtCATDorva::GetTpInscReg() {
    // Type 3 goes with the CAEPF number that GetNrInscReg returns under the same condition.
    if (GetTpLocal() == cLocalEstabEmpregador && !SemPontos(Texto(FSQLCAT, "BDDOCAUXILIARCAEPF")).empty()) return 3;
    return GetTipoInscricaoEmpregador(Texto(FSQLCAT, "BDINSCREG"));
}
int TevtCATDorva::GetTpLocal() {
    TField* f = Campo(FSQLCAT, "BDLOCALACIDENTE");
    // Null has to be caught before the mapping, because a stored 0 is a real choice that maps to
    // 9.
    if (f == nullptr || f->IsNull()) return 0;
    // Indexed by the stored value: 1 stays 1, 2 becomes 3, and 6 becomes 2. A new choice in the
    // column needs a new item here and a wider range check below.
    static const int cMapa[] = {9, 1, 3, 4, 5, 6, 2};
    const int w = f->AsInteger();
    return w >= 0 && w <= 6 ? cMapa[w] : 0;
}
std::string TevtCATDorva::GetTpLograd() {
    return Trim(Texto(FSQLCAT, "BDSIGLALOGR"));
}
int TevtCATDorva::GetTpRegistrador() {
    TField* f = Campo(FSQLCAT, "BDEMITENTE");
    if (f == nullptr || f->IsNull()) return 0;
    // Indexed by BDEMITENTE, the same column that picks BDINSCREG in the query, so a new kind of
    // issuer has to be added in both places. A stored 3 gives 5.
    static const int cMapa[] = {1, 7, 8, 5, 9, 6};
    const int w = f->AsInteger();
    return w >= 0 && w <= 5 ? cMapa[w] : 0;
}
std::string TevtCATDorva::GetUF() {
    return Trim(Texto(FSQLCAT, "BDUFCAT"));
}
std::string TevtCATDorva::GetUFOC() {
    return Trim(Texto(FSQLCAT, "BDUFMED"));
}
std::string TevtCATDorva::GetUltDiaTrab() {
    const TDateTime d = Data(FSQLCAT, "BDDATAULTIMODIA");
    // An empty text stands for a missing date; EnviaUltDiaTrab relies on it.
    return d == 0 ? "" : GetDataToString(d);
}
bool TevtCATDorva::GetValidaAtestado() {
    // The value is the certificate's BDORDEM, so numbering must start above 0 for a certificate to
    // count; without one the left join leaves it null.
    return Inteiro(FSQLCAT, "BDVALIDAATEST") > 0;
}
bool TevtCATDorva::GetValidaCATOrigem() {
    return Inteiro(FSQLCAT, "BDCATORIGEM") > 0;
}
std::string TevtCATDorva::GetVerProc() {
    return TKRH_ESOCIAL_INCONFORMIDADESMGR::GetVersaoDorva();
}

bool TevtCATDorva::EnviaUltDiaTrab() {
    // Without the day neither element goes, whatever the date of the accident.
    if (GetUltDiaTrab().empty()) return false;
    const int wAmb = GetTpAmb();
    // The limit depends on the environment: an accident on 10/01/2023 does not send the fields in
    // production but does in restricted production. An environment other than 1 or 2 never sends
    // them.
    if (wAmb == 1) return GetDtAcid() >= EncodeDate(2023, 1, 16);
    if (wAmb == 2) return GetDtAcid() >= EncodeDate(2022, 1, 16);
    return false;
}

bool TevtCATDorva::EnviaHrsTrabAntesAcid() {
    const int wTp = GetTpAcid();
    // A typical accident sends the hours whatever its date; a commuting one on 19/07/2022 does
    // not, on 20/07/2022 it does. Other accident types send none.
    return wTp == cAcidTipico || (wTp == cAcidTrajeto && GetDtAcid() >= EncodeDate(2022, 7, 20));
}

// ---- document ----

std::string TevtCATDorva::GerarXML_eSocial_1_2() {
    TevtPadraoQDR::GerarXML_eSocial_1_2();
    return MontaXML();
}

// Builds the document from the getters alone, so SetSQLEvento must have loaded the entry first.
// Optional elements are set only when they have a value, because an empty element is not the same
// as an absent one.
std::string TevtCATDorva::MontaXML() {
    auto wDoc = Uevtcat_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtCAT();
    PreencheCabecalho(*this, *e);

    auto* vin = e->Get_IdeVinculo();
    vin->Set_CpfTrab(GetCPFTrab());
    const std::string wMatricula = GetMatricula();
    // The worker is identified by registration number or by category, never by both.
    if (!wMatricula.empty())
        vin->Set_Matricula(wMatricula);
    else
        vin->Set_CodCateg(GetCodCateg());

    auto* cat = e->Get_Cat();
    cat->Set_DtAcid(GetDtAcid());
    const int wTpAcid = GetTpAcid();
    cat->Set_TpAcid(wTpAcid);
    // The hour belongs to typical and commuting accidents; for another type it is left out even
    // when the entry has one.
    if ((wTpAcid == cAcidTipico || wTpAcid == cAcidTrajeto) && !GetHrAcid().empty()) cat->Set_HrAcid(GetHrAcid());
    if (EnviaHrsTrabAntesAcid() && !GetHrsTrabAntesAcid().empty()) cat->Set_HrsTrabAntesAcid(GetHrsTrabAntesAcid());
    cat->Set_TpCat(GetTpCat());
    cat->Set_IndCatObito(GetIndCatObito());
    // A date of death is sent only with the flag, so a date left behind in an entry without it
    // does not contradict the "N".
    if (GetIndCatObito() == "S" && GetDtObito() > 0) cat->Set_DtObito(GetDtObito());
    cat->Set_IndComunPolicia(GetIndComunPolicia());
    // A missing code is left out (the schema refuses the document; the audit says what to fill).
    if (GetCodSitGeradora() > 0) cat->Set_CodSitGeradora(GetCodSitGeradora());
    cat->Set_IniciatCAT(GetIniciativa());
    // Cleaned and trimmed before the test, so a text that holds nothing after that is treated as
    // absent.
    const std::string wObs = Trim(RetornaSemEnterTab(GetObservacao()));
    if (!wObs.empty()) cat->Set_ObsCAT(wObs);
    // One condition governs both elements, so the leave answer never goes without the last working
    // day.
    if (EnviaUltDiaTrab()) {
        cat->Set_UltDiaTrab(GetUltDiaTrab());
        cat->Set_HouveAfast(GetIndAfast());
    }

    auto* loc = cat->Get_LocalAcidente();
    const int wLocal = GetTpLocal();
    loc->Set_TpLocal(wLocal);
    const std::string wDscLocal = Trim(RetornaSemEnterTab(GetDscLocal()));
    if (!wDscLocal.empty()) loc->Set_DscLocal(wDscLocal);
    if (!GetTpLograd().empty()) loc->Set_TpLograd(GetTpLograd());
    // Set even when empty, unlike the other address texts around it.
    loc->Set_DscLograd(Trim(RetornaSemEnterTab(GetDscLograd())));
    loc->Set_NrLograd(GetNrLograd());
    const std::string wCompl = Trim(RetornaSemEnterTab(GetComplemento()));
    if (!wCompl.empty()) loc->Set_Complemento(wCompl);
    const std::string wBairro = Trim(RetornaSemEnterTab(GetBairro()));
    if (!wBairro.empty()) loc->Set_Bairro(wBairro);
    // An address abroad takes country and foreign postal code in place of CEP, municipality and
    // state. A place not filled in (0) follows the domestic branch.
    if (wLocal != cLocalExterior) {
        if (!GetCEP().empty()) loc->Set_Cep(GetCEP());
        if (GetCodMunic() > 0) loc->Set_CodMunic(GetCodMunic());
        if (!GetUF().empty()) loc->Set_Uf(GetUF());
    } else {
        if (!GetPais().empty()) loc->Set_Pais(GetPais());
        if (!GetCodPostal().empty()) loc->Set_CodPostal(GetCodPostal());
    }
    if (wLocal == cLocalEstabEmpregador || wLocal == cLocalEstabTerceiro) {
        const std::string wInsc = GetCNPJLocalAcid();
        if (!wInsc.empty()) {
            auto* ide = loc->Get_IdeLocalAcid();
            // The type is derived from the very number being sent, so the two agree whether it was
            // a CAEPF, a main document or a CNPJ.
            ide->Set_TpInsc(GetTipoInscricaoEmpregador(wInsc));
            ide->Set_NrInsc(wInsc);
        }
    }

    // The code decides on the whole group: a laterality without a valid body part is not sent.
    if (GetCodPtAtingida() > 0) {
        auto* pa = cat->Get_ParteAtingida();
        pa->Set_CodParteAting(GetCodPtAtingida());
        pa->Set_Lateralidade(GetLateralidade());
    }
    if (GetCodAgCausador() > 0) cat->Get_AgenteCausador()->Set_CodAgntCausador(GetCodAgCausador());

    // Without a certificate there is no group to send: no empty or -1 placeholders.
    if (GetValidaAtestado()) {
        auto* at = cat->Get_Atestado();
        if (GetDtAtendimento() > 0) at->Set_DtAtendimento(GetDtAtendimento());
        if (!GetHrAtendimento().empty()) at->Set_HrAtendimento(GetHrAtendimento());
        at->Set_IndInternacao(GetIndInternacao());
        at->Set_DurTrat(GetDurTrat());
        // The same column of the entry feeds houveAfast above, so both answers agree.
        at->Set_IndAfast(GetIndAfast());
        if (GetDescLesao() > 0) at->Set_DscLesao(GetDescLesao());
        const std::string wComp = Trim(RetornaSemEnterTab(GetDscCompLesao()));
        if (!wComp.empty()) at->Set_DscCompLesao(wComp);
        const std::string wDiag = Trim(RetornaSemEnterTab(GetDiagProvavel()));
        if (!wDiag.empty()) at->Set_DiagProvavel(wDiag);
        if (!GetCodCID().empty()) at->Set_CodCID(GetCodCID());
        const std::string wObsAte = Trim(RetornaSemEnterTab(GetObservacaoAte()));
        if (!wObsAte.empty()) at->Set_Observacao(wObsAte);
        auto* em = at->Get_Emitente();
        if (!GetNmEmit().empty()) em->Set_NmEmit(GetNmEmit());
        const int wIdeOC = GetIdeOC();
        if (wIdeOC > 0) em->Set_IdeOC(wIdeOC);
        if (!GetNrOC().empty()) em->Set_NrOC(GetNrOC());
        // The state goes only with councils 1 and 2; for 3 it is left out even if the doctor has
        // one.
        if ((wIdeOC == 1 || wIdeOC == 2) && !GetUFOC().empty()) em->Set_UfOC(GetUFOC());
    }

    // Both are needed: a link to an original whose event has no integrated receipt gives no group.
    if (GetValidaCATOrigem() && !GetNrCatOrig().empty()) cat->Get_CatOrigem()->Set_NrRecCatOrig(GetNrCatOrig());
    return wDoc->GetXMLComDeclaracao();
}
