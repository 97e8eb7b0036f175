// "dorva importar esocial" and "dorva demo --concorrente" run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BancoTeste.h"
#include "ExecucaoTeste.h"

namespace {

namespace fs = std::filesystem;

// Standard input comes from /dev/null, so a command that reads it meets end of file at once
// instead of holding up the test run.
TSaidaDorva Dorva(const std::string& prArgs) {
    return ExecutaDorva(prArgs + " < /dev/null");
}

// The demo runs once for the whole suite, and the tests share its folder, its database and its
// saved output. A test that adds events to that database must leave what the others count
// unchanged: company 3 has to stay at one integrated row whatever order the tests run in.
class ComandoImportarESocial : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X letters in
        // place with the name it picks.
        char wModelo[] = "/tmp/dorva-importar-XXXXXX";
        FPasta = mkdtemp(wModelo);
        // The exit code is not checked here; the tests that read the demo's output assert it
        // first, with the text as the failure message.
        FDemo = Dorva("demo --pasta " + EntreAspas(FPasta) + " --concorrente");
    }
    static void TearDownTestSuite() { fs::remove_all(FPasta); }
    static std::string Banco() { return FPasta + "/dorva-demo.fdb"; }
    // Counts the rows of company 3 with status 2, the integrated ones. It opens the demo's
    // database inside the test process, so the connection is closed again before returning and
    // each call starts from a closed one.
    static int LinhasDaEmpresa3() {
        TConexaoQDR::Abrir(Banco());
        int n = 0;
        {
            // The inner block ends the query's life before Fechar closes the connection it uses.
            TSQLMGRPool q;
            q->CommandText("select count(*) as N from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 3 and BDSTATUS = 2",
                           eaNone);
            n = q->FN("N").AsInteger();
        }
        TConexaoQDR::Fechar();
        return n;
    }
    static std::string FPasta;
    static TSaidaDorva FDemo;
};
std::string ComandoImportarESocial::FPasta;
TSaidaDorva ComandoImportarESocial::FDemo;

TEST_F(ComandoImportarESocial, DemoAssumeAAdmissaoDaEmpresa3) {
    // Fatal on purpose: after a failed demo the text and the row count below would say nothing
    // useful.
    ASSERT_EQ(FDemo.Codigo, 0) << FDemo.Texto;
    EXPECT_NE(FDemo.Texto.find("Empresa 3 (de outro sistema): admissão S-2200"), std::string::npos) << FDemo.Texto;
    EXPECT_EQ(LinhasDaEmpresa3(), 1);
}

// Company 2 is the sample import: the admission its previous system sent is taken over, the
// other two workers get theirs generated, and the summary says so.
TEST_F(ComandoImportarESocial, DemoAssumeAAdmissaoDaEmpresa2EGeraAsOutras) {
    ASSERT_EQ(FDemo.Codigo, 0) << FDemo.Texto;
    // Each fragment is looked for on its own, so their order in the output is not checked. A miss
    // prints the fragment and then the full output.
    for (const char* l : {"EMPRESAS, CENTROS, SINDICATOS, HORARIOS, FERIADOS, VERBAS, COLABORADORES, DEPENDENTES, "
                          "CARGOS, CONTRATOS, PENDENTES",
                          "3 colaborador(es) com 3 contrato(s), 3 dependente(s), 3 verba(s) e 3 cargo(s) com CBO "
                          "importados",
                          "Empresa 2 com 1 conta(s) corrente(s), 3 centro(s) de custo, 1 sindicato(s), 1 horário(s) e "
                          "2 feriado(s) importados",
                          "S-2205: 1 evento(s) assumido(s) a enviar (o que a Folha Alfa deixou aguardando envio, do "
                          "colaborador 102)",
                          "S-2200: 1 evento(s) assumido(s) como integrado(s) (o que a Folha Alfa enviou do "
                          "colaborador 103, recibo 1.1.0000000000087654321)",
                          "S-2200: 2 evento(s) gravado(s) (os colaboradores importados 101, 102), 0 recusado(s), 0 "
                          "barrado(s)"})
        EXPECT_NE(FDemo.Texto.find(l), std::string::npos) << l << "\n" << FDemo.Texto;
    TConexaoQDR::Abrir(Banco());
    std::string w;
    {
        TSQLMGRPool q;
        // Builds one word per event, type/worker/status. The sort sits in the inner select so that
        // list() receives the rows already ordered and the text can be compared whole.
        q->CommandText(
            "select list(BDCODTIPO || '/' || BDCODCOL || '/' || BDSTATUS, ' ') as L from (select * from "
            "KRH_ESOCIAL_TARQUIVO where BDCODEMP = 2 order by BDCODTIPO, BDCODCOL)",
            eaNone);
        w = q->FN("L").AsString();
    }
    TConexaoQDR::Fechar();
    // The admissions, and the change the previous system had left to send (S-2205, to send).
    EXPECT_EQ(w, "24/101/0 24/102/0 24/103/2 25/102/0");
}

