/*
 * Runs a throw as a chain of calls: TryStartGo picks the face and fills pathTiles,
 * OnDiceAnimationDone marks those tiles, PendingGo saves the destination and starts the first hop,
 * and the token reports each arrival to OnPlayerReachedTile, which leads to the next hop or to
 * OnMoveComplete. pathTiles holds the tiles still to be entered, and bMoving stays set from the
 * throw to the end of the move, so throws cannot overlap. SetPlayerTile needs the tile list that
 * Start builds, and has InitCity dress the board. The drawing tasks are not awaited, so they test
 * after a wait that the board still exists.
 */
#include "screens/map/DoRiVazuMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "app/SysUtil.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/CityWeather.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/ScenarioFrame.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/BigTileBehavior.h"
#include "screens/map/CityEventDlgBubble.h"
#include "screens/map/DoRiVazuPlayer.h"
#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"
#include "screens/map/citySpotClicker.h"
#include "screens/map/diceReplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRoot.h"

#include <string>

namespace {
constexpr int32_t kFacesOfFirstRoute[] = {6, 2, 5, 5, 2, 4};
constexpr int32_t kObjectMissLimit = 50;

constexpr int32_t kCityItemTypes[] = {13001, 13002, 13003, 13004};
constexpr int32_t kBuildingsPerType = 5;

bool IsObjectFreeTile(int32_t idx) { return idx == 0 || idx == 6 || idx == 12 || idx == 18; }

// A picture by its key; null when the content has none.
engine::Task<std::shared_ptr<engine::Texture2D>> LoadPicture(std::string key, ResMgr::AssetType type) {
    // The key is taken by value because the coroutine must own it across the wait.
    ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr;
    if (!res) co_return nullptr;
    co_return co_await res->LoadResAsync<engine::Texture2D>(std::move(key), type);
}

// Gives null both for an index outside the list and for an object that is gone, so callers need
// only one test.
template <class T>
T* At(std::vector<engine::Handle<T>>& list, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

template <class T>
std::vector<engine::Handle<T>> Refs(const engine::PropertyBag& p, std::string_view key) {
    return RefList<T>(p, key);
}
}  // namespace

DoRiVazuMgr::DoRiVazuMgr() {
    // Invoke is given these names further down, so the strings must match on both sides.
    ExposeOperation("PendingGo", [this](const engine::Variant&) { PendingGo(); });
    ExposeOperation("OnMoveDoneEventCompleted", [this](const engine::Variant&) { OnMoveDoneEventCompleted(); });
}

DoRiVazuMgr::~DoRiVazuMgr() {
    // A newer board may already have registered itself; only the one still registered clears the
    // field.
    if (instance == this) instance = nullptr;
}

void DoRiVazuMgr::ReadProps(const engine::PropertyBag& p) {
    moveDurationPerTile = p.GetFloat("moveDurationPerTile", moveDurationPerTile);
    tileObjects = RefList<DoRiVazuTile>(p, "tileObjects");
    if (p.Has("player")) player = p.Get<DoRiVazuPlayer>("player");
    if (p.Has("dice")) dice = p.Get<diceReplay>("dice");
    if (p.Has("cityCam")) cityCam = p.Get<TweenOrthoSize>("cityCam");
    if (p.Has("cityUICam")) cityUICam = p.Get<TweenOrthoSize>("cityUICam");
    spotMeshRenderers = Refs<engine::MeshRenderer>(p, "spotMeshRenderers");
    buildingType1MeshRenderers = Refs<engine::MeshRenderer>(p, "buildingType1MeshRenderers");
    buildingType2MeshRenderers = Refs<engine::MeshRenderer>(p, "buildingType2MeshRenderers");
    buildingType3MeshRenderers = Refs<engine::MeshRenderer>(p, "buildingType3MeshRenderers");
    ts_buildingType1 = Refs<engine::TweenScale>(p, "ts_buildingType1");
    ts_buildingType2 = Refs<engine::TweenScale>(p, "ts_buildingType2");
    ts_buildingType3 = Refs<engine::TweenScale>(p, "ts_buildingType3");
    ts_spot = Refs<engine::TweenScale>(p, "ts_spot");
    sr_trees = Refs<engine::SpriteRenderer>(p, "sr_trees");
    // The position in this list is the effect number from weatherDic, so an entry that resolves to
    // no object still keeps its place.
    go_weathers.clear();
    if (const engine::PropertyValue* v = p.Raw("go_weathers"))
        for (const auto& item : v->items) go_weathers.emplace_back(p.ResolveObject(item));
}

// At activation already: the scene switches the board on and places the token in one call.
void DoRiVazuMgr::Awake() { Start(); }

// The list is rebuilt from nothing because Awake calls this too; doubled entries would put each
// tile into a path twice. allTiles points into the tile components and owns nothing, so it is
// valid only while they live.
void DoRiVazuMgr::Start() {
    instance = this;
    allTiles.clear();
    for (auto& t : tileObjects)
        if (t) allTiles.push_back(&t->info);
    InitializeWeatherDict();
    AdjustCamera();
}

std::shared_ptr<PBRoute> DoRiVazuMgr::Route() const {
    return CityDetailFrame::Instance ? CityDetailFrame::Instance->selectedCityRoute : nullptr;
}

DoRiVazuMgr::TileInfo* DoRiVazuMgr::GetTileByIdx(int32_t idx) const {
    for (TileInfo* t : allTiles)
        if (t->idx == idx) return t;
    return nullptr;
}

void DoRiVazuMgr::SetPlayerTile(int32_t) {
    auto route = Route();
    TileInfo* tile = route ? GetTileByIdx(route->currentCityTile) : nullptr;
    // Leaves before InitCity too, so without a route or a matching tile the token and the board's
    // look stay as they were.
    if (!tile) {
        Logger::LogError("city board: no tile for the saved place of the token");
        return;
    }
    currentPlayerTile = tile->idx;
    if (DoRiVazuPlayer* p = player.Get()) {
        p->currentTile = tile;
        if (tile->transform) p->transform()->SetPosition(tile->transform->position());
        p->transform()->SetLocalEulerAngles(tile->playerRotation);
    }
    InitCity();
}

int32_t DoRiVazuMgr::ScriptedFace(int32_t exploration) {
    // Counts 0 to 5 give 6, 2, 5, 5, 2 and 4; other counts give 0, which TryStartGo takes as no
    // script.
    return exploration >= 0 && exploration < 6 ? kFacesOfFirstRoute[exploration] : 0;
}

// The energy is taken and bMoving set only after a path has been found, so a refused throw costs
// nothing. On route 0 the scripted face replaces even one the caller asked for.
bool DoRiVazuMgr::TryStartGo(int32_t step) {
    if (bMoving) return false;
    auto user = CurrentUserDataSys();
    if (!user) return false;
    if (!user->IsAnyStemina()) {
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->ShowEnergyByAdv();
        return false;
    }
    if (step <= 0) step = engine::Random::Shared().Range(1, 7);
    auto route = Route();
    if (route && route->RouteIdx() == 0)
        if (int32_t scripted = ScriptedFace(route->exploration)) step = scripted;
    pathTiles.clear();
    // b is the base of the count and is shifted when the ring closes. With 24 tiles, a token on 22
    // and a throw of 4: i=1 gives 23; i=2 reaches 24, so the target is 0 and b becomes -2; i=3 and
    // i=4 then give -2+3=1 and -2+4=2. The path is 23, 0, 1, 2.
    int32_t b = currentPlayerTile;
    const auto count = static_cast<int32_t>(allTiles.size());
    for (int32_t i = 1; i <= step; ++i) {
        const int32_t target = b + i < count ? b + i : 0;
        for (TileInfo* t : allTiles)
            if (t->idx == target) pathTiles.push_back(t);
        if (b + i == count) b = -i;
    }
    if (pathTiles.empty()) {
        Logger::LogError("city board: a throw without a path");
        return false;
    }
    lastStep = step;
    // The die shows the face the board has chosen.
    if (diceReplay* d = dice.Get()) {
        d->gameObject()->SetActive(true);
        d->ReplayV2(step);
    }
    user->CostEnergy(1);
    bMoving = true;
    return true;
}

void DoRiVazuMgr::OnDiceAnimationDone() {
    ShowMoveSigns(true);
    Invoke("PendingGo", 0.2f);
}

void DoRiVazuMgr::ShowMoveSigns(bool show) {
    for (TileInfo* t : pathTiles) t->ShowMoveSign(show);
}

void DoRiVazuMgr::PendingGo() {
    if (pathTiles.empty() || !player) return;
    // The destination is saved before the walk: a run closed mid-walk resumes there.
    if (auto route = Route(); route && CurrentUserDataSys())
        CurrentUserDataSys()->SetRouteCityTile(*route, pathTiles.back()->idx);
    // MoveTile takes this tile out of pathTiles, so the destination has to be read before it: a
    // path of one tile is empty afterwards.
    player->MoveTile(pathTiles.front());
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->OnPlayerGoStart();
}

// Each MoveTile shortens the path by the tile it heads for, which is what brings this chain to its
// end.
void DoRiVazuMgr::NextHopOrArrive() {
    if (!pathTiles.empty() && player) player->MoveTile(pathTiles.front());
    else OnMoveComplete();
}

// Runs at the end of each hop, the last included. An eventType of 0 or less goes on at once, 1
// gives the drink and goes on through OnCityObjectGot, and a greater value becomes the scenario's
// id and starts no hop: the walk then waits for OnCityEventScenarioDone.
void DoRiVazuMgr::OnPlayerReachedTile(TileInfo& tile) {
    tile.ShowMoveSign(false);
    if (tile.eventType <= 0) {
        if (tile.type >= TileType::luck && tile.type <= TileType::card && tile.transform)
            if (engine::Transform* body = tile.transform->Find("body"))
                if (auto* b = body->gameObject()->GetComponent<BigTileBehavior>()) b->OnPlayerPass();
        NextHopOrArrive();
    } else if (tile.eventType == 1) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("getEngeryDrink"));
        if (auto user = CurrentUserDataSys()) user->AddSteminaDrink(1);
        // Cleared before OnCityObjectGot, which may place the next object on this same tile;
        // clearing it afterwards could wipe that one.
        tile.eventType = 0;
        OnCityObjectGot();
    } else {
        if (ScenarioFrame::Instance) ScenarioFrame::Instance->scenarioId = tile.eventType;
        if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::ScenarioFrame);
        tile.eventType = 0;
    }
}

