// The schema scripts load into a fresh database, and the objects the module relies on
// behave as its SQL expects (reference-dependent view, kind catalogue, STRLEN, keys).
#include <filesystem>
#include <fstream>

#include "BancoTeste.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"

namespace {

class Esquema : public TesteComBanco {};

TEST_F(Esquema, CriaOsObjetosDoModulo) {
    struct TObjeto {
        const char* Nome;
        const char* Consulta;
    };
    const char* cRelacao = "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?";
    const TObjeto cObjetos[] = {
        {"TEMPRESAS", cRelacao},
        {"TEMPRESAS_REF", cRelacao},
        {"VW_TEMPRESAS_REF", cRelacao},
        {"VW_TEMPRESAS_REF_ATUAL", cRelacao},
        {"TEMPRESAS_SCP", cRelacao},
        {"TPERSONALIZACAO", cRelacao},
        {"TUSUARIO", cRelacao},
        {"TSISTEMA", cRelacao},
        {"KRH_ESOCIAL_TARQUIVO", cRelacao},
        {"KRH_ESOCIAL_TARQUIVO_XML", cRelacao},
        {"KRH_ESOCIAL_TTIPO_ARQ", cRelacao},
        {"KRH_ESOCIAL_TFASEAMENTO", cRelacao},
        {"KRH_ESOCIAL_INCONFORMIDADES", cRelacao},
        {"KRH_EMP_TCOLCON", cRelacao},
        {"KRH_BASE_TVERBAS", cRelacao},
        {"GEN_KRH_ESOCIAL_TARQUIVO", "select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = ?"},
        {"STRLEN", "select count(*) from RDB$FUNCTIONS where RDB$FUNCTION_NAME = ?"},
    };
    for (const TObjeto& o : cObjetos) EXPECT_EQ(Valor(o.Consulta, {o.Nome}).AsInteger(), 1) << o.Nome;
}

TEST_F(Esquema, CatalogoDeTiposTemUmaLinhaPorTipoDeEvento) {
    // Codes 1 to 54 of the kind list, each once; 0 (none) has no row.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TTIPO_ARQ").AsInteger(), 54);
    EXPECT_EQ(Valor("select count(distinct BDCODTIPO) from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO between 1 and 54")
                  .AsInteger(),
              54);
    // The short description (first six characters) is the code text and tells the kinds apart.
    EXPECT_EQ(Valor("select count(distinct substring(BDDESCRICAO from 1 for 6)) from KRH_ESOCIAL_TTIPO_ARQ "
                    "where BDDESCRICAO like 'S-____ - %'")
                  .AsInteger(),
              53);
    struct TCaso {
        int Codigo;
        const char* Texto;
        int Grupo;
        int Sequencia;  // -1: not checked
    };
    const TCaso cCasos[] = {
        {1, "S-1000", 1, -1},  {3, "S-1010", 1, -1},  {11, "S-1200", 3, -1}, {20, "S-1299", 3, -1},
        {23, "S-2190", 2, -1}, {24, "S-2200", 2, -1}, {27, "S-2210", 2, 5},  {28, "S-2220", 2, 5},
        {30, "S-2240", 2, 5},  {34, "S-2299", 2, -1}, {37, "S-2399", 2, -1}, {44, "S-1295", 3, -1},
        {45, "S-2260", 2, -1}, {49, "S-2500", 4, -1}, {50, "S-2501", 4, -1}, {54, "S-2221", 2, 5},
    };
    for (const TCaso& c : cCasos) {
        auto q = Consulta("select BDDESCRICAO, BDGRUPO, BDSEQUENCIA from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO = ?",
                          {c.Codigo});
        SCOPED_TRACE(c.Texto);
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FN("BDDESCRICAO").AsString().substr(0, 9), std::string(c.Texto) + " - ");
        EXPECT_EQ(q->FN("BDGRUPO").AsInteger(), c.Grupo);
        if (c.Sequencia >= 0) {
            EXPECT_EQ(q->FN("BDSEQUENCIA").AsInteger(), c.Sequencia);
        }
    }
    // Group 2 with sequence 5 is exactly the health-and-safety kinds.
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TTIPO_ARQ where BDGRUPO = 2 and BDSEQUENCIA = 5").AsInteger(), 5);
}

TEST_F(Esquema, StrlenCompletaOPrefixoDaDescricaoDoEvento) {
    // The ignore test of the findings compares a description's leading characters this way.
    EXPECT_EQ(Valor("select STRLEN('ação') from RDB$DATABASE").AsInteger(), 4);
    EXPECT_TRUE(Valor("select STRLEN(cast(null as varchar(10))) from RDB$DATABASE").IsNull());
    EXPECT_EQ(Valor("select eve.BDCODTIPO from KRH_ESOCIAL_TTIPO_ARQ eve "
                    "where (substring(eve.bddescricao from 1 for strlen('S-2206')) = 'S-2206')")
                  .AsInteger(),
              26);
}

