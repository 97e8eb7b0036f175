// The employer's company group at the event reference and the yes/no questions about the
// company that the generators ask: eSocial participation, public administration, the company
// whose tables it uses, the group-3 termination rule, PIS/COFINS, DCTFWeb, the S-1250
// indicator, an establishment's registration and the service-taker case.
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "Udadoscacheeventosesocial.h"
#include "uFragmentosSQL.h"
#include "uStatusEventoeSocial.h"
#include "uevtPadraoQDR.h"
#include "uevtPadraoQDR_Interno.h"

namespace {

// Companies of the group of prCodEmp (itself and its branches) at prRef, with their head office.
std::string SqlGrupo(int prCodEmp, int prRef, bool prSomenteAtivas) {
    // The join to TEMPRESAS_REF is an inner one, so a company without a row at the reference that
    // RefEmVigorSQL yields drops out of the group altogether.
    std::string wSQL =
        "select EMP.BDCODEMP, EMP.BDCODMATRIZ from TEMPRESAS EMP"
        " join TEMPRESAS_REF REF on REF.BDCODEMP = EMP.BDCODEMP"
        " and REF.BDREFEMP = " +
        RefEmVigorSQL("TEMPRESAS_REF", "R2", "BDREFEMP", "R2.BDCODEMP = EMP.BDCODEMP", IntSQL(prRef));
    // A null or blank BDSITEMP is read as 'FALSE' and keeps the company; only 'TRUE', in upper or
    // lower case, leaves it out.
    if (prSomenteAtivas) wSQL += " and upper(coalesce(nullif(trim(REF.BDSITEMP), ''), 'FALSE')) <> 'TRUE'";
    // BuscaEmpresas reads the head office from the last row, so the order by company code decides
    // which row that is.
    wSQL += " where (EMP.BDCODEMP = " + IntSQL(prCodEmp) + " or EMP.BDCODMATRIZ = " + IntSQL(prCodEmp) +
            ") and EMP.BDSITUACAOESOCIAL = 1 order by EMP.BDCODEMP";
    return wSQL;
}

}  // namespace

// Fills FEmpresas with a text such as "5, 2, 7", first from the cache and otherwise from up to two
// SqlGrupo queries: the company's own group, then the active companies of its head office. A
// company that both queries return is in the list twice, so the list suits an "in (...)" but not a
// count.
void TevtPadraoQDR::BuscaEmpresas() {
    TCacheDadosEventos* wCache = GetDadosCache();
    const int wRef = GetRefEvento();
    const std::string wGuardado = wCache->getCacheEmpresas(FCodigoEmpresa, wRef, "");
    // An empty answer means nothing is stored for this company and reference; the same cache
    // method called with a filled list, at the end, is what stores it.
    if (!wGuardado.empty()) {
        FEmpresas = wGuardado;
        return;
    }
    // The lambda below appends to FEmpresas, so a list left from an earlier reference has to go
    // first.
    FEmpresas.clear();
    auto wAcrescenta = [this](TSQLMGR& prDao) {
        for (prDao.First(); !prDao.Eof(); prDao.Next())
            FEmpresas += (FEmpresas.empty() ? "" : ", ") + prDao.FN("BDCODEMP").AsString();
    };
    TSQLMGRPool wDao;
    wDao->CommandText(SqlGrupo(FCodigoEmpresa, wRef, false), eaNone, false);
    wAcrescenta(*wDao);
    int wMatriz = 0;
    if (!wDao->IsEmpty()) {
        // Rows come in ascending company code, so this is the head office of the highest code in
        // the group. For a company with branches that row may be a branch, whose BDCODMATRIZ
        // points back to the company.
        wDao->Last();
        wMatriz = wDao->FN("BDCODMATRIZ").AsInteger();
    }
    if (wMatriz > 0) {
        wDao->CommandText(SqlGrupo(wMatriz, wRef, true), eaNone, false);
        wAcrescenta(*wDao);
    }
    // With no row from either query the company stands alone. The list stored below is therefore
    // never empty, which the next call would take for a missing entry.
    if (FEmpresas.empty()) FEmpresas = std::to_string(FCodigoEmpresa);
    wCache->getCacheEmpresas(FCodigoEmpresa, wRef, FEmpresas);
}

