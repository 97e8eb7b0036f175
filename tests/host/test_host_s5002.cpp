// "dorva esocial importar-s5002" as a user runs it: a folder of return files (a batch, a
// single return and a damaged file) imported with a summary and exit code 3 for the refused
// file, a later run answering "não substituir" that finds the months already written, a
// hostile file that leaves the good ones imported, the dependants of a return as the
// admission's audit then sees them, and the usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ConstrutoresTrabalhador.h"
#include "DorvaTeste.h"
#include "EmpresaTeste.h"
#include "FaseamentoTeste.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "RetornosTeste.h"
#include "TesteComBanco.h"
#include "VCL/SysUtils.h"

namespace {

using TSaida = TSaidaDorva;

// Runs the program with no terminal on its input.
TSaida Dorva(const std::string& prArgs) {
    // The redirection is part of the command text, so a shell reads these arguments and callers
    // quote their paths with EntreAspas. A question asked by the program would meet end of input
    // instead of waiting for an answer.
    return ExecutaDorva(prArgs + " < /dev/null");
}

// The returns carry CPFs as bare digits. SetUp registers this one with punctuation
// (123.456.789-09) and the next without, so finding both workers shows that the lookup doesn't
// depend on the stored form.
const char* const cCpf1 = "12345678909";
const char* const cCpf2 = "98765432100";
const char* const cRaiz = "11222333";  // CNPJ root of company 10

class HostS5002 : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char wModelo[] = "/tmp/dorva-hosts5002-XXXXXX";
        FPasta = mkdtemp(wModelo);
        FBanco = FPasta + "/irrf.fdb";
        // A fatal failure here or below makes GoogleTest skip the test body, while TearDown still
        // removes the folder.
        ASSERT_EQ(Dorva("db criar " + EntreAspas(FBanco)).Codigo, 0);
        GravarArquivoTexto(FPasta + "/cadastro.sql",
                           "insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ, BDCNPJEMP) values (10, 0, "
                           "'11.222.333/0001-81');\n"
                           "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (10, 200001, 'PADARIA');\n"
                           "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (10, 1, "
                           "'123.456.789-09');\n"
                           "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (10, 2, '98765432100');\n"
                           "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (10, 202401, 1);\n");
        const TSaida s = Dorva("db sql " + EntreAspas(FBanco) + " " + EntreAspas(FPasta + "/cadastro.sql"));
        ASSERT_EQ(s.Codigo, 0) << s.Texto;
        // The returns get a folder of their own, so a --pasta run doesn't also meet the database
        // and cadastro.sql.
        std::filesystem::create_directories(FPasta + "/retornos");
    }
    void TearDown() override { std::filesystem::remove_all(FPasta); }

    // A return that company 10 accepts: the employer is its root and there is one consolidated
    // entry, so tests vary just the CPF and the month (AAAA-MM).
    static std::string Mensal(const std::string& prCpf, const std::string& prPer) {
        TConsolidTeste c;
        c.CRMen = "056111";
        return Retorno(prCpf, prPer).Empregador(cRaiz).Consolid(c).XML();
    }
    // Writes into the folder that the --pasta tests import, and gives back the full path for those
    // that name files with --arquivo.
    std::string Arquivo(const std::string& prNome, const std::string& prTexto) {
        const std::string w = FPasta + "/retornos/" + prNome;
        GravarArquivoTexto(w, prTexto);
        return w;
    }
    // Builds the argument text without running it. The usage case that leaves out --banco can't
    // use this and writes its command in full.
    std::string Importar(const std::string& prResto) {
        return "esocial importar-s5002 --banco " + EntreAspas(FBanco) + " " + prResto;
    }

    std::string FPasta, FBanco;
};

}  // namespace

