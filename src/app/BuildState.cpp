/*
 * Runs the airport scene: sets up the camera, creates the buildings and airplanes from the user's
 * data, and opens the main screen. Enter does the setup and waits for the objects to be created.
 * After a login, Update takes over: it counts down a short delay, restores the saved passengers,
 * waits until they have spawned and then calls ReadyToShow. Coming from the map, Enter calls
 * ReadyToShow directly. LevelInfo's bInitialized keeps a scene from being filled twice, and
 * bGUIShown keeps Update from opening the main screen again.
 */
#include "app/BuildState.h"

#include "scene/camera/CameraAIID.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/camera/NormalCamAIParam.h"
#include "engine/render/Camera.h"

#include "app/App.h"
#include "app/BattleStateParam.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GroundCamera.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/SwitchingState.h"
#include "app/SwitchingStateParam.h"
#include "app/Logger.h"
#include "app/SysUtil.h"
#include "app/UIDebugger.h"
#include "assets/SoundControl.h"
#include "design/GameDesignHolder.h"
#include "online/AdsMgr.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/PBPassengers.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/ThinkingDataUtil.h"
#include "online/HttpSender.h"
#include "scene/LevelInfo.h"
#include "scene/LogicSceneMgr.h"
#include "scene/input/BuildOperationMgr.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

#include <exception>

namespace {
constexpr int32_t kCheckInDesk = 10001;
constexpr int32_t kAirplane = 12001;
// The facilities stand in columns a check-in desk's pitch apart. The first view looks this far right of
// the newest desk, so that the columns fall between the main screen's button columns at the window's
// left and right edges (the buttons are laid out for a 9:16 column; the scene camera keeps its height).
constexpr float kDeskPitch = 6.0f;
constexpr float kFirstViewShift = 3.5f;

// Where the first view looks: right of the newest desk, stepped back a column at a time while that
// lies beyond the camera's bound, where the camera would spring back and shift the columns.
engine::Vector3 FirstViewPoint(engine::Vector3 desk, NormalCamAI& ai) {
    desk.x += kFirstViewShift;
    // The bound follows the camera's height; the camera has not stepped since it was placed.
    ai.RescaleBound();
    const engine::Rect& b = ai.cameraBaseBound;
    // A bound without width is ignored. With a bound from 0 to 20 and a desk at 18, the shifted
    // point 21.5 steps back to 15.5. A step that would pass the left edge is not taken: with a
    // bound from 0 to 4 and a desk at 2, the point stays at 5.5.
    if (b.width > 0.0f)
        while (desk.x > b.x + b.width && desk.x - kDeskPitch >= b.x) desk.x -= kDeskPitch;
    return desk;
}

// The state machine, for the building rules that read it.
[[maybe_unused]] GameStateMgr* States() {
    Game* game = App::Game();
    return game ? game->GameStateMgr() : nullptr;
}

// The flags a login hands the building state, kept by the run's engine.
struct LoginFlags {
    bool bLoadGame = false;
    bool bPendingShowOfflineBenefits = false;
};
// Null when no flags are found, which the getters below report as false. The setters use
// CurrentOwned instead and drop the value if that gives null.
const LoginFlags* FindLoginFlags() { return engine::Engine::CurrentFound<LoginFlags>(); }
}  // namespace

bool BuildState::bLoadGame() {
    const LoginFlags* f = FindLoginFlags();
    return f && f->bLoadGame;
}
void BuildState::bLoadGame(bool value) {
    if (LoginFlags* f = engine::Engine::CurrentOwned<LoginFlags>()) f->bLoadGame = value;
}
bool BuildState::bPendingShowOfflineBenefits() {
    const LoginFlags* f = FindLoginFlags();
    return f && f->bPendingShowOfflineBenefits;
}
void BuildState::bPendingShowOfflineBenefits(bool value) {
    if (LoginFlags* f = engine::Engine::CurrentOwned<LoginFlags>()) f->bPendingShowOfflineBenefits = value;
}

BuildState::BuildState() : GameState(GameStateID::ST_BUILDING) {}

