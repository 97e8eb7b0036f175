// The headless form model: controls and their kinds, focus and keys, show, activation,
// closing and the modal show driven by a test handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCL/Buttons.h"
#include "VCL/ExtCtrls.h"
#include "VCL/Forms.h"
#include "VCL/Mask.h"
#include "VCL/Menus.h"
#include "VCL/StdCtrls.h"

namespace {

// Restores the modal handler whatever the test does.
struct TManipuladorModalDoTeste {
    // ManipuladorModal is static, so the handler applies to every form until this object goes out
    // of scope.
    explicit TManipuladorModalDoTeste(std::function<TModalResult(TForm&)> prManipulador) {
        TForm::ManipuladorModal = std::move(prManipulador);
    }
    // Leaves no handler set, rather than the one that was there before. It also runs when a failed
    // ASSERT returns early or an exception unwinds the test.
    ~TManipuladorModalDoTeste() { TForm::ManipuladorModal = nullptr; }
};

// A code edit of the host: a kind derived from the edit box.
class TEdit_Codigo : public TEdit {
public:
    using TEdit::TEdit;
};

TEST(Controles, TiposDerivadosPorDynamicCast) {
    // The form owns the controls created below and frees them at the end of the test, so none of
    // them is deleted by hand.
    TForm f(nullptr);
    new TEdit(&f);
    new TEdit_Codigo(&f);
    new TMaskEdit(&f);
    new TCheckBox(&f);
    new TComboBox(&f);
    new TRadioGroup(&f);
    new TMemo(&f);
    new TLabel(&f);
    new TTimer(&f);
    int wEdits = 0, wMascaras = 0, wControles = 0, wEditaveis = 0;
    for (int i = 0; i < f.ComponentCount(); ++i) {
        TComponent* c = f.Components(i);
        // Each comparison adds 0 or 1. One component may count in several totals: TEdit_Codigo
        // counts as an edit, as a TCustomEdit and as a control.
        wEdits += dynamic_cast<TEdit*>(c) != nullptr;
        wMascaras += dynamic_cast<TMaskEdit*>(c) != nullptr;
        wEditaveis += dynamic_cast<TCustomEdit*>(c) != nullptr;
        wControles += dynamic_cast<TControl*>(c) != nullptr;
    }
    EXPECT_EQ(wEdits, 2) << "the code edit is an edit; the masked edit is not";
    EXPECT_EQ(wMascaras, 1);
    // The two edits and the masked edit. The memo and the combo box do not derive from
    // TCustomEdit.
    EXPECT_EQ(wEditaveis, 3);
    EXPECT_EQ(wControles, 8) << "a timer is a component, not a control";
    EXPECT_EQ(f.Components(1)->ClassName(), "(anonymous namespace)::TEdit_Codigo");
    EXPECT_EQ(f.Components(0)->ClassName(), "TEdit");
}

TEST(Controles, ValoresDosControles) {
    TForm f(nullptr);
    auto* wEdit = new TEdit(&f);
    int wMudancas = 0;
    wEdit->OnChange = [&](TObject*) { ++wMudancas; };
    wEdit->SetText("12");
    // Setting the same text again raises no OnChange, so the counter stays at 1.
    wEdit->SetText("12");
    EXPECT_EQ(wMudancas, 1);
    wEdit->SetPropValue("text", Variant(13));
    EXPECT_EQ(wEdit->Text(), "13");

    auto* wCombo = new TComboBox(&f);
    wCombo->Items().SetCommaText("Mensal,Diario");
    EXPECT_EQ(wCombo->ItemIndex(), -1);
    wCombo->SetItemIndex(1);
    EXPECT_EQ(wCombo->Text(), "Diario");
    // An index outside the items is stored as no choice, and the text is emptied with it.
    wCombo->SetItemIndex(7);
    EXPECT_EQ(wCombo->ItemIndex(), -1);
    EXPECT_EQ(wCombo->Text(), "");
    // Assigning text also selects the item that matches it, ignoring case.
    wCombo->SetText("MENSAL");
    EXPECT_EQ(wCombo->ItemIndex(), 0);
    wCombo->Items().Clear();
    EXPECT_EQ(wCombo->ItemIndex(), -1) << "an index beyond the items reads as no choice";

    auto* wCheck = new TCheckBox(&f);
    int wCliques = 0;
    // Two calls come from three actions: the first SetChecked changes the state, the second
    // changes nothing and stays silent, and Click toggles back to unchecked.
    wCheck->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, wCheck);
        ++wCliques;
    };
    wCheck->SetChecked(true);
    wCheck->SetChecked(true);
    wCheck->Click();
    EXPECT_FALSE(wCheck->Checked());
    EXPECT_EQ(wCliques, 2);

    auto* wRadio = new TRadioGroup(&f);
    wRadio->Items().SetCommaText("A,B,C");
    int wEscolhas = 0;
    wRadio->OnClick = [&](TObject*) { ++wEscolhas; };
    wRadio->SetItemIndex(2);
    wRadio->SetItemIndex(2);
    EXPECT_EQ(wRadio->ItemIndex(), 2);
    EXPECT_EQ(wEscolhas, 1);

    auto* wMemo = new TMemo(&f);
    wMemo->Lines().Add("linha 1");
    wMemo->Lines().Add("linha 2");
    EXPECT_EQ(wMemo->Text(), "linha 1\nlinha 2");
    // The pair \r\n counts as one line break, giving two lines and not three.
    wMemo->SetText("x\r\ny");
    EXPECT_EQ(wMemo->Lines().Count(), 2);

    auto* wMascara = new TMaskEdit(&f);
    wMascara->SetEditMask("99/99/9999;1;_");
    wMascara->SetText("29/02/2024");
    EXPECT_EQ(wMascara->GetPropValue("EditMask").AsString(), "99/99/9999;1;_");

    auto* wImagem = new TImage(&f);
    wImagem->SetPicture("spFiltrar");
    EXPECT_EQ(wImagem->Picture(), "spFiltrar");
}

