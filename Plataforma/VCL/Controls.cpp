// Control state, focus and the way clicks and keys reach a control and its form.
#include "Controls.h"

#include "Forms.h"

TControl::TControl(TComponent* prOwner) : TComponent(prOwner) {
    PublishProperty(
        "Visible", [this] { return Variant(FVisible); }, [this](const Variant& v) { SetVisible(v.AsBoolean()); });
    PublishProperty(
        "Enabled", [this] { return Variant(FEnabled); }, [this](const Variant& v) { SetEnabled(v.AsBoolean()); });
    PublishProperty(
        "Hint", [this] { return Variant(FHint); }, [this](const Variant& v) { SetHint(v.AsString()); });
    PublishProperty(
        "Left", [this] { return Variant(FLeft); }, [this](const Variant& v) { SetLeft(v.AsInteger()); });
    PublishProperty(
        "Top", [this] { return Variant(FTop); }, [this](const Variant& v) { SetTop(v.AsInteger()); });
    PublishProperty(
        "Width", [this] { return Variant(FWidth); }, [this](const Variant& v) { SetWidth(v.AsInteger()); });
    PublishProperty(
        "Height", [this] { return Variant(FHeight); }, [this](const Variant& v) { SetHeight(v.AsInteger()); });
}

TControl::~TControl() {
    if (FFormFoco) FFormFoco->FActiveControl = nullptr;
}

TForm* TControl::Form() const {
    for (TComponent* c = Owner(); c; c = c->Owner())
        if (c->IsForm()) return dynamic_cast<TForm*>(c);
    return nullptr;
}

bool TControl::Focused() const {
    const TForm* wForm = Form();
    return wForm && wForm->ActiveControl() == this;
}

void TControl::SetFocus() {
    TForm* wForm = Form();
    if (!CanFocus() || !wForm) throw Exception("Não é possível dar o foco a um controle desabilitado ou invisível");
    wForm->SetActiveControl(this);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::KeyDown(uint16_t& prKey, TShiftState prShift) {
    TForm* wForm = Form();
    if (wForm && wForm->KeyPreview()) wForm->DoKeyDown(prKey, prShift);
    if (prKey != 0) DoKeyDown(prKey, prShift);
}

void TControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TControl::DoKeyDown(uint16_t& prKey, TShiftState prShift) {
    if (OnKeyDown) OnKeyDown(this, prKey, prShift);
}
