// The report forms, the summary of a run and the log header, and the quoted delimited files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FormulariosTeste.h"
#include "VCL/SysUtils.h"
#include "uArquivoDelimitado.h"
#include "uRelatorioImportacao.h"
#include "ufrRelatorioImportacao.h"

namespace {

// Each test sets up its own rows through Executar, so a helper below has to run before the form or
// report function that is to see them.
class RelatoriosTeste : public FormulariosTeste {
protected:
    // The two imports differ on purpose: 12 is the latest and has nothing but a duration, while 11
    // has a company and pay items. A preview showing company rows therefore proves that 11 was
    // read.
    static void DuasImportacoes() {
        Executar("insert into TIMPORTACAO (BDCODIMP, BDDURACAO) values (11, '0:00:01:00')");
        Executar("insert into TIMPORTACAO (BDCODIMP, BDDURACAO) values (12, '0:00:02:00')");
        Executar("insert into TEMPRESAS (BDCODEMP) values (40)");
        Executar("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (40, 202401, 'Alfa Ltda')");
        Executar("insert into TIMPORTACAO_EMPRESA values (11, 40)");
        Executar("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (100, 'Salário')");
        // The third column decides which report data set gets the row. Here 1 goes to the
        // companies, 2 to the workers and 3 to the unions, so each of the three data sets ends up
        // with exactly one row for import 11.
        Executar("insert into TIMPORTACAO_TASSVERBAS values (11, 100, 1, '40')");
        Executar("insert into TIMPORTACAO_TASSVERBAS values (11, 100, 2, '40_7')");
        Executar("insert into TIMPORTACAO_TASSVERBAS values (11, 100, 3, '3')");
    }
    // The three values fill the question marks in order; 202401 is a literal between the first and
    // the second. All dependants belong to company 1 and worker 1, so prCodigo must differ from
    // call to call to tell the rows apart.
    static void Dependente(int prCodigo, int prParentesco, const char* prCPF) {
        Executar(
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDCPFDPN) "
            "values (1, 1, ?, 202401, ?, ?)",
            {prCodigo, prParentesco, std::string(prCPF)});
    }
};

}  // namespace

TEST_F(RelatoriosTeste, UltimaImportacaoOuCodigoDigitado) {
    DuasImportacoes();
    TfrRelImportacao f(nullptr);
    f.Show();
    EXPECT_TRUE(f.ckUltimaImportacao->Checked());
    EXPECT_FALSE(f.edCODIMP->Enabled());
    // The cases share one form and run in this order, so the state of the box carries over from
    // one to the next.
    const struct {
        const char* Id;
        bool Ultima;
        const char* Codigo;
        int Selecionado;
    } cCasos[] = {
        {"caixa marcada: a última", true, "", 12},
        {"codigo digitado", false, "11", 11},
        {"campo vazio", false, "", 0},
        {"campo sem número", false, "x1", 0},
        // Setting the box again keeps the typed code, but the box asks for the latest import.
        {"caixa marcada de novo", true, "11", 12},
    };
    for (const auto& c : cCasos) {
        // Click toggles the box, so it may run only when the state differs. The box starts
        // checked, which gives one click at the second case and one at the last, leaving it
        // checked after the loop.
        if (f.ckUltimaImportacao->Checked() != c.Ultima) f.ckUltimaImportacao->Click();
        EXPECT_EQ(f.edCODIMP->Enabled(), !c.Ultima) << c.Id;
        EXPECT_EQ(f.lbCODIMP->Enabled(), !c.Ultima) << c.Id;
        // The text is set even while the edit is disabled. In the last case 11 is in the field and
        // 12 must still be chosen.
        f.edCODIMP->SetText(c.Codigo);
        f.spPreviaImpressao->Click();
        EXPECT_EQ(f.CodigoSelecionado(), c.Selecionado) << c.Id;
    }
    // One preview for each case: an empty field or "x1" selects 0 but still produces a preview.
    EXPECT_EQ(f.QuantidadePrevias(), 5);
    EXPECT_EQ(f.getTituloRelatorio(), "");
    // The data sets under their names, with import 11's rows.
    f.ckUltimaImportacao->Click();
    // The loop left the box checked, so the click above clears it and the typed code counts.
    f.edCODIMP->SetText("11");
    f.spPreviaImpressao->Click();
    EXPECT_EQ(f.frxDBDados.DataSet->FN("BDDURACAO").AsString(), "0:00:01:00");
    EXPECT_EQ(f.frxDBEmpresas.Nome, "Empresas");
    EXPECT_EQ(f.frxDBEmpresas.DataSet->FN("BDNOMEMP").AsString(), "Alfa Ltda");
    for (const TDadosRelatorio* r : {&f.frxDBTAssVerbasEmp, &f.frxDBTAssVerbasCol, &f.frxDBTAssVerbasSind})
        EXPECT_EQ(r->DataSet->RecordCount(), 1) << r->Nome;
    EXPECT_EQ(f.frxDBTAssVerbasCol.DataSet->FN("COMPLEMENTO").AsString(), "40_7");
    EXPECT_EQ(f.frxDBTAssVerbasSind.Nome, "AssVerbasSind");
    // The clerk reads captions, never the data sets' or columns' names.
    for (const char* t : {"Verbas associadas às empresas\n  Verba; Descrição; Empresa\n  100; Salário; 40\n",
                          "Empresas importadas\n  Empresa; Nome\n  40; Alfa Ltda\n",
                          "  Duração (dias:horas:minutos:segundos): 0:00:01:00\n", "  Término: (não terminou)\n"})
        EXPECT_NE(f.Previa().find(t), std::string::npos) << t << "\n" << f.Previa();
    // A TDateTime of zero is 30/12/1899, so "1899" in the text would mean that an unset date was
    // printed as a real one.
    for (const char* n : {"BDCODIMP", "BDSCRIPTS", "BDSISTEMASKESTEL", "AssVerbas", "CODVER", "1899"})
        EXPECT_EQ(f.Previa().find(n), std::string::npos) << n << "\n" << f.Previa();
    f.Close();
    // The form lives on the stack, so its fields can still be read after Close.
    EXPECT_TRUE(f.wFechou);
}

