// The S-5002 import driver on the embedded database: the returns stored in the event file
// imported through the replace question, the rows it admits or skips, the findings and the
// action log of each outcome, and stored documents that are not returns refused whole.
#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "ConsultasTeste.h"
#include "ModuloEnlace/uZipBlob.h"
#include "QDRPackagesComponents/uCNPJ_CPF_CEI_CAEPF_QDR.h"
#include "QDRPackagesComponents/uInconsistencias_QDR.h"
#include "RetornosTeste.h"
#include "TerceiroTeste.h"
#include "TesteComContexto.h"
#include "uImportaFichaFinanceiraIRRF5002.h"

namespace {

// SetUp registers the worker as "123.456.789-09" while the returns carry these bare digits, so the
// tests also depend on the import matching the two spellings.
const std::string cCpf = "12345678909";
const std::string cCpfDep = "98765432100";
constexpr int cEmp = 10, cCol = 1, cTer = 5, cTipoS5002 = 41;

// The full ordering by worker, month and calculation type lets tests compare the whole list
// exactly. A row reads "1|9000|202501|5000|320.45": worker, type, month, base and tax.
const char* const cFicha =
    "select BDCODCOL, BDTIPOCALCFIR, BDREFIRFIR, BDBASEIRFIR, BDVALIRFIR from KRHF_EMP_TFICHAIRRF order by BDCODCOL, "
    "BDREFIRFIR, BDTIPOCALCFIR";

// A driver whose importer makes every save fail part of the way through.
class TImporta5002QueFalha : public TImporta5002 {
public:
    using TImporta5002::TImporta5002;

protected:
    // The real save still runs, on a shortened script: the first half of the commands (2 of 5) and
    // then an insert with a null company, which the test expects the database to reject.
    // Statements have therefore already run when the failure comes, and the test can check that
    // they are undone.
    std::string pExecutaScript(const std::vector<std::string>& prComandos) override {
        std::vector<std::string> w(prComandos.begin(), prComandos.begin() + prComandos.size() / 2);
        w.push_back("insert into KRHF_EMP_TFICHAIRRF (BDCODEMP) values (null)");
        return TImporta5002::pExecutaScript(w);
    }
};
class TDriverQueFalha : public TImportaFichaFinanceiraIRRF5002 {
public:
    using TImportaFichaFinanceiraIRRF5002::TImportaFichaFinanceiraIRRF5002;

protected:
    // The driver takes its importer from this virtual method, so overriding it changes only the
    // saving; selection, question, findings and log stay those of the real driver.
    TImporta5002* CriaImportador() override { return new TImporta5002QueFalha(this); }
};

// Tests store events with Guardar, run the driver over them with Transmissao and compare the
// tables, Achados and Log. Company 10, worker 1 and third party 5 exist from SetUp on; months
// already in the record are inserted by the tests that need them.
class Driver5002 : public TesteComContexto {
protected:
    void SetUp() override {
        TesteComContexto::SetUp();
        Empresa(cEmp).Criar();
        Colaborador(cEmp, cCol).Cpf("123.456.789-09").Admissao(EncodeDate(2020, 1, 2)).Criar();
        Terceiro(cTer).Documento("111.222.333-96").Criar();
        Executar("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (?, 202401, 1)", {cEmp});
        Executar("insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL, BDDESCRICAO) values (3, 3, 'Filho')");
    }

