// Editing the in-memory data set and its change log: append, edit, post, cancel, delete,
// applying the pending changes under both error policies, copies and loads.
#include <gtest/gtest.h>

#include "DataSetDeTeste.h"

namespace {

// Two rows as they came from the table.
std::unique_ptr<TClientDataSetQDR> DaTabela() {
    return NovoDataSet(
        {{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 20}, {"VALOR", TFieldType::ftCurrency}},
        {{1, "um", Currency(10)}, {2, "dois", Currency(20)}, {3, "três", Currency(30)}});
}

// What the change log hands over, as "state:ID:values|originals" texts.
struct TRegistro {
    std::vector<std::string> Alteracoes;
    std::function<void(const TClientDataSetQDR::TAlteracao&)> Aplicar(std::vector<int> prFalhas = {}) {
        return [this, prFalhas](const TClientDataSetQDR::TAlteracao& a) {
            const char* wEstado = a.Estado == TEstadoLinha::elInserida     ? "I"
                                  : a.Estado == TEstadoLinha::elModificada ? "M"
                                                                           : "D";
            std::string t = std::string(wEstado) + ":";
            for (const Variant& v : *a.Valores) t += v.AsString() + ",";
            t += "|";
            for (const Variant& v : *a.Originais) t += v.AsString() + ",";
            Alteracoes.push_back(t);
            const int wId = (*a.Valores)[0].AsInteger();
            for (int f : prFalhas)
                if (f == wId) throw EDatabaseError("violação de chave " + IntToStr(wId));
        };
    }
};

// One change of each kind: row 1 edited, row 2 deleted, row 9 appended.
void AlteraUmDeCada(TClientDataSetQDR& prDataSet) {
    ASSERT_TRUE(prDataSet.Locate("ID", {1}));
    prDataSet.Edit();
    prDataSet.FieldByName("NOME").SetValue("UM");
    prDataSet.Post();
    ASSERT_TRUE(prDataSet.Locate("ID", {2}));
    prDataSet.Delete();
    prDataSet.Append();
    prDataSet.FieldByName("ID").SetValue(9);
    prDataSet.FieldByName("NOME").SetValue("nove");
    prDataSet.Post();
}

}  // namespace

TEST(DataSetEdicao, AtribuirForaDeEdicaoLevanta) {
    auto ds = DaTabela();
    try {
        ds->FieldByName("NOME").SetValue("x");
        FAIL() << "assigning in browse state must raise";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Data set não está em modo de edição");
    }
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "um");
}

TEST(DataSetEdicao, AtribuicaoConverteParaOTipoDoCampo) {
    struct TCaso {
        const char* Id;
        TFieldType Tipo;
        Variant Valor;
        TVarTipo TipoGuardado;
        std::string Texto;
    };
    const std::vector<TCaso> cCasos = {
        {"text into integer", TFieldType::ftInteger, "12", TVarTipo::varInteger, "12"},
        {"empty text into integer", TFieldType::ftInteger, "", TVarTipo::varNull, ""},
        {"double into integer", TFieldType::ftLargeint, 2.6, TVarTipo::varInteger, "3"},
        {"text into money", TFieldType::ftCurrency, "10,5", TVarTipo::varCurrency, "10.5"},
        {"double into money", TFieldType::ftCurrency, 1.25, TVarTipo::varCurrency, "1.25"},
        {"money stays money", TFieldType::ftCurrency, Currency::FromScaled(12345), TVarTipo::varCurrency, "1.2345"},
        {"integer into text", TFieldType::ftString, 12, TVarTipo::varString, "12"},
        {"text into float", TFieldType::ftFloat, "0.5", TVarTipo::varDouble, "0.5"},
        {"text into boolean", TFieldType::ftBoolean, "S", TVarTipo::varBoolean, "True"},
        {"date and time into date", TFieldType::ftDate, "2024-03-01 10:30:00", TVarTipo::varDate, "01/03/2024"},
        {"text into date-time", TFieldType::ftDateTime, "01/03/2024 10:30:00", TVarTipo::varDate,
         "01/03/2024 10:30:00"},
        {"null", TFieldType::ftString, Variant::Null(), TVarTipo::varNull, ""},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        auto ds = NovoDataSet({{"X", c.Tipo}});
        ds->Append();
        ds->FieldByName("X").SetValue(c.Valor);
        ds->Post();
        EXPECT_EQ(ds->ValorCampo(0).Tipo(), c.TipoGuardado);
        EXPECT_EQ(ds->FieldByName("X").AsString(), c.Texto);
    }
    auto ds = NovoDataSet({{"X", TFieldType::ftInteger}});
    ds->Append();
    EXPECT_THROW(ds->FieldByName("X").SetValue("abc"), EConvertError);
}

