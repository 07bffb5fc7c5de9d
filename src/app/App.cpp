/*
 * Builds, wires, runs and takes down the application's managers. Create makes the single App and
 * installs the hooks through which rules, gui, scene, assets and online reach each other; Start
 * then registers the component types, makes the game, the input and the clock, and starts
 * everything. After that each frame goes through Update, clock first, and LateUpdate. Destroy
 * shuts the managers down, frees the App and only then removes the hooks. Most steps are announced
 * by name to an observer kept on the current engine.
 */
#include "app/App.h"

#include "app/AppStepTrace.h"
#include "app/AppTypes.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "app/AppListeners.h"
#include "app/StatesOnlineListener.h"
#include "assets/BundleChecksumMgr.h"
#include "assets/LevelMgr.h"
#include "assets/ResMgr.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "assets/WWWFileMgr.h"
#include "app/GameRulesHooks.h"
#include "gui/GuiListener.h"
#include "gui/GuiTypes.h"
#include "gui/ScreenRows.h"
#include "gui/guide/GuideCamera.h"
#include "gui/widgets/WidgetTypes.h"
#include "model/RulesHooks.h"
#include "online/AdMediationMgr.h"
#include "online/AdsMgr.h"
#include "online/OnlineGuiServices.h"
#include "online/OnlineListener.h"
#include "online/OnlineStateListener.h"
#include "online/TenjinUtil.h"
#include "online/ThirdPartyLoginMgr.h"
#include "scene/LevelInfoHost.h"
#include "scene/SceneListener.h"
#include "scene/input/InputManager.h"
#include "screens/ScreenTable.h"
#include "screens/ScreenTypes.h"
#include "screens/ScreensGuiListener.h"
#include "screens/ScreensOnlineListener.h"
#include "screens/ScreensSceneListener.h"

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RegisterUITypes.h"

// The observer is stored with the current engine, so it has to be set again for a new engine.
// Without a current engine the call does nothing.
void App::SetStepObserver(StepObserver observer) {
    if (engine::Engine* e = engine::Engine::Current()) e->Owned<AppStepWatch>().observer = std::move(observer);
}

void App::Step(std::string_view step) { AppStepTrace()(step); }

// Makes only the managers that exist before Start; game, inputMgr and clock stay null until then.
// During this constructor instance does not yet hold the new App, and Create has not yet installed
// its hooks.
App::App() {
    Step("BundleChecksumMgr()");
    bundleChecksumMgr = std::make_unique<::BundleChecksumMgr>();
    Step("LevelMgr()");
    levelMgr = std::make_unique<::LevelMgr>();
    Step("ResMgr()");
    resMgr = std::make_unique<::ResMgr>();
    Step("StringResMgr()");
    // The stored choice, else the device's language.
    stringMgr = std::make_unique<::StringResMgr>(engine::Device::LanguageName(engine::Device::Current().systemLanguage),
                                                 engine::Prefs::Current().GetInt("language", 0));
    Step("WWWFileMgr()");
    wwwMgr = std::make_unique<::WWWFileMgr>();
    Step("SoundControl()");
    soundMgr = std::make_unique<::SoundControl>();
}

App::~App() = default;

