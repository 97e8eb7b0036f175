// The data-access layer on a real embedded database: queries, typed reads, cursor,
// scripts, units of work, the reference context, cached updates and the pool.
#include <gtest/gtest.h>

#include <memory>

#include "BancoDAO.h"
#include "ModuloEnlace/uFormatadoresSQL.h"

namespace {

// The query gets no owner, so the unique_ptr alone frees it. A query created with an owner
// component is released by that owner, as in ConsultaDonaSeLiberaComODono, and must not be wrapped
// here as well.
std::unique_ptr<TSQLMGR> NovaConsulta() {
    return std::unique_ptr<TSQLMGR>(TSQLMGR::CreateMgr(nullptr));
}

// Counts through a query of its own, so the caller's open result and cursor position stay as they
// were. The argument is pasted unquoted after "from", so pass only fixed table names.
int Contar(const std::string& prTabela) {
    auto q = NovaConsulta();
    q->CommandText("select count(*) as N from " + prTabela, eaNone);
    return q->FN("N").AsInteger();
}

}  // namespace

using DAO = BancoDAO;

// The name has to survive twice: as a stored value and as a comparison in the where clause. Its
// apostrophe would end the SQL literal early if QuotedStr did not escape it, and the accented
// letters take more than one byte each in UTF-8.
TEST_F(DAO, NomeComApostrofoEAcentosVoltaIgual) {
    const std::string wNome = "D'Ávila São João";
    auto q = NovaConsulta();
    q->CommandText("insert into TPESSOA (BDCODIGO, BDNOME) values (1, " + QuotedStr(wNome) + ")", eaExecute);
    q->CommandText("select BDNOME from TPESSOA where BDNOME = " + QuotedStr(wNome), eaNone);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDNOME").AsString(), wNome);
    EXPECT_EQ(q->FieldByName("bdnome").AsString(), wNome) << "field names are found case-insensitively";
}

// Two rows are read in key order: code 7 has its columns filled in and code 8 has only the key.
// The checks before Next belong to the first, those after it to the second.
TEST_F(DAO, LeiturasTipadasENulos) {
    auto q = NovaConsulta();
    // BDATIVO receives the text 'TRUE' and BDFLAG a boolean literal, so AsBoolean is checked below
    // against both ways of storing a yes or no.
    q->CommandText(
        "insert into TPESSOA (BDCODIGO, BDNOME, BDSALARIO, BDNASC, BDHORA, BDATIVO, BDFLAG, BDTAXA, BDMEMO, BDSIGLA) "
        "values (7, 'Ana', 1234.5678, " +
            DataSQL(EncodeDate(1990, 2, 28)) +
            ", '2024-12-31 23:59:58', 'TRUE', true, "
            "0.125, 'texto longo', 'AB')",
        eaExecute);
    q->CommandText("insert into TPESSOA (BDCODIGO) values (8)", eaExecute);
    q->CommandText("select * from TPESSOA order by BDCODIGO", eaNone);
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FN("BDCODIGO").AsInteger(), 7);
    // The expected amount is built from text, so the rounding of a floating literal plays no part
    // in this exact comparison.
    EXPECT_EQ(q->FN("BDSALARIO").AsCurrency(), Currency::FromString("1234.5678"));
    EXPECT_EQ(q->FN("BDNASC").AsDateTime(), EncodeDate(1990, 2, 28));
    // A date and time is one number: whole days plus the fraction of the day. 23:59:58 is 86398 of
    // 86400 seconds, about 0.99998, added to the day's number. The comparison allows a few units
    // in the last place, because the sum and the engine's value may round differently.
    EXPECT_DOUBLE_EQ(q->FN("BDHORA").AsDateTime(), EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 58));
    EXPECT_TRUE(q->FN("BDATIVO").AsBoolean());
    EXPECT_TRUE(q->FN("BDFLAG").AsBoolean());
    // 0.125 is a power of two and is held exactly in binary, so a difference here would come from
    // the conversion and not from the literal.
    EXPECT_DOUBLE_EQ(q->FN("BDTAXA").AsFloat(), 0.125);
    EXPECT_EQ(q->FN("BDMEMO").AsString(), "texto longo");
    EXPECT_EQ(q->FN("BDSIGLA").AsString(), "AB") << "CHAR padding is trimmed";
    q->Next();
    EXPECT_TRUE(q->FN("BDNOME").IsNull());
    // A null amount reads as zero, a null text as empty and a null flag as false. Code that must
    // tell null from a stored zero or empty text has to ask IsNull.
    EXPECT_EQ(q->FN("BDSALARIO").AsCurrency(), Currency());
    EXPECT_EQ(q->FN("BDNOME").AsString(), "");
    EXPECT_FALSE(q->FN("BDFLAG").AsBoolean());
    // FindField answers nullptr for an unknown column, while FN throws. Probe with FindField when
    // a column may be absent.
    EXPECT_EQ(q->FindField("NAO_EXISTE"), nullptr);
    EXPECT_NE(q->FindField("BDTAXA"), nullptr);
    EXPECT_THROW(q->FN("NAO_EXISTE"), EDatabaseError);
}