engine::Task<void> BuildState::Enter(std::shared_ptr<GameStateParam>) {
    Game* game = App::Game();
    user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
    if (game && game->LogicSceneMgr()) game->LogicSceneMgr()->SetOpMgr(std::make_unique<BuildOperationMgr>());
    UIDebugger::UpdateUIDebugString("", 1);
    engine::RenderSettings::fog = false;
    UIUtil::EnableUIBg(true);
    InitCam();
    GetCams();
    // The last state that was not a loading one decides how the airport opens.
    const int from = mgr ? mgr->OldNoneLoadActiveState() : 0;
    // Update does nothing unless the player came from the login, so a return from the map has to
    // open the screen here. This happens before the scene objects are awaited.
    if (from == GameStateID::ST_MAP) ReadyToShow();
    HttpSender::GetAllMail();
    // Everything below runs after the scene objects are done, or at once when InitSceneObjects has
    // nothing to do.
    co_await InitSceneObjects();
    if (bShouldUpdateServerDateTime) {
        if (user && App::Instance() && App::TimeClock())
            user->UpdateServerDateTime(App::TimeClock()->ServerDt().Ticks());
        bShouldUpdateServerDateTime = false;
    }
    if (from == GameStateID::ST_LOGIN) {
        if (App::Instance() && App::SndMgr()) App::SndMgr()->PlayBkMusic("snd_bgm");
        HttpSender::GetDefinition();
    }
}

void BuildState::InitCam() {
    MainCamGo = engine::GameObject::FindInScene("Main Camera");
    // The interface camera is looked up as a child of the main camera; without it the ground
    // camera is started with null.
    engine::GameObject* ui = MainCamGo ? MainCamGo->Find("Camera") : nullptr;
    auto* ai = StartGroundCamera<NormalCamAI, NormalCamAIParam>(MainCamGo, CameraAIID::CA_Normal, {5, 15, 20},
                                                                ui ? ui->GetComponent<engine::Camera>() : nullptr);
    // The scene's airport may reach beyond the camera's own bound: the player can look at all of it.
    if (const LevelInfo* scene = LevelInfo::instance; ai && scene && scene->cameraBound.width > 0.0f) {
        // RescaleBound must follow, because it derives the working bound from this base value.
        ai->initCamBaseBound = scene->cameraBound;
        ai->RescaleBound();
    }
}

// The camera of "Main Camera" is bound by InitCam; nothing else keeps it.
void BuildState::GetCams() {}

engine::Task<void> BuildState::InitSceneObjects() {
    LevelInfo* scene = LevelInfo::instance;
    Game* game = App::Game();
    // Leaves early when the scene is already filled or the user's data is incomplete. In the
    // second case bInitialized stays false, so a later Enter can try again.
    if (!scene || scene->bInitialized || !game || !game->GDHolder() || !user || !user->viewUser ||
        !user->viewUser->myCompany)
        co_return;
    engine::Vector3 camPos{0.0f};
    // Set before the first co_await, so that another Enter during loading does not create the
    // objects twice.
    scene->bInitialized = true;
    const GameDesignHolder& gd = *game->GDHolder();
    const float companyLevel = static_cast<float>(user->GetPlayerLevel4FunctionalityOpen());
    for (const auto& cfg : gd.GetAllContainerObjectConfig()) {
        if (!cfg || cfg->allLevels.empty()) continue;
        const int32_t unlockedLevel = user->GetContainerObjectUnlockedLevel(cfg->id);
        for (const auto& lvCfg : cfg->allLevels) {
            if (!lvCfg) continue;
            auto container = user->GetContainerObject(cfg->id, lvCfg->level);
            // A level counts as unlocked when the user has a container that has reached it.
            // Otherwise it can be built only if it is the next level and the company level
            // suffices: with unlocked level 2 and company level 5, level 3 requiring 4 can be
            // built, but level 4 cannot.
            const bool unlock = container && lvCfg->level <= container->level;
            const bool bCanBuild =
                !container && lvCfg->level == unlockedLevel + 1 && lvCfg->requiredMainLv <= companyLevel;
            engine::GameObject* go = co_await scene->CreateContainerObject(container, cfg, lvCfg, unlock, bCanBuild);
            // The scene may have gone while the template loaded.
            if (LevelInfo::instance != scene) co_return;
            // Each unlocked desk overwrites the last, so the final one in configuration order sets
            // the view. With none, camPos stays at the origin.
            if (cfg->id == kCheckInDesk && unlock && go) camPos = go->transform()->position();
        }
    }
    for (const auto& route : user->Company().allRoutes) {
        if (!route) continue;
        auto lvCfg = gd.GetObjectLevelConfig(kAirplane, route->airplaneLevel);
        auto routeCfg = gd.GetRouteConfig(route->type);
        // A route without a current flight, or without either configuration, gets no airplane.
        if (lvCfg && routeCfg && route->GetCurrentFlight())
            scene->CreateAirplane(lvCfg.get(), routeCfg->gateNumber, false);
    }
    // The path graph is refreshed after the buildings and airplanes are in place, so that it can
    // take them into account.
    scene->RefreshAStarGraph();
    scene->RefreshTextMesh();
    if (GameCamera* gc = game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr)
        if (auto* ai = dynamic_cast<NormalCamAI*>(gc->cameraAI)) ai->AutoMoveCam2NewPos(FirstViewPoint(camPos, *ai));
    // Keeps the desk's own position, not the shifted point the camera moves to.
    camStart[0] = camPos.x;
    camStart[1] = camPos.y;
    camStart[2] = camPos.z;
    user->GetCurrentMainTasks();

    ThinkingDataUtil::SetSuperProperties();
    // UserSetOnce keeps the first value ever sent for a user, while UserSet below overwrites it,
    // which suits the day count and balances. As all of this sits behind bInitialized, it is sent
    // once per filled scene, not on each Enter.
    ThinkingDataUtil::UserSetOnce("device_id", engine::Device::Current().deviceUniqueIdentifier);
    ThinkingDataUtil::UserSetOnce("channel", SysUtil::GetChannelString());
    ThinkingDataUtil::UserSetOnce("firstLogin", engine::DateTime::Now().ToString());
    ThinkingDataUtil::UserSetOnce("char_id", user->charId.str());
    ThinkingDataUtil::UserSet("days", static_cast<int64_t>(user->viewUser->loginDayz));
    ThinkingDataUtil::UserSet("tmp_cash", static_cast<int64_t>(user->Company().cash));
    ThinkingDataUtil::UserSet("tmp_diamond", static_cast<int64_t>(user->viewUser->mana));
    ThinkingDataUtil::Track("login");
}

