// Generator of the intermittent worker's call for work (S-2260): the calls selected, each
// call row read before the run cycle, its key, linked rows and exportability.
#include "uevtConvIntermDorva.h"

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uStringUtil_QDR.h"

namespace {

// The accents need this file's encoding kept, since the text is returned as it stands by
// GetDescricaoEvento.
const char* const cDescricao = "S-2260 - Convocação para Trabalho Intermitente";

}  // namespace

TevtConvIntermDorva::TevtConvIntermDorva(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
    FTipoArquivoeSocial = taesS2260ConvInterm;
}

TevtPadraoQDR* TevtConvIntermDorva::Criar(TComponent* prOwner) {
    return new TevtConvIntermDorva(prOwner);
}

std::string TevtConvIntermDorva::GetDescricaoEvento() {
    return cDescricao;
}

// Builds the query only. BeforeExecuteColCon then reads each row through these column names, so a
// column dropped here breaks that reader. The flag for dismissed workers has no effect on this
// list.
std::string TevtConvIntermDorva::GetSqlColCon(bool) {
    // A run starts from no call: what the last run read does not narrow this one.
    FCodConv.clear();
    FCodConvocacao.clear();
    FDtInicio = FDtFim = 0;
    // The history row in force at the month of the service's end.
    auto wNoMes = [](const char* prTabela, const char* prAlias) {
        // These are inner joins: a call whose worker has no registration or document row in force
        // in that month does not come out at all, while the left joins further down keep a call
        // with no city, street type or transfer.
        return std::string(" join ") + prTabela + " " + prAlias + " on " + prAlias + ".BDCODEMP = TI.BDCODEMP and " +
               prAlias + ".BDCODCOL = TI.BDCODCOL and " + prAlias + ".BDREFCOL = " +
               RefEmVigorSQL(prTabela, "X", "BDREFCOL", "X.BDCODEMP = TI.BDCODEMP and X.BDCODCOL = TI.BDCODCOL",
                             MesDeSQL("TI.BDDATAFIMSERVTI"));
    };
    std::string s =
        "select TI.BDCODEMP, TI.BDCODCOL, TI.BDCODCONTTI, TI.BDCODCONTESOCIAL, CAD.BDNOMCOL, CID.BDCODIBGE, "
        "TI.BDDESCCONTRATOTI, TI.BDDATAINISERVTI, TI.BDDATAFIMSERVTI, TI.BDDATAPAGTI, TI.BDDATACONVTI, "
        "TI.BDHORACONVTI, TI.BDCOMUNICCONVTI, TI.BDLOCALTI, TI.BDCEPTI, TI.BDLOGRTI, TI.BDENDTI, TI.BDNUMENDTI, "
        "TI.BDCOMPLTI, TI.BDBAITI, DOCREF.BDPISCOL, COL.BDCPFCOL, COL.BDMATRICULA, LOGR.BDSIGLALOGR, TI.BDCODQHH, "
        "UF.BDSIGLAUF, COL.BDCONTRCOL, COL.BDDATAADMCOL, PAR.BDDATATRFCOL, "
        "coalesce(COL.BDEXPINIESOCIALCOL, 'FALSE') as BDEXPINIESOCIALCOL, FGTSGPS.BDCATEGORIAESOCIAL "
        "from KRH_EMP_TINTERMITENTE TI"
        " join KRH_EMP_TCOLCON COL on COL.BDCODEMP = TI.BDCODEMP and COL.BDCODCOL = TI.BDCODCOL" +
        wNoMes("KRH_EMP_TCOLCON_DOCREF", "DOCREF") + wNoMes("KRH_EMP_TCOLCON_CAD", "CAD") +
        " left join KRH_EMP_TCOLCON_PARTIDA PAR on PAR.BDCODEMP = TI.BDCODEMP and PAR.BDCODCOL = TI.BDCODCOL"
        " left join TLOGRADOURO LOGR on LOGR.BDDESCLOGR = TI.BDLOGRTI"
        " left join TCIDADE CID on CID.BDCODCID = TI.BDCODCID"
        " left join TUF UF on UF.BDCODUF = CID.BDCODUF"
        " left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTSGPS on FGTSGPS.BDCODEMP = COL.BDCODEMP and FGTSGPS.BDCODCOL = "
        "COL.BDCODCOL"
        " where TI.BDCODEMP = " +
        IntSQL(FCodigoEmpresa) + " and TI.BDDATAFIMSERVTI >= " + DataSQL(DateOf(FDadosEmpresa->BDDATAININAOPERIOD));
    // Both filters are optional and add up; a worker code of zero or an empty FFiltroConvocacao
    // leaves that side open.
    if (FCodigoColaborador > 0) s += " and TI.BDCODCOL = " + IntSQL(FCodigoColaborador);
    if (!FFiltroConvocacao.empty()) s += " and TI.BDCODCONTESOCIAL = " + QuotedStr(FFiltroConvocacao);
    return s + " order by TI.BDCODCOL, TI.BDDATAINISERVTI, TI.BDCODCONTTI";
}

