// S-5002 returns imported per second: one batch return of 1,000 workers through the import
// driver (reading, admission, mapping, one unit of work per return, findings and the action
// log), against inserting the same income-tax record rows directly through Firebird's
// interface, one transaction a return as the import runs them. One run measures both and
// reports their ratio.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ApoioBench.h"
#include "DocumentosTeste.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "QDRPackagesComponents/uRespondedorRoteirizado.h"
#include "uImportaFichaFinanceiraIRRF5002.h"

using namespace Firebird;

namespace {

// This one count sizes the seeded workers, the batch and the direct insertion, and divides the
// totals into per-return figures, so changing it here keeps both sides comparable.
const int cRetornos = 1000;
const int cEmpresa = 10;

// One worker's return of January 2025 in layout S-1.3.
std::string Retorno(const std::string& prCpf) {
    // Values are wrapped as they are, with no XML escaping, so a value passed to E must not
    // contain characters such as & or <.
    const auto E = [](const char* n, const std::string& v) { return std::string("<") + n + ">" + v + "</" + n + ">"; };
    std::string x = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">";
    x += "<evtIrrfBenef Id=\"ID1112223330000002025010112345678901\"><ideEvento>" +
         E("nrRecArqBase", "1.1.0000000000000000001") + E("perApur", "2025-01") + "</ideEvento>";
    x += "<ideEmpregador>" + E("tpInsc", "1") + E("nrInsc", "11222333") + "</ideEmpregador>";
    // Only the CPF varies between returns. There is one dmDev and one consolidApurMen, which keeps
    // each return to a single payment and a single set of monthly totals.
    x += "<ideTrabalhador>" + E("cpfBenef", prCpf) + "<dmDev>" + E("perRef", "2025-01") + E("ideDmDev", "DM1") +
         E("tpPgto", "1") + E("dtPgto", "2025-01-05") + E("codCateg", "101") + "</dmDev>";
    x += "<totInfoIR><consolidApurMen>" + E("CRMen", "056111") + E("vlrRendTrib", "5000.00") +
         E("vlrPrevOficial", "550.00") + E("vlrCRMen", "320.45") + "</consolidApurMen></totInfoIR>";
    x += "</ideTrabalhador></evtIrrfBenef></eSocial>";
    return x;
}

// The index i gives both the event's Id and the worker's CPF. The database is seeded with the same
// CpfValido(i, false), so return 7 finds the worker registered under code 7.
std::string Lote() {
    std::string x =
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
        "<retornoProcessamentoLoteEventos><retornoEventos>";
    for (int i = 1; i <= cRetornos; ++i)
        x += "<evento Id=\"ID" + std::to_string(i) + "\"><tot tipo=\"S5002\">" + Retorno(CpfValido(i, false)) +
             "</tot></evento>";
    return x + "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
}

struct TBanco5002 : TBancoBench {
    TBanco5002() : TBancoBench("s5002", true) {
        TStringList s;
        // The first eight digits of this CNPJ, 11222333, are the nrInsc that every return carries
        // as its employer.
        s.Add("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (10, 0, '11.222.333/0001-81');");
        s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (10, 200001, 'EMPRESA');");
        s.Add("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (10, 202401, 1);");
        for (int i = 1; i <= cRetornos; ++i)
            s.Add("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (10, " + IntSQL(i) + ", " +
                  QuotedStr(CpfValido(i, false)) + ");");
        // The script reports failure as text. Throwing here stops the benchmark from measuring an
        // import against a partly filled database.
        const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
        if (!wErro.empty()) throw Exception(wErro);
        AnexaDireto();
    }
};

// The database is built on the first call, not at program start, and then shared. The benchmark
// calls this before any clock is read, so seeding is not timed.
TBanco5002& Banco() {
    static TBanco5002 wBanco;
    return wBanco;
}

// Run before the import and again before the direct insertion, so that both sides write the same
// rows into an emptied table.
void LimpaFicha() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("delete from KRHF_EMP_TFICHAIRRF", eaExecute);
}

// The record rows the import wrote, as insert statements.
std::vector<std::string> LinhasGravadas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, BDVALINSSFIR, BDVALIRFIR, "
        "BDDATAFIR, BDVALDEPFIR, BDPENALIMFIR, BDCCFIR, BDCODFERFIR, BDCODTIPO from KRHF_EMP_TFICHAIRRF",
        eaNone);
    std::vector<std::string> w;
    // Each row becomes one complete statement with its values as literals. It has no closing
    // semicolon, unlike the seeding lines, because it is executed alone and not as part of a
    // script.
    for (q->First(); !q->Eof(); q->Next())
        w.push_back(
            "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, "
            "BDVALINSSFIR, BDVALIRFIR, BDDATAFIR, BDVALDEPFIR, BDPENALIMFIR, BDCCFIR, BDCODFERFIR, BDCODTIPO) values "
            "(" +
            IntSQL(q->FN("BDCODEMP").AsInteger()) + ", " + IntSQL(q->FN("BDCODCOL").AsInteger()) + ", " +
            IntSQL(q->FN("BDTIPOCALCFIR").AsInteger()) + ", " + IntSQL(q->FN("BDREFFIR").AsInteger()) + ", " +
            IntSQL(q->FN("BDREFIRFIR").AsInteger()) + ", " + MoedaSQL(q->FN("BDBASEIRFIR").AsCurrency()) + ", " +
            MoedaSQL(q->FN("BDVALINSSFIR").AsCurrency()) + ", " + MoedaSQL(q->FN("BDVALIRFIR").AsCurrency()) + ", " +
            DataSQL(q->FN("BDDATAFIR").AsDateTime()) + ", " + MoedaSQL(q->FN("BDVALDEPFIR").AsCurrency()) + ", " +
            MoedaSQL(q->FN("BDPENALIMFIR").AsCurrency()) + ", " + IntSQL(q->FN("BDCCFIR").AsInteger()) + ", " +
            IntSQL(q->FN("BDCODFERFIR").AsInteger()) + ", " + IntSQL(q->FN("BDCODTIPO").AsInteger()) + ")");
    return w;
}

