// Source pumping: Paradox tables written here with pxlib for every field kind, and delimited
// files, copied into tables of the database.
// pxlib declares its functions without C linkage.
extern "C" {
#include <paradox.h>
#include <signal.h>
}

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BancoTeste.h"
#include "QDRPackagesComponents/uInterrupcao.h"
#include "VCL/uRestaura.h"
#include "uPumpDB.h"

namespace {

namespace fs = std::filesystem;

// One row of the table EscreveTabela writes. Memo and Momento come last and have defaults, so a
// row such as MARIA's can leave them out.
struct TRegistroFixture {
    const char* Texto;
    int Curto;
    int Longo;
    int Logico;  // -1 null
    double Numero;
    double Moeda;
    long Data;  // pxlib day number, 0 for none
    const char* Memo = "";
    double Momento = 0;  // pxlib milliseconds since 1.1.0001, 0 for none
};

// A Paradox table (texts given in Windows-1252, as the older systems write them) with one field of each kind
// the pumping copies; its memo texts go to the .MB file beside it.
void EscreveTabela(const std::string& prArquivo, const std::vector<TRegistroFixture>& prRegistros) {
    pxdoc_t* d = PX_new();
    const int n = 10;
    // pxlib keeps this array and the names in it and releases them with the document. That is why
    // both come from the document's own allocator and are not freed here.
    pxfield_t* f = static_cast<pxfield_t*>(d->malloc(d, n * sizeof(pxfield_t), "campos"));
    // nomes, tipos and tam are parallel arrays of n entries: position i of each describes field i.
    // A new field needs an entry in all three, a new n and its own offset in the record below.
    const char* nomes[] = {"BDNOME",  "BDCURTO", "BDLONGO", "BDATIVO",   "BDNUMERO",
                           "BDVALOR", "BDDATA",  "BDOBS",   "BDMOMENTO", "BDSEQ"};
    const char tipos[] = {pxfAlpha,    pxfShort, pxfLong,     pxfLogical,   pxfNumber,
                          pxfCurrency, pxfDate,  pxfMemoBLOb, pxfTimestamp, pxfAutoInc};
    // The offsets used below are the running sums of these lengths: 0, 20, 22, 26, 27, 35, 43, 47,
    // 58 and 66, for a record of 70 bytes. Changing one length moves the fields after it.
    const int tam[] = {20, 2, 4, 1, 8, 8, 4, 11, 8, 4};
    for (int i = 0; i < n; ++i) {
        f[i].px_fname = PX_strdup(d, nomes[i]);
        f[i].px_ftype = tipos[i];
        f[i].px_flen = tam[i];
        f[i].px_fdc = 0;
    }
    ASSERT_EQ(PX_create_file(d, f, n, prArquivo.c_str(), pxfFileTypNonIndexDB), 0);
    // The header structure is filled by PX_create_file, so the code page is set after it and
    // before the records. It declares how the bytes of the texts are to be read.
    d->px_head->px_doscodepage = 1252;
    // Drops the last three characters, so TFUNCION.DB gives TFUNCION.MB. The path therefore has to
    // end in a dot and two letters.
    const std::string wMemo = prArquivo.substr(0, prArquivo.size() - 3) + ".MB";
    ASSERT_EQ(PX_set_blob_file(d, wMemo.c_str()), 0);  // pxlib writes it well (its reader of it is not used)
    std::vector<char> r(static_cast<size_t>(PX_get_recordsize(d)));
    int wSeq = 0;
    for (const TRegistroFixture& x : prRegistros) {
        // The buffer is shared by all rows, and a field of zero bytes is a null in Paradox.
        // Clearing it makes the fields skipped below null; otherwise MARIA, who has no date, would
        // get the one of the row before.
        std::fill(r.begin(), r.end(), 0);
        char* p = r.data();
        PX_put_data_alpha(d, p, 20, const_cast<char*>(x.Texto));
        PX_put_data_short(d, p + 20, 2, static_cast<short>(x.Curto));
        PX_put_data_long(d, p + 22, 4, x.Longo);
        // -1 writes nothing, which leaves the byte at zero and the logical null. 0 is written as a
        // real FALSE.
        if (x.Logico >= 0) PX_put_data_byte(d, p + 26, 1, static_cast<char>(x.Logico));
        // Numero and Moeda are written without a condition, so a 0 here is stored as the value
        // zero and not as null, unlike the date and the timestamp.
        PX_put_data_double(d, p + 27, 8, x.Numero);
        PX_put_data_double(d, p + 35, 8, x.Moeda);
        if (x.Data > 0) PX_put_data_long(d, p + 43, 4, static_cast<int>(x.Data));
        // The text itself goes to the .MB file and the 11 bytes of the record hold the reference
        // to it. An empty memo stays null.
        if (*x.Memo) PX_put_data_blob(d, p + 47, 11, const_cast<char*>(x.Memo), static_cast<int>(std::strlen(x.Memo)));
        if (x.Momento > 0) PX_put_data_double(d, p + 58, 8, x.Momento);
        // The autoincrement value is put in by hand, counting from 1 in the order of the rows; the
        // tests expect 1 for the first.
        PX_put_data_long(d, p + 66, 4, ++wSeq);
        PX_put_record(d, p);
    }
    // PX_close finishes the file and PX_delete then frees the document. Both come before the
    // return, so the caller can open the table at once.
    PX_close(d);
    PX_delete(d);
}

// A table of one field of the given kind and no records.
void EscreveTabelaDeUmCampo(const std::string& prArquivo, const char* prNome, char prTipo, int prTamanho) {
    pxdoc_t* d = PX_new();
    pxfield_t* f = static_cast<pxfield_t*>(d->malloc(d, sizeof(pxfield_t), "campos"));
    f[0].px_fname = PX_strdup(d, prNome);
    f[0].px_ftype = prTipo;
    f[0].px_flen = prTamanho;
    f[0].px_fdc = 0;
    // With no record written, the file is little more than a header. That is enough for the tests
    // that check how the field structure is judged.
    ASSERT_EQ(PX_create_file(d, f, 1, prArquivo.c_str(), pxfFileTypNonIndexDB), 0);
    PX_close(d);
    PX_delete(d);
}

// A pay table of one integer field BDVERBA holding prVerbas.
void EscreveVerbas(const std::string& prArquivo, const std::vector<int>& prVerbas) {
    pxdoc_t* d = PX_new();
    pxfield_t* f = static_cast<pxfield_t*>(d->malloc(d, sizeof(pxfield_t), "campos"));
    f[0].px_fname = PX_strdup(d, "BDVERBA");
    f[0].px_ftype = pxfLong;
    f[0].px_flen = 4;
    f[0].px_fdc = 0;
    ASSERT_EQ(PX_create_file(d, f, 1, prArquivo.c_str(), pxfFileTypNonIndexDB), 0);
    // One field of 4 bytes is the whole record. PX_put_data_long overwrites all of it for each
    // value, so nothing needs clearing between records.
    char r[4];
    for (int v : prVerbas) {
        PX_put_data_long(d, r, 4, v);
        PX_put_record(d, r);
    }
    PX_close(d);
    PX_delete(d);
}

// Turns a calendar date into the day number Paradox stores, where 0001-01-01 is day 1. Its serial
// day is 1721426, and 1721426 - 1721425 = 1; in the same way 2024-01-02 gives 738887.
long Dia(int a, int m, int d) {
    return PX_GregorianToSdn(a, m, d) - 1721425;
}

// Each test writes its source files into a folder of its own, pumps them with FPump and checks the
// result by querying the database, columns included. FPump lives for one test, so what it
// remembers of the tables already pumped in the script does not pass to the next.
class PumpDB : public TesteComBanco {
protected:
    void SetUp() override {
        TesteComBanco::SetUp();
        // The address of the fixture in the name keeps apart the folders of fixtures alive at the
        // same time.
        FPasta = PastaTemporaria() + "/fontes_" + std::to_string(reinterpret_cast<uintptr_t>(this));
        fs::create_directories(FPasta);
    }
    void TearDown() override {
        fs::remove_all(FPasta);
        TesteComBanco::TearDown();
    }
    // Writes the table and returns its path, ready for PumpDB. Calling it again with the same name
    // replaces the file, which is how a changed source is imitated.
    std::string Tabela(const std::string& prNome, const std::vector<TRegistroFixture>& prRegistros) {
        const std::string a = FPasta + "/" + prNome;
        EscreveTabela(a, prRegistros);
        return a;
    }
    // Spells the type of a column from the Firebird system tables. Scale is stored negative there,
    // so -4 with precision 15 reads NUMERIC(15,4); type 8 is a plain INTEGER when its subtype is
    // 0. A type not listed comes out as its bare code. Names are compared as stored, in capitals.
    std::string TipoColuna(const std::string& t, const std::string& c) {
        return Valor(
                   "select trim(case f.rdb$field_type when 37 then 'VARCHAR(' || f.rdb$character_length || ')' "
                   "when 8 then iif(f.rdb$field_sub_type = 0, 'INTEGER', 'NUMERIC(' || f.rdb$field_precision || ',' "
                   "|| (-f.rdb$field_scale) || ')') when 12 then 'DATE' when 16 then 'NUMERIC(' || "
                   "f.rdb$field_precision || ',' || (-f.rdb$field_scale) || ')' else f.rdb$field_type end) from "
                   "rdb$relation_fields r join rdb$fields f on f.rdb$field_name = r.rdb$field_source where "
                   "r.rdb$relation_name = ? and r.rdb$field_name = ?",
                   {Variant(t), Variant(c)})
            .AsString();
    }
    std::string FPasta;
    TPumpDB FPump;
};

// The rows hold the edge cases: accents in Windows-1252, a memo with a line break, a NaN, an
// amount too long for its column, a blank name, a null logical and missing dates. BDCURTO (7, -3,
// 0) and BDLONGO (123456, 0, 42) are distinct, so the tests use them to pick a row.
const std::vector<TRegistroFixture> cTres = {
    {"JOS\xC9 D'\xC1VILA", 7, 123456, 1, 1.5, 1234.5678, Dia(2024, 3, 15), "Linha 1\r\nLinha 2 \xE7", 0},
    {"MARIA", -3, 0, 0, std::nan(""), 1234567890123456.5, 0},
    {"  ", 0, 42, -1, 0, 0, Dia(1999, 12, 31), "", Dia(2024, 1, 2) * 86400000.0 + 3600000.0},
};

TEST_F(PumpDB, CadaTipoDeCampoNaColunaCertaEComOValorCerto) {
    const std::string a = Tabela("TFUNCION.DB", cTres);
    FPump.PumpDB(a, "", false);
    EXPECT_EQ(TipoColuna("TFUNCION", "BDNOME"), "VARCHAR(20)");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDCURTO"), "INTEGER");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDLONGO"), "INTEGER");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDATIVO"), "VARCHAR(5)");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDVALOR"), "NUMERIC(15,4)");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDDATA"), "DATE");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDOBS"), "VARCHAR(4000)");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDMOMENTO"), "DATE");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDSEQ"), "INTEGER");
    EXPECT_EQ(Valor("select count(*) from TFUNCION").AsInteger(), 3);
    // Descending BDCURTO gives 7, 0, -3: JOSÉ, the blank name, MARIA. Hence the two Next calls
    // before MARIA is checked.
    auto q = Consulta("select * from TFUNCION order by BDCURTO desc");
    EXPECT_EQ(q->FN("BDNOME").AsString(), "JOSÉ D'ÁVILA");
    // The carriage return and line feed inside the memo are dropped with nothing in their place,
    // which joins "Linha 1" and "Linha 2".
    EXPECT_EQ(q->FN("BDOBS").AsString(), "Linha 1Linha 2 ç");
    EXPECT_EQ(q->FN("BDSEQ").AsInteger(), 1);
    EXPECT_EQ(q->FN("BDATIVO").AsString(), "TRUE");
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency::FromString("1234.5678"));
    EXPECT_EQ(q->FN("BDDATA").AsDateTime(), EncodeDate(2024, 3, 15));
    q->Next();
    q->Next();
    EXPECT_EQ(q->FN("BDNOME").AsString(), "MARIA");
    EXPECT_EQ(q->FN("BDATIVO").AsString(), "FALSE");
    EXPECT_EQ(q->FN("BDNUMERO").AsCurrency(), Currency());                  // NaN
    // NUMERIC(15,4) has no room for 1234567890123456.5. The copy goes on and what is kept is the
    // fraction, 0.5.
    EXPECT_EQ(q->FN("BDVALOR").AsCurrency(), Currency::FromString("0.5"));  // 16 digits before the point
    EXPECT_TRUE(q->FN("BDDATA").IsNull());                                  // zero date
    // The count is asked for by the path of the source file, not by the name of the table.
    EXPECT_EQ(FPump.Convertidos(a), 3);
}

