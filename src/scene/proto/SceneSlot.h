#pragma once
// A place of the battle scene that one draggable object can take.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

class SceneSlot : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;

    // The paths in and out (points of the scene) and their durations.
    std::vector<engine::Vector3> in_path, out_path, moveAsidePath;
    float in_duration = 5.0f;
    float out_duration = 5.0f;
    bool bTaken = false;
    int32_t slotID = 0;
    bool bCustomerShouldMoveAside = false;
};
