#pragma once
// Reads the touches and turns them into input actions, one per gesture event,
// handed in the same frame to the listeners (the state's operation handler).
// While the pointer is over a screen's widget nothing is read, unless
// ForceUIPenerate (the main screen is open) lets scene touches pass under it.
#include "scene/input/InputActionMgr.h"

#include "engine/core/OwnedField.h"

#include <cstdint>
#include <map>

class InputManager {
public:
    static constexpr int32_t BUTTON_LEFT = 0, BUTTON_MIDDLE = 2, BUTTON_RIGHT = 1;
    static constexpr float DCLICK_TIME = 0.03f;
    // Nothing in the game turns it on; a test does, for the run of its engine.
    static constexpr engine::OwnedValue<struct ForceUIPenerateTag, bool, false> ForceUIPenerate{};

    InputManager() = default;
    void Start() { kbfocus = msfocus = true; }
    void Shutdown() {}
    void Update();
    void ParseIOSInput();
    // The mouse of a desktop: the buttons' drags, then their clicks.
    void ParseDrag();
    void ParseClick();
    void ParseMouseInput() {
        ParseDrag();
        ParseClick();
    }
    InputActionMgr& ActionMgr() { return actionMgr; }

    // Game key numbers mapped to keyboard key codes (0 is no key).
    bool ContainsKey(int32_t key) const { return keyMap.count(key) != 0; }
    int32_t GetKeyCode(int32_t key) const;
    void SetKeyCode(int32_t key, int32_t keyCode) { keyMap[key] = keyCode; }
    void RemoveKeyCode(int32_t key) { keyMap.erase(key); }
    void SetKeyMap(const std::map<int32_t, int32_t>* map) {
        if (map) keyMap = *map;
    }
    bool GetKey(int32_t key) const;
    bool GetKeyDown(int32_t key) const;
    bool GetKeyUp(int32_t key) const;
    bool MouseButton(int32_t type) const;
    bool MouseButtonDown(int32_t type) const;
    bool MouseButtonUp(int32_t type) const;
    float GetMouseAxis() const;
    engine::Vector2 MousePosition() const;
    bool AnyKey() const;
    bool AnyKeyDown() const;

    bool KeyBoardFocus() const { return kbfocus; }
    void SetKeyBoardFocus(bool on) { kbfocus = on; }
    bool MouseFocus() const { return msfocus; }
    void SetMouseFocus(bool on) { msfocus = on; }

    float ClickThreshhold = 20.0f;
    float clickTime = 0.0f;
    bool isDragging = false;
    bool isTouchMoved = false;
    bool isTwoTouchMoved = false;
    bool kbfocus = true;
    // Pointer focus: off, no touch becomes a scene input action (a guide step blocks the scene).
    bool msfocus = true;
    std::map<int32_t, int32_t> keyMap;
    float lastDragTime = 0.0f;
    engine::Vector2 lastMousePos{0.0f};
    int32_t mouseType = 0;  // the pending mouse gesture: 0 none, 1 left button, 2 right button
    engine::Vector2 PressPos{0.0f};
    int32_t touchNum = 0;
    bool waitDClick = false;

private:
    void Queue(std::shared_ptr<InputAction> a) { actionMgr.AddInputAction(std::move(a)); }
    InputActionMgr actionMgr;
};
