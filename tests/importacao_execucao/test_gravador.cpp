// The record writer in table mode: the column type codes, the literals each type gets, the
// queue that runs by itself at the 1,987th statement and at the script's end, the key clause
// and the per-run delete of a company's rows.
#include <gtest/gtest.h>

#include <filesystem>

#include "ImportacaoTeste.h"
#include "QDRPackagesComponents/uEsquemaBanco.h"
#include "uGravadorRegistros.h"
#include "uUtilidadesImportacao.h"

namespace {

// One column as the database describes it, with the code expected for it. A code is a type letter,
// then 1 for a required column or 0 for one that may be null, and for text a third part with the
// length: a char of 2 that may be null gives V|0|2.
struct TCasoTipo {
    const char* Id;
    int Tipo;
    bool NotNull;
    int Tamanho;
    const char* Codigo;
};
// The same letter covers several type numbers: 7 and 8 both give I, while 12 and 35 both give D,
// so a timestamp is handled as a date. A blob comes with length 0 and still gets 1024, since a
// limit of 0 would leave no room for its text.
const TCasoTipo cTipos[] = {
    {"smallint", 7, false, 0, "I|0"},     {"integer_notnull", 8, true, 0, "I|1"}, {"date", 12, false, 0, "D|0"},
    {"timestamp", 35, true, 0, "D|1"},    {"time", 13, false, 0, "T|0"},          {"char", 14, false, 2, "V|0|2"},
    {"varchar", 37, false, 60, "V|0|60"}, {"blob", 261, false, 0, "V|0|1024"},    {"bigint", 16, false, 0, "N|0"},
    {"boolean", 23, false, 0, "B|0"},
};

// Gives each test a fresh writer and a small table with a two-column key and one column for nearly
// every type letter. The key matters to the tests that queue records, because the writer matches
// on it to decide whether a record replaces a row.
class GravadorTeste : public ImportacaoTeste {
protected:
    void SetUp() override {
        ImportacaoTeste::SetUp();
        Executar(
            "create table TIMP_TESTE (BDCODEMP integer not null, BDCODIGO integer not null, BDNOME varchar(10), "
            "BDDATA date, BDHORA time, BDVALOR numeric(18,4), BDATIVO boolean, BDOBS blob sub_type text, "
            "constraint PK_TIMP_TESTE primary key (BDCODEMP, BDCODIGO))");
    }
    TGravadorRegistros g;
};

}  // namespace

TEST(GravadorRegistros, CodigosDeTipoDeColuna) {
    for (const auto& c : cTipos)
        EXPECT_EQ(TGravadorRegistros::CodigoTipoColuna(c.Tipo, c.NotNull, c.Tamanho), c.Codigo) << c.Id;
    // Type numbers outside the table must raise instead of falling back to some default letter, or
    // a value would later be formatted for the wrong type.
    for (int t : {10, 27, 9, 0}) {
        try {
            TGravadorRegistros::CodigoTipoColuna(t, false, 0);
            // Records the failure without leaving the test, so the remaining type numbers are
            // still tried.
            ADD_FAILURE() << t;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Erro em pSetTabelaQDR. RDB$FIELD_TYPE não especificado");
        }
    }
}