TEST_F(ComandoImportarESocial, ImportarDeNovoDeixaUmaLinha) {
    // Reads again the folder the demo already imported from, so the event is reported as taken
    // over a second time while the row count stays at one.
    const TSaidaDorva r = Dorva("importar esocial --banco " + EntreAspas(Banco()) + " --empresa 3 --pasta " +
                                EntreAspas(FPasta + "/concorrente"));
    EXPECT_EQ(r.Codigo, 0) << r.Texto;
    EXPECT_NE(r.Texto.find("Empresa 3: 1 evento(s) assumido(s)"), std::string::npos) << r.Texto;
    EXPECT_EQ(LinhasDaEmpresa3(), 1);
}

TEST_F(ComandoImportarESocial, ArquivoIlegivelOuDeOutroEmpregadorDaFeitoEmParte) {
    // A folder apart from the demo's, so that the run meets just the two files placed here.
    const std::string wPasta = FPasta + "/outros";
    fs::create_directories(wPasta);
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the command starts. The tag is left open to make it unreadable as XML.
    std::ofstream(wPasta + "/quebrado.xml") << "<eSocial";
    // Needs the file the demo wrote; copy_file throws if it is not there.
    fs::copy_file(FPasta + "/concorrente/enviados/S2200_ID1223334440000002023110810000000001.xml",
                  wPasta + "/empresa1.xml", fs::copy_options::overwrite_existing);
    // The same files for company 1: the admission is of another employer.
    const TSaidaDorva r =
        Dorva("importar esocial --banco " + EntreAspas(Banco()) + " --empresa 1 --pasta " + EntreAspas(wPasta));
    // Exit code 3 means done in part. Both messages are expected in one run, so the first bad file
    // must not stop the other from being read.
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("quebrado.xml"), std::string::npos) << r.Texto;
    EXPECT_NE(r.Texto.find("não é o da empresa 1"), std::string::npos) << r.Texto;
}

TEST_F(ComandoImportarESocial, UsoInvalido) {
    // Exit code 2 is a command line that is wrong in itself, 1 a well-formed one whose folder or
    // company does not exist, 0 the help. Each case has a single fault; /tmp stands in where a
    // folder that exists is needed.
    struct TCaso {
        const char* Id;
        std::string Args;
        int Codigo;
    };
    const std::string b = " --banco " + EntreAspas(Banco());
    const std::vector<TCaso> casos = {
        {"sem-pasta", "importar esocial" + b + " --empresa 2", 2},
        {"sem-empresa", "importar esocial" + b + " --pasta /tmp", 2},
        {"empresa-zero", "importar esocial" + b + " --empresa 0 --pasta /tmp", 2},
        {"palavra-sobrando", "importar esocial" + b + " --empresa 2 --pasta /tmp extra", 2},
        {"opcao-desconhecida", "importar esocial" + b + " --empresa 2 --pasta /tmp --xml a", 2},
        {"pasta-inexistente", "importar esocial" + b + " --empresa 2 --pasta /nao/existe", 1},
        {"empresa-inexistente", "importar esocial" + b + " --empresa 77 --pasta /tmp", 1},
        {"ajuda", "importar esocial --help", 0},
    };
    for (const TCaso& c : casos) EXPECT_EQ(Dorva(c.Args).Codigo, c.Codigo) << c.Id;
}

}  // namespace
