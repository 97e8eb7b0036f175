// What the admission and its change events S-2205 and S-2206 share: the form fields whose
// change alone makes no event, the change event's date and export window, and the queries of
// a change event's earlier rows and of the worker's later change dates; also the CBO and hours
// texts of the worker documents.
#include "uevtAlteracoesDorva_Comum.h"

#include <charconv>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "QDRPackagesComponents/uString_QDR.h"
#include "uArquivoEventos.h"
#include "uevtAdmissaoDorva.h"

// Holds the rules that worker change events share: how a change date is normalised, from when a
// change may be exported, and which stored rows or later dates relate to it. The free functions
// take plain values and build SQL or text, while the TevtAdmissaoDorva methods at the end feed
// them with the current company, worker and event date. Months are handled as a year-month number,
// so 17 June 2024 is 202406, and queries by month compare that number instead of a date. The field
// lists only name form controls whose change should not create an event.
TDateTime DataAlteracaoNormalizada(TDateTime prData, TDateTime prInicioColaborador, TDateTime prInicioNaoPeriodico) {
    const int wRef = TDateTime_QDR::GetAnoMes(prData);
    // The worker's start is tested before the company's, so it wins when both fall in the month.
    // For a change on 17 June 2024 and a worker start on 10 June 2024, the result is 10 June. A
    // start of 0 is skipped.
    if (prInicioColaborador > 0 && TDateTime_QDR::GetAnoMes(prInicioColaborador) == wRef)
        return DateOf(prInicioColaborador);
    if (prInicioNaoPeriodico > 0 && TDateTime_QDR::GetAnoMes(prInicioNaoPeriodico) == wRef)
        return DateOf(prInicioNaoPeriodico);
    // Splits the year-month number again: 202406 / 100 is 2024 and 202406 % 100 is 6, which gives
    // 1 June 2024.
    return EncodeDate(wRef / 100, wRef % 100, 1);
}

// Pads on the left to six digits: 10105 becomes "010105".
std::string TextoCBO(int prCodigo) {
    return TString_QDR::GetPreencheEsquerda(std::to_string(prCodigo), 6, '0');
}

std::string TextoHoras(double prHoras) {
    char w[64];
    // to_chars ignores the locale and adds no terminating null, so the string is built from the
    // range up to r.ptr. A value of 7.5 gives "7.50".
    const auto r = std::to_chars(w, w + sizeof w, prHoras, std::chars_format::fixed, 2);
    return std::string(w, r.ptr);
}

std::string SelectPosterioresAlteracao(int prCodEmp, int prCodCol, TTipoArquivoeSocial prTipo, TDateTime prData,
                                       bool prAltPosteriores, bool prAltDiario, const std::string& prColunasExtras,
                                       const std::string& prCondicaoExtra) {
    const std::string wRef = IntSQL(TDateTime_QDR::GetAnoMes(prData));
    std::string wData;
    // The order of the tests sets the precedence: with both flags on, later months are included.
    // For 17 June 2024 the filters are, in turn, reference 202406 or later, reference 202406
    // alone, or exactly that day.
    if (prAltPosteriores)
        wData = " and ARQ.BDREFARQ >= " + wRef;
    else if (prAltDiario)
        wData = " and ARQ.BDREFARQ = " + wRef;
    else
        wData = " and ARQ.BDDATAEVENTO = " + DataSQL(DateOf(prData));
    // The statuses in which a row is still in force. The list is used twice: a row that links to
    // another must have one of them, and a row is dropped when another row in one of them links to
    // it.
    const std::vector<TStatusEvento> cVigentes{TStatusEvento::seAEnviar, TStatusEvento::seEnviado,
                                               TStatusEvento::seIntegrado};
    const std::string wVigentes = ListaStatusSQL(cVigentes);
    TSelectEventosAnteriores s;
    s.Extras = prColunasExtras;
    // Rows without a link are accepted in any status except the three superseded or excluded ones.
    // The extra condition goes last and must bring its own leading "and".
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(prCodEmp) + " and ARQ.BDCODCOL = " + IntSQL(prCodCol) +
             " and ARQ.BDCODTIPO = " + TipoSQL(prTipo) + " and ARQ.BDSTATUS not in " +
             ListaStatusSQL({TStatusEvento::seSubstituido, TStatusEvento::seExcluidoAposIntegracao,
                             TStatusEvento::seSubstituidoPendente}) +
             " and ((ARQ.BDEVENTOVINC > 0 and ARQ.BDSTATUS in " + wVigentes + ") or (ARQ.BDEVENTOVINC is null)) and " +
             ArquivoEventos::SemVinculadaSQL("ARQ", cVigentes, {"BDCODCOL", "BDCODTIPO", "BDREFARQ"}) + wData +
             prCondicaoExtra;
    s.Ordem = " order by BDDATAGERADO desc, BDHORAGERADO desc";
    return TevtPadraoQDR::SelectEventosAnteriores(s);
}

