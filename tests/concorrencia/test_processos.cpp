// Clerks of one office generating the same event at the same time on the shared server:
// three host runs started together over the same companies end exactly as one run does, with
// no failure, no engine text and no duplicate; and a run whose connection is dropped while
// it waits still ends with its summary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <tuple>

#include "BancoTeste.h"
#include "ConexaoBruta.h"
#include "EsquemaeSocialTeste.h"
#include "ProcessoTeste.h"
#include "QDRPackagesComponents/Uutilesocial.h"
#include "SQLTeste.h"
#include "ServidorTeste.h"

namespace {

const int cEmpresas = 14;

bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}

// Words of the engine's own (English) texts, which a user must never read, and of a crash.
std::string TextoDoMotor(const std::string& prSaida) {
    const std::string wSaida = UpperCase(prSaida);
    for (const char* p : {"DEADLOCK", "CONFLICT", "VIOLATION", "SQLCODE", "FIREBIRD", "LOCK TIME-OUT", "CONCURRENT",
                          "DETALHE DO BANCO DE DADOS", "TERMINATE CALLED"})
        if (Contem(wSaida, p)) return p;
    return "";
}

using TLinhaEvento = std::tuple<int, int, std::string, int, int>;

// What the runs left in a database: the event rows (company, kind, key, status, month) in
// order, the number of stored documents, and the repeated keys and Ids.
struct TEstadoFinal {
    std::vector<TLinhaEvento> Eventos;
    int Documentos = 0;
    int ChavesPendentesRepetidas = 0;
    int IdsRepetidos = 0;
    bool DocumentosValidos = false;
    std::string Esquema;
};

TEstadoFinal LerEstado(const std::string& prBanco) {
    TConexaoQDR::Abrir(prBanco);
    TEstadoFinal e;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDCODEMP, BDCODTIPO, BDCHAVE, BDSTATUS, BDREFARQ from KRH_ESOCIAL_TARQUIVO", eaNone);
    for (q->First(); !q->Eof(); q->Next())
        e.Eventos.emplace_back(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODTIPO").AsInteger(),
                               q->FN("BDCHAVE").AsString(), q->FN("BDSTATUS").AsInteger(),
                               q->FN("BDREFARQ").AsInteger());
    std::sort(e.Eventos.begin(), e.Eventos.end());
    q->CommandText("select count(*) as N from KRH_ESOCIAL_TARQUIVO_XML", eaNone);
    e.Documentos = q->FN("N").AsInteger();
    q->CommandText(
        "select count(*) as N from (select BDCODEMP, BDCODTIPO, BDCHAVE from KRH_ESOCIAL_TARQUIVO where BDSTATUS in "
        "(-1, 0, 9) group by BDCODEMP, BDCODTIPO, BDCHAVE having count(*) > 1)",
        eaNone);
    e.ChavesPendentesRepetidas = q->FN("N").AsInteger();
    q->CommandText(
        "select count(*) as N from (select BDIDEVENTO from KRH_ESOCIAL_TARQUIVO group by BDIDEVENTO having count(*) > "
        "1)",
        eaNone);
    e.IdsRepetidos = q->FN("N").AsInteger();
    const auto r = ChecarEsquemaeSocial(DocumentosGravados());
    e.DocumentosValidos = r.Valido;
    e.Esquema = r.Saida;
    q.reset();
    TConexaoQDR::Fechar();
    return e;
}