// Through the external file where the server allows it, else by insert statements: the same rows.
TEST_F(PumpDB, ModoArquivoExternoDaAsMesmasLinhas) {
    // The last argument asks for the external file. Whether the server permits one depends on its
    // configuration, so the checks below hold for either way of copying.
    FPump.PumpDB(Tabela("TFUNCION.DB", cTres), "", true);
    EXPECT_EQ(Valor("select count(*) from TFUNCION").AsInteger(), 3);
    EXPECT_EQ(Valor("select BDNOME from TFUNCION where BDCURTO = 7").AsString(), "JOSÉ D'ÁVILA");
    EXPECT_EQ(Valor("select BDVALOR from TFUNCION where BDCURTO = 7").AsCurrency(), Currency::FromString("1234.5678"));
    EXPECT_TRUE(Valor("select BDDATA from TFUNCION where BDCURTO = -3").IsNull());
    EXPECT_EQ(Valor("select BDATIVO from TFUNCION where BDCURTO = -3").AsString(), "FALSE");
    // Where the external table was made, the rows carry their sequence.
    if (Valor("select count(*) from rdb$relations where rdb$relation_name = 'TFUNCIONCSV'").AsInteger() == 1) {
        EXPECT_EQ(Valor("select list(XXSEQ, ',') from (select XXSEQ from TFUNCION order by XXSEQ)").AsString(),
                  "1,2,3");
        // Both ways pass the test, so the one really used is noted in the test report.
        RecordProperty("copia", "arquivo externo");
    } else {
        RecordProperty("copia", "insert");
    }
}