TEST_F(Esquema, VisaoDaEmpresaSemCompetenciaDaALinhaMaisRecente) {
    Empresa(1).Nome("JANEIRO").Referencia(202401).Criar();
    EmpresaRef(1, 202403).Nome("MARCO").Criar();
    EXPECT_EQ(Valor("select BDNOMEMP from VW_TEMPRESAS_REF where BDCODEMP = 1").AsString(), "MARCO");
    EXPECT_EQ(Valor("select BDNOMEMP from VW_TEMPRESAS_REF_ATUAL where BDCODEMP = 1").AsString(), "MARCO");
}

TEST_F(Esquema, VisaoDaEmpresaRespondeALinhaEmVigorNaCompetencia) {
    Empresa(1).Nome("JANEIRO").NatJur(2062).Referencia(202401).Criar();
    EmpresaRef(1, 202403).Nome("MARCO").NatJur(2135).Inativa(true).Criar();
    Empresa(2).Nome("OUTRA").Referencia(202402).Criar();
    struct TCaso {
        int Competencia;
        const char* Nome1;  // nullptr: company 1 has no row yet
        int NatJur1;
        bool Inativa1;
        int Linhas;
    };
    const TCaso cCasos[] = {
        {202312, nullptr, 0, false, 0},   {202401, "JANEIRO", 2062, false, 1}, {202402, "JANEIRO", 2062, false, 2},
        {202403, "MARCO", 2135, true, 2}, {202512, "MARCO", 2135, true, 2},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Competencia);
        EXPECT_EQ(Valor("select count(*) from VW_TEMPRESAS_REF", {}, c.Competencia).AsInteger(), c.Linhas);
        auto q = Consulta(
            "select BDREFEMP, BDNOMEMP, BDCODNATJUR, BDSITEMP, BDCNPJEMP from VW_TEMPRESAS_REF "
            "where BDCODEMP = 1",
            {}, c.Competencia);
        if (!c.Nome1) {
            EXPECT_TRUE(q->IsEmpty());
            continue;
        }
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FN("BDNOMEMP").AsString(), c.Nome1);
        EXPECT_EQ(q->FN("BDCODNATJUR").AsInteger(), c.NatJur1);
        EXPECT_EQ(q->FN("BDSITEMP").AsBoolean(), c.Inativa1);
        EXPECT_EQ(q->FN("BDCNPJEMP").AsString(), CnpjValido(1));  // the company's own column comes along
    }
}

TEST_F(Esquema, DocumentoDoEventoSaiComSuaLinha) {
    Executar(
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDSTATUS, BDDATAGERADO, BDHORAGERADO) "
        "values (10, 1, 24, 0, ?, ?)",
        {Variant::FromDate(EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30)),
         Variant::FromDate(EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30))});
    Executar("insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (10, 1, ?)", {"xyz"});
    // A document needs its row: company 2 has no row 10.
    EXPECT_THROW(Executar("insert into KRH_ESOCIAL_TARQUIVO_XML (BDCODIGO, BDCODEMP, BDXML) values (10, 2, ?)", {"x"}),
                 EDatabaseError);
    EXPECT_THROW(Executar("update KRH_ESOCIAL_TARQUIVO_XML set BDCODEMP = 2 where BDCODIGO = 10"), EDatabaseError);
    EXPECT_EQ(Valor("select extract(hour from BDHORAGERADO) from KRH_ESOCIAL_TARQUIVO").AsInteger(), 10);
    // Renumbering the row renumbers its document; a change of anything else leaves it alone.
    Executar("update KRH_ESOCIAL_TARQUIVO set BDCODIGO = 11 where BDCODEMP = 1 and BDCODIGO = 10");
    Executar("update KRH_ESOCIAL_TARQUIVO set BDSTATUS = 1 where BDCODEMP = 1 and BDCODIGO = 11");
    EXPECT_EQ(Valor("select list(BDCODEMP || '.' || BDCODIGO || '.' || cast(BDXML as varchar(10))) from "
                    "KRH_ESOCIAL_TARQUIVO_XML")
                  .AsString(),
              "1.11.xyz");
    Executar("delete from KRH_ESOCIAL_TARQUIVO where BDCODEMP = 1 and BDCODIGO = 11");
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_TARQUIVO_XML").AsInteger(), 0);
}

