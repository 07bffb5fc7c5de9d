/*
 * Covers the stay between two scenes. Enter clears the old scene's logic and picks a minimum wait,
 * Update adds up frame time until the wait is over and launches the load once, and the level
 * listener's callback pops the state waiting on the stack. That state must therefore be pushed
 * before the switch to this one.
 */
#include "app/LoadingState.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "assets/LevelMgr.h"
#include "scene/LogicSceneMgr.h"
#include "screens/activity/LoadingFrame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

LoadingState::LoadingState() : GameState(GameStateID::ST_LOADING) {}

engine::Task<void> LoadingState::Enter(std::shared_ptr<GameStateParam> param) {
    engine::Log::Info("Loading State Begin...");
    Game* game = App::Game();
    game->LogicSceneMgr()->SetOpMgr(nullptr);
    game->LogicSceneMgr()->Clear();
    lsParam = std::dynamic_pointer_cast<LoadingStateParam>(param);
    if (!lsParam) {
        // A scene change always names its scene; without one there is nothing to load.
        engine::Log::Error("loading state entered without a LoadingStateParam");
        lsParam = std::make_shared<LoadingStateParam>();
    }
    loadingLaunched = false;
    timer = 0.0f;
    if (lsParam->nextState == GameStateID::ST_BUILDING && mgr->OldActiveState() == GameStateID::ST_LOGIN) {
        totalTime = 0.0f;
    } else if (lsParam->nextState == GameStateID::ST_BUILDING || lsParam->nextState == GameStateID::ST_BATTLE) {
        totalTime = 2.0f;
    } else {
        totalTime = 0.1f;
    }
    if (LoadingFrame::instance) LoadingFrame::instance->param = lsParam;
    return engine::Task<void>::CompletedTask();
}

void LoadingState::Update() {
    // The test is strict and runs before the timer advances, so even a totalTime of 0 lets one
    // Update pass: 0 > 0 fails, and the next call launches.
    if (timer > totalTime && !loadingLaunched) {
        LaunchLevel();
        loadingLaunched = true;
    }
    timer += engine::Time::deltaTime;
}

void LoadingState::LaunchLevel() {
    engine::Log::Info("LaunchLevel {}", lsParam->sceneName);
    autoClose = lsParam->AutoCloseUI;
    if (lsParam->sceneName.empty()) return;
    listener = std::make_shared<LevelListener>([this](const std::string& name) { OnLevelLoaded(name); });
    ::LevelMgr* levels = App::LevelMgr();
    if (levels->IsSceneInBundle(lsParam->sceneName)) levels->GetLevel(lsParam->sceneName, listener);
    else levels->LoadLevel(lsParam->sceneName, listener);
}

// The loaded scene's name is not compared with the requested one; the callback alone moves the
// game on.
void LoadingState::OnLevelLoaded(const std::string&) { mgr->PopWaitingState(); }

void LoadingState::Exit() {
    loadingLaunched = false;
    timer = 0.0f;
}
