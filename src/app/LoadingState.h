/*
 * Declares the state shown between scenes; Enter fills the timing and parameter fields that Update
 * and LaunchLevel read.
 */
#pragma once
#include "app/GameState.h"
#include "screens/activity/LoadingStateParam.h"
#include "assets/LevelListener.h"

#include <string>

// Loads a scene, then enters the state that waits on the stack.
class LoadingState : public GameState {
public:
    LoadingState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;
    void Update() override;
    void LaunchLevel();
    void OnLevelLoaded(const std::string& nameScene);

    bool autoClose = true;
    std::shared_ptr<LevelListener> listener;
    bool loadingLaunched = false;
    std::shared_ptr<LoadingStateParam> lsParam;
    float timer = 0.0f;
    // Seconds the timer must exceed before the level is launched; Enter sets 0, 0.1 or 2.
    float totalTime = 0.1f;
};