// A stop asked while a source is copied ends the copy at one of its next records with
// EInterrupcao, in either mode and for a delimited file: the batch under way is not kept.
TEST_F(PumpDB, ParadaNoMeioDaCopiaDesfazOLote) {
    // The stop request is shared state outside the fixture. Clearing it on leaving, even after a
    // failure, keeps it from ending the copies of later tests.
    const TAoSair wLimpa([] { Interrupcao::Limpar(); });
    std::vector<TRegistroFixture> wMuitos;
    // 300 rows made by repeating the three fixture rows, enough for the copy to be still under way
    // when the stop is noticed.
    for (int i = 0; i < 300; ++i) wMuitos.push_back(cTres[i % 3]);
    std::string wCSV;
    for (int i = 0; i < 300; ++i) wCSV += "a" + std::to_string(i) + ";b\n";
    std::ofstream(FPasta + "/LINHAS.csv") << wCSV;
    const struct {
        // Copiar is held as a function so that the source is written and pumped only when its case
        // runs, after the stop has been prepared.
        const char* Id;
        std::function<void()> Copiar;
        const char* Tabela;
    } cCasos[] = {
        {"insercoes", [&] { FPump.PumpDB(Tabela("TMUITOS.DB", wMuitos), "", false); }, "TMUITOS"},
        {"arquivo_externo", [&] { FPump.PumpDB(Tabela("TEXTERNO.DB", wMuitos), "", true); }, "TEXTERNO"},
        {"delimitado", [&] { FPump.PumpCSV(FPasta + "/LINHAS.csv", ";"); }, "LINHAS"},
    };
    for (const auto& c : cCasos) {
        // The case before leaves its request set; without this the next copy would end for the
        // wrong reason.
        Interrupcao::Limpar();
        // The first records go by before the stop (the insert mode tells each one).
        int wVistos = 0;
        // Asks for the stop at the tenth call and not again. It is set anew in each round because
        // it refers to that round's counter.
        FPump.AoProgredir = [&](const std::string&, int, int) {
            if (++wVistos == 10) Interrupcao::Pedir(SIGINT);
        };
        // The other two ways do not depend on the progress calls: their request is already pending
        // when the copy starts.
        if (std::string(c.Id) != "insercoes") Interrupcao::Pedir(SIGINT);
        EXPECT_THROW(c.Copiar(), EInterrupcao) << c.Id;
        // The table may have been created before the stop or not, and both are accepted. If it is
        // there, it has to be empty.
        const bool wExiste =
            Valor("select count(*) from rdb$relations where rdb$relation_name = ?", {Variant(c.Tabela)}).AsInteger() ==
            1;
        if (wExiste) {
            EXPECT_EQ(Valor(std::string("select count(*) from ") + c.Tabela).AsInteger(), 0) << c.Id;
        }
    }
}

