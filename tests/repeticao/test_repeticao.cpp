// A repeat of a complete run with nothing changed since: the generation runs no generator,
// gives back that run's messages and stores nothing; every change the run depends on (a
// worker's row, a payroll row, a table without company, an event row written outside a run,
// a row of an earlier kind or what its run wrote, a run of the same kind with other options, a
// late commit), another
// day or another program makes it full, and a run that was not complete and clean leaves no
// signature behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ConexaoBruta.h"
#include "ConstrutoresTrabalhador.h"
#include "DorvaTeste.h"
#include "QDRPackagesComponents/Usqldbmgr.h"
#include "QDRPackagesComponents/uConexaoQDR.h"
#include "QDRPackagesComponents/uContextoHost.h"
#include "QDRPackagesComponents/uDialogosQDR.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "uGeracaoeSocial.h"
#include "uTabelaEventoseSocial.h"
#include "uevtAdmPrelimDorva.h"
#include "uevtAdmissaoDorva.h"

namespace {

const char* const cGerar = "esocial gerar --banco @B --evento S-2200 --empresa 1";
const char* const cSemMudanca = "Nada mudou desde a geração completa de ";

int Gravados(const std::string& prTexto) {
    std::smatch m;
    if (!std::regex_search(prTexto, m, std::regex("\nEventos gravados[^:]*: ([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

bool Pulada(const TSaidaDorva& prSaida) {
    return prSaida.Texto.find(cSemMudanca) != std::string::npos;
}

// The message lines of a run's output ("  - ..."), in order.
std::vector<std::string> LinhasDeMensagem(const std::string& prTexto) {
    std::vector<std::string> w;
    std::istringstream s(prTexto);
    for (std::string l; std::getline(s, l);)
        if (l.rfind("  - ", 0) == 0) w.push_back(l);
    return w;
}

class Repeticao : public HostComBanco {
protected:
    void Cenario() {
        EmpresaAdmissaoTeste();
        AdmissaoTeste(1, 100).Criar();
        AdmissaoTeste(1, 101).Nome("JOÃO DE SOUZA").Criar();
    }
    static int Admissoes(int prColaborador) {
        return Valor("select count(*) from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? and BDCODEMP = 1 and BDCODCOL = ?",
                     {Variant(static_cast<int>(taesS2200Admissao)), Variant(prColaborador)})
            .AsInteger();
    }
    static std::string CodigosDasAdmissoes() {
        TSQLMGRPool q;
        q->CommandTextParams("select BDCODIGO, BDIDEVENTO from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = ? order by 1",
                             {Variant(static_cast<int>(taesS2200Admissao))}, eaNone);
        std::string w;
        for (q->First(); !q->Eof(); q->Next()) w += q->FN("BDCODIGO").AsString() + q->FN("BDIDEVENTO").AsString() + ";";
        return w;
    }
    // A change the admission's repeat does not look at (as if a run of a later kind, the
    // month's closing, wrote it): what the repeat would miss were it not for the change under
    // test.
    static void SemDiario(const std::function<void()>& prMudanca) {
        TConexaoQDR::DefinirRodada(987654321, static_cast<int>(taesS1299FechaEvPer));
        prMudanca();
        TConexaoQDR::DefinirRodada(0, 0);
    }
    // The admission run in this process, as the host's command asks for it.
    static TResultadoGeracaoeSocial Gerar() {
        TParametrosGeracaoeSocial p;
        p.Tipo = taesS2200Admissao;
        p.Empresa = 1;
        p.PularSemMudanca = true;
        return TGeracaoeSocial::Executar(p);
    }
    TTabelaEventoseSocial::TRegistroTemporario FRegistro{taesS2200Admissao, &TevtAdmissaoDorva::Criar};
};

}  // namespace

TEST_F(Repeticao, SemMudancaNaoLeOsColaboradoresEDevolveAsMensagens) {
    Cenario();
    const TResultadoGeracaoeSocial a = Gerar();
    ASSERT_TRUE(a.Concluida) << a.Falha;
    ASSERT_EQ(a.EventosGravados, 2) << a.Resumo();
    EXPECT_TRUE(a.SemMudancaDesde.empty());
    const std::string wCodigos = CodigosDasAdmissoes();

    const TContadoresBanco c0 = TConexaoQDR::Contadores();
    const TResultadoGeracaoeSocial b = Gerar();
    const TContadoresBanco c1 = TConexaoQDR::Contadores();
    ASSERT_TRUE(b.Concluida) << b.Falha;
    EXPECT_FALSE(b.SemMudancaDesde.empty()) << b.Resumo();
    EXPECT_NE(b.Resumo().find(cSemMudanca + b.SemMudancaDesde), std::string::npos) << b.Resumo();
    EXPECT_EQ(b.EventosGravados, 0);
    EXPECT_EQ(b.Mensagens, a.Mensagens);
    EXPECT_EQ(b.MesELeiaute, a.MesELeiaute);
    EXPECT_EQ(b.Atencoes, a.Atencoes);
    // The signature, the trigger check, the measures and the findings' count: nothing per worker.
    EXPECT_LE(c1.Comandos - c0.Comandos, 8u) << "statements of the skipped run";
    EXPECT_EQ(c1.Escritas, c0.Escritas);
    EXPECT_EQ(CodigosDasAdmissoes(), wCodigos) << "its documents stay as they were";

    // The next day the same run is done again.
    const TContextoHost::TGuarda wGuarda;
    ContextoHost().FixarRelogio(ContextoHost().Agora() + 1);
    const TResultadoGeracaoeSocial c = Gerar();
    EXPECT_TRUE(c.Concluida) << c.Falha;
    EXPECT_TRUE(c.SemMudancaDesde.empty()) << c.Resumo();
    EXPECT_EQ(c.EventosGravados, 0) << c.Resumo();
}

TEST_F(Repeticao, ComandoRepetidoSaiComZeroERefazerOuOutroProgramaGeramDeNovo) {
    Cenario();
    const TSaidaDorva a = Dorva(cGerar);
    ASSERT_EQ(a.Codigo, 0) << a.Texto;
    ASSERT_EQ(Gravados(a.Texto), 2) << a.Texto;
    EXPECT_FALSE(Pulada(a)) << a.Texto;

    const TSaidaDorva b = Dorva(cGerar);
    EXPECT_EQ(b.Codigo, 0) << b.Texto;
    EXPECT_TRUE(Pulada(b)) << b.Texto;
    EXPECT_EQ(Gravados(b.Texto), 0) << b.Texto;
    EXPECT_EQ(LinhasDeMensagem(b.Texto), LinhasDeMensagem(a.Texto)) << a.Texto << "\n---\n" << b.Texto;
    EXPECT_EQ(Admissoes(100) + Admissoes(101), 2);

    // --refazer: a full repeat, which stores nothing either.
    const TSaidaDorva c = Dorva(std::string(cGerar) + " --refazer");
    EXPECT_EQ(c.Codigo, 0) << c.Texto;
    EXPECT_FALSE(Pulada(c)) << c.Texto;
    EXPECT_EQ(Gravados(c.Texto), 0) << c.Texto;

    // Another build of the program (a copy has a time of its own) does the run again.
    const std::string wCopia = Banco() + ".dorva";
    std::filesystem::copy_file(DORVA_EXE, wCopia, std::filesystem::copy_options::overwrite_existing);
    TConexaoQDR::Fechar();
    const TSaidaDorva d = ExecutaComando(EntreAspas(wCopia) + " esocial gerar --banco " + EntreAspas(Banco()) +
                                         " --evento S-2200 --empresa 1");
    TConexaoQDR::Abrir(Banco());
    std::filesystem::remove(wCopia);
    EXPECT_EQ(d.Codigo, 0) << d.Texto;
    EXPECT_FALSE(Pulada(d)) << d.Texto;
    EXPECT_TRUE(Pulada(Dorva(cGerar)));
}

namespace {

struct TMudanca {
    const char* Id;
    const char* Sql;  // written on the test's own attachment, outside any run
};

// Each is a write the admission run depends on through the journal.
const TMudanca cMudancas[] = {
    {"colaborador",
     "update KRH_EMP_TCOLCON set BDEMAIL2COL = 'outro@exemplo.com.br' where BDCODEMP = 1 and BDCODCOL = 100"},
    {"folha", "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (1, 7, 202402)"},
    {"tabela_sem_empresa", "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9901, 'PREMIO')"},
    {"situacao_do_evento", "update KRH_ESOCIAL_TARQUIVO set BDSTATUS = BDSTATUS where BDCODEMP = 1 and BDCODCOL = 100"},
};

class RepeticaoMudanca : public Repeticao, public ::testing::WithParamInterface<TMudanca> {};

}  // namespace

TEST_P(RepeticaoMudanca, MudancaForaDaRodadaFazAProximaCompletaEGravarOQueFalta) {
    Cenario();
    ASSERT_EQ(Dorva(cGerar).Codigo, 0);
    ASSERT_TRUE(Pulada(Dorva(cGerar)));
    // A worker added as if by a later kind's run: the repeat does not look, which shows it read
    // nothing.
    SemDiario([] { AdmissaoTeste(1, 102).Nome("ANA PEREIRA").Criar(); });
    TSaidaDorva r = Dorva(cGerar);
    ASSERT_TRUE(Pulada(r)) << r.Texto;
    ASSERT_EQ(Admissoes(102), 0);

    Executar(GetParam().Sql);
    r = Dorva(cGerar);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_FALSE(Pulada(r)) << r.Texto;
    EXPECT_EQ(Gravados(r.Texto), 1) << r.Texto;
    EXPECT_EQ(Admissoes(102), 1) << r.Texto;
    EXPECT_TRUE(Pulada(Dorva(cGerar)));
}

INSTANTIATE_TEST_SUITE_P(Mudancas, RepeticaoMudanca, ::testing::ValuesIn(cMudancas),
                         [](const ::testing::TestParamInfo<TMudanca>& i) { return std::string(i.param.Id); });

TEST_F(Repeticao, OutraRodadaDoMesmoTipoComOutrasOpcoesFazARepeticaoCompleta) {
    Cenario();
    ASSERT_EQ(Dorva(cGerar).Codigo, 0);
    ASSERT_TRUE(Pulada(Dorva(cGerar)));
    SemDiario([] { AdmissaoTeste(1, 102).Nome("ANA PEREIRA").Criar(); });
    const TSaidaDorva a = Dorva(std::string(cGerar) + " --colaborador 102");
    ASSERT_EQ(Gravados(a.Texto), 1) << a.Texto;
    const TSaidaDorva b = Dorva(cGerar);
    EXPECT_FALSE(Pulada(b)) << b.Texto;
    EXPECT_EQ(Gravados(b.Texto), 0) << b.Texto;
    EXPECT_EQ(Admissoes(102), 1);
    EXPECT_TRUE(Pulada(Dorva(cGerar)));
}

TEST_F(Repeticao, EventoDeTipoAnteriorGravadoDepoisFazARepeticaoCompleta) {
    // The cadastral change (S-2205) reads the admissions: one stored after its run counts.
    Cenario();
    const std::string wAlteracao = "esocial gerar --banco @B --evento S-2205 --empresa 1";
    ASSERT_EQ(Dorva(cGerar).Codigo, 0);
    ASSERT_EQ(Dorva(wAlteracao).Codigo, 0);
    ASSERT_TRUE(Pulada(Dorva(wAlteracao)));
    SemDiario([] { AdmissaoTeste(1, 102).Nome("ANA PEREIRA").Criar(); });
    ASSERT_EQ(Gravados(Dorva(std::string(cGerar) + " --colaborador 102").Texto), 1);
    const TSaidaDorva r = Dorva(wAlteracao);
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_FALSE(Pulada(r)) << r.Texto;
    EXPECT_TRUE(Pulada(Dorva(wAlteracao)));
}

TEST_F(Repeticao, MudancaConfirmadaDepoisDoInicioPorTransacaoAnteriorFazAProximaCompleta) {
    Cenario();
    ASSERT_TRUE(Gerar().Concluida);
    ASSERT_FALSE(Gerar().SemMudancaDesde.empty());
    // Another user's transaction writes first and commits last; one after it commits at once.
    TConexaoBruta wOutro(Banco());
    wOutro.Iniciar();
    wOutro.Executar(
        "update KRH_EMP_TCOLCON set BDEMAIL2COL = 'tarde@exemplo.com.br' where BDCODEMP = 1 and "
        "BDCODCOL = 100");
    Executar("update KRH_EMP_TCOLCON set BDEMAIL2COL = 'cedo@exemplo.com.br' where BDCODEMP = 1 and BDCODCOL = 101");
    const TResultadoGeracaoeSocial a = Gerar();
    ASSERT_TRUE(a.Concluida) << a.Falha;
    EXPECT_TRUE(a.SemMudancaDesde.empty());
    const int64_t wMaximo = Valor("select max(BDCODIGO) from KRH_ESOCIAL_TMUDANCA").AsInt64();
    wOutro.Confirmar();
    // The late row's code is below the maximum the run saw: only the count shows it.
    EXPECT_EQ(Valor("select max(BDCODIGO) from KRH_ESOCIAL_TMUDANCA").AsInt64(), wMaximo);
    const TResultadoGeracaoeSocial b = Gerar();
    EXPECT_TRUE(b.Concluida) << b.Falha;
    EXPECT_TRUE(b.SemMudancaDesde.empty()) << b.Resumo();
    EXPECT_FALSE(Gerar().SemMudancaDesde.empty());
}

TEST_F(Repeticao, RodadaIncompletaOuQueNaoGravaNaoDeixaAssinatura) {
    Cenario();
    // Barred by its auditor (exit code 3): every repeat runs in full.
    Executar("update KRH_EMP_TCOLCON set BDCPFCOL = '111.111.111-11' where BDCODCOL = 100");
    for (int i = 0; i < 2; ++i) {
        const TSaidaDorva r = Dorva(cGerar);
        EXPECT_EQ(r.Codigo, 3) << r.Texto;
        EXPECT_FALSE(Pulada(r)) << r.Texto;
    }
    Executar("update KRH_EMP_TCOLCON set BDCPFCOL = '390.533.447-05' where BDCODCOL = 100");
    // Audit only stores findings, not the documents a repeat would stand for.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Pulada(Dorva(std::string(cGerar) + " --somente-auditar")));
    // Documents written to a folder are not in the database.
    const std::string wPasta = Banco() + ".xml";
    for (int i = 0; i < 2; ++i) {
        const TSaidaDorva r = Dorva(
            "esocial gerar --banco @B --evento S-1210 --empresa 1 --referencia 202402 "
            "--exportar-xml " +
            EntreAspas(wPasta));
        EXPECT_EQ(r.Codigo, 0) << r.Texto;
        EXPECT_FALSE(Pulada(r)) << r.Texto;
    }
    std::filesystem::remove_all(wPasta);
    // A table made after the schema has no journal trigger: nothing can be proved.
    ASSERT_EQ(Dorva(cGerar).Codigo, 0);
    Executar("create table TESTE_SEM_DIARIO (X integer)");
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Pulada(Dorva(cGerar)));
    // Given its trigger as an import gives its copies, a full run is signed again; a write to
    // it is then journaled.
    TEsquemaBanco::IncluirNoDiario("teste_sem_diario");
    EXPECT_FALSE(Pulada(Dorva(cGerar)));
    EXPECT_TRUE(Pulada(Dorva(cGerar)));
    Executar("insert into TESTE_SEM_DIARIO (X) values (1)");
    EXPECT_FALSE(Pulada(Dorva(cGerar)));
}

TEST_F(Repeticao, RodadaQuePerguntouNaoDeixaAssinatura) {
    Cenario();
    class TResponde : public TDialogosQDR {
    public:
        int Perguntar(const TDialogoQDR& prDialogo) override {
            ++Perguntas;
            return prDialogo.Padrao;
        }
        int Perguntas = 0;
    } wResponde;
    const TDialogosQDR::TInstalacao wInstalacao(&wResponde);
    ASSERT_TRUE(Gerar().Concluida);
    ASSERT_FALSE(Gerar().SemMudancaDesde.empty());
    // A question asked during the run (here by a stand-in factory of the kind): its answer is
    // an input the signature cannot hold.
    Executar("update KRH_EMP_TCOLCON set BDEMAIL2COL = 'x@exemplo.com.br' where BDCODCOL = 100");
    TTabelaEventoseSocial::TRegistroTemporario wPergunta{taesS2200Admissao, [](TComponent* prOwner) {
                                                             MsgSimNao("Continuar?");
                                                             return TevtAdmissaoDorva::Criar(prOwner);
                                                         }};
    EXPECT_TRUE(Gerar().Concluida);
    EXPECT_EQ(wResponde.Perguntas, 1);
    EXPECT_TRUE(Gerar().SemMudancaDesde.empty()) << "the run that asked left no signature";
}

TEST_F(Repeticao, FalhaAoGravarAAssinaturaNaoMudaOResultado) {
    Cenario();
    ASSERT_TRUE(Gerar().Concluida);
    // Another user holds the signature rows: the run's own write of its signature fails.
    TConexaoBruta wOutro(Banco());
    wOutro.Iniciar();
    wOutro.Executar("update KRH_ESOCIAL_TRODADA set BDMEDIDAS = BDMEDIDAS");
    AdmissaoTeste(1, 102).Nome("ANA PEREIRA").Criar();
    const TResultadoGeracaoeSocial a = Gerar();
    EXPECT_TRUE(a.Concluida) << a.Falha;
    EXPECT_TRUE(a.Falha.empty());
    EXPECT_EQ(a.EventosGravados, 1) << a.Resumo();
    EXPECT_EQ(Admissoes(102), 1);
    wOutro.Desfazer();
    // The old signature no longer holds and none replaced it: the next run is full, then signed.
    const TResultadoGeracaoeSocial b = Gerar();
    EXPECT_TRUE(b.SemMudancaDesde.empty()) << b.Resumo();
    EXPECT_EQ(b.EventosGravados, 0);
    EXPECT_FALSE(Gerar().SemMudancaDesde.empty());
}

namespace {

// The journal's rows after prDesde, as "company;company@run/kind;..." ("-": no company).
std::string Diario(int64_t prDesde) {
    TSQLMGRPool q;
    q->CommandTextParams(
        "select BDCODEMP, BDRODADA, BDTIPO from KRH_ESOCIAL_TMUDANCA where BDCODIGO > ? order by BDCODIGO",
        {Variant(prDesde)}, eaNone);
    std::string w;
    for (q->First(); !q->Eof(); q->Next()) {
        w += q->FN("BDCODEMP").IsNull() ? "-" : q->FN("BDCODEMP").AsString();
        if (!q->FN("BDRODADA").IsNull()) w += "@" + q->FN("BDRODADA").AsString() + "/" + q->FN("BDTIPO").AsString();
        w += ";";
    }
    return w;
}

int64_t UltimoDoDiario() {
    TSQLMGRPool q;
    q->CommandText("select coalesce(max(BDCODIGO), 0) as M from KRH_ESOCIAL_TMUDANCA", eaNone);
    return q->FN("M").AsLargeInt();
}

}  // namespace

TEST_F(Repeticao, DiarioUmaLinhaPorTransacaoEEmpresaSeguidas) {
    const struct {
        const char* Id;
        std::vector<std::string> Comandos;  // one transaction of another attachment
        const char* Diario;
    } cCasos[] = {
        {"mesma_empresa_uma_vez",
         {"insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (1, 1, 202401)",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (1, 2, 202401)",
          "update KRHF_BASE_CALC_TERC set BDSEQ = 1 where BDCODEMP = 1"},
         "1;"},
        {"empresas_alternadas",
         {"insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (2, 1, 202401)",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (3, 1, 202401)",
          "delete from KRHF_BASE_CALC_TERC where BDCODEMP = 2"},
         "2;3;2;"},
        {"sem_empresa", {"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (1, 'SALARIO')"}, "-;"},
        {"movida_de_empresa", {"update KRHF_BASE_CALC_TERC set BDCODEMP = 5 where BDCODEMP = 3"}, "-;"},
        // The statement fails after its trigger journaled: the journal row goes with it, and the
        // next write of the same company is journaled again.
        {"desfeita_pelo_comando",
         {"insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) select 4, 1, 202401 from RDB$DATABASE union "
          "all select 1, 1, 202401 from RDB$DATABASE",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (4, 1, 202401)"},
         "4;"},
        // A run's writes are its own: the next run of its kind leaves them out, another kind's not.
        // They are journaled once, at the commit, after the writes outside the run.
        {"dentro_de_uma_rodada",
         {"execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'DORVA_RODADA', 7); x = "
          "rdb$set_context('USER_SESSION', 'DORVA_TIPO', 24); end",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (6, 1, 202401)",
          "execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'DORVA_RODADA', null); end",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (6, 2, 202401)"},
         "6;6@7/24;"},
        // A transaction that keeps an event row of the run's own kind shows the run by that row:
        // no journal row. One of another kind (a follow-up) does not, nor one a savepoint undid.
        {"rodada_com_evento_do_seu_tipo",
         {"execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'DORVA_RODADA', 8); x = "
          "rdb$set_context('USER_SESSION', 'DORVA_TIPO', 24); end",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (7, 1, 202401)",
          "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO) values (900001, 7, 24)"},
         ""},
        {"rodada_com_evento_de_outro_tipo",
         {"execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'DORVA_RODADA', 9); x = "
          "rdb$set_context('USER_SESSION', 'DORVA_TIPO', 24); end",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (7, 2, 202401)",
          "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO) values (900002, 7, 25)"},
         "7@9/24;"},
        {"rodada_com_evento_desfeito",
         {"execute block as declare x integer; begin x = rdb$set_context('USER_SESSION', 'DORVA_RODADA', 10); x = "
          "rdb$set_context('USER_SESSION', 'DORVA_TIPO', 24); end",
          "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDREF) values (7, 3, 202401)",
          "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO) select 900003, 7, 24 from RDB$DATABASE "
          "union all select 900003, 7, 24 from RDB$DATABASE"},
         "7@10/24;"},
    };
    for (const auto& c : cCasos) {
        const int64_t wAntes = UltimoDoDiario();
        TConexaoBruta wOutro(Banco());
        wOutro.Iniciar();
        for (const std::string& s : c.Comandos) {
            try {
                wOutro.Executar(s);
            } catch (const Firebird::FbException&) {
                // the case's failing statement
            }
        }
        wOutro.Confirmar();
        EXPECT_EQ(Diario(wAntes), c.Diario) << c.Id;
    }
}

TEST_F(Repeticao, EscritaDaRodadaDeTipoAnteriorFazARepeticaoCompleta) {
    // The preliminary admission (S-2190) comes before the admission in the month's order: what
    // its run writes besides its events may be what the admission reads. A later kind's run
    // (here the closing's, SemDiario) is not looked at.
    Cenario();
    ASSERT_TRUE(Gerar().Concluida);
    SemDiario([] { Executar("update KRH_EMP_TCOLCON set BDEMAIL2COL = 'a@exemplo.com.br' where BDCODCOL = 100"); });
    ASSERT_FALSE(Gerar().SemMudancaDesde.empty());
    const TTabelaEventoseSocial::TRegistroTemporario wPreliminar{
        taesS2190AdmPrelim, [](TComponent* prOwner) {
            Executar("update KRH_EMP_TCOLCON set BDEMAIL2COL = 'b@exemplo.com.br' where BDCODCOL = 100");
            return TevtAdmPrelimDorva::Criar(prOwner);
        }};
    TParametrosGeracaoeSocial p;
    p.Tipo = taesS2190AdmPrelim;
    p.Empresa = 1;
    const TResultadoGeracaoeSocial a = TGeracaoeSocial::Executar(p);
    ASSERT_TRUE(a.Concluida) << a.Falha;
    EXPECT_EQ(a.EventosGravados, 0) << a.Resumo();
    const TResultadoGeracaoeSocial b = Gerar();
    EXPECT_TRUE(b.Concluida) << b.Falha;
    EXPECT_TRUE(b.SemMudancaDesde.empty()) << b.Resumo();
    EXPECT_FALSE(Gerar().SemMudancaDesde.empty());
}
