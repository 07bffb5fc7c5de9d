/*
 * Pairs a callback with the priority that decides when it is called.
 */
#pragma once
#include "scene/input/InputAction.h"

#include <cstdint>
#include <functional>

// Listener priorities, lowest dispatched first.
enum class InputActionPrior : int32_t { INPUT_FIRST = 0, INPUT_UI = 1, INPUT_OP = 2, INPUT_UIAVI = 3 };

class InputActionListener {
public:
    using InputActionCallBack = std::function<void(InputAction&)>;
    bool active = true;
    InputActionCallBack callBack;
    // Picks the list on registering and on unregistering, so it must not change in between.
    InputActionPrior prior = InputActionPrior::INPUT_OP;
};
