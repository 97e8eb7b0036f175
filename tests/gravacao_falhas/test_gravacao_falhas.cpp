// Crash safety of recording: the host program is ended abruptly at each step of storing an
// event (supersede, event row, document row, write-backs, commit) and run again; no event is
// ever half-written, and the second run ends in exactly the state of a run that never failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "ExecucaoTeste.h"
#include "SQLTeste.h"

namespace {

// The test build of the host program (dorva_teste): the shipped one has no crash points.
TSaidaDorva RodarDorva(const std::string& prArgs, const std::string& prFalha = "") {
    return ExecutaDorva(prArgs, prFalha.empty() ? "" : "DORVA_TESTE_FALHA=" + EntreAspas(prFalha));
}

class GravacaoComFalha : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        ExecutarSQL("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
        // A head office and its branch: two S-1005 events, each with its registration
        // number written back.
        for (const auto& [wEmp, wMatriz] : {std::pair{12, 0}, std::pair{13, 12}}) {
            Empresa(wEmp).Matriz(wMatriz).Referencia(201801).Criar();
            Faseamento(wEmp).Criar();
            ExecutarSQL("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(wEmp)});
            ExecutarSQL(
                "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                {Variant(wEmp)});
        }
        TConexaoQDR::Fechar();
    }

    // A copy of the seeded database for one scenario.
    std::string Copia(const std::string& prNome) {
        const std::string w = Banco() + "." + prNome + ".fdb";
        std::filesystem::copy_file(Banco(), w, std::filesystem::copy_options::overwrite_existing);
        FCopias.push_back(w);
        return w;
    }
    void TearDown() override {
        std::error_code ec;
        for (const std::string& c : FCopias) std::filesystem::remove(c, ec);
        TConexaoQDR::Abrir(Banco());
        TesteComBanco::TearDown();
    }

    static std::string Gerar(const std::string& prBanco) {
        return "esocial gerar --banco '" + prBanco + "' --evento S-1005 --referencia 201801 --nao";
    }

    // Everything the storing of S-1005 writes: event rows, documents and write-backs.
    static std::multiset<std::string> Estado(const std::string& prBanco) {
        TConexaoQDR::Abrir(prBanco);
        std::multiset<std::string> w;
        auto q = Consulta(
            "select ARQ.BDCODEMP, ARQ.BDCODTIPO, ARQ.BDCHAVE, ARQ.BDSTATUS, ARQ.BDREFARQ, "
            "(select count(*) from KRH_ESOCIAL_TARQUIVO_XML X where X.BDCODEMP = ARQ.BDCODEMP and X.BDCODIGO = "
            "ARQ.BDCODIGO) as NXML from KRH_ESOCIAL_TARQUIVO ARQ");
        for (q->First(); !q->Eof(); q->Next())
            w.insert("evento " + q->FN("BDCODEMP").AsString() + " " + q->FN("BDCODTIPO").AsString() + " " +
                     q->FN("BDCHAVE").AsString() + " " + q->FN("BDSTATUS").AsString() + " " +
                     q->FN("BDREFARQ").AsString() + " documentos " + q->FN("NXML").AsString());
        q = Consulta("select BDCODEMP, BDINSCESTAB, BDREFESTAB from KRH_ESOCIAL_TESTAB");
        for (q->First(); !q->Eof(); q->Next())
            w.insert("estab " + q->FN("BDCODEMP").AsString() + " " + q->FN("BDINSCESTAB").AsString() + " " +
                     q->FN("BDREFESTAB").AsString());
        q = Consulta("select BDCODEMP, BDCODESTAB from TEMPRESAS where BDCODESTAB is not null");
        for (q->First(); !q->Eof(); q->Next())
            w.insert("empresa " + q->FN("BDCODEMP").AsString() + " " + q->FN("BDCODESTAB").AsString());
        TConexaoQDR::Fechar();
        return w;
    }

    // After a crash: every event row has its document, and every establishment event stored
    // has its write-back (one establishment row per event).
    static void ExigeSemEventoPelaMetade(const std::string& prBanco) {
        TConexaoQDR::Abrir(prBanco);
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO ARQ where not exists (select 1 from "
                        "KRH_ESOCIAL_TARQUIVO_XML X where X.BDCODEMP = ARQ.BDCODEMP and X.BDCODIGO = ARQ.BDCODIGO)")
                      .AsInteger(),
                  0);
        EXPECT_EQ(
            Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 2 and BDSTATUS in (0, 9)").AsInteger(),
            Valor("select count(*) from KRH_ESOCIAL_TESTAB").AsInteger());
        TConexaoQDR::Fechar();
    }

    std::vector<std::string> FCopias;
};

// Each step of storing, in the first event of the run and in the second (after one event
// was committed).
const std::vector<std::string> cPontos = {
    "gravacao.substituicao:1", "gravacao.evento:1",     "gravacao.documento:1",
    "gravacao.retornos:1",     "gravacao.confirmada:1", "gravacao.substituicao:2",
    "gravacao.evento:2",       "gravacao.documento:2",  "gravacao.retornos:2",
};

}  // namespace