void DoRiVazuMgr::OnMoveComplete() {
    // Cleared before the screen is told, because TryStartGo refuses a throw while it is set.
    bMoving = false;
    if (player && player->currentTile) currentPlayerTile = player->currentTile->idx;
    RefreshObjectOnWay();
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->OnPlayerGoDone();
}

void DoRiVazuMgr::StartAutoMove() {
    if (bAutoMove) return;
    bAutoMove = true;
    TryStartGo(0);
}

// Stops only the next throw: a walk under way still runs to its end. The result tells whether
// automatic throwing was on.
bool DoRiVazuMgr::EndAutoMove() {
    if (!bAutoMove) return false;
    bAutoMove = false;
    return true;
}

void DoRiVazuMgr::OnMoveDoneEventCompleted() {
    if (bAutoMove) TryStartGo(0);
}

// The flag is read when the second is over, so an EndAutoMove in the meantime still prevents the
// throw.
void DoRiVazuMgr::PendingMoveDoneEventCompleted() { Invoke("OnMoveDoneEventCompleted", 1.0f); }

// A saved object already on show is left alone, and one saved but not yet shown is put back on its
// tile. Only when none is saved can a new one be placed.
void DoRiVazuMgr::RefreshObjectOnWay() {
    auto route = Route();
    auto user = CurrentUserDataSys();
    if (!route || !user || !user->viewUser) return;
    if (route->cityEventLocation >= 1 && cityEventObjInitialized) return;
    bool hit = SysUtil::Dice(1);
    // Once 50 misses are counted, the next failed roll is turned into a hit and the count starts
    // again.
    if (!hit && user->viewUser->pseudoRandom_cityObjTimes >= kObjectMissLimit) {
        user->ResetCityObjectMisses();
        hit = true;
    }
    if (route->cityEventLocation >= 1) {
        ShowObjectOnWay(route->cityEventLocation - 1);
        return;
    }
    if (hit) {
        const int32_t idx = engine::Random::Shared().Range(0, static_cast<int32_t>(allTiles.size()));
        if (IsObjectFreeTile(idx)) return;
        // Saved as idx + 1 so that 0 can mean no object: tile 7 is stored as 8 and read back above
        // as 8 - 1 = 7.
        user->SetRouteCityEvent(*route, idx + 1);
        ShowObjectOnWay(idx);
        SaveLoadMgr::SaveUserData(0);
        return;
    }
    user->CountCityObjectMiss();
}

