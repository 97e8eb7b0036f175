// Generator of the contract-change event (S-2206): its hooks, the salary of the event with
// or without a raise, the effect date and its document in layouts S-1.2 and S-1.3.
#include "uevtAltContratualDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtaltcontratual_1_2.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uevtAdmissaoDorva_Interno.h"
#include "uevtAlteracoesDorva_Comum.h"
#include "uevtPadraoQDR_Cabecalho.h"

namespace {

// Builds the contract-change document of one worker at one event date, and decides whether it may
// be exported, which earlier rows it is matched with and which salary row feeds it. The creator's
// raise flag and effect date steer these choices: they widen the salary query to the raise records
// and open the way for dtEf. The requested effect date only selects rows; the date actually sent
// is read back from the linked entry, the salary query or the hourly list, so the two are not
// interchangeable. Date and export-window rules shared with other change events sit in the
// admission base class.
const char* const cDescricao = "S-2206 - Alteração de Contrato de Trabalho";

}  // namespace

TevtAltContratualDorva::TevtAltContratualDorva(TComponent* AOwner) : TevtAdmissaoDorva(AOwner) {
    FTipoArquivoeSocial = taesS2206AltContratual;
    // Publishing by name lets a creator that only knows the base type set the raise data. A null
    // DataEfeito becomes 0, which the methods below read as "no effect date".
    PublishProperty(
        "AumentoADC", [this] { return Variant(FAumentoADC); },
        [this](const Variant& v) { FAumentoADC = v.AsBoolean(); });
    PublishProperty(
        "DataEfeito", [this] { return Variant::FromDate(FDataEfeito); },
        [this](const Variant& v) { FDataEfeito = v.IsNull() ? 0 : v.AsDateTime(); });
}

TevtPadraoQDR* TevtAltContratualDorva::Criar(TComponent* prOwner) {
    return new TevtAltContratualDorva(prOwner);
}

std::string TevtAltContratualDorva::GetDescricaoEvento() {
    return cDescricao;
}

TVersaoLayout TevtAltContratualDorva::VersaoLayoutGerar() {
    return TVersaoLayout::tvl_eSocial_1_1;
}

void TevtAltContratualDorva::SetCadastroInc() {
    FCadastroInc = {2201, 2203, 2208, 2200, 2209, 2211, 0};
}

void TevtAltContratualDorva::SetSQLEvento() {
    AbreConsultas(TVarianteConsulta::AltContratual);
}

// Goes straight to TevtPadraoQDR, here and for layout 1.3, so an override of these methods in the
// admission class does not take part in a change event.
std::string TevtAltContratualDorva::GerarXML() {
    return TevtPadraoQDR::GerarXML();
}

std::string TevtAltContratualDorva::GerarXML_eSocial_1_3() {
    return TevtPadraoQDR::GerarXML_eSocial_1_3();
}

bool TevtAltContratualDorva::PodeIniciarProcesso() {
    return ColConVinculado();
}

// FAltDiario decides whether the date is normalised: when false, the date set by the creator is
// kept as it is; when true, it moves to a start date in the same month or to the first of the
// month.
void TevtAltContratualDorva::SetDataEventoColCon() {
    SetDataEventoAlteracao(FAltDiario);
}

bool TevtAltContratualDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    const TDateTime wData = DateOf(GetDataEvento());
    // The general window is tested first; the two rules below can only narrow it.
    const bool a = PodeExportarAlteracao(prDeveOlharSemExpInicial);
    // Never on the admission date: the admission itself carries that contract.
    if (!(a && wData > DateOf(FDadosColaborador->BDDATAADMCOL))) return false;
    // No termination, or one on or after the event date, lets the event through: with a
    // termination on 20 June, an event of 20 June passes. An event of 5 July passes only with an
    // effect date up to 20 June.
    const TDateTime wDeslig = DateOf(GetDtDeslig());
    if (wDeslig <= 0 || wDeslig >= wData) return true;
    // After the termination only a raise that took effect while the contract ran; without an
    // effect date every termination would be "on or after" the zero date.
    return FDataEfeito > 0 && wDeslig >= DateOf(FDataEfeito);
}

