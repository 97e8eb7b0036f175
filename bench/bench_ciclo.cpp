// Events per second through the whole run cycle of a table generator (company query,
// linked-event lookup, document build and check, audit through the findings manager, and
// the recording with its supersede step) over 1,000 companies, against inserting the same
// event and document rows directly through Firebird's interface, one transaction an event
// as the recording does. One run measures both and reports their ratio, with the statements
// and transactions the data layer ran per event. A second benchmark runs the same cycle over
// an event file that already holds 50,000 rows of another kind, against an empty one.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ApoioBench.h"
#include "ModuloEnlace/uFormatadoresSQL.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDReSocialPackagesComponents/uFabricaDocumentoeSocial.h"
#include "uKRH_ESOCIAL_TARQUIVODBMGR.h"
#include "uaudPadraoQDR.h"
#include "uevtPadraoQDR.h"

using namespace Firebird;

namespace {

// Sets both the number of companies seeded and the number of events a run has to store. The rates
// divide this constant by the time taken, not the count actually stored, so they hold only when
// the check after each benchmark loop finds the two equal.
const int cEventos = 1000;
// The seed script in TBancoCiclo writes this number and the rule's method name as literals in
// KAUD_INTRANET_INCONFORMIDADE, so a change here has to be repeated there.
const int cRegra = 9001;

// One audit rule that looks itself up, deletes its earlier finding and passes.
class TaudBench : public TaudPadraoQDR {
public:
    using TaudPadraoQDR::TaudPadraoQDR;
    void MontaResultInconformidade(std::unique_ptr<TInconformidade>& prInc, TTipoArquivoeSocial prEvento,
                                   const std::string& prChave, int prTipoTitulo) override {
        // Whatever prInc held is replaced, and the caller owns the new object through the
        // reference it passed.
        prInc = std::make_unique<TInconformidade>();
        PreencheResultInconformidade(*prInc, prEvento, prChave, prTipoTitulo);
    }
    void ProcessaInconformidades(TStringList* prLista) override {
        // The base gets the rule as a callable with its number and name. Returning null means
        // there is no finding, so a passing rule still costs the delete and the description lookup
        // for each event audited, and that cost is part of what is measured.
        ExecutaRegra(
            cRegra, "Get_Inc_aud_Valida_Bench",
            [this]() -> std::unique_ptr<TInconformidade> {
                DeleteInconformidadesEvento(Gerador(), cRegra, std::to_string(Gerador()->CodigoEmpresa()), 0, 0, 0);
                SearchDescricaoInconformidade(cRegra, {Variant(Gerador()->CodigoEmpresa())}, Gerador());
                return nullptr;
            },
            prLista);
    }
};

// S-1005 of each company as its own establishment.
class TevtBenchEstab : public TevtPadraoQDR {
public:
    explicit TevtBenchEstab(TComponent* AOwner) : TevtPadraoQDR(AOwner) {
        FTipoArquivoeSocial = taesS1005TabEstab;
        // Created once per generator and reused for every company. ValidaCampos points it at the
        // current event before running the rule.
        FAuditor = new TaudBench(this, SCriptInconformidades());
    }
    std::string GetSqlEmpresasUsandoTabela(bool) override {
        // The seed gives every company BDSITUACAOESOCIAL = 1, so this returns all of them, in code
        // order. The flag argument makes no difference to the query.
        return "select EMP.BDCODEMP from TEMPRESAS EMP where EMP.BDSITUACAOESOCIAL = 1 order by EMP.BDCODEMP";
    }
    std::string GetSelectPosteriores() override {
        // Looks for events already stored for the same company and key, newest code first. The
        // left join keeps an event that has no document row. Type 2 is also the type InsereDireto
        // writes, while InsereHistorico writes type 3, so history rows share the table and the
        // companies but never come back from this query.
        return "select ARQ.BDCODIGO, ARQ.BDSTATUS, ARQ.BDCHAVE, ARQ.BDRECIBO, ARQ.BDREFARQ, ARQ.BDDATAEVENTO, "
               "ARQ.BDCHAVETABELA, XML.BDXML, ARQ.BDVERSAOXML, ARQ.BDMOTIVO from KRH_ESOCIAL_TARQUIVO ARQ "
               "left join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and XML.BDCODIGO = "
               "ARQ.BDCODIGO where ARQ.BDCODEMP = " +
               IntSQL(FCodigoEmpresa) + " and ARQ.BDCODTIPO = 2 and ARQ.BDCHAVE = " + QuotedStr(GetChaveArquivo()) +
               " and ARQ.BDSTATUS <> 8 order by ARQ.BDCODIGO desc";
    }
    std::string GerarXML_eSocial_1_2() override {
        auto wDoc = NovoDocumentoeSocial("evtTabEstab", TVersaoLayout::tvl_eSocial_1_2);
        TXMLNoeSocial* e = wDoc->GetEvento();
        e->Set("Id", GetIdEvento());
        TXMLNoeSocial* i = e->Grupo("ideEvento");
        i->SetInteiro("tpAmb", GetTpAmb());
        i->SetInteiro("procEmi", GetProcEmi());
        i->Set("verProc", GetVerProc());
        e->Grupo("ideEmpregador")->SetInteiro("tpInsc", GetTpInsc());
        e->Grupo("ideEmpregador")->Set("nrInsc", GetNrInsc());
        // An event generated with GetIndRetif() equal to 2 goes out as a change; any other value
        // goes out as an inclusion. The rest of the group is filled in the same way for both.
        TXMLNoeSocial* a = e->Grupo("infoEstab")->Grupo(GetIndRetif() == 2 ? "alteracao" : "inclusao");
        a->Grupo("ideEstab")->SetInteiro("tpInsc", 1);
        // Registration type 1 is a CNPJ, which the layout takes as bare digits, hence the removal
        // of punctuation. The seeded numbers have none, so here the call changes nothing but its
        // cost is still measured.
        a->Grupo("ideEstab")->Set("nrInsc", TCNPJ_CPF_CEI_CAEPF_QDR::SemPontuacao(Empresa()->BDCNPJEMP));
        a->Grupo("ideEstab")->Set("iniValid", GetRefEventoFormatado());
        a->Grupo("dadosEstab")->Set("cnaePrep", "4711302");
        a->Grupo("dadosEstab")->Grupo("aliqGilrat")->SetInteiro("aliqRat", 1);
        return wDoc->GetXMLComDeclaracao();
    }
    // As the establishment generator: each company's event commits beside the next company's.
    bool ConfirmaTabelaAoFundo() const override { return true; }
    // The base check runs first and its result is not used. The list is then cleared, so after the
    // call it holds only what the audit rule put there. The auditor has to be loaded with this
    // event before the rule runs, because the rule reads the company from its generator.
    bool ValidaCampos(int prCadastro) override {
        TevtPadraoQDR::ValidaCampos(prCadastro);
        ClearStringList(Inconsistencias());
        if (PodeValidar()) {
            FAuditor->LoadClass(this, 0);
            FAuditor->ProcessaInconformidades(Inconsistencias());
        }
        return false;
    }

private:
    TaudBench* FAuditor;
};

// A valid CNPJ of 14 digits made from a seed (root from the seed, head office 0001).
std::string Cnpj(int prSemente) {
    // Twelve digits and the terminator need 13 bytes. Seeds from 1 to 1,000 keep the root at eight
    // digits, as the check-digit loop expects.
    char b[16];
    std::snprintf(b, sizeof b, "%08d0001", 10000000 + prSemente);
    std::string w = b;
    // The second pass covers 13 digits because it includes the check digit the first pass
    // appended. Weights run from 2 to 9 starting at the rightmost digit, then start again. For
    // seed 1 the base is 100000010001: the first sum is 2 + 6 + 5 = 13, remainder 2, digit 9; the
    // second is 18 + 3 + 7 + 6 = 34, remainder 1, digit 0, which gives 10000001000190.
    for (const int n : {12, 13}) {
        int s = 0;
        for (int k = 0; k < n; ++k) s += (w[static_cast<size_t>(n - 1 - k)] - '0') * (k % 8 + 2);
        const int d = s % 11 < 2 ? 0 : 11 - s % 11;
        w += static_cast<char>('0' + d);
    }
    return w;
}

struct TBancoCiclo : TBancoBench {
    TBancoCiclo() : TBancoBench("ciclo", true) {
        TStringList s;
        for (int e = 1; e <= cEventos; ++e) {
            s.Add(
                "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP, BDSITUACAOESOCIAL, BDEXPINIESOCIAL) values "
                "(" +
                IntSQL(e) + ", 0, " + QuotedStr(Cnpj(e)) + ", 1, 'TRUE');");
            s.Add("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODNATJUR) values (" + IntSQL(e) +
                  ", 200001, " + QuotedStr("EMPRESA " + std::to_string(e)) + ", 2062);");
            // Firebird reads dates with hyphens as month-day-year, so the three phases start on 1
            // January, 1 March and 1 May 2018, all before the event date of March 2024 that
            // RodaCiclo sets.
            s.Add(
                "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINITABELA, BDDATAININAOPERIOD, "
                "BDDATAINIPERIOD, BDREFINITABELA, BDOPCAOESOCIAL, BDGRUPO) values (" +
                IntSQL(e) + ", '01-01-2018', '03-01-2018', '05-01-2018', 201801, 1, 2);");
        }
        s.Add(
            "insert into KAUD_INTRANET_INCONFORMIDADE (BDCODINCONFINTER, BDEVENTO, BDCODINCONF, BDTIPO, BDTITULO, "
            "BDCAMPO, BDDESCRICAO, BDCODTELA, BDCODCAMPO) values (9001, 2, 9001, 1, 'Regra', "
            "'Get_Inc_aud_Valida_Bench', 'Regra do benchmark', 1001, 1);");
        const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
        // An empty text means the script ran. Throwing here leaves the static in Banco()
        // unconstructed, so no benchmark measures a half-seeded database and the next call to
        // Banco() tries the seed again.
        if (!wErro.empty()) throw Exception(wErro);
        AnexaDireto();
    }
};

// Both benchmarks share this database, built on the first call and before either timed loop. Each
// one therefore has to clear the events itself and cannot assume the table is empty.
TBancoCiclo& Banco() {
    static TBancoCiclo wBanco;
    return wBanco;
}

void LimpaEventos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("delete from KRH_ESOCIAL_TARQUIVO", eaExecute);
}

