#pragma once
// An older gate aeroplane: rolls to its gate in 3 s and away 10 units along x.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>

struct PBAirPlane;

class AirCraft : public engine::Component {
public:
    std::shared_ptr<PBAirPlane> data;
    engine::Vector3 gatePos{0.0f};

    AirCraft();
    void ReadProps(const engine::PropertyBag& p) override;
    void Move2Gate();
    void LeaveGate();
    void OnMoveToCompleted();
};