// A query that finds no row still knows its columns, so FN does not throw and each field reads as
// null. Callers that skip the IsEmpty test get 0, empty text, date 0.0 and false.
TEST_F(DAO, LinhaAusenteLeComoNulo) {
    auto q = NovaConsulta();
    q->CommandText("select BDCODIGO, BDNOME, BDNASC, BDATIVO from TPESSOA where BDCODIGO = -1", eaNone);
    EXPECT_TRUE(q->IsEmpty());
    // Eof holds straight after opening an empty result, so a "while not Eof" loop runs zero times.
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->FN("BDCODIGO").IsNull());
    EXPECT_EQ(q->FN("BDCODIGO").AsInteger(), 0);
    EXPECT_EQ(q->FN("BDNOME").AsString(), "");
    EXPECT_EQ(q->FN("BDNASC").AsDateTime(), 0.0);
    EXPECT_FALSE(q->FN("BDATIVO").AsBoolean());
}

TEST_F(DAO, CursorPercorreEReposiciona) {
    TStringList s;
    for (int i = 1; i <= 5; ++i)
        s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (" + IntToStr(i) + ", 'P" + IntToStr(i) + "');");
    // An empty answer means the whole script was applied. The check is an ASSERT because the rest
    // of the test depends on these five rows.
    ASSERT_EQ(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    auto q = NovaConsulta();
    q->CommandText("select BDCODIGO, BDNOME from TPESSOA order by BDCODIGO", eaNone);
    EXPECT_EQ(q->GetCommandText(), "select BDCODIGO, BDNOME from TPESSOA order by BDCODIGO");
    // Record numbers start at 1: the last of five rows is number 5, and SetRecNo(3) further down
    // lands on P3.
    q->Last();
    EXPECT_EQ(q->GetRecNo(), 5);
    q->First();
    int wSoma = 0;
    // The sum is 15 (1+2+3+4+5) only if First really went back to the start after Last and Next
    // visits each row once.
    while (!q->Eof()) {
        wSoma += q->FN("BDCODIGO").AsInteger();
        q->Next();
    }
    EXPECT_EQ(wSoma, 15);
    q->SetRecNo(3);
    EXPECT_EQ(q->FN("BDNOME").AsString(), "P3");
    // A successful SearchKey also moves the cursor, which is why the code read next is 4. A miss
    // answers false.
    EXPECT_TRUE(q->SearchKey("BDNOME", {Variant("P4")}));
    EXPECT_EQ(q->FN("BDCODIGO").AsInteger(), 4);
    EXPECT_FALSE(q->SearchKey("BDNOME", {Variant("P9")}));
    q->Close();
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(q->FN("BDNOME").AsString(), "") << "a closed query reads as no row";
}

TEST_F(DAO, BuscaDaChaveMaisProxima) {
    // The highest order of worker 2: the first row at or after (2+1, 0), then one step back.
    TStringList s;
    // The missing worker 3 is what the test needs. The search for (3, 0) has no equal and stops at
    // (4, 1), and one step back is (2, 5), the highest order of worker 2.
    const int cLinhas[][2] = {{1, 1}, {2, 1}, {2, 2}, {2, 5}, {4, 1}};
    for (auto& l : cLinhas)
        s.Add("insert into TREF (BDCODEMP, BDREFEMP) values (" + IntToStr(l[0]) + ", " + IntToStr(l[1]) + ")");
    ASSERT_EQ(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    auto q = NovaConsulta();
    q->CommandText("select BDCODEMP, BDREFEMP from TREF", eaNone);
    // False means there was no exact match, yet the cursor has still moved to the nearest
    // following row, so the answer must not be read as "nothing found". The search for (2, 2) at
    // the end matches exactly and answers true.
    EXPECT_FALSE(q->SearchKeyPos("BDCODEMP;BDREFEMP", {Variant(3), Variant(0)}));
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 4);
    q->Prior();
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDREFEMP").AsInteger(), 5);
    EXPECT_TRUE(q->SearchKeyPos("BDCODEMP;BDREFEMP", {Variant(2), Variant(2)}));
}

// The third statement repeats key 1. Executa_Script reports that as returned text and does not
// throw, so a caller that ignores the result misses the failure.
TEST_F(DAO, ScriptComFalhaDesfazTudoEDevolveOTexto) {
    TStringList s;
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'um');");
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (2, 'dois');");
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (1, 'repetido');");
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME) values (3, 'tres');");
    const std::string wErro = TDAOFactory::Executa_Script(s, false, false, "", 0, false);
    EXPECT_NE(wErro.find("PRIMARY"), std::string::npos) << wErro;
    EXPECT_NE(wErro.find("'repetido'"), std::string::npos) << "the failing statement is named: " << wErro;
    EXPECT_EQ(Contar("TPESSOA"), 0) << "none of the earlier statements stays applied";
    // This entry point throws for the same script. It starts from an empty table again, since the
    // first run was undone, and so meets the same repeated key at the third statement.
    EXPECT_THROW(TDAOFactory::Executa_Script_ImportacaoConcorrentes(s), EDatabaseError);
}

