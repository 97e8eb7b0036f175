// The per-run cache of the generators.
#include "Udadoscacheeventosesocial.h"

#include "ModuloEnlace/uFormatadoresSQL.h"

// Keeps in memory what a run reads again and again: query objects, employer rows, worker caches,
// trial-period ends and phase-in dates. Most getters create or load their entry on first use and
// return a raw pointer that this object still owns. Employer rows arrive in two ways: in bulk per
// month (NovoDaoEmpregadores, load, RegistraEmpregador) or singly (load GetDaoEmpresa, then
// EmpregadorLido); EmpregadorGuardado serves both. NovaRodada starts a new run by dropping the
// data, and with it the worker and employer pointers handed out before.
TCacheDadosEventos::TCacheDadosEventos(TComponent* prOwner) : TComponent(prOwner) {}

TCacheDadosEventos::~TCacheDadosEventos() {
    // Queries first, then the worker caches; the rest goes with the members.
    wListaDaos.clear();
    // Points into wListaCacheCol, so it is cleared before its target is destroyed.
    wCacheColaboradores = nullptr;
    wListaCacheCol.clear();
}

// The same three names, in any letter case, give the same query object, so loading it again
// replaces the result an earlier caller was reading. These objects survive NovaRodada.
TSQLMGR* TCacheDadosEventos::getObjSqlMgr(const std::string& prClassName, const std::string& prMetodo,
                                          const std::string& prNameSql) {
    const std::string wChave = UpperCase(prClassName + "." + prMetodo + "." + prNameSql);
    auto& wDao = wListaDaos[wChave];
    if (!wDao) wDao = std::make_unique<TSQLMGR>(nullptr);
    return wDao.get();
}

// Both writes and reads: a non-empty prValue is stored first, an empty one only reads. An empty
// value therefore cannot be used to erase an entry. Company 12 in 202405 has the key "12.202405".
std::string TCacheDadosEventos::getCacheEmpresas(int prEmpresa, int prRef, const std::string& prValue) {
    const std::string wNome = std::to_string(prEmpresa) + "." + std::to_string(prRef);
    if (!prValue.empty()) wListaCacheEmpresas.SetValues(wNome, prValue);
    return wListaCacheEmpresas.Values(wNome);
}

TCacheColaboradores* TCacheDadosEventos::getCacheColaborador(int prCodEmp, int prCodCol, int prCodTerceiro) {
    // Shortcut for repeated calls about one worker: it avoids building the text key and searching
    // the map.
    if (wCacheColaboradores != nullptr && wCacheColaboradores->wEmpresa == prCodEmp &&
        wCacheColaboradores->wCodigo == prCodCol && wCacheColaboradores->wCodigoTerceiro == prCodTerceiro)
        return wCacheColaboradores;
    // The dots keep the numbers apart: 1 and 23 give "1.23.0", 12 and 3 give "12.3.0".
    const std::string wChave =
        std::to_string(prCodEmp) + "." + std::to_string(prCodCol) + "." + std::to_string(prCodTerceiro);
    auto& wCache = wListaCacheCol[wChave];
    if (!wCache) {
        wCache = std::make_unique<TCacheColaboradores>(nullptr);
        // The shortcut above compares these three fields, so they must be set before the entry
        // becomes the current one.
        wCache->wEmpresa = prCodEmp;
        wCache->wCodigo = prCodCol;
        wCache->wCodigoTerceiro = prCodTerceiro;
    }
    wCacheColaboradores = wCache.get();
    return wCacheColaboradores;
}

bool TCacheDadosEventos::ColConNVinculado(int prEmp, int prCol, int prRef, int prTer) {
    return getCacheColaborador(prEmp, prCol, prTer)->ColConNVinculado(prRef);
}

// Third party 0 selects the worker's own entry.
TSQLMGR* TCacheDadosEventos::getDadosPremilinar(int prEmp, int prCol) {
    return getCacheColaborador(prEmp, prCol, 0)->getPreliminarCad();
}

int TCacheDadosEventos::GetCodPersonalizacao() {
    // -1 means not read yet; NovaRodada puts it back to force a new read.
    if (wPersonalizacao == -1) {
        TSQLMGRPool wDao;
        wDao->CommandText("select first 1 BDCODIGO from tpersonalizacao", eaNone, false);
        wPersonalizacao = wDao->FN("BDCODIGO").AsInteger();
    }
    return wPersonalizacao;
}