TEST(Controles, CliquesDeBotaoMenuETimer) {
    TForm f(nullptr);
    std::vector<std::string> wLog;
    auto* wBotao = new TButton(&f);
    wBotao->SetCaption("OK");
    wBotao->OnClick = [&](TObject*) { wLog.push_back("botao"); };
    // Calling Click from code still runs the handler of a disabled button, and the log expects
    // "botao". A disabled menu item behaves differently: its second Click adds nothing.
    wBotao->SetEnabled(false);
    wBotao->Click();
    auto* wSpeed = new TSpeedButton(&f);
    wSpeed->OnClick = [&](TObject*) { wLog.push_back("speed"); };
    wSpeed->Click();
    auto* wMenu = new TMenuItem(&f);
    wMenu->SetCaption("Plano genérico");
    wMenu->OnClick = [&](TObject*) { wLog.push_back("menu"); };
    wMenu->Click();
    wMenu->SetEnabled(false);
    wMenu->Click();
    auto* wTimer = new TTimer(&f);
    wTimer->SetInterval(1);
    // Disparar fires the timer by hand and returns whether a handler ran. It gives false with no
    // handler and also when the timer is disabled. The interval itself triggers nothing in this
    // test.
    EXPECT_FALSE(wTimer->Disparar()) << "no handler";
    wTimer->OnTimer = [&](TObject*) { wLog.push_back("timer"); };
    EXPECT_TRUE(wTimer->Disparar());
    wTimer->SetEnabled(false);
    EXPECT_FALSE(wTimer->Disparar());
    EXPECT_EQ(wLog, (std::vector<std::string>{"botao", "speed", "menu", "timer"}));
}

TEST(Controles, FocoETeclasComPreviaDoFormulario) {
    TForm f(nullptr);
    auto* a = new TEdit(&f);
    auto* b = new TEdit(&f);
    std::vector<std::string> wLog;
    a->OnExit = [&](TObject*) { wLog.push_back("sai a"); };
    b->OnEnter = [&](TObject*) { wLog.push_back("entra b"); };
    a->SetFocus();
    // Moving the focus runs the exit handler of the old control before the enter handler of the
    // new one.
    b->SetFocus();
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(f.ActiveControl(), b);
    EXPECT_EQ(wLog, (std::vector<std::string>{"sai a", "entra b"}));
    a->SetEnabled(false);
    EXPECT_THROW(a->SetFocus(), Exception);
    // The form keeps a pointer to its active control and has to drop it when that control dies, or
    // ActiveControl would return a dangling pointer.
    delete b;
    EXPECT_EQ(f.ActiveControl(), nullptr) << "a freed control is no longer active";

    wLog.clear();
    // With the preview on, the form sees each key before the control does. The key travels by
    // reference, so setting it to 0 in the form's handler consumes it: F9 (120) reaches both,
    // Escape (27) stops at the form.
    f.SetKeyPreview(true);
    f.OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) {
        wLog.push_back("form " + std::to_string(k));
        if (k == VK_ESCAPE) k = 0;
    };
    a->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { wLog.push_back("edit " + std::to_string(k)); };
    uint16_t k = VK_F9;
    a->KeyDown(k);
    k = VK_ESCAPE;
    a->KeyDown(k);
    EXPECT_EQ(wLog, (std::vector<std::string>{"form 120", "edit 120", "form 27"}));
}