TEST_F(GravadorTeste, TiposDaTabelaEValores) {
    // The table is named in lower case on purpose: the lookup still finds it, and the error
    // message further down shows the name in upper case.
    g.SetTabela("timp_teste");
    EXPECT_EQ(g.wSLpMoveTypes.Values("BDCODEMP"), "I|1");
    EXPECT_EQ(g.wSLpMoveTypes.Values("BDNOME"), "V|0|10");
    EXPECT_EQ(g.wSLpMoveTypes.Values("BDOBS"), "V|0|1024");
    EXPECT_EQ(g.wSLpMoveTypes.Values("BDVALOR"), "N|0");
    // The column name is matched whatever its case. The text is cut to the column's 10 characters
    // before the apostrophe is doubled: "D'Ávila So" is exactly 10, and the extra quote in the
    // literal does not count against the limit.
    g.pMove("bdNome", "D'Ávila Souza Lima", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDNOME"), "'D''Ávila So'");
    g.pMove("BDDATA", "20240131", false);
    // Both input forms, year first without separators and day first with slashes, end as the same
    // month-day-year literal, so the rest of the writer has a single date format to deal with.
    EXPECT_EQ(g.wSLpMoveValues.Values("BDDATA"), "'01-31-2024'");
    g.pMove("BDDATA", "31/01/2024", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDDATA"), "'01-31-2024'");
    g.pMove("BDHORA", "08:30", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDHORA"), "'08:30:00'");
    g.pMove("BDVALOR", "1234,56", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDVALOR"), "1234.56");
    // With the third argument true, a zero or an empty value becomes null instead of being written
    // as 0 or an empty text.
    g.pMove("BDVALOR", "0", true);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDVALOR"), "null");
    g.pMove("BDNOME", "", true);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDNOME"), "null");
    g.pMove("BDATIVO", "true", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDATIVO"), "TRUE");
    // An integer column would normally refuse this text. The pair of origin company and branch
    // passes unchanged here because it is turned into the destination company only when the record
    // is written.
    g.pMove("BDCODEMP", "1:0", false);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDCODEMP"), "1:0");
    // Values that are no literal of the column are refused, never spliced.
    EXPECT_THROW(g.pMove("BDCODIGO", "1; drop table X", false), Exception);
    EXPECT_THROW(g.pMove("BDVALOR", "1)", false), Exception);
    // The shape is right but February has no 31st, so the date is checked against the calendar and
    // not just its pattern.
    EXPECT_THROW(g.pMove("BDDATA", "31/02/2024", false), Exception);
    try {
        g.pMove("BDNAOEXISTE", "1", false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(
            e.what(),
            "Erro em pMove: Não existe o tipo de dado para o campo 'BDNAOEXISTE'. Talvez este campo não exista "
            "na tabela: TIMP_TESTE");
    }
    try {
        g.SetTabela("TNAOEXISTE");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Erro em pSetTabelaQDR: Não existe a tabela no banco chamada 'TNAOEXISTE'");
    }
}

// The counts sit on both sides of the limit: 1986 statements wait, the 1987th sends them all, and
// what is left over needs the call that marks the script's end.
TEST_F(GravadorTeste, FilaRodaNoRegistro1987ENoFimDoScript) {
    g.SetTabela("TIMP_TESTE");
    auto Grava = [&](int i) {
        g.pMove("BDCODEMP", "2", false);
        g.pMove("BDCODIGO", std::to_string(i), false);
        g.pMove("BDNOME", "n" + std::to_string(i), false);
        g.pGrava(false, false);
    };
    for (int i = 1; i <= 1986; ++i) Grava(i);
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 1986);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 0);
    // Writing a record clears the moved values, so a column not moved for the next record cannot
    // inherit the value of the one before.
    EXPECT_EQ(g.wSLpMoveValues.Count(), 0);
    Grava(1987);
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 0);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 1987);
    Grava(1988);
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 1);
    // No value was moved since the last record, so this call adds no statement; its second
    // argument only runs the one still waiting.
    g.pGrava(false, true);
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 0);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 1988);
    // Writing not allowed: the queue waits for the script's end.
    g.wPodeGravarRegistro = false;
    // The codes start at 2001 to stay clear of the 1988 rows already there, since an equal key
    // would replace a row and spoil the count. From 2001 to 3990 there are 1990 records, three
    // past the limit, and still none is sent.
    for (int i = 2001; i <= 3990; ++i) Grava(i);
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 1990);
    g.pGrava(false, true);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 1988 + 1990);
}

