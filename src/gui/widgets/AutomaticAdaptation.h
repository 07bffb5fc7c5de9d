#pragma once
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"

#include <cstdint>

namespace engine {
class UIRoot;
}

// Fits the UI root's design height to screens taller than the design aspect.
class AutomaticAdaptation : public engine::Component {
public:
    void Awake() override;
    // Sets the root's design height for the current screen size (at wake, and when the window resizes).
    void Adapt();
    // The design height for a screen: the width-fitted height on a taller
    // screen (rounded half to even), else ManualHeight.
    static int32_t DesignHeight(int32_t screenWidth, int32_t screenHeight, int32_t manualWidth, int32_t manualHeight);
    int32_t RootManualHeight() const { return rootManualHeight; }

    int32_t ManualWidth = 1080;
    int32_t ManualHeight = 1920;
    int32_t rootManualHeight = 0;
    // The UI root on the same object, when there is one.
    engine::UIRoot* _UIRoot = nullptr;
    // The screen size read at wake; the window of the engine's run supplies it.
    static constexpr engine::OwnedValue<struct ScreenWidthTag, int32_t, 1080> screenWidth{};
    static constexpr engine::OwnedValue<struct ScreenHeightTag, int32_t, 1920> screenHeight{};
};
