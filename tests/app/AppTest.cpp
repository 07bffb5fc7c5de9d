/*
 * Drives the whole application frame by frame on a virtual clock against a local test server, and
 * checks the order of its steps, its walk through the game states, its error dialogs and its
 * handling of lost focus and a silent network. SetUp builds a new engine, server and Main and
 * clears the static state that cases share. An observer records the step names the App announces;
 * some cases replace it with one that throws, which makes a chosen step fail. Frame waits for the
 * server's replies before it steps the engine, so waits can be checked as counts of frames.
 */
#include "app/App.h"
#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingState.h"
#include "screens/activity/LoadingStateParam.h"
#include "app/Main.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "support/RequestRecorder.h"
#include "support/UITestUtil.h"
#include "model/DataSysFact.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "online/ThinkingDataUtil.h"
#include "online/AttributionUtil.h"
#include "online/HttpSender.h"

#include "engine/core/DateTime.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OnlineServices.h"
#include "engine/core/Screen.h"
#include "assets/StringResMgr.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"

#include "support/TestGameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct AppTest : ::testing::Test {
    // Shared by the engine and the test server, so both live in the same virtual time.
    std::shared_ptr<engine::VirtualTimeSource> source;
    // The step names announced since the last clear, in order.
    std::vector<std::string> steps;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<TestGameServer> server;
    // A plain pointer to the component on its game object; the fixture does not delete it.
    Main* main = nullptr;
    // Counts the calls of Frame and dates the entry of a state in the walk test.
    int64_t frame = 0;

    std::string dataDir;  // removed after each case
    void SetUp() override {
        // Start-up creates the local bundle folders: keep them out of the real data folder.
        // A fresh folder each time: the login ends in a new game and its save.
        dataDir = ::testing::TempDir() + "airline-app-test-" + std::to_string(::getpid());
        // The name holds only the process id, so the cases of one run share it and an earlier run
        // may have left a folder behind.
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetCurrent(dataDir);
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
        server = std::make_unique<TestGameServer>(source);
        // Only added here, not started: the first Frame starts it, or a case calls Start itself.
        main = engine::GameObject::Create("Main")->AddComponent<Main>();
        UITestUtil::EnsureUIRoot();
        // From here on static state is cleared, which would otherwise carry over from the case
        // before.
        UIUtil::ResetState();
        Main::ClearQuitRequest();
        Main::bServerTimeOwed = false;
        HttpSender::ForgetTicketRequests();
        RequestRecorder::Reset();
        // A time request of the test before must not hold this login's back.
        HttpSender::tickLastGetUnixTime = 0;
        AttributionUtil::Reset();
        // The observer holds a pointer to this fixture, so TearDown takes it away first.
        App::SetStepObserver([this](std::string_view s) { steps.emplace_back(s); });
    }
    void TearDown() override {
        App::SetStepObserver(nullptr);
        eng.reset();
        App::Destroy();
        server.reset();
        UIUtil::ResetState();
        Main::ClearQuitRequest();
        engine::TimeSource::SetCurrent(nullptr);
        // Removed after the App and the server are gone, so neither still works in the folder.
        std::filesystem::remove_all(dataDir);
    }

    // One engine frame: Main starts before its first update.
    void Frame() {
        ++frame;
        // Without this wait the frame in which a reply is seen would hang on how fast the server's
        // thread runs.
        TestGameServer::WaitReplies();
        eng->Step();
    }
    GameStateMgr* States() { return App::Game()->GameStateMgr(); }
    // Clears the record first, so the answer holds the steps of this one frame and nothing of the
    // start.
    std::vector<std::string> StepsOfOneFrame() {
        steps.clear();
        Frame();
        return steps;
    }
};

