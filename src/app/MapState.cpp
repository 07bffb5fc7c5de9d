/*
 * Prepares the world map on entry: it turns on the level's map mode, installs the map's input
 * handling, starts the ground camera and opens either the map screen or one city's details.
 * Markers for the open cities are made by a coroutine that can outlast Enter, and later entries
 * into the same scene only refresh them. The remaining methods pass selection, unlocking and
 * progress on to the markers, which are found by city id. Exit turns map mode off and closes the
 * map screen.
 */
#include "app/MapState.h"

#include "scene/camera/CameraAIID.h"
#include "scene/camera/MapCamAI.h"
#include "scene/camera/MapCamAIParam.h"
#include "engine/render/Camera.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GroundCamera.h"
#include "app/GameStateID.h"
#include "screens/map/MapStateParam.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/PBRoute.h"
#include "model/UserLookup.h"
#include "scene/LevelInfo.h"
#include "scene/LogicSceneMgr.h"
#include "scene/input/MapOperationMgr.h"
#include "screens/map/CityDetailFrame.h"
#include "scene/map/MapMark3D.h"
#include "assets/ResMgr.h"
#include "engine/ui/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
std::optional<UserLookup> UserSys() { return UserLookup::Current(); }
}  // namespace

MapState::MapState() : GameState(GameStateID::ST_MAP) {}

engine::Task<void> MapState::Enter(std::shared_ptr<GameStateParam> param) {
    if (LevelInfo::instance) LevelInfo::instance->SetMapMode(true);
    // Cleared first so that an earlier direct opening is not repeated when no map parameter comes;
    // preSelectedRoute is read only while this flag is set.
    bDirectOpenCity = false;
    if (auto p = std::dynamic_pointer_cast<MapStateParam>(param)) {
        bDirectOpenCity = p->bDirectOpenCity;
        preSelectedRoute = p->data;
    }
    if (Game* game = App::Game(); game && game->LogicSceneMgr())
        game->LogicSceneMgr()->SetOpMgr(std::make_unique<MapOperationMgr>());
    InitCam();
    InitGUI();
    return engine::Task<void>::CompletedTask();
}

void MapState::InitCam() {
    LevelInfo* scene = LevelInfo::instance;
    engine::GameObject* group = scene ? scene->mapGroup.Get() : nullptr;
    MainCamGo = group ? group->Find("Camera") : nullptr;
    // Without a scene or a camera object MainCamGo is null and this call does nothing. The zoom
    // sizes are 4 at least, 5 in the middle and 10 at most.
    StartGroundCamera<MapCamAI, MapCamAIParam>(MainCamGo, CameraAIID::CA_MAP, {4, 5, 10});
}

void MapState::InitGUI() {
    Game* game = App::Game();
    GUIFrameMgr* gui = game ? game->GUIFrameMgr() : nullptr;
    auto user = UserSys();
    bool cityOpened = false;
    if (bDirectOpenCity && user && game && game->GDHolder()) {
        // The preselected number is tried as a route id first; failing that, it is taken as a city
        // id whose route configuration supplies the id.
        auto route = user->GetRoute(preSelectedRoute);
        if (!route) {
            if (auto cfg = game->GDHolder()->GetRouteConfigByCity(preSelectedRoute)) route = user->GetRoute(cfg->id);
        }
        if (route && CityDetailFrame::Instance) {
            // Route and city are set before the screen is activated, so it opens with both in
            // place.
            CityDetailFrame::Instance->selectedCityRoute = route;
            auto cfg = game->GDHolder()->GetRouteConfig(route->type);
            CityDetailFrame::Instance->cityDetailId = cfg ? cfg->endCity : 0;
            if (gui) gui->Active(GUIFrameID::CityDetailFrame);
            if (LevelInfo::instance) LevelInfo::instance->SetCityMode(true);
            cityOpened = true;
        }
    }
    // When any lookup above fails, the map screen opens instead of the city.
    if (!cityOpened && gui) gui->Active(GUIFrameID::MapFrame);
    LevelInfo* scene = LevelInfo::instance;
    if (scene && scene->mapMarkCreated) RefreshAllMarks();
    else if (scene) CreateMapMarkAsync();
    UIUtil::RefreshResbarBuyBtn();
}

