// The employer load of a generator: one query over the company tables and its
// reference-dependent views, kept in the per-run cache by company and query month, filling the
// employer holder Empresa (a run over many companies reads all their rows in one query at its
// start); and the installation's personalisation code.
#include <map>
#include <set>

#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uDateTime_QDR.h"
#include "Udadoscacheeventosesocial.h"
#include "uevtPadraoQDR.h"

namespace {

// The employer query of the companies prOnde (a condition on EMP) chooses.
std::string SqlEmpregador(const std::string& prOnde) {
    return "select EMP.*, REF.*,"
           " FAS.BDDATAINITABELA, FAS.BDDATAININAOPERIOD, FAS.BDDATAINIPERIOD, FAS.BDDATAINISST,"
           " FAS.BDREFINITABELA, FAS.BDREFININAOPERIOD, FAS.BDREFINIPERIOD,"
           " FAS.BDOPCAOESOCIAL as BDOPCESOCIAL, FAS.BDGRUPO,"
           " ESOC.BDESCONSTRUTORA, ESOC.BDCODCLATRI, ESOC.BDRELPORINTERM, ESOC.BDESCOOPERATIVA,"
           " ESOC.BDINDICATIVOREGELETR, ESOC.BDINDICATIVOREGELETR as BDCODTPPONT, ESOC.BDACINTISENMULTA,"
           " ESOC.BDINDSITESPECIAL,"
           " EMP.BDINDICEMPMATRIZ, EF.BDCODCONFBLOCOP, EGPS.BDFAP, EGPS.BDCODTRIBRUR,"
           " ESMAT.BDCODCLATRI as BDCODCLATRIMAT, TERC.BDCODTERC as BDCODTER, FPT.BDCODFPAS, FPT.BDCODFPASTERC,"
           " ERAIS.BDENTSFL, ERAIS.BDREGMTE, ERAIS.BDTRABTEMP, CALC.BDFECHAMESEMP, FED.BDCODENQFED,"
           " EMP.BDCERTDIGITAL as BDCERTIFICADOEMP, CONT.BDCERTDIGITAL as BDCERTIFICADOCONT,"
           " EMPVINC.BDCODPQUA, EMPVIN.BDCODPLAFUC, PAR.BDCALCC13NAFNEMP,"
           " SST.BDENVIOS2210, SST.BDENVIOS2220, SST.BDENVIOS2240, SST.BDDATAINICIALTR,"
           " EMP.BDCNPJENTFR, SO.BDCNPJEMP as BDCNPJ_SO,"
           " case ESOC.BDINDCCONTRAAPRENDIZ when 1 then 0 when 2 then 1 when 3 then 2 else -1 end"
           " as BDINDCCONTRAAPRENDIZ,"
           " case ESOC.BDINDCCONTRAPCD when 1 then 0 when 2 then 1 when 3 then 2 when 4 then 9 else -1 end"
           " as BDINDCCONTRAPCD,"
           " case when SEFIP.BDCATSEFIPEMP = 1 then 0 else -1 end as BDCATSEFIPEMP,"
           " case when EGPS.BDSIMPLESGPS in (1, 2, 5) then 'TRUE' else 'FALSE' end as BDSIMPLESGPS"
           " from TEMPRESAS EMP"
           " left outer join VW_TEMPRESAS_REF REF on REF.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_KRHF_BASE_TEMPVINC EMPVINC on EMPVINC.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_KRH_BASE_TEMPVINC EMPVIN on EMPVIN.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_KRHF_BASE_TEMPESOCIAL ESOC on ESOC.BDCODEMP = REF.BDCODEMP"
           " left outer join VW_KRHF_BASE_TEMPGPS EGPS on EGPS.BDCODEMP = REF.BDCODEMP"
           " left outer join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_TEMPRESAS_REF REFMAT on REFMAT.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_KRHF_BASE_TEMPESOCIAL ESMAT on ESMAT.BDCODEMP = REFMAT.BDCODEMP"
           " left outer join KRH_BASE_TFPAS_TERCEIROS FPT on FPT.BDCODFPASTERC = EGPS.BDCODFPASTERC"
           " left outer join KRH_BASE_TTERCEIROS TERC on TERC.BDCODIGO = FPT.BDCODTERC"
           " left outer join VWRH_EMPMENSAL_ABA_RAIS ERAIS on ERAIS.BDCODEMP = REF.BDCODEMP"
           " and ERAIS.BDREFEMP = REF.BDREFEMP"
           " left outer join VW_KRHF_BASE_TEMPCALC CALC on CALC.BDCODEMP = REF.BDCODEMP"
           " left outer join VW_KEF_BASE_TEMPPARGER EF on EF.BDCODEMP = REF.BDCODEMP"
           " left outer join VW_TENQFED FED on FED.BDCODEMP = EMP.BDCODEMP"
           " left outer join VW_KRHF_BASE_TEMPSEFIP SEFIP on SEFIP.BDCODEMP = REF.BDCODEMP"
           " left outer join TCONFIG_ACESSOSITEGOV CONF on CONF.BDCODEMP = EMP.BDCODEMP and CONF.BDCODIGO = 30"
           " left outer join TCONTADOR_PADRAO CONT on CONT.BDCODCONT = CONF.BDCODCONT"
           " left outer join VW_KRHF_BASE_TEMPPAR PAR on PAR.BDCODEMP = EMP.BDCODEMP"
           " left outer join KRH_EMP_ESOCIAL_TCONFIGSST SST on SST.BDCODEMP = EMP.BDCODEMP"
           " left outer join TEMPRESAS SO on SO.BDCODEMP = (select first 1 SCP.BDCODEMP from TEMPRESAS_SCP SCP"
           " where SCP.BDCODEMPSCP = EMP.BDCODEMP order by SCP.BDCODEMP)"
           " where " +
           prOnde;
}

std::string SqlEmpregador(int prCodEmp) {
    return SqlEmpregador("EMP.BDCODEMP = " + IntSQL(prCodEmp));
}

const char* const cSqlInicioTabela = "select BDDATAINITABELA from KRH_ESOCIAL_TFASEAMENTO FAS where FAS.bdcodemp = ";

std::string Texto(TDAOFactory& prDao, const char* prCampo) {
    return prDao.FN(prCampo).AsString();
}
int Inteiro(TDAOFactory& prDao, const char* prCampo) {
    return prDao.FN(prCampo).AsInteger();
}
bool Logico(TDAOFactory& prDao, const char* prCampo) {
    return prDao.FN(prCampo).AsBoolean();
}
TDateTime Data(TDAOFactory& prDao, const char* prCampo) {
    TField& wCampo = prDao.FN(prCampo);
    return wCampo.IsNull() ? 0 : wCampo.AsDateTime();
}

// The registration document: the auxiliary document stands in for a CEI (12 digits) and for
// a company that has both auxiliary documents, except for a kind-4 company with a CPF.
void PreencheDocumentos(TevtDadosEmpresa& prEmpresa, TDAOFactory& prDao) {
    const std::string wCnpj = Texto(prDao, "BDCNPJEMP");
    const std::string wAux = Texto(prDao, "BDDOCAUXILIAR");
    const std::string wCnpjSem = SemPontuacao(wCnpj);
    const std::string wAuxSem = SemPontuacao(wAux);
    const std::string wAuxCaepfSem = SemPontuacao(Texto(prDao, "BDDOCAUXILIARCAEPF"));
    const std::string wTipo = fSohNumeros(Texto(prDao, "BDTIPOCAEPF"));
    const bool wPrincipal = (wTipo != "4" && !(!wAuxSem.empty() && !wAuxCaepfSem.empty()) && wCnpjSem.size() != 12) ||
                            (wTipo == "4" && wCnpjSem.size() == 11);
    if (wPrincipal) {
        prEmpresa.BDCNPJEMP = wCnpj;
        prEmpresa.BDDOCPRINCIPAL.clear();
    } else {
        prEmpresa.BDCNPJEMP = wAux;
        prEmpresa.BDDOCPRINCIPAL = wCnpj;
    }
}

// Months whose employer rows a run reads together at most: the month of the query follows
// the event date, which some kinds set per row, and each month read costs a query over
// every company of the run.
const size_t cMesesJuntos = 3;

// Reads the rows of the run's companies still to come at prMes in one query, when prEmpresa
// is one of them, others are left and the month was not read yet. True when read.
bool LeEmpregadoresJuntos(TCacheDadosEventos& prCache, int prEmpresa, int prMes) {
    const std::set<int>& wEmpresas = prCache.wEmpresasRodada;
    if (wEmpresas.size() < 2 || wEmpresas.count(prEmpresa) == 0 || prCache.EmpregadoresLidos(prMes) ||
        prCache.MesesEmpregadoresLidos() >= cMesesJuntos)
        return false;
    TSQLMGR* wDao = prCache.NovoDaoEmpregadores(prMes);
    wDao->SetCompentencia(prMes);
    wDao->CommandTextParams(SqlEmpregador("EMP.BDCODEMP between ? and ?"),
                            {Variant(*wEmpresas.begin()), Variant(*wEmpresas.rbegin())}, eaNone);
    // A company of more than one row is read alone, as before: which of its rows comes first
    // is the engine's choice in each query.
    std::map<int, int> wLinhas;
    std::set<int> wRepetidas;
    for (wDao->First(); !wDao->Eof(); wDao->Next()) {
        const int e = Inteiro(*wDao, "BDCODEMP");
        if (wEmpresas.count(e) == 0) continue;
        if (!wLinhas.emplace(e, wDao->GetRecNo()).second) wRepetidas.insert(e);
    }
    for (const auto& [e, wLinha] : wLinhas)
        if (wRepetidas.count(e) == 0) prCache.RegistraEmpregador(e, prMes, wLinha);
    return true;
}

}  // namespace