class VariosUsuarios : public TesteComBanco {
protected:
    void SetUp() override {
        if (!FServidor.Disponivel()) GTEST_SKIP() << "sem servidor Firebird de teste (DORVA_TESTE_SERVIDOR)";
        TesteComBanco::SetUp();
        // The host runs take the server's credentials from their environment.
        setenv("DORVA_DB_USUARIO", "SYSDBA", 1);
        setenv("DORVA_DB_SENHA", FServidor.Senha().c_str(), 1);
        TConexaoQDR::SetCredenciais("SYSDBA", FServidor.Senha());
        ExecutarSQL("insert into TCNAE (BDCODCNAE, BDCLASSIFICACAO, BDTAXACNAE) values (1, '4711-3/02', '2.00')");
        for (int i = 1; i <= cEmpresas; ++i) {
            // The last two are branches of the first: their establishments go with their own rows.
            Empresa(i).Matriz(i > cEmpresas - 2 ? 1 : 0).Referencia(201801).Criar();
            Faseamento(i).Criar();
            ExecutarSQL("update TEMPRESAS_REF set BDCODCNAE = 1 where BDCODEMP = ?", {Variant(i)});
            ExecutarSQL(
                "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFAP, BDRAT) values (?, 201801, 1.2345, 2)",
                {Variant(i)});
        }
        TConexaoQDR::Fechar();
    }
    void TearDown() override {
        unsetenv("DORVA_DB_USUARIO");
        unsetenv("DORVA_DB_SENHA");
        TConexaoQDR::Fechar();
        TConexaoQDR::SetCredenciais("SYSDBA", "");
        if (FServidor.Disponivel()) TesteComBanco::TearDown();
    }
    std::string Saida(const std::string& prNome) { return PastaTemporaria() + "/" + prNome + ".txt"; }

    TServidorTeste FServidor;
};

}  // namespace

TEST_F(VariosUsuarios, TresGeracoesAoMesmoTempoTerminamComoUma) {
    struct TCaso {
        const char* Id;
        std::vector<std::vector<std::string>> Execucoes;  // the extra options of each run started together
        std::vector<std::string> Referencia;              // the run of the twin database
    } const cCasos[] = {
        {"todas-as-empresas", {{}, {}, {}}, {}},
        {"uma-empresa", {{"--empresa", "7"}, {"--empresa", "7"}, {"--empresa", "7"}}, {"--empresa", "7"}},
        {"todas-e-uma", {{}, {"--empresa", "7"}, {}}, {}},
    };
    for (const TCaso& c : cCasos) {
        // The names hold accents, as an office's folders do.
        const std::string wJuntas = FServidor.Copiar(Banco(), std::string("concorrência-") + c.Id + "-juntas");
        const std::string wSozinha = FServidor.Copiar(Banco(), std::string("concorrência-") + c.Id + "-sozinha");
        // A run over every company takes its month from the command line.
        const std::vector<std::string> wBase{"esocial",      "gerar",  "--evento", "S-1005",
                                             "--referencia", "202401", "--nao"};
        auto wArgs = [&wBase](const std::string& prBanco, const std::vector<std::string>& prExtras) {
            std::vector<std::string> a = wBase;
            a.insert(a.begin() + 2, {"--banco", prBanco});
            a.insert(a.end(), prExtras.begin(), prExtras.end());
            return a;
        };
        TLargada wLargada(PastaTemporaria() + "/largada");
        std::vector<std::unique_ptr<TProcessoDorva>> wJuntos;
        for (size_t i = 0; i < c.Execucoes.size(); ++i)
            wJuntos.push_back(std::make_unique<TProcessoDorva>(wArgs(wJuntas, c.Execucoes[i]),
                                                               Saida(std::string(c.Id) + "-" + std::to_string(i)),
                                                               wLargada.Caminho()));
        wLargada.Largar(static_cast<int>(wJuntos.size()));
        for (size_t i = 0; i < wJuntos.size(); ++i) {
            const int wCodigo = wJuntos[i]->Esperar();
            const std::string wSaida = wJuntos[i]->Saida();
            EXPECT_EQ(wCodigo, 0) << c.Id << " run " << i << ":\n" << wSaida;
            EXPECT_EQ(TextoDoMotor(wSaida), "") << c.Id << " run " << i << ":\n" << wSaida;
            EXPECT_TRUE(Contem(wSaida, "Geração concluída.")) << c.Id << " run " << i << ":\n" << wSaida;
        }
        TProcessoDorva wUma(wArgs(wSozinha, c.Referencia), Saida(std::string(c.Id) + "-sozinha"));
        ASSERT_EQ(wUma.Esperar(), 0) << c.Id << ":\n" << wUma.Saida();

        const TEstadoFinal wJ = LerEstado(wJuntas);
        const TEstadoFinal wS = LerEstado(wSozinha);
        EXPECT_FALSE(wS.Eventos.empty()) << c.Id << ": the run stored its events\n" << wUma.Saida();
        EXPECT_EQ(wJ.Eventos, wS.Eventos) << c.Id;
        EXPECT_EQ(wJ.Documentos, wS.Documentos) << c.Id;
        EXPECT_EQ(wJ.ChavesPendentesRepetidas, 0) << c.Id;
        EXPECT_EQ(wJ.IdsRepetidos, 0) << c.Id;
        EXPECT_TRUE(wJ.DocumentosValidos) << c.Id << ": " << wJ.Esquema;
        EXPECT_TRUE(wS.DocumentosValidos) << c.Id << ": " << wS.Esquema;
    }
}

