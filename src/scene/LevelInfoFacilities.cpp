/*
 * Builds facility objects from their templates, files them in allFacilities by category and passes
 * flight, route and language changes on to them. The two creating methods are coroutines that wait
 * for a template, then place the object, fill in its configuration and register it; unlocking puts
 * the new facility in the list slot of the locked one. Registration also fills the maps between
 * types and categories, and the build markers depend on them: a type that was never registered
 * gets no marker. The lists hold handles whose objects may be gone, so each walk tests a handle
 * before using it.
 */
#include "scene/LevelInfo.h"
#include "scene/camera/NormalCamAI.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "assets/ResMgr.h"
#include "assets/StringLanguage.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/ModelContext.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/UserLookup.h"
#include "scene/LogicSceneMgr.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"

namespace {
// Through the asset loader when the application runs, else straight from the templates.
engine::Task<std::shared_ptr<engine::Prefab>> LoadPrefab(std::string path) {
    // The path is taken by value because the coroutine may be suspended during the load, when a
    // caller's temporary string could be gone.
    if (App::Instance() && App::ResourceMgr())
        co_return co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(path, ResMgr::AssetType::prefab);
    co_return engine::TemplateLibrary::Load(path);
}

void ReportMissing(const ObjectLevelConfig& lvCfg, const std::string& path) {
    Logger::LogError("prefab " + lvCfg.Name() + " " + path + " 没有找到");
}
}  // namespace

// The parent is set before the position and rotation, since both are local to it. When a named
// parent is not found, the object stays where Instantiate left it.
void LevelInfo::Place(engine::GameObject* go, const ObjectLevelConfig& lvCfg) {
    if (engine::GameObject* parent = engine::GameObject::FindInScene("airport/" + lvCfg.parentName))
        go->SetParent(parent, false);
    else if (lvCfg.parentName.empty())
        if (engine::GameObject* airport = engine::GameObject::FindInScene("airport")) go->SetParent(airport, false);
    go->transform()->SetLocalPosition(lvCfg.pos);
    go->transform()->SetLocalEulerAngles(lvCfg.rot);
    go->SetName(lvCfg.name);
}

engine::Task<engine::GameObject*> LevelInfo::CreateContainerObject(std::shared_ptr<PBContainerObject> container,
                                                                   std::shared_ptr<ObjectConfig> cfg,
                                                                   std::shared_ptr<ObjectLevelConfig> lvCfg,
                                                                   bool unlock, bool bCanBuild) {
    if (!cfg || !lvCfg) co_return nullptr;
    // This reference points into one of the two configurations, which the coroutine's own shared
    // pointers keep alive across the wait below.
    const std::string& name = unlock ? lvCfg->prefabName : cfg->lockedPrefab;
    // A locked facility without a locked look has no prefab to name or load.
    if (name.empty() && !unlock) co_return nullptr;
    const std::string path = "Prefab/objects/" + name;
    engine::Log::Info("which one:{}", path);
    auto prefab = co_await LoadPrefab(path);
    if (!prefab) {
        // Only a built level reports the missing template; a locked look may be absent without an
        // error.
        if (unlock) ReportMissing(*lvCfg, path);
        co_return nullptr;
    }
    engine::GameObject* go = prefab->Instantiate();
    if (!go) co_return nullptr;
    Place(go, *lvCfg);
    // An object without this component is still placed and returned, but not registered. The
    // fields are set before AddProcessorObj, because RecordTypes skips a facility that has no cfg.
    if (auto* f = go->GetComponent<passengerProcessorObj>()) {
        f->cfg = cfg;
        f->lvCfg = lvCfg;
        f->bLocked = !unlock;
        f->bCanBuild = bCanBuild;
        f->Container(container);
        f->ApplyChildObjectsEffect();
        AddProcessorObj(f);
    }
    co_return go;
}

