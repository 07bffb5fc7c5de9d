#pragma once
// The touches of this frame, as the phone reports them. Touch events (from the
// window's mouse, or a script's finger) are queued and take effect at the next
// frame's start, so every reader of a frame sees the same touches: a touch is
// Began in one frame, Moved or Stationary while it stays, Ended in the frame it
// lifts, and gone the frame after.
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;  // seconds since the touch last changed
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int32_t touchCount();
    static Touch GetTouch(int32_t index);

    // Queued for the next frame. A finger that lifts within a short time and
    // distance of its previous tap counts a second tap.
    static void BeginTouch(int32_t fingerId, Vector2 position);
    static void MoveTouch(int32_t fingerId, Vector2 position);
    static void EndTouch(int32_t fingerId, Vector2 position);

    // The mouse and the keyboard of a desktop, queued like the touches. Buttons are
    // 0 left, 1 right, 2 middle; keys are key codes, 0 none.
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int32_t button);
    static void ReleaseMouseButton(int32_t button);
    static void ScrollMouse(float amount);
    static void PressKey(int32_t keyCode);
    static void ReleaseKey(int32_t keyCode);

    static Vector2 mousePosition();
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    // "Mouse ScrollWheel": this frame's scroll; any other axis reads 0.
    static float GetAxis(const char* axisName);
    static bool GetKey(int32_t keyCode);
    static bool GetKeyDown(int32_t keyCode);
    static bool GetKeyUp(int32_t keyCode);
    static bool anyKey();
    static bool anyKeyDown();

    // The engine's frame start: applies what was queued.
    static void BeginFrame();
    // Forgets every touch and queued event (between tests).
    static void Reset();
};

}  // namespace engine
