/*
 * Loads a sprite's settings on top of those every widget has.
 */
#include "engine/ui/UISprite.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void UISprite::ReadProps(const PropertyBag& p) {
    UIWidget::ReadProps(p);
    atlas = p.GetAsset("atlas");
    spriteName = p.GetString("spriteName", spriteName);
    // The names stand in the order of the enumerators, because the number returned is cast
    // straight to the enum.
    type = static_cast<Type>(
        p.GetEnum("type", {"Simple", "Sliced", "Tiled", "Filled", "Advanced"}, static_cast<int32_t>(type)));
    fillDirection = static_cast<FillDirection>(
        p.GetEnum("fillDirection", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                  static_cast<int32_t>(fillDirection)));
    // Goes through the setter so that a loaded amount is held to 0..1.
    SetFillAmount(p.GetFloat("fillAmount", fillAmount));
    invert = p.GetBool("invert", invert);
    flip = static_cast<UIFlip>(
        p.GetEnum("flip", {"Nothing", "Horizontally", "Vertically", "Both"}, static_cast<int32_t>(flip)));
}

}  // namespace engine
