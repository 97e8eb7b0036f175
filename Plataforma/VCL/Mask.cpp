// The masked edit box's published mask.
#include "Mask.h"

TMaskEdit::TMaskEdit(TComponent* prOwner) : TCustomEdit(prOwner) {
    PublishProperty(
        "EditMask", [this] { return Variant(FEditMask); }, [this](const Variant& v) { FEditMask = v.AsString(); });
}
