/*
 * Releases the ticket holders of queued flights into the airport scene and rebuilds passengers
 * from their saved records. AddSpawnNeed queues a count per flight; DoSpawn either rests or passes
 * a flight with a pending count to SpawnPeople, while SpawnExistingPeople starts from a record
 * instead. Both get their character from Place, reset it, give it its flight, its record and its
 * entry in the scene, and only then let it choose a need and a destination. A new passenger's
 * record is also added to the user's passengers and saved at once.
 */
#include "scene/PassengerSpawner.h"

#include "app/SysUtil.h"
#include "design/GameDesignHolder.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "model/PBPassengerInfo.h"
#include "model/PBPassengers.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "scene/CharacterAnimation.h"
#include "scene/LevelInfo.h"
#include "scene/MovingChar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/ObjectPool.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>

namespace {
using Looks = std::vector<std::shared_ptr<const engine::Prefab>>;

Looks LoadLooks(const engine::PropertyBag& p, std::string_view key) {
    Looks out;
    // A slot that names no template stays empty: a passenger drawn on it is not made.
    for (const auto& name : p.GetStrings(key))
        out.push_back(name.empty() ? nullptr : engine::TemplateLibrary::Load(name));
    return out;
}

std::shared_ptr<const engine::Prefab> RandomLook(const Looks& looks) {
    // An empty list gives null, which Place turns into no passenger. The index relies on Range
    // leaving out its upper bound: three looks give 0 to 2.
    if (looks.empty()) return nullptr;
    return looks[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(looks.size())))];
}

// The company's very first flight: company level 1, the first route, flight id 1.
bool IsTutorialFlight(const PBFlight& flight) {
    // Each link is tested before it is read, so without a user, a company or a first route the
    // answer is no and the look is drawn at random.
    DataSysUser* user = ModelContext::User();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return false;
    const auto& c = user->Company();
    if (c.currentLevel != 1 || c.allRoutes.IsNull() || c.allRoutes.Count() == 0 || !c.allRoutes[0]) return false;
    return c.allRoutes[0]->type == flight.routeType && flight.id == 1;
}

std::string ObjectName(const PBFlight& flight, uint32_t id) {
    return "p " + flight.name.str() + " - " + std::to_string(id);
}
}  // namespace

void PassengerSpawner::ReadProps(const engine::PropertyBag& p) {
    checkInDestIdx = p.GetInt("checkInDestIdx", checkInDestIdx);
    peoplePrefabsTest = LoadLooks(p, "peoplePrefabsTest");
    malePrefabs = LoadLooks(p, "malePrefabs");
    femalePrefabs = LoadLooks(p, "femalePrefabs");
}

void PassengerSpawner::Start() {
    // The spawner is listed only if the scene object already exists when Start runs; nothing here
    // tries again later.
    if (LevelInfo::instance) LevelInfo::instance->AddPassengerSpawner(this);
}

void PassengerSpawner::StartSpawn() {
    // DoSpawn releases queued passengers whether or not this flag is set. The flag only makes it
    // count them in peopleSpawned, until the flight being served has none left.
    bSpawning = true;
    peopleSpawned = 0;
}

void PassengerSpawner::AddSpawnNeed(int32_t flightId, int32_t count) {
    for (auto& [id, n] : spawnInfo)
        if (id == flightId) {
            // A repeated request adds to the flight's entry and keeps its turn: 5 pending and 3
            // more make 8 in the same place.
            n += count;
            return;
        }
    spawnInfo.emplace_back(flightId, count);
}

int32_t PassengerSpawner::PendingFor(int32_t flightId) const {
    for (const auto& [id, n] : spawnInfo)
        if (id == flightId) return n;
    return 0;
}

void PassengerSpawner::DropSpawnNeed(int32_t flightId) {
    // The entry stays at zero instead of being erased. DoSpawn skips it, and a later request for
    // the same flight takes up its old place.
    for (auto& [id, n] : spawnInfo)
        if (id == flightId) n = 0;
}

void PassengerSpawner::DoSpawn() {
    // After a release sets 3, the next three calls count down to 2, 1 and 0 and return; the fourth
    // may release again. The countdown runs even when the queue is empty.
    if (frameLastSpawn > 0) {
        --frameLastSpawn;
        return;
    }
    // A negative value is not counted back up, so it holds the spawner still until something sets
    // it to 0 or more.
    if (frameLastSpawn < 0 || spawnInfo.empty()) return;
    DataSysUser* user = ModelContext::User();
    if (!user) return;
    // `count` refers into spawnInfo and is still used after SpawnPeople, so nothing called from
    // there may add an entry to this spawner's queue: a growing vector would leave the reference
    // dangling.
    for (auto& [flightId, count] : spawnInfo) {
        if (count < 1) continue;
        auto flight = user->GetFlightById(flightId);
        // A flight the user does not hold keeps its count and costs no rest; the next flight in
        // the queue gets its chance in the same call.
        if (!flight) continue;
        SpawnPeople(flight);
        frameLastSpawn = kRestMinutes;
        if (bSpawning) ++peopleSpawned;
        --count;
        if (bSpawning && count == 0) bSpawning = false;
        return;
    }
}

std::shared_ptr<const engine::Prefab> PassengerSpawner::TutorialLook(const Looks& female, const Looks& male,
                                                                     int32_t n) {
    // SpawnPeople passes the count taken before the newcomer is listed, so 0 and 1 are the first
    // two passengers. With three male looks, n = 2 gives index 2 and n = 3 wraps to index 0.
    const Looks& list = n <= 1 ? female : male;
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(std::max(n, 0)) % list.size()];
}

