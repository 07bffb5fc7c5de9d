#pragma once
// The frame's queue of input actions and the listeners they are handed to, by priority.
#include "scene/input/InputActionListener.h"

#include <array>
#include <memory>
#include <vector>

class InputActionMgr {
public:
    // Ignored when null, while the game refuses input, or when already queued.
    void AddInputAction(std::shared_ptr<InputAction> action);
    void RemoveInputAction(const InputAction* action);
    bool InteruptAction(const InputAction* action) const;
    void RegisterListener(InputActionListener* listener);
    void UnRegisterListener(InputActionListener* listener);
    // Hands each queued action to the listeners, then empties the queue.
    void Execute();

    std::vector<std::shared_ptr<InputAction>> inputActions;
    std::array<std::vector<InputActionListener*>, 4> listeners;
};