TSQLMGR* TCacheDadosEventos::GetDaoEmpresa() {
    if (!wObjDaoEmpresa) wObjDaoEmpresa = std::make_unique<TSQLMGR>(nullptr);
    return wObjDaoEmpresa.get();
}

// Returns the query placed on the employer's row, or nullptr when the caller has to read it. A
// registered row is used up when it becomes current: after company 1, then 2, a new request for 1
// finds nothing registered.
TSQLMGR* TCacheDadosEventos::EmpregadorGuardado(int prEmpresa, int prRef) {
    if (wDaoEmpregadorAtual == nullptr || wEmpresa != prEmpresa || wRefEmpresa != prRef) {
        auto i = wLinhasEmpregadores.find(prEmpresa);
        if (i == wLinhasEmpregadores.end()) return nullptr;
        auto l = i->second.find(prRef);
        if (l == i->second.end()) return nullptr;
        wDaoEmpregadorAtual = wDaosEmpregadores[prRef].get();
        // Copied before the erase below, which destroys the entry that l points into.
        wLinhaEmpregadorAtual = l->second;
        wEmpresa = prEmpresa;
        wRefEmpresa = prRef;
        // Drops the company's lines for every month, not just prRef.
        wLinhasEmpregadores.erase(i);
        wEmpresasRodada.erase(prEmpresa);
    }
    if (wLinhaEmpregadorAtual > 0)
        wDaoEmpregadorAtual->SetRecNo(wLinhaEmpregadorAtual);
    else
        wDaoEmpregadorAtual->First();
    return wDaoEmpregadorAtual;
}

// Call it before loading a month in bulk, and RegistraEmpregador after: the lines registered
// earlier for the month are erased here.
TSQLMGR* TCacheDadosEventos::NovoDaoEmpregadores(int prRef) {
    auto& wDao = wDaosEmpregadores[prRef];
    if (!wDao) wDao = std::make_unique<TSQLMGR>(nullptr);
    // The caller is about to reload this query, so the current employer must not go on being
    // served from it.
    if (wDaoEmpregadorAtual == wDao.get()) {
        wDaoEmpregadorAtual = nullptr;
        wEmpresa = wRefEmpresa = -1;
    }
    // Old line numbers would point to other companies in the new result.
    for (auto& l : wLinhasEmpregadores) l.second.erase(prRef);
    return wDao.get();
}

// prLinha is a record number counted from 1, since 0 is read as "go to the first row". Registering
// the same company and month again overwrites the line.
void TCacheDadosEventos::RegistraEmpregador(int prEmpresa, int prRef, int prLinha) {
    wLinhasEmpregadores[prEmpresa][prRef] = prLinha;
}

// The caller must already have loaded GetDaoEmpresa with this company and month; nothing is read
// or checked here.
void TCacheDadosEventos::EmpregadorLido(int prEmpresa, int prRef) {
    wDaoEmpregadorAtual = GetDaoEmpresa();
    wLinhaEmpregadorAtual = 0;
    wEmpresa = prEmpresa;
    wRefEmpresa = prRef;
}

// The first request for a company loads all its workers, and later ones are answered from the map.
// Returns nullptr for a worker without a row; the pointer holds until NovaRodada.
const TCacheDadosEventos::TPrazoExperiencia* TCacheDadosEventos::PrazoExperiencia(int prEmpresa, int prColaborador) {
    auto i = wPrazosExperiencia.find(prEmpresa);
    if (i == wPrazosExperiencia.end()) {
        // Entered even if the query brings no rows, so a company without deadlines is not queried
        // again.
        i = wPrazosExperiencia.emplace(prEmpresa, std::map<int, TPrazoExperiencia>()).first;
        TSQLMGRPool q;
        // The filter text is made by the statement from the code: one text for every company.
        q->CommandTextParams(
            "select BDCODCOL, BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL from SP_PRAZO_EXPERIENCIA_SITUACAO('BDCODEMP = ' "
            "|| cast(? as integer), null, null, null)",
            {Variant(prEmpresa)}, eaNone);
        for (q->First(); !q->Eof(); q->Next()) {
            // Creates the entry even when both dates are null, so a non-null result does not
            // promise a date. If a worker has several rows, a later date replaces an earlier one
            // and a null leaves it alone.
            TPrazoExperiencia& p = i->second[q->FN("BDCODCOL").AsInteger()];
            if (!q->FN("BDDATAFIMPRAZO1COL").IsNull()) p.Fim1 = q->FN("BDDATAFIMPRAZO1COL").AsDateTime();
            if (!q->FN("BDDATAFIMPRAZO2COL").IsNull()) p.Fim2 = q->FN("BDDATAFIMPRAZO2COL").AsDateTime();
        }
    }
    const auto c = i->second.find(prColaborador);
    return c == i->second.end() ? nullptr : &c->second;
}