// Adds the effect date as a column and as a condition. Without a requested date it takes the rows
// whose effect is null or equal to their own event date, which is how PreencheEvento stores an
// ordinary change. A raise of 10 June effective 1 May is therefore not matched by an ordinary
// change of 10 June.
std::string TevtAltContratualDorva::GetSelectPosteriores() {
    const std::string wEfeito =
        FDataEfeito > 0 ? " and ARQ.BDDATAEFEITO = " + DataSQL(DateOf(FDataEfeito))
                        : std::string(" and ARQ.BDDATAEVENTO = coalesce(ARQ.BDDATAEFEITO, ARQ.BDDATAEVENTO)");
    return SelectPosterioresAlteracaoColaborador("ARQ.BDDATAEFEITO, ", wEfeito);
}

std::string TevtAltContratualDorva::getSelectPosterioresAuditor() {
    return SelectDatasPosterioresColaborador();
}

bool TevtAltContratualDorva::IsAumento() {
    if (FAumentoADC) return true;
    // A regeneration with its own effect date is a raise for that entry only.
    return FRegerandoEvento && FDataEfeito > 0 && DateOf(FDataEfeito) != DateOf(GetDataEvento());
}

bool TevtAltContratualDorva::IsGerarDataEfeito() {
    if (!IsAumento()) return false;
    // When the linked event has a document without dtEf, the new one leaves it out too. With no
    // linked event, or one whose document is empty, there is nothing to follow and the date may be
    // sent.
    return FEventoVincAtual == nullptr || FEventoVincAtual->BDXML.empty() ||
           FEventoVincAtual->BDXML.find("<dtEf>") != std::string::npos;
}

// Finds the effect date in order of precedence: the linked entry's own date, else the salary
// row's, and over both the date of the special hourly list when there is one. Returns 0 when no
// source gives a date, and callers test for that.
TDateTime TevtAltContratualDorva::DataEfeitoNaData() {
    if (!IsGerarDataEfeito()) return 0;
    TDateTime d = 0;
    if (FEventoVincAtual != nullptr && FEventoVincAtual->BDDATAEFEITO > 0) {
        d = FEventoVincAtual->BDDATAEFEITO;
    } else if (TSQLMGR* q = wSQLInfoColaborador; q != nullptr && q->Active() && !q->IsEmpty() &&
                                                 !q->FN("BDDATAEFEITO").IsNull() &&
                                                 !q->FN("BDDATACOLSALARIO").IsNull()) {
        const TDateTime wEfeito = DateOf(q->FN("BDDATAEFEITO").AsDateTime());
        const TDateTime wDia = DateOf(q->FN("BDDATACOLSALARIO").AsDateTime());
        // The salary row counts only if it belongs to the event day and takes effect on another
        // day. A row of 10 June effective 1 May gives 1 May for an event of 10 June, and nothing
        // for an event of 11 June.
        if (wEfeito != wDia && wDia == DateOf(GetDataEvento())) d = wEfeito;
    }
    if (FDataEfeitoHoristaEspecial > 0) d = FDataEfeitoHoristaEspecial;
    return DateOf(d);
}

// Raises an effect date earlier than the admission to the admission date: effect 1 March with
// admission 15 March gives 15 March. The zero test comes first, otherwise "no date" would also
// turn into the admission date.
TDateTime TevtAltContratualDorva::GetDataEfeitoEnviada() {
    const TDateTime d = DataEfeitoNaData();
    if (d <= 0) return 0;
    const TDateTime wAdm = DateOf(FDadosColaborador->BDDATAADMCOL);
    return d > wAdm ? d : wAdm;
}

std::string TevtAltContratualDorva::GetDtEf() {
    return GetDataToString(DataEfeitoNaData());
}

std::string TevtAltContratualDorva::GetAdmissao() {
    return GetDataToString(FDadosColaborador->BDDATAADMCOL);
}

void TevtAltContratualDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtAdmissaoDorva::PreencheEvento(prEvento);
    const TDateTime e = GetDataEfeitoEnviada();
    // The stored effect date falls back to the event date, so ordinary changes carry one as well.
    // GetSelectPosteriores relies on this to tell them from back-dated raises.
    const TDateTime wEfeito = e > 0 ? e : DateOf(GetDataEvento());
    prEvento->SetDATAEFEITO(wEfeito);
    FDataEfeitoS2206 = GetDataToString(wEfeito);
}

void TevtAltContratualDorva::DataEventoS2206() {
    TevtAdmissaoDorva::DataEventoS2206();
    const TDateTime e = GetDataEfeitoEnviada();
    // Has to follow the same rule as PreencheEvento: with a different fallback, the search for
    // pending rows would use another date than the one stored.
    FDataEfeitoS2206 = GetDataToString(e > 0 ? e : DateOf(GetDataEvento()));
}

