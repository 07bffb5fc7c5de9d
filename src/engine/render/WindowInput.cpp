#include "engine/render/WindowInput.h"

#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A notch spreads or closes the fingers by this share of their starting distance.
constexpr float kPinchStartDistance = 200.0f, kPinchPerNotch = 0.15f;
}  // namespace

Vector2 WindowInput::ToScreen(int32_t x, int32_t y) const {
    return Vector2(static_cast<float>(x), static_cast<float>(height_ - y));
}

void WindowInput::MouseDown(int32_t x, int32_t y) {
    if (down_ || pinching()) return;
    down_ = true;
    last_ = ToScreen(x, y);
    Input::BeginTouch(0, last_);
    UICamera::Press(last_);
}

void WindowInput::MouseMove(int32_t x, int32_t y) {
    if (!down_) return;
    const Vector2 p = ToScreen(x, y);
    if (p == last_) return;
    last_ = p;
    Input::MoveTouch(0, p);
    UICamera::Move(p);
}

void WindowInput::MouseUp(int32_t x, int32_t y) {
    if (!down_) return;
    down_ = false;
    last_ = ToScreen(x, y);
    Input::EndTouch(0, last_);
    UICamera::Release(last_);
}

void WindowInput::Wheel(int32_t x, int32_t y, float notches) {
    if (down_ || pinching() || notches == 0.0f) return;
    pinchAt_ = ToScreen(x, y);
    pinchFrom_ = kPinchStartDistance;
    pinchTo_ = kPinchStartDistance * std::max(0.2f, 1.0f + kPinchPerNotch * notches);
    pinchStep_ = 0;
}

void WindowInput::BeforeFrame() {
    if (!pinching()) return;
    // Step 0 puts both fingers down, the middle steps move them apart (or
    // together), the last lifts them: one frame each, as the touches are read.
    const float t = static_cast<float>(pinchStep_) / static_cast<float>(kPinchSteps);
    const float half = (pinchFrom_ + (pinchTo_ - pinchFrom_) * t) * 0.5f;
    const Vector2 a = pinchAt_ - Vector2(half, 0.0f), b = pinchAt_ + Vector2(half, 0.0f);
    if (pinchStep_ == 0) {
        Input::BeginTouch(kPinchFingers[0], a);
        Input::BeginTouch(kPinchFingers[1], b);
    } else if (pinchStep_ < kPinchSteps) {
        Input::MoveTouch(kPinchFingers[0], a);
        Input::MoveTouch(kPinchFingers[1], b);
    } else {
        Input::EndTouch(kPinchFingers[0], a);
        Input::EndTouch(kPinchFingers[1], b);
        pinchStep_ = -1;
        return;
    }
    ++pinchStep_;
}

}  // namespace engine
