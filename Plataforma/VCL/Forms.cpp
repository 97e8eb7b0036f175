// Form life cycle without a window system: the same order of handlers as the host's forms.
#include "Forms.h"

#include <algorithm>

#include "uRestaura.h"

namespace {

// A handler that keeps refusing to let the form close would otherwise never end the modal show.
constexpr int cMaxRodadasModais = 100;

}  // namespace

TForm::TForm(TComponent* prOwner) : TControl(prOwner) {
    SetVisible(false);
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
}

TForm::~TForm() {
    // The controls go while the form is still whole: their handlers may reach it.
    DestroyComponents();
    if (FActiveControl) FActiveControl->FFormFoco = nullptr;
    if (FLiberado) Application().Esquece(this);
}

void TForm::SetActiveControl(TControl* prControle) {
    if (prControle == FActiveControl) return;
    TControl* wAnterior = FActiveControl;
    if (wAnterior) {
        wAnterior->FFormFoco = nullptr;
        FActiveControl = nullptr;
        wAnterior->DoExit();
    }
    FActiveControl = prControle;
    if (prControle) {
        prControle->FFormFoco = this;
        prControle->DoEnter();
    }
}

void TForm::Show() {
    SetVisible(true);
    DoShow();
    if (Visible()) Activate();  // the show handling may have closed it again
}

TModalResult TForm::ShowModal() {
    if (FModal || Visible()) throw Exception("Não é possível exibir de forma modal um formulário já visível");
    // Whatever the handler does, the form leaves the modal state (first), then hidden.
    TAoSair wOculta([this] { SetVisible(false); });
    TRestaura wModal(FModal, true);
    FModalResult = mrNone;
    SetVisible(true);
    DoShow();
    Activate();
    for (int wRodada = 0;; ++wRodada) {
        if (wRodada == cMaxRodadasModais) throw Exception("O formulário " + ClassName() + " não permitiu o fechamento");
        const auto wManipulador = ManipuladorModal;  // the handler may install another one
        const TModalResult wEscolha = wManipulador ? wManipulador(*this) : mrCancel;
        if (wEscolha != mrNone)
            FModalResult = wEscolha;
        else if (FModalResult == mrNone)
            FModalResult = mrCancel;
        TCloseAction wAcao = TCloseAction::caNone;
        if (CloseQuery()) {
            wAcao = TCloseAction::caHide;
            DoClose(wAcao);
        }
        if (wAcao == TCloseAction::caNone) {
            FModalResult = mrNone;
            continue;
        }
        if (wAcao == TCloseAction::caFree) Release();
        break;
    }
    const TModalResult wResultado = FModalResult;
    FModal = false;
    SetVisible(false);
    AtivaFormAnterior();
    return wResultado;
}

void TForm::Close() {
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction wAcao = TCloseAction::caHide;
    DoClose(wAcao);
    switch (wAcao) {
        case TCloseAction::caNone:
        case TCloseAction::caMinimize:
            return;
        case TCloseAction::caHide:
            SetVisible(false);
            break;
        case TCloseAction::caFree:
            SetVisible(false);
            Release();
            break;
    }
    AtivaFormAnterior();
}

bool TForm::CloseQuery() {
    bool wPodeFechar = true;
    DoCloseQuery(wPodeFechar);
    return wPodeFechar;
}

void TForm::Activate() {
    DoActivate();
}

void TForm::Release() {
    if (FLiberado) return;
    FLiberado = true;
    Application().Libera(this);
}

void TForm::AtivaFormAnterior() {
    TForm* wAnterior = dynamic_cast<TForm*>(Owner());
    if (wAnterior && wAnterior->Visible()) wAnterior->Activate();
}

void TForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TForm::DoActivate() {
    if (OnActivate) OnActivate(this);
}

void TForm::DoCloseQuery(bool& prPodeFechar) {
    if (OnCloseQuery) OnCloseQuery(this, prPodeFechar);
}

void TForm::DoClose(TCloseAction& prAcao) {
    if (OnClose) OnClose(this, prAcao);
}

void TForm::KeyDown(uint16_t& prKey, TShiftState prShift) {
    DoKeyDown(prKey, prShift);
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() : TComponent(nullptr) {
    SetName("Application");
}

TApplication::~TApplication() {
    ProcessMessages();
}

void TApplication::ProcessMessages() {
    // One at a time: freeing a form may free another released one that it owns.
    while (!FLiberados.empty()) {
        TForm* wForm = FLiberados.back();
        FLiberados.pop_back();
        wForm->FLiberado = false;
        delete wForm;
    }
}

void TApplication::Libera(TForm* prForm) {
    FLiberados.push_back(prForm);
}

void TApplication::Esquece(TForm* prForm) {
    FLiberados.erase(std::remove(FLiberados.begin(), FLiberados.end(), prForm), FLiberados.end());
}

TApplication& Application() {
    static TApplication wApplication;
    return wApplication;
}
