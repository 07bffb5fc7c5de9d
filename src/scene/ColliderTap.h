#pragma once
// A tap on a scene object's own collider, as the engine reports a press and release on it to
// props that take their taps themselves (the advert board, the vending machine): each touch
// released since the last look counts once, a drag is no tap, and a screen's widget above the
// point takes the touch.
#include <cstdint>

namespace engine {
class GameObject;
}

class ColliderTap {
public:
    // Forgets the releases so far (an object just shown was not tapped by them).
    void Arm();
    // True once for a release that tapped `self` or one of its parts, nearest along the game camera's ray.
    bool Released(const engine::GameObject* self);

private:
    int64_t seen_ = 0;
};
