// The import form's shared lookups on a small database: the company relation (12:1 → 40,
// 14:0 → 99 that is no company), the plans of company 40, FPAS 515 with its combinations,
// a pumped TVERBAS, and Paradox headers written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TesteComBanco.h"
#include "uConsultasFormImportacao.h"

namespace {

// The lookups are built on this context and ask it for the form's state at call time. Its answers
// come from the public fields below, so a test changes the situation by assigning a field between
// two calls.
class TContextoTeste : public TContextoConsultasImportacao {
public:
    bool ModoFormulario() const override { return Formulario; }
    std::string TabelaDestino() const override { return Tabela; }
    int TipoImportacao() const override { return 0; }
    // Just the company column has a pending value. Another column reads as empty text, the same as
    // a column the script has not moved.
    std::string ValorPendente(const std::string& prCampo) const override {
        return prCampo == "BDCODEMP" ? Empresa : "";
    }
    std::string ScriptAtual() const override { return Script; }
    int ParametroTFUC() const override { return TFUC; }
    // The source record has a single filled column, BDPLANO. The case "plano da origem" gets its 7
    // from here; other columns give an empty Variant.
    Variant CampoImp(const std::string& prCampo) override { return prCampo == "BDPLANO" ? Variant(Plano) : Variant(); }
    int Referencia() const override { return Ref; }

