/*
 * Keeps the scene's passengers, spawners, cars and planes, and passes flight and clock events on
 * to them. Passengers exist in two forms: when Counting() holds they are plain numbers per flight
 * in walking_, otherwise they are MovingChar objects in allPassengers, and most flight methods
 * branch on this at the top. A listed character points back through listedIn_ and carries an order
 * number in listedAs_, which must be set and cleared together with its place here.
 */
#include "scene/LevelInfo.h"
#include "scene/SceneListener.h"

#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "model/PBPassengerInfo.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "scene/MovingChar.h"
#include "scene/PassengerSpawner.h"

#include "engine/core/Random.h"
#include "engine/nav/ObjectPool.h"

#include <algorithm>
#include <cstring>

LevelInfo::~LevelInfo() {
    UnlistAll();
    if (instance == this) instance = nullptr;
}

// Cuts the links from the characters back to this level, so one that outlives it holds no pointer
// to it. Characters listed in another level by now are left alone. It walks allPassengers, so it
// has to run before that list is emptied.
void LevelInfo::UnlistAll() {
    for (const auto& h : allPassengers)
        if (MovingChar* p = h.Get(); p && p->listedIn_ == this) {
            p->listedIn_ = nullptr;
            p->listedAs_ = 0;
        }
    wanderers_.clear();
    wanderHoles_ = 0;
}

void LevelInfo::ListPassenger(MovingChar* p) {
    if (!p || p->listedIn_ == this) return;
    // A size that differs from the last one recorded means the list was edited directly. No real
    // count equals the maximum value, so the next OnPassengerHide takes its full sweep.
    if (listedSize_ != allPassengers.size()) destroyedSeen_ = UINT64_MAX;  // changed from outside: sweep it
    allPassengers.emplace_back(p);
    listedSize_ = allPassengers.size();
    p->listedIn_ = this;
    // Order numbers only grow, which keeps allPassengers and wanderers_ in the same order.
    p->listedAs_ = ++lastListed_;
    if (p->IsWandering()) WanderingChanged(*p);
}

// wanderers_ is sorted by order number. Someone who stops wandering leaves an empty slot, counted
// in wanderHoles_, instead of being erased, so the others keep their positions; wandering again
// fills the same slot. `going` forces the removal of a character that still reports itself as
// wandering.
void LevelInfo::WanderingChanged(MovingChar& p, bool going) {
    if (p.listedIn_ != this) return;
    // Finds the character's slot, or the place where inserting it keeps the sort.
    auto it = std::lower_bound(wanderers_.begin(), wanderers_.end(), p.listedAs_,
                               [](const Wanderer& w, uint64_t order) { return w.order < order; });
    const bool listed = it != wanderers_.end() && it->order == p.listedAs_;
    if (p.IsWandering() && !going) {
        if (!listed) wanderers_.insert(it, Wanderer{p.listedAs_, &p});
        else if (!it->p) {
            it->p = &p;
            --wanderHoles_;
        }
    } else if (listed && it->p) {
        it->p = nullptr;
        ++wanderHoles_;
    }
}

void LevelInfo::Record(const char* op, int32_t arg, int32_t arg2) {
    if (bRecordCalls) calls.push_back(Call{op, arg, arg2});
}

int32_t LevelInfo::CountCalls(const char* op) const {
    // Compared as text, since equal names need not share one address.
    return static_cast<int32_t>(
        std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return std::strcmp(c.op, op) == 0; }));
}

void LevelInfo::UpdateGameWorldTime() {
    for (auto& h : allPassengerSpawners)
        if (PassengerSpawner* s = h.Get()) s->UpdateGameWorldTime();
    // A leaver may hide at once and leave the list: walk a copy.
    const auto passengers = allPassengers;
    for (const auto& h : passengers)
        if (MovingChar* p = h.Get()) p->OnWorldMinute();
    ParkAirplanes();
}

void LevelInfo::AddPassengerSpawner(PassengerSpawner* s) {
    if (!s) return;
    const auto same = [s](const engine::Handle<PassengerSpawner>& h) { return h.Get() == s; };
    if (std::none_of(allPassengerSpawners.begin(), allPassengerSpawners.end(), same))
        allPassengerSpawners.emplace_back(s);
    // Keyed by checkInDestIdx, which SpawnPassenger looks up by gate number, so the spawner must
    // have that value before it is added.
    passengerSpawnerDic[s->checkInDestIdx].emplace_back(s);
}

bool LevelInfo::FirstPassengerGuideRunning() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = game ? game->NewbieGuideMgr() : nullptr;
    return guide && !guide->IsGuideDone(kFirstPassengerGuide);
}

