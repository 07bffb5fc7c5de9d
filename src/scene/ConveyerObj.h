#pragma once
// A moving walkway: lanes are not reserved; a ride carries the passenger from
// a lane's entrance to its exit in `moveDuration` real seconds.
#include "scene/passengerProcessorObj.h"

class ConveyerObj : public passengerProcessorObj {
public:
    std::vector<engine::Transform*> entrances;
    std::vector<engine::Transform*> exits;
    float moveDuration = 8.0f;

    void ReadProps(const engine::PropertyBag& p) override;
    int32_t GetIdleQueuePointIdx(MovingChar* c) override;
    engine::GameObject* Go2QueuePoint(int32_t queueIdx, MovingChar* people) override;
    void ArriveQueuePoint(int32_t queueIdx, MovingChar* people) override;
};