// An end date of zero or less means none. Days are compared without their time and strictly:
// activity ending on 10 May is over for an event of 10 May, but not for one of 9 May. With
// prDeveOlharSemExpInicial false the company also needs a GetOpcaoESocial above zero, the value
// GetTpAmb later writes as tpAmb.
bool TevtPadraoQDR::GetEmpresaeSocial(bool prDeveOlharSemExpInicial) {
    const TevtDadosEmpresa& e = *FDadosEmpresa;
    const bool wAtiva = e.BDDATAFIMATIVEMP <= 0 || DateOf(e.BDDATAFIMATIVEMP) > DateOf(FDataEvento);
    bool wResultado = wAtiva && e.BDCODFPAS != 868 && e.BDATIVAESCOCIAL;
    if (!prDeveOlharSemExpInicial) wResultado = wResultado && e.GetOpcaoESocial() > 0;
    return wResultado;
}

// Only the first digit of the legal nature code counts: 1031 gives true, 2062 false.
bool TevtPadraoQDR::GetEmpresaGrupo4() {
    const std::string wNatureza = std::to_string(FDadosEmpresa->BDCODNATJUR);
    return !wNatureza.empty() && wNatureza[0] == '1';
}

// Returns 0 when the procedure gives no row, so a caller must tell 0 from a company code.
int TevtPadraoQDR::GetEmpresaTabelas() {
    TSQLMGRPool wDao;
    wDao->CommandText(
        "select first 1 TAB.BDCODEMP from SP_ESOCIAL_TEMPRESA_TABELAS(" + IntSQL(FDadosEmpresa->BDCODEMP) + ") TAB",
        eaNone, false);
    return wDao->IsEmpty() ? 0 : wDao->FN("BDCODEMP").AsInteger();
}

// All conditions must hold: FDeveGerarVerbRescGp3 off, group 3, classification 21 or 22, a
// termination from 1 to 18 July 2021, both days included, and a host date before 19 July 2021.
// From that date on the answer is false for every termination.
bool TevtPadraoQDR::GetEmpresaPFGrupo3(TDateTime prDataRescisao) {
    const TevtDadosEmpresa& e = *FDadosEmpresa;
    if (FDeveGerarVerbRescGp3 || e.BDGRUPO != 3) return false;
    if (e.BDCODCLATRI != 21 && e.BDCODCLATRI != 22) return false;
    const TDateTime wData = DateOf(prDataRescisao);
    if (wData < EncodeDate(2021, 7, 1) || wData > EncodeDate(2021, 7, 18)) return false;
    return ContextoHost().DataAtual() < EncodeDate(2021, 7, 19);
}

// A tax row counts from BDREFEMP to BDREFFIMIMP, both included, and a null or zero end leaves it
// open. At reference 202405 a row ending in 202405 still counts, one ending in 202404 does not.
bool TevtPadraoQDR::TemPisCofins() {
    const int wRef = GetRefEvento();
    TSQLMGRPool wDao;
    wDao->CommandText(
        "select EI.BDCODIMP from TEMPRESAIMPOSTO EI"
        " join TIMPOSTO IMP on IMP.BDCODIMP = EI.BDCODIMP"
        " where EI.BDCODEMP = " +
            IntSQL(FDadosEmpresa->BDCODEMP) + " and EI.BDREFEMP <= " + IntSQL(wRef) +
            " and (coalesce(EI.BDREFFIMIMP, 0) = 0 or EI.BDREFFIMIMP >= " + IntSQL(wRef) +
            ") and IMP.BDDOCARRECADACAO = 1 and IMP.BDCODSIS = 2 and IMP.BDCODTIPIMP = 6"
            " group by EI.BDCODIMP",
        eaNone, false);
    return !wDao->IsEmpty();
}