TEST_F(HostS5002, PastaComLoteEArquivoDanificadoImportaOsBonsESaiCom3) {
    // The counts are of returns, not files: the batch gives 2 and the single file 1, hence 3
    // imported, with the damaged file as the 1 refused.
    Arquivo("a_lote.xml", LoteRetorno({Mensal(cCpf1, "2025-01"), Mensal(cCpf2, "2025-01")}));
    Arquivo("b_unico.xml", Mensal(cCpf1, "2025-02"));
    const std::string wInteiro = Mensal(cCpf2, "2025-02");
    // Dropping the last 40 characters takes the closing tags away, so the XML is no longer well
    // formed.
    Arquivo("c_danificado.xml", wInteiro.substr(0, wInteiro.size() - 40));
    Arquivo("leia-me.txt", "não é retorno");
    const TSaida r = Dorva(Importar("--pasta " + EntreAspas(FPasta + "/retornos") + " --sim"));
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("3 retorno(s) importado(s), 0 não importado(s) por já haver dados na ficha, 1 recusado(s)"),
              std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("[erro] Arquivo c_danificado.xml não importado: XML mal formado"), std::string::npos)
        << r.Texto;
    // The text file in the folder is passed over silently: it is neither named nor counted among
    // the refused.
    EXPECT_EQ(r.Texto.find("leia-me"), std::string::npos) << r.Texto;

    // Not replacing: the three months written are found; the damaged file's month was not
    // written, so its whole copy is imported now.
    const std::string wCopia = Arquivo("d_inteiro.xml", wInteiro);
    // One --arquivo takes several paths and the option may be repeated; all three files must be
    // reached. b_unico.xml (1) and a_lote.xml (2) make the 3 months already there, and
    // d_inteiro.xml is the 1 import.
    const TSaida n =
        Dorva(Importar("--arquivo " + EntreAspas(FPasta + "/retornos/b_unico.xml") + " " + EntreAspas(wCopia) +
                       " --arquivo " + EntreAspas(FPasta + "/retornos/a_lote.xml") + " --nao"));
    // Months kept because of --nao are not refusals, so the exit code is 0 and not 3.
    EXPECT_EQ(n.Codigo, 0) << n.Texto;
    EXPECT_NE(n.Texto.find("1 retorno(s) importado(s), 3 não importado(s) por já haver dados na ficha, 0 recusado(s)"),
              std::string::npos)
        << n.Texto;
    EXPECT_NE(n.Texto.find("[atenção] Referências não Importadas (Opção selecionada: Não substituir): 02/2025"),
              std::string::npos)
        << n.Texto;
}

TEST_F(HostS5002, RetornoDeOutroEmpregadorOuCpfDesconhecidoEhRecusado) {
    // Each file has a single reason for refusal: here a registered worker's CPF under an unknown
    // employer, in the next one company 10's root with an unregistered CPF. Finding both messages
    // shows that the first refusal doesn't end the run.
    const std::string a = Arquivo("outro.xml", Retorno(cCpf1, "2025-01").Empregador("99888777").Consolid({}).XML());
    const std::string b = Arquivo("cpf.xml", Mensal("11122233396", "2025-01"));
    const TSaida r = Dorva(Importar("--arquivo " + EntreAspas(a) + " " + EntreAspas(b) + " --sim"));
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("nenhuma empresa cadastrada tem a inscrição do empregador do retorno (99888777)"),
              std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("nenhum colaborador da empresa 10 nem terceiro tem o CPF 111.222.333-96"), std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("0 retorno(s) importado(s)"), std::string::npos) << r.Texto;
}

TEST_F(HostS5002, UsoErradoSaiCom2) {
    const std::string a = Arquivo("x.xml", Mensal(cCpf1, "2025-01"));
    struct TCaso {
        const char* Id;
        std::string Args;
        const char* Mensagem;
    };
    // The file used is a valid return, so the refusal comes from the options alone: no source, two
    // sources, an unknown mode, no database.
    const std::vector<TCaso> wCasos = {
        {"sem fonte", Importar("--sim"), "--arquivo X.xml ... ou com --pasta DIR"},
        {"duas fontes", Importar("--arquivo " + EntreAspas(a) + " --pasta " + EntreAspas(FPasta) + " --sim"),
         "um dos dois"},
        {"modo", Importar("--arquivo " + EntreAspas(a) + " --modo tudo --sim"), "Modo inválido: tudo"},
        {"sem banco", "esocial importar-s5002 --arquivo " + EntreAspas(a) + " --sim", "Falta a opção --banco"},
    };
    for (const TCaso& c : wCasos) {
        const TSaida r = Dorva(c.Args);
        // Code 2 is for a wrong command line, distinct from the 3 of a run that refused some file.
        EXPECT_EQ(r.Codigo, 2) << c.Id << "\n" << r.Texto;
        EXPECT_NE(r.Texto.find(c.Mensagem), std::string::npos) << c.Id << "\n" << r.Texto;
    }
}