struct TLinhaBench {
    int Codigo, Empresa, Referencia;
    std::string Chave, Id, Blob;
};

// The rows the cycle stored, to insert again directly.
std::vector<TLinhaBench> LinhasGravadas() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The inner join returns only events that have a document, since the direct side needs both
    // rows to repeat the same work.
    q->CommandText(
        "select ARQ.BDCODIGO, ARQ.BDCODEMP, ARQ.BDREFARQ, ARQ.BDCHAVE, ARQ.BDIDEVENTO, XML.BDXML from "
        "KRH_ESOCIAL_TARQUIVO ARQ join KRH_ESOCIAL_TARQUIVO_XML XML on XML.BDCODEMP = ARQ.BDCODEMP and "
        "XML.BDCODIGO = ARQ.BDCODIGO",
        eaNone);
    std::vector<TLinhaBench> w;
    for (q->First(); !q->Eof(); q->Next())
        w.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODEMP").AsInteger(), q->FN("BDREFARQ").AsInteger(),
                     q->FN("BDCHAVE").AsString(), q->FN("BDIDEVENTO").AsString(), q->FN("BDXML").AsString()});
    return w;
}

// The same rows through Firebird's interface: an event row and its document row, one
// transaction an event.
void InsereDireto(TBancoCiclo& b, const std::vector<TLinhaBench>& prLinhas) {
    ThrowStatusWrapper st(b.Master->getStatus());
    // Both statements are prepared under a transaction of their own, committed before the first
    // event. They are then executed under each event's transaction, so preparation is paid once
    // and not 1,000 times.
    ITransaction* wPreparo = b.Direta->startTransaction(&st, 0, nullptr);
    {
        // Parameters are numbered from 0 in the order of the question marks: code, company, key,
        // reference and id. Type, status, layout version and reason are literals, the same for
        // every row.
        TComandoDireto wEvento(
            st, b.Direta, wPreparo,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, 2, ?, 0, ?, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, b.Direta, wPreparo, cInsereDocumentoDireto);
        wPreparo->commit(&st);
        for (const TLinhaBench& l : prLinhas) {
            ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, l.Codigo);
            e.Inteiro(1, l.Empresa);
            e.Texto(2, l.Chave);
            e.Inteiro(3, l.Referencia);
            e.Texto(4, l.Id);
            wEvento.Executa(t);
            InsereDocumento(wDocumento, t, l.Codigo, l.Empresa, l.Blob);
            // One commit per event is what makes the comparison fair. A single transaction around
            // the loop would save the direct side the commits that the cycle pays for.
            t->commit(&st);
        }
    }
    st.dispose();
}

