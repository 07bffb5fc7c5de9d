#pragma once
// A bench: a passenger sits on a seat until its need changes; no service runs.
#include "scene/SitPlaces.h"
#include "scene/passengerProcessorObj.h"

class BenchObj : public passengerProcessorObj, public SitPlaces {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void OnPeopleDestChange(MovingChar* passenger) override { FreeSeatsOf(passenger); }
    int32_t GetIdleQueuePointIdx(MovingChar*) override { return FreeSeatBelow(static_cast<int32_t>(sitPlaces.size())); }
    engine::GameObject* Go2QueuePoint(int32_t queueIdx, MovingChar* people) override {
        return TakeSeat(queueIdx, people);
    }
    void ArriveQueuePoint(int32_t queueIdx, MovingChar* people) override;
    void DoClick() override;
};