// Joins four sources with a plain union, which also removes repeated dates. Sorting is by column
// position, because the selects name their columns differently.
std::string SelectDatasPosterioresAuditor(int prCodEmp, int prCodCol, TDateTime prData) {
    const std::string e = IntSQL(prCodEmp), w = IntSQL(prCodCol);
    const std::string wRef = IntSQL(TDateTime_QDR::GetAnoMes(prData));
    const std::string wData = DataSQL(DateOf(prData));
    const std::string wOnde = " and COL.BDCODCOL = " + w;
    // A monthly history has no day, so its reference becomes the first of the month: 202406 turns
    // into '06-01-2024'. The filter is by month as well, so for 17 June this part can return 1
    // June, whereas the daily and allocation parts compare the exact date.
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

// Names of the form controls for identity, tax and work documents. The names are plain strings, so
// one that no longer matches its control stops having effect without a compile error.
void TevtAdmissaoDorva::ExcluiCamposDocumentosColaborador() {
    for (const char* c : {"edCODCIDNASC",
                          "dtDATACADCOL",
                          "dtDATAADICCOL",
                          "edDTAPOSENT",
                          "cbCODCLE",
                          "ckNATURALIZADOCOL",
                          "ckCASADOBR",
                          "ckFILHOSBR",
                          "edPORTNAT",
                          "edDATANATURALIZACAO",
                          "edNIF",
                          "cbCODREND",
                          "ckDISPNIF",
                          "ckDISPPAISNIF",
                          "edPISCOL",
                          "edRGCOL",
                          "edCODUFRG",
                          "dtDATAEMIPISCOL",
                          "dtDATAEMIRGCOL",
                          "edORGEMIRGCOL",
                          "edCTPSCOL",
                          "cbCODUF",
                          "edSERIECTPSCOL",
                          "edDSERIECTPSCOL",
                          "dtDATAEMICTPSCOL",
                          "edTITELEICOL",
                          "edZONAELEICOL",
                          "edSECAOELEICOL"})
        ListaCamposNAODevemGerarEventos()->Add(c);
}

// Continues the list above with civil records, foreigner and professional registrations. It is
// kept apart so that a caller can add either group alone.
void TevtAdmissaoDorva::ExcluiCamposRegistrosColaborador() {
    for (const char* c : {"edSUS",
                          "cbTIPOCERTCIVILCOL",
                          "edTERMOCERTCIVILCOL",
                          "edDATACERTCIVILCOL",
                          "edCARTORIOCERTCIVILCOL",
                          "edLIVROCERTCIVILCOL",
                          "edFOLHACERTCIVILCOL",
                          "edCODCIDCERTCIVIL",
                          "edNUMRICCOL",
                          "edDATAEMIRICCOL",
                          "edORGAORICCOL",
                          "edREGPROF",
                          "edDATAEMIOCCOL",
                          "edDATAVALOCCOL",
                          "edORGAOOCCOL",
                          "edNUMRNECOL",
                          "edORGAORNECOL",
                          "edDATAEMIRNECOL",
                          "dtDATACHEBRASILCOL",
                          "ckSINDICALIZADOCOL"})
        ListaCamposNAODevemGerarEventos()->Add(c);
}

void TevtAdmissaoDorva::SetDataEventoAlteracao(bool prNormaliza) {
    // The admission's method is called for its other effects, but may set the date to one that
    // suits an admission. The change date is therefore saved before and restored after;
    // normalising has to come last, since it starts from the restored date.
    const TDateTime wData = FDataEvento;
    TevtAdmissaoDorva::SetDataEventoColCon();
    FDataEvento = wData;
    if (prNormaliza)
        FDataEvento =
            DataAlteracaoNormalizada(GetDataEvento(), FDadosColaborador->BDDATAINI, FDadosEmpresa->BDDATAININAOPERIOD);
}

bool TevtAdmissaoDorva::PodeExportarAlteracao(bool prDeveOlharSemExpInicial) {
    const TDateTime wData = DateOf(GetDataEvento());
    const TDateTime wNaoPeriodico = DateOf(FDadosEmpresa->BDDATAININAOPERIOD);
    const TDateTime wTransf = DateOf(FDadosColaborador->BDDATATRANSCOL);
    // The window opens at the later of the two starts, and that day itself is accepted. With a
    // non-periodic start on 10 January and a transfer on 1 March, a change of 15 February is
    // refused. A transfer date of 0 leaves the company's start in force.
    const TDateTime wInicio = wTransf > wNaoPeriodico ? wTransf : wNaoPeriodico;
    return GetEmpresaeSocial(prDeveOlharSemExpInicial) && wData >= wInicio;
}

std::string TevtAdmissaoDorva::SelectPosterioresAlteracaoColaborador(const std::string& prColunasExtras,
                                                                     const std::string& prCondicaoExtra) {
    // The kind comes from the generator itself, so each change event searches only rows of its own
    // kind.
    return SelectPosterioresAlteracao(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL, FTipoArquivoeSocial,
                                      GetDataEvento(), FAltPosteriores, FAltDiario, prColunasExtras, prCondicaoExtra);
}

std::string TevtAdmissaoDorva::SelectDatasPosterioresColaborador() {
    return SelectDatasPosterioresAuditor(FDadosEmpresa->BDCODEMP, FDadosColaborador->BDCODCOL, GetDataEvento());
}