TEST_F(GravacaoComFalha, UmaQuedaEmQualquerPassoNaoDeixaEventoPelaMetadeEONovoRodadaCompleta) {
    const std::string wRef = Copia("referencia");
    const TSaidaDorva wLimpa = RodarDorva(Gerar(wRef));
    ASSERT_EQ(wLimpa.Codigo, 0) << wLimpa.Texto;
    const std::multiset<std::string> wEsperado = Estado(wRef);
    ASSERT_EQ(std::count_if(wEsperado.begin(), wEsperado.end(),
                            [](const std::string& s) { return s.rfind("evento", 0) == 0; }),
              2)
        << wLimpa.Texto << [&] {
               std::string s;
               for (auto& e : wEsperado) s += e + "\n";
               return s;
           }();

    for (const std::string& wPonto : cPontos) {
        SCOPED_TRACE(wPonto);
        const std::string wBanco = Copia("falha");
        const TSaidaDorva wQueda = RodarDorva(Gerar(wBanco), wPonto);
        ASSERT_EQ(wQueda.Codigo, 86) << "the crash point was not reached\n" << wQueda.Texto;
        ExigeSemEventoPelaMetade(wBanco);
        const TSaidaDorva wDeNovo = RodarDorva(Gerar(wBanco));
        ASSERT_EQ(wDeNovo.Codigo, 0) << wDeNovo.Texto;
        EXPECT_EQ(Estado(wBanco), wEsperado);
    }
}

TEST_F(GravacaoComFalha, UmaQuedaAoSubstituirUmEventoPendenteNaoPerdeNemDuplica) {
    // A first run stores the two events; a change of the CNAE makes the second run supersede
    // both pending events.
    const std::string wBase = Copia("base");
    ASSERT_EQ(RodarDorva(Gerar(wBase)).Codigo, 0);
    TConexaoQDR::Abrir(wBase);
    ExecutarSQL("update TCNAE set BDCLASSIFICACAO = '4711-3/01'");
    TConexaoQDR::Fechar();
    const std::string wRef = Banco() + ".alterada.fdb";
    std::filesystem::copy_file(wBase, wRef, std::filesystem::copy_options::overwrite_existing);
    FCopias.push_back(wRef);
    ASSERT_EQ(RodarDorva(Gerar(wRef)).Codigo, 0);
    const std::multiset<std::string> wEsperado = Estado(wRef);
    ASSERT_GT(std::count_if(wEsperado.begin(), wEsperado.end(),
                            [](const std::string& s) { return s.find(" 8 ") != std::string::npos; }),
              0)
        << "the second run superseded nothing";

    for (const char* wPonto :
         {"gravacao.substituicao:1", "gravacao.evento:1", "gravacao.retornos:1", "gravacao.evento:2"}) {
        SCOPED_TRACE(wPonto);
        const std::string wBanco = Banco() + ".falha2.fdb";
        std::filesystem::copy_file(wBase, wBanco, std::filesystem::copy_options::overwrite_existing);
        FCopias.push_back(wBanco);
        ASSERT_EQ(RodarDorva(Gerar(wBanco), wPonto).Codigo, 86);
        // A superseded event without its successor would be lost to the government.
        TConexaoQDR::Abrir(wBanco);
        EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO A where A.BDSTATUS = 8 and not exists (select 1 "
                        "from KRH_ESOCIAL_TARQUIVO B where B.BDCHAVE = A.BDCHAVEEVTORIGINAL and B.BDSTATUS = 0)")
                      .AsInteger(),
                  0);
        TConexaoQDR::Fechar();
        ExigeSemEventoPelaMetade(wBanco);
        ASSERT_EQ(RodarDorva(Gerar(wBanco)).Codigo, 0);
        EXPECT_EQ(Estado(wBanco), wEsperado);
    }
}

// The shipped program reads no DORVA_TESTE_FALHA: with it set, the run stores everything as a
// run without it does.
TEST_F(GravacaoComFalha, OProgramaEntregueNaoTemPontosDeFalha) {
    const std::string wRef = Copia("referencia");
    ASSERT_EQ(RodarDorva(Gerar(wRef)).Codigo, 0);
    const std::string wBanco = Copia("entregue");
    const TSaidaDorva r =
        ExecutaComando("DORVA_TESTE_FALHA='gravacao.evento:1' " + EntreAspas(DORVA_ENTREGUE) + " " + Gerar(wBanco));
    ASSERT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_EQ(Estado(wBanco), Estado(wRef));
}