void BuildState::Update() {
    // Other ways into this state do not use the delay or the passenger restore.
    if (!mgr || mgr->OldNoneLoadActiveState() != GameStateID::ST_LOGIN) return;
    if (loadTimePassengers > 0.0f) {
        loadTimePassengers -= engine::Time::deltaTime;
        // The frame that ends the delay starts the restore and returns; the checks below begin
        // with the next Update. With frames of 0.2 s, a delay of 0.5 ends on the third.
        if (loadTimePassengers <= 0.0f) InitPassengers();
        return;
    }
    if (bGUIShown) return;
    Game* game = App::Game();
    // An open settings frame holds back the main screen; the check is repeated on the next Update.
    if (game && game->GUIFrameMgr() && game->GUIFrameMgr()->IsActive(GUIFrameID::SettingsUIFrame)) return;
    // Waits for the valid passengers to spawn, and a missing scene counts as not ready. After a
    // failed restore the wait is skipped.
    if (!bRestoreFailed && user && user->existingPassengers && user->existingPassengers->allInfo.Count() > 0) {
        LevelInfo* scene = LevelInfo::instance;
        if (!scene || !scene->IsAllExistingPeopleSpawned(user->existingPassengers->ValidPassengerCount())) return;
    }
    ReadyToShow();
}

void BuildState::InitPassengers() {
    // Refreshed even when there is nothing to restore, since the return below comes after it.
    if (LevelInfo::instance) LevelInfo::instance->RefreshAStarGraph();
    if (!bLoadGame() || (mgr && mgr->OldActiveState() == GameStateID::ST_MAP)) return;
    // A restore that fails must not hold the airport: the passengers it could not place
    // would never report spawned, the main screen would never open and the clock would
    // stay paused.
    try {
        // Failure can arrive as false or as an exception; both set the same flag, and the loading
        // pause is lifted either way.
        if (!RestoreSceneParts()) bRestoreFailed = true;
    } catch (const std::exception& e) {
        engine::Log::Error("restoring the airport's passengers failed: {}", e.what());
        bRestoreFailed = true;
    }
    // A running guide keeps its own pause; only the loading pause ends here.
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(false, Clock::kPauseLoading);
}

