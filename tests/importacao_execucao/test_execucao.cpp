// The run of the OK button on the embedded database: its preconditions, the order its locks
// are taken and given back (also on a script error), the log row, and the sample package of
// the fictional "Folha Alfa" imported into company 2 and then again as "Cliente já está usando".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImportacaoTeste.h"
#include "uEscritaParadox.h"
#include "uPacoteScripts.h"
#include "ufrImportacaoConcorrentes.h"

namespace fs = std::filesystem;

namespace {

// Fixture for running the import form in process. Layout writes script files below the program
// folder, Form then opens a form on them and MarcaTodos marks its scripts, so a test calls them in
// that order. The lock steps each form reports are collected in FTravas, which lets a test compare
// the exact sequence after btOKClick returns.
class ExecucaoTeste : public ImportacaoTeste {
protected:
    // A layout "Teste" whose scripts are the given texts, numbered in order; it reads the
    // database (marker CBANCO) unless prArquivos, so its scripts need no source files.
    void Layout(const std::vector<std::pair<std::string, std::string>>& prScripts, bool prArquivos = false) {
        // Arquivo paths are relative to FPrograma. The first line of descricao.pas is the layout's
        // name, the second its type.
        Arquivo("SCRIPTS/teste/descricao.pas", "Teste\ntipo=folha\n");
        if (!prArquivos) Arquivo("SCRIPTS/teste/CBANCO.pas", "");
        int n = 0;
        for (const auto& [wNome, wTexto] : prScripts) {
            char d[16];
            std::snprintf(d, sizeof d, "%02d", ++n);
            Arquivo("SCRIPTS/teste/" + wNome + ".pas", std::string("//$") + d + "\n" + wTexto);
        }
    }
    // A negative prTipo leaves the import type unchosen, the state the first precondition test
    // needs. Otherwise the change handler is called by hand right after the index is set, as a
    // user's choice would do.
    std::unique_ptr<TfrImportacaoConcorrentes> Form(int prTipo = 0) {
        auto f = std::make_unique<TfrImportacaoConcorrentes>(nullptr, false);
        f->RaizOrigem = FOrigem;
        if (prTipo >= 0) {
            f->cbTipoImportacao->SetItemIndex(prTipo);
            f->cbTipoImportacaoChange();
        }
        // The callback writes into the fixture, so the form must not outlive it. Forms opened one
        // after another append to the same list; a test that compares a later run has to clear it
        // first.
        f->OnTrava = [this](const std::string& s) { FTravas.push_back(s); };
        return f;
    }
    // Sets the "select all" box and then runs its click handler, which marks the scripts. A test
    // that wants one left out unmarks it afterwards by its index from 0, since a later call here
    // would mark it again.
    static void MarcaTodos(TfrImportacaoConcorrentes& f) {
        f.ckSelectAllEmp->SetChecked(true);
        f.ckSelectAllEmpClick();
    }
    // Lock steps in the order they happened: the lock's name followed by "+" when taken and "-"
    // when given back.
    std::vector<std::string> FTravas;
};

// Writes message 7 with the text 'sete'. Tests look for that row to tell whether the script ran
// and its record reached the database.
const char* const cGrava =
    "begin\n"
    "  pSetTabelaQDR('KRH_BASE_TMENSAGENS');\n"
    "  pMove('BDCODMEN', '7');\n"
    "  pMove('BDDESCMEN', 'sete');\n"
    "  pGrava;\n"
    "end.\n";

}  // namespace