TEST(DataSetEdicao, AppendPostECancel) {
    auto ds = DaTabela();
    ds->SetRecNo(2);
    ds->Append();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(ds->FieldByName("ID").IsNull()) << "a new row starts empty";
    ds->FieldByName("ID").SetValue(4);
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 4) << "fields read the buffer while inserting";
    ds->Cancel();
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 2) << "cancel goes back to the row current before";

    ds->Edit();
    ds->FieldByName("NOME").SetValue("outro");
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "outro");
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), "dois");
    EXPECT_EQ(ds->ChangeCount(), 0);

    ds->Append();
    ds->FieldByName("ID").SetValue(4);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 4) << "the posted row is current";
    EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST(DataSetEdicao, MoverOCursorGravaAEdicaoPendente) {
    auto ds = DaTabela();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("primeiro");
    ds->Next();
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    ds->Append();
    ds->FieldByName("ID").SetValue(7);
    ds->Append();  // the pending insert is posted first
    ds->Cancel();
    EXPECT_EQ(Coluna(*ds, "NOME"), (std::vector<std::string>{"primeiro", "dois", "três", ""}));
    EXPECT_EQ(ds->ChangeCount(), 2);
}

TEST(DataSetEdicao, EditarEmConjuntoVazioIniciaInclusao) {
    auto ds = NovoDataSet({{"ID", TFieldType::ftInteger}});
    ds->Edit();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    ds->FieldByName("ID").SetValue(1);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_THROW((ds->Delete(), ds->Delete()), EDatabaseError) << "deleting from an empty set raises";
}

TEST(DataSetEdicao, EstadosDaLinhaNoRegistroDeAlteracoes) {
    auto ds = DaTabela();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("UM");
    ds->Post();
    ds->Edit();
    ds->FieldByName("VALOR").SetValue(11);
    ds->Post();
    ds->Append();
    ds->FieldByName("ID").SetValue(9);
    ds->Post();
    ds->Edit();
    ds->FieldByName("NOME").SetValue("nove");
    ds->Post();
    TRegistro r;
    EXPECT_EQ(ds->AplicarAlteracoes(r.Aplicar(), 0), 0);
    // The edited row keeps its first originals; the edited inserted row is still an insert.
    EXPECT_EQ(r.Alteracoes, (std::vector<std::string>{"M:1,UM,11,|1,um,10,", "I:9,nove,,|,,,"}));
}

TEST(DataSetEdicao, DeleteDeLinhaDaTabelaEDeLinhaNova) {
    auto ds = DaTabela();
    ds->SetRecNo(2);
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 3) << "the next row becomes current";
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1) << "deleting the last row goes back one";
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->ChangeCount(), 2);
    ds->Append();
    ds->FieldByName("ID").SetValue(5);
    ds->Post();
    EXPECT_EQ(ds->ChangeCount(), 3);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 2) << "an inserted row leaves no trace";
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof() && ds->Bof());
    TRegistro r;
    ds->AplicarAlteracoes(r.Aplicar(), 0);
    EXPECT_EQ(r.Alteracoes,
              (std::vector<std::string>{"D:1,um,10,|1,um,10,", "D:2,dois,20,|2,dois,20,", "D:3,três,30,|3,três,30,"}));
}

TEST(DataSetEdicao, ExcluirLinhaEditadaUsaOsOriginais) {
    auto ds = DaTabela();
    ds->Edit();
    ds->FieldByName("ID").SetValue(100);
    ds->Post();
    ds->Delete();
    TRegistro r;
    ds->AplicarAlteracoes(r.Aplicar(), 0);
    EXPECT_EQ(r.Alteracoes, (std::vector<std::string>{"D:100,um,10,|1,um,10,"}));
}

TEST(DataSetAlteracoes, AplicadasComSucessoFicamInalteradas) {
    auto ds = DaTabela();
    AlteraUmDeCada(*ds);
    ASSERT_EQ(ds->ChangeCount(), 3);
    TRegistro r;
    EXPECT_EQ(ds->AplicarAlteracoes(r.Aplicar(), 0), 0);
    EXPECT_EQ(r.Alteracoes,
              (std::vector<std::string>{"M:1,UM,10,|1,um,10,", "D:2,dois,20,|2,dois,20,", "I:9,nove,,|,,,"}));
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(Inteiros(*ds, "ID"), (std::vector<int>{1, 3, 9}));
    TRegistro wSegunda;
    EXPECT_EQ(ds->AplicarAlteracoes(wSegunda.Aplicar(), 0), 0);
    EXPECT_TRUE(wSegunda.Alteracoes.empty());
}