engine::Task<void> DoRiVazuMgr::ShowObjectOnWay(int32_t idx) {
    engine::Handle<DoRiVazuMgr> self(this);
    if (!cityEventGO) {
        std::shared_ptr<engine::Prefab> prefab;
        if (ResMgr* res = App::ResourceMgr())
            prefab = co_await res->LoadResAsync<engine::Prefab>("Prefab/objOnWay", ResMgr::AssetType::prefab);
        // The board may have been destroyed during the load, so self is tested before any member
        // is touched.
        if (!self) co_return;
        // Tested again, as another call may have created the object during the wait; a single one
        // is moved from tile to tile.
        if (prefab && !cityEventGO) {
            cityEventGO = engine::Handle<engine::GameObject>(prefab->Instantiate(gameObject()));
            if (engine::GameObject* go = cityEventGO.Get())
                cityEventBubble = go->GetComponentInChildren<CityEventDlgBubble>();
        }
    }
    engine::GameObject* go = cityEventGO.Get();
    if (!go) co_return;
    go->SetActive(true);
    TileInfo* tile = GetTileByIdx(idx);
    if (!tile || !tile->transform) co_return;
    go->transform()->SetParent(tile->transform, false);
    go->transform()->SetLocalPosition({0.0f, 0.0f, -0.2f});
    go->transform()->SetLocalEulerAngles({-40.0f, 50.0f, -63.0f});
    go->transform()->SetLocalScale({0.5f, 0.6f, 1.0f});
    // This value is what makes OnPlayerReachedTile hand out the drink here.
    tile->eventType = 1;
    cityEventObjInitialized = true;
}

