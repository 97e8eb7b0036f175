// The string list: objects and their ownership, sorting and binary search with duplicates,
// case rules, text forms, name=value lines and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VCL/Classes.h"

namespace {

// Counts the live instances, so a test sees which objects a list freed.
struct TContado : TObject {
    // Holds a reference to the caller's counter, so the counter must outlive every instance. That
    // is why each test declares it before the list.
    explicit TContado(int& prVivos) : FVivos(prVivos) { ++FVivos; }
    ~TContado() override { --FVivos; }
    int& FVivos;
};

// Copies the lines into a vector, so a whole list can be compared in one check and later changes
// to the list do not affect the result.
std::vector<std::string> Linhas(const TStringList& prLista) {
    return {prLista.begin(), prLista.end()};
}

TEST(StringList, ListaDonaLiberaObjetosAoExcluirTrocarELimpar) {
    int wVivos = 0;
    {
        // The true argument makes the list the owner of its objects; the default list in the next
        // test owns none.
        TStringList l(true);
        l.AddObject("a", new TContado(wVivos));
        l.AddObject("b", new TContado(wVivos));
        l.AddObject("c", new TContado(wVivos));
        ASSERT_EQ(wVivos, 3);
        l.Delete(0);
        EXPECT_EQ(wVivos, 2);
        // Two objects are alive, the new one makes three, and freeing the one it replaces brings
        // the count back to two.
        l.SetObjects(0, new TContado(wVivos));
        EXPECT_EQ(wVivos, 2) << "the replaced object is freed";
        // Replacing an object with itself must not free it, or the list would keep a dangling
        // pointer.
        l.SetObjects(0, l.Objects(0));
        EXPECT_EQ(wVivos, 2) << "setting the same object again keeps it";
        l.Clear();
        EXPECT_EQ(wVivos, 0);
        // Left in the list on purpose, so that the destructor has something to free when the block
        // ends.
        l.AddObject("d", new TContado(wVivos));
    }
    EXPECT_EQ(wVivos, 0) << "the destructor frees the rest";
}

TEST(StringList, ListaQueNaoEhDonaNaoLibera) {
    int wVivos = 0;
    // The object lives on the stack, so a list that freed it would delete memory it does not own.
    // Neither Delete nor the list's end may change the count.
    TContado o(wVivos);
    {
        TStringList l;
        l.AddObject("a", &o);
        EXPECT_EQ(l.IndexOfObject(&o), 0);
        l.Delete(0);
    }
    EXPECT_EQ(wVivos, 1);
}

TEST(StringList, CopiaNaoEhDonaDosObjetos) {
    int wVivos = 0;
    TStringList wDona(true);
    wDona.AddObject("a", new TContado(wVivos));
    {
        // The copy holds the same object pointers but not their ownership. If it owned them too,
        // the end of this block would free the object and wDona would free it again.
        TStringList wCopia(wDona);
        EXPECT_FALSE(wCopia.OwnsObjects());
        EXPECT_EQ(wCopia.Objects(0), wDona.Objects(0));
        TStringList wAtribuida;
        wAtribuida = wDona;
        EXPECT_FALSE(wAtribuida.OwnsObjects());
    }
    EXPECT_EQ(wVivos, 1);
}

TEST(StringList, IndiceForaDosLimites) {
    TStringList l;
    l.Add("a");
    EXPECT_THROW(l.Strings(1), EListError);
    EXPECT_THROW(l.Strings(-1), EListError);
    EXPECT_THROW(l.Delete(1), EListError);
    EXPECT_THROW(l.Objects(2), EListError);
    // Insert accepts an index equal to Count and appends there. With two lines in the list, index
    // 3 is past that end and throws.
    EXPECT_NO_THROW(l.Insert(1, "b"));
    EXPECT_THROW(l.Insert(3, "c"), EListError);
}

TEST(StringList, IndexOfIgnoraCaixaSalvoCaseSensitive) {
    TStringList l;
    l.Add("Ação");
    l.Add("beta");
    // Ignoring case covers accented letters too, not only A to Z.
    EXPECT_EQ(l.IndexOf("AÇÃO"), 0);
    EXPECT_EQ(l.IndexOf("BETA"), 1);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf("BETA"), -1);
    EXPECT_EQ(l.IndexOf("beta"), 1);
}