engine::Task<void> LevelInfo::UnlockContainerObject(std::shared_ptr<PBContainerObject> container,
                                                    std::shared_ptr<ObjectConfig> cfg,
                                                    std::shared_ptr<ObjectLevelConfig> lvCfg) {
    if (!cfg || !lvCfg) co_return;
    const std::string path = "Prefab/objects/" + lvCfg->prefabName;
    auto prefab = co_await LoadPrefab(path);
    if (!prefab) {
        ReportMissing(*lvCfg, path);
        co_return;
    }
    engine::GameObject* go = prefab->Instantiate();
    if (!go) co_return;
    Place(go, *lvCfg);
    if (auto* f = go->GetComponent<passengerProcessorObj>()) {
        f->cfg = cfg;
        f->lvCfg = lvCfg;
        f->Container(container);
        f->ApplyChildObjectsEffect();
        // The types are recorded directly instead of through AddProcessorObj, which would append
        // an entry before the locked one's slot can be reused.
        RecordTypes(f);
        auto& list = allFacilities[f->category];
        bool replaced = false;
        for (auto& h : list) {
            passengerProcessorObj* old = h.Get();
            // The locked predecessor is known by the same configuration objects, compared by
            // pointer and not by id or level.
            if (!old || !old->bLocked || old->cfg != cfg || old->lvCfg != lvCfg) continue;
            old->DestroyBuildInfo();
            // Overwriting the handle in place keeps the facility's position in the list. The old
            // object is destroyed only after its marker is gone and its slot is taken over.
            h = f;
            engine::GameObject::Destroy(old->gameObject());
            replaced = true;
            break;
        }
        // No locked facility of this row was registered, for example because its type has no
        // locked prefab, so the new one goes to the end.
        if (!replaced) list.emplace_back(f);
    }
    // Copied before the waits below, so the effects and the camera need not touch the object again
    // after a suspension. A missing effect is skipped without an error.
    const engine::Vector3 at = go->transform()->position();
    if (auto smoke = co_await LoadPrefab("Vfx/SmokePuff"))
        if (auto* fx = smoke->Instantiate()) fx->transform()->SetPosition(at);
    if (auto stars = co_await LoadPrefab("Vfx/vfx_risingStars_newFacility" + std::to_string(cfg->size)))
        if (auto* fx = stars->Instantiate()) fx->transform()->SetPosition(at);
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (GameCamera* gc = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr)
        if (auto* ai = dynamic_cast<NormalCamAI*>(gc->cameraAI)) ai->AutoMoveCam2NewPos(at);
}

void LevelInfo::RecordTypes(passengerProcessorObj* obj) {
    if (!obj->cfg) return;
    // emplace keeps an existing entry, so the first type registered for a category stays. If types
    // 100 and 200 share category 3, category 3 maps to 100, while both types map to 3.
    containerCategory2Type.emplace(obj->category, obj->cfg->id);
    containerType2Category.emplace(obj->cfg->id, obj->category);
}

void LevelInfo::AddProcessorObj(passengerProcessorObj* obj) {
    if (!obj) return;
    allFacilities[obj->category].emplace_back(obj);
    RecordTypes(obj);
}

// Offers only the next level of a type. With level 2 unlocked, just the level 3 facility can get a
// marker, and if its requiredMainLv is 5 the company level must be at least 5. The counter rises
// even when nothing is shown.
void LevelInfo::RefreshContainerObjBuildInfo(int32_t objId) {
    ++buildInfoRefreshes;
    auto cat = containerType2Category.find(objId);
    auto user = UserLookup::Current();
    if (cat == containerType2Category.end() || !user) return;
    const int32_t unlocked = user->GetContainerObjectUnlockedLevel(objId);
    const int32_t companyLevel = user->GetPlayerLevel4FunctionalityOpen();
    auto list = allFacilities.find(cat->second);
    if (list == allFacilities.end()) return;
    for (auto& h : list->second) {
        passengerProcessorObj* f = h.Get();
        if (!f || !f->cfg || !f->lvCfg) continue;
        // A level the company already has a record for is not offered again.
        if (user->GetContainerObject(f->cfg->id, f->lvCfg->level)) continue;
        if (f->lvCfg->level != unlocked + 1 || f->lvCfg->requiredMainLv > static_cast<float>(companyLevel)) continue;
        if (!user->CanShowBtns()) continue;
        f->CreateBuildInfo();
    }
}