TEST_F(Esquema, InconformidadeRegravadaSubstituiAAnterior) {
    const std::string cGravar =
        "UPDATE OR INSERT INTO KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD, "
        "BDCHAVE, BDDESCRICAO, BDTIPO) VALUES (?, ?, ?, ?, ?, 0, ?, ?) "
        "MATCHING (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD)";
    Executar(cGravar, {1, 24, 202403, "edCODCOL", "1.10", "primeira", 1});
    Executar("update KRH_ESOCIAL_INCONFORMIDADES set BDIGNORAINC = 'TRUE'");
    Executar(cGravar, {1, 24, 202403, "edCODCOL", "1.10", "segunda", 2});
    Executar(cGravar, {1, 24, 202403, "edCODCOL", "1.1", "outra chave", 1});
    EXPECT_EQ(Valor("select count(*) from KRH_ESOCIAL_INCONFORMIDADES").AsInteger(), 2);
    auto q =
        Consulta("select BDDESCRICAO, BDTIPO, BDIGNORAINC from KRH_ESOCIAL_INCONFORMIDADES where BDCHAVECAD = '1.10'");
    EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), "segunda");
    EXPECT_EQ(q->FN("BDTIPO").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDIGNORAINC").AsString(), "TRUE");
    // The five key columns are the table's key: a plain second insert is refused.
    EXPECT_THROW(Executar("insert into KRH_ESOCIAL_INCONFORMIDADES (BDCODEMP, BDEVENTO, BDREFINC, BDCAMPO, BDCHAVECAD) "
                          "values (1, 24, 202403, 'edCODCOL', '1.1')"),
                 EDatabaseError);
}

// Scripts run one committed statement at a time, against a database of their own.
class CargaDeScripts : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        FPasta = PastaTemporaria() + "/scripts-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(FPasta);
    }
    void TearDown() override {
        TesteComBanco::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    void Escrever(const std::string& prNome, const std::string& prTexto) {
        std::ofstream(FPasta + "/" + prNome) << prTexto;
    }
    std::string FPasta;
};

TEST_F(CargaDeScripts, ArquivosRodamEmOrdemDeNomeComCadaComandoConfirmado) {
    // The second file uses what the first created; inside the first, a table is used right
    // after its creation, which only works when every statement commits on its own.
    Escrever("20_depois.sql", "insert into T values (2);\nselect DOBRO from P(21);\n");
    Escrever("10_antes.sql",
             "create table T (A integer);\ninsert into T values (1);\n"
             "SET TERM ^ ;\ncreate procedure P (N integer) returns (DOBRO integer) as\n"
             "begin DOBRO = N * 2; suspend; end^\nSET TERM ; ^\n");
    Escrever("leiame.txt", "not sql;");
    const std::string wBanco = FPasta + "/novo.fdb";
    TEsquemaBanco::CriarBanco(wBanco, FPasta);
    EXPECT_EQ(TConexaoQDR::Banco(), wBanco);
    EXPECT_EQ(Valor("select count(*) from T").AsInteger(), 2);
    EXPECT_EQ(Valor("select DOBRO from P(21)").AsInteger(), 42);
}

TEST_F(CargaDeScripts, FalhaNomeiaArquivoLinhaEMensagemDoFirebird) {
    Escrever("10_ok.sql", "create table T (A integer);\n");
    Escrever("20_erro.sql",
             "insert into T values (1);\n\n-- a seguir, uma tabela que não existe\ninsert into TABELA_INEXISTENTE "
             "values (1);\n");
    try {
        TEsquemaBanco::CriarBanco(FPasta + "/novo.fdb", FPasta);
        FAIL() << "deveria falhar";
    } catch (const EDatabaseError& e) {
        const std::string m = e.Message();
        EXPECT_NE(m.find("20_erro.sql"), std::string::npos) << m;
        EXPECT_NE(m.find("linha 4"), std::string::npos) << m;
        EXPECT_NE(m.find("TABELA_INEXISTENTE"), std::string::npos) << m;
    }
    // What ran before the failure stays.
    EXPECT_EQ(Valor("select count(*) from T").AsInteger(), 1);
}

TEST_F(CargaDeScripts, PastaSemScriptsERecusadaSemCriarBanco) {
    Escrever("leiame.txt", "nada");
    EXPECT_THROW(TEsquemaBanco::CriarBanco(FPasta + "/novo.fdb", FPasta), EDatabaseError);
    EXPECT_FALSE(std::filesystem::exists(FPasta + "/novo.fdb"));
    EXPECT_THROW(TEsquemaBanco::CriarBanco(FPasta + "/novo.fdb", FPasta + "/nao_existe"), EDatabaseError);
}

TEST_F(CargaDeScripts, ScriptNaoRodaDentroDeUnidadeDeTrabalho) {
    TUnidadeTrabalho wUnidade;
    EXPECT_THROW(TEsquemaBanco::ExecutarScript("create table T (A integer);", "teste.sql"), EDatabaseError);
}

}  // namespace