    // A stored S-5002 event row with its document, compressed as the event file keeps it
    // (prBlob, when given, is stored as it stands).
    static void Guardar(int prCodigo, int prCol, int prTer, int prRef, const std::string& prXML,
                        const std::string* prBlob = nullptr) {
        // An event is two rows tied by BDCODIGO and BDCODEMP, this one and the document below. A
        // zero in prCol or prTer means the event is not for that kind of person. BDCHAVE is built
        // from the code, as in "S5002_101", so it differs for each event.
        Executar(
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDCODCOL, BDCODTER, BDSTATUS, BDREFARQ, "
            "BDCHAVE) values (?, ?, ?, ?, ?, 2, ?, ?)",
            {prCodigo, cEmp, cTipoS5002, prCol, prTer, prRef, "S5002_" + std::to_string(prCodigo)});
        // The choice depends on the pointer, not on the content: a pointer to an empty string
        // stores an empty document, while nullptr stores prXML compressed.
        Executar("insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (?, ?, ?)",
                 {prCodigo, cEmp, prBlob ? *prBlob : ZipBlob(prXML)});
    }
    // Mensal("2025-01", "5000.00") ends up as the cFicha row "1|9000|202501|5000|320.45". Only the
    // base follows prBase; the expected 320.45 is the same for each base the tests use.
    static std::string Mensal(const std::string& prPer, const std::string& prBase) {
        TConsolidTeste c;
        c.CRMen = "056111";  // monthly pay only: one 9000 record
        c.RendTrib = prBase;
        return Retorno(cCpf, prPer).Consolid(c).Dependente({cCpfDep}).Deducao({"056111", 11, cCpfDep, "189.59"}).XML();
    }

    // Runs the driver from the transmission screen on the event rows given.
    void Transmissao(const std::vector<int>& prCodigos, int prResposta,
                     TImportaFichaFinanceiraIRRF5002* prDriver = nullptr) {
        // Each entry is company.code.month, such as "10.101.202501". The month is read back from
        // the stored row, so Guardar must have run for each code before this.
        TStringList wEventos;
        for (int c : prCodigos)
            wEventos.Add(std::to_string(cEmp) + "." + std::to_string(c) + "." +
                         Valor("select BDREFARQ from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {c}).AsString());
        // Without a driver from the caller, one is made here and destroyed on return. A test that
        // wants to read the counters afterwards passes its own.
        std::unique_ptr<TImportaFichaFinanceiraIRRF5002> wProprio;
        if (!prDriver) {
            wProprio = std::make_unique<TImportaFichaFinanceiraIRRF5002>(nullptr);
            prDriver = wProprio.get();
        }
        // Companies, CPF and period are left empty because the event list alone makes the
        // selection. The list is passed by address, so it has to live until Execute returns.
        prDriver->SetaDadosIniciais(true, &FAchados, false, {}, "", 0, 0, &wEventos);
        // The answer must be in place before Execute, since the question comes up inside that
        // call.
        FRespondedor->Responder(prResposta);
        prDriver->Execute();
    }
    // Each finding becomes a letter for its type and its description up to the first " - ".
    // "Referências não Importadas: 02/2025 - XML com..." as an error gives "E Referências não
    // Importadas: 02/2025"; a description without the separator is kept whole. A type that is
    // neither error nor attention reads as "I".
    std::vector<std::string> Achados() const {
        std::vector<std::string> w;
        for (int i = 0; i < FAchados.Count(); ++i) {
            const TItemInconsistencia* a = FAchados.Items(i);
            w.push_back(std::string(a->FTipo == tiiErro      ? "E "
                                    : a->FTipo == tiiAtencao ? "A "
                                                             : "I ") +
                        a->FDescricao.substr(0, a->FDescricao.find(" - ")));
        }
        return w;
    }
    // Entries come in the order of their codes, as "keys|actions". An entry without keys, such as
    // that of a cancelled run, starts with "|".
    static std::vector<std::string> Log() {
        return Linhas("select BDDADOSPRINCIPAIS, BDACOES from KRH_LOG_ACOES order by BDCODIGO");
    }

    // The driver only receives its address, so the findings can still be read after the driver is
    // gone. They pile up over the runs of one test until Clear is called.
    TInconsistencias_QDR FAchados{nullptr};
};

}  // namespace

// Covers both kinds of person in one run: the worker's months go to KRHF_EMP_TFICHAIRRF and the
// third party's to KRHF_EMP_TFICHAIRRF_TERC. The row inserted beforehand has base 1, so the 5000
// expected for January shows that it was replaced and not kept or doubled.
TEST_F(Driver5002, RetornosGuardadosImportadosComAchadoELogPorCadastro) {
    TConsolidTeste c;
    c.CRMen = "058806";
    c.RendTrib = "3000.00";
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    Guardar(102, cCol, 0, 202502, Mensal("2025-02", "5100.00"));
    // Stored with worker 0 and third party 5. The digits are those of the document SetUp
    // registered as "111.222.333-96".
    Guardar(103, 0, cTer, 202501, Retorno("11122233396", "2025-01").Categoria(701).Consolid(c).XML());
    // A month already in the record: the question is asked, and "Substituir" replaces it.
    Executar(
        "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR) "
        "values (?, ?, 9000, 202501, 202501, 1)",
        {cEmp, cCol});
    Transmissao({101, 102, 103}, mrYes);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|5000|320.45", "1|9000|202502|5100|320.45"}));
    EXPECT_EQ(Linhas("select BDBASEIR from KRHF_EMP_TFICHAIRRF_TERC"), (std::vector<std::string>{"3000"}));
    // The selection's order: company, worker (the third party has none), month.
    EXPECT_EQ(Achados(),
              (std::vector<std::string>{"I Referências Importadas: 01/2025", "I Referências Importadas: 01/2025",
                                        "I Referências Importadas: 02/2025"}));
    // Item 0 belongs to event 103 although it was given last. The checks use at(), which throws
    // when a finding has fewer keys than expected instead of reading past the end.
    EXPECT_EQ(FAchados.Items(0)->FChaves.at(3), "Tipo de Cadastro: Terceiro");
    EXPECT_EQ(FAchados.Items(1)->FChaves.at(0), "Dados Importados");
    EXPECT_EQ(FAchados.Items(1)->FChaves.at(4), "Colaborador: 1 - ");
    // One action-log entry per person, opening with the option chosen.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "BDCODEMP=10; BDCODTER=5|Importação da ficha financeira de IRRF - Opção selecionada: "
                         "Substituir\nFoi importada a ficha para o autônomo nessa competência 01/2025!",
                         "BDCODEMP=10; BDCODCOL=1|Importação da ficha financeira de IRRF - Opção selecionada: "
                         "Substituir\nFoi importada a ficha para o colaborador nessa competência 01/2025!\nFoi "
                         "importada a ficha para o colaborador nessa competência 02/2025!"}));
    EXPECT_EQ(FRespondedor->Dialogos().front().Legendas,
              (std::vector<std::string>{"&Substituir", "&Não substituir", "&Cancelar"}));
}