// The exact start-up sequence, compared as a whole: a step added, dropped or moved in the App
// fails the test until this list follows.
const std::vector<std::string> kStartup = {
    "BundleChecksumMgr()",
    "LevelMgr()",
    "ResMgr()",
    "StringResMgr()",
    "WWWFileMgr()",
    "SoundControl()",
    "Game()",
    "GUIFrameMgr()",
    "DataSysMgr()",
    "GameDesignHolder()",
    "NewbieGuideMgr()",
    "EventMgr()",
    "InputManager()",
    "AdMediationMgr.GetInstance",
    "TenjinUtil.TenjinConnect",
    "Game.Start",
    "GameStateMgr.Start",
    "LogicSceneMgr.Start",
    "GUIFrameMgr.Start",
    "DataSysMgr.Start",
    "IAPMgr()",
    "GameStateFactory.Build",
    "SwitchTo(ST_BOOT)",
    "InputManager.Start",
    "ResMgr.Start",
    "SoundControl.genAudioGo",
    "LevelMgr.Start",
    "WWWFileMgr.Start",
    "Clock.Start",
    "BundleChecksumMgr.Start",
    "ThirdPartyLoginMgr.GetInstance",
};

// The steps of one ordinary frame. The first and the last entry are the two that remain while a
// state is being entered.
const std::vector<std::string> kFrame = {
    "Clock.Update",          "InputManager.Update",  "Game.Update",           "GUIFrameMgr.Update",
    "GameStateMgr.Update",   "LogicSceneMgr.Update", "DataSysMgr.Update",     "EventMgr.Update",
    "NewbieGuideMgr.Update", "IAPMgr.Update",        "ResMgr.Update",         "LevelMgr.Update",
    "SoundControl.Update",   "WWWFileMgr.Update",    "AdMediationMgr.Update", "LogicSceneMgr.LateUpdate",
};

using MainTest = AppTest;
}  // namespace

TEST_F(AppTest, StartUpOrder) {
    main->Start();
    // A copy, because the steps are cleared further down for the second start.
    std::vector<std::string> startup(steps.begin(), steps.end());
    EXPECT_TRUE(main->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(startup, kStartup);
    EXPECT_TRUE(ThinkingDataUtil::IsStarted());
    EXPECT_TRUE(AttributionUtil::IsConnected());
    // Compares the whole list, so a second event sent during the start would fail too.
    EXPECT_EQ(AttributionUtil::Sent(), std::vector<std::string>{"install=1"});
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    Game* game = App::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->bOfflineMode);
    EXPECT_TRUE(game->IsIAPEnabled());
    EXPECT_EQ(game->GameRegion(), Game::GameRegions::hkAndTaiwan);
    // The boot state read the tables for the region the game set.
    ASSERT_NE(game->GDHolder()->Cfg, nullptr);
    EXPECT_EQ(game->GDHolder()->Cfg->gameRegion, game->GameRegion());
    EXPECT_EQ(game->GameChannel(), 0);
    EXPECT_EQ(game->currentSaveSlotId, 0);
    EXPECT_FALSE(game->SkipAdv());
    EXPECT_NE(App::LogginMgr(), nullptr);
    // The boot state's entry began inside the start.
    EXPECT_EQ(States()->StatesEntered().front(), GameStateID::ST_BOOT);

    // A second start while the App exists creates nothing new.
    App* app = App::Instance();
    // Emptied so that anything the second start announced would show up alone.
    steps.clear();
    main->Start();
    EXPECT_EQ(App::Instance(), app);
    EXPECT_TRUE(steps.empty());
}

TEST_F(AppTest, FrameOrderAndOnlyTheClockWhileAStateIsEntered) {
    // The first frame also runs the start, so its steps would not match; the second is an ordinary
    // one.
    Frame();
    EXPECT_EQ(StepsOfOneFrame(), kFrame);

    // Set by hand to stand for a state whose entry is still going on. Of the 16 steps only the
    // clock and the late update may remain.
    App::Game()->GameStateMgr()->DuringEnter = true;
    const int64_t clockBefore = App::TimeClock()->FrameTime();
    EXPECT_EQ(StepsOfOneFrame(), (std::vector<std::string>{"Clock.Update", "LogicSceneMgr.LateUpdate"}));
    EXPECT_GT(App::TimeClock()->FrameTime(), clockBefore);  // the clock still runs
    // Must be off again, or the next check would pass merely because nearly every step is skipped.
    App::Game()->GameStateMgr()->DuringEnter = false;

    App::Game()->bIAPEnabled = false;
    auto without = StepsOfOneFrame();
    EXPECT_EQ(std::count(without.begin(), without.end(), "IAPMgr.Update"), 0);
}