// One run of the cycle over every company: the events stored, its time and what it cost
// the data layer.
struct TRodadaCiclo {
    // The zero defaults matter: a run that never took place fails the count check instead of
    // passing as a measurement.
    int Gravados = 0;
    double Segundos = 0;
    TContadoresBanco Custo;
    TMarcaCiclo Antes, Depois;
};

TRodadaCiclo RodaCiclo() {
    TRodadaCiclo r;
    r.Antes = MarcaCiclo();
    // The counters are running totals, so the cost of a run is the difference from this snapshot.
    const TContadoresBanco wAntes = TConexaoQDR::Contadores();
    const auto wInicio = std::chrono::steady_clock::now();
    {
        // The block destroys the generator before the clock is read, so its teardown counts as
        // part of the run.
        TevtBenchEstab g(nullptr);
        g.SetDataEvento(EncodeDate(2024, 3, 1));
        g.ExecuteTabela(false);
        r.Gravados = g.QtdEventosGravados();
    }
    r.Segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - wInicio).count();
    r.Custo = CustoDesde(wAntes);
    r.Depois = MarcaCiclo();
    return r;
}

void BM_CicloCompleto_ContraInsercaoDireta(benchmark::State& prEstado) {
    TBancoCiclo& b = Banco();
    double wCiclo = 0, wDireto = 0;
    int wGravados = 0;
    TRodadaCiclo wRodada;
    TMarcaCiclo wDiretoAntes, wDiretoDepois;
    for (auto _ : prEstado) {
        LimpaEventos();
        const auto wInicio = std::chrono::steady_clock::now();
        wRodada = RodaCiclo();
        wGravados = wRodada.Gravados;
        const auto wMeio = std::chrono::steady_clock::now();
        // The cycle has to go first, because its rows are the input of the direct side. Reading
        // them back and clearing the table fall outside both timed stretches.
        const std::vector<TLinhaBench> wLinhas = LinhasGravadas();
        LimpaEventos();
        wDiretoAntes = MarcaCiclo();
        const auto wInicioDireto = std::chrono::steady_clock::now();
        try {
            InsereDireto(b, wLinhas);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            break;
        }
        const auto wFim = std::chrono::steady_clock::now();
        wDiretoDepois = MarcaCiclo();
        wCiclo = std::chrono::duration<double>(wMeio - wInicio).count();
        wDireto = std::chrono::duration<double>(wFim - wInicioDireto).count();
        prEstado.SetIterationTime(wCiclo);
    }
    if (wGravados != cEventos) prEstado.SkipWithError("o ciclo não gravou um evento por empresa");
    prEstado.SetItemsProcessed(prEstado.iterations() * cEventos);
    prEstado.counters["ciclo_eventos_s"] = cEventos / wCiclo;
    prEstado.counters["direto_eventos_s"] = cEventos / wDireto;
    // This is a ratio of times: 2 s for the cycle against 0.5 s direct gives 4, so a higher value
    // means a slower cycle.
    prEstado.counters["razao_ciclo_direto"] = wCiclo / wDireto;
    ContadoresPorEvento(prEstado, wRodada.Custo, wRodada.Gravados);
    PaginasECpuPorEvento(prEstado, wRodada.Antes, wRodada.Depois, wRodada.Gravados);
    PaginasDiretoPorEvento(prEstado, wDiretoAntes, wDiretoDepois, wRodada.Gravados);
}

