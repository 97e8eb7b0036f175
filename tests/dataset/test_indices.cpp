// Index orders of the in-memory data set and the searches over them: FindKey,
// FindNearest and Locate.
#include <gtest/gtest.h>

#include "DataSetDeTeste.h"

namespace {

// Pay rows of two companies: company, worker, order of calculation.
std::unique_ptr<TClientDataSetQDR> Calculos() {
    auto ds =
        NovoDataSet({{"EMP", TFieldType::ftInteger}, {"COL", TFieldType::ftInteger}, {"ORDEM", TFieldType::ftInteger}},
                    {{1, 20, 5}, {1, 10, 2}, {2, 5, 1}, {1, 10, 3}, {1, 20, 1}, {1, 10, 1}});
    ds->SetIndexFieldNames("EMP;COL;ORDEM");
    return ds;
}

std::string Chave(TClientDataSetQDR& prDataSet) {
    return prDataSet.FieldByName("EMP").AsString() + "." + prDataSet.FieldByName("COL").AsString() + "." +
           prDataSet.FieldByName("ORDEM").AsString();
}

std::unique_ptr<TClientDataSetQDR> Nomes() {
    return NovoDataSet(
        {{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 20}},
        {{1, "beta"}, {2, "Alfa"}, {3, Variant::Null()}, {4, "alfa"}, {5, "Beta"}, {6, "Ágata"}, {7, "Alfa"}});
}

}  // namespace