// Here the rows are chosen by company, CPF and period, with no event list and the first argument
// false, and the run puts no question. Two runs on the same driver show the filter first and then
// the skipping of a month already written.
TEST_F(Driver5002, TelaDaFichaSelecionaPorEmpresaCpfEPeriodo) {
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    Guardar(102, cCol, 0, 202503, Mensal("2025-03", "5300.00"));
    TImportaFichaFinanceiraIRRF5002 d(nullptr);
    // The period 202502 to 202503 leaves event 101 (202501) out, so only March is written. The
    // upper limit is inclusive.
    d.SetaDadosIniciais(false, &FAchados, false, {cEmp}, cCpf, 202502, 202503, nullptr);
    d.Execute();
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202503|5300|320.45"}));
    EXPECT_TRUE(FRespondedor->Dialogos().empty()) << "the record screens ask nothing";
    // Not replacing: the month already in the record is skipped with the record screens' text.
    FAchados.Clear();
    // An empty CPF does not restrict the selection, and the wider period now takes in both events.
    // January is new and gets imported; March was written by the run above and is skipped.
    d.SetaDadosIniciais(false, &FAchados, false, {cEmp}, "", 202501, 202503, nullptr);
    d.Execute();
    // Stops the test here if the count is wrong, because Items(1) is read next. Item 0 is
    // January's finding and item 1 is March's.
    ASSERT_EQ(FAchados.Count(), 2);
    EXPECT_EQ(FAchados.Items(1)->FDescricao,
              "Referências não Importadas: Este colaborador já possui dados preenchidos na ficha financeira de IRRF "
              "na referência 03/2025. Caso deseje substituir as informações deve ser selecionado o parâmetro "
              "\"Substituir dados da ficha\" e refazer o processo.");
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|5000|320.45", "1|9000|202503|5300|320.45"}));
}