TEST(DataSetAlteracoes, PoliticasDeErro) {
    struct TCaso {
        const char* Id;
        int MaxErros;
        std::vector<int> Falhas;  // IDs whose change fails
        bool Levanta;
        int Erros;      // failures returned when it does not raise
        int Pendentes;  // changes still pending afterwards
    };
    const std::vector<TCaso> cCasos = {
        {"0, no failure", 0, {}, false, 0, 0},
        {"0, first failure raises and nothing is marked", 0, {2}, true, 0, 3},
        {"-1 skips the failed row", -1, {2}, false, 1, 1},
        {"-1 with every row failing", -1, {1, 2, 9}, false, 3, 3},
        {"1 tolerates one failure", 1, {9}, false, 1, 1},
        {"1 raises on the second failure", 1, {1, 9}, true, 0, 3},
    };
    for (const TCaso& c : cCasos) {
        SCOPED_TRACE(c.Id);
        auto ds = DaTabela();
        AlteraUmDeCada(*ds);
        TRegistro r;
        if (c.Levanta) {
            EXPECT_THROW(ds->AplicarAlteracoes(r.Aplicar(c.Falhas), c.MaxErros), EDatabaseError);
        } else {
            EXPECT_EQ(ds->AplicarAlteracoes(r.Aplicar(c.Falhas), c.MaxErros), c.Erros);
        }
        EXPECT_EQ(ds->ChangeCount(), c.Pendentes);
    }
}

TEST(DataSetAlteracoes, LinhaQueFalhouContinuaPendente) {
    auto ds = DaTabela();
    AlteraUmDeCada(*ds);
    TRegistro r;
    ASSERT_EQ(ds->AplicarAlteracoes(r.Aplicar({2}), -1), 1);
    TRegistro wSegunda;
    EXPECT_EQ(ds->AplicarAlteracoes(wSegunda.Aplicar(), 0), 0);
    EXPECT_EQ(wSegunda.Alteracoes, (std::vector<std::string>{"D:2,dois,20,|2,dois,20,"}));
}

TEST(DataSetAlteracoes, MergeChangeLogEEmptyDataSet) {
    auto ds = DaTabela();
    AlteraUmDeCada(*ds);
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(Coluna(*ds, "NOME"), (std::vector<std::string>{"UM", "três", "nove"}));
    ds->Delete();
    ds->EmptyDataSet();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->Eof() && ds->Bof());
}

TEST(DataSetCopia, CopiaEstruturaELinhasVisiveis) {
    auto wOrigem = DaTabela();
    wOrigem->Edit();
    wOrigem->FieldByName("NOME").SetValue("alterado");
    wOrigem->Post();
    wOrigem->SetIndexFieldNames("NOME");
    wOrigem->SetFilter("ID <> 3");
    wOrigem->SetFiltered(true);

    TClientDataSetQDR wCopia(nullptr);
    wCopia.CopiarDe(*wOrigem, true);
    EXPECT_TRUE(wCopia.Active());
    EXPECT_EQ(wCopia.FieldCount(), 3);
    EXPECT_EQ(Inteiros(wCopia, "ID"), (std::vector<int>{1, 2})) << "visible rows in the source's order";
    EXPECT_EQ(wCopia.ChangeCount(), 0) << "copied rows are unchanged";
    wCopia.First();
    EXPECT_EQ(wCopia.FieldByName("NOME").AsString(), "alterado");
    wCopia.Edit();
    wCopia.FieldByName("NOME").SetValue("só na cópia");
    wCopia.Post();
    EXPECT_EQ(wOrigem->FieldByName("NOME").AsString(), "alterado");

    TClientDataSetQDR wSoEstrutura(nullptr);
    wSoEstrutura.CopiarDe(*wOrigem, false);
    EXPECT_EQ(wSoEstrutura.FieldCount(), 3);
    EXPECT_TRUE(wSoEstrutura.IsEmpty());
    EXPECT_EQ(wSoEstrutura.FieldByName("VALOR").DataType(), TFieldType::ftCurrency);
}

TEST(DataSetCarga, CarregaLinhasInalteradasNaPrimeira) {
    auto ds = NovoDataSet({{"ID", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 10}});
    ds->SetIndexFieldNames("NOME");
    ds->Close();
    ds->CarregarLinhas({{2, "b"}, {1, "a"}});
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1) << "the index set before the load still orders";
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_THROW(ds->CarregarLinhas({{1}}), EDatabaseError) << "a row must hold every field";
    EXPECT_EQ(ds->RecordCount(), 2);
}
