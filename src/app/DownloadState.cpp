#include "app/DownloadState.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingStateParam.h"
#include "app/LoginStateParam.h"
#include "app/UIDebugger.h"
#include "gui/GUIFrameFact.h"
#include "scene/LogicSceneMgr.h"

#include "engine/core/Time.h"

DownloadState::DownloadState() : GameState(GameStateID::ST_DOWNLOAD) {}

engine::Task<void> DownloadState::Enter(std::shared_ptr<GameStateParam>) {
    UIDebugger::UpdateUIDebugString("downloading", 1);
    App::Game()->LogicSceneMgr()->SetOpMgr(nullptr);
    return engine::Task<void>::CompletedTask();
}

void DownloadState::Update() {
    timer += engine::Time::deltaTime;
    if (timer > maxTime) {
        timer = 0.0f;
        // The screens are built once; later frames of the state do not start it again.
        if (!bundleLoadStarted) {
            bundleLoadStarted = true;
            BundleLoadOver();
        }
    }
}

engine::Task<void> DownloadState::BundleLoadOver() {
    co_await GUIFrameFact::BuildBuildingUI();
    SwitchToLoginFrame();
}

void DownloadState::SwitchToLoginFrame() {
    mgr->PushWaitingState(GameStateID::ST_LOGIN, std::make_shared<LoginStateParam>());
    mgr->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("loading", GameStateID::ST_LOGIN, true));
}
