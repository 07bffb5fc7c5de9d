#pragma once
// The camera a guide step's scene target is seen through: the engine's main camera, or when
// there is none, the camera of the airport state or of the world-map state. The states live
// above the guide, so the application hands it a lookup of a state's camera at its start.
#include "engine/core/Transform.h"

#include <functional>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class GuideCamera {
public:
    // The camera of the state with this id, or null; an empty lookup knows none.
    using StateCameraLookup = std::function<engine::Camera*(int stateId)>;
    static void SetStateCameraLookup(StateCameraLookup lookup);

    // The main camera, else the active state's camera when it is the airport's or the world
    // map's, else the airport's, else the world map's; null when none is on.
    static engine::Camera* Find();
    // Where a scene object is on the screen (pixels, y up, z the distance in front), through
    // that camera; the centre of its collider when it has one.
    static bool ScreenPoint(const engine::GameObject* go, engine::Vector3& out);
};
