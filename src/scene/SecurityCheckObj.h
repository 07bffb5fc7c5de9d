#pragma once
// The security desk: the base queue and service, and a robot head that
// watches the passenger who arrives while it has nobody to watch.
#include "scene/passengerProcessorObj.h"

class RobotHead;

class SecurityCheckObj : public passengerProcessorObj {
public:
    RobotHead* robotHead = nullptr;
    void ReadProps(const engine::PropertyBag& p) override;
    void ArriveQueuePoint(int32_t queueIdx, MovingChar* people) override;
};
