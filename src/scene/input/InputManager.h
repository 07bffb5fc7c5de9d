#pragma once
// Reads the touches and turns them into input actions, one per gesture event,
// handed in the same frame to the listeners (the state's operation handler).
// While the pointer is over a screen's widget nothing is read, unless
// ForceUIPenerate (the main screen is open) lets scene touches pass under it.
#include "scene/input/InputActionMgr.h"

#include <cstdint>
#include <map>

class InputManager {
public:
    static constexpr int32_t BUTTON_LEFT = 0, BUTTON_MIDDLE = 2, BUTTON_RIGHT = 1;
    static constexpr float DCLICK_TIME = 0.03f;
    static inline bool ForceUIPenerate = false;

    InputManager() = default;
    void Start() { kbfocus = msfocus = true; }
    void Shutdown() {}
    void Update();
    void ParseIOSInput();
    InputActionMgr& ActionMgr() { return actionMgr; }

    bool KeyBoardFocus() const { return kbfocus; }
    void SetKeyBoardFocus(bool on) { kbfocus = on; }
    bool MouseFocus() const { return msfocus; }
    void SetMouseFocus(bool on) { msfocus = on; }

    float ClickThreshhold = 20.0f;
    bool isTouchMoved = false;
    bool isTwoTouchMoved = false;
    bool kbfocus = true;
    // Pointer focus: off, no touch becomes a scene input action (a guide step blocks the scene).
    bool msfocus = true;
    engine::Vector2 PressPos{0.0f};

private:
    void Queue(std::shared_ptr<InputAction> a) { actionMgr.AddInputAction(std::move(a)); }
    InputActionMgr actionMgr;
};