TEST_F(DAO, ScriptComComandoDeVariasLinhasEPontoEVirgulaEmTexto) {
    TStringList s;
    // One item holds a line break, a semicolon and "--" inside a text literal, then a real comment
    // after the closing semicolon. Cutting at each semicolon or dropping text after each "--"
    // would break the literal, and the trailing comment must not make the script fail.
    s.Add("insert into TPESSOA (BDCODIGO, BDNOME)\n  values (1, 'a;b -- não é comentário');\n-- comentário de linha");
    s.Add("update TPESSOA set BDSIGLA = 'X' where BDCODIGO = 1;");
    s.Add("execute procedure SP_DOBRO(2);");  // a call that answers outputs
    ASSERT_EQ(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    auto q = NovaConsulta();
    q->CommandText("select BDNOME, BDSIGLA from TPESSOA", eaNone);
    EXPECT_EQ(q->FN("BDNOME").AsString(), "a;b -- não é comentário");
    EXPECT_EQ(q->FN("BDSIGLA").AsString(), "X");
}

TEST_F(DAO, ErroDoBancoSobeComAMensagem) {
    auto q = NovaConsulta();
    try {
        q->CommandText("select * from TABELA_INEXISTENTE", eaNone);
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("TABELA_INEXISTENTE"), std::string::npos) << e.what();
    }
    // With ShowException off the same error no longer reaches the caller as an exception. The
    // query is left closed, so such callers must test Active before they rely on a result.
    q->ShowException = false;
    EXPECT_NO_THROW(q->CommandText("select * from TABELA_INEXISTENTE", eaNone));
    EXPECT_FALSE(q->Active());
}

