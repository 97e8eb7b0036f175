// Screens opened by registered class name, the base form's inputs and the data grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QDRPackagesComponents/uFrSimples_QDR.h"
#include "QDRPackagesComponents/uPackagesUtil.h"

namespace {

// A lookup screen that takes the calling grid as its only input.
class TfrConsultaTeste : public TfrSimples_QDR {
public:
    explicit TfrConsultaTeste(TComponent* prOwner) : TfrSimples_QDR(prOwner) {}
    // Keeps the list it is handed, so the test can compare it once CarregaFormParamsObj has
    // returned.
    void SetListaObj(const std::vector<TObject*>& prLista) override { FLista = prLista; }
    std::vector<TObject*> FLista;
};

// Registers for the test only.
struct TRegistroDoTeste {
    // The name is copied into FNome before RegisterClass runs, so the destructor removes exactly
    // what was registered. If RegisterClass throws, this object was never completed and its
    // destructor does not run.
    TRegistroDoTeste(const std::string& prNome, TFabricaFormulario prFabrica) : FNome(prNome) {
        RegisterClass(prNome, std::move(prFabrica));
    }
    // Runs even when a failed ASSERT returns early. A name left registered would make the next
    // test that registers it throw, and two tests here share TfrCadCTRLPlanoTributario.
    ~TRegistroDoTeste() { UnRegisterClass(FNome); }
    std::string FNome;
};

TEST(RegistroFormularios, AbrePorNomeDeClasseEDesregistra) {
    TfrSimples_QDR wTela(nullptr);
    auto* wGrid = new TDBGrid_QDR(&wTela);
    {
        // The registration lives only as long as the inner block, which lets the second half look
        // the same name up after it is gone.
        TRegistroDoTeste wRegistro("TfrConsultaSindTrab", [](TComponent* o) { return new TfrConsultaTeste(o); });
        // The lookup ignores case: the name is asked for in lower case, yet ClassName must give
        // the spelling used at registration.
        TfrSimples_QDR* f = TPackagesUtil::CarregaFormParamsObj("tfrconsultasindtrab", &wTela, {wGrid});
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Owner(), &wTela);
        EXPECT_EQ(f->ClassName(), "TfrConsultaSindTrab") << "the name as registered";
        EXPECT_TRUE(f->Visible());
        // The cast shows that the factory's own type was built and not just the base form; FLista
        // is reachable only through it.
        auto* wConsulta = dynamic_cast<TfrConsultaTeste*>(f);
        ASSERT_NE(wConsulta, nullptr);
        EXPECT_EQ(wConsulta->FLista, std::vector<TObject*>{wGrid});
        EXPECT_TRUE(FindClass("TFRCONSULTASINDTRAB"));
    }
    EXPECT_FALSE(FindClass("TfrConsultaSindTrab"));
    // A try block takes the place of EXPECT_THROW because the message is checked too, and it must
    // carry the class name that was asked for.
    try {
        TPackagesUtil::CarregaFormParamsObj("TfrConsultaSindTrab", &wTela, {});
        FAIL() << "an unregistered class opened";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Classe TfrConsultaSindTrab não registrada");
    }
}

TEST(RegistroFormularios, NomeRegistradoDuasVezesEhRecusado) {
    TRegistroDoTeste wRegistro("TfrCadCTRLPlanoTributario", [](TComponent* o) { return new TfrSimples_QDR(o); });
    // Differs from the guard's name only by case, so it counts as the same class and is refused.
    // An empty name is refused as well.
    EXPECT_THROW(RegisterClass("TFRCADCTRLPLANOTRIBUTARIO", [](TComponent* o) { return new TfrSimples_QDR(o); }),
                 Exception);
    EXPECT_THROW(RegisterClass("", [](TComponent* o) { return new TfrSimples_QDR(o); }), Exception);
    UnRegisterClass("TfrNuncaRegistrado");  // ignored
}