TEST_F(RelatoriosTeste, SemImportacaoNenhumaSelecionaZero) {
    TfrRelImportacao f(nullptr);
    f.Show();
    f.spPreviaImpressao->Click();
    EXPECT_EQ(f.CodigoSelecionado(), 0);
    EXPECT_NE(f.Previa().find("Importação 0 não encontrada."), std::string::npos);
}

TEST_F(RelatoriosTeste, ArquivosNaoImportadosAcrescentamLinhas) {
    // This form is created on the heap and not deleted here, because closing it leads to its
    // release. The global pointer is set by the constructor.
    auto* f = new TfrRelatImportacao(nullptr);
    EXPECT_EQ(frRelatImportacao, f);
    EXPECT_EQ(f->Memo1->Lines().Count(), 0);
    f->pMontaMensagem("a.xml\r\nb.xml\n");
    f->pMontaMensagem("c.xml\rd.xml");
    // CR LF, LF and CR alone each end a line. The LF that closes the first message adds no empty
    // line, and the second call appends instead of replacing.
    EXPECT_EQ(f->Memo1->Text(), "a.xml\nb.xml\nc.xml\nd.xml");
    EXPECT_EQ(f->Width(), 401);
    // Centred in a width of 1024: 623 / 2 is an integer division and gives 311.
    EXPECT_EQ(f->Left(), (1024 - 401) / 2);
    f->Show();
    f->btFechar->Click();
    // The global is cleared by the click itself, before the pending messages run. From the next
    // line on, f must not be used.
    EXPECT_EQ(frRelatImportacao, nullptr);
    Application().ProcessMessages();  // frees the window
}

TEST_F(RelatoriosTeste, FormulariosRegistradosPeloNome) {
    for (const char* n : {"TfrRelImportacao", "TfrRelatImportacao"}) EXPECT_TRUE(FindClass(n)) << n;
}

