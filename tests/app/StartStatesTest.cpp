#include "app/App.h"
#include "support/UITestUtil.h"
#include "app/DownloadState.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingState.h"
#include "app/Main.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "screens/activity/LoadingStateParam.h"
#include "screens/activity/LoadingFrame.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"

#include "support/TestGameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <map>

namespace {

struct StartStatesTest : ::testing::Test {
    std::string dataDir;  // removed after each case
    void SetUp() override {
        // Start-up creates the local bundle folders: keep them out of the real data folder.
        // A fresh folder each time: the login ends in a new game and its save.
        dataDir = ::testing::TempDir() + "airline-app-test-" + std::to_string(::getpid());
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetCurrent(dataDir);
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        eng = std::make_unique<engine::Engine>(source);
        server = std::make_unique<TestGameServer>(source);
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("UI Root"));
        engine::GameObject::Create("Main")->AddComponent<Main>();
        UITestUtil::ResetUI();
    }
    void TearDown() override {
        eng.reset();
        App::Destroy();
        server.reset();
        UITestUtil::ResetUI();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
        std::filesystem::remove_all(dataDir);
    }
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<TestGameServer> server;
};

}  // namespace

TEST_F(StartStatesTest, BootAndDownloadBuildTheirScreensInOrderBeforeMovingOn) {
    // What was built and open when each state was entered (the n-th entry).
    std::vector<int> entered;
    std::vector<size_t> builtAtEntry;
    std::vector<float> loadingWaits;
    std::vector<int> loadingScreenNext;  // the next state the loading screen was handed
    bool loginOpenAtAirport = false;
    engine::GameObject* loginRootParent = nullptr;
    for (int frame = 0; frame < 400; ++frame) {
        TestGameServer::WaitReplies();
        eng->Step();
        auto* st = App::Game()->GameStateMgr();
        for (size_t i = entered.size(); i < st->StatesEntered().size(); ++i) {
            entered.push_back(st->StatesEntered()[i]);
            builtAtEntry.push_back(App::Game()->GUIFrameMgr()->BuildOrder().size());
            if (entered.back() == GameStateID::ST_LOADING) {
                loadingWaits.push_back(static_cast<LoadingState*>(st->GetState(GameStateID::ST_LOADING))->totalTime);
                LoadingFrame* screen = LoadingFrame::instance;
                loadingScreenNext.push_back(screen && screen->param ? screen->param->nextState : -1);
            }
            if (entered.back() == GameStateID::ST_BUILDING) {
                GUIFrame* f = App::Game()->GUIFrameMgr()->GetFrame(GUIFrameID::loginFrame);
                loginOpenAtAirport = f && f->IsActive();
                loginRootParent = f && f->Root() ? f->Root()->parent() : nullptr;
            }
        }
    }
    ASSERT_GE(entered.size(), 5u);
    EXPECT_EQ(std::vector<int>(entered.begin(), entered.begin() + 5), (std::vector<int>{1, 2, 4, 2, 3}));
    // The boot state built login, loading and the message box before it moved on; the
    // download state built the 39 game screens before its loading scene.
    EXPECT_EQ(builtAtEntry[1], 3u);
    EXPECT_EQ(builtAtEntry[2], 3u);
    EXPECT_EQ(builtAtEntry[3], 42u);
    const auto& order = App::Game()->GUIFrameMgr()->BuildOrder();
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{8, 2, 1, 1000}));
    EXPECT_EQ(order.back(), GUIFrameID::MailFrame);
    // Loading waits 0.1 s before the download and login states, nothing from login into the airport.
    ASSERT_GE(loadingWaits.size(), 3u);
    EXPECT_FLOAT_EQ(loadingWaits[0], 0.1f);
    EXPECT_FLOAT_EQ(loadingWaits[1], 0.1f);
    EXPECT_FLOAT_EQ(loadingWaits[2], 0.0f);
    // Each loading entry hands its parameter to the loading screen, which chooses its look by it.
    EXPECT_EQ(loadingScreenNext,
              (std::vector<int>{GameStateID::ST_DOWNLOAD, GameStateID::ST_LOGIN, GameStateID::ST_BUILDING}));
    // The login screen, opened by the boot state, kept its view through the scene loads
    // until the airport state shows its own screens.
    EXPECT_TRUE(loginOpenAtAirport);
    ASSERT_NE(loginRootParent, nullptr);
    EXPECT_EQ(loginRootParent->name(), "UI Root");
}
