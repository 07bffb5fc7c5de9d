#pragma once
// Turns its object about an axis through its position: a steady spin (degrees a second),
// a half turn every 3 s, or a rigid body's spin (radians a second). A passing player
// makes it five times as fast for 1.5 s.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Rigidbody;
}

class AutoRotate : public engine::Component {
public:
    bool bRigidBody = false;
    float speed = 5.0f;
    engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    bool bPulseRotate = false;
    bool bPaused = false;
    engine::Handle<engine::Rigidbody> rigidBody;
    float timeSinceLastMove = 0.0f;
    float oldSpeed = 5.0f;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void Play() { bPaused = false; }
    void Stop() { bPaused = true; }
    bool IsPaused() const { return bPaused; }
    void OnPlayerPass();
    void RecoverSpeed() { speed = oldSpeed; }
};