const int cHistorico = 50000;

// cHistorico earlier event rows (with their documents) of another kind, spread over the
// companies, inserted directly in one transaction with codes above any the cycle reserves.
void InsereHistorico(TBancoCiclo& b, const std::string& prDocumento) {
    ThrowStatusWrapper st(b.Master->getStatus());
    ITransaction* t = b.Direta->startTransaction(&st, 0, nullptr);
    {
        TComandoDireto wEvento(
            st, b.Direta, t,
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ, "
            "BDIDEVENTO, BDVERSAOXML, BDDATAGERADO, BDHORAGERADO, BDMOTIVO) values (?, ?, 3, ?, 2, 202301, ?, 1300, "
            "current_timestamp, current_time, 'Inclusão')");
        TComandoDireto wDocumento(st, b.Direta, t, cInsereDocumentoDireto);
        for (int i = 0; i < cHistorico; ++i) {
            // Codes run from 1000000000 to 1000049999, which still fits a 32-bit integer.
            // Companies rotate, with row 0 going to company 1, row 999 to company 1000 and row
            // 1000 to company 1 again, so each gets 50 earlier rows.
            const int wCodigo = 1000000000 + i;
            const int wEmpresa = i % cEventos + 1;
            TMensagem& e = wEvento.Mensagem();
            e.Inteiro(0, wCodigo);
            e.Inteiro(1, wEmpresa);
            e.Texto(2, "V" + std::to_string(i));
            e.Texto(3, "ID" + std::to_string(wCodigo));
            wEvento.Executa(t);
            InsereDocumento(wDocumento, t, wCodigo, wEmpresa, prDocumento);
        }
    }
    t->commit(&st);
    st.dispose();
}