// Answering "Não substituir" works month by month, not for the whole run: January keeps its 1234
// and 12, while February, which had no data, is imported. The skipped month is an attention
// finding, not an error.
TEST_F(Driver5002, NaoSubstituirMantemAFichaExistente) {
    Executar(
        "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, "
        "BDVALIRFIR) values (?, ?, 9000, 202501, 202501, 1234, 12)",
        {cEmp, cCol});
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    Guardar(102, cCol, 0, 202502, Mensal("2025-02", "5100.00"));
    Transmissao({101, 102}, mrNo);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|1234|12", "1|9000|202502|5100|320.45"}));
    EXPECT_EQ(Achados(),
              (std::vector<std::string>{"A Referências não Importadas (Opção selecionada: Não substituir): 01/2025",
                                        "I Referências Importadas: 02/2025"}));
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "BDCODEMP=10; BDCODCOL=1|Importação da ficha financeira de IRRF - Opção selecionada: Não "
                         "substituir\nNão foi importada a ficha para o colaborador nessa competência 01/2025!\nFoi "
                         "importada a ficha para o colaborador nessa competência 02/2025!"}));
}

// Replacing a month with the same return must leave each listed table equal in every column, with
// no leftover or doubled rows. The action log is not among those tables, so its new entries do not
// disturb the comparison.
TEST_F(Driver5002, ReimportarDaAsMesmasLinhas) {
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    Guardar(102, cCol, 0, 202502, Mensal("2025-02", "5100.00"));
    Transmissao({101, 102}, mrYes);
    const std::vector<std::string> wPrimeira = TabelasDaImportacao();
    // Without this check, two runs that imported nothing would also compare equal.
    ASSERT_EQ(Linhas(cFicha).size(), 2u);
    Transmissao({101, 102}, mrYes);
    EXPECT_EQ(TabelasDaImportacao(), wPrimeira);
}

// Two ways of ending with nothing written: the user cancels at the question, or the selection
// holds only a month before 01/2025. The row with 1234 must survive both.
TEST_F(Driver5002, CancelarOuSoMesesAnterioresNaoGravamNada) {
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    Executar(
        "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, "
        "BDVALIRFIR) values (?, ?, 9000, 202501, 202501, 1234, 12)",
        {cEmp, cCol});
    Transmissao({101}, mrCancel);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|1234|12"}));
    // The cancelled run is still logged, in one entry with no person in its keys, hence the
    // leading "|".
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"|Importação da ficha financeira de IRRF - Opção selecionada: Cancelar"}));
    EXPECT_EQ(FRespondedor->Textos().back(), "Nenhuma ação será executada e os dados atuais serão mantidos!");

    // Drops the texts of the cancelled run, so that the exact list below holds only what the
    // second run shows.
    FRespondedor->Limpar();
    Guardar(90, cCol, 0, 202412, Retorno(cCpf, "2024-12").Consolid({}).XML());
    // The answer would allow replacing, yet December 2024 is not imported: the run ends with the
    // message alone.
    Transmissao({90}, mrYes);
    EXPECT_EQ(FRespondedor->Textos(),
              (std::vector<std::string>{"Não há dados a serem importados! \rOs eventos "
                                        "selecionados devem ter referência maior que 01/2025!"}));
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|1234|12"}));
}

