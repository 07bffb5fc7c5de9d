#pragma once
// A tap on a scene object's own collider, as the engine reports a press and release on it to
// objects that take their taps themselves (the advert board, the vending machine, the
// facilities): each touch released since the last look counts once, a drag is no tap, and a
// screen's widget above the point takes the touch, unless the input lock holds the object hit.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

class ColliderTap {
public:
    // Forgets the releases so far (an object just shown was not tapped by them).
    void Arm();
    // True once for a release that tapped `self` or one of its parts, nearest along the game camera's ray.
    bool Released(const engine::GameObject* self);
    // The object whose collider a release since the last look tapped, nearest along the game
    // camera's ray of those `takes` accepts (any, when it is empty); null when there was no such release.
    engine::GameObject* ReleasedOn(const std::function<bool(const engine::GameObject&)>& takes = {});

private:
    int64_t seen_ = 0;
};
