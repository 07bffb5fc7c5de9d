// The route aeroplanes parked at the gates.
#include "scene/LevelInfo.h"

#include "app/Logger.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>

namespace {
constexpr int32_t kGateStandType = 10005;
constexpr int32_t kAirplaneLayer = 6;
constexpr float kGlideSeconds = 3.0f;
constexpr float kGlideDistance = 10.0f;

void SetLayerDeep(engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerDeep(go->GetChild(i), layer);
}
}  // namespace

engine::GameObject* LevelInfo::FindGateStand(int32_t gateIdx) {
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(kGateStandType, gateIdx);
    if (!row) return nullptr;
    return engine::GameObject::FindInScene("airport/" + row->parentName + "/" + row->name);
}

void LevelInfo::CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) {
    Record("CreateAirplane", gateIdx, bMove2Gate ? 1 : 0);
    if (!bInitialized || !airPlaneLvCfg) return;
    if (std::find(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx) != airplanesAtGates.end()) return;
    if (Counting()) {
        airplanesAtGates.push_back(gateIdx);
        return;
    }
    const std::string path = "Prefab/airPlane/" + airPlaneLvCfg->prefabName;
    auto prefab = engine::TemplateLibrary::Load(path);
    if (!prefab) {
        Logger::LogError("prefab " + airPlaneLvCfg->Name() + " " + path + " 没有找到");
        return;
    }
    engine::GameObject* go = prefab->Instantiate(FindGateStand(gateIdx));
    if (!go) return;
    engine::Transform* t = go->transform();
    t->SetLocalPosition(airPlaneLvCfg->pos);
    t->SetLocalEulerAngles(airPlaneLvCfg->rot);
    go->SetName(airPlaneLvCfg->name);
    SetLayerDeep(go, kAirplaneLayer);
    if (bMove2Gate) {
        const engine::Vector3 gatePos = t->position();
        t->SetPosition(gatePos - t->forward() * kGlideDistance);
        engine::TweenManager::DOMove(t, gatePos, kGlideSeconds)->SetTarget(go);
    }
    airPlanes[gateIdx] = go;
    airplanesAtGates.push_back(gateIdx);
}

void LevelInfo::DestroyAirPlane(int32_t gateIdx, bool bAtOnce) {
    Record("DestroyAirPlane", gateIdx, bAtOnce ? 1 : 0);
    if (Counting()) {
        airplanesAtGates.erase(std::remove(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx),
                               airplanesAtGates.end());
        return;
    }
    auto it = airPlanes.find(gateIdx);
    if (it == airPlanes.end()) return;
    engine::GameObject* go = it->second.Get();
    if (bAtOnce || !go) {
        OnAirPlaneLeaveGateDone(gateIdx);
        return;
    }
    engine::Transform* t = go->transform();
    engine::TweenManager::Kill(go);
    engine::TweenManager::DOMove(t, t->position() - t->forward() * kGlideDistance, kGlideSeconds)
        ->SetEase(engine::Ease::Linear)
        .SetTarget(go)
        .OnComplete([this, gateIdx] { OnAirPlaneLeaveGateDone(gateIdx); });
}

void LevelInfo::OnAirPlaneLeaveGateDone(int32_t gateIdx) {
    auto it = airPlanes.find(gateIdx);
    if (it != airPlanes.end()) {
        if (engine::GameObject* go = it->second.Get()) engine::GameObject::Destroy(go);
        airPlanes.erase(it);
    }
    airplanesAtGates.erase(std::remove(airplanesAtGates.begin(), airplanesAtGates.end(), gateIdx),
                           airplanesAtGates.end());
}