TEST_F(AppTest, WalksFromBootIntoTheAirportWithTheStatesWaits) {
    std::vector<std::pair<int, int64_t>> entered;  // state, frame of entry
    size_t seen = 0;
    // 400 frames are about 6.7 seconds at 60 a second, well past the two-second download wait and
    // the short loads.
    for (int i = 0; i < 400; ++i) {
        Frame();
        const auto& ids = States()->StatesEntered();
        // seen counts the entries already noted, so a state entered in this frame gets this
        // frame's number, and two entered in one frame share it.
        for (; seen < ids.size(); ++seen) entered.push_back({ids[seen], frame});
    }
    std::vector<int> order;
    for (auto& e : entered) order.push_back(e.first);
    // 1 is the boot state, 2 loading, 4 download, 3 login and 5 the airport: after the boot, a
    // loading state comes before each of the others.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 2, 3, 2, 5}));
    EXPECT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    EXPECT_TRUE(States()->IsBuildState());
    EXPECT_EQ(States()->OldActiveState(), GameStateID::ST_LOADING);
    EXPECT_EQ(States()->OldNoneLoadActiveState(), GameStateID::ST_LOGIN);

    // Loading waits 0.1 s, then the scene load answers at the next frame.
    const int64_t toDownload = entered[2].second - entered[1].second;
    // 0.1 s is 6 frames at 60 a second; the rest of the range leaves room for the scene load's
    // answer.
    EXPECT_GE(toDownload, 6);
    EXPECT_LE(toDownload, 10);
    // The download state waits 2 s before it builds the game screens.
    const int64_t inDownload = entered[3].second - entered[2].second;
    // 2 s is 120 frames, with up to 4 more for the steps around the wait.
    EXPECT_GE(inDownload, 120);
    EXPECT_LE(inDownload, 124);
    // From the login state the scene "main" loads at once: its load starts on the
    // loading state's second frame and answers on the next.
    const int64_t toAirport = entered[6].second - entered[5].second;
    // Counted from the last loading state, entry 5, to the airport, entry 6.
    EXPECT_GE(toAirport, 1);
    EXPECT_LE(toAirport, 3);

    // The screens were built; the airport state closed the login screen the boot state
    // opened and showed the main screen and the resource bar.
    GUIFrameMgr* gui = App::Game()->GUIFrameMgr();
    EXPECT_FALSE(gui->IsOpen(GUIFrameID::loginFrame));
    EXPECT_TRUE(gui->IsOpen(GUIFrameID::MainUIFrame));
    EXPECT_TRUE(gui->IsOpen(GUIFrameID::ResBar));
    // The exact number of screens: registering one more or one less means changing it here.
    EXPECT_EQ(gui->RegisteredCount(), 42u);
}

// A load into the airport from any state but the login waits 2 s first; a load into
// another state waits 0.1 s.
TEST_F(AppTest, LoadingIntoTheAirportFromAnotherStateWaitsTwoSeconds) {
    // Long enough for the whole walk from the boot to the airport, which the next line makes sure
    // of.
    for (int i = 0; i < 400; ++i) Frame();
    ASSERT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    // As a scene switch does it: the state to enter waits on the stack while the scene loads.
    States()->PushWaitingState(GameStateID::ST_BUILDING, nullptr);
    States()->SwitchTo(GameStateID::ST_LOADING,
                       std::make_shared<LoadingStateParam>("main", GameStateID::ST_BUILDING, true));
    // The cast relies on the state under ST_LOADING being a LoadingState.
    auto* loading = static_cast<LoadingState*>(States()->GetState(GameStateID::ST_LOADING));
    // Read before any frame runs, so the wait must already be chosen when SwitchTo returns.
    EXPECT_FLOAT_EQ(loading->totalTime, 2.0f);
    // Taken after the loading state was entered, so the next growth of the list is the airport's
    // entry.
    const size_t seen = States()->StatesEntered().size();
    int waited = 0;
    // Ends at the first new state, with waited holding the frames it took, or gives up at 400.
    for (; waited < 400 && States()->StatesEntered().size() == seen; ++waited) Frame();
    EXPECT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    EXPECT_GE(waited, 120) << "two seconds at 60 frames a second";
    EXPECT_LE(waited, 124);
}