// A failed save must leave no trace in the tables and must be reported as refused in the finding,
// the log and the counters alike. TDriverQueFalha makes the save break after half of its
// statements.
TEST_F(Driver5002, RetornoQueFalhaAoGravarNaoEhDadoComoImportado) {
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    // Taken after Guardar, though the order does not matter here: the event file's own tables are
    // not in the list compared.
    const std::vector<std::string> wAntes = TabelasDaImportacao();
    TDriverQueFalha d(nullptr);
    Transmissao({101}, mrYes, &d);
    EXPECT_EQ(TabelasDaImportacao(), wAntes);
    EXPECT_EQ(Achados(), (std::vector<std::string>{"E Referências não Importadas: 01/2025"}));
    ASSERT_EQ(Log().size(), 1u);
    // The search is case-sensitive: the failure line says "Não foi importada", with a small f, so
    // "Foi importada" can only match a line reporting success.
    EXPECT_EQ(Log()[0].find("Foi importada"), std::string::npos) << Log()[0];
    EXPECT_NE(Log()[0].find("Não foi importada a ficha para o colaborador nessa competência 01/2025: "),
              std::string::npos)
        << Log()[0];
    EXPECT_EQ(d.QtdRecusados(), 1);
    EXPECT_EQ(d.QtdImportados(), 0);
}

// Each bad document sits in the event file next to a good one. It must produce one error giving
// its own reason, while the good return is still imported.
TEST_F(Driver5002, DocumentoGuardadoQueNaoEhRetornoEhRecusadoSemGravar) {
    const std::string wBom = Mensal("2025-01", "5000.00");
    std::string wOutroNamespace = Mensal("2025-02", "5100.00");
    // 25 is the length of the text searched for, so only the start of the namespace changes and
    // the document stays well formed.
    wOutroNamespace.replace(wOutroNamespace.find("http://www.esocial.gov.br"), 25, "http://exemplo.com.br/xyz");
    const std::string wTruncadoZip = ZipBlob(wBom).substr(0, 40);
    // An empty string whose address is given to Guardar, so the stored blob itself is empty
    // instead of being an empty text compressed.
    const std::string wVazio;
    // With Blob null, Xml is compressed and stored; otherwise Blob is stored as it stands and Xml
    // is ignored. Blob points at the locals above, which must outlive the list.
    struct TCaso {
        const char* Id;
        std::string Xml;
        const std::string* Blob;
        const char* Motivo;
    };
    const std::vector<TCaso> wCasos = {
        {"truncado", wBom.substr(0, wBom.size() / 2), nullptr, "XML mal formado"},
        {"zip truncado", "", &wTruncadoZip, "XML mal formado"},
        {"vazio", "", &wVazio, "o documento está vazio"},
        {"namespace", wOutroNamespace, nullptr, "não é o do leiaute do eSocial"},
        {"outro evento",
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
         "<evtInfoEmpregador Id=\"ID1\"/></eSocial>",
         nullptr, "não é um retorno S-5002"},
    };
    // The good return has January for itself and the bad ones share February, so a February row in
    // the record would mean that one of them had been written.
    Guardar(100, cCol, 0, 202501, wBom);
    int wCodigo = 200;
    std::vector<int> wCodigos{100};
    for (const TCaso& c : wCasos) {
        // Codes rise from 200 in the order of the cases, which the checks below rely on to pair
        // findings with cases. The delete at the end also finds these rows by that range.
        Guardar(wCodigo, cCol, 0, 202502, c.Xml, c.Blob);
        wCodigos.push_back(wCodigo++);
    }
    Transmissao(wCodigos, mrYes);
    // The good return beside them is imported; each of the others is one error and writes nothing.
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|5000|320.45"}));
    // Five cases and the good return make six findings. Checked with ASSERT because the loop below
    // indexes up to the last one.
    ASSERT_EQ(FAchados.Count(), static_cast<int>(wCasos.size()) + 1);
    for (size_t i = 0; i < wCasos.size(); ++i) {
        // Item 0 is the good return's finding, so case i is found at i + 1.
        const TItemInconsistencia* a = FAchados.Items(static_cast<int>(i) + 1);
        EXPECT_EQ(a->FTipo, tiiErro) << wCasos[i].Id;
        // rfind with position 0 looks only at the start of the text, so 0 means that the
        // description begins with this prefix.
        EXPECT_EQ(a->FDescricao.rfind("Referências não Importadas: 02/2025 - XML com a estrutura errada: ", 0), 0u)
            << wCasos[i].Id << ": " << a->FDescricao;
        EXPECT_NE(a->FDescricao.find(wCasos[i].Motivo), std::string::npos) << wCasos[i].Id << ": " << a->FDescricao;
    }
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_NE(Log()[0].find("competência 02/2025 poís o XML com os dados estava a estrutura errada!"),
              std::string::npos);
    // Only published documents stay in the event file for the schema check at the end.
    Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO >= 200");
}

