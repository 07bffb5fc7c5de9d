// The route aeroplanes parked at the gates.
#include "scene/LevelInfo.h"

#include "app/Logger.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/DataSysUser.h"
#include "model/PBFlight.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>

namespace {
// Gate stands and aeroplanes are both looked up as level rows of a design type. For a stand the
// level is the gate index, for an aeroplane it is the route's airplaneLevel.
constexpr int32_t kGateStandType = 10005;
constexpr int32_t kAirplaneType = 12001;
constexpr int32_t kAirplaneLayer = 6;
constexpr float kGlideSeconds = 3.0f;
constexpr float kGlideDistance = 10.0f;

// Recurses through the children, so the nested parts of an aeroplane template end up on the same
// layer as its root.
void SetLayerDeep(engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerDeep(go->GetChild(i), layer);
}

// The aeroplane template of a level row, placed and turned on its gate's stand as that row says.
engine::GameObject* PlaceAirplane(const ObjectLevelConfig& row, engine::GameObject* stand) {
    const std::string path = "Prefab/airPlane/" + row.prefabName;
    auto prefab = engine::TemplateLibrary::Load(path);
    // A missing template is logged and gives null. Callers take null as "nothing was placed" and
    // register nothing.
    if (!prefab) {
        Logger::LogError("prefab " + row.Name() + " " + path + " 没有找到");
        return nullptr;
    }
    engine::GameObject* go = prefab->Instantiate(stand);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // The row's position and rotation are local, so they count from the stand the object was
    // instantiated under.
    t->SetLocalPosition(row.pos);
    t->SetLocalEulerAngles(row.rot);
    // ParkAirplanes compares this name with the wanted row's to decide whether a parked aeroplane
    // may stay.
    go->SetName(row.name);
    SetLayerDeep(go, kAirplaneLayer);
    return go;
}
}  // namespace

engine::GameObject* LevelInfo::FindGateStand(int32_t gateIdx) {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(kGateStandType, gateIdx);
    if (!row) return nullptr;
    return engine::GameObject::FindInScene("airport/" + row->parentName + "/" + row->name);
}

// Compares what should stand with what does, then changes only the difference. With A wanted at
// gate 1 and B at gate 2, while A stands at 1 and C at 3, A is kept, C is destroyed and B is
// created.
void LevelInfo::ParkAirplanes() {
    if (Counting() || !bInitialized) return;
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    const GameDesignHolder& gd = GameDesignHolder::Current();
    std::map<int32_t, std::shared_ptr<ObjectLevelConfig>> wanted;  // gate, aeroplane row
    for (const auto& route : user->Company().allRoutes) {
        // A suspended route's aeroplane stays at its stand, grounded.
        if (!route) continue;
        auto cfg = gd.GetRouteConfig(route->type);
        // A gate held in airPlanes is never wanted here, so a parked aeroplane still standing
        // there is removed below. This includes a gate whose aeroplane is still gliding away.
        if (!cfg || airPlanes.count(cfg->gateNumber)) continue;
        const bool toBoard = std::any_of(route->flights.begin(), route->flights.end(), [](const auto& f) {
            return f && f->bActivated && f->status < PBFlight::FlightStatus::boarding;
        });
        if (!toBoard) continue;
        // When two routes name the same gate, the later one in allRoutes decides the row.
        if (auto row = gd.GetObjectLevelConfig(kAirplaneType, route->airplaneLevel)) wanted[cfg->gateNumber] = row;
    }
    for (auto it = parkedPlanes.begin(); it != parkedPlanes.end();) {
        engine::GameObject* go = it->second.Get();
        const auto want = wanted.find(it->first);
        // An aeroplane that already stands is struck from `wanted`, which leaves only the missing
        // ones for the last loop. A dead handle or a different name falls through: the entry goes,
        // and the gate is filled anew if it is still wanted.
        if (go && want != wanted.end() && go->name() == want->second->name) {
            wanted.erase(want);
            ++it;
            continue;
        }
        if (go) engine::GameObject::Destroy(go);
        it = parkedPlanes.erase(it);
    }
    for (const auto& [gate, row] : wanted)
        if (engine::GameObject* go = PlaceAirplane(*row, FindGateStand(gate))) parkedPlanes[gate] = go;
}

void LevelInfo::CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) {
    // Recorded before the checks, so `calls` also shows requests that place nothing.
    Record("CreateAirplane", gateIdx, bMove2Gate ? 1 : 0);
    if (!bInitialized || !airPlaneLvCfg) return;
    if (std::find(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx) != airplanesAtGates.end()) return;
    // The counting holder has no objects and keeps only the list of taken gates.
    if (Counting()) {
        airplanesAtGates.push_back(gateIdx);
        return;
    }
    engine::GameObject* go = PlaceAirplane(*airPlaneLvCfg, FindGateStand(gateIdx));
    // Leaving here on a failed template keeps the parked aeroplane and leaves the gate free.
    if (!go) return;
    // The parked aeroplane makes way for the one that comes to board.
    if (auto parked = parkedPlanes.find(gateIdx); parked != parkedPlanes.end()) {
        if (engine::GameObject* p = parked->second.Get()) engine::GameObject::Destroy(p);
        parkedPlanes.erase(parked);
    }
    engine::Transform* t = go->transform();
    if (bMove2Gate) {
        // The placed position is the goal of the glide. The aeroplane is set back 10 units along
        // its own forward axis and covers them in 3 s.
        const engine::Vector3 gatePos = t->position();
        t->SetPosition(gatePos - t->forward() * kGlideDistance);
        // The object is the tween's target so that DestroyAirPlane can stop this glide through it.
        engine::TweenManager::DOMove(t, gatePos, kGlideSeconds)->SetTarget(go);
    }
    airPlanes[gateIdx] = go;
    airplanesAtGates.push_back(gateIdx);
}

void LevelInfo::DestroyAirPlane(int32_t gateIdx, bool bAtOnce) {
    Record("DestroyAirPlane", gateIdx, bAtOnce ? 1 : 0);
    // Without a scene there is nothing to glide, so the gate is free at once whatever bAtOnce
    // says.
    if (Counting()) {
        airplanesAtGates.erase(std::remove(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx),
                               airplanesAtGates.end());
        return;
    }
    auto it = airPlanes.find(gateIdx);
    if (it == airPlanes.end()) return;
    engine::GameObject* go = it->second.Get();
    // An object that is already gone cannot be animated, so its gate is released directly.
    if (bAtOnce || !go) {
        OnAirPlaneLeaveGateDone(gateIdx);
        return;
    }
    engine::Transform* t = go->transform();
    // An arrival glide still running would pull the aeroplane back to the gate while it leaves.
    // The departure starts from wherever it stands now.
    engine::TweenManager::Kill(go);
    engine::TweenManager::DOMove(t, t->position() - t->forward() * kGlideDistance, kGlideSeconds)
        ->SetEase(engine::Ease::Linear)
        .SetTarget(go)
        .OnComplete([this, gateIdx] { OnAirPlaneLeaveGateDone(gateIdx); });
}

// Ends both ways of removal. A gate that has no entry is tolerated, and airPlanes and
// airplanesAtGates are cleared together so that CreateAirplane accepts the gate again.
void LevelInfo::OnAirPlaneLeaveGateDone(int32_t gateIdx) {
    auto it = airPlanes.find(gateIdx);
    if (it != airPlanes.end()) {
        if (engine::GameObject* go = it->second.Get()) engine::GameObject::Destroy(go);
        airPlanes.erase(it);
    }
    airplanesAtGates.erase(std::remove(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx),
                           airplanesAtGates.end());
}