TEST_F(PumpDB, MomentoViraData) {
    FPump.PumpDB(Tabela("TFUNCION.DB", cTres), "", false);
    // The fixture's moment is 01:00 on 2024-01-02, that is 738887 * 86400000 + 3600000
    // milliseconds. The column is a DATE, so the hour is lost. The row with BDLONGO 0 has no
    // moment and gives null.
    EXPECT_EQ(Valor("select BDMOMENTO from TFUNCION where BDLONGO = 42").AsDateTime(), EncodeDate(2024, 1, 2));
    EXPECT_TRUE(Valor("select BDMOMENTO from TFUNCION where BDLONGO = 0").IsNull());
}

TEST_F(PumpDB, TipoDeCampoNaoTratadoFalhaSemCriarTabela) {
    const std::string a = FPasta + "/THORAS.DB";
    EscreveTabelaDeUmCampo(a, "BDHORA", pxfTime, 4);
    try {
        FPump.PumpDB(a, "", false);
        // Reached only if PumpDB returns normally; without it a copy that raised nothing would
        // pass unnoticed.
        ADD_FAILURE() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "PumpDB: BDHORA contém um tipo de dado não especificado.");
    }
    // The field kinds are checked before anything is created, so a refused source leaves no empty
    // table behind.
    EXPECT_EQ(Valor("select count(*) from rdb$relations where rdb$relation_name = 'THORAS'").AsInteger(), 0);
}