// A value reaches the table as it was read, whatever SQL it holds: the statement binds it.
TEST_F(GravadorTeste, ValoresChegamComoParametros) {
    g.SetTabela("TIMP_TESTE");
    // If this text were pasted into the statement, it would close the literal and the value list
    // and then empty the table. Bound as a parameter it is stored letter by letter.
    const std::string cTexto = "x'); delete from TIMP_TESTE where (1=1 or ''='";
    g.pMove("BDCODEMP", "2", false);
    g.pMove("BDCODIGO", "1", false);
    g.pMove("BDNOME", "D'Ávila", false);
    g.pMove("BDDATA", "31/01/2024", false);
    g.pMove("BDVALOR", "1234,56", false);
    g.pMove("BDOBS", cTexto, false);
    g.pGrava(false, false);
    // Stops the test when the queue is empty, because the next check reads its first element.
    ASSERT_EQ(g.Fila.size(), 1u);
    // The column list holds just the columns that were moved, in the order they were moved, with
    // one placeholder each. The matching clause comes from the table's primary key.
    EXPECT_EQ(g.Fila[0].SQL,
              "update or insert into TIMP_TESTE (BDCODEMP, BDCODIGO, BDNOME, BDDATA, BDVALOR, BDOBS) values (?, ?, ?, "
              "?, ?, ?) matching (BDCODEMP,BDCODIGO)");
    g.pGrava(false, true);
    EXPECT_EQ(Valor("select BDNOME from TIMP_TESTE").AsString(), "D'Ávila");
    EXPECT_EQ(Valor("select BDOBS from TIMP_TESTE").AsString(), cTexto);
    EXPECT_EQ(Valor("select extract(day from BDDATA) from TIMP_TESTE").AsInteger(), 31);
    // Scaling by 100 gives a whole number, 1234.56 becoming 123456, so the check does not depend
    // on how the decimal is formatted.
    EXPECT_EQ(Valor("select cast(BDVALOR * 100 as integer) from TIMP_TESTE").AsInteger(), 123456);
    // The client already uses the product: the existing record is found by the bound key.
    g.ClienteJaUsa = true;
    g.pMove("BDCODEMP", "2", false);
    g.pMove("BDCODIGO", "1", false);
    g.pMove("BDNOME", "outro", false);
    g.pGrava(false, false);
    g.pGrava(false, true);
    // A record skipped because it already exists is counted apart from refused ones, and the name
    // 'outro' never reaches the row.
    EXPECT_EQ(g.RegistrosIgnorados, 1);
    EXPECT_EQ(g.RegistrosRecusados, 0) << "kept on purpose";
    EXPECT_EQ(Valor("select BDNOME from TIMP_TESTE").AsString(), "D'Ávila");
}