// The same rows straight through Firebird's interface, one transaction a row (each return
// gives one record here).
void InsereDireto(TBanco5002& b, const std::vector<std::string>& prLinhas) {
    // The wrapper turns a Firebird error status into an FbException, which the benchmark catches
    // to report the run as failed.
    ThrowStatusWrapper st(b.Master->getStatus());
    for (const std::string& l : prLinhas) {
        ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
        // Length 0 tells Firebird that the text ends at its null character. The four null pointers
        // mean no input parameters and no output row, since every value is already in the text.
        b.Direta->execute(&st, t, 0, l.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        t->commit(&st);
    }
    st.dispose();
}

void BM_Importa5002_ContraInsercaoDireta(benchmark::State& prEstado) {
    TBanco5002& b = Banco();
    // The batch is built once, outside the loop, so composing the XML does not count as import
    // time.
    const std::vector<TArquivoRetorno5002> wArquivos{{"lote.xml", Lote()}};
    double wImportacao = 0, wDireto = 0;
    int wImportados = 0;
    TContadoresBanco wCusto;
    uint64_t wImediatos = 0;
    for (auto _ : prEstado) {
        LimpaFicha();
        TRespondedorRoteirizado wRespostas;
        wRespostas.Responder(mrYes);
        TInconsistencias_QDR wAchados(nullptr);
        // Room for ten findings per return: 10 * 1000 = 10,000.
        wAchados.SetLimiteQuantidadeInconsistencias(10 * cRetornos);
        const TContadoresBanco wAntes = TConexaoQDR::Contadores();
        const auto wInicio = std::chrono::steady_clock::now();
        {
            // The inner block destroys the driver before the clock is read, so its teardown counts
            // as import time. The count must be read inside the block, while wAchados, declared
            // outside, outlives the driver that points to it.
            TImportaFichaFinanceiraIRRF5002 d(nullptr);
            d.Inconsistencia = &wAchados;
            d.ExecuteArquivos(wArquivos);
            wImportados = d.QtdImportados();
        }
        const auto wMeio = std::chrono::steady_clock::now();
        // The costs are differences from the counters taken at the start. They must be taken
        // before LinhasGravadas and LimpaFicha, whose own commands would otherwise be charged to
        // the import.
        wCusto = CustoDesde(wAntes);
        wImediatos = TConexaoQDR::Contadores().Imediatos - wAntes.Imediatos;
        const std::vector<std::string> wLinhas = LinhasGravadas();
        LimpaFicha();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereDireto(b, wLinhas);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            // After SkipWithError the loop has to be left explicitly; the library does not leave
            // it by itself.
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
        wImportacao = std::chrono::duration<double>(wMeio - wInicio).count();
        wDireto = std::chrono::duration<double>(wFim - wInicioDireto).count();
        prEstado.SetIterationTime(wImportacao);
    }
    // An import that rejected returns would do less work and look faster, so any count other than
    // one per worker marks the result as an error.
    if (wImportados != cRetornos) prEstado.SkipWithError("a importação não gravou um retorno por trabalhador");
    prEstado.SetItemsProcessed(prEstado.iterations() * cRetornos);
    prEstado.counters["importacao_retornos_s"] = cRetornos / wImportacao;
    prEstado.counters["direto_retornos_s"] = cRetornos / wDireto;
    // Above 1 the import is the slower side: 2 s against 0.5 s gives a ratio of 4, with rates of
    // 500 and 2,000 returns per second.
    prEstado.counters["razao_importacao_direto"] = wImportacao / wDireto;
    // What the data layer ran per return (comandos_evento, preparos_evento, ...).
    ContadoresPorEvento(prEstado, wCusto, cRetornos);
    // Of comandos_evento, those run as text (the engine prepares each of them anew).
    prEstado.counters["imediatos_evento"] = static_cast<double>(wImediatos) / cRetornos;
}

}  // namespace

// Manual time makes the library report only the import's seconds given to SetIterationTime,
// leaving out the clearing, the reading back and the direct insertion. The counters hold the last
// pass's values, not sums, which suits the single iteration fixed here.
BENCHMARK(BM_Importa5002_ContraInsercaoDireta)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