TEST_F(PumpDB, EstruturaMinimaDosArquivosContabeis) {
    const std::string a = FPasta + "/TPLA0000001.DB";
    // A lone integer field is copied without trouble under other names, IMPFOL for one. The
    // refusal here comes from the structure demanded of a file with this name, not from the kind
    // of field.
    EscreveTabelaDeUmCampo(a, "BDCONTA", pxfLong, 4);
    EXPECT_THROW(FPump.PumpDB(a, "", false), Exception);
}

TEST_F(PumpDB, PrimeiroEsvaziaOsSeguintesAcrescentam) {
    const std::string a = Tabela("TFUNCION.DB", cTres);
    FPump.PumpDB(a, "", false);
    const std::string b = Tabela("TOUTRO.DB", {cTres[0]});
    // Emptying goes by the destination table, not by the source file: TFUNCION has already been
    // filled in this script, so another file adds its row, 3 + 1 = 4.
    FPump.PumpDB(b, "TFUNCION", false);
    EXPECT_EQ(Valor("select count(*) from TFUNCION").AsInteger(), 4);
    // A new script forgets which tables were filled, so the next copy empties TFUNCION first and 1
    // row is left instead of 5.
    FPump.NovoScript();
    FPump.PumpDB(Tabela("TTERCEIRO.DB", {cTres[1]}), "TFUNCION", false);
    EXPECT_EQ(Valor("select count(*) from TFUNCION").AsInteger(), 1);
}

TEST_F(PumpDB, TabelaExistenteGanhaColunasEAlarga) {
    Executar("create table TFUNCION (BDNOME varchar(10), BDATIVO varchar(4))");
    // Marks the hand-made table as a copy that belongs to the pumping. The test with TBANCOS shows
    // a table of the product being refused.
    Executar("comment on table TFUNCION is 'Cópia de fonte da importação'");
    FPump.PumpDB(Tabela("TFUNCION.DB", cTres), "", false);
    EXPECT_EQ(TipoColuna("TFUNCION", "BDNOME"), "VARCHAR(20)");
    // FALSE has five letters and would not fit in varchar(4), so the column has to widen before
    // the rows go in.
    EXPECT_EQ(TipoColuna("TFUNCION", "BDATIVO"), "VARCHAR(5)");
    EXPECT_EQ(TipoColuna("TFUNCION", "BDDATA"), "DATE");
    EXPECT_EQ(Valor("select count(*) from TFUNCION where BDATIVO = 'FALSE'").AsInteger(), 1);
}

TEST_F(PumpDB, RepumparOMesmoArquivoSoTocaAsSuasLinhas) {
    const std::string a = Tabela("IMPFOL.DB", cTres);
    // Adds a column with a fixed value to the rows copied from here on. The source has no company
    // field, so this is what tells the rows of company 1 from those of company 2.
    FPump.SetValor({"BDCODEMP", "INTEGER", "1"});
    FPump.PumpDB(a, "", false);
    FPump.SetValor({"BDCODEMP", "INTEGER", "2"});
    FPump.PumpDB(Tabela("IMPFOL2.DB", {cTres[0]}), "IMPFOL", false);
    // Same file, same count: nothing to do.
    FPump.SetValor({"BDCODEMP", "INTEGER", "1"});
    FPump.PumpDB(a, "", false);
    // 3 rows of company 1 and 1 of company 2: pumping the unchanged file again neither doubled its
    // rows nor emptied the table.
    EXPECT_EQ(Valor("select count(*) from IMPFOL").AsInteger(), 4);
    // The file changed: its rows go and come back, company 2's stay.
    Tabela("IMPFOL.DB", {cTres[0], cTres[1]});
    FPump.SetValor({"BDCODEMP", "INTEGER", "1"});
    Executar("delete from IMPFOL where BDCURTO = 0 and BDCODEMP = 1");
    FPump.PumpDB(a, "", false);
    EXPECT_EQ(Valor("select count(*) from IMPFOL where BDCODEMP = 1").AsInteger(), 2);
    EXPECT_EQ(Valor("select count(*) from IMPFOL where BDCODEMP = 2").AsInteger(), 1);
}