// Both texts are turned into numbers before they reach the SQL, and a bad item raises an exception
// that names this method. When several companies have a row, the one with the lowest code alone
// decides.
bool TevtPadraoQDR::GetTransmitirDCTFWEB(const std::string& prCodEmp, const std::string& prRef) {
    const std::vector<int> wEmpresas = CodigosDaLista(prCodEmp, "GetTransmitirDCTFWEB");
    const int wRef = ReferenciaDoTexto(prRef, "GetTransmitirDCTFWEB");
    TSQLMGRPool wDao;
    wDao->CommandText(
        "select ESO.BDCODEMP, ESO.BDCODCLATRI from KRHF_BASE_TEMPESOCIAL ESO"
        " where ESO.BDCODEMP in (" +
            ListaIntSQL(wEmpresas) + ") and ESO.BDREFEMP = " +
            RefEmVigorSQL("KRHF_BASE_TEMPESOCIAL", "E2", "BDREFEMP", "E2.BDCODEMP = ESO.BDCODEMP", IntSQL(wRef)) +
            " order by ESO.BDCODEMP",
        eaNone, false);
    if (wDao->IsEmpty()) return false;
    const int wClassificacao = wDao->FN("BDCODCLATRI").AsInteger();
    return wClassificacao == 4 || wClassificacao == 22;
}

// The S-1299 row with the highest BDCODIGO among the integrated ones of all the listed companies
// decides; a blank indicator or no row gives false.
bool TevtPadraoQDR::GetIndExcApuS1250(const std::string& prCodEmp, const std::string& prRef) {
    const std::vector<int> wEmpresas = CodigosDaLista(prCodEmp, "GetIndExcApuS1250");
    const int wRef = ReferenciaDoTexto(prRef, "GetIndExcApuS1250");
    TSQLMGRPool wDao;
    // The values bind by position: type, status and reference must stay in the order of the "?"
    // marks, while the company codes go into the text itself.
    wDao->CommandTextParams(
        "select first 1 coalesce(nullif(trim(ARQ.BDINDEXCAPUS1250), ''), 'FALSE') as BDINDEXCAPUS1250"
        " from KRH_ESOCIAL_TARQUIVO ARQ"
        " where ARQ.BDCODTIPO = ? and ARQ.BDSTATUS = ? and ARQ.BDCODEMP in (" +
            ListaIntSQL(wEmpresas) + ") and ARQ.BDREFARQ = ? order by ARQ.BDCODIGO desc",
        {Variant(static_cast<int>(taesS1299FechaEvPer)), Variant(ValorStatus(TStatusEvento::seIntegrado)),
         Variant(wRef)},
        eaNone);
    return !wDao->IsEmpty() && wDao->FN("BDINDEXCAPUS1250").AsBoolean();
}

// Reads the current row of prDao, which the caller must have positioned. BDTIPOCAEPF 4 always
// keeps BDDOCPRINCIPAL. Otherwise an 11-digit main document gives way to BDCAEPF when the type is
// not 0, and to BDDOCAUX when it is 0.
std::string TevtPadraoQDR::GetInscEstab(TDAOFactory* prDao) {
    const int wTipoCaepf = prDao->FN("BDTIPOCAEPF").AsInteger();
    const std::string wPrincipal = prDao->FN("BDDOCPRINCIPAL").AsString();
    std::string wResultado = wPrincipal;
    if (wTipoCaepf != 4) {
        const std::string wDigitos = fSohNumeros(wPrincipal);
        const std::string wCaepf = prDao->FN("BDCAEPF").AsString();
        // A 14-digit main document is replaced only if BDCAEPF holds digits and the type is not 0;
        // with type 0 it stays as it is.
        if (wDigitos.size() == 11 || GetTipoInscricaoEmpregador(wPrincipal) == 4 ||
            (wDigitos.size() == 14 && !fSohNumeros(wCaepf).empty())) {
            if (wTipoCaepf != 0)
                wResultado = wCaepf;
            else if (wDigitos.size() == 11)
                wResultado = prDao->FN("BDDOCAUX").AsString();
        }
    }
    return SemPontuacao(wResultado);
}

// Both codes must be set; zero or a negative value in either means no service taker.
bool TevtPadraoQDR::GetTomador() {
    return FCodCentroCusto >= 1 && FCodTpcc >= 1;
}
