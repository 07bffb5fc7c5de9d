#pragma once
// A toilet: cabins (or open places) used in parallel, each for one passenger
// of its gender; the passenger steps in and out in 0.2 s straight moves.
#include "scene/passengerProcessorObj.h"

#include "engine/core/Handle.h"

namespace engine {
class TweenRotation;
}

class ToiletObj : public passengerProcessorObj {
public:
    struct Carbin {
        int32_t gender = 0;
        bool bCarbin = true;
        engine::Transform* trans = nullptr;
        engine::Transform* sitPlace = nullptr;
        engine::Transform* entrance = nullptr;
        bool bOccupied = false;
        engine::Handle<MovingChar> peoplesInService;
        bool pbarShown = false;
        float pbarRatio = 0.0f;
        bool mosaicShown = false;
        bool doorOpen = false;
        bool bLeaving = false;  // the walk out has started
        // The bar over the cabin, the cover over a used one, and the door's swing.
        engine::Handle<ProgressWrapper> pbar;
        engine::Handle<engine::GameObject> mosaic;
        engine::Handle<engine::TweenRotation> tr_door;
    };
    std::vector<Carbin> carbinList;
    int32_t countEffectType = 0;
    bool bCheckGender = true;
    float pbarOffsetY = 2.0f;
    std::string mosaicPrefab = "Prefab/objects/toiletMosaic";
    int32_t carbinCount = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void OnStart() override;
    void OnPeopleDestChange(MovingChar* passenger) override;
    void UpdatePeopleInServiceState() override;
    int32_t GetIdleQueuePointIdx(MovingChar* c) override;
    engine::GameObject* Go2QueuePoint(int32_t queueIdx, MovingChar* people) override;
    void ArriveQueuePoint(int32_t queueIdx, MovingChar* people) override;
    void ApplyChildObjectsEffect() override;
    void DoClick() override { passengerProcessorObj::DoClick(); }

    void CalcTableCount();
    void ShowTables();
    void OnToiletGo2SitCompleted(MovingChar* people);
    void OnToiletGo2EntranceCompleted(MovingChar* people);

protected:
    // Also resting only while no cabin is taken.
    bool Resting() const override;

private:
    Carbin* CabinOf(const MovingChar* p);
    // The cabin's bar and cover as its state has them.
    static void ShowInUse(Carbin& c);
    static void SwingDoor(Carbin& c, bool open);
};