namespace {

// The return files of a run, named in order.
class DriverArquivos5002 : public Driver5002 {
protected:
    // The CNPJ root of the company, as the returns name the employer.
    static std::string Raiz(int prEmp) {
        // The root is the first eight digits of the CNPJ once the punctuation is gone:
        // "11.222.333/0001-81" gives "11222333". A head office and its branches share it.
        return SemPontuacao(Valor("select BDCNPJEMP from TEMPRESAS where BDCODEMP = ?", {prEmp}).AsString())
            .substr(0, 8);
    }
    // Unlike Mensal, this return names its employer by the root of company 10 and has no dependant
    // or deduction.
    static std::string Mes(const std::string& prCpf, const std::string& prPer, const std::string& prBase = "5000.00") {
        TConsolidTeste c;
        c.CRMen = "056111";
        c.RendTrib = prBase;
        return Retorno(prCpf, prPer).Empregador(Raiz(cEmp)).Consolid(c).XML();
    }
    // Files are named by position, a.xml, b.xml and so on, which is how the findings refer to
    // them. One letter per file limits a call to 26 texts.
    void Arquivos(const std::vector<std::string>& prTextos, int prResposta,
                  TImportaFichaFinanceiraIRRF5002* prDriver = nullptr) {
        std::vector<TArquivoRetorno5002> w;
        for (size_t i = 0; i < prTextos.size(); ++i)
            w.push_back({std::string(1, static_cast<char>('a' + i)) + ".xml", prTextos[i]});
        std::unique_ptr<TImportaFichaFinanceiraIRRF5002> wProprio;
        if (!prDriver) {
            wProprio = std::make_unique<TImportaFichaFinanceiraIRRF5002>(nullptr);
            prDriver = wProprio.get();
        }
        // The findings list has to be set before ExecuteArquivos, which is not given one as an
        // argument.
        prDriver->Inconsistencia = &FAchados;
        FRespondedor->Responder(prResposta);
        prDriver->ExecuteArquivos(w);
        // Copied while the driver still exists, since one made here is destroyed on return. These
        // count returns, not files: a refused batch of two adds 2.
        FDriver = {prDriver->QtdImportados(), prDriver->QtdNaoImportados(), prDriver->QtdRecusados(),
                   prDriver->QtdRepetidos()};
    }
    // Gives the whole text of the first finding that contains prTrecho, or "" when there is none.
    // Tests compare with "" to assert that a finding is present or absent.
    std::string Achado(const std::string& prTrecho) const {
        for (int i = 0; i < FAchados.Count(); ++i)
            if (FAchados.Items(i)->FDescricao.find(prTrecho) != std::string::npos) return FAchados.Items(i)->FDescricao;
        return "";
    }

    std::vector<int> FDriver;  // imported, skipped, refused, repeated
};

// Makes the second save of the run fail.
class TImporta5002FalhaNaSegunda : public TImporta5002 {
public:
    using TImporta5002::TImporta5002;

protected:
    // Call 2 returns an error text without touching the database; calls 1, 3 and later save
    // normally. A file after the failed one can therefore still be imported.
    std::string pExecutaScript(const std::vector<std::string>& prComandos) override {
        if (++FVez == 2) return "falha simulada na gravação";
        return TImporta5002::pExecutaScript(prComandos);
    }

private:
    int FVez = 0;
};
class TDriverFalhaNaSegunda : public TImportaFichaFinanceiraIRRF5002 {
public:
    using TImportaFichaFinanceiraIRRF5002::TImportaFichaFinanceiraIRRF5002;

protected:
    TImporta5002* CriaImportador() override { return new TImporta5002FalhaNaSegunda(this); }
};

}  // namespace

