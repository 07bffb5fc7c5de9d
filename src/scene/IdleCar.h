#pragma once
// An ambient car on the airport road: it drives straight ahead at the game
// speed to its destination and goes; the scene switches its lights at dusk
// and dawn.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class IdleCar : public engine::Component {
public:
    // Within this distance of its destination a car has arrived.
    static constexpr float kArriveDistance = 0.1f;

    engine::Vector3 dest{0.0f};
    float speed = 0.0f;
    engine::Handle<engine::GameObject> lightGo;
    bool bLightOn = false;

    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;
    void OnDestroy() override;
    void Initialize(const engine::Vector3& destination, float carSpeed);
    void ShowLight(bool bShow);
    // Moves `step` units ahead; true when that reaches the destination (the car is then gone).
    bool Drive(float step);
};