TEST_F(AppTest, FrameExceptionShowsOneDialogWhoseConfirmationQuits) {
    // A start without faults first, so that what fails afterwards is a frame and not the start.
    Frame();
    // Replaces the recording observer. The exception comes out of the announcement, so to the App
    // the step itself has failed.
    App::SetStepObserver([](std::string_view s) {
        if (s == "Game.Update") throw std::runtime_error("boom");
    });
    // Keeps the expected errors out of the test's output; the capture below collects them for the
    // checks.
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    Frame();
    Frame();  // the loop goes on, and fails again
    engine::Log::SetEcho(true);
    // Each failed frame logs its own error, though only one dialog is shown.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "App Update Exception: boom "));
    // One dialog at a time, and the same report again does not pile up behind it.
    EXPECT_EQ(UITestUtil::OpenDialogs(), (std::vector<std::string>{"commonDlg"}));
    // rfind with position 0 asks whether the text begins with this, so more may follow the
    // message.
    EXPECT_EQ(UITestUtil::DialogText("commonDlg").rfind("App Update Exception: boom ", 0), 0u);
    EXPECT_EQ(UIUtil::QueuedCommonDialogs(), 0u);
    // The report alone must not end the game; only its confirmation does.
    EXPECT_FALSE(Main::QuitRequested());
    UITestUtil::Confirm("commonDlg");
    EXPECT_TRUE(Main::QuitRequested());
}

TEST_F(AppTest, StartExceptionStopsStartUpAndShowsItsDialog) {
    // Records the name before throwing, so the failing step is the last one in the list.
    App::SetStepObserver([this](std::string_view s) {
        steps.emplace_back(s);
        if (s == "Clock.Start") throw std::runtime_error("no clock");
    });
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    main->Start();
    engine::Log::SetEcho(true);
    // In kStartup two more steps stand behind this one, so a start that went on would end in
    // another name.
    EXPECT_EQ(steps.back(), "Clock.Start");  // the steps behind it did not run
    EXPECT_EQ(UITestUtil::OpenDialogs(), (std::vector<std::string>{"commonDlg"}));
    EXPECT_EQ(UITestUtil::DialogText("commonDlg"), "App Start Exception: no clock ");
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "App Start Exception: no clock"));
    UITestUtil::Confirm("commonDlg");
    EXPECT_TRUE(Main::QuitRequested());
}

TEST_F(AppTest, LateStepExceptionQuitsAtOnceWithoutADialog) {
    Frame();
    App::SetStepObserver([](std::string_view s) {
        // The frame's last step. Unlike a failure in Game.Update, this one sets the quit request
        // without waiting for a confirmation.
        if (s == "LogicSceneMgr.LateUpdate") throw std::runtime_error("late");
    });
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    Frame();
    engine::Log::SetEcho(true);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "App Update Exception: late "));
    EXPECT_TRUE(Main::QuitRequested());
    EXPECT_TRUE(UITestUtil::OpenDialogs().empty());
}