// Each marker belongs to the scene that made it: a new scene load starts a new list.
engine::Task<void> MapState::CreateMapMarkAsync() {
    LevelInfo* scene = LevelInfo::instance;
    Game* game = App::Game();
    if (!scene || !game || !game->GDHolder() || !App::ResourceMgr()) co_return;
    // Set before the wait below, so that entering the map again while the prefab loads refreshes
    // the markers and does not start a second batch.
    scene->mapMarkCreated = true;
    mapMarks.clear();
    // Kept as a handle because the object is needed only after the wait.
    engine::Handle<engine::GameObject> mesh(engine::GameObject::FindInScene("mapMesh"));
    auto prefab =
        co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>("Prefab/mapMark", ResMgr::AssetType::prefab);
    // The scene may have been replaced during the wait; the old pointer is only compared here and
    // not used if it differs.
    if (!prefab || LevelInfo::instance != scene) co_return;
    auto user = UserSys();
    int32_t firstCity = 0;
    if (auto cfg = game->GDHolder()->GetRouteConfig(20001)) firstCity = cfg->endCity;
    int created = 0;
    for (const auto& [id, city] : game->GDHolder()->GetAllCities()) {
        if (!city || !city->bOpen) continue;
        engine::GameObject* go = prefab->Instantiate(mesh.Get());
        auto* mark = go->GetComponent<MapMark3D>();
        if (!mark) mark = go->AddComponent<MapMark3D>();
        // The last argument grows by 0.1 per marker made: the first gets 0, the third 0.2. Closed
        // cities are skipped before the count, so they leave no gaps.
        mark->Init(city->Name(), id, user ? user->GetRouteByCity(id) : nullptr, static_cast<float>(created) * 0.1f);
        go->transform()->SetLocalScale({-0.3f, -0.3f, 0.05f});
        // The city's second coordinate becomes z, as the map lies flat: (3, 7) is placed at (3,
        // 0.01, 7). The quarter turn about x below lays the marker flat too.
        go->transform()->SetLocalPosition({city->posX, 0.01f, city->posY});
        go->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        go->SetName(id == firstCity ? "firstCity" : "city_" + std::to_string(id));
        mapMarks.emplace_back(mark);
        ++created;
    }
    if (static_cast<int>(mapMarks.size()) == created) scene->allMapMarkCreated = true;
}

void MapState::RefreshAllMarks() {
    for (auto& m : mapMarks)
        if (m) m->RefreshLevel();
}

// Deselects every marker except the chosen city's, which is left as it is.
void MapState::OnSelect(int32_t selectCity) {
    for (auto& m : mapMarks)
        if (m && m->Param() != selectCity) m->OnDeselect();
}

// Returns null for a city without a marker, such as a closed one or any city before the prefab has
// loaded; the three methods below then do nothing.
MapMark3D* MapState::GetMapMarkItem(int32_t cityId) {
    for (auto& m : mapMarks)
        if (m && m->Param() == cityId) return m.Get();
    return nullptr;
}

void MapState::UnlockMapMark(int32_t cityId) {
    if (auto* m = GetMapMarkItem(cityId)) m->SetRoute();
}

void MapState::StartMapMarkProgress(int32_t cityId) {
    if (auto* m = GetMapMarkItem(cityId)) m->StartProgress();
}

void MapState::StopMapMarkProgress(int32_t cityId) {
    if (auto* m = GetMapMarkItem(cityId)) m->StopProgress();
}

void MapState::Exit() {
    if (LevelInfo::instance) LevelInfo::instance->SetMapMode(false);
    if (Game* game = App::Game(); game && game->GUIFrameMgr()) game->GUIFrameMgr()->DeActive(GUIFrameID::MapFrame);
}