TEST(StringList, OrdenadaMantemOrdemEAchaPorBuscaBinaria) {
    TStringList l;
    l.SetSorted(true);
    // Each Add finds its own place, so the lines come out in alphabetical order whatever their
    // case and order of arrival.
    for (const char* s : {"delta", "Alfa", "charlie", "bravo", "eco"}) l.Add(s);
    EXPECT_EQ(Linhas(l), (std::vector<std::string>{"Alfa", "bravo", "charlie", "delta", "eco"}));
    int i = -1;
    EXPECT_TRUE(l.Find("CHARLIE", i));
    EXPECT_EQ(i, 2);
    // When the text is missing, Find still sets the index to where it would go: "cacau" falls
    // between "bravo" (1) and "charlie" (2), giving 2, and "zulu" goes after all five, giving 5.
    EXPECT_FALSE(l.Find("cacau", i));
    EXPECT_EQ(i, 2) << "the insertion point";
    EXPECT_FALSE(l.Find("zulu", i));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(l.IndexOf("ALFA"), 0);
    // The sort order decides the position, so placing or overwriting a line by index is refused;
    // the binary search relies on that order.
    EXPECT_THROW(l.Insert(0, "x"), EListError);
    EXPECT_THROW(l.SetStrings(0, "x"), EListError);
}

TEST(StringList, DuplicatasNaListaOrdenada) {
    const struct {
        const char* Id;
        TDuplicates Regra;
        int Contagem;
    } cCasos[] = {{"ignora", TDuplicates::dupIgnore, 2}, {"aceita", TDuplicates::dupAccept, 3}};
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TStringList l;
        l.SetSorted(true);
        l.SetDuplicates(c.Regra);
        l.Add("b");
        l.Add("a");
        // Case is ignored, so "B" duplicates "b". With dupIgnore, Add returns the position of the
        // "b" already there and the count stays 2; with dupAccept it returns the position of the
        // new "B" and the count becomes 3.
        const int wPosicao = l.Add("B");
        EXPECT_EQ(l.Count(), c.Contagem);
        EXPECT_EQ(l[wPosicao], c.Regra == TDuplicates::dupIgnore ? "b" : "B");
    }
    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupError);
    l.Add("a");
    EXPECT_THROW(l.Add("A"), EListError);
    // Without sorting the rule does not apply, as on the host.
    TStringList u;
    u.SetDuplicates(TDuplicates::dupError);
    u.Add("a");
    EXPECT_NO_THROW(u.Add("a"));
}

TEST(StringList, DuplicatasAceitasFicamNaOrdemDeChegada) {
    int wVivos = 0;
    TContado o1(wVivos), o2(wVivos);
    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupAccept);
    l.AddObject("x", &o1);
    l.AddObject("X", &o2);
    int i = -1;
    // Among equal lines Find must give the first one, and a newcomer goes after those already
    // there. The objects tell "x" and "X" apart: o1 stays at 0 and o2 follows at 1.
    ASSERT_TRUE(l.Find("x", i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(l.Objects(0), &o1);
    EXPECT_EQ(l.Objects(1), &o2);
}

TEST(StringList, OrdenarLevaOsObjetosJunto) {
    int wVivos = 0;
    TContado a(wVivos), b(wVivos);
    TStringList l;
    l.AddObject("b", &b);
    l.AddObject("a", &a);
    // Turning sorting on reorders the lines already in the list, and each object must move with
    // its text.
    l.SetSorted(true);
    EXPECT_EQ(l[0], "a");
    EXPECT_EQ(l.Objects(0), &a);
    EXPECT_EQ(l.Objects(1), &b);
    // Case-sensitive order is by byte: capitals first.
    TStringList c;
    for (const char* s : {"b", "a", "B"}) c.Add(s);
    // This list is never set to sorted, so changing the case rule is followed by an explicit Sort.
    // "B" is byte 66 and "a" is byte 97, hence the capital comes first.
    c.SetCaseSensitive(true);
    c.Sort();
    EXPECT_EQ(Linhas(c), (std::vector<std::string>{"B", "a", "b"}));
}

TEST(StringList, TextoEmLinhas) {
    TStringList l;
    // Both CRLF and a lone line feed end a line, and a blank line in the middle is kept. Text
    // writes a line feed after every line, including the last, so "so\n" reads back as one line
    // and not two.
    l.SetText("um\r\ndois\n\ntres");
    EXPECT_EQ(Linhas(l), (std::vector<std::string>{"um", "dois", "", "tres"}));
    EXPECT_EQ(l.Text(), "um\ndois\n\ntres\n");
    l.SetText("so\n");
    EXPECT_EQ(l.Count(), 1);
    l.SetText("");
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Text(), "");
}