// Category 106 uses the first term while the event date is strictly before it, then the extension.
// With a term of 30 June extended to 28 September, an event of 29 June gives 30 June and one of 30
// June gives 28 September. Categories 107 and 108 know only the first term; others get 0.
TDateTime TevtAltContratualDorva::GetDtTerm() {
    const int c = GetCodCateg();
    if (c == 106) {
        const TDateTime wPrazo = GetDtFimPrazo();
        return (wPrazo > 0 && DateOf(GetDataEvento()) < DateOf(wPrazo)) ? wPrazo : GetDtFimPrazoProrr();
    }
    if (c == 107 || c == 108) return GetDtFimPrazo();
    return 0;
}

std::string TevtAltContratualDorva::GetObservacao() {
    TSQLMGR* q = wSQLInfoColaborador;
    // The text depends on the worker query being open on a row; the fields are not touched before
    // that is known.
    if (q == nullptr || !q->Active() || q->IsEmpty()) return "";
    TField& wIni = q->FN("BDDATAINIREDSAL");
    TField& wFim = q->FN("BDDATAFIMREDSAL");
    if (wIni.IsNull() || wIni.AsDateTime() <= 0) return "";
    const int wTipo = q->FN("BDTIPOCOL").AsInteger();
    if (wTipo != 0 && wTipo != 2 && wTipo != 3 && wTipo != 4) return "";
    // An agreement without an end date gives no remark, and the event date must be strictly before
    // the end.
    if (wFim.IsNull() || !(DateOf(GetDataEvento()) < DateOf(wFim.AsDateTime()))) return "";
    return "Prazo pactuado para redução de jornada e salário de " + DateToStr(wIni.AsDateTime()) + " à " +
           DateToStr(wFim.AsDateTime()) + " com redução de " + q->FN("BDPERCREDSAL").AsCurrency().ToString(2, ',') +
           "% conforme BEm.";
}

// Supplies the candidate salary rows up to the event date; SqlSalario picks one of them. Each part
// of the union has to keep the same six columns in the same order, because SQL matches them by
// position.
std::string TevtAltContratualDorva::GetSubSelectKRH_EMP_TCOLCON_CALCDIA() {
    const std::string e = IntSQL(FDadosEmpresa->BDCODEMP), w = IntSQL(FDadosColaborador->BDCODCOL);
    const std::string wData = DataSQL(DateOf(GetDataEvento()));
    std::string s =
        "select CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDDATACOL, CALC.BDSALBASECOL, CALC.BDDESCSALVAR, CALC.BDDATAEFEITO "
        "from KRH_EMP_TCOLCON_CALCDIA CALC where CALC.BDCODEMP = " +
        e + " and CALC.BDCODCOL = " + w + " and CALC.BDDATACOL <= " + wData;
    // A raise is paid from its effect date: the salary row of that effect, the raise records
    // of that effect, and what was in force before it.
    if (IsAumento() && FDataEfeito > 0)
        s += " and CALC.BDDATAEFEITO = " + DataSQL(DateOf(FDataEfeito)) + UnionAumentoSalarial();
    return s;
}

// Adds two sources to the first select: the raise records of the requested effect date, and the
// daily salary rows dated up to that date. The second keeps a salary available when no row of the
// raise itself exists. A row may come from more than one part; that does no harm because a single
// row is taken afterwards.
std::string TevtAltContratualDorva::UnionAumentoSalarial() {
    const std::string e = IntSQL(FDadosEmpresa->BDCODEMP), w = IntSQL(FDadosColaborador->BDCODCOL);
    const std::string wData = DataSQL(DateOf(GetDataEvento()));
    const std::string wEfeito = DataSQL(DateOf(FDataEfeito));
    // The raise table supplies no pay description here, so a cast text fills that column's
    // position. When several records share day and effect date, the highest code wins: of codes 7
    // and 9, only 9 is read.
    return " union all select AUM.BDCODEMP, AUM.BDCODCOL, AUM.BDDATAHAUM, AUM.BDSALBASEHAUM, cast('' as varchar(255)), "
           "AUM.BDDATAEFEITOHAUM from KRH_EMP_THIST_AUM AUM where AUM.BDCODEMP = " +
           e + " and AUM.BDCODCOL = " + w + " and AUM.BDDATAHAUM <= " + wData +
           " and AUM.BDDATAEFEITOHAUM = " + wEfeito +
           " and AUM.BDCODHAUM = (select max(H.BDCODHAUM) from KRH_EMP_THIST_AUM H where H.BDCODEMP = AUM.BDCODEMP "
           "and H.BDCODCOL = AUM.BDCODCOL and H.BDDATAHAUM = AUM.BDDATAHAUM and H.BDDATAEFEITOHAUM = "
           "AUM.BDDATAEFEITOHAUM)"
           " union all select CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDDATACOL, CALC.BDSALBASECOL, CALC.BDDESCSALVAR, "
           "CALC.BDDATAEFEITO from KRH_EMP_TCOLCON_CALCDIA CALC where CALC.BDCODEMP = " +
           e + " and CALC.BDCODCOL = " + w + " and CALC.BDDATACOL <= " + wEfeito;
}