// A copy that exists with every field is filled again only for a related company (folder
// emp0001 here; the shared folder, company 0, always), with the customisation box, or when it
// lacks a column; never from an empty file.
TEST_F(PumpDB, CopiaCompletaSoRecebeEmpresaRelacionada) {
    enum TAntes { Nenhuma, Completa, SemColuna };
    struct TCaso {
        const char* Nome;
        TAntes Antes;
        const char* Pasta;
        bool Marcada;
        bool Vazio;
        bool Copiado;
        int Linhas;  // rows of the copy afterwards
    };
    // Where a complete copy exists and the file is accepted, its 3 rows join the 3 already there
    // and make 6. With a missing column the row ANTES goes away and 3 are left, because that is
    // the first pumping of the table in the script.
    const TCaso cCasos[] = {
        {"tabela nova", Nenhuma, "emp0002", false, false, true, 3},
        {"coluna nova", SemColuna, "emp0002", false, false, true, 3},
        {"empresa sem relacao", Completa, "emp0002", false, false, false, 3},
        {"empresa relacionada", Completa, "emp0001", false, false, true, 6},
        {"recursos de personalizacao", Completa, "emp0002", true, false, true, 6},
        {"arquivo vazio", Completa, "emp0001", false, true, false, 3},
    };
    int wCaso = 0;
    for (const TCaso& k : cCasos) {
        SCOPED_TRACE(k.Nome);
        // Each case has its own destination table and its own TPumpDB, so no case sees what
        // another one filled.
        const std::string t = "COPIA" + std::to_string(++wCaso);
        TPumpDB p;
        // Only company 1 counts as related, so folder emp0001 is accepted and emp0002 depends on
        // the other conditions.
        p.EmpresaMigra = [](int e) { return e == 1; };
        p.UsarRecursos = k.Marcada;
        fs::create_directories(FPasta + "/geral");
        fs::create_directories(FPasta + "/" + k.Pasta);
        if (k.Antes == Completa) {
            // The complete copy is made from a folder without a company number, which is copied
            // whatever EmpresaMigra answers.
            const std::string a = FPasta + "/geral/IMPFOL.DB";
            EscreveTabela(a, cTres);
            p.PumpDB(a, t, false);
        } else if (k.Antes == SemColuna) {
            Executar("create table " + t + " (BDNOME varchar(20))");
            Executar("comment on table " + t + " is 'Cópia de fonte da importação'");
            Executar("insert into " + t + " (BDNOME) values ('ANTES')");
        }
        const std::string b = FPasta + "/" + k.Pasta + "/IMPFOL.DB";
        EscreveTabela(b, k.Vazio ? std::vector<TRegistroFixture>{} : cTres);
        p.PumpDB(b, t, false);
        EXPECT_EQ(Valor("select count(*) from " + t).AsInteger(), k.Linhas);
        // A negative count means the file was passed over; a file that was copied gives zero or
        // more.
        EXPECT_EQ(p.Convertidos(b) >= 0, k.Copiado);
    }
}

