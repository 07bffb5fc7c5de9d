#pragma once
#include "engine/core/Component.h"

#include <functional>

namespace engine {
class GameObject;
}

// Calls its callback with its object every frame.
class CustomUpdater : public engine::Component {
public:
    using UpdateDelegate = std::function<void(engine::GameObject*)>;
    void Update() override {
        if (UpdateProc) UpdateProc(gameObject());
    }
    UpdateDelegate UpdateProc;
};