TEST(RegistroFormularios, SemDonoOFormularioFicaComAAplicacao) {
    TRegistroDoTeste wRegistro("TfrCadCTRLPlanoTributario", [](TComponent* o) { return new TfrSimples_QDR(o); });
    // Application is shared by the whole program, so the test compares with the count found at the
    // start rather than with a fixed number.
    const int wAntes = Application().ComponentCount();
    TfrSimples_QDR* f = TPackagesUtil::CarregaForm("TfrCadCTRLPlanoTributario");
    EXPECT_EQ(f->Owner(), &Application());
    EXPECT_EQ(Application().ComponentCount(), wAntes + 1);
    // Deleting the form must also take it off its owner's list, which brings the count back to
    // wAntes.
    delete f;
    EXPECT_EQ(Application().ComponentCount(), wAntes);
}

TEST(RegistroFormularios, FormularioQueRecusaAsEntradasNaoFicaComODono) {
    struct TfrRecusa : TfrSimples_QDR {
        using TfrSimples_QDR::TfrSimples_QDR;
        // Throws once the form already exists and has been given its owner, which is the moment
        // the test is about.
        void SetListaObj(const std::vector<TObject*>&) override { throw Exception("entrada inválida"); }
    };
    TRegistroDoTeste wRegistro("TfrRecusa", [](TComponent* o) { return new TfrRecusa(o); });
    TComponent wDono(nullptr);
    EXPECT_THROW(TPackagesUtil::CarregaFormParamsObj("TfrRecusa", &wDono, {}), Exception);
    // A count of 0 shows that the form whose inputs failed did not stay behind among the
    // components of wDono.
    EXPECT_EQ(wDono.ComponentCount(), 0);
}

TEST(RegistroFormularios, FormularioBaseNaoGuardaEntradas) {
    TfrSimples_QDR f(nullptr);
    TComponent wObjeto(nullptr);
    // The base form neither adopts the object nor lists it as a component. wObjeto lives on the
    // stack, so a form that took ownership would end up deleting memory it must not.
    f.SetListaObj({&wObjeto});
    EXPECT_EQ(f.ComponentCount(), 0);
    EXPECT_EQ(wObjeto.Owner(), nullptr);
}

TEST(GradeDados, LinhaSelecionadaEhADoDataSet) {
    TfrSimples_QDR f(nullptr);
    auto* wGrid = new TDBGrid_QDR(&f);
    EXPECT_EQ(wGrid->SelectedRow(), 0) << "no data set";
    auto* wDados = new TClientDataSetQDR(&f);
    wDados->DefinirCampos({{"BDORIGI", TFieldType::ftInteger, 0}, {"BDCODIGO", TFieldType::ftInteger, 0}});
    std::vector<std::vector<Variant>> wLinhas = {
        {Variant(1), Variant(10)}, {Variant(2), Variant(20)}, {Variant(3), Variant(0)}};
    wDados->CarregarLinhas(std::move(wLinhas));
    wDados->Open();
    wGrid->SetDataSet(wDados);
    // Rows count from 1 and 0 means no data set: opening stands on row 1, and Last moves to row 3
    // of the three loaded.
    EXPECT_EQ(wGrid->SelectedRow(), 1);
    wDados->Last();
    EXPECT_EQ(wGrid->SelectedRow(), 3);
    EXPECT_EQ(wGrid->SelectedField(), "");
    wGrid->AddColumn("BDORIGI", "Origem");
    // Without a title argument the column shows its field name, as the check on Columns()[1]
    // confirms.
    wGrid->AddColumn("BDCODIGO");
    // The column index counts from 0, unlike the row, so 1 selects BDCODIGO. Before any column was
    // added the selected field was an empty string.
    wGrid->SetSelectedIndex(1);
    EXPECT_EQ(wGrid->SelectedField(), "BDCODIGO");
    EXPECT_EQ(wGrid->Columns()[1].Title, "BDCODIGO");
    std::string wClicada;
    // The handler receives the clicked column itself. It writes to wClicada by reference, so that
    // string has to be alive whenever TitleClick runs.
    wGrid->OnTitleClick = [&](TColumn& c) { wClicada = c.FieldName; };
    wGrid->TitleClick(0);
    EXPECT_EQ(wClicada, "BDORIGI");
    wGrid->SetTag(5);
    EXPECT_EQ(wGrid->Tag(), 5);
}

}  // namespace