// A run waits for a company another user holds; the administrator drops its connection then.
// It ends (no hang, no crash) with the Portuguese reason and its summary.
TEST_F(VariosUsuarios, ConexaoDerrubadaDuranteAEsperaTerminaComResumo) {
    const std::string wBanco = FServidor.Copiar(Banco(), "concorrência-derrubada");
    TConexaoBruta wOutroUsuario(wBanco, FServidor.Senha());
    wOutroUsuario.SegurarTrava("esocial.geracao." + TipoArquivoeSocialToIntStr(taesS1005TabEstab) + ".7");
    setenv("DORVA_ESPERA_TRAVA_SEGUNDOS", "120", 1);
    TProcessoDorva wExecucao({"esocial", "gerar", "--banco", wBanco, "--evento", "S-1005", "--empresa", "7", "--nao"},
                             Saida("derrubada"));
    unsetenv("DORVA_ESPERA_TRAVA_SEGUNDOS");
    // Its attachment, once it waits for the lock.
    TConexaoQDR::Abrir(wBanco);
    const std::string wDaExecucao =
        " from mon$attachments a where a.mon$remote_pid = " + std::to_string(wExecucao.Pid()) +
        " and exists (select 1 from mon$statements s where s.mon$attachment_id = a.mon$attachment_id and "
        "s.mon$state = 1 and s.mon$sql_text containing 'KRH_TRAVAS')";
    bool wDerrubada = false;
    for (int i = 0; i < 1200 && !wDerrubada; ++i) {
        {
            // A transaction of its own per look: the monitoring tables are a snapshot taken once a
            // transaction, and queries share one kept transaction (a unit's too, until it first
            // writes): the delete is the look's first statement and starts it.
            TUnidadeTrabalho wOlhada;
            std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
            q->CommandText("delete" + wDaExecucao, eaExecute);
            wDerrubada = q->LinhasAfetadas() > 0;
            wOlhada.Confirmar();
        }
        if (!wDerrubada) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    TConexaoQDR::Fechar();
    ASSERT_TRUE(wDerrubada) << "the run never waited for the lock:\n" << wExecucao.Saida();
    const int wCodigo = wExecucao.Esperar();
    const std::string wSaida = wExecucao.Saida();
    EXPECT_EQ(wCodigo, 1) << wSaida;
    EXPECT_TRUE(Contem(wSaida, "Geração interrompida: A conexão com o banco de dados foi perdida")) << wSaida;
    EXPECT_TRUE(Contem(wSaida, "Eventos gravados: 0")) << wSaida;
    EXPECT_TRUE(Contem(wSaida, "Inconformidades gravadas do evento: não foi possível contá-las")) << wSaida;
    EXPECT_FALSE(Contem(wSaida, "terminate called")) << wSaida;
}
