#include "screens/map/DoRiVazuMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "app/SysUtil.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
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
#include "screens/map/DoRiVazuPlayer.h"
#include "screens/map/diceReplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Prefab.h"

namespace {
constexpr int32_t kFacesOfFirstRoute[] = {6, 2, 5, 5, 2, 4};
constexpr int32_t kObjectMissLimit = 50;

bool IsObjectFreeTile(int32_t idx) { return idx == 0 || idx == 6 || idx == 12 || idx == 18; }
}  // namespace

DoRiVazuMgr::DoRiVazuMgr() {
    ExposeOperation("PendingGo", [this](const engine::Variant&) { PendingGo(); });
    ExposeOperation("OnMoveDoneEventCompleted", [this](const engine::Variant&) { OnMoveDoneEventCompleted(); });
}

DoRiVazuMgr::~DoRiVazuMgr() {
    if (instance == this) instance = nullptr;
}

void DoRiVazuMgr::ReadProps(const engine::PropertyBag& p) {
    moveDurationPerTile = p.GetFloat("moveDurationPerTile", moveDurationPerTile);
    tileObjects = RefList<DoRiVazuTile>(p, "tileObjects");
    if (p.Has("player")) player = p.Get<DoRiVazuPlayer>("player");
    if (p.Has("dice")) dice = p.Get<diceReplay>("dice");
}

// At activation already: the scene switches the board on and places the token in one call.
void DoRiVazuMgr::Awake() { Start(); }

void DoRiVazuMgr::Start() {
    instance = this;
    allTiles.clear();
    for (auto& t : tileObjects)
        if (t) allTiles.push_back(&t->info);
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
    return exploration >= 0 && exploration < 6 ? kFacesOfFirstRoute[exploration] : 0;
}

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
    for (TileInfo* t : pathTiles) t->moveSignShown = show;
}

void DoRiVazuMgr::PendingGo() {
    if (pathTiles.empty() || !player) return;
    // The destination is saved before the walk: a run closed mid-walk resumes there.
    if (auto route = Route()) route->currentCityTile = pathTiles.back()->idx;
    player->MoveTile(pathTiles.front());
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->OnPlayerGoStart();
}

void DoRiVazuMgr::NextHopOrArrive() {
    if (!pathTiles.empty() && player) player->MoveTile(pathTiles.front());
    else OnMoveComplete();
}

void DoRiVazuMgr::OnPlayerReachedTile(TileInfo& tile) {
    tile.moveSignShown = false;
    if (tile.eventType <= 0) {
        NextHopOrArrive();
    } else if (tile.eventType == 1) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("getEngeryDrink"));
        if (auto user = CurrentUserDataSys()) user->AddSteminaDrink(1);
        tile.eventType = 0;
        OnCityObjectGot();
    } else {
        if (ScenarioFrame::Instance) ScenarioFrame::Instance->scenarioId = tile.eventType;
        if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::ScenarioFrame);
        tile.eventType = 0;
    }
}

void DoRiVazuMgr::OnMoveComplete() {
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

bool DoRiVazuMgr::EndAutoMove() {
    if (!bAutoMove) return false;
    bAutoMove = false;
    return true;
}

void DoRiVazuMgr::OnMoveDoneEventCompleted() {
    if (bAutoMove) TryStartGo(0);
}

void DoRiVazuMgr::PendingMoveDoneEventCompleted() { Invoke("OnMoveDoneEventCompleted", 1.0f); }

void DoRiVazuMgr::RefreshObjectOnWay() {
    auto route = Route();
    auto user = CurrentUserDataSys();
    if (!route || !user || !user->viewUser) return;
    if (route->cityEventLocation >= 1 && cityEventObjInitialized) return;
    bool hit = SysUtil::Dice(1);
    auto& misses = user->viewUser->pseudoRandom_cityObjTimes;
    if (!hit && misses >= kObjectMissLimit) {
        misses = 0;
        hit = true;
    }
    if (route->cityEventLocation >= 1) {
        ShowObjectOnWay(route->cityEventLocation - 1);
        return;
    }
    if (hit) {
        const int32_t idx = engine::Random::Shared().Range(0, static_cast<int32_t>(allTiles.size()));
        if (IsObjectFreeTile(idx)) return;
        route->cityEventLocation = idx + 1;
        ShowObjectOnWay(idx);
        SaveLoadMgr::SaveUserData(0);
        return;
    }
    ++misses;
}

engine::Task<void> DoRiVazuMgr::ShowObjectOnWay(int32_t idx) {
    engine::Handle<DoRiVazuMgr> self(this);
    if (!cityEventGO) {
        std::shared_ptr<engine::Prefab> prefab;
        if (ResMgr* res = App::ResourceMgr())
            prefab = co_await res->LoadResAsync<engine::Prefab>("Prefab/objOnWay", ResMgr::AssetType::prefab);
        if (!self) co_return;
        if (prefab && !cityEventGO) cityEventGO = engine::Handle<engine::GameObject>(prefab->Instantiate(gameObject()));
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
    tile->eventType = 1;
    cityEventObjInitialized = true;
}

void DoRiVazuMgr::OnCityObjectGot() {
    if (auto route = Route()) route->cityEventLocation = 0;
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
    if (auto route = Route()) route->cityEventRead = route->GetCitySpotLevel();
    SaveLoadMgr::SaveUserData(0);
    NextHopOrArrive();
}

void DoRiVazuMgr::InitCity() {
    cityId = CityDetailFrame::Instance ? CityDetailFrame::Instance->cityDetailId : 0;
    cityCfg = GameDesignHolder::Current().GetCityById(cityId);
    ResetAllTileEvent();
}

void DoRiVazuMgr::ResetAllTileEvent() {
    for (TileInfo* t : allTiles) t->eventType = 0;
}

void DoRiVazuMgr::SetSpotTexture(int32_t) {}
void DoRiVazuMgr::SetItemTexture(int32_t, int32_t, bool) {}
