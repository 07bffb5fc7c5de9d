#pragma once
#include "app/GameState.h"

#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
class LevelListener;
class SwitchingStateParam;

// An animated scene transition: a mask plays in, the target scene loads under it, the target
// state is entered and the mask goes once that state is ready to show (at once without a
// manual close). Only the airport's battle switch, which nothing starts, leads here.
class SwitchingState : public GameState {
public:
    static constexpr const char* SwitchingClipName = "Switching";
    static constexpr const char* SwitchingInClipName = "SwitchingIn";
    static constexpr const char* SwitchingOutClipName = "SwitchingOut";

    SwitchingState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;
    void Update() override;
    void OnLevelLoaded(const std::string& nameScene);
    void IncreaseLoadingProgress(float percent);
    // The entered state is ready to show: the mask may go.
    void ManulCloseDone();

    bool doneFadeIn = false;
    bool doneLoaded = false;
    bool startedFadeIn = false;
    bool startedFadeOut = false;
    std::shared_ptr<LevelListener> listener;
    engine::Handle<engine::Animation> maskAnimation;
    engine::Handle<engine::GameObject> maskObj;
    float startLoadingTime = 0.0f;
    float loadingP = 0.0f;
    float totalLoadingP = 100.0f;
    float levelLoadingThreshold = 70.0f;
    float loadingSpeedIdle = 10.0f;
    std::shared_ptr<SwitchingStateParam> stateParam;
    bool bManualClose = false;
    bool bManualCloseDone = false;
};
