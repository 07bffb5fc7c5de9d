#pragma once
// Reads touches and turns them into input actions for the active state's handler.
class InputManager {
public:
    InputManager() = default;
    void Start() {}
    void Update() {}

    // Pointer focus: off, no touch becomes a scene input action (a guide step blocks the scene).
    bool msfocus = true;
};