void LevelInfo::SpawnPassenger(PBFlight& flight, int32_t count) {
    Record("SpawnPassenger", flight.id, count);
    engine::Log::Info("SpawnPassenger {} x{}", flight.name.str(), count);
    // In counting mode the new passengers are added to the walking number and to the flight at
    // once, with no spawner involved.
    if (Counting()) {
        if (count <= 0) return;
        walking_[flight.id] += count;
        flight.AddPassengers(count);
        return;
    }
    if (allPassengerSpawners.empty()) {
        Logger::LogError("场景中没有乘客生成点");
        return;
    }
    auto cfg = GameDesignHolder::Current().GetRouteConfig(flight.routeType);
    // A flight without a route config falls back to gate 0.
    const int32_t gate = cfg ? cfg->gateNumber : 0;
    auto it = passengerSpawnerDic.find(gate);
    if (it == passengerSpawnerDic.end() || it->second.empty()) {
        Logger::LogError("登机口 " + std::to_string(gate) + " 没有乘客生成点");
        return;
    }
    auto& list = it->second;
    // With at most four passengers around and the first guide unfinished, everyone comes from the
    // gate's first spawner instead of a random one.
    const bool guide = PassengerCount() <= 4 && FirstPassengerGuideRunning();
    for (int32_t i = 0; i < count; ++i) {
        const size_t pick =
            guide ? 0 : static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(list.size())));
        if (PassengerSpawner* s = list[pick].Get()) s->AddSpawnNeed(flight.id, 1);
    }
    // Started after the whole count has been shared out, so a spawner begins with its full need.
    for (auto& h : allPassengerSpawners)
        if (PassengerSpawner* s = h.Get()) s->StartSpawn();
    Logger::Log(flight.name.str() + " should spawn passenger:" + std::to_string(count));
}

int32_t LevelInfo::GetPassengerCount4Flight(const PBFlight& flight) const {
    if (Counting()) {
        auto it = walking_.find(flight.id);
        return it == walking_.end() ? 0 : it->second;
    }
    // Those heading out (given up, or sent home) are no longer on their way to it.
    int32_t n = 0;
    for (const auto& h : allPassengers)
        if (const MovingChar* p = h.Get(); p && p->myFlight.get() == &flight && p->OnWay2Flight()) ++n;
    return n;
}

void LevelInfo::RemovePassenger4Flight(PBFlight& flight) {
    Record("RemovePassenger4Flight", flight.id);
    if (Counting()) {
        auto it = walking_.find(flight.id);
        if (it == walking_.end()) return;
        // Takes off just the number still walking; those who boarded have already left walking_.
        flight.RemovePassengers(it->second);
        walking_.erase(it);
        return;
    }
    // A leaver may hide at once and leave the list: walk a copy.
    const auto passengers = allPassengers;
    for (const auto& h : passengers)
        if (MovingChar* p = h.Get(); p && p->myFlight.get() == &flight && p->OnWay2Flight())
            p->RemoveFromExistingPassengers(true);
}

void LevelInfo::InformPassengerFlightStatusChange(PBFlight& flight) {
    Record("InformPassengerFlightStatusChange", flight.id, flight.status);
    // Counted passengers make no decisions of their own, so all those still walking board in one
    // go when boarding starts, if bBoardAtBoardingStart is set.
    if (Counting()) {
        if (flight.status == PBFlight::FlightStatus::boarding && bBoardAtBoardingStart)
            BoardPassengers(flight, GetPassengerCount4Flight(flight));
        return;
    }
    // A copy again, because a passenger choosing a new goal may change the list.
    const auto passengers = allPassengers;
    for (const auto& h : passengers)
        if (MovingChar* p = h.Get(); p && p->myFlight.get() == &flight && p->Ready2AcceptInformOfFlightStatusChange())
            p->DecideGoalAndMove();
}

void LevelInfo::AddNewCharacter(MovingChar* p) {
    if (!p || p->listedIn_ == this) return;
    ListPassenger(p);
    Game* game = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = game ? game->NewbieGuideMgr() : nullptr;
    auto user = UserLookup::Current();
    // The character was listed just above, so a size of 1 means it is the only one. The camera
    // follows it only with the guide enabled and unfinished and the company at level 1 or below.
    if (guide && guide->bEnable && allPassengers.size() == 1 && !guide->IsGuideDone(kFirstPassengerGuide) && user &&
        user->viewUser && user->viewUser->myCompany && user->Company().currentLevel <= 1) {
        // The camera follows the tutorial's first passenger (the camera's part is its own),
        // with the main buttons out of the way.
        p->bCamTraceTarget = true;
        SceneListener::Get().MainButtonsAside();
    }
}

