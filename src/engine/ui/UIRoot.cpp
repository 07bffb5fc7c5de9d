/*
 * Converts between screen pixels and the virtual units of a widget tree. The conversions rest on
 * activeHeight, which picks how many units tall the screen is; size and pixelSizeAdjustment derive
 * from it. The screen size is shared by all roots, so changing it affects each of them at the next
 * call. Enabled roots enter themselves in the current scene registry and leave it when disabled.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr Vector2& g_screen = runtime.screenSize;
}  // namespace

void UIRoot::SetScreenSize(int32_t width, int32_t height) {
    // At least one pixel each way, because the height and the aspect are used as divisors.
    g_screen = Vector2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
}
Vector2 UIRoot::ScreenSize() { return g_screen; }

int32_t UIRoot::activeHeight() const {
    if (scalingStyle == Scaling::Flexible) return static_cast<int32_t>(g_screen.y);
    const float aspect = g_screen.x / g_screen.y;
    const float manualAspect = static_cast<float>(manualWidth) / static_cast<float>(std::max(manualHeight, 1));
    bool byWidth = fitWidth && !fitHeight;
    if (fitWidth && fitHeight) byWidth = aspect < manualAspect;  // the narrower side decides
    // With 1080 x 1920 and both fits on, a 1080 x 2400 screen has aspect 0.45, below 0.5625, so
    // the height becomes 1080 / 0.45 = 2400. A 1536 x 2048 screen has 0.75 and keeps 1920.
    if (byWidth) return static_cast<int32_t>(std::lround(static_cast<float>(manualWidth) / aspect));
    return manualHeight;
}

Vector2 UIRoot::size() const {
    const float h = static_cast<float>(activeHeight());
    return Vector2(h * g_screen.x / g_screen.y, h);
}

float UIRoot::pixelSizeAdjustment() const { return static_cast<float>(activeHeight()) / g_screen.y; }

// Moves the origin to the screen's centre before scaling; LocalToScreen undoes the two steps in
// reverse order.
Vector2 UIRoot::ScreenToLocal(Vector2 screen) const { return (screen - g_screen * 0.5f) * pixelSizeAdjustment(); }

Vector2 UIRoot::LocalToScreen(Vector2 local) const { return local / pixelSizeAdjustment() + g_screen * 0.5f; }

const std::vector<UIRoot*>& UIRoot::list() {
    // Static, so the returned reference stays valid when there is no registry.
    static const std::vector<UIRoot*> kNone;
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->roots : kNone;
}

void UIRoot::ReadProps(const PropertyBag& p) {
    scalingStyle = static_cast<Scaling>(p.GetEnum("scalingStyle", {"Flexible", "Constrained", "ConstrainedOnMobiles"},
                                                  static_cast<int32_t>(scalingStyle)));
    manualWidth = p.GetInt("manualWidth", manualWidth);
    manualHeight = p.GetInt("manualHeight", manualHeight);
    fitWidth = p.GetBool("fitWidth", fitWidth);
    fitHeight = p.GetBool("fitHeight", fitHeight);
}

void UIRoot::OnEnable() {
    if (SceneRegistry* r = SceneRegistry::Current()) r->roots.push_back(this);
}
void UIRoot::OnDisable() {
    if (SceneRegistry* r = SceneRegistry::Current()) std::erase(r->roots, this);
}

}  // namespace engine