TEST(StringList, CommaTextNosDoisSentidos) {
    const struct {
        const char* Texto;
        std::vector<std::string> Itens;
    } cCasos[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"a b\",c", {"a b", "c"}},
        {"a b", {"a", "b"}},  // a blank separates too
        {"\"x,\"\"y\"\"\"", {"x,\"y\""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"  a , b  ", {"a", "b"}},
        {"", {}},
    };
    // Each case is read, written with CommaText and read again, and both readings must give the
    // same items. In the fourth case the outer quotes protect the comma and each doubled quote
    // stands for one.
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Texto);
        TStringList l;
        l.SetCommaText(c.Texto);
        EXPECT_EQ(Linhas(l), c.Itens);
        TStringList wVolta;
        wVolta.SetCommaText(l.CommaText());
        EXPECT_EQ(Linhas(wVolta), c.Itens) << "CommaText: " << l.CommaText();
    }
    TStringList l;
    // A single empty item is written as a pair of quotes, since an empty text would read back as a
    // list with no items.
    l.Add("");
    EXPECT_EQ(l.CommaText(), "\"\"");
    l.SetText("a;b\nc d");
    // An item is quoted when it holds the delimiter in use, as "a;b" does here, or a blank, as "c
    // d" does.
    EXPECT_EQ(l.DelimitedText(';'), "\"a;b\";\"c d\"");
}

TEST(StringList, NomeIgualValor) {
    TStringList l;
    l.Add("CODEMP=12");
    l.Add("semigual");
    l.Add("Nome=Ana=Maria");
    EXPECT_EQ(l.Values("codemp"), "12");
    // The line is split at its first equals sign, so the rest of "Ana=Maria" stays in the value.
    EXPECT_EQ(l.Values("NOME"), "Ana=Maria");
    // A line without an equals sign has neither name nor value, and IndexOfName does not find it
    // even by its full text.
    EXPECT_EQ(l.Names(1), "");
    EXPECT_EQ(l.ValueFromIndex(1), "");
    EXPECT_EQ(l.IndexOfName("semigual"), -1);
    // The name is matched without regard to case, but the whole line is rewritten with the
    // spelling given here, so "CODEMP=12" becomes "codEmp=13".
    l.SetValues("codEmp", "13");
    EXPECT_EQ(l[0], "codEmp=13");
    l.SetValues("NOVO", "x");
    EXPECT_EQ(l[3], "NOVO=x");
    l.SetValues("nome", "");
    EXPECT_EQ(l.IndexOfName("Nome"), -1) << "an empty value deletes the line";
    EXPECT_EQ(l.Count(), 3);
}

TEST(StringList, NomeIgualValorEmListaOrdenada) {
    TStringList l;
    l.SetSorted(true);
    l.Add("a=2");
    l.Add("b=1");
    // SetValues works on a sorted list although SetStrings throws on one, and the lines must still
    // be in order afterwards.
    l.SetValues("a", "9");
    EXPECT_EQ(Linhas(l), (std::vector<std::string>{"a=9", "b=1"}));
    l.SetValues("b", "0");
    EXPECT_EQ(Linhas(l), (std::vector<std::string>{"a=9", "b=0"}));
}

TEST(StringList, ArquivoUTF8ComESemBOM) {
    const std::filesystem::path wPasta = std::filesystem::path(::testing::TempDir()) / "dorva_vcl_stringlist";
    // An existing folder is no error here, so one left by an interrupted run does not stop the
    // test.
    std::filesystem::create_directories(wPasta);
    const std::string wComBom = (wPasta / "com_bom.txt").string();
    // The three bytes are the UTF-8 byte order mark, which loading must drop from the first line.
    // The last hex escape ends only because "p" is not a hex digit; text starting with a digit or
    // a letter from a to f would be taken into it.
    GravarArquivoTexto(wComBom, "\xEF\xBB\xBFprimeira ação\r\nsegunda\r\n");
    TStringList l;
    l.LoadFromFile(wComBom);
    EXPECT_EQ(Linhas(l), (std::vector<std::string>{"primeira ação", "segunda"}));
    const std::string wSalvo = (wPasta / "salvo.txt").string();
    l.SaveToFile(wSalvo);
    EXPECT_EQ(LerArquivoTexto(wSalvo), "primeira ação\nsegunda\n");
    TStringList wRelido;
    // Loading replaces the contents, so this line must be gone afterwards.
    wRelido.Add("sobra");
    wRelido.LoadFromFile(wSalvo);
    EXPECT_EQ(Linhas(wRelido), Linhas(l));
    EXPECT_THROW(l.LoadFromFile((wPasta / "nao_existe.txt").string()), Exception);
    std::filesystem::remove_all(wPasta);
}

TEST(StringList, PercorreComFor) {
    TStringList l;
    l.SetCommaText("x,y,z");
    std::string wJunto;
    for (const std::string& s : l) wJunto += s;
    EXPECT_EQ(wJunto, "xyz");
}

}  // namespace