// The values of the city, country, state and street-type columns arrive as the product's codes.
TEST_F(GravadorTeste, CidadePaisEstadoELogradouroNormalizados) {
    // The lookup rows the conversion searches. City 1 and country 105 double as the fallbacks
    // expected below, so they have to differ from the codes found by a search, 40 and 63.
    Executar("insert into TUF (BDCODUF, BDSIGLAUF, BDNOMUF) values (31, 'MG', 'Minas Gerais')");
    Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'Brasília', 31, 5300108)");
    Executar("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (40, 'Juiz de Fora', 31, 3136702)");
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (105, 'Brasil')");
    Executar("insert into TPAIS (BDCODPAIS, BDNOMEPAIS) values (63, 'Argentina')");
    Executar(
        "create table TIMP_NORM (BDCODEMP integer not null, BDCODCID integer, BDCODCIDNASC integer not null, "
        "BDCODPAISNAS integer, BDCODUF integer, BDLOGRCOL varchar(20), BDCODTFUC integer, primary key (BDCODEMP))");
    // Tells the writer in which plan to look for functions and create them; the query further down
    // filters on the same plan 1.
    g.PlanoFuncoes = [] { return 1; };
    struct TCaso {
        const char* Coluna;
        const char* Valor;
        const char* Literal;
    } const cCasos[] = {
        {"BDCODCID", "3136702", "40"},  // the IBGE code
        {"BDCODCID", "Juiz de Fora@MG", "40"},
        {"BDCODCID", "40", "40"},   // already the product's code
        {"BDCODCID", "", "null"},   // empty stays empty
        {"BDCODCIDNASC", "", "1"},  // a required city not given: the default city
        {"BDCODPAISNAS", "Argentina", "63"},
        {"BDCODPAISNAS", "Atlântida", "105"},  // not found: Brazil
        {"BDCODUF", "MG", "31"},
        {"BDCODUF", "31", "31"},
        {"BDLOGRCOL", "AV", "'AVENIDA'"},
        {"BDLOGRCOL", "", "'Rua'"},
        {"BDCODTFUC", "15", "15"},  // already a function code
    };
    g.SetTabela("TIMP_NORM");
    // The cases share one record that is never written: a later move to the same column replaces
    // the earlier value, so each literal is read right after its own move.
    for (const TCaso& c : cCasos) {
        g.pMove(c.Coluna, c.Valor, true);
        EXPECT_EQ(g.wSLpMoveValues.Values(c.Coluna), c.Literal) << c.Coluna << " " << c.Valor;
    }
    // A job title: its function in the plan, created once.
    g.pMove("BDCODTFUC", "Confeiteiro", true);
    // Kept to compare with the second move of the same title. The function is stored under the
    // title in upper case, which is how the queries look for it.
    const std::string wFuncao = g.wSLpMoveValues.Values("BDCODTFUC");
    EXPECT_EQ(wFuncao,
              Valor("select BDCODTFUC from KRH_FUNCOES_TFUC where BDCODPLAFUC = 1 and BDDESCTFUC = 'CONFEITEIRO'")
                  .AsString());
    g.pMove("BDCODTFUC", "Confeiteiro", true);
    EXPECT_EQ(g.wSLpMoveValues.Values("BDCODTFUC"), wFuncao);
    EXPECT_EQ(Valor("select count(*) from KRH_FUNCOES_TFUC where BDDESCTFUC = 'CONFEITEIRO'").AsInteger(), 1);
}

TEST_F(GravadorTeste, FalhaDaFilaLevantaEGuardaAFila) {
    g.SetTabela("TIMP_TESTE");
    g.pMove("BDCODEMP", "2", false);
    g.pMove("BDCODIGO", "1", false);
    g.pGrava(false, false);
    // A null in a required key column makes the second statement fail after the first one has run.
    g.Fila.push_back({"insert into TIMP_TESTE (BDCODEMP) values (?)", {Variant::Null()}});
    EXPECT_THROW(g.pGrava(false, true), std::exception);
    // The failure undoes the first statement too and leaves both in the queue, so nothing is half
    // written and no record is lost from memory.
    EXPECT_EQ(static_cast<int>(g.Fila.size()), 2);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 0);
}

TEST_F(GravadorTeste, ChaveSemBDCODSITEErroSemChaveNaoMudaOCache) {
    g.SetTabela("KRH_EMP_TSITCOL");
    const std::string wSit = g.CamposChave();
    EXPECT_EQ(wSit.find("BDCODSIT"), std::string::npos) << wSit;
    // A search limited to position 0 succeeds only at the start of the text, so this checks that
    // the clause begins with the matching keyword.
    EXPECT_EQ(wSit.rfind(" matching (", 0), 0u);
    Executar("create table TIMP_SEMCHAVE (A integer)");
    g.SetTabela("TIMP_SEMCHAVE");
    try {
        g.CamposChave();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(),
                     "A tabela TIMP_SEMCHAVE não tem chave: a importação não saberia qual registro substituir e não "
                     "grava nela. Corrija o script (wDAOPks=0).");
    }
    EXPECT_THROW(g.CamposChave(), Exception);  // raised again, never " matching ()"
    // Goes back to a table with a key to show that the failed lookup left nothing behind that
    // would affect the next table.
    g.SetTabela("TIMP_TESTE");
    EXPECT_EQ(g.CamposChave(), " matching (BDCODEMP,BDCODIGO)");
}