TEST_F(AppTest, FocusAndPause) {
    // Before the App exists the notices do nothing.
    eng->SetApplicationFocus(false);
    eng->SetApplicationPause(true);
    EXPECT_EQ(App::Instance(), nullptr);

    Frame();
    // The loss of focus pauses the clock, and in the login state its return neither asks for the
    // server's time nor ends the pause.
    States()->SwitchTo(GameStateID::ST_LOGIN, nullptr);
    eng->SetApplicationFocus(false);
    EXPECT_TRUE(App::TimeClock()->Pause());
    eng->SetApplicationFocus(true);
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 0);  // the login state asks nothing
    EXPECT_TRUE(App::TimeClock()->Pause());

    // The clock is still paused from the login part, so coming back in either state has to ask for
    // the time.
    for (int st : {GameStateID::ST_BUILDING, GameStateID::ST_MAP}) {
        // Starts the round with nothing pending and the count at zero, so that 1 and 2 mean the
        // same for both states.
        HttpSender::ForgetTicketRequests();
        RequestRecorder::Reset();
        States()->SwitchTo(st, nullptr);
        eng->SetApplicationFocus(true);
        EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 1) << st;
        EXPECT_TRUE(App::TimeClock()->Pause()) << st;  // until the server time arrives
        // Going into the pause asks nothing; leaving it makes the second request. No frame runs in
        // this loop, and the clock stays paused throughout.
        eng->SetApplicationPause(true);
        EXPECT_TRUE(App::TimeClock()->Pause());
        eng->SetApplicationPause(false);
        EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 2) << st;
    }
    States()->SwitchTo(GameStateID::ST_LOGIN, nullptr);
    eng->SetApplicationPause(false);
    // Still the 2 of the map round: the login state added none.
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 2);
}

TEST_F(AppTest, ReloginGoesBackThroughLoading) {
    // Five seconds of frames, enough to arrive in the airport.
    for (int i = 0; i < 300; ++i) Frame();
    ASSERT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    // Registers the data systems, so that their removal by the relogin can be seen.
    DataSysFact::Build(*App::Game()->DataMgr());
    ASSERT_NE(App::Game()->DataMgr()->GetDataSys(DataSysID::DS_USER), nullptr);
    main->OnConfirmRelogin();
    EXPECT_EQ(App::Game()->DataMgr()->GetDataSys(DataSysID::DS_USER), nullptr);  // unregistered
    EXPECT_EQ(States()->ActiveStateId(), GameStateID::ST_LOADING);
    // Half a second is enough because the way from the login into the airport has no two-second
    // wait.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);  // login, then "main" again
    const auto& ids = States()->StatesEntered();
    // The last four entries: loading, login, loading, airport. The download state is not visited
    // again.
    EXPECT_EQ(std::vector<int>(ids.end() - 4, ids.end()), (std::vector<int>{2, 3, 2, 5}));
}

TEST_F(MainTest, FocusLostWhileTheAirportSceneLoadsForANewGameDoesNotKeepTheClockPaused) {
    // The full walk without its final 5: the loading state that leads into the airport is active.
    const std::vector<int> untilMainLoads = {1, 2, 4, 2, 3, 2};
    for (int i = 0; i < 400; ++i) {
        Frame();
        // Set again after every frame, so that it already holds when the airport is entered.
        App::Game()->NewbieGuideMgr()->bNewGameGuideEnable = false;
        // Stops in the very frame that enters this loading state, before the airport can follow.
        if (States()->StatesEntered() == untilMainLoads) break;
    }
    ASSERT_EQ(States()->StatesEntered(), untilMainLoads) << "on the way from the login into \"main\"";
    ASSERT_FALSE(BuildState::bLoadGame()) << "a new game";
    ASSERT_FALSE(App::TimeClock()->Pause()) << "the login's server time started the clock";
    HttpSender::ForgetTicketRequests();
    RequestRecorder::Reset();
    eng->SetApplicationFocus(false);
    // Focus is back, but nothing is asked during the load and the clock stays paused. The request
    // is owed until the airport is entered, and without it the pause would have no end.
    eng->SetApplicationFocus(true);
    EXPECT_TRUE(App::TimeClock()->Pause());
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 0) << "nothing asked while the scene loads";
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    EXPECT_GE(RequestRecorder::UnixTimeCalls(), 1) << "asked once the airport is entered";
    EXPECT_FALSE(App::TimeClock()->Pause()) << "the reply ended the pause";
    EXPECT_TRUE(App::Game()->GUIFrameMgr()->IsOpen(GUIFrameID::MainUIFrame));

    // Focus back while the clock runs owes nothing.
    HttpSender::ForgetTicketRequests();
    RequestRecorder::Reset();
    // The counterpart: focus comes back without having been lost, so entering the airport must not
    // ask for the time.
    States()->SwitchTo(GameStateID::ST_LOGIN, nullptr);
    eng->SetApplicationFocus(true);
    States()->SwitchTo(GameStateID::ST_BUILDING, nullptr);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 0);
}