// In the pay-item mapping mode each pay-item code of a pay table is offered once per run, with
// its description from the copied TVERBAS; a code not linked is kept with pay item 0, one
// already mapped and one the older product does not know are not offered.
TEST_F(PumpDB, VerbasDasTabelasDePagamentoOferecidasAoVinculo) {
    Executar("create table TVERBAS (BDCODIGO integer, BDDESCRICAO varchar(40))");
    Executar("insert into TVERBAS values (7, 'SALÁRIO')");
    Executar("insert into TVERBAS values (8, 'HORAS')");
    Executar("insert into TVERBAS values (10, 'OUTRA')");
    // Code 8 is already mapped in layout L, so it must not be offered again.
    Executar("insert into KRH_TASSVERB (BDLAYOUT, BDCODORI, BDDESCRICAO, BDVERBADORVA) values ('L', '8', 'HORAS', 5)");
    std::vector<std::string> wOferecidas;
    FPump.LayoutVerbas = "L";
    // Answering false means the user did not link the code. The callback also collects what was
    // offered, as code=description.
    FPump.VinculaVerba = [&](const std::string& c, const std::string& d) {
        wOferecidas.push_back(c + "=" + d);
        return false;
    };
    // Code 7 appears twice here and again in TFHN, yet is offered once. 8 is already mapped and 9
    // is not in TVERBAS.
    EscreveVerbas(FPasta + "/IMPFOL.DB", {7, 7, 8, 9});
    FPump.PumpDB(FPasta + "/IMPFOL.DB", "", false);
    EscreveVerbas(FPasta + "/TFHN.DB", {7});
    FPump.PumpDB(FPasta + "/TFHN.DB", "", false);
    // Code 10 is known and not mapped, but TOUTRA is not one of the pay tables, so it is not
    // offered.
    EscreveVerbas(FPasta + "/TOUTRA.DB", {10});
    FPump.PumpDB(FPasta + "/TOUTRA.DB", "", false);
    // The description arrives without its accent, SALÁRIO as SALARIO, and is stored in that form
    // in the mapping.
    EXPECT_EQ(wOferecidas, std::vector<std::string>{"7=SALARIO"});
    EXPECT_EQ(Valor("select BDVERBADORVA from KRH_TASSVERB where BDLAYOUT = 'L' and BDCODORI = '7' and "
                    "BDDESCRICAO = 'SALARIO'")
                  .AsInteger(),
              0);
    // The row for 8 inserted above and the new one for 7; codes 9 and 10 leave no trace.
    EXPECT_EQ(Valor("select count(*) from KRH_TASSVERB").AsInteger(), 2);
    // The mapping does not filter the copy: all four rows arrive, the repeated 7 and the unknown 9
    // included.
    EXPECT_EQ(Valor("select count(*) from IMPFOL").AsInteger(), 4);
}

TEST_F(PumpDB, TabelaDoProdutoNuncaEsvaziada) {
    Executar("insert into TBANCOS (BDCODBAN, BDNOMBAN) values (1, 'X')");
    // The file shares its name with a table of the product, and the refusal has to come before any
    // row is removed: the bank inserted above is still there.
    EXPECT_THROW(FPump.PumpDB(Tabela("TBANCOS.DB", cTres), "", false), Exception);
    EXPECT_EQ(Valor("select count(*) from TBANCOS").AsInteger(), 1);
    // The destination becomes part of the SQL text, where an identifier cannot be a parameter, so
    // a name holding more than an identifier is refused.
    EXPECT_THROW(FPump.PumpDB(Tabela("T1.DB", cTres), "T1; drop table TBANCOS", false), Exception);
}

TEST_F(PumpDB, ArquivoCurtoDemaisRecusado) {
    const std::string a = FPasta + "/CURTO.DB";
    std::ofstream(a) << "abc";
    EXPECT_THROW(FPump.PumpDB(a, "", false), Exception);
    // Counting the records opens the file on its own, apart from PumpDB, and has to refuse it too.
    EXPECT_THROW(ContagemRegistrosParadox(a), Exception);
}

TEST_F(PumpDB, CSVTresLinhasEApostrofo) {
    const std::string a = FPasta + "/CLIENTES.csv";
    // The quoted field contains the separator and an apostrophe, and has to stay one value. There
    // is no heading line: the first line is data and the columns are named by position, Col0 and
    // Col1.
    std::ofstream(a) << "1;\"D'AVILA; JOSE\"\n2;MARIA\n3;ANA\n";
    FPump.PumpCSV(a, ";");
    EXPECT_EQ(Valor("select count(*) from CLIENTES").AsInteger(), 3);
    EXPECT_EQ(Valor("select Col1 from CLIENTES where Col0 = '1'").AsString(), "D'AVILA; JOSE");
    // A delimited file pumped again in the same script adds its lines once more, 3 + 3 = 6.
    FPump.PumpCSV(a, ";");
    EXPECT_EQ(Valor("select count(*) from CLIENTES").AsInteger(), 6);
}