TEST(DataSetIndice, OrdemPorVariosCamposEstavelComNulosPrimeiro) {
    auto ds = Nomes();
    ds->SetIndexFieldNames("NOME");
    // Byte order: upper case before lower case, accented letters after ASCII; equal keys keep the row order.
    EXPECT_EQ(Inteiros(*ds, "ID"), (std::vector<int>{3, 2, 7, 5, 4, 1, 6}));
    ds->SetIndexFieldNames("");
    EXPECT_EQ(Inteiros(*ds, "ID"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    auto c = Calculos();
    std::vector<std::string> wChaves;
    for (c->First(); !c->Eof(); c->Next()) wChaves.push_back(Chave(*c));
    EXPECT_EQ(wChaves, (std::vector<std::string>{"1.10.1", "1.10.2", "1.10.3", "1.20.1", "1.20.5", "2.5.1"}));
    EXPECT_EQ(c->IndexFieldNames(), "EMP;COL;ORDEM");
}

TEST(DataSetIndice, TrocarOIndiceMantemALinhaAtual) {
    auto ds = Nomes();
    ASSERT_TRUE(ds->Locate("ID", {5}));
    ds->SetIndexFieldNames("NOME");
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 5);
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_THROW(ds->SetIndexFieldNames("NOME;XYZ"), EDatabaseError);
    EXPECT_EQ(ds->IndexFieldNames(), "NOME") << "a rejected index leaves the previous one";
}

TEST(DataSetIndice, IndiceNomeadoSemDiferencaDeCaixa) {
    auto ds = Nomes();
    ds->AddIndex("ID_NOME", "NOME", true);
    EXPECT_EQ(Inteiros(*ds, "ID"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "adding an index does not activate it";
    ds->SetIndexName("id_nome");
    EXPECT_EQ(Inteiros(*ds, "ID"), (std::vector<int>{3, 2, 4, 7, 1, 5, 6}));
    ASSERT_TRUE(ds->FindKey({"BETA"}));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1);
    EXPECT_THROW(ds->SetIndexName("OUTRO"), EDatabaseError);
    ds->SetIndexName("");
    EXPECT_THROW(ds->FindKey({1}), EDatabaseError) << "FindKey needs an active index";
}

TEST(DataSetIndice, FindKeyAchaOuDeixaOCursor) {
    auto ds = Calculos();
    ds->Last();
    ASSERT_TRUE(ds->FindKey({1, 20, 1}));
    EXPECT_EQ(Chave(*ds), "1.20.1");
    EXPECT_FALSE(ds->Eof());
    EXPECT_FALSE(ds->FindKey({1, 20, 2}));
    EXPECT_EQ(Chave(*ds), "1.20.1") << "a missed key leaves the cursor";
    ASSERT_TRUE(ds->FindKey({"1", "10"})) << "a partial key in text form";
    EXPECT_EQ(Chave(*ds), "1.10.1");
    EXPECT_THROW(ds->FindKey({1, 2, 3, 4}), EDatabaseError);
}

TEST(DataSetIndice, FindNearestEUmPassoAtrasDaAMaiorOrdemDoColaborador) {
    struct TCaso {
        const char* Id;
        int Emp, Col;
        std::string MaiorOrdem;
    };
    for (const TCaso& c : {TCaso{"first worker", 1, 10, "1.10.3"}, TCaso{"middle worker", 1, 20, "1.20.5"},
                           TCaso{"last worker of the set", 2, 5, "2.5.1"}}) {
        SCOPED_TRACE(c.Id);
        auto ds = Calculos();
        ds->FindNearest({c.Emp, c.Col + 1, 0});
        ds->Prior();
        EXPECT_EQ(Chave(*ds), c.MaiorOrdem);
        EXPECT_FALSE(ds->Eof());
    }
}

TEST(DataSetIndice, FindNearestPrimeiraLinhaNaoMenor) {
    struct TCaso {
        const char* Id;
        std::vector<Variant> Valores;
        std::string Esperada;  // empty: Eof
    };
    const std::vector<TCaso> cCasos = {{"exact", {1, 10, 2}, "1.10.2"},     {"between", {1, 15, 0}, "1.20.1"},
                                       {"before all", {0, 0, 0}, "1.10.1"}, {"partial key", {2}, "2.5.1"},
                                       {"after all", {2, 5, 2}, ""},        {"no values", {}, "1.10.1"}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        auto ds = Calculos();
        ds->FindNearest(c.Valores);
        EXPECT_EQ(ds->Eof(), c.Esperada.empty());
        if (!c.Esperada.empty()) {
            EXPECT_EQ(Chave(*ds), c.Esperada);
        }
    }
    auto wVazio = NovoDataSet({{"A", TFieldType::ftInteger}});
    wVazio->SetIndexFieldNames("A");
    wVazio->FindNearest({1});
    EXPECT_TRUE(wVazio->Eof() && wVazio->Bof());
}

TEST(DataSetIndice, LinhaGravadaEntraNaOrdemEFicaAtual) {
    auto ds = Calculos();
    ds->Append();
    ds->FieldByName("EMP").SetValue(1);
    ds->FieldByName("COL").SetValue(15);
    ds->FieldByName("ORDEM").SetValue(1);
    ds->Post();
    EXPECT_EQ(Chave(*ds), "1.15.1");
    EXPECT_EQ(ds->RecNo(), 4);
    ds->Edit();
    ds->FieldByName("COL") = Variant(1);
    ds->Post();
    EXPECT_EQ(Chave(*ds), "1.1.1");
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST(DataSetLocate, CamposQuaisquerNaOrdemAtual) {
    struct TCaso {
        const char* Id;
        std::string Campos;
        std::vector<Variant> Valores;
        bool IgnoraCaixa;
        int Encontrado;  // ID found, 0: none
    };
    auto ds = NovoDataSet(
        {{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 20}, {"UF", TFieldType::ftString, 2}},
        {{1, "José  ", "SP"}, {2, "ANA", "RJ"}, {3, "Ana", "SP"}, {4, Variant::Null(), "MG"}});
    const std::vector<TCaso> cCasos = {
        {"exact", "NOME", {"Ana"}, false, 3},
        {"case differs", "NOME", {"ana"}, false, 0},
        {"ignoring case", "nome", {"ana"}, true, 2},
        {"accents ignoring case", "NOME", {"JOSÉ"}, true, 1},
        {"trailing blanks", "NOME", {"José"}, false, 1},
        {"two fields", "NOME;UF", {"ana", "SP"}, true, 3},
        {"number as text", "ID", {"4"}, false, 4},
        {"null", "NOME", {Variant::Null()}, false, 4},
        {"absent", "UF", {"BA"}, false, 0},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        ds->SetRecNo(2);
        const bool wAchou = ds->Locate(c.Campos, c.Valores, c.IgnoraCaixa);
        EXPECT_EQ(wAchou, c.Encontrado != 0);
        EXPECT_EQ(ds->FieldByName("ID").AsInteger(), wAchou ? c.Encontrado : 2) << "a failed Locate leaves the cursor";
    }
    ds->SetIndexFieldNames("UF;ID");
    ASSERT_TRUE(ds->Locate("UF", {"SP"}));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1);
    ds->SetIndexFieldNames("NOME");
    ASSERT_TRUE(ds->Locate("UF", {"SP"}));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 3) << "the first match in the current order";
    EXPECT_THROW(ds->Locate("NOME;UF", {"Ana"}), EDatabaseError);
    EXPECT_THROW(ds->Locate("XYZ", {1}), EDatabaseError);
}

TEST(DataSetIndice, NovaEstruturaSemOsCamposDoIndiceODescarta) {
    auto ds = Calculos();
    ds->Close();
    ds->DefinirCampos({{"EMP", TFieldType::ftInteger}, {"OUTRO", TFieldType::ftInteger}});  // another query
    EXPECT_EQ(ds->IndexFieldNames(), "");
    ds->CarregarLinhas({{2, 1}, {1, 2}});
    EXPECT_EQ(Inteiros(*ds, "EMP"), (std::vector<int>{2, 1}));
    ds->SetIndexFieldNames("EMP");
    ds->DefinirCampos({{"EMP", TFieldType::ftInteger}});
    ds->CarregarLinhas({{2}, {1}});
    EXPECT_EQ(Inteiros(*ds, "EMP"), (std::vector<int>{1, 2})) << "an index that still fits stays";
}