TEST_F(MainTest, StartKeepsTheScreenAwakeHandsOverTheFontsAndStartsTheOnlineServices) {
    // Clears what an earlier test may have started, since the check below expects the services not
    // to be initialized yet.
    engine::OnlineServices::Reset();
    // Starts from a different value, so the check proves that Start changed it.
    engine::Screen::sleepTimeout = engine::SleepTimeout::SystemSetting;
    main->mainFont = "Fonts/main";
    main->thaiFont = "Fonts/thai";
    main->usingOnlineServices = true;
    main->Start();
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(App::StringResCtrl()->mainFont, "Fonts/main");
    EXPECT_EQ(App::StringResCtrl()->thaiFont, "Fonts/thai");
    EXPECT_FALSE(engine::OnlineServices::IsInitialized()) << "their start is awaited over frames";
    // The first frame is not checked, so the test asks only that two are enough.
    Frame();
    Frame();
    EXPECT_TRUE(engine::OnlineServices::IsInitialized());
    EXPECT_EQ(engine::OnlineServices::Environment(), "production");
    // The services are static and would stay initialized for the next test.
    engine::OnlineServices::Reset();
}

TEST_F(MainTest, NetworkTimeOutCheckOffersTheReloginAfterTwentyFourWholeMinutes) {
    Frame();
    struct Case {
        bool offline;
        const char* session;
        // Turned into a time of the last reply below; -1 is passed on as it is.
        int64_t silentSeconds;  // since the last reply; -1 none ever
        bool timedOut;
    };
    // Whole minutes count: 24 * 60 + 59 is 1499 s, still 24 minutes, while 25 * 60 is 1500 s and
    // times out. A session that has had no reply at all times out as well.
    const Case cases[] = {
        {true, "s", 3600, false},  // the game runs offline: never
        {false, "", 3600, false},  // no session
        {false, "s", 24 * 60 + 59, false}, {false, "s", 25 * 60, true}, {false, "s", -1, true},
    };
    // The last row has to time out: its dialog is still open after the loop and is the one
    // confirmed there.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.silentSeconds) + (c.offline ? " offline" : ""));
        // Closes the dialog of the row before, so an open one belongs to this row.
        UITestUtil::ResetUI();
        App::Game()->bOfflineMode = c.offline;
        HttpSender::sessionId = c.session;
        // A tick is 100 ns, so 10000 of them make a millisecond, the unit of lastReplyMs.
        const int64_t now = engine::DateTime::Now().Ticks() / 10000;
        // For 1500 silent seconds this is 1,500,000 ms before now.
        HttpSender::lastReplyMs = c.silentSeconds < 0 ? -1 : now - c.silentSeconds * 1000;
        EXPECT_EQ(main->CheckNetworkTimeOut(), c.timedOut);
        EXPECT_EQ(UITestUtil::CommonDialogOpen(), c.timedOut);
        if (c.timedOut) {
            EXPECT_EQ(UITestUtil::DialogText("commonDlg"), App::StringResCtrl()->GetMutiText("sys_hint_reconnect"));
        }
    }
    // Its confirmation logs in again through the loading state.
    ASSERT_TRUE(UITestUtil::ConfirmCommon());
    EXPECT_EQ(States()->ActiveStateId(), GameStateID::ST_LOADING);
    // SetUp does not reset the two static fields below, so the case puts them back itself.
    App::Game()->bOfflineMode = true;
    HttpSender::sessionId.clear();
    HttpSender::lastReplyMs = -1;
}