void TevtPadraoQDR::SetSQLEmpregador() {
    TCacheDadosEventos* wCache = GetDadosCache();
    const bool wMesmaEmpresa =
        FDadosEmpresa->BDCODEMP == FCodigoEmpresa && FTipoArquivoeSocial != taesS1000InfoEmpregador;

    // Tables start of the company, asked once per cache.
    auto wInicio = wCache->wInicioTabela.find(FCodigoEmpresa);
    if (wInicio == wCache->wInicioTabela.end()) {
        TSQLMGRPool wDao;
        wDao->CommandText(cSqlInicioTabela + IntSQL(FCodigoEmpresa), eaNone, false);
        wInicio = wCache->wInicioTabela.emplace(FCodigoEmpresa, Data(*wDao, "BDDATAINITABELA")).first;
    }
    const TDateTime wInicioTabela = wInicio->second;

    // Month of the query: the event month, not before the tables start.
    const TDateTime wInicioAnterior = FDadosEmpresa->BDDATAINITABELA;
    if (!wMesmaEmpresa) FDadosEmpresa->BDDATAINITABELA = wInicioTabela;
    int wMes = GetRefEvento();
    const int wMesInicio = wInicioTabela > 0 ? TDateTime_QDR::GetAnoMes(wInicioTabela) : 0;
    if (wMes < wMesInicio) wMes = wMesInicio;
    // The holder already has this company at this month.
    if (wMesmaEmpresa && wMes == FRefEmpregadorCarregado) {
        FDadosEmpresa->BDDATAINITABELA = wInicioAnterior;
        return;
    }
    FDadosEmpresa->BDDATAINITABELA = wInicioTabela;

    TSQLMGR* wDao = wCache->EmpregadorGuardado(FCodigoEmpresa, wMes);
    if (wDao == nullptr && LeEmpregadoresJuntos(*wCache, FCodigoEmpresa, wMes))
        wDao = wCache->EmpregadorGuardado(FCodigoEmpresa, wMes);
    if (wDao == nullptr) {
        wDao = wCache->GetDaoEmpresa();
        wDao->SetCompentencia(wMes);
        wDao->CommandText(SqlEmpregador(FCodigoEmpresa), eaNone, false);
        wCache->EmpregadorLido(FCodigoEmpresa, wMes);
    }

    TevtDadosEmpresa& e = *FDadosEmpresa;
    TDAOFactory& d = *wDao;
    e.BDCODEMP = Inteiro(d, "BDCODEMP");
    e.BDNOMEMP = Texto(d, "BDNOMEMP");
    PreencheDocumentos(e, d);
    e.BDCNPJSOCIOOST = Texto(d, "BDCNPJ_SO");
    e.BDCODMATRIZ = Inteiro(d, "BDCODMATRIZ");
    e.BDDATAINIATIVEMP = Data(d, "BDDATAINIATIVEMP");
    e._BDOPCAOESOCIAL = Inteiro(d, "BDOPCESOCIAL");
    e.BDCODNATJUR = Inteiro(d, "BDCODNATJUR");
    e.BDEXPINIESOCIAL = Logico(d, "BDEXPINIESOCIAL");
    e.BDINDCCONTRAAPRENDIZ = Inteiro(d, "BDINDCCONTRAAPRENDIZ");
    e.BDINDCCONTRAPCD = Inteiro(d, "BDINDCCONTRAPCD");
    e.BDSIMPLESGPS = Logico(d, "BDSIMPLESGPS");
    e.BDESCONSTRUTORA = Logico(d, "BDESCONSTRUTORA");
    e.BDESCOOPERATIVA = Inteiro(d, "BDESCOOPERATIVA");
    e.BDCODCLATRI = Inteiro(d, "BDCODCLATRI");
    e.BDCODCLATRIMAT = Inteiro(d, "BDCODCLATRIMAT");
    e.BDCODTER = Inteiro(d, "BDCODTER");
    e.BDCODFPAS = Inteiro(d, "BDCODFPAS");
    e.BDCODFPASTERC = Inteiro(d, "BDCODFPASTERC");
    e.BDCODCENTROS = Inteiro(d, "BDCODCENTROS");
    e.BDACINTISENMULTA = Inteiro(d, "BDACINTISENMULTA");
    e.BDENTSFL = Logico(d, "BDENTSFL");
    e.BDFECHAMESEMP = Inteiro(d, "BDFECHAMESEMP");
    e.BDCATSEFIPEMP = Inteiro(d, "BDCATSEFIPEMP");
    e.BDCODCONFBLOCOP = Inteiro(d, "BDCODCONFBLOCOP");
    e.BDCODTPPONT = Inteiro(d, "BDCODTPPONT") - 1;
    e.BDINDSITESPECIAL = Inteiro(d, "BDINDSITESPECIAL");
    e.BDREGMTE = Texto(d, "BDREGMTE");
    e.BDCODENQFED = Inteiro(d, "BDCODENQFED");
    e.BDTRABTEMP = Logico(d, "BDTRABTEMP");
    e.BDDATAFIMATIVEMP = Data(d, "BDDATAFIMATIVEMP");
    e.BDCERTIFICADOEMP = Texto(d, "BDCERTIFICADOEMP");
    e.BDCERTIFICADOCONT = Texto(d, "BDCERTIFICADOCONT");
    e.BDREFEMP = Inteiro(d, "BDREFEMP");
    e.BDRELPORINTERM = Logico(d, "BDRELPORINTERM");
    if (!d.FN("BDDATAINITABELA").IsNull()) e.BDDATAINITABELA = Data(d, "BDDATAINITABELA");
    e.BDDATAININAOPERIOD = Data(d, "BDDATAININAOPERIOD");
    e.BDDATAINIPERIOD = Data(d, "BDDATAINIPERIOD");
    e.BDDATAINISST = Data(d, "BDDATAINISST");
    e.BDREFINITABELA = Inteiro(d, "BDREFINITABELA");
    e.BDREFININAOPERIOD = Inteiro(d, "BDREFININAOPERIOD");
    e.BDREFINIPERIOD = Inteiro(d, "BDREFINIPERIOD");
    e.BDCODIGOPERSONALIZACAO = GetCodPersonalizacao();
    e.BDMATRIZNAOCADSIS = Logico(d, "BDMATRIZNAOCADSIS");
    e.BDSITEMP = Logico(d, "BDSITEMP");
    e.BDCODPQUA = Inteiro(d, "BDCODPQUA");
    e.BDCODPLAFUC = Inteiro(d, "BDCODPLAFUC");
    e.BDATIVAESCOCIAL = Inteiro(d, "BDSITUACAOESOCIAL") == 1;
    e.BDESPROCINCONF = Logico(d, "BDESPROCINCONF");
    e.BDGRUPO = Inteiro(d, "BDGRUPO");
    e.BDCALCC13NAFNEMP = Logico(d, "BDCALCC13NAFNEMP");
    e.BDCODTRIBRUR = Inteiro(d, "BDCODTRIBRUR");
    const std::string wCaepf = Texto(d, "BDDOCAUXILIARCAEPF");
    e.BDCAEPF = SemPontuacao(wCaepf).empty() ? "" : wCaepf;
    e.BDTIPOCAEPF = Inteiro(d, "BDTIPOCAEPF");
    e.BDDOCAUXILIAR = Texto(d, "BDDOCAUXILIAR");
    e.BDENVIOS2210 = Inteiro(d, "BDENVIOS2210");
    e.BDENVIOS2220 = Inteiro(d, "BDENVIOS2220");
    e.BDENVIOS2240 = Inteiro(d, "BDENVIOS2240");
    e.BDDATAINICIOTR = Data(d, "BDDATAINICIALTR");
    e.BDCNPJEFR = Texto(d, "BDCNPJENTFR");
    e.BDCODLOTACAO = Texto(d, "BDCODLOTACAO");
    // A company without rows leaves BDCODEMP 0, so the next call loads again.
    FRefEmpregadorCarregado = e.BDCODEMP != 0 ? wMes : -1;
}

