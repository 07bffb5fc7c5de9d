#pragma once
// Sends ambient cars down the airport road, at most `maxCars` on it from all
// spawners together, one every 3 to 5 seconds, each from the next start point
// towards its matching end point.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

class IdleCarSpawner : public engine::Component {
public:
    std::vector<engine::Transform*> start;
    std::vector<engine::Transform*> end;
    std::vector<std::shared_ptr<const engine::Prefab>> prefab;
    int32_t maxCars = 4;
    // Cars on the road of the current engine's town.
    static constexpr engine::OwnedValue<struct IdleCarsTag, int32_t> currentCars{};
    float timeSinceLastCar = 0.0f;
    float timeInveral4NextCar = 0.0f;
    int32_t pathIdx = 0;
    // The cars draw from a source of their own, seeded from the game's seed: how
    // many pass leaves the draws of passengers, lotteries and events as they were.
    engine::Random rnd = engine::Random::Stream(kRandomStream);
    static constexpr uint64_t kRandomStream = 0x1D1ECA25;

    void ReadProps(const engine::PropertyBag& p) override;
    void FixedUpdate() override;
    void SpawnCar();
};