// Walks through the preconditions in the order the run checks them. Each block supplies what the
// previous one lacked and expects the next refusal: type, script, company relation, general
// parameters, birthday message. PreparaBase is left out here because the base has to start
// incomplete.
TEST_F(ExecucaoTeste, SemTipoSemScriptSemRelacaoParam) {
    Layout({{"MENSAGENS", cGrava}});
    {
        auto f = Form(-1);
        MarcaTodos(*f);
        EXPECT_FALSE(f->btOKClick());
        EXPECT_TRUE(Mostrou("Você deve selecionar o tipo da importação antes de continuar!"));
        EXPECT_TRUE(f->btOK->Enabled());
        EXPECT_TRUE(f->btFechar->Enabled());
        // The type is checked before any lock is taken, so nothing may be reported here.
        EXPECT_TRUE(FTravas.empty());
    }
    {
        auto f = Form();
        EXPECT_FALSE(f->btOKClick());
        EXPECT_TRUE(Mostrou("Você deve selecionar pelo menos um script para importar!"));
        EXPECT_TRUE(f->btOK->Enabled());
        // The script check comes after the exclusive access is taken, so the refusal has to give
        // it back. The migration lock is not reached yet.
        EXPECT_EQ(FTravas, (std::vector<std::string>{"acesso exclusivo+", "acesso exclusivo-"}));
    }
    FTravas.clear();
    {
        auto f = Form();
        MarcaTodos(*f);
        EXPECT_FALSE(f->btOKClick());
        EXPECT_TRUE(Mostrou("Antes de começar a importação você deve relacionar os códigos das empresas"));
        EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
        // A refused run must leave no log row, otherwise the next import's code would move on for
        // a run that never started.
        EXPECT_EQ(Valor("select count(*) from TIMPORTACAO").AsInteger(), 0);
        EXPECT_FALSE(EstaImportandoConcorrentes());
        EXPECT_TRUE(f->ckScripts->Enabled());
    }
    // Relates origin company 1, branch 0, to company 2, the pair that scripts write as '1:0'.
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 2)");
    // Forgets the dialogs shown so far, so that the checks below see just the messages of the next
    // runs.
    FDialogos->Limpar();
    {
        auto f = Form();
        MarcaTodos(*f);
        EXPECT_FALSE(f->btOKClick());
        EXPECT_TRUE(Mostrou("Você deve configurar os parâmetros gerais antes de realizar a importação!"));
    }
    Executar("insert into TPARGERIMPCONC (BDCODIGO) values (1)");
    {
        auto f = Form();
        MarcaTodos(*f);
        EXPECT_FALSE(f->btOKClick());
        EXPECT_TRUE(Mostrou("mensagem de aniversário com código 1"));
        EXPECT_EQ(Valor("select count(*) from TIMPORTACAO").AsInteger(), 0);
    }
}

TEST_F(ExecucaoTeste, ErroDeScriptLiberaAsTravasNaOrdemInversa) {
    // The good script comes first and the failing one second, so the test can see both that the
    // error stops the run and that earlier work stays.
    PreparaBase();
    Layout({{"MENSAGENS", cGrava},
            {"FALHA", "begin\n  pSetTabelaQDR('KRH_BASE_TMENSAGENS');\n\n  pMove('BDNAOHA', '1');\nend.\n"}});
    auto f = Form();
    MarcaTodos(*f);
    EXPECT_FALSE(f->btOKClick());
    // The locks nest: the migration lock is taken inside the exclusive access and must go first.
    // The same four steps are expected of a run that succeeds, so the error path may not skip or
    // swap any.
    EXPECT_EQ(FTravas, (std::vector<std::string>{"acesso exclusivo+", "migração+", "migração-", "acesso exclusivo-"}));
    const std::string e = f->ErroExecucao();
    EXPECT_NE(e.find("Ocorreu um erro na execusão do Script "), std::string::npos) << e;
    EXPECT_NE(e.find("Linha : 5"), std::string::npos) << e;
    EXPECT_NE(e.find("Mensagem : Erro em pMove: Não existe o tipo de dado para o campo 'BDNAOHA'"), std::string::npos)
        << e;
    EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
    EXPECT_FALSE(EstaImportandoConcorrentes());
    EXPECT_FALSE(f->Executando());
    EXPECT_TRUE(f->btOK->Enabled());
    // The script before keeps its effect; the log row keeps its start without an end.
    EXPECT_EQ(Valor("select BDDESCMEN from KRH_BASE_TMENSAGENS where BDCODMEN = 7").AsString(), "sete");
    EXPECT_TRUE(Valor("select BDDATAFIM from TIMPORTACAO where BDCODIMP = 1").IsNull());
    // The next run starts normally.
    FTravas.clear();
    // Index 1 is FALHA. The same form is used again, which proves that the failed run left it
    // usable; the log code is 2 because row 1 of the failed run remains.
    f->ckScripts->SetChecked(1, false);
    EXPECT_TRUE(f->btOKClick()) << f->ErroExecucao();
    EXPECT_EQ(FTravas.size(), 4u);
    EXPECT_EQ(f->CodigoLog(), 2);
}

