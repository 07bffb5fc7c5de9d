#pragma once
// Reads touches and turns them into input actions for the active state's handler.
class InputManager {
public:
    InputManager() = default;
    void Start() {}
    void Update() {}
};
