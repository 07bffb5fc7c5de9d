/*
 * Works out the UI root's design height from the aspect ratios of screen and design, and applies
 * it when a root is present.
 */
#include "gui/widgets/AutomaticAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

#include <cmath>

int32_t AutomaticAdaptation::DesignHeight(int32_t w, int32_t h, int32_t mw, int32_t mh) {
    // Keeps the divisions below from dividing by zero.
    if (w <= 0 || mw <= 0) return mh;
    const float screen = static_cast<float>(h) / static_cast<float>(w);
    const float design = static_cast<float>(mh) / static_cast<float>(mw);
    if (screen > design) {
        // A 720 x 1600 screen against a 1080 x 1920 design: 2.22 exceeds 1.78, so the height is
        // 1080 / 720 * 1600 = 2400.
        const float fitted = static_cast<float>(mw) / static_cast<float>(w) * static_cast<float>(h);
        return static_cast<int32_t>(std::nearbyint(fitted));  // the default rounding mode: halves to even
    }
    return mh;
}

void AutomaticAdaptation::Awake() {
    _UIRoot = gameObject() ? gameObject()->GetComponent<engine::UIRoot>() : nullptr;
    Adapt();
}

void AutomaticAdaptation::Adapt() {
    rootManualHeight = DesignHeight(screenWidth, screenHeight, ManualWidth, ManualHeight);
    if (_UIRoot) _UIRoot->manualHeight = rootManualHeight;
}
