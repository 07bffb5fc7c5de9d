/*
 * Runs the battle scene's entry, its pause flag and its camera placement. Enter prepares the
 * manager and statistics and starts a half-second countdown; Update runs it down and calls
 * ReadyToShow, which ends the switching mask, places the camera and lightens the screen. The pause
 * methods all end in SetPaused.
 */
#include "app/BattleState.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/Logger.h"
#include "app/SwitchingState.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "scene/LogicSceneMgr.h"
#include "scene/input/BattleOperationMgr.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

BattleState::BattleState() : GameState(GameStateID::ST_BATTLE) {}

// The state machine that made this state has ended: the pointer must not outlive it.
BattleState::~BattleState() {
    if (Instance == this) Instance = nullptr;
}

engine::Task<void> BattleState::Enter(std::shared_ptr<GameStateParam>) {
    Logger::Log("battle State Begin...");
    if (Game* game = App::Game(); game && game->LogicSceneMgr())
        game->LogicSceneMgr()->SetOpMgr(std::make_unique<BattleOperationMgr>());
    InitBattleEngine();
    bPaused = false;
    bFirstFight = true;
    LoadTime = 0.5f;
    return engine::Task<void>::CompletedTask();
}

void BattleState::InitBattleEngine() {
    // The statistics keep a raw pointer to the manager, so the manager must exist first.
    if (!myBattleMgr) myBattleMgr = std::make_unique<BattleMgr>();
    myStatics = std::make_unique<LevelStatics>(myBattleMgr.get());
}

void BattleState::Update() {
    // Once LoadTime reaches zero this return keeps ReadyToShow from running again until Enter
    // resets it. With frames of 0.2 s, 0.5 becomes 0.3, 0.1, then -0.1, and the third Update shows
    // the scene.
    if (LoadTime <= 0.0f) return;
    LoadTime -= engine::Time::deltaTime;
    if (LoadTime <= 0.0f) ReadyToShow();
}

void BattleState::ReadyToShow() {
    if (mgr)
        if (auto* switching = dynamic_cast<SwitchingState*>(mgr->GetState(GameStateID::ST_SWITCHING)))
            switching->ManulCloseDone();
    UIUtil::EnableUIBg(false);
    InitCam();
    UIUtil::LightenScreenByScreenAnim();
}

engine::GameObject* BattleState::FindMainCameraGo() {
    MainCamGo = engine::GameObject::FindInScene("Main Camera");
    return MainCamGo;
}

void BattleState::InitCam() {
    engine::GameObject* cam = FindMainCameraGo();
    if (!cam) return;
    const auto& d = engine::Device::Current();
    const float r = d.screenWidth > 0 ? static_cast<float>(d.screenHeight) / static_cast<float>(d.screenWidth) : 0.0f;
    // Chosen by height over width, tallest first, since a ratio of 2.1 would also pass the later
    // tests. 1080x2160 gives 2.0 and y 0.429; 1080x1920 gives about 1.78 and keeps these defaults,
    // as does a zero width.
    float y = 0.31f, z = 1.7f;
    if (r >= 2.01f) {
        y = 0.49f;
        z = 0.97f;
    } else if (r >= 2.0f) {
        y = 0.429f;
        z = 1.271f;
    } else if (r > 1.9f) {
        y = 0.48f;
        z = 1.12f;
    }
    cam->transform()->SetPosition(engine::Vector3{0.0f, y, z});
}

void BattleState::SetPaused(bool value) {
    bPaused = value;
    // The time stamp is renewed when the pause is cleared, not when it is set.
    if (!bPaused && App::Instance() && App::TimeClock()) lastFrameRealTime = App::TimeClock()->TimeSinceStart();
}

BattleState* BattleState::Active() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
    if (!st || st->ActiveStateId() != GameStateID::ST_BATTLE) return nullptr;
    return dynamic_cast<BattleState*>(st->ActiveState());
}

void BattleState::PauseGame() { SetPaused(!bPaused); }
void BattleState::PauseGame(bool bPause) { SetPaused(bPause); }

void BattleState::TryPauseGame() {
    // Remembers a pause that was already there, so that TryResumeGame leaves it in force.
    bPreviousPauseState = bPaused;
    PauseGame(true);
}

void BattleState::TryResumeGame() {
    if (!bPreviousPauseState) PauseGame(false);
}

void BattleState::Exit() {
    Logger::Log("battle State exit...");
    if (Game* game = App::Game(); game && game->GUIFrameMgr()) game->GUIFrameMgr()->DeActive(GUIFrameID::BattleUIFrame);
    myBattleMgr.reset();
}
