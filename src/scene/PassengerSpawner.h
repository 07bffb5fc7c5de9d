#pragma once
// A door through which one gate's passengers enter the airport. Flights in
// check-in queue their ticket holders here; each world minute the spawner
// either rests or lets one passenger of the flight that asked first walk in,
// so it releases at most one passenger every 4 world minutes. It also puts the
// passengers of the passenger file back where they were.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Prefab;
}
class MovingChar;
struct PBFlight;
struct PBPassengerInfo;

class PassengerSpawner : public engine::Component {
public:
    // World minutes a spawner rests after each passenger.
    static constexpr int32_t kRestMinutes = 3;

    int32_t checkInDestIdx = 0;
    std::vector<std::shared_ptr<const engine::Prefab>> peoplePrefabsTest;
    std::vector<std::shared_ptr<const engine::Prefab>> malePrefabs;
    std::vector<std::shared_ptr<const engine::Prefab>> femalePrefabs;
    // Flight id -> passengers still to release, in the order the flights first asked.
    std::vector<std::pair<int32_t, int32_t>> spawnInfo;
    int32_t frameLastSpawn = 0;
    bool bSpawning = false;
    int32_t peopleSpawned = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void StartSpawn();
    void AddSpawnNeed(int32_t flightId, int32_t count);
    // Passengers still to release for the flight (0 when it never asked).
    int32_t PendingFor(int32_t flightId) const;
    // A flight that left or was cancelled takes its pending passengers with it.
    void DropSpawnNeed(int32_t flightId);
    void UpdateGameWorldTime() { DoSpawn(); }
    void DoSpawn();
    MovingChar* SpawnPeople(const std::shared_ptr<PBFlight>& flight);
    MovingChar* SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info);

    // The look of a passenger of the company's very first flight, by the number of
    // passengers now in the scene: the first two wear the female looks, the rest the
    // male look of their number; past the end of a list the looks repeat.
    static std::shared_ptr<const engine::Prefab> TutorialLook(
        const std::vector<std::shared_ptr<const engine::Prefab>>& female,
        const std::vector<std::shared_ptr<const engine::Prefab>>& male, int32_t n);

private:
    // A pooled copy of `look` under "people" at (x, 0, z), with its collider and layer.
    MovingChar* Place(const std::shared_ptr<const engine::Prefab>& look, float x, float z);
    // The "people" group as last found: the scene is searched again only once it is gone or off.
    engine::GameObject* PeopleGroup();
    engine::Handle<engine::GameObject> peopleGroup_;
};