// For an event of 10 June with a raise effective 1 May, a row dated 10 June with that effect comes
// before the salary of 1 April. If the raise has no row at all, the row of 1 April is the result.
std::string TevtAltContratualDorva::SqlSalario() {
    // The newest row first; of several rows of one day, the latest effect, and a row without
    // an effect date after those with one.
    return "select first 1 X.* from (" + GetSubSelectKRH_EMP_TCOLCON_CALCDIA() +
           ") X order by X.BDDATACOL desc, X.BDDATAEFEITO desc nulls last";
}

// Extends the list built by the admission class, and only for the worker and contributor forms.
// Changing one of these fields alone makes no contract-change event, so a field that feeds the
// document below should not be added without thought.
void TevtAltContratualDorva::DefineCamposMemoria() {
    TevtAdmissaoDorva::DefineCamposMemoria();
    if (!(IsCadastroColaborador() || IsCadastroContribuinte())) return;
    for (const char* c :
         {"edNOMCOL",           "cbCORCOL",           "edCNHCOL",        "edDATAEMICNH",    "cbUFCNH",
          "edCATCNHCOL",        "dtVENCCNHCOL",       "edDTPRIMCNH",     "edBAICOL",        "edCODCID",
          "edDDDCOL",           "edENDCOL",           "cbLOGRCOL",       "edCOMPLCOL",      "edNUMCOL",
          "edEMAILCOL",         "edCEPCOL",           "edDDDCELCOL",     "edCODPAISRES",    "edCODPOSTESTRCOL",
          "edEMAIL2COL",        "edFONECOL",          "edCELCOL",        "edNOMMAECOL",     "cbESTCIVCOL",
          "dtDATAFIMPRAZO1COL", "dtDATAFIMPRAZO2COL", "edDIASPRAZO1COL", "edDIASPRAZO2COL", "cbGRAUINSTCOL"})
        ListaCamposNAODevemGerarEventos()->Add(c);
    ExcluiCamposDocumentosColaborador();
    ExcluiCamposRegistrosColaborador();
    ListaCamposNAODevemGerarEventos()->Add("edCODPAISNAS");
}