// The saved place and the flag must both be cleared before RefreshObjectOnWay, which would
// otherwise return at once and place nothing new. The object is only hidden, so ShowObjectOnWay
// can use it again.
void DoRiVazuMgr::OnCityObjectGot() {
    if (auto route = Route(); route && CurrentUserDataSys()) CurrentUserDataSys()->SetRouteCityEvent(*route, 0);
    if (auto* go = cityEventGO.Get()) go->SetActive(false);
    cityEventObjInitialized = false;
    RefreshObjectOnWay();
    SaveLoadMgr::SaveUserData(0);
    NextHopOrArrive();
}

void DoRiVazuMgr::OnCityEventScenarioDone() {
    if (pathTiles.empty()) {
        OnMoveComplete();
        return;
    }
    if (auto route = Route(); route && CurrentUserDataSys()) CurrentUserDataSys()->MarkRouteCityEventRead(*route);
    SaveLoadMgr::SaveUserData(0);
    NextHopOrArrive();
}

void DoRiVazuMgr::InitCity() {
    cityId = CityDetailFrame::Instance ? CityDetailFrame::Instance->cityDetailId : 0;
    // Set before the drawing calls below, because SetSpotTexture and SetTreeSprites copy cityCfg
    // as they begin.
    cityCfg = GameDesignHolder::Current().GetCityById(cityId);
    if (!cityCfg) {
        Logger::LogError("city board: no city row " + std::to_string(cityId));
        return;
    }
    for (int32_t i = 0; i < 4; ++i) {
        if (engine::MeshRenderer* r = At(spotMeshRenderers, i)) r->transform()->SetLocalPosition(cityCfg->SpotPos(i));
        SetSpotTexture(i);
    }
    SetTreeSprites();
    // The last city's buildings go before this city's are drawn.
    ResetCityItemTextures();
    // Asks for all 20 pairs of type and ordinal; SetItemTexture drops those without an investment.
    for (int32_t type : kCityItemTypes)
        for (int32_t ordinal = 1; ordinal <= kBuildingsPerType; ++ordinal) SetItemTexture(type, ordinal, false);
    if (airPlaneBehavior1* plane = airPlaneBhv.Get()) plane->Restart();
    auto route = Route();
    // A missing route or an unknown weather gives -1, which equals no index, so each weather
    // object is switched off. Light rain gives 2 and leaves only the third one on.
    const int32_t effect = route ? WeatherEffectOf(route->cityWeather) : -1;
    for (std::size_t i = 0; i < go_weathers.size(); ++i)
        if (engine::GameObject* go = go_weathers[i].Get()) go->SetActive(static_cast<int32_t>(i) == effect);
    ResetAllTileEvent();
}