engine::GameObject* PassengerSpawner::PeopleGroup() {
    engine::GameObject* g = peopleGroup_.Get();
    if (!g || !g->activeInHierarchy() || g->name() != "people") {
        g = engine::GameObject::FindInScene("people");
        peopleGroup_ = g;
    }
    return g;
}

MovingChar* PassengerSpawner::Place(const std::shared_ptr<const engine::Prefab>& look, float x, float z) {
    LevelInfo* scene = LevelInfo::instance;
    if (!look || !scene) return nullptr;
    engine::GameObject* people = PeopleGroup();
    engine::ObjectPool* pool = scene->pool.Get();
    engine::GameObject* go = pool ? pool->Spawn(look, people) : look->Instantiate(people);
    if (!go) return nullptr;
    // The position is local to the "people" group, so it matches a scene position only while that
    // group sits unturned and unscaled at the origin.
    go->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, z));
    go->transform()->SetLocalScale(engine::Vector3(1.3f));
    // A copy that comes back from the pool may still carry the collider from its earlier use, so
    // one is added only when missing.
    if (!go->GetComponent<engine::BoxCollider>()) {
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->center = engine::Vector3(0.0f, 0.5f, 0.0f);
        box->size = engine::Vector3(0.5f, 1.0f, 0.5f);
    }
    go->SetLayer(9);
    auto* c = go->GetComponent<MovingChar>();
    if (!c) {
        // A look without a MovingChar is no use as a passenger. The copy goes back to the pool, or
        // is destroyed if the pool refuses it or there is none, so it does not stay in the scene.
        if (pool && !pool->Despawn(go)) engine::GameObject::Destroy(go);
        else if (!pool) engine::GameObject::Destroy(go);
    }
    return c;
}

MovingChar* PassengerSpawner::SpawnPeople(const std::shared_ptr<PBFlight>& flight) {
    LevelInfo* scene = LevelInfo::instance;
    if (!flight || !scene) return nullptr;
    // 1 selects the female looks and first names, 0 the male ones; the same value goes into the
    // record, from which a restored passenger's look is drawn.
    const int32_t gender = SysUtil::Dice(50) ? 1 : 0;
    const auto look = IsTutorialFlight(*flight) ? TutorialLook(femalePrefabs, malePrefabs, scene->PassengerCount())
                                                : RandomLook(gender == 1 ? femalePrefabs : malePrefabs);
    const engine::Vector3 at = transform()->position();
    MovingChar* c = Place(look, at.x, at.z);
    if (!c) return nullptr;
    // The reset comes before the flight and record are set, because a pooled character may have
    // served as another passenger.
    c->Reset();
    c->SetBodyLayer(6);
    c->myFlight = flight;
    flight->AddPassengers(1);
    scene->AddNewCharacter(c);

    DataSysUser* user = ModelContext::User();
    auto& rnd = engine::Random::Shared();
    const GameDesignHolder& gd = GameDesignHolder::Current();
    const uint32_t id = user ? user->NewScenePassengerId() : 0;
    // Drawn one after another, in this order, so a seed gives the same walkers.
    const auto hat = static_cast<uint16_t>(rnd.Range(0, 2));
    const auto bag = static_cast<uint16_t>(rnd.Range(0, 2));
    const int32_t surName = gd.GetRandomSurNameIdx();
    const int32_t preName = gender == 1 ? gd.GetRandomFemaleFirstNameIdx() : gd.GetRandomMaleFirstNameIdx();
    auto info = PBPassengerInfo::New(id, flight->id, gender, hat, bag, surName, preName);
    if (user) user->existingPassengers->AddPassenger(info);
    c->info = info;
    c->gameObject()->SetName(ObjectName(*flight, info->id));

    c->FindDestByNeed(c->DecideNeed());
    // The position goes into the record before the save below, so the first saved state already
    // says where the passenger stands.
    c->RefreshInfoPosition();
    if (CharacterAnimation* a = c->Anim()) {
        a->ShowHat(info->hat);
        a->ShowBag(info->bag);
    }
    SaveLoadMgr::SavePassengerData(ModelContext::CurrentSaveSlot());
    ModelContext::SaveUser();
    return c;
}

MovingChar* PassengerSpawner::SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info) {
    engine::Log::Info("when spawn people last exist");
    LevelInfo* scene = LevelInfo::instance;
    DataSysUser* user = ModelContext::User();
    // A passenger who was already heading out is not brought back, nor is one whose flight is
    // gone.
    if (!info || !scene || !user || info->currentNeed == MovingChar::CharacterNeed::cn_leaveAirport) return nullptr;
    auto flight = user->GetFlightById(info->flightId);
    if (!flight) return nullptr;
    // The record keeps two ground coordinates: its posY is the scene's z, not a height. The look
    // is drawn afresh, so only the gender is sure to match.
    MovingChar* c = Place(RandomLook(info->gender == 1 ? femalePrefabs : malePrefabs), info->posX, info->posY);
    if (!c) return nullptr;
    c->Reset();
    c->myFlight = flight;
    flight->AddPassengers(1);
    // The given record is taken over as it is; no new id is drawn and nothing is added to the
    // user's passengers, unlike in SpawnPeople.
    c->SetNeedData(info);
    scene->AddNewCharacter(c);
    c->gameObject()->SetName(ObjectName(*flight, info->id));
    c->FindDestByNeed(c->DecideNeed());
    ModelContext::SaveUser();
    return c;
}
