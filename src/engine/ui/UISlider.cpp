/*
 * Turns presses and drags into bar values. Both handlers pass the last event position to ValueAt
 * and its result to the inherited SetValue, which snaps it to steps and notifies listeners. A
 * release changes nothing.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UISlider::UISlider() {
    ExposeOperation("OnPress", [this](const Variant& v) {
        if (v.AsBool() && isActiveAndEnabled()) SetValue(ValueAt(UICamera::lastEventPosition));
    });
    ExposeOperation("OnDrag", [this](const Variant&) {
        if (isActiveAndEnabled()) SetValue(ValueAt(UICamera::lastEventPosition));
    });
}

float UISlider::ValueAt(Vector2 screen) const {
    UIWidget* bar = barWidget();
    if (!bar) return value_;
    // Used when the bar has no root: the origin is the screen's centre and a pixel is one unit.
    Vector3 world(screen - UIRoot::ScreenSize() * 0.5f, 0.0f);
    if (auto* root = bar->gameObject()->GetComponentInParent<UIRoot>())
        world = root->transform()->TransformPoint(Vector3(root->ScreenToLocal(screen), 0.0f));
    const Vector3 local = bar->transform()->InverseTransformPoint(world);
    const Rect r = bar->localRect();
    // On a bar from -100 to 100, a touch at 75 gives 175 / 200 = 0.875, or 0.125 when inverted. A
    // bar with no extent counts as 0 before inversion.
    float f = isHorizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                             : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    if (isInverted()) f = 1.0f - f;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

}  // namespace engine