TEST_F(GravadorTeste, ApagaOsDadosDaEmpresaUmaVezPorExecucao) {
    Executar("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (2, 1)");
    Executar("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (3, 1)");
    // Removes the row of company 2 and leaves that of company 3.
    g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDCODEMP", 2, "");
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 1);
    Executar("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (2, 5)");
    // The second call for the same table and company in one run deletes nothing. Otherwise rows
    // imported earlier in the run, such as code 5 here, would be lost.
    g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDCODEMP", 2, "");
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 2);
    // Company 0 deletes nothing, and neither does a client that already uses the product, so both
    // rows remain.
    g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDCODEMP", 0, "");
    g.ClienteJaUsa = true;
    g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDCODEMP", 3, "");
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 2);
    // A delete the database refuses is raised, never taken for done.
    g.ClienteJaUsa = false;
    EXPECT_THROW(g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDNAOHA", 3, ""), Exception);
    EXPECT_THROW(g.pTryDeleteDestaEmpresa("TIMP_TESTE; drop", "BDCODEMP", 3, ""), Exception);
    // Starting a run forgets which deletes were done, so the same company can be emptied again.
    // Code 5 meets the extra condition and goes, leaving the row of company 3.
    g.InicioExecucao();
    g.pTryDeleteDestaEmpresa("TIMP_TESTE", "BDCODEMP", 2, "BDCODIGO > 4");
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 1);
}

// A new import's record of a table the pre-write rules do not empty deletes nothing of the
// company: neither the table's other rows (the company row, say) nor, through them, the company's
// event file and receipts.
TEST_F(GravadorTeste, NovaImportacaoNaoApagaOQueAsRegrasNaoApagam) {
    Executar("insert into TIMP_TESTE (BDCODEMP, BDCODIGO, BDNOME) values (2, 1, 'MANUAL')");
    Executar("insert into TIMP_TESTE (BDCODEMP, BDCODIGO, BDNOME) values (2, 7, 'ANTES')");
    g.ClienteJaUsa = false;
    g.InicioExecucao();
    g.SetTabela("TIMP_TESTE");
    g.pMove("BDCODEMP", "2", false);
    g.pMove("BDCODIGO", "7", false);
    g.pMove("BDNOME", "IMPORTADO", false);
    g.pGrava(false, false);
    g.pGrava(false, true);
    // The count stays at 2 because code 7 is replaced through its key and code 1 is not touched.
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE where BDCODEMP = 2").AsInteger(), 2);
    EXPECT_EQ(Valor("select BDNOME from TIMP_TESTE where BDCODEMP = 2 and BDCODIGO = 1").AsString(), "MANUAL");
    EXPECT_EQ(Valor("select BDNOME from TIMP_TESTE where BDCODEMP = 2 and BDCODIGO = 7").AsString(), "IMPORTADO");
}