std::optional<TCacheDadosEventos::TFaseamento> TCacheDadosEventos::LeFaseamento(int prEmpresa) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select BDDATAINITABELA, BDDATAININAOPERIOD, BDDATAINIPERIOD, BDDATAINISST, BDDATAINIRT from "
        "KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = ?",
        {Variant(prEmpresa)}, eaNone);
    // Tells two cases apart: no phase-in row at all, and a row in which some dates are null.
    if (q->IsEmpty()) return std::nullopt;
    auto wData = [&q](const char* prColuna) -> std::optional<TDateTime> {
        const TField& f = q->FN(prColuna);
        if (f.IsNull()) return std::nullopt;
        return f.AsDateTime();
    };
    // The values follow the field order of TFaseamento; all are the same type, so a wrong order
    // would compile.
    return TFaseamento{wData("BDDATAINITABELA"), wData("BDDATAININAOPERIOD"), wData("BDDATAINIPERIOD"),
                       wData("BDDATAINISST"), wData("BDDATAINIRT")};
}

const TCacheDadosEventos::TFaseamento* TCacheDadosEventos::Faseamento(int prEmpresa) {
    auto i = wFaseamentos.find(prEmpresa);
    // The absence of a row is cached too, which saves a query for each later call about that
    // company.
    if (i == wFaseamentos.end()) i = wFaseamentos.emplace(prEmpresa, LeFaseamento(prEmpresa)).first;
    return i->second ? &*i->second : nullptr;
}

// Loaded once and not reloaded by NovaRodada. All callers share one cursor, so each should
// position it before reading.
TSQLMGR* TCacheDadosEventos::GetDaoPaises() {
    if (!wDaoPaises) {
        wDaoPaises = std::make_unique<TSQLMGR>(nullptr);
        wDaoPaises->CommandText("select * from TPAIS", eaNone, false);
    }
    return wDaoPaises.get();
}

TSQLMGR* TCacheDadosEventos::GetSqlKRH_EMP_TCOLCON() {
    if (!wSqlKRH_EMP_TCOLCON) wSqlKRH_EMP_TCOLCON = std::make_unique<TSQLMGR>(nullptr);
    return wSqlKRH_EMP_TCOLCON.get();
}

TSQLMGR* TCacheDadosEventos::GetDaoCadColCon() {
    if (!wDaoCadColCon) wDaoCadColCon = std::make_unique<TSQLMGR>(nullptr);
    return wDaoCadColCon.get();
}

TStringList* TCacheDadosEventos::GetVerbasGeradas() {
    if (!wVerbasGeradas) wVerbasGeradas = std::make_unique<TStringList>();
    return wVerbasGeradas.get();
}

TStringList* TCacheDadosEventos::GetListaVerbasRetificadas1010() {
    if (!wListaVerbasRetificadas1010) wListaVerbasRetificadas1010 = std::make_unique<TStringList>();
    return wListaVerbasRetificadas1010.get();
}

// Call it between runs, and fetch worker and employer pointers again afterwards. Query objects
// that are merely reused stay allocated.
void TCacheDadosEventos::NovaRodada() {
    wEmpresa = -1;
    wRefEmpresa = -1;
    wInicioTabela.clear();
    wEmpresasRodada.clear();
    wLinhasEmpregadores.clear();
    wDaosEmpregadores.clear();
    // Cleared along with wDaosEmpregadores, since it may point to one of the queries just
    // destroyed.
    wDaoEmpregadorAtual = nullptr;
    wLinhaEmpregadorAtual = 0;
    wListaCacheEmpresas.Clear();
    wPrazosExperiencia.clear();
    wFaseamentos.clear();
    wFatos.Limpa();
    wCacheColaboradores = nullptr;
    wListaCacheCol.clear();
    // The two worker queries are kept; resetting the company and key stored beside them removes
    // the record of what was last loaded.
    wEmpresaKRH_EMP_TCOLCON = -1;
    wChaveDaoColCon.clear();
    wPersonalizacao = -1;
    // Emptied and not destroyed, so list pointers already handed out stay valid.
    if (wVerbasGeradas) wVerbasGeradas->Clear();
    if (wListaVerbasRetificadas1010) wListaVerbasRetificadas1010->Clear();
    wRubricasConferidas.clear();
}
