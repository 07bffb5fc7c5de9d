/*
 * Connects the lower layers' interfaces, GameStates and AssetsListener, to the running
 * application. Calls about states go through States(), which finds the state machine afresh, so
 * the objects made here hold no pointer that a restart could leave stale. Battle calls go through
 * BattleState::Active(), and the offline benefit flag through BuildState. When the application,
 * the game or the state wanted is absent, queries that depend on it answer 0 or false and commands
 * do nothing.
 */
#include "app/AppListeners.h"

#include "app/App.h"
#include "app/BattleState.h"
#include "app/BuildState.h"
#include "app/FPSCounter.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/Main.h"
#include "app/MapState.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "scene/LogicSceneMgr.h"
#include "scene/input/InputManager.h"
#include "scene/map/MapMark3D.h"

namespace {
// The running game's state machine, looked up at each call: tests and restarts replace it.
GameStateMgr* States() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    return game ? game->GameStateMgr() : nullptr;
}

// Null when there is no state machine or when its ST_MAP entry is not a MapState. It does not
// check that the map is the active state; callers that need this must check it themselves.
MapState* Map() {
    GameStateMgr* st = States();
    return st ? dynamic_cast<MapState*>(st->GetState(GameStateID::ST_MAP)) : nullptr;
}

class AppGameStates final : public GameStates {
public:
    int ActiveStateId() override {
        GameStateMgr* st = States();
        // With no state machine the id is 0, as in the two queries below, so callers cannot tell
        // that case from a state numbered 0.
        return st ? st->ActiveStateId() : 0;
    }
    int OldActiveState() override {
        GameStateMgr* st = States();
        return st ? st->OldActiveState() : 0;
    }
    int OldNoneLoadActiveState() override {
        GameStateMgr* st = States();
        return st ? st->OldNoneLoadActiveState() : 0;
    }
    bool DuringEnter() override {
        GameStateMgr* st = States();
        return st && st->DuringEnter;
    }
    void SwitchTo(int next, std::shared_ptr<GameStateParam> param) override {
        if (GameStateMgr* st = States()) st->SwitchTo(next, std::move(param));
    }

    void MapCitySelected(int32_t city) override {
        // Map() can return a map state that is not active, so without this check a selection could
        // reach the map while another state runs.
        if (ActiveStateId() != GameStateID::ST_MAP) return;
        if (MapState* map = Map()) map->OnSelect(city);
    }
    void MapMarkerLevelChanged(int32_t city) override {
        if (MapState* map = Map())
            if (MapMark3D* mark = map->GetMapMarkItem(city)) mark->RefreshLevel();
    }

    void PauseBattle(bool pause) override {
        // Active() is null unless the battle is the active state, so pause requests made in other
        // states are dropped.
        if (BattleState* battle = BattleState::Active()) battle->PauseGame(pause);
    }
    void TryPauseBattle() override {
        if (BattleState* battle = BattleState::Active()) battle->TryPauseGame();
    }
    void TryResumeBattle() override {
        if (BattleState* battle = BattleState::Active()) battle->TryResumeGame();
    }
    bool PlayingBattlePlayBack() override { return BattleState::IsPlayingPlayBack; }

    bool OfflineBenefitsPending() override { return BuildState::bPendingShowOfflineBenefits(); }
    void SetOfflineBenefitsPending(bool pending) override { BuildState::bPendingShowOfflineBenefits(pending); }

    void SetMouseFocus(bool on) override {
        // InputMgr() dereferences the application instance, so the instance has to be tested
        // first.
        if (App::Instance() && App::InputMgr()) App::InputMgr()->msfocus = on;
    }
    void SetDebugText(const std::string& text) override {
        if (FPSCounter::DebugStrings* debug = FPSCounter::Debug()) debug->debugString = text;
    }
    void RequestQuit() override { Main::RequestQuit(); }
};

class AppAssetsListener final : public AssetsListener {
public:
    void OldSceneClearing() override {
        // App::Game() itself copes with a missing application, so testing its result is enough
        // here.
        if (Game* game = App::Game(); game && game->LogicSceneMgr()) game->LogicSceneMgr()->Clear();
    }
    void DownloadRetried() override {
        if (App::Instance() && App::Game() && App::Game()->GUIFrameMgr())
            App::Game()->GUIFrameMgr()->DeActive(GUIFrameID::IdFangChenMiFrame);
    }
};
}  // namespace

std::unique_ptr<GameStates> MakeAppGameStates() { return std::make_unique<AppGameStates>(); }

std::unique_ptr<AssetsListener> MakeAppAssetsListener() { return std::make_unique<AppAssetsListener>(); }