TEST_F(RelatoriosTeste, ContagensDaCriacao) {
    Dependente(1, 0, "123.456.789-09");
    Dependente(2, 4, "000.000.000-00");
    Dependente(3, 1, "   .   .   -  ");
    Dependente(4, 3, "987.654.321-00");
    Executar(
        "insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (1, 1, 'Quadro de horário sem descrição 1')");
    Executar("insert into KRH_BASE_TQH (BDCODQH, BDCODPQUA, BDDESCQH) values (2, 1, 'Comercial')");
    Executar("insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDNOMSINTRAB) values (1, 'Comerciários')");
    Executar("insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDNOMSINTRAB) values (2, '')");
    Executar("insert into KRHF_BASE_TSINDPATRONAL (BDCODSINPAT, BDDESCSINPAT) values (1, 'Patronal')");
    Executar("insert into TEMPRESAS (BDCODEMP) values (40)");
    const TContagensImportacao c = RelatorioImportacao::pConsultaInical();
    // The four dependants split into 2 + 1 + 0 + 1, so each is counted in one group only.
    EXPECT_EQ(c.FQtdFilhoDep, 2);
    EXPECT_EQ(c.FQtdConjugeDep, 1);
    EXPECT_EQ(c.FQtdPaisDep, 0);
    EXPECT_EQ(c.FQtdOutrosDep, 1);
    // Two of the four count: the number made of zeros and the mask with only blanks are left out.
    EXPECT_EQ(c.FQtdCPFDep, 2);
    EXPECT_EQ(c.FQtdQH, 1);
    // The union with the empty name is not counted.
    EXPECT_EQ(c.FQtdSindTrab, 1);
    EXPECT_EQ(c.FQtdSindPat, 1);
    EXPECT_TRUE(c.FExisteEmp);
    EXPECT_EQ(c.FQtdEmpInicial, "1");
    EXPECT_EQ(c.FQtdSitFinal, 0);
}

TEST_F(RelatoriosTeste, ResumoDaExecucao) {
    TContagensImportacao wAntes;
    wAntes.FExisteEmp = true;
    wAntes.FQtdEmpInicial = "1";
    wAntes.FQtdSindTrab = 2;
    wAntes.FInicioImportacao = "29/12/2026 10:00:00";
    // Copying first makes every field that is not changed below equal on both sides, and an equal
    // pair prints cSem. The changed ones print the difference: unions 5 - 2 = 3, companies "3" -
    // "1" = 2.
    TContagensImportacao wDepois = wAntes;
    wDepois.FQtdFilhoDep = 2;
    wDepois.FQtdSindTrab = 5;
    wDepois.FQtdEmpInicial = "3";
    const TDateTime wFim = EncodeDate(2026, 12, 29) + EncodeTime(10, 5, 0);
    const std::string cSem = "Nenhum registro encontrado";
    const std::string wCorpo =
        "Dependentes (quantidades)\r - Filho(a) / Enteado: 2\r - Cônjuge: " + cSem +
        "\r - Pais, avós ou bizavós: " + cSem + "\r - Outros: " + cSem + "\r - CPF: " + cSem +
        "\r\rQuadro de horário\r - Quadros sem descrição: " + cSem +
        "\r\rSindicato trabalhador\r - Quantidade de sindicatos: 3\r\rSindicato patronal\r - Quantidade de " +
        "sindicatos: " + cSem + "\r\rEmpresa\r - Empresas novas: 2\r\r";
    // The start is the text kept in wAntes, taken as it is, while the end is formatted from wFim.
    // The blank before the first \r is part of the expected text.
    const std::string wCabecalho =
        "Relatório de Importação \r * Iniciado em 29/12/2026 10:00:00\r * Finalizado em 29/12/2026 10:05:00\r\r";
    EXPECT_EQ(RelatorioImportacao::pRelatorioImportacao(wAntes, wDepois, wFim), wCabecalho + wCorpo);

    // The situations, only when the script gave the count before the import.
    wAntes.FQtdSitInicial = 4;
    // Both situation counts are read from wAntes, 10 - 4 = 6; wDepois was copied earlier and has
    // neither.
    wAntes.FQtdSitFinal = 10;
    EXPECT_EQ(RelatorioImportacao::pRelatorioImportacao(wAntes, wDepois, wFim),
              wCabecalho + wCorpo + "Situações\r - Quantidade a ser importada: 6\r\r");
    // A final count below the initial one gives a sentence instead of -4.
    wAntes.FQtdSitFinal = 0;
    EXPECT_EQ(RelatorioImportacao::pRelatorioImportacao(wAntes, wDepois, wFim),
              wCabecalho + wCorpo + "Situações\r - Quantidade a ser importada: Não há dados a serem importados.\r\r");
    // Without companies at the start the initial count stands.
    wAntes.FExisteEmp = false;
    // wDepois still says "3" with its own flag set, so the expected 0 shows that the flag of
    // wAntes decides and nothing is subtracted.
    wAntes.FQtdEmpInicial = "0";
    EXPECT_NE(RelatorioImportacao::pRelatorioImportacao(wAntes, wDepois, wFim).find(" - Empresas novas: 0\r"),
              std::string::npos);
}

