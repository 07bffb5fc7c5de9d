#pragma once
// The live airport scene; `instance` is set only while the scene "main" is
// loaded. It keeps the facilities by category with the maps between design
// object types and categories, creates and unlocks the company's facilities
// from their templates, shows build markers, rescans the walking graph, runs
// the day and night light, and answers the passengers' facility lookups.
// It keeps the passenger spawners by gate and the walking passengers, passes
// flight events on to them, and parks the route aeroplanes at their gates.
// A holder that no scene carries (the company model's own tests) has no
// spawners: it counts the passengers the model asks for instead of walking
// them, and records each call the model makes into it.
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Rect.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Component;
class GameObject;
class NavGraphHost;
class ObjectPool;
class PathCreator;
}  // namespace engine
struct PBFlight;
struct PBPassengerInfo;
struct PBContainerObject;
class ObjectConfig;
class ObjectLevelConfig;
class passengerProcessorObj;
class MovingChar;
class IdleCar;
class AutoRotate;
class PassengerSpawner;
class takeOffAirplaneBehavior;

class LevelInfo {
public:
    // One call of the company model into the scene.
    struct Call {
        const char* op = "";
        int32_t arg = 0;  // flight id, route id or gate
        int32_t arg2 = 0;  // count, gate or flag
    };

    // The scene of the current engine: set by its host, gone with the engine.
    static constexpr engine::ScopedCurrent<LevelInfo> instance{};
    bool bInitialized = false;

    LevelInfo() = default;
    ~LevelInfo();
    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    // Advances every passenger spawner by one world minute.
    void UpdateGameWorldTime();

