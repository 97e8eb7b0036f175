// The per-run cache handed from generator to generator: reusable queries by class, method
// and name, the employer query, and facts per company, month and worker. Nothing in it is
// ever invalidated: an answer holds until the cache is freed, so one cache serves one run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "QDRPackagesComponents/Usqldbmgr.h"
#include "Udadoscolaboradoresesocial.h"
#include "uFatosColaboradoresRodada.h"

class TCacheDadosEventos : public TComponent {
public:
    explicit TCacheDadosEventos(TComponent* prOwner);
    ~TCacheDadosEventos() override;

    // The reusable query registered under prClassName.prMetodo.prNameSql (case-insensitive);
    // created and registered on first request. It keeps its last statement and rows: the
    // caller decides when to run it again. Owned by the cache.
    TSQLMGR* getObjSqlMgr(const std::string& prClassName, const std::string& prMetodo, const std::string& prNameSql);
    // A value per company and month ("company.YYYYMM"): a non-empty prValue is stored
    // (replacing the old one); answers the stored value, "" when none.
    std::string getCacheEmpresas(int prEmpresa, int prRef, const std::string& prValue);
    // The worker cache of (company, worker, third party), created on first request.
    TCacheColaboradores* getCacheColaborador(int prCodEmp, int prCodCol, int prCodTerceiro);
    bool ColConNVinculado(int prEmp, int prCol, int prRef, int prTer);
    TSQLMGR* getDadosPremilinar(int prEmp, int prCol);
    // The installation's personalisation code, read once.
    int GetCodPersonalizacao();

    // The employer query and the company and query month whose rows it holds (-1 at first).
    // Keyed by month too, so that a run over several months reads each month's employer data.
    TSQLMGR* GetDaoEmpresa();
    int wEmpresa = -1;
    int wRefEmpresa = -1;
    // Company code -> tables start date, for the employer load.
    std::map<int, TDateTime> wInicioTabela;
    // The employer rows kept: the one last loaded, and those of the run's companies
    // (wEmpresasRodada) read together, a query per month. EmpregadorGuardado answers the
    // query holding the row of prEmpresa at prRef, positioned on it (nullptr: none kept). A
    // company's row read together is handed out once (the company then leaves
    // wEmpresasRodada) and then kept as the last loaded only,
    // so that a company loaded again after another one (once the run stored its events and
    // their write-backs) is read from the database again.
    TSQLMGR* EmpregadorGuardado(int prEmpresa, int prRef);
    std::set<int> wEmpresasRodada;
    // The query (run by the caller) that reads the rows of month prRef together, and each
    // company's row in it; the months read so far.
    TSQLMGR* NovoDaoEmpregadores(int prRef);
    void RegistraEmpregador(int prEmpresa, int prRef, int prLinha);
    bool EmpregadoresLidos(int prRef) const { return wDaosEmpregadores.count(prRef) > 0; }
    size_t MesesEmpregadoresLidos() const { return wDaosEmpregadores.size(); }
    // GetDaoEmpresa now holds the rows of prEmpresa at prRef.
    void EmpregadorLido(int prEmpresa, int prRef);

    // The experience-period ends (0 where none) of worker prColaborador of prEmpresa as
    // SP_PRAZO_EXPERIENCIA_SITUACAO gives them; nullptr when it gives no row. The procedure
    // reads the whole admission table whatever its filter: it is asked once a run for all of
    // the company's workers, not once per worker.
    struct TPrazoExperiencia {
        TDateTime Fim1 = 0;
        TDateTime Fim2 = 0;
    };
    const TPrazoExperiencia* PrazoExperiencia(int prEmpresa, int prColaborador);

    // The phase row of prEmpresa (KRH_ESOCIAL_TFASEAMENTO), read once a run: a null column
    // stays empty; nullptr when the company has no row.
    struct TFaseamento {
        std::optional<TDateTime> InicioTabela, InicioNaoPeriodicos, InicioPeriodicos, InicioSST, InicioTrabalhista;
    };
    const TFaseamento* Faseamento(int prEmpresa);
    // The same row read now, outside any run.
    static std::optional<TFaseamento> LeFaseamento(int prEmpresa);

    // The worker facts the worker events ask for every worker, read per company.
    TFatosColaboradoresRodada& Fatos() { return wFatos; }

    // The countries query (select * from TPAIS), opened on first request.
    TSQLMGR* GetDaoPaises();
    // Query of the company's worker rows and the company it last ran for (admission generator).
    TSQLMGR* GetSqlKRH_EMP_TCOLCON();
    int wEmpresaKRH_EMP_TCOLCON = -1;
    // Single-worker query of the worker driver and the key it last ran for.
    TSQLMGR* GetDaoCadColCon();
    std::string wChaveDaoColCon;
    // Pay-item lists kept for the pay-item generators, created on first request.
    TStringList* GetVerbasGeradas();
    TStringList* GetListaVerbasRetificadas1010();

    // The pay items' declaration check of the pay runs (verbas::RubricasSemDeclaracao), per
    // (item, month, company): the item's sentence, "" when it can be declared. The pay-item
    // tables it reads are not written by a pay run, so one answer serves all its workers.
    std::map<std::tuple<int, int, int>, std::string>& RubricasConferidas() { return wRubricasConferidas; }

    // A new run of the generator that owns the cache: the facts read for the last run (the
    // employer, company and worker facts, the personalisation, the run's lists) are forgotten,
    // so that registrations changed between runs are read again. The registered queries stay
    // (their holders keep pointers to them); each runs its statement again when asked.
    void NovaRodada();

private:
    int wPersonalizacao = -1;
    TStringList wListaCacheEmpresas;                                             // "company.YYYYMM=value" lines
    std::map<std::string, std::unique_ptr<TCacheColaboradores>> wListaCacheCol;  // "emp.col.ter"
    TCacheColaboradores* wCacheColaboradores = nullptr;                          // last handed out, not an owner
    std::map<std::string, std::unique_ptr<TSQLMGR>> wListaDaos;                  // upper-cased key
    std::unique_ptr<TSQLMGR> wObjDaoEmpresa;
    std::map<int, std::map<int, int>> wLinhasEmpregadores;      // company -> month -> its row read together
    std::map<int, std::unique_ptr<TSQLMGR>> wDaosEmpregadores;  // the rows read together, by month
    TSQLMGR* wDaoEmpregadorAtual = nullptr;                     // holds the employer last loaded
    int wLinhaEmpregadorAtual = 0;
    std::map<int, std::map<int, TPrazoExperiencia>> wPrazosExperiencia;  // company -> worker -> ends
    std::map<int, std::optional<TFaseamento>> wFaseamentos;              // read, with or without a row
    TFatosColaboradoresRodada wFatos;
    std::unique_ptr<TSQLMGR> wDaoPaises;
    std::unique_ptr<TSQLMGR> wSqlKRH_EMP_TCOLCON;
    std::unique_ptr<TSQLMGR> wDaoCadColCon;
    std::unique_ptr<TStringList> wVerbasGeradas;
    std::unique_ptr<TStringList> wListaVerbasRetificadas1010;
    std::map<std::tuple<int, int, int>, std::string> wRubricasConferidas;
};