// A screen with the form hooks overridden, as the module's screens do.
class TFormTeste : public TForm {
public:
    explicit TFormTeste(TComponent* prOwner) : TForm(prOwner) {}
    ~TFormTeste() override {
        // The log is optional for destruction only. The hooks below use FLog unchecked, so a test
        // must assign it before showing or closing the form.
        if (FLog) FLog->push_back("destroi");
    }
    std::vector<std::string>* FLog = nullptr;
    bool FPodeFechar = true;
    TCloseAction FAcao = TCloseAction::caHide;
    // The entry is written before the base hook runs, so anything the base sets off is logged
    // after it.
    void DoShow() override {
        FLog->push_back("show");
        TForm::DoShow();
    }
    void DoActivate() override {
        FLog->push_back("activate");
        TForm::DoActivate();
    }
    // The base goes first and its answer is combined with FPodeFechar, so a refusal from either
    // side stands.
    void DoCloseQuery(bool& prPodeFechar) override {
        TForm::DoCloseQuery(prPodeFechar);
        FLog->push_back("closequery");
        prPodeFechar = prPodeFechar && FPodeFechar;
    }
    void DoClose(TCloseAction& prAcao) override {
        FLog->push_back("close");
        // Set ahead of the base call, so that the base hook receives the action chosen by the
        // test.
        prAcao = FAcao;
        TForm::DoClose(prAcao);
    }
};

TEST(Formularios, MostrarEFechar) {
    std::vector<std::string> wLog;
    TFormTeste f(nullptr);
    f.FLog = &wLog;
    EXPECT_TRUE(f.IsForm());
    EXPECT_FALSE(f.Visible());
    f.Show();
    EXPECT_TRUE(f.Visible());
    // Three closes follow. The first is refused by the query and never reaches DoClose; the second
    // passes the query, but caNone keeps the form open; the third hides it. That accounts for
    // three "closequery" entries and only two "close" entries.
    f.FPodeFechar = false;
    f.Close();
    EXPECT_TRUE(f.Visible()) << "the close query refused";
    f.FPodeFechar = true;
    f.FAcao = TCloseAction::caNone;
    f.Close();
    EXPECT_TRUE(f.Visible()) << "the close action kept it open";
    f.FAcao = TCloseAction::caHide;
    f.Close();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(wLog, (std::vector<std::string>{"show", "activate", "closequery", "closequery", "close", "closequery",
                                              "close"}));
}

TEST(Formularios, FecharComCaFreeLiberaNaProximaRodadaDeMensagens) {
    std::vector<std::string> wLog;
    TForm wDono(nullptr);
    // Created with new because caFree makes the application delete it; a form on the stack could
    // not be freed that way.
    auto* f = new TFormTeste(&wDono);
    f->FLog = &wLog;
    f->FAcao = TCloseAction::caFree;
    f->Show();
    f->Close();
    EXPECT_EQ(wDono.ComponentCount(), 1) << "not freed while its handlers may still run";
    // The deletion waits for this call. Until then the pointer remains valid, so code still
    // running inside Close can finish.
    Application().ProcessMessages();
    EXPECT_EQ(wDono.ComponentCount(), 0);
    EXPECT_EQ(wLog.back(), "destroi");
}

TEST(Formularios, LiberadoEDestruidoAntesDaRodadaNaoEhLiberadoDeNovo) {
    auto* f = new TForm(nullptr);
    // Release only queues the form. Deleting it directly must also take it out of that queue, or
    // ProcessMessages would work on freed memory. There is no value to compare: the test passes by
    // getting through.
    f->Release();
    delete f;
    Application().ProcessMessages();  // must not touch the freed form
    SUCCEED();
}

TEST(Formularios, FormularioDeBaixoFicaAtivoQuandoOutroFecha) {
    std::vector<std::string> wLog;
    TFormTeste wTela(nullptr);
    wTela.FLog = &wLog;
    wTela.Show();
    // Owned by wTela, so it is still alive, merely hidden, after it closes itself.
    auto* wConsulta = new TForm(&wTela);
    // The lookup writes the picked code into the caller's grid tag and closes itself.
    wConsulta->OnShow = [&](TObject*) {
        wTela.SetTag(42);
        wConsulta->Close();
    };
    int wTagAssumida = 0;
    // Assigned after the first Show, so only the activation caused by the closing lookup runs it.
    // It takes the 42 and resets the tag so that the code is not used twice.
    wTela.OnActivate = [&](TObject*) {
        wTagAssumida = static_cast<int>(wTela.Tag());
        wTela.SetTag(0);
    };
    // Drops the entries of the first Show. The single "activate" left at the end proves that wTela
    // was activated again without being shown again.
    wLog.clear();
    wConsulta->Show();
    EXPECT_EQ(wTagAssumida, 42);
    EXPECT_EQ(wTela.Tag(), 0);
    EXPECT_EQ(wLog, (std::vector<std::string>{"activate"}));
}

