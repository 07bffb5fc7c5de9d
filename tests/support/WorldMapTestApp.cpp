/*
 * Builds the app in stages: strings, clock and states, then the data services and a new company,
 * then the UI root, screens and scene. One frame runs before everything under the UI root is
 * destroyed. The map state is only registered here; EnterMap switches to it.
 */
#include "support/WorldMapTestApp.h"

void WorldMapTestApp::SetUp() {
    GuiTest::SetUp();
    UseShippedScreens();
    RegisterSceneTypes();
    strings = std::make_unique<StringResMgr>();
    strings->InitStringConfByJson();
    // A fixed seed makes draws from the shared generator repeat from run to run.
    engine::Random::Shared().Seed(20261226);
    auto* app = App::Instance();
    app->clock = std::make_unique<Clock>();
    app->clock->serverDt = engine::DateTime(2026, 5, 17, 9, 30);
    Game& g = *App::Game();
    g.gameStMgr = std::make_unique<GameStateMgr>();
    g.gameStMgr->Register(std::make_unique<PlainState>(GameStateID::ST_BUILDING));
    g.gameStMgr->Register(std::make_unique<MapState>());
    g.GDHolder()->InitGameConfigWithLocalData();
    DataSysFact::Build(*g.dataControl);
    user = testplayer::ServiceOf(*g.dataControl);
    // A new game without the guide: every function open, first crew and flights.
    g.NewbieGuideMgr()->bEnable = false;
    testplayer::CreateNewGame(*user);
    engine::UIRoot::SetScreenSize(720, 1280);
    engine::UICamera::ResetInput();
    uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    auto a = GUIFrameFact::BuildUndeadGUI();
    auto b = GUIFrameFact::BuildGlobalUI();
    auto c = GUIFrameFact::BuildBuildingUI();
    scene = engine::TemplateLibrary::Instantiate("Scenes/main");
    Pump(1);
    if (LevelInfo::instance) LevelInfo::instance->bInitialized = true;
    UITestUtil::ResetUI();
    // Reset after the setup frame, so its saves and events stay out of a test's counts.
    SaveLoadMgr::ResetCounts();
    EventRecorder::Reset();
}
