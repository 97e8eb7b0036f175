// Menu entry state and click.
#include "Menus.h"

TMenuItem::TMenuItem(TComponent* prOwner) : TComponent(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
    PublishProperty(
        "Enabled", [this] { return Variant(FEnabled); }, [this](const Variant& v) { FEnabled = v.AsBoolean(); });
    PublishProperty(
        "Visible", [this] { return Variant(FVisible); }, [this](const Variant& v) { FVisible = v.AsBoolean(); });
    PublishProperty(
        "Checked", [this] { return Variant(FChecked); }, [this](const Variant& v) { FChecked = v.AsBoolean(); });
}

void TMenuItem::Click() {
    if (FEnabled && OnClick) OnClick(this);
}
