// The in-memory data set's structure and cursor: field lookup, reads without a current
// row, Bof/Eof at both ends, positions.
#include <gtest/gtest.h>

#include "DataSetDeTeste.h"

namespace {

const std::vector<TFieldDef> cCampos = {{"CODIGO", TFieldType::ftInteger},
                                        {"NOME", TFieldType::ftString, 40},
                                        {"VALOR", TFieldType::ftCurrency},
                                        {"DATA", TFieldType::ftDate},
                                        {"ATIVO", TFieldType::ftString, 1}};

std::unique_ptr<TClientDataSetQDR> TresLinhas() {
    return NovoDataSet(cCampos, {{1, "um", Currency(10), Data(2024, 1, 1), "S"},
                                 {2, "dois", Currency(20), Data(2024, 2, 1), "N"},
                                 {3, "três", Currency(30), Data(2024, 3, 1), "S"}});
}

// Every typed read of a data set that has no current row.
void EsperaLeituraNula(TClientDataSetQDR& prDataSet, const char* prSituacao) {
    SCOPED_TRACE(prSituacao);
    EXPECT_TRUE(prDataSet.FieldByName("CODIGO").IsNull());
    EXPECT_EQ(prDataSet.FieldByName("CODIGO").AsInteger(), 0);
    EXPECT_EQ(prDataSet.FieldByName("CODIGO").AsLargeInt(), 0);
    EXPECT_EQ(prDataSet.FieldByName("NOME").AsString(), "");
    EXPECT_TRUE(prDataSet.FieldByName("VALOR").AsCurrency().IsZero());
    EXPECT_EQ(prDataSet.FieldByName("DATA").AsDateTime(), 0.0);
    EXPECT_FALSE(prDataSet.FieldByName("ATIVO").AsBoolean());
    EXPECT_TRUE(prDataSet.FieldByName("NOME").Value().IsNull());
    EXPECT_EQ(prDataSet.RecNo(), 0);
}

}  // namespace

TEST(DataSetEstrutura, CamposPorNomeSemDiferencaDeCaixa) {
    auto ds = TresLinhas();
    EXPECT_EQ(ds->FieldCount(), 5);
    EXPECT_EQ(ds->IndiceCampo("nome"), 1);
    EXPECT_EQ(ds->IndiceCampo("Inexistente"), -1);
    EXPECT_EQ(&ds->FieldByName("valor"), &ds->Fields(2));
    EXPECT_EQ(ds->FieldByName("Nome").FieldName(), "NOME");
    EXPECT_EQ(ds->FieldByName("DATA").DataType(), TFieldType::ftDate);
    EXPECT_EQ(ds->FindField("XYZ"), nullptr);
    try {
        ds->FieldByName("XYZ");
        FAIL() << "an unknown field must raise";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Campo 'XYZ' não encontrado");
    }
    EXPECT_THROW(ds->Fields(5), EDatabaseError);
}

TEST(DataSetEstrutura, CampoPorNomeNaEstruturaAtualOPrimeiroDoNome) {
    // A query's columns may repeat a name (select A.*, B.*): the first one answers, as the
    // name is looked up in the structure now open, ASCII or not.
    auto ds = NovoDataSet({{"BDCODEMP", TFieldType::ftInteger}, {"bdcodemp", TFieldType::ftInteger}}, {{1, 2}});
    EXPECT_EQ(ds->IndiceCampo("BdCodEmp"), 0);
    EXPECT_EQ(ds->FieldByName("bdcodemp").AsInteger(), 1);
    ds->Close();
    ds->DefinirCampos({{"X", TFieldType::ftInteger}, {"BDCODEMP", TFieldType::ftInteger}});
    EXPECT_EQ(ds->IndiceCampo("bdcodemp"), 1) << "the old structure's positions are gone";
    EXPECT_EQ(ds->IndiceCampo("Y"), -1);
    ds->Close();
    ds->DefinirCampos({{"AÇÃO", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 10}});
    EXPECT_EQ(ds->IndiceCampo("AÇÃO"), 0);
    EXPECT_EQ(ds->IndiceCampo("nome"), 1);
    EXPECT_EQ(ds->IndiceCampo("ACAO"), -1);
}