// A file in Windows-1252 (as the previous systems write them) or UTF-8 with its mark, and fields
// longer than 255 characters: every text arrives whole, accented letters as they were.
TEST_F(PumpDB, CSVEmWindows1252ECamposLongos) {
    // 300 and 401 characters, both past 255. The final ç takes two bytes in UTF-8, so its loss
    // would show a cut made by bytes.
    const std::string wLongo(300, 'x'), wMaisLongo = std::string(400, 'y') + "\xC3\xA7";
    const struct {
        const char* Id;
        std::string Conteudo;
        std::string Nome;
        std::string Obs;
    } cCasos[] = {
        {"windows1252", "1;Jo\xE3o Concei\xE7\xE3o;" + wLongo + "\r\n", "João Conceição", wLongo},
        {"utf8_com_marca",
         "\xEF\xBB\xBF"
         "1;Jos\xC3\xA9;" +
             wMaisLongo + "\n",
         "José", wMaisLongo},
    };
    for (const auto& c : cCasos) {
        // Both cases use the same file name. A new script empties PESSOAS, so the queries below
        // find one row and need no condition.
        FPump.NovoScript();
        const std::string a = FPasta + "/PESSOAS.csv";
        std::ofstream(a, std::ios::binary) << c.Conteudo;
        FPump.PumpCSV(a, ";");
        EXPECT_EQ(Valor("select Col0 from PESSOAS").AsString(), "1") << c.Id;
        EXPECT_EQ(Valor("select Col1 from PESSOAS").AsString(), c.Nome) << c.Id;
        EXPECT_EQ(Valor("select Col2 from PESSOAS").AsString(), c.Obs) << c.Id;
    }
    // The same name again in the script: the column widens for the longer field.
    const std::string a = FPasta + "/PESSOAS.csv";
    const std::string wAindaMaior(600, 'z');
    std::ofstream(a, std::ios::binary) << "2;Ana;" + wAindaMaior + "\n";
    // No new script this time: the row of the last case stays, so the query has to name Col0, and
    // the column grows from 401 to at least 600 characters with data already in it.
    FPump.PumpCSV(a, ";");
    EXPECT_EQ(Valor("select Col2 from PESSOAS where Col0 = '2'").AsString(), wAindaMaior);
}

}  // namespace

namespace {

// The fixed-width text of each field kind in the external-file record.
TEST(PumpDBArquivoExterno, TextoDeCadaTipo) {
    struct TCaso {
        const char* Id;
        int Tipo;
        int Tamanho;
        Variant Valor;
        std::string Esperado;
    };
    // The record has no separators, so each text fills its width exactly. The minus sign takes the
    // place of a digit, the month comes first in a date, and Ç is the single byte C7, which leaves
    // three blanks in a field of 6. Nulls become blanks for texts and dates, zeros for numbers and
    // FALSE for logicals.
    const std::vector<TCaso> casos = {
        {"texto", pxfAlpha, 6, Variant("ABÇ"), std::string("AB\xC7   ")},
        {"texto-longo", pxfAlpha, 3, Variant("ABCDE"), "ABC"},
        {"texto-nulo", pxfAlpha, 2, Variant(), "  "},
        {"inteiro", pxfLong, 4, Variant(42), "00000000042"},
        {"inteiro-negativo", pxfShort, 2, Variant(-3), "-0000000003"},
        {"inteiro-nulo", pxfLong, 4, Variant(), "00000000000"},
        {"logico-v", pxfLogical, 1, Variant("TRUE"), "TRUE "},
        {"logico-f", pxfLogical, 1, Variant("FALSE"), "FALSE"},
        {"logico-nulo", pxfLogical, 1, Variant(), "FALSE"},
        {"moeda", pxfCurrency, 8, Variant(Currency::FromString("1234.5")), "00000000000001234.5000"},
        {"numero-nulo", pxfNumber, 8, Variant(), "00000000000000000.0000"},
        {"data", pxfDate, 4, Variant::FromDate(EncodeDate(2024, 3, 5)), "03/05/2024"},
        {"data-nula", pxfDate, 4, Variant(), "          "},
    };
    for (const TCaso& c : casos) {
        const std::string w = TextoCampoExterno(c.Tipo, c.Tamanho, c.Valor);
        EXPECT_EQ(w, c.Esperado) << c.Id;
        // Ties the two functions together: if the width declared and the text written disagreed,
        // the fields after it would be read out of place.
        EXPECT_EQ(w.size(), static_cast<size_t>(LarguraCampoExterno(c.Tipo, c.Tamanho))) << c.Id;
    }
    // A memo does not use the 11 bytes of its Paradox field but the 4000 of the VARCHAR column it
    // is copied into.
    EXPECT_EQ(LarguraCampoExterno(pxfMemoBLOb, 11), 4000);
}

}  // namespace