// A record of origin company 1 goes to its related destination: only once that company exists,
// but for the script that creates the companies, before it does.
TEST_F(GravadorTeste, EmpresaDestinoAindaNaoCriada) {
    // Relates company 1, branch 0 of the origin to destination 9, which is the pair the records
    // below carry as "1:0".
    Executar("insert into TEMPIMP (BDCODORI, BDMATORI, BDDESTINO) values ('1', '0', 9)");
    g.SetTabela("TIMP_TESTE");
    const auto wGrava = [&](int prCodigo) {
        g.pMove("BDCODEMP", "1:0", false);
        g.pMove("BDCODIGO", std::to_string(prCodigo), false);
        g.pGrava(false, false);
        g.pGrava(false, true);
    };
    // The script's name opens the message kept for each refused record.
    g.Script = "Teste";
    wGrava(1);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 0) << "company 9 does not exist";
    // Refused, and said why.
    EXPECT_EQ(g.RegistrosRecusados, 1);
    EXPECT_EQ(g.Recusados,
              (std::vector<std::string>{
                  "Teste: registro não gravado: a empresa 1 (filial 0) do outro sistema não está relacionada "
                  "a uma empresa cadastrada (dorva importar relacao)."}));
    // While this returns true the writer accepts a destination that is not registered yet, since
    // the script creating the companies writes before they exist.
    g.CriaEmpresas = [] { return true; };
    wGrava(2);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE where BDCODEMP = 9 and BDCODIGO = 2").AsInteger(), 1);
}

// The payroll's pay-item tables have no key of their own: the import matches on an item's
// calculation, so pay items are imported and importing them again replaces them.
TEST_F(GravadorTeste, VerbasDaFolhaTemChaveDeImportacao) {
    const struct {
        const char* Tabela;
        const char* Chave;
    } cTabelas[] = {
        {"KRHF_EMP_TVERBAFN", " matching (BDCODEMP,BDCODCOL,BDREFFN,BDCODVER)"},
        {"KRHF_EMP_TVERBATOMADOR", " matching (BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDCODVER)"},
        {"KRHF_EMP_TVERBA13", " matching (BDCODEMP,BDCODCOL,BDREF13,BDCODVER)"},
        {"KRHF_EMP_TVERBAA13", " matching (BDCODEMP,BDCODCOL,BDREFA13,BDCODVER)"},
        {"KRHF_EMP_TVERBAC13", " matching (BDCODEMP,BDCODCOL,BDREFC13,BDCODVER)"},
        {"KRHF_EMP_TVERBAAD", " matching (BDCODEMP,BDCODCOL,BDDATAAD,BDCODVER)"},
        {"KRHF_EMP_TVERBAFA", " matching (BDCODEMP,BDCODCOL,BDDATAFA,BDCODVER)"},
        {"KRHF_EMP_TVERBAFC", " matching (BDCODEMP,BDCODCOL,BDREFFN,BDREFFC,BDCODVER)"},
        {"KRHF_EMP_TVERBAFCTOMADOR", " matching (BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDREFFC,BDCODVER)"},
        {"KRHF_EMP_TVERBARFE", " matching (BDCODEMP,BDCODCOL,BDINIPERAQUISFE,BDCODFE,BDCODVER)"},
        {"KRHF_EMP_TVERBAFE", " matching (BDCODEMP,BDCODCOL,BDINIPERAQUISFE,BDCODFE,BDCODVER)"},
        {"KRHF_EMP_TVERBAINT", " matching (BDCODEMP,BDCODCOL,BDREFFN,BDCODCONTTI,BDCODVER)"},
        {"KRHF_EMP_TVERBATOMINT", " matching (BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDCODCONTTI,BDCODVER)"},
        {"KRHF_EMP_TVERBAFCINT", " matching (BDCODEMP,BDCODCOL,BDREFFN,BDREFFC,BDCODCONTTI,BDCODVER)"},
        {"KRHF_EMP_TVERBAFCTOMINT", " matching (BDCODEMP,BDCODCOL,BDORDEM,BDREFTOMADOR,BDREFFC,BDCODCONTTI,BDCODVER)"},
    };
    for (const auto& t : cTabelas) {
        g.SetTabela(t.Tabela);
        EXPECT_EQ(g.CamposChave(), t.Chave) << t.Tabela;
        // Every column of the key is one of the table's.
        TStringList wCampos;
        // The opening " matching (" takes 11 characters and the closing parenthesis one more,
        // hence the start at 11 and the 12 taken off the length. For " matching
        // (BDCODEMP,BDCODIGO)", 29 long, this leaves the 17 characters of the two names.
        wCampos.SetDelimitedText(std::string(t.Chave).substr(11, std::string(t.Chave).size() - 12), ',');
        for (const auto& c : wCampos) EXPECT_GE(g.wSLpMoveTypes.IndexOfName(c), 0) << t.Tabela << " " << c;
    }
    g.SetTabela("KRHF_EMP_TVERBAFN");
    // Imports the same two items twice, first with 100 and then with 250. Four records must end as
    // two rows, and a lowest value of 250 shows that both were replaced.
    for (const char* v : {"100", "250"}) {
        for (const char* c : {"10", "11"}) {
            g.pMove("BDCODEMP", "2", false);
            g.pMove("BDCODCOL", "1", false);
            g.pMove("BDREFFN", "202401", false);
            g.pMove("BDCODVER", c, false);
            g.pMove("BDVALVFN", v, false);
            g.pGrava(false, false);
        }
        g.pGrava(false, true);
    }
    EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TVERBAFN").AsInteger(), 2);
    EXPECT_EQ(Valor("select min(BDVALVFN) from KRHF_EMP_TVERBAFN").AsInteger(), 250);
}