// Fills the layout objects from top to bottom from the getters of the admission class, writing
// optional elements only when they have a value. A missing end date of a temporary contract does
// not stop the filling: it clears wValido, and the method returns an empty text at the end.
std::string TevtAltContratualDorva::GerarXML_eSocial_1_2() {
    bool wValido = true;
    auto wDoc = Uevtaltcontratual_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtAltContratual();
    PreencheCabecalho(*this, *e);
    auto* vi = e->Get_IdeVinculo();
    vi->Set_CpfTrab(GetCPFTrab());
    vi->Set_Matricula(GetMatricula());
    auto* alt = e->Get_AltContratual();
    alt->Set_DtAlteracao(GetDataToString(GetDataEvento()));
    const int wRegTrab = GetTpRegTrab();
    // The special hourly list read by the pay description gives the effect date of an hourly
    // raise: read it before dtEf.
    const std::string wDscSalVar = wRegTrab == 1 ? GetDscSalVar() : std::string();
    const TDateTime wEfeito = GetDataEfeitoEnviada();
    if (wEfeito > 0) alt->Set_DtEf(GetDataToString(wEfeito));
    if (!GetDscAlt().empty()) alt->Set_DscAlt(GetDscAlt());
    auto* v = alt->Get_Vinculo();
    v->Set_TpRegPrev(GetTpRegPrev());
    if (wRegTrab == 1) {
        auto* cl = v->Get_InfoRegimeTrab()->Get_InfoCeletista();
        cl->Set_TpRegJor(GetTpRegJor());
        cl->Set_NatAtividade(GetNatAtividade());
        if (GetDtBase() != 0) cl->Set_DtBase(GetDtBase());
        cl->Set_CnpjSindCategProf(GetCNPJSindCategProf());
        if (!GetJustProrr().empty()) cl->Get_TrabTemporario()->Set_JustProrr(GetJustProrr());
        const int wTpAprend = GetTpInscAprend();
        const std::string wNrAprend = GetNrInscAprend();
        // The apprentice group needs an inscription of type 1 or 2 that differs from the
        // employer's own number.
        if (isMenorAprendiz() && (wTpAprend == 1 || wTpAprend == 2) && !wNrAprend.empty() && wNrAprend != GetNrInsc()) {
            auto* ap = cl->Get_Aprend();
            const int wInd = GetIndAprend();
            ap->Set_IndAprend(wInd);
            if (wInd == 1) ap->Set_CnpjEntQual(GetCnpjEntQual());
            if (wInd == 2) {
                const std::string wEmp = e->Get_IdeEmpregador()->Get_NrInsc();
                ap->Set_TpInsc(wTpAprend);
                // The number is written only when it points to someone other than the employer.
                // For type 1 the first eight digits are compared, so 12345678000195 is left out
                // for employer 12345678. For type 2 it must also differ from the worker's CPF, and
                // the employer must be of type 1.
                if ((wTpAprend == 1 && wNrAprend.substr(0, 8) != wEmp) ||
                    (wTpAprend == 2 && wNrAprend != GetCPFTrab() && GetTipoInscricaoEmpregador(GetNrInscGeral()) == 1 &&
                     wNrAprend != wEmp))
                    ap->Set_NrInsc(wNrAprend);
            }
            if (!GetCnpjPrat().empty()) ap->Set_CnpjPrat(GetCnpjPrat());
        }
    }
    if (GetTpRegPrev() == 2 && wRegTrab == 2) {
        auto* es = v->Get_InfoRegimeTrab()->Get_InfoEstatutario();
        es->Set_TpPlanRP(GetTpPlanRP());
        es->Set_IndTetoRGPS(GetIndTetoRGPS());
        es->Set_IndAbonoPerm(GetIndAbonoPerm());
    }
    auto* ic = v->Get_InfoContrato();
    ic->Set_NmCargo(GetDescTFuc());
    ic->Set_CBOCargo(TextoCBO(GetCodCBO()));
    if (wRegTrab == 2 && GetTpProv() == 2) {
        ic->Set_NmFuncao(GetDescTFucCargoComis());
        ic->Set_CBOFuncao(TextoCBO(GetCodCBOCargoComis()));
    }
    if (DeveGerarAcumCargo() && !GetAcumCargo().empty()) ic->Set_AcumCargo(GetAcumCargo());
    ic->Set_CodCateg(GetCodCateg());
    if (wRegTrab == 1) {
        auto* r = ic->Get_Remuneracao();
        const int wUnd = GetUndSalFixo();
        // Unit 7 sends a fixed salary of "0" and forces the description element below even when
        // its text is empty. Unit 8 keeps its amount but goes out as unit 1.
        r->Set_VrSalFx(wUnd == 7 ? "0" : GetVrSalFx());
        r->Set_UndSalFixo(wUnd == 8 ? 1 : wUnd);
        if (!wDscSalVar.empty() || wUnd == 7) r->Set_DscSalVar(wDscSalVar);

        auto* d = ic->Get_Duracao();
        const TDateTime wData = DateOf(GetDataEvento());
        const int wTipo = GetTipoContrato();
        const TDateTime wFato = GetDtTerminoContFato();
        // A contract tied to a fact counts as such only while the event date is before the date of
        // that fact; afterwards the term rules below decide. This test comes before the one for
        // category 106, so it wins when both apply.
        const bool wEncerrado = (wTipo == 4 || wTipo == 5) && wFato > 0 && wData < DateOf(wFato);
        const TDateTime wPrazo = GetDtFimPrazo(), wProrr = GetDtFimPrazoProrr();
        if (wEncerrado) {
            d->Set_TpContr(3);
            if (!GetObjDet().empty()) d->Set_ObjDet(GetObjDet());
        } else if (GetCodCateg() == 106) {
            d->Set_TpContr(2);
            // Same choice as GetDtTerm, with one more fallback: when no extension is recorded, the
            // first term is used even if it has passed. Only a contract with neither date ends up
            // without a term.
            const TDateTime wTermo = (wPrazo > 0 && wData < DateOf(wPrazo)) ? wPrazo : (wProrr > 0 ? wProrr : wPrazo);
            if (wTermo > 0) {
                d->Set_DtTerm(GetDataToString(wTermo));
            } else {
                // No date is made up for a temporary contract without its end: the event waits.
                wValido = false;
                // The list of inconsistencies is optional. Without it the event is still withheld,
                // but no message is recorded.
                if (FInconformidade != nullptr)
                    FInconformidade->Add_Erro(ComplementoInconformidade(
                        "O evento S-2206 não foi gerado: o contrato temporário não tem a data de término do prazo "
                        "(nem da prorrogação). Informe-a no cadastro e gere o evento novamente."));
            }
        } else if (wPrazo > 0 && wData < DateOf(wPrazo)) {
            d->Set_TpContr(2);
            d->Set_DtTerm(GetDataToString(wPrazo));
        } else if (wProrr > 0 && wData <= DateOf(wProrr)) {
            d->Set_TpContr(2);
            d->Set_DtTerm(GetDataToString(wProrr));
        } else {
            d->Set_TpContr(1);
        }
    }
    const std::string wNrGeral = GetNrInscGeral();
    const int wTpGeral = GetTipoInscricaoEmpregador(wNrGeral);
    const bool wCaepf = !SemPontuacao(FDadosEmpresa->BDCAEPF).empty();
    // Types 1, 3 and 4 need a number; type 2 gets a workplace only when the company has a CAEPF.
    // Whenever a CAEPF exists, the type written is 3, whatever the number's own type.
    if (((wTpGeral == 1 || wTpGeral == 3 || wTpGeral == 4) && !wNrGeral.empty()) || (wTpGeral == 2 && wCaepf)) {
        auto* g = ic->Get_LocalTrabalho()->Get_LocalTrabGeral();
        g->Set_TpInsc(wCaepf ? 3 : wTpGeral);
        g->Set_NrInsc(wNrGeral);
        if (!GetDescComp().empty()) g->Set_DescComp(GetDescComp());
    }
    // Category 106 gets this address in addition to the general workplace above, not instead of
    // it. The complement is cut to 30 to fit its field.
    if (GetCodCateg() == 106) {
        auto* dom = ic->Get_LocalTrabalho()->Get_LocalTempDom();
        if (!GetTpLogradDOM().empty()) dom->Set_TpLograd(GetTpLogradDOM());
        dom->Set_DscLograd(GetDscLogradDOM());
        dom->Set_NrLograd(GetNrLogradDOM());
        if (!GetComplementoDOM().empty()) dom->Set_Complemento(CortaUTF8(GetComplementoDOM(), 30));
        if (!GetBairroDOM().empty()) dom->Set_Bairro(GetBairroDOM());
        dom->Set_Cep(GetCEPDOM());
        dom->Set_CodMunic(GetCodMunicDOM());
        dom->Set_Uf(GetUFDOM());
    }
    if (wRegTrab != 2 && GetTpRegJor() == 1) {
        auto* h = ic->Get_HorContratual();
        // Category 111 sends no weekly hours, though the rest of the schedule is still written.
        if (GetCodCateg() != 111) h->Set_QtdHrsSem(TextoHoras(GetQtdHrsSem()));
        h->Set_TpJornada(GetTpJornada());
        h->Set_TmpParc(GetTmpParc());
        std::string wNoturno, wDesc;
        // One call fills both texts from the schedule list. The night indicator stays out when
        // nothing was set, and the description is cut to 999.
        GetHorariosInfoXML(FHorarios.get(), wNoturno, wDesc);
        if (!wNoturno.empty()) h->Set_HorNoturno(wNoturno);
        h->Set_DscJorn(CortaUTF8(wDesc, 999));
    }
    if (!GetNrProcJud().empty()) ic->Get_AlvaraJudicial()->Set_NrProcJud(GetNrProcJud());
    const std::string wObs = GetObservacao();
    if (!wObs.empty()) ic->Get_Observacoes()->Add()->Set_Observacao(wObs);
    // The list is a member that outlives one document, so it is emptied first to keep codes of an
    // earlier entry out of this one. Each string must be numeric for the conversion below.
    ClearStringList(FTreinamentos.get());
    GetTreinamentos(FTreinamentos.get());
    for (int i = 0; i < FTreinamentos->Count(); ++i)
        ic->Get_TreiCap()->Add()->Set_CodTreiCap(StrToInt(FTreinamentos->Strings(i)));
    // The empty text tells the caller that there is no document; the reason was recorded where the
    // missing term was found.
    if (!wValido) return "";
    return wDoc->GetXMLComDeclaracao();
}