// Files a and e are good; b, c and d must each be refused for its own reason without stopping the
// run, which gives the counters 2 imported and 3 refused.
TEST_F(DriverArquivos5002, ArquivosHostisRecusadosEOsBonsImportados) {
    // 60000 nested levels are far beyond the 100 named in the expected message.
    const std::string wFundo = ComAninhamento(Mes(cCpf, "2025-03"), 60000);
    std::string wEntidade = Mes(cCpf, "2025-04");
    // The first occurrence of the CPF becomes a reference to the entity x, which the two DOCTYPE
    // declarations below define.
    wEntidade.replace(wEntidade.find(cCpf), cCpf.size(), "&x;");
    // If the entity were expanded, the document would hold the registered CPF again. The refusal
    // thus has to come from the declaration itself, not from an unknown worker.
    const std::string wInterna = "<!DOCTYPE eSocial [<!ENTITY x \"" + cCpf + "\">]>" + wEntidade;
    const std::string wExterna = "<!DOCTYPE eSocial [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + wEntidade;
    Arquivos({Mes(cCpf, "2025-01"), wFundo, wInterna, wExterna, Mes(cCpf, "2025-02")}, mrYes);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|5000|320.45", "1|9000|202502|5000|320.45"}));
    EXPECT_EQ(FDriver, (std::vector<int>{2, 0, 3, 0}));
    EXPECT_NE(Achado("Arquivo b.xml não importado: o documento tem elementos aninhados em mais de 100 níveis"), "");
    EXPECT_NE(Achado("Arquivo c.xml não importado: o arquivo traz uma declaração DOCTYPE"), "");
    EXPECT_NE(Achado("Arquivo d.xml não importado: o arquivo traz uma declaração DOCTYPE"), "");
}