void LevelInfo::OnPassengerHide(MovingChar* p) {
    if (!p) return;
    p->bCamTraceTarget = false;
    if (p->listedIn_ == this) {
        // Has to come before the two fields are cleared, because the slot is looked up through
        // them.
        WanderingChanged(*p, true);
        p->listedIn_ = nullptr;
        p->listedAs_ = 0;
    }
    const uint64_t destroyed = MovingChar::DestroyedCount();
    // No character destroyed since the last sweep and no outside edit means there are no dead
    // handles to clear out. Otherwise the sweep below removes them along with p.
    if (destroyed == destroyedSeen_ && listedSize_ == allPassengers.size()) {
        // Every entry is alive: only p's goes, found without reading the others' lives.
        allPassengers.erase(std::remove_if(allPassengers.begin(), allPassengers.end(),
                                           [p](const engine::Handle<MovingChar>& h) { return h.Is(p); }),
                            allPassengers.end());
    } else {
        allPassengers.erase(std::remove_if(allPassengers.begin(), allPassengers.end(),
                                           [p](const engine::Handle<MovingChar>& h) { return !h || h.Get() == p; }),
                            allPassengers.end());
        destroyedSeen_ = destroyed;
    }
    // Recorded after either removal, so the next call can tell its own changes from outside ones.
    listedSize_ = allPassengers.size();
    engine::ObjectPool* pl = pool.Get();
    // Goes back to the pool when there is one that accepts it; otherwise it is just switched off.
    if (!pl || !pl->Despawn(p->gameObject())) p->gameObject()->SetActive(false);
}

MovingChar* LevelInfo::FindPassengerByInfo(const PBPassengerInfo* info) const {
    for (const auto& h : allPassengers)
        if (MovingChar* p = h.Get(); p && info && p->info.get() == info) return p;
    return nullptr;
}

void LevelInfo::OnWorldTimeScaleChange() {
    for (const auto& h : allPassengers)
        if (MovingChar* p = h.Get()) p->AdjustSpeed4TimeScale();
}

void LevelInfo::DropPendingSpawns(const PBFlight& flight) {
    for (auto& h : allPassengerSpawners)
        if (PassengerSpawner* s = h.Get()) s->DropSpawnNeed(flight.id);
}

void LevelInfo::BoardPassengers(PBFlight& flight, int32_t count) {
    auto it = walking_.find(flight.id);
    if (it == walking_.end()) return;
    // Limited to those still walking: asking for 8 when 5 walk boards 5.
    int32_t n = std::min(count, it->second);
    it->second -= n;
    // The entry is brought up to date before the flight is told, so anything that reads the
    // walking number from OnPassengerOnBoard sees the reduced one. An entry at zero is erased.
    if (it->second == 0) walking_.erase(it);
    for (int32_t i = 0; i < n; ++i) flight.OnPassengerOnBoard();
}

// The same limited subtraction as in BoardPassengers, but the flight is not told.
void LevelInfo::PassengersLeave(const PBFlight& flight, int32_t count) {
    auto it = walking_.find(flight.id);
    if (it == walking_.end()) return;
    it->second -= std::min(count, it->second);
    if (it->second == 0) walking_.erase(it);
}

int32_t LevelInfo::PassengerCount() const {
    // This is the list's size, so it can include handles whose character is gone until a sweep
    // removes them.
    if (!Counting()) return static_cast<int32_t>(allPassengers.size());
    int32_t n = 0;
    for (const auto& [id, count] : walking_) n += count;
    return n;
}

void LevelInfo::Clear() {
    allPassengerSpawners.clear();
    passengerSpawnerDic.clear();
    allFacilities.clear();
    // Must come before allPassengers.clear(), as it reaches the characters through that list.
    UnlistAll();
    allPassengers.clear();
    // Kept equal to the emptied list, so the next ListPassenger does not take this for an outside
    // edit.
    listedSize_ = 0;
    allCars.clear();
    airPlanes.clear();
    parkedPlanes.clear();
    bInitialized = false;
    walking_.clear();
    airplanesAtGates.clear();
    calls.clear();
    engine::Log::Info("LevelInfo cleared, passengers left: {}", PassengerCount());
}

void LevelInfo::SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info) {
    if (!info) return;
    Record("SpawnExistingPeople", static_cast<int32_t>(info->id), info->flightId);
    // A restored passenger goes straight into the walking number of its flight; unlike in
    // SpawnPassenger, the flight's own count is not touched.
    if (Counting()) {
        // A passenger on the way out is not walking to any flight.
        if (info->currentNeed != 30) walking_[info->flightId] += 1;
        return;
    }
    if (allPassengerSpawners.empty()) return;
    // Restoring goes through the first spawner whatever the flight's gate, and passengersRestored
    // counts only those it reports as placed.
    if (PassengerSpawner* s = allPassengerSpawners.front().Get())
        if (s->SpawnExistingPeople(info)) ++passengersRestored;
}