void TevtPadraoQDR::CarregaEmpregadoresDaRodada(const std::set<int>& prEmpresas) {
    if (prEmpresas.size() < 2) return;
    TCacheDadosEventos* wCache = GetDadosCache();
    wCache->wEmpresasRodada.insert(prEmpresas.begin(), prEmpresas.end());
    // The tables start of every company (a company without a phase row starts at 0, as
    // SetSQLEmpregador reads it alone).
    TSQLMGRPool wDao;
    wDao->CommandTextParams(
        "select FAS.BDCODEMP, FAS.BDDATAINITABELA from KRH_ESOCIAL_TFASEAMENTO FAS where FAS.BDCODEMP between ? and ?",
        {Variant(*prEmpresas.begin()), Variant(*prEmpresas.rbegin())}, eaNone);
    std::map<int, TDateTime> wInicios;
    for (wDao->First(); !wDao->Eof(); wDao->Next())
        wInicios.emplace(Inteiro(*wDao, "BDCODEMP"), Data(*wDao, "BDDATAINITABELA"));
    for (const int e : prEmpresas) {
        const auto i = wInicios.find(e);
        wCache->wInicioTabela.emplace(e, i != wInicios.end() ? i->second : TDateTime(0));
    }
}

int TevtPadraoQDR::GetCodPersonalizacao() {
    return GetDadosCache()->GetCodPersonalizacao();
}

int TevtPadraoQDR::GetCodigoPersonalizacao(TComponent*) {
    return GetCodPersonalizacao();
}