TEST_F(ExecucaoTeste, ScriptIlegivelParaAExecucao) {
    PreparaBase();
    Layout({{"MENSAGENS", cGrava}});
    auto f = Form();
    MarcaTodos(*f);
    // The file goes away after the form has listed and marked the script, so the failure happens
    // when the run reads it, not when the layout is loaded.
    fs::remove(FPrograma + "SCRIPTS/teste/MENSAGENS.pas");
    EXPECT_FALSE(f->btOKClick());
    EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
    EXPECT_NE(f->ErroExecucao().find("Não foi possível ler o script MENSAGENS"), std::string::npos)
        << f->ErroExecucao();
}

TEST_F(ExecucaoTeste, RegistroDaImportacaoComColunasDeScripts) {
    PreparaBase();
    Executar("update TPARGERIMPCONC set BDTFUC = 2, BDMESRESCMEDIASST = '12'");
    // An existing code 41 makes the expected code of this run 42, the highest plus one.
    Executar("insert into TIMPORTACAO (BDCODIMP) values (41)");
    std::vector<std::pair<std::string, std::string>> s;
    // Seven scripts do not divide evenly by the three log columns: they fall as 3, 3 and 1, in
    // running order and under their readable names.
    for (const char* n : {"EMPRESAS", "COLABORADORES", "DEPENDENTES", "FERIAS", "FALTAS", "SITUACOES", "OUTRO"})
        s.push_back({n, "begin end.\n"});
    Layout(s);
    std::ofstream(FPrograma + "cronometro.qdr") << "";
    auto f = Form();
    MarcaTodos(*f);
    ASSERT_TRUE(f->btOKClick()) << f->ErroExecucao();
    // Scripts that write nothing: the run ends, but says so instead of a success.
    EXPECT_TRUE(Mostrou("A importação terminou sem gravar nenhum registro"));
    EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
    EXPECT_EQ(f->CodigoLog(), 42);
    auto q = Consulta("select * from TIMPORTACAO where BDCODIMP = 42");
    EXPECT_EQ(q->FN("BDSCRIPTS").AsString(), "- Empresas\n- Colaboradores\n- Dependentes\n");
    EXPECT_EQ(q->FN("BDSCRIPTS2").AsString(), "- Férias\n- Faltas\n- Situações\n");
    EXPECT_EQ(q->FN("BDSCRIPTS3").AsString(), "- Outro\n");
    EXPECT_EQ(q->FN("BDTFUC").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDMESRESCMEDIASST").AsString(), "12");
    EXPECT_EQ(q->FN("BDTQHGER").AsInteger(), 2);
    EXPECT_FALSE(q->FN("BDDATAFIM").IsNull());
    // The duration varies from run to run, so just its length is compared: ten characters for a
    // run of less than ten days.
    EXPECT_EQ(q->FN("BDDURACAO").AsString().size(), std::string("0:00:00:00").size());
    // One timing line per script.
    TStringList wCrono;
    wCrono.LoadFromFile(FPrograma + "cronometro.qdr");
    EXPECT_EQ(wCrono.Count(), 7);
    // The script's name is padded to 40 characters and "- Tempo " takes the next 8, hence the 48
    // compared. What follows is the measured time, which cannot be fixed in a test.
    EXPECT_EQ(wCrono[0].substr(0, 48), "EMPRESAS                                - Tempo ");
}

TEST_F(ExecucaoTeste, SemArquivosDeOrigemNadaRodaMasRegistra) {
    PreparaBase();
    // The script names a source file that the test never creates, and the layout is made without
    // the database marker, so the script is skipped. The run still returns true and closes its log
    // row.
    Layout({{"MENSAGENS", "//@ARQ=\\dados\\NAOHA.csv\n" + std::string(cGrava)}}, true);
    auto f = Form();
    MarcaTodos(*f);
    EXPECT_TRUE(f->btOKClick()) << f->ErroExecucao();
    EXPECT_TRUE(f->ScriptsExecutados().empty());
    EXPECT_TRUE(Mostrou("A importação terminou sem gravar nenhum registro"));
    EXPECT_FALSE(Mostrou("sucesso"));
    EXPECT_EQ(Valor("select count(*) from TIMPORTACAO where BDDATAFIM is not null").AsInteger(), 1);
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TMENSAGENS where BDCODMEN = 7").AsInteger(), 0);
}

TEST_F(ExecucaoTeste, AnaliseDeEmpresasSoRodaEMPRESASSemRegistro) {
    PreparaBase();
    Layout({{"EMPRESAS", "begin\n  pSetTabelaQDR('TEMPRESAS');\n  pSetEmpresa(5, 1);\n  pGrava;\nend.\n"},
            {"MENSAGENS", cGrava}});
    auto f = Form();
    // Set before the click, this turns the run into an analysis of the source's companies:
    // MENSAGENS is marked too but must not run, and no log row is written.
    f->wAnalisandoCodigosEmpresa = true;
    MarcaTodos(*f);
    EXPECT_TRUE(f->btOKClick()) << f->ErroExecucao();
    EXPECT_EQ(f->ScriptsExecutados(), (std::vector<std::string>{"EMPRESAS"}));
    EXPECT_FALSE(Mostrou("Importação realizada com sucesso!"));
    EXPECT_EQ(Valor("select count(*) from TIMPORTACAO").AsInteger(), 0);
    // The relation is made anew from the source's companies, destinations still to choose.
    EXPECT_EQ(Valor("select list(BDCODORI || '/' || BDMATORI || '/' || BDDESTINO) from TEMPIMP").AsString(), "5/1/0");
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TMENSAGENS where BDCODMEN = 7").AsInteger(), 0);
}

TEST(ExecucaoImportacao, ColunasEDuracao) {
    std::vector<std::string> l = {"a", "b", "c", "d", "e", "f", "g"};
    // Names per column are the count divided by three, rounded up: 7 gives 3, so 3, 3 and 1; 2
    // gives 1, so the third column stays empty.
    EXPECT_EQ(ColunasScripts(l), (std::vector<std::string>{"a\nb\nc\n", "d\ne\nf\n", "g\n"}));
    EXPECT_EQ(ColunasScripts({"a", "b"}), (std::vector<std::string>{"a\n", "b\n", ""}));
    // Durations are in days, as differences of TDateTime. 3723 seconds are 1 hour, 2 minutes and 3
    // seconds; 2.5 days are 2 days and 12 hours.
    EXPECT_EQ(TextoDuracao((3600.0 + 120 + 3) / 86400.0), "0:01:02:03");
    EXPECT_EQ(TextoDuracao(2.5), "2:12:00:00");
    EXPECT_EQ(GetNomeScriptRelatorio("VINCULO EMPRESA BANCOS"), "Vínculo empresa bancos");
    EXPECT_EQ(GetNomeScriptRelatorio("PENDENTES"), "Pendentes");
}

TEST_F(ExecucaoTeste, AmostraFolhaAlfaNaEmpresa2EDeNovoComClienteUsando) {
    PreparaBase();
    const fs::path wAmostra = DORVA_AMOSTRAS_DIR;
    PacoteScripts::Criar((wAmostra / "SCRIPTS").string(), FPrograma + "SCRIPTS.PAK", "SCRIPTS");
    fs::copy(wAmostra / "origem", FOrigem, fs::copy_options::recursive);
    // Works on the files just copied into the origin folder, so it has to follow the copy and come
    // before the first import.
    EscreveTabelasParadoxDaPasta(FOrigem);
    // Opens a new form for each import, as separate sessions would. The lambda returns the script
    // list by value, so it stays valid after the form is destroyed.
    auto Importa = [&](int prTipo) {
        TfrImportacaoConcorrentes f(nullptr);
        f.RaizOrigem = FOrigem;
        EXPECT_EQ(f.cbLayout->Items()[0], "Folha Alfa");
        f.cbTipoImportacao->SetItemIndex(prTipo);
        f.cbTipoImportacaoChange();
        MarcaTodos(f);
        EXPECT_TRUE(f.btOKClick()) << f.ErroExecucao();
        return f.ScriptsExecutados();
    };
    EXPECT_EQ(Importa(0),
              (std::vector<std::string>{"EMPRESAS", "CENTROS", "SINDICATOS", "HORARIOS", "FERIADOS", "VERBAS",
                                        "COLABORADORES", "DEPENDENTES", "CARGOS", "CONTRATOS", "PENDENTES"}));
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOLCON where BDCODEMP = 2").AsInteger(), 3);
    EXPECT_EQ(Valor("select BDNOMCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = 2 and BDCODCOL = 102").AsString(),
              "João D'Ávila Moreira");
    EXPECT_EQ(Valor("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = 2 and BDCODCOL = 101").AsString(),
              "03/01/2022");
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TDEP where BDCODEMP = 2").AsInteger(), 3);
    EXPECT_EQ(Valor("select count(*) from KRH_BASE_TVERBAS where BDCODVER between 9001 and 9003").AsInteger(), 3);
    EXPECT_EQ(Valor("select BDTIPOCODVER from KRH_BASE_TVERBAS_REF where BDCODVER = 9003").AsInteger(), 1);
    EXPECT_EQ(Valor("select BDQTDCOLATV from TIMPORTACAO where BDCODIMP = 1").AsInteger(), 3);
    // The clerk adjusts a name and a pay item; the next import, with the client already using
    // the product, leaves them (and everything else) as they are.
    Executar("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = 'Ana B. Sampaio' where BDCODEMP = 2 and BDCODCOL = 101");
    Executar("update KRH_BASE_TVERBAS set BDDESCVER = 'Salário' where BDCODVER = 9001");
    // The inner select orders the rows before they are joined, so the two texts differ just when
    // the data does.
    const std::string wAntes = Valor(
                                   "select list(BDCODCOL || BDCPFCOL || BDDATAADMCOL, ',') from (select * from "
                                   "KRH_EMP_TCOLCON where BDCODEMP = 2 order by BDCODCOL)")
                                   .AsString();
    // All eleven scripts run again, so the unchanged rows below come from the import type keeping
    // them, not from scripts being skipped.
    EXPECT_EQ(Importa(1).size(), 11u);
    EXPECT_EQ(Valor("select BDNOMCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = 2 and BDCODCOL = 101").AsString(),
              "Ana B. Sampaio");
    EXPECT_EQ(Valor("select BDDESCVER from KRH_BASE_TVERBAS where BDCODVER = 9001").AsString(), "Salário");
    EXPECT_EQ(Valor("select list(BDCODCOL || BDCPFCOL || BDDATAADMCOL, ',') from (select * from KRH_EMP_TCOLCON "
                    "where BDCODEMP = 2 order by BDCODCOL)")
                  .AsString(),
              wAntes);
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TDEP where BDCODEMP = 2").AsInteger(), 3);
    EXPECT_EQ(Valor("select count(*) from TIMPORTACAO").AsInteger(), 2);
    // A new import again replaces the company's rows with the source's.
    Importa(0);
    EXPECT_EQ(Valor("select BDNOMCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = 2 and BDCODCOL = 101").AsString(),
              "Ana Beatriz Sampaio");
}

// The log counts the workers the run wrote, those with a termination date as dismissed, and the
// timing file the statements each script ran.
TEST_F(ExecucaoTeste, RegistroContaDemitidosEComandos) {
    PreparaBase();
    // Worker 8 has a termination before the run and worker 7 has none. The script writes both, so
    // the log must show 1 active and 1 dismissed.
    Executar("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (2, 8, '2024-01-12')");
    Layout({{"COLABORADORES",
             "begin\n  pSetTabelaQDR('KRH_EMP_TCOLCON');\n"
             "  pMove('BDCODEMP', '1:0');\n  pMove('BDCODCOL', '7');\n  pGrava;\n"
             "  pMove('BDCODEMP', '1:0');\n  pMove('BDCODCOL', '8');\n  pGrava;\nend.\n"}});
    std::ofstream(FPrograma + "cronometro.qdr") << "";
    auto f = Form();
    MarcaTodos(*f);
    ASSERT_TRUE(f->btOKClick()) << f->ErroExecucao();
    EXPECT_EQ(Valor("select BDQTDCOLATV || '/' || BDQTDCOLDEM from TIMPORTACAO where BDCODIMP = ?", {f->CodigoLog()})
                  .AsString(),
              "1/1");
    TStringList wCrono;
    wCrono.LoadFromFile(FPrograma + "cronometro.qdr");
    ASSERT_EQ(wCrono.Count(), 1);
    const size_t p = wCrono[0].find("Qtd commandtext - ");
    ASSERT_NE(p, std::string::npos) << wCrono[0];
    // The label is 18 characters long and the count fills the next 6. Text that is not a number
    // turns into 0 and fails the check.
    EXPECT_GT(StrToIntDef(Trim(wCrono[0].substr(p + 18, 6)), 0), 0) << wCrono[0];
}

// "Fichas a partir de" starts at the host's reference year minus 3 (the current year's when no
// month is set), within the years the field takes.
TEST_F(ExecucaoTeste, AnoDasFichasTresAnosAntesDaReferencia) {
    TContextoHost::TGuarda wGuarda;
    const struct {
        int Referencia;
        TDateTime Hoje;
        int Ano;
    } cCasos[] = {
        {202403, EncodeDate(2030, 1, 1), 2021},
        {200701, EncodeDate(2030, 1, 1), 2005},
        {206001, EncodeDate(2030, 1, 1), 2050},
        {0, EncodeDate(2026, 12, 31), 2023},
    };
    // 202403 gives 2024 - 3 = 2021. 200701 gives 2004, raised to 2005; 206001 gives 2057, lowered
    // to 2050. With no reference the clock's 2026 gives 2023. The form is built after the context
    // is set because the year is read right after construction.
    for (const auto& c : cCasos) {
        ContextoHost().WP_REFERENCIA = c.Referencia;
        ContextoHost().FixarRelogio(c.Hoje);
        EXPECT_EQ(TfrImportacaoConcorrentes(nullptr, false).AnoFichas, c.Ano) << c.Referencia;
    }
}

// The GPS compensation script marked while some chart's GPS compensation has no debit or credit
// account in the host's month (none configured, or the database has no such configuration): a
// warning, and the run goes on. The configuration in force is the chart's latest month up to
// the host's reference month.
TEST_F(ExecucaoTeste, CompensacaoGPSSemContabilizacaoAvisa) {
    PreparaBase();
    Layout({{"MENSAGENS", cGrava}, {"COMPENSACAO GPS", "begin end.\n"}});
    const char* const cAviso = "Você selecionou a importação de compensação de GPS portanto deve configurar";
    struct TLinha {
        int Plano, Referencia, Debito, Credito;
        const char* Classificacao = "02.005.000000001";
    };
    // Account 0 counts as not configured, and one chart lacking an account is enough to warn. With
    // the host at 202403, a row of 202403 replaces the zeros of 202301, while one of 202404 is
    // still in the future and leaves those zeros in force. Rows of another classification neither
    // cause the warning nor prevent it.
    const struct {
        const char* Id;
        std::vector<TLinha> Linhas;
        bool MarcaGPS;
        bool Avisa;
    } cCasos[] = {
        {"sem_configuracao", {}, true, true},
        {"nao_marcado", {{1, 202401, 0, 0}}, false, false},
        {"contabilizada",
         {{1, 202401, 10, 20}, {2, 202403, 11, 21}, {1, 202401, 0, 0, "02.001.000000001"}},
         true,
         false},
        {"plano_sem_credito", {{1, 202401, 10, 20}, {2, 202401, 11, 0}}, true, true},
        {"plano_sem_debito", {{1, 202401, 0, 20}}, true, true},
        {"zerada_antes_e_configurada_no_mes", {{1, 202301, 0, 0}, {1, 202403, 10, 20}}, true, false},
        {"configurada_so_depois_do_mes", {{1, 202301, 0, 0}, {1, 202404, 10, 20}}, true, true},
        {"so_outra_classificacao", {{1, 202401, 10, 20, "02.001.000000001"}}, true, true},
    };
    ContextoHost().WP_REFERENCIA = 202403;
    // Clears the dialogs first, or a warning from the previous case would count for this one.
    // MENSAGENS stays marked in each case so that a record is written and the success message
    // appears; index 1 is the GPS script.
    const auto Roda = [&](bool prMarcaGPS) {
        FDialogos->Limpar();
        auto f = Form();
        MarcaTodos(*f);
        if (!prMarcaGPS) f->ckScripts->SetChecked(1, false);
        f->btOKClick();
        EXPECT_TRUE(Mostrou("Importação realizada com sucesso!"));
        return Mostrou(cAviso);
    };
    for (const auto& c : cCasos) {
        Executar("delete from TCONF_CONTAS_REF");
        for (const TLinha& l : c.Linhas)
            Executar(
                "insert into TCONF_CONTAS_REF (BDCODPLAPADRAO, BDCLASSIFICACAO, BDREFCONF, BDCONTADEBPROV, "
                "BDCONTACREDPROV) values (?, ?, ?, ?, ?)",
                {Variant(l.Plano), Variant(std::string(l.Classificacao)), Variant(l.Referencia), Variant(l.Debito),
                 Variant(l.Credito)});
        EXPECT_EQ(Roda(c.MarcaGPS), c.Avisa) << c.Id;
    }
    // A database without the configuration's view.
    Executar("insert into TCONF_CONTAS_REF values (1, '02.005.000000001', 202401, 10, 20)");
    // Shows first that this configuration gives no warning, so the warning after the drop can come
    // from the missing view alone. The drop stays last because the cases above need the view.
    EXPECT_FALSE(Roda(true)) << "contabilizada, antes de apagar a visão";
    Executar("drop view VW_TCONF_CONTAS_REF");
    EXPECT_TRUE(Roda(true)) << "sem a visão";
}