void DoRiVazuMgr::ResetAllTileEvent() {
    for (TileInfo* t : allTiles) t->eventType = 0;
}

void DoRiVazuMgr::InitializeWeatherDict() {
    weatherDic = {{CityWeather::sun, 0},          {CityWeather::cloud, 1},        {CityWeather::fog, 1},
                  {CityWeather::rain_light, 2},   {CityWeather::rain_middle, 2},  {CityWeather::rain_heavy, 2},
                  {CityWeather::snow_light, 3},   {CityWeather::snow_middle, 3},  {CityWeather::snow_heavy, 3},
                  {CityWeather::lighting, 4},     {CityWeather::sun_leaves, 5},   {CityWeather::sun_flowers, 6},
                  {CityWeather::cloud_leaves, 7}, {CityWeather::cloud_flowers, 8}};
}

int32_t DoRiVazuMgr::WeatherEffectOf(int32_t weatherCode) const {
    auto it = weatherDic.find(weatherCode);
    return it == weatherDic.end() ? -1 : it->second;
}

// A taller screen gets a larger size: 1080 by 2400 has a ratio of 2.22 and gives 11.5, 1080 by
// 2160 has 2.0 and gives 10.7, 1080 by 1920 has 1.78 and gives 10.0. A width of 0 also ends at
// 10.0.
float DoRiVazuMgr::CameraSizeFor(float width, float height) {
    const float r = width > 0.0f ? height / width : 0.0f;
    return r > 2.2f ? 11.5f : r > 1.9f ? 10.7f : 10.0f;
}

void DoRiVazuMgr::AdjustCamera() {
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    const float size = CameraSizeFor(screen.x, screen.y);
    if (TweenOrthoSize* t = cityCam.Get()) t->to = size;
    if (TweenOrthoSize* t = cityUICam.Get()) t->to = size;
}

// The lists do not follow the order of the type numbers: 13004 has the first. BuildingTweens must
// keep the same mapping, as one slot number is used in both.
std::vector<engine::Handle<engine::MeshRenderer>>* DoRiVazuMgr::BuildingRenderers(int32_t type) {
    switch (type) {
        case 13004: return &buildingType1MeshRenderers;
        case 13001: return &buildingType2MeshRenderers;
        case 13002: return &buildingType3MeshRenderers;
        default: return nullptr;
    }
}

std::vector<engine::Handle<engine::TweenScale>>* DoRiVazuMgr::BuildingTweens(int32_t type) {
    switch (type) {
        case 13004: return &ts_buildingType1;
        case 13001: return &ts_buildingType2;
        case 13002: return &ts_buildingType3;
        default: return nullptr;
    }
}

engine::Task<void> DoRiVazuMgr::SetSpotTexture(int32_t spot) {
    engine::Handle<DoRiVazuMgr> self(this);
    engine::Handle<engine::MeshRenderer> renderer(At(spotMeshRenderers, spot));
    auto route = Route();
    auto city = cityCfg;
    if (!renderer || !route || !city) co_return;
    // With a level of 2, spots 0 and 1 get a picture while 2 and 3 lose theirs, which also removes
    // what the last city left there.
    if (spot >= route->GetCitySpotLevel()) {
        renderer->material.textures.erase(kMainTex);
        co_return;
    }
    auto picture = co_await LoadPicture("Textures/cityBuilding/" + city->SpriteName(spot), ResMgr::AssetType::texture);
    if (!self || !renderer || !picture) co_return;
    renderer->material.SetTexture(kMainTex, picture->name);
}

