// Choice, tick and picture handling of the extra controls.
#include "ExtCtrls.h"

TRadioGroup::TRadioGroup(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
    PublishProperty(
        "ItemIndex", [this] { return Variant(ItemIndex()); },
        [this](const Variant& v) { SetItemIndex(v.AsInteger()); });
}

int TRadioGroup::ItemIndex() const {
    return FItemIndex >= 0 && FItemIndex < FItems.Count() ? FItemIndex : -1;
}

void TRadioGroup::SetItemIndex(int prIndice) {
    const int wNovo = prIndice >= 0 && prIndice < FItems.Count() ? prIndice : -1;
    if (wNovo == ItemIndex()) return;
    FItemIndex = wNovo;
    Click();
}

TTimer::TTimer(TComponent* prOwner) : TComponent(prOwner) {
    PublishProperty(
        "Interval", [this] { return Variant(FInterval); }, [this](const Variant& v) { FInterval = v.AsInteger(); });
    PublishProperty(
        "Enabled", [this] { return Variant(FEnabled); }, [this](const Variant& v) { FEnabled = v.AsBoolean(); });
}

bool TTimer::Disparar() {
    if (!FEnabled || !OnTimer || FInterval <= 0) return false;
    OnTimer(this);
    return true;
}

TImage::TImage(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Picture", [this] { return Variant(FPicture); }, [this](const Variant& v) { FPicture = v.AsString(); });
}