TEST(Formularios, ShowModalSemManipuladorCancela) {
    TForm f(nullptr);
    int wMostrado = 0, wFechado = 0;
    f.OnShow = [&](TObject*) { ++wMostrado; };
    f.OnClose = [&](TObject*, TCloseAction&) { ++wFechado; };
    // With no handler there is nobody to answer, so the form is shown, closed at once and reported
    // as cancelled instead of waiting forever.
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_EQ(wMostrado, 1);
    EXPECT_EQ(wFechado, 1);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.Modal());
}

TEST(Formularios, ShowModalConduzidoPeloManipuladorDoTeste) {
    TForm f(nullptr);
    auto* wCodigo = new TEdit(&f);
    wCodigo->SetName("edCODEMP");
    auto* wOk = new TButton(&f);
    wOk->SetModalResult(mrOk);
    std::string wLido;
    wOk->OnClick = [&](TObject*) { wLido = wCodigo->Text(); };
    // The handler stands in for the user while the form is visible and modal. It types the code,
    // then clicks the button, which is Components(1) because it was created second. The click runs
    // OnClick, which copies the text, and sets the form's result to mrOk.
    TManipuladorModalDoTeste wManipulador([](TForm& prForm) {
        EXPECT_TRUE(prForm.Visible());
        EXPECT_TRUE(prForm.Modal());
        dynamic_cast<TEdit*>(prForm.FindComponent("EDCODEMP"))->SetText("12");
        dynamic_cast<TButton*>(prForm.Components(1))->Click();
        return mrNone;  // the button's result stands
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(wLido, "12");
    EXPECT_FALSE(f.Visible());
}

TEST(Formularios, ShowModalResultadosDoManipulador) {
    const struct {
        const char* Id;
        TModalResult Devolvido;
        bool ChamaClose;
        // A result returned by the handler is used as it is. If the handler returns mrNone and no
        // button has set a result, the show ends as mrCancel, whether or not the form was closed
        // explicitly.
        TModalResult Esperado;
    } cCasos[] = {{"devolve-sim", mrYes, false, mrYes},
                  {"devolve-nada", mrNone, false, mrCancel},
                  {"fecha", mrNone, true, mrCancel}};
    for (const auto& c : cCasos) {
        SCOPED_TRACE(c.Id);
        TForm f(nullptr);
        TManipuladorModalDoTeste wManipulador([&](TForm& prForm) {
            if (c.ChamaClose) prForm.Close();
            return c.Devolvido;
        });
        EXPECT_EQ(f.ShowModal(), c.Esperado);
    }
}

TEST(Formularios, ShowModalRecusadoVoltaAoManipulador) {
    std::vector<std::string> wLog;
    TFormTeste f(nullptr);
    f.FLog = &wLog;
    f.FPodeFechar = false;
    int wRodadas = 0;
    TManipuladorModalDoTeste wManipulador([&](TForm&) {
        // The first round returns mrOk but the close query refuses, so the form stays open and the
        // handler is called again. The second round allows the close. The log therefore has two
        // "closequery" entries and one "close".
        if (++wRodadas == 2) f.FPodeFechar = true;
        return mrOk;
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(wRodadas, 2);
    EXPECT_EQ(wLog, (std::vector<std::string>{"show", "activate", "closequery", "closequery", "close"}));
    // A form that never lets itself close ends the modal show with an error, not a hang.
    f.FPodeFechar = false;
    TManipuladorModalDoTeste wTeimoso([](TForm&) { return mrOk; });
    // Even when the show ends in an error, the form must be left hidden and no longer modal.
    EXPECT_THROW(f.ShowModal(), Exception);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.Modal());
}

TEST(Formularios, ShowModalDeFormularioVisivelEhRecusado) {
    TForm f(nullptr);
    f.Show();
    // A form already on screen cannot be turned into a modal one; it would have to be hidden
    // first.
    EXPECT_THROW(f.ShowModal(), Exception);
}

TEST(Formularios, PropriedadesPublicadasDoFormulario) {
    TForm f(nullptr);
    f.SetPropValue("Caption", Variant("Associação de contas"));
    f.SetPropValue("Left", Variant(0));
    EXPECT_EQ(f.Caption(), "Associação de contas");
    EXPECT_TRUE(f.HasProperty("visible"));
}

}  // namespace