TEST_F(RelatoriosTeste, RegistrosNaoGravadosPorScript) {
    EXPECT_EQ(RelatorioImportacao::TextoRegistrosIgnorados({}), "");
    // The lines come out ordered by name, not as given, and a count of 0 gets no line.
    EXPECT_EQ(RelatorioImportacao::TextoRegistrosIgnorados({{"Dependentes", 2}, {"Colaboradores", 1}, {"Verbas", 0}}),
              "Registros não gravados (empresa ou colaborador sem relacionamento, ou mantidos)\r"
              " - Colaboradores: 1\r - Dependentes: 2\r");
}

TEST_F(RelatoriosTeste, TamanhoECabecalhoDoLog) {
    const std::string wArq = PastaTemporaria() + "/tamanho.bin";
    // A unit is left only above 1024 of it: 1024 stays in bytes, 1025 becomes KB. The result is
    // rounded to the nearest whole number, so 1025 / 1024 gives 1 and 1.5 MB gives 2. The dot
    // separates thousands.
    const struct {
        uintmax_t Bytes;
        const char* Texto;
    } cCasos[] = {{0, "0 bytes"},        {1024, "1.024 bytes"},     {1025, "1 KB"},
                  {1536 * 1024, "2 MB"}, {1024 * 1024, "1.024 KB"}, {1024ull * 1024 * 1024 * 3, "3 GB"}};
    for (const auto& c : cCasos) {
        { std::ofstream(wArq, std::ios::trunc); }
        // Sets the length without writing the content, which keeps the 3 GB case quick. The stream
        // above is already closed by its own block.
        std::filesystem::resize_file(wArq, c.Bytes);
        EXPECT_EQ(RelatorioImportacao::TamanhoArquivo(wArq), c.Texto) << c.Bytes;
    }
    std::filesystem::remove(wArq);
    // A file that does not exist reads as empty instead of raising an error, and the header below
    // relies on this for its "Tamanho: 0 bytes".
    EXPECT_EQ(RelatorioImportacao::TamanhoArquivo(wArq), "0 bytes");
    // The part of the name up to the underscore is dropped: "Folha_Alfa Sistema" appears as "Alfa
    // Sistema".
    const std::string t = RelatorioImportacao::DescricaoLogImportacao(wArq, "Folha_Alfa Sistema",
                                                                      EncodeDate(2026, 12, 29) + EncodeTime(9, 8, 7));
    // The marker must have been replaced. The value put in its place is not compared: the first
    // search below ends just before it and the second starts just after.
    EXPECT_EQ(t.find("#SISTEMA#"), std::string::npos);
    EXPECT_NE(t.find("================================\r\nImportação de dados "), std::string::npos);
    EXPECT_NE(t.find(" (Tovarin v1.0)\r\n================================\r\n\r\nData: 29/12/2026\r\nHora: "
                     "09:08:07\r\nTamanho: 0 bytes\r\n\r\nConcorrente: Alfa Sistema"),
              std::string::npos)
        << t;
}

TEST(ArquivoDelimitado, CamposComSeparadorOuAspasVoltamIguais) {
    // Rows of different lengths, with each kind of content that needs quoting: separator, quote
    // and line break. The last row, a single empty field, must come back as a row and not vanish.
    const std::vector<std::vector<std::string>> cLinhas = {
        {"simples", "", "com;ponto e vírgula"},
        {"com \"aspas\"", "\"", ";"},
        {"quebra\nde linha", "fim"},
        {""},
    };
    const std::string wArq = testing::TempDir() + "/delimitado.csv";
    ArquivoDelimitado::Grava(wArq, cLinhas, ';');
    // The count is in bytes: "í" takes two in UTF-8, so the first row is 9 + 22 + 2 = 33. Only the
    // field with the separator is quoted; the empty one is written as nothing.
    EXPECT_EQ(LerArquivoTexto(wArq).substr(0, 33), "simples;;\"com;ponto e vírgula\"\r\n");
    // Comparing the whole list also proves that the line break inside quotes starts no new row and
    // the final line end adds none.
    EXPECT_EQ(ArquivoDelimitado::Le(wArq, ';'), cLinhas);
    // Parsing a single line with another separator: the "^" inside the quotes belongs to the
    // field, and the quotes themselves are removed.
    EXPECT_EQ(ArquivoDelimitado::Campos("a^\"b^c\"^d", '^'), (std::vector<std::string>{"a", "b^c", "d"}));
    std::filesystem::remove(wArq);
}
