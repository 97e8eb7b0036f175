// The reinstatement (S-2298): worker query, loading, linked rows, send date and document.
#include "uevtReintegrDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "QDReSocial2PackagesComponents/Uevtreintegr_1_2.h"
#include "uFragmentosSQL.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR_Cabecalho.h"

// Produces the S-2298 document for a worker's reinstatement. GetSqlColCon builds the query over
// the reinstatement rows, BeforeExecuteColCon turns the current row into member fields, and the
// export test, the send date and the document all work from those fields, so the row must be
// loaded before any of them is used. The stored list positions for type and amnesty law are
// translated to layout codes while loading, not while writing.
TevtReintegrDorva::TevtReintegrDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2298Reintegr;
}

TevtPadraoQDR* TevtReintegrDorva::Criar(TComponent* prOwner) {
    return new TevtReintegrDorva(prOwner);
}

std::string TevtReintegrDorva::GetDescricaoEvento() {
    return "S-2298 - Reintegração/Outros Provimentos";
}

// Maps the stored list position to the layout code. Positions 0 to 4 are shifted by one, but 5
// becomes 9, so adding one would not do. An unknown position gives 0.
int TevtReintegrDorva::TipoReintegracao(int prCodigo) {
    switch (prCodigo) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        case 5:
            return 9;
        default:
            return 0;
    }
}

// An unknown position gives empty text, and GerarXML_eSocial_1_2 then leaves the law out.
std::string TevtReintegrDorva::LeiAnistia(int prCodigo) {
    switch (prCodigo) {
        case 0:
            return "66831979";
        case 1:
            return "86321993";
        case 2:
            return "105592002";
        case 3:
            return "107902003";
        case 4:
            return "112822006";
        default:
            return "";
    }
}

// Only the contract is an inner join. Judicial process, transfer date, documents and category are
// left joins, so a reinstatement without them still comes out, with nulls in those columns.
std::string TevtReintegrDorva::GetSqlColCon(bool /*prDemitidos*/) {
    std::string w =
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDCPFCOL, DOCREF.BDPISCOL, COL.BDDATAADMCOL, PAR.BDDATATRFCOL, "
        "COL.BDMATRICULA as BDMATRICULA_VINC, COL.BDMATRICULASEMVINC, REI.BDTPREINTEGRACAO, REI.BDLEIANISTIA, "
        "REI.BDDTEFEITO, REI.BDDTEFEITORET, REI.BDINDPAGTOJUIZO, PRO.BDNROPROCESSO, CAD.BDNOMCOL, "
        "coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, COL.BDCONTRCOL, "
        "FGTSGPS.BDCATEGORIAESOCIAL from KRH_EMP_TCOL_REINTEGRACAO REI "
        "join KRH_EMP_TCOLCON COL on COL.BDCODEMP = REI.BDCODEMP and COL.BDCODCOL = REI.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_DOCREF DOCREF on DOCREF.BDCODEMP = REI.BDCODEMP and DOCREF.BDCODCOL = "
        "REI.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD CAD on CAD.BDCODEMP = REI.BDCODEMP and CAD.BDCODCOL = REI.BDCODCOL "
        "left join TPROCESSO_JUDADM PRO on PRO.BDCODEMP = REI.BDCODEMP and PRO.BDCODPROCESSO = REI.BDCODPROCESSO "
        "left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = REI.BDCODEMP and PAR.BDCODCOL = REI.BDCODCOL "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTSGPS on FGTSGPS.BDCODEMP = COL.BDCODEMP and FGTSGPS.BDCODCOL = "
        "COL.BDCODCOL "
        "where REI.BDCODEMP = " +
        IntSQL(FCodigoEmpresa);
    // A worker code of 0 or less means no filter: all reinstatements of the company are listed.
    if (FCodigoColaborador > 0) w += " and REI.BDCODCOL = " + IntSQL(FCodigoColaborador);
    // The outer select picks the registration to send. Category 901 or 401, or a nonzero
    // BDCONTRCOL, takes BDMATRICULASEMVINC; category 101 with a null BDCONTRCOL takes the
    // contract's own. The inner query renames that one to BDMATRICULA_VINC so that the name
    // BDMATRICULA is free for the chosen value.
    return "select X.*, case when X.BDCATEGORIAESOCIAL in (901, 401) or coalesce(X.BDCONTRCOL, 0) <> 0 then "
           "X.BDMATRICULASEMVINC else X.BDMATRICULA_VINC end as BDMATRICULA from (" +
           w + ") X order by X.BDCODCOL, X.BDDTEFEITO";
}

void TevtReintegrDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    TDAOFactory& d = *prDao;
    // A null date becomes 0, which PodeExportar relies on to refuse the event, and the time of day
    // is cut off so that dates compare by whole days.
    auto wData = [&](const char* prCampo) {
        return d.FN(prCampo).IsNull() ? TDateTime(0) : DateOf(d.FN(prCampo).AsDateTime());
    };
    // Null is tested first because position 0 is a real choice: a null read as 0 would turn into
    // type 1. The amnesty law below needs the same care.
    FTipoReintegracao = d.FN("BDTPREINTEGRACAO").IsNull() ? 0 : TipoReintegracao(d.FN("BDTPREINTEGRACAO").AsInteger());
    FDataEfeito = wData("BDDTEFEITO");
    FDataEfeitoRet = wData("BDDTEFEITORET");
    FNumeroProcessoJud = Trim(d.FN("BDNROPROCESSO").AsString());
    FNumeroLeiAnistia = d.FN("BDLEIANISTIA").IsNull() ? "" : LeiAnistia(d.FN("BDLEIANISTIA").AsInteger());
    FIndPagtoJuizo = UpperCase(Trim(d.FN("BDINDPAGTOJUIZO").AsString())) == "TRUE" ? "S" : "N";
    // The event is dated by when the reinstatement takes effect, not by the day of the actual
    // return.
    FDataEvento = FDataEfeito;
}

bool TevtReintegrDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    // Without an effect date nothing is exported. The company's start date loses its time part, so
    // an effect on that very day is still accepted.
    return TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial) && FDataEfeito > 0 &&
           FDataEfeito >= DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
}

std::string TevtReintegrDorva::GetSelectPosteriores() {
    TSelectEventosAnteriores s;
    // Looks at the same company, worker and event type, leaving out files that were deleted or
    // replaced, or whose replacement is pending.
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) + " and ARQ.BDSTATUS not in " +
             ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                             TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente}) +
             " and ARQ.BDCODTIPO = " + TipoSQL(taesS2298Reintegr) + " and ARQ.BDCODCOL = " + IntSQL(FCodigoColaborador);
    // Newest first; the code decides between files generated at the same date and time.
    s.Ordem = " order by ARQ.BDDATAGERADO desc, ARQ.BDHORAGERADO desc, ARQ.BDCODIGO desc";
    return SelectEventosAnteriores(s);
}

// With the return less than 30 days away the base class's date applies. Otherwise sending waits
// until 29 days before the return: seen on 1 May, a return on 30 June gives 1 June.
TDateTime TevtReintegrDorva::GetDataEnviarEvt() {
    if (DaysBetween_QDR(Date(), FDataEfeitoRet, false) < 30) return TevtPadraoQDR::GetDataEnviarEvt();
    return FDataEfeitoRet - 29;
}

void TevtReintegrDorva::PreencheEvento(TKRH_ESOCIAL_TARQUIVOMGR* prEvento) {
    TevtPadraoQDR::PreencheEvento(prEvento);
    // Set after the base class has filled the record, so that the worker's name is the description
    // that remains.
    prEvento->SetDESCRICAO(FDadosColaborador->BDNOMCOL);
}

std::string TevtReintegrDorva::GerarXML_eSocial_1_2() {
    auto wDoc = Uevtreintegr_1_2::NeweSocial();
    auto* e = wDoc->Get_EvtReintegr();
    PreencheCabecalho(*this, *e);
    auto* v = e->Get_IdeVinculo();
    v->Set_CpfTrab(TString_QDR::GetTiraTodosSinais(FDadosColaborador->BDCPFCOL));
    // The registration as the admission sent it: stripping its letters or signs would name
    // another bond.
    v->Set_Matricula(Trim(FDadosColaborador->BDMATRICULA));
    auto* i = e->Get_InfoReintegr();
    i->Set_TpReint(FTipoReintegracao);
    if (!FNumeroProcessoJud.empty()) i->Set_NrProcJud(FNumeroProcessoJud);
    // The law goes out only with type 2, which is stored position 1. A law left filled in on a row
    // of another type is ignored.
    if (!FNumeroLeiAnistia.empty() && FTipoReintegracao == 2) i->Set_NrLeiAnistia(FNumeroLeiAnistia);
    // Two different dates: the actual return, which also drives the send date, and the effect,
    // which is the event date. They are easily swapped, as the names are close.
    i->Set_DtEfetRetorno(GetDataToString(FDataEfeitoRet));
    i->Set_DtEfeito(GetDataToString(FDataEfeito));
    return wDoc->GetXMLComDeclaracao();
}
