/*
 * Covers a change of scene and state with an animated mask. Enter resets the flags and
 * instantiates the mask, then Update advances one step at a time: play the mask in, load the
 * target scene, and switch to the target state once OnLevelLoaded has confirmed the scene. Exit
 * leaves the removal to an updater on the mask object itself. With a manual close, that removal
 * waits for ManulCloseDone.
 */
#include "app/SwitchingState.h"

#include "app/App.h"
#include "app/CustomUpdater.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/SwitchingStateParam.h"
#include "assets/LevelListener.h"
#include "assets/LevelMgr.h"
#include "assets/ResMgr.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "scene/LogicSceneMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/ui/Prefab.h"

#include <algorithm>

SwitchingState::SwitchingState() : GameState(GameStateID::ST_SWITCHING) {}

engine::Task<void> SwitchingState::Enter(std::shared_ptr<GameStateParam> param) {
    startLoadingTime = engine::Time::realtimeSinceStartup;
    loadingP = 0.0f;
    Game* game = App::Game();
    if (game && game->LogicSceneMgr()) game->LogicSceneMgr()->SetOpMgr(nullptr);
    stateParam = std::dynamic_pointer_cast<SwitchingStateParam>(param);
    if (!stateParam) {
        engine::Log::Error("switching state entered without a SwitchingStateParam");
        // Later steps use stateParam unchecked; this default selects the Gate mask, loads no scene
        // and targets state 0.
        stateParam = std::make_shared<SwitchingStateParam>();
    }
    startedFadeIn = startedFadeOut = doneFadeIn = doneLoaded = bManualCloseDone = false;
    bManualClose = stateParam->bManualClose;
    // A mask from an earlier switch may still be waiting for its close, so it goes before the new
    // one is made.
    if (maskObj) engine::GameObject::Destroy(maskObj.Get());
    maskObj = nullptr;
    maskAnimation = nullptr;
    auto prefab =
        co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(stateParam->PrefabPath(), ResMgr::AssetType::prefab);
    if (prefab) {
        if (engine::GameObject* go = prefab->Instantiate()) {
            maskObj = go;
            maskAnimation = go->GetComponentInChildren<engine::Animation>(true);
            engine::GameObject::DontDestroyOnLoad(go);
        }
    } else {
        // Without a mask the switch still happens, uncovered.
        engine::Log::Warning("switching mask not found: {}", stateParam->PrefabPath());
    }
    UIUtil::EnableUIBg(true);
}

// Without a mask only the scene is waited for: the first call marks the fade-in, the second starts
// the load, a later one switches.
void SwitchingState::Update() {
    loadingP += loadingSpeedIdle * engine::Time::deltaTime;
    if (startedFadeOut) return;
    if (maskAnimation &&
        (maskAnimation->IsPlaying(SwitchingInClipName) || maskAnimation->IsPlaying(SwitchingOutClipName)))
        return;
    if (!startedFadeIn) {
        if (maskAnimation) maskAnimation->Play(SwitchingInClipName);
        startedFadeIn = true;
        loadingP += 10.0f;
        return;
    }
    if (!doneFadeIn) {
        doneFadeIn = true;
        // With no scene name only the state changes, so the load counts as done at once.
        if (stateParam->TargetSceneName.empty()) {
            doneLoaded = true;
        } else {
            listener = std::make_shared<LevelListener>([this](const std::string& name) { OnLevelLoaded(name); });
            if (maskAnimation) maskAnimation->CrossFade(SwitchingClipName);
            App::LevelMgr()->LoadLevel(stateParam->TargetSceneName, listener);
        }
        return;
    }
    if (doneLoaded && !startedFadeOut) {
        // Set before SwitchTo, so that the early return at the top keeps later updates from
        // switching again.
        startedFadeOut = true;
        loadingP += 10.0f;
        mgr->SwitchTo(stateParam->TargetSceneGameStateID, stateParam->TargetSceneParam);
    }
}

void SwitchingState::OnLevelLoaded(const std::string& nameScene) {
    if (nameScene == stateParam->TargetSceneName) doneLoaded = true;
    if (Game* game = App::Game(); game && game->GUIFrameMgr()) game->GUIFrameMgr()->Active(GUIFrameID::LoadingFrame);
    // A manual close leaves 30 of the 100 to be reported after the load.
    loadingP = bManualClose ? levelLoadingThreshold : totalLoadingP;
}

// The argument is a fraction of the threshold, not of 100: 0.2 adds 14, so 70 becomes 84, and the
// sum stops at 100.
void SwitchingState::IncreaseLoadingProgress(float percent) {
    loadingP = std::min(loadingP + levelLoadingThreshold * percent, totalLoadingP);
}

void SwitchingState::ManulCloseDone() {
    bManualCloseDone = true;
    loadingP = totalLoadingP;
}

void SwitchingState::Exit() {
    if (!maskObj) return;
    // The mask covers the new scene until the entered state is ready to show.
    auto* updater = maskObj->AddComponent<CustomUpdater>();
    // The lambda uses this state after Exit has returned, so the state object must outlive the
    // mask.
    updater->UpdateProc = [this](engine::GameObject* go) {
        if (bManualClose && !bManualCloseDone) return;
        if (Game* game = App::Game(); game && game->GUIFrameMgr())
            game->GUIFrameMgr()->DeActive(GUIFrameID::LoadingFrame);
        // The handles are cleared only while they still refer to this mask, so a newer one is left
        // alone.
        if (maskObj == go) {
            maskObj = nullptr;
            maskAnimation = nullptr;
        }
        engine::GameObject::Destroy(go);
    };
}
