#pragma once
// One cell of the town grid.
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

struct Waypoint {
    engine::Vector2 coordinate{0.0f};
    int32_t nAffacted = 0;  // occupied cells within two cells, itself counted
    bool bOccupied = false;
    bool bBlocked = false;
    bool bCanDeploy = true;
    int32_t nNearBuilding = 0;
    int32_t UnitsInPoint = 0;
    engine::GameObject* Owner = nullptr;
};