bool BuildState::RestoreSceneParts() {
    if (user && user->viewUser && user->viewUser->myCompany) user->Company().OnGameSceneInitialized();
    // True also when there is no user or no saved passengers, as nothing could then fail. The
    // company's part above has no result and runs first.
    return !user || !user->existingPassengers || user->existingPassengers->OnGameSceneInitialized();
}

void BuildState::ReadyToShow() {
    if (mgr)
        if (auto* switching = dynamic_cast<SwitchingState*>(mgr->GetState(GameStateID::ST_SWITCHING)))
            switching->ManulCloseDone();
    InitGUI();
}

void BuildState::InitGUI() {
    if (AdsMgr::instance) AdsMgr::instance->TryLoadRewardAd("getMoney");
    // Set before the checks below, so Update does not try again even if the frame manager is
    // missing.
    bGUIShown = true;
    Game* game = App::Game();
    if (!game || !game->GUIFrameMgr()) return;
    GUIFrameMgr& gui = *game->GUIFrameMgr();
    // While bNeedCG is set, the login frame and main screen are left as they are; the resource bar
    // below is handled in both cases.
    if (!game->bNeedCG) {
        gui.DeActive(GUIFrameID::loginFrame);
        gui.Active(GUIFrameID::MainUIFrame);
        if (MainUIFrame::Instance) MainUIFrame::Instance->NormalState();
    }
    if (gui.IsActive(GUIFrameID::ResBar)) UIUtil::RefreshResbarBuyBtn();
    else gui.Active(GUIFrameID::ResBar);
}

void BuildState::OnGetAllMailDone() { HttpSender::SendGeInterstitialAd(); }

void BuildState::Exit() {
    // Resets only the screen flag. The passenger delay and the failed-restore flag keep their
    // values until Release.
    bGUIShown = false;
    if (Game* game = App::Game(); game && game->GUIFrameMgr()) game->GUIFrameMgr()->DeActive(GUIFrameID::MainUIFrame);
}

void BuildState::Release() {
    bGUIShown = false;
    bRestoreFailed = false;
    // Restores the delay, so that the next entry from the login counts it down and restores the
    // passengers again.
    loadTimePassengers = 0.5f;
}

void BuildState::SwitchToBattleState() {
    if (!mgr) return;
    auto param = std::make_shared<SwitchingStateParam>();
    param->TargetSceneGameStateID = GameStateID::ST_BATTLE;
    param->TargetSceneName = "ShopLevelType";
    param->TargetSceneParam = std::make_shared<BattleStateParam>();
    param->Style = SwitchingStateParam::SwitchingStyle::Fan;
    // The mask stays until the target state calls ManulCloseDone, which BattleState::ReadyToShow
    // does after its own delay.
    param->bManualClose = true;
    mgr->SwitchTo(GameStateID::ST_SWITCHING, param);
}

engine::GameObject* BuildState::GetCamSlots() {
    camSlotsTrans = engine::GameObject::FindInScene("CamSlots");
    return camSlotsTrans;
}

engine::GameObject* BuildState::GetCamSlot(int index) {
    engine::GameObject* slots = GetCamSlots();
    // Slots are found by name, so index 2 looks for "slot2"; a missing parent gives null.
    return slots ? slots->Find("slot" + std::to_string(index)) : nullptr;
}

engine::GameObject* BuildState::FindCgCameraGo() { return engine::GameObject::FindInScene("CGCamera"); }

void BuildState::CreatePlayerCharacter() {
    if (!engine::GameObject::FindInScene("CharacterSlot")) Logger::Log("create player character failed!");
}

void BuildState::RefreshPlayerCharacter() { CreatePlayerCharacter(); }

void BuildState::AdjustCamPos4Devices() {
    engine::GameObject* cam = engine::GameObject::FindInScene("Main Camera");
    if (!cam) return;
    const auto& d = engine::Device::Current();
    const float r = d.screenWidth > 0 ? static_cast<float>(d.screenHeight) / static_cast<float>(d.screenWidth) : 0.0f;
    // These defaults serve ratios from 1.4 up to 2.0, such as 1080x1920 at about 1.78. 1536x2048
    // gives about 1.33 and takes the last branch, as does a zero width, whose ratio is set to 0.
    float y = 6.8f, z = 3.0f;
    if (r >= 2.0f) {
        y = 7.05f;
        z = -1.6f;
    } else if (r < 1.4f) {
        y = 6.4f;
        z = -5.16f;
    }
    cam->transform()->SetPosition(engine::Vector3{0.2f, y, z});
}