TEST_F(GravadorTeste, LoteDeCopiaEm5000) {
    TStringList l;
    // Stops one short of the batch size of 5000: without the final flag the list is left as it is,
    // and the 5000th statement makes it run and empties it.
    for (int i = 1; i <= 4999; ++i)
        l.Add("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (9, " + std::to_string(i) + ");");
    UtilidadesImportacao::ExecutaScripts(l, false);
    EXPECT_EQ(l.Count(), 4999);
    l.Add("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (9, 5000);");
    UtilidadesImportacao::ExecutaScripts(l, false);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(Valor("select count(*) from TIMP_TESTE").AsInteger(), 5000);
    UtilidadesImportacao::ExecutaScripts(l, true);  // empty: nothing
    // Repeats a key inserted by the batch above, so the primary key refuses it.
    l.Add("insert into TIMP_TESTE (BDCODEMP, BDCODIGO) values (9, 1);");
    try {
        UtilidadesImportacao::ExecutaScripts(l, true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro em PumpDB (Log em PumpDB.txt): \r", 0), 0u);
    }
    // The failed statement stays in the list, as a failed queue does in the writer, and the error
    // is also logged to a file.
    EXPECT_EQ(l.Count(), 1);
    EXPECT_TRUE(std::filesystem::exists(FPrograma + "PumpDB.TXT"));
}

TEST(UtilidadesImportacao, ReferenciasETextos) {
    using namespace UtilidadesImportacao;
    // The third argument chooses between adding and subtracting, the fourth between years and
    // months. One month before 202401 crosses into the previous year as 202312, and two years
    // after 202312 is 202512. An empty reference gives 0.
    EXPECT_EQ(fIncOuDecAnoMes("202401", 1, false, false), 202312);
    EXPECT_EQ(fIncOuDecAnoMes("202312", 2, true, true), 202512);
    EXPECT_EQ(fIncOuDecAnoMes("", 1, false, true), 0);
    // The text is trimmed first, and a width of 2 does not cut the three letters left. The last
    // argument is a total width, so "12" in 5 gets three zeros, while the one before it is a
    // number of fill characters to add, so 2 appends "xx". The third argument chooses the left
    // side.
    EXPECT_EQ(fAddCaracteresDireitaOUEsquerda(" abc ", "0", true, 0, 2), "abc");
    EXPECT_EQ(fAddCaracteresDireitaOUEsquerda("12", "0", true, 0, 5), "00012");
    EXPECT_EQ(fAddCaracteresDireitaOUEsquerda("12", "x", false, 2, 0), "12xx");
    EXPECT_EQ(TiraEnter("a\r\nb"), "ab");
}
