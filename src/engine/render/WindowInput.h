#pragma once
// The window's mouse as the phone's finger: a press, moves while held and the
// release are one touch, given both to the touches the scene's input reads and
// to the UI camera; the wheel is a short two-finger pinch about the pointer.
// Window points are pixels from the top-left corner; the touch screen's
// from the bottom-left.
#include "engine/core/Transform.h"

#include <cstdint>

namespace engine {

class WindowInput {
public:
    void SetWindowHeight(int32_t h) { height_ = h; }

    void MouseDown(int32_t x, int32_t y);
    void MouseMove(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);
    // Positive: away from the player (zoom in).
    void Wheel(int32_t x, int32_t y, float notches);
    // Once per frame before the engine's step: moves a pinch on by one step.
    void BeforeFrame();

    bool pressed() const { return down_; }
    bool pinching() const { return pinchStep_ >= 0; }
    // Fingers of the pinch; the mouse is finger 0.
    static constexpr int32_t kPinchFingers[2] = {1, 2};
    static constexpr int32_t kPinchSteps = 4;

private:
    Vector2 ToScreen(int32_t x, int32_t y) const;
    int32_t height_ = 1;
    bool down_ = false;
    Vector2 last_{0.0f};
    int32_t pinchStep_ = -1;
    Vector2 pinchAt_{0.0f};
    float pinchFrom_ = 0.0f, pinchTo_ = 0.0f;
};

}  // namespace engine
