// The speed button's published state.
#include "Buttons.h"

TSpeedButton::TSpeedButton(TComponent* prOwner) : TControl(prOwner) {
    PublishProperty(
        "Caption", [this] { return Variant(FCaption); }, [this](const Variant& v) { FCaption = v.AsString(); });
    PublishProperty(
        "Flat", [this] { return Variant(FFlat); }, [this](const Variant& v) { FFlat = v.AsBoolean(); });
    PublishProperty(
        "Glyph", [this] { return Variant(FGlyph); }, [this](const Variant& v) { FGlyph = v.AsString(); });
}