namespace {
// The cameras the airport state and the world-map state bind when they are entered.
engine::Camera* StateCamera(int stateId) {
    // The scene is looked up on each call, because the instance can change or be gone. State 5
    // gets the main camera, state 7 the "Camera" under the map group, and any other state null.
    LevelInfo* scene = LevelInfo::instance;
    if (!scene) return nullptr;
    engine::GameObject* go = nullptr;
    if (stateId == 5) go = scene->MainCam();
    else if (stateId == 7 && scene->MapGroup()) go = scene->MapGroup()->Find("Camera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

// Prepares the application without running it. Start has to follow before the first Update, which
// uses the clock and the input manager without a null check.
void App::Create() {
    instance = std::unique_ptr<App, void (*)(App*)>(new App, [](App* app) { delete app; });
    // The rules reach the screens through the hooks of the application that runs them.
    InstallGameRulesHooks();
    RulesHooks::SetApplication(MakeGameAppHooks());
    GuideCamera::SetStateCameraLookup(StateCamera);
    // Assets, gui, online and the scene tell the screens, the states and online through these.
    OnlineListener::Install(MakeScreensOnlineListener());
    OnlineStateListener::Install(MakeStatesOnlineListener());
    SceneListener::Install(MakeScreensSceneListener());
    GuiListener::Install(MakeScreensGuiListener());
    GameStates::Install(MakeAppGameStates());
    AssetsListener::Install(MakeAppAssetsListener());
    GuiOnlineServices::Install(MakeOnlineGuiServices());
    // The frame builder and the template register walk the screens' table.
    InstallScreenRows(ScreenTable);
}

void App::Destroy() {
    // The managers shut down while the instance and all hooks are still in place, so their closing
    // work can still go through them. The hooks are cleared even if there was no instance.
    if (instance) instance->ShutDown();
    instance.reset();
    UninstallGameRulesHooks();
    RulesHooks::SetApplication(nullptr);
    GuideCamera::SetStateCameraLookup(nullptr);
    // The advert manager and the glue live as long as the application.
    AdsMgr::Destroy();
    AdMediationMgr::Reset();
    OnlineListener::Install(nullptr);
    OnlineStateListener::Install(nullptr);
    SceneListener::Install(nullptr);
    GuiListener::Install(nullptr);
    GameStates::Install(nullptr);
    AssetsListener::Install(nullptr);
    GuiOnlineServices::Install(nullptr);
}

void App::Start() {
    // Templates name their components; the boot state builds screens inside Game.Start.
    RegisterAppTypes();
    engine::RegisterUITypes();
    RegisterGuiTypes();
    RegisterWidgetTypes();
    RegisterScreenTypes();
    RegisterSceneTypes();
    Step("Game()");
    // On a restart the new Game is constructed before the assignment destroys the old one, so both
    // exist for a moment. The same holds for the input manager and the clock below.
    game = std::make_unique<::Game>();
    Step("InputManager()");
    inputMgr = std::make_unique<::InputManager>();
    Step("AdMediationMgr.GetInstance");
    AdMediationMgr::GetInstance();
    AdsMgr::Create();
    Step("TenjinUtil.TenjinConnect");
    TenjinUtil::TenjinConnect();
    TenjinUtil::sendEvent(TenjinUtil::event_install, "1");
    Step("Game.Start");
    // The input manager already exists at this point but is started only afterwards. On a first
    // start the clock is still null while this runs.
    game->Start();
    Step("InputManager.Start");
    inputMgr->Start();
    Step("ResMgr.Start");
    resMgr->Start();
    Step("SoundControl.genAudioGo");
    soundMgr->genAudioGo();
    Step("LevelMgr.Start");
    levelMgr->Start();
    Step("WWWFileMgr.Start");
    wwwMgr->Start();
    Step("Clock.Start");
    // A factory, when set, supplies the clock in place of the ordinary one, and it is asked again
    // at each Start.
    clock = clockFactory ? clockFactory() : std::make_unique<::Clock>();
    clock->Start();
    Step("BundleChecksumMgr.Start");
    bundleChecksumMgr->Start();
    Step("ThirdPartyLoginMgr.GetInstance");
    ThirdPartyLoginMgr::GetInstance();
}

void App::Update() {
    const AppStepTrace step;
    // The clock runs even while a state is being entered; it keeps its own callbacks quiet then.
    step("Clock.Update");
    clock->Update();
    // While a state is being entered, the rest of the frame is skipped for all managers below. The
    // flag is read once, after the clock, so an entry that begins inside game->Update does not
    // stop the managers after it in that frame.
    if (::GameStateMgr* st = game ? game->GameStateMgr() : nullptr; st && st->DuringEnter) return;
    step("InputManager.Update");
    inputMgr->Update();
    step("Game.Update");
    game->Update();
    step("ResMgr.Update");
    resMgr->Update();
    step("LevelMgr.Update");
    levelMgr->Update();
    step("SoundControl.Update");
    soundMgr->Update();
    step("WWWFileMgr.Update");
    wwwMgr->Update();
    step("AdMediationMgr.Update");
    AdMediationMgr::GetInstance()->Update();
}

// Does not look at DuringEnter, so the game gets its late update even in frames where Update
// returned early.
void App::LateUpdate() {
    if (game) game->LateUpdate();
}

// The null checks allow a shutdown before Start, when game and clock do not exist yet. The game
// goes first, while the managers it uses are still running. Nothing is destroyed here; the objects
// stay until Start replaces them or the App is deleted.
void App::ShutDown() {
    if (game) game->ShutDown();
    if (resMgr) resMgr->ShutDown();
    if (levelMgr) levelMgr->Shutdown();
    if (wwwMgr) wwwMgr->ShutDown();
    if (bundleChecksumMgr) bundleChecksumMgr->ShutDown();
    if (clock) clock->Shutdown();
    if (soundMgr) soundMgr->ShutDown();
}

// Keeps the same App, its hooks and the managers made in the constructor, which are started a
// second time; the game, input manager and clock are made anew. The stored language is not read
// again, since only the constructor does that.
void App::ReStart() {
    ShutDown();
    Start();
}