    bool Formulario = false;
    std::string Tabela = "KRH_EMP_TCOLCON";
    // Origin company and branch, the pair that TEMPIMP stores as BDCODORI and BDMATORI.
    std::string Empresa = "12:1";
    std::string Script = "COLABORADORES";
    int TFUC = 0;
    std::string Plano = "7";
    // Year and month as yyyymm, so plain integer comparison orders the months.
    int Ref = 202405;
};

// Runs the action and returns the text of what it throws. No exception gives "", so comparing with
// a non-empty message also fails when the call wrongly succeeds.
std::string MensagemDe(const std::function<void()>& prAcao) {
    try {
        prAcao();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// The order of c and f matters: f is constructed from c, and members are initialised in
// declaration order. GoogleTest builds a new fixture for each test, so answers f remembers in one
// test never reach the next.
class ConsultasForm : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('12', '1', 40)");
        // A relation row with destination 0: the origin is known but has no company assigned,
        // unlike 12:2, which has no row.
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('13', '0', 0)");
        Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('14', '0', 99)");
        Executar("insert into KRH_BASE_TFPAS (BDCODFPAS) values (515)");
        // BDCODIGO is the internal code and BDCODTERC the entity's public one. Combinations store
        // the internal code, so row 5 below, (515, 1), is what "515@115" must find.
        Executar("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC) values (1, 115)");
        Executar("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC) values (16, 0)");
        Executar("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC) values (3, 79)");
        Executar("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (5, 515, 1)");
    }
    // Kept out of SetUp because some cases need destination 40 to be in the relation while the
    // company itself is still missing.
    void CriaEmpresa40() { Executar("insert into TEMPRESAS (BDCODEMP, BDCODMATRIZ) values (40, 0)"); }
    // Counting the rows before and after shows whether a lookup inserted a combination.
    int Combinacoes() { return Valor("select count(*) from KRH_BASE_TFPAS_TERCEIROS").AsInteger(); }
    TContextoTeste c;
    TConsultasFormImportacao f{c};
};

// A destination counts only when it is a company, so 14:0 gives 0 and not 99. Script EMPRESAS is
// the exception: it creates the companies, so 40 is accepted before its row exists.
TEST_F(ConsultasForm, EmpresaDeDestino) {
    struct TCaso {
        const char* Id;
        const char* Valor;
        const char* Script;
        bool Existe40;
        int Esperado;
    };
    const TCaso wCasos[] = {
        {"destino existe", "12:1", "COLABORADORES", true, 40},
        {"destino nao existe", "12:1", "COLABORADORES", false, 0},
        {"destino nao existe, script EMPRESAS", "12:1", "EMPRESAS", false, 40},
        {"sem linha na relacao", "12:2", "COLABORADORES", true, 0},
        {"destino zero", "13:0", "COLABORADORES", true, 0},
        {"destino que nao e empresa", "14:0", "COLABORADORES", true, 0},
        {"valor entre aspas", "'12:1'", "COLABORADORES", true, 40},
    };
    // The pass without company 40 has to come first, since nothing removes the row later. f is not
    // reset in between, so the 0 given for 12:1 in the first pass must not be remembered.
    for (bool wExiste : {false, true}) {
        if (wExiste) CriaEmpresa40();
        for (const TCaso& k : wCasos) {
            if (k.Existe40 != wExiste) continue;
            SCOPED_TRACE(k.Id);
            c.Empresa = k.Valor;
            c.Script = k.Script;
            EXPECT_EQ(f.GetCodigoEmpTroca(), k.Esperado);
        }
    }
}

TEST_F(ConsultasForm, EmpresaDeDestinoRecusa) {
    c.Empresa = "12";
    EXPECT_EQ(MensagemDe([&] { f.GetCodigoEmpTroca(); }), "GetCodigoEmpTroca falta código da filial");
    // The value is whole again, so the second refusal can only come from form mode.
    c.Empresa = "12:1";
    c.Formulario = true;
    EXPECT_EQ(MensagemDe([&] { f.GetCodigoEmpTroca(); }), "GetCodigoEmpTroca falta implementar esta situação");
}

TEST_F(ConsultasForm, PlanoDeFuncoes) {
    CriaEmpresa40();
    // Three validity starts. Reference 202405 takes the row of 202403 (plan 4), 202501 takes its
    // own row (plan 5), and 202201, before them all, falls back to the first (plan 3).
    Executar("insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (40, 202301, 3)");
    Executar("insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (40, 202403, 4)");
    Executar("insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (40, 202501, 5)");
    struct TCaso {
        const char* Id;
        const char* Script;
        const char* Empresa;
        int TFUC;
        int Ref;
        int Esperado;
    };
    // For FUNCOES the TFUC parameter decides: 0 gives the product's plan 1, 1 the source's plan 7.
    // The associated pay items read the company's row instead, and origin 13:0 has no company,
    // hence 0.
    const TCaso wCasos[] = {
        {"plano do produto", "FUNCOES", "12:1", 0, 202405, 1},
        {"plano da origem", "FUNCOES", "12:1", 1, 202405, 7},
        {"verbas: em vigor no mes", "VERBAS ASSOCIADAS FUNCOES", "12:1", 0, 202405, 4},
        {"verbas: no mes exato", "VERBAS ASSOCIADAS FUNCOES", "12:1", 0, 202501, 5},
        {"verbas: antes da primeira", "VERBAS ASSOCIADAS FUNCOES", "12:1", 0, 202201, 3},
        {"verbas: sem empresa", "VERBAS ASSOCIADAS FUNCOES", "13:0", 0, 202405, 0},
    };
    for (const TCaso& k : wCasos) {
        SCOPED_TRACE(k.Id);
        c.Script = k.Script;
        c.Empresa = k.Empresa;
        c.TFUC = k.TFUC;
        c.Ref = k.Ref;
        EXPECT_EQ(f.GetbdCODPLAFUC(), k.Esperado);
    }
}

TEST_F(ConsultasForm, FpasETerceiros) {
    // Found combinations, and an unknown FPAS: nothing is inserted.
    EXPECT_EQ(f.GetCodFPASTERC("515@115"), "5");
    EXPECT_EQ(f.GetCodFPASTERC("999@115"), "0");
    EXPECT_EQ(f.GetCodFPASTERC("abc"), "0");
    EXPECT_EQ(Combinacoes(), 1);

    // 515@0 tries the entities 0, 115 and 79 in this order.
    Executar("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (8, 515, 3)");
    // The row was inserted directly, so f starts afresh before it is asked again.
    f.pInicializa();
    EXPECT_EQ(f.GetCodFPASTERC("515@0"), "5");  // 0 missing, 115 found before 79
    Executar("insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC) values (9, 515, 16)");
    f.pInicializa();
    // Row 9 points at internal code 16, whose public code is 0, the first one tried.
    EXPECT_EQ(f.GetCodFPASTERC("515@0"), "9");  // entity 0 comes first
    EXPECT_EQ(f.GetCodFPASTERC("515@"), "9");
    // Rows 5, 8 and 9 were all inserted by the test; the lookups added none.
    EXPECT_EQ(Combinacoes(), 3);
}

// The text is FPAS, entity and percentage separated by "@". New combinations take the highest code
// plus one: row 5 exists, so the first is 6 and the next 7.
TEST_F(ConsultasForm, FpasETerceirosCriados) {
    Executar("insert into KRH_BASE_TFPAS (BDCODFPAS) values (507)");
    Executar("insert into KRH_BASE_TTERCEIROS (BDCODIGO, BDCODTERC) values (2, 2)");
    // A known entity: its internal code and the percentage with its decimals.
    EXPECT_EQ(f.GetCodFPASTERC("507@2@5,8"), "6");
    auto q = Consulta("select BDCODTERC, BDPERTERC from KRH_BASE_TFPAS_TERCEIROS where BDCODFPASTERC = 6");
    EXPECT_EQ(q->FN("BDCODTERC").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDPERTERC").AsCurrency().ToString(4), "5.8000");
    EXPECT_EQ(f.GetCodFPASTERC("507@2"), "6");  // found again, not inserted twice
    // An unknown entity: the row points at the entities row 16, percentage without decimals,
    // inserted once even though the lookup cannot find it again under entity 0, 115 or 79 when
    // row 16 has another code.
    Executar("update KRH_BASE_TTERCEIROS set BDCODTERC = 50 where BDCODIGO = 16");
    f.pInicializa();
    EXPECT_EQ(f.GetCodFPASTERC("507@777@3,9"), "7");
    q = Consulta("select BDCODFPAS, BDCODTERC, BDPERTERC from KRH_BASE_TFPAS_TERCEIROS where BDCODFPASTERC = 7");
    EXPECT_EQ(q->FN("BDCODFPAS").AsInteger(), 507);
    EXPECT_EQ(q->FN("BDCODTERC").AsInteger(), 16);
    // "3,9" ends as 3: the decimals are cut off, not rounded to 4.
    EXPECT_EQ(q->FN("BDPERTERC").AsCurrency().ToString(4), "3.0000");
    EXPECT_EQ(Combinacoes(), 3);
}

TEST_F(ConsultasForm, DescricaoDaVerba) {
    Executar("create table TVERBAS (BDCODIGO varchar(20), BDDESCRICAO varchar(60))");
    Executar("insert into TVERBAS values ('001', 'SALARIO')");
    Executar("insert into TVERBAS values ('002', '')");
    // The doubled quote is SQL escaping; the stored code is x' or 1=1.
    Executar("insert into TVERBAS values ('x'' or 1=1', 'INJETADO')");
    EXPECT_EQ(f.getDescricaoVerba("001"), "SALARIO");
    // The second call is answered from the cache: the change is not seen.
    Executar("update TVERBAS set BDDESCRICAO = 'OUTRA' where BDCODIGO = '001'");
    EXPECT_EQ(f.getDescricaoVerba("001"), "SALARIO");
    // An empty description is not kept: its change is seen.
    EXPECT_EQ(f.getDescricaoVerba("002"), "");
    Executar("update TVERBAS set BDDESCRICAO = 'FERIAS' where BDCODIGO = '002'");
    EXPECT_EQ(f.getDescricaoVerba("002"), "FERIAS");
    EXPECT_EQ(f.getDescricaoVerba("999"), "");
    // The code is a value, never SQL.
    EXPECT_EQ(f.getDescricaoVerba("x' or 1=1"), "INJETADO");
    // Pasted into the statement this text would match every row; as a value it equals no code.
    EXPECT_EQ(f.getDescricaoVerba("' or '1'='1"), "");
}

TEST_F(ConsultasForm, TabelaJaExiste) {
    // The name comes from the path: folder and extension go, with either slash and any case of
    // ".db", and the letters keep their case. A second argument, when given, wins over the path.
    EXPECT_EQ(TConsultasFormImportacao::NomeTabelaFB("C:\\dados\\FUNC.db", ""), "FUNC");
    EXPECT_EQ(TConsultasFormImportacao::NomeTabelaFB("/dados/Func.DB", ""), "Func");
    EXPECT_EQ(TConsultasFormImportacao::NomeTabelaFB("C:\\dados\\FUNC.db", "OUTRA"), "OUTRA");
    // This "no" must not be remembered, since the table is created next and has to be found.
    EXPECT_FALSE(f.fVerificaSeTabelaJaExisteFB("C:\\dados\\FUNC.db", ""));
    Executar("create table FUNC (X integer)");
    EXPECT_TRUE(f.fVerificaSeTabelaJaExisteFB("C:\\dados\\func.db", ""));
    // Remembered: the answer stays once found.
    Executar("drop table FUNC");
    // Found as "func" and asked again as "FUNC": the memory ignores letter case too.
    EXPECT_TRUE(f.fVerificaSeTabelaJaExisteFB("C:\\dados\\FUNC.db", ""));
    EXPECT_TRUE(f.fVerificaSeTabelaJaExisteFB("", "tempresas"));
}

TEST(ConsultasFormArquivo, TabelaParadoxVazia) {
    const std::filesystem::path wPasta = std::filesystem::temp_directory_path() / "dorva_consultas_paradox";
    std::filesystem::create_directories(wPasta);
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the path is returned.
    const auto Grava = [&](const std::string& prNome, std::vector<unsigned char> prBytes) {
        const std::string wCaminho = (wPasta / prNome).string();
        std::ofstream(wCaminho, std::ios::binary)
            .write(reinterpret_cast<const char*>(prBytes.data()), static_cast<std::streamsize>(prBytes.size()));
        return wCaminho;
    };
    // The record count sits in bytes 6 to 9, lowest byte first. All zero means empty, 3 in byte 6
    // means three records, and 1 in byte 9 means 16777216.
    std::vector<unsigned char> wCabecalho(2048, 0);
    const std::string wVazia = Grava("VAZIA.DB", wCabecalho);
    wCabecalho[6] = 3;
    const std::string wTres = Grava("TRES.DB", wCabecalho);
    wCabecalho[6] = 0;
    wCabecalho[9] = 1;  // the high byte counts too
    const std::string wMuitos = Grava("MUITOS.DB", wCabecalho);
    // Eight bytes end before the count does, so the file is refused although bytes 6 and 7 are
    // zero.
    const std::string wCurta = Grava("CURTA.DB", {1, 2, 3, 4, 5, 6, 0, 0});
    EXPECT_TRUE(TConsultasFormImportacao::fVerificaTabelaVazia(wVazia));
    EXPECT_FALSE(TConsultasFormImportacao::fVerificaTabelaVazia(wTres));
    EXPECT_FALSE(TConsultasFormImportacao::fVerificaTabelaVazia(wMuitos));
    const std::string wFalta = (wPasta / "FALTA.DB").string();
    EXPECT_EQ(MensagemDe([&] { TConsultasFormImportacao::fVerificaTabelaVazia(wFalta); }),
              "fVerificaTabelaVazia: Não existe o arquivo " + wFalta);
    EXPECT_NE(MensagemDe([&] { TConsultasFormImportacao::fVerificaTabelaVazia(wCurta); }).find("não é uma tabela"),
              std::string::npos);
    std::filesystem::remove_all(wPasta);
}