void LevelInfo::RefreshAllContainerObjBuildInfo() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    // Without a running game the request counts as one refresh; otherwise the count rises once for
    // each type that has levels.
    if (!game || !game->GDHolder()) {
        ++buildInfoRefreshes;
        return;
    }
    for (const auto& cfg : game->GDHolder()->GetAllContainerObjectConfig())
        if (cfg && !cfg->allLevels.empty()) RefreshContainerObjBuildInfo(cfg->id);
}

int32_t LevelInfo::FacilityCount() const {
    int32_t n = 0;
    // Entries whose object was destroyed stay in the lists, so the list sizes would count too
    // many.
    for (const auto& [category, list] : allFacilities)
        for (const auto& h : list) n += h ? 1 : 0;
    return n;
}

// Returns the first living match and does not look at bLocked, so a locked facility can be the
// answer too.
passengerProcessorObj* LevelInfo::GetFacility(int32_t type, int32_t level) const {
    for (const auto& [category, list] : allFacilities)
        for (const auto& h : list) {
            passengerProcessorObj* f = h.Get();
            if (f && f->cfg && f->cfg->id == type && f->lvCfg && f->lvCfg->level == level) return f;
        }
    return nullptr;
}

void LevelInfo::OnFlightStatusChanged(PBFlight& flight) {
    // Recorded first, then pending passengers are dropped, and only then do the facilities serving
    // the route hear of the status.
    Record("OnFlightStatusChanged", flight.id, flight.status);
    // Passengers not yet released would otherwise walk in for an aeroplane that has gone.
    if (flight.status == PBFlight::FlightStatus::takeoff || flight.status == PBFlight::FlightStatus::cancel)
        DropPendingSpawns(flight);
    for (auto& [category, list] : allFacilities)
        for (auto& h : list)
            if (auto* f = h.Get(); f && f->container && f->container->IsSupportRoute(flight.routeType))
                f->OnFlightStatusChanged(flight);
}

void LevelInfo::OnAddNewFlight4Route(int32_t routeId) {
    Record("OnAddNewFlight4Route", routeId);
    for (auto& [category, list] : allFacilities)
        for (auto& h : list)
            if (auto* f = h.Get(); f && f->container && f->container->IsSupportRoute(routeId))
                f->OnAddNewFlight4Route();
}

// Unlike the flight notices, this one is not filtered by route: a living facility with a container
// hears of it whichever route was added.
void LevelInfo::OnAddNewRoute(int32_t routeId) {
    Record("OnAddNewRoute", routeId);
    for (auto& [category, list] : allFacilities)
        for (auto& h : list)
            if (auto* f = h.Get(); f && f->container) f->OnAddNewRoute();
}

void LevelInfo::RefreshAStarGraph() {
    ++aStarRefreshes;
    // Invoke finds the method by its name, so the string must match what the host component
    // offers. Without a host only the request is counted.
    if (engine::Component* c = host.Get()) c->Invoke("DoRefreshAStarGraph", 0.1f);
}

// Counts only scans that ran, so aStarRescans stays behind aStarRefreshes while a request is
// waiting or no graph is set.
void LevelInfo::DoRefreshAStarGraph() {
    engine::NavGraphHost* graph = aStarPath.Get();
    if (!graph) return;
    graph->Scan();
    ++aStarRescans;
}

void LevelInfo::RefreshTextMesh() {
    ++textMeshRefreshes;
    tmp_seactionA = ModelContext::Text("sectionA");
    tmp_seactionB = ModelContext::Text("sectionB");
    StringResMgr* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    // Falls back to the main font, index 0, when there is no string manager to ask for the
    // language.
    sectionFontIdx = strings && strings->CurrentLanguage() == StringLanguage::lang_th ? 1 : 0;
    for (auto& [category, list] : allFacilities)
        for (auto& h : list) {
            passengerProcessorObj* f = h.Get();
            if (!f) continue;
            // The text list is refreshed only where a container is set, while the buildable text
            // is updated on all living facilities.
            if (f->container) f->RefreshTextList();
            f->UpdateBuildableText();
        }
}