// Each TREF row gives a situation that holds from its year and month until the next row. Reference
// 202305 falls between 202301 and 202306 and reads ATIVA, 202306 already reads SUSPENSA, and
// 202212 comes before the first row, so no row is found and the field reads as empty text.
TEST_F(DAO, VisaoPorCompetencia) {
    TStringList s;
    s.Add("insert into TREF values (1, 202301, 'ATIVA');");
    s.Add("insert into TREF values (1, 202306, 'SUSPENSA');");
    s.Add("insert into TREF values (1, 202401, 'BAIXADA');");
    ASSERT_EQ(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
    struct {
        int Ref;
        const char* Esperada;
    } const cCasos[] = {{202301, "ATIVA"},    {202305, "ATIVA"},   {202306, "SUSPENSA"},
                        {202312, "SUSPENSA"}, {202402, "BAIXADA"}, {202212, ""}};
    auto q = NovaConsulta();
    for (const auto& c : cCasos) {
        // The reference has to be set before the query runs, because the SQL text itself carries
        // no month and only the session tells the view which one to use.
        q->SetCompentencia(c.Ref);
        q->CommandText("select BDSIT from VW_TREF where BDCODEMP = 1", eaNone);
        EXPECT_EQ(q->FN("BDSIT").AsString(), c.Esperada) << c.Ref;
    }
    // Looks at the session variable directly. The last case of the loop set 202212, so that value
    // must still be there.
    q->CommandText("select rdb$get_context('USER_SESSION', 'W_ANOMES') as W from rdb$database", eaNone);
    EXPECT_EQ(q->FN("W").AsString(), "202212");
    // Takes a full date and uses its month: 31 July 2023 becomes 202307, where the row of 202306
    // is still the one in force.
    q->SetCompenteciaUltDia(EncodeDate(2023, 7, 31));
    q->CommandText("select BDSIT from VW_TREF where BDCODEMP = 1", eaNone);
    EXPECT_EQ(q->FN("BDSIT").AsString(), "SUSPENSA");
}

TEST_F(DAO, UpdateOrInsertSelectFirstGeradorEProcedimento) {
    auto q = NovaConsulta();
    // Both rounds use key 10. The first inserts the row and the second finds it through "matching"
    // and updates it, so one row named "segundo" remains.
    for (const char* nome : {"primeiro", "segundo"})
        q->CommandText(
            "update or insert into TPESSOA (BDCODIGO, BDNOME) values (10, " + QuotedStr(nome) + ") matching (BDCODIGO)",
            eaExecute);
    EXPECT_EQ(Contar("TPESSOA"), 1);
    q->CommandText("insert into TPESSOA (BDCODIGO, BDNOME) values (11, 'outro')", eaExecute);
    q->CommandText("select first 1 BDNOME from TPESSOA order by BDCODIGO", eaNone);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDNOME").AsString(), "segundo");
    // A generator is not rolled back with a transaction, so its current value depends on what ran
    // before. The test therefore compares two successive values and expects no fixed number.
    q->CommandText("select gen_id(GEN_TESTE, 1) as G from rdb$database", eaNone);
    const int64_t g1 = q->FN("G").AsLargeInt();
    q->CommandText("select gen_id(GEN_TESTE, 1) as G from rdb$database", eaNone);
    EXPECT_EQ(q->FN("G").AsLargeInt(), g1 + 1);
    // Called through a select, the procedure answers one row for each number up to its argument.
    // For 3 the last row carries 6, twice 3, and the text v3.
    q->CommandText("select VALOR, TEXTO from SP_DOBRO(3)", eaNone);
    ASSERT_EQ(q->RecordCount(), 3);
    q->Last();
    EXPECT_EQ(q->FN("VALOR").AsInteger(), 6);
    EXPECT_EQ(q->FN("TEXTO").AsString(), "v3");
    q->CommandText("execute procedure SP_DOBRO(1)", eaNone);
    EXPECT_EQ(q->FN("VALOR").AsInteger(), 2) << "an executable call answers its outputs as one row";
}

// Leaving the scope without Confirmar undoes the unit. The query was created before either unit
// and still writes inside them, so what counts is the unit open when a statement runs.
TEST_F(DAO, UnidadeDeTrabalhoConfirmaOuDesfaz) {
    auto q = NovaConsulta();
    {
        TUnidadeTrabalho u;
        q->CommandText("insert into TLOG values ('a')", eaExecute);
        q->CommandText("insert into TLOG values ('b')", eaExecute);
        EXPECT_EQ(Contar("TLOG"), 2) << "the unit sees its own writes";
    }
    EXPECT_EQ(Contar("TLOG"), 0) << "a unit left without commit is undone";
    {
        TUnidadeTrabalho u;
        q->CommandText("insert into TLOG values ('c')", eaExecute);
        TStringList s;
        s.Add("insert into TLOG values ('d');");
        // TLOG takes a single value, so this statement fails. The script's own 'd' goes with it,
        // while 'c', written by the unit before the script, stays and is confirmed below.
        s.Add("insert into TLOG values (null, 1);");
        EXPECT_NE(TDAOFactory::Executa_Script(s, false, false, "", 0, false), "");
        u.Confirmar();
    }
    auto r = NovaConsulta();
    r->CommandText("select BDLINHA from TLOG", eaNone);
    ASSERT_EQ(r->RecordCount(), 1) << "a failed script inside a unit undoes only itself";
    EXPECT_EQ(r->FN("BDLINHA").AsString(), "c");
}

// A unit's transaction starts at its first statement that may write: a unit that only read
// commits nothing, and a query that turns out to write runs inside the unit, undone with it.
TEST_F(DAO, UnidadeSoDeLeiturasNaoAbreTransacao) {
    auto q = NovaConsulta();
    // The procedure is called through a select but inserts a row, so its SQL looks like a read. It
    // is created before the counter is sampled, which keeps its own transaction out of the
    // comparison.
    q->CommandText(
        "create or alter procedure SP_GRAVA_LOG returns (X integer) as begin insert into TLOG values ('p'); X = 1; "
        "suspend; end",
        eaExecute);
    // Takes read transactions off the total, leaving those that may write. The figures accumulate,
    // so the test compares them with a starting value.
    auto escritas = [] {
        const TContadoresBanco c = TConexaoQDR::Contadores();
        return c.Transacoes - c.TransacoesLeitura;
    };
    const uint64_t wAntes = escritas();
    {
        TUnidadeTrabalho u;
        q->CommandText("select count(*) as N from TLOG", eaNone);
        q->CommandText("select VALOR from SP_DOBRO(2)", eaNone);
        u.Confirmar();
    }
    EXPECT_EQ(escritas(), wAntes) << "a unit that only read starts no transaction";
    {
        TUnidadeTrabalho u;
        q->CommandText("select X from SP_GRAVA_LOG", eaNone);
        EXPECT_EQ(q->FN("X").AsInteger(), 1);
        q->CommandText("select count(*) as N from TLOG", eaNone);
        EXPECT_EQ(q->FN("N").AsInteger(), 1) << "the unit sees what its query wrote";
    }
    EXPECT_EQ(Contar("TLOG"), 0) << "the query that wrote is undone with its unit";
    {
        TUnidadeTrabalho u;
        // This first read happens before the unit has a transaction of its own. After the insert,
        // the same query text must run inside the unit's transaction, or it would miss the
        // uncommitted row and answer 0.
        q->CommandText("select count(*) as N from TLOG", eaNone);
        q->CommandText("insert into TLOG values ('a')", eaExecute);
        q->CommandText("select count(*) as N from TLOG", eaNone);
        EXPECT_EQ(q->FN("N").AsInteger(), 1) << "a read after the first write is the unit's";
        u.Confirmar();
    }
    EXPECT_EQ(Contar("TLOG"), 1);
    // The Contar calls between the units are reads and must add nothing to this figure.
    EXPECT_EQ(escritas(), wAntes + 2) << "one for the unit whose query wrote, one for the unit that wrote";
}

TEST_F(DAO, ParametrosEBlobBinario) {
    std::string wBinario;
    // 70000 bytes exceed the 65535 that fit in one blob segment, so writing and reading must both
    // work in pieces. The pattern includes every byte value, zero among them, so stopping at a
    // zero byte or converting characters would show up.
    for (int i = 0; i < 70000; ++i) wBinario += static_cast<char>(i % 256);
    auto q = NovaConsulta();
    // Values are bound to the question marks in order and never become part of the SQL text, so
    // O'Neil is passed without quoting. FromDate marks the number as a date.
    q->CommandTextParams(
        "insert into TPESSOA (BDCODIGO, BDNOME, BDSALARIO, BDNASC, BDBIN, BDFLAG) values (?, ?, ?, ?, ?, ?)",
        {Variant(1), Variant("O'Neil"), Variant(Currency::FromString("10.5")),
         Variant::FromDate(EncodeDate(2000, 1, 2)), Variant(wBinario), Variant(true)},
        eaExecute);
    EXPECT_EQ(q->LinhasAfetadas(), 1);
    q->CommandTextParams("select * from TPESSOA where BDNOME = ?", {Variant("O'Neil")}, eaNone);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDBIN").AsString(), wBinario);
    EXPECT_EQ(q->FN("BDSALARIO").AsCurrency(), Currency::FromString("10.5"));
    EXPECT_EQ(q->FN("BDNASC").AsDateTime(), EncodeDate(2000, 1, 2));
    EXPECT_TRUE(q->FN("BDFLAG").AsBoolean());
}

// Append, Edit and Delete change rows in memory, Post closes each row's edit, and CommitRetanning
// writes the pending changes to the table. Contar reads through another query, so it sees only
// what was applied.
TEST_F(DAO, AlteracoesEmMemoriaAplicadasNaTabela) {
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Criar<TDAOFactory>(nullptr, "dmQDR", "tbTPESSOA", "TPESSOA", dtFireBird, tpTable, ""));
    t->CheckAbreDataSetInicial();
    EXPECT_TRUE(t->IsEmpty());
    for (int i = 1; i <= 3; ++i) {
        t->Append();
        t->FN("BDCODIGO").SetValue(Variant(i));
        t->FN("BDNOME").SetValue(Variant("N" + IntToStr(i)));
        t->Post();
    }
    t->CommitRetanning();
    EXPECT_EQ(Contar("TPESSOA"), 3);
    // Reopened in key order so that record numbers 2 and 3 are also codes 2 and 3, the rows edited
    // and deleted next.
    t->CommandText("select * from TPESSOA order by BDCODIGO", eaNone);
    t->SetRecNo(2);
    t->Edit();
    t->FN("BDNOME").SetValue(Variant("alterado"));
    t->Post();
    t->SetRecNo(3);
    t->Delete();
    t->CommitRetanning();
    auto q = NovaConsulta();
    q->CommandText("select BDCODIGO, BDNOME from TPESSOA order by BDCODIGO", eaNone);
    ASSERT_EQ(q->RecordCount(), 2);
    q->Next();
    EXPECT_EQ(q->FN("BDNOME").AsString(), "alterado");
    // A failing row undoes the whole apply.
    t->CommandText("select * from TPESSOA where 1 = 0", eaNone);
    t->Append();
    t->FN("BDCODIGO").SetValue(Variant(50));
    t->Post();
    t->Append();
    t->FN("BDCODIGO").SetValue(Variant(1));  // duplicate key
    t->Post();
    EXPECT_THROW(t->CommitRetanning(), EDatabaseError);
    // Codes 1 and 2 remain. A count of 3 would mean that row 50, valid by itself, was kept
    // although the row after it failed.
    EXPECT_EQ(Contar("TPESSOA"), 2);
}

