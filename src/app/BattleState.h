#pragma once
#include "app/GameState.h"
#include "engine/core/OwnedField.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// The battle's manager and statistics: their operations have no effect.
class BattleMgr {
public:
    void Update(float) {}
    void Exit() {}
    void Pause(bool) {}
};
class LevelStatics {
public:
    explicit LevelStatics(BattleMgr* mgr = nullptr) : battleMgr(mgr) {}
    void Clear() {}
    BattleMgr* battleMgr = nullptr;
};

// A small scene state entered through the switching state; only the airport's battle
// switch, which nothing starts, leads here.
class BattleState : public GameState {
public:
    enum class BattleType {
        BattleType_Challenge = 0,
        BattleType_Daily = 1,
        BattleType_Daily_ReEnter = 2,
        BattleType_Train = 3
    };

    BattleState();
    ~BattleState() override;
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;
    void Update() override;

    void InitBattleEngine();
    // The scene is ready: the switching mask may go, the camera is placed and the screen lightens.
    void ReadyToShow();
    void InitCam();
    engine::GameObject* FindMainCameraGo();

    void PauseGame();
    void PauseGame(bool bPause);
    void TryPauseGame();
    void TryResumeGame();
    bool IsPause() const { return bPaused; }
    // The battle state when it is the active state, else null: the dialogs and the busy
    // overlay pause and resume only that one.
    static BattleState* Active();

    BattleMgr* MyBattleMgr() const { return myBattleMgr.get(); }
    LevelStatics* MyStatics() const { return myStatics.get(); }

    void OnStart() {}
    void OnFinish() {}
    void PrepareBattle() {}
    void AddEventListener() {}
    void RemoveEventListener() {}

    float LoadTime = 0.0f;
    engine::GameObject* MainCamGo = nullptr;
    std::unique_ptr<BattleMgr> myBattleMgr;
    std::unique_ptr<LevelStatics> myStatics;
    bool bPaused = false;
    bool bPreviousPauseState = false;
    float lastFrameRealTime = 0.0f;
    bool bFirstFight = true;
    float CurrentBattleSpeed = 1.0f;

    static inline const BattleType currentBattleType = BattleType::BattleType_Challenge;
    static inline const bool bTutorialModeQuitAsked = false;
    static inline const std::array<bool, 5> currentCardItemId{};
    static inline const std::array<int32_t, 5> currentCardItemTarget{};
    static inline const std::string dailyReEnterInstance_name;
    static inline const int32_t challengeInstanceID = 0;
    static inline const int32_t trainDishID = 0;
    // Nothing plays a battle back.
    static constexpr bool IsPlayingPlayBack = false;
    static inline const int32_t CurSeed = 0;
    // The battle state of the running game's machine, kept by its engine.
    static constexpr engine::ScopedCurrent<BattleState> Instance{};

private:
    void SetPaused(bool value);
};
