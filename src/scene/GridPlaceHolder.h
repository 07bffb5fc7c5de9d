#pragma once
// Blocks the town-grid cells under its object, once, when a grid exists.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class GridPlaceHolder : public engine::Component {
public:
    engine::Vector2 logicPos{0.0f};
    engine::Vector2 size{0.0f};
    engine::Vector2 posOffset{0.0f};
    bool bBlock = true;
    bool bInitialized = false;

    engine::Vector2 LogicPos() const { return logicPos - posOffset; }
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