// A file is all or nothing: the unknown CPF in a.xml also holds back the good January return
// beside it. Both count as refused, hence {1, 0, 2, 0}, and January's finding names the file that
// caused it.
TEST_F(DriverArquivos5002, ArquivoComUmRetornoRecusadoNaoGravaNadaDele) {
    // A batch with a good return and one of an unknown CPF, beside a good file.
    Arquivos({LoteRetorno({Mes(cCpf, "2025-01"), Mes("52998224725", "2025-01")}), Mes(cCpf, "2025-02")}, mrYes);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202502|5000|320.45"}));
    EXPECT_EQ(FDriver, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_NE(Achado("nenhum colaborador da empresa 10 nem terceiro tem o CPF 529.982.247-25"), "");
    EXPECT_NE(Achado("Referências não Importadas: 01/2025 - outro retorno do arquivo a.xml foi recusado"), "");
}

TEST_F(DriverArquivos5002, ArquivoQueFalhaAoGravarDesfazOQueJaGravou) {
    // The batch's second save fails: its first return goes back with it; the next file stands.
    TDriverFalhaNaSegunda d(nullptr);
    // The saves run in order: January is the first, February the second, which fails, and March in
    // b.xml the third. January had already been written by then and must be undone with its file.
    Arquivos({LoteRetorno({Mes(cCpf, "2025-01"), Mes(cCpf, "2025-02")}), Mes(cCpf, "2025-03")}, mrYes, &d);
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202503|5000|320.45"}));
    EXPECT_EQ(FDriver, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_NE(Achado("Referências não Importadas: 01/2025 - outro retorno do arquivo a.xml foi recusado"), "");
    EXPECT_NE(Achado("02/2025 - o banco de dados não aceitou a gravação do retorno"), "");
    // January must not be announced as imported either, although its own save succeeded: its
    // outcome is only settled with that of the whole file.
    EXPECT_EQ(Achado("Referências Importadas: 01/2025"), "");
}

// Both returns name the root of company 10, but the second worker is registered only in its
// branch, company 11. The row must be written under the company where the worker is found:
// "11|7|4100".
TEST_F(DriverArquivos5002, RetornoDoTrabalhadorDaFilialEntraNaFilial) {
    Empresa(11).Matriz(cEmp).Criar();
    Colaborador(11, 7).Cpf("529.982.247-25").Criar();
    // A precondition: the returns name one root, so the test means nothing unless the branch
    // shares it.
    ASSERT_EQ(Raiz(11), Raiz(cEmp));
    Arquivos({LoteRetorno({Mes(cCpf, "2025-01"), Mes("52998224725", "2025-01", "4100.00")})}, mrYes);
    EXPECT_EQ(Linhas("select BDCODEMP, BDCODCOL, BDBASEIRFIR from KRHF_EMP_TFICHAIRRF order by BDCODEMP"),
              (std::vector<std::string>{"10|1|5000", "11|7|4100"}));
    EXPECT_EQ(FDriver, (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(DriverArquivos5002, SemFichaComDadosNaoPerguntaSeSubstitui) {
    Guardar(101, cCol, 0, 202501, Mensal("2025-01", "5000.00"));
    // The answer is Cancel on purpose: if the question were asked, the run would write nothing and
    // the checks below would fail.
    Transmissao({101}, mrCancel);
    EXPECT_TRUE(FRespondedor->Dialogos().empty());
    EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202501|5000|320.45"}));
    // With no question asked there is no option to log, so the entry opens by saying that no
    // record had data to replace.
    EXPECT_EQ(Log(), (std::vector<std::string>{"BDCODEMP=10; BDCODCOL=1|Importação da ficha financeira de IRRF - "
                                               "Nenhuma ficha com dados a substituir\nFoi importada a ficha para o "
                                               "colaborador nessa competência 01/2025!"}));
}

// Separates a repeated return, identical in text and counted as repeated even inside a batch, from
// a different return for the same month, which follows the answer to the question.
TEST_F(DriverArquivos5002, MesmoRetornoDuasVezesNumaExecucaoEntraUmaVez) {
    for (const int wResposta : {mrNo, mrYes}) {
        SCOPED_TRACE(wResposta == mrNo ? "não substituir" : "substituir");
        // SetUp does not run between the two passes, so the record, the findings and the dialogs
        // are reset by hand. Otherwise the second pass would start with January already written.
        Executar("delete from KRHF_EMP_TFICHAIRRF");
        // A month with data, so that the question is asked.
        Executar(
            "insert into KRHF_EMP_TFICHAIRRF (BDCODEMP, BDCODCOL, BDTIPOCALCFIR, BDREFFIR, BDREFIRFIR, BDBASEIRFIR, "
            "BDVALIRFIR) values (?, ?, 9000, 202412, 202412, 1, 1)",
            {cEmp, cCol});
        FAchados.Clear();
        FRespondedor->Limpar();
        const std::string wJaneiro = Mes(cCpf, "2025-01");
        // Four files: December 2024, which already has data, January with 5000, the same January
        // inside a batch, and another January with 6000.
        Arquivos({Mes(cCpf, "2024-12"), wJaneiro, LoteRetorno({wJaneiro}), Mes(cCpf, "2025-01", "6000.00")}, wResposta);
        // The question is asked once for the whole run, however many files or months it affects.
        ASSERT_EQ(FRespondedor->Dialogos().size(), 1u);
        EXPECT_NE(Achado("o mesmo retorno aparece mais de uma vez nesta importação"), "");
        if (wResposta == mrNo) {
            // The other return of January finds the month this run wrote.
            EXPECT_EQ(FDriver, (std::vector<int>{1, 2, 0, 1}));
            EXPECT_EQ(Linhas(cFicha), (std::vector<std::string>{"1|9000|202412|1|1", "1|9000|202501|5000|320.45"}));
        } else {
            // December is replaced, January is imported with 5000 and then replaced by the later
            // 6000, so three returns count as imported though only two rows remain.
            EXPECT_EQ(FDriver, (std::vector<int>{3, 0, 0, 1}));
            EXPECT_EQ(Linhas(cFicha),
                      (std::vector<std::string>{"1|9000|202412|5000|320.45", "1|9000|202501|6000|320.45"}));
        }
    }
}
