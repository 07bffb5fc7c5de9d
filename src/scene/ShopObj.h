#pragma once
// A shop or café: passengers sit two to a table, each served on its own seat
// at the same time; the number of tables in use comes from a part's level.
#include "scene/SitPlaces.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Handle.h"

class ShopObj : public passengerProcessorObj, public SitPlaces {
public:
    // A seat's service bar: what it shows, and the bar itself over the seat.
    struct Bar {
        bool shown = false;
        float ratio = 0.0f;
        engine::Handle<ProgressWrapper> pbar;
    };
    std::vector<Bar> pbar_wrapperList;
    std::vector<engine::Transform*> tables;
    int32_t countEffectType = 0;
    float pbarOffsetY = 1.0f;
    int32_t tableCount = 0;
    int32_t sitCount = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void OnStart() override;
    void OnPeopleDestChange(MovingChar* passenger) override;
    void UpdatePeopleInServiceState() override;
    int32_t GetIdleQueuePointIdx(MovingChar* c) override;
    engine::GameObject* Go2QueuePoint(int32_t queueIdx, MovingChar* people) override;
    void ArriveQueuePoint(int32_t queueIdx, MovingChar* people) override;
    void ApplyChildObjectsEffect() override;
    void ShowChildObj(int32_t type, int32_t level, bool newlyBuild) override;
    void DoClick() override;

    void CalcTableCount();
    void ShowTables(bool newlyBuild);

private:
    void SetBar(size_t seat, bool shown, float ratio);

protected:
    // Also resting only while no seat is taken.
    bool Resting() const override;
};

// The part count a shop or toilet reads: the first part whose level row has
// the effect type, truncated toward zero; 0 without one.
int32_t CountFromParts(const std::shared_ptr<PBContainerObject>& container, int32_t effectType);
