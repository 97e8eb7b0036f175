// The generic dictionary: plain operations, reading by position in key order with its lazily
// rebuilt sorted copy, and ownership of object keys and values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VCL/Currency.h"
#include "uClasses_QDR.h"

namespace {

// Counts live instances, so a test sees what the dictionary freed.
struct TContado : TObject {
    // The counter is held by reference, so it must outlive each instance; the tests declare wVivos
    // before the dictionary that owns the objects.
    TContado(int& prVivos, int prValor) : FVivos(prVivos), FValor(prValor) { ++FVivos; }
    ~TContado() override { --FVivos; }
    int& FVivos;
    int FValor;
};

// Ownership means deleting the key or value, so asking for it on a type that is no object pointer
// is refused when the dictionary is constructed, before any item is added.
TEST(Dicionario, PosseDeTiposQueNaoSaoObjetosEhRecusada) {
    const std::vector<TDictionaryOwnerships> cPosses = {{doOwnsKeys}, {doOwnsValues}, {doOwnsKeys, doOwnsValues}};
    for (size_t i = 0; i < cPosses.size(); ++i) {
        SCOPED_TRACE(i);
        using TTextos = TDictionaryQDR<std::string, std::string>;
        using TInteiros = TDictionaryQDR<int, int>;
        EXPECT_THROW(TTextos{cPosses[i]}, EInvalidCast);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments; the aliases above spare the one-argument form from needing them.
        EXPECT_THROW((TInteiros{10, cPosses[i]}), EInvalidCast);
        EXPECT_THROW((TDictionaryQDR<std::string, bool>{cPosses[i]}), EInvalidCast);
    }
    // Only the side that is not an object is refused.
    int wVivos = 0;
    EXPECT_THROW((TDictionaryQDR<int, TContado*>{{doOwnsKeys}}), EInvalidCast);
    EXPECT_NO_THROW((TDictionaryQDR<int, TContado*>{{doOwnsValues}}));
    EXPECT_THROW((TDictionaryQDR<TContado*, int>{{doOwnsValues}}), EInvalidCast);
    try {
        // EXPECT_THROW gives no access to the exception, so this case is caught by hand to read
        // its message.
        TDictionaryQDR<int, int> d({doOwnsValues});
    } catch (const EInvalidCast& e) {
        EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
    // An empty ownership set asks for nothing to be freed, so it is accepted for every pair of
    // types, with or without a capacity.
    EXPECT_NO_THROW((TDictionaryQDR<std::string, std::string>{TDictionaryOwnerships{}}));
    EXPECT_NO_THROW((TDictionaryQDR<int, int>{0, {}}));
    EXPECT_EQ(wVivos, 0);
}

TEST(Dicionario, OperacoesPorChave) {
    TDictionaryQDR<std::string, std::string> d;
    d.Add("0800", "Diurno");
    // A refused duplicate leaves the stored value as it was: the next line still reads "Diurno".
    EXPECT_THROW(d.Add("0800", "Outro"), EListError);
    EXPECT_EQ(d.Items("0800"), "Diurno");
    EXPECT_THROW(d.Items("0900"), EListError);
    EXPECT_THROW(d.SetItems("0900", "x"), EListError) << "writing by key needs the key";
    d.SetItems("0800", "Noturno");
    // The first call inserts the key and the second overwrites it, so one entry remains, holding
    // "Integral".
    d.AddOrSetValue("0900", "Parcial");
    d.AddOrSetValue("0900", "Integral");
    std::string v;
    EXPECT_TRUE(d.TryGetValue("0900", v));
    EXPECT_EQ(v, "Integral");
    EXPECT_FALSE(d.TryGetValue("1000", v));
    EXPECT_EQ(v, "Integral") << "a miss leaves the output alone";
    EXPECT_TRUE(d.ContainsKey("0800"));
    EXPECT_FALSE(d.ContainsKey("0800 "));
    EXPECT_TRUE(d.ContainsValue("Noturno"));
    EXPECT_EQ(d.Count(), 2);
    d.Remove("0800");
    // Removing an absent key is silent, unlike Items and SetItems; the count falls from 2 to 1
    // through the first Remove alone.
    d.Remove("inexistente");
    EXPECT_EQ(d.Count(), 1);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(Dicionario, ContadorPorChave) {
    TDictionaryQDR<int, int> d({});
    // The counting idiom relies on a miss leaving n at 0. Key 3 comes three times, 1 twice and 2
    // once.
    for (const int k : {3, 1, 3, 3, 2, 1}) {
        int n = 0;
        d.TryGetValue(k, n);
        d.AddOrSetValue(k, n + 1);
    }
    EXPECT_EQ(d.Keys(), (std::vector<int>{1, 2, 3}));
    // Values follow the order of their keys, so {2, 1, 3} lines up with keys {1, 2, 3}; they are
    // not sorted themselves.
    EXPECT_EQ(d.Values(), (std::vector<int>{2, 1, 3}));
}

TEST(Dicionario, PosicaoEmOrdemCrescenteDeChave) {
    TDictionaryQDR<std::string, int> d;
    d.Add("b", 1);
    d.Add("A", 2);
    d.Add("a", 3);
    // Insertion order was b, A, a. Text keys compare by character code, so "A" (65) precedes "a"
    // (97) and "b" (98).
    EXPECT_EQ(d.GetItemKey(0), "A");
    EXPECT_EQ(d.GetItemKey(1), "a");
    EXPECT_EQ(d.KeySort(2), "b");
    EXPECT_EQ(d.GetItemValue(0), 2);
    EXPECT_EQ(d.ValueIndex(2), 1);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A", "a", "b"}));
    // With three entries the valid positions are 0 to 2; both ends of the range are checked.
    EXPECT_THROW(d.GetItemKey(3), EListError);
    EXPECT_THROW(d.GetItemKey(-1), EListError);

    TDictionaryQDR<int, Currency> n;
    // Integer keys sort by value, sign included: as text, "10" would come before "9".
    for (const int k : {10, -3, 9, 0}) n.Add(k, Currency(k));
    EXPECT_EQ(n.Keys(), (std::vector<int>{-3, 0, 9, 10}));
    EXPECT_EQ(n.ValueIndex(3), Currency(10));
}

TEST(Dicionario, ChaveAcrescentadaDepoisDeLeituraPosicionalEntraNoLugar) {
    TDictionaryQDR<std::string, int> d;
    d.Add("c", 1);
    d.Add("a", 2);
    EXPECT_EQ(d.GetItemKey(1), "c");
    EXPECT_TRUE(d.ListaOrdenadaAtual());
    d.Add("b", 3);
    // This must be checked before the next positional read, because that read rebuilds the sorted
    // copy.
    EXPECT_FALSE(d.ListaOrdenadaAtual());
    EXPECT_EQ(d.GetItemKey(1), "b");
    EXPECT_EQ(d.GetItemKey(2), "c");
    d.Remove("a");
    EXPECT_EQ(d.GetItemKey(0), "b");
    d.ExtractPair("b");
    EXPECT_EQ(d.GetItemKey(0), "c");
    EXPECT_EQ(d.Count(), 1);
}

TEST(Dicionario, TrocarValorMantemAOrdenacaoAtual) {
    TDictionaryQDR<std::string, int> d;
    d.Add("x", 1);
    d.Add("y", 2);
    // This read builds the sorted copy whose survival the rest of the test checks.
    EXPECT_EQ(d.ValueIndex(1), 2);
    ASSERT_TRUE(d.ListaOrdenadaAtual());
    d.SetItems("y", 20);
    d.AddOrSetValue("x", 10);
    EXPECT_TRUE(d.ListaOrdenadaAtual()) << "a value change is not a key change";
    // The new values show through positions although the copy was not rebuilt, so a position must
    // never answer with a value remembered from the last sort.
    EXPECT_EQ(d.ValueIndex(1), 20);
    EXPECT_EQ(d.ValueIndex(0), 10);
    // Reading every position after one change sorts once and keeps the copy.
    d.Add("w", 0);
    for (int i = 0; i < d.Count(); ++i) d.GetItemKey(i);
    EXPECT_TRUE(d.ListaOrdenadaAtual());
}

TEST(Dicionario, RemoverChaveDonaLiberaExtrairNao) {
    int wVivos = 0;
    TDictionaryQDR<TContado*, int> d({doOwnsKeys});
    auto* a = new TContado(wVivos, 1);
    auto* b = new TContado(wVivos, 2);
    d.Add(a, 1);
    d.Add(b, 2);
    d.Remove(a);
    EXPECT_EQ(wVivos, 1) << "a removed owned key is freed";
    // Extraction hands the key back without freeing it, which is why the test deletes b itself.
    const auto wPar = d.ExtractPair(b);
    EXPECT_EQ(wPar.first, b);
    EXPECT_EQ(wPar.second, 2);
    EXPECT_EQ(wVivos, 1) << "an extracted key stays with the caller";
    EXPECT_EQ(d.Count(), 0);
    delete b;
    const auto wAusente = d.ExtractPair(a);  // a is gone: only its address is used
    // Extracting an absent key does not throw; the returned pair carries the default value, 0.
    EXPECT_EQ(wAusente.second, 0);
}

TEST(Dicionario, ValoresDonosSaoLiberadosAoTrocarLimparEDestruir) {
    int wVivos = 0;
    {
        // The inner scope makes the destructor run before the last count is checked.
        TDictionaryQDR<std::string, TContado*> d({doOwnsValues});
        d.Add("a", new TContado(wVivos, 1));
        d.Add("b", new TContado(wVivos, 2));
        // The third object brings the count to 3 for a moment; freeing the old value of "a" brings
        // it back to 2.
        d.AddOrSetValue("a", new TContado(wVivos, 3));
        EXPECT_EQ(wVivos, 2) << "the replaced value is freed";
        TContado* wMesmo = d.Items("a");
        // Without a check for the same pointer, replacing would free the object and leave the
        // dictionary holding a dangling pointer.
        d.SetItems("a", wMesmo);
        EXPECT_EQ(wVivos, 2) << "putting the same object back does not free it";
        EXPECT_EQ(d.Items("a")->FValor, 3);
        d.Clear();
        EXPECT_EQ(wVivos, 0);
        d.Add("c", new TContado(wVivos, 4));
        d.Add("d", new TContado(wVivos, 5));
        // "d" now belongs to the caller and still counts as live; after the delete, "c" is left
        // for the destructor.
        TContado* wExtraido = d.ExtractPair("d").second;
        EXPECT_EQ(wVivos, 2);
        delete wExtraido;
    }
    EXPECT_EQ(wVivos, 0) << "the destructor frees what is left";
}

TEST(Dicionario, DonoDasDuasPontas) {
    int wVivos = 0;
    {
        TDictionaryQDR<TContado*, TContado*> d({doOwnsKeys, doOwnsValues});
        auto* k = new TContado(wVivos, 1);
        d.Add(k, new TContado(wVivos, 2));
        d.Add(new TContado(wVivos, 3), new TContado(wVivos, 4));
        // Key and value go together: four live objects become two, and the scope's end frees that
        // pair.
        d.Remove(k);
        EXPECT_EQ(wVivos, 2);
    }
    EXPECT_EQ(wVivos, 0);
}

TEST(Dicionario, NotificacoesDaPlataformaVemPrimeiro) {
    TDictionaryQDR<std::string, int> d;
    std::vector<std::string> wLog;
    // The suffix " atual" records whether the sorted copy was still current at the moment of the
    // notice, which reveals the order of the steps inside the dictionary.
    d.OnKeyNotify = [&](const std::string& k, TCollectionNotification a) {
        wLog.push_back("chave " + k + " " + std::to_string(a) + (d.ListaOrdenadaAtual() ? " atual" : ""));
    };
    d.OnValueNotify = [&](const int& v, TCollectionNotification a) {
        wLog.push_back("valor " + std::to_string(v) + " " + std::to_string(a));
    };
    d.Add("a", 1);
    d.GetItemKey(0);
    d.SetItems("a", 2);
    d.ExtractPair("a");
    // The codes are 0 for added, 1 for removed and 2 for extracted. Replacing a value reports the
    // old one before the new one and sends no key notice; extracting reports the key while the
    // sorted copy is still current.
    EXPECT_EQ(wLog, (std::vector<std::string>{"chave a 0", "valor 1 0", "valor 1 1", "valor 2 0", "chave a 2 atual",
                                              "valor 2 2"}));
}

TEST(Dicionario, ComparadorDeIgualdadeProprio) {
    using TDic = TDictionaryQDR<std::string, int>;
    // Hash and equality must fold case alike: if the hash kept the case, "Filial" and "FILIAL"
    // could fall into different buckets and never be compared.
    const TDic::TEqualityComparer wSemCaixa{
        [](const std::string& a, const std::string& b) { return SameText(a, b); },
        [](const std::string& k) { return std::hash<std::string>()(UpperCase(k)); }};
    TDic d(wSemCaixa, {});
    d.Add("Filial", 1);
    EXPECT_TRUE(d.ContainsKey("FILIAL"));
    EXPECT_THROW(d.Add("filial", 2), EListError);
    TDic c(16, wSemCaixa, {});
    c.Add("b", 1);
    c.Add("A", 2);
    // The comparer supplies equality and hash but no order, so sorting does not depend on it.
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"A", "b"}));
}

}  // namespace