// Leaves the code, the period and the event date that GetRefChaveCad, GetSelectPosteriores and
// PodeExportar read afterwards, so it has to run before them for each row.
void TevtConvIntermDorva::BeforeExecuteColCon(TDAOFactory* prDao) {
    TevtPadraoQDR::BeforeExecuteColCon(prDao);
    FCodConv = prDao->FN("BDCODCONTTI").AsString();
    const std::string wESocial = Trim(prDao->FN("BDCODCONTESOCIAL").AsString());
    // A blank eSocial code counts as none and the payroll code stands in: with BDCODCONTTI 15 and
    // only blanks in BDCODCONTESOCIAL the result is 15.
    FCodConvocacao = wESocial.empty() ? FCodConv : prDao->FN("BDCODCONTESOCIAL").AsString();
    FDtInicio = prDao->FN("BDDATAINISERVTI").IsNull() ? 0 : prDao->FN("BDDATAINISERVTI").AsDateTime();
    FDtFim = prDao->FN("BDDATAFIMSERVTI").IsNull() ? 0 : prDao->FN("BDDATAFIMSERVTI").AsDateTime();
    const TDateTime wInicio = FDadosEmpresa->BDDATAININAOPERIOD;
    // With a non-periodic start on 01/05/2018, a service from 20/04/2018 to 10/05/2018 becomes one
    // from 01/05/2018, while one that ended on 30/04/2018 keeps its dates and is refused by
    // PodeExportar.
    if (DateOf(FDtInicio) < DateOf(wInicio) && DateOf(wInicio) <= DateOf(FDtFim)) FDtInicio = wInicio;
    FDataEvento = FDtInicio;
}

std::string TevtConvIntermDorva::GetRefChaveCad() {
    // The call of this row: the eSocial code may repeat across companies and workers.
    return "_" + FCodConv;
}

std::string TevtConvIntermDorva::GetSelectPosteriores() {
    const std::string wChave =
        "S2260_" + std::to_string(FDadosEmpresa->BDCODEMP) + "_" + FDadosColaborador->BDMATRICULA + "_" + FCodConv;
    // A row waiting for exclusion is left out only under FNaoGerarAlteracao, and one pending
    // replacement only without it; the other three states are left out in both cases.
    const std::string wStatus =
        FNaoGerarAlteracao
            ? ListaStatusSQL({TStatusEvento::seAExcluir, TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao})
            : ListaStatusSQL({TStatusEvento::seExcluido, TStatusEvento::seSubstituido,
                              TStatusEvento::seExcluidoAposIntegracao, TStatusEvento::seSubstituidoPendente});
    TSelectEventosAnteriores s;
    s.Onde = "ARQ.BDCODEMP = " + IntSQL(FDadosEmpresa->BDCODEMP) + " and ARQ.BDSTATUS not in " + wStatus +
             " and ARQ.BDCODTIPO = " + TipoSQL(FTipoArquivoeSocial) + " and ARQ.BDCHAVE = " + QuotedStr(wChave);
    return SelectEventosAnteriores(s);
}

TDateTime TevtConvIntermDorva::GetDataEnviarEvt() {
    const TDateTime wData = DateOf(GetDataEvento()) - 1;
    const TDateTime wAgora = Now();
    // An event on 20/06/2019 may go from 19/06/2019; once that midnight has passed, the present
    // moment is given instead.
    return wAgora > wData ? wAgora : wData;
}

bool TevtConvIntermDorva::PodeExportar(bool prDeveOlharSemExpInicial) {
    if (!TevtPadraoQDR::PodeExportar(prDeveOlharSemExpInicial)) return false;
    if (DateOf(FDtFim) < DateOf(FDadosEmpresa->BDDATAININAOPERIOD)) return false;
    // A code that is not a number becomes 0 and passes; the comparison is numeric, so 0999999 is
    // stopped as well.
    if (StrToIntDef(Trim(FCodConvocacao), 0) == 999999) return false;
    return DateOf(FDtInicio) < DateOf(GetDataNotaTecnica());
}
