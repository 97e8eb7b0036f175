// Values and change handling of the standard input controls.
#include "StdCtrls.h"

#include "Forms.h"

TCustomEdit::TCustomEdit(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Text", [this] { return Variant(FText); }, [this](const Variant& v) { SetText(v.AsString()); });
}

void TCustomEdit::SetText(const std::string& prText) {
    if (prText == FText) return;
    FText = prText;
    if (OnChange) OnChange(this);
}

TLabel::TLabel(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
}

TButton::TButton(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
}

void TButton::Click() {
    if (FModalResult != mrNone)
        if (TForm* wForm = Form()) wForm->SetModalResult(FModalResult);
    TControl::Click();
}

TCheckBox::TCheckBox(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
    PublishProperty(
        "Checked", [this] { return Variant(FChecked); }, [this](const Variant& v) { SetChecked(v.AsBoolean()); });
}

void TCheckBox::SetChecked(bool prChecked) {
    if (prChecked == FChecked) return;
    FChecked = prChecked;
    TControl::Click();
}

TComboBox::TComboBox(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "ItemIndex", [this] { return Variant(ItemIndex()); },
        [this](const Variant& v) { SetItemIndex(v.AsInteger()); });
    PublishProperty(
        "Text", [this] { return Variant(FText); }, [this](const Variant& v) { SetText(v.AsString()); });
}

int TComboBox::ItemIndex() const {
    return FItemIndex >= 0 && FItemIndex < FItems.Count() ? FItemIndex : -1;
}

void TComboBox::SetItemIndex(int prIndice) {
    FItemIndex = prIndice >= 0 && prIndice < FItems.Count() ? prIndice : -1;
    FText = FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
}

void TComboBox::SetText(const std::string& prText) {
    FText = prText;
    FItemIndex = FItems.IndexOf(prText);
}

void TComboBox::Selecionar(int prIndice) {
    SetItemIndex(prIndice);
    if (OnChange) OnChange(this);
}

TMemo::TMemo(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Text", [this] { return Variant(Text()); }, [this](const Variant& v) { SetText(v.AsString()); });
}

std::string TMemo::Text() const {
    std::string r = FLines.Text();
    if (!r.empty()) r.pop_back();
    return r;
}