TEST_F(HostS5002, PastaComArquivoHostilEntreDoisBonsImportaOsBons) {
    Arquivo("a_bom.xml", Mensal(cCpf1, "2025-01"));
    // 60000 nested levels against the 100 named in the message. The month, 2025-03, belongs to
    // neither good file, so the totals below can't be confused by it.
    Arquivo("b_hostil.xml", ComAninhamento(Mensal(cCpf1, "2025-03"), 60000));
    Arquivo("c_bom.xml", Mensal(cCpf2, "2025-01"));
    const TSaida r = Dorva(Importar("--pasta " + EntreAspas(FPasta + "/retornos") + " --nao"));
    // An exit code of 3 also shows that the program ended by itself after the deep document, with
    // c_bom.xml still counted as imported.
    EXPECT_EQ(r.Codigo, 3) << r.Texto;
    EXPECT_NE(r.Texto.find("2 retorno(s) importado(s), 0 não importado(s) por já haver dados na ficha, 1 recusado(s)"),
              std::string::npos)
        << r.Texto;
    EXPECT_NE(r.Texto.find("[erro] Arquivo b_hostil.xml não importado: o documento tem elementos aninhados em mais de "
                           "100 níveis"),
              std::string::npos)
        << r.Texto;
}

namespace {

// The import and the admission's audit on a database of the test's fixtures.
class HostS5002Cadastro : public TesteComBanco {
protected:
    // Runs "dorva <prComando> --banco <this test's database> <prResto>"; the test's connection
    // is closed meanwhile (one process per embedded file).
    TSaida NoBanco(const std::string& prComando, const std::string& prResto) {
        // The connection must be open again before returning, because callers go straight on to
        // query this database with Valor.
        TConexaoQDR::Fechar();
        const TSaida r = Dorva(prComando + " --banco " + EntreAspas(Banco()) + " " + prResto);
        TConexaoQDR::Abrir(Banco());
        return r;
    }
};

}  // namespace

TEST_F(HostS5002Cadastro, DependentesImportadosChegamAAuditoriaDaAdmissaoComNomeECpf) {
    EmpresaAdmissaoTeste();
    AdmissaoTeste(1, 100).Criar();
    // The CPF and the CNPJ come from the rows the fixtures stored, so the return matches them
    // whatever values those builders use.
    const std::string wCpf =
        SemPontuacao(Valor("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 100").AsString());
    // Punctuation has to go before the cut: the first 8 characters of 11.222.333/0001-81 are
    // "11.222.3", while those of its digits are the root 11222333.
    const std::string wRaiz =
        SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = 1").AsString()).substr(0, 8);
    const std::string wArquivo = Banco() + ".retorno.xml";
    // Each deduction points to its dependant by CPF, so the CPFs in the Deducao entries must
    // repeat those of the Dependente entries.
    GravarArquivoTexto(wArquivo, Retorno(wCpf, "2025-01")
                                     .Empregador(wRaiz)
                                     .Consolid({})
                                     .Dependente({"98765432100", "ANA SOUZA", "2016-04-01"})
                                     .Dependente({"11122233396", "BRUNO SOUZA", "2019-09-09"})
                                     .Deducao({"056107", 11, "98765432100", "189.59"})
                                     .Deducao({"056107", 11, "11122233396", "189.59"})
                                     .XML());
    const TSaida i = NoBanco("esocial importar-s5002", "--arquivo " + EntreAspas(wArquivo) + " --sim");
    ASSERT_EQ(i.Codigo, 0) << i.Texto;
    // Name, CPF and birth date must sit together in one row. The CPF sent as 98765432100 is
    // expected punctuated, and a count of 1 also rules out a second copy of the dependant.
    EXPECT_EQ(Valor("select count(*) from VW_KRH_EMP_TDEP_REF_ESOCIAL where BDCODEMP = 1 and BDCODCOL = 100 and "
                    "BDNOMEDPN = 'ANA SOUZA' and BDCPFDPN = '987.654.321-00' and BDDATANASCDPN = '2016-04-01'")
                  .AsInteger(),
              1);
    // Without name and birth date (rules 118, 106) two dependants would also be duplicates of
    // each other (rule 240).
    const TSaida a = NoBanco("esocial auditar", "--evento S-2200 --empresa 1 --colaborador 100");
    ASSERT_EQ(a.Codigo, 0) << a.Texto;
    // The line break closes the number, so "regra 106" can't match a longer one such as 1061. The
    // exit code asserted above matters here, since a failed audit would also lack these texts.
    for (const char* wRegra : {"regra 106\n", "regra 118\n", "regra 240\n"})
        EXPECT_EQ(a.Texto.find(wRegra), std::string::npos) << wRegra << a.Texto;
    std::remove(wArquivo.c_str());
}