TEST_F(DAO, PoolDevolveEReusaConsultas) {
    // Earlier tests may have left queries in the pool, so the count is compared with this starting
    // value.
    const int wAntes = TSQLMGR::QuantidadeNoPool();
    TSQLMGR* a = nullptr;
    {
        TSQLMGRPool q;
        a = q.get();
        // A reference is set on purpose, so the later check for 0 shows that the pool clears it. A
        // leftover month would silently change what the next borrower reads from views that depend
        // on it.
        q->SetCompentencia(202001);
        q->CommandText("select 1 as UM from rdb$database", eaNone);
        EXPECT_EQ(q->FN("UM").AsInteger(), 1);
    }
    EXPECT_EQ(TSQLMGR::QuantidadeNoPool(), wAntes + 1);
    // Taken by hand, without the TSQLMGRPool wrapper, so it must also be given back by hand at the
    // end of the test.
    TSQLMGR* b = TSQLMGR::getSQLMgr_do_Pool();
    EXPECT_EQ(b, a) << "the returned query is handed out again";
    EXPECT_FALSE(b->Active()) << "and it comes back closed";
    EXPECT_EQ(b->GetCompentencia(), 0);
    TSQLMGR::devolveSQLMgr_Pool(b);
}

// The owner lives on the stack and frees the query when it goes out of scope. Deleting q here as
// well would free it twice.
TEST_F(DAO, ConsultaDonaSeLiberaComODono) {
    TComponent wDono(nullptr);
    TSQLMGR* q = TSQLMGR::CreateMgr(&wDono);
    q->CommandText("select 1 as UM from rdb$database", eaNone);
    EXPECT_EQ(wDono.ComponentCount(), 1);
}