// The cycle's events per second over an event file of cHistorico earlier rows against an
// empty one: the per-event cost should not grow with the history.
void BM_Ciclo_ArquivoComHistorico_ContraVazio(benchmark::State& prEstado) {
    TBancoCiclo& b = Banco();
    TRodadaCiclo wVazio, wCrescido;
    for (auto _ : prEstado) {
        LimpaEventos();
        wVazio = RodaCiclo();
        const std::vector<TLinhaBench> wLinhas = LinhasGravadas();
        LimpaEventos();
        try {
            // The history reuses a document the cycle has just produced, so its rows have a
            // realistic size. The one-letter text only covers a run that stored nothing, which the
            // count check below reports.
            InsereHistorico(b, wLinhas.empty() ? std::string("x") : wLinhas.front().Blob);
        } catch (const FbException& e) {
            prEstado.SkipWithError(TextoErroFirebird(e).c_str());
            break;
        }
        wCrescido = RodaCiclo();
        prEstado.SetIterationTime(wCrescido.Segundos);
        LimpaEventos();
    }
    if (wVazio.Gravados != cEventos || wCrescido.Gravados != cEventos)
        prEstado.SkipWithError("o ciclo não gravou um evento por empresa");
    prEstado.SetItemsProcessed(prEstado.iterations() * cEventos);
    prEstado.counters["vazio_eventos_s"] = cEventos / wVazio.Segundos;
    prEstado.counters["historico_eventos_s"] = cEventos / wCrescido.Segundos;
    // Here the empty run is on top, the reverse of the direct comparison: 2 s empty against 2.5 s
    // with history gives 0.8. A value near 1 means the history costs nothing, and a lower one
    // means it slows the cycle.
    prEstado.counters["razao_historico_vazio"] = wVazio.Segundos / wCrescido.Segundos;
    ContadoresPorEvento(prEstado, wCrescido.Custo, wCrescido.Gravados);
}

}  // namespace

// Manual time makes the reported figure the one given to SetIterationTime. Wall time would also
// count the clearing, the reading back and the direct inserts.
BENCHMARK(BM_CicloCompleto_ContraInsercaoDireta)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ciclo_ArquivoComHistorico_ContraVazio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