engine::Task<void> DoRiVazuMgr::SetTreeSprites() {
    engine::Handle<DoRiVazuMgr> self(this);
    auto city = cityCfg;
    if (!city) co_return;
    auto picture =
        co_await LoadPicture("Textures/tree/tree_0" + std::to_string(city->treeType), ResMgr::AssetType::sprite);
    if (!self || !picture) co_return;
    for (auto& tree : sr_trees)
        if (engine::SpriteRenderer* r = tree.Get()) r->sprite = picture->name;
}

// The stars go with the pictures, since SetItemTexture leaves slots without a building untouched
// and old ones would stay.
void DoRiVazuMgr::ResetCityItemTextures() {
    for (auto* list : {&buildingType1MeshRenderers, &buildingType2MeshRenderers, &buildingType3MeshRenderers})
        for (auto& h : *list)
            if (engine::MeshRenderer* r = h.Get()) {
                r->material.textures.erase(kMainTex);
                if (auto* clicker = r->gameObject()->GetComponent<citySpotClicker>()) clicker->ResetStars();
            }
}

engine::Task<void> DoRiVazuMgr::SetItemTexture(int32_t type, int32_t level, bool bNew) {
    engine::Handle<DoRiVazuMgr> self(this);
    auto route = Route();
    if (!route) co_return;
    const int32_t u = route->GetCityInvestSubLevel(type, level);
    if (u <= 0) co_return;
    const GameDesignHolder& design = GameDesignHolder::Current();
    auto lvCfg = design.GetObjectLevelConfig(type, level);
    if (!design.GetObjectConfig(type) || !lvCfg) {
        Logger::LogError("city board: no building row " + std::to_string(type) + ", lv:" + std::to_string(level));
        co_return;
    }
    const int32_t start = PBRoute::GetCityInvestStartTile(type);
    // A new building stands where the token is; this is read before the loads because the token
    // may have moved by their end.
    const int32_t tile = bNew ? currentPlayerTile : route->GetCityInvestTile(type, level);
    // Slots count from the type's start tile: with a start of 7, tile 9 is slot 2. A saved tile of
    // 0 takes slot 0 instead of a negative number.
    const int32_t slot = !bNew && tile == 0 ? 0 : tile - start;
    auto picture = co_await LoadPicture("Textures/cityItem/" + lvCfg->SpriteName(), ResMgr::AssetType::texture);
    if (!self) co_return;
    engine::Handle<engine::MeshRenderer> renderer;
    if (picture) {
        auto* renderers = BuildingRenderers(type);
        auto* tweens = BuildingTweens(type);
        renderer = engine::Handle<engine::MeshRenderer>(renderers ? At(*renderers, slot) : nullptr);
        if (engine::MeshRenderer* r = renderer.Get()) {
            if (auto* clicker = r->gameObject()->GetComponent<citySpotClicker>()) clicker->ShowStars(u);
            r->material.SetTexture(kMainTex, picture->name);
        }
        if (engine::TweenScale* t = tweens ? At(*tweens, slot) : nullptr) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
    std::shared_ptr<engine::Prefab> vfx;
    if (ResMgr* res = App::Instance() ? App::ResourceMgr() : nullptr)
        vfx = co_await res->LoadResAsync<engine::Prefab>(kNewBuildingVfx, ResMgr::AssetType::prefab);
    // The effect is shown only on a new building whose renderer was found; renderer is still empty
    // when the picture did not load.
    if (!self || !bNew || !vfx || !renderer) co_return;
    if (engine::GameObject* fx = vfx->Instantiate(renderer->gameObject())) {
        fx->transform()->SetLocalPosition(engine::Vector3(0.0f));
        fx->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
}