    // Queues `count` ticket holders of the flight at the spawners of its route's gate
    // and starts every spawner; each released passenger raises the flight's passengerCount.
    void SpawnPassenger(PBFlight& flight, int32_t count);
    void AddPassengerSpawner(PassengerSpawner* s);
    std::vector<engine::Handle<PassengerSpawner>> allPassengerSpawners;
    std::map<int32_t, std::vector<engine::Handle<PassengerSpawner>>> passengerSpawnerDic;
    // Registers a passenger that entered the scene (once).
    void AddNewCharacter(MovingChar* p);
    // Lists it at the end of `allPassengers` (once), the scene's order of its passengers.
    void ListPassenger(MovingChar* p);
    // The listed passengers who wander, by their place in that order: a facility calling
    // one in looks at these alone, in the order of `allPassengers`. An entry whose passenger
    // stopped wandering (or went) is a hole, filled again when it wanders on.
    struct Wanderer {
        uint64_t order = 0;
        MovingChar* p = nullptr;
    };
    const std::vector<Wanderer>& Wanderers() const { return wanderers_; }
    // A listed passenger started or stopped wandering, or is going.
    void WanderingChanged(MovingChar& p, bool going = false);
    // A passenger left the scene: no longer traced or listed, its object back in the pool.
    void OnPassengerHide(MovingChar* p);
    MovingChar* FindPassengerByInfo(const PBPassengerInfo* info) const;
    // Walking and animation follow the clock's new time scale.
    void OnWorldTimeScaleChange();
    // Passengers restored from the passenger file in this scene.
    int32_t passengersRestored = 0;
    // A flight that took off or was cancelled releases no more passengers.
    void DropPendingSpawns(const PBFlight& flight);
    // The first-passenger guide (51002) is not finished.
    static constexpr int32_t kFirstPassengerGuide = 51002;
    static bool FirstPassengerGuideRunning();
    // The flight's passengers now walking in the airport.
    int32_t GetPassengerCount4Flight(const PBFlight& flight) const;
    // Sends the flight's walking passengers home.
    void RemovePassenger4Flight(PBFlight& flight);
    // Walking passengers choose a new goal; at boarding they walk to the gate and board.
    void InformPassengerFlightStatusChange(PBFlight& flight);
    // Every facility of the flight's route hears of the new status.
    void OnFlightStatusChanged(PBFlight& flight);
    void OnAddNewFlight4Route(int32_t routeId);
    void OnAddNewRoute(int32_t routeId);
    // Creates a walking passenger from a stored record; it goes on with its errand.
    void SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info);
    // Parks the route aeroplane of the level row at the gate (nothing when the gate has one
    // or the scene is not built), gliding in over 3 s with `bMove2Gate`.
    void CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate);
    // Removes the gate's aeroplane at once, or after a 3 s glide away (the gate stays taken).
    void DestroyAirPlane(int32_t gateIdx, bool bAtOnce);
    void OnAirPlaneLeaveGateDone(int32_t gateIdx);
    // The object a gate's aeroplane is parked under: "airport/<parentName>/<name>" of the
    // gate stand's level row, found by the row's raw name (the display name is localised).
    static engine::GameObject* FindGateStand(int32_t gateIdx);
    // Passengers now in the airport.
    int32_t PassengerCount() const;
    // Empties every registry (the type maps stay) and marks the scene not built.
    void Clear();

    // Passengers who reach the gate at boarding board at once; a scene that
    // lets them walk (tests of late walkers) clears this and boards them itself.
    bool bBoardAtBoardingStart = true;
    // Boards up to `count` walking passengers of the flight.
    void BoardPassengers(PBFlight& flight, int32_t count);
    // Up to `count` walking passengers of the flight leave the airport without boarding.
    void PassengersLeave(const PBFlight& flight, int32_t count);

    // Gates with an aeroplane (also in the scene-less holder, which parks none).
    std::vector<int32_t> airplanesAtGates;
    // Calls in order; `bRecordCalls` off keeps long runs lean.
    bool bRecordCalls = true;
    std::vector<Call> calls;
    int32_t CountCalls(const char* op) const;

    // ---- Facilities ----
    // Creates the scene object of one level row from its template ("Prefab/objects/" and the
    // row's prefab when `unlock`, else the type's locked prefab), places it under
    // "airport/<parentName>" and registers its facility. A missing template yields null and
    // registers nothing (an error for a built level).
    engine::Task<engine::GameObject*> CreateContainerObject(std::shared_ptr<PBContainerObject> container,
                                                            std::shared_ptr<ObjectConfig> cfg,
                                                            std::shared_ptr<ObjectLevelConfig> lvCfg, bool unlock,
                                                            bool bCanBuild);
    // Builds a level the company has just recorded: the built facility takes the place of
    // the locked one of that row, whose object goes.
    engine::Task<void> UnlockContainerObject(std::shared_ptr<PBContainerObject> container,
                                             std::shared_ptr<ObjectConfig> cfg,
                                             std::shared_ptr<ObjectLevelConfig> lvCfg);
    void AddProcessorObj(passengerProcessorObj* obj);
    void RefreshContainerObjBuildInfo(int32_t objId);
    void RefreshAllContainerObjBuildInfo();
    void CreateSubObjectInContainer() {}

    // Facilities by category, each list in registration order until a shortest-queue
    // lookup orders it by distance.
    std::map<int32_t, std::vector<engine::Handle<passengerProcessorObj>>> allFacilities;
    // The shortest-queue lookup's distances, kept between calls so a lookup allocates nothing.
    std::vector<std::pair<float, engine::Handle<passengerProcessorObj>>> facilitiesByDistance;
    std::map<int32_t, int32_t> containerCategory2Type;
    std::map<int32_t, int32_t> containerType2Category;
    std::vector<engine::Handle<MovingChar>> allPassengers;
    std::vector<engine::Handle<IdleCar>> allCars;
    std::map<int32_t, engine::Handle<engine::GameObject>> airPlanes;
    // Scenery of the stands: between boardings the aeroplane of a route with a flight still to
    // board today stands parked at its gate's stand, so a player sees the airport's aeroplanes
    // all day. None stands where the boarding aeroplane is; the rules never see them. Looked at
    // every world minute (and when a boarding aeroplane comes).
    std::map<int32_t, engine::Handle<engine::GameObject>> parkedPlanes;
    void ParkAirplanes();
    // The take-off run the main screen's banner shows.
    engine::Handle<takeOffAirplaneBehavior> airplaneBvh;
    // The registered facilities, and the one of a design type and level (null when none).
    int32_t FacilityCount() const;
    passengerProcessorObj* GetFacility(int32_t type, int32_t level) const;

    // ---- Lookups for passengers ----
    passengerProcessorObj* FindProcessorObjAndQueueId(int32_t type, MovingChar* c, int32_t& queueIdx);
    passengerProcessorObj* FindNearestObj(int32_t type, MovingChar* c, const engine::Vector3& myPos);
    bool IsProcessorObjAvailable(int32_t type, MovingChar* c);
    bool FindProcessorObjNearbyPosition(int32_t type, MovingChar* c, engine::Vector3& pos);
    MovingChar* FindWanderingPassenger4Facility(passengerProcessorObj* facility);
    // A facility a passenger may use: built, and serving the passenger's route when it is route-bound.
    static bool IsEligible(const passengerProcessorObj& f, const MovingChar* c);

    // ---- Scene objects, modes and light ----
    // The sun, and the rotation component on its object.
    engine::Handle<engine::GameObject> mainLight;
    engine::Handle<AutoRotate> lightRotate;
    engine::Handle<engine::GameObject> groundObj;
    engine::Handle<engine::GameObject> mapGroup;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> cityGroup;
    engine::Handle<engine::GameObject> camTrans;
    // The bound of the airport camera's look-at point at reference height (x along world x, y along
    // world z), when the scene's airport reaches beyond the camera's own; width 0: the camera's own.
    engine::Rect cameraBound{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> pairMatchGameGroup;
    engine::Handle<engine::NavGraphHost> aStarPath;
    engine::Handle<engine::ObjectPool> pool;
    // The component that carries the holder; delayed calls run on it.
    engine::Handle<engine::Component> host;
    bool mapMarkCreated = false;
    bool allMapMarkCreated = false;
    bool bNight = false;
    bool bSSAO = false;
    // The main light's intensity by day (the night's is lower).
    static constexpr float kDayLightIntensity = 0.8f;
    // The sun: its intensity (tweened over 10 s at 06:00 and 18:00), whether it turns,
    // and the camera glow factor (-1 while the scene has no glow effect).
    float mainLightIntensity = kDayLightIntensity;
    float lightTweenTarget = 0.8f;
    float lightTweenLeft = 0.0f;
    bool bLightRotating = true;
    float glowFactor = -1.0f;
    // The glow factor, also on the main camera's glow pass when it has one.
    void SetGlow(float factor);
    bool bHasGlowEffect = false;
    // The two section signs: their texts, and the font each uses (an index into tmp_fontAsset:
    // 0 the main font, 1 the Thai one).
    std::string tmp_seactionA, tmp_seactionB;
    std::vector<std::string> tmp_fontAsset{"main", "thai"};
    int32_t sectionFontIdx = 0;

    engine::GameObject* Ground() const;
    engine::GameObject* MainCam() const;
    engine::GameObject* MapGroup() const { return mapGroup.Get(); }
    engine::GameObject* CityGroup() const { return cityGroup.Get(); }
    // Finds "ground", "mapControl", "city" and "Main Camera", hides the map and city
    // groups, sets the initial light and applies the saved quality setting.
    void FindSceneObjects();
    void Start() { FindSceneObjects(); }
    void SetMapMode(bool bOn);
    bool MapMode() const;
    void SetCityMode(bool bOn);
    bool bCityMode = false;
    // ---- City mode ----
    // The runway aeroplane (once per scene) and the landing one, from random templates.
    void CreateRunwayAirplane();
    // Replays the zoom of "CityCamera" and its child "UICamera" from the start.
    void CityCameraAnim();
    engine::Handle<engine::GameObject> runwayGroup;
    engine::Handle<engine::PathCreator> runwayPathIn;
    engine::Handle<engine::PathCreator> runwayPathOut;
    std::vector<std::string> runwayAirplanes;
    engine::Handle<engine::GameObject> runwayCurrentAirplane;
    engine::Handle<engine::GameObject> landingGroup;
    std::vector<std::string> landingAirplanes;
    engine::Handle<engine::PathCreator> landingPath;
    engine::Handle<engine::GameObject> landingAirplane;
    void ShowPairMatchGame(bool bShow);
    void ActiveSSAO(bool bActive);
    // The staff screens' portrait: the scene's avatar shows the person.
    void SetMeshAvatar(int32_t characterId);
    bool IsNight() const { return bNight; }
    void SetInitialLight();
    // Each fixed step.
    void UpdateLight();
    void ShowCarLight(bool bShow);

    // The scene holds at least `count` passengers.
    bool IsAllExistingPeopleSpawned(int32_t count) const { return PassengerCount() >= count; }
    // Rescans the walking graph 0.1 s later (each request its own rescan); requests are counted.
    void RefreshAStarGraph();
    void DoRefreshAStarGraph();
    int aStarRefreshes = 0;
    int aStarRescans = 0;
    void RefreshTextMesh();
    int textMeshRefreshes = 0;
    int buildInfoRefreshes = 0;

private:
    void Record(const char* op, int32_t arg, int32_t arg2 = 0);
    // Parents, places and names a new facility object as its level row says.
    static void Place(engine::GameObject* go, const ObjectLevelConfig& lvCfg);
    void RecordTypes(passengerProcessorObj* obj);
    // The stand-in of a holder without a scene.
    bool Counting() const { return !host; }

    // The listed passengers no longer name this scene.
    void UnlistAll();

    std::unordered_map<int32_t, int32_t> walking_;  // counting holder: flight id -> passengers walking
    uint64_t lastListed_ = 0;
    std::vector<Wanderer> wanderers_;
    size_t wanderHoles_ = 0;
    // `allPassengers` holds no dead entry while no passenger was destroyed since this count
    // was taken and it has the size the listing left (it is open to tests).
    uint64_t destroyedSeen_ = UINT64_MAX;
    size_t listedSize_ = 0;
};
