#pragma once
// The root of a widget tree. Its coordinates are virtual pixels with the
// origin at the screen's centre and y up; the manual height is how many of
// them the screen is tall (or its width fits, when fitting the width).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

class UIRoot : public Component {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

    Scaling scalingStyle = Scaling::Constrained;
    int32_t manualWidth = 1080;
    int32_t manualHeight = 1920;
    bool fitWidth = false;
    bool fitHeight = true;

    // The screen in pixels (the device's); the window build sets it when it resizes.
    static void SetScreenSize(int32_t width, int32_t height);
    static Vector2 ScreenSize();

    // The height of the screen in this root's units.
    int32_t activeHeight() const;
    Vector2 size() const;
    // Root units per screen pixel.
    float pixelSizeAdjustment() const;
    // Screen pixels (origin bottom-left, y up) to this root's local units and back.
    Vector2 ScreenToLocal(Vector2 screen) const;
    Vector2 LocalToScreen(Vector2 local) const;

    static const std::vector<UIRoot*>& list();

    void ReadProps(const PropertyBag& p) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
