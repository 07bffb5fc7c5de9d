/*
 * Builds the world each route screen test starts in: the GUI base first, then preferences, texts,
 * clock and design data, then the player's new game, and last the UI root with the five frames.
 * The tests open those frames by their ids.
 */
#include "screens/RouteScreensFixture.h"

void RouteScreensTest::SetUp() {
    GuiTest::SetUp();
    // Fresh preferences for each test, so no setting carries over from the one before.
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
    UseShippedScreens();
    strings = std::make_unique<StringResMgr>();
    strings->InitStringConfByJson();
    App::StringResCtrl()->InitStringConfByJson();  // the company model's texts
    App::Instance()->clock = std::make_unique<Clock>();
    Game& g = *App::Game();
    g.GDHolder()->InitGameConfigWithLocalData();
    g.gameStMgr = std::make_unique<GameStateMgr>();
    // The states are registered before the switch to 5 just below.
    for (int id : {5, 7}) g.gameStMgr->Register(std::make_unique<PlainState>(id));
    g.gameStMgr->SwitchTo(5, nullptr);
    DataSysFact::Build(*g.dataControl);
    g.NewbieGuideMgr()->bEnable = false;
    testplayer::CreateNewGame(User());
    engine::UIRoot::SetScreenSize(720, 1280);
    engine::UICamera::ResetInput();
    uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    UIUtil::ResetState();
    auto b1 = GUIFrameFact::BuildFrame<RouteDetailFrame>(GUIFrameID::RouteDetailFrame);
    auto b2 = GUIFrameFact::BuildFrame<RouteFrame>(GUIFrameID::RouteFrame);
    auto b3 = GUIFrameFact::BuildFrame<FlightStatusFrame>(GUIFrameID::FlightStatusFrame);
    auto b4 = GUIFrameFact::BuildFrame<AirPortFrame>(GUIFrameID::AirPortFrame);
    auto b5 = GUIFrameFact::BuildFrame<ObjDetailFrame>(GUIFrameID::ObjDetailFrame);
    Pump(2);
}
