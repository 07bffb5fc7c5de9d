/*
 * Reads a texture widget's settings from a property bag after the base widget's, passing the
 * current uvRect and flip as fallbacks.
 */
#include "engine/ui/UITexture.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void UITexture::ReadProps(const PropertyBag& p) {
    UIWidget::ReadProps(p);
    mainTexture = p.GetAsset("texture");
    uvRect = p.GetRect("uvRect", uvRect);
    flip = static_cast<UIFlip>(
        p.GetEnum("flip", {"Nothing", "Horizontally", "Vertically", "Both"}, static_cast<int32_t>(flip)));
}

}  // namespace engine