TEST(DataSetEstrutura, ReferenciaDeCampoSobreviveANovaEstrutura) {
    auto ds = TresLinhas();
    TField& wNome = ds->FieldByName("NOME");
    ds->Close();
    ds->DefinirCampos(cCampos);  // the query opened again
    ds->CarregarLinhas({{9, "outro", Currency(1), Data(2024, 5, 1), "N"}});
    EXPECT_EQ(wNome.AsString(), "outro");
    TField& wValor = ds->Fields(0);
    ds->DefinirCampos({});
    EXPECT_TRUE(wValor.IsNull()) << "a field whose column went away reads null";
    EXPECT_EQ(wValor.FieldName(), "");
}

TEST(DataSetCursor, SemLinhaAtualOsCamposLeemNulo) {
    auto ds = NovoDataSet(cCampos);
    EXPECT_TRUE(ds->Active());
    ds->First();
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Bof());
    EXPECT_TRUE(ds->IsEmpty());
    EsperaLeituraNula(*ds, "empty set");
    ds->Next();
    ds->Prior();
    ds->Last();
    EXPECT_TRUE(ds->Eof() && ds->Bof());
    EsperaLeituraNula(*ds, "empty set after moving");

    auto wFechado = TresLinhas();
    wFechado->Close();
    EXPECT_FALSE(wFechado->Active());
    EXPECT_EQ(wFechado->State(), TDataSetState::dsInactive);
    EXPECT_EQ(wFechado->RecordCount(), 0);
    EXPECT_TRUE(wFechado->Eof());
    EsperaLeituraNula(*wFechado, "closed set");
    EXPECT_THROW(wFechado->First(), EDatabaseError);
    EXPECT_THROW(wFechado->Append(), EDatabaseError);
    wFechado->Open();
    EXPECT_EQ(wFechado->State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(wFechado->IsEmpty()) << "a closed query keeps no rows";
    EXPECT_EQ(wFechado->FieldCount(), 5);
}

TEST(DataSetCursor, NextDepoisDaUltimaMantemAUltimaAtual) {
    auto ds = TresLinhas();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 1);
    ds->Next();
    ds->Next();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(ds->Eof());
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "três");
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 3);
    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 2);
    ds->Prior();
    EXPECT_FALSE(ds->Bof());
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 1);
}

TEST(DataSetCursor, LastPoeEofEPriorVoltaUma) {
    auto ds = TresLinhas();
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 3);
    std::vector<int> wDeTrasParaFrente;
    for (; !ds->Bof(); ds->Prior()) wDeTrasParaFrente.push_back(ds->FieldByName("CODIGO").AsInteger());
    EXPECT_EQ(wDeTrasParaFrente, (std::vector<int>{3, 2, 1}));
}

TEST(DataSetCursor, PercursoVisitaCadaLinhaUmaVez) {
    auto ds = TresLinhas();
    EXPECT_EQ(Inteiros(*ds, "CODIGO"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(DataSetCursor, SetRecNoForaDoIntervaloEIgnorado) {
    struct TCaso {
        const char* Id;
        int RecNo;
        int Esperado;
    };
    for (const TCaso& c : {TCaso{"first", 1, 1}, TCaso{"last", 3, 3}, TCaso{"zero", 0, 2}, TCaso{"negative", -1, 2},
                           TCaso{"past the end", 4, 2}}) {
        SCOPED_TRACE(c.Id);
        auto ds = TresLinhas();
        ds->Next();
        ds->SetRecNo(c.RecNo);
        EXPECT_EQ(ds->RecNo(), c.Esperado);
        EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), c.Esperado);
        EXPECT_FALSE(ds->Eof());
    }
}

TEST(DataSetCursor, AsBooleanDeTextoENumero) {
    struct TCaso {
        Variant Valor;
        bool Esperado;
    };
    const std::vector<TCaso> cCasos = {{"TRUE", true},      {"true", true},
                                       {"T", true},         {"s", true},
                                       {"1", true},         {"N", false},
                                       {"F", false},        {"0", false},
                                       {"", false},         {"False", false},
                                       {int64_t(2), true},  {0.5, true},
                                       {int64_t(0), false}, {Variant::Null(), false}};
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Valor.AsString());
        auto ds = NovoDataSet({{"X", TFieldType::ftUnknown}}, {{c.Valor}});
        EXPECT_EQ(ds->FieldByName("X").AsBoolean(), c.Esperado);
    }
}
